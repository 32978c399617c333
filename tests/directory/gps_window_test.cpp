/*
 * Drives the frm_gpslookup window with simulated clicks and key presses, with DirectoryFixture's
 * fake server standing in as the geocoding host. SetUp points the gps_geocode_host setting at the
 * fake and writes a two-line county-centre file, each line passed through algmeen::scramble_text.
 * TearDown closes any open window and waits until frm_gpslookup::instance() is null before the
 * fixture's own teardown runs. The tests read back the geocoding requests through last_address,
 * and check the window's fields, the stored settings, the clipboard and the map page file the
 * window writes.
 */
#include "core/bas_registry.h"
#include "core/text_scrambler.h"
#include "directory/frm_gpslookup.h"
#include "directory/gps_conversions.h"
#include "directory_fixture.h"
#include "platform/clipboard.h"
#include "support/event_wait.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QUrl>

#include <sys/stat.h>

class GpsWindowTest : public DirectoryFixture {
protected:
    void SetUp() override {
        DirectoryFixture::SetUp();
        radioref::set_setting("gps_geocode_host", server->host());
        // Each line is written in Latin-1 and ends with "\r\n". The file name is used as it
        // stands.
        g_county_centres_file = testing_support::test_home() + "/editor.dll";
        QFile file(g_county_centres_file);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        for (const char* line : {"Orange,CA,33.7175,-117.8311", "Kern,CA,35.3433,-118.7273"})
            file.write((algmeen::scramble_text(line) + "\r\n").toLatin1());
    }
    void TearDown() override {
        if (frm_gpslookup* w = frm_gpslookup::instance()) {
            w->close();
            EXPECT_TRUE(testing_support::wait_for(
                [&] { return frm_gpslookup::instance() == nullptr; }, 5000));
        }
        radioref::set_setting("gps_geocode_host", "");
        g_county_centres_file.clear();
        DirectoryFixture::TearDown();
    }
    // Returns the fully encoded query of the newest geocoding request, or an empty text if there
    // has been none.
    QString last_address() {
        const auto requests = server->requests_for("/maps/api/geocode/xml");
        if (requests.empty()) return QString();
        return QUrl(requests.back().path).query(QUrl::FullyEncoded);
    }
};

TEST_F(GpsWindowTest, RequestPerKindAndReplyParsing) {
    frm_gpslookup* w = frm_gpslookup::show_window();
    // These are the window's defaults on a fresh home: option 0 is selected and only its Picture3
    // entry is enabled.
    EXPECT_EQ(w->Text2->text(), "Grand Canyon");
    EXPECT_EQ(w->Text3->text(), "AMS");
    EXPECT_TRUE(w->Check2->isChecked());
    EXPECT_TRUE(w->Option1[0]->isChecked());
    EXPECT_TRUE(w->Picture3[0]->isEnabled());
    EXPECT_FALSE(w->Picture3[1]->isEnabled());

    // The built-in key is appended to every request, since no gps_api_key setting is stored.
    const QString key = "&key=Rq4nWtXc8PzLmHv2KdYs7GbJeU5aTnQk3VxMpFw";
    w->text1s->setEditText("1 Main St");
    w->Text2s->setText("Town");
    w->Combo1s->setCurrentIndex(w->Combo1s->findText("CA"));
    QTest::mouseClick(w->Command3s, Qt::LeftButton);
    // Street, town and state are joined with ", " and spaces become "+", so "1 Main St", "Town"
    // and "CA" give "1+Main+St,+Town,+CA". With Check2 on by default, the reply also fills the
    // fields and writes the map page.
    EXPECT_EQ(last_address(), "address=1+Main+St,+Town,+CA" + key);
    EXPECT_EQ(w->Text7s->text(), "34.05223");
    EXPECT_EQ(w->Text8s->text(), "-118.243");
    EXPECT_EQ(w->Text4->text(), "90001");
    EXPECT_TRUE(QFile::exists(mod_gps::map_page_path()));

    // Each option builds its address in its own way. The zip code is prefixed with "zipcode:" and
    // percent-encoded (%3A, %20). Option 3 sends Text2's default "Grand Canyon". Option 4
    // upper-cases the airport code and adds "+airport".
    struct Case {
        int option;
        std::function<void()> fill;
        const char* address;
    } const cases[] = {
        {1, [w] { w->Text3s->setText("90001"); }, "address=zipcode%3A%2090001"},
        {3, [] {}, "address=Grand%20Canyon"},
        {4, [w] { w->Text3->setText("ams"); }, "address=AMS+airport"},
    };
    for (const Case& c : cases) {
        QTest::mouseClick(w->Option1[c.option], Qt::LeftButton);
        // Choosing an option enables its own Picture3 entry.
        EXPECT_TRUE(w->Picture3[c.option]->isEnabled());
        c.fill();
        QTest::mouseClick(w->Command3s, Qt::LeftButton);
        EXPECT_EQ(last_address(), c.address + key);
    }
    // The airport search also rewrote the box itself in upper case.
    EXPECT_EQ(w->Text3->text(), "AMS");
    // Enter in the airport box searches too.
    const size_t before = server->requests().size();
    w->Text3->setFocus();
    QTest::keyClick(w->Text3, Qt::Key_Return);
    // Enter in Text3 sends exactly one more request.
    EXPECT_EQ(server->requests().size(), before + 1);
}

