// A receiver that answers one request late, after the read's time limit and
// after the read has asked again, while it answers the requests that follow
// at once: the late answer is its own request's or dropped, never a later
// request's, and the read ends exact with no box. And "Stop" in the middle
// of a read: it keeps what was read completely and says so.

#include "receiver/transfer_fixture.h"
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
    int late_ms;              // on the test clock (a tenth of the real one)
    // Times each of these is asked in the whole read.
    std::vector<std::pair<const char*, int>> asked;
};

const LateCase kLateCases[] = {
    {"memory line 12 s late",
     "MA0105",
     1,
     1200,
     {{"MA0105", 2}, {"MR0105", 2}, {"MR0106", 1}, {"MA0106", 1}}},
    {"memory line 25 s late",
     "MA0105",
     1,
     2500,
     {{"MA0105", 2}, {"MR0105", 2}, {"MR0106", 1}, {"MA0106", 1}}},
    {"recall 12 s late",
     "MR0105",
     1,
     1200,
     {{"MR0105", 2}, {"MA0105", 1}, {"MR0106", 1}, {"MA0106", 1}}},
    {"query 12 s late", "CN", 1, 1200, {{"MR0000", 2}, {"MR0001", 1}, {"MA0001", 1}}},
};

// The used channels: bank 00 channels 00 to 07, bank 01 channels 04 to 15,
// each with a frequency, tag and tone of its own, so that an answer taken
// for the wrong channel, or a channel passed over, shows in a cell.
bool seeded_used(int b, int c) {
    return (b == 0 && c <= 7) || (b == 1 && c >= 4 && c <= 15);
}
// 01/05 is a TETRA channel with a slot; the others are FM with a tone.
bool is_tetra(int b, int c) {
    return b == 1 && c == 5;
}
int tone_of(int b, int c) {
    return 1 + (b * 50 + c) % 40;
}

} // namespace

class LateReadBase : public TransferTest {
protected:
    void SetUp() override {
        TransferTest::SetUp();
        for (int b = 0; b <= 1; ++b)
            for (int c = 0; c < 50; ++c) {
                if (!seeded_used(b, c)) continue;
                const QString frequency = QStringLiteral("0%1.50000").arg(100 + b * 50 + c);
                if (is_tetra(b, c))
                    rx.seed_channel(b, c,
                                    QStringLiteral("RF%1 MP0 MD080 ST012.50 SH000.00 TTTETRA DM")
                                        .arg(frequency),
                                    {{"TS", "2"}});
                else
                    rx.seed_channel(
                        b, c,
                        QStringLiteral("RF%1 MP0 MD0F0 ST012.50 SH000.00 TTB%2C%3")
                            .arg(frequency)
                            .arg(b)
                            .arg(c),
                        {{"CI", c % 2 ? "1" : "0"}, {"CN", QString::number(tone_of(b, c))}});
            }
        rx.seed_bank_name(0, QStringLiteral("Home"));
        rx.seed_bank_name(1, QStringLiteral("Away"));
        for (int s = 0; s < 10; ++s)
            rx.seed_search_bank(
                s, QStringLiteral("SL01%1.00000 SU0137.00000 MD001 ST025.000 TTAir%1").arg(10 + s),
                {{"IF", QString::number(s % 2)}, {"AT", "2"}});
    }

    // Reads banks 00 and 01 (or the search banks alone); returns the status
    // line as the read ended (any box fails the test as unexpected) and
    // keeps the window's trace of the read.
    QString read_to_end(bool search = false) {
        Choice choice;
        choice.banks = !search;
        choice.search = search;
        choice.ticked = search ? std::vector<int>{} : std::vector<int>{0, 1};
        QString status;
        dialogs.expect_modal(QStringLiteral("Download from Scanner"), [&](QWidget* w) {
            drive(w, choice, [](frm_com_aor* win) { return !win->running(); });
            status = window->Label2->text();
            trace.clear();
            for (int i = 0; i < window->List3->count(); ++i)
                trace << window->List3->item(i)->text();
            window->close();
            return 0;
        });
        g_doc_modified = 0;
        press(Qt::Key_F5);
        dialogs.verify();
        return status;
    }
    QStringList trace;

    // Every other reply comes a little later than the read's next step is
    // due (a receiver takes its time over each command), so that a reply
    // taken for the wrong request shifts the ones after it.
    void answer_with_latency() { rx.add_fault({FaultKind::Delay, QString(), -1, 5}); }

    long asked(const QString& command) const {
        const QStringList commands = rx.commands();
        return std::count(commands.begin(), commands.end(), command);
    }

    static QString cell(FlexGrid* g, int row, const char* caption) {
        return g->TextMatrix(row, gridedit::g_get_colnum(g, QString::fromLatin1(caption)));
    }

