#pragma once
// A run of steps with pauses between them, on the event loop: each step runs,
// then the next one after its pause, without a nested event loop. This is
// how the panel keeps the receiver's wire spacing (0.1 s between set-up
// lines, 0.2 s around a port reopening, 1 s between the extender's lines)
// while every window stays responsive. The pauses follow the test clock
// factor.

#include <QObject>
#include <deque>
#include <functional>

class QTimer;

class PacedSteps : public QObject {
    Q_OBJECT
public:
    explicit PacedSteps(QObject* parent = nullptr);

    // Adds a step that runs `action` and then waits `pause_ms` before the
    // next one; starts the run when it was idle.
    PacedSteps& then(std::function<void()> action, int pause_ms = 0);
    // Drops the steps not run yet; a pause in progress ends without running
    // anything more.
    void cancel();
    bool busy() const;

private:
    void run_next();

    struct Step {
        std::function<void()> action;
        int pause_ms;
    };
    std::deque<Step> steps_;
    QTimer* timer_;
    bool running_ = false;
};
