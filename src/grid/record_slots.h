#pragma once
// The data file keeps a channel (and a talkgroup) not in the column order of
// its grid but as a record of numbered value slots, numbered the same for the
// whole product family. Which column goes into which slot is decided by the
// column's caption, so grids of different models and column orders write
// comparable records. The numbering below IS the data file's record layout:
// changing a slot breaks every file already written.
//
// The records pass through the main window's hidden staging grids: column s
// of a staging grid is slot s, row r is row r of the bank grid.

#include <QString>
#include <vector>

class FlexGrid;
class GridHost;

namespace gridedit {

// A grid column named either by a fixed caption or by one of the current
// model's role captions (g_col_alpha, g_col_tone, ...).
enum class SlotColumn { caption, alpha, tone, delay, lockout, comments };

// One copy step between a grid column and a record slot.
struct SlotStep {
    int slot = 0;
    const char* caption = ""; // used when column is SlotColumn::caption
    SlotColumn column = SlotColumn::caption;
    // Reader only: copy just the rows whose slot is not empty, so a later
    // slot can fill what an earlier one left open.
    bool only_filled = false;

    // The caption the column has for the current model; "" when the role
    // has no caption, which no column answers to.
    QString column_caption() const;
};

// Record slots of a channel.
namespace conv_slots {

// Slots 1..54 for the wide-record models, 1..30 for the others.
constexpr int kWideSlots = 54;
constexpr int kNarrowSlots = 30;

// First pass of the writer: the slot of a column caption, by the first entry
// whose caption equals it exactly (case and spaces count); -1 for a caption
// the record has no slot for.
int first_pass_slot(const QString& caption);
// Second pass of the writer for a model code, in order (each step overwrites
// what came before it); empty for the models that take no second pass.
std::vector<SlotStep> second_pass(int model_code);
// The reader's copy steps for a model code, in order.
std::vector<SlotStep> reader(int model_code);

} // namespace conv_slots

// Record slots of a talkgroup, the same in both directions, in slot order.
namespace trunk_slots {
const std::vector<SlotStep>& table();
} // namespace trunk_slots

// Copies a bank grid into host->savegrid, one record row per channel row.
void save_conv_grid(FlexGrid* grid, GridHost* host);
// Fills a bank grid (blanked first) from the main window's opengrid.
void load_conv_grid(FlexGrid* grid);
// Copies a talkgroup grid into host->tsavegrid.
void save_talkgroup_grid(FlexGrid* grid, GridHost* host);
// Fills a talkgroup grid (blanked first) from the main window's topengrid.
void load_talkgroup_grid(FlexGrid* grid);

} // namespace gridedit
