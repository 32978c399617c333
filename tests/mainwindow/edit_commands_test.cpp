// The Edit, Options and pop-up menu commands: what reaches the grid engine,
// the questions around it, Paste Frequencies, Paste Bank, the duplicate
// modes and the numbering after a sort.

#include "editor_fixture.h"

#include "platform/clipboard.h"

#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

namespace {

using testing_support::ScriptedDialogs;

// Turns a header caption into a column index, so the tests do not depend on column order; the Fill
// Series test asserts the result is above zero before using it.
int col(FlexGrid* grid, const char* caption) {
    return gridedit::g_get_colnum(grid, QLatin1String(caption));
}

void select(FlexGrid* g, int row, int c, int row_sel, int col_sel) {
    g->setRow(row);
    g->setCol(c);
    g->setRowSel(row_sel);
    g->setColSel(col_sel);
}

} // namespace

class EditCommands : public EditorTest {
protected:
    // Finds the menu entry by its "Menu > Item" path and clicks it; the tests assert the result is
    // true before they check what the command changed.
    bool click(const QString& path) { return form->click_menu(form->menu_entry(path)); }
    // Copies the item texts in list order, so a whole list widget can be filtered, counted or
    // compared as a QStringList.
    QStringList list(const QListWidget* l) const {
        QStringList out;
        for (int i = 0; i < l->count(); ++i)
            out << l->item(i)->text();
        return out;
    }
};

// Edit menu and cell pop-up items that hand the current grid to the engine:
// each is clicked through the menus on rows 1..3 (145, 146, 147 MHz).
TEST_F(EditCommands, ClipboardAndLineItemsReachTheGrid) {
    // One menu command, what column 1 of rows 1..4 must hold afterwards, and whether the command
    // must set g_doc_modified.
    struct Case {
        const char* path;
        std::array<const char*, 4> rows; // column 1 of rows 1..4 afterwards
        bool modified;
    } cases[] = {
        {"Edit > Delete", {"", "146.00000", "147.00000", ""}, true},
        {"Edit > Cut", {"", "146.00000", "147.00000", ""}, true},
        {"Edit > Shift Down   CTRL-D", {"146.00000", "145.00000", "147.00000", ""}, true},
        {"Edit > Shift Up   CTRL-U", {"145.00000", "146.00000", "147.00000", ""}, false},
        {"popup > Delete", {"", "146.00000", "147.00000", ""}, true},
        {"popup > Insert Line", {"", "145.00000", "146.00000", "147.00000"}, true},
    };
    // Each case starts again from the same three lines (145, 146 and 147 in rows 1..3) with the
    // modified flag at 0, so no case depends on the one before it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // The grid is cleared first because Insert Line and Shift Down move lines; Insert Line,
        // for example, pushes 147.00000 down into row 4.
        gridedit::clear_grid(bank(0));
        put(0, 1, QStringLiteral("145.00000"), QStringLiteral("A"));
        put(0, 2, QStringLiteral("146.00000"), QStringLiteral("B"));
        put(0, 3, QStringLiteral("147.00000"), QStringLiteral("C"));
        // Only the single cell at row 1, column 1 is selected, so every command acts on the line
        // of 145.00000.
        select(bank(0), 1, 1, 1, 1);
        // The flag is reset just before the click, so the check below reflects only this command;
        // Shift Up on row 1 moves nothing and must leave it at 0.
        g_doc_modified = 0;
        ASSERT_TRUE(click(QLatin1String(c.path)));
        for (int r = 0; r < 4; ++r)
            EXPECT_EQ(freq(0, r + 1), QLatin1String(c.rows[r])) << "row " << r + 1;
        EXPECT_EQ(g_doc_modified, c.modified ? 1 : 0);
    }
    // Copy Line and Paste Line move a whole line through the clipboard.
    select(bank(0), 2, 1, 2, 1);
    // After the last case (Insert Line), row 2 holds 145.00000 with tag "A", so that is the line
    // copied; row 10 is empty.
    ASSERT_TRUE(click(QStringLiteral("Edit > Copy Line")));
    select(bank(0), 10, 1, 10, 1);
    ASSERT_TRUE(click(QStringLiteral("Edit > Paste Line")));
    // Both the frequency and the tag column must match, which shows the whole line was pasted, not
    // just the cell.
    EXPECT_EQ(freq(0, 10), freq(0, 2));
    EXPECT_EQ(bank(0)->TextMatrix(10, 2), bank(0)->TextMatrix(2, 2));
    // List2 keeps entries from every command run in this test; exactly one of them may contain
    // "cut FREQ", where FREQ is the Label2[1] text set in the fixture.
    EXPECT_EQ(list(form->List2).filter(QStringLiteral("cut FREQ")).size(), 1);
}

