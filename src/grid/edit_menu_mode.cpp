#include "grid/edit_menu_mode.h"

#include "mainwindow/frm_editor.h"
#include "mainwindow/main_state.h"

#include <QAction>

namespace textmodule {

void set_grid_edit_menu() {
    g_edit_textbox = nullptr;
    if (!g_main_form) return;
    if (g_main_form->mnu_editt) g_main_form->mnu_editt->setVisible(true);
    if (g_main_form->mnu_edit2) g_main_form->mnu_edit2->setVisible(false);
}

void set_text_edit_menu(QWidget* text_box) {
    g_edit_textbox = text_box;
    if (!g_main_form) return;
    if (g_main_form->mnu_editt) g_main_form->mnu_editt->setVisible(false);
    if (g_main_form->mnu_edit2) g_main_form->mnu_edit2->setVisible(true);
}

} // namespace textmodule
