/*
 * Implements FlexGrid on a QTableView. Cell text and each cell's own colours and bold live in
 * FlexGridModel; the current cell, selection corner, fill style, whole-grid colours and twips
 * sizes live in the grid's fields. Row 0 and column 0 are hidden in the table and drawn by the two
 * Header objects, so changes touching them also repaint the matching header. Cursor moves update
 * the fields at once and copy them into Qt's selection model on a later pass through
 * schedule_sync. Writes that cannot land go to the lost-write handler, which logs a warning when
 * none is installed.
 */
#include "platform/flex_grid.h"

#include "platform/colors.h"
#include "platform/flex_grid_lost_writes.h"
#include "platform/flex_grid_model.h"
#include "platform/flex_grid_parts.h"
#include "platform/twips.h"

#include <QAbstractButton>
#include <QItemSelectionModel>
#include <QtGlobal>
#include <algorithm>
#include <utility>

using platform::px_to_twips;
using platform::twips_to_px;

namespace {

constexpr int kDefaultColTwips = 960;
constexpr int kDefaultRowTwips = 240;

// One handler for the whole program; it stays empty until set_lost_grid_write_handler installs
// one.
platform::LostGridWriteHandler& lost_write_handler() {
    static platform::LostGridWriteHandler handler;
    return handler;
}

} // namespace

namespace platform {

// Returns the handler installed before, so a caller can put it back afterwards.
LostGridWriteHandler set_lost_grid_write_handler(LostGridWriteHandler handler) {
    return std::exchange(lost_write_handler(), std::move(handler));
}

// Losing an empty text loses nothing, so it is not reported. An installed handler takes the report
// instead of the warning; the warning quotes at most 80 characters of the text.
void report_lost_grid_write(const FlexGrid& grid, int row, int col, const QString& text) {
    if (text.isEmpty()) return;
    if (const LostGridWriteHandler& handler = lost_write_handler()) {
        handler(grid, row, col, text);
        return;
    }
    qWarning("grid %s (%d rows, %d cols): write to cell (%d, %d) lost: \"%s\"",
             qPrintable(grid.objectName()), grid.Rows(), grid.Cols(), row, col,
             qPrintable(text.left(80)));
}

} // namespace platform

FlexGrid::FlexGrid(QWidget* parent)
    : QTableView(parent), model_(new FlexGridModel(this)), back_color_(platform::kWhite),
      back_color_bkg_(platform::rgb(171, 171, 171)),
      back_color_fixed_(platform::rgb(240, 240, 240)), back_color_sel_(platform::rgb(0, 120, 215)),
      fore_color_(platform::kBlack), fore_color_fixed_(platform::kBlack),
      grid_color_(platform::rgb(192, 192, 192)), grid_color_fixed_(platform::rgb(128, 128, 128)) {
    // Column widths come in twips sized for an 8-point font, which keeps
    // captions such as "IF Bandwidth" inside them.
    QFont grid_font = font();
    grid_font.setPointSizeF(8);
    setFont(grid_font);
    // The row is at least 240 twips high, and at least the font height plus 3 pixels, so 8-point
    // text always fits whatever twips_to_px gives.
    default_row_px_ = std::max(twips_to_px(kDefaultRowTwips), fontMetrics().height() + 3);
    row0_px_ = default_row_px_;
    col0_px_ = twips_to_px(kDefaultColTwips);

    // The custom headers replace Qt's own and draw the fixed row and column.
    hheader_ = new Header(Qt::Horizontal, this);
    vheader_ = new Header(Qt::Vertical, this);
    setHorizontalHeader(hheader_);
    setVerticalHeader(vheader_);
    hheader_->setDefaultSectionSize(twips_to_px(kDefaultColTwips));
    vheader_->setDefaultSectionSize(default_row_px_);
    setItemDelegate(new Delegate(this));
    setModel(model_);

    setShowGrid(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    // Tab moves the cursor through FlexGrid::event. Qt's own tab navigation
    // would also turn a focus move of the window (the grid being hidden while
    // it has the focus) into a Tab key and move the cursor one cell on.
    setTabKeyNavigation(false);
    // Dragging near an edge does not scroll by itself; scrolling goes through scrollTo in
    // move_cursor and set_sel_corner.
    setAutoScroll(false);
    setWordWrap(false);
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    setCornerButtonEnabled(false);
    corner_ = findChild<QAbstractButton*>();
    // The grid's eventFilter sees the mouse on the header viewports and the corner, so clicks on
    // fixed cells are handled like clicks on data cells.
    for (QWidget* w : {static_cast<QWidget*>(hheader_->viewport()),
                       static_cast<QWidget*>(vheader_->viewport()), corner_})
        if (w) w->installEventFilter(this);
    if (corner_) corner_->setEnabled(true); // it only takes the mouse for the grid

    // Fixed cells are painted by the headers, not the viewport. The top-left index is the smallest
    // row and column of the range, so row 0 or column 0 is in the range only when the top-left is.
    connect(model_, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& tl, const QModelIndex&) {
                if (tl.row() == 0) hheader_->viewport()->update();
                if (tl.column() == 0) vheader_->viewport()->update();
                if (corner_ && tl.row() == 0 && tl.column() == 0) corner_->update();
            });

    // A new grid is 2 by 2: the fixed row and column plus one data cell, (1, 1), where the cursor
    // starts.
    model_->resize(2, 2);
    col_twips_.assign(2, kDefaultColTwips);
    row_twips_.assign(2, kDefaultRowTwips);
    setRowHidden(0, true);
    setColumnHidden(0, true);
    row_ = col_ = row_sel_ = col_sel_ = 1;
    QPalette pal = palette();
    // Base is the colour shown past the last row and column.
    pal.setColor(QPalette::Base, platform::to_qcolor(back_color_bkg_));
    setPalette(pal);
    update_fixed_geometry();
    schedule_sync();
}

