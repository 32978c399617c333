// The keyed tree store: keys read by position, free numbers, record fields,
// tallies, sorting and colouring.

#include "tree_store_fixture.h"

#include "mainwindow/tree_store.h"
#include "mainwindow/tree_store_keys.h"
#include "grid/treemod.h"
#include "platform/colors.h"
#include "support/recorded_messages.h"

using namespace treemod;

namespace {

TEST(TreeStoreKeysTest, DigitsAreReadByPosition) {
    // The model code changes how group digits are read, so it is saved here and put back at the
    // end.
    const int saved = g_model_code;
    const struct {
        int model;
        const char* key;
        int system, site, group, talkgroup;
    } cases[] = {
        {101, "SYS-012", 12, 0, 0, 0},        {101, "SIT-012-345", 12, 345, 0, 0},
        {101, "GRP-012-07", 12, 0, 7, 0},     {101, "TID-012-07-0999", 12, 0, 7, 999},
        {101, "FRQ-001-02-0003", 1, 0, 2, 3}, {245, "GRP-999-012-345", 12, 0, 345, 0},
        {245, "SYS-012", 12, 0, 0, 0},        {101, "SYS-1x2", 0, 0, 0, 0}, // junk reads 0
        {101, "GRP-00", 0, 0, 0, 0},                                        // too short
        {101, "TID-001-02-00a1", 1, 0, 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        g_model_code = c.model;
        const QString key = QString::fromLatin1(c.key);
        EXPECT_EQ(key_system(key), c.system);
        if (key.startsWith("SIT-")) {
            EXPECT_EQ(key_site(key), c.site);
        }
        if (key.startsWith("GRP-")) {
            EXPECT_EQ(key_group(key), c.group);
        }
        if (key.startsWith("TID-")) {
            EXPECT_EQ(key_talkgroup(key), c.talkgroup);
        }
    }
    g_model_code = 245;
    // Model 245 writes three-digit group numbers after "999-" and allows up to 999, while model
    // 101 writes two digits and allows up to 99.
    EXPECT_EQ(group_key(12, 3), "GRP-999-012-003");
    EXPECT_EQ(group_limit(), 999);
    g_model_code = 101;
    EXPECT_EQ(group_key(12, 3), "GRP-012-03");
    EXPECT_EQ(group_limit(), 99);
    g_model_code = saved;
}

TEST_F(TreeStoreTest, FreeNumbersFollowTheKindsAndTheirKeys) {
    testing_support::RecordedMessages messages;
    // An empty tree: systems start at 1 (marked in use), the rest at their
    // first number, even for system 0 and without a message.
    EXPECT_EQ(g_n_i("system", tree(), 0), 1);
    EXPECT_EQ(g_system_table[0][1], "1");
    EXPECT_EQ(g_n_i("group", tree(), 0), 0);
    EXPECT_EQ(g_n_i("site", tree(), 0), 1);
    EXPECT_EQ(g_n_i("channel", tree(), 0), 1);
    EXPECT_TRUE(messages.prompts.isEmpty());

    add("", "SYS-001");
    add("", "SYS-003");
    add("SYS-001", "GRP-001-00");
    add("SYS-001", "GRP-001-01");
    add("SYS-001", "SIT-001-001");
    add("GRP-001-00", "TID-001-00-0001");
    add("GRP-001-01", "TID-001-01-0002");
    add("GRP-001-01", "FRQ-001-01-0003"); // a conventional channel does not block 3
    add("", "SYS-0x2");                   // "SYS-" and junk: system 0
    add("SYS-003", "TID-003-00-0003");    // another system's talkgroup neither
    const struct {
        const char* kind;
        int system;
        int expected;
    } cases[] = {
        {"system", 0, 2}, {"SYSTEM", 0, 2}, {"SYS", 5, 2},     {"sys", 0, 2},  {"group", 1, 2},
        {"GROUP", 3, 0},  {"grp", 1, 2},    {"GRP", 2, 0},     {"site", 1, 2}, {"SITE", 3, 1},
        {"SIT", 1, 2},    {"sit", 1, 2},    {"channel", 1, 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(g_n_i(c.kind, tree(), c.system), c.expected) << c.kind << " " << c.system;
    EXPECT_TRUE(messages.prompts.isEmpty());

    const struct {
        const char* kind;
        const char* message;
    } refusals[] = {
        {"Channel", "error in routine g_n_i"},
        {"groups", "error in routine g_n_i"},
        {"group", "error: please click on a system first"},
        {"site", "error: set sys index!"},
        {"channel", "error: set sys index!"},
    };
    for (const auto& r : refusals) {
        messages.prompts.clear();
        EXPECT_EQ(g_n_i(r.kind, tree(), 0), -1) << r.kind;
        EXPECT_EQ(messages.prompts, QStringList{r.message}) << r.kind;
    }
}

TEST_F(TreeStoreTest, Model245GroupsAreNumberedFromTheirLongKeys) {
    g_model_code = 245;
    add("", "SYS-001");
    add("SYS-001", "GRP-999-001-000");
    add("SYS-001", "GRP-999-001-001");
    add("", "SYS-002");
    add("SYS-002", "GRP-999-002-000");
    // System 1 uses groups 000 and 001, so 2 is next; system 2 uses 000, so 1 is next.
    EXPECT_EQ(g_n_i("group", tree(), 1), 2);
    EXPECT_EQ(g_n_i("group", tree(), 2), 1);
}

// No number is handed out that its key cannot hold.
TEST_F(TreeStoreTest, NumbersEndWhereTheKeysEnd) {
    testing_support::RecordedMessages messages;
    add("", "SYS-001");
    for (int g = 0; g <= 99; ++g)
        add("SYS-001", QStringLiteral("GRP-001-%1").arg(g, 2, 10, QLatin1Char('0')));
    for (int s = 1; s <= 999; ++s)
        add("SYS-001", QStringLiteral("SIT-001-%1").arg(s, 3, 10, QLatin1Char('0')));
    // Groups 00 to 99 and sites 001 to 999 fill every number their keys can hold, so both return
    // -1.
    EXPECT_EQ(g_n_i("group", tree(), 1), -1);
    EXPECT_EQ(g_n_i("site", tree(), 1), -1);
    for (int s = 2; s <= 999; ++s)
        add("", QStringLiteral("SYS-%1").arg(s, 3, 10, QLatin1Char('0')));
    // Systems 1 to 999 fill all three digits, so no system number is left.
    EXPECT_EQ(g_n_i("system", tree(), 0), -1);
    EXPECT_TRUE(messages.prompts.isEmpty());
}

TEST_F(TreeStoreTest, ThirtyThousandNodesGoOnOneMoreIsOutOfStorage) {
    add("", "SYS-001");
    QTreeWidgetItem* system = platform::find_node(tree(), "SYS-001");
    for (int i = 1; i < 30000; ++i) {
        auto* node = new QTreeWidgetItem(system, QStringList{"x"});
        node->setData(0, platform::kNodeKeyRole,
                      QStringLiteral("UDD-001%1").arg(i, 8, 10, QLatin1Char('0')));
    }
    ASSERT_EQ(node_count(tree()), 30000);
    testing_support::RecordedMessages messages;
    // At exactly 30000 nodes a system number is still handed out.
    EXPECT_EQ(g_n_i("system", tree(), 0), 2);
    platform::add_node(tree(), "", "SYS-002", "x");
    tree()->hide();
    for (const char* kind : {"system", "group", "Channel"}) {
        messages.prompts.clear();
        // At 30001 nodes every kind fails with the storage message, even "Channel", which
        // otherwise gets the routine error; the hidden tree is shown again.
        EXPECT_EQ(g_n_i(kind, tree(), 1), -1) << kind;
        EXPECT_EQ(messages.prompts, QStringList{"ERROR: Out of storage space"}) << kind;
    }
    EXPECT_TRUE(tree()->isVisible());
}

TEST_F(TreeStoreTest, RecordFieldsChangeAloneAndInPlace) {
    add("", "SYS-001", "SIN,,  ,x,");
    // Fields are counted from 0 (SIN is field 0), and the value is trimmed before it is stored.
    set_node_field(tree(), "SYS-001", "  Metro  ", 2);
    EXPECT_EQ(text("SYS-001"), "SIN,,Metro,x,");
    // Record "SIN,,Metro,x," has fields 0 to 4, so field 5 is out of range and nothing changes.
    set_node_field(tree(), "SYS-001", "far", 5); // beyond the last field
    set_node_field(tree(), "SYS-404", "x", 1);   // no such node
    EXPECT_EQ(text("SYS-001"), "SIN,,Metro,x,");

    const int saved_len = g_tag_len;
    g_tag_len = 16;
    add("", "SYS-002", "SIN,x,abc,NEW SYSTEM");
    // With g_tag_len 16, mode 2 right-justifies "abc" to 16 characters, i.e. 13 spaces in front.
    justify_node_field(tree(), "SYS-002", 2, 2);
    EXPECT_EQ(text("SYS-002"), "SIN,x," + QString(13, ' ') + "abc,NEW SYSTEM");
    // Mode 2 gives "New System" from "NEW SYSTEM", and an unknown mode 7 leaves it as it is.
    case_node_field(tree(), "SYS-002", 3, 2);
    EXPECT_EQ(text("SYS-002").section(',', 3), "New System");
    case_node_field(tree(), "SYS-002", 3, 7); // no such mode
    EXPECT_EQ(text("SYS-002").section(',', 3), "New System");
    g_tag_len = saved_len;
}

TEST_F(TreeStoreTest, CountsAndSortsFollowTheKeys) {
    build_small_store();
    // Kinds are lowercase plurals; the small store has no "channels", and "Systems" with a capital
    // letter counts nothing.
    EXPECT_EQ(count_nodes(tree(), "systems"), 2);
    EXPECT_EQ(count_nodes(tree(), "groups"), 3);
    EXPECT_EQ(count_nodes(tree(), "channels"), 0);
    EXPECT_EQ(count_nodes(tree(), "Systems"), 0);

    g_system_keep_order[3] = "1";
    add("SYS-003", "GRP-003-01", "A first");
    // The children of SYS-001 must end up sorted by text. SYS-003 has its keep-order flag set, so
    // its children stay in insertion order.
    sort_systems(tree());
    const QTreeWidgetItem* one = platform::find_node(tree(), "SYS-001");
    const QTreeWidgetItem* three = platform::find_node(tree(), "SYS-003");
    QStringList texts_one, keys_three;
    for (int i = 0; i < one->childCount(); ++i)
        texts_one << one->child(i)->text(0);
    for (int i = 0; i < three->childCount(); ++i)
        keys_three << platform::node_key(three->child(i));
    QStringList sorted = texts_one;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(texts_one, sorted);
    EXPECT_EQ(keys_three, (QStringList{"GRP-003-00", "GRP-003-01"})); // kept in order
}

TEST_F(TreeStoreTest, PaintModesMarkTheirNodes) {
    QTreeWidget shown;
    auto fill = [&](QTreeWidget* t) {
        t->clear();
        // Field 5 of each system record and field 4 of each group record hold 1 or 0.
        platform::add_node(t, "", "SYS-001", "SIN,a,b,c,d,1");
        platform::add_node(t, "SYS-001", "SIT-001-001", "SIF");
        platform::add_node(t, "SYS-001", "GRP-001-00", "GIN,a,b,c,1");
        platform::add_node(t, "", "SYS-002", "SIN,a,b,c,d,0");
        platform::add_node(t, "SYS-002", "GRP-002-00", "GIN,a,b,c,0");
    };
    fill(tree());
    // The store tree is filled the same way and system 2 is marked modified. The store modes are
    // checked against that store, which is why they fail below once it is unset.
    g_sys_modified[2] = -1;
    const struct {
        const char* mode;
        QStringList marked;
    } cases[] = {
        {"system", {"SYS-001", "SYS-002"}},
        {"csystem", {"SYS-002"}},
        {"LSYSTEM", {"SYS-001"}},
        {"Sites", {"SIT-001-001"}},
        {"GROUPS", {"GRP-001-00", "GRP-002-00"}},
        {"lgroup", {"GRP-001-00"}},
        {"other", {}},
    };
    // Mode names match regardless of case. "lsystem" marks only SYS-001 and "lgroup" only
    // GRP-001-00, the records holding 1, while "csystem" marks only SYS-002. An unknown mode marks
    // nothing but still returns true.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        fill(&shown);
        // A node is selected first so the test can show that painting clears every selection.
        shown.setCurrentItem(shown.topLevelItem(0));
        shown.topLevelItem(0)->setSelected(true);
        EXPECT_TRUE(paint_tree(&shown, c.mode));
        EXPECT_TRUE(shown.selectedItems().isEmpty());
        QStringList marked;
        for (QTreeWidgetItem* n : platform::tree_nodes(&shown))
            if (platform::node_back_color(n) == platform::rgb(0, 255, 0)) {
                marked << platform::node_key(n);
                EXPECT_EQ(platform::node_fore_color(n), platform::kBlack);
            }
        EXPECT_EQ(marked, c.marked);
    }
    // Colours are only set: a second mode adds to the first.
    fill(&shown);
    paint_tree(&shown, "SITES");
    paint_tree(&shown, "SYSTEM");
    EXPECT_EQ(platform::node_back_color(platform::find_node(&shown, "SIT-001-001")),
              platform::rgb(0, 255, 0));
    // Without a store the store modes cannot be told.
    g_tree_store_host = nullptr;
    EXPECT_FALSE(paint_tree(&shown, "LSYSTEM"));
}

} // namespace
