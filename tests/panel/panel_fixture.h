#pragma once
// A control panel on a fresh home folder with model 101 set up, and the data
// folder in that home. The panel is shown; the test clock runs fast.

#include "directory/frm_rr_search.h"
#include "mainwindow/fresh_home_fixture.h"
#include "mainwindow/main_state.h"
#include "panel/frm_vfo_dv1.h"
#include "panel/frm_vfo_log.h"
#include "panel/mod_wave.h"
#include "panel/panel_clock.h"
#include "platform/timer.h"
#include "receiver/frm_ardv1_directcommand.h"
#include "receiver/frm_extender.h"
#include "support/event_wait.h"
#include "support/model101.h"
#include "support/qstring_printer.h"
#include "support/time_limits.h"

#include <QComboBox>
#include <QPushButton>
#include <QPointer>
#include <QTest>
#include <array>

class PanelTest : public FreshHomeTest {
protected:
    void SetUp() override {
        FreshHomeTest::SetUp();
        model101.set_up();
        old_data_folder_ = g_data_folder;
        old_folders_ = {g_appdata_folder, g_recordings_folder, g_settings_folder};
        g_data_folder = home() + QStringLiteral("/data");
        QDir().mkpath(g_data_folder);
        g_appdata_folder = home() + QStringLiteral("/appdata");
        g_settings_folder = g_appdata_folder + QStringLiteral("/Velk/Velk DV1");
        g_recordings_folder = home() + QStringLiteral("/recordings/Velk DV1");
        QDir().mkpath(g_settings_folder);
        g_rec_disabled = 0;
        g_panel_clock = [] { return QDateTime(QDate(2026, 12, 12), QTime(22, 5, 9)); };
        platform::set_clock_factor(clock_factor());
    }
    void TearDown() override {
        // The frequency search window a button opened goes with the test.
        if (frm_rr_search* w = frm_rr_search::instance()) {
            w->close();
            EXPECT_TRUE(testing_support::wait_for(
                [] { return frm_rr_search::instance() == nullptr; }, 5000));
        }
        close_panel();
        // The logger, the search-range extender and the direct-command window
        // outlive the panel (the program unloads them at its shutdown); each
        // test starts with none, so no window shows what an earlier test's
        // data folder held. The extender goes by its own "Close".
        frm_vfo_log::unload_window();
        if (QPointer<frm_extender> ext = frm_extender::loaded()) {
            QTest::mouseClick(ext->Command1, Qt::LeftButton);
            EXPECT_TRUE(testing_support::wait_for([&ext] { return ext.isNull(); }, 5000));
        }
        frm_ardv1_directcommand::unload_window();
        g_rec_disabled = 0;
        platform::set_clock_factor(1.0);
        g_panel_clock = nullptr;
        g_data_folder = old_data_folder_;
        g_appdata_folder = old_folders_[0];
        g_recordings_folder = old_folders_[1];
        g_settings_folder = old_folders_[2];
        FreshHomeTest::TearDown();
    }
    virtual double clock_factor() const { return 0.2; }

    frm_vfo_dv1* open_panel() {
        panel = new frm_vfo_dv1;
        panel->show();
        // The port list is filled just after the load.
        EXPECT_TRUE(
            testing_support::wait_for([this] { return panel->Combo3->count() == 99; }, 5000));
        return panel;
    }
    void close_panel() {
        if (!panel) return;
        panel->close();
        EXPECT_TRUE(testing_support::wait_for([this] { return panel.isNull(); }, 5000));
    }

    testing_support::Model101 model101;
    QPointer<frm_vfo_dv1> panel;

private:
    QString old_data_folder_;
    std::array<QString, 3> old_folders_;
};
