// The numbering of the groups among the ticked frequencies.

#include "directory_converters/bank_converters_fixture.h"
#include "directory_converters/model0_fixture.h"

using testing_support::ScriptedDialogs;

// Model 250 fixture. key(g) and count(g) read rows 1 and 0 of group_table at slot g. Groups take
// slots 1 to 20, and slot 0 stays empty.
class GroupNumberingTest : public BankConvertersTest {
protected:
    void SetUp() override {
        BankConvertersTest::SetUp();
        if (HasFatalFailure()) return;
        open_as(250);
    }
    QString key(int g) const { return window->group_table[1][static_cast<size_t>(g)]; }
    QString count(int g) const { return window->group_table[0][static_cast<size_t>(g)]; }
    // A slot is free when its key is empty and its count is "0".
    void expect_free_from(int first) const {
        for (int g = first; g <= 20; ++g) {
            EXPECT_EQ(key(g), "") << g;
            EXPECT_EQ(count(g), "0") << g;
        }
    }
};

// The only row is unticked, so even slot 0 stays free.
TEST_F(GroupNumberingTest, NoTickedRowLeavesEverySlotFree) {
    frequency("155.00000", "A", "", "", "A", false);
    window->build_groupienumbers250();
    expect_free_from(0);
}

// Group keys take slots in the order they first appear among the ticked rows. Keys are compared
// with case, so "fire#/#dispatch" gets slot 3 apart from "Fire#/#Dispatch", which has count 2.
TEST_F(GroupNumberingTest, KeysAreNumberedInListOrderAndCounted) {
    frequency("155.00000", "a1", "", "", "Fire#/#Dispatch");
    frequency("155.10000", "x", "", "", "Law#/#Ops", false); // unticked: no part
    frequency("155.20000", "b1", "", "", "Law#/#Patrol");
    frequency("155.30000", "a2", "", "", "Fire#/#Dispatch");
    frequency("155.40000", "c1", "", "", "fire#/#dispatch"); // case tells apart
    window->build_groupienumbers250();
    EXPECT_EQ(key(1), "Fire#/#Dispatch");
    EXPECT_EQ(count(1), "2");
    EXPECT_EQ(key(2), "Law#/#Patrol");
    EXPECT_EQ(count(2), "1");
    EXPECT_EQ(key(3), "fire#/#dispatch");
    EXPECT_EQ(count(3), "1");
    expect_free_from(4);
    EXPECT_EQ(key(0), "");
}

// Out of 25 different keys, only K1 to K20 get slots. K21 and later get none.
TEST_F(GroupNumberingTest, OnlyTwentyGroupsAreNumbered) {
    for (int i = 1; i <= 25; ++i)
        frequency(QStringLiteral("155.%1").arg(i), "d", "", "", QStringLiteral("K%1").arg(i));
    window->build_groupienumbers250();
    for (int g = 1; g <= 20; ++g) {
        EXPECT_EQ(key(g), QStringLiteral("K%1").arg(g));
        EXPECT_EQ(count(g), "1");
    }
    for (int g = 1; g <= 20; ++g)
        EXPECT_NE(key(g), "K21");
}

// The second run does not keep the earlier numbers. B moves from slot 2 to slot 1, and slot 2
// becomes free.
TEST_F(GroupNumberingTest, ARunStartsFromAnEmptyTable) {
    QTreeWidgetItem* a = frequency("155.00000", "a", "", "", "A");
    QTreeWidgetItem* b = frequency("155.10000", "b", "", "", "B");
    window->build_groupienumbers250();
    EXPECT_EQ(key(2), "B");
    a->setCheckState(0, Qt::Unchecked);
    b->setCheckState(0, Qt::Checked);
    window->build_groupienumbers250();
    EXPECT_EQ(key(1), "B");
    EXPECT_EQ(count(1), "1");
    expect_free_from(2);
}

// A row with an empty key is counted in no group, so B takes slot 1.
TEST_F(GroupNumberingTest, AnEmptyKeyNamesNoGroup) {
    frequency("155.00000", "a", "", "", "");
    frequency("155.10000", "b", "", "", "B");
    window->build_groupienumbers250();
    EXPECT_EQ(key(1), "B");
    EXPECT_EQ(count(1), "1");
    expect_free_from(2);
}

// Model 0 numbers the groups before its conventional import: with
// "Auto-assign scanlist number per category" each row's scan list is "-"
// and its group's number.
class GroupNumberingModel0 : public Model0Test {};

// The full import runs with "Auto-assign scanlist number per category". Ticked rows fill grid rows
// from 1 in list order. Column 1 holds the frequency, and column 3 holds "-" plus the group's
// slot. The first key seen gets "-1", the second "-2".
TEST_F(GroupNumberingModel0, ScanListsPerCategoryThroughImport) {
    ScriptedDialogs dialogs;
    open_connected_model0();
    choose_county();
    window->Check15->setChecked(false);
    QTest::mouseClick(window->TypeOpt[1], Qt::LeftButton);
    click_box(window->TV1, node("c1s1"));
    click_box(window->TV1, node("c2s1"));
    window->option2[1]->setChecked(true);
    QTest::mouseClick(window->Command2, Qt::LeftButton);
    QApplication::processEvents();
    const FlexGrid& grid = editor.conv_grid;
    QStringList keys;
    int row = 0;
    for (int i = 0; i < window->ListView3->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = window->ListView3->topLevelItem(i);
        if (item->checkState(0) != Qt::Checked) continue;
        // Keys are gathered in first-seen order, the same order build_groupienumbers250 uses to
        // give out slots.
        if (!keys.contains(item->text(4))) keys << item->text(4);
        ++row;
        EXPECT_EQ(grid.TextMatrix(row, 1), item->text(0)) << row;
        EXPECT_EQ(grid.TextMatrix(row, 3),
                  QStringLiteral("-%1").arg(keys.indexOf(item->text(4)) + 1))
            << row;
    }
    // The two categories chosen give exactly two keys, held in slots 1 and 2.
    EXPECT_EQ(keys.size(), 2);
    EXPECT_EQ(window->group_table[1][1], keys.value(0));
    EXPECT_EQ(window->group_table[1][2], keys.value(1));
}