    // Every row of both banks against the receiver's memory: each used
    // channel with its own frequency, tag, squelch and tone, each empty one
    // empty.
    void expect_receivers_memory() {
        for (int b = 0; b <= 1; ++b)
            for (int c = 0; c < 50; ++c) {
                SCOPED_TRACE(QStringLiteral("%1/%2").arg(b).arg(c).toStdString());
                const QString fields = rx.channel(b, c).fields;
                FlexGrid* g = bank(b);
                EXPECT_EQ(g->TextMatrix(c + 1, 1), fields.mid(2, 10));
                if (!seeded_used(b, c)) continue;
                EXPECT_EQ(cell(g, c + 1, "Alpha Tag"), fields.mid(fields.indexOf("TT") + 2));
                if (is_tetra(b, c)) {
                    EXPECT_EQ(cell(g, c + 1, "Tetra Slot"), QStringLiteral("2"));
                    continue;
                }
                EXPECT_EQ(cell(g, c + 1, "SQ Mode"), c % 2 ? QStringLiteral("CTCSS") : QString());
                EXPECT_EQ(cell(g, c + 1, "CTCSS"),
                          g_ctcss_tones[static_cast<size_t>(tone_of(b, c))]);
            }
        EXPECT_EQ(g_bank_names[0], QStringLiteral("Home"));
        EXPECT_EQ(g_bank_names[1], QStringLiteral("Away"));
    }
    void expect_search_banks() {
        for (int s = 0; s < 10; ++s) {
            SCOPED_TRACE(s);
            FlexGrid* g = form->limgrid[0];
            EXPECT_EQ(g->TextMatrix(s + 1, 1), QStringLiteral("01%1.00000").arg(10 + s));
            EXPECT_EQ(cell(g, s + 1, "Alpha Tag"), QStringLiteral("Air%1").arg(10 + s));
            EXPECT_EQ(g->TextMatrix(s + 1, 6),
                      s % 2 ? QStringLiteral("8 kHz") : QStringLiteral("15 kHz"));
        }
    }
    // The read met the late answer while it ran, and dropped it (or took it
    // for its own request).
    void expect_late_answer_met(const char* pattern) {
        EXPECT_FALSE(trace.filter(QRegularExpression(QString::fromLatin1(pattern))).isEmpty())
            << trace.join(QLatin1Char('\n')).toStdString();
    }
};

class LateReadTest : public LateReadBase, public ::testing::WithParamInterface<LateCase> {};

// The late answer comes after the read's limit (a second on the test clock,
// as 12 s and 25 s come after the program's 10 s) and after the read asked
// again: the read takes it for its own request or drops it, asks nothing
// more than the one request again, and ends as a read without the late
// answer ends.
TEST_P(LateReadTest, ALateAnswerIsItsOwnRequestsAndTheReadIsExact) {
    const LateCase& c = GetParam();
    // The late answer comes after the limit on purpose; the floor keeps the
    // limit a second long.
    const testing_support::ShortTimeLimits short_limits(1000);
    rx.add_fault({FaultKind::Late, QString::fromLatin1(c.late_command), c.times, c.late_ms});
    answer_with_latency();
    EXPECT_EQ(read_to_end(), QStringLiteral("End Communication, bye now."));
    expect_receivers_memory();
    for (const auto& [command, times] : c.asked)
        EXPECT_EQ(asked(QString::fromLatin1(command)), times) << command;
    // Every channel of both banks was recalled, and its memory line asked
    // after a recall that said it exists.
    for (int b = 0; b <= 1; ++b)
        for (int ch = 0; ch <= 50; ++ch) {
            const QString key = QStringLiteral("%1%2")
                                    .arg(b, 2, 10, QLatin1Char('0'))
                                    .arg(ch, 2, 10, QLatin1Char('0'));
            EXPECT_GE(asked(QStringLiteral("MR") + key), 1) << key.toStdString();
            EXPECT_EQ(asked(QStringLiteral("MA") + key) >= 1, ch < 50) << key.toStdString();
        }
    expect_late_answer_met("^(late answer|stray line|no request): ");
}

INSTANTIATE_TEST_SUITE_P(LateAnswers, LateReadTest, ::testing::ValuesIn(kLateCases),
                         [](const ::testing::TestParamInfo<LateCase>& info) {
                             QString name = QString::fromLatin1(info.param.name);
                             name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")),
                                          QString());
                             return name.toStdString();
                         });

// At the program's own limit (10 s): a memory line 12 s late comes after
// the read asked the channel again and went on; it names its channel and is
// dropped, and no channel is lost.
TEST_F(LateReadBase, AMemoryLineTwelveSecondsLateAtTheProgramsOwnLimit) {
    rx.add_fault({FaultKind::Late, QStringLiteral("MA0105"), 1, 12000});
    answer_with_latency();
    EXPECT_EQ(read_to_end(), QStringLiteral("End Communication, bye now."));
    expect_receivers_memory();
    EXPECT_EQ(asked(QStringLiteral("MA0105")), 2);
    EXPECT_EQ(asked(QStringLiteral("MR0106")), 1);
    EXPECT_EQ(asked(QStringLiteral("MA0106")), 1);
    expect_late_answer_met("^(stray line|no request|late answer): MX0105 ");
}

// At the program's own limits: a search bank that answers 12 s late each
// time it is asked is waited for as a channel is (10 s, then asked again),
// its late answer is taken, and the other banks are read as they come.
TEST_F(LateReadBase, ASearchBankTwelveSecondsLateEachTimeIsReadAndCostsNoOtherBank) {
    rx.add_fault({FaultKind::Late, QStringLiteral("SR05"), -1, 12000});
    EXPECT_EQ(read_to_end(true), QStringLiteral("End Communication, bye now."));
    expect_search_banks();
    EXPECT_EQ(asked(QStringLiteral("SR05")), 2);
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
