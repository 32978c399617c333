/*
 * Tests the pass-frequency editor: the pure parsing helpers on their own, then the window driven
 * against a simulated receiver that holds bank 03 (two frequencies and one dashed slot) and bank
 * 39 (one frequency). Each window test opens the window, reads one bank or all of them with
 * `read`, and then checks three things: the command lines the receiver logged (`sent`), the list
 * lines and titles the window shows, and that the port is closed again afterwards. Faults added to
 * the simulated receiver (silence, a vanishing port, delays) check that a failed read keeps what
 * was already shown.
 */
#include "receiver/frm_pass.h"
#include "receiver/pass_list.h"
#include "support/event_wait.h"

#include "core/bas_registry.h"
#include "platform/text_file.h"
#include "table_window_fixture.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

using testing_support::ScriptedDialogs;

namespace {

// Collects the visible text of every row in order, so whole lists can be compared in one
// assertion.
QStringList list_texts(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

} // namespace

// The replies hold two dashed records: `PR0302 ----------` and the bare `---` lines. Neither
// becomes a line, so only three of the five records survive. The output comes back ordered, and
// the bank-01 line sorts first although it arrived third.
TEST(PassList, ParsesEntriesSkipsDashesAndSorts) {
    const QString received =
        QStringLiteral("PR0301 0446.00000\r\nPR0300 0145.50000\r\nPR0302 ----------\r\n---\r\n"
                       "PR0100 0030.00000\r\n---\r\n");
    const auto lines = pass_list::parse_replies(received);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "Bank: 01  F:0030.00000");
    // Each line carries a number made from bank and index. `PR0100` gives 10100 and `PR0301` gives
    // 10301, and `item_bank`/`item_index` read the two-digit parts back out of such a number.
    EXPECT_EQ(lines[0].item_data, 10100);
    EXPECT_EQ(lines[1].text, "Bank: 03  F:0145.50000");
    EXPECT_EQ(lines[1].item_data, 10300);
    EXPECT_EQ(lines[2].item_data, 10301);
    EXPECT_EQ(pass_list::item_bank(10312), "03");
    EXPECT_EQ(pass_list::item_index(10312), "12");
    // A frequency padded with blanks is the frequency.
    const auto padded = pass_list::parse_replies(QStringLiteral("PR0204 145.5     \r\n---\r\n"));
    ASSERT_EQ(padded.size(), 1u);
    EXPECT_EQ(padded[0].text, "Bank: 02  F:145.5");
}

