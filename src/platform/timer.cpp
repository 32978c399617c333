#include "platform/timer.h"

#include <QCoreApplication>
#include <QTimer>

#include <cmath>
#include <limits>

namespace platform {

namespace {
double g_clock_factor = 1.0;
}

void set_clock_factor(double factor) {
    if (factor > 0) g_clock_factor = factor;
}

double clock_factor() {
    return g_clock_factor;
}

int scaled_ms(int ms) {
    if (ms <= 0) return 0;
    const double scaled = std::round(ms * g_clock_factor);
    if (scaled < 1) return 1;
    if (scaled > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return static_cast<int>(scaled);
}

void do_events() {
    // Deferred deletions stay with the main loop: a window closed by a handler
    // that is still on the stack below this pump must not be freed under it.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

Timer::Timer(QObject* parent) : QObject(parent), timer_(new QTimer(this)) {
    timer_->setTimerType(Qt::PreciseTimer);
    connect(timer_, &QTimer::timeout, this, &Timer::tick);
}

Timer::~Timer() = default;

void Timer::setEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    restart();
}

void Timer::setInterval(int ms) {
    interval_ = ms < 0 ? 0 : ms;
    restart();
}

bool Timer::isActive() const {
    return timer_->isActive();
}

int Timer::remaining_ms() const {
    return timer_->remainingTime();
}

void Timer::restart() {
    timer_->stop();
    if (enabled_ && interval_ > 0) timer_->start(scaled_ms(interval_));
}

void Timer::tick() {
    // A copy, so that a handler that deletes its window (and this timer) does
    // not destroy the function it is running.
    if (const auto handler = on_timer) handler();
}

} // namespace platform
