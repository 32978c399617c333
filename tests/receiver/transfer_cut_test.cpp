// Transfers that end before their end, through F5/F6 and the real transfer
// window: a receiver that stops answering part-way (what the message says,
// what the grids and the receiver then hold), and replies that come in
// pieces, which must never pass for a port that has gone.

#include "receiver/transfer_fixture.h"
#include "support/time_limits.h"

#include <algorithm>
#include <map>

using testing_support::SimulatedReceiver;
using FaultKind = SimulatedReceiver::FaultKind;

namespace {

const QString kStopped = QStringLiteral(
    "Error, the receiver stopped answering (switched off, or its cable came loose). ");

QString cut_cell(FlexGrid* grid, int row, const char* caption) {
    const int col = caption[0] == '#' ? QString::fromLatin1(caption + 1).toInt()
                                      : gridedit::g_get_colnum(grid, QString::fromLatin1(caption));
    return grid->TextMatrix(row, col);
}

QString memory_line(const char* frequency, const char* tag) {
    return QStringLiteral("RF%1 MP0 MD0F0 ST012.50 SH000.00 TT%2")
        .arg(QString::fromLatin1(frequency), QString::fromLatin1(tag));
}

} // namespace

class CutReadTest : public TransferTest {
protected:
    void SetUp() override {
        TransferTest::SetUp();
        rx.seed_channel(0, 0, memory_line("0145.50000", "One"));
        rx.seed_channel(1, 0, memory_line("0146.50000", "Two"));
        rx.seed_channel(1, 1, memory_line("0147.50000", "Three"));
        rx.seed_channel(1, 5, memory_line("0148.50000", "Six"));
        rx.seed_channel(2, 0, memory_line("0149.50000", "Seven"));
        rx.seed_bank_name(0, QStringLiteral("Home"));
        rx.seed_bank_name(1, QStringLiteral("Away"));
        rx.seed_bank_name(2, QStringLiteral("Far"));
        for (int s = 0; s < 4; ++s)
            rx.seed_search_bank(s, QStringLiteral("SL0118.00000 SU0137.00000 MD001 ST025.000 "
                                                  "TTAir"));
    }
};

