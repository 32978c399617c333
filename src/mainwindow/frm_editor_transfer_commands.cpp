// frm_editor: the receiver transfers (Scanner > Download/Upload, F5/F6, the
// toolbar's Read and Send) and the Tools and Internet entries that start
// outside programs and pages.

#include "mainwindow/frm_editor.h"
#include "mainwindow/tool_windows.h"

#include "core/bas_registry.h"
#include "core/model_state.h"
#include "grid/grid_state.h"
#include "mainwindow/main_state.h"
#include "mainwindow/outside_openers.h"
#include "panel/frm_vfo_dv1.h"
#include "platform/dialogs.h"
#include "platform/sound.h"
#include "platform/special_folders.h"
#include "receiver/device_manager.h"
#include "receiver/dv1_codec_state.h"
#include "receiver/dv1_memory_grids.h"
#include "receiver/frm_com_aor.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include <memory>
#include <utility>

namespace {

// The transfer window, shown modally and gone when it closes. True when it
// brought anything from the receiver.
bool run_transfer_window(frm_editor* owner, const QString& caption, bool write) {
    // The unique_ptr deletes the window when the function returns, after data_received has been
    // read.
    std::unique_ptr<frm_com_aor> window(new frm_com_aor(owner));
    window->setWindowTitle(caption);
    // Write mode relabels Command3 and shows Check7 and Check8. Read mode only relabels Command3.
    if (write) {
        window->Command3->setText(QStringLiteral("Send to Scanner"));
        window->Check7->setVisible(true);
        window->Check8->setVisible(true);
    } else {
        window->Command3->setText(QStringLiteral("Read from Scanner"));
    }
    platform::show_modal(window.get());
    // If the window is still visible after the modal call returns, it is closed before its result
    // is read.
    if (window->isVisible()) window->close();
    return window->data_received();
}

// Looks the name up in the "tools" section. The default handed to the registry is the fallback
// with "x" appended.
QString editor_transfer_commands_setting(const QString& name, const QString& fallback) {
    return basRegistry::get_setting(name, fallback + QStringLiteral("x"), QStringLiteral("tools"));
}

} // namespace

void frm_editor::mnu_scan_down_Click() {
    // The flag is cleared first so that it reflects only the New run just below.
    m_action_cancelled = 0;
    if (g_vc_panel_open == 1) {
        platform::msgbox(QStringLiteral("Error, virtual control/scope is still running."));
        return;
    }
    // The grids are emptied before reading, and a New that the user cancels stops the whole
    // download.
    mnu_new_Click();
    if (m_action_cancelled) {
        m_action_cancelled = 0;
        return;
    }
    view_ververs();
    const bool read_something =
        run_transfer_window(this, QStringLiteral("Download from Scanner"), false);
    grids_101();
    apply_bnames();
    // Both upload buffers are reset to two empty lines, so no upload prepared earlier survives a
    // download.
    g_upload_lines.assign(2, QString());
    g_talkgroup_upload_lines.assign(2, QString());
    g_grid_redraw = true;
    // The editor was emptied by New; a read that brought nothing leaves it
    // as New left it, with nothing to save.
    g_doc_modified = read_something ? 1 : 0;
    // Bank and settings tabs return to their first page and the view goes to Frequencies. Each tab
    // widget is first checked for existence and at least one page.
    if (bank_tab && bank_tab->count() > 0) bank_tab->setCurrentIndex(0);
    select_tab(1);
    if (sett_tab && sett_tab->count() > 0) sett_tab->setCurrentIndex(0);
    g_current_bank = 0;
    laatzien(QStringLiteral("Frequencies"));
    leeg_status();
}

void frm_editor::mnu_scan_upload_Click() {
    if (g_vc_panel_open == 1) {
        platform::msgbox(QStringLiteral("Error, virtual control is still running."));
        return;
    }
    // Bank names are applied, the data validated and the view refreshed before build_upload_lines,
    // so the lines sent match the grids as they are now. The window's result is not used.
    apply_bnames();
    valideer();
    view_ververs();
    mod_scanner_specific::build_upload_lines();
    run_transfer_window(this, QStringLiteral("Upload To Scanner"), true);
    grids_101();
    view_ververs();
}

// Dispatches on the menu entry's caption. "DEC HEX Converter" runs only while the calc callback is
// set, and an unknown caption does nothing.
void frm_editor::mnu_tools1_Click(int index) {
    const QAction* entry = mnu_tools1[index];
    if (!entry) return;
    const QString caption = entry->text();
    if (caption == QLatin1String("Open Calculator"))
        outside::start_program(editor_transfer_commands_setting(
            QStringLiteral("calculator"), QStringLiteral("gnome-calculator")));
    else if (caption == QLatin1String("Open NotePad"))
        outside::start_program(
            editor_transfer_commands_setting(QStringLiteral("notepad"), QStringLiteral("gedit")));
    else if (caption == QLatin1String("Open Device Manager"))
        receiver::open_device_manager();
    else if (caption == QLatin1String("Open Backup Folder"))
        outside::open_folder(g_data_folder + QStringLiteral("/Backup"));
    else if (caption == QLatin1String("Open Data Folder"))
        outside::open_folder(g_data_folder);
    else if (caption == QLatin1String("DEC HEX Converter") && g_tool_windows.calc)
        g_tool_windows.calc();
    else if (caption == QLatin1String("Open USB Drivers Folder"))
        open_usb_drivers_folder();
    else if (caption == QLatin1String("Open Default File"))
        open_default_file();
    else if (caption == QLatin1String("Reset VC"))
        reset_vc_settings();
}

