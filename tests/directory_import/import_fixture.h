#pragma once
// The import window on the main window of model 101, against the fake
// directory server serving the canned catalogue, with a fixed "today", the
// directory settings emptied and the test clock factor set. Dialogs are
// scripted per test.

#include "core/bas_registry.h"
#include "core/document_state.h"
#include "directory/directory_account.h"
#include "directory/directory_settings.h"
#include "directory/import_hooks.h"
#include "directory/rr_client.h"
#include "directory_import/frm_import_rr.h"
#include "directory_import/frm_import_rr_parts.h"
#include "directory_import/import_catalogue.h"
#include "grid/listview_helpers.h"
#include "mainwindow/main_window_fixture.h"
#include "platform/timer.h"
#include "platform/tree_view.h"
#include "support/event_wait.h"
#include "support/fake_directory_server.h"
#include "support/scripted_dialogs.h"
#include "support/time_limits.h"
#include "support/view_clicks.h"

#include "core/service_tags.h"
#include "platform/twips.h"
#include "support/directory_settings_reset.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTabWidget>
#include <QTest>

class ImportWindowTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        if (HasFatalFailure()) return;
        testing_support::forget_directory_settings();
        server = std::make_unique<testing_support::FakeDirectoryServer>();
        import_catalogue::serve(*server);
        radioref::set_plain_http_allowed(server->base_address(), true);
        radioref::set_setting(QStringLiteral("rr_base_address"), server->base_address());
        radioref::set_setting(QStringLiteral("rr_web_site"),
                              QStringLiteral("https://directory.test"));
        // The address box's geocoding goes to the fake too, never outside.
        radioref::set_setting(QStringLiteral("gps_geocode_host"), server->host());
        FrmImportRR::today_override =
            QDate::fromString(QLatin1String(import_catalogue::kToday), Qt::ISODate);
        g_zip_code_text.clear();
        platform::set_clock_factor(0.02);
    }

    void TearDown() override {
        if (window) window->close();
        QApplication::processEvents();
        delete window.data();
        platform::set_clock_factor(1.0);
        FrmImportRR::today_override = QDate();
        g_directory_import_hooks = DirectoryImportHooks();
        server.reset();
        MainWindowTest::TearDown();
    }

    // Stores an account, so that the window connects by itself.
    void store_account() {
        radioref::set_setting(QStringLiteral("user"), QStringLiteral("tester"));
        radioref::set_password(QStringLiteral("s3cret"));
    }

    void open_window() {
        window = new FrmImportRR;
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.data()));
    }

    // Opens the window with a stored account and waits for the automatic
    // connect to list the states.
    void open_connected() {
        store_account();
        open_window();
        ASSERT_TRUE(testing_support::wait_for(
            [this] {
                return window->logged_in && window->CboState->count() > 1 && !window->fetching();
            },
            20000));
        QApplication::processEvents();
    }

    void key_to(QComboBox* combo, int index) { testing_support::key_to(combo, index); }

    // State California, county Los Angeles.
    void choose_county() {
        key_to(window->CboState, 1);
        ASSERT_GT(window->CboCounty->count(), 1);
        key_to(window->CboCounty, 1);
    }

    static void click_box(QTreeWidget* tree, QTreeWidgetItem* item) {
        testing_support::click_box(tree, item);
    }

    QTreeWidgetItem* node(const QString& key) const {
        return platform::find_node(window->TV1, key);
    }
    QTreeWidgetItem* row(QTreeWidget* list, const QString& key) const {
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            if (listviewmod::item_key(list->topLevelItem(i)) == key) return list->topLevelItem(i);
        return nullptr;
    }
    int requests(const char* operation) const {
        return static_cast<int>(server->requests_for(QLatin1String(operation)).size());
    }

    std::unique_ptr<testing_support::FakeDirectoryServer> server;
    QPointer<FrmImportRR> window;
};
