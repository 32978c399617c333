#include "core/frequency_normaliser.h"

#include "core/field_cleaners.h"
#include "core/fixed_digits.h"
#include "core/frequency_grids.h"
#include "core/model_state.h"
#include "platform/sound.h"

#include <cmath>
#include <initializer_list>
#include <utility>

namespace algmeen {

namespace {

// Reads the text in the locale's notation (`point` is its separator): digits
// with at most one separator and at least one digit. Anything else, a ":" or
// a second separator among them, is no number.
bool read_number(const QString& text, QChar point, double& value) {
    int separators = 0;
    bool digits = false;
    for (QChar c : text) {
        if (c == point)
            ++separators;
        else if (c.isDigit() && c.unicode() < 128)
            digits = true;
        else
            return false;
    }
    if (!digits || separators > 1) return false;
    QString c_form = text;
    c_form.replace(point, u'.');
    bool ok = false;
    value = c_form.toDouble(&ok);
    return ok && std::isfinite(value);
}

// The working value in 100 Hz units, at the fifteen significant digits the
// value was written with.
double working_value(double mhz) {
    return QString::number(mhz * 10000, 'g', 15).toDouble();
}

using AirbandTable = std::initializer_list<std::pair<const char*, const char*>>;

// 8.33 kHz airband channel names: the two digits after the first decimal and
// the digits that follow that first decimal instead.
constexpr AirbandTable kAirbandShort = {
    {"05", "000"}, {"10", "083"}, {"15", "166"}, {"30", "250"}, {"35", "333"}, {"40", "416"},
    {"55", "500"}, {"60", "583"}, {"65", "666"}, {"80", "750"}, {"85", "833"}, {"90", "916"},
};
constexpr AirbandTable kAirbandLong = {
    {"05", "00000"}, {"08", "08333"}, {"10", "08333"}, {"12", "12500"}, {"15", "16666"},
    {"16", "16666"}, {"30", "25000"}, {"33", "33333"}, {"35", "33333"}, {"40", "41666"},
    {"41", "41666"}, {"55", "50000"}, {"58", "58333"}, {"60", "58333"}, {"65", "66666"},
    {"66", "66666"}, {"80", "75000"}, {"85", "83333"}, {"90", "91666"}, {"91", "91666"},
};

// The text with the three characters after the separator (1-based position
// s) replaced by the first of them and the table's digits; "" without a row.
QString map_airband(const QString& text, int s, AirbandTable table) {
    const QString dd = text.mid(s + 1, 2);
    for (const auto& [name, digits] : table)
        if (dd == QLatin1String(name))
            return text.left(s + 1) + QLatin1String(digits) + text.mid(s + 3);
    return QString();
}

bool ends_with_any(const QString& text, std::initializer_list<const char*> ends) {
    for (const char* e : ends)
        if (text.endsWith(QLatin1String(e))) return true;
    return false;
}

} // namespace

QString extend_fine_step_digits(QString& text) {
    QString v = format_fixed_digits(text, 8, 5);
    if (!v.contains(u'.')) return QString();
    if (v.mid(7, 2) == QLatin1String("00")) v += QLatin1String("00");

    // Each check runs once, in this order, on what the ones before left.
    static const std::pair<const char*, const char*> kTails[] = {
        {"25", "00"}, {"50", "00"}, {"75", "00"}, {"31", "25"}, {"56", "25"}, {"62", "50"},
        {"93", "75"}, {"87", "50"}, {"18", "75"}, {"81", "25"}, {"43", "75"}, {"68", "75"},
        {"12", "50"}, {"06", "25"}, {"37", "50"}, {"33", "33"}, {"83", "33"}, {"16", "66"},
    };
    for (const auto& [tail, more] : kTails)
        if (v.endsWith(QLatin1String(tail))) v += QLatin1String(more);
    if (v.mid(7, 2) == QLatin1String("66")) v += QLatin1String("66");
    return v;
}

QString normalize_frequency(QString& text) {
    text = keep_frequency_chars(text);
    if (text.isEmpty()) return QString();

    if (is_model({245, 260, 1031})) text = extend_fine_step_digits(text);

    const QChar point = uses_decimal_comma() ? u',' : u'.';
    if (point == u',') text.replace(u'.', u',');

    double number = 0;
    if (!read_number(text, point, number) || number == 0) {
        platform::beep();
        return QString();
    }
    double f = working_value(number);
    const int s = int(text.indexOf(point)) + 1;

    // These models always read airband entries as channel names and take
    // every frequency; the settings stay so for the rest of the session.
    if (g_model_code == 370 || (g_model_code == 100 && g_sub_model >= 1))
        g_options[10] = QStringLiteral("1");
    if (is_model({75, 125, 245, 260, 370})) {
        g_full_coverage = -1;
        g_skip_band_gaps = true;
    }

    // 8.33 kHz airband channel names.
    const bool names_on = g_options[10] == QLatin1String("1") && (s == 4 || s == 5);
    QString mapped;
    if (names_on && is_model({100, 101, 125, 245, 370, 1030}) && f > 1180000 && f < 1350000)
        mapped = map_airband(text, s, kAirbandShort);
    if (mapped.isEmpty() && names_on && is_model({101, 260, 1031, 5001}) && f > 1180000 &&
        f < 1370000)
        mapped = map_airband(text, s, kAirbandLong);
    bool marked = true;
    if (!mapped.isEmpty() && read_number(mapped, point, number))
        f = working_value(number);
    else
        marked = ends_with_any(text, {"083", "166", "333", "416", "583", "666", "833", "916"});

    if (g_full_coverage != -1 && !g_skip_band_gaps) apply_band_gaps(f);
    clamp_to_coverage(f);

    const bool text_on_6_25 = ends_with_any(plain_decimal_text(f), {"12", "62", "37", "87"});
    snap_to_channel_grid(f, marked, text_on_6_25);

    int p = 8;
    if (is_model({101, 1030, 8200}))
        p = 9;
    else if (is_model({245, 260, 1031, 5001}))
        p = 10;
    QString out = format_fixed_digits(plain_decimal_text(f / 10000), p, 5);
    if (out.startsWith(u'0')) out.remove(0, 1);
    if (out.startsWith(QLatin1String("00"))) out.remove(0, 2);
    return out;
}

} // namespace algmeen
