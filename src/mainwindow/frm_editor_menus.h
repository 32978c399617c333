#pragma once
// The menus of the main window as each model shows them after the start-up,
// and the command registry behind frm_editor::set_menu_command.

#include <QString>

class frm_editor;
class QAction;

namespace editor_menus {

// Captions, visibility and ticks of the menus for g_model_code (the design
// state is built with the window). Reads com/sub_model into g_sub_model for
// the models with a Scanner Model menu and ticks that entry.
void apply_model_menus(frm_editor& form);

// The menu array an entry belongs to ("mnu_edit") and its index there; a
// single entry ("mnu_new") has index 0. "" for an entry of no array.
QString array_name(const QAction* entry);
int array_index(const QAction* entry);

// Shows the entry and the nearest separator above it in its menu.
void show_with_separator(QAction* entry);

} // namespace editor_menus
