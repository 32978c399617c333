#pragma once
// Tables of the family's other models that the directory import reads; this
// product fills none of them. The quick-key use counts its free-key search
// reads are the tallies' (quick_key_tallies.h).

#include "core/quick_key_tallies.h"

#include <QString>
#include <array>

// Scan lists 0..40, fields 0..8 (field 1: the scan list's name).
inline std::array<std::array<QString, 9>, 41> g_scan_list_table{};
