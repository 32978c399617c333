#pragma once
// The main window started as model 96, 160 or 300, with the import window
// against the fake directory server serving the canned catalogue. Lists and
// labels of the import window may also be filled by hand for the converters'
// own tests.

#include "directory/directory_settings.h"
#include "directory/trunk_records.h"
#include "directory_converters/register_converters.h"
#include "directory_converters/trunk_tables_guard.h"
#include "directory_import/frm_import_rr.h"
#include "directory_import/import_catalogue.h"
#include "mainwindow/other_member_fixture.h"
#include "platform/flex_grid.h"
#include "support/event_wait.h"
#include "support/fake_directory_server.h"
#include "support/scripted_dialogs.h"
#include "support/view_clicks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTreeWidget>

class Trunk96Test : public OtherMemberTest {
protected:
    void SetUp() override {
        OtherMemberTest::SetUp();
        directory_converters::register_converters();
        server = std::make_unique<testing_support::FakeDirectoryServer>();
        import_catalogue::serve(*server);
        radioref::set_plain_http_allowed(server->base_address(), true);
        radioref::set_setting(QStringLiteral("rr_base_address"), server->base_address());
        FrmImportRR::today_override =
            QDate::fromString(QLatin1String(import_catalogue::kToday), Qt::ISODate);
        details_ = g_trs_details;
        g_trs_details = TrsDetails(); // no band plan until a test gives one
    }
    void TearDown() override {
        if (window) window->close();
        QApplication::processEvents();
        delete window.data();
        FrmImportRR::today_override = QDate();
        g_trs_details = details_;
        server.reset();
        OtherMemberTest::TearDown();
    }

    // The main window as `product`, and the import window open beside it;
    // with `connected` it logs in by itself and lists the states.
    void start_with_window(const char* product, bool connected = false) {
        start(product);
        if (connected) {
            radioref::set_setting(QStringLiteral("user"), QStringLiteral("tester"));
            radioref::set_password(QStringLiteral("s3cret"));
        }
        window = new FrmImportRR;
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.data()));
        if (connected) {
            ASSERT_TRUE(testing_support::wait_for(
                [this] { return window->logged_in && window->CboState->count() > 1; }, 20000));
        }
    }

    // The canned Project 25 system in the trunk view, its first site ticked.
    void show_system() {
        key_to(window->CboState, 1);
        key_to(window->CboCounty, 1);
        QTest::mouseClick(window->TypeOpt[0], Qt::LeftButton);
        key_to(window->CboSystem, 1);
    }

    void key_to(QComboBox* combo, int index) { testing_support::key_to(combo, index); }

    static void click_box(QTreeWidget* tree, QTreeWidgetItem* item) {
        testing_support::click_box(tree, item);
    }

    // A ticked row of a list, its columns from 1 on.
    static QTreeWidgetItem* add_row(QTreeWidget* list, const QStringList& columns,
                                    bool ticked = true) {
        auto* item = new QTreeWidgetItem(list);
        for (int c = 0; c < columns.size(); ++c)
            item->setText(c + 1, columns[c]);
        item->setCheckState(0, ticked ? Qt::Checked : Qt::Unchecked);
        return item;
    }
    // A site frequency: frequency, channel number, use.
    void add_frequency(const QString& freq, const QString& lcn, const QString& use = QString(),
                       bool ticked = true) {
        add_row(window->ListView2, {QStringLiteral("Site"), freq, lcn, use}, ticked);
    }
    // A talkgroup: decimal id, description, alpha tag, category, other id.
    void add_talkgroup(const QString& id, const QString& descr, const QString& alpha = QString(),
                       const QString& other = QString()) {
        add_row(window->ListView1, {id, descr, alpha, QStringLiteral("Cat"), other});
    }
    void set_type(const QString& type, const QString& flavour = QString()) {
        window->Label2[0]->setText(type);
        window->Label2[1]->setText(flavour);
    }

    FlexGrid* channels(int bank) const { return form->convgrid[bank]; }
    FlexGrid* talkgroups(int bank) const { return form->trunkgrid[bank]; }
    QStringList column(FlexGrid* grid, int col, int first, int last) const {
        QStringList cells;
        for (int r = first; r <= last; ++r)
            cells << grid->TextMatrix(r, col);
        return cells;
    }

    trunk_tests::TrunkTablesGuard tables;
    std::unique_ptr<testing_support::FakeDirectoryServer> server;
    QPointer<FrmImportRR> window;

private:
    TrsDetails details_;
};
