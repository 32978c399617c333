// Focus and cell entry of the grids, and the set bar's visibility.

#include "grid/grid_central.h"

#include "core/column_hints.h"
#include "core/document_state.h"
#include "core/model_state.h"
#include "grid/edit_menu_mode.h"
#include "grid/grid_host.h"
#include "grid/grid_primitives.h"
#include "grid/grid_state.h"
#include "grid/hot_keys.h"
#include "platform/flex_grid.h"
#include "platform/status_bar.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace GRIDSCENTRAL {

namespace {

// The text of the host's Label2(1), or an empty string when there is no host or that label is
// missing. grid_got_focus compares it with "FREQ" and "TG".
QString view_code() {
    if (!g_grid_host) return {};
    const QLabel* label = g_grid_host->Label2[1];
    return label ? label->text() : QString();
}

} // namespace

void grid_got_focus(FlexGrid* grid, QLineEdit*, QComboBox*, QWidget* trap_prev,
                    QWidget* trap_next) {
    // The Edit menu goes to grid mode first, even when grid is null.
    textmodule::set_grid_edit_menu();
    g_current_grid = grid;
    if (grid) {
        const QString view = view_code();
        // Only a grid that gets the focus while the index is still -1 becomes the current one, and
        // later focus changes leave it. For example, with g_current_conv_grid at -1 and the view
        // "FREQ", focusing bank grid 3 sets it to 3.
        if (g_current_conv_grid == -1 && view == QLatin1String("FREQ"))
            g_current_conv_grid = grid->Index();
        if (g_current_trunk_grid == -1 && view == QLatin1String("TG"))
            g_current_trunk_grid = grid->Index();
    }
    // Cleared on every grid focus, whether or not grid is null.
    g_editor_focus_return = 0;
    // The traps sit just before and just after the grid in the tab order.
    if (grid && trap_prev && trap_next && trap_prev->window() == grid->window() &&
        trap_next->window() == grid->window()) {
        // Qt links the tab order only between widgets of one window, hence the window check above.
        QWidget::setTabOrder(trap_prev, grid);
        QWidget::setTabOrder(grid, trap_next);
    }
    // The traps take TabFocus and the grid loses its own tab stop, since grid_stop defaults to
    // false.
    set_focus_traps(true, grid, trap_prev, trap_next);
}

void set_focus_traps(bool traps, FlexGrid* grid, QWidget* trap_prev, QWidget* trap_next,
                     bool grid_stop) {
    if (grid) grid->setTabStop(grid_stop);
    for (QWidget* trap : {trap_prev, trap_next})
        if (trap) trap->setFocusPolicy(traps ? Qt::TabFocus : Qt::NoFocus);
}

void grid_enter_cell(FlexGrid* grid, QLineEdit*, QComboBox* value_combo, QLabel* label) {
    // recolor_rows and unbold_row_labels set g_grid_recoloring to 1 while they move the selection
    // row by row, so the entries they cause are passed over.
    if (g_grid_recoloring == 1 || !grid) return;
    const int row = grid->Row();
    const QString cell = grid->TextMatrix(row, grid->Col());
    // The Tag keeps the text the cell held on entry, for restoring it later.
    grid->setTag(cell);
    g_last_hot_letter = 0;
    QString caption = gridedit::g_get_header(grid);
    if (label) label->setText(QStringLiteral("-"));
    if (!caption.isEmpty()) {
        g_grid_redraw = true;
        const QString mode =
            gridedit::g_get_data(grid, row, g_model_code == 101 ? "Mode" : "SQ Mode");
        fill_value_combo(value_combo, caption, grid, mode);
    }
    // Model 160 hints its talkgroups by the bank's trunk type.
    if (g_model_code == 160 && caption == QLatin1String("Talkgroup") && g_grid_host) {
        if (const QComboBox* type = g_grid_host->cmb_type[g_current_bank]) {
            const int index = type->currentIndex();
            // The changed caption only picks the status bar hint, because the value combo was
            // already filled with plain "Talkgroup". Index 0 or any other index keeps "Talkgroup".
            if (index == 2)
                caption = QStringLiteral("TalkgroupE");
            else if (index == 1)
                caption = QStringLiteral("TalkgroupM");
            else if (index == 3)
                caption = QStringLiteral("TalkgroupL");
        }
    }
    if (!caption.isEmpty() && g_grid_host) {
        if (g_grid_host->StatusBar1)
            g_grid_host->StatusBar1->Panels(5).setText(tabel::column_hint(caption));
        if (g_grid_host->edit_text) g_grid_host->edit_text->setText(cell);
        // Records which cell the set bar's text came from.
        g_grid_host->value_bar_source = {grid, row, grid->Col(), cell};
    }
}

void toggle_set_bar(FlexGrid* grid) {
    if (!grid || !g_grid_host) return;
    // The set bar shows only when the selection starts and ends in the same column.
    if (QWidget* bar = g_grid_host->editpic[4]) bar->setVisible(grid->Col() == grid->ColSel());
}

} // namespace GRIDSCENTRAL
