// The serial port control against the simulated receiver on a pseudo-terminal.

#include "platform/scomm.h"
#include "platform/serial_ports.h"
#include "platform/timer.h"
#include "support/event_wait.h"
#include "support/simulated_receiver.h"
#include "support/time_limits.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using testing_support::SimulatedReceiver;

namespace {

constexpr int kPort = 7;

class SCommTest : public ::testing::Test {
protected:
    void SetUp() override {
        rx.bind_port(kPort);
        comm.setCommPort(kPort);
        comm.setSettings(QStringLiteral("115200,n,8,1"));
    }
    void open() {
        comm.setDTREnable(true);
        comm.setRTSEnable(true);
        comm.setPortOpen(true);
        ASSERT_TRUE(comm.PortOpen()) << comm.last_error().toStdString();
    }
    // Sends a command and collects its reply up to its LF (polled).
    QString ask(const QString& command, int ms = 5000) {
        comm.Output(command + QStringLiteral("\r\n"));
        QString reply;
        QElapsedTimer clock;
        clock.start();
        while (!reply.endsWith(QLatin1Char('\n')) && clock.elapsed() < ms) {
            comm.wait_for_input(1, 200);
            reply += comm.Input();
        }
        return reply;
    }

    SimulatedReceiver rx;
    platform::SComm comm;
};

} // namespace

TEST_F(SCommTest, OpensThePseudoTerminalWithModemLinesAndTalks) {
    open();
    EXPECT_EQ(comm.device(), rx.device_path());
    EXPECT_TRUE(comm.last_error().isEmpty());
    EXPECT_EQ(ask(QStringLiteral("VR")), QStringLiteral("VR0100\r\n"));
    ASSERT_TRUE(rx.wait_for_commands(1, 5000));
    EXPECT_EQ(rx.wire_log(), QStringList{QStringLiteral("VR\r\n")});
}

TEST_F(SCommTest, ReceiveEventRunsWithThresholdOneAndNotWithZero) {
    open();
    int events = 0;
    QString got;
    comm.OnComm = [&] {
        ++events;
        EXPECT_EQ(comm.CommEvent(), platform::SComm::comEvReceive);
        got += comm.Input();
    };
    comm.Output(QStringLiteral("WI\r\n"));
    ASSERT_TRUE(rx.wait_for_commands(1, 5000));
    QTest::qWait(100);
    EXPECT_EQ(events, 0);
    // Raising the threshold with characters waiting counts as an arrival.
    comm.setRThreshold(1);
    ASSERT_TRUE(testing_support::wait_for([&] { return got.endsWith(QLatin1Char('\n')); }, 5000));
    EXPECT_EQ(got, QStringLiteral("AOR AR-DV1\r\n"));
    comm.Output(QStringLiteral("VR\r\n"));
    ASSERT_TRUE(testing_support::wait_for(
        [&] { return got.endsWith(QStringLiteral("VR0100\r\n")); }, 5000));
    EXPECT_GE(events, 2);
}

TEST_F(SCommTest, BlockingWaitRunsNoWindowEventsAndIsScaledByTheClockFactor) {
    open();
    bool timer_ran = false;
    // The call dies with the test if no event loop ran it (it must not run
    // in the next test of this process, on a variable long gone).
    QObject call_owner;
    QTimer::singleShot(0, &call_owner, [&] { timer_ran = true; });
    platform::set_clock_factor(0.1);
    const testing_support::ShortTimeLimits short_limits;
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(comm.wait_for_input(2, 3000), 0); // nothing asked: 300 ms of silence
    const qint64 waited = clock.elapsed();
    platform::set_clock_factor(1.0);
    EXPECT_FALSE(timer_ran);
    EXPECT_GE(waited, 250);
    EXPECT_LT(waited, 2500);
    comm.Output(QStringLiteral("VR\r\n"));
    EXPECT_GE(comm.wait_for_input(8, 5000), 8);
    EXPECT_EQ(comm.InBufferCount(), 8);
}

TEST_F(SCommTest, ClosesAndReopensWhileTheReceiverKeepsItsEnd) {
    open();
    comm.setPortOpen(false);
    EXPECT_FALSE(comm.PortOpen());
    comm.Output(QStringLiteral("VR\r\n")); // closed: nothing goes out
    open();
    EXPECT_EQ(ask(QStringLiteral("VR")), QStringLiteral("VR0100\r\n"));
    EXPECT_EQ(rx.commands(), QStringList{QStringLiteral("VR")});
}

