#pragma once
// A write of text to a cell a FlexGrid does not have is ignored, and that
// text is lost: code that stages, pastes or imports rows must size the grid
// first, or skip (and say so) what does not fit. The grid tells the handler
// set here of every such loss, so that the fault cannot hide; the test
// program turns it into a failure. Without a handler the loss goes to the
// log. Writing an empty text to a missing cell loses nothing and is not told.

#include <QString>

#include <functional>

class FlexGrid;

namespace platform {

using LostGridWriteHandler =
    std::function<void(const FlexGrid& grid, int row, int col, const QString& text)>;

// Returns the handler it replaces.
LostGridWriteHandler set_lost_grid_write_handler(LostGridWriteHandler handler);

// Called by the grid for a write it had to drop.
void report_lost_grid_write(const FlexGrid& grid, int row, int col, const QString& text);

} // namespace platform
