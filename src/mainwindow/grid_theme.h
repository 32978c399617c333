#pragma once
// The colours of the bank grids' themes: the dark theme's palette, kept on
// the main window's hidden grid bankgrid(1) where the restyling of the rows
// reads it, and the copying of a grid's whole-grid colours.

class FlexGrid;

namespace theme {

// Gives `grid` the dark theme's colours: dark cells and background, light
// text, muted grid lines.
void set_dark_colours(FlexGrid& grid);

// Copies the whole-grid colours and lines of `from` onto `to`.
void copy_grid_colours(const FlexGrid& from, FlexGrid& to);

} // namespace theme
