/*
 * Tests the frequency search window against a fake directory server: the connect it starts by
 * itself, its error messages, how a typed frequency is sent for each chosen state, result rows and
 * the subtone filter, the page and copy buttons, and the settings saved on close. Each test gets
 * its window from show_search and treats an enabled Frame1 as the sign that the connect finished.
 * TearDown closes the window and waits until instance() is null, so every test starts with no
 * window. SetUp stores a user, a password and the server addresses before any window opens,
 * because the connect reads them at once.
 */
#include "core/bas_registry.h"
#include "core/model_state.h"
#include "core/service_tags.h"
#include "core/tone_tables.h"
#include "directory/catalogue_records.h"
#include "directory/frm_rr_search.h"
#include "directory_import/frm_import_rr.h"
#include "mainwindow/main_window_fixture.h"
#include "directory_fixture.h"
#include "platform/clipboard.h"
#include "support/event_wait.h"
#include "support/directory_settings_reset.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

using testing_support::FakeDirectoryServer;
using testing_support::ScriptedDialogs;
using testing_support::ShellRecorder;

class SearchWindowTest : public DirectoryFixture {
protected:
    // The tone tables are loaded before any window opens, because the subtone combo is built from
    // them: item 1 is the first CTCSS tone with " PL" added.
    void SetUp() override {
        DirectoryFixture::SetUp();
        g_model_code = 101;
        tabel::load_ctcss_tones();
        tabel::load_dcs_codes();
        tabel_rr::fill_service_tags();
        radioref::set_setting("user", "tester");
        radioref::set_password("s3cret");
        radioref::set_setting("rr_base_address", server->base_address());
        radioref::set_setting("rr_web_site", "https://www.directory.example");
    }
    void TearDown() override {
        if (frm_rr_search* w = frm_rr_search::instance()) {
            w->close();
            EXPECT_TRUE(testing_support::wait_for(
                [&] { return frm_rr_search::instance() == nullptr; }, 5000));
        }
        // The base address is emptied so that nothing after this test talks to this fixture's
        // server.
        radioref::set_setting("rr_base_address", "");
        DirectoryFixture::TearDown();
    }
    // Opens the window and waits for its own connect.
    frm_rr_search* open_connected() {
        // show_search returns before the connect ends. On a timeout the EXPECT fails, but the
        // window is still returned, and the calls that follow run on it.
        frm_rr_search* w = frm_rr_search::show_search();
        EXPECT_TRUE(testing_support::wait_for([w] { return w->Frame1->isEnabled(); }, 20000));
        return w;
    }
    // An unknown text gives index -1, which clears the choice instead of failing the test.
    void choose(QComboBox* box, const QString& text) { box->setCurrentIndex(box->findText(text)); }
    void search(frm_rr_search* w, const QString& typed) {
        // The field is cleared first so that the typed text replaces any earlier search instead of
        // being added to it.
        w->Text1->clear();
        QTest::keyClicks(w->Text1, typed);
        QTest::mouseClick(w->Command2, Qt::LeftButton);
    }
};

TEST_F(SearchWindowTest, ConnectsByItselfAndSaysSo) {
    frm_rr_search* w = open_connected();
    EXPECT_EQ(w->windowTitle(), "RadioReference.com USA Search build 005");
    EXPECT_EQ(w->lbl_status->text(), "Connected. Your subscription expires on: 12-31-2027");
    EXPECT_EQ(g_service_user, "tester");
    EXPECT_EQ(g_service_password, "s3cret");
    ASSERT_FALSE(server->requests_for("getUserData").empty());
    EXPECT_EQ(server->requests_for("getUserData")[0].auth.value("password"), "s3cret");
    EXPECT_EQ(w->Combo2->count(), 1 + 50 + 112);
    EXPECT_EQ(w->Combo2->itemText(1), g_ctcss_tones[1] + " PL");
    // No subtone is chosen after connecting, so the first search is not filtered.
    EXPECT_EQ(w->Combo2->currentIndex(), -1);
    EXPECT_EQ(w->ListView2->columnWidth(0), 100); // 1500 twips
    // Column 13 holds the county id that the county lookup sends. It is hidden, but its text is
    // still part of each row.
    EXPECT_TRUE(w->ListView2->isColumnHidden(13));
}

