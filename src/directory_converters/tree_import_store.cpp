/*
 * Implements the writing helpers shared by the tree-editor converters. StoreWriter wraps the
 * editor's data tree in a KeyedTree for one converter call and counts nodes only as they are
 * actually added. g_import_run collects not-fitted counts and failed group files across converters
 * until report_run reports them and resets the tally. The remaining functions fill per-system and
 * list tables that the editor reads.
 */
#include "directory_converters/tree_import_store.h"

#include "core/document_state.h"
#include "core/model_state.h"
#include "core/tree_editor_tables.h"
#include "mainwindow/tree_store.h"
#include "mainwindow/tree_store_host.h"
#include "mainwindow/tree_store_keys.h"
#include "platform/dialogs.h"
#include "platform/text_file.h"

#include <QDir>
#include <QTreeWidget>

namespace tree_import {

StoreWriter::StoreWriter() {
    QTreeWidget* tree = treemod::store_host().tv_data();
    // Without a data tree, tree_ stays null: every add does nothing and over_limit gives false.
    if (!tree) return;
    tree_ = new treemod::KeyedTree(tree);
    nodes_ = static_cast<int>(tree_->nodes().size());
}

StoreWriter::~StoreWriter() {
    delete tree_;
}

bool StoreWriter::over_limit() {
    // The count taken at construction plus the successful adds; exactly kMaxStoreNodes still
    // passes.
    if (nodes_ <= treemod::kMaxStoreNodes) return false;
    platform::msgbox(QLatin1String(kStorageFull));
    return true;
}

void StoreWriter::add(const QString& parent, const QString& key, const QString& text, int image,
                      int selected) {
    // Only adds that KeyedTree accepts raise the count.
    if (tree_ && tree_->add(parent, key, text, image, selected)) ++nodes_;
}

void StoreWriter::add_root(const QString& key, const QString& text) {
    add(QString(), key, text, 1, 1);
}

void StoreWriter::add_child(const QString& parent, const QString& key, const QString& text) {
    add(parent, key, text, 1, 2);
}

void StoreWriter::add_bare(const QString& parent, const QString& key, const QString& text) {
    add(parent, key, text, 0, 0);
}

void begin_run() {
    g_import_run = ImportRun();
}

void report_run() {
    // The tally is copied and reset first, so the next Import starts clean even while the messages
    // are showing.
    ImportRun run = g_import_run;
    g_import_run = ImportRun();
    if (run.not_fitted > 0)
        platform::msgbox(QString::number(run.not_fitted) +
                         QStringLiteral(" frequencies or talkgroups did not fit (at most 99 trunk "
                                        "frequencies or 100 control channels a site, 400 "
                                        "departments a system) and were not imported."));
    // The QSet holds each path once, and sorting gives the messages a fixed order.
    QStringList files(run.failed_files.begin(), run.failed_files.end());
    files.sort();
    for (const QString& path : files)
        platform::msgbox(QStringLiteral("Can not write the group file ") + path);
}

void append_group_line(const QString& file_name, const QString& line) {
    const QString path = QDir(g_temp_folder).filePath(file_name);
    QString one_line = line;
    one_line.replace(QLatin1Char('\r'), QLatin1Char(' '));
    one_line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    // An empty g_temp_folder, a failed mkpath or a failed append records the path for report_run
    // instead of stopping the import.
    const bool written = !g_temp_folder.isEmpty() && QDir().mkpath(g_temp_folder) &&
                         platform::append_lines(path, {one_line});
    if (!written) g_import_run.failed_files.insert(path);
}

void mark_system(int system) {
    if (system < 0 || system >= kTreeSystems) return;
    g_system_table[0][system] = QStringLiteral("1");
    // The modified list grows with zeros to reach the slot; -1 then marks the system as changed.
    if (g_sys_modified.size() <= static_cast<size_t>(system))
        g_sys_modified.resize(static_cast<size_t>(system) + 1, 0);
    g_sys_modified[static_cast<size_t>(system)] = -1;
}

void set_type_code(int system, const QString& code) {
    if (system >= 0 && system < kTreeSystems) g_system_table[10][system] = code;
}

int new_system(const char* message) {
    const int system = treemod::g_n_i(QStringLiteral("system"), treemod::store_host().tv_data(), 0);
    if (system < 1) {
        platform::msgbox(QLatin1String(message) + QString::number(system));
        return 0;
    }
    return system;
}

void set_import_list() {
    g_tree_list_table[0][0] = QStringLiteral("1");
    g_tree_list_table[2][0] = QStringLiteral("RR import");
    g_tree_list_table[5][0] =
        g_options[21] == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("0");
}

void load_group_controls(int slot) {
    // Loads only when slot is beyond the highest loaded so far, so slots met in rising order are
    // each loaded once.
    if (slot <= g_group_controls_loaded) return;
    treemod::store_host().load_group_controls(slot);
    g_group_controls_loaded = slot;
}

int Departments::find(const QString& name, bool& is_new) {
    is_new = false;
    if (!name.isEmpty())
        for (size_t i = 0; i < names.size(); ++i)
            if (names[i] == name) return static_cast<int>(i);
    // An empty name never matches and stays empty in the slot it takes, so every empty name gets
    // that same first empty slot again, with is_new true.
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i].isEmpty()) {
            names[i] = name;
            is_new = true;
            return static_cast<int>(i);
        }
    return -1;
}

} // namespace tree_import