TEST_F(GpsWindowTest, CountyCentresCopyAndSettings) {
    frm_gpslookup* w = frm_gpslookup::show_window();
    ASSERT_EQ(w->Combo3->count(), 2);
    // Kern comes first although it is the second line of the file, and its item data is 1, its
    // line index in the file.
    EXPECT_EQ(w->Combo3->itemText(0), "Kern / CA");
    EXPECT_EQ(w->Combo3->itemData(0).toInt(), 1);
    QTest::mouseClick(w->Option1[2], Qt::LeftButton);
    w->Combo3->setCurrentIndex(0);
    const size_t before = server->requests().size();
    QTest::mouseClick(w->Command3s, Qt::LeftButton);
    // Option 2 takes the coordinates from the county file, so no request is made.
    EXPECT_EQ(server->requests().size(), before);
    EXPECT_EQ(w->Text7s->text(), "35.3433");
    EXPECT_EQ(w->Text8s->text(), "-118.7273");

    w->Text5->setText("12abc");
    QTest::mouseClick(w->Command19, Qt::LeftButton);
    // Command19 cuts "12abc" to "12" and copies the latitude and longitude joined by a comma.
    EXPECT_EQ(w->Text5->text(), "12");
    EXPECT_EQ(platform::clipboard_text(), "35.3433,-118.7273");
    w->Text7s->clear();
    platform::set_clipboard_text("kept");
    QTest::mouseClick(w->Command19, Qt::LeftButton);
    // With the latitude empty, the clipboard is left as it was.
    EXPECT_EQ(platform::clipboard_text(), "kept");

    w->Combo1->setCurrentIndex(1);
    w->Combo1_Click();
    EXPECT_TRUE(w->Combo1s->isHidden());
    w->Combo1s->setCurrentIndex(5);
    w->Text2->setText("Eiffel Tower");
    QTest::mouseClick(w->Command3, Qt::LeftButton);
    EXPECT_TRUE(
        testing_support::wait_for([&] { return frm_gpslookup::instance() == nullptr; }, 5000));
    // Command3 closes the window. The choices are then stored as "True" and "False" for the
    // options, the index "1" for the country and the POI text, and the state index "5" goes into
    // basRegistry under "gps".
    EXPECT_EQ(radioref::get_setting("gps_optie2", ""), "True");
    EXPECT_EQ(radioref::get_setting("gps_optie0", ""), "False");
    EXPECT_EQ(radioref::get_setting("gps_poi", ""), "Eiffel Tower");
    EXPECT_EQ(radioref::get_setting("gps_country", ""), "1");
    EXPECT_EQ(basRegistry::get_setting("gpsstate", "", "gps"), "5");
    // Opening the window again restores every choice that was stored.
    w = frm_gpslookup::show_window();
    EXPECT_TRUE(w->Option1[2]->isChecked());
    EXPECT_EQ(w->Combo1s->currentIndex(), 5);
    EXPECT_EQ(w->Text2->text(), "Eiffel Tower");
}

