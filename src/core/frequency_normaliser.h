#pragma once
// The frequency-entry routine of every grid and editing window: a frequency
// typed or pasted in MHz becomes the current model's canonical frequency text.

#include <QString>

namespace algmeen {

// Cleans the text (digits, "." and ":" stay), reads it in the locale's
// notation, maps 8.33 kHz airband channel names when option 10 is on, moves
// the value out of the model's band gaps, into its coverage and onto its
// channel grid, and writes it with the model's fixed digits (model 101:
// "145.50000"). The caller's text keeps the cleaned input. An empty cleaned
// text gives ""; zero or a text that is no number beeps and gives "".
QString normalize_frequency(QString& text);

// Models 245, 260 and 1031: the text in four-integer-digit form with six
// decimals for values on the 3.125, 6.25, 8.33 and 12.5 kHz grids and four
// for the others ("145.00625" gives "0145.006250"). The caller's text takes
// the four-decimal form.
QString extend_fine_step_digits(QString& text);

} // namespace algmeen
