// Memory lines of models 135, 137 and 160.

#include "mainwindow/upload_lines.h"

#include "core/field_cleaners.h"
#include "core/fixed_digits.h"
#include "core/model_state.h"
#include "core/reference_tables.h"
#include "grid/grid_primitives.h"
#include "grid/grid_state.h"
#include "mainwindow/frm_editor.h"
#include "mainwindow/main_state.h"
#include "platform/flex_grid.h"

namespace uni_models {
namespace {

// A column the builders may write: found, and not the row-number column.
int data_column(FlexGrid* grid, const QString& caption) {
    // An empty caption returns -1 without a lookup. A column index below 1 (not found, or the
    // row-number column 0) also gives -1, which is why every builder tests "col > 0" before
    // writing a field.
    if (caption.isEmpty()) return -1;
    const int col = gridedit::g_get_colnum(grid, caption);
    return col >= 1 ? col : -1;
}

// A null grid or a column below 1 reads as an empty text. A missing column or bank grid then adds
// an empty value instead of touching the grid.
QString cell(FlexGrid* grid, int row, int col) {
    return grid && col >= 1 ? grid->TextMatrix(row, col) : QString();
}

// The field is ';' followed by one of two letter pairs: the "on" pair when the cell equals
// set_value exactly, otherwise the "off" pair. Example: a Delay cell "On" gives ";DS", while "Off"
// or an empty cell gives ";DR".
QString flag_field(const QString& value, const char* set_value, const char* letter_on,
                   const char* letter_off) {
    return QLatin1Char(';') +
           QLatin1String(value == QLatin1String(set_value) ? letter_on : letter_off);
}

// An empty tag is sent as a single space, so the field is never a bare ";T".
QString tag_field(const QString& tag) {
    return QStringLiteral(";T") + (tag.isEmpty() ? QStringLiteral(" ") : tag);
}

// Both spellings of a system map to the same letter. Any other mode text, empty included, gives
// ";HN".
QString system_type_field(const QString& mode) {
    if (mode == QLatin1String("MOT") || mode == QLatin1String("Motorola")) return ";HM";
    if (mode == QLatin1String("EDACS") || mode == QLatin1String("Edacs")) return ";HE";
    if (mode == QLatin1String("LTR")) return ";HL";
    return QStringLiteral(";HN");
}

} // namespace

// Text with a '.' goes to tone_code. Any other text is looked up with dcs_code_index and shifted
// by 50: index 3 gives "53", and an index of 0 or below gives "0".
QString upload_tone_code(const QString& text) {
    if (text.isEmpty()) return QStringLiteral("0");
    if (text == QLatin1String("Search")) return QStringLiteral("238");
    QString copy = text;
    if (text.contains(QLatin1Char('.'))) return algmeen::tone_code(copy);
    const int index = algmeen::dcs_code_index(copy);
    return index > 0 ? QString::number(index + 50) : QStringLiteral("0");
}

void build_channel_upload_lines() {
    // Every slot is cleared first, so slots past g_bank_count x g_channels_per_bank stay empty
    // rather than keeping lines from an earlier build. The redraw flag is set even when there is
    // no main window.
    g_upload_lines.assign(1001, QString());
    g_grid_redraw = true;
    if (!g_main_form) return;
    // Columns are located once, in bank 0's grid, and those indexes are used for every bank, so
    // each bank grid must have bank 0's column layout.
    FlexGrid* first = g_main_form->convgrid[0];
    const int car_col = data_column(first, QStringLiteral("Car#"));
    const int delay_col = data_column(first, QStringLiteral("Delay"));
    const int lockout_col = data_column(first, QStringLiteral("LockOut"));
    const int primary_col = data_column(first, QStringLiteral("Primary"));
    const int priority_col = data_column(first, QStringLiteral("Priority"));
    // Model 135 keeps its tags in the file only; the receiver takes none.
    const int tag_col = g_model_code == 135 ? -1 : data_column(first, g_col_alpha);
    const int mode_col = data_column(first, QStringLiteral("Mode"));
    const int tone_col = data_column(first, g_col_tone);
    // Example: bank 2, row 1, with 50 channels per bank gives n = 100, written "C100" for models
    // 135 and 160 and "C00100" for model 137.
    const int channel_digits = g_model_code == 137 ? 5 : 3;

    for (int b = 0; b < g_bank_count; ++b) {
        FlexGrid* grid = g_main_form->convgrid[b];
        for (int r = 1; r <= g_channels_per_bank; ++r) {
            const int n = b * g_channels_per_bank + r - 1;
            // Channel numbers past the 1001 slots are skipped instead of growing the buffer.
            if (n < 0 || n >= int(g_upload_lines.size())) continue;
            QString line = QStringLiteral("C%1").arg(n, channel_digits, 10, QLatin1Char('0'));
            // The field order is fixed: frequency, car, system type, tone, delay, lockout,
            // primary, priority, tag. A field whose column is absent is left out of the line.
            line += QStringLiteral(";F") + algmeen::format_fixed_digits(cell(grid, r, 1), 8, 5);
            if (car_col > 0) line += QStringLiteral(";c") + cell(grid, r, car_col);
            if (mode_col > 0) line += system_type_field(cell(grid, r, mode_col));
            if (tone_col > 0)
                line += QStringLiteral(";Q") + upload_tone_code(cell(grid, r, tone_col));
            if (delay_col > 0) line += flag_field(cell(grid, r, delay_col), "On", "DS", "DR");
            if (lockout_col > 0) line += flag_field(cell(grid, r, lockout_col), "On", "LS", "LR");
            if (primary_col > 0) line += flag_field(cell(grid, r, primary_col), "Yes", "pS", "pR");
            if (priority_col > 0) line += flag_field(cell(grid, r, priority_col), "On", "PS", "PR");
            if (tag_col > 0) line += tag_field(cell(grid, r, tag_col));
            g_upload_lines[n] = line;
        }
    }
}

void build_talkgroup_upload_lines() {
    // Cleared to 2001 empty slots first, so talkgroups beyond the computed total stay empty.
    g_talkgroup_upload_lines.assign(2001, QString());
    g_grid_redraw = true;
    if (!g_main_form) return;
    FlexGrid* first = g_main_form->trunkgrid[0];
    const int lockout_col = data_column(first, QStringLiteral("LockOut"));
    const int priority_col = data_column(first, QStringLiteral("Priority"));
    const int tag_col = data_column(first, g_col_alpha);

    // The loop runs to the product of the three counts, capped at the buffer's 2001 slots.
    const int total = g_trunk_bank_count * g_talkgroups_per_bank * g_bank_count;
    for (int n = 0; n < total && n < int(g_talkgroup_upload_lines.size()); ++n) {
        // Talkgroup grids are read as 100 rows each: n = 234 is row 35 of trunkgrid[2].
        const int bank = n / 100;
        const int row = n % 100 + 1;
        FlexGrid* grid = g_main_form->trunkgrid[bank];
        QString talkgroup = cell(grid, row, 1);
        // The bank is checked against kTrunkTableBanks before g_bank_trunk_type is indexed.
        if (bank < kTrunkTableBanks && g_bank_trunk_type[bank] == QLatin1String("3")) {
            // LTR talkgroups go out as bare digits.
            talkgroup = algmeen::clean_talkgroup(talkgroup, 0);
            talkgroup.remove(QLatin1Char('-'));
        }
        // n is split into a three-digit prefix and a two-digit suffix: n = 1234 gives "I123;R04".
        QString line = QStringLiteral("I%1;R%2")
                           .arg(n / 10, 3, 10, QLatin1Char('0'))
                           .arg(n % 10, 2, 10, QLatin1Char('0'));
        // An empty talkgroup still produces the header, but with no lockout, priority or tag
        // fields.
        if (!talkgroup.isEmpty()) {
            line += QStringLiteral(";E") + talkgroup;
            if (lockout_col > 0) line += flag_field(cell(grid, row, lockout_col), "On", "LS", "LR");
            if (priority_col > 0)
                line += flag_field(cell(grid, row, priority_col), "On", "PS", "PR");
            if (tag_col > 0) line += tag_field(cell(grid, row, tag_col));
        }
        g_talkgroup_upload_lines[n] = line;
    }
}

} // namespace uni_models