TEST_F(EditCommands, ClearCurrentGridAsksAndMarksTheDataModified) {
    // No runs before Yes: No must leave row 5 filled and the flag at 0, and Yes must then empty
    // row 5 and set the flag to 1.
    for (int answer : {platform::kAnswerNo, platform::kAnswerYes}) {
        put(0, 5, QStringLiteral("145.50000"));
        g_doc_modified = 0;
        ScriptedDialogs dialogs;
        // The answer passed here is what the scripted question returns to the command.
        dialogs.expect_message(QStringLiteral("All data in current grid will be lost, Continue?"),
                               answer);
        ASSERT_TRUE(click(QStringLiteral("Edit > Clear Current Grid")));
        // Checks that the scripted question was really asked before the grid is inspected.
        dialogs.verify();
        EXPECT_EQ(freq(0, 5).isEmpty(), answer == platform::kAnswerYes);
        EXPECT_EQ(g_doc_modified, answer == platform::kAnswerYes ? 1 : 0);
        // The first question asked must carry this title as well as the expected text.
        EXPECT_EQ(dialogs.asked().front().title, QStringLiteral("Data Loss Warning"));
    }
}

// In the first case only 145.5, 118.1 and 446.00625 are written, from row 3 on. Starting at row
// 49, four frequencies leave only rows 49 and 50, so two are written and the message reports the
// other two.
TEST_F(EditCommands, PasteFrequencies) {
    struct Case {
        const char* path;
        int start_row;
        QString clipboard;
        int written; // rows written into column 1
        bool multi;
        const char* left_out = ""; // the message for rows that did not fit
    } cases[] = {
        {"Edit > Paste Frequencies", 3, QStringLiteral("145.5 x 118.1\r\n446.00625 67.0"), 3,
         false},
        {"Edit > Paste Frequencies", 49, QStringLiteral("145.5 146.5 147.5 148.5"), 2, false,
         "2 of 4 rows did not fit"},
        {"Paste Multi Banks", 1, QStringLiteral("145.5\t118.1"), 0, true},
        {"popup > Paste Frequencies", 1, QStringLiteral("433.925"), 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        gridedit::clear_grid(bank(0));
        select(bank(0), c.start_row, 1, c.start_row, 1);
        // The button caption is set here and checked unchanged after the paste, so the command
        // must not leave its caption altered.
        form->Command2->setText(QStringLiteral("single"));
        platform::set_clipboard_text(c.clipboard);
        g_doc_modified = 0;
        {
            ScriptedDialogs dialogs;
            // Only the case that overflows the grid scripts a message; the other cases script
            // none.
            if (*c.left_out) dialogs.expect_message(QLatin1String(c.left_out));
            // Paste Multi Banks is reached through edit_command with index 6 instead of a menu
            // path, and writes no rows.
            if (c.multi) // the caption other family members give an Edit item
                form->edit_command(QLatin1String(c.path), 6);
            else
                ASSERT_TRUE(click(QLatin1String(c.path)));
        }
        // List1 holds the frequencies the paste found, and Label8 must show how many there are.
        const QStringList found = list(form->List1);
        EXPECT_EQ(form->Label8->text(), QString::number(found.size()));
        int written = 0;
        // Counts the found entries that landed in consecutive rows from the start row; the bound
        // keeps the overflow case from reading past the grid's last row.
        for (int i = 0; i < found.size(); ++i)
            if (c.start_row + i < bank(0)->Rows() && freq(0, c.start_row + i) == found[i])
                ++written;
        EXPECT_EQ(written, c.written);
        // The used-row count must equal the written count, so nothing was placed anywhere else in
        // the bank.
        EXPECT_EQ(gridedit::count_used_rows(bank(0)), c.written);
        // The document counts as modified only when at least one row was written, which leaves the
        // Multi Banks case at 0.
        EXPECT_EQ(g_doc_modified, c.written ? 1 : 0);
        EXPECT_EQ(form->Command2->text(), QStringLiteral("single"));
        // Afterwards the clipboard holds the found frequencies, each followed by CRLF: one
        // frequency f gives "f\r\n".
        EXPECT_EQ(platform::clipboard_text(), found.join(QStringLiteral("\r\n")) + "\r\n");
        EXPECT_EQ(form->List2->item(form->List2->count() - 1)->text(),
                  QStringLiteral("freq pasted FREQ"));
    }
    // 67.0 is a CTCSS tone, "x" no frequency: neither is taken.
    EXPECT_EQ(g_talkgroup_rows, g_channels_per_bank);
}

TEST_F(EditCommands, PasteBankCopiesTheChannelsNotTheName) {
    QTreeWidget* tree = form->TreeView2;
    // Makes a top-level tree node whose UserRole data is its key. As the checks below show, BNK001
    // stands for bank 0 and BNK003 for bank 2, while SRC000 is no bank.
    auto node = [&](const char* key) {
        auto* item = new QTreeWidgetItem(tree, {QLatin1String(key)});
        item->setData(0, Qt::UserRole, QLatin1String(key));
        return item;
    };
    QTreeWidgetItem* b1 = node("BNK001");
    QTreeWidgetItem* b3 = node("BNK003");
    QTreeWidgetItem* other = node("SRC000");
    put(0, 1, QStringLiteral("145.50000"), QStringLiteral("SOURCE"));
    g_bank_names[2] = QStringLiteral("Target");
    g_bank_category[0] = QStringLiteral("Air");

    // Nothing copied yet, or a node that is no bank: nothing happens.
    tree->setCurrentItem(b3);
    // Paste before any Copy must leave bank 2 untouched.
    ASSERT_TRUE(click(QStringLiteral("popup_browser > Paste Bank")));
    EXPECT_TRUE(freq(2, 1).isEmpty());
    tree->setCurrentItem(other);
    ASSERT_TRUE(click(QStringLiteral("popup_browser > Copy Bank")));
    // Copy on a node that is no bank keeps the source at -1.
    EXPECT_EQ(form->m_copy_bank_from, -1);

    tree->setCurrentItem(b1);
    ASSERT_TRUE(click(QStringLiteral("popup_browser > Copy Bank")));
    EXPECT_EQ(form->m_copy_bank_from, 0);
    // Pasting a bank onto itself leaves m_copy_bank_to at 0. The test resets it to -1 by hand, so
    // the check after the real paste shows that the paste set it back to -1.
    ASSERT_TRUE(click(QStringLiteral("popup_browser > Paste Bank"))); // onto itself
    EXPECT_EQ(form->m_copy_bank_to, 0);
    form->m_copy_bank_to = -1;

    tree->setCurrentItem(b3);
    g_doc_modified = 0;
    ASSERT_TRUE(click(QStringLiteral("popup_browser > Paste Bank")));
    EXPECT_EQ(freq(2, 1), QStringLiteral("145.50000"));
    // The target keeps its own name, "Target", but takes the source's category, "Air", along with
    // the channels.
    EXPECT_EQ(g_bank_names[2], QStringLiteral("Target"));
    EXPECT_EQ(g_bank_category[2], QStringLiteral("Air"));
    EXPECT_EQ(g_doc_modified, 1);
    EXPECT_EQ(form->m_copy_bank_to, -1);
    // The source index is kept after a paste, so the same bank can be pasted again without another
    // Copy.
    EXPECT_EQ(form->m_copy_bank_from, 0);

    // Onto a bank with data: only after Yes.
    put(0, 1, QStringLiteral("118.10000"));
    for (int answer : {platform::kAnswerNo, platform::kAnswerYes}) {
        ScriptedDialogs dialogs;
        dialogs.expect_message(QStringLiteral("Bank not empty. Ok to overwrite?"), answer);
        ASSERT_TRUE(click(QStringLiteral("popup_browser > Paste Bank")));
        dialogs.verify();
        EXPECT_EQ(freq(2, 1), answer == platform::kAnswerYes ? QStringLiteral("118.10000")
                                                        : QStringLiteral("145.50000"));
    }
}

TEST_F(EditCommands, SortFrequenciesRenumbersByTheNumberingScheme) {
    struct Case {
        int scheme, bank, base;
        const char* first;
    } cases[] = {{0, 3, 0, "150"}, {1, 3, 0, "0"}, {2, 3, 0, "300"}, {2, 3, 1, "301"}};
    // The global numbering scheme is saved so it can be restored after the loop, since the cases
    // change it.
    const int numbering = g_channel_numbering;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        g_channel_numbering = c.scheme;
        g_channel_number_base = c.base;
        g_current_bank = g_current_conv_grid = c.bank;
        gridedit::clear_grid(bank(c.bank));
        // Two lines out of order, with gaps: the sort must pack them into rows 1 and 2 in
        // ascending order and leave row 3 empty.
        put(c.bank, 4, QStringLiteral("446.00000"));
        put(c.bank, 9, QStringLiteral("145.00000"));
        // Clearing the sort state gives each case the same starting point.
        g_sort_dir.clear();
        ASSERT_TRUE(click(QStringLiteral("Options > Sort Frequencies")));
        EXPECT_EQ(freq(c.bank, 1), QStringLiteral("145.00000"));
        EXPECT_EQ(freq(c.bank, 2), QStringLiteral("446.00000"));
        EXPECT_TRUE(freq(c.bank, 3).isEmpty());
        // Column 0 of row 1 holds the channel number that the sort wrote.
        EXPECT_EQ(bank(c.bank)->TextMatrix(1, 0), QLatin1String(c.first));
    }
    g_channel_numbering = numbering;
    g_channel_number_base = 0;
}

