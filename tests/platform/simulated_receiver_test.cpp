// The simulated receiver's own behaviour, through the serial control: its
// memory image, reply forms, command log and faults.

#include "platform/scomm.h"
#include "support/event_wait.h"
#include "support/simulated_receiver.h"

#include <QElapsedTimer>
#include <QTest>
#include <gtest/gtest.h>

using testing_support::SimulatedReceiver;
using Fault = SimulatedReceiver::Fault;
using FaultKind = SimulatedReceiver::FaultKind;

namespace {

// Port number that the receiver binds and that the control opens; both must use the same one, or
// SetUp's open finds no device.
constexpr int kSimulatedReceiverTestPort = 8;

class SimulatedReceiverTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The receiver binds the port before the control opens it, because opening a port with no
        // device behind it leaves the control closed.
        rx.bind_port(kSimulatedReceiverTestPort);
        comm.setCommPort(kSimulatedReceiverTestPort);
        comm.setSettings(QStringLiteral("115200,n,8,1"));
        comm.setPortOpen(true);
        ASSERT_TRUE(comm.PortOpen());
    }
    // Everything that arrives until `quiet_ms` pass without a character, or
    // up to its LF when `to_lf`.
    QString collect(int quiet_ms = 150, bool to_lf = true) {
        QString got;
        QElapsedTimer clock;
        clock.start();
        // Five seconds is a hard cap, so a receiver that keeps sending cannot hold the loop open
        // forever; a silent one ends it after a single quiet_ms wait.
        while (clock.elapsed() < 5000) {
            // A return of 0 means no character came within quiet_ms, and that ends the collection.
            // Pieces of a split reply that arrive closer together than quiet_ms are joined.
            if (comm.wait_for_input(1, quiet_ms) == 0) break;
            got += comm.Input();
            if (to_lf && got.endsWith(QLatin1Char('\n'))) break;
        }
        return got;
    }
    // Collects with a 1000 ms quiet time, so a command that gets no reply costs about one second
    // before ask returns an empty string.
    QString ask(const QString& command, const QString& line_end = QStringLiteral("\r\n")) {
        comm.Output(command + line_end);
        return collect(1000);
    }

    SimulatedReceiver rx;
    platform::SComm comm;
};

} // namespace

TEST_F(SimulatedReceiverTest, LogsEachCommandWithItsLineEnd) {
    comm.Output(QStringLiteral("VFA\r"));
    comm.Output(QStringLiteral("AG5\r\n"));
    comm.Output(QStringLiteral("EX\n"));
    comm.Output(QStringLiteral("\r\n"));
    ASSERT_TRUE(rx.wait_for_commands(4, 5000));
    // A lone CR or a lone LF ends a command as CRLF does. wire_log keeps each line end, while
    // commands() strips it, so the bare CRLF becomes an empty command.
    EXPECT_EQ(rx.wire_log(), (QStringList{"VFA\r", "AG5\r\n", "EX\n", "\r\n"}));
    EXPECT_EQ(rx.commands(), (QStringList{"VFA", "AG5", "EX", ""}));
}

