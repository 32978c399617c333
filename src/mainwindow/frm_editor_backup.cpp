// Backups of the memory image (timed, on request, at exit) and the closing of
// the main window: the save question, the clean-up of temporary files, the
// exit backup and the settings the next start-up reads.

#include "mainwindow/frm_editor.h"

#include "core/bas_registry.h"
#include "core/model_state.h"
#include "core/recent_files.h"
#include "core/specialfolders.h"
#include "grid/grid_primitives.h"
#include "mainwindow/backup_files.h"
#include "mainwindow/main_state.h"
#include "platform/dialogs.h"
#include "platform/flex_grid.h"
#include "platform/http_client.h"
#include "platform/timer.h"
#include "platform/twips.h"
#include "platform/wait_pointers.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>

#include <initializer_list>

namespace {

QString bool_text(bool on) {
    return on ? QStringLiteral("True") : QStringLiteral("False");
}

bool ticked(const QAction* entry) {
    return entry && entry->isChecked();
}

void save_root(const QString& name, const QString& value) {
    basRegistry::save_setting(name, value, QString());
}

void save_col_widths(const FlexGrid* grid, const QString& prefix) {
    if (!grid) return;
    for (int c = 1; c < grid->Cols(); ++c)
        basRegistry::save_setting(prefix + QString::number(c), QString::number(grid->ColWidth(c)),
                                  QStringLiteral("colwidth"));
}

// Deletes the files of a folder that match the pattern; missing ones are no
// error.
void delete_matching(const QString& folder, const QString& pattern) {
    QDir dir(folder);
    for (const QString& name : dir.entryList({pattern}, QDir::Files))
        dir.remove(name);
}

// Some bank grid 0 .. g_bank_count - 1 has a frequency.
bool banks_hold_data(const frm_editor& form) {
    for (int bank = 0; bank < g_bank_count; ++bank)
        if (FlexGrid* grid = form.convgrid[bank])
            if (!gridedit::grid_has_no_data(grid)) return true;
    return false;
}

} // namespace

// --- backups ----------------------------------------------------------------------

void frm_editor::write_backup() {
    QDir().mkpath(backups::backup_folder());
    QString path = backups::backup_path();
    const int modified = g_doc_modified;
    save_data_file(path, true);
    g_doc_modified = modified; // a backup never counts as saving the user's file
}

void frm_editor::save_backup() {
    if (!banks_hold_data(*this)) return;
    platform::BusyPointer busy(this);
    write_backup();
}

void frm_editor::Timer6_Timer() {
    if (is_model({1030, 1031, 5001})) return;
    if (++m_backup_ticks <= 10) return;
    m_backup_ticks = 0;
    save_backup();
}

// --- shutdown ---------------------------------------------------------------------

void frm_editor::closeEvent(QCloseEvent* event) {
    bool cancel = false;
    Form_QueryUnload(cancel, 0);
    if (cancel) {
        event->ignore();
        return;
    }
    event->accept();
    Form_Unload();
}

