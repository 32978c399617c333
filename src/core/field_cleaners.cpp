/*
 * Cleans and normalises typed or pasted field text: character filters built on filter_codes, step
 * and offset normalisers, number clamping, and tone lookups in g_ctcss_tones and g_dcs_codes,
 * where g_model_code picks special cases. Filtering works on Latin-1 codes: a character beyond
 * Latin-1 counts as 255, and NUL is dropped by every filter. Several functions take the text by
 * non-const reference and rewrite the caller's text (trimmed, filtered, upper-cased or
 * reformatted) besides returning a result, so a caller that needs the original must pass a copy.
 */
#include "core/field_cleaners.h"

#include "core/bas_registry.h"
#include "core/fixed_digits.h"
#include "core/model_state.h"
#include "core/tone_tables.h"
#include "platform/numbers.h"

#include <algorithm>
#include <bitset>
#include <cmath>
#include <initializer_list>

namespace algmeen {

namespace {

struct CodeRange {
    int lo;
    int hi;
};

// The ANSI code a character counts as. Everything outside Latin-1 falls on
// 255, which every cleaner removes; so does NUL, which no field may hold.
int ansi_code(QChar c) {
    const int code = c.unicode();
    return code > 255 ? 255 : code;
}

// Removes the characters whose codes lie in `removed` and turns those in
// `underscored` into "_".
QString filter_codes(const QString& text, std::initializer_list<CodeRange> removed,
                     std::initializer_list<int> underscored = {}) {
    std::bitset<256> drop;
    // Setting code 0 here makes ranges that start at 1 remove NUL too.
    drop.set(0);
    for (const CodeRange& r : removed)
        for (int code = r.lo; code <= r.hi; ++code)
            drop.set(code);
    std::bitset<256> blank_out;
    for (int code : underscored)
        blank_out.set(code);

    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        const int code = ansi_code(c);
        // The underscore test comes first, so a code in both sets becomes "_" rather than
        // vanishing.
        if (blank_out.test(code))
            out += u'_';
        else if (!drop.test(code))
            out += c;
    }
    return out;
}

// A whole number from a text that reads wholly as one ("07", "12"); nothing
// for text that is not a number or has a fraction.
bool whole_number(const QString& text, double& value) {
    if (!platform::is_numeric(text)) return false;
    value = platform::val(text);
    // "7" and "07.0" count as whole; "7.5" does not.
    return value == std::floor(value);
}

// The tones the classifier and the tone validator compare with: the model's
// whole list, which is at most 99 entries long.
int tone_list_end() {
    // Capping at the table's last index keeps the tone loops in bounds even when g_ctcss_count is
    // larger than the table.
    return std::min<int>(g_ctcss_count, int(g_ctcss_tones.size()) - 1);
}

} // namespace

qint64 hex_value_before_point(const QString& hex_text) {
    // Only the part before the first "." counts: "1A.F" reads as 0x1A, which is 26.
    const QString digits = hex_text.section(u'.', 0, 0);
    quint64 value = 0;
    for (QChar c : digits) {
        const int d = QStringLiteral("0123456789ABCDEF").indexOf(c.toUpper());
        // Reading stops at the first non-hex character: "12G3" gives 0x12, which is 18.
        if (d < 0) break;
        value = value * 16 + d;
        // More than 32 bits gives -1 at once.
        if (value > 0xFFFFFFFFull) return -1;
    }
    // Up to 0xFFFF the value goes through a signed 16-bit type, so "7FFF" gives 32767 but "FFFF"
    // gives -1 and "8000" gives -32768; above that it goes through signed 32 bits, so "FFFFFFFF"
    // also gives -1.
    if (value <= 0xFFFF) return static_cast<qint16>(static_cast<quint16>(value));
    return static_cast<qint32>(static_cast<quint32>(value));
}

QString plain_decimal_text(double value) {
    if (!std::isfinite(value) || value == 0) return QStringLiteral("0");
    // Fifteen significant digits; where 'g' switches to an exponent, the number is written out in
    // fixed notation instead: 1e20 becomes "100000000000000000000", because 14 - 20 clamps to 0
    // decimals.
    QString s = QString::number(value, 'g', 15);
    if (s.contains(u'e')) {
        const int magnitude = int(std::floor(std::log10(std::fabs(value))));
        s = QString::number(value, 'f', std::clamp(14 - magnitude, 0, 340));
        if (s.contains(u'.')) {
            // Trailing zeros go only when a "." is present, so a whole number keeps its zeros.
            while (s.endsWith(u'0'))
                s.chop(1);
            if (s.endsWith(u'.')) s.chop(1);
        }
    }
    return s;
}

QString keep_frequency_chars(const QString& text) {
    // Keeps only digits, "." and ":".
    return filter_codes(text, {{1, 45}, {47, 47}, {59, 255}});
}

