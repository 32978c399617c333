#include "receiver/frm_gssi_editor.h"
#include "receiver/gssi_list.h"
#include "support/event_wait.h"

#include "core/bas_registry.h"
#include "core/document_state.h"
#include "grid/grid_state.h"
#include "mainwindow/frm_editor.h"
#include "mainwindow/main_state.h"
#include "platform/flex_grid.h"
#include "platform/text_file.h"
#include "support/model101.h"
#include "table_window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>

using testing_support::ScriptedDialogs;
using testing_support::SimulatedReceiver;

TEST(GssiList, ParsesRecordsSkippingEmptyOnes) {
    const QString reply =
        "TK GSA005 ---\r\nTK GSA012 ID0000001234 LI0\r\nTK GSA250 ID0000000001 LI1\r\nOK\r\n";
    const auto entries = gssi_list::parse_reply(reply, false);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].row, 13);
    EXPECT_EQ(entries[0].id, "0000001234");
    EXPECT_EQ(entries[0].monitor, "0");
}

TEST(GssiList, FavouriteNameEndsAtItsLineEnd) {
    const auto entries =
        gssi_list::parse_reply("TK FAA000 ID0000000042 LI1 TTPolice\r\nTK FAA001 ID", true);
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries[0].name, "Police");
}

// Whether a reply is the receiver's whole list, and what it lacks when not.
TEST(GssiList, ReadTellsAWholeListFromOneThatLacksEntries) {
    const struct {
        const char* reply;
        bool favourites;
        bool records, whole;
        int entries;
        const char* lacks;
    } cases[] = {
        {"TK GSA000 ID0000000001 LI1\r\nTK GSA001 ---\r\nTK GSA002 ID0000000003 LI0\r\nOK\r\n",
         false, true, true, 2, ""},
        {"OK\r\n", false, false, true, 0, ""},
        {"TK GSA000 ID0000000001 LI1\r\nTK GSA002 ID0000000003 LI0\r\nOK\r\n", false, true, false,
         2, "entry 1 was not read"},
        {"TK GSA000 ID0000000001 LI1\r\nTK GSA001 ID00000X0002 LI1\r\nOK\r\n", false, true, false,
         1, "entry 1 was not read"},
        {"TK FAA000 ID0000000001 LI1 TTa\r\nTK FAA001 ID0000000002 LI1 TTb\r\n", true, true, false,
         2, "the list stopped after entry 1 without its end"},
        {"TK FAA000 ID0000000001 LI1 TTa\r\nTK FAA003 ID0000000004 LI1 TTd\r\nOK", true, true,
         false, 2,
         "entries 1 and 2 were not read, and the list stopped after entry 3 without its "
         "end"},
        {"?\r\n", false, false, false, 0, "no entry came"},
        // A list may end with its head and "---" and no entry number.
        {"TK GSA000 ID0000000001 LI1\r\nTK GSA001 ---\r\nTK GSA002 ID0000000003 LI0\r\nTK GSA "
         "---\r\n",
         false, true, true, 2, ""},
        {"TK FAA000 ID0000000001 LI1 TTa\r\nTK FAA ---\r\n", true, true, true, 1, ""},
        {"TK GSA ---\r\n", false, false, true, 0, ""},
        // An empty entry is no end, nor is the other list's head.
        {"TK GSA000 ID0000000001 LI1\r\nTK GSA001 ---\r\n", false, true, false, 1,
         "the list stopped after entry 1 without its end"},
        {"TK FAA000 ID0000000001 LI1 TTa\r\nTK GSA ---\r\n", true, true, false, 1,
         "the list stopped after entry 0 without its end"},
        // A record cut inside is not read, though its line end and the
        // list's end follow: an identity short of ten digits, no monitor
        // flag, a favourite without its name's field.
        {"TK GSA000 ID0000000001 LI1\r\nTK GSA001 ID000030\r\nOK\r\n", false, true, false, 1,
         "entry 1 was not read"},
        {"TK GSA000 ID0000000001 LI1\r\nTK GSA001 ID0000000030\r\nOK\r\n", false, true, false, 1,
         "entry 1 was not read"},
        {"TK GSA000 ID0000000001 LI1\r\nTK GSA001 ID000030 LI1\r\nOK\r\n", false, true, false, 1,
         "entry 1 was not read"},
        {"TK FAA000 ID0000000001 LI1 TTa\r\nTK FAA001 ID7\r\nTK FAA002 ID0000000002 "
         "LI1\r\nOK\r\n",
         true, true, false, 1, "entries 1 and 2 were not read"},
        // A list that stops inside a record is named, whatever its end.
        {"TK GSA000 ID0000000001 LI1\r\nTK GSA001 ID00000", false, true, false, 1,
         "entry 1 was not read, and the list stopped after entry 1 without its end"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        const gssi_list::ListRead read = gssi_list::read_list(c.reply, c.favourites);
        EXPECT_EQ(read.records, c.records);
        EXPECT_EQ(read.whole(), c.whole);
        EXPECT_EQ(static_cast<int>(read.entries.size()), c.entries);
        EXPECT_EQ(gssi_list::unread_text(read), c.lacks);
    }
}

TEST(GssiList, SendLinesAndFile) {
    EXPECT_EQ(gssi_list::gssi_line("1234", "1"), "TK GSX001 ID0000001234 LT1");
    EXPECT_EQ(gssi_list::gssi_line("123456789012", "0"), "TK GSX001 ID123456789012 LT0");
    EXPECT_EQ(gssi_list::favourite_line("7", "1", "A long name of many letters"),
              "TK FAX001 ID0000000007 LT1 TTA long name ");
    const QStringList lines =
        gssi_list::file_lines({{1, "1234", "1", "TAG 1"}, {5, "55", "0", "X"}, {9, "9", "1", ""}});
    EXPECT_EQ(lines[0], "[GSSI],index,id,monitor,tag");
    EXPECT_EQ(lines[1], "GSSI,0,1234,1,TAG 1");
    const auto back = gssi_list::read_file_lines(lines);
    ASSERT_EQ(back.size(), 3u);
    EXPECT_EQ(back[1].row, 2);
    EXPECT_EQ(back[2].row, 3);
    EXPECT_EQ(back[2].id, "9");
    EXPECT_TRUE(gssi_list::read_file_lines({}).empty());
}

class GssiEditorTest : public TableWindowTest<frm_gssi_editor> {
protected:
    void SetUp() override {
        TableWindowTest::SetUp();
        model101.set_up();
        rx->set_lf_wait_ms(0);
    }
    FlexGrid* grid() { return window->grid1; }
    QString cell(int r, int c) { return grid()->TextMatrix(r, c); }
    void put(int r, const QString& id, const QString& monitor, const QString& name = {}) {
        grid()->setTextMatrix(r, 1, id);
        grid()->setTextMatrix(r, 2, monitor);
        grid()->setTextMatrix(r, 3, name);
    }
    void run(int button) {
        click(window->rebent[button]);
        ASSERT_TRUE(wait_idle());
    }
    // The window active and the grid's cell (row, col) current, ready for keys.
    void start_typing_at(int row, int col) {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        grid()->setFocus();
        ASSERT_TRUE(testing_support::wait_for([&] { return grid()->hasFocus(); }, 2000));
        grid()->setRow(row);
        grid()->setCol(col);
    }
    // Each key goes where the focus is, as the user's keyboard sends it.
    void keys(const QString& text) {
        for (const QChar c : text) {
            QWidget* focus = QApplication::focusWidget();
            ASSERT_NE(focus, nullptr);
            QTest::keyClick(focus, c.toLatin1());
        }
    }
    void tab() {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    testing_support::Model101 model101;
};

TEST_F(GssiEditorTest, ReadsTheGssiListByEntryNumber) {
    rx->seed_gssi(0, {"1234", "1", ""});
    rx->seed_gssi(12, {"987654", "0", ""});
    open_window();
    put(100, "5", "1");
    run(0);
    EXPECT_EQ(sent(), (QStringList{"TK GSA", "EX"}));
    EXPECT_EQ(rx->log()[0].line_end, "\r");
    EXPECT_EQ(cell(1, 1), "0000001234");
    EXPECT_EQ(cell(13, 1), "0000987654");
    EXPECT_EQ(cell(13, 2), "0");
    EXPECT_EQ(cell(2, 1), "");
    EXPECT_EQ(cell(100, 1), "") << "a read that brought records replaces the grid";
}

TEST_F(GssiEditorTest, SilentReceiverLeavesTheGridAlone) {
    const testing_support::ShortTimeLimits short_limits; // the silence times out
    rx->add_fault({SimulatedReceiver::FaultKind::Silence, "TK", -1});
    open_window();
    put(4, "44", "1");
    {
        ScriptedDialogs dialogs;
        dialogs.expect_message("The FAV list was not read; the grid is as it was.\nNo reply from "
                               "the receiver on usb/com2 to \"TK FAA\".");
        run(4);
    }
    EXPECT_EQ(cell(4, 1), "44");
    EXPECT_EQ(window->windowTitle(),
              "No reply from the receiver; the command ended. The grid is not the receiver's "
              "whole FAV list: the last read of it ended early, and the grid shows what it held "
              "before.");
    EXPECT_EQ(sent(), (QStringList{"TK FAA"}));
}

// A listing record that carries a line end inside its identity is cut
// there: it is not read, and the GSSI send puts none of it on the wire.
TEST_F(GssiEditorTest, ReplyTextAfterALineEndNeverReachesTheWire) {
    rx->seed_channel(0, 0, "RF0145.50000 MP0 MD0F0 ST012.50 SH000.00 TTRepeater");
    rx->seed_gssi(0, {"1\rMB00", "1", ""});
    rx->seed_gssi(1, {"\x1b"
                      "MB00",
                      "1", ""});
    open_window();
    run(0);
    EXPECT_EQ(cell(1, 1), "") << "an identity cut by a line end is not read";
    EXPECT_EQ(cell(2, 1), "") << "an identity that is not digits is not read";
    EXPECT_EQ(window->windowTitle(), "GSSI list not read whole: entries 0 and 1 were not read.");
    // The read's last "EX" is written as its script ends and reaches the
    // simulator a moment later: the log waits for it (the line's marker
    // byte), so it is not taken for part of the send below.
    EXPECT_EQ(sent(), (QStringList{"TK GSA", "EX"}));
    rx->clear_log();
    {
        ScriptedDialogs dialogs;
        dialogs.expect_message("entries 0 and 1 were not read", platform::kAnswerYes);
        run(1);
    }
    EXPECT_EQ(sent(), (QStringList{"TK GSQ%", "EX"}));
    EXPECT_FALSE(rx->channel(0, 0).empty());
}

TEST_F(GssiEditorTest, SendsGssiAndFavouriteLists) {
    open_window();
    put(1, "1234", "0");
    put(3, "77", "", "");
    put(60, "600", "1", "far");
    {
        ScriptedDialogs dialogs;
        dialogs.expect_message("upload the GSSI LIST", platform::kAnswerYes);
        run(1);
    }
    EXPECT_EQ(sent(),
              (QStringList{"TK GSQ%", "TK GSX001 ID0000001234 LT0", "TK GSX001 ID0000000077 LT1",
                           "TK GSX001 ID0000000600 LT1", "EX"}));
    EXPECT_EQ(cell(3, 2), "1") << "an empty monitor is filled with 1";
    EXPECT_EQ(rx->gssi_list()[0].id, "0000001234");

    grid()->setTextMatrix(1, 3, "A name longer than twelve");
    rx->clear_log();
    {
        ScriptedDialogs dialogs;
        dialogs.expect_message("upload the FAV LIST", platform::kAnswerYes);
        run(7);
    }
    EXPECT_EQ(sent(), (QStringList{"TK FAQ%", "TK FAX001 ID0000001234 LT0 TTA name longe",
                                   "TK FAX001 ID0000000077 LT1 TT77", "EX"}));
    EXPECT_EQ(cell(3, 3), "77");
}

TEST_F(GssiEditorTest, DeleteAnsweredNoSendsOnlyExAndScreenStart) {
    open_window();
    {
        ScriptedDialogs dialogs;
        dialogs.expect_message("delete all GSSI LIST data", platform::kAnswerNo)
            .expect_message("delete all FAV/bookmark data", platform::kAnswerYes);
        run(5);
        run(6);
    }
    run(8);
    // The screen start's last "EX" is written as its script ends, and the
    // kernel hands a write on to the simulator's end of the line a moment
    // later: wait for it to arrive before reading the whole log.
    const QStringList expected = {"EX", "TK FAQ%", "EX", "MD 090", "TK STR", "EX"};
    EXPECT_TRUE(testing_support::wait_for([&] { return sent().size() >= expected.size(); }, 20000));
    EXPECT_EQ(sent(), expected);
    close_window();
    EXPECT_EQ(basRegistry::get_setting("vccom", "nonex", "vc"), "none");
}

TEST_F(GssiEditorTest, FileRoundTripClosesGaps) {
    frm_editor main_window;
    frm_editor* const before = g_main_form;
    g_main_form = &main_window;
    open_window();
    put(1, "1", "1", "one");
    put(5, "5", "", "five");
    put(9, "9", "0", "nine");
    const QString path = home() + "/list.gsi";
    {
        ScriptedDialogs dialogs;
        dialogs.expect_save_file(path);
        run(3);
    }
    {
        ScriptedDialogs dialogs;
        dialogs.expect_open_file(path);
        run(2);
    }
    EXPECT_EQ(cell(1, 3), "one");
    EXPECT_EQ(cell(2, 1), "5");
    EXPECT_EQ(cell(2, 2), "1");
    EXPECT_EQ(cell(3, 3), "nine");
    EXPECT_EQ(cell(9, 1), "");
    close_window();
    g_main_form = before;
}

// A monitor value other than 0 or 1 in a file would go out as 1: the open
// names its line, as it names a bad identity, and leaves its entry empty; an
// empty value is filled with 1 as the grid's own are.
TEST_F(GssiEditorTest, OpenNamesAMonitorValueOtherThan0Or1) {
    frm_editor main_window;
    frm_editor* const before = g_main_form;
    g_main_form = &main_window;
    const QString path = home() + "/monitor.gsi";
    ASSERT_TRUE(platform::write_lines(path, {"[GSSI],index,id,monitor,tag", "GSSI,0,11,1,one",
                                             "GSSI,1,22,5,two", "GSSI,2,33,,three",
                                             "GSSI,3,44,0,four", "GSSI,4,55,yes,five"}));
    open_window();
    {
        ScriptedDialogs dialogs;
        dialogs.expect_open_file(path).expect_message(
            "were not read: they hold values the receiver cannot take as they stand.\n"
            "Line 3: the monitor value \"5\" (column \"Modulation:\") is neither 0 nor 1.\n"
            "Line 6: the monitor value \"yes\" (column \"Modulation:\") is neither 0 nor 1.\n"
            "Their entries were left empty.");
        run(2);
    }
    EXPECT_EQ((QStringList{cell(1, 1), cell(2, 1), cell(3, 1), cell(4, 1), cell(5, 1)}),
              (QStringList{"11", "", "33", "44", ""}));
    {
        ScriptedDialogs dialogs;
        dialogs.expect_message("upload the GSSI LIST", platform::kAnswerYes);
        run(1);
    }
    EXPECT_EQ(sent(),
              (QStringList{"TK GSQ%", "TK GSX001 ID0000000011 LT1", "TK GSX001 ID0000000033 LT1",
                           "TK GSX001 ID0000000044 LT0", "EX"}));
    close_window();
    g_main_form = before;
}

TEST_F(GssiEditorTest, TypingInTheGridAsAKeyTable) {
    open_window();
    g_doc_modified = 0;
    grid()->setFocus();
    grid()->setRow(2);
    grid()->setCol(1);
    QTest::keyClick(grid(), Qt::Key_A); // refused in "GSSI:"
    EXPECT_FALSE(window->Text1->isVisible());
    EXPECT_EQ(cell(2, 1), "");
    QTest::keyClick(grid(), Qt::Key_7);
    ASSERT_TRUE(window->Text1->isVisible());
    EXPECT_EQ(window->Text1->text(), "7");
    EXPECT_FALSE(window->mnu_delete->isEnabled());
    QTest::keyClicks(window->Text1, "12");
    EXPECT_EQ(cell(2, 1), "712");
    QTest::keyClick(window->Text1, Qt::Key_Escape);
    EXPECT_EQ(cell(2, 1), "");
    EXPECT_FALSE(window->Text1->isVisible());

    // Name: the editor shows up to 32 characters, the cell 12; Enter keeps 12.
    grid()->setCol(3);
    QTest::keyClicks(grid(), "N");
    QTest::keyClicks(window->Text1, "ame of many chars");
    EXPECT_EQ(window->Text1->text(), "Name of many chars");
    EXPECT_EQ(cell(2, 3), "Name of many");
    QTest::keyClick(window->Text1, Qt::Key_Return);
    EXPECT_EQ(cell(2, 3), "Name of many");
    EXPECT_EQ(grid()->Row(), 3);
    EXPECT_EQ(g_doc_modified, 0) << "the list is not the main window's data";
    EXPECT_EQ(g_current_grid, grid());
}

TEST_F(GssiEditorTest, TabKeepsAllTextAndNeverLeavesTheGrid) {
    open_window();
    grid()->setFocus();
    grid()->setRow(1);
    grid()->setCol(3);
    QTest::keyClicks(grid(), "T");
    QTest::keyClicks(window->Text1, "ab long text over twelve");
    QTest::keyClick(window->Text1, Qt::Key_Tab);
    EXPECT_EQ(cell(1, 3), "Tab long text over twelve");
    EXPECT_TRUE(testing_support::wait_for([&] { return grid()->hasFocus(); }, 2000));
    QTest::keyClick(grid(), Qt::Key_Tab);
    EXPECT_TRUE(testing_support::wait_for([&] { return grid()->hasFocus(); }, 2000));
    QTest::keyClick(grid(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(testing_support::wait_for([&] { return grid()->hasFocus(); }, 2000));
}

// Typing a value, Tab, then the next value: each lands in its own cell, as
// in any table; Tab from the row's last cell goes on to the next row.
TEST_F(GssiEditorTest, TabAfterAValueGoesOnToTheNextCell) {
    open_window();
    start_typing_at(1, 1);
    keys("712");
    tab();
    keys("0");
    tab();
    keys("Fire");
    tab();
    keys("55");
    tab();
    EXPECT_EQ(cell(1, 1), "712");
    EXPECT_EQ(cell(1, 2), "0");
    EXPECT_EQ(cell(1, 3), "Fire");
    EXPECT_EQ(cell(2, 1), "55");
    EXPECT_EQ(grid()->Row(), 2);
    EXPECT_EQ(grid()->Col(), 2);
    EXPECT_FALSE(window->Text1->isVisible());
}

// A monitor value typed into the grid is held to the rule a file's records
// meet: one that Open would refuse is named before anything goes out, in
// either send, and the receiver's list stays as it was; the cell keeps what
// was typed until the user types a good value over it.
TEST_F(GssiEditorTest, TypedMonitorValueTheFileWouldRefuseIsNamedBeforeSending) {
    struct Case {
        const char* typed;
        const char* cell;    // what the cell shows after the keys
        const char* refused; // the named value, or nullptr when the entry goes out
    };
    const Case cases[] = {
        {"5", "5", "5"},
        {"0 ", " ", " "},
        {"1", "1", nullptr},
        {"0", "0", nullptr},
    };
    rx->seed_gssi(0, {"0000000777", "1", ""});
    rx->seed_favourite(0, {"0000000888", "1", "Fire"});
    open_window();
    start_typing_at(1, 1);
    keys("42");
    tab();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("typed \"") + c.typed + "\"");
        keys(QString::fromLatin1(c.typed));
        EXPECT_EQ(cell(1, 2), c.cell);
        for (const int button : {1, 7}) {
            const QString list = button == 1 ? "GSSI" : "FAV";
            rx->clear_log();
            {
                ScriptedDialogs dialogs;
                if (c.refused)
                    dialogs.expect_message(
                        "The " + list +
                        " list was not sent: these entries hold values the receiver cannot "
                        "take as they stand.\nEntry 0: the monitor value \"" +
                        QString::fromLatin1(c.refused) +
                        "\" (column \"Modulation:\") is neither 0 nor 1.\nNothing was sent "
                        "and the receiver's list is as it was. Mend the entries, then send "
                        "again.");
                else
                    dialogs.expect_message("upload the " + list + " LIST", platform::kAnswerYes);
                run(button);
            }
            EXPECT_EQ(cell(1, 2), c.cell) << "a send never rewrites the value";
            if (c.refused) {
                EXPECT_TRUE(sent().isEmpty()) << sent().join(" | ").toStdString();
                continue;
            }
            const QString line = button == 1 ? QStringLiteral("TK GSX001 ID0000000042 LT") + c.typed
                                             : QStringLiteral("TK FAX001 ID0000000042 LT") +
                                                   c.typed + QStringLiteral(" TT42");
            EXPECT_EQ(sent(), (QStringList{button == 1 ? "TK GSQ%" : "TK FAQ%", line, "EX"}));
        }
        if (c.refused) {
            EXPECT_EQ(rx->gssi_list().at(0).id, "0000000777");
            EXPECT_EQ(rx->favourite_list().at(0).id, "0000000888");
        }
    }
}

// A list file holding a value that Open refuses would lose its entry when it
// is opened again: Save names the value and writes nothing until it is
// mended.
TEST_F(GssiEditorTest, SaveNamesATypedMonitorValueTheFileCouldNotKeep) {
    frm_editor main_window;
    frm_editor* const before = g_main_form;
    g_main_form = &main_window;
    open_window();
    start_typing_at(1, 1);
    keys("42");
    tab();
    keys("5");
    const QString path = home() + "/typed.gsi";
    {
        ScriptedDialogs dialogs;
        dialogs.expect_message("The list was not saved: these entries hold values a list file "
                               "cannot keep as they stand.\nEntry 0: the monitor value \"5\" "
                               "(column \"Modulation:\") is neither 0 nor 1.\nNothing was "
                               "written. Mend the entries, then save again.");
        run(3);
    }
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(cell(1, 2), "5");
    keys("0");
    {
        ScriptedDialogs dialogs;
        dialogs.expect_save_file(path);
        run(3);
    }
    QStringList lines;
    ASSERT_TRUE(platform::read_lines(path, lines));
    EXPECT_EQ(lines, (QStringList{"[GSSI],index,id,monitor,tag", "GSSI,0,42,0,"}));
    close_window();
    g_main_form = before;
}

// The toolbar over the grid shows five pictures, not letters; a click on one
// runs its command.
TEST_F(GssiEditorTest, ToolbarShowsPicturesThatWork) {
    open_window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    std::vector<QImage> pictures;
    for (int k = 1; k <= 5; ++k) {
        QLabel* button = window->Image1[k];
        SCOPED_TRACE(button->toolTip().toStdString());
        EXPECT_TRUE(button->isVisible());
        EXPECT_EQ(button->text(), "");
        const QPixmap picture = button->pixmap();
        ASSERT_FALSE(picture.isNull());
        for (const QImage& other : pictures)
            EXPECT_NE(picture.toImage(), other);
        pictures.push_back(picture.toImage());
    }
    put(3, "33", "1", "three");
    grid()->setRow(3);
    grid()->setCol(1);
    QTest::mouseClick(window->Image1[4], Qt::LeftButton); // "Move Channel Up"
    EXPECT_EQ(cell(2, 1), "33");
    EXPECT_EQ(cell(2, 3), "three");
    EXPECT_EQ(cell(3, 1), "");
}

TEST_F(GssiEditorTest, ModulationDoubleClicksToggle) {
    open_window();
    grid()->setRow(4);
    grid()->setCol(2);
    QStringList seen;
    for (int i = 0; i < 3; ++i) {
        window->grid1_DblClick();
        seen << cell(4, 2);
    }
    EXPECT_EQ(seen, (QStringList{"1", "0", "1"}));
    EXPECT_FALSE(window->Text1->isVisible());
}

TEST_F(GssiEditorTest, ClearGridAsksAndClosingForgetsTheGrid) {
    open_window();
    put(7, "7", "1");
    {
        ScriptedDialogs dialogs;
        dialogs.expect_message("clear the grid", platform::kAnswerNo)
            .expect_message("clear the grid", platform::kAnswerYes);
        window->clear_grid_asked();
        EXPECT_EQ(cell(7, 1), "7");
        window->clear_grid_asked();
    }
    EXPECT_EQ(cell(7, 1), "");
    QList<QAction*> edit = window->mnu_edit->actions();
    QStringList captions;
    for (QAction* a : edit)
        if (!a->isSeparator() && a->isVisible()) captions << a->text();
    EXPECT_EQ(captions, (QStringList{"Cut", "Copy", "Paste", "Shift Up", "Shift Down", "Delete",
                                     "Fill Down", "Fill Series", "Clear Grid"}));
    EXPECT_EQ(window->Image1[1]->toolTip(), "Cut");
    EXPECT_EQ(window->Image1[5]->toolTip(), "Move Channel Down");
    grid()->setFocus();
    ASSERT_TRUE(testing_support::wait_for([&] { return g_current_grid == grid(); }, 2000));
    close_window();
    EXPECT_EQ(g_current_grid, nullptr);
}

// Values read from a file go to the receiver inside one command line: a
// value that is not of its form ("12 LT0 TTx" as identity) would bring
// fields of its own. Such lines are not read, and a send refuses rows that
// came by another way, before anything is sent.
TEST_F(GssiEditorTest, ValuesNotOfTheirFormNeverReachTheWire) {
    frm_editor main_window;
    frm_editor* const before = g_main_form;
    g_main_form = &main_window;
    rx->seed_gssi(0, {"0000000777", "1", ""});
    const QString path = home() + "/odd.gsi";
    ASSERT_TRUE(platform::write_lines(
        path, {"[GSSI],index,id,monitor,tag", "GSSI,0,12 LT0 TTx,1,one", "GSSI,1,1234,1,Police",
               "GSSI,2,12345678901,1,big", "GSSI,3,55,0,x LT0", "GSSI,4,66,1,Fire~",
               "GSSI,5,77,1,Fire brigade north"}));
    open_window();
    {
        ScriptedDialogs dialogs;
        dialogs.expect_open_file(path).expect_message(
            "were not read: they hold values the receiver cannot take as they stand.\n"
            "Line 2: the GSSI \"12 LT0 TTx\" is not a number of at most 10 digits.\n"
            "Line 4: the GSSI \"12345678901\" is not a number of at most 10 digits.\n"
            "Line 5: the name \"x LT0\" holds \"LT\" after a blank, which the receiver would "
            "read as a value of its own.\n"
            "Line 6: the name \"Fire~\" holds characters a name cannot hold.\n"
            "Their entries were left empty.");
        run(2);
    }
    const QStringList ids = {cell(1, 1), cell(2, 1), cell(3, 1),
                             cell(4, 1), cell(5, 1), cell(6, 1)};
    EXPECT_EQ(ids, (QStringList{"", "1234", "", "", "", "77"}));
    EXPECT_EQ(cell(6, 3), "Fire brigade north") << "only its first 12 characters are sent";

    // The same identity pasted into the grid: the send is refused whole, so
    // the receiver's list is not cleared for a list cut short.
    QApplication::clipboard()->setText("12 LT0 TTx");
    grid()->setFocus();
    grid()->setRow(1);
    grid()->setCol(1);
    window->mnu_edit->actions()[2]->trigger(); // Paste
    ASSERT_FALSE(gssi_list::id_problem(cell(1, 1)).isEmpty()) << cell(1, 1).toStdString();
    rx->clear_log();
    for (int button : {1, 7}) {
        ScriptedDialogs dialogs;
        dialogs.expect_message(
            QStringLiteral(" list was not sent: these entries hold values the receiver cannot "
                           "take as they stand.\nEntry 0: the GSSI \"") +
            cell(1, 1) +
            "\" is not a number of at most 10 digits.\nNothing was sent and the receiver's "
            "list is as it was.");
        run(button);
    }
    EXPECT_TRUE(sent().isEmpty());
    ASSERT_FALSE(rx->gssi_list().empty());
    EXPECT_EQ(rx->gssi_list()[0].id, "0000000777");
    close_window();
    g_main_form = before;
}
