/*
 * Builds the main window: the constructor makes the hidden helper controls (lists, labels, staging
 * grids, the dark-theme grid, the work tree), then runs the create_* and bind_* steps, building
 * the menus before the bind_* steps. create_main_form points the four main-window handles at the
 * new form. The destructor first sets editors_live_ false so the editor handlers stand down, then
 * clears those handles only while they still name it.
 */
#include "mainwindow/frm_editor.h"

#include "mainwindow/grid_theme.h"
#include "mainwindow/main_state.h"
#include "platform/common_dialog.h"
#include "platform/flex_grid.h"

#include <QLabel>
#include <QListWidget>
#include <QTreeWidget>

frm_editor::frm_editor(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frm_editor"));

    List5 = new QListWidget(this);
    List5->setObjectName(QStringLiteral("List5"));
    List5->hide();
    // Double-clicking List5 empties it; the list starts hidden.
    connect(List5, &QListWidget::itemDoubleClicked, List5, &QListWidget::clear);

    cmdialog1 = new CommonDialog(this);

    for (int i = 0; i <= 1; ++i) {
        auto* label = new QLabel(this);
        label->hide();
        Label2.set(i, label);
    }
    Label2[1]->setText(QStringLiteral("FREQ"));

    // The dark theme's colours, which the restyling of the rows copies.
    auto* dark = new FlexGrid(this);
    dark->hide();
    theme::set_dark_colours(*dark);
    bankgrid.set(1, dark);

    // The four staging grids are only created hidden here; each pointer is set through its address
    // in the list.
    for (FlexGrid** staging : {&savegrid, &opengrid, &tsavegrid, &topengrid}) {
        *staging = new FlexGrid(this);
        (*staging)->hide();
    }

    tempgrid = new FlexGrid(this);
    tempgrid->setObjectName(QStringLiteral("tempgrid"));
    tempgrid->hide();

    // The hidden work tree of the tree-store operations.
    TreeView1 = new QTreeWidget(this);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->hide();
    create_image_buttons();

    create_design_controls();
    create_cell_editors();
    create_file_controls();
    create_edit_controls();
    create_help_controls();
    build_menus();
    bind_file_commands();
    bind_edit_commands();
    bind_help_commands();
    bind_directory_commands();
    bind_panel_commands();
    create_toolbar();
    bind_transfer_commands();
    bind_receiver_table_commands();
    bind_search_range_commands();
    create_view_controls();
}

frm_editor::~frm_editor() {
    *editors_live_ = false; // the editors' handlers stand down while the children go
    // The handles are reset only when they point at this form, so destroying another frm_editor
    // leaves the live main window reachable.
    if (g_main_form == this) {
        g_main_form = nullptr;
        g_grid_form = nullptr;
        g_editor_form = nullptr;
    }
    if (g_grid_host == this) g_grid_host = nullptr;
}

frm_editor* create_main_form() {
    auto* form = new frm_editor();
    g_main_form = form;
    g_grid_form = form;
    g_editor_form = form;
    g_grid_host = form;
    return form;
}
