#pragma once
// Values to and from the one-, two- and three-byte strings of a receiver's
// memory image (the image-based family members: models 96, 100 and the 625 Hz
// models). A byte string is a QString whose every character has the code of
// one byte (0..255); multi-byte values are little-endian, the low byte first.
//
// Every codec answers std::nullopt where the value cannot be coded: a text
// that is not a number, a negative value, a value that does not fit its bytes,
// or a byte outside 0..255. Nothing is clamped or wrapped silently.

#include <QString>
#include <optional>

namespace algmeen {

// --- encoders: text in, byte string out; an empty text gives NUL bytes -------
// The text is read in the user's number notation (a decimal comma where the
// locale has one; "." is taken too) and rounded to a whole unit, ties to even.

// value x 4, one byte.
std::optional<QString> quarter_units_to_byte(const QString& text);
// The text's leading number ("." as the point), two bytes. A text without any
// leading number is refused.
std::optional<QString> value_to_two_bytes(const QString& text);
// value x 4, two bytes.
std::optional<QString> quarters_to_two_bytes(const QString& text);
// value x 1.6 (units of 0.625), two bytes.
std::optional<QString> steps_625_to_two_bytes(const QString& text);
// MHz in units of 250 Hz, three bytes.
std::optional<QString> frequency_to_three_bytes(const QString& text);
// As above; 108 to 136.999 MHz as an 8.333 kHz airband channel from 108 MHz
// plus 0x60000 (high byte 6).
std::optional<QString> frequency_to_three_bytes_air(const QString& text);
// By g_model_code: 96 units of 250 Hz, 100 units of 1.25 kHz, any other model
// units of 625 Hz with 108 to 136.999 MHz as a 4.1667 kHz airband channel plus
// 0x2A300 (high byte 2).
std::optional<QString> frequency_to_three_bytes_model(const QString& text);

// --- decoders: byte values in (low first), fixed-digit text out -------------

// (low + 256 high) x 0.25 as "dd.dd".
std::optional<QString> two_bytes_to_quarters(int low, int high);
// Model 96 as two_bytes_to_quarters; other models units of 0.625.
std::optional<QString> two_bytes_to_step_value(int low, int high);
// MHz from units of 250 Hz; high byte 6 an 8.333 kHz airband channel. Up to
// three leading zeros are dropped ("145.5000", "27.5000").
std::optional<QString> three_bytes_to_frequency(int low, int mid, int high);
// MHz from units of 1.25 kHz; 86400 to 89879 an 8.333 kHz airband channel.
std::optional<QString> three_bytes_to_frequency_b(int low, int mid, int high);
// The inverse of frequency_to_three_bytes_model for the current model code.
std::optional<QString> three_bytes_to_frequency_model(int low, int mid, int high);

} // namespace algmeen
