// Bank categories of the family member that files its banks under named
// categories (model 1031): one category combo per bank on the set bar, the
// category table read from the settings, and the banks' entries under the
// categories' nodes of the browser tree.

#include "mainwindow/frm_editor.h"

#include "core/bas_registry.h"
#include "core/model_state.h"
#include "mainwindow/main_state.h"
#include "mainwindow/tree_helpers.h"
#include "platform/tree_view.h"
#include "platform/twips.h"

#include <QComboBox>
#include <QLabel>
#include <QTreeWidget>

namespace {

// The creating loop runs up to and including this bound, so 101 combos are made, indices 0 to 100.
constexpr int kCategoryCombos = 100; // elements 0..100
// Always the first item, with data 0; a category id of 0 puts the bank under no category node.
const QString kNoCategory = QStringLiteral(" << No Category >> ");

QString editor_categories_three_digits(int n) {
    return QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
}

} // namespace

// Reads category slots 1 to 99 only; a slot whose name reads back empty is left out of every combo
// by vul_catcombo.
void frm_editor::load_categories() {
    for (int c = 1; c <= 99; ++c) {
        const QString n = QString::number(c);
        g_category_table[c].name = basRegistry::get_setting(QStringLiteral("cat_name") + n,
                                                            QString(), QStringLiteral("r31_cats"));
        g_category_table[c].icon = basRegistry::get_setting(
            QStringLiteral("cat_icon") + n, QStringLiteral("0x"), QStringLiteral("r31_cats"));
        g_category_icon_index[c] = basRegistry::get_setting(
            QStringLiteral("cat_iconind") + n, QStringLiteral("0x"), QStringLiteral("r31_cats"));
    }
}

void frm_editor::create_category_combos() {
    QWidget* bar = editpic[0] ? editpic[0] : object[0];
    // A filled slot 0 means the combos already exist, so a second call adds nothing.
    if (!bar || combocat[0]) return;
    auto* caption = new QLabel(QStringLiteral("Cat:"), bar);
    caption->setObjectName(QStringLiteral("Label9"));
    caption->setGeometry(platform::twips_to_px(10200), platform::twips_to_px(60),
                         platform::twips_to_px(420), platform::twips_to_px(285));
    caption->show();
    for (int i = 0; i <= kCategoryCombos; ++i) {
        auto* combo = new QComboBox(bar);
        combo->setObjectName(QStringLiteral("combocat(%1)").arg(i));
        combo->setGeometry(platform::twips_to_px(10680), platform::twips_to_px(30),
                           platform::twips_to_px(2700), platform::twips_to_px(330));
        combo->hide();
        combocat.set(i, combo);
        connect(combo, &QComboBox::currentIndexChanged, this, [this, i] { combocat_Click(i); });
    }
    vul_catcombo();
    for (const auto& [i, combo] : combocat)
        if (combo->count() > 0) combo->setCurrentIndex(0);
}

void frm_editor::vul_catcombo() {
    for (int i = 0; i <= 99; ++i) {
        QComboBox* combo = combocat[i];
        if (!combo) continue;
        const int kept = combo->currentIndex();
        // Clearing and refilling would fire currentIndexChanged and run combocat_Click
        // mid-rebuild; blocked, the tree is left as it was until apply_cats runs.
        const QSignalBlocker quiet(combo);
        combo->clear();
        combo->addItem(kNoCategory, 0);
        for (int c = 1; c <= 99; ++c)
            if (!g_category_table[c].name.isEmpty()) combo->addItem(g_category_table[c].name, c);
        // An index the shorter list no longer has falls back to the first entry.
        combo->setCurrentIndex(kept >= 0 && kept < combo->count() ? kept : 0);
    }
}

// Selects the item whose data equals the bank's stored category id, or item 0 when none matches.
// For example, stored id 7 with items carrying ids 0, 3 and 7 selects item 2.
void frm_editor::apply_cats() {
    for (int i = 0; i <= 99; ++i) {
        QComboBox* combo = combocat[i];
        if (!combo || combo->count() == 0) continue;
        int chosen = 0;
        for (int n = 0; n < combo->count(); ++n)
            if (combo->itemData(n).toInt() == g_bank_category_id[i]) {
                chosen = n;
                break;
            }
        // setCurrentIndex emits nothing when the index is unchanged, so the Click is called
        // directly to still rebuild the bank's tree node.
        if (combo->currentIndex() == chosen)
            combocat_Click(i);
        else
            combo->setCurrentIndex(chosen); // runs the Click
    }
}

void frm_editor::save_cats() {
    for (int i = 0; i <= 99; ++i) {
        const QComboBox* combo = combocat[i];
        if (!combo) continue;
        g_bank_category[i] = combo->currentText();
        // An empty combo reports index -1, which is stored as id 0.
        g_bank_category_id[i] = combo->currentIndex() >= 0 ? combo->currentData().toInt() : 0;
    }
}

// Moves the bank's entry in the tree. Bank index 4 in category 7 gets bank key "005": nodes
// CUT-001-005 to CUT-099-005 are removed, then CUT-007-005 with text "04: name" is added under
// CATS-007.
void frm_editor::combocat_Click(int index) {
    const QComboBox* combo = combocat[index];
    if (!combo || !TreeView2) return;
    const int category = combo->currentIndex() >= 0 ? combo->currentData().toInt() : 0;
    const QString bank = editor_categories_three_digits(index + 1);
    for (int n = 1; n <= 99; ++n)
        treemod::remove_node(TreeView2, QStringLiteral("CUT-") + editor_categories_three_digits(n) +
                                            u'-' + bank);
    // Category 0 ("No Category") leaves the bank with no entry.
    if (category <= 0) return;
    const QString parent = QStringLiteral("CATS-") + editor_categories_three_digits(category);
    // The caption number is the 0-based index, while the key uses index + 1.
    const QString text = QStringLiteral("%1: ").arg(index, 2, 10, QLatin1Char('0')) +
                         (index < kMaxBanks ? g_bank_names[index] : QString());
    // The parent is expanded only when the node was added.
    if (platform::add_node(TreeView2, parent,
                           QStringLiteral("CUT-") + editor_categories_three_digits(category) +
                               u'-' + bank,
                           text, 26, 26))
        if (QTreeWidgetItem* node = platform::find_node(TreeView2, parent)) node->setExpanded(true);
}

void frm_editor::update_tree_cats() {}
