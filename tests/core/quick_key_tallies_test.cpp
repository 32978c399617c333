// The quick-key tallies of the tree-organised editors and the two table
// resets.

#include "core/quick_key_tallies.h"
#include "core/reference_tables.h"
#include "core/tree_editor_tables.h"
#include "platform/tree_view.h"

#include <QTreeWidget>
#include <gtest/gtest.h>

#include <memory>

using platform::add_node;

namespace {

// A record with `fields` empty fields and the given ones set.
QString record(const QString& kind, std::initializer_list<std::pair<int, QString>> set,
               int fields = 24) {
    // A QStringList built with a size holds that many empty strings, so unset fields join as empty
    // between commas. Field 0 holds the record kind.
    QStringList f(fields);
    f[0] = kind;
    for (const auto& [i, v] : set)
        f[i] = v;
    return f.join(u',');
}

// SetUp fills every count with "7" and the name and quick-key rows of systems 1 to 4 with "old",
// so a test can tell which entries a tally wrote. TearDown empties them again for later tests.
class TallyTest : public ::testing::Test {
protected:
    void SetUp() override {
        tree = std::make_unique<QTreeWidget>();
        g_quick_key_counts.fill(QStringLiteral("7"));
        for (int s : {1, 2, 3, 4}) {
            g_system_table[1][s] = "old";
            g_system_table[2][s] = "old";
        }
    }
    void TearDown() override {
        g_quick_key_counts.fill(QString());
        for (auto& field : g_system_table)
            field.fill(QString());
    }
    std::unique_ptr<QTreeWidget> tree;
};

// A group record outside any system is not counted, yet the tally still writes "0" into every
// count.
TEST_F(TallyTest, WithoutSystemsEveryCountIsZero) {
    add_node(tree.get(), "", "GRP-001-01", record("GIN", {{10, "5"}}));
    EXPECT_FALSE(algmeen::tally_quick_keys(tree.get()));
    for (const QString& c : g_quick_key_counts)
        EXPECT_EQ(c, "0");
}

// A system's column comes from the number in its key, so SYS-001 is column 1. Field 4 goes to row
// 1 and field 13 to row 2 of g_system_table. Quick key 5 appears twice, so count 5 is "2". "Off"
// is stored as empty and not counted.
TEST_F(TallyTest, SystemsCountTheirQuickKeysAndRecordNames) {
    add_node(tree.get(), "", "SYS-001", record("SIN", {{4, "Metro"}, {13, "5"}}));
    add_node(tree.get(), "", "SYS-002", record("SIN", {{4, "County"}, {13, "5"}}));
    add_node(tree.get(), "", "SYS-003", record("SIN", {{4, "State"}, {13, "Off"}}));
    add_node(tree.get(), "", "SYS-004", record("SIN", {{4, "Rail"}, {13, "12"}}));
    EXPECT_FALSE(algmeen::tally_quick_keys(tree.get()));
    EXPECT_EQ(g_quick_key_counts[5], "2");
    EXPECT_EQ(g_quick_key_counts[12], "1");
    EXPECT_EQ(g_quick_key_counts[0], "0");
    EXPECT_EQ(g_system_table[1][1], "Metro");
    EXPECT_EQ(g_system_table[2][1], "5");
    EXPECT_EQ(g_system_table[1][3], "State");
    EXPECT_EQ(g_system_table[2][3], "");
    EXPECT_EQ(g_system_table[2][4], "12");
}

// tally_quick_keys_sites reads short records in which field 3 is the quick key. The conventional
// system records both its name and its key. The Motorola system records its name but keeps its old
// key row, and its sites are counted instead. Count 3 is therefore the conventional system plus
// site 001; "." and the group record are not counted.
TEST_F(TallyTest, SitesOfTrunkedSystemsAreCountedNotRecorded) {
    add_node(tree.get(), "", "SYS-001", "SIN,Conventional,Fire,3");
    add_node(tree.get(), "", "SYS-002", "SIN,Motorola,Metro,None");
    add_node(tree.get(), "SYS-002", "SIT-002-001", "SIF,x,y,3");
    add_node(tree.get(), "SYS-002", "SIT-002-002", "SIF,x,y,.");
    add_node(tree.get(), "SYS-002", "GRP-002-01", "GIN,x,y,3");
    EXPECT_FALSE(algmeen::tally_quick_keys_sites(tree.get()));
    EXPECT_EQ(g_quick_key_counts[3], "2");
    EXPECT_EQ(g_system_table[1][1], "Fire");
    EXPECT_EQ(g_system_table[2][1], "3");
    EXPECT_EQ(g_system_table[1][2], "Metro");
    EXPECT_EQ(g_system_table[2][2], "old");
}

// A quick key outside 0..99 is reported and nothing is written.
TEST_F(TallyTest, AQuickKeyOutsideTheTableWritesNothing) {
    add_node(tree.get(), "", "SYS-001", record("SIN", {{4, "Metro"}, {13, "5"}}));
    add_node(tree.get(), "", "SYS-002", record("SIN", {{4, "Far"}, {13, "100"}}));
    // The error names the offending key and its quick-key text. The first system's count and name
    // stay as SetUp left them, so the range check finishes before anything is written.
    const algmeen::TallyError error = algmeen::tally_quick_keys(tree.get());
    ASSERT_TRUE(error);
    EXPECT_EQ(error.key, "SYS-002");
    EXPECT_EQ(error.quick_key, "100");
    EXPECT_EQ(g_quick_key_counts[5], "7");
    EXPECT_EQ(g_system_table[1][1], "old");

    tree->clear();
    add_node(tree.get(), "", "SYS-002", "SIN,Motorola,Metro,None");
    // A negative quick key on a site is also reported as an error.
    add_node(tree.get(), "SYS-002", "SIT-002-001", "SIF,x,y,-1");
    EXPECT_TRUE(algmeen::tally_quick_keys_sites(tree.get()));
    tree->clear();
    // The key's number reads as -5, and no table column exists for a negative system.
    add_node(tree.get(), "", "SYS--05", record("SIN", {{13, "5"}}));
    EXPECT_TRUE(algmeen::tally_quick_keys(tree.get())); // system -5: no row for it
    EXPECT_EQ(g_quick_key_counts[5], "7");
}

// clear_conv_group_table empties the first cell, row 0 of field 0, as well as later ones.
TEST(TableResetsTest, EveryEntryIsEmptied) {
    g_conv_group_table[4][40] = "CNVG-40";
    g_conv_group_table[0][0] = "x";
    algmeen::clear_conv_group_table();
    EXPECT_EQ(g_conv_group_table[4][40], "");
    EXPECT_EQ(g_conv_group_table[0][0], "");
    algmeen::clear_aux_table(); // nothing reads it; it must not fail
}

} // namespace
