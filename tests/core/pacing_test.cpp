/*
 * Tests pause_seconds, which waits while pumping the Qt event loop and returns at once when
 * g_closing is set. It also tests the small UI helpers for alert sounds, confirm prompts, the
 * stay-on-top flag and grid column widths. The Pacing fixture scales every pause to a hundredth
 * through platform::set_clock_factor, so a 30-second request takes 0.2 s. TearDown restores the
 * factor, clears g_closing and runs any still-queued call while the fixture it captures is alive.
 */
#include "core/pacing.h"

#include "mainwindow/main_state.h"
#include "platform/dialogs.h"
#include "platform/flex_grid.h"
#include "platform/sound.h"
#include "platform/timer.h"
#include "platform/twips.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Runs the pauses at a hundredth of their length and restores the globals.
class Pacing : public ::testing::Test {
protected:
    void SetUp() override { platform::set_clock_factor(0.01); }
    void TearDown() override {
        platform::set_clock_factor(1.0);
        g_closing = 0;
        QCoreApplication::processEvents(); // drain what a test left queued
    }
    // Lets a test tell whether a pause processed the posted events.
    bool queued_ran_ = false;
    void queue_call() {
        // Qt::QueuedConnection posts the lambda, so it runs only when something processes the
        // event loop, such as a pause.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [this] { queued_ran_ = true; }, Qt::QueuedConnection);
    }
};

} // namespace

// pause_length_ms converts seconds to milliseconds, gives 0 for zero or negative input and caps at
// 20000 ms, so 30 s gives 20000. The clock factor does not scale it: 0.1 s still gives 100. With
// g_closing set it gives 0 even for 1 s.
TEST_F(Pacing, LengthIsCappedAndZeroWhenReturningAtOnce) {
    const struct {
        float seconds;
        int ms;
    } cases[] = {{0, 0}, {-1, 0}, {0.1f, 100}, {0.2f, 200}, {1.5f, 1500}, {20, 20000}, {30, 20000}};
    for (const auto& c : cases)
        EXPECT_EQ(algmeen::pause_length_ms(c.seconds), c.ms) << c.seconds;
    g_closing = 1;
    EXPECT_EQ(algmeen::pause_length_ms(1), 0);
}

// The queued call staying unrun shows that a zero or negative pause returns before any event
// processing.
TEST_F(Pacing, ZeroOrNegativeReturnsWithoutProcessingEvents) {
    queue_call();
    algmeen::pause_seconds(0);
    algmeen::pause_seconds(-2);
    EXPECT_FALSE(queued_ran_);
}

TEST_F(Pacing, ReturnsAtOnceOnceTheWindowIsClosing) {
    // At the real clock speed, the 4000 ms bound tells an immediate return apart from a full 5 s
    // wait.
    platform::set_clock_factor(1.0); // a real 5 s wait if it did not return
    g_closing = 1;
    queue_call();
    QElapsedTimer t;
    t.start();
    algmeen::pause_seconds(5);
    EXPECT_FALSE(queued_ran_);
    EXPECT_LT(t.elapsed(), 4000);
}

TEST_F(Pacing, PumpsEventsAndWaitsItsScaledLength) {
    queue_call();
    int timer_ticks = 0;
    // Binding the single-shot timer to call_owner means a timer that has not fired is dropped when
    // call_owner goes out of scope, rather than touching the test's locals later.
    QObject call_owner; // the call dies with the test if it never ran
    QTimer::singleShot(1, &call_owner, [&] { ++timer_ticks; });
    QElapsedTimer t;
    t.start();
    algmeen::pause_seconds(30); // capped at 20 s, scaled to 0.2 s
    // The pause must wait at least its scaled 200 ms and, during that time, run both the queued
    // call and the 1 ms timer exactly once.
    EXPECT_GE(t.elapsed(), 200);
    EXPECT_TRUE(queued_ran_);
    EXPECT_EQ(timer_ticks, 1);
}

TEST_F(Pacing, PausesNest) {
    // A handler run by the pause starts a pause of its own; both complete.
    int inner_done = 0;
    // The handler runs inside the outer pause's event processing and starts its own 0.5 s pause,
    // which takes 5 ms once scaled. inner_done reaching 1 shows that the inner pause returns and
    // the outer one then finishes.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [&] {
            algmeen::pause_seconds(0.5f);
            ++inner_done;
        },
        Qt::QueuedConnection);
    algmeen::pause_seconds(5);
    EXPECT_EQ(inner_done, 1);
}

