#pragma once
// New-line defaults: when a line of a grid receives data, its empty cells can
// take the user's default values ("Default Data"): "On" in chosen switch
// columns, a text in chosen setting columns, and a made-up alpha tag. Each
// default has its own switch in g_default_data_on; a value already in a cell
// is never replaced, and a column the grid lacks is passed over.

class FlexGrid;

namespace gridedit {

// Kinds of line.
enum NewLineKind : int {
    kConventionalLine = 0,
    kTalkgroupLine = 1,
    kTrunkSystemLine = 2,
    kSearchLineA = 3,
    kSearchLineB = 4,
    kSearchLineC = 5,
};

// Fills the defaults of one row by the kind of grid; nothing without a grid
// or for a kind outside 0..5.
void new_line_defaults(FlexGrid* grid, int kind, int row);

void fill_conv_defaults(FlexGrid* grid, int row);
void fill_talkgroup_defaults(FlexGrid* grid, int row);
void fill_trunk_defaults(FlexGrid* grid, int row);
void fill_search_defaults_a(FlexGrid* grid, int row);
void fill_search_defaults_b(FlexGrid* grid, int row);
void fill_search_defaults_c(FlexGrid* grid, int row);

} // namespace gridedit