TEST_F(SimulatedReceiverTest, AnswersChannelsBanksAndSearchBanksFromItsImage) {
    // Bank 3, channel 7 appears in the commands below as the digits 0307. Its extra CN and TS
    // settings are answered once MR0307 has selected it, padded to two digits, so "5" comes back
    // as CN05.
    rx.seed_channel(3, 7, QStringLiteral("RF0145.50000 MP0 MD0F0 ST012.50 SH000.00 TTRepeater"),
                    {{"CN", "5"}, {"TS", "1"}});
    rx.seed_bank_name(3, QStringLiteral("Airband"));
    struct Case {
        const char* command;
        const char* reply;
    };
    // Names are padded to 12 characters in replies, so Repeater gets four trailing spaces and
    // Airband five. An empty slot reads as "---".
    const Case cases[] = {
        {"MR0307", "*\r\n"},
        {"MA0307", "MX0307 RF0145.50000 MP0 MD0F0 ST012.50 SH000.00 TTRepeater    \r\n"},
        {"CN", "CN05\r\n"},
        {"TS", "TS01\r\n"},
        {"CI", "CI0\r\n"},
        {"LQ", "LS0\r\n"},
        {"MA0308", "MX0308 --- \r\n"},
        {"MR0350", "ERR\r\n"},
        {"MW03", "MW03 TTAirband     \r\n"},
        {"ZZ", "?\r\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ask(QString::fromLatin1(c.command)), QString::fromLatin1(c.reply)) << c.command;
    // Length of the empty-slot reply, worked out: MX0308 is 6, a space 1, "---" 3, a space 1 and
    // CRLF 2, which makes 13. This checks that the trailing space is sent.
    EXPECT_EQ(ask(QStringLiteral("MA0308")).size(), 13);
}

TEST_F(SimulatedReceiverTest, StoresWhatTheProgramWrites) {
    // MX writes bank 1, channel 2 (digits 0102). After MR0102 selects it, the CI and CN settings
    // land on that channel, as the checks on rx.channel(1, 2) show.
    ask(QStringLiteral("MX0102 RF0430.00000 MP1 MD070 ST012.50 SH000.00 TTdmr"));
    ask(QStringLiteral("MR0102"));
    ask(QStringLiteral("DI1"));
    ask(QStringLiteral("CI1"));
    ask(QStringLiteral("CN12"));
    ask(QStringLiteral("MW01 TTNew name"));
    // SE defines search bank 04 and SS04 selects it, so the IF2 that follows is stored on search
    // bank 4.
    ask(QStringLiteral("SE04 SL0118.00000 SU0137.00000 MD001 ST025.000 TTAir"));
    ask(QStringLiteral("SS04"));
    ask(QStringLiteral("IF2"));
    const SimulatedReceiver::Slot ch = rx.channel(1, 2);
    EXPECT_EQ(ch.fields, QStringLiteral("RF0430.00000 MP1 MD070 ST012.50 SH000.00 TTdmr"));
    EXPECT_EQ(ch.settings.at("CI"), QStringLiteral("1"));
    EXPECT_EQ(ch.settings.at("DI"), QStringLiteral("0"));
    EXPECT_EQ(ch.settings.at("CN"), QStringLiteral("12"));
    EXPECT_EQ(rx.bank_name(1), QStringLiteral("New name"));
    EXPECT_EQ(rx.search_bank(4).settings.at("IF"), QStringLiteral("2"));
    EXPECT_EQ(ask(QStringLiteral("SR04")),
              QStringLiteral("SE04 SL0118.00000 SU0137.00000 MD001 ST025.000 TTAir         \r\n"));
    // MQ empties the channel and SX empties the search bank. Reading an emptied search bank
    // answers "---", as an empty channel does.
    ask(QStringLiteral("MQ0102"));
    ask(QStringLiteral("SX04"));
    EXPECT_TRUE(rx.channel(1, 2).empty());
    EXPECT_EQ(ask(QStringLiteral("SR04")), QStringLiteral("SE04 --- \r\n"));
}

TEST_F(SimulatedReceiverTest, KeepsItsClockAndIdentity) {
    rx.set_clock(QDateTime(QDate(2019, 5, 6), QTime(7, 8)));
    // The DT reply is the two-digit year, month, day, hour and minute run together with no
    // separators.
    EXPECT_EQ(ask(QStringLiteral("DT")), QStringLiteral("DT1905060708\r\n"));
    // DT with ten digits sets the clock. The receiver keeps the command text exactly as sent and
    // moves its clock to that moment.
    ask(QStringLiteral("DT2612312359"));
    EXPECT_EQ(rx.clock_set(), QStringLiteral("DT2612312359"));
    EXPECT_EQ(rx.clock().date(), QDate(2026, 12, 31));
    rx.set_model_name(QStringLiteral("AOR AR-DV3"));
    EXPECT_EQ(ask(QStringLiteral("WI")), QStringLiteral("AOR AR-DV3\r\n"));
    rx.set_answers_vr(false);
    // With VR answers turned off the receiver stays silent, so ask returns empty after its quiet
    // time.
    EXPECT_EQ(ask(QStringLiteral("VR")), QString());
}

TEST_F(SimulatedReceiverTest, FaultsChangeTheRepliesTheyHit) {
    struct Case {
        FaultKind kind;
        int delay_ms;
        const char* reply;
        int min_ms;
    };
    // min_ms is a lower bound on the time until collect ends, and 0 skips that check. For Delay it
    // sits 20 ms under the configured 200 ms to allow for timer slack.
    const Case cases[] = {
        {FaultKind::Silence, 0, "", 0},
        {FaultKind::Split, 40, "VR0100\r\n", 60},
        {FaultKind::SplitCrLf, 80, "VR0100\r\n", 60},
        {FaultKind::Delay, 200, "VR0100\r\n", 180},
        {FaultKind::WrongLength, 0, "VR0100#\r\n", 0},
    };
    for (const Case& c : cases) {
        // Each fault is limited to the VR command and to a count of one reply.
        rx.add_fault({c.kind, QStringLiteral("VR"), 1, c.delay_ms});
        QElapsedTimer clock;
        clock.start();
        comm.Output(QStringLiteral("VR\r\n"));
        const QString got = collect(500);
        EXPECT_EQ(got, QString::fromLatin1(c.reply)) << int(c.kind);
        if (c.min_ms) {
            EXPECT_GE(clock.elapsed(), c.min_ms) << int(c.kind);
        }
        // One reply only: the next is as usual.
        EXPECT_EQ(ask(QStringLiteral("VR")), QStringLiteral("VR0100\r\n")) << int(c.kind);
    }
    // An empty command text lets the fault hit whatever command comes next. The garbage still ends
    // in CRLF, so the test checks only that it differs from the usual "*" answer to MR.
    rx.add_fault({FaultKind::Garbage, QString(), 1, 0});
    const QString garbage = ask(QStringLiteral("MR0000"));
    EXPECT_TRUE(garbage.endsWith(QStringLiteral("\r\n")));
    EXPECT_NE(garbage, QStringLiteral("*\r\n"));
}

// A late reply holds back none of the replies after it: the command is
// carried out at once, the commands that follow are answered as they come,
// and the late reply comes after them.
TEST_F(SimulatedReceiverTest, ALateReplyComesAfterTheRepliesToLaterCommands) {
    rx.add_fault({FaultKind::Late, QStringLiteral("MX0001"), 1, 400});
    QElapsedTimer clock;
    clock.start();
    // Sent without waiting for a reply, so the VR that follows goes out while the late OK is still
    // pending.
    comm.Output(QStringLiteral("MX0001 RF0145.50000 TTLate\r\n"));
    EXPECT_EQ(ask(QStringLiteral("VR")), QStringLiteral("VR0100\r\n"));
    // The VR reply must arrive well inside the 400 ms delay, and the OK (checked below) no sooner
    // than 20 ms short of that delay.
    EXPECT_LT(clock.elapsed(), 350);
    EXPECT_EQ(rx.channel(0, 1).fields, QStringLiteral("RF0145.50000 TTLate"));
    EXPECT_EQ(collect(1000), QStringLiteral("OK\r\n"));
    EXPECT_GE(clock.elapsed(), 380);
}

TEST_F(SimulatedReceiverTest, SplitBetweenCrAndLfArrivesInTwoParts) {
    rx.add_fault({FaultKind::SplitCrLf, QString(), 1, 300});
    comm.Output(QStringLiteral("VR\r\n"));
    // Seven characters are the reply up to and including its CR. The 300 ms gap keeps the LF out
    // of the first Input.
    ASSERT_GE(comm.wait_for_input(7, 3000), 7);
    EXPECT_EQ(comm.Input(), QStringLiteral("VR0100\r"));
    ASSERT_GE(comm.wait_for_input(1, 3000), 1);
    EXPECT_EQ(comm.Input(), QStringLiteral("\n"));
}

TEST_F(SimulatedReceiverTest, VanishFaultTakesTheDeviceAway) {
    rx.add_fault({FaultKind::Vanish, QStringLiteral("MR"), 1, 0});
    comm.Output(QStringLiteral("MR0000\r\n"));
    ASSERT_TRUE(testing_support::wait_for([&] { return rx.vanished(); }, 5000));
    // The program learns of it with its next command.
    comm.Output(QStringLiteral("VR\r\n"));
    ASSERT_TRUE(testing_support::wait_for([&] { return !comm.PortOpen(); }, 5000));
    // Reopening fails because the device is gone, so the port stays closed.
    comm.setPortOpen(true);
    EXPECT_FALSE(comm.PortOpen());
}

TEST_F(SimulatedReceiverTest, CommandTableTakesNewCodes) {
    // A handler's Reply gets CRLF appended on the wire. A default-constructed Reply sends nothing
    // at all.
    rx.set_command(QStringLiteral("RX"), [](const QString& cmd) -> SimulatedReceiver::Reply {
        return QStringLiteral("RX") + cmd.mid(2) + QStringLiteral(" live");
    });
    rx.set_command(QStringLiteral("QQ"), [](const QString&) { return SimulatedReceiver::Reply(); });
    EXPECT_EQ(ask(QStringLiteral("RX5"), QStringLiteral("\r")), QStringLiteral("RX5 live\r\n"));
    EXPECT_EQ(ask(QStringLiteral("QQ")), QString());
    // The log starts fresh with each test's receiver, so the lone-CR command is its first entry.
    EXPECT_EQ(rx.wire_log().first(), QStringLiteral("RX5\r"));
}

// A late reply goes out after its delay without holding up the replies to
// the commands that follow it, which come first; clearing the faults drops
// a late reply still to go out.
TEST_F(SimulatedReceiverTest, ClearingTheFaultsDropsALateReplyStillToGo) {
    rx.add_fault({FaultKind::Late, QStringLiteral("VR"), 1, 300});
    comm.Output(QStringLiteral("VR\r\n"));
    // Waiting until the receiver holds the command ensures the late reply is already pending when
    // the faults are cleared. The 600 ms of quiet outlasts its 300 ms delay.
    ASSERT_TRUE(rx.wait_for_commands(1, 5000));
    rx.clear_faults();
    EXPECT_EQ(collect(600), QString());
}
