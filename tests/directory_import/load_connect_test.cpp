// The import window's load, connect, retry, keep-alive and unload.

#include "directory_import/import_fixture.h"
#include "support/event_wait.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

using testing_support::FakeDirectoryServer;
using testing_support::ScriptedDialogs;

TEST_F(ImportWindowTest, LoadsForModel101) {
    ScriptedDialogs dialogs;
    open_window();
    EXPECT_EQ(window->windowTitle(), "RadioReference.com - WebService - build 105");
    // The indices of the visible tabs are collected. For model 101 exactly tabs 0, 1, 7 and 10 may
    // show.
    std::vector<int> visible;
    for (int i = 0; i < window->SSTab1->count(); ++i)
        if (window->SSTab1->isTabVisible(i)) visible.push_back(i);
    EXPECT_EQ(visible, (std::vector<int>{0, 1, 7, 10}));
    EXPECT_TRUE(window->trunk_by_sites);
    // There is one entry per bank, each labelled with the bank number and its stored name.
    EXPECT_EQ(window->Combo7->count(), g_bank_count);
    EXPECT_EQ(window->Combo7->itemText(3), "Bank 3: " + g_bank_names[3]);
    EXPECT_EQ(window->cmb_country->currentText(), "USA");
    EXPECT_TRUE(window->Combo8->isHidden());
    EXPECT_FALSE(window->Timer2->Enabled()); // no account stored
    EXPECT_EQ(window->Frame5->title(), "Bank Name:");
    // The data folder's last two path parts are a fixed folder name followed by the product name.
    EXPECT_EQ(g_rr_data_folder.section(QLatin1Char('/'), -2), "Tarviksoap/" + g_product_name);
}

TEST_F(ImportWindowTest, RestoresTheStoredCountry) {
    // Stored codes paired with the entry expected. A zero or a non-numeric code falls back to USA,
    // while an unlisted code such as 5 leaves the Select entry.
    const std::pair<const char*, const char*> cases[] = {
        {"223", "United Kingdom"}, {"106", "Italy"}, {"0", "USA"}, {"abc", "USA"}, {"5", "Select"}};
    for (const auto& [stored, shown] : cases) {
        radioref::set_setting(QStringLiteral("country"), QLatin1String(stored));
        ScriptedDialogs dialogs;
        open_window();
        EXPECT_EQ(window->cmb_country->currentText(), shown) << stored;
        // Each case needs a fresh window to read the setting, so the previous one is closed, its
        // events run and then it is deleted.
        window->close();
        QApplication::processEvents();
        delete window.data();
    }
}

TEST_F(ImportWindowTest, PlacementKeepsTheWindowOnTheScreen) {
    // A width under the minimum and a left edge far off screen are stored. On open, the width must
    // rise to 11600 twips and the left edge come back to 100 twips.
    radioref::set_setting(QStringLiteral("window_width"), QStringLiteral("11000"));
    radioref::set_setting(QStringLiteral("window_left"), QStringLiteral("999999"));
    ScriptedDialogs dialogs;
    open_window();
    EXPECT_EQ(window->width(), platform::twips_to_px(11600));
    EXPECT_EQ(window->x(), platform::twips_to_px(100));
}

