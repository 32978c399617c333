#pragma once
// The lenient number reading used wherever a number is read from text: the
// leading number of the text ("12.5abc" is 12.5), "." as the decimal point,
// leading blanks skipped, 0 when there is no number ("" is 0).

#include <QString>

namespace platform {

double val(const QString& text);

// Whole-number form of val, cut toward zero and clamped to the int range.
int val_int(const QString& text);

// True when the whole text (trimmed) reads as a number: the test the registry
// layer uses to tell an integer value from a text value.
bool is_numeric(const QString& text);

// A number written the way the platform's default number-to-text conversion
// does: no trailing zeros, no exponent for ordinary magnitudes, "." as point.
QString num_text(double value);

} // namespace platform
