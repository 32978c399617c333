// The start-up of the main window from an empty and from a filled settings
// store, the splash window, and the temp-file cleanup.

#include "started_window_fixture.h"
#include "support/event_wait.h"

#include "core/bas_registry.h"
#include "core/model_state.h"
#include "core/recent_files.h"
#include "mainwindow/frm_editor.h"
#include "mainwindow/frm_splash.h"
#include "mainwindow/main_state.h"
#include "platform/flex_grid.h"
#include "platform/status_bar.h"
#include "platform/timer.h"
#include "platform/twips.h"
#include "platform/window_placement.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTabBar>
#include <QTest>

#include <memory>

namespace {

// Builds the window from an empty settings store and checks what the start-up alone set up:
// splash, placement, bank grids, menus, folders, options and timers.
TEST_F(StartupTest, FreshStartBuildsTheWindowFoldersAndMenus) {
    // start() runs Form_Load, notes in armed[] which of Timer1..Timer6 it enabled, and then
    // disables them all, so the armed checks below show the start-up's choice and no timer fires
    // during the test.
    start();

    // The splash is up with its texts, and goes once the event loop runs.
    frm_Splash* splash = frm_Splash::current();
    // The splash is looked up before any events run; the ASSERT stops the test here, because the
    // lines below read through the pointer.
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->lblProductName->text(), QStringLiteral("> Velk DV1"));
    EXPECT_EQ(splash->lblCompanyProduct[0]->text(), QStringLiteral("Software Suite"));
    EXPECT_EQ(splash->lblCompanyProduct[2]->text(), QStringLiteral("> for AOR AR-DV1/3"));
    EXPECT_EQ(splash->lblVersion->text(), QStringLiteral("> Version: 1.8 build 005"));
    EXPECT_TRUE(splash->windowFlags() & Qt::WindowStaysOnTopHint);
    // Waits up to 5000 ms for the splash to leave, which it does once the event loop runs.
    EXPECT_TRUE(testing_support::wait_for([&] { return frm_Splash::current() == nullptr; }, 5000));

    EXPECT_TRUE(form->isVisible());
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The window sits 100 twips right of and below the top-left corner of the screen's available
    // area, converted to pixels.
    EXPECT_EQ(form->pos(),
              screen.topLeft() + QPoint(platform::twips_to_px(100), platform::twips_to_px(100)));
    // As large as the screen: with its frame (title bar and borders) it
    // reaches the screen's right and bottom edges, and no further. The frame
    // is reckoned before the window is shown; the platform's own may be a
    // little narrower.
    const QRect framed(form->pos(), form->size().grownBy(platform::frame_margins(form.get())));
    // The framed right edge may fall short of the screen's right edge by up to 8 px and the bottom
    // by up to 40 px; for a right edge of 1279, any value from 1271 to 1279 passes.
    EXPECT_LE(framed.right(), screen.right());
    EXPECT_GE(framed.right(), screen.right() - 8);
    EXPECT_LE(framed.bottom(), screen.bottom());
    EXPECT_GE(framed.bottom(), screen.bottom() - 40);
    EXPECT_TRUE(screen.contains(form->frameGeometry())) << "the window lies whole on the screen";
    // The status bar, at the window's bottom, is on the screen.
    ASSERT_TRUE(form->StatusBar1->isVisible());
    // Both rectangles are in global coordinates: the status bar's top-left is mapped to the screen
    // and paired with its size.
    const QRect status(form->StatusBar1->mapToGlobal(QPoint(0, 0)), form->StatusBar1->size());
    EXPECT_TRUE(screen.contains(status))
        << "status bar at y " << status.y() << ".." << status.bottom() << ", screen ends at "
        << screen.bottom();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Velk DV1"));
    EXPECT_EQ(g_model_code, 101);
    EXPECT_EQ(g_col_lockout, QStringLiteral("Pass"));

    // 41 bank grids (40 banks and one more), each laid out.
    EXPECT_EQ(form->convgrid.count(), 41);
    // A count of 41 with an upper bound of 40 means indices 0..40, the range the loop below walks.
    EXPECT_EQ(form->convgrid.upper_bound(), 40);
    EXPECT_EQ(g_bank_grid_bound, 40);
    // The last bank is 39 while the grid bound is 40, so grid 40 is the one beyond the 40 banks.
    EXPECT_EQ(g_last_bank_index, 39);
    for (int i = 0; i <= 40; ++i) {
        ASSERT_NE(form->convgrid[i], nullptr) << i;
        EXPECT_EQ(form->convgrid[i]->Rows(), 51) << i;
        EXPECT_EQ(form->convgrid[i]->TextMatrix(0, 1), QStringLiteral("Frequency")) << i;
        // A column width of 0 hides the column from view.
        EXPECT_EQ(form->convgrid[i]->ColWidth(18), 0) << i; // the AR-DV1 has no attenuator
        EXPECT_EQ(g_bank_names[i], QStringLiteral("Bank %1").arg(i));
    }
    EXPECT_EQ(form->limgrid[0]->ColWidth(7), 0); // nor per search bank
    EXPECT_EQ(form->TabStrip1->count(), 41);
    EXPECT_EQ(form->savegrid->Cols(), 55);
    EXPECT_EQ(form->savegrid->Rows(), 51);

