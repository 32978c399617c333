// The views of the main window: one bank's channel grid (or talkgroup grid,
// trunk settings), the configuration panel or the search-range grid, chosen
// by the bank tabs, the View menu and the browser tree; the grid the editing
// commands act on; the bank occupancy map in the status bar.

#include "mainwindow/frm_editor.h"

#include "core/model_state.h"
#include "grid/grid_central.h"
#include "grid/grid_primitives.h"
#include "grid/listview_helpers.h"
#include "mainwindow/main_state.h"
#include "platform/dialogs.h"
#include "platform/flex_grid.h"
#include "platform/status_bar.h"
#include "platform/timer.h"
#include "platform/tree_view.h"
#include "platform/twips.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>

namespace {

// The text of Label2[1] is the view code that show_grid, grid_on_view and tab_klik choose by:
// "FREQ", "TG", "CONFIG", "SRC", "TSET", "SET100", or "-" for none. With no label the code is
// empty, so no view matches and show_grid leaves every view hidden.
QString view_code(const frm_editor& form) {
    const QLabel* label = form.Label2[1];
    return label ? label->text() : QString();
}

void set_view_code(frm_editor& form, const QString& code) {
    if (QLabel* label = form.Label2[1]) label->setText(code);
}

// Makes `panel` the container of the in-place editors.
void move_editors(QWidget* panel, std::initializer_list<QWidget*> editors) {
    if (!panel) return;
    for (QWidget* editor : editors)
        if (editor && editor->parentWidget() != panel) {
            // Qt hides a widget when it is given a new parent, so the editor's visibility is read
            // first and restored afterwards. raise keeps it above the grid it edits.
            const bool visible = !editor->isHidden();
            editor->setParent(panel);
            editor->setVisible(visible);
            editor->raise();
        }
}

void show_widget(QWidget* w) {
    if (w) w->show();
}

void hide_widget(QWidget* w) {
    if (w) w->hide();
}

void set_checked(QAction* entry, bool checked) {
    if (entry) entry->setChecked(checked);
}

// True only when the focused widget is a FlexGrid that belongs to this window; a grid focused in
// another window does not count.
bool has_focus_in_grid(const frm_editor& form) {
    const auto* grid = qobject_cast<const FlexGrid*>(QApplication::focusWidget());
    return grid && grid->window() == &form;
}

} // namespace

// --- the bank tabs -------------------------------------------------------------------

void frm_editor::create_bank_tabs() {
    if (!TabStrip1) return;
    // Blocked so that removing and adding tabs fires no tab change, and so no TabStrip1_Click.
    // Captions join the shown number and the trimmed name: bank 0 with base 1 and name " Air "
    // gives "1: Air". The Search tab is added last, at index g_bank_count.
    const QSignalBlocker quiet(TabStrip1);
    while (TabStrip1->count() > 0)
        TabStrip1->removeTab(TabStrip1->count() - 1);
    for (int i = 0; i < g_bank_count; ++i)
        TabStrip1->addTab(QString::number(i + g_bank_number_base) + QStringLiteral(": ") +
                          g_bank_names[i].trimmed());
    if (g_has_search_banks) TabStrip1->addTab(QStringLiteral("Search"));
    tabs_seen_ = TabStrip1->count();
    if (bank_tab) {
        while (bank_tab->count() > 0)
            delete bank_tab->widget(0);
        for (int i = 0; i < g_bank_count; ++i)
            bank_tab->addTab(new QWidget(), QString::number(i + g_bank_number_base));
    }
}

bool frm_editor::select_tab(int n) {
    // n counts from 1: n = 3 selects index 2. Choosing the tab that is already current emits no
    // change, so its Click is called directly; either way the click handler runs once.
    if (!TabStrip1 || n < 1 || n > TabStrip1->count()) return false;
    tabs_seen_ = TabStrip1->count();
    if (TabStrip1->currentIndex() == n - 1)
        TabStrip1_Click();
    else
        TabStrip1->setCurrentIndex(n - 1); // its Click follows
    return true;
}

