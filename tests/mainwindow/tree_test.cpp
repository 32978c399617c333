// The tree-view helpers on a tree of keyed nodes.

#include "mainwindow/tree_helpers.h"
#include "platform/tree_view.h"
#include "support/recorded_messages.h"

#include <QTreeWidget>
#include <gtest/gtest.h>

#include <memory>

using platform::add_node;
using platform::find_node;

namespace {

class TreeHelpersTest : public ::testing::Test {
protected:
    void SetUp() override {
        tree = std::make_unique<QTreeWidget>();
        // SYS-001 (GRP-01, GRP-02 (SIT-1)), SYS-002, AB
        add_node(tree.get(), "", "SYS-001", "First", 1, 2);
        add_node(tree.get(), "SYS-001", "GRP-01", "Group 1");
        add_node(tree.get(), "SYS-001", "GRP-02", "Group 2");
        add_node(tree.get(), "GRP-02", "SIT-1", "Site 1");
        add_node(tree.get(), "", "SYS-002", "Second");
        add_node(tree.get(), "", "AB", "two letters");
        // Expanded keys are global, so they are cleared here and in TearDown to keep them from
        // leaking between tests.
        g_expanded_keys.clear();
    }
    void TearDown() override { g_expanded_keys.clear(); }

    // tree_nodes lists nodes in depth-first, parent-before-child order, as the expected lists
    // below show.
    QStringList keys() const {
        QStringList out;
        for (QTreeWidgetItem* n : platform::tree_nodes(tree.get()))
            out << platform::node_key(n);
        return out;
    }
    QStringList open_keys() const {
        QStringList out;
        for (QTreeWidgetItem* n : platform::tree_nodes(tree.get()))
            if (n->isExpanded()) out << platform::node_key(n);
        return out;
    }
    void add_children(const QString& parent, int count) {
        for (int i = 0; i < count; ++i)
            add_node(tree.get(), parent, QStringLiteral("%1/%2").arg(parent).arg(i), "child");
    }
    // Answers every message box with OK and records its text.
    QStringList answer_messages(const std::function<void()>& run) {
        testing_support::RecordedMessages messages;
        run();
        return messages.prompts;
    }

    std::unique_ptr<QTreeWidget> tree;
};

} // namespace

TEST_F(TreeHelpersTest, AddedNodesAreFoundByExactKeyInIndexOrder) {
    EXPECT_EQ(keys(), (QStringList{"SYS-001", "GRP-01", "GRP-02", "SIT-1", "SYS-002", "AB"}));
    // A duplicate key or a parent key that cannot be found adds nothing and returns nullptr.
    EXPECT_EQ(add_node(tree.get(), "", "SYS-001", "again"), nullptr);
    EXPECT_EQ(add_node(tree.get(), "NONE", "NEW-1", "orphan"), nullptr);
    EXPECT_TRUE(treemod::key_exists(tree.get(), "GRP-02"));
    // Key lookup is case-sensitive.
    EXPECT_FALSE(treemod::key_exists(tree.get(), "grp-02"));
    EXPECT_EQ(treemod::node_text("SIT-1", tree.get()), "Site 1");
    EXPECT_EQ(treemod::node_text("missing", tree.get()), "");
}

TEST_F(TreeHelpersTest, RemoveNodeNeedsAKeyOfThreeCharacters) {
    struct Case {
        QString key;
        QStringList left;
    };
    const Case cases[] = {
        {"", {"SYS-001", "GRP-01", "GRP-02", "SIT-1", "SYS-002", "AB"}},
        {"AB", {"SYS-001", "GRP-01", "GRP-02", "SIT-1", "SYS-002", "AB"}},
        {"missing", {"SYS-001", "GRP-01", "GRP-02", "SIT-1", "SYS-002", "AB"}},
        {"GRP-02", {"SYS-001", "GRP-01", "SYS-002", "AB"}},
        {"SYS-001", {"SYS-002", "AB"}},
    };
    for (const Case& c : cases) {
        // SetUp is called again so each case starts on a freshly built tree.
        SetUp();
        // A node with an empty key is added to show that an empty key passed to remove_node does
        // not remove it; it is then dropped from the comparison.
        add_node(tree.get(), "", "", "empty key");
        // Keys shorter than three characters ("" and "AB") are ignored, and a removed node takes
        // its whole subtree with it.
        treemod::remove_node(tree.get(), c.key);
        QStringList left = keys();
        left.removeAll("");
        EXPECT_EQ(left, c.left) << c.key.toStdString();
    }
}

TEST_F(TreeHelpersTest, RemoveChildrenUpToNinetyNine) {
    struct Case {
        int children;
        int left;
        QStringList messages;
    };
    const Case cases[] = {
        {0, 0, {}}, {1, 0, {}}, {99, 0, {}}, {100, 100, {"error in remove_node_child"}}};
    for (const Case& c : cases) {
        SetUp();
        add_children("SYS-002", c.children);
        bool found = false;
        const QStringList asked =
            answer_messages([&] { found = treemod::remove_children(tree.get(), "SYS-002"); });
        EXPECT_TRUE(found);
        EXPECT_EQ(find_node(tree.get(), "SYS-002")->childCount(), c.left) << c.children;
        EXPECT_EQ(asked, c.messages) << c.children;
    }
    // A parent that does not exist returns false.
    EXPECT_FALSE(treemod::remove_children(tree.get(), "missing"));
}

