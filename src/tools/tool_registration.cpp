/*
 * Fills each slot of g_tool_windows with a lambda that opens one tool's window, except two that
 * forward their arguments: the HTML export takes a path and a bank, and the HPD import takes a
 * path and the host editor. The lambdas capture nothing, so each call reaches the tool function
 * directly when the main window invokes the slot.
 */
#include "tools/tool_registration.h"

#include "mainwindow/tool_windows.h"
#include "tools/frm_bankedit.h"
#include "tools/frm_banknames.h"
#include "tools/frm_bedit.h"
#include "tools/frm_calc.h"
#include "tools/frm_csvimport.h"
#include "tools/frm_efill.h"
#include "tools/frm_exportcsv.h"
#include "tools/frm_find.h"
#include "tools/frm_find_enh.h"
#include "tools/frm_softset.h"
#include "tools/frm_sevent.h"
#include "tools/frm_sreditor.h"
#include "tools/frm_printie.h"
#include "tools/import_hpd.h"
#include "tools/mod_html.h"

namespace tools {

void register_tool_windows() {
    g_tool_windows.bank_edit = [] { frm_bankedit::show_window(); };
    g_tool_windows.bank_names = [] { frm_banknames::show_window(); };
    g_tool_windows.calc = [] { frm_calc::show_window(); };
    g_tool_windows.find = [] { frm_find::show_window(); };
    g_tool_windows.software_options = [] { frm_softset::show_window(); };
    g_tool_windows.search_range_editor = [] { frm_sreditor::show_window(); };
    g_tool_windows.search_events = [] { frm_sevent::show_window(); };
    g_tool_windows.print = [] { frm_printie::show_window(); };
    // The path and bank number come from the caller and go to export_grid_html unchanged.
    g_tool_windows.html_export = [](const QString& path, int bank) {
        mod_html::export_grid_html(path, bank);
    };
    g_tool_windows.bulk_edit = [] { frm_bedit::show_window(); };
    g_tool_windows.easy_fill = [] { frm_efill::show_window(); };
    g_tool_windows.csv_import = [] { frm_csvimport::show_window(); };
    g_tool_windows.csv_export = [] { frm_exportcsv::show_window(); };
    g_tool_windows.find_enh = [] { frm_find_enh::show_window(); };
    // The host editor pointer is passed on as given.
    g_tool_windows.hpd_import = [](const QString& path, frm_editor* host) {
        import_hpd::import_hpd_file(path, host);
    };
}

} // namespace tools
