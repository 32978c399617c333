// The main window's way to the receiver-table windows: each Scanner entry
// (and Setup > "Priority") shows its window modally; none of them touches
// the bank grids or the data file.

#include "mainwindow/frm_editor.h"

#include "receiver/frm_link.h"
#include "receiver/frm_offset.h"
#include "receiver/frm_pass.h"
#include "receiver/frm_pri.h"

void frm_editor::bind_receiver_table_commands() {
    set_menu_command(QStringLiteral("Scanner > Priority Settings"), [] { frm_pri::show_modal(); });
    set_menu_command(QStringLiteral("Setup > Priority"), [] { frm_pri::show_modal(); });
    set_menu_command(QStringLiteral("Scanner > Bank Link Settings"),
                     [] { frm_link::show_modal(); });
    set_menu_command(QStringLiteral("Scanner > Pass Frequencies"), [] { frm_pass::show_modal(); });
    set_menu_command(QStringLiteral("Scanner > Edit Offset Frequencies"),
                     [] { frm_offset::show_modal(); });
}
