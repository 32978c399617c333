// Pre-save repairs: the frame that walks a grid's columns left to right and
// the rules of the captions of model 101's grids, each with the branches the
// family's other model codes take for the same caption.
//
// Columns are handled strictly left to right, so a rule that reads another
// column of its row sees that column repaired when it stands further left.

#include "grid/presave_validation.h"

#include "core/document_state.h"
#include "core/dv1_tables.h"
#include "core/field_cleaners.h"
#include "core/field_validators.h"
#include "core/fixed_digits.h"
#include "core/frequency_normaliser.h"
#include "core/model_state.h"
#include "grid/grid_host.h"
#include "grid/grid_primitives.h"
#include "grid/grid_state.h"
#include "grid/guard_log.h"
#include "platform/flex_grid.h"
#include "platform/numbers.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <vector>

namespace gridedit {

namespace {

// Exact, case-sensitive comparison against each literal in turn.
bool one_of(const QString& text, std::initializer_list<const char*> values) {
    for (const char* v : values)
        if (text == QLatin1String(v)) return true;
    return false;
}

// Captions whose cells take only on/off values; validate_column checks them with is_valid_on_off
// on used rows.
const char* const kOnOffCaptions[] = {
    "Pass",    "Noise Blanker", "DTMF",        "Favorite",   "Protect",    "AFC",       "AutoMode",
    "NB",      "AF Filter",     "VSC",         "Tone L/Out", "Skywarn",    "Delay",     "Priority",
    "LockOut", "Latch LED",     "Digital AGC", "SuperTrack", "AudioBoost", "Narrow FM", "Zeromatic",
    "Special", "RF Amplifier",  "Select"};

bool presave_validation_is_on_off_caption(const QString& caption) {
    for (const char* c : kOnOffCaptions)
        if (caption == QLatin1String(c)) return true;
    return false;
}

// The mode a model writes over a mode it cannot take; "" for the models
// without a default of their own.
QString mode_default(int model_code) {
    // Unlisted models give an empty text, so repair_mode keeps the value it held before.
    switch (model_code) {
    case 260:
    case 125:
        return QStringLiteral("AUTO");
    case 101:
        return QStringLiteral("AUTO/FM");
    case 96:
        return QStringLiteral("FM/P25");
    case 8200:
        return QStringLiteral("NFM");
    default:
        return QString();
    }
}

void repair_mode(const ValidationPass& p, int col) {
    const int model = g_model_code;
    repair_rows(p, col, Rows::used, [&](int row, const QString& cell) {
        QString mode = cell;
        // The validator takes a non-const reference, so it gets a copy and `cell` stays intact.
        QString copy = cell;
        if (!algmeen::is_valid_mode(copy)) {
            // Flag 0 turns an invalid mode into "FM", then a model default overrides it: model
            // 8200 turns "XYZ" into "NFM" whatever the flag. With another flag and no model
            // default the invalid text stays.
            if (p.flag == 0) mode = QStringLiteral("FM");
            const QString fallback = mode_default(model);
            if (!fallback.isEmpty()) mode = fallback;
        }
        // Below 25 MHz model 5001 receives FM only as AM.
        if (model == 5001 && platform::val(p.grid->TextMatrix(row, 1)) < 25 &&
            (mode.contains(QLatin1String("FM")) || mode == QLatin1String("ISB")))
            mode = QStringLiteral("AM");
        return mode;
    });
}

// The step list's entries compared in one fixed-digit form, so "12.5" and
// "12.50" are the same step.
bool is_listed_step(const QString& step) {
    // Both sides go through the same formatting with the same widths, so only the formatted texts
    // are compared.
    const QString wanted = algmeen::format_fixed_digits(step, 6, 4);
    for (const QString& entry : g_step_list) {
        // An unfilled entry is no step; it must not vouch for an empty cell.
        if (entry.isEmpty()) continue;
        if (algmeen::format_fixed_digits(entry, 6, 4) == wanted) return true;
    }
    return false;
}

ColumnRule repair_step(const ValidationPass& p, int col) {
    // The listed models replace a step missing from g_step_list: model 101 with "005.000", the
    // others with "5.0".
    switch (g_model_code) {
    case 101:
    case 260:
    case 1005:
    case 1006:
    case 1500:
    case 5001:
    case 8200: {
        const QString fallback =
            g_model_code == 101 ? QStringLiteral("005.000") : QStringLiteral("5.0");
        repair_rows(p, col, Rows::used, [&](int, const QString& cell) {
            return is_listed_step(cell) ? cell : fallback;
        });
        return ColumnRule::applied;
    }
    // Reported as applied though nothing changes, so validate_grid does not hand the column on to
    // the other-model rules.
    case 1030:
        return ColumnRule::applied;
    case 1031:
        return ColumnRule::none; // its own rule reads the fourth column
    default:
        // Every row is normalised here, the empty ones too.
        repair_rows(p, col, Rows::all, [](int, const QString& cell) {
            QString text = cell;
            return algmeen::normalize_step(text);
        });
        return ColumnRule::applied;
    }
}

// The IF bandwidth a model-101 mode needs when the cell gives none. The
// digital modes take the receiver's own.
QString default_if_bandwidth(const QString& mode) {
    if (mode == QLatin1String("USB") || mode == QLatin1String("LSB")) return "2.6 kHz";
    if (mode == QLatin1String("FM")) return "15 kHz";
    if (mode == QLatin1String("AM")) return "8 kHz";
    if (mode == QLatin1String("SAL") || mode == QLatin1String("SAH")) return "5.5 kHz";
    if (mode == QLatin1String("CW")) return "500 Hz";
    return QString();
}

void repair_if_bandwidth(const ValidationPass& p, int col) {
    // Every model first replaces the used rows' invalid bandwidths; only model 101 goes on to the
    // mode defaults.
    replace_invalid(p, col, Rows::used, algmeen::is_valid_if_bandwidth);
    if (g_model_code != 101) return;
    // A grid without a Mode column has nothing to take the defaults from.
    const int mode_col = g_get_colnum(p.grid, QStringLiteral("Mode"));
    if (mode_col < 1) return;
    // A filled cell is kept and an empty one takes its mode's width: "AM" gives "8 kHz", while
    // "DMR" gives "" and the cell stays empty. An AUTO/FM row is cleared even when filled.
    repair_rows(p, col, Rows::used, [&](int row, const QString& cell) {
        const QString mode = p.grid->TextMatrix(row, mode_col);
        // AUTO/FM lets the receiver choose the bandwidth with the mode.
        if (mode == QLatin1String("AUTO/FM")) return QString();
        if (!cell.isEmpty()) return cell;
        return default_if_bandwidth(mode);
    });
}

void repair_dmr_slot(const ValidationPass& p, int col) {
    const int model = g_model_code;
    repair_rows(p, col, Rows::used, [&](int row, const QString& cell) {
        // Other rows keep their cell; a DMR row with "3" becomes "1+2".
        if (model == 101) {
            // Model 101 keeps its Mode in the third column.
            if (p.grid->TextMatrix(row, 3) != QLatin1String("DMR")) return cell;
            return one_of(cell, {"1", "2", "1+2", "2+1"}) ? cell : QStringLiteral("1+2");
        }
        // Only "1" or "2" stand; model 5001 falls back to "1+2", the rest to "Any".
        if (one_of(cell, {"1", "2"})) return cell;
        return model == 5001 ? QStringLiteral("1+2") : QStringLiteral("Any");
    });
}

void repair_attenuator(const ValidationPass& p, int col) {
    // Model 5001's attenuator cells are left as they are.
    if (g_model_code == 5001) return;
    if (g_model_code == 101) {
        // Option 24 set to "1" picks "RF Amp" over "0 dB" as the replacement.
        const QString fallback =
            g_options[24] == QLatin1String("1") ? QStringLiteral("RF Amp") : QStringLiteral("0 dB");
        replace_invalid(p, col, Rows::used, algmeen::is_valid_attenuator, fallback);
        return;
    }
    // The remaining models hold an on/off value here, checked over every row.
    replace_invalid(p, col, Rows::all, algmeen::is_valid_on_off);
}

ColumnRule validate_column(const ValidationPass& p, int col, const QString& caption) {
    const int model = g_model_code;

    if (one_of(caption,
               {"Frequency", "Frequency:", "Start Frequency", "Stop Frequency", "Base:"})) {
        // Only non-empty cells are normalised, so empty frequencies stay empty.
        repair_rows(p, col, Rows::filled, [](int, const QString& cell) {
            QString text = cell;
            return algmeen::normalize_frequency(text);
        });
        return ColumnRule::applied;
    }
    if ((!g_col_alpha.isEmpty() && caption == g_col_alpha) || one_of(caption, {"Name", "Name:"})) {
        repair_rows(p, col, Rows::filled, [&](int, const QString& cell) {
            const QString clean =
                model == 101 ? algmeen::clean_dv1_tag(cell) : algmeen::clean_tag_text(cell);
            // The cleaned tag is cut to g_tag_len characters.
            return clean.left(g_tag_len);
        });
        return ColumnRule::applied;
    }
    if (caption == QLatin1String("Mode")) {
        repair_mode(p, col);
        return ColumnRule::applied;
    }
    if (one_of(caption, {"Step", "Step:"})) return repair_step(p, col);
    if (presave_validation_is_on_off_caption(caption)) {
        replace_invalid(p, col, Rows::used, algmeen::is_valid_on_off);
        return ColumnRule::applied;
    }
    if (caption == QLatin1String("IF Bandwidth")) {
        repair_if_bandwidth(p, col);
        return ColumnRule::applied;
    }
    if (caption == QLatin1String("SQ Mode")) {
        replace_invalid(p, col, Rows::all, algmeen::is_valid_sq_mode);
        // Model 245 takes a second pass that puts "All" in used rows still invalid after the
        // first.
        if (model == 245)
            replace_invalid(p, col, Rows::used, algmeen::is_valid_sq_mode, QStringLiteral("All"));
        return ColumnRule::applied;
    }
    // For model 5001 the other-model rules handle these columns; the rest leave them unchanged.
    if (one_of(caption, {"CTCSS", "DCS"}))
        return model == 5001 ? ColumnRule::none : ColumnRule::applied;
    if (one_of(caption, {"P25NAC", "NAC"})) {
        replace_invalid(p, col, Rows::all, algmeen::is_valid_nac);
        return ColumnRule::applied;
    }
    if (caption == QLatin1String("DMR Color")) {
        repair_rows(p, col, Rows::used, [](int, const QString& cell) {
            // Empty and "Off" stand; any other value is clamped to the range 0..16.
            if (cell.isEmpty() || cell == QLatin1String("Off")) return cell;
            QString text = cell;
            return algmeen::clamp_number_text(text, 0, 16, 0);
        });
        return ColumnRule::applied;
    }
    if (one_of(caption, {"DMR Slot", "DMR Tslot"})) {
        repair_dmr_slot(p, col);
        return ColumnRule::applied;
    }
    if (caption == QLatin1String("Tetra Slot")) {
        repair_rows(p, col, Rows::filled, [](int, const QString& cell) {
            // A filled cell outside the list is blanked.
            return one_of(cell, {"Auto", "1", "2", "3", "4"}) ? cell : QString();
        });
        return ColumnRule::applied;
    }
    if (caption == QLatin1String("NXDN")) {
        replace_invalid(p, col, Rows::used, algmeen::is_valid_nxdn);
        return ColumnRule::applied;
    }
    if (one_of(caption, {"Squelch", "Voice Sql", "RF Gain", "NR", "Offset"}))
        return ColumnRule::applied; // free values the receiver takes as they are
    if (caption == QLatin1String("AGC")) {
        replace_invalid(p, col, Rows::used, algmeen::is_valid_agc);
        return ColumnRule::applied;
    }
    if (caption == QLatin1String("Attenuator")) {
        repair_attenuator(p, col);
        return ColumnRule::applied;
    }
    if (one_of(caption, {"Notch", "Noise Reduction"})) {
        replace_invalid(p, col, Rows::used, algmeen::is_valid_noise_reduction);
        return ColumnRule::applied;
    }
    // With none, validate_grid passes the column to validate_other_model_column.
    return ColumnRule::none;
}

const QString kPresaveValidationGuard = QStringLiteral("g_r_elines no_invoer");

} // namespace

void repair_rows(const ValidationPass& p, int col, Rows rows,
                 const std::function<QString(int row, const QString& cell)>& repair) {
    FlexGrid* g = p.grid;
    // Only up_to_last_used stops at the last used row; the other choices scan to the grid's end
    // and skip rows inside the loop.
    const int last = rows == Rows::up_to_last_used ? p.last_used_row : g->Rows() - 1;
    for (int r = 1; r <= last; ++r) {
        const QString cell = g->TextMatrix(r, col);
        if (rows == Rows::used && !p.row_in_use(r)) continue;
        if (rows == Rows::filled && cell.isEmpty()) continue;
        const QString repaired = repair(r, cell);
        // A cell is written only when the repair changes it.
        if (repaired != cell) g->setTextMatrix(r, col, repaired);
    }
}

void replace_invalid(const ValidationPass& p, int col, Rows rows, bool (*valid)(QString&),
                     const QString& replacement) {
    repair_rows(p, col, rows, [&](int, const QString& cell) {
        QString copy = cell;
        return valid(copy) ? cell : replacement;
    });
}

bool ValidationPass::row_in_use(int row) const {
    // A row counts as in use only up to last_used_row and only with column 1 filled, so gaps above
    // the last used row are skipped.
    return row >= 1 && row <= last_used_row && !grid->TextMatrix(row, 1).isEmpty();
}

int validate_grid(FlexGrid* grid, int flag) {
    if (!grid) {
        log_guard(kPresaveValidationGuard);
        return 0;
    }
    ValidationPass pass;
    pass.grid = grid;
    pass.flag = flag;
    pass.decimal_comma = algmeen::uses_decimal_comma();
    // The last used row is the lowest with column 1 filled; without one nothing is repaired and 0
    // is returned.
    for (int r = grid->Rows() - 1; r >= 1; --r) {
        if (!grid->TextMatrix(r, 1).isEmpty()) {
            pass.last_used_row = r;
            break;
        }
    }
    if (pass.last_used_row == 0) return 0;

    // The values on view before the repairs, to count the ones they change.
    std::vector<QStringList> before(static_cast<std::size_t>(grid->Rows()));
    for (int r = 1; r < grid->Rows(); ++r)
        for (int c = 1; c < grid->Cols(); ++c)
            before[static_cast<std::size_t>(r)] << grid->TextMatrix(r, c);

    grid->setRedraw(false);
    if (g_grid_host) g_grid_host->host_widget()->setCursor(Qt::WaitCursor);
    for (int c = 1; c < grid->Cols(); ++c) {
        const QString caption = grid->TextMatrix(0, c);
        // Model 101's rules go first; a column they do not know goes to the other-model rules, and
        // `stopped` ends the walk, leaving the columns to the right unrepaired.
        ColumnRule rule = validate_column(pass, c, caption);
        if (rule == ColumnRule::none) rule = validate_other_model_column(pass, c, caption);
        if (rule == ColumnRule::stopped) break;
    }
    // Also after a rule gave up: the pointer and the drawing must come back.
    if (g_grid_host) g_grid_host->host_widget()->unsetCursor();
    grid->setRedraw(true);

    int changed = 0;
    // The shorter of the two row counts keeps the index inside the snapshot should a repair have
    // changed Rows.
    const int rows = std::min(grid->Rows(), static_cast<int>(before.size()));
    for (int r = 1; r < rows; ++r) {
        const QStringList& old = before[static_cast<std::size_t>(r)];
        for (int c = 1; c < grid->Cols() && c <= old.size(); ++c) {
            // Hidden columns do not count towards the total.
            if (grid->ColWidth(c) <= 0) continue; // a column off view
            const QString& was = old[c - 1];
            // Only a non-empty value that changed counts: "XYZ" becoming "FM" counts 1, an empty
            // cell filled with "5.0" counts 0.
            if (!was.isEmpty() && grid->TextMatrix(r, c) != was) ++changed;
        }
    }
    return changed;
}

} // namespace gridedit
