// The tree-store duplicate finders of the Enhanced Find window, on a store of
// FRQ- and TID- nodes that a test host holds (this product's main window
// keeps none), and the text searches.

#include "find_enh_fixture.h"
#include "support/event_wait.h"

#include "core/tree_editor_tables.h"
#include "mainwindow/tree_store_host.h"
#include "platform/tree_view.h"
#include "support/model_state_guard.h"

#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QTimer>

using testing_support::ScriptedDialogs;

namespace {

// Gives the finders a tree store when the main window keeps none: tv_data hands out this host's
// own QTreeWidget, and SetUp installs the host through g_tree_store_host.
class StoreHost : public TreeStoreHost {
public:
    QTreeWidget store;
    QTreeWidget* tv_data() override { return &store; }
};

class FindTreeTest : public FindEnhTest {
protected:
    // System names are looked up as g_system_table[1][n], which is why the expected rows show
    // "Metro" and "County" for systems 1 and 2.
    void SetUp() override {
        FindEnhTest::SetUp();
        g_tree_store_host = &host;
        g_model_code = 396;
        g_system_table[1][1] = QStringLiteral("Metro");
        g_system_table[1][2] = QStringLiteral("County");
    }
    // Every global that SetUp or a test sets is reset here, so the next test starts with no store
    // host, no names and no open system.
    void TearDown() override {
        g_tree_store_host = nullptr;
        g_system_table[1][1].clear();
        g_system_table[1][2].clear();
        g_group_table.clear();
        g_cur_system = 0;
        FindEnhTest::TearDown();
    }
    // All nodes go into the host's store, the tree the finders read through tv_data.
    void add(const QString& parent, const QString& key, const QString& text) {
        platform::add_node(&host.store, parent, key, text, 1, 2);
    }
    // Systems 1 and 2 with two-digit groups, as the model-396 editor keeps them.
    void build_store() {
        g_group_table.set(1, 0, 1, QStringLiteral("Police"));
        g_group_table.set(1, 1, 2, QStringLiteral("Fire"));
        add("", "SYS-001", "SIN,Metro");
        add("SYS-001", "GRP-001-00", "GIN,Police");
        add("GRP-001-00", "FRQ-001-00-0001", "FRQ,145.5,ALPHA,,67.0");
        add("GRP-001-00", "FRQ-001-00-0002", "FRQ, 145.500 ,BRAVO,,71.9");
        add("GRP-001-00", "TID-001-00-0001", "TID,100,T1");
        add("GRP-001-00", "TID-001-00-0002", "TID,0100,T2");
        add("GRP-001-00", "TID-001-00-0003", "TID,100,T3");
        add("", "SYS-002", "SIN,County");
        add("SYS-002", "GRP-002-01", "GIN,Fire");
        add("GRP-002-01", "FRQ-002-01-0001", "FRQ,145.50,CHARLIE");
        add("GRP-002-01", "FRQ-002-01-0002", "FRQ,146,DELTA");
        add("GRP-002-01", "FRQ-002-01-0003", "FRQ,,EMPTY");
    }
    // 40 pairs of equal frequencies in system 1.
    void build_pairs() {
        // Frequencies run 100 + i / 2: i = 0 and 1 both give 100, and i = 78 and 79 give 139. That
        // makes 40 equal pairs under 80 keys, FRQ-001-00-0001 to FRQ-001-00-0080, zero-padded to
        // four digits.
        add("", "SYS-001", "SIN,Metro");
        add("SYS-001", "GRP-001-00", "GIN,Police");
        for (int i = 0; i < 80; ++i)
            add("GRP-001-00", QStringLiteral("FRQ-001-00-%1").arg(i + 1, 4, 10, QLatin1Char('0')),
                QStringLiteral("FRQ,%1,T%2").arg(100 + i / 2).arg(i));
    }

    testing_support::ModelStateGuard guard;
    StoreHost host;
};

} // namespace

