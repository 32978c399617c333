// A write cut short at each kind of step, by a receiver that stops answering
// and by one that goes away: the write ends at the step it was on, and every
// claim of its account holds against what the receiver then holds.

#include "receiver/transfer_fixture.h"
#include "support/time_limits.h"

#include <QRegularExpression>

#include <cctype>
#include <map>
#include <memory>
#include <string>

using testing_support::SimulatedReceiver;
using FaultKind = SimulatedReceiver::FaultKind;

namespace {

const QString kOld = QStringLiteral("RF0100.00000 MP0 MD0F0 ST012.50 SH000.00 TTOld");
const QString kOldSearch = QStringLiteral("SL0400.00000 SU0500.00000 MD000 ST010.00 TTOld");

using Channel = std::pair<int, int>;

// The settings the write sent a channel after its last recall, as the
// receiver keeps them (a later command of a code wins; "CI" and "DI" clear
// each other).
std::map<QString, QString> settings_sent(const QStringList& commands, const Channel& at) {
    const QString recall = QStringLiteral("MR%1%2")
                               .arg(at.first, 2, 10, QLatin1Char('0'))
                               .arg(at.second, 2, 10, QLatin1Char('0'));
    std::map<QString, QString> sent;
    // The next channel's or bank's step, or the end, is no setting.
    static const QRegularExpression setting(
        QStringLiteral("^(?!MX|MQ|MR|MB|MW|VA|VF|AG|EX)[A-Z]{2}[^ ]+$"));
    const qsizetype first = commands.lastIndexOf(recall) + 1;
    for (qsizetype i = first; first > 0 && i < commands.size() && i < first + 19 &&
                              setting.match(commands[i]).hasMatch();
         ++i) {
        const QString code = commands[i].left(2);
        // A command this receiver does not keep (it answers "?").
        if (code == QLatin1String("MM")) continue;
        sent[code] = commands[i].mid(2);
        if (code == QLatin1String("CI")) sent[QStringLiteral("DI")] = QStringLiteral("0");
        if (code == QLatin1String("DI")) sent[QStringLiteral("CI")] = QStringLiteral("0");
    }
    return sent;
}

// The commands expected from the cut step on: a prefix each, "" a bare line
// end.
bool tail_matches(const QStringList& tail, const std::vector<QString>& expected) {
    if (tail.size() != static_cast<qsizetype>(expected.size())) return false;
    for (size_t i = 0; i < expected.size(); ++i) {
        const QString& got = tail[static_cast<qsizetype>(i)];
        if (expected[i].isEmpty() ? !got.isEmpty() : !got.startsWith(expected[i])) return false;
    }
    return true;
}

// A guarded step that gets no answer: sent, then tried again three times,
// each try after a bare line end; then the end routine.
std::vector<QString> tries_then_end(const QString& step, std::vector<QString> before = {}) {
    for (int i = 0; i < 3; ++i)
        before.insert(before.end(), {QString(), step});
    before.insert(before.end(),
                  {QStringLiteral("VFA"), QStringLiteral("AG5"), QStringLiteral("EX")});
    return before;
}

} // namespace

