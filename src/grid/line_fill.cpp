// Fill down, numbered series and tone series of the line commands.

#include "core/document_state.h"
#include "core/tone_tables.h"
#include "grid/edit_mark.h"
#include "grid/grid_host.h"
#include "grid/grid_primitives.h"
#include "grid/grid_state.h"
#include "grid/guard_log.h"
#include "grid/line_commands.h"
#include "platform/flex_grid.h"
#include "platform/numbers.h"
#include "platform/wait_pointers.h"

#include <algorithm>

namespace gridedit {

namespace {

const QString kLineFillGuard = QStringLiteral("g_r_elines no_invoer");

bool is_ascii_digit(QChar ch) {
    return ch >= u'0' && ch <= u'9';
}

QString without_trailing_spaces(const QString& text) {
    int end = int(text.size());
    while (end > 0 && text[end - 1] == u' ')
        --end;
    return text.left(end);
}

// A series runs down the one column of the current grid the cursor is in.
bool may_fill_series(const FlexGrid* grid) {
    if (!grid) {
        log_guard(kLineFillGuard);
        return false;
    }
    return g_current_grid && grid->ColSel() == grid->Col();
}

// The cell a series starts from, given `when_empty` first when it is empty.
QString series_start_value(FlexGrid* grid, int row, int col, const QString& when_empty) {
    if (grid->TextMatrix(row, col).isEmpty()) grid->setTextMatrix(row, col, when_empty);
    return grid->TextMatrix(row, col);
}

} // namespace

void fill_down(FlexGrid* grid) {
    if (!grid) {
        log_guard(kLineFillGuard);
        return;
    }
    DataChangeMark mark(grid);
    const SavedSelection s = save_selection(grid);
    const int top = std::max(s.row, 1); // the caption row is never a value
    for (int c = std::max(s.col, 1); c <= s.col_sel; ++c) {
        const QString caption = grid->TextMatrix(0, c);
        if (caption == QLatin1String("index") || caption == QLatin1String("tindex") ||
            caption == QLatin1String("Object_ID"))
            continue;
        int source = top;
        while (source <= s.row_sel && grid->RowHeight(source) <= 0)
            ++source;
        if (source > s.row_sel) continue;
        const QString value = grid->TextMatrix(source, c);
        for (int r = top + 1; r <= s.row_sel; ++r)
            if (grid->RowHeight(r) > 0) grid->setTextMatrix(r, c, value);
    }
}

void fill_series(FlexGrid* grid) {
    if (!may_fill_series(grid)) return;
    DataChangeMark mark(grid);
    const int row = grid->Row();
    const int col = grid->Col();
    const int last = grid->RowSel();
    grid->setRedraw(false);
    const QString first = series_start_value(grid, row, col, QStringLiteral("1"));
    const QString base = without_trailing_spaces(first);

    // The step is read from the row below even when it lies outside the
    // selection: 100 above 105 counts on in fives.
    const double a = platform::val(first);
    const double b = platform::val(grid->TextMatrix(row + 1, col));
    const double step = b > a ? b - a : 1;

    if (base.isEmpty() || !is_ascii_digit(base.back())) {
        grid->setRedraw(true);
        return;
    }
    int digits = 0;
    while (digits < 6 && digits < base.size() && is_ascii_digit(base[base.size() - 1 - digits]))
        ++digits;
    const double number = platform::val(base.right(digits));
    const QString head = base.left(base.size() - digits);

    grid->setFillStyle(0);
    for (int r = row + 1; r <= last; ++r) {
        grid->setRow(r);
        grid->setText(head + platform::num_text(number + (r - row) * step));
    }
    grid->setRedraw(true);
}

void fill_tone_series(FlexGrid* grid) {
    if (!may_fill_series(grid)) return;
    DataChangeMark mark(grid);
    const int row = grid->Row();
    const int col = grid->Col();
    const int last = grid->RowSel();
    const QString tone = series_start_value(grid, row, col, QStringLiteral("67.0")).trimmed();

    const bool ctcss = tone.contains(u'.');
    const int table_end = ctcss ? 51 : 112;
    auto entry = [ctcss](int i) {
        return ctcss ? g_ctcss_tones[size_t(i)] : g_dcs_codes[size_t(i)];
    };
    int start = 0;
    for (int i = 1; i <= table_end && start == 0; ++i)
        if (entry(i) == tone) start = i;
    if (start == 0) return;

    // The main window's pointer shows the hourglass while a long fill runs.
    platform::BusyPointer busy(g_grid_host ? g_grid_host->host_widget() : nullptr);
    grid->setRedraw(false);
    grid->setFillStyle(0);
    for (int r = row + 1; r <= last && start + (r - row) <= table_end; ++r) {
        grid->setRow(r);
        grid->setText(entry(start + (r - row)));
    }
    grid->setRedraw(true);
}

} // namespace gridedit
