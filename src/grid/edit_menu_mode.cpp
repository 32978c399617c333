/*
 * Switches the host's grid and text Edit menus, and records in g_edit_textbox which box the text
 * menu acts on.
 */
#include "grid/edit_menu_mode.h"

#include "core/document_state.h"
#include "grid/grid_host.h"
#include "grid/grid_state.h"

#include <QAction>

namespace textmodule {

void set_grid_edit_menu() {
    // The box is recorded before the host check, so the mode is kept even when there is no main
    // window.
    g_edit_textbox = nullptr;
    if (!g_grid_host) return;
    if (g_grid_host->mnu_editt) g_grid_host->mnu_editt->setVisible(true);
    if (g_grid_host->mnu_edit2) g_grid_host->mnu_edit2->setVisible(false);
}

void set_text_edit_menu(QWidget* text_box) {
    g_edit_textbox = text_box;
    if (!g_grid_host) return;
    if (g_grid_host->mnu_editt) g_grid_host->mnu_editt->setVisible(false);
    if (g_grid_host->mnu_edit2) g_grid_host->mnu_edit2->setVisible(true);
}

} // namespace textmodule