void frm_editor::open_usb_drivers_folder() {
    // Model code 101 uses a fixed folder name. Every other model uses g_product_name with its
    // spaces removed, so "A B" becomes "AB".
    const QString product = g_model_code == 101 ? QStringLiteral("VelkDV1PRO")
                                                : QString(g_product_name).remove(u' ');
    const QString folder = platform::program_files_folder() + QStringLiteral("/Tarvik/") +
                           product + QStringLiteral("/USB driver");
    outside::open_folder(folder);
}

void frm_editor::open_default_file() {
    // With unsaved edits, Cancel stops here and Yes must save successfully before anything is
    // loaded. No loads without saving.
    if (g_doc_modified == 1) {
        const int answer =
            platform::msgbox(QStringLiteral("Current data is not saved, Save now?"),
                             platform::kMsgYesNoCancel, QStringLiteral("Save File?"));
        if (answer == platform::kAnswerCancel) return;
        // A save that was cancelled or failed keeps the edits in the grids.
        if (answer == platform::kAnswerYes && !mnu_save_Click()) return;
    }
    // A default file that cannot be read has said why and changed nothing:
    // the edits in the grids stay marked as unsaved.
    if (!open_file(platform::program_folder() +
                   QStringLiteral("/Profile data/velk260_default_USA.hmf")))
        return;
    // The default data is a start for a file of the user's own, never saved
    // over the template.
    g_file_name.clear();
    // The freshly loaded default data has nothing unsaved.
    g_doc_modified = 0;
}

void frm_editor::reset_vc_settings() {
    const int answer = platform::msgbox(
        QStringLiteral("Please confirm reset of VC settings. All defaults will be restored."),
        platform::kMsgYesNo);
    // Confirmation comes first. For model codes other than 125 and 260, a confirmed reset still
    // writes nothing and does not beep.
    if (answer != platform::kAnswerYes) return;
    if (g_model_code != 125 && g_model_code != 260) return;
    const QString vc = QStringLiteral("vc");
    // Writes six default values into the "vc" section.
    for (const auto& [name, value] :
         {std::pair{"vc125left", "100"}, std::pair{"vc125top", "100"}, std::pair{"vccom", "0"},
          std::pair{"vc_resume", "0"}, std::pair{"VC_option2", "0"}, std::pair{"rec_auto", "0"}})
        basRegistry::save_setting(QLatin1String(name), QLatin1String(value), vc);
    basRegistry::save_setting(QStringLiteral("usbporttext"), QStringLiteral("select"),
                              QStringLiteral("com"));
    basRegistry::save_setting(QStringLiteral("vccom"), QStringLiteral("0"),
                              QStringLiteral("vcstart"));
    platform::beep();
}

void frm_editor::mnu_rrlink_Click(int index) {
    const QAction* entry = mnu_rrlink[index];
    if (!entry) return;
    QString host = basRegistry::get_setting(QStringLiteral("directory_web_host"),
                                            QStringLiteral("https://www.radioreference.comx"),
                                            QStringLiteral("general"));
    // A trailing slash is dropped so that joining the host and the page path gives exactly one
    // slash.
    if (host.endsWith(QLatin1Char('/'))) host.chop(1);
    QString page;
    // Only these two captions have a page; any other entry returns without opening anything.
    if (entry->text() == QLatin1String("Marine Frequencies"))
        page = QStringLiteral("/db/aid/7748");
    else if (entry->text() == QLatin1String("Rail Frequencies"))
        page = QStringLiteral("/db/aid/7747");
    else
        return;
    // Without a host the path alone is no address.
    outside::open_page(host.trimmed().isEmpty() ? QString() : host + page,
                       QStringLiteral("the directory service's web site"));
}

// Registers the menu commands. Each Tools path gets a lambda that scans slots 0 to 12 of
// mnu_tools1 and calls mnu_tools1_Click for every slot whose caption gives that path.
void frm_editor::bind_transfer_commands() {
    set_menu_command(QStringLiteral("Scanner > Download from Scanner"),
                     [this] { mnu_scan_down_Click(); });
    set_menu_command(QStringLiteral("Scanner > Upload to Scanner"),
                     [this] { mnu_scan_upload_Click(); });
    QStringList tools = {"Open Calculator",  "Open NotePad",     "Open Device Manager",
                         "Open Backup Folder", "Open Data Folder", "Open USB Drivers Folder",
                         "Open Default File", "Reset VC"};
    // The converter command is registered only when the calc callback exists at binding time.
    if (g_tool_windows.calc) tools << QStringLiteral("DEC HEX Converter");
    for (const QString& caption : tools) {
        const QString path = QStringLiteral("Tools > ") + caption;
        set_menu_command(path, [this, path] {
            for (int i = 0; i <= 12; ++i)
                if (mnu_tools1[i] && QStringLiteral("Tools > ") + mnu_tools1[i]->text() == path)
                    mnu_tools1_Click(i);
        });
    }
    // The directory links go through one indexed handler, which passes the entry's index to
    // mnu_rrlink_Click.
    set_menu_handler(QStringLiteral("mnu_rrlink"), [this](int index) { mnu_rrlink_Click(index); });
}
