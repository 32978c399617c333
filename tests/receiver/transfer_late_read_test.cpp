// A receiver that answers one request late, after the read's time limit and
// after the read has asked again, while it answers the requests that follow
// at once: the late answer is its own request's or dropped, never a later
// request's, and the read ends exact with no box. And "Stop" in the middle
// of a read: it keeps what was read completely and says so.

#include "receiver/late_read_fixture.h"
#include "support/time_limits.h"

#include "core/tone_tables.h"
#include "platform/dialogs.h"

#include <QListWidget>
#include <QRegularExpression>

#include <algorithm>

using testing_support::SimulatedReceiver;
using FaultKind = SimulatedReceiver::FaultKind;

namespace {

struct LateCase {
    const char* name;
    const char* late_command; // the request whose answer comes late
    int times;                // how many of its answers (-1: every one)
    int late_ms;              // real time
    // The channel of the late answer (bank and channel), and how many times
    // its memory line is asked in the whole read: at least, at most.
    const char* channel;
    int memory_lines_least;
    int memory_lines_most;
    // The read's trace of the late answer where the read asked again first
    // (a pattern): dropped, or taken for the step given up on.
    const char* met;
};

const char* const kLateMemoryLineMet =
    "^(late answer|stray line|no request): MX0105 |^late answer of the step given up on: MA$";

// Where the read gave up on the channel before the late answer came, a late
// memory line or query is either taken for the step given up on (it came
// while the channel's recall was asked again) or dropped after the channel
// was read anew; a late recall is dropped, and the memory line is asked
// once.
const LateCase kLateCases[] = {
    {"memory line 12 s late", "MA0105", 1, 12000, "0105", 1, 2, kLateMemoryLineMet},
    {"memory line 15 s late", "MA0105", 1, 15000, "0105", 1, 2, kLateMemoryLineMet},
    {"memory line 25 s late", "MA0105", 1, 25000, "0105", 1, 2, kLateMemoryLineMet},
    {"recall 15 s late", "MR0105", 1, 15000, "0105", 1, 1,
     "^(late answer|stray line|no request): \\*$"},
    {"query 15 s late", "CN", 1, 15000, "0000", 1, 2,
     "^(late answer|stray line|no request): CN|^late answer of the step given up on: CN$"},
};

} // namespace

class LateReadTest : public LateReadBase, public ::testing::WithParamInterface<LateCase> {};

// At the program's own limits (10 s for an answer), the late answer comes
// after the read's limit, mostly after the read asked again: the read takes
// it for its own request or drops it, asks nothing more than the one
// channel again, and ends as a read without the late answer ends. Which of
// these happens hangs on how late the machine's timers run, so each is
// allowed; none loses a channel or reads one twice. The limits are not
// shortened: every other answer of the read, however late a busy machine
// takes it, is still in time.
TEST_P(LateReadTest, ALateAnswerIsItsOwnRequestsAndTheReadIsExact) {
    const LateCase& c = GetParam();
    // The program's own limits, the 20 s of the answers still owed too.
    const testing_support::ShortTimeLimits own_limits(20000);
    rx.add_fault({FaultKind::Late, QString::fromLatin1(c.late_command), c.times, c.late_ms});
    answer_with_latency();
    EXPECT_EQ(read_to_end(), QStringLiteral("End Communication, bye now."));
    expect_receivers_memory();
    const QString channel = QString::fromLatin1(c.channel);
    const bool asked_again = expect_each_channel_asked_once_but(channel);
    const long memory_lines = asked(QStringLiteral("MA") + channel);
    EXPECT_GE(memory_lines, c.memory_lines_least);
    EXPECT_LE(memory_lines, c.memory_lines_most);
    // Where the late answer came before the timer ran out, it was the
    // answer in time.
    if (asked_again) expect_late_answer_met(c.met);
}

INSTANTIATE_TEST_SUITE_P(LateAnswers, LateReadTest, ::testing::ValuesIn(kLateCases),
                         [](const ::testing::TestParamInfo<LateCase>& info) {
                             QString name = QString::fromLatin1(info.param.name);
                             name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")),
                                          QString());
                             return name.toStdString();
                         });

