// The Help menu and the check of the maker's status page: the page is
// fetched once per arming of Timer2, its firmware versions and counters are
// shown, and a newer program version is offered for download.

#include "mainwindow/frm_editor.h"

#include "core/bas_registry.h"
#include "core/manual.h"
#include "core/model_state.h"
#include "core/specialfolders.h"
#include "mainwindow/outside_openers.h"
#include "mainwindow/status_page.h"
#include "platform/dialogs.h"
#include "platform/http_client.h"
#include "platform/numbers.h"
#include "platform/shell.h"
#include "platform/sound.h"
#include "platform/timer.h"

#include <QAction>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>

namespace {

// How long the status-page fetch waits for the maker's host.
constexpr int kStatusPageTimeoutMs = 15000;

// Picks the USB driver folder under the program-files folder by g_model_code. Codes 75, 125, 260,
// 370 and 5001 use the product's own folder plus "/USB driver", code 1030 uses the product folder
// itself, and codes 100 and 404 share one folder. Any other code returns an empty string, which
// help_command reports as "no folder known".
QString driver_folder() {
    const QString programs = specialfolders::get_special_folder(specialfolders::kProgramFiles);
    switch (g_model_code) {
    case 101:
        return programs + QStringLiteral("/Tarvik/VelkDV1/USB driver");
    case 75:
    case 125:
    case 260:
    case 370:
    case 5001:
        return programs + QStringLiteral("/Tarvik/") + g_product_name +
               QStringLiteral("/USB driver");
    case 100:
    case 404:
        return programs + QStringLiteral("/Tarvik/Velk404/USB driver");
    case 1030:
        return programs + QStringLiteral("/Tarvik/") + g_product_name;
    default:
        return QString();
    }
}

// Lines within a group end in a bare '\r', and each group ends in "\r\n". The P25 line after A/F
// is added only when g_has_mode_p25 is set.
QString shortcut_text() {
    QString text = QStringLiteral("You can use these shortcuts in the grid editor:\r\n");
    for (const char* line : {" 0 = Off", " 1 = On", " F = Off", " N = On"})
        text += QLatin1String(line) + QLatin1Char('\r');
    text += QStringLiteral("\r\n");
    for (const char* line : {" C = CTCSS", " D = DCS", " P = P25"})
        text += QLatin1String(line) + QLatin1Char('\r');
    text += QStringLiteral("\r\n");
    for (const char* line : {" A = AM", " F = FM"})
        text += QLatin1String(line) + QLatin1Char('\r');
    if (g_has_mode_p25) text += QStringLiteral(" P = P25\r");
    return text + QStringLiteral("\r\n");
}

} // namespace

// rt1 stays hidden and only holds the fetched page text. Its textChanged signal runs rt1_Change,
// so filling rt1 is what triggers parsing. Labels 13 and 14 are made only if lbl_general does not
// already have them, and Timer2's tick is routed to Timer2_Timer.
void frm_editor::create_help_controls() {
    Inet1 = new platform::HttpClient(this);
    Inet2 = new platform::HttpClient(this);
    Inet3 = new platform::HttpClient(this);
    QWidget* panel = object[6] ? object[6] : this;
    rt1 = new QTextEdit(panel);
    rt1->setObjectName(QStringLiteral("rt1"));
    rt1->hide();
    connect(rt1, &QTextEdit::textChanged, this, [this] { rt1_Change(); });
    for (int i = 0; i <= 1; ++i) {
        auto* box = new QLineEdit(panel);
        box->setObjectName(QStringLiteral("txt_firmware(%1)").arg(i));
        // The status page's values are kept, not shown: no view of this
        // window has the tab they sit on.
        box->hide();
        txt_firmware.set(i, box);
    }
    for (int i = 13; i <= 14; ++i) {
        if (lbl_general.has(i)) continue;
        auto* label = new QLabel(panel);
        label->setObjectName(QStringLiteral("lbl_general(%1)").arg(i));
        label->hide();
        lbl_general.set(i, label);
    }
    if (Timer2) Timer2->on_timer = [this] { Timer2_Timer(); };
}

void frm_editor::bind_help_commands() {
    set_menu_handler(QStringLiteral("mnu_about"), [this](int index) { mnu_about_Click(index); });
}

// --- the status page ---------------------------------------------------------------