TEST_F(EditCommands, FillSeriesColumnsDifferBetweenOptionsAndPopUp) {
    FlexGrid* grid = bank(0);
    const int dmr = col(grid, "DMR Color");
    ASSERT_GT(dmr, 0);
    put(0, 1, QStringLiteral("145.00000"));
    grid->setTextMatrix(1, dmr, QStringLiteral("1"));
    // Selects rows 1..4 of the DMR column; row 1 holds 1 and the other rows are empty.
    select(grid, 1, dmr, 4, dmr);
    {
        ScriptedDialogs dialogs;
        dialogs.expect_message(QStringLiteral("Fill series only works in Alpha Tag Columns"));
        ASSERT_TRUE(click(QStringLiteral("Options > Fill Series")));
    }
    // The Options item refuses this column, so row 2 stays empty. The pop-up item then fills it as
    // a series 1, 2, 3, 4, which puts 4 in row 4.
    EXPECT_TRUE(grid->TextMatrix(2, dmr).isEmpty());
    ASSERT_TRUE(click(QStringLiteral("popup > Fill Series")));
    EXPECT_EQ(grid->TextMatrix(4, dmr), QStringLiteral("4"));
}

TEST_F(EditCommands, DuplicateItemsSetTheFindMode) {
    QStringList opened;
    // Records g_find_mode each time the find window would open, so each menu item's mode can be
    // read back in order.
    g_tool_windows.find_enh = [&] { opened << QString::number(g_find_mode); };
    struct Case {
        int model;
        bool talkgroups;
        std::array<int, 4> modes; // items 0, 1, 3, 4
    } cases[] = {
        {101, false, {15, 16, 17, 18}},
        {101, true, {2, 6, 17, 18}},
        {300, false, {1, 5, 3, 7}},
    };
    for (const Case& c : cases) {
        g_model_code = c.model;
        // A current talkgroup grid (0) changes the modes of items 0 and 1 for model 101; -1 means
        // no talkgroup grid is current.
        g_current_trunk_grid = c.talkgroups ? 0 : -1;
        for (bool remove : {false, true}) {
            opened.clear();
            for (int index : {0, 1, 3, 4})
                remove ? form->mnu_options3_Click(index) : form->mnu_options2_Click(index);
            const QStringList expected{QString::number(c.modes[0]), QString::number(c.modes[1]),
                                       QString::number(c.modes[2]), QString::number(c.modes[3])};
            EXPECT_EQ(opened, expected) << c.model << " remove " << remove;
        }
    }
    // Find Duplicates counts 5001 among the newer models, Remove Duplicates does not.
    g_model_code = 5001;
    g_current_trunk_grid = -1;
    // For model 5001, Find gives mode 15 like model 101, while Remove gives mode 1 like model 300.
    form->mnu_options2_Click(0);
    EXPECT_EQ(g_find_mode, 15);
    form->mnu_options3_Click(0);
    EXPECT_EQ(g_find_mode, 1);
    // Puts back the model code that the fixture's model-101 setup uses.
    g_model_code = 101;
}

