#pragma once
// Hexadecimal and decimal number texts. Digits are upper case on output.
// The conversions marked "throws" throw conversion_error on bad input; callers
// trap it.

#include "core/conversion_error.h"

#include <QString>
#include <optional>

namespace algmeen {

// The value of a hexadecimal text ("0"-"9", "A"-"F", "a"-"f"); empty for "",
// "SRCH" and "NONEERR" (any case). Throws on any other character.
std::optional<double> hex_to_number(const QString& text);

// The value of the trimmed hexadecimal text (at most 32 bits); empty for a text
// that is not hexadecimal. An empty text gives an empty result and, when a
// label is given, the message "hexsmeter length problem " and the label.
std::optional<double> parse_hex_meter(const QString& text,
                                      const std::optional<QString>& label = std::nullopt);

// 0..15 whose upper-case digit equals the text; empty when none ("a" is none).
std::optional<int> hex_digit_value(const QString& text);

// 0..24 whose hexadecimal text ("0".."9", "A".."F", "10".."18") equals the
// text; empty when none.
std::optional<int> hex_value_to_24(const QString& text);

// The multiple of 64 from 0 to 32768 whose four-digit hexadecimal text
// ("0000", "0040", ..., "8000") equals the text; empty when none.
std::optional<int> hex4_step64_value(const QString& text);

// Hexadecimal digits without leading zeros; "0" for 0. Throws for a negative
// number.
QString number_to_hex(qint64 n);

// Hexadecimal text of the number rounded to a whole number (half to even).
// Throws for a negative number or one beyond 64 bits.
QString number_to_hex_long(double n);

// Hexadecimal text of the text's leniently read value (rounded), zero-filled
// on the left to at least width digits (0 means 2). Throws for a negative value.
QString hex_text_padded(const QString& number_text, int width = 0);

// Decimal text of d1*4096 + d2*256 + d3*16 + d4: d1..d3 the first three
// characters, d4 the last one, each an upper-case hexadecimal digit; any other
// (or missing) character counts 0.
QString hex4_to_decimal_text(const QString& text);

// The value of a hexadecimal text of one to eight digits (either case), as a
// 32-bit integer. Four-digit texts from "8000" up are positive; eight-digit
// texts from "80000000" up wrap to negative, as 32-bit hexadecimal literals do.
// Throws for an empty text, a bad character or more than eight digits.
qint32 hex_text_value(const QString& text);

} // namespace algmeen