void frm_editor::Timer2_Timer() {
    // The timer is switched off first, so each arming by help_command leads to exactly one fetch.
    if (Timer2) Timer2->setEnabled(false);
    rt1->clear();
    Inet1->cancel();
    // Without a host in the settings there is nothing to ask; a user who
    // asked is told so, the automatic check at start-up stays silent.
    const QString url = status_page::page_url(status_page::status_page_path(g_model_code));
    if (url.isEmpty()) {
        // m_user_update_check is set to 1 by the Help menu's update entries. Nothing here resets
        // it, so later checks also report.
        if (m_user_update_check == 1)
            platform::msgbox(QStringLiteral("Cannot check for updates: no update address is set "
                                            "(setting \"%1\").")
                                 .arg(QLatin1String(status_page::kHostSetting)));
        return;
    }
    // The fetch blocks for up to kStatusPageTimeoutMs (15 s). A failed fetch leaves rt1 empty, and
    // nothing is shown.
    const platform::HttpResult page = Inet1->get(url, kStatusPageTimeoutMs);
    // Setting the text fires textChanged, which runs rt1_Change on the new page.
    if (page.ok) rt1->setPlainText(platform::http_text(page.body));
    if (isVisible()) activateWindow();
}

void frm_editor::rt1_Change() {
    // Each parsed value is optional. A field or label changes only when the page supplies that
    // value, so missing values keep their old text.
    const status_page::PageInfo info =
        status_page::parse(rt1->toPlainText(), status_page::running_version());
    if (info.firmware_us) txt_firmware[0]->setText(*info.firmware_us);
    if (info.firmware_eu) txt_firmware[1]->setText(*info.firmware_eu);
    if (info.version_check) lbl_general[13]->setText(platform::num_text(*info.version_check));
    if (info.last_update) lbl_general[14]->setText(platform::num_text(*info.last_update));
    // A page with no latest-version entry ends here silently, even for a user-asked check.
    if (!info.has_latest_version) return;
    if (!info.newer_available) {
        if (m_user_update_check == 1)
            platform::msgbox(QStringLiteral("You are running the latest release."));
        // The beep also sounds for the start-up check, where the message is skipped.
        platform::beep();
        return;
    }
    if (platform::msgbox(QStringLiteral("A new version is now available!\rClick OK to open the "
                                        "download page.\r"),
                         platform::kMsgOkCancel) != platform::kAnswerOk)
        return;
    platform::open_url(status_page::page_url(status_page::download_page_path(g_model_code)));
    // Runs only after OK, once the download page has been handed to the browser.
    close(); // the normal shutdown, with its save question
}

// --- Help menu ----------------------------------------------------------------------

void frm_editor::mnu_about_Click(int index) {
    // A missing entry gives an empty caption, which falls through to "Menu item not defined".
    const QAction* entry = mnu_about[index];
    help_command(entry ? entry->text() : QString());
}

// Dispatch goes by the entry's visible caption text, so renaming a menu entry stops its command.
void frm_editor::help_command(const QString& caption) {
    if (caption == QLatin1String("Open Software Manual")) {
        algmeen::open_manual();
    } else if (caption == QLatin1String("Check for Updates")) {
        m_user_update_check = 1;
        if (Timer2) Timer2->setEnabled(true);
    } else if (caption == QLatin1String("AutoCheck for Updates")) {
        // mnu_about[3] is taken to be the auto-check entry. Unchecking only clears the mark.
        // Checking it also starts a check now, just as "Check for Updates" does.
        QAction* entry = mnu_about[3];
        if (entry && entry->isChecked()) {
            entry->setChecked(false);
        } else {
            if (entry) entry->setChecked(true);
            m_user_update_check = 1;
            if (Timer2) Timer2->setEnabled(true);
        }
    } else if (caption == QLatin1String("Shortcuts Overview")) {
        platform::msgbox(shortcut_text());
    } else if (caption == QLatin1String("Open Drivers Folder")) {
        const QString folder = driver_folder();
        if (folder.isEmpty())
            platform::msgbox(QStringLiteral("No USB driver folder is known for ") +
                                 g_product_name + QLatin1Char('.'),
                             platform::kMsgOkOnly | platform::kMsgExclamation);
        else
            outside::open_folder(folder);
    } else if (caption == QLatin1String("Facebook")) {
        // The page address comes from the settings, with an empty default. open_page is given a
        // description to use when it names the page.
        const QString page = basRegistry::get_setting(
            QLatin1String(status_page::kSocialPageSetting), QString(), QString());
        outside::open_page(page, QStringLiteral("the Facebook page"));
    } else if (caption == QLatin1String("About")) {
        platform::msgbox(g_product_name + QLatin1Char(' ') + g_receiver_name +
                         QStringLiteral("\r\nCopyright (c) %1 Tarvik. All rights reserved.\r\n")
                             .arg(QDate::currentDate().year()) +
                         g_version_text);
    } else {
        platform::msgbox(QStringLiteral("Menu item not defined"));
    }
}
