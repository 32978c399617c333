#pragma once
// Use count of each quick key 0..99 ("" counts as 0); the family's models
// with quick keys fill it, this product leaves it empty.

#include <QString>
#include <array>

inline std::array<QString, 100> g_quick_key_counts{};
