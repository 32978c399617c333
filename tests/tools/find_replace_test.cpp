// Find/Replace on the model-101 main window as a user drives it: opened from
// the Edit menu and the grid pop-up, texts typed, scope chosen and buttons
// clicked on the shown window; the marks checked cell by cell.

#include "support/event_wait.h"
#include "tools/frm_find.h"

#include "core/document_state.h"
#include "grid/column_commands.h"
#include "mainwindow/main_window_fixture.h"
#include "mainwindow/other_member_fixture.h"
#include "mainwindow/tool_windows.h"
#include "support/scripted_dialogs.h"
#include "tools/tool_registration.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

using gridedit::kSearchMarkColor;
using testing_support::ScriptedDialogs;

// Drives the model-101 main window from MainWindowTest, with tool windows registered before the
// base SetUp. Every test ends with no Find window loaded and g_tool_windows reset.
class FindReplace : public MainWindowTest {
protected:
    void SetUp() override {
        tools::register_tool_windows();
        MainWindowTest::SetUp();
    }
    void TearDown() override {
        if (frm_find* w = frm_find::loaded()) w->close();
        // TearDown polls loaded() for up to 5000 ms after close, before the main window is torn
        // down.
        EXPECT_TRUE(testing_support::wait_for([] { return frm_find::loaded() == nullptr; }, 5000));
        MainWindowTest::TearDown();
        // Reset last, after the base TearDown.
        g_tool_windows = ToolWindows{};
    }

    // Opens the window through a menu entry and waits for it on screen.
    frm_find* open(const char* entry = "Edit > Find") {
        QAction* action = form->menu_entry(QLatin1String(entry));
        // EXPECT is used here, not ASSERT, because gtest's ASSERT macros need a void function and
        // this one returns a pointer. Callers ASSERT on the result instead.
        EXPECT_NE(action, nullptr) << entry;
        EXPECT_TRUE(action && action->isEnabled()) << entry;
        if (action) action->trigger();
        // Gives the one Find window, or null when none is open.
        frm_find* w = frm_find::loaded();
        EXPECT_NE(w, nullptr);
        if (w) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
        }
        return w;
    }
    // Clearing first removes earlier text; keyClicks then sends the new text as key presses.
    static void type(QLineEdit* box, const QString& text) {
        box->setFocus();
        box->clear();
        QTest::keyClicks(box, text);
    }
    // Steps with arrow keys from the current index to the caption's index instead of setting the
    // index directly. For example, going from "Frequency" at 0 to "Alpha Tag" at 1 takes one Down.
    static void choose_column(frm_find* w, const QString& caption) {
        const int index = w->Combo1->findText(caption);
        ASSERT_GE(index, 0) << caption.toStdString();
        w->Combo1->setFocus();
        while (w->Combo1->currentIndex() < index)
            QTest::keyClick(w->Combo1, Qt::Key_Down);
        while (w->Combo1->currentIndex() > index)
            QTest::keyClick(w->Combo1, Qt::Key_Up);
    }
    static void click(QAbstractButton* button) {
        // Radio buttons are clicked at x = 8, mid-height, near their left edge; other buttons are
        // clicked at the centre, which an empty QPoint selects.
        QTest::mouseClick(button, Qt::LeftButton, {},
                          qobject_cast<QRadioButton*>(button) ? QPoint(8, button->height() / 2)
                                                              : QPoint());
    }
    // Runs "Find >" for `text` in column `caption`.
    static void find(frm_find* w, const QString& caption, const QString& text) {
        choose_column(w, caption);
        type(w->Text1, text);
        click(w->Command1);
    }
    static bool marked(FlexGrid* grid, int row, int col) {
        // CellBackColor reads the current cell, so the grid's Row and Col are saved and restored,
        // and the grid's cursor stays as the test left it.
        const int r = grid->Row(), c = grid->Col();
        grid->setRow(row);
        grid->setCol(col);
        const bool mark = grid->CellBackColor() == kSearchMarkColor;
        grid->setRow(r);
        grid->setCol(c);
        return mark;
    }
    // The rows 1..n of a column that carry the search mark.
    static QList<int> marked_rows(FlexGrid* grid, int col, int n = 6) {
        QList<int> rows;
        for (int r = 1; r <= n; ++r)
            if (marked(grid, r, col)) rows << r;
        return rows;
    }
    // Column 1 holds the frequency and column 2 the tag, the two columns the Find list offers.
    void put(int b, int row, const char* freq, const char* tag) const {
        bank(b)->setTextMatrix(row, 1, QLatin1String(freq));
        bank(b)->setTextMatrix(row, 2, QLatin1String(tag));
    }
};

