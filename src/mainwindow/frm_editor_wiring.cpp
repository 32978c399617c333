// The main window's side of the grid events: every grid of the views goes to
// the grid engine through wire_grid_events; the window adds the wheel timer of
// the bank grids, their wheel scrolling in steps of five rows, the cell pop-up
// and the set bar's value and mode-preset buttons.

#include "mainwindow/frm_editor.h"

#include "core/model_state.h"
#include "core/pacing.h"
#include "grid/edit_flags.h"
#include "mainwindow/event_tap.h"
#include "mainwindow/main_state.h"
#include "platform/flex_grid.h"
#include "platform/timer.h"

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QWheelEvent>

namespace {

const char* const kViewTaps = "view_taps";
// One notch of a mouse wheel.
constexpr int kWheelNotch = 120;

int index_in(const ControlArray<FlexGrid>& grids, const FlexGrid* grid) {
    for (const auto& [index, element] : grids)
        if (element == grid) return index;
    return -1;
}

// Writes a value into every selected cell of the grid.
void editor_wiring_fill_selection(FlexGrid* grid, const QString& value) {
    grid->setFillStyle(1);
    grid->setText(value);
    grid->setFillStyle(0);
    gridedit::mark_data_edited();
}

// The rows of the selection, top to bottom, whichever way it was made.
template <class F> void for_selected_rows(FlexGrid* grid, F f) {
    const int first = std::min(grid->Row(), grid->RowSel());
    const int last = std::max(grid->Row(), grid->RowSel());
    for (int row = first; row <= last; ++row)
        f(row);
}

} // namespace

void frm_editor::wire_view_grid(FlexGrid* grid) {
    if (!grid) return;
    const int conv = index_in(convgrid, grid);
    const int lim = index_in(limgrid, grid);
    if (grid->Index() < 0) {
        int index = conv;
        for (const ControlArray<FlexGrid>* array : {&limgrid, &trunkgrid, &tvgrid, &samegrid})
            if (index < 0) index = index_in(*array, grid);
        if (index >= 0) grid->setIndex(index);
    }
    wire_grid_events(grid, conv >= 0 || lim >= 0);
    grid->MouseDown = [this](int button, int, int, int) {
        if (button == 2)
            if (QMenu* popup = ppop[0]) popup->popup(QCursor::pos());
    };

    if (grid->property(kViewTaps).toBool()) return;
    grid->setProperty(kViewTaps, true);
    if (conv < 0) return;
    const std::shared_ptr<bool>& live = editors_live_;
    // The bank grids run the wheel timer while they have the focus; the
    // timer's start comes before the grid engine hears of the focus.
    EventTap::on(grid, QEvent::FocusIn, live, [this](QEvent*) {
        if (Timer3) Timer3->setEnabled(true);
    });
    EventTap::on(grid, QEvent::FocusOut, live, [this](QEvent*) {
        if (Timer3) Timer3->setEnabled(false);
    });
    new EventTap(grid->viewport(), QEvent::Wheel, live, [this](QEvent* e) {
        const bool bank_grid_active =
            index_in(convgrid, qobject_cast<FlexGrid*>(QApplication::focusWidget())) >= 0;
        if (!Timer3 || !Timer3->Enabled() || !bank_grid_active)
            return false; // the grid scrolls as any list does
        wheel_rest_ += static_cast<QWheelEvent*>(e)->angleDelta().y();
        while (wheel_rest_ <= -kWheelNotch || wheel_rest_ >= kWheelNotch) {
            const int step = wheel_rest_ < 0 ? -1 : 1;
            wheel_steps_ += step;
            wheel_rest_ -= step * kWheelNotch;
        }
        wheel_pump();
        return true;
    });
}

// Turns the wheel notches gathered since the last pump into scrolling: toward
// the user (negative) the view moves toward the end.
void frm_editor::wheel_pump() {
    const QWidget* active = QApplication::focusWidget();
    if (index_in(convgrid, qobject_cast<const FlexGrid*>(active)) < 0) {
        wheel_steps_ = 0;
        return;
    }
    while (wheel_steps_ != 0) {
        if (wheel_steps_ < 0) {
            ++wheel_steps_;
            ScrollUp();
        } else {
            --wheel_steps_;
            scrolldown();
        }
    }
}

void frm_editor::ScrollUp() {
    FlexGrid* grid = g_current_grid;
    if (!grid) return;
    const int top = grid->TopRow();
    const int rows = grid->Rows();
    if (top > 0 && top < rows - 5)
        grid->setTopRow(top + 5);
    else if (top > 0 && top < rows - 1)
        grid->setTopRow(top + 1);
}

void frm_editor::scrolldown() {
    FlexGrid* grid = g_current_grid;
    if (!grid) return;
    const int top = grid->TopRow();
    if (top > 5)
        grid->setTopRow(top - 5);
    else if (top >= 2)
        grid->setTopRow(top - 1);
}

// --- the set bar's buttons ---------------------------------------------------------

void frm_editor::command13_Click(int index) {
    if (index >= 0 && index <= 8) {
        algmeen::play_alert_sound(QVariant(index + 1));
        return;
    }
    FlexGrid* grid = g_current_grid;
    QPushButton* button = command13[index];
    if (!grid || !button) return;
    grid->setFocus(Qt::OtherFocusReason);
    editor_wiring_fill_selection(grid, button->text());
    if (index == 10 || index == 11)
        for_selected_rows(
            grid, [grid](int row) { grid->setTextMatrix(row, 5, QStringLiteral("6 kHz")); });
}

void frm_editor::mbutt_Click(int index) {
    FlexGrid* grid = g_current_grid;
    if (!grid || index < 0 || index > 10) return;
    grid->setFocus(Qt::OtherFocusReason);
    editor_wiring_fill_selection(grid, g_mode_presets[2][index]);
    const QLabel* view = Label2[1];
    const int if_column = view && view->text() == QLatin1String("SRC") ? 6 : 5;
    const QString bandwidth = g_mode_presets[3][index];
    for_selected_rows(grid, [&](int row) {
        grid->setTextMatrix(row, if_column,
                            bandwidth == QLatin1String("None") ? QString() : bandwidth);
    });
}
