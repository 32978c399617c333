// The CSV mapper's editing commands on its grid: clipboard, fill down, line
// removal, the cell operations of the "Filters:" tab, the in-place editor,
// the column sort and the status bar.

#include "tools/frm_csvimport.h"

#include "grid/grid_layouts.h"
#include "platform/clipboard.h"
#include "platform/flex_grid.h"
#include "platform/status_bar.h"
#include "platform/twips.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>

#include <cmath>

using platform::twips_to_px;

namespace {

// The text is set while fill style 1 is active. The caller's fill style is then restored, so later
// single-cell writes behave as before.
void empty_selection(FlexGrid* grid) {
    const int fill = grid->FillStyle();
    grid->setFillStyle(1);
    grid->setText(QString());
    grid->setFillStyle(fill);
}

} // namespace

// The grid separates rows with a bare "\r". Each one becomes "\r\n" for the clipboard. An empty
// selection leaves the clipboard as it was.
void frm_csvimport::copy_cells() {
    QString text = trunkgrid->Clip();
    if (text.isEmpty()) return;
    text.replace(QLatin1String("\r"), QLatin1String("\r\n"));
    platform::set_clipboard_text(text);
}

void frm_csvimport::copytext() {
    copy_cells();
}

void frm_csvimport::cut_cells() {
    copy_cells();
    empty_selection(trunkgrid);
}

void frm_csvimport::mnu_delete_Click() {
    empty_selection(trunkgrid);
}

void frm_csvimport::paste_cells() {
    QString text = platform::clipboard_text();
    // rows counts the lines beyond the first. For "a\tb\r\nc\td\r\n" there are two "\r", and the
    // trailing "\r\n" takes one off, so rows is 1.
    int rows = static_cast<int>(text.count(u'\r'));
    if (text.endsWith(QLatin1String("\r\n"))) --rows;
    rows = std::max(rows, 0);
    const int tabs = static_cast<int>(text.count(u'\t'));
    // Tabs are averaged per line. In the example, 2 tabs over 2 lines give cols 1, so the block
    // spans two rows and two columns from the current cell.
    const int cols =
        rows > 0 ? static_cast<int>(std::nearbyint(static_cast<double>(tabs) / (rows + 1))) : tabs;
    g_grid_column_count = cols;

    const int row = trunkgrid->Row();
    const int col = trunkgrid->Col();
    // A block that does not fit changes no cell.
    if (row + rows > trunkgrid->Rows() - 1 || col + cols > trunkgrid->Cols() - 1) return;
    trunkgrid->setRowSel(row + rows);
    trunkgrid->setColSel(col + cols);
    // The "\n" characters are dropped so rows are separated only by "\r", the form that Clip gives
    // out.
    text.remove(u'\n');
    if (!text.isEmpty()) trunkgrid->setClip(text);
    trunkgrid->show();
}

void frm_csvimport::mnu_sall_Click() {
    // Starts at row 1, so the header row is never part of the selection.
    trunkgrid->setRow(1);
    trunkgrid->setCol(0);
    trunkgrid->setRowSel(trunkgrid->Rows() - 1);
    trunkgrid->setColSel(trunkgrid->Cols() - 1);
    statbar();
}

void frm_csvimport::rem_lines_Click() {
    // A selection made upwards removes the same rows as one made downwards.
    const int a = trunkgrid->Row();
    const int b = trunkgrid->RowSel();
    remove_selected_lines(std::min(a, b), std::max(a, b));
}

void frm_csvimport::remove_selected_lines(int first, int last) {
    const int rows = trunkgrid->Rows();
    // Row 0 is protected, and a last row beyond the grid rejects the whole call.
    if (first < 1 || last < first || last >= rows) return;
    // Rows below move up by d, and the last d rows are emptied, so the row count stays the same.
    // With rows 6, first 2 and last 3: row 2 takes row 4, row 3 takes row 5, and rows 4 and 5 are
    // cleared. Column 0 is never touched.
    const int d = last - first + 1;
    trunkgrid->setRedraw(false);
    for (int r = first; r < rows; ++r)
        for (int c = 1; c < trunkgrid->Cols(); ++c)
            trunkgrid->setTextMatrix(r, c,
                                     r + d < rows ? trunkgrid->TextMatrix(r + d, c) : QString());
    trunkgrid->setRedraw(true);
}

void frm_csvimport::Fill_down() {
    const int row = trunkgrid->Row();
    // The current row is copied into the rows below it up to RowSel, column by column. Nothing is
    // written when RowSel is above Row.
    for (int c = trunkgrid->Col(); c <= trunkgrid->ColSel(); ++c) {
        const QString text = trunkgrid->TextMatrix(row, c);
        for (int r = row + 1; r <= trunkgrid->RowSel(); ++r)
            trunkgrid->setTextMatrix(r, c, text);
    }
}

void frm_csvimport::Command2_Click() {
    // clear_temp and copy_header: the scratch grid takes the size and header.
    tempgrid->Clear();
    tempgrid->setRows(trunkgrid->Rows());
    tempgrid->setCols(trunkgrid->Cols());
    for (int c = 0; c < trunkgrid->Cols(); ++c)
        tempgrid->setTextMatrix(0, c, trunkgrid->TextMatrix(0, c));
    // A row is kept when any column from 1 on has text. Column 0 is ignored in that test. Kept
    // rows are packed from row 1 in their old order.
    int kept = 0;
    for (int r = 1; r < trunkgrid->Rows(); ++r) {
        bool used = false;
        for (int c = 1; c < trunkgrid->Cols() && !used; ++c)
            used = !trunkgrid->TextMatrix(r, c).isEmpty();
        if (!used) continue;
        ++kept;
        for (int c = 1; c < trunkgrid->Cols(); ++c)
            tempgrid->setTextMatrix(kept, c, trunkgrid->TextMatrix(r, c));
    }
    // With rows 1–4 where rows 2 and 4 are empty, kept is 2, and both grids end up with 3 rows
    // including the header.
    tempgrid->setRows(kept + 1);
    // copy_back and copy_header_back.
    trunkgrid->setRedraw(false);
    trunkgrid->Clear();
    trunkgrid->setRows(tempgrid->Rows());
    for (int r = 0; r < tempgrid->Rows(); ++r)
        for (int c = 1; c < tempgrid->Cols(); ++c)
            trunkgrid->setTextMatrix(r, c, tempgrid->TextMatrix(r, c));
    // Column 0 is not copied back, and vul_eerstecol runs only after the new row count is set.
    vul_eerstecol();
    trunkgrid->setRedraw(true);
}