TEST_F(FindReplace, FindMarksTheMatchingCellsOfTheCurrentBankAsATable) {
    put(0, 1, "145.5000", "FIRE DEPT");
    put(0, 2, "0145.0000", "fire dept 2");
    put(0, 3, "146.0000", "POLICE");
    put(0, 4, "1145.2000", "  FIRE  ");
    frm_find* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Find/Replace Data");
    // On this model the list offers just these two columns, with Frequency first and selected.
    ASSERT_EQ(w->Combo1->count(), 2);
    EXPECT_EQ(w->Combo1->itemText(0), "Frequency");
    EXPECT_EQ(w->Combo1->itemText(1), "Alpha Tag");
    EXPECT_EQ(w->Combo1->currentIndex(), 0);
    // Option3D1[0] is Current Bank and Option3D1[1] is All Banks.
    EXPECT_TRUE(w->Option3D1[0]->isChecked()) << "Current Bank at start";
    EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);

    struct Case {
        const char* column;
        const char* text;
        QList<int> tag_rows;  // marked rows of the tag column
        QList<int> freq_rows; // marked rows of the frequency column
    };
    const Case cases[] = {
        {"Alpha Tag", "fire", {1, 2, 4}, {}}, // case ignored
        {"Frequency", "145", {}, {1, 2, 4}},  // any part of the cell
        {"Alpha Tag", "", {1, 2, 3, 4}, {}},  // every cell with text, no empty one
        {"Alpha Tag", "DEPT ", {2}, {}},      // the blank inside the trimmed text only
        {"Alpha Tag", "FIRE ", {1, 2}, {}},   // "  FIRE  " trims to "FIRE"
        {"Alpha Tag", "AMBULANCE", {}, {}},
    };
    // Each case runs Find again on the same cells, and the expected lists show that the earlier
    // case's marks are gone. For example, "DEPT " marks only row 2, because "fire dept 2" has a
    // blank after DEPT and "FIRE DEPT" ends there.
    for (const Case& c : cases) {
        find(w, QLatin1String(c.column), QLatin1String(c.text));
        // Rows 5 and 6 are empty: no text, however empty, is found in them.
        EXPECT_EQ(marked_rows(bank(0), 2), c.tag_rows) << c.column << " '" << c.text << "'";
        EXPECT_EQ(marked_rows(bank(0), 1), c.freq_rows) << c.column << " '" << c.text << "'";
    }
    // g_doc_modified stays 0 across all six searches.
    EXPECT_EQ(g_doc_modified, 0) << "Find edits nothing";
    // The window may take the focus back only after the click, so the check polls for up to 5000
    // ms.
    EXPECT_TRUE(w->isActiveWindow() ||
                testing_support::wait_for([w] { return w->isActiveWindow(); }, 5000))
        << "the focus comes back to the window";
}

