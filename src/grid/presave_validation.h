#pragma once
// The repairs every grid goes through before it is saved or sent to the
// receiver: one rule per column caption rewrites cells the model cannot take
// with a default or the empty text, and fills some cells from their
// neighbours. It never refuses a grid, shows no message and does not mark the
// data modified: what it repairs is simply what gets saved or sent. It counts
// the values it changed, so that the caller can say so.

#include <QString>
#include <functional>

class FlexGrid;

namespace gridedit {

// Repairs the grid's cells in place. `flag` is 0 from every caller but the
// search-range grid of model 1030 (-1), which keeps an invalid mode rather
// than turning it into "FM" first. Returns how many cells of the columns on
// view had a value that was changed or emptied; an empty cell given a
// default (a step, an IF bandwidth for the mode) is a value added, not
// changed, and is not counted.
int validate_grid(FlexGrid* grid, int flag);

// What one validation pass knows while it walks the columns.
struct ValidationPass {
    FlexGrid* grid = nullptr;
    int flag = 0;
    // The locale writes decimals with a comma.
    bool decimal_comma = false;
    // The highest row whose column 1 is not empty (at least 1).
    int last_used_row = 0;

    bool row_in_use(int row) const;
};

enum class ColumnRule {
    none,    // the caption has no rule here
    applied, // the column was handled
    stopped, // a cell could not be handled: the grid's validation ends
};

// The rows a rule looks at.
enum class Rows {
    used,            // rows whose column 1 is not empty
    all,             // every data row
    filled,          // rows whose cell in the column is not empty
    up_to_last_used, // every row from 1 to the last used row
};

// Runs `repair` on each row of the set with the cell's text; what it returns
// becomes the cell's text when it differs.
void repair_rows(const ValidationPass& p, int col, Rows rows,
                 const std::function<QString(int row, const QString& cell)>& repair);

// Cells the validator rejects become `replacement`. The validator gets a copy:
// its trimming or upper-casing must not reach the cell.
void replace_invalid(const ValidationPass& p, int col, Rows rows, bool (*valid)(QString&),
                     const QString& replacement = QString());

// The rules of the captions that only the family's other model codes put
// into their grids, and the other models' branches of "Step" (model 1031)
// and "CTCSS"/"DCS" (model 5001).
ColumnRule validate_other_model_column(const ValidationPass& pass, int col, const QString& caption);

} // namespace gridedit
