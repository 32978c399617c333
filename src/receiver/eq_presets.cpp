/*
 * Converts between equaliser slider positions 0 to 14, their one-character codes and their levels.
 * It also finds preset codes in receiver replies and writes and reads the lines of the preset
 * file. kCodes holds the code character of each position at that position's index, so both
 * directions of lookup go through it.
 */
#include "receiver/eq_presets.h"

#include "core/csv_fields.h"

#include <algorithm>
#include <cstring>

namespace eq_presets {

namespace {
// The index is the slider position: position 7 (flat, level 0) is '0', position 0 is '7', and
// position 14 is '9'.
const char kCodes[] = "76543210FEDCBA9";
}

int eq_level_of_position(int position) {
    return 7 - position;
}

QChar eq_char_of_position(int position) {
    // A position outside 0 to 14 gives '0', the flat code.
    if (position < 0 || position > 14) return QLatin1Char('0');
    return QLatin1Char(kCodes[position]);
}

int eq_position_of_char(QChar c) {
    for (int p = 0; p <= 14; ++p)
        if (c == QLatin1Char(kCodes[p])) return p;
    return 0;
}

bool is_code(const QString& text) {
    if (text.size() != kBands) return false;
    for (const QChar c : text)
        if (c.unicode() > 127 || !std::strchr(kCodes, c.toLatin1())) return false;
    return true;
}

std::optional<QString> reply_code(const QString& reply, int preset) {
    const int at = static_cast<int>(
        reply.indexOf(QStringLiteral("EP") + QString::number(preset) + QLatin1Char(' ')));
    if (at < 0) return std::nullopt;
    // The code ends at its line end: a reply cut inside it is no code,
    // and the next line's text is never taken for the rest of it.
    QString code = reply.mid(at + 4, kBands);
    const auto end = std::find_if(code.cbegin(), code.cend(),
                                  [](QChar c) { return c == u'\r' || c == u'\n'; });
    code.truncate(end - code.cbegin());
    if (code.size() != kBands) return std::nullopt;
    return code;
}

QStringList file_lines(const std::array<QString, kPresets>& codes) {
    QStringList lines{QStringLiteral("[TARVIK EQ FILE]")};
    for (int p = 0; p < kPresets; ++p)
        lines << QString::number(p) + QLatin1Char(',') + codes[static_cast<std::size_t>(p)];
    return lines;
}

std::array<std::optional<QString>, kPresets> read_file_lines(const QStringList& lines) {
    std::array<std::optional<QString>, kPresets> codes;
    for (int p = 0; p < kPresets; ++p) {
        // Line p + 1 holds preset p, after the header. A file that ends early leaves the remaining
        // presets without a code.
        if (p + 1 >= lines.size()) break;
        const QString& line = lines[p + 1];
        // 11 is one digit, a comma and nine code characters; the leading number itself is never
        // checked.
        if (line.size() != 11) continue;
        const QString code = algmeen::csv_field(line, 1);
        if (is_code(code)) codes[static_cast<std::size_t>(p)] = code;
    }
    return codes;
}

} // namespace eq_presets