// Replace changes the cells Find marks, with the same case rule, marks none
// of them, and says so when it found nothing to replace.
TEST_F(FindReplace, ReplaceChangesWhatFindMarksAndSaysWhenNothingWasReplaced) {
    put(0, 1, "145.5000", "FIRE DEPT");
    put(0, 2, "146.0000", "fire dept");
    put(0, 3, "147.0000", "POLICE");
    put(0, 4, "148.0000", "  FIRE  ");
    // Opened from Edit > Replace; the column is chosen once and used for all cases.
    frm_find* w = open("Edit > Replace");
    ASSERT_NE(w, nullptr);
    choose_column(w, QStringLiteral("Alpha Tag"));

    struct Case {
        const char* find;
        const char* by;
        QList<int> marked; // what Find marks for the same text
        const char* rows[4];
        int modified;
        bool says_nothing_replaced;
    };
    // The cases run in order on the same cells, so each starts from the texts the previous case
    // left. For example, the "FIRE" case finds cells that already read "Fire".
    const Case cases[] = {
        // An empty text replaces nothing (Find would mark every cell).
        {"", "X", {1, 2, 3, 4}, {"FIRE DEPT", "fire dept", "POLICE", "  FIRE  "}, 0, true},
        {"ambulance", "X", {}, {"FIRE DEPT", "fire dept", "POLICE", "  FIRE  "}, 0, true},
        // "  FIRE  " trims to "FIRE": Find does not mark it, Replace leaves it.
        {"FIRE ", "Fire ", {1, 2}, {"Fire DEPT", "Fire dept", "POLICE", "  FIRE  "}, 1, false},
        {"fire", "Fire", {1, 2, 4}, {"Fire DEPT", "Fire dept", "POLICE", "  Fire  "}, 1, false},
        // Found and replaced by the same text: no change, nothing to say.
        {"FIRE", "Fire", {1, 2, 4}, {"Fire DEPT", "Fire dept", "POLICE", "  Fire  "}, 0, false},
        // The untrimmed text stays.
        {"dept", "", {1, 2}, {"Fire ", "Fire ", "POLICE", "  Fire  "}, 1, false},
    };
    for (const Case& c : cases) {
        type(w->Text1, QLatin1String(c.find));
        click(w->Command1);
        // Find runs first, so its marks can be compared with what Replace then changes.
        EXPECT_EQ(marked_rows(bank(0), 2, 4), c.marked) << c.find;

        // Cleared before each Replace so the flag reflects this case alone; it reads 1 after any
        // change, not the number of cells changed.
        g_doc_modified = 0;
        type(w->Text2, QLatin1String(c.by));
        {
            // ScriptedDialogs answers message boxes within this scope, and the "nothing was
            // replaced" message is expected only in cases that replace nothing.
            ScriptedDialogs dialogs;
            if (c.says_nothing_replaced)
                dialogs.expect_message(QStringLiteral("nothing was replaced"));
            click(w->Command2);
        }
        for (int row = 1; row <= 4; ++row)
            EXPECT_EQ(bank(0)->TextMatrix(row, 2), QLatin1String(c.rows[row - 1]))
                << c.find << " row " << row;
        EXPECT_EQ(g_doc_modified, c.modified) << c.find;
        // Replace takes away every mark the Find above set.
        EXPECT_TRUE(marked_rows(bank(0), 2).isEmpty()) << "replaced cells are not marked";
    }
}

TEST_F(FindReplace, EnterInEitherBoxRunsFind) {
    put(0, 1, "145.5000", "FIRE");
    frm_find* w = open();
    ASSERT_NE(w, nullptr);
    choose_column(w, QStringLiteral("Alpha Tag"));
    type(w->Text2, QStringLiteral("NEW"));
    type(w->Text1, QStringLiteral("fir"));
    // Return in the replace box runs Find with the find box's "fir", which marks FIRE in row 1;
    // the replace box keeps NEW.
    QTest::keyClick(w->Text2, Qt::Key_Return);
    EXPECT_TRUE(marked(bank(0), 1, 2));
    EXPECT_EQ(bank(0)->TextMatrix(1, 2), "FIRE") << "Enter does not replace";
    EXPECT_EQ(w->Text2->text(), "NEW");

    type(w->Text1, QStringLiteral("zz"));
    // Key_Enter is the keypad key. The new search for "zz" matches nothing and takes away row 1's
    // mark.
    QTest::keyClick(w->Text1, Qt::Key_Enter);
    EXPECT_FALSE(marked(bank(0), 1, 2));
    EXPECT_EQ(w->Text1->text(), "zz");
}

