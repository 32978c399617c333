#include "platform/timer.h"
#include "support/event_wait.h"
#include "support/time_limits.h"

#include <QTest>

#include <chrono>
#include <gtest/gtest.h>

namespace {

struct ClockFactorGuard {
    ~ClockFactorGuard() { platform::set_clock_factor(1.0); }
};

} // namespace

TEST(Timer, FiresRepeatedlyUntilDisabled) {
    platform::Timer timer;
    int ticks = 0;
    timer.on_timer = [&] {
        if (++ticks == 3) timer.setEnabled(false);
    };
    timer.setInterval(1);
    ASSERT_TRUE(testing_support::wait_for([&] { return !timer.Enabled(); }, 5000));
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(timer.isActive());
    QTest::qWait(20);
    EXPECT_EQ(ticks, 3);
}

TEST(Timer, EnablingARunningTimerKeepsItsCountdownButIntervalRestartsIt) {
    platform::Timer timer;
    timer.setInterval(10000); // enabled from the start, as the control is
    ASSERT_TRUE(timer.isActive());
    QTest::qWait(60);
    const int before = timer.remaining_ms();
    ASSERT_LE(before, 9950);

    timer.setEnabled(true);
    EXPECT_LE(timer.remaining_ms(), before);

    timer.setInterval(10000);
    EXPECT_GT(timer.remaining_ms(), before);

    QTest::qWait(60);
    timer.setEnabled(false);
    timer.setEnabled(true);
    EXPECT_GT(timer.remaining_ms(), 9950);
}

TEST(Timer, IntervalZeroStopsTheTicksAndKeepsEnabled) {
    platform::Timer timer;
    timer.setInterval(500);
    timer.setInterval(0);
    EXPECT_TRUE(timer.Enabled());
    EXPECT_FALSE(timer.isActive());
    timer.setEnabled(false);
    timer.setInterval(500);
    EXPECT_FALSE(timer.isActive());
}

TEST(Timer, ClockFactorScalesTheInterval) {
    ClockFactorGuard guard;
    platform::set_clock_factor(0.01);
    EXPECT_EQ(platform::scaled_ms(2000), 20);
    EXPECT_EQ(platform::scaled_ms(10), 1); // never a zero timer
    EXPECT_EQ(platform::scaled_ms(0), 0);

    platform::Timer timer;
    int ticks = 0;
    timer.on_timer = [&] { ++ticks; };
    timer.setInterval(2000);
    EXPECT_LE(timer.remaining_ms(), 20);
    EXPECT_TRUE(testing_support::wait_for([&] { return ticks > 0; }, 5000));

    platform::set_clock_factor(0); // ignored
    EXPECT_DOUBLE_EQ(platform::clock_factor(), 0.01);
}

// A time limit shrinks with the clock factor as a pause does, but not below
// the floor, and the floor never makes it longer than it is.
TEST(Timer, ATimeLimitKeepsTheFloorWhereAPauseShrinks) {
    ClockFactorGuard guard;
    {
        const testing_support::ShortTimeLimits floor(3000);
        struct Case {
            double factor;
            int ms;
            int limit;
        };
        const Case cases[] = {
            {0.01, 20000, 3000}, // scaled to 200: the floor
            {0.01, 2000, 2000},  // the floor would lengthen it: its own length
            {0.5, 20000, 10000}, // scaled above the floor
            {1.0, 20000, 20000},
            {0.01, 0, 0},
            {0.01, -5, 0},
        };
        for (const Case& c : cases) {
            platform::set_clock_factor(c.factor);
            EXPECT_EQ(platform::limit_ms(c.ms), c.limit) << c.factor << " " << c.ms;
        }

        // A timer marked as a time limit counts the limit, a pause the scaled
        // interval; precise or not.
        platform::set_clock_factor(0.01);
        for (const bool precise : {false, true}) {
            platform::Timer pause;
            platform::Timer limit;
            limit.setTimeLimit(true);
            for (platform::Timer* t : {&pause, &limit}) {
                t->setPrecise(precise);
                t->setInterval(20000); // enabled from the start
            }
            EXPECT_LE(pause.remaining_ms(), 200) << precise;
            EXPECT_GT(limit.remaining_ms(), 200) << precise;
            EXPECT_LE(limit.remaining_ms(), 3000) << precise;
            // Unmarked, it runs as a pause again.
            limit.setTimeLimit(false);
            EXPECT_LE(limit.remaining_ms(), 200) << precise;
        }
    }
    EXPECT_EQ(platform::limit_floor_ms(), testing_support::kTestLimitFloorMs);
}

TEST(Timer, DoEventsRunsQueuedCalls) {
    bool ran = false;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [&] { ran = true; }, Qt::QueuedConnection);
    platform::do_events();
    EXPECT_TRUE(ran);
}

TEST(Timer, EnableSinceCountsAPreciseIntervalFromThePastMoment) {
    using std::chrono::milliseconds;
    struct Case {
        bool precise;
        int interval_ms;
        int past_ms; // how long ago `since` was
        int min_left_ms;
        int max_left_ms;
    };
    const Case cases[] = {
        {true, 10000, 4000, 5000, 6000},   // what is left of the interval
        {false, 10000, 4000, 9000, 10000}, // not precise: from now, never sooner
    };
    for (const Case& c : cases) {
        platform::Timer timer;
        timer.setEnabled(false);
        timer.setPrecise(c.precise);
        timer.setInterval(c.interval_ms);
        timer.enable_since(std::chrono::steady_clock::now() - milliseconds(c.past_ms));
        EXPECT_TRUE(timer.Enabled());
        EXPECT_LE(timer.remaining_ms(), c.max_left_ms) << c.precise;
        EXPECT_GT(timer.remaining_ms(), c.min_left_ms) << c.precise;
    }

    // A moment longer ago than the interval: the tick comes at once, not a
    // minute from now, and the timer goes on ticking at its interval.
    platform::Timer timer;
    timer.setEnabled(false);
    timer.setPrecise(true);
    timer.setInterval(60000);
    int ticks = 0;
    timer.on_timer = [&] { ++ticks; };
    timer.enable_since(std::chrono::steady_clock::now() - milliseconds(90000));
    EXPECT_TRUE(testing_support::wait_for([&] { return ticks > 0; }, 20000));
    EXPECT_TRUE(timer.isActive());
    EXPECT_GT(timer.remaining_ms(), 20000);
}
