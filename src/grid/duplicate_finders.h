#pragma once
// Finders of repeated values in a grid, pair by pair: each pair is either
// reported in a box (OK goes on, Cancel ends the search) or the later row of
// the pair is blanked. Mode 0 compares the leading numbers of the texts (equal,
// and the first above 0), mode 1 the texts.

#include <QString>

class FlexGrid;
class GridHost;

namespace gridedit {

// Pairs with the same value in the captioned column; rows shown as channel
// numbers (g_channel_number_base + row - 1).
void g_r_dupli(FlexGrid* grid, const QString& caption, int mode);
// Blanks the later row of each such pair (texts compared as they stand).
void remove_dupli(FlexGrid* grid, const QString& caption, int mode);
// Pairs that agree in both columns.
void find_dupli_pair(FlexGrid* grid, const QString& caption_a, const QString& caption_b, int mode);
void remove_dupli_pair(FlexGrid* grid, const QString& caption_a, const QString& caption_b,
                       int mode);
// Pairs with the same column-1 text and the same subtone (g_col_tone); mode 0
// reports, mode 1 blanks the later row.
void find_dup_subtone(FlexGrid* grid, int mode);
// Blanks later rows with the same column-1 number and the same subtone.
void remove_dup_subtone(FlexGrid* grid);
// Column-1 values repeated anywhere among the window's bank grids.
void find_dup_all_banks(int mode, GridHost* window);
// Pairs with the same column-1 value that share a scan list ("Scan Lists",
// list numbers separated by "-"); one report per shared list.
void find_dup_sl(FlexGrid* grid, const QString& caption, int mode, int unused = 0);

} // namespace gridedit
