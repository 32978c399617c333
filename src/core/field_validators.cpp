/*
 * Answers, for each kind of channel-grid column, whether a cell text is accepted. Model-dependent
 * checks read the shared model state (g_model_code, g_sub_model, g_has_mode_p25) at each call.
 * Fixed-choice columns go through any_case, which trims and upper-cases the caller's text before
 * comparing it with capital literals. Numeric columns go through number_text_in, and table-backed
 * columns go through in_list over the DCS, CTCSS and IF bandwidth lists or through is_listed_mode
 * over the mode table. The helpers write the normalised form back, so a rejected text can also
 * come back changed.
 */
#include "core/field_validators.h"

#include "core/dv1_tables.h"
#include "core/field_cleaners.h"
#include "core/model_state.h"
#include "core/tone_tables.h"
#include "platform/dialogs.h"
#include "platform/numbers.h"

#include <algorithm>
#include <initializer_list>

namespace algmeen {

namespace {

using Literals = std::initializer_list<const char*>;

// Compares the text as it stands, with case and blanks counting, against each literal. An empty
// literal list accepts nothing.
bool equals_one_of(const QString& text, Literals accepted) {
    return std::any_of(accepted.begin(), accepted.end(),
                       [&](const char* a) { return text == QLatin1String(a); });
}

// Trimmed and upper-cased in place, then compared with capital literals.
bool any_case(QString& text, Literals accepted) {
    // The text keeps this form whether or not it matches: " on " becomes "ON" and passes {"OFF",
    // "ON"}, while " maybe " comes back as "MAYBE" and fails.
    text = trim_blanks(text).toUpper();
    return equals_one_of(text, accepted);
}

// Trimmed in place, then compared with letter case counting.
bool exact(QString& text, Literals accepted) {
    text = trim_blanks(text);
    return equals_one_of(text, accepted);
}

// A plain decimal text from lo to hi: no sign on positives, no leading zeros,
// no blanks inside.
bool number_text_in(QString& text, int lo, int hi) {
    // Each number from lo to hi is written by QString::number and compared, so for 1..9 "7" passes
    // while "07", "+7" and "7.0" fail. If lo is above hi, nothing is accepted.
    text = trim_blanks(text);
    for (int i = lo; i <= hi; ++i)
        if (text == QString::number(i)) return true;
    return false;
}

// An entry that was never filled matches nothing, so that an unfilled list
// accepts nothing.
template <typename List> bool in_list(const QString& text, const List& list, int first, int last) {
    // The range is cut to the list's size, so a call for 1..112 on a 50-entry list looks at
    // indexes 1..49 only. Indexes below first, such as 0, are never consulted.
    last = std::min<int>(last, int(list.size()) - 1);
    for (int i = std::max(first, 0); i <= last; ++i)
        if (!list[i].isEmpty() && text == list[i]) return true;
    return false;
}

// The list-based mode check: the filler entries that pad the mode list to its
// fixed size are no modes, and an empty entry must not pass an empty cell.
bool is_listed_mode(const QString& text) {
    // Case counts here, and the text is not trimmed, so callers trim first.
    for (const QString& mode : g_mode_names)
        if (!mode.isEmpty() && mode != QLatin1String("dummy") && text == mode) return true;
    return false;
}

} // namespace

bool is_valid_bank_group(QString& text) {
    return g_bank_group_names.contains(text);
}

bool is_valid_if_bandwidth(QString& text) {
    text = trim_blanks(text);
    // Unlike the DCS and CTCSS checks, index 0 of the bandwidth list is consulted too.
    return in_list(text, g_if_bandwidths, 0, int(g_if_bandwidths.size()) - 1);
}

bool is_valid_audio_type(QString& text) {
    return any_case(text, {"ALL", "ANALOG", "DIGITAL"});
}
bool is_valid_led_mode(QString& text) {
    return any_case(text, {"SOLID", "FLASH"});
}
bool is_valid_search_dir(QString& text) {
    return any_case(text, {"UP", "DOWN"});
}
bool is_valid_talkgroup_type(QString& text) {
    return any_case(text, {"GROUP", "PRIVATE"});
}
bool is_valid_band_type(QString& text) {
    return any_case(text, {"ALL BANDS", "PUBLIC SAFETY"});
}
bool is_valid_yes_no(QString& text) {
    return any_case(text, {"YES", "NO"});
}
bool is_valid_on_off(QString& text) {
    return any_case(text, {"OFF", "ON"});
}

bool is_valid_nxdn(QString& text) {
    // The "OFF" test upper-cases a copy without trimming. " off " therefore misses it, falls
    // through to the number path, and is judged and rewritten as a number.
    if (text.toUpper() == QLatin1String("OFF")) return true;
    const double value = platform::val(trim_blanks(text));
    // The text is rewritten before the range test, so a rejected value such as 70 still replaces
    // the caller's text with the number's text.
    text = platform::num_text(value);
    return value >= 0 && value <= 64;
}

bool is_valid_alert_color(QString& text) {
    return any_case(text, {"BLUE", "RED", "MAGENTA", "GREEN", "CYAN", "YELLOW", "WHITE"});
}

bool is_valid_attenuator(QString& text) {
    return any_case(text, {"RF AMP", "0 DB", "-10 DB"});
}
bool is_valid_backlight(QString& text) {
    return any_case(text, {"OFF", "ON", "FLASH"});
}

bool is_valid_band_plan_type(QString& text) {
    return any_case(text, {"NORMAL", "SPLINTER", "CUSTOM"});
}

bool is_valid_search_mode(QString& text) {
    return any_case(text, {"AM", "FM", "AUTO"});
}
bool is_valid_skip(QString& text) {
    return any_case(text, {"OFF", "SKIP", "PSKIP"});
}
bool is_valid_duplex(QString& text) {
    return any_case(text, {"SIMPLEX", "-DUPLEX", "+DUPLEX"});
}

bool is_valid_multi_site(QString& text) {
    return any_case(text, {"OFF", "ROAM", "STATIONARY"});
}

bool is_valid_sql_type(QString& text) {
    return any_case(text, {"OFF", "NAC", "SEL"});
}

bool is_valid_alarm(QString& text) {
    return any_case(text,
                    {"NONE", "CHIRP", "HI-LO", "ALERT", "RING", "2-CHIRP", "FAST HI-LO", "DTMF#"});
}

bool is_valid_alert_tone(QString& text) {
    return number_text_in(text, 1, 9);
}

bool is_valid_nac(QString& text) {
    text = trim_blanks(text);
    if (text == QLatin1String("Search")) return true;
    // An empty text is rejected here, before the hexadecimal cleaning could read it as value 0.
    if (text.isEmpty()) return false;
    // keep_hex_chars upper-cases the text and drops the other characters. For example, "n2a9"
    // becomes "2A9", which reads as 681 and passes.
    text = keep_hex_chars(text);
    const qint64 value = hex_value_before_point(text);
    // 4096 is "1000", so "1001" (4097) fails. "FFFF", which reads as -1, fails the lower bound.
    return value >= 0 && value <= 4096;
}

bool is_valid_alert_pattern(QString& text) {
    return any_case(text, {"OFF", "ON", "SLOW", "FAST"});
}

bool is_valid_noise_reduction(QString& text) {
    return any_case(text, {"OFF", "LOW", "MEDIUM", "HIGH"});
}

bool is_valid_filter(QString& text) {
    // Other models reject before any_case runs, so their text is left untouched.
    if (g_model_code != 1500) return false;
    return any_case(text, {"2.8K", "6K", "15K", "50K"});
}

bool is_valid_alert_level(QString& text) {
    return number_text_in(text, 1, 15);
}

bool is_valid_agc(QString& text) {
    return any_case(text, {"SLOW", "FAST", "MEDIUM", "MANUAL", "OFF"});
}

bool is_valid_fleetmap(QString& text) {
    text = trim_blanks(text).toUpper();
    if (text == QLatin1String("TYPE 2") || text == QLatin1String("CUSTOM")) return true;
    // Only "E1P1" to "E1P15" with no leading zero pass; "E1P01" and "E1P16" fail.
    for (int i = 1; i <= 15; ++i)
        if (text == QStringLiteral("E1P") + QString::number(i)) return true;
    return false;
}

bool is_valid_tone_mode(QString& text) {
    return any_case(text, {"OFF", "TSQL", "DTCS", "TSQL-R", "DTCS-R", "VSC"});
}

bool is_valid_volume_offset(QString& text) {
    return number_text_in(text, -3, 3);
}

bool is_valid_service(QString& text) {
    return any_case(text, {"AMATEUR", "AIRCRAFT", "PUBLIC SAFETY", "CB", "MARINE", "FRS/GMRS/MURS",
                           "RAILROAD"});
}

bool is_valid_led_color(QString& text) {
    return number_text_in(text, 0, 7);
}

bool is_valid_system_type(QString& text) {
    return any_case(text, {"MOT 800/900", "MOT VHF/UHF", "P25 MANUAL", "P25 AUTO", "EDACS STANDARD",
                           "EDACS NARROW", "LTR"});
}

bool is_valid_delay(QString& text) {
    // Other models return before the text is trimmed. The base list passes on all three models,
    // and "10" and "30" pass only on 245 and 260. Numbers are compared literally, so "05" or "+1"
    // fail.
    if (!is_model({125, 245, 260})) return false;
    if (exact(text, {"-10", "-5", "-2", "0", "1", "2", "3", "4", "5"})) return true;
    return is_model({245, 260}) && exact(text, {"10", "30"});
}

bool is_valid_sq_mode(QString& text) {
    // Model 260 accepts "DPMR" only when g_sub_model exceeds 1. The earlier any_case call has
    // already trimmed and upper-cased the text, so "dpmr" passes there too. The default branch
    // treats "P25" the same way under g_has_mode_p25.
    switch (g_model_code) {
    case 101:
        return any_case(text, {"ALL", "CTCSS", "CTCSS-R", "DCS"});
    case 245:
        return any_case(text, {"ALL", "CTCSS", "DCS", "P25", "DMR", "DPMR"});
    case 260:
        if (any_case(text, {"ALL", "CTCSS", "DCS", "DMR", "RAN", "IDAS", "ANALOG", "DIGITAL"}))
            return true;
        return g_sub_model > 1 && text == QLatin1String("DPMR");
    case 1030:
        return any_case(text, {"ALL", "CTCSS", "CTCSS-R", "DTCS-R", "DTCS", "P25", "DMR", "RAN",
                               "COMMON ID", "CSQL", "UC"});
    case 1031:
        return any_case(text, {"ALL", "CTCSS", "CTCSS-R", "DTCS-R", "DTCS"});
    default:
        if (any_case(text, {"SEARCH", "NONE", "CTCSS", "DCS"})) return true;
        return g_has_mode_p25 && text == QLatin1String("P25");
    }
}

bool is_valid_mode(QString& text) {
    // The first five codes use the shared mode table, trimmed but with case counting. The others
    // have fixed lists compared in any case. A code in neither group shows a message box on every
    // call and rejects the text unchanged.
    switch (g_model_code) {
    case 101:
    case 1030:
    case 1031:
    case 5001:
    case 8200:
        text = trim_blanks(text);
        return is_listed_mode(text);
    case 75:
    case 125:
    case 245:
        return any_case(text, {"FM", "NFM", "AM", "AUTO"});
    case 96:
        return any_case(text, {"AM", "FM/P25", "MOT", "EDACS", "DCS", "CTCSS"});
    case 160:
        return any_case(text, {"FM", "MOT", "EDACS", "LTR"});
    case 200:
    case 2300:
        return any_case(text, {"NFM", "FM", "WFM", "AM", "SFM"});
    case 260:
        return any_case(text, {"FM", "NFM", "AM", "WFM", "FMB", "AUTO"});
    case 300:
        return any_case(text, {"AM", "FM", "MOT", "EDACS", "LTR", "DCS", "CTCSS"});
    case 396:
        return any_case(text, {"AM", "FM", "AUTO", "NFM", "WFM", "FMB"});
    case 1005:
    case 1006:
        return any_case(text, {"FM", "WFM", "AM"});
    case 1020:
        return any_case(text, {"AM", "FM", "CW", "LSB", "WFM", "USB", "AUTO"});
    case 1500:
        return any_case(text, {"AM", "FM", "CW", "LSB", "WFM", "USB", "AUTO", "P25", "DV"});
    default:
        platform::msgbox(QStringLiteral("mode deffen"), platform::kMsgOkOnly);
        return false;
    }
}

bool is_valid_stub(QString&) {
    // Rejects every text and leaves it unchanged.
    return false;
}

bool is_valid_dcs_code(QString& text) {
    text = trim_blanks(text);
    // Index 0 of the DCS list is skipped; indexes 1..112 are searched, cut to the list's size.
    return in_list(text, g_dcs_codes, 1, 112);
}

bool is_valid_ctcss_tone(QString& text) {
    text = trim_blanks(text);
    // The model's whole tone list: the tones above the fiftieth are as valid
    // as the others.
    return in_list(text, g_ctcss_tones, 1, g_ctcss_count);
}

bool is_valid_on_off_auto(QString& text) {
    return any_case(text, {"OFF", "ON", "AUTO"});
}
bool is_valid_0_to_15(QString& text) {
    return number_text_in(text, 0, 15);
}

bool is_valid_step_khz(QString& text) {
    // Only the exact written forms pass: "5.0" does, but "5" and "5.00" do not. "9.0" and "10.0"
    // need g_has_mode_p25, and the text has already been trimmed by any_case when they are
    // compared.
    if (any_case(text, {"5.0", "6.25", "12.5", "15.0", "20.0", "25.0", "30.0", "50.0", "100.0"}))
        return true;
    return g_has_mode_p25 && equals_one_of(text, {"9.0", "10.0"});
}

bool is_valid_led_setting(QString& text, int kind) {
    // A kind other than 1 to 3 rejects without touching the text.
    switch (kind) {
    case 1:
        return any_case(text, {"SOLID", "FLASH"});
    case 2:
        return number_text_in(text, 0, 8);
    case 3:
        return any_case(text, {"ON", "OFF", "FLASH"});
    default:
        return false;
    }
}

} // namespace algmeen
