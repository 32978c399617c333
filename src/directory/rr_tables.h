#pragma once
// Fixed reference tables of the directory tools, which name what the
// directory service returns only as numbers, and the state choice list.

#include <QString>
#include <array>

class QComboBox;

// Trunk-system type names by type id 0..91 ("" where unnamed).
inline std::array<QString, 92> g_trs_type_names{};
// Flavour names by flavour id 0..99, filled by getTrsFlavor.
inline std::array<QString, 100> g_trs_flavor_names{};
// US states, 53 rows: [row][0] name, [1] the directory's state id, [2] code.
inline std::array<std::array<QString, 3>, 53> g_us_states{};
// Directory mode names by mode id 1..10.
inline std::array<QString, 11> g_directory_mode_names{};

namespace radioref {

// Writes the type names and empties the flavour names.
void fill_trs_type_names();

} // namespace radioref

namespace tabel_rr {

void fill_states();
void fill_mode_names();
// ">> Select State <<" (item data 0), the 53 states ("AL / Alabama", id as
// item data), then seven other regions: 61 entries.
void fill_state_combo(QComboBox* combo);

} // namespace tabel_rr
