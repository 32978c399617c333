/*
 * Runs queued steps one at a time off a single-shot timer. then() appends a step and starts the
 * run when idle; run_next() pops one step, runs it, then either arms the timer for its scaled
 * pause or goes straight on.
 */
#include "panel/paced_steps.h"

#include "platform/timer.h"

#include <QTimer>

PacedSteps::PacedSteps(QObject* parent) : QObject(parent), timer_(new QTimer(this)) {
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, [this] { run_next(); });
}

PacedSteps& PacedSteps::then(std::function<void()> action, int pause_ms) {
    steps_.push_back({std::move(action), pause_ms});
    // A step added during a pause, or from inside a running action, only queues; the run already
    // under way picks it up.
    if (!running_ && !timer_->isActive()) run_next();
    return *this;
}

void PacedSteps::cancel() {
    steps_.clear();
    timer_->stop();
}

bool PacedSteps::busy() const {
    return running_ || timer_->isActive() || !steps_.empty();
}

void PacedSteps::run_next() {
    if (steps_.empty()) return;
    Step step = std::move(steps_.front());
    steps_.pop_front();
    running_ = true;
    if (step.action) step.action();
    running_ = false;
    if (step.pause_ms > 0)
        timer_->start(platform::scaled_ms(step.pause_ms));
    else if (!steps_.empty())
        run_next();
}