// The three rows are the system-1 and system-2 frequencies that equal 145.5 as numbers: "145.5", "
// 145.500 " and "145.50" all match, while "146" does not and the empty "FRQ,,EMPTY" is not listed.
// The first hit is tagged ORG and each later one DUP. System and group names come from the tables
// that SetUp and build_store fill, not from the node texts.
TEST_F(FindTreeTest, FrequencyModeComparesNumbersAndListsTheFirstAsOriginal) {
    build_store();
    QList<int> progress;
    g_find_mode = 12;
    frm_find_enh::show_window();
    frm_find_enh* w = frm_find_enh::loaded();
    ASSERT_NE(w, nullptr);
    QObject::connect(w->ProgressBar1, &QProgressBar::valueChanged,
                     [&progress](int v) { progress << v; });
    wait_for_search();
    EXPECT_EQ(rows(w), (QStringList{
                           "0|ORG:145.5|67.0|ALPHA|Metro|Police|FRQ-001-00-0001|FRQ-001-00-0001",
                           "1|DUP:145.5|71.9|BRAVO|Metro|Police|FRQ-001-00-0002|FRQ-001-00-0002",
                           "2|DUP:145.5||CHARLIE|County|Fire|FRQ-002-01-0001|FRQ-002-01-0001",
                       }));
    EXPECT_FALSE(progress.isEmpty());
    EXPECT_GT(progress.size(), 5);
    EXPECT_FALSE(w->ProgressBar1->isVisible());
}

// Talkgroup IDs compare as text: "0100" differs from "100", so T2 is left out and only T1 and T3
// pair up.
TEST_F(FindTreeTest, TalkgroupModeComparesTexts) {
    build_store();
    frm_find_enh* w = open(13);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(rows(w), (QStringList{
                           "0|ORG:100||T1|Metro|Police|TID-001-00-0001|TID-001-00-0001",
                           "1|DUP:100||T3|Metro|Police|TID-001-00-0003|TID-001-00-0003",
                       }));
}

// With g_cur_system 0 the search lists nothing. With system 1 open it lists only ALPHA and BRAVO,
// and CHARLIE in system 2 is passed over.
TEST_F(FindTreeTest, OneSystemOnlyWhenOneIsOpen) {
    build_store();
    g_cur_system = 0;
    frm_find_enh* w = open(10);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(rows(w).isEmpty());
    g_cur_system = 1;
    w = open(10);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(rows(w).size(), 2);
    EXPECT_EQ(w->ListView1->topLevelItem(1)->text(3), QStringLiteral("BRAVO"));
}

// The member that numbers its groups with three digits: a sorted search,
// "DUP: " rows, and Select Dups checks those.
TEST_F(FindTreeTest, SortedFinderOfTheThreeDigitGroups) {
    // This member keeps the tone in the seventh field, not the fifth. It also pads frequencies to
    // four integer and four decimal digits, so "145.500" and "0145.5" both read "0145.5000".
    g_model_code = 245;
    g_group_table.set(1, 0, 1, QStringLiteral("Police"));
    g_group_table.set(1, 1, 2, QStringLiteral("Fire"));
    add("", "SYS-001", "SIN");
    add("SYS-001", "GRP-001-000", "GIN");
    add("GRP-001-000", "FRQ-001-000-0001", "FRQ,145.5,ALPHA,,,,67.0");
    add("GRP-001-000", "FRQ-001-000-0002", "FRQ,146.0,X");
    add("", "SYS-002", "SIN");
    add("SYS-002", "GRP-002-001", "GIN");
    add("GRP-002-001", "FRQ-002-001-0003", "FRQ,145.500,BRAVO,,,,71.9");
    add("GRP-002-001", "FRQ-002-001-0004", "FRQ,0145.5,CHARLIE");
    frm_find_enh* w = open(12);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(rows(w),
              (QStringList{
                  "|0145.5000|67.0|ALPHA|Metro|Police|FRQ-001-000-0001|FRQ-001-000-0001",
                  "|DUP: 0145.5000|71.9|BRAVO|County|Fire|FRQ-002-001-0003|FRQ-002-001-0003",
                  "|DUP: 0145.5000||CHARLIE|County|Fire|FRQ-002-001-0004|FRQ-002-001-0004",
              }));
    // ListView2 holds all four frequencies in sorted order, duplicates or not, so 0146.0000 comes
    // last.
    ASSERT_EQ(w->ListView2->topLevelItemCount(), 4);
    EXPECT_EQ(w->ListView2->topLevelItem(3)->text(0), QStringLiteral("0146.0000"));
    EXPECT_EQ(w->ListView2->topLevelItem(0)->text(1), QStringLiteral("K-001-000-0001"));
    EXPECT_FALSE(w->ProgressBar1->isVisible());
    click(w->Command6);
    // Select Dups checks only the two DUP rows, 1 and 2, and leaves the unmarked first row alone.
    EXPECT_EQ(checked_rows(w), (QList<int>{1, 2}));
    // Deleting goes through the member's record hook, which holds nothing here.
    {
        ScriptedDialogs dialogs;
        dialogs.expect_message(QStringLiteral("Warning"), platform::kAnswerYes);
        click(w->Command3);
    }
    // The confirmed delete leaves the store node in place.
    EXPECT_NE(platform::find_node(&host.store, QStringLiteral("FRQ-002-001-0003")), nullptr);
    EXPECT_EQ(platform::beep_count(), 3);
}