void frm_csvimport::Command1_Click() {
    trunkgrid->setCols(trunkgrid->Cols() + 1);
}

void frm_csvimport::Command3_Click() {
    int option = -1;
    // When more than one option is checked, the last checked one wins. When none is checked,
    // nothing changes.
    for (int i = 0; i <= 2; ++i)
        if (Option5[i]->isChecked()) option = i;
    if (option < 0) return;
    const QString find = Text10->text();
    const QString by = Text11->text();
    for (int c = trunkgrid->Col(); c <= trunkgrid->ColSel(); ++c)
        for (int r = trunkgrid->Row(); r <= trunkgrid->RowSel(); ++r) {
            QString cell = trunkgrid->TextMatrix(r, c);
            if (option == 0) {
                // An empty search text skips replacing, but the cell is still written back
                // unchanged.
                if (find.isEmpty()) continue;
                cell.replace(find, by, Qt::CaseSensitive);
            } else {
                cell = option == 1 ? cell.toLower() : cell.toUpper();
            }
            trunkgrid->setTextMatrix(r, c, cell);
        }
}

void frm_csvimport::statbar() {
    const int row = trunkgrid->Row();
    const int col = trunkgrid->Col();
    const int row_sel = trunkgrid->RowSel();
    const int col_sel = trunkgrid->ColSel();
    // The counts assume the selection runs down and to the right from the current cell.
    StatusBar1->Panels(2).setText(QStringLiteral("Selection: %1 Rows x %2 Cols")
                                      .arg(row_sel - row + 1)
                                      .arg(col_sel - col + 1));
    StatusBar1->Panels(3).setText(QStringLiteral("Row:%1").arg(row));
    StatusBar1->Panels(4).setText(QStringLiteral("RowSel:%1").arg(row_sel));
    StatusBar1->Panels(5).setText(QStringLiteral("Col:%1").arg(col));
    StatusBar1->Panels(6).setText(QStringLiteral("ColSel:%1").arg(col_sel));
}

void frm_csvimport::align_combos() {
    // The selectors follow their columns (they are never shown).
    const int first = trunkgrid->Cols() > 1 ? 1 : 0;
    for (int k = 0; k <= kLastSelector; ++k)
        if (QComboBox* combo = Combo4[k]; combo && k + 1 < trunkgrid->Cols())
            combo->setFixedWidth(std::max(1, twips_to_px(trunkgrid->ColWidth(k + first))));
}

// --- in-place editor and column sort ---------------------------------------------------

void frm_csvimport::place_editor() {
    // Covers the current cell with the editor, converting twips to pixels. The cell is recorded so
    // the text goes back to the cell where editing began.
    Text7->setGeometry(twips_to_px(trunkgrid->CellLeft()), twips_to_px(trunkgrid->CellTop()),
                       twips_to_px(trunkgrid->CellWidth()), twips_to_px(trunkgrid->CellHeight()));
    editor_row_ = trunkgrid->Row();
    editor_col_ = trunkgrid->Col();
}

void frm_csvimport::commit_editor(int row, int col) {
    // The grid may have shrunk since editing began. Then the text is dropped, but the editor is
    // hidden anyway.
    if (row >= 0 && col >= 0 && row < trunkgrid->Rows() && col < trunkgrid->Cols())
        trunkgrid->setTextMatrix(row, col, Text7->text());
    Text7->hide();
}

void frm_csvimport::grid_double_click() {
    const int row = trunkgrid->Row();
    const int row_sel = trunkgrid->RowSel();
    // Double-clicking a selection of several rows in one column sorts. A single cell outside the
    // header opens the editor. Any other selection does nothing.
    if (row != row_sel && trunkgrid->Col() == trunkgrid->ColSel()) {
        sort_column(trunkgrid->Col());
        return;
    }
    if (row == row_sel && row != 0) {
        place_editor();
        Text7->setText(trunkgrid->TextMatrix(row, trunkgrid->Col()));
        Text7->show();
        Text7->raise();
        Text7->setFocus();
    }
}

void frm_csvimport::sort_column(int) {
    // The column argument is not used. The sort alternates between 1 and 2 on each call, starting
    // with 1.
    trunkgrid->setSort(sort_descending_ ? 2 : 1);
    sort_descending_ = !sort_descending_;
    // Sorting moves the contents of column 0, so it is renumbered 1, 2, … from the top.
    for (int r = 1; r < trunkgrid->Rows(); ++r)
        trunkgrid->setTextMatrix(r, 0, QString::number(r));
}

bool frm_csvimport::eventFilter(QObject* watched, QEvent* e) {
    if (watched == Text7 && e->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(e);
        // Return or Enter commits only while the editor is shown, and the key is consumed. All
        // other events go on to QWidget.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && Text7->isVisible()) {
            commit_editor(editor_row_, editor_col_);
            trunkgrid->setFocus();
            return true;
        }
    }
    return QWidget::eventFilter(watched, e);
}