// play_alert_sound plays alertN.wav from the application's directory only when n is a whole number
// from 1 to 9, given as an int, a numeric string or the double 1.0. Anything else plays nothing.
// The counters are reset before each case so that each case's count and path stand alone.
TEST_F(Pacing, AlertSoundOnlyForOneToNine) {
    const QString folder = QCoreApplication::applicationDirPath();
    const struct {
        QVariant n;
        QString path; // empty: nothing requested
    } cases[] = {
        {0, ""},
        {10, ""},
        {12, ""},
        {-3, ""},
        {QStringLiteral("abc"), ""},
        {QStringLiteral("10"), ""},
        {3, folder + "/alert3.wav"},
        {QStringLiteral("3"), folder + "/alert3.wav"},
        {9, folder + "/alert9.wav"},
        {1.0, folder + "/alert1.wav"},
    };
    for (const auto& c : cases) {
        platform::reset_sound_counters();
        algmeen::play_alert_sound(c.n);
        EXPECT_EQ(platform::wav_play_count(), c.path.isEmpty() ? 0 : 1)
            << c.n.toString().toStdString();
        EXPECT_EQ(platform::last_wav_path(), c.path);
    }
}

TEST_F(Pacing, ConfirmMessageAsksAreYouSure) {
    QList<platform::DialogQuestion> asked;
    // set_dialog_responder returns the previous responder, which is put back after the calls. This
    // one records each question and answers Yes, so the prompts can be read back afterwards.
    auto previous = platform::set_dialog_responder([&](const platform::DialogQuestion& q) {
        asked << q;
        return platform::DialogAnswer{platform::kAnswerYes, {}, true};
    });
    // confirm_message replaces the texts "Load Defaults" and "sure" with "Are you sure?" and
    // passes other text through unchanged. The title and the button style are handed on as given.
    algmeen::confirm_message(QStringLiteral("Load Defaults"), platform::kMsgYesNo,
                             QStringLiteral("T"));
    algmeen::confirm_message(QStringLiteral("sure"), platform::kMsgOkCancel, QString());
    algmeen::confirm_message(QStringLiteral("Delete all?"), platform::kMsgYesNo, QString());
    platform::set_dialog_responder(previous);
    ASSERT_EQ(asked.size(), 3);
    EXPECT_EQ(asked[0].prompt, QStringLiteral("Are you sure?"));
    EXPECT_EQ(asked[0].title, QStringLiteral("T"));
    EXPECT_EQ(asked[0].style, platform::kMsgYesNo);
    EXPECT_EQ(asked[1].prompt, QStringLiteral("Are you sure?"));
    EXPECT_EQ(asked[1].style, platform::kMsgOkCancel);
    EXPECT_EQ(asked[2].prompt, QStringLiteral("Delete all?"));
}

// set_topmost with -1 sets the stay-on-top flag and returns 1. With 0 or 1 it leaves the flag off
// or clears it and returns 0, and a null window also returns 0. Changing a shown Qt widget's
// window flags hides it, so the test checks that the window stays visible with the same geometry.
TEST_F(Pacing, TopmostKeepsGeometry) {
    QWidget window;
    window.setGeometry(100, 120, 300, 200);
    window.show();
    const QRect geometry = window.geometry();
    EXPECT_EQ(algmeen::set_topmost(&window, 0), 0); // not on top: nothing changes
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(algmeen::set_topmost(&window, -1), 1);
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.geometry(), geometry);
    EXPECT_EQ(algmeen::set_topmost(&window, 1), 0);
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(window.geometry(), geometry);
    EXPECT_EQ(algmeen::set_topmost(nullptr, -1), 0);
}

// fit_grid_columns sets a column to its text width plus 100 twips only when that is wider than its
// current width. A column of width 0 stays hidden, and a null grid does nothing.
TEST_F(Pacing, FitGridColumnsOnlyGrows) {
    QWidget window;
    FlexGrid grid(&window);
    grid.setRows(3);
    grid.setCols(4);
    const QString long_text = QStringLiteral("A rather long alpha tag text");
    for (int col = 0; col < 4; ++col)
        grid.setTextMatrix(2, col, long_text);
    grid.setColWidth(0, 15);     // narrow: grows
    grid.setColWidth(1, 0);      // hidden: stays hidden
    grid.setColWidth(2, 100000); // wide: stays
    grid.setColWidth(3, 300);
    grid.setTextMatrix(2, 3, QString()); // empty text: 100 twips, below 300
    algmeen::fit_grid_columns(&grid, &window);
    // The expected width is the long text's pixel advance in the window font, converted to twips,
    // plus 100. The one-pixel tolerance allows for rounding in the conversion.
    const int wanted =
        platform::px_to_twips(QFontMetrics(window.font()).horizontalAdvance(long_text)) + 100;
    EXPECT_NEAR(grid.ColWidth(0), wanted, platform::kTwipsPerPixel);
    EXPECT_EQ(grid.ColWidth(1), 0);
    EXPECT_EQ(grid.ColWidth(2), 100000);
    EXPECT_EQ(grid.ColWidth(3), 300);
    algmeen::fit_grid_columns(nullptr, &window); // no grid: nothing happens
}