void frm_editor::TabStrip1_Click() {
    // A value of -1 swallows exactly one click and then resets the flag to 0.
    if (m_skip_tab_click == -1) {
        m_skip_tab_click = 0;
        return;
    }
    if (!TabStrip1 || TabStrip1->currentIndex() < 0) return;
    const int tab = TabStrip1->currentIndex() + 1;
    const int bank = tab - 1;
    // The caption decides the route. Any tab not captioned "Search" is a bank, with bank = current
    // index. A "Search" tab selects the tree's SRC-01 node and opens the Search view.
    if (TabStrip1->tabText(tab - 1) != QLatin1String("Search")) {
        if (tab <= 100) set_view_code(*this, QStringLiteral("FREQ"));
        tab_klik(bank);
        return;
    }
    QTreeWidgetItem* node = platform::find_node(TreeView2, QStringLiteral("SRC-01"));
    if (!node) {
        // Without an SRC-01 node a message is shown and the view stays as it was.
        platform::msgbox(QStringLiteral("no definde"));
        return;
    }
    TreeView2->setCurrentItem(node);
    node->setSelected(true);
    platform::set_node_bold(node, true);
    laatzien(QStringLiteral("Search"));
}

// --- switching views ---------------------------------------------------------------------

void frm_editor::laatzien(const QString& view) {
    // Every view index is cleared, Timer3 stops and the code becomes "-". A view name that matches
    // none of the branches below therefore leaves nothing shown. Each name that does match sets
    // its code and points its index at g_current_bank.
    g_current_conv_grid = -1;
    g_current_trunk_grid = -1;
    g_current_settings_view = -1;
    g_current_search_view = -1;
    g_current_tv_grid = -1;
    if (Timer3) Timer3->setEnabled(false);
    if (mnu_editt) mnu_editt->setEnabled(true);
    hide_widget(bank_tab);
    hide_editboxes();
    set_view_code(*this, QStringLiteral("-"));

    if (view == QLatin1String("Frequencies")) {
        set_view_code(*this, QStringLiteral("FREQ"));
        g_current_conv_grid = g_current_bank;
    } else if (view == QLatin1String("TalkGroups") || view == QLatin1String("Talkgroups")) {
        set_view_code(*this, QStringLiteral("TG"));
        g_current_trunk_grid = g_current_bank;
    } else if (view == QLatin1String("Settings") || view == QLatin1String("Trunk Settings") ||
               view == QLatin1String("Trunk Bank Settings")) {
        // For the settings names, model 100 gets "SET100" and every other model "TSET". The Edit
        // menu is disabled for the settings and configuration views.
        set_view_code(*this,
                      g_model_code == 100 ? QStringLiteral("SET100") : QStringLiteral("TSET"));
        g_current_settings_view = g_current_bank;
        if (mnu_editt) mnu_editt->setEnabled(false);
    } else if (view == QLatin1String("Configuration")) {
        set_view_code(*this, QStringLiteral("CONFIG"));
        if (mnu_editt) mnu_editt->setEnabled(false);
    } else if (view == QLatin1String("Search") || view == QLatin1String("Custom Search") ||
               view == QLatin1String("Chain Search") || view == QLatin1String("Search Limits")) {
        set_view_code(*this, QStringLiteral("SRC"));
        g_current_search_view = g_current_bank;
    }

    // Entries 0 to 3 of both menus are checked only when their trimmed text equals the trimmed
    // view name, so exactly the matching entry stays checked.
    const QString wanted = view.trimmed();
    for (ControlArray<QAction>* entries : {&mnu_setup0, &mnu_vw_tab})
        for (int i = 0; i <= 3; ++i)
            if (QAction* entry = (*entries)[i])
                entry->setChecked(entry->text().trimmed() == wanted);

    show_grid();
    // Timer3 is switched on again only for the FREQ and TG views.
    if (Timer3 && (g_current_conv_grid >= 0 || g_current_trunk_grid >= 0)) Timer3->setEnabled(true);
}

