// The browser trees of the family's other members, built by their builders,
// and the real start-up of model 300 clicked through its tree.

#include "other_member_fixture.h"

#include "mainwindow/tree_helpers.h"
#include "platform/flex_grid.h"
#include "platform/tree_view.h"

#include <QLabel>

#include <QTreeWidget>

namespace {

// One node copied out of the tree as plain values: its key, the text of column 0, its image and
// selected-image indexes, and its parent's key, which is empty for a top-level node.
struct Node {
    QString key;
    QString text;
    int image;
    int selected;
    QString parent;
};

// Every node, parents before children, in the tree's order.
std::vector<Node> nodes_of(QTreeWidget* tree) {
    std::vector<Node> out;
    for (QTreeWidgetItem* item : platform::tree_nodes(tree)) {
        QTreeWidgetItem* parent = item->parent();
        // A top-level node gets an empty parent key, which the expected tables below write as "".
        out.push_back({platform::node_key(item), item->text(0), platform::node_image(item),
                       platform::node_selected_image(item),
                       parent ? platform::node_key(parent) : QString()});
    }
    return out;
}

class OtherTrees : public ::testing::Test {
protected:
    // Every bank name from 0 to 40 becomes "Bank <index>", so the captions are predictable. For
    // example, bank index 3 reads "Bank 3", and node BNK-04 shows it as "3: Bank 3".
    void SetUp() override {
        form.reset(create_main_form());
        for (int i = 0; i <= 40; ++i)
            g_bank_names[i] = QStringLiteral("Bank %1").arg(i);
    }
    // The form is destroyed first. Then the browser-tree flag is cleared and the search-banks flag
    // gets back the value captured when the fixture object was built.
    void TearDown() override {
        form.reset();
        g_has_browser_tree = false;
        g_has_search_banks = search_banks_;
    }
    QStringList keys() const {
        QStringList out;
        for (const Node& n : nodes_of(form->TreeView2))
            out << n.key;
        return out;
    }
    // The snapshot lives in a function-static vector so the returned pointer outlives the call.
    // Each call re-reads the tree and overwrites that vector, so read a result before calling
    // node() again.
    const Node* node(const QString& key) const {
        static std::vector<Node> all;
        all = nodes_of(form->TreeView2);
        for (const Node& n : all)
            if (n.key == key) return &n;
        return nullptr;
    }