// The receiver falls silent at one point of the read: what was completely
// read before it is in the grids, and the box says what was kept and what
// was not.
TEST_F(CutReadTest, ASilenceKeepsWhatWasReadAndSaysSo) {
    // The silence times out on purpose; the limits keep a second's room for
    // the replies before it.
    const testing_support::ShortTimeLimits short_limits(1000);
    struct Case {
        const char* name;
        const char* silent_from;
        const char* account;
        // Frequencies expected in the bank grids (bank, row) and the search
        // rows that hold a range; every other checked cell is empty.
        std::vector<std::pair<int, int>> channels;
        int search_rows;
    };
    const Case cases[] = {
        {"bank names",
         "MW01",
         "The read is incomplete: bank 00 was read and kept; the channels from 01/00 on and the "
         "search banks were not read. Read them again.",
         {{0, 1}},
         0},
        {"channels",
         "MR0102",
         "The read is incomplete: bank 00 and channels 01/00 to 01/01 were read and kept; the "
         "channels from 01/02 on and the search banks were not read. Read them again.",
         {{0, 1}, {1, 1}, {1, 2}},
         0},
        {"search banks",
         "SR02",
         "The read is incomplete: banks 00 to 02 and search banks 00 to 01 were read and kept; "
         "the search banks from 02 on were not read. Read them again.",
         {{0, 1}, {1, 1}, {1, 2}, {1, 6}, {2, 1}},
         2},
    };
    const std::vector<std::pair<int, int>> every = {{0, 1}, {1, 1}, {1, 2}, {1, 6}, {2, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_doc_modified = 0; // the last case's read is no unsaved work to ask about
        rx.add_fault({FaultKind::Mute, QString::fromLatin1(c.silent_from), 1, 0});
        Choice choice;
        choice.search = true;
        choice.ticked = {0, 1, 2};
        EndedStatus status;
        expect_transfer_to_end(QStringLiteral("Download from Scanner"), choice, status);
        const QString message = kStopped + QString::fromLatin1(c.account);
        dialogs.expect_message(message);
        press(Qt::Key_F5);
        dialogs.verify();
        EXPECT_EQ(status.text, message);
        for (const auto& [b, row] : every) {
            const bool kept = std::find(c.channels.begin(), c.channels.end(),
                                        std::make_pair(b, row)) != c.channels.end();
            EXPECT_EQ(cut_cell(bank(b), row, "#1").isEmpty(), !kept) << b << "/" << row - 1;
        }
        for (int r = 1; r <= 4; ++r)
            EXPECT_EQ(form->limgrid[0]->TextMatrix(r, 1),
                      r <= c.search_rows ? QStringLiteral("0118.00000") : QString())
                << "search row " << r;
        EXPECT_EQ(g_doc_modified, 1);
        rx.clear_faults();
    }
}

// One reply the receiver drops (a recall, a memory line, a query, the
// refusal of channel 50) is asked again: the read ends as a read without the
// loss ends, every cell and name the same, with no box.
TEST_F(CutReadTest, OneLostChannelReplyIsAskedAgainAndTheReadIsExact) {
    // The lost reply times out on purpose; the limits keep a second's room
    // for the replies before it.
    const testing_support::ShortTimeLimits short_limits(1000);
    Choice choice;
    choice.ticked = {0, 1};
    const auto image = [this] {
        std::vector<QStringList> cells;
        for (int b = 0; b <= 1; ++b) {
            const auto rows = rows_of(bank(b), 1, 50);
            cells.insert(cells.end(), rows.begin(), rows.end());
            cells.push_back({g_bank_names[static_cast<size_t>(b)]});
        }
        return cells;
    };
    const auto asked = [this](const QString& prefix) {
        const QStringList commands = rx.commands();
        return std::count_if(commands.begin(), commands.end(),
                             [&prefix](const QString& c) { return c.startsWith(prefix); });
    };
    g_doc_modified = 0;
    rx.clear_log();
    read(choice);
    const std::vector<QStringList> whole = image();
    ASSERT_EQ(cut_cell(bank(1), 6, "#1"), QStringLiteral("0148.50000"));
    ASSERT_EQ(g_bank_names[1], QStringLiteral("Away"));
    std::map<QString, long> clean;
    for (const char* lost : {"MR0101", "MA0105", "CN", "MR0150"})
        clean[QString::fromLatin1(lost)] = asked(QString::fromLatin1(lost));
    for (const auto& [lost, times] : clean) {
        SCOPED_TRACE(lost.toStdString());
        rx.clear_log();
        rx.add_fault({FaultKind::Silence, lost, 1, 0});
        g_doc_modified = 0;
        // Any box would fail the test as unexpected.
        read(choice);
        EXPECT_EQ(image(), whole);
        EXPECT_EQ(asked(lost), times + 1);
        rx.clear_faults();
    }
}

class CutWriteTest : public TransferTest {
protected:
    void SetUp() override {
        TransferTest::SetUp();
        put(0, 0, "145.5");
        for (int c : {0, 1, 2, 3, 5})
            put(1, c, QString::number(146 + c) + QStringLiteral(".5"));
        g_bank_names[1] = QStringLiteral("Far");
        for (int c = 0; c <= 10; ++c)
            rx.seed_channel(1, c, memory_line("0100.00000", "Old"));
    }
    void put(int b, int channel, const QString& frequency) {
        bank(b)->setTextMatrix(channel + 1, 1, frequency);
        bank(b)->setTextMatrix(channel + 1, gridedit::g_get_colnum(bank(b), QStringLiteral("Mode")),
                               QStringLiteral("FM"));
    }
};

// The receiver falls silent at one point of a write: the box names what was
// written, what was not, and the channels a deleted bank now lacks; the
// receiver holds exactly that, and the status line still shows where the
// write had got to.
TEST_F(CutWriteTest, ASilenceSaysWhatTheReceiverNowHolds) {
    // The silence times out on purpose; the limits keep a second's room for
    // the replies before it.
    const testing_support::ShortTimeLimits short_limits(1000);
    struct Case {
        const char* name;
        bool delete_bank;
        const char* silent_from;
        const char* account;
        int written_in_bank1; // channels 00 .. n-1 of bank 1 hold the document
    };
    const Case cases[] = {
        {"after the bank delete", true, "MW01",
         "The write is incomplete: bank 00 was written; the name of bank 01: sent, not "
         "confirmed; channel 01/00: sent, not confirmed; the channels from 01/01 on were not "
         "written. Bank 01 was deleted and not written again in full: the receiver is missing its "
         "channels 01, 02, 03, 05 (4 channels of the document). Write them again.",
         0},
        {"mid-bank, deleted", true, "MX0102",
         "The write is incomplete: bank 00, the name of bank 01 and channels 01/00 to 01/01 were "
         "written; channel 01/02: sent, not confirmed; the channels from 01/03 on were not "
         "written. Bank 01 was deleted and not written again in full: the receiver is missing its "
         "channels 03, 05 (2 channels of the document). Write them again.",
         2},
        {"mid-bank, not deleted", false, "MX0102",
         "The write is incomplete: bank 00, the name of bank 01 and channels 01/00 to 01/01 were "
         "written; channel 01/02: sent, not confirmed; the channels from 01/03 on were not "
         "written. Write them again.",
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int ch = 0; ch <= 10; ++ch)
            rx.seed_channel(1, ch, memory_line("0100.00000", "Old"));
        rx.add_fault({FaultKind::Mute, QString::fromLatin1(c.silent_from), 1, 0});
        Choice choice;
        choice.ticked = {0, 1};
        choice.delete_bank = c.delete_bank;
        choice.quick_load = true;
        EndedStatus status;
        expect_transfer_to_end(QStringLiteral("Upload To Scanner"), choice, status);
        const QString message = kStopped + QString::fromLatin1(c.account);
        dialogs.expect_message(message);
        press(Qt::Key_F6);
        dialogs.verify();
        EXPECT_EQ(status.text, QStringLiteral("Sending channel bank 1 channel: ") +
                                   QString::number(c.written_in_bank1));
        EXPECT_EQ(status.tip, message);
        EXPECT_TRUE(rx.channel(0, 0).fields.startsWith(QStringLiteral("RF0145.50000")))
            << rx.channel(0, 0).fields.toStdString();
        for (int ch = 0; ch <= 10; ++ch) {
            const QString fields = rx.channel(1, ch).fields;
            if (ch < c.written_in_bank1)
                EXPECT_TRUE(fields.startsWith(QStringLiteral("RF0%1.50000").arg(146 + ch)))
                    << ch << " " << fields.toStdString();
            else if (c.delete_bank)
                EXPECT_TRUE(fields.isEmpty()) << ch << " " << fields.toStdString();
            else
                EXPECT_TRUE(fields.startsWith(QStringLiteral("RF0100.00000")))
                    << ch << " " << fields.toStdString();
        }
        rx.clear_faults();
    }
}

// Replies that come in two or three pieces (a USB receiver delivers them so)
// are read and written without a false "has gone", over repeated transfers;
// the grid and the receiver end up holding the data. A reply whose last piece
// comes while a wait has already taken the rest wakes the port with nothing
// to read.
TEST_F(TransferTest, RepliesInPiecesNeverPassForALostPort) {
    rx.seed_channel(0, 0, memory_line("0145.50000", "One"), {{"CN", "5"}});
    rx.seed_channel(0, 1, memory_line("0145.75000", "Two"), {{"CN", "5"}});
    rx.seed_channel(0, 7, memory_line("0146.50000", "Eight"));
    const struct {
        FaultKind kind;
        int gap_ms;
    } splits[] = {{FaultKind::SplitCrLf, 50}, {FaultKind::SplitCrLf, 5}, {FaultKind::Split, 10}};
    for (const auto& split : splits) {
        SCOPED_TRACE(split.gap_ms);
        rx.clear_faults();
        // The replies the transfer collects as they come (the polled start
        // and bank-name steps wait fixed times on the fast test clock).
        for (const char* prefix : {"MR", "MA", "MX", "SH", "CN", "TS", "IF"})
            rx.add_fault({split.kind, QString::fromLatin1(prefix), -1, split.gap_ms});
        g_doc_modified = 0;
        // No box may come: any would fail the test as unexpected.
        read(Choice{});
        EXPECT_EQ(cut_cell(bank(0), 1, "#1"), QStringLiteral("0145.50000"));
        EXPECT_EQ(cut_cell(bank(0), 8, "Alpha Tag"), QStringLiteral("Eight"));
        // A channel with settings asks the whole query chain.
        EXPECT_EQ(cut_cell(bank(0), 2, "CTCSS"), QStringLiteral("74.4"));
        bank(0)->setTextMatrix(9, 1, QStringLiteral("147.5"));
        Choice choice;
        choice.delete_bank = true;
        choice.quick_load = true;
        // Channel 01's tone is more than Quick Load sends: the user keeps
        // Quick Load anyway.
        dialogs.expect_modal(QStringLiteral("Upload To Scanner"),
                             [&](QWidget* w) { return drive(w, choice); });
        dialogs.expect(testing_support::ScriptedDialogs::Kind::Message,
                       QStringLiteral("that Quick Load does not send"), {},
                       [](QWidget*) { return platform::kAnswerNo; });
        press(Qt::Key_F6);
        dialogs.verify();
        // Quick Load wrote no tone into the deleted bank: channel 01 gets its
        // own back for the next round.
        rx.seed_channel(0, 1, memory_line("0145.75000", "Two"), {{"CN", "5"}});
        EXPECT_TRUE(rx.channel(0, 8).fields.startsWith(QStringLiteral("RF0147.50000")))
            << rx.channel(0, 8).fields.toStdString();
        EXPECT_TRUE(rx.channel(0, 7).fields.startsWith(QStringLiteral("RF0146.50000")))
            << rx.channel(0, 7).fields.toStdString();
        rx.seed_channel(0, 8, QString());
    }
}
