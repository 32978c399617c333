#pragma once
// The receiver's 19 offset frequencies as the offset editor reads, writes
// and stores them.

#include <QString>
#include <optional>

namespace offset_table {

constexpr int kOffsets = 19;

// "OL" + the number as two digits.
QString key(int number);
// The value the received text reports for offset `number`: the 9
// characters after the first "OLnn RF", cut at their line end; none when
// absent, empty or not a number (digits, a point, digits).
std::optional<QString> reported_value(const QString& received, int number);
// True when the received text holds the receiver's answer that offset
// `number` is not set: "OLnn ---" on a line of its own.
bool reported_unset(const QString& received, int number);
// The write line: "OLnn RF" + the text as four integer and five decimal digits.
QString write_command(int number, const QString& text);
// The default text of offsets 1..12 (none for 13..19).
std::optional<QString> default_text(int number);
// The settings value name of an offset: "offset" + number.
QString setting_name(int number);

} // namespace offset_table
