// Setup > "Search Range(s)" (also captioned "Search Ranges"), which the
// browser's "SEDIT" nodes click too: the US search-range editor on models 96,
// 100 and 300, the search events window on models 137 and 160. Both edit the
// search settings the data file keeps.

#include "mainwindow/frm_editor.h"

#include "core/model_state.h"
#include "mainwindow/tool_windows.h"
#include "platform/dialogs.h"

#include <QCheckBox>

void frm_editor::bind_search_range_commands() {
    if (!g_tool_windows.search_range_editor && !g_tool_windows.search_events) return;
    for (const char* path : {"Setup > Search Range(s)", "Setup > Search Ranges"})
        set_menu_command(QString::fromLatin1(path), [this] { search_ranges_command(); });
}

void frm_editor::search_ranges_command() {
    const int model = g_model_code;
    const QCheckBox* variant = chk_prio[33];
    if (model == 96 && variant && variant->isChecked())
        platform::msgbox(QStringLiteral("This option is not yet supported in Velk96"));
    else if ((model == 100 || model == 300 || model == 96) && g_tool_windows.search_range_editor)
        g_tool_windows.search_range_editor();
    if ((model == 137 || model == 160) && g_tool_windows.search_events)
        g_tool_windows.search_events();
}
