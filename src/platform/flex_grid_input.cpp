// FlexGrid's keyboard and mouse: the owner's KeyDown/KeyPress and mouse
// handlers, cursor movement, range selection and column resizing by dragging
// a border in the fixed row.

#include "platform/flex_grid.h"

#include "platform/flex_grid_model.h"
#include "platform/flex_grid_parts.h"
#include "platform/key_codes.h"
#include "platform/twips.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

using platform::px_to_twips;

// Tab and Shift+Tab belong to the grid (its owner sees them as keys) rather
// than moving the focus, whether or not the grid is on screen.
bool FlexGrid::event(QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) {
            keyPressEvent(k);
            return true;
        }
    }
    return QTableView::event(e);
}

void FlexGrid::focusInEvent(QFocusEvent* e) {
    QAbstractScrollArea::focusInEvent(e);
    // Repaints so the dotted focus frame that paint_cell draws on the current cell, only while the
    // grid has focus, appears at once.
    viewport()->update();
    if (GotFocus) GotFocus();
}

void FlexGrid::focusOutEvent(QFocusEvent* e) {
    QAbstractScrollArea::focusOutEvent(e);
    // Repaints so the focus frame on the current cell is wiped when focus leaves.
    viewport()->update();
    if (LostFocus) LostFocus();
}

void FlexGrid::keyPressEvent(QKeyEvent* e) {
    // Accepted up front, so the key stops at the grid unless the Enter/Esc test below hands it
    // back.
    e->accept();
    // A code of 0 means the key has no virtual-key form; then neither KeyDown nor navigate runs,
    // though KeyPress may still see a character.
    int code = platform::vk_from_qt(e);
    const int shift = platform::shift_from_qt(e);
    // The owner's KeyDown runs before the cursor moves, so it sees the cell the key was pressed
    // on.
    if (code != 0 && KeyDown) KeyDown(code, shift);
    if (code != 0) navigate(code, shift);
    const int typed = platform::key_ascii_from_qt(e);
    // Kept apart from typed so the test below can tell whether the KeyPress handler altered the
    // character.
    int ascii = typed;
    if (ascii != 0 && KeyPress) KeyPress(ascii);
    // Enter and Esc the owner left alone go on to the window, for its default
    // and cancel buttons.
    if ((typed == 13 || typed == 27) && ascii == typed) e->ignore();
}

// Steps from col in the direction of step (1 or -1), skipping hidden columns and staying inside
// the data columns; with nothing found it returns col unchanged. Example: 1 fixed column, 5
// columns, col 4, step 1: the loop starts at 5, fails at once and 4 comes back. Starting just
// outside the range (FixedCols()-1 or cols()) finds the first or last visible column.
int FlexGrid::next_visible_col(int col, int step) const {
    for (int c = col + step; c >= FixedCols() && c < model_->cols(); c += step)
        if (!isColumnHidden(c)) return c;
    return col;
}

int FlexGrid::next_visible_row(int row, int step) const {
    for (int r = row + step; r >= FixedRows() && r < model_->rows(); r += step)
        if (!isRowHidden(r)) return r;
    return row;
}

// A page is the number of rows from the row at the viewport's top to the row at its bottom edge,
// e.g. rows 10 and 25 give 15. When the rows end above the viewport's bottom, rowAt gives -1 and a
// page is one row.
int FlexGrid::page_rows() const {
    const int top = rowAt(0);
    const int bottom = rowAt(viewport()->height() - 1);
    return top >= 0 && bottom > top ? bottom - top : 1;
}

void FlexGrid::navigate(int key_code, int shift) {
    using namespace platform;
    if (!has_data_cells()) return;
    // Shift+Tab means tab backwards, not extend the range.
    const bool extend = (shift & kShiftMask) && key_code != kKeyTab;
    // Moves start from the cursor, range extension from the selection corner.
    int row = extend ? row_sel_ : row_;
    int col = extend ? col_sel_ : col_;
    // Clamped so a start in the fixed area or past the end, for instance after the grid shrank,
    // moves from a real data cell.
    row = std::clamp(row, FixedRows(), model_->rows() - 1);
    col = std::clamp(col, FixedCols(), model_->cols() - 1);
    // Edges of the visible data area, found by stepping in from just outside it.
    const int first_col = next_visible_col(FixedCols() - 1, 1);
    const int last_col = next_visible_col(model_->cols(), -1);
    const int first_row = next_visible_row(FixedRows() - 1, 1);
    const int last_row = next_visible_row(model_->rows(), -1);
    switch (key_code) {
    case kKeyLeft:
        col = next_visible_col(col, -1);
        break;
    case kKeyRight:
        col = next_visible_col(col, 1);
        break;
    case kKeyUp:
        row = next_visible_row(row, -1);
        break;
    case kKeyDown:
        row = next_visible_row(row, 1);
        break;
    case kKeyHome:
        col = first_col;
        // Ctrl+Home and Ctrl+End also jump to the first or last visible row.
        if (shift & kCtrlMask) row = first_row;
        break;
    case kKeyEnd:
        col = last_col;
        if (shift & kCtrlMask) row = last_row;
        break;
    case kKeyPageUp:
        // A page moves one visible row at a time, so hidden rows are not counted, and it stops at
        // the edge because next_visible_row then returns the row unchanged.
        for (int n = page_rows(); n > 0; --n)
            row = next_visible_row(row, -1);
        break;
    case kKeyPageDown:
        for (int n = page_rows(); n > 0; --n)
            row = next_visible_row(row, 1);
        break;
    case kKeyTab:
        // Along the row, then on to the next row's first cell.
        if (shift & kShiftMask) {
            // Shift+Tab on the first column of a later row wraps to the last column of the
            // previous visible row; on the very first cell next_visible_col finds nothing and the
            // cursor stays.
            if (col != first_col || row == first_row)
                col = next_visible_col(col, -1);
            else {
                row = next_visible_row(row, -1);
                col = last_col;
            }
        } else if (col != last_col || row == last_row) {
            col = next_visible_col(col, 1);
        } else {
            row = next_visible_row(row, 1);
            col = first_col;
        }
        break;
    default:
        // Any other key leaves the cursor and selection alone.
        return;
    }
    // With Shift the cursor stays as anchor and only the far corner of the range moves.
    if (extend)
        set_sel_corner(row, col, true);
    else
        move_cursor(row, col, true);
}