FlexGrid::~FlexGrid() = default;

// --- shape -------------------------------------------------------------------

int FlexGrid::Rows() const {
    return model_->rows();
}

// At least the fixed row stays. Shrinking pulls the selection corner in and, when the cursor falls
// off, moves it to the new last row: with 10 rows and the cursor on row 8, setRows(5) puts it on
// row 4 and fires LeaveCell and EnterCell.
void FlexGrid::setRows(int rows) {
    rows = std::max(rows, 1);
    if (rows == model_->rows()) return;
    model_->resize(rows, model_->cols());
    // row_twips_ keeps one entry per model row; setCols keeps col_twips_ the same way.
    row_twips_.resize(size_t(rows), kDefaultRowTwips);
    row_sel_ = std::min(row_sel_, rows - 1);
    if (row_ > rows - 1) move_cursor(rows - 1, col_, false);
    schedule_sync();
}

int FlexGrid::Cols() const {
    return model_->cols();
}

void FlexGrid::setCols(int cols) {
    cols = std::max(cols, 1);
    if (cols == model_->cols()) return;
    model_->resize(model_->rows(), cols);
    col_twips_.resize(size_t(cols), kDefaultColTwips);
    col_sel_ = std::min(col_sel_, cols - 1);
    if (col_ > cols - 1) move_cursor(row_, cols - 1, false);
    schedule_sync();
}

namespace {

// The text a cell keeps of `text` (see kMaxCellChars).
QString cell_text(const QString& text) {
    return text.size() > FlexGrid::kMaxCellChars ? text.left(FlexGrid::kMaxCellChars) : text;
}

} // namespace

// Field 0 goes into column 0, the label. Missing fields leave their cells empty; extra fields are
// reported lost: with 3 columns, "a\tb\tc\td" fills columns 0 to 2 and reports "d" for column 3.
void FlexGrid::AddItem(const QString& tab_separated_row) {
    const int row = model_->rows();
    model_->insert_row(row);
    row_twips_.push_back(kDefaultRowTwips);
    const QStringList parts = tab_separated_row.split(QLatin1Char('\t'));
    for (int c = 0; c < parts.size(); ++c) {
        if (c < model_->cols())
            model_->cell(row, c).text = cell_text(parts[c]);
        else
            platform::report_lost_grid_write(*this, row, c, parts[c]);
    }
    model_->changed(row, 0, row, model_->cols() - 1);
}