void frm_editor::show_grid() {
    // A grid that had the focus hands it to the grid shown next, whose focus
    // frame then marks the cell the keys and the value bar act on.
    const bool grid_had_focus = has_focus_in_grid(*this);
    // Everything is hidden first, so only the parts for the current code become visible. Redraw is
    // switched back on for each grid on the way, so the grid shown next paints.
    for (int i = 0; i <= g_bank_count; ++i) {
        if (FlexGrid* grid = convgrid[i]) {
            grid->hide();
            if (!grid->Redraw()) grid->setRedraw(true);
        }
        if (g_has_trunking) {
            if (FlexGrid* grid = trunkgrid[i]) {
                grid->hide();
                grid->setRedraw(true);
            }
            hide_widget(sset[i]);
            hide_widget(subpic[i]);
        }
        hide_widget(convset[i]);
        hide_widget(limgrid[0]);
        if (g_model_code == 1031) hide_widget(combocat[i]);
    }
    for (const auto& [index, view] : ListView1)
        view->hide();
    for (const auto& [index, grid] : tvgrid)
        grid->hide();
    for (const auto& [index, panel] : object)
        panel->hide();

    const QString code = view_code(*this);
    auto show_grid_of = [this](FlexGrid* grid) {
        if (!grid) return;
        wire_view_grid(grid);
        grid->show();
    };
    // Each view moves the in-place editors onto its own panel before showing its grid; without
    // this they would stay parented to a hidden panel.
    if (code == QLatin1String("FREQ")) {
        show_widget(object[0]);
        move_editors(object[0], {txt_conv, cmb_conv});
        const int bank = g_current_conv_grid;
        if (bank >= 0) {
            show_grid_of(convgrid[bank]);
            if (g_model_code == 1031) show_widget(combocat[bank]);
            if (g_has_edit_bar) {
                show_widget(convset[bank]);
                show_widget(editpic[0]);
            }
        }
    } else if (code == QLatin1String("TG")) {
        show_widget(object[1]);
        move_editors(object[1], {txt_conv, cmb_conv});
        const int bank = g_current_trunk_grid;
        if (bank >= 0) {
            show_grid_of(trunkgrid[bank]);
            if (g_has_edit_bar) {
                show_widget(convset[bank]);
                show_widget(editpic[0]);
            }
            if (g_has_bank_settings_panel) show_widget(subpic[bank]);
        }
    } else if (code == QLatin1String("CONFIG")) {
        // The configuration panel depends on the model: 100 and 444 use object 8, 125 uses object
        // 11, all others object 6. Only txt_conv moves, into Frame2[4].
        const int panel = (g_model_code == 100 || g_model_code == 444) ? 8
                          : g_model_code == 125                        ? 11
                                                                       : 6;
        show_widget(object[panel]);
        hide_widget(editpic[0]);
        move_editors(Frame2[4], {txt_conv});
    } else if (code == QLatin1String("SRC")) {
        show_widget(object[3]);
        move_editors(object[3], {txt_conv, cmb_conv});
        show_grid_of(limgrid[0]);
    } else if (code == QLatin1String("TSET") || code == QLatin1String("SET100")) {
        show_widget(object[5]);
        for (int i : {1, 2, 3})
            hide_widget(editpic[i]);
        const int bank = g_current_settings_view;
        if (bank >= 0) {
            // Pictures 4, 3 and 5 are shared, so each time they are re-parented onto the settings
            // panel of the bank being shown.
            for (int i : {4, 3, 5})
                if (QWidget* picture = Picture14[i]) {
                    if (QWidget* panel = convset[bank]) picture->setParent(panel);
                    picture->show();
                }
            if (g_has_trunking) show_widget(sset[bank]);
            if (g_has_edit_bar) show_widget(convset[bank]);
            if (g_has_bank_settings_panel) show_widget(subpic[bank]);
        }
    }
    // The set bar and the cell commands write to g_current_grid. A grid that
    // went off screen must not stay their target: the grid now shown takes
    // its place (with no grid on screen the bar has nothing to edit).
    g_current_grid = grid_on_view();
    if (g_current_grid && grid_had_focus && isActiveWindow())
        g_current_grid->setFocus(Qt::OtherFocusReason);
    refresh_value_bar();
}

FlexGrid* frm_editor::grid_on_view() const {
    // Only the FREQ, TG and SRC views have a grid; the configuration and settings views give
    // nullptr.
    const QString code = view_code(*this);
    if (code == QLatin1String("FREQ") && g_current_conv_grid >= 0)
        return convgrid[g_current_conv_grid];
    if (code == QLatin1String("TG") && g_current_trunk_grid >= 0)
        return trunkgrid[g_current_trunk_grid];
    if (code == QLatin1String("SRC")) return limgrid[0];
    return nullptr;
}