TEST_F(ImportWindowTest, SettingsSurviveCloseAndReopenAndThePasswordIsStoredScrambled) {
    store_account();
    // A second copy, as older versions kept it.
    radioref::set_setting(QStringLiteral("ignore_mode5"),
                          radioref::scrambled_password(QStringLiteral("s3cret")));
    // The WSDL download fails, so the window never connects and only the settings handling is
    // exercised.
    server->set_fault(QStringLiteral("wsdl"), FakeDirectoryServer::Fault::Unauthorized);
    {
        ScriptedDialogs dialogs;
        window = new FrmImportRR;
        // Timer2 is stopped so no timed action runs while the ticks below are changed.
        window->Timer2->setEnabled(false);
        window->Check4[1]->setChecked(false);
        window->Check21->setChecked(false);
        window->Check17->setChecked(true);
        window->ser_check[3]->setChecked(true);
        window->Check12[2]->setChecked(false);
        window->option1[2]->setChecked(true);
        // Closing writes the settings. The event pass lets the close finish before the stored
        // values are read.
        window->close();
        QApplication::processEvents();
    }
    // The stored value must not contain the plain password, yet get_password returns it. The
    // scrambling can therefore be undone.
    const QString stored = radioref::get_setting(QStringLiteral("pass"), QString());
    EXPECT_FALSE(stored.contains(QLatin1String("s3cret")));
    // One copy: the second one older versions kept is gone.
    EXPECT_TRUE(basRegistry::read_value(basRegistry::HKEY_CURRENT_USER, radioref::kSettingsKey,
                                         QStringLiteral("ignore_mode5"))
                     .toString()
                     .isEmpty());
    EXPECT_EQ(radioref::get_password(), "s3cret");
    ScriptedDialogs dialogs;
    // A new window must read back every tick changed above, together with the stored account.
    window = new FrmImportRR;
    window->Timer2->setEnabled(false);
    EXPECT_FALSE(window->Check4[1]->isChecked());
    EXPECT_FALSE(window->Check21->isChecked());
    EXPECT_TRUE(window->Check17->isChecked());
    EXPECT_TRUE(window->ser_check[3]->isChecked());
    EXPECT_FALSE(window->Check12[2]->isChecked());
    EXPECT_TRUE(window->option1[2]->isChecked());
    EXPECT_EQ(window->UNameTxt->text(), "tester");
    EXPECT_EQ(window->UPassTxt->text(), "s3cret");
}

TEST_F(ImportWindowTest, WarnsAboutTalkgroupFiltersAndAsksAboutServiceTags) {
    // All six talkgroup filters are stored off and the service filter on. Opening must warn, and
    // answering Yes must reset the filters.
    for (int i = 0; i < 6; ++i)
        radioref::set_setting(QStringLiteral("tfilter%1").arg(i), QStringLiteral("0"));
    radioref::set_setting(QStringLiteral("servicefilter"), QStringLiteral("1"));
    ScriptedDialogs dialogs;
    dialogs.expect_message("Talkgroup Filter setting are incorrect")
        .expect_message("Do you want to clear all the filters?", platform::kAnswerYes);
    open_window();
    dialogs.verify();
    // After the Yes answer, Check11 ends unticked, while the per-tag ticks keep their own states,
    // 3 ticked and 35 not.
    EXPECT_FALSE(window->Check11->isChecked());
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(window->Check12[i]->isChecked()) << i; // reset
    EXPECT_TRUE(window->ser_check[3]->isChecked());
    EXPECT_FALSE(window->ser_check[35]->isChecked());
}

TEST_F(ImportWindowTest, ConnectsByItselfAndReadsTheReferenceListsInOrder) {
    ScriptedDialogs dialogs;
    open_connected();
    QStringList order;
    // A GET is the WSDL download, and every other request is named by its operation. The list
    // therefore records the whole start-up order.
    for (const FakeDirectoryServer::Request& r : server->requests())
        order << (r.method == QLatin1String("GET") ? QStringLiteral("wsdl") : r.operation);
    EXPECT_EQ(order,
              (QStringList{"wsdl", "getUserData", "getTrsFlavor", "getTrsType", "getTrsVoice",
                           "getMode", "getTag", "getMetroArea", "getCountryInfo"}));
    EXPECT_EQ(window->lbl_status->text(), "Please select State.");
    EXPECT_EQ(window->Label2[12]->text(), "12-31-2027");
    // After a good start, the retry timer is off and the keep-alive timer runs.
    EXPECT_FALSE(window->Timer5->Enabled());
    EXPECT_TRUE(window->Timer6->Enabled());
    EXPECT_TRUE(window->TypeOpt[3]->isEnabled());
    EXPECT_EQ(window->CboState->itemText(1), "CA / California");
}