TEST_F(TreeHelpersTest, RememberedBranchesReopenOnceAfterARebuild) {
    // With nothing remembered, restoring changes nothing, both before and after branches are
    // opened by hand.
    treemod::restore_expanded(tree.get()); // before any remember: nothing changes
    find_node(tree.get(), "SYS-001")->setExpanded(true);
    find_node(tree.get(), "GRP-02")->setExpanded(true);
    treemod::restore_expanded(tree.get());
    EXPECT_EQ(open_keys(), (QStringList{"SYS-001", "GRP-02"}));

    treemod::remember_expanded(tree.get());
    // Seven entries are recorded for this six-node tree.
    ASSERT_EQ(g_expanded_keys.size(), size_t(7));
    const std::vector<QString> remembered = g_expanded_keys;
    SetUp(); // the tree is built anew with the same keys
    g_expanded_keys = remembered;
    find_node(tree.get(), "SYS-002")->setExpanded(true);
    // Restoring sets each node's state from the entries: SYS-002, opened by hand after the
    // rebuild, is closed again.
    treemod::restore_expanded(tree.get());
    EXPECT_EQ(open_keys(), (QStringList{"SYS-001", "GRP-02"}));
    treemod::restore_expanded(tree.get()); // the entries were used up
    EXPECT_EQ(open_keys(), QStringList());
}

TEST_F(TreeHelpersTest, ExpandAllCollapseAllAndOneBranch) {
    struct Case {
        void (*run)(QTreeWidget*);
        QStringList open;
    };
    const Case cases[] = {
        {treemod::expand_all, {"SYS-001", "GRP-01", "GRP-02", "SIT-1", "SYS-002", "AB"}},
        {treemod::collapse_all, {}},
        {[](QTreeWidget* t) { treemod::expand_branch(t, "SYS-001"); },
         {"SYS-001", "GRP-01", "GRP-02"}},
        {[](QTreeWidget* t) { treemod::expand_branch(t, "BANK-00"); }, {}},
    };
    for (const Case& c : cases) {
        // Each case starts from a fully expanded tree, so a case that opens less must first
        // collapse the rest.
        treemod::expand_all(tree.get());
        c.run(tree.get());
        EXPECT_EQ(open_keys(), c.open);
        EXPECT_FALSE(tree->isHidden());
    }
}

TEST_F(TreeHelpersTest, ClearTreeLeavesItEmptyVisibleAndUnselected) {
    // The second pass runs on a tree that is already empty, where topLevelItem(0) is null.
    for (int pass = 0; pass < 2; ++pass) {
        tree->setCurrentItem(tree->topLevelItem(0));
        treemod::clear_tree(tree.get());
        EXPECT_EQ(platform::tree_nodes(tree.get()).size(), size_t(0));
        EXPECT_FALSE(tree->isHidden());
        EXPECT_EQ(tree->currentItem(), nullptr);
    }
}

TEST_F(TreeHelpersTest, SetNodeTextCreatesOnlyTrunkRecords) {
    add_node(tree.get(), "", "SYS-003", "Third");
    // An existing node only has its text replaced.
    treemod::set_node_text("GRP-01", "renamed", tree.get());
    // A missing TRN key is created under its system root with images 1 and 2, but only when that
    // root exists; a missing key of another kind is not created.
    treemod::set_node_text("TRN-003", "1,trunk", tree.get());
    treemod::set_node_text("TRN-009", "no system", tree.get());
    treemod::set_node_text("GRP-77", "no group", tree.get());
    EXPECT_EQ(treemod::node_text("GRP-01", tree.get()), "renamed");
    QTreeWidgetItem* trunk = find_node(tree.get(), "TRN-003");
    ASSERT_NE(trunk, nullptr);
    EXPECT_EQ(trunk->parent(), find_node(tree.get(), "SYS-003"));
    EXPECT_EQ(trunk->text(0), "1,trunk");
    EXPECT_EQ(platform::node_image(trunk), 1);
    EXPECT_EQ(platform::node_selected_image(trunk), 2);
    EXPECT_FALSE(treemod::key_exists(tree.get(), "TRN-009"));
    EXPECT_FALSE(treemod::key_exists(tree.get(), "GRP-77"));
}

