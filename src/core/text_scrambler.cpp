#include "core/text_scrambler.h"

#include "platform/dialogs.h"
#include "platform/text_file.h"

#include <array>

namespace algmeen {

namespace {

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
        const int code = platform::ansi_code(text[i]);
        const int shifted = code + direction * total_shift(int(i) + 1);
        if (code < 0 || shifted < 0 || shifted > 255)
            throw conversion_error(std::string(what) + ": character " + std::to_string(i + 1) +
                                   " cannot be shifted within the code page");
        out += platform::ansi_char(shifted);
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