TEST_F(SearchWindowTest, ConnectMessages) {
    // In each case, setup breaks one thing, boxes lists the messages expected in that order, and
    // status is the label text expected once the connect gives up.
    struct Case {
        const char* what;
        std::function<void()> setup;
        std::vector<const char*> boxes;
        const char* status;
    };
    const Case cases[] = {
        {"no user",
         [] { radioref::set_setting("user", ""); },
         {"Please open Radioreference Import window", "username in the RR import window."},
         "---"},
        {"no password",
         [] { radioref::set_password(""); },
         {"RadioReference.com password."},
         "---"},
        {"no description",
         [this] { server->set_fault("wsdl", FakeDirectoryServer::Fault::Http500); },
         {"HTTP connect error: 500", "can't load WSDL site"},
         "Error, can not load WSDL file. Check firewall settings."},
        {"user data fails",
         [this] { server->set_fault("getUserData", FakeDirectoryServer::Fault::Http500); },
         {},
         "Error, can't read user data from RR server."},
        {"no subscription",
         [this] { server->set_return("getUserData", "<return><username>x</username></return>"); },
         {"No Response From Web Service."},
         "No connection"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.setup();
        {
            // The dialogs object lives inside the braces, so its expected messages are finished
            // before the account and the server are put back.
            ScriptedDialogs dialogs;
            for (const char* box : c.boxes)
                dialogs.expect_message(box);
            frm_rr_search* w = frm_rr_search::show_search();
            // The result of the wait is ignored; the EXPECT on the next line reports a missing
            // message.
            testing_support::wait_for([&] { return dialogs.remaining() == 0; }, 20000);
            EXPECT_EQ(dialogs.remaining(), 0);
            testing_support::wait_for([&] { return w->lbl_status->text() == QString(c.status); },
                                      20000);
            EXPECT_EQ(w->lbl_status->text(), QString(c.status));
            // Frame1 stays disabled in every failing case, so no search can start.
            EXPECT_FALSE(w->Frame1->isEnabled());
            w->close();
            EXPECT_TRUE(testing_support::wait_for(
                [&] { return frm_rr_search::instance() == nullptr; }, 5000));
        }
        // The account and both faults are restored after each case. The getUserData reply is
        // reloaded from its fixture because the "no subscription" case replaced it.
        radioref::set_setting("user", "tester");
        radioref::set_password("s3cret");
        server->set_fault("wsdl", FakeDirectoryServer::Fault::None);
        server->set_fault("getUserData", FakeDirectoryServer::Fault::None);
        server->set_return("getUserData", QString::fromUtf8(FakeDirectoryServer::fixture(
                                              "replies/getUserData.xml")));
    }
}

// Only the first state gets the normalised form, with four digits before the point and at least
// four after it: "154.3" becomes "0154.3000", while "460.00625" keeps its five decimals as
// "0460.00625". The second and third states get the text exactly as it was typed.
TEST_F(SearchWindowTest, FrequencyIsNormalisedForTheFirstStateOnly) {
    frm_rr_search* w = open_connected();
    choose(w->CboState, "AL / Alabama");
    choose(w->cbostate1, "CA / California");
    choose(w->cbostate2, "CA / California");
    const std::pair<const char*, const char*> cases[] = {{"460.0125", "0460.0125"},
                                                         {"460.00625", "0460.00625"},
                                                         {"154.3", "0154.3000"},
                                                         {"460.01875", "0460.01875"}};
    for (const auto& [typed, sent] : cases) {
        server->clear_requests();
        search(w, typed);
        const auto requests = server->requests_for("searchStateFreq");
        ASSERT_EQ(requests.size(), 3u) << typed; // the same second and third state: twice
        // params[0] is the state id taken from the combo, "1" for Alabama and "6" for California.
        // params[1] is the frequency.
        EXPECT_EQ(requests[0].params[0].second, "1");
        EXPECT_EQ(requests[0].params[1].second, sent) << typed;
        EXPECT_EQ(requests[0].params[2].second, "");
        EXPECT_EQ(requests[1].params[0].second, "6");
        EXPECT_EQ(requests[1].params[1].second, typed);
        EXPECT_EQ(requests[2].params[1].second, typed);
    }
    // Three fixture hits for each state.
    EXPECT_EQ(w->ListView2->topLevelItemCount(), 9);
    // The rows of the first state come first, so row 3 is the first row of the second state.
    EXPECT_EQ(w->ListView2->topLevelItem(3)->text(frm_rr_search::kState), "CA / California");
}

TEST_F(SearchWindowTest, EmptyFrequencyAndMissingState) {
    frm_rr_search* w = open_connected();
    // An empty text, a lone minus and a lone point are all refused as no frequency.
    for (const char* typed : {"", "-", "."}) {
        ScriptedDialogs dialogs;
        dialogs.expect_message("Please enter a frequency");
        search(w, typed);
    }
    // A dummy row is added to show that the list is emptied even when the search is refused for a
    // missing state.
    new QTreeWidgetItem(w->ListView2, QStringList{"x"});
    // Index 0 is the entry for no state.
    w->CboState->setCurrentIndex(0);
    ScriptedDialogs dialogs;
    dialogs.expect_message("Please select a State");
    search(w, "154.3");
    EXPECT_EQ(w->ListView2->topLevelItemCount(), 0);
}

TEST_F(SearchWindowTest, RowsSubtoneFilterAndOneCountyLookupPerCounty) {
    frm_rr_search* w = open_connected();
    choose(w->CboState, "CA / California");
    server->clear_requests();
    search(w, "460.0125");
    ASSERT_EQ(w->ListView2->topLevelItemCount(), 3);
    const QTreeWidgetItem* row = w->ListView2->topLevelItem(0);
    const QStringList expected = {
        "460.0125",     "Water Dept", "WATER",           "KB1", "100.0 PL", "FM", "BM",
        "Public Works", "Orange",     "CA / California", "301", "0",        "0",  "101"};
    for (int c = 0; c < frm_rr_search::kColumnCount; ++c)
        EXPECT_EQ(row->text(c), expected[c]) << c;
    EXPECT_EQ(w->ListView2->topLevelItem(1)->text(frm_rr_search::kCounty), "Orange");
    // The third row has county id 0, so no lookup is made for it and its county stays empty.
    EXPECT_EQ(w->ListView2->topLevelItem(2)->text(frm_rr_search::kCounty), "");
    const auto lookups = server->requests_for("getCountyInfo");
    // The two rows with county 101 share a single lookup.
    ASSERT_EQ(lookups.size(), 1u);
    EXPECT_EQ(lookups[0].params[0].second, "101");

    // With a subtone chosen, only the rows with that tone remain. "None" removes the filter, and
    // all three rows come back.
    choose(w->Combo2, "100.0 PL");
    search(w, "460.0125");
    ASSERT_EQ(w->ListView2->topLevelItemCount(), 1);
    EXPECT_EQ(w->ListView2->topLevelItem(0)->text(frm_rr_search::kDescr), "Water Dept");
    choose(w->Combo2, "None");
    search(w, "460.0125");
    EXPECT_EQ(w->ListView2->topLevelItemCount(), 3);
}

TEST_F(SearchWindowTest, FailedSearchOrLookupListsNothingStale) {
    frm_rr_search* w = open_connected();
    choose(w->CboState, "CA / California");
    search(w, "460.0125");
    ASSERT_EQ(w->ListView2->topLevelItemCount(), 3);
    // A stale name is planted in the shared county info. A failed lookup must leave the county
    // cell empty rather than show the last result.
    g_county_info.countyName = "Stale";
    server->set_fault("getCountyInfo", FakeDirectoryServer::Fault::Http500);
    search(w, "460.0125");
    ASSERT_EQ(w->ListView2->topLevelItemCount(), 3);
    EXPECT_EQ(w->ListView2->topLevelItem(0)->text(frm_rr_search::kCounty), "");
    server->set_fault("searchStateFreq", FakeDirectoryServer::Fault::Http500);
    search(w, "460.0125");
    // A failed search empties the list instead of keeping the earlier rows.
    EXPECT_EQ(w->ListView2->topLevelItemCount(), 0);
}

TEST_F(SearchWindowTest, ViewPagesAndCopy) {
    frm_rr_search* w = open_connected();
    choose(w->CboState, "CA / California");
    ShellRecorder shell;
    // Before any row is clicked the buttons do nothing.
    QTest::mouseClick(w->Command3[0], Qt::LeftButton);
    EXPECT_TRUE(shell.requests().empty());
    search(w, "460.0125");
    QTreeWidget* list = w->ListView2;
    const auto click_row = [list](int r) {
        const QRect rect = list->visualItemRect(list->topLevelItem(r));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    };
    click_row(1);
    // Row 1 has a county, a system and an agency id, so all three buttons get the "green"
    // property. Each button opens rr_web_site with the matching ctid, sid or aid added.
    EXPECT_TRUE(w->Command3[0]->property("green").toBool());
    EXPECT_TRUE(w->Command3[1]->property("green").toBool());
    EXPECT_TRUE(w->Command3[2]->property("green").toBool());
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(w->Command3[i], Qt::LeftButton);
    ASSERT_EQ(shell.requests().size(), 3u);
    EXPECT_EQ(shell.requests()[0].target,
              "https://www.directory.example/modules.php?name=RR&ctid=101");
    EXPECT_EQ(shell.requests()[1].target, "https://www.directory.example/apps/db/?sid=9000");
    EXPECT_EQ(shell.requests()[2].target,
              "https://www.directory.example/modules.php?name=RR&aid=30");
    click_row(2); // county 0, no system, no agency
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(w->Command3[i]->property("green").toBool());
        QTest::mouseClick(w->Command3[i], Qt::LeftButton);
    }
    // No new requests are made for a row with no ids.
    EXPECT_EQ(shell.requests().size(), 3u);

    platform::set_clipboard_text("before");
    QTest::mouseClick(w->Command4, Qt::LeftButton);
    // Rows end with CRLF, so the three rows split into four parts, and the last part is empty.
    const QStringList lines = platform::clipboard_text().split("\r\n");
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0].split('\t').size(), 11); // ten cells, each followed by TAB
    EXPECT_TRUE(lines[0].endsWith("Orange\tCA / California\t"));
    // With an empty list, the copy button leaves the clipboard as it was.
    list->clear();
    platform::set_clipboard_text("kept");
    QTest::mouseClick(w->Command4, Qt::LeftButton);
    EXPECT_EQ(platform::clipboard_text(), "kept");
}