class CutWriteStepTest : public TransferTest {
protected:
    void SetUp() override {
        TransferTest::SetUp();
        // Bank 00 "Home": 00 with a tone, 02. Bank 01 "Far": 00, 01, and 03
        // with its attenuator at -10 dB (its last setting, "AT2", is the
        // only one of its kind). Search ranges in rows 1 and 2.
        put(0, 0, "145.5");
        set(0, 0, "SQ Mode", "CTCSS");
        set(0, 0, "CTCSS", "77.0");
        put(0, 2, "118.1");
        set(0, 2, "Mode", "AM");
        for (int c : {0, 1, 3})
            put(1, c, QString::number(146 + c) + QStringLiteral(".5"));
        set(1, 3, "Attenuator", "-10 dB");
        g_bank_names[0] = QStringLiteral("Home");
        g_bank_names[1] = QStringLiteral("Far");
        for (int r : {1, 2}) {
            form->limgrid[0]->setTextMatrix(r, 1, QString::number(100 * r + 18));
            form->limgrid[0]->setTextMatrix(r, 2, QString::number(100 * r + 37));
        }
    }
    void put(int b, int channel, const QString& frequency) {
        bank(b)->setTextMatrix(channel + 1, 1, frequency);
        set(b, channel, "Mode", "FM");
    }
    void set(int b, int channel, const char* caption, const char* text) {
        bank(b)->setTextMatrix(channel + 1,
                               gridedit::g_get_colnum(bank(b), QString::fromLatin1(caption)),
                               QString::fromLatin1(text));
    }
    // A receiver full of other data: every channel 00..05 of both banks,
    // both names, every search bank.
    static void seed_old(SimulatedReceiver& r) {
        for (int b : {0, 1}) {
            for (int c = 0; c <= 5; ++c)
                r.seed_channel(b, c, kOld);
            r.seed_bank_name(b, QStringLiteral("Old"));
        }
        for (int s = 0; s < 40; ++s)
            r.seed_search_bank(s, kOldSearch);
    }
    QString document_frequency(const Channel& at) const {
        const double mhz = bank(at.first)->TextMatrix(at.second + 1, 1).toDouble();
        return QStringLiteral("RF") +
               QString::number(mhz, 'f', 5).rightJustified(10, QLatin1Char('0'));
    }
};

