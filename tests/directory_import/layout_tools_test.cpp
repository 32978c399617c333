// The import window's layout rules, XML file commands, web pages and bad
// data from the service.

#include "directory_import/import_fixture.h"

#include "core/specialfolders.h"
#include "platform/text_file.h"

#include <QDir>
#include <QFile>

using testing_support::FakeDirectoryServer;
using testing_support::ScriptedDialogs;
using testing_support::ShellRecorder;

TEST_F(ImportWindowTest, LayoutFollowsTheWindowSize) {
    ScriptedDialogs dialogs;
    open_window();
    // 9000 twips is under the width the window keeps. After the resize events run, the width must
    // come back to 11600 twips rather than stay at 9000.
    window->resize(platform::twips_to_px(9000), platform::twips_to_px(9000));
    QApplication::processEvents();
    EXPECT_EQ(window->width(), platform::twips_to_px(11600)); // snaps back
    window->resize(platform::twips_to_px(15000), platform::twips_to_px(10000));
    QApplication::processEvents();
    // The tab control fills the width less 330 twips and the height less 4960 twips. Both sides
    // are compared after a round trip through twips so the rounding matches the window's own
    // conversion. At 15000 twips wide, for example, the tab comes to about 14670 twips.
    EXPECT_EQ(window->SSTab1->width(),
              platform::twips_to_px(platform::px_to_twips(window->width()) - 330));
    EXPECT_EQ(window->SSTab1->height(),
              platform::twips_to_px(platform::px_to_twips(window->height()) - 4960));
    // Frame3 is laid directly under the tab, so any change to the tab's height moves it as well.
    EXPECT_EQ(window->Frame3->y(), window->SSTab1->y() + window->SSTab1->height());
    // The tab height is remembered here. A window height under the limit must leave this height as
    // it is rather than shrink it further.
    const int tab_height = window->SSTab1->height();
    window->resize(window->width(), platform::twips_to_px(5000)); // below 6000: unchanged
    QApplication::processEvents();
    EXPECT_EQ(window->SSTab1->height(), tab_height);
}

TEST_F(ImportWindowTest, XmlFilesLoadJoinedAndSaveWithOneLineEnd) {
    ScriptedDialogs dialogs;
    open_window();
    const QString in = g_rr_data_folder + QStringLiteral("/in.xml");
    // Three separate lines are written to disk. Loading is expected to join them with no separator
    // into g_xml_file_text.
    ASSERT_TRUE(platform::write_lines(
        in, {QStringLiteral("abc"), QStringLiteral("def"), QStringLiteral("ghi")}));
    dialogs.expect_open_file(in);
    window->LoadMenuItem_Click();
    EXPECT_EQ(g_xml_file_text, "abcdefghi");
    const QString out = g_rr_data_folder + QStringLiteral("/out.xml");
    // Saving writes the joined text back as one line with a single CR LF ending, whatever line
    // breaks the loaded file had.
    dialogs.expect_save_file(out);
    window->SaveMenuItem_Click();
    QFile file(out);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("abcdefghi\r\n"));
    // A cancelled open dialog must leave the text already loaded in place, not clear it.
    dialogs.expect_file_cancel(ScriptedDialogs::Kind::OpenFile);
    window->LoadMenuItem_Click();
    EXPECT_EQ(g_xml_file_text, "abcdefghi");
}

TEST_F(ImportWindowTest, WebPagesOpenOnTheDirectorysSiteThePublicOneUnlessSet) {
    ScriptedDialogs dialogs;
    open_connected();
    choose_county();
    {
        ShellRecorder shell;
        QTest::mouseClick(window->Command7[3], Qt::LeftButton);
        // The click on button 3 and the direct call with index 0 each send one request to the
        // shell, in call order. Both are built from the stored site and the county id 101 that
        // choose_county picked.
        window->Command7_Click(0);
        ASSERT_EQ(shell.requests().size(), 2u);
        EXPECT_EQ(shell.requests()[0].target, "https://directory.test/apps/db/?ctid=101");
        EXPECT_EQ(shell.requests()[1].target, "https://directory.test/db/browse/ctid/101/updates");
    }
    // A fresh install: the directory's public site.
    basRegistry::delete_value(basRegistry::HKEY_CURRENT_USER, radioref::kSettingsKey,
                              QStringLiteral("rr_web_site"));
    {
        // With the setting deleted, the window falls back to the public site it carries itself,
        // still with the county id.
        ShellRecorder shell;
        QTest::mouseClick(window->Command7[3], Qt::LeftButton);
        ASSERT_EQ(shell.requests().size(), 1u);
        EXPECT_EQ(shell.requests()[0].target, "https://www.radioreference.com/apps/db/?ctid=101");
    }
    // Set empty, the site is off.
    radioref::set_setting(QStringLiteral("rr_web_site"), QString());
    // A setting that is present but empty differs from a missing one. It turns the web pages off,
    // so no request reaches the shell.
    ShellRecorder shell;
    window->Command7_Click(3);
    EXPECT_TRUE(shell.requests().empty());
}

