#pragma once
// A receiver-table window on a fresh home folder, talking to the simulated
// receiver on port 2 (the shared port setting's default); the test clock
// runs fast.

#include "mainwindow/fresh_home_fixture.h"
#include "platform/sound.h"
#include "platform/timer.h"
#include "receiver/table_link.h"
#include "receiver/table_window.h"
#include "support/event_wait.h"
#include "support/scripted_dialogs.h"
#include "support/simulated_receiver.h"
#include "support/time_limits.h"

#include <QComboBox>
#include <QPointer>
#include <QTest>

#include <memory>
#include <optional>

template <typename Window> class TableWindowTest : public FreshHomeTest {
protected:
    void SetUp() override {
        FreshHomeTest::SetUp();
        platform::set_clock_factor(0.05);
        rx = std::make_unique<testing_support::SimulatedReceiver>();
        rx->bind_port(2);
        rx->set_line_gap_ms(1);
        platform::reset_sound_counters();
    }
    void TearDown() override {
        close_window();
        rx.reset();
        platform::set_clock_factor(1.0);
        FreshHomeTest::TearDown();
    }

    Window* open_window() {
        window = new Window;
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
        EXPECT_TRUE(
            testing_support::wait_for([this] { return window->Combo4->count() == 99; }, 10000));
        return window;
    }
    void close_window() {
        if (!window) return;
        window->close();
        EXPECT_TRUE(testing_support::wait_for([this] { return window.isNull(); }, 10000));
    }
    // Waits until the window's running command has ended.
    bool wait_idle() {
        QTest::qWait(1);
        return testing_support::wait_for([this] { return !window->SComm1->busy(); }, 30000);
    }
    void click(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // The commands received since the last clear, without line ends.
    QStringList sent() const { return rx->commands(); }

    // A case that waits out one of the program's time limits runs on the
    // fast clock with short limits; any other at the program's own pace.
    void pace_for(bool waits_out_a_limit) {
        if (waits_out_a_limit)
            short_limits_.emplace();
        else
            platform::set_clock_factor(1.0);
    }

    std::unique_ptr<testing_support::SimulatedReceiver> rx;
    QPointer<Window> window;

private:
    std::optional<testing_support::ShortTimeLimits> short_limits_;
};
