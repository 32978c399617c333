/*
 * Normalises the text typed into a grid cell by its column caption and writes the result into the
 * current cell. Each caption picks one rule: the core normalisers for frequencies, offsets, steps
 * and coordinates, a width cut for tags and comments, or a clamp from the number-rule table. The
 * clamping rules also hand the written value back through the caller's text. An unknown caption
 * writes nothing and reports the caption instead. Otherwise the document is marked modified even
 * when the rule chose to leave the cell alone.
 */
#include "grid/cell_commit.h"

#include "core/coordinate_checks.h"
#include "core/document_state.h"
#include "core/field_cleaners.h"
#include "core/frequency_normaliser.h"
#include "core/model_state.h"
#include "grid/grid_state.h"
#include "platform/dialogs.h"
#include "platform/flex_grid.h"
#include "platform/numbers.h"

#include <QStringList>
#include <cmath>
#include <optional>

namespace gridedit {

namespace {

// An empty role never matches, so an unset role global cannot claim a caption.
bool is_role(const QString& caption, const QString& role) {
    return !role.isEmpty() && caption == role;
}

// The leading number of the text held within [minimum, maximum], as text.
QString bounded_number(const QString& text, double minimum, double maximum) {
    // The value is clamped, not rejected. Example: with limits 0 to 200, "250" gives "200" and
    // "-5" gives "0".
    const double v = platform::val(text);
    return platform::num_text(v > maximum ? maximum : v < minimum ? minimum : v);
}

struct NumberRule {
    const char* caption;
    double minimum, maximum;
    bool empty_writes; // false: an empty text leaves the cell alone
};

// Captions are matched exactly, and the first matching entry wins. When empty_writes is true, an
// empty text becomes the clamped value of nothing, written like any other number.
constexpr NumberRule kNumberRules[] = {
    {"dPMR Scr. Key", 1, 32767, true}, {"NXDN Enc. Key", 1, 32767, true},
    {"DCR Enc. Key", 1, 32767, true},  {"Delay Time", 0, 200, true},
    {"Dwell", 0, 200, true},           {"LCN", 0, 4094, false},
    {"NumberTag", 0, 999, false},      {"Bank Channel", 0, 99, false},
    {"Threshold Low", 0, 99, false},   {"Threshold High", 0, 99, false},
    {"RF Gain", 0, 99, false},         {"Lo Chan:", 0, 65535, false},
    {"Hi Chan:", 0, 65535, false},     {"Offset:", 0, 65535, false},
    {"TGID", 0, 65535, false},         {"ColorCode", 0, 15, false},
};

const NumberRule* number_rule(const QString& caption) {
    for (const NumberRule& r : kNumberRules)
        if (caption == QLatin1String(r.caption)) return &r;
    return nullptr;
}

// "Car#": up to 999, keeping the leading zeros of "07" and "007".
QString car_number(const QString& text) {
    // The number is clamped first and the leading zeros are put back after. Example: "007" becomes
    // "7" and then "007"; "05" stays "05"; "1500" becomes "999".
    const QString number = bounded_number(text, 0, 999);
    if (text.startsWith(QLatin1String("00"))) return QStringLiteral("00") + number;
    if (text.startsWith(QLatin1Char('0'))) return QStringLiteral("0") + number;
    return number;
}

// "Unit ID": the whole text must be a number; nullopt when it is not.
std::optional<QString> unit_id(const QString& text) {
    if (!platform::is_numeric(text)) return std::nullopt;
    // The value is rounded to the nearest whole number and held within 1 to 99999999. Example:
    // "12.6" gives "13" and "0" gives "1".
    double v = std::nearbyint(text.trimmed().toDouble());
    if (v > 99999999) v = 99999999;
    if (v < 1) v = 1;
    return platform::num_text(v);
}

// Row 0 holds the captions, so the scan starts at row 1 and skips the row being edited. At most
// one warning appears, and an empty name never warns.
void warn_duplicate_name(FlexGrid* grid, const QString& value) {
    if (value.isEmpty()) return;
    for (int r = 1; r < grid->Rows(); ++r) {
        if (r != grid->Row() && grid->TextMatrix(r, 2) == value) {
            platform::msgbox(QStringLiteral("Warning: Duplicate Trunk System Name\rTo avoid "
                                            "problems make sure that every trunk system has a "
                                            "unique name."));
            return;
        }
    }
}

} // namespace

void commit_cell_text(FlexGrid* grid, QString& text, int check_flag) {
    if (!grid) return;
    const QString caption = grid->TextMatrix(0, grid->Col());
    static const QStringList frequency = {"Frequency", "Start Frequency", "Stop Frequency",
                                          "Base:", "Upper:"};
    // The three checks work as follows. An unset value leaves the cell alone. A set value, even an
    // empty one, is written. `known` tells a caption with a rule from one without.
    std::optional<QString> value; // nullopt: the cell keeps its text
    bool known = true;

    if (frequency.contains(caption)) {
        value = algmeen::normalize_frequency(text);
    } else if (caption == QLatin1String("Offset Frequency")) {
        value = algmeen::normalize_offset(text);
    } else if (caption == QLatin1String("Latitude")) {
        value = mod_gps::check_latitude(text);
    } else if (caption == QLatin1String("Longitude")) {
        value = mod_gps::check_longitude(text);
    } else if (caption == QLatin1String("Step:") || caption == QLatin1String("Spacing:")) {
        value = algmeen::normalize_step(text);
    } else if (caption == QLatin1String("Talkgroup")) {
        value = algmeen::clean_talkgroup(text, 0);
    } else if (caption == QLatin1String("FIPS Code") || caption == QLatin1String("Event")) {
        value = algmeen::keep_code_chars(text);
    } else if (is_role(caption, g_col_alpha) || caption == QLatin1String("Name") ||
               caption == QLatin1String("Name:")) {
        // Tags are cut to the model's tag length. A tag length of 0 cuts them to nothing.
        value = algmeen::clean_tag_text(text).left(g_tag_len);
        if (check_flag == 1) warn_duplicate_name(grid, *value);
    } else if (is_role(caption, g_col_comments)) {
        value = algmeen::clean_tag_text(text).left(60);
    } else if (caption == QLatin1String("Car#") || caption == QLatin1String("Car")) {
        value = car_number(text);
        text = *value;
    } else if (const NumberRule* rule = number_rule(caption)) {
        // An empty text under a rule whose empty_writes is false leaves the cell as it was, but it
        // still marks the document modified.
        if (!text.isEmpty() || rule->empty_writes) {
            value = bounded_number(text, rule->minimum, rule->maximum);
            text = *value;
        }
    } else if (caption == QLatin1String("Unit ID")) {
        if (!text.isEmpty()) {
            value = unit_id(text);
            // Returning here skips the modified flag as well as the write.
            if (!value) return; // not a whole number: the cell stays as it was
            text = *value;
        }
    } else if (caption == QLatin1String("SQ Code") || caption == QLatin1String("P25NAC") ||
               caption == QLatin1String("NAC")) {
        value = algmeen::keep_hex_chars(text);
    } else if (caption == QLatin1String("GSSI:")) {
        value = text.left(10);
    } else {
        known = false;
    }

    // An unruled caption neither writes nor marks the document modified.
    if (!known) {
        platform::msgbox(QStringLiteral("define table cgrid ") + caption);
        return;
    }
    // Everything that reaches this point marks the document modified, whether or not a value was
    // written.
    if (value) grid->setText(*value);
    g_doc_modified = 1;
}

} // namespace gridedit
