// The older duplicate finders (pairwise, and talkgroups) and the lock-out
// review of the Enhanced Find window, on the bank grids of another family
// member: talkgroup grids beside the channel grids, lock-out and skip columns.

#include "find_enh_fixture.h"

#include "grid/grid_primitives.h"
#include "support/model_state_guard.h"

#include <QCheckBox>

#include <memory>

using testing_support::ScriptedDialogs;

namespace {

// Runs the Enhanced Find fixture as model 300 and adds talkgroup grids when a test asks for them.
// The grids are owned by talkgroup_grids, while form->trunkgrid holds only their raw pointers.
class FindOlderTest : public FindEnhTest {
protected:
    void SetUp() override {
        FindEnhTest::SetUp();
        // Set after the base SetUp and before the CTCSS column is looked up.
        g_model_code = 300;
        tone = gridedit::g_get_colnum(bank(0), QStringLiteral("CTCSS"));
        // put_tone writes into this column, so a grid without a CTCSS header stops the test here
        // instead of writing to column -1.
        ASSERT_GT(tone, 0);
    }
    void TearDown() override {
        // The form's entries are removed before the vector is cleared, because clearing frees the
        // grids those entries point to.
        for (int b = 0; b < static_cast<int>(talkgroup_grids.size()); ++b)
            form->trunkgrid.remove(b);
        talkgroup_grids.clear();
        FindEnhTest::TearDown();
    }

    // Talkgroup grids for banks 0 .. count - 1: "Talkgroup", "Alpha Tag",
    // "LockOut", 60 rows.
    void add_talkgroup_grids(int count) {
        for (int b = 0; b < count; ++b) {
            auto grid = std::make_unique<FlexGrid>();
            // Row 0 carries the headers, which leaves rows 1 to 60 for talkgroups; column 0 gets
            // no header.
            grid->setRows(61);
            grid->setCols(4);
            grid->setTextMatrix(0, 1, QStringLiteral("Talkgroup"));
            grid->setTextMatrix(0, 2, QStringLiteral("Alpha Tag"));
            grid->setTextMatrix(0, 3, QStringLiteral("LockOut"));
            // The form gets only the pointer; the grid stays owned by talkgroup_grids until
            // TearDown.
            form->trunkgrid.set(b, grid.get());
            talkgroup_grids.push_back(std::move(grid));
        }
    }
    // at() throws for a bank that add_talkgroup_grids did not create.
    FlexGrid* talkgroups(int b) { return talkgroup_grids.at(b).get(); }
    // Writes the frequency and tag through put, then the subtone into the CTCSS column found in
    // SetUp; the tag defaults to empty.
    void put_tone(int b, int row, const char* f, const char* t, const char* tag = "") {
        put(b, row, QLatin1String(f), QLatin1String(tag));
        bank(b)->setTextMatrix(row, tone, QLatin1String(t));
    }

    testing_support::ModelStateGuard guard;
    std::vector<std::unique_ptr<FlexGrid>> talkgroup_grids;
    int tone = -1;
};

} // namespace

// Frequencies compare by number, the "already listed" test by text; 0 and
// text without a number never match.
TEST_F(FindOlderTest, PairwiseFrequenciesCountTheRowsAndMarkTheLaterOnes) {
    // Banks 0, 1 and 3 hold 145.5 written two ways but as one number, so all three rows are
    // listed. Bank 2's "0" pair, its "abc" pair and bank 4's lone 146.0 are not listed.
    put(0, 1, QStringLiteral("145.5"), QStringLiteral("A"));
    put(1, 3, QStringLiteral("145.500"), QStringLiteral("B"));
    put(3, 2, QStringLiteral("145.5"), QStringLiteral("C"));
    put(2, 2, QStringLiteral("0"));
    put(2, 3, QStringLiteral("0"));
    put(2, 4, QStringLiteral("abc"));
    put(2, 5, QStringLiteral("abc"));
    put(4, 1, QStringLiteral("146.0"));
    frm_find_enh* w = open(5);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(rows(w), (QStringList{
                           "0|145.5||A|0 / Bank 0|0||c00001-*000",
                           "1|145.500||B|1 / Bank 1|2||c00003-b001",
                           "2|145.5||C|3 / Airport|1||c00002-b003",
                       }));
    click(w->Command6); // Select Dups compares the "Data:" texts in list order
    // Neighbours in list order are "145.5"/"145.500" and then "145.500"/"145.5". Neither pair has
    // equal text, so nothing is checked, although rows 0 and 2 read alike.
    EXPECT_EQ(checked_rows(w), (QList<int>{}));
}

