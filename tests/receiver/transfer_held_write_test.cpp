// A write at the program's own timing against a receiver that answers one
// command at a time: a slow answer holds back the answers of the commands
// behind it, those of the write's retries too. Every command asked again is
// owed its answer, and the write ends exact or with an account, every claim
// of it true, whose headline says what the receiver did: it answered too
// slowly where its answers came to the asks again, it stopped answering
// where they did not. And "Stop" at the start of a write,
// before anything went to the receiver: a box, and a status line that says
// the write stopped.

#include "receiver/late_write_fixture.h"
#include "support/event_wait.h"

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QStringList>

#include <cctype>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

using testing_support::SimulatedReceiver;

namespace {

const char* const kTooSlow = "Error, the receiver answered too slowly:";
const char* const kStoppedAnswering = "Error, the receiver stopped answering";

struct HeldWrite {
    const char* name;
    // The answer held back: its command, its delay, how many times.
    const char* command;
    int delay_ms;
    int times;
    // The headline of the account the write ends with; nullptr: exact.
    const char* headline;
    // How many times a command went out: prefix, at least, at most.
    std::vector<std::tuple<const char*, int, int>> sent;
    SimulatedReceiver::FaultKind kind = SimulatedReceiver::FaultKind::Delay;
};

const std::vector<HeldWrite>& held_writes() {
    static const std::vector<HeldWrite> cases = {
        // The late acknowledgement, then the retry's, then the second try's
        // (one try where a busy machine's timer ran out only after the
        // acknowledgement came).
        {"a channel line acknowledged 7 s late on every try",
         "MX0001 ",
         7000,
         -1,
         nullptr,
         {{"MX0001 ", 1, 2}, {"MR0001", 1, 1}}},
        // Its recall was answered late before: its next try waits longer.
        {"a recall answered 7 s late on every try",
         "MR0001",
         7000,
         -1,
         nullptr,
         {{"MR0001", 1, 2}}},
        // Four tries of its channel: the first recall's answer comes after
        // the second try's line went out.
        {"a recall answered 12 s late on every try",
         "MR0001",
         12000,
         -1,
         kTooSlow,
         {{"MR0001", 3, 4}, {"MX0001 ", 4, 4}}},
        // The late answer comes while the line is tried again; the tries
        // get no answer.
        {"a channel line acknowledged 12 s late once, then silence",
         "MX0001 ",
         12000,
         1,
         kStoppedAnswering,
         {{"MX0001 ", 4, 4}, {"MR0001", 0, 0}},
         SimulatedReceiver::FaultKind::DelayThenMute},
        // Polled: the write does not wait for it, and the next channel's
        // line waits behind it.
        {"a bank name answered 7 s late once", "MW00", 7000, 1, nullptr, {{"MW00 TTHome", 1, 1}}},
    };
    return cases;
}

std::string held_write_name(const testing::TestParamInfo<size_t>& info) {
    std::string name;
    for (const char* at = held_writes()[info.param].name; *at; ++at)
        name += std::isalnum(static_cast<unsigned char>(*at)) ? *at : '_';
    return name;
}

} // namespace

class HeldWriteTest : public LateWriteFixture, public testing::WithParamInterface<size_t> {
protected:
    void SetUp() override {
        LateWriteFixture::SetUp();
        // The program's own timing: its 5 s for an answer, its pauses.
        platform::set_clock_factor(1.0);
    }
    // The end routine's last command reached the receiver: what it holds is
    // all the write did (a held-back answer keeps the receiver busy).
    void wait_for_the_end_routine() {
        EXPECT_TRUE(testing_support::wait_for(
            [&] { return rx.commands().value(rx.commands().size() - 1) == QLatin1String("EX"); },
            30000));
    }
};

TEST_P(HeldWriteTest, EndsExactOrSaysWhatTheReceiverDid) {
    const HeldWrite& c = held_writes()[GetParam()];
    SCOPED_TRACE(c.name);
    rx.add_fault({c.kind, QString::fromLatin1(c.command), c.times, c.delay_ms});
    Choice choice;
    // The bank deleted first: its empty channels cost no clears.
    choice.delete_bank = true;
    EndedStatus status;
    expect_transfer_to_end(QStringLiteral("Upload To Scanner"), choice, status);
    if (c.headline) dialogs.expect_message(QString::fromLatin1(c.headline));
    press(Qt::Key_F6);
    dialogs.verify();
    wait_for_the_end_routine();

    QString message;
    for (const platform::DialogQuestion& q : dialogs.asked())
        if (q.kind == platform::DialogQuestion::Kind::Message) message = q.prompt;
    if (!c.headline) {
        EXPECT_EQ(message, QString());
        EXPECT_EQ(status.text, QStringLiteral("End Communication, bye now."));
        for (int ch = 0; ch < 50; ++ch)
            expect_written(0, ch);
        EXPECT_EQ(rx.bank_name(0), QStringLiteral("Home"));
    } else {
        EXPECT_TRUE(message.startsWith(QString::fromLatin1(c.headline))) << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("The write is incomplete: ")))
            << message.toStdString();
        EXPECT_EQ(status.tip, message);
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
}

INSTANTIATE_TEST_SUITE_P(Cases, HeldWriteTest, testing::Range<size_t>(0, held_writes().size()),
                         held_write_name);

// "Stop" pressed early, at the program's own timing: the write says it was
// stopped before anything went to the receiver, in a box and in the status
// line, and the receiver holds what it held.
TEST_F(LateWriteFixture, StopBeforeTheFirstWriteCommandSaysTheWriteStopped) {
    platform::set_clock_factor(1.0);
    struct Case {
        const char* name;
        // Stop is pressed once this holds.
        std::function<bool(const QStringList& commands)> stop_when;
    };
    const Case cases[] = {
        {"right after Send", [](const QStringList&) { return true; }},
        {"during the start-up burst",
         [](const QStringList& commands) { return commands.contains(QStringLiteral("WI")); }},
        {"after the start-up burst",
         [](const QStringList& commands) { return commands.count(QStringLiteral("LC0")) >= 2; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rx.clear_log();
        EndedStatus status;
        dialogs.expect_modal(QStringLiteral("Upload To Scanner"), [&](QWidget* w) {
            drive(w, Choice{}, [&](frm_com_aor*) { return c.stop_when(rx.commands()); });
            QTest::mouseClick(window->command2, Qt::LeftButton);
            EXPECT_TRUE(testing_support::wait_for([&] { return !window->running(); }, 30000));
            status = {window->Label2->text(), window->Label2->toolTip()};
            window->close();
            return 0;
        });
        dialogs.expect_message(
            QStringLiteral("The write was stopped before anything was sent to the receiver."));
        press(Qt::Key_F6);
        dialogs.verify();
        EXPECT_TRUE(status.text.startsWith(QStringLiteral("Stopped: ")))
            << status.text.toStdString();
        EXPECT_EQ(
            status.tip,
            QStringLiteral("The write was stopped before anything was sent to the receiver."));
        const QStringList commands = rx.commands();
        EXPECT_TRUE(
            commands.filter(QRegularExpression(QStringLiteral("^(MX|MW|MQ|MB|SE|SX)"))).isEmpty())
            << commands.join(QLatin1Char('|')).toStdString();
        ASSERT_FALSE(commands.isEmpty());
        EXPECT_EQ(commands.last(), QStringLiteral("EX"));
        EXPECT_EQ(rx.bank_name(0), QStringLiteral("Old"));
        for (int ch = 0; ch <= 3; ++ch)
            EXPECT_EQ(rx.channel(0, ch).fields, late_write::kLateOld) << ch;
    }
}