namespace {

struct WriteCut {
    const char* name;
    FaultKind kind;
    const char* at; // the command the receiver stops at
    bool search;
    bool delete_bank;
    const char* account;
    // Silence: the commands from the cut step on.
    std::vector<QString> tail;
    // The receiver's memory: channels that hold the document (line and
    // every setting sent), channels that hold their line but lack the
    // settings `unset`, channels that are empty, channels that still
    // hold the old data; search banks 00 .. search_done - 1 that hold
    // the document, search banks from search_old on still old; the
    // banks whose name is the document's.
    std::vector<Channel> written;
    std::vector<Channel> partly;
    std::vector<const char*> unset;
    std::vector<Channel> empty;
    std::vector<Channel> old;
    int search_done = 0;
    int search_old = 40;
    std::vector<int> named;
};

// The cuts, one a step of the write and a fault.
const std::vector<WriteCut>& write_cuts() {
    static const QString mx0000 = QStringLiteral("MX0000 ");
    static const std::vector<QString> end = {QStringLiteral("VFA"), QStringLiteral("AG5"),
                                             QStringLiteral("EX")};
    static const std::vector<WriteCut> cuts = {
        {"search line",
         FaultKind::Mute,
         "SE01",
         true,
         false,
         "search bank 00 was written; search bank 01: sent, not confirmed; search banks 02 to 39 "
         "and banks 00 to 01 were not written.",
         tries_then_end(QStringLiteral("SE01 "), {QStringLiteral("SE01 ")}),
         {},
         {},
         {},
         {},
         {{0, 0}, {1, 0}},
         1,
         2,
         {}},
        {"search delete",
         FaultKind::Mute,
         "SX05",
         true,
         false,
         "search banks 00 to 04 were written; search banks 05 to 39: delete sent, not confirmed; "
         "the name of bank 00: sent, not confirmed; channel 00/00: sent, not confirmed; the "
         "channels from 00/01 on and bank 01 were not written.",
         {},
         {},
         {},
         {},
         {},
         {{0, 1}, {1, 0}},
         5,
         40,
         {}},
        {"bank delete",
         FaultKind::Mute,
         "MB01",
         false,
         true,
         "bank 00 was written; bank 01: delete sent, not confirmed; the name of bank 01 and the "
         "channels from 01/00 on were not written.",
         {QStringLiteral("MB01"), end[0], end[1], end[2]},
         {{0, 0}, {0, 2}},
         {},
         {},
         {{0, 1}, {0, 3}},
         {{1, 0}, {1, 1}, {1, 3}},
         0,
         40,
         {0}},
        {"select after the delete",
         FaultKind::Mute,
         "VA",
         false,
         true,
         "nothing was written; the name of bank 00: sent, not confirmed; channel 00/00: sent, not "
         "confirmed; the channels from 00/02 on and bank 01 were not written. Bank 00 was "
         "deleted and not written again in full: the receiver is missing its channel 02 (1 "
         "channel of the document).",
         tries_then_end(mx0000, {QStringLiteral("VA"), QStringLiteral("MW00 TTHome"), mx0000}),
         {},
         {},
         {},
         {{0, 1}, {0, 2}},
         {{1, 0}},
         0,
         40,
         {}},
        {"bank name",
         FaultKind::Mute,
         "MW01",
         false,
         true,
         "bank 00 was written; the name of bank 01: sent, not confirmed; channel 01/00: sent, not "
         "confirmed; the channels from 01/01 on were not written. Bank 01 was deleted and not "
         "written again in full: the receiver is missing its channels 01, 03 (2 channels of the "
         "document).",
         tries_then_end(QStringLiteral("MX0100 "),
                        {QStringLiteral("MW01 TTFar"), QStringLiteral("MX0100 ")}),
         {{0, 0}, {0, 2}},
         {},
         {},
         {{1, 1}, {1, 3}},
         {},
         0,
         40,
         {0}},
        {"channel clear",
         FaultKind::Mute,
         "MQ0001",
         false,
         false,
         "the name of bank 00 and channel 00/00 were written; channel 00/01: clear sent, not "
         "confirmed; channel 00/02: sent, not confirmed; the channels from 00/03 on and bank 01 "
         "were not written.",
         tries_then_end(QStringLiteral("MX0002 "),
                        {QStringLiteral("MQ0001"), QStringLiteral("MX0002 ")}),
         {{0, 0}},
         {},
         {},
         {},
         {{0, 3}, {1, 0}},
         0,
         40,
         {0}},
        {"channel line",
         FaultKind::Mute,
         "MX0101",
         false,
         false,
         "bank 00, the name of bank 01 and channel 01/00 were written; channel 01/01: sent, not "
         "confirmed; the channels from 01/02 on were not written.",
         tries_then_end(QStringLiteral("MX0101 "), {QStringLiteral("MX0101 ")}),
         {{0, 0}, {0, 2}, {1, 0}},
         {},
         {},
         {{0, 1}, {0, 3}},
         {{1, 2}, {1, 3}},
         0,
         40,
         {0, 1}},
        {"a channel's settings",
         FaultKind::Mute,
         "CN",
         false,
         false,
         "the name of bank 00 was written; channel 00/00 is partly written (setting sent, not "
         "confirmed: CN6; settings not sent: IF3, OT0, CM0, SQ0, VQ0, AC0, NR0, LS0, NC0, RG0, "
         "OF0, MM2, TS0, AT1); the channels from 00/01 on and bank 01 were not written.",
         tries_then_end(mx0000, {QStringLiteral("CN6")}),
         {},
         {{0, 0}},
         {"CN", "OF"},
         {},
         {{0, 1}, {1, 0}},
         0,
         40,
         {0}},
        {"the last channel",
         FaultKind::Mute,
         "AT2",
         false,
         true,
         "bank 00, the name of bank 01 and channels 01/00 to 01/01 were written; channel 01/03 "
         "is partly written (setting sent, not confirmed: AT2). Bank 01 was deleted and not "
         "written again in full.",
         tries_then_end(QStringLiteral("MX0103 "), {QStringLiteral("AT2")}),
         {{0, 0}, {0, 2}, {1, 0}, {1, 1}},
         {{1, 3}},
         {"AT"},
         {{1, 2}},
         {},
         0,
         40,
         {0, 1}},
        // The receiver goes away as it carries out the step: the write ends
        // at once, and that step is not confirmed.
        {"search line, gone",
         FaultKind::Vanish,
         "SE01",
         true,
         false,
         "search bank 00 was written; search bank 01: sent, not confirmed; search banks 02 to 39 "
         "and banks 00 to 01 were not written.",
         {},
         {},
         {},
         {},
         {},
         {{0, 0}, {1, 0}},
         1,
         2,
         {}},
        {"search delete, gone",
         FaultKind::Vanish,
         "SX05",
         true,
         false,
         "search banks 00 to 04 were written; search bank 05: delete sent, not confirmed; search "
         "banks 06 to 39 and banks 00 to 01 were not written.",
         {},
         {},
         {},
         {},
         {},
         {{0, 0}, {1, 0}},
         5,
         6,
         {}},
        {"bank delete, gone",
         FaultKind::Vanish,
         "MB01",
         false,
         true,
         "bank 00 was written; bank 01: delete sent, not confirmed; the name of bank 01 and the "
         "channels from 01/00 on were not written.",
         {},
         {{0, 0}, {0, 2}},
         {},
         {},
         {{0, 1}, {0, 3}},
         {},
         0,
         40,
         {0}},
        {"select after the delete, gone",
         FaultKind::Vanish,
         "VA",
         false,
         true,
         "nothing was written; the name of bank 00, the channels from 00/00 on and bank 01 were "
         "not written. Bank 00 was deleted and not written again in full: the receiver is "
         "missing its channels 00, 02 (2 channels of the document).",
         {},
         {},
         {},
         {},
         {{0, 0}, {0, 2}},
         {{1, 0}},
         0,
         40,
         {}},
        {"bank name, gone",
         FaultKind::Vanish,
         "MW01",
         false,
         true,
         "bank 00 was written; the name of bank 01: sent, not confirmed; the channels from 01/00 "
         "on were not written. Bank 01 was deleted and not written again in full: the receiver "
         "is missing its channels 00, 01, 03 (3 channels of the document).",
         {},
         {{0, 0}, {0, 2}},
         {},
         {},
         {{1, 0}, {1, 1}, {1, 3}},
         {},
         0,
         40,
         {0}},
        {"channel clear, gone",
         FaultKind::Vanish,
         "MQ0001",
         false,
         false,
         "the name of bank 00 and channel 00/00 were written; channel 00/01: clear sent, not "
         "confirmed; the channels from 00/02 on and bank 01 were not written.",
         {},
         {{0, 0}},
         {},
         {},
         {},
         {{0, 3}, {1, 0}},
         0,
         40,
         {0}},
        {"channel line, gone",
         FaultKind::Vanish,
         "MX0101",
         false,
         false,
         "bank 00, the name of bank 01 and channel 01/00 were written; channel 01/01: sent, not "
         "confirmed; the channels from 01/02 on were not written.",
         {},
         {{0, 0}, {0, 2}, {1, 0}},
         {},
         {},
         {{0, 1}, {0, 3}},
         {{1, 2}, {1, 3}},
         0,
         40,
         {0, 1}},
        {"a channel's settings, gone",
         FaultKind::Vanish,
         "CN",
         false,
         false,
         "the name of bank 00 was written; channel 00/00 is partly written (setting sent, not "
         "confirmed: CN6; settings not sent: IF3, OT0, CM0, SQ0, VQ0, AC0, NR0, LS0, NC0, RG0, "
         "OF0, MM2, TS0, AT1); the channels from 00/01 on and bank 01 were not written.",
         {},
         {},
         {{0, 0}},
         {"OF"},
         {},
         {{0, 1}, {1, 0}},
         0,
         40,
         {0}},
        {"the last channel, gone",
         FaultKind::Vanish,
         "AT2",
         false,
         true,
         "bank 00, the name of bank 01 and channels 01/00 to 01/01 were written; channel 01/03 "
         "is partly written (setting sent, not confirmed: AT2). Bank 01 was deleted and not "
         "written again in full.",
         {},
         {{0, 0}, {0, 2}, {1, 0}, {1, 1}},
         {{1, 3}},
         {},
         {{1, 2}},
         {},
         0,
         40,
         {0, 1}},
    };
    return cuts;
}

} // namespace