TEST_F(FindTreeTest, DoneStopsTheSearchAtTheNextNode) {
    build_pairs();
    g_find_mode = 12;
    frm_find_enh::show_window();
    QPointer<frm_find_enh> w = frm_find_enh::loaded();
    ASSERT_TRUE(w);
    bool pressed = false;
    // Waits for progress of at least 30, then queues the click for the next event loop pass rather
    // than clicking inside the signal. The search's own event pumping then delivers it, as a real
    // press would arrive; the flag stops a second press.
    QObject::connect(w->ProgressBar1, &QProgressBar::valueChanged, w, [&pressed, w](int v) {
        if (v < 30 || pressed) return;
        pressed = true;
        // The user's press, taken by the search's event pump.
        QTimer::singleShot(0, w, [w] { w->Command4->click(); });
    });
    // Ends once the window is gone or its timer is off, with a 10-second limit so a search that
    // ignores Done fails the test instead of hanging it.
    ASSERT_TRUE(testing_support::wait_for([&] { return !w || !w->Timer1->Enabled(); }, 10000));
    ASSERT_TRUE(pressed);
    EXPECT_TRUE(g_find_cancelled);
    if (w) {
        EXPECT_FALSE(w->isVisible());
        EXPECT_GT(w->ListView1->topLevelItemCount(), 0);
        // Fewer than the 80 possible rows shows the search stopped early rather than running to
        // the end.
        EXPECT_LT(w->ListView1->topLevelItemCount(), 80);
    }
}

TEST_F(FindTreeTest, ClosingTheWindowStopsTheSearch) {
    build_pairs();
    frm_find_enh* w = open(0);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    QPointer<frm_find_enh> guard(w);
    bool closed = false;
    QObject::connect(w->ProgressBar1, &QProgressBar::valueChanged, w, [&closed, w](int v) {
        if (v < 30 || closed) return;
        closed = true;
        QTimer::singleShot(0, w, [w] { w->close(); });
    });
    // The search runs synchronously here; the close can only happen from the event pumping inside
    // it.
    find::find_dups_tree(*w, -1, 0, -1);
    ASSERT_TRUE(closed);
    ASSERT_TRUE(guard);
    EXPECT_FALSE(w->isVisible());
    // Closing the window, unlike Done, leaves g_find_cancelled unset.
    EXPECT_FALSE(g_find_cancelled);
    // About a third of the 40 pairs, and not one after the close.
    const int listed = w->ListView1->topLevelItemCount();
    EXPECT_GT(listed, 0);
    EXPECT_LT(listed, 40);
    // An even count means each pair is listed whole, its ORG and DUP rows together.
    EXPECT_EQ(listed % 2, 0);
}