void frm_editor::Form_QueryUnload(bool& cancel, int /*unload_mode*/) {
    for (platform::HttpClient* fetch : {Inet1, Inet2, Inet3})
        if (fetch) fetch->cancel();

    if (g_doc_modified == 1) {
        const int answer = platform::msgbox(QStringLiteral("Data is not saved, Save now?"),
                                            platform::kMsgYesNoCancel, QStringLiteral("Save File?"));
        if (answer == platform::kAnswerCancel) {
            cancel = true;
            return;
        }
        // Yes asked for the data to be saved: a save the user cancelled in
        // the file dialog, or one that could not be written, keeps the
        // program open with the edits, so that nothing is lost unannounced.
        if (answer == platform::kAnswerYes && !mnu_save_Click()) {
            cancel = true;
            return;
        }
    }

    kill_tempies(QStringLiteral("all"), 0);
    if (!g_temp_folder.isEmpty()) QDir().rmdir(g_temp_folder); // only when empty
    if (!g_settings_folder.isEmpty())
        specialfolders::delete_folder_tree(g_settings_folder + QStringLiteral("/temp"));

    const QString folder = backups::backup_folder();
    if (backups::count_backups(folder) > backups::kBackupLimit &&
        platform::msgbox(QStringLiteral("backup folder is full, ok to delete older backup files?"),
                         platform::kMsgYesNo) == platform::kAnswerYes)
        backups::delete_oldest_backups(folder, backups::kBackupsKept);

    if (!is_model({1030, 1031, 5001})) {
        platform::BusyPointer busy(this);
        write_backup();
    }

    for (int i = 0; i <= 3; ++i)
        basRegistry::save_setting(QStringLiteral("lastfiles") + QString::number(i),
                                  g_recent_files[0][static_cast<std::size_t>(i)],
                                  QStringLiteral("files"));

    // The transfer logs of model 260, which that model writes into the data
    // folder. No other model writes them, and there the same names can be
    // the user's own files (the file dialogs open in this folder).
    if (!g_data_folder.isEmpty() && g_model_code == 260) {
        delete_matching(g_data_folder, QStringLiteral("260*.txt"));
        QFile::remove(g_data_folder + QStringLiteral("/vcsendlog.txt"));
    }

    if (Timer2) Timer2->setEnabled(false);
    if (Timer3) Timer3->setEnabled(false);

    save_root(QStringLiteral("checkupdates"), bool_text(ticked(mnu_about[3])));
    // The position is the frame's (what move() restores at start-up); the size
    // is the client area's (what resize() restores).
    const QRect placement = geometry();
    save_root(QStringLiteral("wleft"), QString::number(platform::px_to_twips(pos().x())));
    save_root(QStringLiteral("wtop"), QString::number(platform::px_to_twips(pos().y())));
    save_root(QStringLiteral("wwidth"), QString::number(platform::px_to_twips(placement.width())));
    save_root(QStringLiteral("wheight"),
              QString::number(platform::px_to_twips(placement.height())));
    save_root(QStringLiteral("wstate"), QString::number(isMinimized() ? 1 : isMaximized() ? 2 : 0));
    if (g_browser_width < 250) g_browser_width = 250;
    save_root(QStringLiteral("browser_show"), bool_text(ticked(mnu_browser[0])));
    save_root(QStringLiteral("dark_theme"), bool_text(ticked(mnu_browser[3])));
    save_root(QStringLiteral("browser_left"), QString::number(g_browser_width));
    basRegistry::save_setting(QStringLiteral("sub_model"), QString::number(g_sub_model),
                              QStringLiteral("com"));
    if (g_model_code == 96)
        basRegistry::save_setting(QStringLiteral("model"),
                                  QString::number(g_variant_model96 ? 1 : 0),
                                  QStringLiteral("com"));
    if (is_model({1030, 1031}))
        for (int i = 0; i <= 99; ++i)
            basRegistry::save_setting(QStringLiteral("bankenabled") + QString::number(i),
                                      g_bank_enabled[static_cast<std::size_t>(i)],
                                      QStringLiteral("r30banks"));
    for (int i = 1; i <= 50; ++i)
        basRegistry::save_setting(QStringLiteral("optie") + QString::number(i),
                                  g_options[static_cast<std::size_t>(i)],
                                  QStringLiteral("options"));

    wijd_opslaan();
    save_col_widths(convgrid[0], QStringLiteral("ccol_width"));
    if (g_has_trunking) save_col_widths(trunkgrid[0], QStringLiteral("tcol_width"));
    if (g_has_search_banks) save_col_widths(limgrid[0], QStringLiteral("lcol_width"));

    // The other windows go first; one that refuses ends the round (the
    // program closes all the same when this window goes).
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window == this || !window->isVisible() || window->windowType() == Qt::Popup) continue;
        if (!window->close()) break;
    }

    g_closing = 1;
}