TEST_F(FindOlderTest, ChannelLabelsAndTheCurrentBank) {
    // From the expected labels: numbering 1 gives row - 1 + base, so 2 or 3. Numbering 2 gives
    // bank × 100 + row - 1 = 102.
    struct Case {
        int numbering;
        int base;
        const char* label; // of bank 1, row 3
    } cases[] = {{1, 0, "2"}, {1, 1, "3"}, {2, 0, "102"}};
    for (const Case& c : cases) {
        g_channel_numbering = c.numbering;
        g_channel_number_base = c.base;
        // Each pass of the loop rewrites the same cells; only the numbering globals change between
        // passes.
        put(1, 3, QStringLiteral("145.5"));
        put(1, 5, QStringLiteral("145.5"));
        put(0, 1, QStringLiteral("145.5"));
        g_current_bank = 1;
        frm_find_enh* w = open(1);
        ASSERT_NE(w, nullptr);
        // Two rows, not three: with g_current_bank = 1, the bank 0 copy of 145.5 is left out.
        ASSERT_EQ(rows(w).size(), 2) << c.numbering;
        EXPECT_EQ(w->ListView1->topLevelItem(0)->text(5), QLatin1String(c.label)) << c.numbering;
    }
    // Only the base is put back to 0 here.
    g_channel_number_base = 0;
}

// With subtone: "Search" and no subtone never pair; two groups on one
// frequency are both listed, and Select Dups checks the second group's first
// row as well.
TEST_F(FindOlderTest, PairwiseWithSubtoneListsEachToneGroup) {
    // Banks 0 to 3 share one frequency but form two subtone groups, 67.0 and 71.9, each of two
    // rows.
    put_tone(0, 1, "145.5", "67.0", "A");
    put_tone(1, 1, "145.5", "67.0", "B");
    put_tone(2, 1, "145.5", "71.9", "C");
    put_tone(3, 1, "145.5", "71.9", "D");
    put_tone(4, 1, "146.0", "Search");
    put_tone(4, 2, "146.0", "Search");
    put_tone(5, 1, "147.0", "");
    put_tone(5, 2, "147.0", "");
    frm_find_enh* w = open(7);
    ASSERT_NE(w, nullptr);
    // The first field stays empty in this mode, unlike the numbered rows of the plain pairwise
    // list.
    EXPECT_EQ(rows(w), (QStringList{
                           "|145.5|67.0|A|0 / Bank 0|0||c00001-*000",
                           "|145.5|67.0|B|1 / Bank 1|0||c00001-b001",
                           "|145.5|71.9|C|2 / Bank 2|0||c00001-*002",
                           "|145.5|71.9|D|3 / Airport|0||c00001-b003",
                       }));
    click(w->Command6);
    // Only row 0, the first row listed, is left unchecked.
    EXPECT_EQ(checked_rows(w), (QList<int>{1, 2, 3}));
}

TEST_F(FindOlderTest, TalkgroupsCompareAsTextWithTheirChannelLabels) {
    add_talkgroup_grids(3);
    // With 30 talkgroups per bank, row 35 of bank 0 is entry 34. It is labelled 34 / 30 = 1 and 34
    // % 30 = 4, giving "1-04"; row 2 of bank 2 gives "0-01".
    g_talkgroups_per_bank = 30;
    talkgroups(0)->setTextMatrix(35, 1, QStringLiteral("100"));
    talkgroups(0)->setTextMatrix(35, 2, QStringLiteral("T1"));
    // As text, "0100" differs from "100", so bank 1's talkgroup is not listed.
    talkgroups(1)->setTextMatrix(1, 1, QStringLiteral("0100"));
    talkgroups(2)->setTextMatrix(2, 1, QStringLiteral("100"));
    talkgroups(2)->setTextMatrix(2, 2, QStringLiteral("T2"));
    frm_find_enh* w = open(6);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(rows(w), (QStringList{
                           "|100||T1|0 / Bank 0|1-04||t00035-*000",
                           "|100||T2|2 / Bank 2|0-01||t00002-b002",
                       }));
    click(w->Command6);
    ASSERT_EQ(checked_rows(w), (QList<int>{1}));
    {
        ScriptedDialogs dialogs;
        // Delete asks one Warning; answering Yes removes the checked row, which is T2 in bank 2.
        dialogs.expect_message(QStringLiteral("Warning"), platform::kAnswerYes);
        click(w->Command3);
    }
    // The talkgroup row went; the channel grid's row 2 of bank 2 is untouched.
    EXPECT_EQ(talkgroups(2)->TextMatrix(2, 1), QString());
    EXPECT_EQ(talkgroups(0)->TextMatrix(35, 1), QStringLiteral("100"));
}

// The invisible Command5 runs the pairwise finder on the current bank in
// place of what the window listed.
TEST_F(FindOlderTest, InvisibleButtonRunsThePairwiseFinder) {
    put(0, 1, QStringLiteral("145.5"));
    put(0, 2, QStringLiteral("145.500"));
    // Set after SetUp, so the window opens under model 101 rather than 300.
    g_model_code = 101;
    frm_find_enh* w = open(15);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(rows(w).size(), 2);
    // Although hidden, the button still reacts to a programmatic click.
    EXPECT_FALSE(w->Command5->isVisible());
    w->Command5->click();
    // The list is rebuilt from bank 0 alone, where 145.5 and 145.500 pair as numbers.
    EXPECT_EQ(rows(w), (QStringList{
                           "0|145.5|||0 / Bank 0|0||c00001-*000",
                           "1|145.500|||0 / Bank 0|1||c00002-b000",
                       }));
}

