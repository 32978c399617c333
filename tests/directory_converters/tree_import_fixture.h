/*
 * SetUp first runs the base fixture, then installs the fake editor and registers the tree
 * converters, and redirects the temp folder and default location to test values. It saves the
 * previous values and clears the shared tables so that no test sees the tables of another.
 * TearDown restores the default converters and the saved globals, clears the tables again and
 * drops the model-state guard last. The row helpers lay out list columns in the order the
 * converters read them, and the reading helpers look up the fake editor's store and the temp
 * folder.
 */
#pragma once
// The import window of model 245 or 396 over a fake tree-based editor: the
// window's lists are filled row by row as its views fill them, and the
// converters write into the fake editor's store tree and group temp files
// in a folder of the test.

#include "directory_import/import_fixture.h"

#include "core/model_state.h"
#include "core/service_tags.h"
#include "core/tree_editor_tables.h"
#include "directory/gps_conversions.h"
#include "directory/trunk_records.h"
#include "directory_converters/register_converters.h"
#include "directory_converters/tree_converters.h"
#include "directory_converters/tree_import_window.h"
#include "directory_converters/tree_records.h"
#include "directory_import/import_converters.h"
#include "mainwindow/tree_store.h"
#include "platform/text_file.h"
#include "support/fake_sibling_editor.h"
#include "support/model_state_guard.h"

#include <QListWidget>
#include <QTemporaryDir>

class TreeImportTest : public ImportWindowTest {
protected:
    void SetUp() override {
        ImportWindowTest::SetUp();
        // On a fatal failure of the base setup, nothing else is replaced.
        if (HasFatalFailure()) return;
        // The guard is made before any model state or global below is changed.
        guard = std::make_unique<testing_support::ModelStateGuard>();
        editor.install();
        directory_converters::register_tree_converters();
        saved_temp = g_temp_folder;
        // The folder lies inside the test's QTemporaryDir and ends in a slash; file_lines and
        // file_bytes read from it.
        g_temp_folder = temp.path() + QStringLiteral("/temp/");
        saved_location = g_default_location;
        g_default_location = QStringLiteral("00000000N,000000000W,1,0");
        reset_tables();
    }

    void TearDown() override {
        ImportWindowTest::TearDown();
        // The converters are replaced by an empty set and then registered again with the default
        // converters, undoing the tree-converter registration of SetUp.
        g_import_converters = ImportConverters();
        directory_converters::register_converters();
        g_temp_folder = saved_temp;
        g_default_location = saved_location;
        reset_tables();
        guard.reset();
    }

    static void reset_tables() {
        // Fields are filled with empty strings rather than cleared, so each table keeps its size.
        for (auto& field : g_system_table)
            field.fill(QString());
        for (auto& field : g_tree_list_table)
            field.fill(QString());
        g_sys_modified.clear();
        g_group_controls_loaded = 0;
        g_import_system_seq = 0;
        g_trs_details = TrsDetails();
        g_trs_sites.clear();
        g_options[21].clear();
    }

    // The window of a model code, not connected.
    void open_model(int code) {
        g_model_code = code;
        // The tag length and the window texts set here are the base every test starts from.
        g_tag_len = 16;
        open_window();
        window->Label10[0]->clear();
        window->Label10[1]->clear();
        window->Label10[2]->clear();
        window->trunk_sid = 9000;
        window->system_text = QStringLiteral("Metro");
    }

    // The system the trunk view shows.
    void show_system(const QString& type, const QString& flavor = QString(),
                     const QString& flavor_id = QStringLiteral("2"),
                     const QString& band = QString()) {
        // Label2 slots 0, 1 and 16 hold type, flavor and flavor id. Label20 holds the band, and
        // Label2[4] gets a fixed text.
        window->Label2[0]->setText(type);
        window->Label2[1]->setText(flavor);
        window->Label2[16]->setText(flavor_id);
        window->Label20->setText(band);
        window->Label2[4]->setText(QStringLiteral("2025-12-01"));
    }

    static QTreeWidgetItem* add_row(QTreeWidget* list, const QStringList& texts, bool tick = true) {
        // The key is "k" plus the row count before adding, so rows get k0, k1 and so on. Column 0
        // carries the tick.
        QTreeWidgetItem* item = listviewmod::add_item(
            list, QStringLiteral("k%1").arg(list->topLevelItemCount()), texts);
        item->setCheckState(0, tick ? Qt::Checked : Qt::Unchecked);
        return item;
    }

    // Talkgroup list row: decimal id, description, alpha, category, subfleet,
    // tag id, mode letter, category location.
    QTreeWidgetItem* talkgroup(const QString& id, const QString& description, const QString& alpha,
                               const QString& category, const QString& mode = QStringLiteral("D"),
                               int tag = 2, const QString& subfleet = QString(),
                               const QString& gps = QStringLiteral("0,0,0"), bool tick = true) {
        // Column 0 is the row index. Column 8 stays empty, and the location comes last.
        return add_row(window->ListView1,
                       {QString::number(window->ListView1->topLevelItemCount()), id, description,
                        alpha, category, subfleet, QString::number(tag), mode, QString(), gps},
                       tick);
    }