TEST_F(SearchWindowTest, OpenerWithAFrequencySearchesOnceConnected) {
    // The stored state text chooses the first state before the window connects; its combo entry is
    // at index 54 with id 601.
    radioref::set_setting("rr_src_state_text", "UK - Engeland");
    frm_rr_search* w = frm_rr_search::show_search("154.3");
    EXPECT_EQ(w->CboState->currentIndex(), 54);
    EXPECT_EQ(w->CboState->currentData().toInt(), 601);
    EXPECT_TRUE(testing_support::wait_for(
        [&] { return !server->requests_for("searchStateFreq").empty(); }, 20000));
    EXPECT_EQ(server->requests_for("searchStateFreq")[0].params[0].second, "601");
    // The search sent once the connect ends uses the normalised form of the frequency passed to
    // show_search.
    EXPECT_EQ(server->requests_for("searchStateFreq")[0].params[1].second, "0154.3000");
}

TEST_F(SearchWindowTest, UnloadKeepsChoicesAndWidths) {
    frm_rr_search* w = open_connected();
    choose(w->CboState, "AL / Alabama");
    choose(w->cbostate1, "NL - Countrywide");
    w->ListView2->setColumnWidth(2, 200);
    w->close();
    EXPECT_TRUE(
        testing_support::wait_for([&] { return frm_rr_search::instance() == nullptr; }, 5000));
    EXPECT_EQ(radioref::get_setting("rr_src_state_text", ""), "AL / Alabama");
    EXPECT_EQ(radioref::get_setting("rr_src_state1_text", ""), "NL - Countrywide");
    EXPECT_EQ(radioref::get_setting("rr_src_state_lindex", ""), "1");
    EXPECT_EQ(radioref::get_setting("rr_src_state_id", ""), "1");
    // Widths are saved in twips under a key numbered from 1 in the "grid" section: column 2 set to
    // 200 px is saved as listwidth3 = 3000.
    EXPECT_EQ(basRegistry::get_setting("listwidth3", "x", "grid"), "3000");
    // A saved width of 20000 twips is read back as 10000 twips, so column 0 opens at 10000/15 px.
    basRegistry::save_setting("listwidth1", "20000", "grid");
    // With no first state chosen the saved choices stay.
    w = open_connected();
    EXPECT_EQ(w->ListView2->columnWidth(0), 10000 / 15);
    // With index 0 (no state) chosen, closing keeps the state text saved earlier.
    w->CboState->setCurrentIndex(0);
    w->close();
    EXPECT_TRUE(
        testing_support::wait_for([&] { return frm_rr_search::instance() == nullptr; }, 5000));
    EXPECT_EQ(radioref::get_setting("rr_src_state_text", ""), "AL / Alabama");
    // The width is put back to 1500 twips, the value that ConnectsByItselfAndSaysSo expects.
    basRegistry::save_setting("listwidth1", "1500", "grid");
}

