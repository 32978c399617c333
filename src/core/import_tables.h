#pragma once
// Tables of the family's other models that the directory import reads; this
// product fills neither.

#include <QString>
#include <array>

// Use count of each quick key 0..99 ("" counts as 0).
inline std::array<QString, 100> g_quick_key_counts{};

// Scan lists 0..40, fields 0..8 (field 1: the scan list's name).
inline std::array<std::array<QString, 9>, 41> g_scan_list_table{};