class CutWriteStepAt : public CutWriteStepTest, public testing::WithParamInterface<size_t> {};

TEST_P(CutWriteStepAt, SaysWhatTheReceiverHolds) {
    // The cut steps time out on purpose; the limits keep a second's room
    // for the replies before them.
    const testing_support::ShortTimeLimits short_limits(1000);
    const QString stopped = QStringLiteral(
        "Error, the receiver stopped answering (switched off, or its cable came loose). ");
    const QString gone = QStringLiteral("Error, the port usb/com3 has gone");
    const QString mx0000 = QStringLiteral("MX0000 ");
    const WriteCut& c = write_cuts()[GetParam()];
    SCOPED_TRACE(c.name);
    // A receiver of its own: one that went away is gone for good.
    auto sim = std::make_unique<SimulatedReceiver>();
    SimulatedReceiver& r = *sim;
    r.bind_port(kPort);
    seed_old(r);
    r.add_fault({c.kind, QString::fromLatin1(c.at), 1, 0});
    Choice choice;
    choice.search = c.search;
    choice.ticked = {0, 1};
    choice.delete_bank = c.delete_bank;
    EndedStatus status;
    expect_transfer_to_end(QStringLiteral("Upload To Scanner"), choice, status);
    const QString account = QStringLiteral("The write is incomplete: ") +
                            QString::fromLatin1(c.account) + QStringLiteral(" Write them again.");
    dialogs.expect_message(c.kind == FaultKind::Mute ? stopped + account : gone);
    press(Qt::Key_F6);
    dialogs.verify();
    EXPECT_TRUE(status.tip.endsWith(account)) << status.tip.toStdString();

    // The write ended at the step it was cut at.
    const QStringList commands = r.commands();
    qsizetype cut = 0;
    while (cut < commands.size() && !commands[cut].startsWith(QString::fromLatin1(c.at)))
        ++cut;
    ASSERT_LT(cut, commands.size());
    const QStringList tail = commands.mid(cut);
    if (c.kind == FaultKind::Vanish)
        EXPECT_EQ(tail.size(), 1) << tail.join(QLatin1Char('|')).toStdString();
    else if (!c.tail.empty())
        EXPECT_TRUE(tail_matches(tail, c.tail)) << tail.join(QLatin1Char('|')).toStdString();
    else // the search deletes go on to their end, then the first channel is tried
        EXPECT_TRUE(tail_matches(tail.mid(tail.size() - 10), tries_then_end(mx0000, {mx0000})) &&
                    tail.size() == 35 + 1 + 10)
            << tail.join(QLatin1Char('|')).toStdString();

    // Every claim against the receiver's memory.
    for (const Channel& at : c.written) {
        SimulatedReceiver::Slot slot = r.channel(at.first, at.second);
        EXPECT_TRUE(slot.fields.startsWith(document_frequency(at)))
            << at.first << "/" << at.second << " " << slot.fields.toStdString();
        for (const auto& [code, value] : settings_sent(commands, at))
            EXPECT_EQ(slot.settings[code], value)
                << at.first << "/" << at.second << " " << code.toStdString();
    }
    for (const Channel& at : c.partly) {
        const SimulatedReceiver::Slot slot = r.channel(at.first, at.second);
        EXPECT_TRUE(slot.fields.startsWith(document_frequency(at))) << slot.fields.toStdString();
        for (const char* code : c.unset)
            EXPECT_EQ(slot.settings.count(QString::fromLatin1(code)), 0u) << code;
    }
    for (const Channel& at : c.empty)
        EXPECT_TRUE(r.channel(at.first, at.second).empty()) << at.first << "/" << at.second;
    for (const Channel& at : c.old)
        EXPECT_EQ(r.channel(at.first, at.second).fields, kOld) << at.first << "/" << at.second;
    for (int s = 0; s < c.search_done; ++s) {
        const QString fields = r.search_bank(s).fields;
        if (s < 2)
            EXPECT_TRUE(fields.startsWith(QStringLiteral("SL0%1.00000").arg(100 * (s + 1) + 18)))
                << s << " " << fields.toStdString();
        else
            EXPECT_TRUE(fields.isEmpty()) << s << " " << fields.toStdString();
    }
    for (int s = c.search_old; s < 40; ++s)
        EXPECT_EQ(r.search_bank(s).fields, kOldSearch) << s;
    for (int b : {0, 1}) {
        const bool named = std::find(c.named.begin(), c.named.end(), b) != c.named.end();
        if (named) {
            EXPECT_EQ(r.bank_name(b), g_bank_names[static_cast<size_t>(b)]) << b;
        }
    }
    sim.reset();
    rx.bind_port(kPort);
}

