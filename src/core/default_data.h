#pragma once
// The user's new-line defaults ("Default Data"), kept in the settings section
// "defdata": one switch and one text per field a new line can be given.

#include <QString>
#include <array>

// Switches: a default applies where its switch is 1. All off until loaded.
inline std::array<int, 115> g_default_data_on{};
// Default texts, referred to by the switches' fillers. Empty until loaded.
inline std::array<QString, 56> g_default_data{};

namespace algmeen {

// Loads both tables from the "defdata" section; a missing value reads "0".
void load_default_data();

} // namespace algmeen
