// The panel's "RR src" button and its View menu entry open the directory's
// frequency search window; the button hands it the frequency on show, which
// the window searches at once (here against the fake directory service).

#include "panel_fixture.h"
#include "support/event_wait.h"

#include "core/service_tags.h"
#include "directory/directory_settings.h"
#include "directory/frm_rr_search.h"
#include "directory/import_hooks.h"
#include "support/fake_directory_server.h"

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>

#include <memory>

namespace {

class RrSearchButton : public PanelTest {
protected:
    // Each test gets its own fake directory server. Its address becomes the directory base address
    // and is allowed over plain HTTP, so the search window's requests reach the fake. The user,
    // password and saved state give the window something to log in with and search in.
    void SetUp() override {
        PanelTest::SetUp();
        server = std::make_unique<testing_support::FakeDirectoryServer>();
        tabel_rr::fill_service_tags();
        radioref::set_plain_http_allowed(server->base_address(), true);
        radioref::set_setting(QStringLiteral("user"), QStringLiteral("tester"));
        radioref::set_password(QStringLiteral("s3cret"));
        radioref::set_setting(QStringLiteral("rr_base_address"), server->base_address());
        radioref::set_setting(QStringLiteral("rr_src_state_text"), QStringLiteral("UK - Engeland"));
    }
    void TearDown() override {
        // The window has a single instance that reads back as null only after it has closed.
        // TearDown waits for that so the next test starts with no window.
        if (frm_rr_search* w = frm_rr_search::instance()) {
            w->close();
            EXPECT_TRUE(testing_support::wait_for(
                [] { return frm_rr_search::instance() == nullptr; }, 5000));
        }
        // These are globals and stored settings that outlive a test, so they are put back before
        // the server that the address points at is destroyed.
        g_directory_import_hooks = DirectoryImportHooks();
        radioref::set_setting(QStringLiteral("rr_base_address"), QString());
        radioref::set_setting(QStringLiteral("rr_allow_http"), QString());
        server.reset();
        PanelTest::TearDown();
    }

    std::unique_ptr<testing_support::FakeDirectoryServer> server;
};

TEST_F(RrSearchButton, SearchesTheShownFrequency) {
    open_panel();
    panel->display.lbl_freq = QStringLiteral("0145.50000");
    SonicClick* button = panel->scan_click[13];
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->Caption(), "RR src");
    ASSERT_TRUE(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);

    frm_rr_search* w = frm_rr_search::instance();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    // The button hands over the shown text unchanged; the window's field shows it before any
    // search reply arrives.
    EXPECT_EQ(w->Text1->text(), "0145.50000");
    ASSERT_TRUE(testing_support::wait_for(
        [this] { return !server->requests_for("searchStateFreq").empty(); }, 20000));
    // The shown "0145.50000" reaches the server as "0145.5000", with one decimal fewer, as the
    // second request parameter.
    EXPECT_EQ(server->requests_for("searchStateFreq")[0].params[1].second, "0145.5000");
}

TEST_F(RrSearchButton, ViewMenuShowsTheWindowWithoutSearching) {
    open_panel();
    ASSERT_TRUE(panel->mnu_rr_search->isEnabled());
    panel->mnu_rr_search->trigger();
    frm_rr_search* w = frm_rr_search::instance();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->Text1->text().isEmpty());
    // Its own connect runs; no search is asked for.
    ASSERT_TRUE(testing_support::wait_for([w] { return w->Frame1->isEnabled(); }, 20000));
    // Frame1 being enabled only shows that the window's own connect is done. The extra short wait
    // gives any stray search time to arrive before the server is checked.
    QTest::qWait(platform::scaled_ms(300));
    EXPECT_TRUE(server->requests_for("searchStateFreq").empty());
}

} // namespace
