#pragma once
// The import window of one of the bank-array or temp-file models, with the
// converters registered, the fake sibling editor installed, the tables they
// write emptied and the application-data folder in the test HOME. Rows go
// straight into the window's lists; the converters are called as the Import
// command calls them, or the Import command runs against the canned
// catalogue.

#include "directory_import/import_fixture.h"

#include "core/converter_tables.h"
#include "core/model_state.h"
#include "core/reference_tables.h"
#include "core/tree_editor_tables.h"
#include "directory_converters/register_converters.h"
#include "directory_import/import_converters.h"
#include "platform/text_file.h"
#include "support/fake_sibling_editor.h"
#include "support/model_state_guard.h"

#include <QDir>

class BankConvertersTest : public ImportWindowTest {
protected:
    void SetUp() override {
        ImportWindowTest::SetUp();
        if (HasFatalFailure()) return;
        guard = std::make_unique<testing_support::ModelStateGuard>();
        directory_converters::register_converters();
        editor.install();
        clear_tables();
        saved_appdata = g_appdata_folder;
        g_appdata_folder = QDir::homePath() + QStringLiteral("/appdata");
        QDir(g_appdata_folder).removeRecursively();
    }

    void TearDown() override {
        ImportWindowTest::TearDown();
        g_appdata_folder = saved_appdata;
        clear_tables();
        guard.reset();
    }

    static void clear_tables() {
        g_channel_array = {};
        g_channel_settings = {};
        g_system_talkgroups = {};
        g_bank_trunk_type = {};
        g_bank_trunk_settings = {};
        g_trunk_bandplan = {};
        g_system_site_freqs = {};
        g_system_table = {};
        g_system_trunk_settings = {};
        g_conv_group_records.clear();
        g_site_table.clear();
        g_site_bandplan.clear();
        g_site_band_defaults.clear();
    }

    // The window opened for a model code and conversion variant (by default
    // 1000 plus the model code).
    void open_as(int model, int number2 = 0) {
        g_model_code = model;
        g_model_number2 = number2 != 0 ? number2 : 1000 + model;
        g_channels_per_bank = 50;
        g_tag_len = 16;
        {
            // The window knows no layout of its own for model 433.
            testing_support::ScriptedDialogs dialogs;
            if (model == 433) dialogs.expect_message("not defined");
            open_window();
        }
        for (QCheckBox* box :
             {window->Check2, window->Check3, window->Check5, window->Check6, window->Check7})
            box->setChecked(false);
    }

    // A row of a list: item text and sub-items 1.. in order.
    static QTreeWidgetItem* add_row(QTreeWidget* list, const QStringList& cells,
                                    bool ticked = true) {
        auto* item = new QTreeWidgetItem(list);
        for (int i = 0; i < cells.size(); ++i)
            item->setText(i, cells[i]);
        item->setCheckState(0, ticked ? Qt::Checked : Qt::Unchecked);
        return item;
    }
    // A conventional frequency: text, description, alpha tag, tone, group key.
    QTreeWidgetItem* frequency(const QString& f, const QString& description,
                               const QString& alpha = QString(), const QString& tone = QString(),
                               const QString& key = QStringLiteral("G"), bool ticked = true) {
        return add_row(window->ListView3, {f, description, alpha, tone, key}, ticked);
    }
    // A talkgroup: decimal ID, description, alpha, category, own notation.
    QTreeWidgetItem* talkgroup(const QString& id, const QString& description,
                               const QString& alpha = QString(),
                               const QString& category = QStringLiteral("Police"),
                               const QString& own = QString()) {
        return add_row(window->ListView1, {QString(), id, description, alpha, category, own});
    }
    // A site frequency: site name, frequency, LCN, use.
    QTreeWidgetItem* site_frequency(const QString& f, const QString& lcn = QString(),
                                    const QString& use = QString(),
                                    const QString& site = QStringLiteral("North")) {
        return add_row(window->ListView2, {QString(), site, f, lcn, use});
    }
    void set_system(const QString& type, const QString& flavor = QString(),
                    const QString& band = QString()) {
        window->Label2[0]->setText(type);
        window->Label2[1]->setText(flavor);
        window->Label20->setText(band);
    }

    static QString channel(int field, int ch, int bank) {
        return g_channel_array[static_cast<size_t>(field)][static_cast<size_t>(ch)]
                              [static_cast<size_t>(bank)];
    }
    static QVariant setting(int field, int ch, int bank) {
        return g_channel_settings[static_cast<size_t>(field)][static_cast<size_t>(ch)]
                                 [static_cast<size_t>(bank)];
    }
    static QStringList temp_file(int slot = 0) {
        QStringList lines;
        platform::read_lines(g_appdata_folder + QStringLiteral("/temp/temp%1.txt").arg(slot),
                             lines);
        return lines;
    }

    std::unique_ptr<testing_support::ModelStateGuard> guard;
    testing_support::FakeSiblingEditor editor;
    QString saved_appdata;
};
