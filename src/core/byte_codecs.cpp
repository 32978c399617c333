#include "core/byte_codecs.h"

#include "core/fixed_digits.h"
#include "core/model_state.h"
#include "platform/numbers.h"

#include <QLocale>
#include <cmath>

namespace algmeen {

namespace {

// The text as the user writes numbers; "." is taken as well, so that a value
// read from a file or a grid works in a decimal-comma locale too.
std::optional<double> user_number(const QString& text) {
    const QString t = text.trimmed();
    bool ok = false;
    double value = QLocale().toDouble(t, &ok);
    if (!ok) value = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

// A scaled value rounded to a whole unit, ties to the even one.
std::optional<qint64> whole_units(double scaled) {
    if (!std::isfinite(scaled)) return std::nullopt;
    const double units = std::nearbyint(scaled);
    if (units < 0 || units > 4294967295.0) return std::nullopt;
    return static_cast<qint64>(units);
}

// u as `count` bytes, low first; nothing when it does not fit.
std::optional<QString> to_bytes(std::optional<qint64> u, int count) {
    if (!u) return std::nullopt;
    if (*u >= (qint64(1) << (8 * count))) return std::nullopt;
    QString bytes;
    for (int i = 0; i < count; ++i)
        bytes += QChar(static_cast<char16_t>((*u >> (8 * i)) & 0xFF));
    return bytes;
}

// Reads the text, scales it and codes it in `count` bytes; "" gives NULs.
template <class Scale> std::optional<QString> encode(const QString& text, int count, Scale scale) {
    if (text.trimmed().isEmpty()) return QString(count, QChar(u'\0'));
    const std::optional<double> value = user_number(text);
    if (!value) return std::nullopt;
    return to_bytes(whole_units(scale(*value)), count);
}

bool is_byte(int b) {
    return b >= 0 && b <= 255;
}

// A scaled value in the decoders' fixed-digit form.
QString fixed(double value, int p, int q) {
    return format_fixed_digits(platform::num_text(value), p, q);
}

// A frequency in MHz as "dddd.dddd" with up to three leading zeros dropped.
QString frequency_text(double mhz) {
    QString text = fixed(mhz, 8, 5);
    if (text.startsWith(QLatin1String("00"))) text = text.mid(2, 8);
    if (text.startsWith(u'0')) text = text.mid(1, 8);
    return text;
}

bool in_airband(double mhz) {
    const double whole = std::floor(mhz);
    return whole >= 108 && whole <= 136;
}

constexpr double kAir833Hz = 8333.3333333;
constexpr double kAir4167Hz = 4166.6666666;

} // namespace

std::optional<QString> quarter_units_to_byte(const QString& text) {
    return encode(text, 1, [](double v) { return v * 4; });
}

std::optional<QString> value_to_two_bytes(const QString& text) {
    if (text.trimmed().isEmpty()) return QString(2, QChar(u'\0'));
    // The leading number: "12abc" is 12; a text with none is not taken as 0.
    const QString t = text.trimmed();
    if (!(t[0].isDigit() || ((t[0] == u'.' || t[0] == u'-' || t[0] == u'+') && t.size() > 1)))
        return std::nullopt;
    return to_bytes(whole_units(platform::val(text)), 2);
}

std::optional<QString> quarters_to_two_bytes(const QString& text) {
    return encode(text, 2, [](double v) { return v * 4; });
}

std::optional<QString> steps_625_to_two_bytes(const QString& text) {
    return encode(text, 2, [](double v) { return v * 1.6; });
}

std::optional<QString> frequency_to_three_bytes(const QString& text) {
    return encode(text, 3, [](double mhz) { return mhz * 4000; });
}

std::optional<QString> frequency_to_three_bytes_air(const QString& text) {
    return encode(text, 3, [](double mhz) {
        if (in_airband(mhz)) return (mhz * 1e6 - 108e6) / kAir833Hz + 0x60000;
        return mhz * 4000;
    });
}

std::optional<QString> frequency_to_three_bytes_model(const QString& text) {
    return encode(text, 3, [](double mhz) {
        if (g_model_code == 96) return mhz * 100000 / 25;
        if (g_model_code == 100) return mhz * 100000 / 125;
        if (in_airband(mhz)) return (mhz * 1e6 - 108e6) / kAir4167Hz + 0x2A300;
        return mhz * 1000000 / 625;
    });
}

std::optional<QString> two_bytes_to_quarters(int low, int high) {
    if (!is_byte(low) || !is_byte(high)) return std::nullopt;
    return fixed((low + 256.0 * high) * 25 / 100, 4, 3);
}

std::optional<QString> two_bytes_to_step_value(int low, int high) {
    if (!is_byte(low) || !is_byte(high)) return std::nullopt;
    const double units = low + 256.0 * high;
    return fixed(g_model_code == 96 ? units * 25 / 100 : units * 625 / 1000, 4, 3);
}

std::optional<QString> three_bytes_to_frequency(int low, int mid, int high) {
    if (!is_byte(low) || !is_byte(mid) || !is_byte(high)) return std::nullopt;
    if (high == 6) return frequency_text((108000 + 8.33333333333333 * (256.0 * mid + low)) / 1000);
    return frequency_text((65536.0 * high + 256.0 * mid + low) * 25 / 100000);
}

std::optional<QString> three_bytes_to_frequency_b(int low, int mid, int high) {
    if (!is_byte(low) || !is_byte(mid) || !is_byte(high)) return std::nullopt;
    const double v = 65536.0 * high + 256.0 * mid + low;
    if (v >= 86400 && v <= 89879)
        return frequency_text((108000 + 8.33333333333333 * (v - 86400)) / 1000);
    return frequency_text(v * 125 / 100000);
}

std::optional<QString> three_bytes_to_frequency_model(int low, int mid, int high) {
    if (!is_byte(low) || !is_byte(mid) || !is_byte(high)) return std::nullopt;
    const double v = 65536.0 * high + 256.0 * mid + low;
    if (g_model_code == 96) return frequency_text(v * 25 / 100000);
    // Model 100 writes units of 1.25 kHz and no airband form: read them as
    // written, not as 625 Hz (which halved every frequency).
    if (g_model_code == 100) return frequency_text(v * 125 / 100000);
    if (high == 2)
        return frequency_text((108000 + 4.16666666666667 * (256.0 * mid + low - 41728)) / 1000);
    return frequency_text(v * 625 / 1000000);
}

} // namespace algmeen
