#include "platform/timer.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>

#include <sys/timerfd.h>
#include <unistd.h>

namespace platform {

namespace {
double g_clock_factor = 1.0;
int g_limit_floor_ms = 0;
} // namespace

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

int limit_ms(int ms) {
    if (ms <= 0) return 0;
    return std::max(scaled_ms(ms), std::min(ms, g_limit_floor_ms));
}

void set_limit_floor_ms(int ms) {
    g_limit_floor_ms = ms < 0 ? 0 : ms;
}

int limit_floor_ms() {
    return g_limit_floor_ms;
}

// A one-shot or repeating clock on the system's timer file: the event loop
// wakes the moment it expires, so its ticks keep the microseconds they were
// set to instead of rounding to the loop's millisecond waits. Where no such
// timer can be made, a precise QTimer stands in.
class PreciseClock : public QObject {
public:
    PreciseClock(QObject* parent, std::function<void()> fired)
        : QObject(parent), fired_(std::move(fired)) {
        fd_ = ::timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
        if (fd_ >= 0) {
            notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
            connect(notifier_, &QSocketNotifier::activated, this, [this] { expired(); });
        } else {
            fallback_ = new QTimer(this);
            fallback_->setTimerType(Qt::PreciseTimer);
            connect(fallback_, &QTimer::timeout, this, [this] { expired(); });
        }
    }
    ~PreciseClock() override {
        if (fd_ >= 0) {
            delete notifier_;
            ::close(fd_);
        }
    }
    PreciseClock(const PreciseClock&) = delete;
    PreciseClock& operator=(const PreciseClock&) = delete;

    // Starts (or restarts) the clock: the first tick after `us` microseconds,
    // then every `us` when `repeat`.
    void start(std::int64_t us, bool repeat) {
        const auto wait = std::chrono::microseconds(std::max<std::int64_t>(1, us));
        start_at(std::chrono::steady_clock::now() + wait, us, repeat);
    }
    // Starts (or restarts) the clock with its first tick at `due` on the
    // monotonic clock (at once when that is past), then every `us` when
    // `repeat`.
    void start_at(std::chrono::steady_clock::time_point due, std::int64_t us, bool repeat) {
        if (us < 1) us = 1;
        repeat_ = repeat;
        period_us_ = us;
        active_ = true;
        if (fd_ < 0) {
            // Rounded up: a tick never comes before it is due.
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(
                due - std::chrono::steady_clock::now());
            fallback_->setSingleShot(true);
            fallback_->start(static_cast<int>(std::max<std::int64_t>(0, left.count())));
            return;
        }
        // The steady clock is the system's monotonic clock, which the timer
        // file counts on: the first tick is set as that moment itself.
        const auto since_epoch =
            std::chrono::duration_cast<std::chrono::nanoseconds>(due.time_since_epoch()).count();
        itimerspec at{};
        at.it_value.tv_sec = static_cast<time_t>(since_epoch / 1000000000);
        at.it_value.tv_nsec = static_cast<long>(since_epoch % 1000000000);
        if (at.it_value.tv_sec <= 0 && at.it_value.tv_nsec <= 0) at.it_value.tv_nsec = 1;
        if (repeat) {
            at.it_interval.tv_sec = static_cast<time_t>(us / 1000000);
            at.it_interval.tv_nsec = static_cast<long>((us % 1000000) * 1000);
        }
        ::timerfd_settime(fd_, TFD_TIMER_ABSTIME, &at, nullptr);
    }
    void stop() {
        active_ = false;
        if (fd_ < 0) {
            fallback_->stop();
            return;
        }
        itimerspec due{};
        ::timerfd_settime(fd_, 0, &due, nullptr);
    }
    void set_handler(std::function<void()> fired) { fired_ = std::move(fired); }
    bool active() const { return active_; }
    int remaining_ms() const {
        if (!active_) return -1;
        if (fd_ < 0) return fallback_->remainingTime();
        itimerspec due{};
        ::timerfd_gettime(fd_, &due);
        return static_cast<int>(due.it_value.tv_sec * 1000 + due.it_value.tv_nsec / 1000000);
    }

private:
    void expired() {
        if (fd_ >= 0) {
            std::uint64_t count = 0;
            // A clock stopped or restarted after the loop saw it expire has
            // nothing to read: that wake-up is stale.
            if (::read(fd_, &count, sizeof count) != sizeof count || count == 0) return;
        }
        if (!active_) return;
        // The stand-in clock's first tick may have come early (from a past
        // moment); the ticks after it keep the period.
        if (fd_ < 0 && repeat_ && fallback_->isSingleShot()) {
            fallback_->setSingleShot(false);
            fallback_->start(
                static_cast<int>(std::max<std::int64_t>(1, (period_us_ + 999) / 1000)));
        }
        // The handler may destroy this clock: it runs from the stack. A
        // one-shot clock gives its handler up, so what the handler holds is
        // released when it has run.
        std::function<void()> handler;
        if (repeat_) {
            handler = fired_;
        } else {
            active_ = false;
            handler = std::move(fired_);
            fired_ = nullptr;
        }
        if (handler) handler();
    }

