#pragma once
// A model-101 main window as the start-up leaves it for the file, backup and
// edit commands: 41 laid-out bank grids, the search-range grid, the staging
// grids, the Frequencies view of bank 0, a data folder and a settings store
// of its own, and the backup clock stopped at 14:05:09 on 11 December 2026.

#include "bank_grids_setup.h"
#include "fresh_home_fixture.h"

#include "core/column_sets.h"
#include "core/model_state.h"
#include "core/recent_files.h"
#include "core/reference_tables.h"
#include "grid/grid_layouts.h"
#include "grid/grid_primitives.h"
#include "grid/grid_state.h"
#include "mainwindow/backup_files.h"
#include "mainwindow/file_dialog.h"
#include "mainwindow/frm_editor.h"
#include "mainwindow/main_state.h"
#include "mainwindow/tool_windows.h"
#include "platform/flex_grid.h"
#include "platform/sound.h"
#include "platform/status_bar.h"
#include "support/model101.h"
#include "support/scripted_dialogs.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

#include <memory>

class EditorTest : public FreshHomeTest {
protected:
    static QDateTime fixed_time() { return QDateTime(QDate(2026, 12, 11), QTime(14, 5, 9)); }

    void SetUp() override {
        FreshHomeTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        testing_support::Model101::set_up();
        g_col_alpha = QStringLiteral("Alpha Tag");
        g_col_lockout = QStringLiteral("Pass");
        g_bank_grid_bound = 40;
        g_has_trunking = false;
        g_global_bank_names = false;
        g_bank_number_base = 0;
        for (int i = 0; i <= 40; ++i) {
            g_bank_names[i] = QStringLiteral("Bank %1").arg(i);
            g_bank_enabled[i] = QStringLiteral("1");
        }
        g_data_folder = dir.filePath(QStringLiteral("data"));
        QDir().mkpath(g_data_folder + QStringLiteral("/Backup"));
        backups::g_backup_clock = [] { return fixed_time(); };
        g_tool_windows = ToolWindows{};
        link_tools();

        form.reset(create_main_form());
        lay_out_bank_grids(form.get(), 40);
        scanners::setup_search_range_grid(form->limgrid[0]);
        scanners::setup_channel_file_grid(g_channels_per_bank, form->savegrid);
        scanners::setup_channel_file_grid(g_channels_per_bank, form->opengrid);
        g_current_bank = 0;
        g_current_conv_grid = 0;
        g_current_trunk_grid = -1;
        g_current_search_view = -1;
        g_current_tv_grid = -1;
        g_current_grid = bank(0);
        form->Label2[1]->setText(QStringLiteral("FREQ"));
        g_file_name.clear();
        g_dialog_file_title.clear();
        g_recent_files = {};
        g_options = {};
        g_doc_modified = 0;
        g_closing = 0;
        platform::reset_sound_counters();
    }
    void TearDown() override {
        form.reset();
        g_current_grid = nullptr;
        backups::g_backup_clock = nullptr;
        g_tool_windows = ToolWindows{};
        g_file_name.clear();
        g_recent_files = {};
        g_options = {};
        g_doc_modified = 0;
        g_closing = 0;
        g_data_folder.clear();
        FreshHomeTest::TearDown();
    }

    // Fills g_tool_windows before the window binds its menus (none here: the
    // tools' windows are not linked in).
    virtual void link_tools() {}

    FlexGrid* bank(int b) const { return form->convgrid[b]; }
    QString path(const QString& name) const { return dir.filePath(name); }
    QString backup_folder() const { return g_data_folder + QStringLiteral("/Backup"); }
    QStringList backups_written() const {
        return QDir(backup_folder()).entryList({QStringLiteral("*.hmf")}, QDir::Files);
    }
    // A used line in row `row` of bank `b`.
    void put(int b, int row, const QString& freq, const QString& tag = QString()) {
        bank(b)->setTextMatrix(row, 1, freq);
        bank(b)->setTextMatrix(row, 2, tag);
    }
    QString freq(int b, int row) const { return bank(b)->TextMatrix(row, 1); }
    QString status() const { return form->StatusBar1->Panels(1).Text(); }
    // Saves the banks to a file of the test folder without touching the
    // document's state.
    QString save_copy(const QString& name) {
        QString file = path(name);
        const int modified = g_doc_modified;
        EXPECT_TRUE(form->save_data_file(file, true));
        g_doc_modified = modified;
        return file;
    }

    testing_support::Model101 model101;
    std::unique_ptr<frm_editor> form;
    QTemporaryDir dir;
};