    // Menus: the DV1's sub-models with the AR DV1 ticked.
    QAction* dv1 = form->menu_entry(QStringLiteral("Setup > Scanner Model > AR DV1"));
    QAction* dv3 = form->menu_entry(QStringLiteral("Setup > Scanner Model > AR DV3"));
    ASSERT_TRUE(dv1 && dv3);
    EXPECT_TRUE(dv1->isChecked());
    EXPECT_FALSE(dv3->isChecked());
    EXPECT_TRUE(dv1->isVisible() && dv3->isVisible());
    // Entries 2..8 are hidden, leaving only 0 and 1, the AR DV1 and AR DV3, on the Scanner Model
    // menu.
    for (int i = 2; i <= 8; ++i)
        EXPECT_FALSE(form->mnu_setup_mod[i]->isVisible()) << i;
    EXPECT_TRUE(form->menu_entry(QStringLiteral("Scanner > Pass Frequencies"))->isVisible());
    EXPECT_FALSE(form->mnu_upb->isVisible());
    EXPECT_FALSE(form->mnu_demo->isVisible());
    EXPECT_EQ(form->mnu_edit[25]->text(), QStringLiteral("Copy Frequency to Alpha Tag"));
    EXPECT_TRUE(form->mnu_about[3]->isChecked()); // AutoCheck for Updates
    EXPECT_FALSE(form->mnu_browser[3]->isChecked());
    // No recent-file entry shows, since SetUp cleared g_recent_files and the store holds none.
    for (int i = 0; i <= 3; ++i)
        EXPECT_FALSE(form->mnu_last[i]->isVisible()) << i;

    // Folders under this test's home; the temp folder is set.
    const QString documents = home() + QStringLiteral("/Documents");
    EXPECT_EQ(g_data_folder, documents + QStringLiteral("/My Scanner Data Files/Velk DV1"));
    EXPECT_EQ(g_recordings_folder, documents + QStringLiteral("/My Scanner Recordings/Velk DV1"));
    EXPECT_EQ(g_settings_folder, home() + QStringLiteral("/.local/share/tarvik/Velk DV1"));
    EXPECT_EQ(g_temp_folder, g_settings_folder + QStringLiteral("/temp/"));
    // Each of these folders exists only if the start-up created it in the fresh home.
    for (const QString& folder :
         {g_data_folder, g_data_folder + QStringLiteral("/Backup"),
          g_data_folder + QStringLiteral("/debug"), g_recordings_folder, g_settings_folder,
          g_temp_folder, home() + QStringLiteral("/.local/share/tarvik/general")})
        EXPECT_TRUE(QDir(folder).exists()) << folder.toStdString();

    // Options, timers and the version mark.
    EXPECT_EQ(g_options[0], QStringLiteral("test"));
    EXPECT_EQ(g_options[1], QStringLiteral("1"));
    EXPECT_EQ(g_options[10], QStringLiteral("1"));
    EXPECT_EQ(g_options[2], g_data_folder);
    // armed[i] belongs to Timer(i+1); Timer4, armed[3], is not checked here.
    EXPECT_TRUE(armed[0]);  // toolbar re-enable
    EXPECT_TRUE(armed[1]);  // status-page check
    EXPECT_TRUE(armed[2]);  // wheel pump
    EXPECT_FALSE(armed[4]); // no auto-load
    EXPECT_TRUE(armed[5]);  // backup tick
    // The start-up writes the running version into the "general" section of the store.
    EXPECT_EQ(
        basRegistry::get_setting(QStringLiteral("version"), QString(), QStringLiteral("general")),
        QStringLiteral("1.8 build 005"));
    EXPECT_FALSE(g_dark_theme);
    EXPECT_EQ(g_browser_width, 3200);
}

