// A write against a receiver that answers one command late (after the
// write's time for it, and after the write went on or asked again), and a
// write stopped by the user: a late answer is never taken for a later
// command, and every claim of the account holds against what the receiver
// then holds. The delays are past the limits the tests shorten the write's
// to (a second for a retry, a polled step's pause and its room).

#include "receiver/transfer_fixture.h"
#include "support/time_limits.h"

#include <QRegularExpression>

#include <cctype>
#include <map>
#include <string>

using testing_support::SimulatedReceiver;
using FaultKind = SimulatedReceiver::FaultKind;

namespace {

const QString kLateOld = QStringLiteral("RF0100.00000 MP0 MD0F0 ST012.50 SH000.00 TTOld");
const QString kLateOldSearch = QStringLiteral("SL0400.00000 SU0500.00000 MD000 ST010.00 TTOld");
const QString kLateStoppedAnswering = QStringLiteral("Error, the receiver stopped answering");
const QString kLateWriteStopped =
    QStringLiteral("The write was stopped. The write is incomplete: ");

// What an account claims, unit by unit.
struct AccountClaims {
    std::vector<std::pair<int, int>> channels_written;
    std::vector<std::pair<int, int>> channels_partly;
    // A partly written channel's settings the account does not name as
    // unconfirmed or not sent: the receiver holds those.
    std::vector<QStringList> partly_unconfirmed;
    std::vector<std::pair<int, int>> channels_untouched;
    // "the channels from bb/cc on" (not written): bank, first channel.
    std::vector<std::pair<int, int>> untouched_from;
    std::vector<int> banks_written;
    std::vector<int> banks_untouched;
    std::vector<int> names_written;
    std::vector<int> names_untouched;
    std::vector<int> search_written;
    std::vector<int> search_untouched;
    // Banks whose delete was sent: their channels may be empty whatever else
    // is said of them.
    std::vector<int> delete_sent;
};

std::vector<int> late_numbers(const QString& runs) {
    std::vector<int> numbers;
    for (const QString& run : runs.split(QStringLiteral(", "))) {
        const QStringList ends = run.split(QStringLiteral(" to "));
        const int first = ends.first().toInt();
        const int last = ends.last().toInt();
        for (int n = first; n <= last; ++n)
            numbers.push_back(n);
    }
    return numbers;
}

std::vector<std::pair<int, int>> late_channels(const QString& runs) {
    std::vector<std::pair<int, int>> channels;
    for (const QString& run : runs.split(QStringLiteral(", "))) {
        const QStringList ends = run.split(QStringLiteral(" to "));
        const int bank = ends.first().left(2).toInt();
        for (int c = ends.first().mid(3, 2).toInt(); c <= ends.last().mid(3, 2).toInt(); ++c)
            channels.push_back({bank, c});
    }
    return channels;
}

// Reads the claims of a write's account ("The write is incomplete: ...").
AccountClaims read_claims(const QString& message) {
    AccountClaims claims;
    QString text = message.mid(message.indexOf(QStringLiteral("incomplete: ")) + 12);
    text = text.left(text.indexOf(QStringLiteral(" Write them again.")));
    static const QRegularExpression deleted(QStringLiteral("Bank (\\d\\d) was deleted"));
    for (auto m = deleted.globalMatch(text); m.hasNext();)
        claims.delete_sent.push_back(m.next().captured(1).toInt());
    text = text.left(text.indexOf(QStringLiteral(". ")));
    // The clauses, split at "; " outside the parentheses of a partly
    // written channel.
    QStringList clauses{QString()};
    int depth = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        depth += text[i] == QLatin1Char('(') ? 1 : text[i] == QLatin1Char(')') ? -1 : 0;
        if (depth == 0 && text.mid(i, 2) == QLatin1String("; ")) {
            clauses << QString();
            ++i;
            continue;
        }
        clauses.last() += text[i];
    }
    for (QString clause : clauses) {
        if (clause.endsWith(QLatin1Char('.'))) clause.chop(1);
        static const QRegularExpression delete_sent(QStringLiteral("^bank (\\d\\d): delete sent"));
        if (const auto m = delete_sent.match(clause); m.hasMatch()) {
            claims.delete_sent.push_back(m.captured(1).toInt());
            continue;
        }
        if (clause.contains(QLatin1Char(':')) && !clause.contains(QStringLiteral("partly")))
            continue;
        static const QRegularExpression partly(
            QStringLiteral("^channel (\\d\\d)/(\\d\\d) is partly written"));
        if (const auto m = partly.match(clause); m.hasMatch()) {
            claims.channels_partly.push_back({m.captured(1).toInt(), m.captured(2).toInt()});
            QStringList named;
            const QString groups = clause.section(QLatin1Char('('), 1).chopped(1);
            for (const QString& group : groups.split(QStringLiteral("; ")))
                named << group.section(QStringLiteral(": "), 1).split(QStringLiteral(", "));
            claims.partly_unconfirmed.push_back(named);
            continue;
        }
        if (clause.contains(QStringLiteral("partly"))) continue;
        const bool written = clause.endsWith(QStringLiteral(" written")) &&
                             !clause.endsWith(QStringLiteral("not written"));
        const bool untouched = clause.endsWith(QStringLiteral("not written"));
        if (!written && !untouched) continue;
        static const QRegularExpression from(
            QStringLiteral("the channels from (\\d\\d)/(\\d\\d) on"));
        for (auto m = from.globalMatch(clause); m.hasNext();) {
            const auto f = m.next();
            claims.untouched_from.push_back({f.captured(1).toInt(), f.captured(2).toInt()});
        }
        clause.remove(from);
        static const QRegularExpression name(QStringLiteral("the name of bank (\\d\\d)"));
        for (auto m = name.globalMatch(clause); m.hasNext();)
            (written ? claims.names_written : claims.names_untouched)
                .push_back(m.next().captured(1).toInt());
        clause.remove(name);
        static const QRegularExpression search(
            QStringLiteral("search banks? (\\d\\d(?: to \\d\\d)?(?:, \\d\\d(?: to \\d\\d)?)*)"));
        for (auto m = search.globalMatch(clause); m.hasNext();)
            for (int n : late_numbers(m.next().captured(1)))
                (written ? claims.search_written : claims.search_untouched).push_back(n);
        clause.remove(search);
        static const QRegularExpression channels(
            QStringLiteral("channels? (\\d\\d/\\d\\d(?: to \\d\\d/\\d\\d)?(?:, \\d\\d/\\d\\d(?: to "
                           "\\d\\d/\\d\\d)?)*)"));
        for (auto m = channels.globalMatch(clause); m.hasNext();)
            for (const auto& at : late_channels(m.next().captured(1)))
                (written ? claims.channels_written : claims.channels_untouched).push_back(at);
        clause.remove(channels);
        static const QRegularExpression banks(
            QStringLiteral("banks? (\\d\\d(?: to \\d\\d)?(?:, \\d\\d(?: to \\d\\d)?)*)"));
        for (auto m = banks.globalMatch(clause); m.hasNext();)
            for (int n : late_numbers(m.next().captured(1)))
                (written ? claims.banks_written : claims.banks_untouched).push_back(n);
    }
    return claims;
}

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
    // How many times a command went out ("MX0001 " twice): prefix, count.
    std::vector<std::pair<const char*, int>> sent;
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
         {{"MX0001 ", 2}, {"MR0001", 1}}},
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
         {{"MR0001", 1}}},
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

