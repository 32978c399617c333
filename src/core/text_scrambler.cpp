#include "core/text_scrambler.h"

#include "platform/dialogs.h"

#include <array>

namespace algmeen {

namespace {

// Windows-1252 codes 0x80..0x9F; the five codes the page leaves undefined
// stand for the control character of the same value, so that every code
// 0..255 has a character and scrambled text never loses one.
constexpr std::array<char16_t, 32> k_cp1252_80_9f = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The code page code of a character; -1 when the page has none.
int code_of(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return u;
    for (int i = 0; i < int(k_cp1252_80_9f.size()); ++i)
        if (k_cp1252_80_9f[i] == u) return 0x80 + i;
    return -1;
}

QChar char_of(int code) {
    return code >= 0x80 && code <= 0x9F ? QChar(k_cp1252_80_9f[code - 0x80]) : QChar(code);
}

// Each band's shift keeps the total shift (position + band shift) between 6
// and 65 up to position 150, so that long lines still fit in 0..255 and no
// printable character turns into a line end.
struct Band {
    int first_position;
    int shift;
};
constexpr std::array<Band, 6> k_bands = {
    {{1, 5}, {11, -3}, {26, -20}, {51, -45}, {91, -85}, {151, -140}}};

int total_shift(int position) {
    int shift = k_bands[0].shift;
    for (const Band& b : k_bands)
        if (position >= b.first_position) shift = b.shift;
    return position + shift;
}

QString shift_text(const QString& text, int direction, const char* what) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int code = code_of(text[i]);
        const int shifted = code + direction * total_shift(int(i) + 1);
        if (code < 0 || shifted < 0 || shifted > 255)
            throw conversion_error(std::string(what) + ": character " + std::to_string(i + 1) +
                                   " cannot be shifted within the code page");
        out += char_of(shifted);
    }
    return out;
}

} // namespace

QString scramble_text(const QString& text) {
    const QString out = shift_text(text, +1, "scramble_text");
    if (out.size() != text.size()) platform::msgbox(QStringLiteral("error=127"));
    return out;
}

QString unscramble_text(const QString& text) {
    const QString out = shift_text(text, -1, "unscramble_text");
    if (out.size() != text.size()) platform::msgbox(QStringLiteral("error=128"));
    return out;
}

} // namespace algmeen