// --- mouse ---------------------------------------------------------------------------

// Past the last row or column the mouse counts as on the last one, never on
// the fixed row or column.
void FlexGrid::note_mouse_cell(QPoint client, int row, int col) {
    // hit_row and hit_col give -1 both for a negative coordinate and for one past the last row or
    // column. A negative coordinate counts as row or column 0, a point past the end as the last
    // one. Example: 10 rows, y beyond the last row gives mouse_row_ 9.
    mouse_row_ = row >= 0 ? row : client.y() >= 0 ? model_->rows() - 1 : 0;
    mouse_col_ = col >= 0 ? col : client.x() >= 0 ? model_->cols() - 1 : 0;
}

// The mouse cell and the click flag are set before the border test, so MouseRow/MouseCol stay
// current even during a resize press.
void FlexGrid::mouse_press(QPoint client, Qt::MouseButton button, Qt::KeyboardModifiers mods) {
    const int row = hit_row(client.y()), col = hit_col(client.x());
    note_mouse_cell(client, row, col);
    pressed_ = true;
    swallow_click_ = false;
    if (button == Qt::LeftButton) {
        // A left press on a column border in the fixed row starts a resize and returns early: no
        // focus change, no selection and no MouseDown for the owner.
        const int border = resize_border_at(client);
        if (border >= 0) {
            resizing_col_ = border;
            resize_origin_x_ = client.x();
            // The column's width at the press; mouse_move adds the horizontal drag to it.
            resize_origin_px_ = col_px(border);
            resize_moved_ = false;
            return;
        }
    }
    // Focus is taken only when the focus policy allows focus by click.
    if (focusPolicy() & Qt::ClickFocus) setFocus(Qt::MouseFocusReason);
    if (button == Qt::LeftButton && row >= 0 && col >= 0 && has_data_cells()) {
        const int last_row = model_->rows() - 1, last_col = model_->cols() - 1;
        // A data cell: Shift extends the range from the cursor, otherwise the cursor moves there,
        // and selecting_ lets a following drag grow the range.
        if (!is_fixed(row, col)) {
            if (mods & Qt::ShiftModifier)
                set_sel_corner(row, col, true);
            else
                move_cursor(row, col, true);
            selecting_ = true;
        } else if (row == 0 && col > 0) {
            // A caption picks its whole column, a label its whole row.
            move_cursor(FixedRows(), col, false);
            set_sel_corner(last_row, col, false);
        } else if (col == 0 && row > 0) {
            move_cursor(row, FixedCols(), false);
            set_sel_corner(row, last_col, false);
        }
    }
    // Coordinates go to the owner in twips, measured from the grid's client area.
    if (MouseDown)
        MouseDown(platform::mouse_button_code(button), platform::shift_from_qt(mods),
                  px_to_twips(client.x()), px_to_twips(client.y()));
}