// Row 0 and rows outside the grid are ignored. Removing the only data row leaves last at 0, so the
// cursor moves onto the fixed row.
void FlexGrid::RemoveItem(int row) {
    // The fixed row stays.
    if (row < FixedRows() || row >= model_->rows()) return;
    model_->remove_row(row);
    row_twips_.erase(row_twips_.begin() + row);
    const int last = model_->rows() - 1;
    row_sel_ = std::min(row_sel_, last);
    if (row_ > last) move_cursor(last, col_, false);
    schedule_sync();
    repaint_all();
}

// --- cells -------------------------------------------------------------------

QString FlexGrid::TextMatrix(int row, int col) const {
    return model_->contains(row, col) ? model_->cell(row, col).text : QString();
}

// An unchanged text sends no change. With Redraw off the change is held as the bounding box of all
// writes: (2, 3) then (5, 1) hold top 2, left 1, bottom 5, right 3.
void FlexGrid::setTextMatrix(int row, int col, const QString& text) {
    if (!model_->contains(row, col)) {
        platform::report_lost_grid_write(*this, row, col, text);
        return;
    }
    QString& cell = model_->cell(row, col).text;
    const QString kept = cell_text(text);
    if (cell == kept) return;
    cell = kept;
    if (redraw_) {
        model_->changed(row, col, row, col);
        return;
    }
    Range& h = held_change_;
    if (h.top < 0) {
        h = {row, col, row, col};
        return;
    }
    h = {std::min(h.top, row), std::min(h.left, col), std::max(h.bottom, row),
         std::max(h.right, col)};
}

QString FlexGrid::Text() const {
    return TextMatrix(row_, col_);
}

// Under FillStyle 1, f runs on every cell of the selection and one change covers it all; otherwise
// only the current cell. These changes are sent even while Redraw is off.
template <class F> void FlexGrid::for_each_target_cell(F f) {
    if (fill_style_ == 1) {
        const Range s = selection();
        for (int r = s.top; r <= s.bottom; ++r)
            for (int c = s.left; c <= s.right; ++c)
                if (model_->contains(r, c)) f(model_->cell(r, c));
        model_->changed(s.top, s.left, s.bottom, s.right);
    } else if (model_->contains(row_, col_)) {
        f(model_->cell(row_, col_));
        model_->changed(row_, col_, row_, col_);
    }
}

void FlexGrid::setText(const QString& text) {
    const QString kept = cell_text(text);
    for_each_target_cell([&](FlexGridModel::Cell& c) { c.text = kept; });
}

void FlexGrid::Clear() {
    model_->clear_cells();
}

// --- cursor and selection -------------------------------------------------------

int FlexGrid::Row() const {
    return row_;
}
int FlexGrid::Col() const {
    return col_;
}
int FlexGrid::RowSel() const {
    return row_sel_;
}
int FlexGrid::ColSel() const {
    return col_sel_;
}

// An out-of-range row is ignored. The same row still collapses the selection, but LeaveCell and
// EnterCell fire only on a real move.
void FlexGrid::setRow(int row) {
    if (row < 0 || row >= model_->rows()) return;
    move_cursor(row, col_, false);
}

void FlexGrid::setCol(int col) {
    if (col < 0 || col >= model_->cols()) return;
    move_cursor(row_, col, false);
}

// Only the selection corner moves; the current cell stays and no cell event fires.
void FlexGrid::setRowSel(int row) {
    if (row < 0 || row >= model_->rows()) return;
    set_sel_corner(row, col_sel_, false);
}

void FlexGrid::setColSel(int col) {
    if (col < 0 || col >= model_->cols()) return;
    set_sel_corner(row_sel_, col, false);
}

int FlexGrid::FillStyle() const {
    return fill_style_;
}
void FlexGrid::setFillStyle(int style) {
    // Any value other than 1 becomes 0.
    fill_style_ = style == 1 ? 1 : 0;
}

// Normalised whichever corner the cursor is at, so the cursor may be the bottom-right cell.
FlexGrid::Range FlexGrid::selection() const {
    return {std::min(row_, row_sel_), std::min(col_, col_sel_), std::max(row_, row_sel_),
            std::max(col_, col_sel_)};
}

bool FlexGrid::has_data_cells() const {
    return model_->rows() > 1 && model_->cols() > 1;
}

