// The main window's way to the receiver-table windows: each Scanner entry
// (and Setup > "Priority") shows its window modally, the toolbar strips'
// double-click the equaliser; none of them touches
// the bank grids or the data file.

#include "mainwindow/frm_editor.h"

#include "mainwindow/event_tap.h"

#include "receiver/frm_audio.h"
#include "receiver/frm_gssi_editor.h"
#include "receiver/frm_link.h"
#include "receiver/frm_offset.h"
#include "receiver/frm_pass.h"
#include "receiver/frm_pri.h"
#include "receiver/frm_sdcard.h"

void frm_editor::bind_receiver_table_commands() {
    set_menu_command(QStringLiteral("Scanner > Priority Settings"), [] { frm_pri::show_modal(); });
    set_menu_command(QStringLiteral("Setup > Priority"), [] { frm_pri::show_modal(); });
    set_menu_command(QStringLiteral("Scanner > Bank Link Settings"),
                     [] { frm_link::show_modal(); });
    set_menu_command(QStringLiteral("Scanner > Pass Frequencies"), [] { frm_pass::show_modal(); });
    set_menu_command(QStringLiteral("Scanner > Edit Offset Frequencies"),
                     [] { frm_offset::show_modal(); });
    set_menu_command(QStringLiteral("Scanner > Manage SD Card"), [] { frm_sdcard::show_modal(); });
    set_menu_command(QStringLiteral("Scanner > Tetra GSSI/FAV editor"),
                     [] { frm_gssi_editor::show_modal(); });
    for (const char* path : {"Scanner > EQ settings", "Scanner > DV3 EQ settings"})
        set_menu_command(QString::fromLatin1(path), [] { frm_audio::show_modal(); });
    // A double-click on either toolbar strip shows the equaliser without
    // waiting for it.
    for (int i = 0; i <= 1; ++i)
        EventTap::on(Picture1[i], QEvent::MouseButtonDblClick, editors_live_,
                     [](QEvent*) { frm_audio::show_window(); });
}
