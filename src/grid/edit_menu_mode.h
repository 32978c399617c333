#pragma once
// The main window's Edit menu works on the grids or, while a text box has the
// focus, on that box's text; these switch it between the two.

class QWidget;

// The text box the Edit menu works on while it is in text mode (null in grid
// mode).
inline QWidget* g_edit_textbox = nullptr;

namespace textmodule {

// Grid mode: the grid Edit menu shown, the text Edit menu hidden.
void set_grid_edit_menu();
// Text mode for `text_box`: the grid Edit menu hidden, the text one shown.
void set_text_edit_menu(QWidget* text_box);

} // namespace textmodule
