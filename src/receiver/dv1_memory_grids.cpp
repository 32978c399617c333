/*
 * Moves DV1 memory between the main form's grids and the codec buffers. A read's replies are
 * parsed into copies of each grid's cells and only changed cells are written back; an upload
 * copies each grid row out, runs it through the upload builder, and files the results by channel
 * and search row, plus a test copy.
 */
#include "receiver/dv1_memory_grids.h"

#include "core/model_state.h"
#include "grid/grid_primitives.h"
#include "mainwindow/frm_editor.h"
#include "mainwindow/main_state.h"
#include "platform/flex_grid.h"
#include "platform/text_file.h"
#include "receiver/dv1_codec_state.h"
#include "receiver/dv1_reply_parser.h"
#include "receiver/dv1_upload_builder.h"

#include <QDir>

namespace mod_scanner_specific {

namespace {

QString debug_folder() {
    return g_data_folder + QStringLiteral("/debug");
}

// The lambda holds the grid pointer, so it is only usable while that grid lives.
ColumnLookup lookup_in(FlexGrid* grid) {
    return [grid](const QString& caption) { return gridedit::g_get_colnum(grid, caption); };
}

// Copies every cell, header row 0 and column 0 included, so row r of the result is grid row r.
std::vector<QStringList> rows_of(FlexGrid* grid) {
    std::vector<QStringList> rows(static_cast<size_t>(grid->Rows()));
    for (int r = 0; r < grid->Rows(); ++r)
        for (int c = 0; c < grid->Cols(); ++c)
            rows[static_cast<size_t>(r)] << grid->TextMatrix(r, c);
    return rows;
}

// Writes back the cells that changed.
void store_rows(FlexGrid* grid, const std::vector<QStringList>& rows) {
    grid->setRedraw(false);
    // Row 0 and column 0 are never written back; where the lists are shorter than the grid, the
    // remaining cells keep their text.
    for (int r = 1; r < grid->Rows() && r < static_cast<int>(rows.size()); ++r)
        for (int c = 1; c < grid->Cols() && c < rows[static_cast<size_t>(r)].size(); ++c)
            if (grid->TextMatrix(r, c) != rows[static_cast<size_t>(r)][c])
                grid->setTextMatrix(r, c, rows[static_cast<size_t>(r)][c]);
    grid->setRedraw(true);
}

} // namespace

void clear_reply_buffers() {
    // Only elements 0..100 are emptied; the vector is grown to 101 when smaller, and entries above
    // 100 keep their text.
    if (g_bank_replies.size() < 101) g_bank_replies.resize(101);
    for (int i = 0; i <= 100; ++i)
        g_bank_replies[static_cast<size_t>(i)].clear();
}

void parse_memory_replies(bool banks, bool search, bool debug) {
    frm_editor* form = g_main_form;
    if (!form) return;
    if (debug) QDir().mkpath(debug_folder());
    // Element 40 holds the search-bank replies; the search grid is parsed against 40 search rows.
    if (search && form->limgrid[0]) {
        g_search_replies = g_bank_replies[40];
        if (debug)
            platform::write_text(debug_folder() + QStringLiteral("/totalbuffer2.txt"),
                                 g_search_replies);
        FlexGrid* grid = form->limgrid[0];
        std::vector<QStringList> rows = rows_of(grid);
        parse_search_text(g_search_replies, 40, SearchColumns::find(lookup_in(grid)), rows);
        store_rows(grid, rows);
    }
    g_search_replies.clear();
    // Here the joined bank replies, padded with 16 blanks, are only written to the debug save file
    // before being cleared.
    for (int b = 0; b < 40; ++b)
        g_search_replies += g_bank_replies[static_cast<size_t>(b)];
    g_search_replies += QString(16, QLatin1Char(' '));
    if (debug)
        platform::write_text(debug_folder() + QStringLiteral("/totalbuffer_save.txt"),
                             g_search_replies);
    if (banks && form->convgrid[0]) {
        // Positions from convgrid[0] serve every bank grid; a bank without grid or reply is
        // skipped, and a grid is written back only when a channel was parsed.
        const ChannelColumns cols = ChannelColumns::find(lookup_in(form->convgrid[0]));
        QStringList trace;
        for (int b = 0; b < g_bank_count && b < 40; ++b) {
            FlexGrid* grid = form->convgrid[b];
            const QString& text = g_bank_replies[static_cast<size_t>(b)];
            if (!grid || text.isEmpty()) continue;
            std::vector<QStringList> rows = rows_of(grid);
            if (parse_bank_text(text, b, g_channels_per_bank, cols, g_sub_model, rows) > 0)
                store_rows(grid, rows);
            if (debug)
                trace << QStringLiteral("MX%1 -- bank text: %2")
                             .arg(b, 2, 10, QLatin1Char('0'))
                             .arg(text);
        }
        // Written afresh by each parse, and only when asked for.
        if (debug)
            platform::write_lines(debug_folder() + QStringLiteral("/totalbuffer.txt"), trace);
    }
    g_search_replies.clear();
    clear_reply_buffers();
}

void build_upload_lines() {
    // All four buffers are reset first, so a missing form or grid leaves them empty rather than
    // stale.
    g_upload_lines.assign(4001, QString());
    g_upload_settings.assign(4001, {});
    g_search_upload_lines.assign(41, QString());
    g_search_upload_settings.assign(41, {});
    frm_editor* form = g_main_form;
    if (!form || !form->convgrid[0]) return;
    QStringList copy;
    const ChannelColumns cols = ChannelColumns::find(lookup_in(form->convgrid[0]));
    for (int b = 0; b < g_bank_count; ++b) {
        FlexGrid* grid = form->convgrid[b];
        for (int c = 1; c <= g_channels_per_bank; ++c) {
            QStringList row;
            // A missing bank grid gives an empty row, which still goes through the builder.
            if (grid)
                for (int col = 0; col < grid->Cols(); ++col)
                    row << grid->TextMatrix(c, col);
            const ChannelUpload up = build_channel_upload(row, cols, b, c - 1);
            // Lines are laid out bank after bank: with 100 channels per bank, bank 2 channel row 5
            // lands at 204; an index past the buffer is skipped.
            const size_t index = static_cast<size_t>(b * g_channels_per_bank + c - 1);
            if (index >= g_upload_lines.size()) continue;
            g_upload_lines[index] = up.line;
            copy << up.line;
            // Only slots 0..18 of each line's 21 setting slots are filled.
            for (int s = 0; s < 19; ++s) {
                g_upload_settings[index][static_cast<size_t>(s)] =
                    up.settings[static_cast<size_t>(s)];
                copy << up.settings[static_cast<size_t>(s)];
            }
        }
    }
    if (FlexGrid* grid = form->limgrid[0]) {
        const SearchColumns scols = SearchColumns::find(lookup_in(grid));
        for (int r = 1; r <= 40 && r < grid->Rows(); ++r) {
            QStringList row;
            for (int col = 0; col < grid->Cols(); ++col)
                row << grid->TextMatrix(r, col);
            const SearchUpload up = build_search_upload(row, scols, r - 1);
            g_search_upload_lines[static_cast<size_t>(r)] = up.line;
            g_search_upload_settings[static_cast<size_t>(r)][0] = up.settings[0];
            g_search_upload_settings[static_cast<size_t>(r)][1] = up.settings[1];
            // The test copy lists a search line's attenuator command before its IF command.
            copy << up.line << up.settings[1] << up.settings[0];
        }
    }
    platform::write_lines(g_data_folder + QStringLiteral("/sendtest.txt"), copy);
}

bool search_line_deletes(const QString& line) {
    // A row without a start frequency is built with a start of zero.
    return line.contains(QStringLiteral("SL0000.0000"));
}

bool every_search_line_deletes() {
    // False when the buffer holds fewer than 41 lines; otherwise true only when each of rows 1..40
    // holds a deleting line.
    if (g_search_upload_lines.size() < 41) return false;
    for (size_t r = 1; r <= 40; ++r)
        if (!search_line_deletes(g_search_upload_lines[r])) return false;
    return true;
}

} // namespace mod_scanner_specific