// LeaveCell runs before the fields change, so it reads the old Row and Col; EnterCell runs after
// and reads the new ones. Fixed cells are hidden in the table, so they are never scrolled to.
void FlexGrid::move_cursor(int row, int col, bool scroll) {
    const bool moved = row != row_ || col != col_;
    if (moved && LeaveCell) LeaveCell();
    row_ = row_sel_ = row;
    col_ = col_sel_ = col;
    if (scroll && !is_fixed(row, col)) scrollTo(model_->index(row, col));
    schedule_sync();
    viewport()->update();
    if (moved && EnterCell) EnterCell();
}

void FlexGrid::set_sel_corner(int row, int col, bool scroll) {
    row_sel_ = row;
    col_sel_ = col;
    if (scroll && !is_fixed(row, col)) scrollTo(model_->index(row, col));
    schedule_sync();
    viewport()->update();
}

// Qt's own current index and selection follow the grid's, for accessibility
// and anyone asking the view. Done once per event-loop pass: code that walks
// the cursor over a whole grid pays for one update.
void FlexGrid::schedule_sync() {
    // The first call queues one sync; later calls before it runs return here.
    if (sync_pending_) return;
    sync_pending_ = true;
    QMetaObject::invokeMethod(
        this, [this] { sync_view(); }, Qt::QueuedConnection);
}

void FlexGrid::sync_view() {
    sync_pending_ = false;
    QItemSelectionModel* sm = selectionModel();
    if (!sm || !model_->contains(row_, col_)) return;
    sm->setCurrentIndex(model_->index(row_, col_), QItemSelectionModel::NoUpdate);
    const Range s = selection();
    if (model_->contains(s.top, s.left) && model_->contains(s.bottom, s.right))
        sm->select(QItemSelection(model_->index(s.top, s.left), model_->index(s.bottom, s.right)),
                   QItemSelectionModel::ClearAndSelect);
}

// Rows are joined by CR and cells by TAB, with no trailing break: a 2 by 2 selection gives
// "a\tb\rc\td".
QString FlexGrid::Clip() const {
    const Range s = selection();
    QString out;
    for (int r = s.top; r <= s.bottom; ++r) {
        if (r > s.top) out += QLatin1Char('\r');
        for (int c = s.left; c <= s.right; ++c) {
            if (c > s.left) out += QLatin1Char('\t');
            out += TextMatrix(r, c);
        }
    }
    return out;
}

// CRLF and LF become CR. Text is pasted from the selection's top-left and cut at its edges: a 1 by
// 1 selection given "x\ty" takes only "x". Selected cells past the text keep theirs, and nothing
// is reported lost.
void FlexGrid::setClip(const QString& text) {
    QString rows_text = text;
    rows_text.replace(QLatin1String("\r\n"), QLatin1String("\r"));
    rows_text.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    QStringList lines = rows_text.split(QLatin1Char('\r'));
    // "a\tb\r" pastes one row, not a second, empty one.
    if (lines.size() > 1 && lines.back().isEmpty())
        lines.pop_back(); // a closing row break starts no row
    const Range s = selection();
    for (int i = 0; i < lines.size() && s.top + i <= s.bottom; ++i) {
        const QStringList cells = lines[i].split(QLatin1Char('\t'));
        for (int j = 0; j < cells.size() && s.left + j <= s.right; ++j)
            if (model_->contains(s.top + i, s.left + j))
                model_->cell(s.top + i, s.left + j).text = cell_text(cells[j]);
    }
    model_->changed(s.top, s.left, s.bottom, s.right);
}

// --- cell style ------------------------------------------------------------------

int FlexGrid::CellBackColor() const {
    // The cell's own colour when it has one (0 or more), else the fixed or normal colour by where
    // the cell lies.
    if (!model_->contains(row_, col_)) return back_color_;
    const int own = model_->cell(row_, col_).back;
    return own >= 0 ? own : is_fixed(row_, col_) ? back_color_fixed_ : back_color_;
}

// Colour 0 is no colour of its own: the cell goes back to the grid's colours.
void FlexGrid::setCellBackColor(int bgr) {
    for_each_target_cell([&](FlexGridModel::Cell& c) { c.back = bgr > 0 ? bgr : -1; });
}