TEST_F(ImportWindowTest, KeepAliveAsksForTheCountryAndSkipsWhileBusy) {
    ScriptedDialogs dialogs;
    open_connected();
    server->clear_requests();
    // A Wait status counts as busy, and the keep-alive tick must then send nothing.
    window->set_status(QStringLiteral("Wait retrieving"));
    window->Timer6_Timer();
    EXPECT_EQ(requests("getCountryInfo"), 0);
    window->set_status(QStringLiteral("Done"));
    window->Timer6_Timer();
    ASSERT_EQ(requests("getCountryInfo"), 1);
    // The keep-alive asks getCountryInfo with the first parameter 1 and sets its timer to 20000
    // ms.
    EXPECT_EQ(server->requests_for("getCountryInfo")[0].params[0].second, "1");
    EXPECT_EQ(window->Timer6->Interval(), 20000);
}

TEST_F(ImportWindowTest, RetriesTenTimesThenSaysSo) {
    store_account();
    server->set_fault(QStringLiteral("getUserData"), FakeDirectoryServer::Fault::Http500);
    ScriptedDialogs dialogs;
    open_window();
    // The first failed getUserData turns the retry timer on. The test waits up to 10 s for that.
    ASSERT_TRUE(testing_support::wait_for([this] { return window->Timer5->Enabled(); }, 10000));
    // Timer2 is stopped so that only the ticks driven below send requests.
    window->Timer2->setEnabled(false);
    for (int i = 0; i < 10; ++i)
        window->Timer5_Timer();
    // After the tenth tick the retry timer turns itself off and the status names the likely
    // causes.
    EXPECT_FALSE(window->Timer5->Enabled());
    EXPECT_EQ(window->lbl_status->text(),
              "Error, no response from webservice, check firewall/username/password");
    EXPECT_EQ(requests("getUserData"), 10); // the first try and nine retries
}

TEST_F(ImportWindowTest, BusyCaptionGivesTheBusyLook) {
    ScriptedDialogs dialogs;
    open_window();
    // A Wait status shows Shape1, disables Picture4 and paints the label red. Done undoes the
    // first two.
    window->set_status(QStringLiteral("Wait connecting."));
    EXPECT_TRUE(window->Shape1->isVisible());
    EXPECT_FALSE(window->Picture4->isEnabled());
    EXPECT_EQ(window->lbl_status->palette().color(QPalette::Window), QColor(255, 0, 0));
    window->set_status(QStringLiteral("Done"));
    EXPECT_FALSE(window->Shape1->isVisible());
    EXPECT_TRUE(window->Picture4->isEnabled());
}

TEST_F(ImportWindowTest, ConnectFailuresSayWhy) {
    ScriptedDialogs dialogs;
    open_window();
    // An empty user name, then an empty password, each stop the login with their own message
    // before any request is sent.
    dialogs.expect_message("user name");
    window->LogInBtn_Click();
    window->UNameTxt->setText(QStringLiteral("tester"));
    dialogs.expect_message("password");
    window->LogInBtn_Click();
    dialogs.verify();
    window->UPassTxt->setText(QStringLiteral("wrong"));
    // A rejected login clears both fields and leaves an INIT error in the status.
    server->set_fault(QStringLiteral("getUserData"), FakeDirectoryServer::Fault::InvalidLogin);
    dialogs.expect_message("Invalid Username or Password");
    QTest::mouseClick(window->LogInBtn, Qt::LeftButton);
    dialogs.verify();
    EXPECT_TRUE(window->UNameTxt->text().isEmpty());
    EXPECT_TRUE(window->UPassTxt->text().isEmpty());
    EXPECT_EQ(window->lbl_status->text(), "INIT not ok, can't read user data.");
    // A failed WSDL download gives two messages, an empty one first, and a firewall hint in the
    // status.
    server->set_fault(QStringLiteral("wsdl"), FakeDirectoryServer::Fault::Unauthorized);
    window->UNameTxt->setText(QStringLiteral("tester"));
    window->UPassTxt->setText(QStringLiteral("pw"));
    dialogs.expect_message("").expect_message(
        "Error, can't load WSDL site, check firewall settings");
    window->LogInBtn_Click();
    EXPECT_EQ(window->lbl_status->text(), "INIT not ok, check firewall settings.");
}
