#pragma once
// Reading the stored trunk settings of a bank back into panel choices: which
// list index, box or option each field names. Window-free, so that stored
// files of any content can be checked without a window; a field that names
// nothing usable gives no choice, and the control keeps what it shows.

#include <QString>
#include <array>
#include <optional>

namespace trunk_fields {

// A list index from a field read as a number (Val): nothing when it is not
// one of 0 .. count - 1.
std::optional<int> list_index(const QString& field, int count);

// Field 9, the fleet map: eight hexadecimal digits, one list index per block.
// Nothing at all when the field does not have exactly eight characters; a
// block whose character is no hexadecimal digit gives no index.
std::optional<std::array<std::optional<int>, 8>> fleet_map(const QString& field);

// Field 10, the sub-banks: the first five characters, "1" ticked and anything
// else unticked. Nothing when the field is shorter than five characters.
std::optional<std::array<bool, 5>> sub_banks(const QString& field);

// The option of a group of `count` options a field names ("1" .. count - 1);
// 0 (the group's first option) for anything else.
int option_index(const QString& field, int count);

} // namespace trunk_fields
