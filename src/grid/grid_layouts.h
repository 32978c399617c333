#pragma once
// The layouts that give a grid its shape for the current model: columns and
// rows, the captions of row 0, the labels of column 0, widths, alignment and
// the per-model hidden columns. A layout replaces everything the grid held.
// The width tables the layouts fill are in core/col_width_tables.h.

#include "core/col_width_tables.h"

class FlexGrid;

// Data columns of the visible layout made last: the highest caption index
// 0..30 of its column set that is not empty.
inline int g_grid_column_count = 0;

namespace scanners {

// A bank grid (or a bank view); `bank` is used only for the channel numbers.
void setup_channel_grid(FlexGrid* grid, int bank);
// The tree view grid: always 10 data rows, numbered like the bank's first 10.
void setup_tree_view_grid(FlexGrid* grid, int bank);
void setup_talkgroup_grid(FlexGrid* grid);
// Also sets or clears g_has_search_banks by whether the model has a
// search-range column set.
void setup_search_range_grid(FlexGrid* grid);

// Model 101's sub-model column rule: only the AR-DV3 sets an attenuator, per
// channel (bank grid column 18) and per search bank (search-range grid
// column 7). Gives the grid that column's width for `g_sub_model` (0 for the
// AR-DV1, 1000 twips for the AR-DV3); any other sub-model leaves it alone.
void apply_attenuator_width_101(FlexGrid* grid, bool search_ranges);

// The hidden staging grids between the grids and the data file: record keys in
// row 0, `rows` data rows.
void setup_channel_file_grid(int rows, FlexGrid* grid);
void setup_talkgroup_file_grid(int rows, FlexGrid* grid);

// Layouts of model codes this product does not set up.
void setup_aw_grid(FlexGrid* grid);
void setup_tv_grid(FlexGrid* grid);
void setup_trunk_freq_grid(FlexGrid* grid);

} // namespace scanners