// --- the lock-out review ------------------------------------------------------

namespace {

// Gives banks 0 and 1 a lock-out column, by renaming the "Pass" header, and a skip column, by
// renaming the last column's header.
class ReviewTest : public FindOlderTest {
protected:
    void SetUp() override {
        FindOlderTest::SetUp();
        for (int b = 0; b <= 1; ++b) {
            lockout = gridedit::g_get_colnum(bank(b), QStringLiteral("Pass"));
            ASSERT_GT(lockout, 0);
            bank(b)->setTextMatrix(0, lockout, QStringLiteral("LockOut"));
            // lockout and skip keep the values found for bank 1, and flags uses them for every
            // bank; this relies on banks 0 and 1 having the same layout.
            skip = bank(b)->Cols() - 1;
            bank(b)->setTextMatrix(0, skip, QStringLiteral("Skip"));
        }
    }
    void flags(int b, int row, const char* f, const char* lock, const char* skipped) {
        // Tags read TAG plus the row number, such as TAG1 for row 1, as the expected rows show.
        put(b, row, QLatin1String(f), QStringLiteral("TAG%1").arg(row));
        bank(b)->setTextMatrix(row, lockout, QLatin1String(lock));
        bank(b)->setTextMatrix(row, skip, QLatin1String(skipped));
    }
    int lockout = -1;
    int skip = -1;
};

} // namespace

TEST_F(ReviewTest, ListsLockedSkippedTalkgroupsAndDisabledBanks) {
    // Of these four rows only 1 and 2 are listed. Row 3's "on" and row 4's "skip" differ in case
    // from "On" and "Skip", and "Off" is not a lock.
    flags(0, 1, "145.5", "On", "Skip");
    flags(0, 2, "145.6", "", "Skip");
    flags(0, 3, "145.7", "on", "");
    flags(0, 4, "145.8", "Off", "skip");
    add_talkgroup_grids(2);
    g_talkgroups_per_bank = 30;
    talkgroups(1)->setTextMatrix(35, 1, QStringLiteral("100"));
    talkgroups(1)->setTextMatrix(35, 2, QStringLiteral("DISPATCH"));
    talkgroups(1)->setTextMatrix(35, 3, QStringLiteral("On"));
    g_has_trunking = true;
    for (int b = 0; b <= 3; ++b) {
        const QString name = QStringLiteral("chk_enabled(%1)").arg(b);
        // A missing chk_enabled box is created as a child of form. Bank 2's box is the only
        // unchecked one, and that bank is listed as a "BANK" row.
        auto* box = form->findChild<QCheckBox*>(name);
        if (!box) {
            box = new QCheckBox(form.get());
            box->setObjectName(name);
        }
        box->setChecked(b != 2);
    }
    frm_find_enh* w = open(8);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(rows(w), (QStringList{
                           "|145.5||TAG1|0 / Bank 0|0||c00001-*000",
                           "|145.6||TAG2|0 / Bank 0|1||c00002-*000",
                           "|ID:100||DISPATCH|1 / Bank 1|1-04||t00035-*001",
                           "|BANK|||2 / Bank 2|||b02",
                       }));
    EXPECT_TRUE(checked_rows(w).isEmpty());

    // Unlock: the lock-out cell becomes empty (not "Off"), skip flags stay,
    // a talkgroup row touches only its talkgroup grid, a bank row nothing.
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    // Bank 1 row 35 is locked only after the list was built, so it is not in the list and
    // unlocking must leave it "On".
    put(1, 35, QStringLiteral("155.0"));
    bank(1)->setTextMatrix(35, lockout, QStringLiteral("On"));
    click(w->Command9); // Select All
    // Command9 checks every row, the bank row included.
    EXPECT_EQ(checked_rows(w), (QList<int>{0, 1, 2, 3}));
    click(w->Command8);
    EXPECT_EQ(bank(0)->TextMatrix(1, lockout), QString());
    EXPECT_EQ(bank(0)->TextMatrix(1, skip), QStringLiteral("Skip"));
    EXPECT_EQ(bank(0)->TextMatrix(2, skip), QStringLiteral("Skip"));
    EXPECT_EQ(talkgroups(1)->TextMatrix(35, 3), QString());
    EXPECT_EQ(bank(1)->TextMatrix(35, lockout), QStringLiteral("On"));
    // Unlocking is an edit: closing now asks to save.
    EXPECT_EQ(g_doc_modified, 1);
}

TEST_F(ReviewTest, UnlockingACellThatIsAlreadyEmptyIsNoEdit) {
    // Row 2 is listed for its skip flag alone; its lock-out cell is already empty.
    flags(0, 2, "145.6", "", "Skip");
    frm_find_enh* w = open(8);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(rows(w).size(), 1);
    check_row(w, 0);
    click(w->Command8);
    // Unlock has nothing to change here, so the document stays unmodified.
    EXPECT_EQ(g_doc_modified, 0);
    EXPECT_EQ(bank(0)->TextMatrix(2, skip), QStringLiteral("Skip"));
}
