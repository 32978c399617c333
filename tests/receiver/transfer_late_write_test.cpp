// A write against a receiver that answers one command late (after the
// write's time for it, and after the write went on or asked again), and a
// write stopped by the user: a late answer is never taken for a later
// command, and every claim of the account holds against what the receiver
// then holds. The delays are past the limits the tests shorten the write's
// to (a second for a retry, a polled step's pause and its room).

#include "receiver/late_write_fixture.h"
#include "support/time_limits.h"

#include <QRegularExpression>

#include <cctype>
#include <map>
#include <string>
#include <tuple>

using testing_support::SimulatedReceiver;
using FaultKind = SimulatedReceiver::FaultKind;

namespace {

using namespace late_write;

enum class LateEnd { Exact, StoppedAnswering, Stopped };

struct LateWrite {
    const char* name;
    // The faults, in order.
    std::vector<SimulatedReceiver::Fault> faults;
    bool banks = true;
    bool search = false;
    bool delete_bank = false;
    LateEnd end;
    // Text the account must hold, and text it must not.
    std::vector<const char*> says;
    std::vector<const char*> never_says;
    // "Stop" is pressed once this command went out (or the status line
    // begins with it, for the bank delete's wait).
    const char* stop_at = "";
    // How many times a command went out: prefix, at least, at most. A line
    // acknowledged late is sent again when its time runs out first; on a
    // busy machine the write's timer may run out only after the answer.
    std::vector<std::tuple<const char*, int, int>> sent;
};

SimulatedReceiver::Fault late_fault(const char* at, int delay_ms, int times = 1) {
    return {FaultKind::Late, QString::fromLatin1(at), times, delay_ms};
}
SimulatedReceiver::Fault mute_fault(const char* at) {
    return {FaultKind::Mute, QString::fromLatin1(at), 1, 0};
}

const std::vector<LateWrite>& late_writes() {
    static const std::vector<LateWrite> cases = {
        {"a line acknowledged late on every try",
         {late_fault("MX0001 ", 1500, -1)},
         true,
         false,
         false,
         LateEnd::Exact,
         {},
         {},
         "",
         {{"MX0001 ", 1, 2}, {"MR0001", 1, 1}}},
        // The second try's acknowledgement comes while the next channel's
        // last setting, which the receiver never answers, is waited for.
        {"a line acknowledged late on every try, then silence at the next channel's setting",
         {late_fault("MX0001 ", 1500, -1), mute_fault("AT2")},
         true,
         false,
         false,
         LateEnd::StoppedAnswering,
         {"channel 00/02 is partly written (setting sent, not confirmed: AT2)"},
         {"line noise", "too slowly"},
         "",
         {{"MR0001", 1, 1}}},
        {"a channel clear answered late, then silence",
         {late_fault("MQ0000", 1200), mute_fault("MX0001")},
         true,
         false,
         false,
         LateEnd::StoppedAnswering,
         {"channel 00/01: sent, not confirmed"},
         {"00/01 is partly", "line noise"},
         "",
         {}},
        {"a search delete answered late, then silence",
         {late_fault("SX00", 1300), mute_fault("SE01")},
         false,
         true,
         false,
         LateEnd::StoppedAnswering,
         {"search bank 01: sent, not confirmed"},
         {"search bank 01 is partly", "line noise"},
         "",
         {}},
        {"a bank name answered late, then silence",
         {late_fault("MW00", 1200), mute_fault("MQ0000")},
         true,
         false,
         false,
         LateEnd::StoppedAnswering,
         {"channel 00/00: clear sent, not confirmed", "channel 00/01: sent, not confirmed"},
         {"line noise"},
         "",
         {}},
        {"the select after a bank delete answered late, then silence",
         {late_fault("VA", 1200), mute_fault("MX0001")},
         true,
         false,
         true,
         LateEnd::StoppedAnswering,
         {"channel 00/01: sent, not confirmed"},
         {"00/01 is partly", "line noise"},
         "",
         {}},
        {"Stop in the bank delete's wait",
         {late_fault("MB00", 60000)},
         true,
         false,
         true,
         LateEnd::Stopped,
         {"bank 00: delete sent, not confirmed",
          "the name of bank 00 and the channels from 00/00 on were not written"},
         {},
         "Waiting for bank delete ACK",
         {}},
        {"Stop in the middle of a bank",
         {},
         true,
         false,
         false,
         LateEnd::Stopped,
         {},
         {},
         "MR0002",
         {}},
    };
    return cases;
}

} // namespace

class LateWriteTest : public LateWriteFixture, public testing::WithParamInterface<size_t> {};

