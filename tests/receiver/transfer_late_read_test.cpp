// A receiver that answers one request late, after the read's time limit and
// after the read has asked again, while it answers the requests that follow
// at once: the late answer is its own request's or dropped, never a later
// request's, and the read ends exact with no box. And "Stop" in the middle
// of a read: it keeps what was read completely and says so.

#include "receiver/transfer_fixture.h"
#include "support/time_limits.h"

#include "platform/dialogs.h"

#include <QListWidget>
#include <QRegularExpression>

#include <algorithm>

using testing_support::SimulatedReceiver;
using FaultKind = SimulatedReceiver::FaultKind;

namespace {

QString late_memory_line(const char* frequency, const char* tag) {
    return QStringLiteral("RF%1 MP0 MD0F0 ST012.50 SH000.00 TT%2")
        .arg(QString::fromLatin1(frequency), QString::fromLatin1(tag));
}

struct LateCase {
    const char* name;
    const char* late_command; // the request whose answer comes late
    int times;                // how many of its answers (-1: every one)
    int late_ms;              // on the test clock (a tenth of the real one)
    // Times each of these is asked in the whole read.
    std::vector<std::pair<const char*, int>> asked;
};

const LateCase kLateCases[] = {
    {"memory line 12 s late", "MA0105", 1, 1200,
     {{"MA0105", 2}, {"MR0105", 2}, {"MR0106", 1}, {"MA0106", 1}}},
    {"memory line 25 s late", "MA0105", 1, 2500,
     {{"MA0105", 2}, {"MR0105", 2}, {"MR0106", 1}, {"MA0106", 1}}},
    {"recall 12 s late", "MR0105", 1, 1200,
     {{"MR0105", 2}, {"MA0105", 1}, {"MR0106", 1}, {"MA0106", 1}}},
    {"query 12 s late", "CI", 1, 1200, {{"MR0000", 2}, {"MR0001", 1}, {"MA0001", 1}}},
    {"search bank 12 s late each time", "SR05", -1, 1200,
     {{"SR05", 2}, {"SS05", 1}, {"SR04", 1}, {"SR06", 1}}},
};

} // namespace

class LateReadBase : public TransferTest {
protected:
    void SetUp() override {
        TransferTest::SetUp();
        // Channels whose settings differ from their neighbours', so that an
        // answer taken for the wrong channel shows in a cell.
        rx.seed_channel(0, 0, late_memory_line("0145.50000", "One"), {{"CI", "1"}, {"CN", "5"}});
        rx.seed_channel(0, 1, late_memory_line("0145.75000", "Two"), {{"CN", "12"}});
        rx.seed_channel(1, 4, late_memory_line("0390.10000", "Before"), {{"CN", "7"}});
        rx.seed_channel(1, 5,
                        QStringLiteral("RF0390.20000 MP0 MD080 ST012.50 SH000.00 TTTETRA DM"),
                        {{"TS", "2"}});
        rx.seed_channel(1, 6, late_memory_line("0390.30000", "After"), {{"CI", "1"}, {"CN", "9"}});
        rx.seed_bank_name(0, QStringLiteral("Home"));
        rx.seed_bank_name(1, QStringLiteral("Away"));
        for (int s = 0; s < 10; ++s)
            rx.seed_search_bank(s, QStringLiteral("SL01%1.00000 SU0137.00000 MD001 ST025.000 TTAir%1")
                                       .arg(10 + s),
                                {{"IF", QString::number(s % 2)}, {"AT", "2"}});
    }

    // What the read leaves: both banks' rows and names, and the search rows.
    std::vector<QStringList> image() {
        std::vector<QStringList> cells;
        for (int b = 0; b <= 1; ++b) {
            const auto rows = rows_of(bank(b), 1, 50);
            cells.insert(cells.end(), rows.begin(), rows.end());
            cells.push_back({g_bank_names[static_cast<size_t>(b)]});
        }
        const auto search = rows_of(form->limgrid[0], 1, 40);
        cells.insert(cells.end(), search.begin(), search.end());
        return cells;
    }