QString keep_number_and_blank_chars(const QString& text) {
    // Keeps only blanks, ".", "/", digits and ":".
    return filter_codes(text, {{1, 31}, {33, 45}, {59, 255}});
}

QString keep_hex_chars(QString& text) {
    // Upper-cases the caller's text before filtering, so only ".", digits and A-F remain, with
    // lower-case hex digits preserved as capitals.
    text = text.toUpper();
    return filter_codes(text, {{1, 45}, {47, 47}, {58, 64}, {71, 255}});
}

QString keep_scan_list_chars(const QString& text) {
    // Keeps only "-" and digits; "," is removed.
    return filter_codes(text, {{1, 44}, {46, 47}, {58, 255}});
}

QString keep_code_chars(const QString& text) {
    // Keeps only "*", digits and ASCII letters of either case.
    return filter_codes(text, {{0, 41}, {43, 47}, {58, 64}, {91, 96}, {123, 255}});
}

QString keep_upper_tag_chars(const QString& text) {
    // Keeps blanks, "(", ")", "*", "+", "-", "/", digits, ":" and capitals; lower-case letters are
    // removed rather than upper-cased.
    return filter_codes(text, {{1, 31}, {33, 39}, {44, 44}, {46, 46}, {59, 64}, {91, 255}});
}

QString clean_tag_text(const QString& text) {
    // Removes control codes, "[", "\", "]" and everything above "z"; the double quote, "=" and the
    // backquote become "_", so "a=b" gives "a_b".
    return filter_codes(text, {{0, 31}, {91, 93}, {123, 255}}, {34, 61, 96});
}

QString clean_pasted_text(const QString& text) {
    // Tab, LF and CR survive because only codes 14..31 are removed among the controls; the double
    // quote and the backquote become "_".
    return filter_codes(text, {{14, 31}, {91, 93}, {123, 255}}, {34, 96});
}

QString clean_dv1_tag(const QString& text) {
    QString s = text;
    const QString filterspace = basRegistry::get_setting(
        QStringLiteral("filterspace"), QStringLiteral("0x"), QStringLiteral("options"));
    // With "filterspace" set to 1 in section "options", blanks become "_"; otherwise they pass the
    // filter.
    if (platform::val(filterspace) == 1) s.replace(u' ', u'_');
    // What remains is blanks, "+", ",", "-", ".", "/", digits, letters, "[", "]" and "_".
    return filter_codes(s, {{0, 31}, {33, 42}, {58, 64}, {92, 92}, {94, 94}, {96, 96}, {123, 255}});
}

QString clean_tag_or_default(const QString& text, const QString& default_text) {
    if (text.isEmpty()) return default_text;
    // The text is cut to 64 characters before filtering, so the result may be shorter; only codes
    // 1..20 and 127 upward go. An empty text returns the default unfiltered.
    return filter_codes(text.left(64), {{1, 20}, {127, 255}});
}

QString clean_talkgroup(const QString& text, int flag) {
    // The first pass drops blanks and punctuation up to ")", so the "I" test sees the first kept
    // character. The second pass keeps only "*", "-", digits and lower-case "i": "I123" gives
    // "i123", an "I" later in the text is removed, and "ABC" gives "".
    QString s = filter_codes(text, {{1, 41}});
    if (s.startsWith(u'I')) s[0] = u'i';
    s = filter_codes(s, {{43, 44}, {46, 47}, {58, 104}, {106, 255}});
    // With flag 1, a number above 65000 becomes "65000".
    if (flag == 1 && platform::val(s) > 65000) s = QStringLiteral("65000");
    return s;
}

QString clamp_number_text(QString& text, int minimum, qint32 maximum, int default_value) {
    // An empty text gives the default, not a clamped value.
    if (text.isEmpty()) return QString::number(default_value);
    const double value = platform::val(text);
    // The caller's text is rewritten to the number's text even when the result below is a limit.
    text = platform::num_text(value);
    if (value < minimum) return QString::number(minimum);
    if (value > maximum) return QString::number(maximum);
    return text;
}

QString normalize_step(QString& text) {
    if (text.isEmpty()) return QString();
    text = keep_frequency_chars(text);
    if (text.isEmpty()) return QString();

    // Steps are written with "." whatever the locale.
    double value = platform::val(text);
    // Only the whole part is tested: "100.5" passes unchanged, "101" becomes 100.
    if (std::trunc(value) > 100) value = 100;

    double hz = value * 1000;
    const qint64 whole = std::llround(std::nearbyint(hz));
    bool on_grid = whole % 2500 == 0 || whole % 3125 == 0;
    if (g_model_code == 200) on_grid = on_grid || whole % 1000 == 0 || whole % 8330 == 0;
    // For example, "6.25" is 6250 Hz, twice 3125, so it is kept; "7.3" is 7300 Hz, on neither
    // grid, so it falls to 5000 Hz; "1" is below 2500 Hz and becomes 2.5 kHz.
    if (!on_grid) {
        if (hz < 2500)
            hz = 2500;
        else
            hz = std::floor(std::trunc(hz) / 5000) * 5000;
    }

    QString out = format_fixed_digits(plain_decimal_text(hz / 1000), 6, 4);
    // Together with the next line, this removes up to three leading zeros left by the fixed-width
    // format.
    if (out.startsWith(QLatin1String("00"))) out.remove(0, 2);
    if (out.startsWith(u'0')) out.remove(0, 1);
    return out;
}