int FlexGrid::CellForeColor() const {
    if (!model_->contains(row_, col_)) return fore_color_;
    const int own = model_->cell(row_, col_).fore;
    return own >= 0 ? own : is_fixed(row_, col_) ? fore_color_fixed_ : fore_color_;
}

void FlexGrid::setCellForeColor(int bgr) {
    for_each_target_cell([&](FlexGridModel::Cell& c) { c.fore = bgr > 0 ? bgr : -1; });
}

bool FlexGrid::CellFontBold() const {
    return model_->contains(row_, col_) && model_->cell(row_, col_).bold;
}

void FlexGrid::setCellFontBold(bool bold) {
    for_each_target_cell([&](FlexGridModel::Cell& c) { c.bold = bold; });
}

// --- whole-grid colours ----------------------------------------------------------

void FlexGrid::repaint_all() {
    // The fixed cells are painted by the headers and the corner, so all four are repainted.
    viewport()->update();
    hheader_->viewport()->update();
    vheader_->viewport()->update();
    if (corner_) corner_->update();
}

int FlexGrid::BackColor() const {
    return back_color_;
}
void FlexGrid::setBackColor(int bgr) {
    back_color_ = bgr;
    repaint_all();
}
int FlexGrid::BackColorBkg() const {
    return back_color_bkg_;
}
void FlexGrid::setBackColorBkg(int bgr) {
    back_color_bkg_ = bgr;
    QPalette pal = palette();
    pal.setColor(QPalette::Base, platform::to_qcolor(bgr));
    setPalette(pal);
    repaint_all();
}
int FlexGrid::BackColorFixed() const {
    return back_color_fixed_;
}
void FlexGrid::setBackColorFixed(int bgr) {
    back_color_fixed_ = bgr;
    repaint_all();
}
int FlexGrid::BackColorSel() const {
    return back_color_sel_;
}
void FlexGrid::setBackColorSel(int bgr) {
    back_color_sel_ = bgr;
    repaint_all();
}
int FlexGrid::ForeColor() const {
    return fore_color_;
}
void FlexGrid::setForeColor(int bgr) {
    fore_color_ = bgr;
    repaint_all();
}
int FlexGrid::ForeColorFixed() const {
    return fore_color_fixed_;
}
void FlexGrid::setForeColorFixed(int bgr) {
    fore_color_fixed_ = bgr;
    repaint_all();
}
int FlexGrid::GridColor() const {
    return grid_color_;
}
void FlexGrid::setGridColor(int bgr) {
    grid_color_ = bgr;
    repaint_all();
}
int FlexGrid::GridColorFixed() const {
    return grid_color_fixed_;
}
void FlexGrid::setGridColorFixed(int bgr) {
    grid_color_fixed_ = bgr;
    repaint_all();
}
int FlexGrid::GridLines() const {
    return grid_lines_;
}
void FlexGrid::setGridLines(int lines) {
    grid_lines_ = lines;
    repaint_all();
}
int FlexGrid::GridLinesFixed() const {
    return grid_lines_fixed_;
}
void FlexGrid::setGridLinesFixed(int lines) {
    grid_lines_fixed_ = lines;
    repaint_all();
}

// --- misc --------------------------------------------------------------------------

bool FlexGrid::Redraw() const {
    return redraw_;
}

// Off stops widget updates and starts holding changes. Back on sends the held range as one change,
// resets it to none, then repaints everything.
void FlexGrid::setRedraw(bool on) {
    if (on == redraw_) return;
    redraw_ = on;
    setUpdatesEnabled(on);
    if (!on) return;
    if (held_change_.top >= 0) {
        const Range h = held_change_;
        held_change_ = {-1, -1, -1, -1};
        model_->changed(h.top, h.left, h.bottom, h.right);
    }
    repaint_all();
}

QString FlexGrid::Tag() const {
    return tag_;
}
void FlexGrid::setTag(const QString& tag) {
    tag_ = tag;
}

bool FlexGrid::TabStop() const {
    return tab_stop_;
}

void FlexGrid::setTabStop(bool on) {
    tab_stop_ = on;
    // Off leaves the grid reachable by the mouse but skipped by Tab.
    setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
}

void FlexGrid::Refresh() {
    repaint_all();
}
