#include "tools/tool_registration.h"

#include "mainwindow/tool_windows.h"
#include "tools/frm_bankedit.h"
#include "tools/frm_banknames.h"
#include "tools/frm_calc.h"
#include "tools/mod_html.h"

namespace tools {

void register_tool_windows() {
    g_tool_windows.bank_edit = [] { frm_bankedit::show_window(); };
    g_tool_windows.bank_names = [] { frm_banknames::show_window(); };
    g_tool_windows.calc = [] { frm_calc::show_window(); };
    g_tool_windows.html_export = [](const QString& path, int bank) {
        mod_html::export_grid_html(path, bank);
    };
}

} // namespace tools