TEST_F(FindReplace, AllBanksPassesOverEmptyBanksAndClosingTakesEveryMarkAway) {
    put(0, 1, "145.5000", "TOWER");
    put(3, 2, "118.1000", "tower 2");
    put(40, 1, "121.5000", "TOWER X"); // the grid beyond the last bank
    // A colour that a restyle would take away, on a bank without channels.
    bank(7)->setTextMatrix(1, 2, QStringLiteral("TOWER"));
    bank(7)->setRow(1);
    bank(7)->setCol(2);
    bank(7)->setCellBackColor(0x0000FF);
    frm_find* w = open();
    ASSERT_NE(w, nullptr);
    // Switches to All Banks before searching.
    click(w->Option3D1[1]);
    ASSERT_TRUE(w->Option3D1[1]->isChecked());
    find(w, QStringLiteral("Alpha Tag"), QStringLiteral("tower"));
    EXPECT_TRUE(marked(bank(0), 1, 2));
    EXPECT_TRUE(marked(bank(3), 2, 2));
    EXPECT_TRUE(marked(bank(40), 1, 2));
    bank(7)->setRow(1);
    bank(7)->setCol(2);
    EXPECT_EQ(bank(7)->CellBackColor(), 0x0000FF)
        << "an empty bank is neither searched nor restyled";
    // Searching all banks brings none of the other grids into view.
    for (int b = 1; b <= g_bank_count; ++b)
        EXPECT_TRUE(bank(b)->isHidden()) << "bank " << b << " stays behind the one on view";
    EXPECT_TRUE(bank(0)->isVisible());

    // The current bank alone: bank 3 keeps its mark.
    click(w->Option3D1[0]);
    // "nothing" matches no tag, and this search clears bank 0's marks because bank 0 is the
    // current bank.
    find(w, QStringLiteral("Alpha Tag"), QStringLiteral("nothing"));
    EXPECT_FALSE(marked(bank(0), 1, 2));
    EXPECT_TRUE(marked(bank(3), 2, 2));

    // Replace in all banks; the empty bank is left alone.
    click(w->Option3D1[1]);
    type(w->Text1, QStringLiteral("TOWER"));
    type(w->Text2, QStringLiteral("TWR"));
    // TOWER, tower and TOWER X all change, since case is ignored; bank 7 keeps its text.
    click(w->Command2);
    EXPECT_EQ(bank(0)->TextMatrix(1, 2), "TWR");
    EXPECT_EQ(bank(40)->TextMatrix(1, 2), "TWR X");
    EXPECT_EQ(bank(3)->TextMatrix(2, 2), "TWR 2") << "case ignored, as Find ignores it";
    EXPECT_EQ(bank(7)->TextMatrix(1, 2), "TOWER");
    EXPECT_EQ(g_doc_modified, 1);

    // Sets a fresh mark on bank 3, so the test can see that closing the window removes it.
    find(w, QStringLiteral("Alpha Tag"), QStringLiteral("t"));
    EXPECT_TRUE(marked(bank(3), 2, 2));
    // QPointer turns null when the window is deleted, and the wait below relies on that.
    QPointer<frm_find> gone(w);
    w->close();
    ASSERT_TRUE(testing_support::wait_for([&] { return gone.isNull(); }, 5000));
    for (int b : {0, 3, 40})
        EXPECT_TRUE(marked_rows(bank(b), 2).isEmpty()) << "bank " << b;
    for (int b = 1; b <= g_bank_count; ++b)
        EXPECT_TRUE(bank(b)->isHidden()) << "bank " << b;
}

TEST_F(FindReplace, EachFindActsOnTheBankCurrentAtTheClick) {
    // Both banks hold the same tag, so only the current bank decides what is marked.
    put(0, 1, "145.5000", "BASE");
    put(1, 1, "146.5000", "BASE");
    frm_find* w = open();
    ASSERT_NE(w, nullptr);
    find(w, QStringLiteral("Alpha Tag"), QStringLiteral("base"));
    EXPECT_TRUE(marked(bank(0), 1, 2));
    EXPECT_FALSE(marked(bank(1), 1, 2));

    // Clicking tab 2 puts bank 1 on view.
    click_tab(2);
    ASSERT_EQ(g_current_conv_grid, 1);
    // Command1 alone reruns Find with the column and text still in the window.
    click(w->Command1);
    EXPECT_TRUE(marked(bank(1), 1, 2));
    EXPECT_TRUE(marked(bank(0), 1, 2)) << "a Current Bank search clears only its own grid";
}

