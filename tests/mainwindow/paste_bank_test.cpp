// Copy Bank and Paste Bank from the browser's pop-up menu: the target bank
// takes the copied channels under its own captions and channel numbers, and
// the result saves and opens again cell for cell.

#include "editor_fixture.h"

#include "platform/tree_view.h"
#include "receiver/dv1_browser_tree.h"

#include <QTreeWidget>

namespace {

using testing_support::ScriptedDialogs;

// Every cell of a grid, row by row.
QStringList cells_of(const FlexGrid* grid) {
    QStringList out;
    for (int r = 0; r < grid->Rows(); ++r) {
        QStringList row;
        for (int c = 0; c < grid->Cols(); ++c)
            row << grid->TextMatrix(r, c);
        out << row.join(QLatin1Char('|'));
    }
    return out;
}

} // namespace

class PasteBank : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        mod_scanner_specific::build_tree_dv1(form->TreeView2);
    }
    bool click(const char* path) { return form->click_menu(form->menu_entry(QLatin1String(path))); }
    void select_bank_node(int bank) {
        QTreeWidgetItem* node = platform::find_node(
            form->TreeView2, QStringLiteral("BNK-%1").arg(bank + 1, 3, 10, QLatin1Char('0')));
        ASSERT_NE(node, nullptr);
        form->TreeView2->setCurrentItem(node);
    }
};

TEST_F(PasteBank, TargetKeepsItsCaptionsAndSavesAndOpensCellForCell) {
    put(0, 1, QStringLiteral("145.50000"), QStringLiteral("TOWER"));
    put(0, 2, QStringLiteral("118.10000"), QStringLiteral("APPROACH"));
    put(0, 50, QStringLiteral("446.00625"), QStringLiteral("LAST ROW"));
    put(3, 7, QStringLiteral("433.92500"), QStringLiteral("OVERWRITTEN"));
    const QStringList source = cells_of(bank(0));
    const QStringList target_before = cells_of(bank(3));
    const bool target_hidden = bank(3)->isHidden();

    select_bank_node(0);
    ASSERT_TRUE(click("popup_browser > Copy Bank"));
    select_bank_node(3);
    {
        ScriptedDialogs dialogs;
        dialogs.expect_message(QStringLiteral("Bank not empty. Ok to overwrite?"), platform::kAnswerYes);
        ASSERT_TRUE(click("popup_browser > Paste Bank"));
    }

    // Row 0 (captions) and column 0 (channel numbers) stay the target's own;
    // every other cell is the source's.
    const QStringList pasted = cells_of(bank(3));
    ASSERT_EQ(pasted.size(), source.size());
    EXPECT_EQ(pasted[0], target_before[0]);
    for (int r = 1; r < pasted.size(); ++r) {
        QStringList expected = source[r].split(QLatin1Char('|'));
        expected[0] = target_before[r].split(QLatin1Char('|'))[0];
        EXPECT_EQ(pasted[r], expected.join(QLatin1Char('|'))) << "row " << r;
    }
    EXPECT_EQ(bank(3)->isHidden(), target_hidden) << "the pasted bank shows over the one on screen";
    EXPECT_EQ(g_doc_modified, 1);

    // Saved and opened again (no "grid save error:" box: the test program
    // fails any question it was not told of).
    const QString file = path(QStringLiteral("pasted.hmf"));
    {
        ScriptedDialogs dialogs;
        dialogs.expect_save_file(file);
        ASSERT_TRUE(click("File > Save As"));
    }
    EXPECT_EQ(g_doc_modified, 0);
    const QStringList saved_target = cells_of(bank(3)); // as the save's checks left them
    const QStringList saved_source = cells_of(bank(0));
    {
        ScriptedDialogs dialogs;
        dialogs.expect_open_file(file);
        ASSERT_TRUE(click("File > Open"));
    }
    EXPECT_EQ(cells_of(bank(3)), saved_target);
    EXPECT_EQ(cells_of(bank(0)), saved_source);
    EXPECT_EQ(bank(3)->TextMatrix(50, 2), QStringLiteral("LAST ROW"));
}
