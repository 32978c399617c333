#pragma once
// Column-width tables in twips, indexed [column 0..30][profile 0..5]; profile
// 0 holds the widths in use. Filled when a grid is laid out, applied and
// stored when the user switches banks, written to the settings at shutdown.

#include <array>
#include <cstdint>

constexpr int kWidthColumns = 31;
constexpr int kWidthProfiles = 6;
using ColWidthTable = std::array<std::array<std::int16_t, kWidthProfiles>, kWidthColumns>;

inline ColWidthTable g_conv_col_width{};  // bank grids
inline ColWidthTable g_limit_col_width{}; // search-range grid
inline ColWidthTable g_tv_col_width{};    // tree view grid
inline ColWidthTable g_aw_col_width{};    // list-view grid
inline ColWidthTable g_trunk_col_width{}; // talkgroup layouts of other models
inline ColWidthTable g_freq_col_width{};  // trunk-frequency grid
