/*
 * Gives a grid one fixed dark set of colours, and copies the whole-grid colours and line styles
 * from one grid to another.
 */
#include "mainwindow/grid_theme.h"

#include "platform/colors.h"
#include "platform/flex_grid.h"

namespace theme {

void set_dark_colours(FlexGrid& grid) {
    // No colour is pure black: a cell colour of 0 means "the grid's own".
    grid.setBackColor(platform::rgb(40, 44, 52));
    grid.setBackColorBkg(platform::rgb(30, 33, 39));
    grid.setBackColorFixed(platform::rgb(58, 63, 74));
    grid.setBackColorSel(platform::rgb(62, 92, 140));
    grid.setForeColor(platform::rgb(220, 224, 230));
    grid.setForeColorFixed(platform::rgb(200, 206, 214));
    grid.setGridColor(platform::rgb(70, 76, 88));
    grid.setGridColorFixed(platform::rgb(90, 96, 110));
    // The cell colours repeat the back and fore colours above.
    grid.setCellBackColor(platform::rgb(40, 44, 52));
    grid.setCellForeColor(platform::rgb(220, 224, 230));
}

// Copies the line styles as well as the colours, but not the cell colours that set_dark_colours
// also sets.
void copy_grid_colours(const FlexGrid& from, FlexGrid& to) {
    to.setBackColor(from.BackColor());
    to.setBackColorBkg(from.BackColorBkg());
    to.setBackColorFixed(from.BackColorFixed());
    to.setBackColorSel(from.BackColorSel());
    to.setForeColor(from.ForeColor());
    to.setForeColorFixed(from.ForeColorFixed());
    to.setGridColor(from.GridColor());
    to.setGridColorFixed(from.GridColorFixed());
    to.setGridLines(from.GridLines());
    to.setGridLinesFixed(from.GridLinesFixed());
}

} // namespace theme