TEST_F(GpsWindowTest, NoGeocodingHostFetchesNothing) {
    radioref::set_setting("gps_geocode_host", "");
    frm_gpslookup* w = frm_gpslookup::show_window();
    QTest::mouseClick(w->Option1[3], Qt::LeftButton);
    testing_support::ScriptedDialogs dialogs;
    // With an empty geocoding host, the search shows a box and the server's request log stays
    // empty.
    dialogs.expect_message("no geocoding service address is set");
    QTest::mouseClick(w->Command3s, Qt::LeftButton);
    EXPECT_TRUE(server->requests().empty());
}

TEST_F(GpsWindowTest, ADeniedKeyShowsTheServicesOwnMessage) {
    server->set_geocode_reply(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<GeocodeResponse>\n"
        " <status>REQUEST_DENIED</status>\n"
        " <error_message>The provided API key is invalid.</error_message>\n</GeocodeResponse>\n");
    frm_gpslookup* w = frm_gpslookup::show_window();
    QTest::mouseClick(w->Option1[3], Qt::LeftButton);
    testing_support::ScriptedDialogs dialogs;
    // The box joins the reply's status and its error_message with " - " after "Geocoding service:
    // ".
    dialogs.expect_message(
        "Geocoding service: REQUEST_DENIED - The provided API key is invalid.");
    QTest::mouseClick(w->Command3s, Qt::LeftButton);
    dialogs.verify();
    // A denied reply fills in no coordinates.
    EXPECT_TRUE(w->Text7s->text().isEmpty());
}

// The map page lives in the user's own folder, out of reach of other users:
// a link planted under its name is replaced, not written through, and Show
// Map opens the page just written.
TEST_F(GpsWindowTest, TheMapPageIsTheUsersOwnFile) {
    const QString page = mod_gps::map_page_path();
    ASSERT_FALSE(page.isEmpty());
    EXPECT_NE(QFileInfo(page).absolutePath(), QDir::tempPath());
    // The page lies under XDG_RUNTIME_DIR, in a folder that only the owner can use (mode 0700).
    EXPECT_TRUE(page.startsWith(qEnvironmentVariable("XDG_RUNTIME_DIR") + QLatin1Char('/')))
        << page.toStdString();
    const auto mode = [](const QString& path) {
        struct stat st {};
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
    };
    EXPECT_EQ(mode(QFileInfo(page).absolutePath()), 0700);
    const QString victim = testing_support::test_home() + "/victim.txt";
    {
        QFile file(victim);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("mine");
    }
    QFile::remove(page);
    ASSERT_TRUE(QFile::link(victim, page));

    frm_gpslookup* w = frm_gpslookup::show_window();
    ASSERT_TRUE(w->Check2->isChecked());
    QTest::mouseClick(w->Option1[3], Qt::LeftButton);
    QTest::mouseClick(w->Command3s, Qt::LeftButton);
    ASSERT_EQ(w->Text7s->text(), "34.05223");
    // After the search, the path holds a regular file with mode 0600 containing the new
    // coordinates, and the linked file keeps its own content.
    EXPECT_FALSE(QFileInfo(page).isSymLink());
    EXPECT_EQ(mode(page), 0600);
    QFile written(page);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().contains("google.maps.LatLng(34.05223,-118.243)"));
    QFile kept(victim);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "mine");

    testing_support::ShellRecorder shell;
    QTest::mouseClick(w->Command26, Qt::LeftButton);
    // Command26 hands exactly one target, the page just written, to the shell.
    ASSERT_EQ(shell.requests().size(), 1u);
    EXPECT_EQ(shell.requests()[0].target, page);
}
