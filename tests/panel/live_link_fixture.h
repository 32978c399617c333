#pragma once
// A control panel linked to the simulated receiver on port 2 (its default
// port), with the receiver's live state.

#include "panel_fixture.h"
#include "support/event_wait.h"
#include "support/live_receiver.h"
#include "support/recorded_messages.h"
#include "support/scripted_dialogs.h"

#include <QListWidget>
#include <memory>

class LiveLinkTest : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        rx = std::make_unique<testing_support::SimulatedReceiver>();
        rx->bind_port(2);
        live = std::make_unique<testing_support::LiveReceiver>(*rx);
        open_panel();
    }
    void TearDown() override {
        close_panel();
        live.reset();
        rx.reset();
        PanelTest::TearDown();
    }

    void start_link() {
        QTest::mouseClick(panel->Command1, Qt::LeftButton);
        ASSERT_TRUE(testing_support::wait_for(
            [this] { return panel->Command1->Caption() == "Stop"; }, 30000));
    }
    // Waits until a whole pass of the status cycle has been decoded.
    bool wait_for_queries(int count) {
        const int start = query_count();
        // A pass of the cycle runs at the panel's own pace; a loaded machine slows it.
        return testing_support::wait_for([&] { return query_count() >= start + count; }, 60000);
    }
    int query_count() const {
        int n = 0;
        for (const auto& c : rx->log())
            if (c.line_end == "\r") ++n;
        return n;
    }
    // The index of the first logged command equal to `text` from `from` on;
    // -1 when none.
    int find(const QString& text, int from = 0) const {
        const QStringList c = rx->commands();
        return static_cast<int>(c.indexOf(text, from));
    }
    bool wait_for_command(const QString& text) {
        return testing_support::wait_for([&] { return find(text) >= 0; }, 10000);
    }
    QStringList commands_with_crlf() const {
        QStringList out;
        for (const auto& c : rx->log())
            if (c.line_end == "\r\n") out << c.text;
        return out;
    }

    std::unique_ptr<testing_support::SimulatedReceiver> rx;
    std::unique_ptr<testing_support::LiveReceiver> live;
};
