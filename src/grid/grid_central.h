#pragma once
// The shared logic behind the main window's grid events: which grid has the
// focus, what a cell held when it was entered (so that Esc can restore it),
// the value combo and the set bar prepared for the entered column, and, by the
// column's caption, whether a typed key, a double-click or F2 opens the text
// box, the value combo or the tone combo, or toggles the cell "On"/"Off". A
// double-click on the caption row sorts the grid by that column.
//
// Every step stands on its own: a missing control or grid skips that step.

#include "grid/key_verdict.h"

#include <QString>

class FlexGrid;
class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace GRIDSCENTRAL {

// GotFocus of any grid: it becomes g_current_grid (and the current bank or
// talkgroup grid when none is set), the Edit menu goes to grid mode and the
// focus traps are placed around it in the tab order.
void grid_got_focus(FlexGrid* grid, QLineEdit* text_box, QComboBox* value_combo, QWidget* trap_prev,
                    QWidget* trap_next);
// The traps' tab stops take `traps`, the grid's takes `grid_stop`.
void set_focus_traps(bool traps, FlexGrid* grid, QWidget* trap_prev, QWidget* trap_next,
                     bool grid_stop = false);
// EnterCell of any grid (nothing while rows are restyled): keeps the cell's
// text in the grid's Tag, prepares the value combo and the set bar, shows the
// column hint.
void grid_enter_cell(FlexGrid* grid, QLineEdit* text_box, QComboBox* value_combo, QLabel* label);
// KeyPress of any grid: Enter moves down; in the text columns an accepted
// character becomes the cell's text and opens the text box.
KeyVerdict grid_key_press(int key_ascii, FlexGrid* grid, QLineEdit* text_box,
                          QComboBox* value_combo, QComboBox* tone_combo);
// Double-click or F2: on the caption row sorts, packs and renumbers; on a cell
// opens its editor or toggles it, by the model and the caption.
void begin_cell_edit(FlexGrid* grid, QLineEdit* text_box, QComboBox* value_combo, QLabel* label,
                     QComboBox* tone_combo);
// Opens the editor the current column's caption calls for.
void open_cell_editor(FlexGrid* grid, QComboBox* value_combo, QLineEdit* text_box,
                      QComboBox* tone_combo);
// Places the text box over the current cell with the cell's text and the
// column's length limit, and gives it the focus.
void open_text_editor(QLineEdit* text_box, FlexGrid* grid);
// Fills `combo` with the choice list of the caption (for model 101's "IF
// Bandwidth" the list of the row's `mode`), and rebuilds the set bar and the
// pop-up menu for that column. `grid` (may be null) gives the current value.
void fill_value_combo(QComboBox* combo, const QString& caption, FlexGrid* grid,
                      const QString& mode);
// Place and show a combo over the current cell.
void show_value_combo(FlexGrid* grid, QComboBox* combo);
void show_tone_combo(FlexGrid* grid, QComboBox* combo);
// Fills a tone combo with the tones or codes of `kind` ("CTCSS", "DCS",
// "NAC", "All" ...); `search_left_out` tells whether "Search" was left out.
void fill_tone_list(QComboBox* combo, const QString& kind, bool& search_left_out);
// The set bar shows while the grid's selection lies in one column.
void toggle_set_bar(FlexGrid* grid);

} // namespace GRIDSCENTRAL