void frm_editor::refresh_value_bar() {
    // Compared before it is used: a grid that is gone is no grid on view.
    FlexGrid* grid = g_current_grid;
    // Keeping a pointer to a grid that is no longer the one on view would let the bar edit an
    // off-screen grid, so such a grid counts as none.
    if (grid && (grid != grid_on_view() || !grid->Visible())) grid = nullptr;
    // The cursor must sit in a data cell. With Rows 11 and FixedRows 1, rows 1 to 10 qualify; a
    // fixed header cell clears the bar and hides editpic[4].
    const bool on_cell = grid && grid->Row() >= grid->FixedRows() && grid->Row() < grid->Rows() &&
                         grid->Col() >= grid->FixedCols() && grid->Col() < grid->Cols();
    if (!on_cell) {
        if (edit_text) edit_text->clear();
        value_bar_source = {};
        if (QWidget* bar = editpic[4]) bar->hide();
        return;
    }
    // A cell edit in progress shows in the bar as it is typed.
    for (const QWidget* editor : {static_cast<QWidget*>(txt_conv), static_cast<QWidget*>(cmb_conv),
                                  static_cast<QWidget*>(ctc)})
        if (editor && editor->isVisible()) return;
    const int row = grid->Row(), col = grid->Col();
    const QString text = grid->TextMatrix(row, col);
    const ValueBarSource& was = value_bar_source;
    // value_bar_source remembers the grid, row, column and text that were last loaded. The cell is
    // entered again only when one of these differs, or when the bar's text has drifted while the
    // user is not typing in it, so text being typed into the bar is never overwritten.
    const bool same_cell =
        was.grid == grid && was.row == row && was.col == col && was.text == text;
    const bool typing = edit_text && edit_text->hasFocus();
    if (!same_cell || (!typing && edit_text && edit_text->text() != text)) {
        GRIDSCENTRAL::grid_enter_cell(grid, txt_conv, cmb_conv, Label10[1]);
        if (edit_text) edit_text->setText(text);
        value_bar_source = {grid, row, col, text};
    }
    GRIDSCENTRAL::toggle_set_bar(grid);
}

void frm_editor::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Each time the window becomes active, the bar is checked again against the current cell.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) refresh_value_bar();
}

void frm_editor::grids_to_start() {
    const auto to_start = [](FlexGrid* grid) {
        // Grids without any data row or column are left alone. The others get their cursor on the
        // first data cell and are scrolled to the top and to the far left.
        if (!grid || grid->Rows() <= grid->FixedRows() || grid->Cols() <= grid->FixedCols()) return;
        grid->setRow(grid->FixedRows());
        grid->setCol(grid->FixedCols());
        grid->setTopRow(grid->FixedRows());
        grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->minimum());
    };
    // The bound is inclusive, so grid g_bank_grid_bound is reset too.
    for (int i = 0; i <= g_bank_grid_bound; ++i) {
        to_start(convgrid[i]);
        to_start(trunkgrid[i]);
    }
    to_start(limgrid[0]);
    to_start(tvgrid[0]);
}

void frm_editor::tab_klik(int bank) {
    // The current state is saved and the bank names are applied before the bank changes, so they
    // belong to the bank being left.
    wijd_opslaan();
    apply_bnames();

    g_current_conv_grid = -1;
    g_current_trunk_grid = -1;
    g_current_settings_view = -1;
    g_current_search_view = -1;
    for (int i : {1, 2, 3})
        hide_widget(editpic[i]);

    g_current_bank = bank;
    update_status();

    const QString code = view_code(*this);
    // Only FREQ, TG and TSET take up the new bank. Under any other code, every view index stays at
    // -1 and show_grid shows no bank grid.
    if (code == QLatin1String("FREQ"))
        g_current_conv_grid = bank;
    else if (code == QLatin1String("TG"))
        g_current_trunk_grid = bank;
    else if (code == QLatin1String("TSET"))
        g_current_settings_view = bank;

    for (const auto& [index, entry] : mnu_vw2a)
        entry->setChecked(false);
    if (isVisible()) activateWindow();

    show_grid();
    view_ververs();
    leeg_status();
    if (g_has_browser_tree) update_tree(bank);
}

