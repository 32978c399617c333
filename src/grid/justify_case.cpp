/*
 * Aligns short tag texts within the tag width and converts their letter case, both for a single
 * text and down one column of a grid. tag_width chooses the width, fitted cuts and trims a text to
 * it, and pad_right_justify and center_text then put spaces in front; justify_text and
 * convert_case pick one of these transforms by a mode number. The grid routines find the column by
 * caption with g_get_colnum and hold a DataChangeMark while they write the converted cells back.
 */
#include "grid/justify_case.h"

#include "core/field_cleaners.h"
#include "core/model_state.h"
#include "grid/edit_mark.h"
#include "grid/grid_primitives.h"
#include "grid/guard_log.h"
#include "platform/flex_grid.h"

#include <algorithm>

namespace textmodule {

// An override of zero or below falls back to g_tag_len.
int tag_width() {
    return g_tag_len_override > 0 ? g_tag_len_override : g_tag_len;
}

namespace {

// The text as the display can hold it: cut to the tag width, then trimmed.
QString fitted(const QString& text, int width) {
    // The width is clamped at 0 because QString::left returns the whole string for a negative
    // count, so a negative width would otherwise keep the text uncut.
    return algmeen::trim_blanks(text.left(std::max(width, 0)));
}

} // namespace

void pad_right_justify(QString& text) {
    const int width = tag_width();
    const QString core = fitted(text, width);
    // The core never exceeds the width because it was cut first, so the result is exactly width
    // long; for example, width 8 and core "AB" give 6 spaces followed by "AB".
    text = QString(std::max<qsizetype>(width - core.size(), 0), u' ') + core;
}

void center_text(QString& text) {
    const int width = tag_width();
    const QString core = fitted(text, width);
    // The padding is rounded down and nothing is added after the text, so the result can be
    // shorter than the width; for example, width 8 and core "ABC" give 2 spaces followed by "ABC",
    // which is 5 characters.
    text = QString(std::max<qsizetype>((width - core.size()) / 2, 0), u' ') + core;
}

QString justify_text(const QString& text, int mode) {
    QString out = text;
    switch (mode) {
    case 0:
        return algmeen::trim_blanks(out);
    case 1:
        center_text(out);
        return out;
    case 2:
        pad_right_justify(out);
        return out;
    default:
        return QString();
    }
}

void mixed_case(QString& text) {
    // Parity counts every character, spaces included, so "ab cd" becomes "Ab cD".
    for (qsizetype i = 0; i < text.size(); ++i)
        text[i] = i % 2 == 0 ? text[i].toUpper() : text[i].toLower();
}

QString proper_case(const QString& text) {
    QString out = text.toLower();
    bool word_start = true;
    for (QChar& ch : out) {
        // A word starts only after whitespace or a NUL, so "(abc" and "1st" keep lower case after
        // the first character, and "o'neil" becomes "O'neil".
        if (word_start && ch.isLetter()) ch = ch.toUpper();
        word_start = ch.isSpace() || ch == QChar(0);
    }
    return out;
}

} // namespace textmodule

namespace gridedit {

QString convert_case(const QString& text, int mode) {
    switch (mode) {
    case 0:
        return text.toUpper();
    case 1:
        return text.toLower();
    case 2:
        return textmodule::proper_case(text);
    case 3: {
        // One pass for runs of three, then one for runs of two: 2, 3, 4 and 6
        // spaces become one, 5 become two.
        QString out = text;
        out.replace(QStringLiteral("   "), QStringLiteral(" "));
        out.replace(QStringLiteral("  "), QStringLiteral(" "));
        return out;
    }
    case 4: {
        QString out = text;
        textmodule::mixed_case(out);
        return out;
    }
    default:
        return text;
    }
}

void g_align_text(FlexGrid* grid, const QString& caption, int mode) {
    if (!grid) {
        log_guard(QStringLiteral("g_align_text no_invoer"));
        return;
    }
    // An empty caption falls back to the tag column.
    const int col = g_get_colnum(grid, caption.isEmpty() ? g_col_alpha : caption);
    // A column that is not found, or is column 0, changes no cell, but redraw is still switched
    // on.
    if (col < 1) {
        grid->setRedraw(true);
        return;
    }
    DataChangeMark mark(grid);
    grid->setRedraw(false);
    // Row 0 holds the captions and is skipped.
    for (int r = 1; r < grid->Rows(); ++r) {
        QString cell = grid->TextMatrix(r, col);
        switch (mode) {
        case 0:
            cell = algmeen::trim_blanks(cell);
            break;
        case 1:
            textmodule::center_text(cell);
            break;
        case 2:
            textmodule::pad_right_justify(cell);
            break;
        default:
            // An unknown mode writes no cell.
            continue;
        }
        grid->setTextMatrix(r, col, cell);
    }
    grid->setRedraw(true);
}

void convert_column_case(FlexGrid* grid, int mode) {
    if (!grid) return;
    const int col = g_get_colnum(grid, g_col_alpha);
    if (col < 1) return;
    DataChangeMark mark(grid);
    for (int r = 1; r < grid->Rows(); ++r)
        grid->setTextMatrix(r, col, convert_case(grid->TextMatrix(r, col), mode));
}

void convert_selection_case(FlexGrid* grid, int mode) {
    if (!grid) return;
    const int col = g_get_colnum(grid, g_col_alpha);
    // This applies only when the selection is a single column and that column is the tag column.
    if (col < 1 || grid->Col() != grid->ColSel() || grid->Col() != col) return;
    DataChangeMark mark(grid);
    // A selection made upward (RowSel above Row) converts nothing.
    for (int r = std::max(grid->Row(), 1); r <= grid->RowSel(); ++r)
        grid->setTextMatrix(r, col, convert_case(grid->TextMatrix(r, col), mode));
    grid->setRedraw(true);
}

} // namespace gridedit
