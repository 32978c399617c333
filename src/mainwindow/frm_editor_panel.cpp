// The main window's way to the control panel: Scanner > "Virtual Control"
// shows the panel (the one that is up, or a new one); the control-panel entry
// behind the toolbar's "VC" unloads it first and shows a new one. The panel
// itself keeps g_vc_panel_open. The shutdown unloads the panel's windows.

#include "mainwindow/frm_editor.h"

#include "core/model_state.h"
#include "panel/frm_statoes.h"
#include "panel/frm_vfo_dv1.h"
#include "panel/frm_vfo_log.h"
#include "receiver/frm_ardv1_directcommand.h"
#include "receiver/frm_extender.h"

#include <QApplication>

namespace {

void show_panel() {
    if (!g_vfo_dv1) new frm_vfo_dv1;
    g_vfo_dv1->show();
    g_vfo_dv1->raise();
    g_vfo_dv1->activateWindow();
}

} // namespace

void frm_editor::bind_panel_commands() {
    if (g_model_code != 101) return;
    set_menu_command(QStringLiteral("Scanner > Virtual Control"), [] { show_panel(); });
    set_menu_handler(QStringLiteral("mnu_demo"), [](int) {
        QApplication::restoreOverrideCursor();
        if (g_vfo_dv1) {
            g_vfo_dv1->close();
            delete g_vfo_dv1.data();
        }
        show_panel();
    });
}

void frm_editor::unload_panel_windows() {
    if (g_vfo_dv1) {
        g_vfo_dv1->close();
        delete g_vfo_dv1.data();
    }
    frm_vfo_log::unload_window();
    frm_extender::unload_window();
    frm_ardv1_directcommand::unload_window();
    frm_statoes::unload_window();
}