INSTANTIATE_TEST_SUITE_P(EachStep, CutWriteStepAt, testing::Range<size_t>(0, write_cuts().size()),
                         [](const testing::TestParamInfo<size_t>& info) {
                             const WriteCut& c = write_cuts()[info.param];
                             std::string name = c.kind == FaultKind::Mute ? "Silence_" : "Vanish_";
                             for (const char* at = c.name; *at; ++at)
                                 name += std::isalnum(static_cast<unsigned char>(*at)) ? *at : '_';
                             return name;
                         });

// While a bank delete waits for its acknowledgement the window runs on: the
// status line counts down the time the wait really has, and "Stop" ends the
// write there, with nothing more of the bank sent and the account told.
TEST_F(CutWriteStepTest, TheBankDeleteWaitCountsDownAndStopEndsIt) {
    const testing_support::ShortTimeLimits short_limits(1000); // the silence would time out
    const int limit_seconds = platform::limit_ms(80000) / 1000;
    rx.add_fault({FaultKind::Mute, QStringLiteral("MB00"), 1, 0});
    Choice choice;
    choice.ticked = {0};
    choice.delete_bank = true;
    const QString waiting = QStringLiteral("Waiting for bank delete ACK... ");
    const auto seconds_shown = [&] {
        const QString text = window->Label2->text();
        return text.startsWith(waiting)
                   ? text.mid(waiting.size()).section(QLatin1Char(' '), 0, 0).toInt()
                   : -1;
    };
    std::vector<int> shown;
    dialogs.expect_modal(QStringLiteral("Upload To Scanner"), [&](QWidget* w) {
        drive(w, choice, [&](frm_com_aor*) { return seconds_shown() >= 0; });
        shown.push_back(seconds_shown());
        EXPECT_TRUE(testing_support::wait_for(
            [&] { return seconds_shown() >= 0 && seconds_shown() != shown.front(); }, 60000));
        shown.push_back(seconds_shown());
        QTest::mouseClick(window->command2, Qt::LeftButton);
        EXPECT_TRUE(testing_support::wait_for([&] { return !window->running(); }, 60000));
        window->close();
        return 0;
    });
    // Stopped there, the write says what the receiver may now hold.
    dialogs.expect_message(QStringLiteral(
        "The write was stopped. The write is incomplete: nothing was written; bank 00: delete "
        "sent, not confirmed;"));
    press(Qt::Key_F6);
    dialogs.verify();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_LE(shown[0], limit_seconds);
    EXPECT_LT(shown[1], shown[0]);
    const QStringList commands = rx.commands();
    const qsizetype mb = commands.indexOf(QStringLiteral("MB00"));
    ASSERT_GE(mb, 0);
    EXPECT_EQ(commands.mid(mb + 1), (QStringList{"VFA", "AG5", "EX"}));
}