// Every setting is stored before start(), because the start-up reads them while it runs.
TEST_F(StartupTest, StoredSettingsChooseSubModelRecentFilesAndAutoLoad) {
    store("sub_model", "1", "com");
    store("lastfiles1", "/data/a.hmf", "files");
    store("lastfiles3", "/data/b.hmf", "files");
    store("browser_left", "9000");
    store("checkupdates", "False");
    store("dark_theme", "True");
    store("optie4", "1", "options");
    start();

    EXPECT_EQ(g_sub_model, 1);
    EXPECT_FALSE(form->mnu_setup_mod[0]->isChecked());
    EXPECT_TRUE(form->mnu_setup_mod[1]->isChecked());
    EXPECT_EQ(form->convgrid[7]->ColWidth(18), 1000); // the AR-DV3's attenuator
    EXPECT_EQ(form->limgrid[0]->ColWidth(7), 1000);

    // Stored slots 1 and 3 show up as the first two menu entries, with no gap between them, and
    // the third stays empty.
    EXPECT_EQ(form->mnu_last[0]->text(), QStringLiteral("/data/a.hmf"));
    EXPECT_EQ(form->mnu_last[1]->text(), QStringLiteral("/data/b.hmf"));
    EXPECT_TRUE(form->mnu_last[2]->text().isEmpty());
    // The second recent entry holds the bare file name next to its full path.
    EXPECT_EQ(g_recent_files[1][1], QStringLiteral("b.hmf"));

    // The stored browser_left of 9000 does not come back as the width; 6000 is what the start-up
    // settles on.
    EXPECT_EQ(g_browser_width, 6000);
    EXPECT_TRUE(g_dark_theme);
    EXPECT_TRUE(form->mnu_browser[3]->isChecked());
    EXPECT_FALSE(form->mnu_about[3]->isChecked());
    // With checkupdates False, Timer2 stays off; optie4 arms Timer5, and the title announces the
    // auto-load.
    EXPECT_FALSE(armed[1]);
    EXPECT_TRUE(armed[4]);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("WAIT: Auto Loading File."));
}

// With optie6 set next to optie4, the auto-load is not armed, and a search.txt the user wrote
// survives the start-up byte for byte.
TEST_F(StartupTest, OptionSixHoldsTheAutoLoadAndTheUsersSearchFileIsKept) {
    store("optie4", "1", "options");
    store("optie6", "1", "options");
    const QString data = home() + QStringLiteral("/Documents/My Scanner Data Files/Velk DV1");
    ASSERT_TRUE(QDir().mkpath(data));
    const QByteArray mine = "Air band,118.000,137.000\r\n";
    {
        QFile f(data + QStringLiteral("/search.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(mine);
    }
    start();

    EXPECT_FALSE(armed[4]);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Velk DV1"));
    QFile f(data + QStringLiteral("/search.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), mine);
}

// Timer1 is disabled so the splash cannot close on its own; clicks on the version label and the
// picture leave it up, and only a click on Frame1 closes it.
TEST(SplashTest, ClosesOnAClickOnItsFrameOnly) {
    frm_Splash* splash = frm_Splash::show_splash();
    ASSERT_EQ(frm_Splash::current(), splash);
    splash->Timer1->setEnabled(false);
    QTest::mouseClick(splash->lblVersion, Qt::LeftButton);
    QTest::mouseClick(splash->Picture1, Qt::LeftButton);
    EXPECT_EQ(frm_Splash::current(), splash);
    QTest::mouseClick(splash->Frame1, Qt::LeftButton);
    EXPECT_EQ(frm_Splash::current(), nullptr);
}

class TempFilesTest : public FreshHomeTest {};

// The form is built without Form_Load, so only kill_tempies and the globals the test sets are in
// play.
TEST_F(TempFilesTest, KillTempiesClearsOnlyTmpFilesOfASetTempFolder) {
    frm_editor form;
    const QString saved_temp = g_temp_folder;
    const QString temp = home() + QStringLiteral("/temp/");
    QDir().mkpath(temp);
    // The working folder is switched to home so that here.tmp sits in it; a cleanup working on
    // relative paths would reach it there.
    const QString saved_cwd = QDir::currentPath();
    QDir::setCurrent(home());
    // Creates an empty file; an ASSERT failing inside the lambda returns only from the lambda.
    auto touch = [](const QString& path) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    };
    for (const char* name : {"temp/a.tmp", "temp/b.tmp", "temp/keep.txt", "here.tmp"})
        touch(home() + QLatin1Char('/') + QLatin1String(name));

    // No temp folder worked out: nothing anywhere is touched, the working
    // folder included.
    g_temp_folder.clear();
    // With g_temp_folder cleared, even "all" deletes nothing, and here.tmp in the working folder
    // remains.
    form.kill_tempies(QStringLiteral("all"), 0);
    EXPECT_TRUE(QFile::exists(home() + QStringLiteral("/here.tmp")));

    g_temp_folder = temp;
    // The "system" mode leaves a.tmp; only "all" removes the .tmp files, and only inside the temp
    // folder.
    form.kill_tempies(QStringLiteral("system"), 0);
    EXPECT_TRUE(QFile::exists(temp + QStringLiteral("a.tmp")));
    form.kill_tempies(QStringLiteral("all"), 0);
    EXPECT_FALSE(QFile::exists(temp + QStringLiteral("a.tmp")));
    EXPECT_FALSE(QFile::exists(temp + QStringLiteral("b.tmp")));
    EXPECT_TRUE(QFile::exists(temp + QStringLiteral("keep.txt")));
    EXPECT_TRUE(QFile::exists(home() + QStringLiteral("/here.tmp")));

    // Restores the working folder and the temp-folder global, so later tests find them as they
    // were.
    QDir::setCurrent(saved_cwd);
    g_temp_folder = saved_temp;
}

} // namespace