TEST_P(LateWriteTest, ALateAnswerConfirmsOnlyItsOwnCommand) {
    // The retries and the polled steps' room shortened to a second; the
    // late answers come after it.
    const testing_support::ShortTimeLimits short_limits(1000);
    const LateWrite& c = late_writes()[GetParam()];
    SCOPED_TRACE(c.name);
    for (const SimulatedReceiver::Fault& f : c.faults)
        rx.add_fault(f);
    Choice choice;
    choice.banks = c.banks;
    choice.search = c.search;
    choice.ticked = c.banks ? std::vector<int>{0} : std::vector<int>{};
    choice.delete_bank = c.delete_bank;
    const QString stop_at = QString::fromLatin1(c.stop_at);
    EndedStatus status;
    dialogs.expect_modal(QStringLiteral("Upload To Scanner"), [&](QWidget* w) {
        if (stop_at.isEmpty()) {
            drive(w, choice, [](frm_com_aor* win) { return !win->running(); });
        } else {
            // The user presses "Stop" on the real button.
            drive(w, choice, [&](frm_com_aor* win) {
                return win->Label2->text().startsWith(stop_at) || rx.commands().contains(stop_at) ||
                       !win->running();
            });
            QTest::mouseClick(window->command2, Qt::LeftButton);
            EXPECT_TRUE(testing_support::wait_for([&] { return !window->running(); }, 30000));
        }
        status = {window->Label2->text(), window->Label2->toolTip()};
        window->close();
        return 0;
    });
    switch (c.end) {
    case LateEnd::Exact:
        break;
    case LateEnd::StoppedAnswering:
        dialogs.expect_message(kLateStoppedAnswering);
        break;
    case LateEnd::Stopped:
        dialogs.expect_message(kLateWriteStopped);
        break;
    }
    press(Qt::Key_F6);
    dialogs.verify();

    QString message;
    for (const platform::DialogQuestion& q : dialogs.asked())
        if (q.kind == platform::DialogQuestion::Kind::Message) message = q.prompt;
    if (c.end == LateEnd::Exact) {
        EXPECT_EQ(message, QString());
        EXPECT_EQ(status.text, QStringLiteral("End Communication, bye now."));
        for (int ch = 0; ch < 50; ++ch)
            expect_written(0, ch);
    } else {
        // The status line does not read as a finished transfer; its tip
        // holds the message.
        EXPECT_NE(status.text, QStringLiteral("End Communication, bye now."));
        if (c.end == LateEnd::Stopped) {
            EXPECT_TRUE(status.text.startsWith(QStringLiteral("Stopped: ")))
                << status.text.toStdString();
        }
        EXPECT_EQ(status.tip, message);
        for (const char* part : c.says)
            EXPECT_TRUE(message.contains(QString::fromLatin1(part))) << message.toStdString();
        for (const char* part : c.never_says)
            EXPECT_FALSE(message.contains(QString::fromLatin1(part))) << message.toStdString();
        expect_claims_hold(message);
    }
    const QStringList commands = rx.commands();
    for (const auto& [prefix, least, most] : c.sent) {
        const auto count =
            commands
                .filter(QRegularExpression(QLatin1Char('^') + QRegularExpression::escape(prefix)))
                .size();
        EXPECT_GE(count, least) << prefix << " in "
                                << commands.join(QLatin1Char('|')).toStdString();
        EXPECT_LE(count, most) << prefix << " in " << commands.join(QLatin1Char('|')).toStdString();
    }
    // Nothing is sent after the end routine's last command.
    ASSERT_FALSE(commands.isEmpty());
    EXPECT_EQ(commands.last(), QStringLiteral("EX"));
}

INSTANTIATE_TEST_SUITE_P(Cases, LateWriteTest, testing::Range<size_t>(0, late_writes().size()),
                         [](const testing::TestParamInfo<size_t>& info) {
                             std::string name;
                             for (const char* at = late_writes()[info.param].name; *at; ++at)
                                 name += std::isalnum(static_cast<unsigned char>(*at)) ? *at : '_';
                             return name;
                         });

// At the program's own timing, as the receiver was seen: a channel line
// acknowledged 7 s late on every try, after the 5 s the write gives it and
// after it was sent again (sent once where a busy machine's timer ran out
// only after it). The late acknowledgement confirms that line, the one that
// follows is its second try's, and the write ends exact.
TEST_F(LateWriteTest, AtTheProgramsOwnTimingALineAcknowledged7sLateOnEveryTryEndsExact) {
    platform::set_clock_factor(1.0);
    rx.add_fault(late_fault("MX0001 ", 7000, -1));
    Choice choice;
    // The bank deleted first: its empty channels cost no clears.
    choice.delete_bank = true;
    EndedStatus status;
    expect_transfer_to_end(QStringLiteral("Upload To Scanner"), choice, status);
    press(Qt::Key_F6);
    dialogs.verify();
    EXPECT_EQ(status.text, QStringLiteral("End Communication, bye now."));
    for (int ch = 0; ch < 50; ++ch)
        expect_written(0, ch);
    EXPECT_EQ(rx.bank_name(0), QStringLiteral("Home"));
    const QStringList commands = rx.commands();
    const auto lines = commands.filter(QRegularExpression(QStringLiteral("^MX0001 "))).size();
    EXPECT_GE(lines, 1) << commands.join(QLatin1Char('|')).toStdString();
    EXPECT_LE(lines, 2) << commands.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(commands.filter(QRegularExpression(QStringLiteral("^MR0001$"))).size(), 1);
}
