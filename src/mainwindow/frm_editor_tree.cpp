// The browser tree: a click on a node switches to the view and bank its key
// names (by the key's prefix and its number at the end) or starts a command;
// the current bank's node is marked; the buttons above the tree open and
// close its branches.

#include "mainwindow/frm_editor.h"

#include "core/model_state.h"
#include "mainwindow/line_data_hooks.h"
#include "mainwindow/main_state.h"
#include "mainwindow/tree_helpers.h"
#include "platform/colors.h"
#include "platform/numbers.h"
#include "platform/tree_view.h"

#include <QAction>
#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QTreeWidget>

namespace {

// Background colours for platform::set_node_colors: kWhite for plain nodes, kLightGrey behind the
// clicked node, kBlue behind the current bank's node.
constexpr int kWhite = platform::kWhite;
constexpr int kLightGrey = 14737632;
constexpr int kBlue = 16711680;

// Zero-pads to at least three digits: 7 gives "007", so bank keys read "BNK-007".
QString editor_tree_three_digits(int n) {
    return QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
}

} // namespace

// The prefix tests are separate ifs, each reading the same key, and the recolouring at the end
// runs after every click. wijd_opslaan runs first, even on an empty tree.
void frm_editor::TreeView2_NodeClick() {
    wijd_opslaan();
    if (!TreeView2 || TreeView2->topLevelItemCount() == 0) return;
    QTreeWidgetItem* selected = TreeView2->currentItem();
    const QString key = platform::node_key(selected);
    const QString code = Label2[1] ? Label2[1]->text() : QString();
    // Label2[1] holds the current view code, and laatzien runs only when that code differs, so a
    // second node of the same view does not reload it. Without Label2[1] the code is empty and
    // every call switches.
    auto switch_to = [this, &code](const QString& view, const QString& view_code) {
        if (code != view_code) {
            if (QLabel* label = Label2[1]) label->setText(view_code);
            laatzien(view);
        }
    };
    // Examples: "TRG-07" gives head3 "TRG" and number2 7; "BNK-012" gives 12 for both numbers; the
    // root "BNK-000" gives 0.
    const QString head3 = key.left(3);
    const int number2 = platform::val_int(key.right(2));
    const int number3 = platform::val_int(key.right(3));
    // Shows the bank on the tabs without making it current.
    auto show_on_tabs = [this](int number) {
        if (bank_tab && number - 1 >= 0 && number - 1 < bank_tab->count())
            bank_tab->setCurrentIndex(number - 1);
        m_skip_tab_click = -1;
        if (!select_tab(number)) m_skip_tab_click = 0; // no tab to take the skip
    };

    if (head3 == QLatin1String("CNV")) {
        switch_to(QStringLiteral("Frequencies"), QStringLiteral("FREQ"));
        show_on_tabs(number2);
    }
    if (head3 == QLatin1String("TRG")) {
        switch_to(QStringLiteral("TalkGroups"), QStringLiteral("TG"));
        show_on_tabs(number2);
    }
    if (head3 == QLatin1String("SRC")) {
        switch_to(QStringLiteral("Search"), QStringLiteral("SRC"));
        // A zero search-bank count is taken as ten, so tab 11 is then selected.
        if (g_search_bank_count == 0) g_search_bank_count = 10;
        select_tab(g_search_bank_count + 1);
    }
    if (g_has_trunking) {
        if (head3 == QLatin1String("SET") || head3 == QLatin1String("BNK")) {
            switch_to(QStringLiteral("Settings"), QStringLiteral("TSET"));
            show_on_tabs(number2);
        }
    } else if (head3 == QLatin1String("BNK") || head3 == QLatin1String("CUT")) {
        if (QLabel* label = Label10[0]) label->setText(QString::number(number3));
        switch_to(QStringLiteral("Frequencies"), QStringLiteral("FREQ"));
        if (number3 > 0) select_tab(number3);
        // The ICOM family shows a bank through its line-data hooks.
        const int bank = number3 - 1;
        // bank is 0-based ("BNK-005" gives 4) and must lie within 0..g_bank_grid_bound because it
        // indexes convgrid. The root "BNK-000" gives -1 and skips the hooks.
        if (is_model({1001, 1005, 1006, 1020, 1030, 1031, 1090, 1500}) && bank >= 0 &&
            bank <= g_bank_grid_bound) {
            auto& icom = g_line_data_hooks.icom_lijndata;
            run_hook(icom.bank_click, convgrid[bank], ListView1[0], g_bank_group_names.value(bank),
                     bank);
            run_hook(icom.check, TreeView1, false);
        }
    }
    if (head3 == QLatin1String("CFG"))
        switch_to(QStringLiteral("Configuration"), QStringLiteral("CONFIG"));
    const QString head6 = key.left(6);
    if (head6 == QLatin1String("RAR-00") || head6 == QLatin1String("RAR-01")) click_menu(mnu_rr);
    if (head6 == QLatin1String("RAR-02"))
        click_menu(menu_entry(QStringLiteral("Tools > RadioReference Frequency Search")));
    if (key.left(5) == QLatin1String("SEDIT") &&
        (g_model_code == 100 || g_model_code == 300 || g_model_code == 96 || g_model_code == 137 ||
         g_model_code == 160))
        click_menu(menu_entry(QStringLiteral("Setup > Search Range(s)")));

    // Containment, not prefix: nodes whose key holds "BNK" keep the colours update_tree gave them.
    // All others return to white, and a clicked node outside the banks turns light grey.
    for (QTreeWidgetItem* node : platform::tree_nodes(TreeView2))
        if (!platform::node_key(node).contains(QLatin1String("BNK")))
            platform::set_node_colors(node, platform::node_fore_color(node), kWhite);
    QTreeWidgetItem* now = TreeView2->currentItem();
    if (now && !platform::node_key(now).contains(QLatin1String("BNK")))
        platform::set_node_colors(now, platform::node_fore_color(now), kLightGrey);
}

