// The Tools entries of the directory tools: the frequency search window and
// the GPS window.

#include "directory/frm_gpslookup.h"
#include "directory/frm_rr_search.h"
#include "directory_import/frm_import_rr.h"
#include "mainwindow/frm_editor.h"

void frm_editor::bind_directory_commands() {
    set_menu_command(QStringLiteral("Tools > RadioReference Frequency Search"),
                     [] { frm_rr_search::show_search(); });
    set_menu_command(QStringLiteral("Tools > GPS Location Search"),
                     [] { frm_gpslookup::show_window(); });
    set_menu_command(QStringLiteral("Internet > RadioReference.com Import"),
                     [] { FrmImportRR::show_window(); });
}
