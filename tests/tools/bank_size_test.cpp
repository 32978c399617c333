// The bank-size window against the simulated receiver on a pseudo-terminal.

#include "support/event_wait.h"
#include "tools_fixture.h"

#include "platform/scomm.h"
#include "platform/timer.h"
#include "support/simulated_receiver.h"
#include "support/time_limits.h"
#include "tools/frm_bsize.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

using testing_support::ScriptedDialogs;
using testing_support::SimulatedReceiver;

namespace {

// Each test gets a simulated receiver bound to port 7, with the link globals pointing the window
// at that same port, and bank sizes of 50 for banks 1 to 20 except bank 3.
class BankSizeTest : public ToolsTest {
protected:
    void SetUp() override {
        ToolsTest::SetUp();
        rx.bind_port(7);
        g_link_comm_port = 7;
        g_link_baud_rate = 0;
        for (int k = 1; k <= 20; ++k)
            g_bank_size[static_cast<std::size_t>(k)] = 50;
        // Bank 3 stands out so that its labels can be found: the first test expects Label2[2] to
        // read 30 and Label2[12] to read 70, the rest of 100.
        g_bank_size[3] = 30;
    }
    void TearDown() override {
        g_link_comm_port = 0;
        // The silence test runs the clock at 0.001 of real speed, and setting the factor back
        // keeps later tests on real time.
        platform::set_clock_factor(1.0);
        ToolsTest::TearDown();
    }
    SimulatedReceiver rx;
};

} // namespace

TEST_F(BankSizeTest, SendsTheSplitAndTakesAReplyEndingInLineFeed) {
    // Set beforehand so that the check after opening shows the window clears the modified mark.
    g_doc_modified = 1;
    auto* w = new frm_bsize;
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    EXPECT_TRUE(w->SComm1->PortOpen());
    EXPECT_EQ(g_doc_modified, 0);
    EXPECT_EQ(w->Label2[2]->text(), "30");
    EXPECT_EQ(w->Label2[12]->text(), "70");
    // The slider at 9: 90 and 10.
    w->HScroll1[0]->setFocus();
    QTest::keyClick(w->HScroll1[0], Qt::Key_End);
    EXPECT_EQ(w->Label2[0]->text(), "90");
    EXPECT_EQ(w->Label2[10]->text(), "10");

    // Answering every MWA command with OK lets the resize end in success.
    rx.set_command("MWA",
                   [](const QString&) { return SimulatedReceiver::Reply(QStringLiteral("OK")); });
    {
        ScriptedDialogs dialogs;
        dialogs.expect_message(QStringLiteral("Please confirm resizing of banks."), platform::kAnswerOk);
        QTest::mouseClick(w->Command3[0], Qt::LeftButton);
    }
    EXPECT_EQ(w->Label4->text(), "Resizing... Please wait..");
    ASSERT_TRUE(rx.wait_for_commands(1, 10000));
    // The command carries bank 1's new size, 90; in the silence test Command3[4] sends MWE with 50
    // instead.
    EXPECT_EQ(rx.commands().first(), "MWA90");
    testing_support::wait_for([&] { return w->Label4->text() == QStringLiteral("Resize OK!"); },
                              10000);
    EXPECT_EQ(w->Label4->text(), QStringLiteral("Resize OK!"));
    // Label5 ends at 0 after a good reply, as it does after the failed countdown in the next test.
    EXPECT_EQ(w->Label5->text(), "0");
    EXPECT_EQ(g_bank_size[1], 90);
    EXPECT_EQ(g_bank_size[11], 10);
    // The reply also stops the timer.
    EXPECT_FALSE(w->Timer1->Enabled());

    // Cancel at the question sends nothing.
    rx.clear_log();
    {
        ScriptedDialogs dialogs;
        dialogs.expect_message(QStringLiteral("Please confirm"), platform::kAnswerCancel);
        QTest::mouseClick(w->Command3[1], Qt::LeftButton);
    }
    // The short wait lets any command the click might send reach the receiver before its log is
    // checked empty.
    QTest::qWait(100);
    EXPECT_TRUE(rx.commands().isEmpty());
    w->close();
}

TEST_F(BankSizeTest, SilenceRunsTheCountdownToFailure) {
    const testing_support::ShortTimeLimits short_limits; // the silence times out
    // At 0.001 of real speed, the 660 seconds named in the failure message pass in about 0.66 s,
    // well inside the 20000 ms wait.
    platform::set_clock_factor(0.001);
    SimulatedReceiver::Fault silence;
    silence.kind = SimulatedReceiver::FaultKind::Silence;
    silence.times = -1;
    // The silence fault keeps the receiver from answering, so the resize can only end in the
    // scripted failure message.
    rx.add_fault(silence);
    auto* w = new frm_bsize;
    w->show();
    ScriptedDialogs dialogs;
    // The confirmation is answered Ok first; the failure message is expected only after it.
    dialogs.expect_message(QStringLiteral("Please confirm"), platform::kAnswerOk)
        .expect_message(
            QStringLiteral("Resize failed after 660 seconds. Please check connection."));
    QTest::mouseClick(w->Command3[4], Qt::LeftButton);
    testing_support::wait_for(
        [&] { return w->Label4->text() == QStringLiteral("Resize Failed !"); }, 20000);
    EXPECT_EQ(w->Label4->text(), QStringLiteral("Resize Failed !"));
    EXPECT_EQ(w->Label5->text(), "0");
    dialogs.verify();
    // value(0) gives an empty string on an empty log, so a missing command fails this check
    // instead of reading past the end.
    EXPECT_EQ(rx.commands().value(0), "MWE50");
    w->close();
}

// A second port object opens port 7 first, so the window's own open fails. The warning comes while
// the window is being built, before it is shown, which is why the script is verified straight
// after construction and the window is deleted rather than closed.
TEST_F(BankSizeTest, APortOpenElsewhereGivesAWarning) {
    platform::SComm other;
    other.setCommPort(7);
    other.setPortOpen(true);
    ASSERT_TRUE(other.PortOpen());
    ScriptedDialogs dialogs;
    dialogs.expect_message(QStringLiteral("Another program is using the serialport"));
    auto* w = new frm_bsize;
    dialogs.verify();
    EXPECT_EQ(dialogs.asked().back().title, "Warning");
    EXPECT_FALSE(w->SComm1->PortOpen());
    delete w;
}