    int fd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
    QTimer* fallback_ = nullptr;
    std::function<void()> fired_;
    bool active_ = false;
    bool repeat_ = false;
    std::int64_t period_us_ = 1;
};

namespace {

std::int64_t scaled_us(int ms) {
    if (ms <= 0) return 1;
    const double us = std::round(ms * 1000.0 * g_clock_factor);
    if (us < 1) return 1;
    return static_cast<std::int64_t>(us);
}

// A time limit in microseconds: see limit_ms.
std::int64_t limit_us(int ms) {
    const std::int64_t floor_us = std::int64_t{std::min(ms, g_limit_floor_ms)} * 1000;
    return std::max(scaled_us(ms), floor_us);
}

} // namespace

void single_shot(int ms, QObject* context, std::function<void()> fn) {
    // The clock is the context's child, so it goes (with `fn` and what `fn`
    // holds) when the context does. After its tick it is released, and `fn`
    // runs from the stack.
    auto* clock = new PreciseClock(context, {});
    clock->set_handler([clock, fn = std::move(fn)] {
        clock->deleteLater();
        fn();
    });
    clock->start(scaled_us(ms), false);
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
    return precise_ ? precise_->active() : timer_->isActive();
}

int Timer::remaining_ms() const {
    return precise_ ? precise_->remaining_ms() : timer_->remainingTime();
}

void Timer::setPrecise(bool on) {
    if (on == (precise_ != nullptr)) return;
    timer_->stop();
    if (on) {
        precise_ = new PreciseClock(this, [this] { tick(); });
    } else {
        delete precise_;
        precise_ = nullptr;
    }
    restart();
}

void Timer::enable_since(std::chrono::steady_clock::time_point since) {
    if (!precise_) {
        setEnabled(false);
        setEnabled(true);
        return;
    }
    enabled_ = true;
    precise_->stop();
    if (interval_ > 0) {
        const std::int64_t us = interval_us();
        precise_->start_at(since + std::chrono::microseconds(us), us, true);
    }
}

void Timer::setTimeLimit(bool on) {
    if (on == time_limit_) return;
    time_limit_ = on;
    if (isActive()) restart();
}

std::int64_t Timer::interval_us() const {
    return time_limit_ ? limit_us(interval_) : scaled_us(interval_);
}

void Timer::restart() {
    if (precise_) {
        precise_->stop();
        if (enabled_ && interval_ > 0) precise_->start(interval_us(), true);
        return;
    }
    timer_->stop();
    if (enabled_ && interval_ > 0)
        timer_->start(time_limit_ ? limit_ms(interval_) : scaled_ms(interval_));
}

void Timer::tick() {
    // A copy, so that a handler that deletes its window (and this timer) does
    // not destroy the function it is running.
    if (const auto handler = on_timer) handler();
}

} // namespace platform
