/*
 * Rebuilds the DV1 browser tree from nothing: a bank root with a child per bank in use and, if
 * search banks exist, the search editor, then a directory root with its import node.
 */
#include "receiver/dv1_browser_tree.h"

#include "core/model_state.h"
#include "mainwindow/main_state.h"
#include "mainwindow/tree_helpers.h"
#include "platform/tree_view.h"

#include <QTreeWidget>

namespace mod_scanner_specific {

void build_tree_dv1(QTreeWidget* tree) {
    // Set before the null check, so the flag holds even without a tree.
    g_has_browser_tree = true;
    if (!tree) return;
    treemod::clear_tree(tree);

    const QString banks = QStringLiteral("BNK-00");
    platform::add_node(tree, QString(), banks, QStringLiteral("Banks1"), 1, 1);
    // Keys count from 1, texts from 0: i = 1 gives key "BNK-001" with text "0: " and
    // g_bank_names[0]; kMaxBanks caps g_bank_count.
    for (int i = 1; i <= g_bank_count && i < kMaxBanks + 1; ++i)
        platform::add_node(tree, banks, QStringLiteral("BNK-%1").arg(i, 3, 10, QLatin1Char('0')),
                           QString::number(i - 1) + QStringLiteral(": ") + g_bank_names[i - 1], 26,
                           26);
    if (g_has_search_banks)
        platform::add_node(tree, banks, QStringLiteral("SRC-01"), QStringLiteral("Search Editor"),
                           31, 31);

    const QString directory = QStringLiteral("RAR-00");
    platform::add_node(tree, QString(), directory, QStringLiteral("RadioReference"), 1, 1);
    platform::add_node(tree, directory, QStringLiteral("RAR-01"),
                       QStringLiteral("Conventional Import"), 31, 31);

    treemod::expand_all(tree);
}

} // namespace mod_scanner_specific