    // Declared before form, so it is constructed before the form and destroyed after it.
    testing_support::ModelStateGuard guard;
    std::unique_ptr<frm_editor> form;
    // This is read from the global when the fixture is constructed, before any test changes it,
    // and TearDown writes it back.
    bool search_banks_ = g_has_search_banks;
};

// For each bank from 1 to banks, the number is zero-padded to digits. BNK is always added, CNVG is
// added with views or frequencies_only, and TRG and SET only with views. For example, (2, 3, true)
// gives BNK-001, CNVG-001, TRG-001, SET-001, BNK-002 and so on, and (4, 2, false, true) gives
// BNK-01, CNVG-01 … BNK-04, CNVG-04.
QStringList bank_keys(int banks, int digits, bool views, bool frequencies_only = false) {
    QStringList out;
    for (int n = 1; n <= banks; ++n) {
        const QString number = QStringLiteral("%1").arg(n, digits, 10, QLatin1Char('0'));
        out << QStringLiteral("BNK-") + number;
        if (views || frequencies_only) out << QStringLiteral("CNVG-") + number;
        if (views) out << QStringLiteral("TRG-") + number << QStringLiteral("SET-") + number;
    }
    return out;
}

// Each builder runs in turn on the same form, and the whole key list is compared, so order
// matters. The lists expect model 96 to make ten banks even with g_bank_count at 20, while 160
// makes twenty.
TEST_F(OtherTrees, EachBuilderMakesItsNodesInOrder) {
    const struct {
        const char* what;
        void (frm_editor::*build)();
        int bank_count;
        bool search_banks;
        QStringList expected;
    } cases[] = {
        {"96", &frm_editor::build_tree96, 20, false,
         QStringList{"BNK-00"} + bank_keys(10, 2, true) +
             QStringList{"CFG-00", "SEDIT-00", "RAR-00", "RAR-01"}},
        {"300", &frm_editor::build_tree300, 10, false,
         QStringList{"BNK-000"} + bank_keys(10, 3, true) +
             QStringList{"CFG-00", "RAR-00", "RAR-01"}},
        {"160", &frm_editor::build_tree160, 20, false,
         QStringList{"BNK-00"} + bank_keys(20, 2, true) + QStringList{"RAR-00", "RAR-01"}},
        {"100", &frm_editor::build_tree100, 10, false,
         QStringList{"BNK-00"} + bank_keys(10, 3, false) +
             QStringList{"SEDIT-00", "RAR-00", "RAR-01", "RAR-02", "CFG-00"}},
        {"444", &frm_editor::build_tree444, 10, false,
         QStringList{"BNK-00"} + bank_keys(10, 2, false) +
             QStringList{"RAR-00", "RAR-01", "CFG-00"}},
        {"200 with search banks", &frm_editor::build_tree200, 10, true,
         QStringList{"BNK-00"} + bank_keys(10, 2, false) +
             QStringList{"SRC-01", "RAR-00", "RAR-01"}},
        {"200 without", &frm_editor::build_tree200, 10, false,
         QStringList{"BNK-00"} + bank_keys(10, 2, false) + QStringList{"RAR-00", "RAR-01"}},
        {"20", &frm_editor::build_tree20, 4, true,
         QStringList{"BNK-00"} + bank_keys(4, 2, false, true) +
             QStringList{"SRC-01", "RAR-00", "RAR-01"}},
    };
    for (const auto& c : cases) {
        g_bank_count = c.bank_count;
        g_has_search_banks = c.search_banks;
        g_has_browser_tree = false;
        (form.get()->*c.build)();
        EXPECT_TRUE(g_has_browser_tree) << c.what;
        EXPECT_EQ(keys(), c.expected) << c.what;
        // After a build, every node that has children must be expanded.
        for (QTreeWidgetItem* item : platform::tree_nodes(form->TreeView2)) {
            if (item->childCount() > 0) {
                EXPECT_TRUE(item->isExpanded()) << c.what;
            }
        }
    }
}

// The key number is the bank index plus one, so BNK-04 carries bank 3's name from SetUp.
TEST_F(OtherTrees, NodesCarryTheirTextsImagesAndParents) {
    g_bank_count = 10;
    form->build_tree96();
    const Node* bank = node(QStringLiteral("BNK-04"));
    ASSERT_NE(bank, nullptr);
    EXPECT_EQ(bank->text, QStringLiteral("3: Bank 3"));
    EXPECT_EQ(bank->image, 1);
    EXPECT_EQ(bank->selected, 2);
    EXPECT_EQ(bank->parent, QStringLiteral("BNK-00"));
    // Only text, image and parent are checked here; the selected image is checked for BNK-04
    // alone.
    const struct {
        const char* key;
        const char* text;
        int image;
        const char* parent;
    } expected[] = {{"BNK-00", "Banks", 1, ""},
                    {"CNVG-04", "Frequencies", 26, "BNK-04"},
                    {"TRG-04", "Talkgroups", 24, "BNK-04"},
                    {"SET-04", "Settings", 30, "BNK-04"},
                    {"CFG-00", "Configuration", 15, ""},
                    {"SEDIT-00", "Search", 27, ""},
                    {"RAR-00", "RadioReference", 1, ""},
                    {"RAR-01", "Import", 31, "RAR-00"}};
    for (const auto& e : expected) {
        const Node* n = node(QString::fromLatin1(e.key));
        ASSERT_NE(n, nullptr) << e.key;
        EXPECT_EQ(n->text, QString::fromLatin1(e.text)) << e.key;
        EXPECT_EQ(n->image, e.image) << e.key;
        EXPECT_EQ(n->parent, QString::fromLatin1(e.parent)) << e.key;
    }
    // Building model 100's tree on the same form replaces the 96 tree. Its Configuration image is
    // 1 rather than 15, and it adds RAR-02.
    g_bank_count = 10;
    form->build_tree100();
    EXPECT_EQ(node(QStringLiteral("CFG-00"))->image, 1);
    EXPECT_EQ(node(QStringLiteral("RAR-02"))->text, QStringLiteral("Frequency Search"));
    EXPECT_EQ(node(QStringLiteral("RAR-01"))->text, QStringLiteral("Conventional Import"));
}

// The tree is built while bank 2 is named "Fire", then the name changes, and only apply_bnames can
// bring "Police" into the caption. Bank index 2 is key BNK-03, or BNK-003 with model 300's three
// digits.
TEST_F(OtherTrees, BankNamesAreRewrittenByApplyBnames) {
    for (int model : {96, 160, 300}) {
        g_model_code = model;
        g_bank_count = 10;
        g_bank_names[2] = QStringLiteral("Fire");
        if (model == 300)
            form->build_tree300();
        else if (model == 96)
            form->build_tree96();
        else
            form->build_tree160();
        g_bank_names[2] = QStringLiteral("Police");
        form->apply_bnames();
        const QString key = model == 300 ? QStringLiteral("BNK-003") : QStringLiteral("BNK-03");
        ASSERT_NE(node(key), nullptr) << model;
        EXPECT_TRUE(node(key)->text.contains(QStringLiteral("Police"))) << model;
    }
}

class OtherMemberTrees : public OtherMemberTest {};

// This runs the real start-up for the product. The model 300 tree must reach SET-010 and must have
// no Search node.
TEST_F(OtherMemberTrees, Model300StartsWithItsTreeAndItsNodesShowTheirViews) {
    start("Velk300");
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    QTreeWidget* tree = form->TreeView2;
    ASSERT_NE(platform::find_node(tree, QStringLiteral("BNK-000")), nullptr);
    ASSERT_NE(platform::find_node(tree, QStringLiteral("SET-010")), nullptr);
    EXPECT_EQ(platform::find_node(tree, QStringLiteral("SEDIT-00")), nullptr);

    const struct {
        const char* key;
        const char* view;
        int bank;
    } clicks[] = {{"CNVG-002", "FREQ", 1},
                  {"TRG-004", "TG", 3},
                  {"SET-005", "TSET", 4},
                  {"CFG-00", "CONFIG", -1},
                  {"CNVG-010", "FREQ", 9}};
    for (const auto& c : clicks) {
        QTreeWidgetItem* item = platform::find_node(tree, QString::fromLatin1(c.key));
        ASSERT_NE(item, nullptr) << c.key;
        // Deep nodes such as CNVG-010 may lie outside the viewport, where their rectangle's centre
        // would miss the tree.
        tree->scrollToItem(item);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                          tree->visualItemRect(item).center());
        // Lets the click's handlers run before the view caption in Label2[1] is read.
        QApplication::processEvents();
        EXPECT_EQ(form->Label2[1]->text(), QString::fromLatin1(c.view)) << c.key;
    }
}

TEST_F(OtherMemberTrees, Models135And137BuildNoTree) {
    for (const char* product : {"Velk135", "Velk137"}) {
        // The flag is cleared per product, so a value set by an earlier start cannot hide a build.
        g_has_browser_tree = false;
        start(product);
        EXPECT_FALSE(g_has_browser_tree) << product;
        EXPECT_EQ(form->TreeView2->topLevelItemCount(), 0) << product;
        // Destroys this product's window before the next product starts.
        form.reset();
    }
}

} // namespace
