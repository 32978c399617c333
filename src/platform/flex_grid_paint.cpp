/*
 * Every cell of the grid, the fixed row and column included, is painted by FlexGrid::paint_cell.
 * The data cells reach it through the Delegate, the fixed row and column through the two Headers,
 * and the corner through the grid's event filter. The headers take their breadth from the grid's
 * row-0 and column-0 fields and do nothing on their own. paint_cell picks a background by
 * precedence, then draws the text, the grid lines and, on the current cell, a dotted focus frame.
 */
#include "platform/colors.h"
#include "platform/flex_grid_model.h"
#include "platform/flex_grid_parts.h"

#include <QPaintEvent>
#include <QPainter>

FlexGrid::Header::Header(Qt::Orientation orientation, FlexGrid* grid)
    : QHeaderView(orientation, grid), grid_(grid) {
    // The headers only display: no clicking, moving or resizing of sections of their own. Mouse
    // tracking lets moves without a button reach the grid's filter for the split cursor.
    setSectionsClickable(false);
    setSectionsMovable(false);
    setHighlightSections(false);
    setSectionResizeMode(QHeaderView::Fixed);
    setMinimumSectionSize(1);
    viewport()->setMouseTracking(true);
}

QSize FlexGrid::Header::sizeHint() const {
    if (orientation() == Qt::Horizontal)
        return {length(), grid_->row0_hidden_ ? 0 : grid_->row0_px_};
    return {grid_->col0_hidden_ ? 0 : grid_->col0_px_, length()};
}

void FlexGrid::Header::paintEvent(QPaintEvent* e) {
    QPainter p(viewport());
    const QRect area = e->rect();
    // Filled first, so space beyond the last section shows the grid's background colour.
    p.fillRect(area, platform::to_qcolor(grid_->back_color_bkg_));
    const bool horizontal = orientation() == Qt::Horizontal;
    const int from = horizontal ? area.left() : area.top();
    const int to = horizontal ? area.right() : area.bottom();
    int first = visualIndexAt(from);
    int last = visualIndexAt(to);
    // visualIndexAt gives -1 past the sections. Then painting starts at the first section or runs
    // to the last, e.g. a paint area wider than 5 sections gives last = 4.
    if (first < 0) first = 0;
    if (last < 0) last = count() - 1;
    const int breadth = horizontal ? viewport()->height() : viewport()->width();
    for (int v = first; v <= last; ++v) {
        const int logical = logicalIndex(v);
        if (logical < 0 || isSectionHidden(logical)) continue;
        const int pos = sectionViewportPosition(logical);
        const int size = sectionSize(logical);
        const QRect r = horizontal ? QRect(pos, 0, size, breadth) : QRect(0, pos, breadth, size);
        // Sections of the top header are row 0 of their column, those of the side header column 0
        // of their row.
        if (horizontal)
            grid_->paint_cell(&p, r, 0, logical);
        else
            grid_->paint_cell(&p, r, logical, 0);
    }
}

FlexGrid::Delegate::Delegate(FlexGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

void FlexGrid::Delegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    // The view's selection state in option is ignored; the grid draws its own highlight.
    grid_->paint_cell(painter, option.rect, index.row(), index.column());
}

namespace {

// Text on the selection colour: white on dark, black on light.
QColor text_on(int bgr) {
    const QColor c = platform::to_qcolor(bgr);
    // Lightness below 128 counts as dark.
    return c.lightness() < 128 ? Qt::white : Qt::black;
}

} // namespace

void FlexGrid::paint_cell(QPainter* p, const QRect& rect, int row, int col) const {
    if (!model_->contains(row, col) || rect.isEmpty()) return;
    const FlexGridModel::Cell& cell = model_->cell(row, col);
    const bool fixed = is_fixed(row, col);
    const Range sel = selection();
    // A single selected cell is not highlighted; only a range of two or more cells is.
    const bool many = sel.top != sel.bottom || sel.left != sel.right;
    // Inside a highlighted range the current cell keeps its own colours, so the
    // user still sees what it holds; the focus frame marks it instead.
    const bool highlighted = !fixed && many && row >= sel.top && row <= sel.bottom &&
                             col >= sel.left && col <= sel.right && !(row == row_ && col == col_);
    // Highlight beats a cell's own colour, which beats the fixed colour or the grid's back colour.
    const int back = highlighted      ? back_color_sel_
                     : cell.back >= 0 ? cell.back
                     : fixed          ? back_color_fixed_
                                      : back_color_;
    p->save();
    // Clipped so long text cannot spill into neighbouring cells.
    p->setClipRect(rect);
    p->fillRect(rect, platform::to_qcolor(back));

    if (!cell.text.isEmpty()) {
        QColor fore = highlighted ? text_on(back_color_sel_)
                                  : platform::to_qcolor(cell.fore >= 0 ? cell.fore
                                                        : fixed        ? fore_color_fixed_
                                                                       : fore_color_);
        QFont f = font();
        if (cell.bold) f.setBold(true);
        p->setFont(f);
        p->setPen(fore);
        // Text is inset 2 px on the left, 3 on the right and 1 at the bottom, and kept to one
        // line.
        p->drawText(rect.adjusted(2, 0, -3, -1),
                    FlexGridModel::qt_alignment(model_->alignment(col), cell.text) |
                        Qt::TextSingleLine,
                    cell.text);
    }

    const int lines = fixed ? grid_lines_fixed_ : grid_lines_;
    const QColor line = platform::to_qcolor(fixed ? grid_color_fixed_ : grid_color_);
    // Style 1 draws flat lines on the right and bottom. Styles 2 and 3 draw light top and left
    // edges with line-coloured right and bottom ones, or the reverse. Any other value draws no
    // lines.
    if (lines == 1) {
        p->setPen(line);
        p->drawLine(rect.topRight(), rect.bottomRight());
        p->drawLine(rect.bottomLeft(), rect.bottomRight());
    } else if (lines == 2 || lines == 3) {
        // 3-D edges: light on one side, the line colour on the other.
        const QColor light = Qt::white;
        p->setPen(lines == 2 ? light : line);
        p->drawLine(rect.topLeft(), rect.topRight());
        p->drawLine(rect.topLeft(), rect.bottomLeft());
        p->setPen(lines == 2 ? line : light);
        p->drawLine(rect.topRight(), rect.bottomRight());
        p->drawLine(rect.bottomLeft(), rect.bottomRight());
    }

    // The frame appears only on a data cell while the grid has focus, dotted in black or white to
    // stand out on the cell's background.
    if (!fixed && row == row_ && col == col_ && hasFocus()) {
        QPen pen(text_on(back));
        pen.setStyle(Qt::DotLine);
        p->setPen(pen);
        p->setBrush(Qt::NoBrush);
        p->drawRect(rect.adjusted(1, 1, -2, -2));
    }
    p->restore();
}