// A window freed while the search pumps events is not touched again.
TEST_F(FindTreeTest, AWindowGoneDuringTheSearchIsLeftAlone) {
    build_pairs();
    frm_find_enh* w = open(0);
    ASSERT_NE(w, nullptr);
    QPointer<frm_find_enh> guard(w);
    // Queued with no context object, so the delete runs during the search's event pumping while
    // find_dups_tree still holds the reference. The test passes only if the search never touches
    // the window after that.
    QTimer::singleShot(0, [w] { delete w; });
    find::find_dups_tree(*w, -1, 0, -1);
    EXPECT_FALSE(guard);
}

// --- the text searches -----------------------------------------------------------

TEST_F(FindTreeTest, TextSearchListsFrequenciesHoldingTheDigitsWithoutKeys) {
    // Only the first three frequencies contain "146" as a substring: "146.5200", "0146.0000" and
    // "1146.0000" match, and "145.0000" does not.
    put(0, 1, QStringLiteral("146.5200"), QStringLiteral("A"));
    put(1, 2, QStringLiteral("0146.0000"), QStringLiteral("B"));
    put(2, 3, QStringLiteral("1146.0000"), QStringLiteral("C"));
    put(3, 1, QStringLiteral("145.0000"), QStringLiteral("D"));
    frm_find_enh* w = open(0);
    ASSERT_NE(w, nullptr);
    w->Text1->setText(QStringLiteral("146"));
    {
        ScriptedDialogs dialogs;
        dialogs.expect_message(QStringLiteral("146"));
        click(w->Command10);
    }
    EXPECT_EQ(rows(w), (QStringList{
                           "|146.5200||A|0 / Bank 0|0||",
                           "|0146.0000||B|1 / Bank 1|1||",
                           "|1146.0000||C|2 / Bank 2|2||",
                       }));
    // Rows without a key are passed over by Delete and Unlock.
    click(w->Command9);
    {
        ScriptedDialogs dialogs;
        dialogs.expect_message(QStringLiteral("Warning"), platform::kAnswerYes);
        click(w->Command3);
    }
    click(w->Command8);
    // Both frequencies survive the delete and the unlock because the listed rows carry no key.
    EXPECT_EQ(freq(0, 1), QStringLiteral("146.5200"));
    EXPECT_EQ(freq(2, 3), QStringLiteral("1146.0000"));

    // An empty text shows an empty box and lists nothing.
    w->Text1->clear();
    {
        ScriptedDialogs dialogs;
        // The box shows the search text, so with an empty text its prompt is empty too.
        dialogs.expect_message(QString());
        click(w->Command10);
        ASSERT_EQ(dialogs.asked().size(), 1u);
        EXPECT_EQ(dialogs.asked().front().prompt, QString());
    }
    EXPECT_TRUE(rows(w).isEmpty());
}

TEST_F(FindTreeTest, ColumnSearchTagsItsRows) {
    put(0, 1, QStringLiteral("145.5"), QStringLiteral("Police"));
    put(0, 4, QStringLiteral("145.6"), QStringLiteral("FIRE"));
    put(1, 1, QStringLiteral("145.7"), QStringLiteral("POLICE 2"));
    frm_find_enh* w = open(0);
    ASSERT_NE(w, nullptr);
    // The match ignores case, so "pol" finds "Police" and "POLICE 2" but not "FIRE". Each hit's
    // tag gets "/dupi" appended.
    find::list_column_hits(*w, QStringLiteral("pol"), QStringLiteral("Alpha Tag"), 0, 1);
    EXPECT_EQ(rows(w), (QStringList{
                           "0|145.5||Police/dupi|0 / Bank 0|0||",
                           "1|145.7||POLICE 2/dupi|1 / Bank 1|0||",
                       }));
    w->ListView1->clear();
    g_current_bank = 1;
    // With the final argument 0 and g_current_bank set to 1, one row comes back; bank 1 holds
    // exactly one "pol" tag.
    find::list_column_hits(*w, QStringLiteral("pol"), QStringLiteral("Alpha Tag"), 0, 0);
    EXPECT_EQ(rows(w).size(), 1);
    // A caption the grids lack finds nothing.
    w->ListView1->clear();
    find::list_column_hits(*w, QStringLiteral("pol"), QStringLiteral("No Such"), 0, 1);
    EXPECT_TRUE(rows(w).isEmpty());
}