TEST_F(ImportWindowTest, UntickingDebugDeletesTheClientsLog) {
    // The log lives in the user's personal folder. It is created beforehand so that its removal
    // can be seen.
    const QString log = specialfolders::get_special_folder(specialfolders::kPersonal) +
                        QStringLiteral("/soaplog.txt");
    {
        QFile file(log);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old lines\r\n");
    }
    ScriptedDialogs dialogs;
    open_window();
    // A right click on a caption shows the box.
    QLabel* caption = window->Label1[window->Label1.lower_bound()];
    QTest::mouseClick(caption, Qt::RightButton);
    ASSERT_FALSE(window->Check10->isHidden());
    // The first click only ticks the box, and the log must still exist afterwards.
    window->Check10->click();
    ASSERT_TRUE(window->Check10->isChecked());
    EXPECT_TRUE(QFile::exists(log));
    // Unticking is what deletes the file, and the window confirms it in a message.
    dialogs.expect_message("Log file deleted.");
    window->Check10->click();
    dialogs.verify();
    EXPECT_FALSE(QFile::exists(log));
}

TEST_F(ImportWindowTest, BadDataEndsInAnEmptyViewNotACrash) {
    // One reply carries a field of 1 << 20 characters, control characters in a description, an
    // unknown mode, an unknown tag id and an empty item. The build must survive all of them.
    const QString huge(1 << 20, QLatin1Char('x'));
    server->set_return(
        QStringLiteral("getSubcatFreqs"),
        QStringLiteral("<return><item><fid>1</fid><out>abc</out><descr>a\x01b\tc</descr><alpha>") +
            huge +
            QStringLiteral("</alpha><mode>zz</mode><tags><item><tagId>999</tagId></item></tags>"
                           "</item><item/></return>"));
    // No sites come back for the trunk system, so choosing it later must build nothing.
    server->set_return(QStringLiteral("getTrsSites"), QStringLiteral("<return></return>"));
    ScriptedDialogs dialogs;
    open_connected();
    choose_county();
    // The megabyte reply gets the call's real time limit: on the fast test
    // clock a busy machine takes longer than its 1.2 s to send it, and the
    // window rightly reports the reply as cut short.
    platform::set_clock_factor(1.0);
    QTest::mouseClick(window->TypeOpt[1], Qt::LeftButton);
    // The fast test clock is restored for the rest of the test.
    platform::set_clock_factor(0.02);
    EXPECT_EQ(window->lbl_status->text(), "Done.");
    // Reaching Done with rows in the list shows that the bad fields did not stop the build.
    EXPECT_EQ(window->ListView3->topLevelItemCount(), 4);
    QTest::mouseClick(window->TypeOpt[0], Qt::LeftButton);
    // With the empty site reply, the trunk tree gets no site node and the site list stays empty.
    key_to(window->CboSystem, 1);
    EXPECT_EQ(platform::find_node(window->TV1, "cc1"), nullptr);
    EXPECT_EQ(window->ListView2->topLevelItemCount(), 0);
    // Building from that system with no site is refused with a prompt, not a failure.
    dialogs.expect_message("Please select at least one site.");
    QTest::mouseClick(window->Command2, Qt::LeftButton);
}

TEST_F(ImportWindowTest, AnEmptyCountyGivesAnEmptyView) {
    // The county reply holds only an id and a name, with no categories.
    server->set_return(
        QStringLiteral("getCountyInfo"),
        QStringLiteral("<return><ctid>101</ctid><countyName>Empty</countyName></return>"));
    ScriptedDialogs dialogs;
    open_connected();
    choose_county();
    // With nothing to show, the conventional option is disabled. The test enables it by hand to
    // prove that building an empty county still ends in Done with an empty tree.
    EXPECT_FALSE(window->TypeOpt[1]->isEnabled());
    window->TypeOpt[1]->setEnabled(true);
    QTest::mouseClick(window->TypeOpt[1], Qt::LeftButton);
    EXPECT_EQ(window->TV1->topLevelItemCount(), 0);
    EXPECT_EQ(window->lbl_status->text(), "Done.");
}

// Pictures of the window at two screen sizes, for a person to look at:
// VELK_SCREENSHOT_DIR=... under Xvfb.
TEST_F(ImportWindowTest, Screenshot) {
    const QByteArray dir = qgetenv("VELK_SCREENSHOT_DIR");
    // Without the variable the test is skipped, so ordinary runs write no pictures.
    if (dir.isEmpty()) GTEST_SKIP() << "VELK_SCREENSHOT_DIR not set";
    ScriptedDialogs dialogs;
    open_connected();
    choose_county();
    // Unticked so that encrypted frequencies also appear in the pictured tree.
    window->Check15->setChecked(false);
    QTest::mouseClick(window->TypeOpt[1], Qt::LeftButton);
    window->TV1->expandAll();
    const std::pair<int, int> sizes[] = {{1280, 800}, {1920, 1080}};
    for (const auto& [w, h] : sizes) {
        window->resize(w - 40, h - 80);
        // The 200 ms wait lets the resize and the layout run before the grab. Files are named
        // after the screen size, for example import-1280x800.png.
        QTest::qWait(200);
        window->grab().save(QString::fromLocal8Bit(dir) +
                            QStringLiteral("/import-%1x%2.png").arg(w).arg(h));
    }
}
