// Pre-save repairs of the columns that only the family's other model codes
// have (trunking, talkgroup, alert, LED, search, tone-squelch and position
// columns, and the step and squelch columns of single models).

#include "grid/presave_validation.h"

#include "core/coordinate_checks.h"
#include "core/dv1_tables.h"
#include "core/field_cleaners.h"
#include "core/field_validators.h"
#include "core/frequency_normaliser.h"
#include "core/model_state.h"
#include "grid/grid_primitives.h"
#include "platform/flex_grid.h"
#include "platform/numbers.h"

#include <QLocale>
#include <cmath>
#include <initializer_list>
#include <optional>

namespace gridedit {
namespace {

// Compares exactly and case-sensitively against each listed spelling and stops at the first match.
// An empty list yields false.
bool validation_other_models_one_of(const QString& text,
                                    std::initializer_list<const char*> values) {
    for (const char* v : values)
        if (text == QLatin1String(v)) return true;
    return false;
}

// The number the start of a cell spells, written back as plain decimal text.
double number_of(const QString& cell) {
    return platform::val(cell);
}

QString text_of(double value) {
    return platform::num_text(value);
}

// Both bounds are inclusive: clamped(250, 1, 200) gives the text of 200. A value inside the range
// is still written back through text_of, so its spelling may change.
QString clamped(double value, double low, double high) {
    if (value < low) return text_of(low);
    if (value > high) return text_of(high);
    return text_of(value);
}

// The whole number of a cell: the text as a number, rounded half to even;
// nothing for a text that is no number.
std::optional<double> whole_number(const QString& cell) {
    if (!platform::is_numeric(cell)) return std::nullopt;
    return std::nearbyint(platform::val(cell.trimmed()));
}

// One row of kValidatorRules: caption must equal the column caption exactly, rows picks the rows
// replace_invalid visits, valid judges a cell, and repair is handed over as the replacement text,
// empty when the row gives "".
struct ValidatorRule {
    const char* caption;
    Rows rows;
    bool (*valid)(QString&);
    const char* repair;
};

// Searched in order and the first caption match wins. Each caption appears only once, so the order
// has no effect. "Delay Time" is absent here because it is handled per model below.
const ValidatorRule kValidatorRules[] = {
    {"Tone", Rows::used, algmeen::is_valid_tone_mode, ""},
    {"Bank Group", Rows::used, algmeen::is_valid_bank_group, ""},
    {"Duplex", Rows::used, algmeen::is_valid_duplex, "Simplex"},
    {"Record", Rows::up_to_last_used, algmeen::is_valid_on_off, "On"},
    {"AudioType", Rows::all, algmeen::is_valid_audio_type, "All"},
    {"Alert Light", Rows::used, algmeen::is_valid_alert_color, "Off"},
    {"Alert Pattern", Rows::used, algmeen::is_valid_alert_pattern, "Off"},
    {"Alert Tone", Rows::used, algmeen::is_valid_alert_tone, "Off"},
    {"Alert Level", Rows::used, algmeen::is_valid_alert_level, "Auto"},
    {"Skip", Rows::used, algmeen::is_valid_skip, "Off"},
    {"Backlight", Rows::all, algmeen::is_valid_backlight, ""},
    {"Primary", Rows::all, algmeen::is_valid_yes_no, ""},
    {"Volume Offset", Rows::used, algmeen::is_valid_volume_offset, "0"},
    {"Check All CC", Rows::all, algmeen::is_valid_yes_no, "No"},
    {"Fleetmap", Rows::all, algmeen::is_valid_fleetmap, "Type 2"},
    {"SearchMode", Rows::all, algmeen::is_valid_search_mode, "AUTO"},
    {"LED Mode", Rows::all, algmeen::is_valid_led_mode, "Solid"},
    {"LED Color", Rows::all, algmeen::is_valid_led_color, ""},
    {"System Type", Rows::all, algmeen::is_valid_system_type, ""},
    {"Type", Rows::all, algmeen::is_valid_band_type, ""},
    {"SRVC", Rows::all, algmeen::is_valid_service, ""},
    {"TType", Rows::all, algmeen::is_valid_talkgroup_type, ""},
    {"SQL Type", Rows::used, algmeen::is_valid_sql_type, "Off"},
    {"Alarm", Rows::all, algmeen::is_valid_alarm, ""},
    {"Multi-Site", Rows::all, algmeen::is_valid_multi_site, ""},
    {"T Tables", Rows::all, algmeen::is_valid_band_plan_type, ""},
    {"Search Dir", Rows::all, algmeen::is_valid_search_dir, ""},
};

bool apply_validator_rule(const ValidationPass& p, int col, const QString& caption) {
    for (const ValidatorRule& rule : kValidatorRules) {
        if (caption != QLatin1String(rule.caption)) continue;
        replace_invalid(p, col, rule.rows, rule.valid, QString::fromLatin1(rule.repair));
        return true;
    }
    // Filter is claimed for every model, so no later rule sees it, but only model 1500 has its
    // cells checked.
    if (caption == QLatin1String("Filter")) {
        if (g_model_code == 1500) replace_invalid(p, col, Rows::used, algmeen::is_valid_filter);
        return true;
    }
    // Only models 125, 245 and 260 take the validator, with "2" as the repair. Any other model
    // falls through to apply_numeric_rule, where an empty cell becomes "20" and other values are
    // clamped to 1..200.
    if (caption == QLatin1String("Delay Time") && is_model({125, 245, 260})) {
        replace_invalid(p, col, Rows::used, algmeen::is_valid_delay, QStringLiteral("2"));
        return true;
    }
    return false;
}

bool apply_value_list_rule(const ValidationPass& p, int col, const QString& caption) {
    if (caption == QLatin1String("DTCS Polarity")) {
        // On used rows any text but exactly "Normal" or "Reverse", an empty cell included, becomes
        // "Normal".
        repair_rows(p, col, Rows::used, [](int, const QString& cell) {
            return validation_other_models_one_of(cell, {"Normal", "Reverse"})
                       ? cell
                       : QStringLiteral("Normal");
        });
        return true;
    }
    if (caption == QLatin1String("Antenna")) {
        // Unlike the polarity column, an unknown antenna is erased rather than replaced, and only
        // filled rows are visited.
        repair_rows(p, col, Rows::filled, [](int, const QString& cell) {
            return validation_other_models_one_of(cell, {"ANT 1", "ANT 2", "ANT 3", "ANT 4"})
                       ? cell
                       : QString();
        });
        return true;
    }
    // Both captions only fill empty cells on used rows; text already there is kept unchecked.
    // Model 260 waits 600, every other model 400.
    QString fill;
    if (caption == QLatin1String("Service Type"))
        fill = g_options[7];
    else if (caption == QLatin1String("Digital Waiting"))
        fill = g_model_code == 260 ? QStringLiteral("600") : QStringLiteral("400");
    else
        return false;
    repair_rows(p, col, Rows::used,
                [&](int, const QString& cell) { return cell.isEmpty() ? fill : cell; });
    return true;
}

// "Car#": a number 1..999 that keeps the leading "0" or "00" it was typed with.
QString repair_car_number(const QString& cell) {
    // "00" is tested first because it also starts with "0". "007" gives lead "00" and number 7, so
    // "007"; "0050" stays "0050"; "1500" becomes "999"; "-5" is below 1 and gives ""; "0" keeps
    // only its lead, "0".
    const QString lead = cell.startsWith(QLatin1String("00")) ? QStringLiteral("00")
                         : cell.startsWith(QLatin1Char('0'))  ? QStringLiteral("0")
                                                              : QString();
    const double n = number_of(cell);
    QString number;
    if (n > 999)
        number = QStringLiteral("999");
    else if (n >= 1)
        number = text_of(n);
    return lead + number;
}

// Returns ColumnRule::none when no caption matches, so validate_other_model_column goes on to its
// next rule.
ColumnRule apply_numeric_rule(const ValidationPass& p, int col, const QString& caption) {
    if (validation_other_models_one_of(caption, {"Lo Chan:", "Hi Chan:", "Offset:"})) {
        repair_rows(p, col, Rows::filled, [](int, const QString& cell) {
            // Fractions are dropped before clamping: "12.9" becomes 12 and "70000" becomes 65535.
            return clamped(std::floor(number_of(cell)), 0, 65535);
        });
    } else if (caption == QLatin1String("Delay Time")) {
        repair_rows(p, col, Rows::all, [](int, const QString& cell) {
            // An empty cell takes the default 20, and a typed 0 is raised to 1.
            return cell.isEmpty() ? QStringLiteral("20") : clamped(number_of(cell), 1, 200);
        });
    } else if (caption == QLatin1String("Dwell")) {
        repair_rows(p, col, Rows::all, [](int, const QString& cell) {
            // An empty dwell becomes 0, and anything above 200 is cut to 200.
            return cell.isEmpty() ? QStringLiteral("0") : clamped(number_of(cell), 0, 200);
        });
    } else if (validation_other_models_one_of(caption, {"Car", "Car#"})) {
        repair_rows(p, col, Rows::all,
                    [](int, const QString& cell) { return repair_car_number(cell); });
    } else if (caption == QLatin1String("Bank Channel")) {
        repair_rows(p, col, Rows::filled,
                    [](int, const QString& cell) { return clamped(number_of(cell), 0, 99); });
    } else if (caption == QLatin1String("Unit ID")) {
        // A unit id that is no number is dropped; the columns to its right
        // are repaired all the same.
        repair_rows(p, col, Rows::filled, [&](int row, const QString& cell) {
            const std::optional<double> id = whole_number(cell);
            if (!id) return QString();
            // Only rows in use are clamped to 0..99999999; other filled rows keep the rounded
            // number with no bound.
            return p.row_in_use(row) ? clamped(*id, 0, 99999999) : text_of(*id);
        });
    } else if (caption == QLatin1String("TGID")) {
        repair_rows(p, col, Rows::filled, [&](int row, const QString& cell) {
            // Unlike Unit ID, the value is not rounded, and rows not in use keep any value, even
            // one past 65535.
            const double id = number_of(cell);
            return p.row_in_use(row) ? clamped(id, 0, 65535) : text_of(id);
        });
    } else if (validation_other_models_one_of(caption, {"Threshold High", "Threshold Low"})) {
        repair_rows(p, col, Rows::all,
                    [](int, const QString& cell) { return clamped(number_of(cell), 1, 99); });
    } else if (caption == QLatin1String("LCN")) {
        repair_rows(p, col, Rows::all,
                    [](int, const QString& cell) { return clamped(number_of(cell), 1, 30); });
    } else if (caption == QLatin1String("NumberTag")) {
        repair_rows(p, col, Rows::filled, [](int, const QString& cell) {
            const double n = number_of(cell);
            // A negative tag is erased rather than clamped; 0 through 999 are kept and larger tags
            // become 999.
            if (n < 0) return QString();
            return n > 999 ? QStringLiteral("999") : text_of(n);
        });
    } else if (caption == QLatin1String("Object-ID")) {
        repair_rows(p, col, Rows::all, [](int, const QString& cell) {
            const double n = number_of(cell);
            // Values outside 0..1852 are erased, not clamped.
            return n < 0 || n > 1852 ? QString() : text_of(n);
        });
    } else {
        return ColumnRule::none;
    }
    return ColumnRule::applied;
}

bool apply_cleaning_rule(const ValidationPass& p, int col, const QString& caption) {
    // Only captureless lambdas can become this plain function pointer. The ones below copy the
    // cell because the cleaners they call take a non-const reference.
    QString (*clean)(const QString&) = nullptr;
    if (caption == QLatin1String("Latitude"))
        clean = [](const QString& t) {
            QString v = t;
            return mod_gps::check_latitude(v);
        };
    else if (caption == QLatin1String("Longitude"))
        clean = [](const QString& t) {
            QString v = t;
            return mod_gps::check_longitude(v);
        };
    else if (caption == QLatin1String("Offset Frequency"))
        clean = [](const QString& t) {
            QString v = t;
            return algmeen::normalize_offset(v);
        };
    else if (caption == QLatin1String("Scan Lists"))
        clean = [](const QString& t) { return algmeen::keep_scan_list_chars(t); };
    else if (validation_other_models_one_of(caption, {"Talkgroup ID", "Talkgroup"}))
        clean = [](const QString& t) { return algmeen::clean_talkgroup(t, 0); };
    else if (caption == QLatin1String("TrunkFrequency"))
        clean = [](const QString& t) {
            QString v = t;
            return algmeen::normalize_frequency(v);
        };
    else
        return false;
    // The pointer is captured by value, and every row, used or not, is cleaned.
    repair_rows(p, col, Rows::all, [clean](int, const QString& cell) { return clean(cell); });
    return true;
}

int tone_class(const QString& cell) {
    QString copy = cell;
    // The classifier takes a mutable string, so it gets a copy and the cell itself is left as it
    // is. Its result is -1 for no code; the callers treat 1, 2 and 3 as CTCSS, DCS and P25.
    return algmeen::classify_tone_code(copy);
}

// Writes `value` into the row's cell of `col` when the grid has that column
// and the cell is empty.
void fill_empty(FlexGrid* grid, int row, int col, const QString& value) {
    if (col < 1 || value.isEmpty()) return;
    if (grid->TextMatrix(row, col).isEmpty()) grid->setTextMatrix(row, col, value);
}

// Rows from 1 down are visited. "Search" is left alone; any other cell is cut to hex characters,
// classified, cleared when the class is -1, and written back. A valid class fills an empty SQ Mode
// with its kind. On model 260 an empty SQ Mode on a used row becomes "All", and an Analog or
// Digital mode forces the code to "Search". The mode is read after the class fill, so a mode just
// written counts too.
void repair_squelch_codes(const ValidationPass& p, int col) {
    FlexGrid* grid = p.grid;
    const int sq_mode_col = g_get_colnum(grid, QStringLiteral("SQ Mode"));
    for (int r = 1; r < grid->Rows(); ++r) {
        QString code = grid->TextMatrix(r, col);
        if (code == QLatin1String("Search")) continue;
        code = algmeen::keep_hex_chars(code);
        const int cls = tone_class(code);
        if (cls == -1) code.clear();
        grid->setTextMatrix(r, col, code);
        static const char* const kModes[] = {"", "CTCSS", "DCS", "P25"};
        if (cls >= 1 && cls <= 3) fill_empty(grid, r, sq_mode_col, QLatin1String(kModes[cls]));
        if (g_model_code != 260 || sq_mode_col < 1) continue;
        const QString sq_mode = grid->TextMatrix(r, sq_mode_col);
        if (sq_mode.isEmpty() && p.row_in_use(r))
            grid->setTextMatrix(r, sq_mode_col, QStringLiteral("All"));
        if (validation_other_models_one_of(sq_mode, {"Analog", "Digital"}))
            grid->setTextMatrix(r, col, QStringLiteral("Search"));
    }
}

void repair_pl_dpl(const ValidationPass& p, int col) {
    FlexGrid* grid = p.grid;
    const int mode_col = g_get_colnum(grid, QStringLiteral("Mode"));
    for (int r = 1; r < grid->Rows(); ++r) {
        const QString code = grid->TextMatrix(r, col);
        if (code == QLatin1String("Search")) continue;
        // A class 3 code counts as no code, so this column keeps only CTCSS and DCS codes. Unlike
        // the squelch codes, the cell is not cut to hex first.
        int cls = tone_class(code);
        if (cls == 3) cls = -1;
        if (cls == -1) {
            // Cells that are already empty are not rewritten.
            if (!code.isEmpty()) grid->setTextMatrix(r, col, QString());
        } else if (cls == 1) {
            // Models 160, 125, 75 and 370 use "FM" for a CTCSS code. For a DCS code only 160, 125
            // and 75 do, so model 370 gets "DCS" there.
            fill_empty(grid, r, mode_col,
                       is_model({160, 125, 75, 370}) ? QStringLiteral("FM")
                                                     : QStringLiteral("CTCSS"));
        } else if (cls == 2) {
            fill_empty(grid, r, mode_col,
                       is_model({160, 125, 75}) ? QStringLiteral("FM") : QStringLiteral("DCS"));
        }
    }
}

// The step as a whole number of hundredths; 0 for a text that is no number.
qint64 step_hundredths(QString text, bool decimal_comma) {
    // With decimal_comma, dots become commas and the text is parsed by the default QLocale with
    // group separators rejected. If that fails, it is read again with val, commas back to dots.
    // Hundredths compare as integers, so "12.5" and "12,50" both give 1250.
    double value = 0;
    if (decimal_comma) {
        text.replace(QLatin1Char('.'), QLatin1Char(','));
        QLocale locale;
        locale.setNumberOptions(QLocale::RejectGroupSeparator);
        bool ok = false;
        value = locale.toDouble(text.trimmed(), &ok);
        if (!ok) value = platform::val(QString(text).replace(QLatin1Char(','), QLatin1Char('.')));
    } else {
        value = platform::val(text);
    }
    return std::llround(value * 100);
}

// The entry of the model's step list equal in value to `step`, if any.
std::optional<QString> listed_step(const QString& step, bool decimal_comma) {
    // A blank step yields nothing, so repair_listed_step writes "5.0" into it. Otherwise the first
    // non-empty list entry of equal value is returned, in g_step_list order.
    if (step.trimmed().isEmpty()) return std::nullopt;
    const qint64 wanted = step_hundredths(step, decimal_comma);
    for (const QString& entry : g_step_list) {
        if (entry.isEmpty()) continue;
        if (step_hundredths(entry, decimal_comma) == wanted) return entry;
    }
    return std::nullopt;
}

void repair_listed_step(const ValidationPass& p, int col) {
    // A step the list holds in another spelling ("12.5" for "12.50") takes the
    // list's spelling; only one it does not hold at all falls back to 5.0.
    repair_rows(p, col, Rows::used, [&](int, const QString& cell) {
        return listed_step(cell, p.decimal_comma).value_or(QStringLiteral("5.0"));
    });
}

// The step is read from and respelled in the fixed column 4, whatever col is: an empty step on a
// used row becomes "5.0" first. A step the list lacks leaves column 4 as it was and sets col to
// "5.0".
void repair_step_1031(const ValidationPass& p, int col) {
    FlexGrid* grid = p.grid;
    constexpr int kStepColumn = 4;
    for (int r = 1; r < grid->Rows(); ++r) {
        if (!p.row_in_use(r)) continue;
        if (grid->TextMatrix(r, kStepColumn).isEmpty())
            grid->setTextMatrix(r, kStepColumn, QStringLiteral("5.0"));
        if (const auto entry = listed_step(grid->TextMatrix(r, kStepColumn), p.decimal_comma))
            grid->setTextMatrix(r, kStepColumn, *entry);
        else
            grid->setTextMatrix(r, col, QStringLiteral("5.0"));
    }
}

// Model 5001 receives a subtone or a descrambler only in FM with a 6 kHz
// filter, set in its third and fifth columns.
void set_fm_narrow(FlexGrid* grid, int row) {
    // Both columns are overwritten whatever they held before.
    grid->setTextMatrix(row, 3, QStringLiteral("FM"));
    grid->setTextMatrix(row, 5, QStringLiteral("6 kHz"));
}

bool apply_5001_rule(const ValidationPass& p, int col, const QString& caption) {
    // Other models return false, so the caption ends as ColumnRule::none.
    if (g_model_code != 5001) return false;
    FlexGrid* grid = p.grid;
    if (validation_other_models_one_of(caption, {"CTCSS", "DCS"})) {
        for (int r = 1; r < grid->Rows(); ++r) {
            // "Search" is cleared first, so a searching row does not switch the row to FM with a 6
            // kHz filter; any other code does.
            if (grid->TextMatrix(r, col) == QLatin1String("Search"))
                grid->setTextMatrix(r, col, QString());
            if (!grid->TextMatrix(r, col).isEmpty()) set_fm_narrow(grid, r);
        }
        return true;
    }
    if (caption == QLatin1String("Voice Descrambler")) {
        for (int r = 1; r < grid->Rows(); ++r) {
            const QString cell = grid->TextMatrix(r, col);
            // An empty descrambler or "0" leaves the row's mode and filter as they are.
            if (!cell.isEmpty() && cell != QLatin1String("0")) set_fm_narrow(grid, r);
        }
        return true;
    }
    return false;
}

} // namespace

// The rules are tried in a fixed order and the first that claims the caption ends the call. So
// "Delay Time" on model 245 never reaches the numeric clamp, and "Filter" is claimed on every
// model.
ColumnRule validate_other_model_column(const ValidationPass& p, int col, const QString& caption) {
    if (apply_validator_rule(p, col, caption)) return ColumnRule::applied;
    if (apply_value_list_rule(p, col, caption)) return ColumnRule::applied;
    if (apply_numeric_rule(p, col, caption) == ColumnRule::applied) return ColumnRule::applied;
    if (apply_cleaning_rule(p, col, caption)) return ColumnRule::applied;
    if (caption == QLatin1String("TSQL") || caption == QLatin1String("DTCS")) {
        // TSQL keeps only class 1 codes and DTCS only class 2. Every other cell, on every row, is
        // erased.
        const int wanted = caption == QLatin1String("TSQL") ? 1 : 2;
        repair_rows(p, col, Rows::all, [wanted](int, const QString& cell) {
            return tone_class(cell) == wanted ? cell : QString();
        });
        return ColumnRule::applied;
    }
    if (validation_other_models_one_of(caption, {"SQ Code", "CTCSS/DCS"})) {
        repair_squelch_codes(p, col);
        return ColumnRule::applied;
    }
    if (caption == QLatin1String("PL/DPL")) {
        repair_pl_dpl(p, col);
        return ColumnRule::applied;
    }
    if (validation_other_models_one_of(caption, {"Step FM", "Step SSB"})) {
        repair_listed_step(p, col);
        return ColumnRule::applied;
    }
    // A plain step column is repaired only on model 1031; other models fall through to the 5001
    // rule.
    if (validation_other_models_one_of(caption, {"Step", "Step:"}) && g_model_code == 1031) {
        repair_step_1031(p, col);
        return ColumnRule::applied;
    }
    if (apply_5001_rule(p, col, caption)) return ColumnRule::applied;
    return ColumnRule::none;
}

} // namespace gridedit
