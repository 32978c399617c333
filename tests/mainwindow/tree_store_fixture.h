#pragma once
// A host of the keyed tree store for tests: it holds a store tree and a work
// tree, records the calls the operations make of the editor's window, and a
// small store of two systems with sites, groups, channels, talkgroups and a
// unit-ID list.

#include "core/model_state.h"
#include "core/tree_editor_tables.h"
#include "mainwindow/main_state.h"
#include "mainwindow/tree_store_host.h"
#include "platform/tree_view.h"
#include "support/test_app.h"

#include <QDir>
#include <QStringList>
#include <QTreeWidget>
#include <QUuid>
#include <gtest/gtest.h>

#include <memory>

class RecordingStoreHost : public TreeStoreHost {
public:
    QTreeWidget store;
    QTreeWidget work;
    QStringList calls;

    QTreeWidget* tv_data() override { return &store; }
    QTreeWidget* TreeView1() override { return &work; }
    void load_group_controls(int count) override {
        calls << QStringLiteral("load_group_controls(%1)").arg(count);
    }
    void goto_def(int view) override { calls << QStringLiteral("goto_def(%1)").arg(view); }
};

class TreeStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_model_ = g_model_code;
        g_tree_store_host = &host;
        g_temp_folder = testing_support::test_home() + QStringLiteral("/temp-") +
                        QUuid::createUuid().toString(QUuid::Id128) + u'/';
        QDir().mkpath(g_temp_folder);
        g_sys_modified.assign(1000, 0);
        g_group_controls_loaded = 0;
    }
    void TearDown() override {
        g_tree_store_host = nullptr;
        g_model_code = saved_model_;
        QDir(g_temp_folder).removeRecursively();
        g_temp_folder.clear();
        for (auto& field : g_system_table)
            field.fill(QString());
        for (auto& field : g_tree_list_table)
            field.fill(QString());
        g_system_keep_order.fill(QString());
        g_group_table.clear();
        g_sys_modified.clear();
        g_group_controls_loaded = 0;
    }

    QTreeWidget* tree() { return &host.store; }
    void add(const QString& parent, const QString& key, const QString& text = QString()) {
        platform::add_node(tree(), parent, key, text.isEmpty() ? key : text, 1, 2);
    }
    QStringList keys() {
        QStringList out;
        for (QTreeWidgetItem* n : platform::tree_nodes(tree()))
            out << platform::node_key(n);
        return out;
    }
    QString text(const QString& key) {
        QTreeWidgetItem* n = platform::find_node(tree(), key);
        return n ? n->text(0) : QStringLiteral("<none>");
    }
    QString parent_of(const QString& key) {
        QTreeWidgetItem* n = platform::find_node(tree(), key);
        return n && n->parent() ? platform::node_key(n->parent()) : QString();
    }
    // A system record: type, name, list number and quick key in place.
    static QString system_record(const QString& type, const QString& name, int list,
                                 const QString& quick = QStringLiteral("None")) {
        QStringList f(24);
        f[0] = QStringLiteral("SIN");
        f[1] = type;
        f[4] = name;
        f[13] = quick;
        f[23] = QString::number(list);
        return f.join(u',');
    }

    // Two systems: 1 trunked (list 2) with two sites (frequencies), two
    // groups with FRQ and TID channels, a trunk record and a unit-ID list; 3
    // conventional (list 0) with one group.
    void build_small_store() {
        add("", "SYS-001", system_record("Motorola", "Metro", 2, "5"));
        add("SYS-001", "TRN-001", "TRN,1");
        add("SYS-001", "SIT-001-001", "SIF,a,b,,Site A");
        add("SIT-001-001", "TFQ-001-001-001", "TFQ,851.0125");
        add("SIT-001-001", "TFQ-001-001-002", "TFQ,852.0125");
        add("SYS-001", "SIT-001-002", "SIF,a,b,,Site B");
        add("SYS-001", "GRP-001-00", "GIN,a,b,c,Police,x,0,0");
        add("GRP-001-00", "FRQ-001-00-0001", "FRQ,460.1");
        add("GRP-001-00", "TID-001-00-0001", "TID,100");
        add("SYS-001", "GRP-001-01", "GIN,a,b,c,Fire,x,40.1,-75.2");
        add("GRP-001-01", "TID-001-01-0002", "TID,200");
        add("SYS-001", "UID-001-001", "UID,list");
        add("UID-001-001", "UDD-001-0010001", "UDD,7");
        add("", "SYS-003", system_record("Conventional", "County", 0));
        add("SYS-003", "GRP-003-00", "GIN,a,b,c,Ops");
        add("GRP-003-00", "FRQ-003-00-0001", "FRQ,155.1");
    }

    RecordingStoreHost host;
    int saved_model_ = 101;
};