void FlexGrid::mouse_move(QWidget* source, QPoint client, Qt::MouseButtons buttons,
                          Qt::KeyboardModifiers mods) {
    const int row = hit_row(client.y()), col = hit_col(client.x());
    note_mouse_cell(client, row, col);
    if (resizing_col_ >= 0) {
        // New width is the starting width plus the drag, never below one pixel. Example: 80 px at
        // a press at x=200; at x=170 the width is 50; at x=100 it is 1.
        const int px = std::max(1, resize_origin_px_ + client.x() - resize_origin_x_);
        if (px != col_px(resizing_col_)) {
            // The stored twips follow the dragged pixels so that ColWidth reads back a value
            // matching what is shown.
            col_twips_[size_t(resizing_col_)] = px_to_twips(px);
            set_col_px(resizing_col_, px);
            // Marks the drag as a real change, so the release knows to report ColumnResized.
            resize_moved_ = true;
        }
    } else if (selecting_ && (buttons & Qt::LeftButton)) {
        // A -1 from hit testing is taken as the last row or column, and the clamp keeps the corner
        // out of the fixed row and column.
        const int r =
            std::clamp(row >= 0 ? row : model_->rows() - 1, FixedRows(), model_->rows() - 1);
        const int c =
            std::clamp(col >= 0 ? col : model_->cols() - 1, FixedCols(), model_->cols() - 1);
        // The corner is set only when it actually moves to another cell.
        if (r != row_sel_ || c != col_sel_) set_sel_corner(r, c, true);
    } else if (source) {
        if (resize_border_at(client) >= 0)
            source->setCursor(Qt::SplitHCursor);
        else
            source->unsetCursor();
    }
    // MouseMove reaches the owner on every move, including those during a resize or a selection
    // drag.
    if (MouseMove)
        MouseMove(platform::mouse_buttons_code(buttons), platform::shift_from_qt(mods),
                  px_to_twips(client.x()), px_to_twips(client.y()));
}

void FlexGrid::mouse_release(QPoint client, Qt::MouseButton button) {
    Q_UNUSED(client);
    // Remembered so a release with no press seen by the grid raises no Click.
    const bool was_pressed = pressed_;
    pressed_ = false;
    selecting_ = false;
    // Ending a resize raises no Click; ColumnResized is told only if the width changed, with the
    // width read back in twips.
    if (resizing_col_ >= 0) {
        const int col = resizing_col_;
        resizing_col_ = -1;
        if (resize_moved_ && ColumnResized) ColumnResized(col, ColWidth(col));
        return;
    }
    // Set by the double click; the release after it is dropped once and the flag cleared. A new
    // press also clears it.
    if (swallow_click_) {
        swallow_click_ = false;
        return;
    }
    if (was_pressed && button == Qt::LeftButton && Click) Click();
}

void FlexGrid::mouse_double_click(QPoint client, Qt::MouseButton button) {
    const int row = hit_row(client.y()), col = hit_col(client.x());
    note_mouse_cell(client, row, col);
    swallow_click_ = true; // the release that ends a double click is no click
    if (button != Qt::LeftButton) return;
    // Only a data cell other than the current one moves the cursor; DblClick still fires for fixed
    // cells and for points outside the cells.
    if (row >= 0 && col >= 0 && !is_fixed(row, col) && (row != row_ || col != col_))
        move_cursor(row, col, true);
    if (DblClick) DblClick();
}

void FlexGrid::mousePressEvent(QMouseEvent* e) {
    // Viewport positions are mapped to the grid's client area, the same coordinates the header
    // events get through the filter.
    mouse_press(client_pos(viewport(), e->position().toPoint()), e->button(), e->modifiers());
}

void FlexGrid::mouseMoveEvent(QMouseEvent* e) {
    // The viewport is passed as the widget whose pointer shape mouse_move may change.
    mouse_move(viewport(), client_pos(viewport(), e->position().toPoint()), e->buttons(),
               e->modifiers());
}

void FlexGrid::mouseReleaseEvent(QMouseEvent* e) {
    mouse_release(client_pos(viewport(), e->position().toPoint()), e->button());
}

void FlexGrid::mouseDoubleClickEvent(QMouseEvent* e) {
    mouse_double_click(client_pos(viewport(), e->position().toPoint()), e->button());
}

// The headers and the corner are the fixed row and column: their mouse
// events are the grid's. The scroll area watches its scroll bars through this
// same filter; their events stay theirs, so that the mouse on a scroll bar
// scrolls and does nothing to the cells beneath.
bool FlexGrid::eventFilter(QObject* watched, QEvent* e) {
    auto* source = qobject_cast<QWidget*>(watched);
    // The corner widget is drawn as cell (0,0) by the grid's own painter, and its own painting is
    // skipped.
    if (source && corner_ && watched == corner_ && e->type() == QEvent::Paint) {
        QPainter p(corner_);
        paint_cell(&p, corner_->rect(), 0, 0);
        return true;
    }
    const bool fixed_part =
        source && ((hheader_ && source == hheader_->viewport()) ||
                   (vheader_ && source == vheader_->viewport()) || source == corner_);
    if (!fixed_part) return QTableView::eventFilter(watched, e);
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        if (!source) break;
        auto* m = static_cast<QMouseEvent*>(e);
        const QPoint client = client_pos(source, m->position().toPoint());
        if (e->type() == QEvent::MouseButtonPress)
            mouse_press(client, m->button(), m->modifiers());
        else if (e->type() == QEvent::MouseMove)
            mouse_move(source, client, m->buttons(), m->modifiers());
        else if (e->type() == QEvent::MouseButtonRelease)
            mouse_release(client, m->button());
        else
            mouse_double_click(client, m->button());
        // Returning true keeps the headers from seeing these mouse events, so their own click and
        // resize handling never runs.
        return true;
    }
    default:
        break;
    }
    return QTableView::eventFilter(watched, e);
}