TEST_F(SCommTest, APortWithoutDeviceStaysClosedWithAnError) {
    comm.setCommPort(98);
    comm.setPortOpen(true);
    EXPECT_FALSE(comm.PortOpen());
    EXPECT_FALSE(comm.last_error().isEmpty());
    EXPECT_EQ(comm.wait_for_input(1, 100), 0);
    EXPECT_EQ(comm.Input(), QString());
}

TEST_F(SCommTest, SettingsTextThatDoesNotParseKeepsTheEarlierOne) {
    comm.setSettings(QStringLiteral("fast,x"));
    EXPECT_EQ(comm.Settings(), QStringLiteral("115200,n,8,1"));
    comm.setSettings(QStringLiteral("9600,N,8,2"));
    EXPECT_EQ(comm.Settings(), QStringLiteral("9600,N,8,2"));
}

TEST_F(SCommTest, AVanishingDeviceClosesThePortAndRaisesTheEvent) {
    open();
    int error_events = 0;
    comm.OnComm = [&] {
        if (comm.CommEvent() == platform::SComm::comEvError) ++error_events;
    };
    comm.setRThreshold(1);
    rx.vanish();
    comm.Output(QStringLiteral("VR\r\n"));
    ASSERT_TRUE(testing_support::wait_for([&] { return !comm.PortOpen(); }, 5000));
    ASSERT_TRUE(testing_support::wait_for([&] { return error_events == 1; }, 5000));
    comm.setPortOpen(true);
    EXPECT_FALSE(comm.PortOpen());
}

// A reply in pieces wakes the port more than once; a wake-up whose bytes a
// wait has already taken finds nothing to read. That is no lost device: over
// many exchanges collected as the transfer window collects them, the port
// stays open and every reply arrives whole.
TEST_F(SCommTest, RepliesInPiecesNeverCloseThePort) {
    open();
    int error_events = 0;
    QStringList replies;
    QString reply;
    comm.OnComm = [&] {
        if (comm.CommEvent() == platform::SComm::comEvError) {
            ++error_events;
            return;
        }
        for (;;) {
            reply += comm.Input();
            if (reply.endsWith(QLatin1Char('\n'))) break;
            if (!comm.wait_for_more(300)) break;
        }
        replies << reply;
        reply.clear();
    };
    comm.setRThreshold(1);
    const struct {
        SimulatedReceiver::FaultKind kind;
        int gap_ms;
    } splits[] = {{SimulatedReceiver::FaultKind::SplitCrLf, 0},
                  {SimulatedReceiver::FaultKind::SplitCrLf, 2},
                  {SimulatedReceiver::FaultKind::SplitCrLf, 20},
                  {SimulatedReceiver::FaultKind::Split, 1}};
    constexpr int kRounds = 40;
    for (const auto& split : splits) {
        rx.clear_faults();
        rx.add_fault({split.kind, QString(), -1, split.gap_ms});
        for (int i = 0; i < kRounds && comm.PortOpen(); ++i) {
            const qsizetype before = replies.size();
            comm.Output(QStringLiteral("VR\r\n"));
            ASSERT_TRUE(testing_support::wait_for(
                [&] { return replies.size() > before || !comm.PortOpen(); }, 10000));
        }
    }
    // A late wake-up of the last reply still has its chance to misfire.
    QTest::qWait(50);
    EXPECT_TRUE(comm.PortOpen()) << comm.last_error().toStdString();
    EXPECT_EQ(error_events, 0);
    EXPECT_EQ(replies.size(), 4 * kRounds);
    EXPECT_EQ(replies.filter(QStringLiteral("VR0100\r\n")).size(), replies.size())
        << replies.join(QLatin1Char('|')).toStdString();
}

TEST(SerialPorts, ANamedDeviceWinsAndIsForgotten) {
    platform::set_port_device(42, QStringLiteral("/dev/simulated"));
    EXPECT_EQ(platform::port_device(42), QStringLiteral("/dev/simulated"));
    EXPECT_TRUE(platform::port_device_list().contains(QStringLiteral("usb/com42: /dev/simulated")));
    platform::set_port_device(42, QString());
    EXPECT_NE(platform::port_device(42), QStringLiteral("/dev/simulated"));
    EXPECT_EQ(platform::port_device(0), QString());
}
