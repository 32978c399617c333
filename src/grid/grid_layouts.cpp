// Grid layouts for the current model.

#include "grid/grid_layouts.h"

#include "core/bas_registry.h"
#include "core/column_sets.h"
#include "core/model_state.h"
#include "grid/grid_primitives.h"
#include "platform/dialogs.h"
#include "platform/flex_grid.h"
#include "platform/numbers.h"
#include "platform/twips.h"

#include <QFontMetrics>

#include <algorithm>
#include <array>
#include <limits>

namespace scanners {
namespace {

constexpr int kCaptionRowHeight = 400;
constexpr int kLabelColWidth = 700;
constexpr int kStagingColWidth = 500;
constexpr int kSearchColWidth = 1300;
// What a column takes beside its caption's text: the cell's inner margins
// (2 px left, 3 px right) and its grid line, with a pixel to spare.
constexpr int kCaptionMarginPx = 7;

// Highest caption index 0..30 that is not empty.
int column_count(const std::array<QString, 31>& set) {
    for (int i = 30; i >= 1; --i)
        if (!set[i].isEmpty()) return i;
    return 0;
}

// The width the user left a column at, or `fallback` when none is stored. A
// stored 100 or less is a column dragged shut or never set; a width the tables
// cannot hold counts as unset as well.
int stored_width(const QString& key, int column, int fallback) {
    const QString text = basRegistry::get_setting(key + QString::number(column),
                                                  QString::number(fallback) + QLatin1Char('x'),
                                                  QStringLiteral("colwidth"));
    const double width = platform::val(text);
    if (width > 100 && width <= std::numeric_limits<std::int16_t>::max())
        return static_cast<int>(width);
    return fallback;
}

void record_width(ColWidthTable& table, int column, int twips) {
    if (column >= 0 && column < kWidthColumns) table[column][0] = static_cast<std::int16_t>(twips);
}

QString three_digits(int n) {
    const QString digits = QStringLiteral("%1").arg(n < 0 ? -n : n, 3, 10, QLatin1Char('0'));
    return n < 0 ? QLatin1Char('-') + digits : digits;
}

// Column 0 of a bank grid's row r by the model's numbering scheme.
QString channel_label(int bank, int row) {
    const int base = g_channel_number_base;
    switch (g_channel_numbering) {
    case 0:
        return QString::number(bank * g_channels_per_bank + base + row - 1);
    case 1:
        return QString::number(base + row - 1);
    case 2:
        return three_digits(bank * 100 + base + row - 1);
    default:
        return QString();
    }
}

// Caption row height, column 0 narrow and centred, data columns left-aligned.
void frame_columns(FlexGrid* grid) {
    grid->setRowHeight(0, kCaptionRowHeight);
    grid->setColWidth(0, kLabelColWidth);
    grid->setColAlignment(0, flexAlignCenterCenter);
    for (int c = 1; c < grid->Cols(); ++c)
        grid->setColAlignment(c, flexAlignLeftCenter);
}

// Stored widths for the data columns; `table` (may be null) gets them in
// profile 0 as they stand before any hiding rule.
void apply_stored_widths(FlexGrid* grid, const QString& key, int fallback, ColWidthTable* table) {
    for (int c = 1; c < grid->Cols(); ++c) {
        grid->setColWidth(c, stored_width(key, c, fallback));
        if (table) record_width(*table, c, grid->ColWidth(c));
    }
}

// The width (twips) a column needs to show `caption` whole in the grid's font.
int caption_width(const FlexGrid* grid, const QString& caption) {
    if (caption.isEmpty()) return 0;
    return platform::px_to_twips(QFontMetrics(grid->font()).horizontalAdvance(caption) +
                                 kCaptionMarginPx);
}

void write_captions(FlexGrid* grid, const std::array<QString, 31>& set, int count) {
    grid->setTextMatrix(0, 0, QStringLiteral("#"));
    for (int c = 1; c <= count; ++c)
        if (!set[c].isEmpty()) grid->setTextMatrix(0, c, set[c]);
}

void hide_columns(FlexGrid* grid, std::initializer_list<int> columns) {
    for (int c : columns)
        grid->setColWidth(c, 0);
}

// The columns a model shows only on some of its variants.
void apply_model_widths(FlexGrid* grid) {
    switch (g_model_code) {
    case 100:
        hide_columns(grid, {2});
        break;
    case 5001:
        if (g_sub_model == 1 || g_sub_model == 2) hide_columns(grid, {21, 22, 23, 24, 25});
        break;
    case 101:
        apply_attenuator_width_101(grid, false);
        break;
    case 260:
        if (g_sub_model != 0 && g_sub_model != 2) {
            for (int c : {16, 14})
                if (grid->ColWidth(c) == 0) grid->setColWidth(c, 700);
        } else {
            hide_columns(grid, {14, 16});
        }
        if (g_sub_model == 0 || g_sub_model == 1)
            grid->setColWidth(18, 0);
        else if (g_sub_model == 2 || g_sub_model == 3)
            grid->setColWidth(18, 900);
        break;
    default:
        break;
    }
}

// Counts the layout's columns, saying so when there are none, and blanks the
// grid hidden and without redraw for the layout to build on. False when the
// layout stops there: no grid, or no columns where that stops it.
bool begin_layout(FlexGrid* grid, const std::array<QString, 31>& set, const QString& empty_message,
                  bool stop_when_empty = false) {
    g_grid_column_count = column_count(set);
    if (g_grid_column_count == 0) {
        platform::msgbox(empty_message, platform::kMsgOkOnly);
        if (stop_when_empty) return false;
    }
    if (!grid) return false;
    grid->setRedraw(false);
    grid->setVisible(false);
    grid->Clear();
    return true;
}

struct PlainLayout {
    const std::array<QString, 31>* set;
    const char* empty_message;
    bool stop_when_empty;
    int rows; // data rows
    int first_label;
    const char* width_key;
    ColWidthTable* table; // null: widths not recorded
};

// The talkgroup-style layouts: count the set, blank and size the grid, label
// rows first_label, first_label + 1 ..., stored widths, captions, colours.
void plain_layout(FlexGrid* grid, const PlainLayout& l) {
    if (!begin_layout(grid, *l.set, QString::fromLatin1(l.empty_message), l.stop_when_empty))
        return;
    grid->setCols(g_grid_column_count + 1);
    grid->setRows(l.rows + 1);
    frame_columns(grid);
    for (int k = 0; k + 1 < grid->Rows(); ++k)
        grid->setTextMatrix(k + 1, 0, QString::number(l.first_label + k));
    apply_stored_widths(grid, QString::fromLatin1(l.width_key), 1200, l.table);
    write_captions(grid, *l.set, g_grid_column_count);
    gridedit::recolor_rows(grid, 0, 0);
}

// The bank grids' row labels, column frames, stored widths and captions.
void label_and_caption_bank_grid(FlexGrid* grid, int bank) {
    for (int r = 1; r < grid->Rows(); ++r)
        grid->setTextMatrix(r, 0, channel_label(bank, r));
    frame_columns(grid);
    apply_stored_widths(grid, QStringLiteral("ccol_width"), 1200, &g_conv_col_width);
    write_captions(grid, g_channel_columns, g_grid_column_count);
}

} // namespace

void setup_channel_grid(FlexGrid* grid, int bank) {
    if (!begin_layout(grid, g_channel_columns, QStringLiteral("setup_grid error"))) return;
    // Down to one cell first, so no row keeps the colours of an earlier layout.
    grid->setCols(1);
    grid->setRows(1);
    grid->setCols(g_grid_column_count + 1);
    grid->setRows(g_channels_per_bank + 1);
    label_and_caption_bank_grid(grid, bank);
    apply_model_widths(grid);
    gridedit::recolor_rows(grid, 0, 0);
}

void setup_tree_view_grid(FlexGrid* grid, int bank) {
    if (!begin_layout(grid, g_channel_columns, QStringLiteral("setup_grid error"))) return;
    grid->setCols(g_grid_column_count + 1);
    grid->setRows(11);
    label_and_caption_bank_grid(grid, bank);
    hide_columns(grid, {6, 13, 14});
    if (g_model_code == 100) hide_columns(grid, {2});
    gridedit::recolor_rows(grid, 0, 0);
}

void setup_talkgroup_grid(FlexGrid* grid) {
    if (!begin_layout(grid, g_talkgroup_columns, QStringLiteral("setup_tgrid error"))) return;
    grid->setCols(g_grid_column_count + 1);
    grid->setRows(g_trunk_bank_count * g_talkgroups_per_bank + 1);
    frame_columns(grid);
    const int per_bank = g_talkgroups_per_bank;
    for (int k = 0; k + 1 < grid->Rows() && per_bank > 0; ++k)
        grid->setTextMatrix(
            k + 1, 0,
            QStringLiteral("%1-%2").arg(k / per_bank).arg(k % per_bank, 2, 10, QLatin1Char('0')));
    // The talkgroup grids share the bank grids' width table.
    apply_stored_widths(grid, QStringLiteral("tcol_width"), 1200, &g_conv_col_width);
    write_captions(grid, g_talkgroup_columns, g_grid_column_count);
    gridedit::recolor_rows(grid, 0, 0);
}

void apply_attenuator_width_101(FlexGrid* grid, bool search_ranges) {
    if (!grid || (g_sub_model != 0 && g_sub_model != 1)) return;
    grid->setColWidth(search_ranges ? 7 : 18, g_sub_model == 1 ? 1000 : 0);
}

void setup_search_range_grid(FlexGrid* grid) {
    if (g_search_grid_rows == 0)
        platform::msgbox(QStringLiteral("define searchranges"), platform::kMsgOkOnly);
    g_grid_column_count = column_count(g_search_range_columns);
    if (g_grid_column_count == 0) {
        platform::msgbox(QStringLiteral("setup_tgrid error"), platform::kMsgOkOnly);
        g_has_search_banks = false;
        return;
    }
    g_has_search_banks = true;
    if (!grid) return;
    grid->setRedraw(false);
    grid->Clear();
    grid->setCols(g_grid_column_count + 1);
    grid->setRows(g_search_grid_rows); // the caption row included
    grid->setRowHeight(0, kCaptionRowHeight);
    for (int r = 1; r < grid->Rows(); ++r) {
        if (g_model_code == 8200)
            grid->setTextMatrix(r, 0, QString(QChar(r < 21 ? 64 + r : 76 + r)));
        else
            grid->setTextMatrix(r, 0, QString::number(g_row_number_offset + r));
    }
    frame_columns(grid);
    // A column with no stored width is at least as wide as its caption:
    // "Start Frequency" and "Stop Frequency" do not fit the common width.
    for (int c = 1; c < grid->Cols(); ++c) {
        const QString& caption = g_search_range_columns[static_cast<std::size_t>(c)];
        const int fallback = std::max(kSearchColWidth, caption_width(grid, caption));
        grid->setColWidth(c, stored_width(QStringLiteral("lcol_width"), c, fallback));
        record_width(g_limit_col_width, c, grid->ColWidth(c));
    }
    if (g_model_code == 101) apply_attenuator_width_101(grid, true);
    write_captions(grid, g_search_range_columns, g_grid_column_count);
    gridedit::recolor_rows(grid, 0, 0);
}

void setup_channel_file_grid(int rows, FlexGrid* grid) {
    static const char* const kKeys[30] = {
        "freq",  "name",   "mode",   "sub",     "submode", "att",     "dly",  "lout",
        "trunk", "pri",    "car",    "primary", "preset1", "preset2", "res1", "res2",
        "res3",  "res4",   "res5",   "res6",    "res7",    "res8",    "res9", "res10",
        "dupl",  "offset", "filter", "vsc",     "group",   "channel"};
    if (!grid) return;
    grid->setRedraw(false);
    grid->Clear();
    const bool wide = g_model_code == 2300 || g_model_code == 8200 || g_model_code == 5001 ||
                      g_model_code == 101 || g_model_code == 1030 || g_model_code == 1031;
    grid->setCols(wide ? 55 : 31);
    grid->setRows(rows + 1);
    for (int c = 1; c <= 30; ++c)
        grid->setTextMatrix(0, c, QString::fromLatin1(kKeys[c - 1]));
    if (grid->Cols() >= 32) {
        grid->setTextMatrix(0, 31, QStringLiteral("comments"));
        for (int c = 32; c <= 40; ++c)
            grid->setTextMatrix(0, c, QStringLiteral("aor1"));
    }
    for (int c = 1; c < grid->Cols(); ++c)
        grid->setColWidth(c, kStagingColWidth);
    grid->setRedraw(true);
    gridedit::g_first_gol(grid, 0, 0);
}

void setup_talkgroup_file_grid(int rows, FlexGrid* grid) {
    static const char* const kKeys[18] = {"tgid", "name", "lout", "dly",  "trunk", "pri",
                                          "list", "res1", "res2", "res3", "res4",  "res5",
                                          "res6", "res7", "res8", "res9", "res10", "comments"};
    if (!grid) return;
    grid->setRedraw(false);
    grid->Clear();
    grid->setCols(19);
    grid->setRows(rows + 1);
    for (int c = 1; c <= 18; ++c) {
        grid->setTextMatrix(0, c, QString::fromLatin1(kKeys[c - 1]));
        grid->setColWidth(c, kStagingColWidth);
    }
    grid->setRedraw(true);
    gridedit::g_first_gol(grid, 0, 0);
}

void setup_aw_grid(FlexGrid* grid) {
    plain_layout(grid,
                 {&g_aw_columns, "setup_aw grid error", true, 200, 0, "awcol_width", nullptr});
}

void setup_tv_grid(FlexGrid* grid) {
    plain_layout(grid, {&g_tv_columns, "setup_tgrid error", false, 70, 0, "tvcol_width", nullptr});
}

void setup_trunk_freq_grid(FlexGrid* grid) {
    plain_layout(grid, {&g_trunk_freq_columns, "setup_fgrid error", true, g_trunk_freq_count,
                        g_channel_number_base, "fcol_width", &g_conv_col_width});
}

} // namespace scanners