    // Reads banks 00 and 01 and the search banks; returns the status line
    // as the read ended (any box fails the test as unexpected) and keeps
    // the window's trace of the read.
    QString read_to_end() {
        Choice choice;
        choice.search = true;
        choice.ticked = {0, 1};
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

    long asked(const QString& command) const {
        const QStringList commands = rx.commands();
        return std::count(commands.begin(), commands.end(), command);
    }

    // The cells of the seeded channels and search banks, against the
    // receiver's memory.
    void expect_receivers_memory() {
        const auto cell = [](FlexGrid* g, int row, const char* caption) {
            return g->TextMatrix(row, gridedit::g_get_colnum(g, QString::fromLatin1(caption)));
        };
        const std::vector<std::pair<int, int>> seeded = {{0, 0}, {0, 1}, {1, 4}, {1, 5}, {1, 6}};
        for (const auto& [b, c] : seeded) {
            SCOPED_TRACE(QStringLiteral("%1/%2").arg(b).arg(c).toStdString());
            const QString fields = rx.channel(b, c).fields;
            EXPECT_EQ(bank(b)->TextMatrix(c + 1, 1), fields.mid(2, 10));
            EXPECT_EQ(cell(bank(b), c + 1, "Alpha Tag"), fields.mid(fields.indexOf("TT") + 2));
        }
        // Tone squelch on 00/00 and 01/06 only, their own tones; 01/05's slot.
        EXPECT_EQ(cell(bank(0), 1, "SQ Mode"), QStringLiteral("CTCSS"));
        EXPECT_EQ(cell(bank(0), 1, "CTCSS"), QStringLiteral("74.4"));
        EXPECT_EQ(cell(bank(0), 2, "SQ Mode"), QString());
        EXPECT_EQ(cell(bank(1), 5, "SQ Mode"), QString());
        EXPECT_EQ(cell(bank(1), 6, "Tetra Slot"), QStringLiteral("2"));
        EXPECT_EQ(cell(bank(1), 7, "SQ Mode"), QStringLiteral("CTCSS"));
        EXPECT_EQ(cell(bank(1), 8, "#1"), QString()); // channel 01/07 is empty
        EXPECT_EQ(g_bank_names[1], QStringLiteral("Away"));
        for (int s = 0; s < 10; ++s) {
            SCOPED_TRACE(s);
            EXPECT_EQ(form->limgrid[0]->TextMatrix(s + 1, 1), QStringLiteral("01%1.00000").arg(10 + s));
            EXPECT_EQ(cell(form->limgrid[0], s + 1, "Alpha Tag"), QStringLiteral("Air%1").arg(10 + s));
            EXPECT_EQ(form->limgrid[0]->TextMatrix(s + 1, 6),
                      s % 2 ? QStringLiteral("8 kHz") : QStringLiteral("15 kHz"));
        }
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
    read_to_end();
    const std::vector<QStringList> clean = image();
    expect_receivers_memory();
    rx.clear_log();
    rx.add_fault({FaultKind::Late, QString::fromLatin1(c.late_command), c.times, c.late_ms});
    EXPECT_EQ(read_to_end(), QStringLiteral("End Communication, bye now."));
    EXPECT_EQ(image(), clean);
    expect_receivers_memory();
    for (const auto& [command, times] : c.asked)
        EXPECT_EQ(asked(QString::fromLatin1(command)), times) << command;
    // Every channel of both banks was recalled, and its memory line asked
    // after a recall that said it exists.
    for (int b = 0; b <= 1; ++b)
        for (int ch = 0; ch <= 50; ++ch) {
            const QString key = QStringLiteral("%1%2").arg(b, 2, 10, QLatin1Char('0')).arg(ch, 2, 10, QLatin1Char('0'));
            EXPECT_GE(asked(QStringLiteral("MR") + key), 1) << key.toStdString();
            EXPECT_EQ(asked(QStringLiteral("MA") + key) >= 1, ch < 50) << key.toStdString();
        }
    // The late answer came while the read ran, and the read dropped it (or
    // took it for its own request).
    EXPECT_FALSE(trace.filter(QRegularExpression(QStringLiteral("^(late answer|stray line|no request)"))).isEmpty())
        << trace.join(QLatin1Char('\n')).toStdString();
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
    EXPECT_EQ(read_to_end(), QStringLiteral("End Communication, bye now."));
    expect_receivers_memory();
    EXPECT_EQ(asked(QStringLiteral("MA0105")), 2);
    EXPECT_EQ(asked(QStringLiteral("MR0106")), 1);
    EXPECT_EQ(asked(QStringLiteral("MA0106")), 1);
    EXPECT_FALSE(trace.filter(QRegularExpression(QStringLiteral("^(stray line|no request|late answer): MX0105 "))).isEmpty())
        << trace.join(QLatin1Char('\n')).toStdString();
}

// "Stop" pressed by the user in the middle of a read: what was read
// completely goes into the grids and the box and the status line say what
// was read and kept; the status line never reads as a finished transfer.
TEST_F(LateReadBase, StopKeepsWhatWasReadAndSaysSo) {
    struct Case {
        const char* name;
        const char* stop_after; // the command whose arrival the user waits for
        const char* message;    // a pattern; "" when no box comes
        const char* status;     // a pattern
        std::vector<std::pair<int, int>> kept;     // bank, channel
        std::vector<std::pair<int, int>> not_kept; // bank, channel
        int search_rows;                           // search rows kept at least
    };
    const char* const kMidBank =
        "^The read was stopped\\. The read is incomplete: channels 00/00 to 00/\\d\\d were read "
        "and kept; the channels from 00/\\d\\d on and the search banks were not read\\. Read "
        "them again\\.$";
    const char* const kMidSearch =
        "^The read was stopped\\. The read is incomplete: banks 00 to 01 and search banks? "
        "00( to 0\\d)? (was|were) read and kept; the search banks from 0\\d on were not "
        "read\\. Read them again\\.$";
    const Case cases[] = {
        {"in the start", "WI", "", "^The read was stopped before anything was read\\.$", {},
         {{0, 0}, {1, 5}}, 0},
        {"mid-bank", "MR0010", kMidBank, kMidBank, {{0, 0}, {0, 1}}, {{1, 4}, {1, 5}}, 0},
        {"in the search read", "SR03", kMidSearch, kMidSearch, {{0, 0}, {1, 4}, {1, 5}, {1, 6}},
         {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_doc_modified = 0;
        for (int b = 0; b <= 1; ++b)
            for (int row = 1; row <= 10; ++row)
                bank(b)->setTextMatrix(row, 1, QString());
        for (int row = 1; row <= 10; ++row)
            form->limgrid[0]->setTextMatrix(row, 1, QString());
        rx.clear_log();
        Choice choice;
        choice.search = true;
        choice.ticked = {0, 1};
        QString status;
        dialogs.expect_modal(QStringLiteral("Download from Scanner"), [&](QWidget* w) {
            drive(w, choice, [&](frm_com_aor*) {
                return rx.commands().contains(QString::fromLatin1(c.stop_after));
            });
            QTest::mouseClick(window->command2, Qt::LeftButton);
            EXPECT_TRUE(testing_support::wait_for(
                [&] { return window->Command3->isEnabled() && !window->running(); }, 20000));
            EXPECT_TRUE(window->isVisible());
            status = window->Label2->text();
            window->close();
            return 0;
        });
        if (*c.message)
            dialogs.expect_message(QStringLiteral("The read was stopped. The read is incomplete: "));
        press(Qt::Key_F5);
        dialogs.verify();
        EXPECT_TRUE(status.contains(QRegularExpression(QString::fromLatin1(c.status))))
            << status.toStdString();
        if (*c.message) {
            QString box;
            for (const platform::DialogQuestion& q : dialogs.asked())
                if (q.kind == platform::DialogQuestion::Kind::Message) box = q.prompt;
            EXPECT_EQ(box, status);
        }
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
