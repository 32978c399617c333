#pragma once
// The Timer control of the windows, the event pump, and the test-only clock
// factor that makes paced receiver exchanges run fast under test, with the
// floor that keeps the program's time limits long enough under test.
//
// Timer semantics:
// - Enabled defaults to true and Interval to 0; the timer runs while it is
//   enabled with an Interval above 0, calling on_timer every Interval ms
//   until it is disabled.
// - Setting Enabled to true on a timer that is already enabled does not
//   restart its countdown; false then true does.
// - Setting Interval on an enabled timer restarts the countdown with the new
//   interval; Interval 0 stops the ticks (Enabled keeps its value).
// - on_timer may run again inside itself when the handler pumps events (a
//   pause).

#include <QObject>
#include <chrono>
#include <cstdint>
#include <functional>

class QTimer;

namespace platform {

// Every Timer interval and every pause is multiplied by this factor (default
// 1.0). Tests set e.g. 0.01 so that a 2 s timer fires after 20 ms. Values of 0
// or below are ignored. A running timer picks the factor up at its next
// (re)start.
void set_clock_factor(double factor);
double clock_factor();

// Milliseconds after scaling by the clock factor; at least 1 for any positive
// input, so that a scaled wait never turns into a busy zero timer. For pauses
// and pacing: waits the program itself chooses.
int scaled_ms(int ms);

// A time limit is how long the program waits for another party (the
// receiver, a web server) before it gives up. Shrunk by the clock factor
// like a pause, it could run out on a loaded test machine before the
// simulated party answers, and the program would rightly give up where it
// never would in use. So a limit is scaled, but never shorter than the limit
// floor, nor (by the floor) longer than `ms` itself. The floor is 0 (no
// effect) unless a test program sets it; a test that means a limit to run
// out lowers it for itself. Returns 0 for 0 or less.
int limit_ms(int ms);
void set_limit_floor_ms(int ms);
int limit_floor_ms();

// Processes the pending window events once, like DoEvents.
void do_events();

class PreciseClock;

// Runs `fn` once after `ms` (scaled by the clock factor), timed to the
// microsecond on the system's own clock rather than on the event loop's
// millisecond ticks: the receiver link's paced steps add up over thousands of
// commands, and a tick's rounding on each would stretch a transfer by several
// per cent. When `context` goes first, `fn` is dropped unrun (and destroyed,
// with what it holds).
void single_shot(int ms, QObject* context, std::function<void()> fn);

class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(QObject* parent = nullptr);
    ~Timer() override;

    bool Enabled() const { return enabled_; }
    void setEnabled(bool on);
    int Interval() const { return interval_; }
    void setInterval(int ms);
    // True while ticks are due (enabled with an interval above 0).
    bool isActive() const;
    // Milliseconds to the next tick (after scaling); -1 when not active.
    int remaining_ms() const;
    // Ticks timed to the microsecond (as single_shot) instead of on the event
    // loop's millisecond ticks; for the paced steps of the receiver link.
    void setPrecise(bool on);
    // Enables the timer with its first tick Interval after `since`, a moment
    // already past (when the reply that starts a step came), rather than
    // after now: what the program did since that moment does not lengthen
    // the wait, and the wait is never shorter than Interval from `since`. A
    // timer already enabled restarts from `since`. A timer that is not
    // precise counts from now.
    void enable_since(std::chrono::steady_clock::time_point since);
    // Marks the interval as a time limit (see limit_ms): how long the
    // program waits for the other party before it acts on the silence.
    void setTimeLimit(bool on);
    bool isTimeLimit() const { return time_limit_; }

    // The Timer event: the owning window's handler.
    std::function<void()> on_timer;

private:
    void restart();
    void tick();
    std::int64_t interval_us() const;

    QTimer* timer_;
    PreciseClock* precise_ = nullptr;
    bool enabled_ = true;
    bool time_limit_ = false;
    int interval_ = 0;
};

} // namespace platform
