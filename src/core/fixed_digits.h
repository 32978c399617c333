#pragma once
// Number texts in the stored fixed-digit form (frequencies, steps, offsets),
// and the locale's decimal notation.

#include <QString>

namespace algmeen {

// The text with q - 1 integer digits (zero-filled on the left), ".", and
// p + 1 - q decimals (zero-filled on the right, cut beyond, never rounded):
// p + 1 characters. Leading blanks and zeros are dropped first; an integer part
// longer than q - 1 digits stays whole and the decimals give way. Never throws.
// The lvalue form leaves the caller's variable in the same form as the result,
// as callers that keep using their copy expect; pass a copy to keep the text.
QString format_fixed_digits(QString& text, int p, int q);
QString format_fixed_digits(const QString& text, int p, int q);

// format_fixed_digits without the final cut: a longer text keeps all its
// digits. The caller's text takes the result.
QString format_fixed_digits_uncut(QString& text, int p, int q);

// True when the locale writes 2/3 with a decimal comma. Reads QLocale(), which
// follows QLocale::setDefault and otherwise the user's system locale.
bool uses_decimal_comma();

} // namespace algmeen
