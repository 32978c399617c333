#include "tools/tool_registration.h"

#include "mainwindow/tool_windows.h"
#include "tools/frm_bankedit.h"
#include "tools/frm_banknames.h"

namespace tools {

void register_tool_windows() {
    g_tool_windows.bank_edit = [] { frm_bankedit::show_window(); };
    g_tool_windows.bank_names = [] { frm_banknames::show_window(); };
}

} // namespace tools