TEST_F(FindReplace, EveryEntryShowsTheOneWindowAndNoGridMeansNothing) {
    // Ctrl+F on the main window.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // Ctrl+F is sent to the main window, which is active at this point.
    QTest::keyClick(form.get(), Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(testing_support::wait_for([] { return frm_find::loaded() != nullptr; }, 5000));
    frm_find* w = frm_find::loaded();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    type(w->Text1, QStringLiteral("kept"));
    // (This model's grid pop-up has no Find or Replace entry.)
    for (const char* entry : {"Edit > Replace", "Edit > Find"}) {
        // Each menu entry returns the same window and keeps the typed text.
        EXPECT_EQ(open(entry), w) << entry;
        EXPECT_EQ(w->Text1->text(), "kept") << entry;
    }

    // No grid on view: the buttons do nothing (the list keeps its entries).
    put(0, 1, "145.5000", "BASE");
    // With both current-grid indexes at -1, no grid is on view.
    g_current_conv_grid = -1;
    g_current_trunk_grid = -1;
    find(w, QStringLiteral("Alpha Tag"), QStringLiteral("base"));
    type(w->Text2, QStringLiteral("X"));
    click(w->Command2);
    EXPECT_FALSE(marked(bank(0), 1, 2));
    EXPECT_EQ(bank(0)->TextMatrix(1, 2), "BASE");
    EXPECT_EQ(g_doc_modified, 0);
}

TEST(FindColumnList, TalkgroupGridOrNothing) {
    // These globals are saved here and restored at the end.
    const int conv = g_current_conv_grid, trunk = g_current_trunk_grid;
    const QString alpha = g_col_alpha;
    g_col_alpha = QStringLiteral("Alpha Tag");
    g_current_conv_grid = -1;
    // Only a talkgroup grid is current, so the list holds "Talkgroup" followed by the g_col_alpha
    // caption.
    g_current_trunk_grid = 2;
    {
        frm_find w;
        w.Form_Load();
        ASSERT_EQ(w.Combo1->count(), 2);
        EXPECT_EQ(w.Combo1->itemText(0), "Talkgroup");
        EXPECT_EQ(w.Combo1->itemText(1), "Alpha Tag");
        g_current_conv_grid = 4;
        // A second init_combo call, with a channel grid now current, leaves the list as it was.
        w.init_combo();
        EXPECT_EQ(w.Combo1->itemText(0), "Talkgroup") << "filled once";
    }
    g_current_conv_grid = -1;
    g_current_trunk_grid = -1;
    {
        frm_find w;
        w.Form_Load();
        // With no grid current, the list stays empty.
        EXPECT_EQ(w.Combo1->count(), 0);
    }
    g_current_conv_grid = conv;
    g_current_trunk_grid = trunk;
    g_col_alpha = alpha;
}

} // namespace