class LateWriteTest : public TransferTest, public testing::WithParamInterface<size_t> {
protected:
    void SetUp() override {
        TransferTest::SetUp();
        // Bank 00 "Home": 00 empty, 01 and 02 in use (02 with its attenuator
        // at -10 dB, its last setting "AT2"). Search bank 00 empty, 01 a
        // range.
        for (int c : {1, 2}) {
            bank(0)->setTextMatrix(c + 1, 1, QString::number(145 + c) + QStringLiteral(".5"));
            bank(0)->setTextMatrix(c + 1, gridedit::g_get_colnum(bank(0), QStringLiteral("Mode")),
                                   QStringLiteral("FM"));
        }
        bank(0)->setTextMatrix(3, gridedit::g_get_colnum(bank(0), QStringLiteral("Attenuator")),
                               QStringLiteral("-10 dB"));
        g_bank_names[0] = QStringLiteral("Home");
        form->limgrid[0]->setTextMatrix(2, 1, QStringLiteral("218"));
        form->limgrid[0]->setTextMatrix(2, 2, QStringLiteral("237"));
        for (int c = 0; c <= 3; ++c)
            rx.seed_channel(0, c, kLateOld);
        rx.seed_bank_name(0, QStringLiteral("Old"));
        for (int s = 0; s < 40; ++s)
            rx.seed_search_bank(s, kLateOldSearch);
    }
    bool document_used(int b, int c) const { return !bank(b)->TextMatrix(c + 1, 1).isEmpty(); }
    QString document_frequency(int b, int c) const {
        return QStringLiteral("RF") +
               QString::number(bank(b)->TextMatrix(c + 1, 1).toDouble(), 'f', 5)
                   .rightJustified(10, QLatin1Char('0'));
    }
    // A channel the account calls written holds the document's.
    void expect_written(int b, int c) const {
        const SimulatedReceiver::Slot slot = rx.channel(b, c);
        if (document_used(b, c))
            EXPECT_TRUE(slot.fields.startsWith(document_frequency(b, c)))
                << b << "/" << c << " " << slot.fields.toStdString();
        else
            EXPECT_TRUE(slot.empty()) << b << "/" << c << " " << slot.fields.toStdString();
    }
    // One the account calls not written still holds what it held.
    void expect_untouched(const AccountClaims& claims, int b, int c) const {
        if (std::find(claims.delete_sent.begin(), claims.delete_sent.end(), b) !=
            claims.delete_sent.end())
            return;
        if (c <= 3) EXPECT_EQ(rx.channel(b, c).fields, kLateOld) << b << "/" << c;
    }
    void expect_claims_hold(const QString& message) const {
        const AccountClaims claims = read_claims(message);
        for (const auto& [b, c] : claims.channels_written)
            expect_written(b, c);
        const QStringList commands = rx.commands();
        for (size_t i = 0; i < claims.channels_partly.size(); ++i) {
            const auto [b, c] = claims.channels_partly[i];
            const SimulatedReceiver::Slot slot = rx.channel(b, c);
            EXPECT_TRUE(slot.fields.startsWith(document_frequency(b, c))) << b << c;
            // The settings sent after the channel's first recall that the
            // account does not name were confirmed: the receiver holds them.
            const QString recall = QStringLiteral("MR%1%2")
                                       .arg(b, 2, 10, QLatin1Char('0'))
                                       .arg(c, 2, 10, QLatin1Char('0'));
            static const QRegularExpression setting(
                QStringLiteral("^(?!MX|MQ|MR|VF)[A-Z]{2}\\S+$"));
            for (qsizetype k = commands.indexOf(recall) + 1;
                 k > 0 && k < commands.size() && setting.match(commands[k]).hasMatch(); ++k) {
                const QString code = commands[k].left(2);
                if (claims.partly_unconfirmed[i].contains(commands[k]) ||
                    code == QLatin1String("MM") || code == QLatin1String("CI") ||
                    code == QLatin1String("DI"))
                    continue;
                EXPECT_EQ(slot.settings.count(code) ? slot.settings.at(code) : QString(),
                          commands[k].mid(2))
                    << b << "/" << c << " " << commands[k].toStdString();
            }
        }
        for (const auto& [b, c] : claims.channels_untouched)
            expect_untouched(claims, b, c);
        for (const auto& [b, from] : claims.untouched_from)
            for (int c = from; c < 50; ++c)
                expect_untouched(claims, b, c);
        for (int b : claims.banks_written) {
            for (int c = 0; c < 50; ++c)
                expect_written(b, c);
            EXPECT_EQ(rx.bank_name(b), g_bank_names[static_cast<size_t>(b)]);
        }
        for (int b : claims.banks_untouched)
            for (int c = 0; c < 50; ++c)
                expect_untouched(claims, b, c);
        for (int b : claims.names_written)
            EXPECT_EQ(rx.bank_name(b), g_bank_names[static_cast<size_t>(b)]);
        for (int b : claims.names_untouched)
            EXPECT_EQ(rx.bank_name(b), QStringLiteral("Old"));
        for (int s : claims.search_written) {
            const QString fields = rx.search_bank(s).fields;
            if (s == 1)
                EXPECT_TRUE(fields.startsWith(QStringLiteral("SL0218.00000")))
                    << fields.toStdString();
            else
                EXPECT_TRUE(fields.isEmpty()) << s << " " << fields.toStdString();
        }
        for (int s : claims.search_untouched)
            EXPECT_EQ(rx.search_bank(s).fields, kLateOldSearch) << s;
    }
};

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
        if (c.end == LateEnd::Stopped)
            EXPECT_TRUE(status.text.startsWith(QStringLiteral("Stopped: ")))
                << status.text.toStdString();
        EXPECT_EQ(status.tip, message);
        for (const char* part : c.says)
            EXPECT_TRUE(message.contains(QString::fromLatin1(part))) << message.toStdString();
        for (const char* part : c.never_says)
            EXPECT_FALSE(message.contains(QString::fromLatin1(part))) << message.toStdString();
        expect_claims_hold(message);
    }
    const QStringList commands = rx.commands();
    for (const auto& [prefix, count] : c.sent)
        EXPECT_EQ(
            commands
                .filter(QRegularExpression(QLatin1Char('^') + QRegularExpression::escape(prefix)))
                .size(),
            count)
            << prefix << " in " << commands.join(QLatin1Char('|')).toStdString();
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
// after it was sent again. The late acknowledgement confirms that line, the
// one that follows is its second try's, and the write ends exact.
TEST_F(LateWriteTest, AtTheProgramsOwnTimingALineAcknowledged7sLateOnEveryTryEndsExact) {
    platform::set_clock_factor(1.0);
    rx.add_fault(late_fault("MX0001 ", 7000, -1));
    Choice choice;
    // The bank deleted first: its empty channels cost no clears.
    choice.delete_bank = true;
    EndedStatus status;
    dialogs.expect_modal(QStringLiteral("Upload To Scanner"), [&](QWidget* w) {
        drive(w, choice, [](frm_com_aor* win) { return !win->running(); });
        status = {window->Label2->text(), window->Label2->toolTip()};
        window->close();
        return 0;
    });
    press(Qt::Key_F6);
    dialogs.verify();
    EXPECT_EQ(status.text, QStringLiteral("End Communication, bye now."));
    for (int ch = 0; ch < 50; ++ch)
        expect_written(0, ch);
    EXPECT_EQ(rx.bank_name(0), QStringLiteral("Home"));
    const QStringList commands = rx.commands();
    EXPECT_EQ(commands.filter(QRegularExpression(QStringLiteral("^MX0001 "))).size(), 2)
        << commands.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(commands.filter(QRegularExpression(QStringLiteral("^MR0001$"))).size(), 1);
}