// At the program's own limits: a search bank that answers 12 s late each
// time it is asked is waited for as a channel is (10 s, then asked again),
// its late answer is taken, and the other banks are read as they come.
// (Asked once where a busy machine's timer ran out only after the answer.)
TEST_F(LateReadBase, ASearchBankTwelveSecondsLateEachTimeIsReadAndCostsNoOtherBank) {
    rx.add_fault({FaultKind::Late, QStringLiteral("SR05"), -1, 12000});
    EXPECT_EQ(read_to_end(true), QStringLiteral("End Communication, bye now."));
    expect_search_banks();
    EXPECT_GE(asked(QStringLiteral("SR05")), 1);
    EXPECT_LE(asked(QStringLiteral("SR05")), 2);
    EXPECT_EQ(asked(QStringLiteral("SS05")), 1);
    for (const char* other : {"SR04", "SR06", "SS06", "SR39"})
        EXPECT_EQ(asked(QString::fromLatin1(other)), 1) << other;
}

// "Stop" pressed by the user in the middle of a read: what was read
// completely goes into the grids and the status line (whole in its tooltip)
// says what was read and kept; it never reads as a finished transfer.
TEST_F(LateReadBase, StopKeepsWhatWasReadAndSaysSo) {
    struct Case {
        const char* name;
        const char* stop_after;                    // the command whose arrival the user waits for
        const char* status;                        // a pattern
        std::vector<std::pair<int, int>> kept;     // bank, channel
        std::vector<std::pair<int, int>> not_kept; // bank, channel
        int search_rows;                           // search rows kept at least
    };
    const Case cases[] = {
        {"in the start",
         "WI",
         "^The read was stopped before anything was read\\.$",
         {},
         {{0, 0}, {1, 5}},
         0},
        {"mid-bank",
         "MR0010",
         "^The read was stopped\\. The read is incomplete: channels 00/00 to 00/\\d\\d were "
         "read and kept; the channels from 00/\\d\\d on and the search banks were not "
         "read\\. Read them again\\.$",
         {{0, 0}, {0, 1}, {0, 7}},
         {{1, 4}, {1, 5}},
         0},
        {"in the search read",
         "SR03",
         "^The read was stopped\\. The read is incomplete: banks 00 to 01 and search banks? "
         "00( to 0\\d)? (was|were) read and kept; the search banks from 0\\d on were not "
         "read\\. Read them again\\.$",
         {{0, 0}, {1, 4}, {1, 5}, {1, 15}},
         {},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_doc_modified = 0;
        for (int b = 0; b <= 1; ++b)
            for (int row = 1; row <= 20; ++row)
                bank(b)->setTextMatrix(row, 1, QString());
        for (int row = 1; row <= 10; ++row)
            form->limgrid[0]->setTextMatrix(row, 1, QString());
        rx.clear_log();
        Choice choice;
        choice.search = true;
        choice.ticked = {0, 1};
        QString status;
        QString tip;
        dialogs.expect_modal(QStringLiteral("Download from Scanner"), [&](QWidget* w) {
            drive(w, choice, [&](frm_com_aor*) {
                return rx.commands().contains(QString::fromLatin1(c.stop_after));
            });
            QTest::mouseClick(window->command2, Qt::LeftButton);
            EXPECT_TRUE(testing_support::wait_for(
                [&] { return window->Command3->isEnabled() && !window->running(); }, 20000));
            EXPECT_TRUE(window->isVisible());
            status = window->Label2->text();
            tip = window->Label2->toolTip();
            window->close();
            return 0;
        });
        // No box: the user stopped the read.
        press(Qt::Key_F5);
        dialogs.verify();
        EXPECT_TRUE(tip.contains(QRegularExpression(QString::fromLatin1(c.status))))
            << tip.toStdString();
        EXPECT_NE(status, QStringLiteral("End Communication, bye now."));
        for (const auto& [b, ch] : c.kept)
            EXPECT_EQ(bank(b)->TextMatrix(ch + 1, 1), rx.channel(b, ch).fields.mid(2, 10))
                << b << "/" << ch;
        for (const auto& [b, ch] : c.not_kept)
            EXPECT_EQ(bank(b)->TextMatrix(ch + 1, 1), QString()) << b << "/" << ch;
        for (int r = 1; r <= c.search_rows; ++r)
            EXPECT_EQ(form->limgrid[0]->TextMatrix(r, 1), QStringLiteral("01%1.00000").arg(9 + r));
        EXPECT_EQ(rx.commands().mid(rx.commands().size() - 3), (QStringList{"VFA", "AG5", "EX"}));
    }
}