// With no stored user name the search window, opened from the main window's
// Tools menu, says where the account goes and opens the import window there,
// which was not open before.
class SearchWindowHandOver : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        if (HasFatalFailure()) return;
        // All directory settings are cleared, so no user name is stored. The base address is still
        // set, so any request the window sent would be recorded.
        testing_support::forget_directory_settings();
        tabel::load_ctcss_tones();
        tabel::load_dcs_codes();
        tabel_rr::fill_service_tags();
        radioref::set_setting("rr_base_address", server.base_address());
    }
    void TearDown() override {
        if (frm_rr_search* w = frm_rr_search::instance()) {
            w->close();
            EXPECT_TRUE(testing_support::wait_for(
                [&] { return frm_rr_search::instance() == nullptr; }, 5000));
        }
        // The QPointer turns null once the import window is deleted, and the wait below polls for
        // that.
        if (QPointer<FrmImportRR> w = FrmImportRR::instance()) {
            w->close(); // it goes by itself once closed
            EXPECT_TRUE(testing_support::wait_for([&] { return w.isNull(); }, 5000));
        }
        testing_support::forget_directory_settings();
        MainWindowTest::TearDown();
    }

    FakeDirectoryServer server;
};

TEST_F(SearchWindowHandOver, WithoutAUserNameTheImportWindowOpens) {
    ASSERT_EQ(FrmImportRR::instance(), nullptr);
    ScriptedDialogs dialogs;
    dialogs.expect_message("Please open Radioreference Import window")
        .expect_message("username in the RR import window.");
    QAction* entry = form->menu_entry(QStringLiteral("Tools > RadioReference Frequency Search"));
    ASSERT_NE(entry, nullptr);
    // The action is triggered directly, not clicked through the menu.
    entry->trigger();
    testing_support::wait_for([&] { return dialogs.remaining() == 0; }, 20000);
    EXPECT_EQ(dialogs.remaining(), 0);
    FrmImportRR* import = FrmImportRR::instance();
    ASSERT_NE(import, nullptr);
    EXPECT_TRUE(import->isVisible());
    EXPECT_TRUE(import->UNameTxt->text().isEmpty());
    frm_rr_search* w = frm_rr_search::instance();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->Frame1->isEnabled());
    // The window sends no request at all when there is no user name.
    EXPECT_TRUE(server.requests().empty());
}