TEST_F(TreeHelpersTest, EmptyNodeKeepsKeyAndTextAndGoesLast) {
    // SYS-001 loses its children, moves to the end of the roots and keeps its text, but its
    // selected image becomes 1 instead of 2.
    treemod::empty_node("SYS-001", tree.get());
    EXPECT_EQ(keys(), (QStringList{"SYS-002", "AB", "SYS-001"}));
    QTreeWidgetItem* node = find_node(tree.get(), "SYS-001");
    EXPECT_EQ(node->text(0), "First");
    EXPECT_EQ(node->parent(), nullptr);
    EXPECT_EQ(platform::node_image(node), 1);
    EXPECT_EQ(platform::node_selected_image(node), 1);
    treemod::empty_node("SYS-002", tree.get()); // no children: nothing changes
    EXPECT_EQ(keys(), (QStringList{"SYS-002", "AB", "SYS-001"}));
}

TEST_F(TreeHelpersTest, ChildCountsAndChildTextByPrefix) {
    struct Case {
        QString key;
        // child_count counts direct children only (GRP-02's SIT-1 is not counted); empty and
        // missing keys give 0.
        int count;    // child_count
        int children; // node_children
    };
    const Case cases[] = {{"SYS-001", 2, 2}, {"AB", 0, 0}, {"", 0, 0}, {"missing", 0, 0}};
    add_children("AB", 3);
    for (const Case& c : cases) {
        EXPECT_EQ(treemod::child_count(tree.get(), c.key), c.count) << c.key.toStdString();
        EXPECT_EQ(treemod::node_children(c.key, tree.get()), c.key == "AB" ? 3 : c.children);
    }
    QTreeWidgetItem* system = find_node(tree.get(), "SYS-001");
    // The text of the first child whose key starts with the prefix is returned. No match and an
    // empty prefix give "", while a null node gives nullopt.
    EXPECT_EQ(treemod::child_text_by_prefix(system, "GRP-0"), "Group 1");
    EXPECT_EQ(treemod::child_text_by_prefix(system, "SIT"), "");
    EXPECT_EQ(treemod::child_text_by_prefix(system, ""), "");
    EXPECT_EQ(treemod::child_text_by_prefix(nullptr, "GRP"), std::nullopt);
}

TEST_F(TreeHelpersTest, ColourTickSelectAndPicture) {
    // The colour is given as a decimal string and is stored as that number; the text colour
    // becomes 0.
    treemod::color_node(tree.get(), "GRP-01", "8454016");
    QTreeWidgetItem* group = find_node(tree.get(), "GRP-01");
    EXPECT_EQ(platform::node_back_color(group), 8454016);
    EXPECT_EQ(platform::node_fore_color(group), 0);

    treemod::check_all_nodes(tree.get(), true);
    for (QTreeWidgetItem* n : platform::tree_nodes(tree.get()))
        EXPECT_EQ(n->checkState(0), Qt::Checked);

    treemod::select_by_text(tree.get(), "Group 2");
    // select_by_text makes the matching node the current item, and select_by_key marks its node
    // selected.
    EXPECT_EQ(tree->currentItem(), find_node(tree.get(), "GRP-02"));
    treemod::select_by_key(tree.get(), "SYS-002");
    EXPECT_TRUE(find_node(tree.get(), "SYS-002")->isSelected());
    treemod::deselect_all(tree.get());
    EXPECT_TRUE(tree->selectedItems().isEmpty());

    // One call sets both the image and the selected image.
    treemod::set_node_image(tree.get(), "AB", 26);
    EXPECT_EQ(platform::node_image(find_node(tree.get(), "AB")), 26);
    EXPECT_EQ(platform::node_selected_image(find_node(tree.get(), "AB")), 26);
}

TEST_F(TreeHelpersTest, CopiesWholeTreesOrRootsByPrefix) {
    QTreeWidget copy;
    // The copy keeps parents and the selected image of each node.
    treemod::copy_tree(tree.get(), &copy);
    QStringList copied;
    for (QTreeWidgetItem* n : platform::tree_nodes(&copy))
        copied << platform::node_key(n) + "<" + platform::node_key(n->parent());
    EXPECT_EQ(copied, (QStringList{"SYS-001<", "GRP-01<SYS-001", "GRP-02<SYS-001", "SIT-1<GRP-02",
                                   "SYS-002<", "AB<"}));
    EXPECT_EQ(platform::node_selected_image(find_node(&copy, "SYS-001")), 2);

    // Copying by prefix replaces what the target held with just the matching nodes, each as a
    // root, even though GRP-01 and GRP-02 are children in the source.
    treemod::copy_nodes_by_prefix(tree.get(), &copy, "GRP-");
    copied.clear();
    for (QTreeWidgetItem* n : platform::tree_nodes(&copy))
        copied << platform::node_key(n) + "<" + platform::node_key(n->parent());
    EXPECT_EQ(copied, (QStringList{"GRP-01<", "GRP-02<"}));
}

TEST_F(TreeHelpersTest, ShowChildrenTellsEachChild) {
    // One message is shown per child, in child order; a missing key shows none and returns false.
    QStringList asked = answer_messages([&] { treemod::show_children(tree.get(), "SYS-001"); });
    EXPECT_EQ(asked, (QStringList{"Group 1", "Group 2"}));
    asked = answer_messages([&] { EXPECT_FALSE(treemod::show_children(tree.get(), "none")); });
    EXPECT_TRUE(asked.isEmpty());
}