void frm_editor::naar_eerste_tab() {
    if (bank_tab && bank_tab->count() > 0) bank_tab->setCurrentIndex(0);
    // select_tab(1) runs the tab's click, and so tab_klik(0). laatzien then forces the Frequencies
    // view on that first bank.
    select_tab(1);
    if (sett_tab && sett_tab->count() > 0) sett_tab->setCurrentIndex(0);
    g_current_bank = 0;
    laatzien(QStringLiteral("Frequencies"));
    leeg_status();
}

FlexGrid* frm_editor::get_wobject(int) {
    // The int argument is ignored. The first view index that is set wins, in this order: channel
    // grid, talkgroup grid, search grid (only with search banks), tree grid. If none is set, the
    // FIPS grid is returned.
    if (g_current_conv_grid >= 0) return convgrid[g_current_conv_grid];
    if (g_current_trunk_grid >= 0) return trunkgrid[g_current_trunk_grid];
    if (g_current_search_view >= 0 && g_has_search_banks) return limgrid[0];
    if (g_current_tv_grid >= 0) return tvgrid[0];
    return samegrid[0];
}

// --- the occupancy map and the grids' drawing -----------------------------------------

void frm_editor::leeg_status() {
    // Models with more than 40 banks get no map. The length is 10 for up to 10 banks; for 11 to 39
    // banks it is 20 (40 on models 2300 and 5001); for exactly 40 banks it is 40. Each non-empty
    // bank shows the last digit of its label: with base 1, 12 banks, and banks 0 and 2 filled, the
    // map reads "1-3" followed by 17 dashes.
    if (g_bank_count > 40) return;
    int length = 10;
    if (g_bank_count > 10) length = (g_model_code == 2300 || g_model_code == 5001) ? 40 : 20;
    if (g_bank_count == 40) length = 40;
    QString map(length, u'-');
    for (int i = 0; i < g_bank_count && i < length; ++i)
        if (FlexGrid* grid = convgrid[i]; grid && !gridedit::grid_is_empty(grid))
            map[i] = QChar(u'0' + (g_bank_label_base + i) % 10);
    if (!StatusBar1) return;
    StatusBar1->Panels(4).setText(map);
    if (auto* panel = StatusBar1->findChild<QLabel*>(QStringLiteral("panel4"))) {
        panel->setToolTip(map);
        if (g_bank_count == 40) {
            // As wide as its 40 marks need, at least the designed 3300 twips.
            const int text = panel->fontMetrics().horizontalAdvance(map) + 12;
            // 12 pixels are added to the text's measured width as a margin.
            panel->setMinimumWidth(std::max(platform::twips_to_px(3300), text));
        }
    }
}

void frm_editor::view_ververs() {
    for (int i = 0; i < g_bank_count; ++i) {
        if (FlexGrid* grid = convgrid[i]) grid->setRedraw(true);
        if (g_has_trunking)
            if (FlexGrid* grid = trunkgrid[i]) grid->setRedraw(true);
    }
}

// --- the View menu --------------------------------------------------------------------------

void frm_editor::menu_view2() {
    // The menu is rebuilt only for models with up to 20 banks: entries 0 to 20 are hidden, then
    // one entry per bank is shown. Entry 20 is shown whenever search banks exist.
    if (g_bank_count <= 20) {
        for (int i = 0; i <= 20; ++i)
            if (QAction* entry = mnu_vw2a[i]) entry->setVisible(false);
        for (int i = 0; i < g_bank_count; ++i)
            if (QAction* entry = mnu_vw2a[i]) entry->setVisible(true);
    }
    if (g_has_search_banks)
        if (QAction* entry = mnu_vw2a[20]) entry->setVisible(true);
}