// Only button code 2 opens menu ppop[4] at the mouse position.
void frm_editor::TreeView2_MouseDown(int button) {
    if (button == 2)
        if (QMenu* popup = ppop[4]) popup->popup(QCursor::pos());
}

// bank is 0-based while keys are 1-based with three digits, so bank 4 marks "BNK-005". All bank
// nodes are reset first, then the current one is made bold, white on blue.
void frm_editor::update_tree(int bank) {
    if (!g_has_browser_tree || !TreeView2) return;
    // Copies the previous bank number out of Label10[2] before Label10[2] is overwritten with the
    // new one below.
    if (g_model_code == 245)
        if (Label10[0] && Label10[2]) Label10[0]->setText(Label10[2]->text());
    for (QTreeWidgetItem* node : platform::tree_nodes(TreeView2))
        if (!platform::node_key(node).contains(QLatin1String("BNK")))
            platform::set_node_colors(node, platform::node_fore_color(node), kWhite);

    // The bank-type pictures, where the banks have types: the bank panels of
    // the trunking models carry a type combo per bank.
    const bool typed = g_has_trunking && cmb_type.upper_bound() > 0;
    // Image pairs, normal then current: type 0 gives 1/2, type 1 gives 7/8, types 2 and 4 share
    // 9/10, type 3 gives 5/6. No combo, or any other index, gives 0, which the callers treat as
    // keeping the images.
    auto picture_of = [this](int bank_index, bool current) {
        const QComboBox* type = cmb_type[bank_index];
        switch (type ? type->currentIndex() : -1) {
        case 0:
            return current ? 2 : 1;
        case 1:
            return current ? 8 : 7;
        case 2:
        case 4:
            return current ? 10 : 9;
        case 3:
            return current ? 6 : 5;
        default:
            return 0;
        }
    };
    for (int i = 1; i <= g_bank_count; ++i) {
        QTreeWidgetItem* node =
            platform::find_node(TreeView2, QStringLiteral("BNK-") + editor_tree_three_digits(i));
        // A missing node ends the whole method, so the current bank is not marked either.
        if (!node) return;
        platform::set_node_bold(node, false);
        platform::set_node_colors(node, platform::kBlack, kWhite);
        if (typed)
            if (const int picture = picture_of(i - 1, false))
                platform::set_node_images(node, picture, platform::node_selected_image(node));
    }
    const QString digits = editor_tree_three_digits(bank + 1);
    QTreeWidgetItem* node = platform::find_node(TreeView2, QStringLiteral("BNK-") + digits);
    if (!node) return;
    // Scrolls to the bank node, then to its settings node, so the latter ends in view.
    if (g_model_code == 160 || g_model_code == 96) {
        TreeView2->scrollToItem(node);
        if (QTreeWidgetItem* settings =
                platform::find_node(TreeView2, QStringLiteral("SET-") + digits))
            TreeView2->scrollToItem(settings);
    }
    if (QLabel* label = Label10[2]) label->setText(QString::number(bank));
    platform::set_node_bold(node, true);
    platform::set_node_colors(node, kWhite, kBlue);
    if (typed)
        if (const int picture = picture_of(bank, true))
            platform::set_node_images(node, picture, picture);
}

// 0 expands all, 1 collapses all, 2 and 3 open one branch each, and 4 records the expanded
// branches and restores them at once; other indexes do nothing.
void frm_editor::Command9_Click(int index) {
    switch (index) {
    case 0:
        treemod::expand_all(TreeView2);
        break;
    case 1:
        treemod::collapse_all(TreeView2);
        break;
    case 2:
        treemod::expand_branch(TreeView2, QStringLiteral("BANK-00"));
        break;
    case 3:
        treemod::expand_branch(TreeView2, QStringLiteral("BANK-01"));
        break;
    case 4:
        treemod::remember_expanded(TreeView2);
        treemod::restore_expanded(TreeView2);
        break;
    default:
        break;
    }
}

void frm_editor::Command12_Click() {
    treemod::remove_children(TreeView2, QStringLiteral("BANK-01"));
}
