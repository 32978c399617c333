// The frequency search window as model 101 shows it, opened from the main
// window's Tools menu with a stored directory account, connected by itself
// to the fake directory server: before and after a search, nothing cut off
// by its frame, no control over another, no caption wider than its control.
// Each state is also saved as a picture in the temporary folder.

#include "core/bas_registry.h"
#include "core/service_tags.h"
#include "core/tone_tables.h"
#include "directory/directory_settings.h"
#include "directory/frm_rr_search.h"
#include "mainwindow/main_window_fixture.h"
#include "support/event_wait.h"
#include "support/fake_directory_server.h"
#include "support/layout_check.h"
#include "support/scripted_dialogs.h"
#include "support/view_clicks.h"
#include "support/directory_settings_reset.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {

void search_layout_look_at(QWidget* w, const QString& name) {
    SCOPED_TRACE(name.toStdString());
    EXPECT_EQ(testing_support::shown_layout_faults(w, QStringLiteral("search-") + name), "");
}

} // namespace

class SearchWindowLayoutTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        if (HasFatalFailure()) return;
        tabel::load_ctcss_tones();
        tabel::load_dcs_codes();
        tabel_rr::fill_service_tags();
        radioref::set_plain_http_allowed(server.base_address(), true);
        radioref::set_setting("rr_base_address", server.base_address());
        radioref::set_setting("rr_web_site", "https://www.directory.example");
        radioref::set_setting("user", "tester");
        radioref::set_password("s3cret");
    }
    void TearDown() override {
        if (frm_rr_search* w = frm_rr_search::instance()) {
            w->close();
            EXPECT_TRUE(testing_support::wait_for(
                [&] { return frm_rr_search::instance() == nullptr; }, 5000));
        }
        testing_support::forget_directory_settings();
        MainWindowTest::TearDown();
    }

    testing_support::FakeDirectoryServer server;
};

TEST_F(SearchWindowLayoutTest, ShowsEveryControlWhole) {
    testing_support::ScriptedDialogs dialogs;
    QAction* entry = form->menu_entry(QStringLiteral("Tools > RadioReference Frequency Search"));
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(form->click_menu(entry));
    frm_rr_search* w = frm_rr_search::instance();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    ASSERT_TRUE(testing_support::wait_for([w] { return w->Frame1->isEnabled(); }, 20000));
    search_layout_look_at(w, QStringLiteral("connected"));

    testing_support::key_to(w->CboState, w->CboState->findText(QStringLiteral("CA / California")));
    w->Text1->clear();
    QTest::keyClicks(w->Text1, QStringLiteral("460.0125"));
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    ASSERT_TRUE(testing_support::wait_for(
        [w] { return w->ListView2->topLevelItemCount() == 3; }, 20000));
    search_layout_look_at(w, QStringLiteral("rows"));
}
