#pragma once
// The windows and importers of the editing tools that the main window's
// menus open. The tools set these when they are linked in; until then the
// menu entries that need them stay disabled (bound when the window is made).

#include <QString>
#include <functional>

class frm_editor;

struct ToolWindows {
    // frm_find, modeless (Find, Replace).
    std::function<void()> find;
    // frm_find_enh: unloaded and shown again, modeless, for g_find_mode.
    std::function<void()> find_enh;
    // frm_bankedit, modal, for g_bankedit_mode.
    std::function<void()> bank_edit;
    // frm_bedit (Bulk Edit), modeless.
    std::function<void()> bulk_edit;
    // frm_efill (Easy Fill Channels), modal.
    std::function<void()> easy_fill;
    // frm_banknames, modal; it sets g_banknames_cancelled when cancelled.
    std::function<void()> bank_names;
    // frm_csvimport (Import CSV), modeless; a second call shows the open one.
    std::function<void()> csv_import;
    // frm_exportcsv (Export CSV), modal.
    std::function<void()> csv_export;
    // frm_sreditor (Setup > Search Range(s) on models 96, 100 and 300), modal.
    std::function<void()> search_range_editor;
    // frm_sevent (the same entry on models 137 and 160), modal.
    std::function<void()> search_events;
    // frm_printie (File > Print), modal.
    std::function<void()> print;
    // frm_calc (Tools > DEC HEX Converter), modeless.
    std::function<void()> calc;
    // frm_softset (Setup > Software Options), modal; Ok stores into g_options.
    std::function<void()> software_options;
    // mod_html.export_grid_html (File > Create HTML): the grid on view to the
    // chosen path, with the bank's name.
    std::function<void(const QString& path, int bank)> html_export;
    // The favourites-list (".hpd") importer: reads the list into the bank
    // grids through the host window's staging grids.
    std::function<void(const QString& path, frm_editor* host)> hpd_import;
};

inline ToolWindows g_tool_windows;
