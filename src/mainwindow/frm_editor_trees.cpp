// The browser trees of the family's other members: one builder per family,
// run once by the model set-up. The nodes' keys are what the tree-click
// dispatcher acts on; apply_bnames rewrites the bank nodes' texts later.

#include "mainwindow/frm_editor.h"

#include "core/model_state.h"
#include "mainwindow/main_state.h"
#include "mainwindow/tree_helpers.h"
#include "platform/tree_view.h"

#include <QTreeWidget>

namespace {

// What sets one builder apart from the others.
struct TreePlan {
    // Key of the top Banks node, which is the parent of every bank node and of the search editor
    // node.
    QString banks_root;
    // Number of bank nodes; add_banks stops at kMaxBanks whatever this says.
    int bank_nodes;
    // Zero-padded width of the number in every bank-level key: 2 gives "BNK-07", 3 gives
    // "BNK-007".
    int key_digits;
    bool bank_views;       // Frequencies, Talkgroups and Settings under each bank
    bool frequencies_only; // only Frequencies under each bank
};

QString numbered(const char* prefix, int n, int digits) {
    return QLatin1String(prefix) + QStringLiteral("%1").arg(n, digits, 10, QLatin1Char('0'));
}

void add(QTreeWidget* tree, const QString& parent, const QString& key, const QString& text,
         int image, int selected_image) {
    platform::add_node(tree, parent, key, text, image, selected_image);
}

// The common steps: banks root, bank nodes and their views.
void add_banks(QTreeWidget* tree, const TreePlan& plan) {
    // Set before the null check, so it is true even when there is no tree.
    g_has_browser_tree = true;
    if (!tree) return;
    treemod::clear_tree(tree);
    add(tree, QString(), plan.banks_root, QStringLiteral("Banks"), 1, 1);
    for (int n = 1; n <= plan.bank_nodes && n <= kMaxBanks; ++n) {
        const QString bank_key = numbered("BNK-", n, plan.key_digits);
        // The text shows the 0-based bank number and its name: n = 3 with two digits gives key
        // "BNK-03" and text "2: " followed by g_bank_names[2].
        add(tree, plan.banks_root, bank_key,
            QString::number(n - 1) + QStringLiteral(": ") + g_bank_names[n - 1], 1, 2);
        // The view keys start with "CNV", "TRG" and "SET", the prefixes the tree-click dispatcher
        // switches on. Its number2 reads their last two digits back as the 1-based bank.
        if (plan.bank_views || plan.frequencies_only)
            add(tree, bank_key, numbered("CNVG-", n, plan.key_digits),
                QStringLiteral("Frequencies"), 26, 26);
        if (plan.bank_views) {
            add(tree, bank_key, numbered("TRG-", n, plan.key_digits), QStringLiteral("Talkgroups"),
                24, 24);
            add(tree, bank_key, numbered("SET-", n, plan.key_digits), QStringLiteral("Settings"),
                30, 30);
        }
    }
}

// The RadioReference branch always has root RAR-00 and import node RAR-01. RAR-02 is added only
// when frequency_search is set, which build_tree100 alone does.
void add_directory(QTreeWidget* tree, const char* import_text, bool frequency_search) {
    if (!tree) return;
    const QString root = QStringLiteral("RAR-00");
    add(tree, QString(), root, QStringLiteral("RadioReference"), 1, 1);
    add(tree, root, QStringLiteral("RAR-01"), QString::fromLatin1(import_text), 31, 31);
    if (frequency_search)
        add(tree, root, QStringLiteral("RAR-02"), QStringLiteral("Frequency Search"), 27, 27);
}

void add_root(QTreeWidget* tree, const char* key, const char* text, int image) {
    if (tree)
        add(tree, QString(), QString::fromLatin1(key), QString::fromLatin1(text), image, image);
}

// Added only on models with search banks; the dispatcher matches its key by the prefix "SRC".
void add_search_editor(QTreeWidget* tree, const QString& banks_root) {
    if (tree && g_has_search_banks)
        add(tree, banks_root, QStringLiteral("SRC-01"), QStringLiteral("Search Editor"), 31, 31);
}

// Opens every branch; build_tree96 and build_tree160 also scroll back to the first top-level node.
void finish(QTreeWidget* tree, bool scroll_to_first) {
    if (!tree) return;
    treemod::expand_all(tree);
    if (scroll_to_first && tree->topLevelItemCount() > 0) tree->scrollToItem(tree->topLevelItem(0));
}

} // namespace

void frm_editor::build_tree96() {
    // Always ten bank nodes here, with two-digit keys and all three views under each bank.
    add_banks(TreeView2, {QStringLiteral("BNK-00"), 10, 2, true, false});
    add_root(TreeView2, "CFG-00", "Configuration", 15);
    add_root(TreeView2, "SEDIT-00", "Search", 27);
    add_directory(TreeView2, "Import", false);
    finish(TreeView2, true);
}

void frm_editor::build_tree300() {
    // Three-digit keys, the form update_tree looks up. The root is "BNK-000", which the click
    // dispatcher reads as bank 0.
    add_banks(TreeView2, {QStringLiteral("BNK-000"), 10, 3, true, false});
    add_root(TreeView2, "CFG-00", "Configuration", 15);
    add_directory(TreeView2, "Import", false);
    finish(TreeView2, false);
}

void frm_editor::build_tree160() {
    add_banks(TreeView2, {QStringLiteral("BNK-00"), g_bank_count, 2, true, false});
    add_directory(TreeView2, "Import", false);
    finish(TreeView2, true);
}

void frm_editor::build_tree100() {
    // Bank nodes with no views under them.
    add_banks(TreeView2, {QStringLiteral("BNK-00"), g_bank_count, 3, false, false});
    add_root(TreeView2, "SEDIT-00", "Search", 27);
    add_directory(TreeView2, "Conventional Import", true);
    add_root(TreeView2, "CFG-00", "Configuration", 1);
    finish(TreeView2, false);
}

void frm_editor::build_tree444() {
    add_banks(TreeView2, {QStringLiteral("BNK-00"), g_bank_count, 2, false, false});
    add_directory(TreeView2, "Conventional Import", false);
    add_root(TreeView2, "CFG-00", "Configuration", 1);
    finish(TreeView2, false);
}

void frm_editor::build_tree200() {
    const QString root = QStringLiteral("BNK-00");
    add_banks(TreeView2, {root, g_bank_count, 2, false, false});
    add_search_editor(TreeView2, root);
    add_directory(TreeView2, "Conventional Import", false);
    finish(TreeView2, false);
}

void frm_editor::build_tree20() {
    const QString root = QStringLiteral("BNK-00");
    // Only Frequencies under each bank.
    add_banks(TreeView2, {root, g_bank_count, 2, false, true});
    add_search_editor(TreeView2, root);
    add_directory(TreeView2, "Conventional Import", false);
    finish(TreeView2, false);
}
