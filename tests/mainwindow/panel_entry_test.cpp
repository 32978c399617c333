/*
 * These tests cover the Scanner > Virtual Control entry and the panel window it opens. The entry
 * shows one panel and shows the same one again, the demo entry replaces it with a new panel, and
 * unloading the main form saves the panel's hit log. For each test, the fixture points the appdata
 * and settings folders into a temporary directory and restores them afterwards. Each test makes
 * the entry visible before triggering it.
 */
#include "main_window_fixture.h"

#include "panel/frm_vfo_dv1.h"
#include "panel/frm_vfo_log.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <utility>

class PanelEntryTest : public MainWindowTest {
protected:
    // The hit logger keeps its file in the settings folder: one of the test's own.
    void SetUp() override {
        // If the temporary directory could not be made, the test stops before any global folder
        // has been changed.
        ASSERT_TRUE(folders_.isValid());
        saved_ = {g_appdata_folder, g_settings_folder};
        g_appdata_folder = folders_.path();
        g_settings_folder = folders_.path() + QStringLiteral("/tarvik/Velk DV1");
        // Runs after the folders are redirected, so the base setup already sees the test's own
        // folders.
        MainWindowTest::SetUp();
    }
    void TearDown() override {
        // Panels are unloaded first, while the form is still there to do it.
        form->unload_panel_windows();
        MainWindowTest::TearDown();
        g_appdata_folder = saved_.first;
        g_settings_folder = saved_.second;
    }

private:
    QTemporaryDir folders_;
    std::pair<QString, QString> saved_;
};

TEST_F(PanelEntryTest, ScannerVirtualControlShowsThePanelThatIsUp) {
    QAction* entry = form->menu_entry("Scanner > Virtual Control");
    ASSERT_NE(entry, nullptr);
    entry->setVisible(true); // as the start-up shows it for model 101
    EXPECT_TRUE(entry->isEnabled());
    entry->trigger();
    ASSERT_FALSE(g_vfo_dv1.isNull());
    frm_vfo_dv1* first = g_vfo_dv1;
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(g_vc_panel_open, 1) << "the panel marks itself open however it was opened";
    // A second trigger must show the same panel, not make a new one.
    entry->trigger();
    EXPECT_EQ(g_vfo_dv1.data(), first);
}

TEST_F(PanelEntryTest, TheControlPanelEntryStartsANewPanel) {
    form->menu_entry("Scanner > Virtual Control")->setVisible(true);
    form->menu_entry("Scanner > Virtual Control")->trigger();
    QPointer<frm_vfo_dv1> first = g_vfo_dv1.data();
    // The demo entry destroys the old panel, which is why the QPointer goes null. The open count
    // stays at 1 rather than becoming 2.
    form->click_menu(form->mnu_demo);
    EXPECT_TRUE(first.isNull());
    ASSERT_FALSE(g_vfo_dv1.isNull());
    EXPECT_TRUE(g_vfo_dv1->isVisible());
    EXPECT_EQ(g_vc_panel_open, 1);
    form->unload_panel_windows();
    EXPECT_TRUE(g_vfo_dv1.isNull());
    EXPECT_EQ(g_vc_panel_open, 0);
}

TEST_F(PanelEntryTest, ClosingTheProgramWithThePanelUpSavesTheHitLog) {
    form->menu_entry("Scanner > Virtual Control")->setVisible(true);
    form->menu_entry("Scanner > Virtual Control")->trigger();
    frm_vfo_log* logger = frm_vfo_log::loaded();
    ASSERT_NE(logger, nullptr) << "the panel loads the logger";
    EXPECT_FALSE(logger->isVisible());
    QString hit = "Log,0145.50000,Tag,40,FM,12.5k,15k,,,,---,xxx1xxx,VFO A,22:05:09,12-12-2026";
    logger->addlijn(hit, 0);
    form->Form_Unload();
    EXPECT_EQ(frm_vfo_log::loaded(), nullptr);
    // The saved log must be in the settings folder, and its first four fields are written quoted.
    EXPECT_FALSE(QFile::exists(g_appdata_folder + "/loggrid.ini")) << "not at the folder's root";
    QFile ini(g_settings_folder + "/loggrid.ini");
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_TRUE(ini.readLine().startsWith("\"Log\",\"0145.50000\",\"Tag\",\"40\""));
}