// A bank counts as read once its `---` line has fully arrived with its line end, or once index 49
// has been seen. Index 49 is the last entry a bank can hold in these cases, so `PR0349` completes
// without any `---`. Empty input is never complete.
TEST(PassList, BankCompletesOnItsOwnEndOrLastEntry) {
    struct Case {
        const char* since;
        bool complete;
    } cases[] = {
        {"PR0300 0145.50000\r\n", false},    {"PR0300 0145.50000\r\n---\r\n", true},
        {"PR0300 0145.50000\r\n---", false}, // the line end is still to come
        {"PR0349 0145.50000\r\n", true},     {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pass_list::bank_complete(QString::fromLatin1(c.since), "03"), c.complete)
            << c.since;
}

// `.CSV` is added only when the name does not already end in `.csv` in any letter case. An empty
// name stays empty rather than becoming a bare extension.
TEST(PassList, CsvNameGetsItsExtensionOnce) {
    EXPECT_EQ(pass_list::with_csv_extension("/tmp/pass"), "/tmp/pass.CSV");
    EXPECT_EQ(pass_list::with_csv_extension("/tmp/pass.csv"), "/tmp/pass.csv");
    EXPECT_EQ(pass_list::with_csv_extension("/tmp/pass.CSV"), "/tmp/pass.CSV");
    EXPECT_EQ(pass_list::with_csv_extension(""), "");
}

class PassEditorTest : public TableWindowTest<frm_pass> {
protected:
    void SetUp() override {
        TableWindowTest::SetUp();
        rx->seed_pass_list(3, {"0446.00000", "0145.50000", "----------"});
        rx->seed_pass_list(39, {"0900.00000"});
    }
    // Combo index 0 is "All" and index n+1 is bank n, so `read(4)` reads bank 03. Command3 starts
    // the read, and `wait_idle` waits for the whole exchange to finish.
    void read(int bank_index) {
        window->Combo1->setCurrentIndex(bank_index);
        click(window->Command3);
        ASSERT_TRUE(wait_idle());
    }
};

TEST_F(PassEditorTest, ReadsOneBankIntoSortedLines) {
    open_window();
    read(4); // "03"
    // `VFZ` goes out before the bank request.
    EXPECT_EQ(sent(), (QStringList{"VFZ", "PR03"}));
    // The lines appear in text order, not index order. Index 01 (0145.50000) is shown first and
    // carries 10301, and the dashed index 02 gives no line.
    EXPECT_EQ(list_texts(window->List1),
              (QStringList{"Bank: 03  F:0145.50000", "Bank: 03  F:0446.00000"}));
    EXPECT_EQ(window->List1->item(0)->data(Qt::UserRole).toInt(), 10301);
    EXPECT_FALSE(window->SComm1->is_open());
}

TEST_F(PassEditorTest, ReadsAllBanksInTurnAndKeepsTheLastBank) {
    open_window();
    read(0); // "All"
    QStringList expected{"VFZ"};
    // Every bank 00 through 39 is asked for in turn, 40 requests in all, and the read closes with
    // `EX`.
    for (int b = 0; b < 40; ++b)
        expected << QStringLiteral("PR") + QString::number(b).rightJustified(2, '0');
    expected << "EX";
    // The read runs on after `wait_idle` returns, so the test waits until all 42 lines have been
    // logged.
    ASSERT_TRUE(testing_support::wait_for([&] { return sent().size() == expected.size(); }, 5000));
    EXPECT_EQ(sent(), expected);
    EXPECT_EQ(list_texts(window->List1),
              (QStringList{"Bank: 03  F:0145.50000", "Bank: 03  F:0446.00000",
                           "Bank: 39  F:0900.00000"}));
    EXPECT_EQ(window->windowTitle(), "Finished reading all banks.");
}

TEST_F(PassEditorTest, SilentReceiverEndsTheReadAndKeepsTheList) {
    // Shortened limits let the silence reach its timeout within the test.
    const testing_support::ShortTimeLimits short_limits; // the silence times out
    open_window();
    read(4);
    ASSERT_EQ(window->List1->count(), 2);
    // The first read has already filled the list. The second read gets no reply and must leave
    // those two lines in place.
    rx->add_fault({testing_support::SimulatedReceiver::FaultKind::Silence, "PR", -1});
    {
        ScriptedDialogs dialogs;
        dialogs.expect_message("No reply from the receiver on usb/com2 to \"PR03\"");
        read(4);
    }
    EXPECT_TRUE(window->windowTitle().contains("No reply"));
    EXPECT_EQ(list_texts(window->List1),
              (QStringList{"Bank: 03  F:0145.50000", "Bank: 03  F:0446.00000"}));
    EXPECT_FALSE(window->SComm1->is_open());
}

TEST_F(PassEditorTest, VanishingPortEndsTheReadAndKeepsTheList) {
    open_window();
    read(4);
    QListWidget* list = window->List1;
    // Selecting row 1 (0446.00000) first lets the test check that the current row survives the
    // failed read.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(1)).center());
    rx->add_fault({testing_support::SimulatedReceiver::FaultKind::Vanish, "PR", 1});
    {
        ScriptedDialogs dialogs;
        dialogs.expect_message("The receiver's port usb/com2 went away after \"PR03\"");
        read(4);
    }
    EXPECT_TRUE(window->windowTitle().contains("went away"));
    // The lines read before are still there to work with.
    EXPECT_EQ(list_texts(list), (QStringList{"Bank: 03  F:0145.50000", "Bank: 03  F:0446.00000"}));
    EXPECT_EQ(list->currentItem()->text(), "Bank: 03  F:0446.00000");
    EXPECT_FALSE(window->SComm1->is_open());
    EXPECT_NE(window->cursor().shape(), Qt::WaitCursor);
}

// A reply record that carries a line end and more text inside its value:
// what follows the line end is not part of the frequency, and a tune sends
// only what was read.
TEST_F(PassEditorTest, ReplyTextAfterALineEndNeverReachesTheWire) {
    rx->seed_channel(0, 0, "RF0145.50000 MP0 MD0F0 ST012.50 SH000.00 TTRepeater");
    // The first record holds a carriage return inside its value, so only "1" before it counts as
    // the frequency. The second record starts with an escape character and is no frequency at all.
    rx->seed_pass_list(3, {"1\rMB00", "\x1b"
                                      "MB00"});
    open_window();
    read(4);
    QListWidget* list = window->List1;
    // The second record is not a frequency: it gets no line.
    ASSERT_EQ(list_texts(list), (QStringList{"Bank: 03  F:1"}));
    rx->clear_log();
    const QPoint at = list->visualItemRect(list->item(0)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    ASSERT_TRUE(testing_support::wait_for([&] { return sent().size() >= 2; }, 5000));
    ASSERT_TRUE(wait_idle());
    // The tune sends just `RF1`, and the text after the carriage return does not appear on the
    // wire.
    EXPECT_EQ(sent(), (QStringList{"VFZ RF1", "EX"}));
    // The seeded memory channel 0,0 still holds its data after the tune.
    EXPECT_FALSE(rx->channel(0, 0).empty());
}

TEST_F(PassEditorTest, DeletesAfterTheirQuestions) {
    open_window();
    read(0);
    rx->clear_log();
    {
        // Under "All" with no line clicked there is no bank to delete.
        ScriptedDialogs none;
        click(window->Command1[0]);
        ASSERT_TRUE(wait_idle());
        EXPECT_TRUE(sent().isEmpty());
    }
    // Click the second line (bank 03, index 00) and delete it, then its bank.
    QListWidget* list = window->List1;
    // Row 0 carries 10301 (bank 03, index 01), which is why the single delete below sends
    // `PD0301`.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(0)).center());
    EXPECT_EQ(window->Label2_1->text(), "03");
    {
        ScriptedDialogs dialogs;
        dialogs.expect_message("delete this pass channel", platform::kAnswerYes)
            .expect_message("all pass channels from this bank", platform::kAnswerYes)
            .expect_message("ALL pass channels from ALL banks", platform::kAnswerNo)
            .expect_message("ALL pass channels from ALL banks", platform::kAnswerYes);
        // Command1[1] deletes the clicked entry, Command1[0] its whole bank, and Command1[3] all
        // banks. Each one acts only after a Yes.
        click(window->Command1[1]);
        ASSERT_TRUE(wait_idle());
        click(window->Command1[0]);
        ASSERT_TRUE(wait_idle());
        click(window->Command1[3]);
        ASSERT_TRUE(wait_idle());
        // The refused all-banks delete sends nothing, and the list still holds all three lines
        // after the two earlier deletes.
        EXPECT_EQ(list->count(), 3);
        click(window->Command1[3]);
        ASSERT_TRUE(wait_idle());
    }
    // The all-banks delete goes out as `PD%%`, and it empties both the window's list and bank 39
    // on the receiver.
    EXPECT_EQ(sent(), (QStringList{"PD0301", "PD03", "PD%%"}));
    EXPECT_EQ(window->List1->count(), 0);
    EXPECT_TRUE(rx->pass_list(39).isEmpty());
}

TEST_F(PassEditorTest, DoubleClickTunesTheReceiver) {
    open_window();
    read(4);
    rx->clear_log();
    QListWidget* list = window->List1;
    // Row 1 is 0446.00000. A single click selects it before the double click tunes to it.
    const QPoint at = list->visualItemRect(list->item(1)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    ASSERT_TRUE(testing_support::wait_for([&] { return sent().size() >= 2; }, 5000));
    ASSERT_TRUE(wait_idle());
    EXPECT_EQ(sent(), (QStringList{"VFZ RF0446.00000", "EX"}));
}

TEST_F(PassEditorTest, SavesCsvWithTitleLineAndNoFileForAnEmptyList) {
    open_window();
    {
        // With nothing listed, saving asks for no file name and writes no file.
        ScriptedDialogs none; // an empty list asks nothing
        click(window->Command1[5]);
    }
    read(4);
    const QString base = home() + "/pass";
    {
        ScriptedDialogs dialogs;
        dialogs.expect_save_file(base);
        click(window->Command1[5]);
    }
    QStringList lines;
    // The dialog returns a name without extension, and the file is written under that name with
    // `.CSV` added.
    ASSERT_TRUE(platform::read_lines(base + ".CSV", lines));
    EXPECT_EQ(lines, (QStringList{"Velk DV1 PASS list,", "Bank: 03  F:0145.50000",
                                  "Bank: 03  F:0446.00000"}));
}

TEST_F(PassEditorTest, PortThatWillNotOpenBeepsAndSendsNothing) {
    open_window();
    // Combo index n stands for usb/com(n+1), so index 60 is a port the simulated receiver does not
    // provide.
    window->Combo4->setCurrentIndex(60); // usb/com61: no such device
    {
        ScriptedDialogs dialogs;
        dialogs.expect_message("The receiver's port usb/com61 could not be opened");
        read(4);
    }
    // The failed open beeps once, and not a single command line goes out.
    EXPECT_EQ(platform::beep_count(), 1);
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(PassEditorTest, ClosingStoresThePortChoice) {
    open_window();
    // The window starts on usb/com2, which is combo index 1.
    EXPECT_EQ(window->Combo4->currentText(), "usb/com2");
    window->Combo4->setCurrentIndex(6);
    close_window();
    // The combo index, not the port name, is stored on close.
    EXPECT_EQ(basRegistry::get_setting("vccom", "1x", "vc"), "6");
}

TEST_F(PassEditorTest, ClosingMidReadEndsIt) {
    open_window();
    // Each `PR` reply is held back 200 ms, which leaves time to close the window in the middle of
    // the all-banks read.
    rx->add_fault({testing_support::SimulatedReceiver::FaultKind::Delay, "PR", -1, 200});
    window->Combo1->setCurrentIndex(0);
    click(window->Command3);
    ASSERT_TRUE(testing_support::wait_for([&] { return sent().contains("PR00"); }, 5000));
    close_window();
    const int count = static_cast<int>(sent().size());
    // The 400 ms wait covers two delayed replies, and no further request may be logged in that
    // time.
    QTest::qWait(400);
    EXPECT_EQ(sent().size(), count);
}