void frm_editor::mnu_vw2a_Click(int index) {
    // The entries act as a radio group: all are cleared, then the clicked one is checked.
    for (const auto& [i, entry] : mnu_vw2a)
        entry->setChecked(false);
    QAction* clicked = mnu_vw2a[index];
    set_checked(clicked, true);
    if (g_model_code == 1031 && index >= 20) return;
    // The "Search Banks" entry takes 10 as the search bank count while none is set. It then
    // selects tab count + 1, which is tab 11 (index 10) for 10.
    if (clicked && clicked->text() == QLatin1String("Search Banks")) {
        if (g_search_bank_count == 0) g_search_bank_count = 10;
        select_tab(g_search_bank_count + 1);
        return;
    }
    // An index beyond the bank count is ignored. Otherwise tab index + 1 is selected; if
    // Configuration was checked, the check moves back to the first view entry and the
    // configuration panels 6, 7, 8 and 11 are hidden.
    if (index > g_bank_count) return;
    select_tab(index + 1);
    if (QAction* configuration = mnu_vw_tab[3]; configuration && configuration->isChecked()) {
        configuration->setChecked(false);
        set_checked(mnu_vw_tab[0], true);
        for (int i : {6, 7, 8, 11})
            hide_widget(object[i]);
    }
}

void frm_editor::mnu_vw_tab_Click(int index) {
    const QAction* entry = mnu_vw_tab[index];
    // Only the "Configuration" entry acts here. It selects the tree's CFG-00 node and runs the
    // tree's node click, as a click on that node would; if the node is missing, nothing happens.
    if (!entry || entry->text() != QLatin1String("Configuration")) return;
    if (QTreeWidgetItem* node = platform::find_node(TreeView2, QStringLiteral("CFG-00"))) {
        TreeView2->setCurrentItem(node);
        TreeView2_NodeClick();
    }
}

// --- panels of other models ---------------------------------------------------------------

void frm_editor::ListView1_ColumnClick(int index, int column) {
    QTreeWidget* view = ListView1[index];
    // Only list 0 sorts. Its header must contain the columns "HIDDEN", "HIDDEN2" and "Bank
    // Channel", found by caption.
    if (index != 0 || !view) return;
    const QTreeWidgetItem* header = view->headerItem();
    int hidden = -1, hidden2 = -1, bank_channel = -1;
    for (int c = 0; c < view->columnCount(); ++c) {
        const QString caption = header->text(c);
        if (caption == QLatin1String("HIDDEN"))
            hidden = c;
        else if (caption == QLatin1String("HIDDEN2"))
            hidden2 = c;
        else if (caption == QLatin1String("Bank Channel"))
            bank_channel = c;
    }
    if (hidden < 0 || hidden2 < 0 || bank_channel < 0) return;
    // A click on a visible column sorts by a key column: column 1 sorts by HIDDEN, the column
    // right after Bank Channel by HIDDEN2, column 2 by column 1. Any other column is ignored.
    int key = -1;
    if (column == 1)
        key = hidden;
    else if (column == bank_channel + 1)
        key = hidden2;
    else if (column == 2)
        key = 1;
    if (key < 0) return;
    // The order is the opposite of the header's current indicator, so repeated clicks switch
    // between ascending and descending.
    const Qt::SortOrder order = view->header()->sortIndicatorOrder() == Qt::AscendingOrder
                                    ? Qt::DescendingOrder
                                    : Qt::AscendingOrder;
    view->setSortingEnabled(true);
    view->sortItems(key, order);
}

void frm_editor::Command11_Click(int index) {
    QTreeWidget* first = ListView1[0];
    QTreeWidget* second = ListView1[1];
    // Button 0 empties the second list and adds rows "1" to "10" to both lists. The first list is
    // not cleared, so it grows with each click. Button 1 removes the checked rows of the second
    // list.
    if (index == 0) {
        if (second) second->clear();
        for (int n = 1; n <= 10; ++n)
            for (QTreeWidget* view : {first, second})
                if (view)
                    view->addTopLevelItem(new QTreeWidgetItem(QStringList{QString::number(n)}));
    } else if (index == 1) {
        listviewmod::remove_checked(second);
    }
}

void frm_editor::Command7_Click() {
    FlexGrid* sub = trunkgrid_sub[0];
    FlexGrid* talkgroups = trunkgrid[0];
    if (!sub || !talkgroups) return;
    // Talkgroup grid 0 is copied into the sub grid only while the sub grid has at most one row.
    // Both grids are then passed to copy_row_block with 10 and 10.
    if (sub->Rows() <= 1) gridedit::copy_grid(talkgroups, sub, 0, 1);
    gridedit::copy_row_block(sub, talkgroups, 10, 10);
}
