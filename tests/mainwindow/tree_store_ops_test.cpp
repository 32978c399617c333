// Whole-object operations on the keyed tree store, on one small store.

#include "tree_store_fixture.h"

#include "mainwindow/tree_store.h"
#include "mainwindow/tree_store_ops.h"
#include "grid/treemod.h"
#include "platform/sound.h"
#include "platform/text_file.h"
#include "support/recorded_messages.h"

#include <QFile>

using namespace treemod;

namespace {

class TreeStoreOpsTest : public TreeStoreTest {
protected:
    void SetUp() override {
        TreeStoreTest::SetUp();
        build_small_store();
    }
    QString temp_file(const QString& name) { return QDir(g_temp_folder).filePath(name); }
    void make_file(const QString& name, const QString& line) {
        ASSERT_TRUE(platform::write_lines(temp_file(name), {line}));
    }
    QStringList subtree(const QString& key) {
        QStringList out;
        for (const QString& k : keys())
            if (k == key || is_below(k, key)) out << k;
        return out;
    }
    bool is_below(const QString& key, const QString& ancestor) {
        QTreeWidgetItem* n = platform::find_node(tree(), key);
        for (n = n ? n->parent() : nullptr; n; n = n->parent())
            if (platform::node_key(n) == ancestor) return true;
        return false;
    }
};

// Deleting system 1 has to clear every per-system slot it owns: column 1 of the system table, its
// keep-order flag, its modified marker and the group-table entry whose last index is 1. The
// group-table entry whose last index is 3 belongs to system 3 and has to survive.
TEST_F(TreeStoreOpsTest, DeletingASystemTakesItsSubtreeAndTables) {
    g_system_table[0][1] = "1";
    g_system_table[25][1] = "x";
    g_system_keep_order[1] = "1";
    g_sys_modified[1] = -1;
    g_group_table.set(5, 1, 1, "group");
    g_group_table.set(0, 0, 3, "other system");
    // A group file named for system 1 is made here so the check at the end can show that a model
    // other than 245 leaves it on disk.
    make_file("GRP-999-001-000.tmp", "x");

    // A last argument of 0 makes the host receive goto_def(0); the second delete below passes 1,
    // and the host receives nothing.
    EXPECT_TRUE(delete_system(1, tree(), 0));
    // Characters 4 to 6 of every key hold the system number, so "GRP-001-00".mid(4, 3) is "001"
    // and no such key may be left.
    for (const QString& k : keys())
        EXPECT_FALSE(k.mid(4, 3) == "001") << k.toStdString();
    // With system 1 gone, system 3 becomes the first root.
    EXPECT_EQ(keys().first(), "SYS-003");
    EXPECT_EQ(g_system_table[0][1], "");
    EXPECT_EQ(g_system_table[25][1], "");
    EXPECT_EQ(g_system_keep_order[1], "");
    EXPECT_EQ(g_sys_modified[1], 0);
    EXPECT_EQ(g_group_table.value(5, 1, 1), "");
    EXPECT_EQ(g_group_table.value(0, 0, 3), "other system");
    EXPECT_EQ(host.calls, QStringList{"goto_def(0)"});
    EXPECT_TRUE(QFile::exists(temp_file("GRP-999-001-000.tmp"))); // not model 245

    host.calls.clear();
    // System 3 is the last system, so deleting it leaves the tree empty.
    EXPECT_TRUE(delete_system(3, tree(), 1));
    EXPECT_TRUE(keys().isEmpty());
    EXPECT_TRUE(host.calls.isEmpty());
    // A system number with no node is reported as false.
    EXPECT_FALSE(delete_system(1000, tree(), 1));
}

// For model 245 only files of the form GRP-999-<system>-<three digits>.tmp for the deleted system
// go; files of another system, the short form and a non-digit tail ("0a1") stay.
TEST_F(TreeStoreOpsTest, Model245DeletesOnlyThatSystemsGroupFiles) {
    g_model_code = 245;
    make_file("GRP-999-001-000.tmp", "x");
    make_file("GRP-999-001-999.tmp", "x");
    make_file("GRP-999-003-000.tmp", "x");
    make_file("GRP-001-000.tmp", "x");
    make_file("GRP-999-001-0a1.tmp", "x");
    delete_system(1, tree(), 1);
    EXPECT_FALSE(QFile::exists(temp_file("GRP-999-001-000.tmp")));
    EXPECT_FALSE(QFile::exists(temp_file("GRP-999-001-999.tmp")));
    EXPECT_TRUE(QFile::exists(temp_file("GRP-999-003-000.tmp")));
    EXPECT_TRUE(QFile::exists(temp_file("GRP-001-000.tmp")));
    EXPECT_TRUE(QFile::exists(temp_file("GRP-999-001-0a1.tmp")));
}

TEST_F(TreeStoreOpsTest, ListsFindMoveAndDeleteTheirSystems) {
    // find_list_system returns the number of a system in the given list, or 0 when it finds none,
    // so the result for list 0 cannot be told apart from "no system".
    EXPECT_EQ(find_list_system(tree(), 2), 1);
    EXPECT_EQ(find_list_system(tree(), 0), 0); // system 3 is in list 0
    EXPECT_EQ(find_list_system(tree(), 9), 0);
    // Moving list 2 to list 4 rewrites field 23 of each system record in list 2, which is where
    // the list number lives; list 2 is then empty.
    move_list_systems(tree(), 2, 4);
    EXPECT_EQ(text("SYS-001").section(',', 23, 23), "4");
    EXPECT_EQ(find_list_system(tree(), 2), 0);
    move_list_systems(tree(), -1, 6); // no list -1
    // SYS-003 still holds list 0 because list -1 matched nothing.
    EXPECT_EQ(text("SYS-003").section(',', 23, 23), "0");

    // Column 4 of the list table belongs to list 4; column 0 is set to show that deleting list 0
    // does not clear it.
    g_tree_list_table[0][4] = "1";
    g_tree_list_table[11][4] = "x";
    g_tree_list_table[0][0] = "1";
    // Deleting list 0 reports true, yet SYS-003, which sits in list 0, survives and 16 keys
    // remain.
    EXPECT_TRUE(delete_list(0, tree()));
    EXPECT_EQ(keys().size(), 16);
    EXPECT_EQ(g_tree_list_table[0][0], "1");
    // List 4 now holds system 1, so its whole subtree goes and column 4 of the list table is
    // cleared; only system 3's three nodes are left.
    EXPECT_TRUE(delete_list(4, tree()));
    EXPECT_EQ(keys(), (QStringList{"SYS-003", "GRP-003-00", "FRQ-003-00-0001"}));
    EXPECT_EQ(g_tree_list_table[0][4], "");
    EXPECT_EQ(g_tree_list_table[11][4], "");
    EXPECT_TRUE(host.calls.isEmpty()); // deleted quietly
}

TEST_F(TreeStoreOpsTest, CopyingASiteKeepsItsFrequencyNumbers) {
    // Site 1 of system 1 is copied into system 3 as site 001; the record text and the TFQ numbers
    // 001 and 002 are carried over unchanged, and only the system digits in each key change.
    copy_site(tree(), 1, 3, 1);
    EXPECT_EQ(subtree("SIT-003-001"),
              (QStringList{"SIT-003-001", "TFQ-003-001-001", "TFQ-003-001-002"}));
    EXPECT_EQ(parent_of("SIT-003-001"), "SYS-003");
    EXPECT_EQ(text("SIT-003-001"), "SIF,a,b,,Site A");
    EXPECT_EQ(text("TFQ-003-001-002"), "TFQ,852.0125");
    // Into the same system: the next free site number.
    copy_site(tree(), 1, 1, 1);
    EXPECT_EQ(subtree("SIT-001-003"),
              (QStringList{"SIT-001-003", "TFQ-001-003-001", "TFQ-001-003-002"}));
    const int before = keys().size();
    // A source system of 0 or a site of 0 copies nothing, so the key count stays the same.
    copy_site(tree(), 0, 3, 1);
    copy_site(tree(), 1, 3, 0);
    EXPECT_EQ(keys().size(), before);
}

TEST_F(TreeStoreOpsTest, CopyingAGroupTakesItsChannels) {
    // Group 0 of system 1 lands in system 3 as group 01, because GRP-003-00 is taken, and brings
    // its FRQ and TID children with it. The host is then asked to load the controls for group 1,
    // and g_group_controls_loaded is set to match.
    copy_group(tree(), 1, 3, 0);
    EXPECT_EQ(subtree("GRP-003-01"),
              (QStringList{"GRP-003-01", "FRQ-003-01-0001", "TID-003-01-0001"}));
    EXPECT_EQ(text("GRP-003-01"), "GIN,a,b,c,Police,x,0,0");
    EXPECT_EQ(host.calls, QStringList{"load_group_controls(1)"});
    EXPECT_EQ(g_group_controls_loaded, 1);
    const int before = keys().size();
    copy_group(tree(), 1, 3, 100); // no such group number
    // A source system of 0 copies nothing.
    copy_group(tree(), 0, 3, 0);
    EXPECT_EQ(keys().size(), before);
}

TEST_F(TreeStoreOpsTest, Model245CopiesAGroupWithItsFileNotItsChildren) {
    g_model_code = 245;
    // Model 245 needs the long group keys, so the small store is replaced by a tree built by hand.
    tree()->clear();
    add("", "SYS-001");
    add("SYS-001", "GRP-999-001-004", "GIN,Ops");
    add("GRP-999-001-004", "FRQ-001-04-0001", "FRQ,1");
    add("", "SYS-002");
    add("SYS-002", "GRP-999-002-000", "GIN,Old");
    make_file("GRP-999-001-004.tmp", "channel line");
    // A stale file already sits under the target group's name, so the copy has to overwrite it.
    make_file("GRP-999-002-001.tmp", "stale");
    // Group 4 of system 1 is copied to the next free group of system 2, which is 001 because 000
    // is taken. Only the group node comes over, without its FRQ child; the channel line travels in
    // the .tmp file instead.
    copy_group(tree(), 1, 2, 4);
    EXPECT_EQ(subtree("GRP-999-002-001"), QStringList{"GRP-999-002-001"});
    EXPECT_EQ(text("GRP-999-002-001"), "GIN,Ops");
    QStringList lines;
    ASSERT_TRUE(platform::read_lines(temp_file("GRP-999-002-001.tmp"), lines));
    EXPECT_EQ(lines, QStringList{"channel line"});
}

TEST_F(TreeStoreOpsTest, CopyingASystemMakesANewLastRootWithEveryKeyRenumbered) {
    // Column 2 of the system table is cleared so that the copy can be seen marking system 2 as in
    // use.
    g_system_table[0][2].clear();
    // A leftover item in the host's work tree has to be gone after the copy, which shows the work
    // tree is emptied.
    host.work.addTopLevelItem(new QTreeWidgetItem(QStringList{"left over"}));
    const QStringList source = subtree("SYS-001");
    copy_system(tree(), 1, 7);
    const QTreeWidgetItem* last = tree()->topLevelItem(tree()->topLevelItemCount() - 1);
    ASSERT_EQ(platform::node_key(last), "SYS-002");
    EXPECT_EQ(g_system_table[0][2], "1");
    EXPECT_EQ(host.work.topLevelItemCount(), 0);

    QStringList expected;
    // Each source key has characters 4 to 6 replaced by "002", so "GRP-001-00" is expected back as
    // "GRP-002-00".
    for (const QString& k : source)
        expected << (k.left(4) + "002" + k.mid(7));
    QStringList copied = subtree("SYS-002");
    expected.sort();
    copied.sort();
    EXPECT_EQ(copied, expected);
    for (const QString& k : source) {
        const QString n = k.left(4) + "002" + k.mid(7);
        // The root record differs in field 23, so it is checked separately below.
        if (k.startsWith("SYS-")) continue;
        EXPECT_EQ(text(n), text(k)) << k.toStdString();
        EXPECT_EQ(parent_of(n), parent_of(k).left(4) + "002" + parent_of(k).mid(7))
            << k.toStdString();
    }
    // The last argument of copy_system (7) becomes the list field of the new root; fields 0 to 22
    // are copied as they are.
    EXPECT_EQ(text("SYS-002").section(',', 23, 23), "7");
    EXPECT_EQ(text("SYS-002").section(',', 0, 22), text("SYS-001").section(',', 0, 22));
}

TEST_F(TreeStoreOpsTest, CopyingSystemZeroOnlyBeepsAFullStoreCopiesNothing) {
    platform::reset_sound_counters();
    const QStringList before = keys();
    // System 0 cannot be copied: one beep and no change.
    copy_system(tree(), 0, 1);
    EXPECT_EQ(platform::beep_count(), 1);
    EXPECT_EQ(keys(), before);

    QTreeWidgetItem* system = platform::find_node(tree(), "SYS-003");
    // The loop runs from the current key count to 30000 inclusive, which adds 30001 minus that
    // count nodes, so the total ends at exactly 30001. The 8-digit counter keeps each UDD key
    // unique.
    for (int i = keys().size(); i <= 30000; ++i) {
        auto* node = new QTreeWidgetItem(system, QStringList{"x"});
        node->setData(0, platform::kNodeKeyRole,
                      QStringLiteral("UDD-003%1").arg(i, 8, 10, QLatin1Char('0')));
    }
    ASSERT_EQ(node_count(tree()), 30001);
    testing_support::RecordedMessages messages;
    // Beyond 30000 nodes the copy is refused with a storage message, and no node is added.
    copy_system(tree(), 1, 1);
    EXPECT_EQ(messages.prompts, QStringList{"ERROR: Out of storage space"});
    EXPECT_EQ(node_count(tree()), 30001);
}

TEST_F(TreeStoreOpsTest, SwappedGroupsTakeTheirChannelsAlong) {
    testing_support::RecordedMessages messages;
    // Swapping groups 0 and 1 of system 1 shows three prompts ("0", "1", "True"). The records
    // trade places and each channel key is renumbered to the group it moves with, so the Police
    // channels become FRQ-001-01-0001 and TID-001-01-0001.
    swap_groups(tree(), 1, 0, 1);
    EXPECT_EQ(messages.prompts, (QStringList{"0", "1", "True"}));
    EXPECT_EQ(text("GRP-001-01"), "GIN,a,b,c,Police,x,0,0");
    EXPECT_EQ(text("GRP-001-00"), "GIN,a,b,c,Fire,x,40.1,-75.2");
    EXPECT_EQ(subtree("GRP-001-01"),
              (QStringList{"GRP-001-01", "FRQ-001-01-0001", "TID-001-01-0001"}));
    EXPECT_EQ(subtree("GRP-001-00"), (QStringList{"GRP-001-00", "TID-001-00-0002"}));

    // A copy files every channel under the group that held it.
    copy_system(tree(), 1, 0);
    EXPECT_EQ(parent_of("TID-002-01-0001"), "GRP-002-01");
    EXPECT_EQ(text("GRP-002-01"), "GIN,a,b,c,Police,x,0,0");
    EXPECT_EQ(parent_of("TID-002-00-0002"), "GRP-002-00");

    // A neighbour that is no group number does nothing at all.
    messages.prompts.clear();
    const QStringList before = keys();
    // A group swapped with itself (0 with 0) and a neighbour that does not exist (99) both leave
    // the keys unchanged and show no prompt.
    swap_groups(tree(), 1, 0, 0);
    swap_groups(tree(), 1, 99, 1);
    EXPECT_TRUE(messages.prompts.isEmpty());
    EXPECT_EQ(keys(), before);
}

TEST_F(TreeStoreOpsTest, QuickKeyPrefixesComeAndGo) {
    tree()->clear();
    // rec builds a 20-field record with the name in field 4 and the quick key in the given field;
    // every other field is empty.
    auto rec = [](int name_field, const QString& name, int quick_field, const QString& q) {
        QStringList f(20);
        f[name_field] = name;
        f[quick_field] = q;
        return f.join(',');
    };
    const struct {
        const char* key;
        int quick_field;
        const char* quick;
        const char* name;
        const char* added;
        const char* stripped;
    } cases[] = {
        {"SYS-001", 13, "5", "Metro", "[S5]Metro", "Metro"},
        {"SYS-002", 13, "Off", "County", "County", "County"},
        {"SYS-003", 13, "7", "[x] Old", "[x] Old", "[x] Old"},
        {"SIT-001-001", 17, "12", "Hill", "[T12]Hill", "Hill"},
        {"GRP-001-00", 10, "None", "Fire", "Fire", "Fire"},
        {"GRP-001-01", 10, "123", "Ops", "[D123]Ops", "Ops"},
        {"GRP-001-02", 10, "1234", "Ems", "[D1234]Ems", "[D1234]Ems"},
        {"GRP-001-03", 10, "", "[][D4]Tac", "[][D4]Tac", "Tac"},
        {"FRQ-001-00-0001", 10, "3", "Chan", "Chan", "Chan"},
    };
    for (const auto& c : cases)
        platform::add_node(tree(), "", c.key, rec(4, c.name, c.quick_field, c.quick));
    add_name_prefixes(tree());
    for (const auto& c : cases)
        EXPECT_EQ(text(c.key).section(',', 4, 4), c.added) << c.key;
    strip_name_prefixes(tree());
    for (const auto& c : cases)
        EXPECT_EQ(text(c.key).section(',', 4, 4), c.stripped) << c.key;
}

TEST_F(TreeStoreOpsTest, SiteValuesAreNumberedAndCompared) {
    tree()->clear();
    add("", "SYS-001", "SIN,Motorola,x,,n");
    add("SYS-001", "SIT-001-007", "SIF,a,b,,Seven");
    add("SYS-001", "SIT-001-120", "SIF,a,b,,Far");
    add("SYS-001", "SIT-001-010", "SIF,a,b,None,Ten");
    add("", "SYS-002", "SIN,Conventional,x,keep");
    add("SYS-002", "SIT-002-003", "SIF,a,b,3");
    // Each site of system 1 gets its number from its key in field 3, with values capped at 99, so
    // 120 gives "99". A "None" in the field is replaced by 10. System 2 is left alone.
    number_sites(tree(), 1);
    EXPECT_EQ(text("SIT-001-007").section(',', 3, 3), "7");
    EXPECT_EQ(text("SIT-001-120").section(',', 3, 3), "99");
    EXPECT_EQ(text("SIT-001-010").section(',', 3, 3), "10");
    EXPECT_EQ(text("SIT-002-003").section(',', 3, 3), "3"); // another system
    lowest_site_value(tree());
    // Values are compared as numbers, so "7" wins over "10" and "99"; SYS-002 keeps its "keep".
    EXPECT_EQ(text("SYS-001").section(',', 3, 3), "7"); // "7" below "10" and "99"
    EXPECT_EQ(text("SYS-002").section(',', 3, 3), "keep");

    set_node_field(tree(), "SIT-001-007", "None", 3);
    set_node_field(tree(), "SIT-001-120", ".", 3);
    set_node_field(tree(), "SIT-001-010", "", 3);
    // Once no site holds a number ("None", "." and empty), the system's field 3 is emptied.
    lowest_site_value(tree());
    EXPECT_EQ(text("SYS-001").section(',', 3, 3), "");
}

TEST_F(TreeStoreOpsTest, TrunkedSystemsGetOneCatchAllTalkgroup) {
    // Only one wildcard talkgroup is added, under GRP-001-00. Its key has a four-digit tail after
    // "999-" and its text is "TID:999,i0"; the second call adds nothing.
    add_wildcard_talkgroups(tree());
    add_wildcard_talkgroups(tree()); // once only
    QStringList added;
    for (const QString& k : keys())
        if (k.contains("-999-")) added << k;
    ASSERT_EQ(added.size(), 1);
    EXPECT_TRUE(added[0].startsWith("TID-001-00-999-"));
    EXPECT_EQ(added[0].size(), QString("TID-001-00-999-0000").size());
    EXPECT_EQ(parent_of(added[0]), "GRP-001-00");
    EXPECT_EQ(text(added[0]), "TID:999,i0");
    // The new node is the third child of the fourth child of the first root.
    EXPECT_EQ(tree()->topLevelItem(0)->child(3)->child(2), platform::find_node(tree(), added[0]));
}

TEST_F(TreeStoreOpsTest, GroupLocationsSkipZeroPositions) {
    // The quoted name holds ';', '{', '}' and '\'' to show how they are rewritten. The second
    // group has no longitude.
    add("SYS-003", "GRP-003-01", "GIN,a,b,c,\"Dock;{North}'s\",x,\"52.1\",\"4.3\"");
    add("SYS-003", "GRP-003-02", "GIN,a,b,c,Nowhere,x,52.1,");
    g_group_locations[0][3] = "stale";
    // Each kept group takes one column: row 0 is the name, row 1 the latitude and row 2 the
    // longitude. The Police group with 0,0 and the group without a longitude are skipped, and a
    // stale column past the last kept group is cleared.
    build_group_locations(tree());
    EXPECT_EQ(g_group_locations[0][0], "Fire");
    EXPECT_EQ(g_group_locations[1][0], "40.1");
    EXPECT_EQ(g_group_locations[2][0], "-75.2");
    // Quotes are dropped, ';' becomes '/', and '{', '}' and '\'' each become a space.
    EXPECT_EQ(g_group_locations[0][1], "Dock/ North  s");
    EXPECT_EQ(g_group_locations[1][1], "52.1");
    EXPECT_EQ(g_group_locations[0][2], "");
    EXPECT_EQ(g_group_locations[0][3], "");
}

} // namespace
