#pragma once
// The main window's bank grids as the start-up gives them: convgrid(0..last)
// made where the window has none yet, each laid out for its bank.

#include "grid/grid_layouts.h"
#include "mainwindow/frm_editor.h"
#include "platform/flex_grid.h"

inline void lay_out_bank_grids(frm_editor* form, int last) {
    for (int b = 0; b <= last; ++b) {
        FlexGrid* grid = form->convgrid[b];
        if (!grid) {
            grid = new FlexGrid(form);
            form->convgrid.set(b, grid);
        }
        scanners::setup_channel_grid(grid, b);
    }
}