    // Site list row (and the site-name list).
    QTreeWidgetItem* site(const QString& name, const QString& lat = QStringLiteral("0"),
                          const QString& lon = QStringLiteral("0"),
                          const QString& range = QStringLiteral("0"), bool rebanded = false,
                          bool splinter = false, bool tdma = false, bool tick = true) {
        const int i = window->ListView4->topLevelItemCount();
        // The name also goes into List2, so list entry i and list-view row i name the same site.
        // Columns 0 and 2 both hold i.
        window->List2->addItem(name);
        return add_row(window->ListView4,
                       {QString::number(i), name, QString::number(i), QString(),
                        rebanded ? "1" : "0", splinter ? "1" : "0", lat, lon, range, "0", QString(),
                        QString(), tdma ? "1" : "0"},
                       tick);
    }

    // Site frequency row.
    QTreeWidgetItem* site_frequency(const QString& site_name, const QString& mhz, int lcn,
                                    const QString& use = QString(), const QString& cc = QString(),
                                    const QString& ran = QStringLiteral("RAN="),
                                    const QString& nac = QString(),
                                    const QString& channel_id = QString(), bool tick = true) {
        const int i = window->ListView2->topLevelItemCount();
        // Column 6 always holds "0"; the other columns take the arguments.
        return add_row(window->ListView2,
                       {QString::number(i), site_name, mhz, QString::number(lcn), use, QString(),
                        QStringLiteral("0"), cc, channel_id, ran, QString(), nac},
                       tick);
    }

    // Conventional list row: frequency text, description, alpha, tone, tag,
    // sub-category, mode, location, colour code.
    QTreeWidgetItem* frequency(const QString& freq, const QString& description,
                               const QString& alpha, const QString& tone,
                               const QString& subcategory, int tag = 2,
                               const QString& mode = QStringLiteral("1"),
                               const QString& gps = QStringLiteral("0,0,0"),
                               const QString& cc = QString(), bool tick = true) {
        // Column 4 holds the sub-category joined with "#/#Cat", and column 6 holds it alone.
        return add_row(window->ListView3,
                       {freq, description, alpha, tone, subcategory + "#/#Cat",
                        QString::number(tag), subcategory, mode, gps, QString(), cc},
                       tick);
    }

    // DMR list row.
    QTreeWidgetItem* dmr(const QString& freq, const QString& alpha, const QString& cc,
                         const QString& slot, const QString& tg, int group, bool tick = true) {
        // Only frequency, alpha, colour code, slot, talkgroup and group vary. The other columns
        // are fixed texts.
        return add_row(window->ListView7,
                       {freq, QStringLiteral("descr"), alpha, "Cat", "Sub", "2/Law", cc, slot, "0",
                        tg, QString(), QString::number(group)},
                       tick);
    }

    QString record(const QString& key) const {
        QTreeWidgetItem* n = platform::find_node(&editor.store, key);
        // A missing node gives "<no node>", so text checks on it fail instead of matching an empty
        // string.
        return n ? n->text(0) : QStringLiteral("<no node>");
    }
    QString parent_of(const QString& key) const {
        QTreeWidgetItem* n = platform::find_node(&editor.store, key);
        // Gives an empty string for a node that is missing and for a top-level node.
        return n && n->parent() ? platform::node_key(n->parent()) : QString();
    }
    // Keys of the store in tree order.
    QStringList keys(const QString& prefix = QString()) const {
        QStringList out;
        for (QTreeWidgetItem* n : platform::tree_nodes(&editor.store))
            if (platform::node_key(n).startsWith(prefix)) out << platform::node_key(n);
        return out;
    }
    QStringList file_lines(const QString& name) const {
        QStringList lines;
        platform::read_lines(QDir(g_temp_folder).filePath(name), lines);
        return lines;
    }
    QByteArray file_bytes(const QString& name) const {
        QFile f(QDir(g_temp_folder).filePath(name));
        // Unlike the other test's helper, a file that cannot be read gives an empty array here.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Ticks an LED row of the window: service type, colour, pattern.
    void led(int row, const QString& service, const QString& colour, const QString& pattern) {
        window->Check13[row]->setChecked(true);
        for (auto [box, text] :
             {std::pair{window->Combo3[row], service}, std::pair{window->Combo4[row], colour},
              std::pair{window->Combo5[row], pattern}}) {
            // A text the box lacks is added first, so the findText that follows always finds it.
            if (box->findText(text) < 0) box->addItem(text);
            box->setCurrentIndex(box->findText(text));
        }
    }

    // Fills the store up to `count` nodes.
    void fill_store(int count) {
        // The root counts as one of the nodes, so count - 1 children follow. A count of 0 or 1
        // leaves the root alone.
        auto* root = new QTreeWidgetItem(QStringList{QStringLiteral("SIN,x")});
        root->setData(0, platform::kNodeKeyRole, QStringLiteral("SYS-900"));
        editor.store.addTopLevelItem(root);
        QList<QTreeWidgetItem*> children;
        for (int i = 1; i < count; ++i) {
            auto* n = new QTreeWidgetItem(QStringList{QStringLiteral("x")});
            n->setData(0, platform::kNodeKeyRole, QStringLiteral("FIL-%1").arg(i));
            children << n;
        }
        root->addChildren(children);
    }

    // Set up before and reset after everything else in SetUp and TearDown; members are destroyed
    // in the reverse order of declaration.
    std::unique_ptr<testing_support::ModelStateGuard> guard;
    testing_support::FakeSiblingEditor editor;
    QTemporaryDir temp;
    QString saved_temp;
    QString saved_location;
};