TEST_F(EditCommands, CasePopUpAndAlphaTagsMenus) {
    FlexGrid* grid = bank(0);
    const int tag = col(grid, "Alpha Tag");
    struct Case {
        const char* path;
        const char* result;
    } cases[] = {
        {"popup > Upper Case", "TOWER  NORTH"},
        {"popup > Lower Case", "tower  north"},
        {"popup > Proper Case", "Tower  North"},
        {"popup > Remove Double Space(s)", "tOwEr north"},
        {"popup > Mixed Case", "ToWeR  nOrTh"},
        {"Options > Alpha Tags > All Upper Case", "TOWER  NORTH"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // The tag is written again before every case, so each case transforms the same mixed-case
        // text.
        put(0, 1, QStringLiteral("145.00000"), QStringLiteral("tOwEr  north"));
        select(grid, 1, tag, 1, tag);
        ASSERT_TRUE(click(QLatin1String(c.path)));
        EXPECT_EQ(grid->TextMatrix(1, tag), QLatin1String(c.result));
    }
}

TEST_F(EditCommands, CheckDuplicateListsEveryBanksFrequencies) {
    put(0, 2, QStringLiteral("145.5"));
    put(12, 50, QStringLiteral("1296.125"));
    ASSERT_TRUE(click(QStringLiteral("popup > Check Duplicate")));
    ASSERT_EQ(form->List3->count(), 2);
    // The item data is 1000000 + bank × 1000 + row: bank 0 row 2 gives 1000002, and bank 12 row 50
    // gives 1012050.
    EXPECT_EQ(form->List3->item(0)->data(Qt::UserRole).toInt(), 1000002);
    EXPECT_EQ(form->List3->item(1)->data(Qt::UserRole).toInt(), 1012050);
    // Clicking an entry shows its number in Label12.
    emit form->List3->itemClicked(form->List3->item(1));
    EXPECT_EQ(form->Label12->text(), QStringLiteral("1012050"));
}

TEST_F(EditCommands, GuardsAndMessages) {
    // The windows of the editing tools are not linked in: their items stay off.
    for (const char* path : {"Edit > Find", "Edit > Bulk Edit", "Edit > Copy/Move/Swap Banks",
                             "Options > Easy Fill Channels", "popup_tab > Edit Banknames"})
        EXPECT_FALSE(form->menu_entry(QLatin1String(path))->isEnabled()) << path;

    // The cell pop-up without a current grid beeps and does nothing.
    g_current_grid = nullptr;
    // The pop-up command is called directly while g_current_grid is null; it must only beep once.
    const int beeps = platform::beep_count();
    form->popup_command(QStringLiteral("Delete"), 31);
    EXPECT_EQ(platform::beep_count(), beeps + 1);
    g_current_grid = bank(0);

    ScriptedDialogs dialogs;
    // The messages are scripted in the order of the calls below, one for each handler that gets a
    // caption it does not know.
    dialogs.expect_message(QStringLiteral("not defined7"))
        .expect_message(QStringLiteral("menu item not linked Odd"))
        .expect_message(QStringLiteral("not defined40"))
        .expect_message(QStringLiteral("no item assigned"))
        .expect_message(QStringLiteral("not de'ef"))
        .expect_message(QStringLiteral("Ok to remove empty banks?"), platform::kAnswerNo);
    form->edit_command(QStringLiteral("Odd"), 7);
    form->options_command(QStringLiteral("Odd"), 3);
    form->popup_command(QStringLiteral("Odd"), 40);
    form->bank_popup_command(QStringLiteral("Odd"), true);
    form->list_popup_command(QStringLiteral("Odd"));
    // The list pop-up handler puts the unknown caption "Odd" on the clipboard.
    EXPECT_EQ(platform::clipboard_text(), QStringLiteral("Odd"));
    put(5, 1, QStringLiteral("145.00000"));
    // Answering No to the question must keep bank 5's line, and Label10[1] must read 16
    // afterwards.
    ASSERT_TRUE(click(QStringLiteral("Edit > Remove Empty Banks")));
    EXPECT_EQ(freq(5, 1), QStringLiteral("145.00000"));
    EXPECT_EQ(form->Label10[1]->text(), QStringLiteral("16"));
}

// Remove Empty Banks answered Yes: each moved bank keeps its enabled flag,
// in the document and in the file written from it; freed banks are enabled.
TEST_F(EditCommands, RemoveEmptyBanksMovesEachBanksEnabledFlag) {
    put(1, 1, QStringLiteral("145.00000"), QStringLiteral("ONE"));
    put(3, 1, QStringLiteral("446.00625"), QStringLiteral("THREE"));
    g_bank_names[1] = QStringLiteral("One");
    g_bank_names[3] = QStringLiteral("Three");
    // Banks 0..3 are enabled 1, 0, 0, 1. Banks 0 and 2 are empty, so bank 1 moves to bank 0 and
    // bank 3 moves to bank 1, each taking its flag with it; the freed banks 2 and 3 end up
    // enabled.
    const char* enabled_before[] = {"1", "0", "0", "1"};
    for (int b = 0; b <= 3; ++b)
        g_bank_enabled[b] = QLatin1String(enabled_before[b]);
    {
        ScriptedDialogs dialogs;
        dialogs.expect_message(QStringLiteral("Ok to remove empty banks?"), platform::kAnswerYes);
        ASSERT_TRUE(click(QStringLiteral("Edit > Remove Empty Banks")));
    }
    EXPECT_EQ(freq(0, 1), QStringLiteral("145.00000"));
    EXPECT_EQ(freq(1, 1), QStringLiteral("446.00625"));
    const char* enabled_after[] = {"0", "1", "1", "1"};
    for (int b = 0; b <= 3; ++b)
        EXPECT_EQ(g_bank_enabled[b], QLatin1String(enabled_after[b])) << b;

    QFile file(save_copy(QStringLiteral("moved.hmf")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // Each bank line of the saved file gives the bank index, its name and its enabled flag after
    // the move: One is bank 0 with flag 0, and Three is bank 1 with flag 1.
    EXPECT_TRUE(text.contains("[C-BANK],0,One,0\r\n"));
    EXPECT_TRUE(text.contains("[C-BANK],1,Three,1\r\n"));
}