namespace {

// A trunking member's start-up: the talkgroup grid on view beside the bank
// grids.
class FindOnTrunkingModel : public OtherMemberTest {
protected:
    void SetUp() override {
        OtherMemberTest::SetUp();
        // Unlike in FindReplace, tool windows are registered after the base SetUp.
        tools::register_tool_windows();
    }
    void TearDown() override {
        if (frm_find* w = frm_find::loaded()) w->close();
        EXPECT_TRUE(testing_support::wait_for([] { return frm_find::loaded() == nullptr; }, 5000));
        OtherMemberTest::TearDown();
        g_tool_windows = ToolWindows{};
    }
    static bool marked(FlexGrid* grid, int row, int col) {
        // Moves the grid's current cell and leaves it there, unlike FindReplace::marked.
        grid->setRow(row);
        grid->setCol(col);
        return grid->CellBackColor() == kSearchMarkColor;
    }
};

TEST_F(FindOnTrunkingModel, AllBanksFindSearchesTheTalkgroupGridOnViewAndReplaceLeavesIt) {
    start("Velk300");
    ASSERT_TRUE(g_has_trunking);
    show_window();
    // The test writes to convgrid[2] and trunkgrid[0] while both current indexes are 0; the All
    // Banks search still reaches convgrid[2].
    FlexGrid* channels = form->convgrid[2];
    FlexGrid* talkgroups = form->trunkgrid[0];
    ASSERT_NE(channels, nullptr);
    ASSERT_NE(talkgroups, nullptr);
    ASSERT_EQ(g_col_alpha, "Alpha Tag");
    channels->setTextMatrix(1, 1, QStringLiteral("851.0125"));
    channels->setTextMatrix(1, 2, QStringLiteral("DISPATCH"));
    talkgroups->setTextMatrix(1, 1, QStringLiteral("1001"));
    talkgroups->setTextMatrix(1, 2, QStringLiteral("DISPATCH TG"));
    g_current_conv_grid = 0;
    g_current_trunk_grid = 0;

    QAction* entry = form->menu_entry(QStringLiteral("Edit > Find"));
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->isEnabled());
    entry->trigger();
    frm_find* w = frm_find::loaded();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    // The channel grid's columns come first even though a talkgroup grid is current too.
    EXPECT_EQ(w->Combo1->itemText(0), "Frequency") << "the channel grid comes first";
    // Clicks All Banks near its left edge.
    QTest::mouseClick(w->Option3D1[1], Qt::LeftButton, {},
                      QPoint(8, w->Option3D1[1]->height() / 2));
    w->Combo1->setFocus();
    // One Down from Frequency at index 0 reaches "Alpha Tag".
    QTest::keyClick(w->Combo1, Qt::Key_Down);
    ASSERT_EQ(w->Combo1->currentText(), "Alpha Tag");
    w->Text1->setFocus();
    QTest::keyClicks(w->Text1, QStringLiteral("dispatch"));
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    EXPECT_TRUE(marked(channels, 1, 2));
    // Because case is ignored, "dispatch" marks both DISPATCH and DISPATCH TG.
    EXPECT_TRUE(marked(talkgroups, 1, 2)) << "Find in all banks searches the talkgroup grid";

    // Text2 has no focus here; keyClicks sends the keys straight to the widget it is given.
    QTest::keyClicks(w->Text2, QStringLiteral("DISP"));
    w->Text1->clear();
    // Replacing "DISPATCH" in all banks turns the channel's DISPATCH into DISP but leaves the
    // talkgroup's "DISPATCH TG" unchanged.
    QTest::keyClicks(w->Text1, QStringLiteral("DISPATCH"));
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    EXPECT_EQ(channels->TextMatrix(1, 2), "DISP");
    EXPECT_EQ(talkgroups->TextMatrix(1, 2), "DISPATCH TG") << "Replace in all banks leaves it";
    EXPECT_TRUE(marked(talkgroups, 1, 2)) << "nor is it restyled";

    // Closing clears the talkgroup grid on view too.
    QPointer<frm_find> gone(w);
    w->close();
    ASSERT_TRUE(testing_support::wait_for([&] { return gone.isNull(); }, 5000));
    EXPECT_FALSE(marked(talkgroups, 1, 2));
    EXPECT_FALSE(marked(channels, 1, 2));

    // The current bank alone: the talkgroup grid is replaced in as well.
    entry->trigger();
    // The window is reopened from the same menu entry.
    w = frm_find::loaded();
    ASSERT_NE(w, nullptr);
    // The index and texts are set directly, without key presses.
    w->Combo1->setCurrentIndex(1);
    w->Text1->setText(QStringLiteral("TG"));
    w->Text2->setText(QStringLiteral("GROUP"));
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    // "TG" in "DISPATCH TG" is replaced by GROUP.
    EXPECT_EQ(talkgroups->TextMatrix(1, 2), "DISPATCH GROUP");
}

} // namespace