QString normalize_offset(QString& text) {
    if (text.isEmpty()) return QString();
    text = keep_frequency_chars(text);
    if (text.isEmpty()) return QString();

    const bool comma = uses_decimal_comma();
    // In a decimal-comma locale, the caller's text is rewritten with "," while a copy with "." is
    // read.
    if (comma) text.replace(u'.', u',');

    // Read in the locale's notation, leniently: what cannot be read is 0.
    QString readable = text;
    if (comma) readable.replace(u',', u'.');
    double value = platform::val(readable);
    // Whole MHz above 159 are capped at 159.
    if (std::trunc(value) > 159) value = 159;

    const bool long_form = g_model_code == 1031;
    QString out = format_fixed_digits(plain_decimal_text(value), long_form ? 11 : 6, 4);
    const int keep = long_form ? 8 : 7;
    // Model 1031 uses the wider format and keeps 8 characters after the zeros, the others 7; text
    // with no leading zero is returned uncut.
    if (out.startsWith(QLatin1String("00")))
        out = out.mid(2, keep);
    else if (out.startsWith(u'0'))
        out = out.mid(1, keep);
    return out;
}

int classify_tone_code(QString& text) {
    // Codes: -1 none, 1 tone, search or named code, 2 DCS, 3 hex code, 4 small number (models 396
    // and 260), 5 number 1..255 (model 260). The order of the tests decides, so for model 396 "12"
    // gives 4 before any tone or DCS match is tried. The caller's text is trimmed.
    text = trim_blanks(text);
    if (text.isEmpty()) return -1;
    if (text == QLatin1String("Search")) return 1;
    if (text.contains(QLatin1String("RAN")) || text.contains(QLatin1String("IDAS")) ||
        text.contains(QLatin1String("CC")))
        return 1;

    double whole = 0;
    const bool is_whole = whole_number(text, whole);
    if ((g_model_code == 396 || g_model_code == 260) && is_whole && whole >= 0 && whole <= 15)
        return 4;
    if (g_model_code == 260 && is_whole && whole >= 1 && whole <= 255) return 5;

    // The model's whole tone list counts: the tones above the fiftieth are as
    // valid as the others.
    for (int i = 1; i <= tone_list_end(); ++i)
        if (text == g_ctcss_tones[i]) return 1;

    if (platform::is_numeric(text)) {
        // DCS entries are compared at tenths after rounding, so "23.0" matches an entry "23".
        const double tenfold = std::round(platform::val(text) * 10);
        for (int i = 1; i <= 112; ++i)
            if (!g_dcs_codes[i].isEmpty() &&
                std::round(platform::val(g_dcs_codes[i]) * 10) == tenfold)
                return 2;
    }

    // A text with "." that matched nothing is rejected before the hex test, and model 260 never
    // reaches it.
    if (text.contains(u'.') || g_model_code == 260) return -1;

    text = keep_hex_chars(text);
    const qint64 nac = hex_value_before_point(text);
    // The caller's text is filtered to hex here. "293" is 0x293, which is 659, so it gives 3;
    // "FFFF" reads as -1 through the 16-bit path and gives -1.
    return nac >= 0 && nac <= 4096 ? 3 : -1;
}

QString tone_code(QString& text) {
    text = trim_blanks(text);
    if (text.isEmpty()) return QStringLiteral("0");
    if (g_model_code == 5001 && text == QLatin1String("ALL")) return QStringLiteral("99");
    if (g_model_code == 8200) {
        for (int i = 6; i <= 55 && i < int(g_ctcss_tones_8200.size()); ++i)
            if (text == g_ctcss_tones_8200[i])
                return QStringLiteral("%1").arg(i, 2, 16, QLatin1Char('0')).toUpper();
        return QStringLiteral("00");
    }
    for (int i = 1; i <= tone_list_end(); ++i)
        if (text == g_ctcss_tones[i]) return QString::number(i);
    return QStringLiteral("0");
}

int dcs_code_index(QString& text) {
    text = trim_blanks(text);
    if (text.isEmpty()) return 0;
    for (int i = 1; i <= 112; ++i)
        if (text == g_dcs_codes[i]) return i;
    return 0;
}

} // namespace algmeen
