#pragma once
// The AR-DV3's five equaliser presets of nine bands as the equaliser window
// keeps them: slider positions 0 (top, +7) to 14 (bottom, -7), each coded by
// one character; the "EP" replies and the ".eqf" file.

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace eq_presets {

constexpr int kPresets = 5;
constexpr int kBands = 9;
constexpr int kFlat = 7;

int eq_level_of_position(int position);
QChar eq_char_of_position(int position);
// Characters outside the code ("8", lower case, others) give position 0.
int eq_position_of_char(QChar c);

// The 9-character code after "EPp " in a reply; none when absent, or cut
// short by its line end or the reply's end.
std::optional<QString> reply_code(const QString& reply, int preset);

// True for a preset's code as the receiver takes it: nine characters of the
// code above.
bool is_code(const QString& text);

// The ".eqf" file: its lines, and the codes read back (a line that is not
// exactly 11 characters long, or whose code is not one, gives none for its
// preset: nothing but a code goes on to the receiver).
QStringList file_lines(const std::array<QString, kPresets>& codes);
std::array<std::optional<QString>, kPresets> read_file_lines(const QStringList& lines);

} // namespace eq_presets
