/*
 * Changes whole objects in the keyed tree store. Records are read as comma-separated fields of a
 * node's column-0 text and rewritten through set_node_field. Copies go through a KeyedTree made
 * once per operation, so new keys are checked against an index. New system, site and group numbers
 * come from g_n_i, and the per-system tables and g_tree_list_table are kept in step when systems
 * or lists are deleted. Under model code 245 a group's channels are kept in a temp file in
 * g_temp_folder instead of as child nodes, so copies and deletes move those files too.
 */
#include "mainwindow/tree_store_ops.h"

#include "core/csv_fields.h"
#include "core/model_state.h"
#include "core/tree_editor_tables.h"
#include "grid/treemod.h"
#include "mainwindow/main_state.h"
#include "mainwindow/tree_helpers.h"
#include "mainwindow/tree_store.h"
#include "mainwindow/tree_store_host.h"
#include "mainwindow/tree_store_keys.h"
#include "platform/dialogs.h"
#include "platform/numbers.h"
#include "platform/sound.h"
#include "platform/tree_view.h"

#include <QDir>
#include <QFile>
#include <QTreeWidget>
#include <algorithm>
#include <optional>

namespace treemod {

namespace {

QString tree_store_ops_field_of(const QString& record, int field) {
    return algmeen::csv_field(record, field);
}

// A node's record is its column-0 text.
QString tree_store_ops_field_of(const QTreeWidgetItem* node, int field) {
    return tree_store_ops_field_of(node->text(0), field);
}

// "" while no temp folder is set, so that no file outside it is touched.
QString temp_path(const QString& name) {
    return g_temp_folder.isEmpty() ? QString() : QDir(g_temp_folder).filePath(name);
}

// Copies a group temp file over any file of the target name; a missing
// source copies nothing.
void copy_group_file(int from_system, int from_group, int to_system, int to_group) {
    const QString source = temp_path(group_file_name(from_system, from_group));
    if (source.isEmpty() || !QFile::exists(source)) return;
    const QString target = temp_path(group_file_name(to_system, to_group));
    // QFile::copy does not overwrite an existing file, so any earlier target is removed first.
    QFile::remove(target);
    QFile::copy(source, target);
}

// System 0 is accepted as well, keyed "SYS-000".
bool is_system_number(int n) {
    return n >= 0 && n <= kMaxSystemNumber;
}

// The root "SYS-" nodes, first root to last.
template <class F> void for_each_system(QTreeWidget* tree, F f) {
    // Only root nodes are visited; a SYS- node below another node is not.
    if (!tree) return;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* node = tree->topLevelItem(i);
        if (node_key(node).startsWith(QLatin1String("SYS-"))) f(node);
    }
}

bool is_conventional(const QTreeWidgetItem* system) {
    return tree_store_ops_field_of(system, 1) == QLatin1String("Conventional");
}

bool no_quick_key(const QString& q) {
    return q.isEmpty() || q == QLatin1String("None") || q == QLatin1String("Off");
}

// A site value as a number where it is one; texts after every number.
struct SiteValue {
    QString text;
    // Numbers compare by value and come before any text, and texts compare as strings: "9" sorts
    // before "12", and "5" before "A".
    bool operator<(const SiteValue& other) const {
        const bool a = platform::is_numeric(text), b = platform::is_numeric(other.text);
        if (a && b) return platform::val(text) < platform::val(other.text);
        if (a != b) return a;
        return text < other.text;
    }
};

// Positions of a group in the tree: zero or missing is no position.
bool is_position(const QString& text) {
    return platform::is_numeric(text) && platform::val(text) != 0;
}

} // namespace

// --- deleting ------------------------------------------------------------------------

bool delete_system(int system, QTreeWidget* tree, int quiet) {
    // The number also indexes the per-system tables below, so it is checked before anything is
    // removed.
    if (!is_system_number(system)) return false;
    const QString key = system_key(system);
    empty_node(key, tree);
    remove_node(tree, key);

    if (g_model_code == 245 && !g_temp_folder.isEmpty()) {
        // The files of group numbers 0..999 of this system ("GRP-999-sss-ggg").
        const QDir folder(g_temp_folder);
        const QString head = QStringLiteral("GRP-999-") + digits(system, 3) + u'-';
        for (const QString& name :
             folder.entryList({head + QStringLiteral("???.tmp")}, QDir::Files))
            if (std::all_of(name.begin() + head.size(), name.begin() + head.size() + 3,
                            [](QChar c) { return c >= u'0' && c <= u'9'; }))
                QFile::remove(folder.filePath(name));
    }

    const auto s = static_cast<std::size_t>(system);
    g_system_keep_order[s].clear();
    // g_sys_modified is cleared only when it has a row for this system.
    if (s < g_sys_modified.size()) g_sys_modified[s] = 0;
    // This also clears the in-use mark that copy_system and g_n_i leave in row 0 of
    // g_system_table, so the number can be handed out again.
    for (auto& field : g_system_table)
        field[s].clear();
    g_group_table.clear_system(system);

    // delete_list passes a non-zero quiet, so the view is not reset once for every deleted system.
    if (quiet == 0) store_host().goto_def(0);
    return true;
}

// --- lists ---------------------------------------------------------------------------

int find_list_system(QTreeWidget* tree, int list) {
    if (list == 0) return 0;
    int found = 0;
    for_each_system(tree, [&](QTreeWidgetItem* node) {
        // found stays 0 until a match, so the first system in root order wins; a match whose key
        // reads as system 0 leaves the search running.
        if (found == 0 && platform::val(tree_store_ops_field_of(node, 23)) == list)
            found = key_system(node_key(node));
    });
    return found;
}

void move_list_systems(QTreeWidget* tree, int from, int to) {
    if (from < 0) return;
    for_each_system(tree, [&](QTreeWidgetItem* node) {
        if (platform::val(tree_store_ops_field_of(node, 23)) == from)
            set_node_field(tree, node_key(node), QString::number(to), 23);
    });
}

bool delete_list(int list, QTreeWidget* tree) {
    if (list < 0 || list >= kTreeLists) return false;
    // List 0 and an empty tree succeed without touching g_tree_list_table.
    if (list == 0 || !tree || tree->topLevelItemCount() == 0) return true;
    // Highest index first; the keys are taken before anything goes.
    const std::vector<QTreeWidgetItem*> nodes = platform::tree_nodes(tree);
    QList<int> systems;
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        const QString key = node_key(*it);
        if (key.startsWith(QLatin1String("SYS-")) &&
            platform::val(tree_store_ops_field_of(*it, 23)) == list)
            systems << key_system(key);
    }
    // Deletion waits until the scan is done, because delete_system removes nodes that `nodes`
    // still points at.
    for (int system : systems)
        delete_system(system, tree, 1);
    for (auto& field : g_tree_list_table)
        field[static_cast<std::size_t>(list)].clear();
    return true;
}

// --- copies --------------------------------------------------------------------------

void copy_site(QTreeWidget* tree, int from, int to, int site) {
    // `to` is not checked here; g_n_i returns -1 when that system has no free site number.
    if (from <= 0 || site <= 0 || !tree) return;
    const int n = g_n_i(QStringLiteral("site"), tree, to);
    if (n < 0 || n > kMaxSiteNumber) return;
    KeyedTree store(tree);
    const QString source_key = site_key(from, site);
    const QString new_key = site_key(to, n);
    // When the key is taken or system `to` is missing, add() returns null and nothing more is
    // copied.
    if (!store.add(system_key(to), new_key, store.text(source_key), 1, 2)) return;
    const QTreeWidgetItem* source = store.find(source_key);
    if (!source) return;
    // Children keep their kind and last three characters and get the new system and site: copying
    // to system 3 as site 7 turns "TFQ-001-002-005" into "TFQ-003-007-005".
    const QString middle = digits(to, 3) + u'-' + digits(n, 3) + u'-';
    for (int i = 0; i < source->childCount(); ++i) {
        const QTreeWidgetItem* child = source->child(i);
        const QString key = node_key(child);
        store.add(new_key, key.left(4) + middle + key.right(3), child->text(0), 1, 2);
    }
}

void copy_group(QTreeWidget* tree, int from, int to, int group) {
    if (from <= 0 || group < 0 || group > group_limit() || !tree) return;
    const int n = g_n_i(QStringLiteral("group"), tree, to);
    if (n < 0 || n > group_limit()) return;
    // g_group_controls_loaded records how many group controls the window has, so more are loaded
    // only when the new group number goes past it.
    if (g_group_controls_loaded < n) {
        store_host().load_group_controls(n);
        g_group_controls_loaded = n;
    }
    KeyedTree store(tree);
    const QString source_key = group_key(from, group);
    const QString new_key = group_key(to, n);
    const QTreeWidgetItem* added = store.add(system_key(to), new_key, store.text(source_key), 1, 2);
    if (g_model_code == 245) {
        // The group's channels travel in its temp file, not as nodes.
        copy_group_file(from, group, to, n);
        return;
    }
    const QTreeWidgetItem* source = store.find(source_key);
    if (!added || !source) return;
    // The same rewrite with a two-digit group and a four-character tail: copied to system 2 as
    // group 5, "FRQ-001-03-0042" becomes "FRQ-002-05-0042".
    const QString middle = digits(to, 3) + u'-' + digits(n, 2) + u'-';
    for (int i = 0; i < source->childCount(); ++i) {
        const QTreeWidgetItem* child = source->child(i);
        const QString key = node_key(child);
        store.add(new_key, key.left(4) + middle + key.right(4), child->text(0), 1, 2);
    }
}

void copy_system(QTreeWidget* tree, int system, int list) {
    if (system <= 0) {
        platform::beep();
        return;
    }
    if (!tree || system > kMaxSystemNumber) return;
    // The number comes from the editor's store; a window without one numbers
    // in the tree being copied, so that no existing system is taken.
    QTreeWidget* store_tree = store_host().tv_data();
    const int n = g_n_i(QStringLiteral("system"), store_tree ? store_tree : tree, 0);
    if (n <= 0) return;
    // Marks n as in use in row 0 of g_system_table; delete_system clears this mark again.
    g_system_table[0][static_cast<std::size_t>(n)] = QStringLiteral("1");

    if (QTreeWidget* work = store_host().TreeView1()) {
        // The work tree's hidden state is read before clear_tree and restored after it, so a
        // hidden tree stays hidden.
        const bool hidden = work->isHidden();
        clear_tree(work);
        if (hidden) work->hide();
    }

    const QString sss = digits(system, 3);
    const QString nnn = digits(n, 3);
    const QString new_system = QStringLiteral("SYS-") + nnn;
    // nodes() is the snapshot taken here, so the three passes below never walk the copies they
    // add.
    KeyedTree store(tree);

    // Parents before children: the system, then its direct records, then the
    // channels, site frequencies and unit IDs under them.
    for (QTreeWidgetItem* node : store.nodes()) {
        if (node_key(node) != QLatin1String("SYS-") + sss) continue;
        // Field 23, which holds the list, is set only when the new root was added.
        if (store.add(QString(), new_system, node->text(0), 1, 1))
            set_node_field(tree, new_system, QString::number(list), 23);
    }

    const bool model_245 = g_model_code == 245;
    // Second pass: the records directly under the system. It must finish before the third pass,
    // whose adds need these nodes as parents; add() gives null when the parent is missing.
    for (QTreeWidgetItem* node : store.nodes()) {
        const QString key = node_key(node);
        const QString kind = key.left(4);
        QString new_key;
        // Model-245 groups: copied from system 4 to 9, "GRP-999-004-012" becomes
        // "GRP-999-009-012", and its temp file is copied under the same group number.
        if (model_245 && key.startsWith(QLatin1String("GRP-999-") + sss)) {
            new_key = QStringLiteral("GRP-999-") + nnn + key.right(4);
            copy_group_file(system, key_group(key), n, key_group(key));
        } else if (key.mid(4, 3) != sss) {
            continue;
        } else if (kind == QLatin1String("SIT-")) {
            new_key = kind + nnn + key.right(4);
        } else if (kind == QLatin1String("MCP-")) {
            // Under models 245 and 396 an MCP key keeps its last four characters; otherwise it is
            // just "MCP-nnn".
            new_key = is_model({245, 396}) ? kind + nnn + key.right(4) : kind + nnn;
        } else if (kind == QLatin1String("GRP-") && !model_245) {
            new_key = kind + nnn + key.right(3);
        } else if (kind == QLatin1String("TRN-") || kind == QLatin1String("QGL-") ||
                   kind == QLatin1String("ABP-")) {
            new_key = kind + nnn;
        } else if (kind == QLatin1String("UID-")) {
            // Every UID node of the system maps to the one key "UID-nnn-001"; add() adds nothing
            // for a taken key, so only the first is copied.
            new_key = QStringLiteral("UID-") + nnn + QStringLiteral("-001");
        } else {
            // FRQ and TID (outside model 245), TFQ and UDD records go in the third pass; any other
            // kind is not copied.
            continue;
        }
        store.add(new_system, new_key, node->text(0), 1, 1);
    }

    for (QTreeWidgetItem* node : store.nodes()) {
        const QString key = node_key(node);
        const QString kind = key.left(4);
        if (key.mid(4, 3) != sss) continue;
        QString parent;
        // The parent comes from the key's own numbers: when system 4 is copied to 9,
        // "TID-004-03-0042" goes under "GRP-009-03" as "TID-009-03-0042".
        if ((kind == QLatin1String("FRQ-") || kind == QLatin1String("TID-")) && !model_245)
            parent = QStringLiteral("GRP-") + nnn + u'-' + key.mid(8, 2);
        else if (kind == QLatin1String("TFQ-"))
            parent = QStringLiteral("SIT-") + nnn + u'-' + key.mid(8, 3);
        else if (kind == QLatin1String("UDD-"))
            parent = QStringLiteral("UID-") + nnn + QStringLiteral("-001");
        else
            continue;
        store.add(parent, kind + nnn + key.mid(7), node->text(0), 1, 1);
    }
}

// --- groups, names, sites ----------------------------------------------------------------

void swap_groups(QTreeWidget* tree, int system, int group, int direction) {
    const int neighbour = direction != 0 ? group + 1 : group - 1;
    // Groups are limited to 0..99 because only the two-digit "GRP-sss-gg" layout is handled below.
    if (!tree || group < 0 || group > 99 || neighbour < 0 || neighbour > 99 ||
        !is_system_number(system))
        return;
    const QString sss = digits(system, 3);
    const QString gg = digits(group, 2);
    const QString nn = digits(neighbour, 2);
    platform::msgbox(QString::number(group));
    platform::msgbox(QString::number(neighbour));
    platform::msgbox(key_exists(tree, QStringLiteral("GRP-") + sss + u'-' + nn)
                         ? QStringLiteral("True")
                         : QStringLiteral("False"));
    // The group nodes trade numbers, and so do the channel and talkgroup keys
    // under them, so that a key always names the group that holds it.
    for (QTreeWidgetItem* node : platform::tree_nodes(tree)) {
        const QString key = node_key(node);
        const QString kind = key.left(4);
        if (kind != QLatin1String("GRP-") && kind != QLatin1String("FRQ-") &&
            kind != QLatin1String("TID-"))
            continue;
        if (key.mid(4, 4) != sss + u'-') continue;
        const QString number = key.mid(8, 2);
        // A group key must be exactly "GRP-sss-gg"; longer keys, such as model-245 groups, are
        // left alone.
        if (kind == QLatin1String("GRP-") && key.size() != 10) continue;
        // Channel and talkgroup keys need a "-" right after the two group digits.
        if (kind != QLatin1String("GRP-") && key.mid(10, 1) != u'-') continue;
        // Only the key role changes; nodes keep their place and their records. Each node is
        // visited once, so a node renumbered from gg to nn is not switched back: when group 3
        // swaps with 4, "FRQ-001-03-0042" becomes "FRQ-001-04-0042".
        if (number == gg)
            node->setData(0, platform::kNodeKeyRole, key.left(8) + nn + key.mid(10));
        else if (number == nn)
            node->setData(0, platform::kNodeKeyRole, key.left(8) + gg + key.mid(10));
    }
}

void add_name_prefixes(QTreeWidget* tree) {
    for (QTreeWidgetItem* node : platform::tree_nodes(tree)) {
        const QString key = node_key(node);
        int quick_field = -1;
        QChar letter;
        // Fields 13, 17 and 10 hold the quick keys of systems, sites and groups.
        if (key.startsWith(QLatin1String("SYS-"))) quick_field = 13, letter = u'S';
        if (key.startsWith(QLatin1String("SIT-"))) quick_field = 17, letter = u'T';
        if (key.startsWith(QLatin1String("GRP-"))) quick_field = 10, letter = u'D';
        if (quick_field < 0) continue;
        const QString q = tree_store_ops_field_of(node, quick_field);
        const QString name = tree_store_ops_field_of(node, 4);
        // A name that already starts with "[" is left as it is, so running this twice still gives
        // only one prefix.
        if (no_quick_key(q) || name.startsWith(u'[')) continue;
        // A site with quick key 7 named "North" becomes "[T7]North".
        set_node_field(tree, key, u'[' + QString(letter) + q + u']' + name, 4);
    }
}

void strip_name_prefixes(QTreeWidget* tree) {
    for (QTreeWidgetItem* node : platform::tree_nodes(tree)) {
        const QString key = node_key(node);
        QLatin1String prefix("");
        if (key.startsWith(QLatin1String("SYS-")))
            prefix = QLatin1String("[S");
        else if (key.startsWith(QLatin1String("SIT-")))
            prefix = QLatin1String("[T");
        else if (key.startsWith(QLatin1String("GRP-")))
            prefix = QLatin1String("[D");
        else
            continue;
        QString name = tree_store_ops_field_of(node, 4);
        // A name starting with an empty "[]" loses every "[]" in it, and field 4 is read again so
        // the check below sees the stored name.
        if (name.startsWith(QLatin1String("[]"))) {
            name.remove(QLatin1String("[]"));
            set_node_field(tree, key, name, 4);
            name = tree_store_ops_field_of(node, 4);
        }
        // "[D", a quick key of one to three characters, "]".
        const qsizetype close = name.indexOf(u']');
        // The "]" must be at index 3 to 5 and the prefix must match the node's kind: "[D12]North"
        // becomes "North" on a group but stays unchanged on a system.
        if (name.startsWith(prefix) && close >= 3 && close <= 5)
            set_node_field(tree, key, name.mid(close + 1), 4);
    }
}

void number_sites(QTreeWidget* tree, int system) {
    const QString prefix = QStringLiteral("SIT-") + digits(system, 3);
    for (QTreeWidgetItem* node : platform::tree_nodes(tree)) {
        const QString key = node_key(node);
        if (key.left(7) != prefix) continue;
        // Positions 9 to 11 give the site number, capped at 99: site 150 gets 99.
        set_node_field(tree, key, QString::number(std::min(key_site(key), 99)), 3);
    }
}

void lowest_site_value(QTreeWidget* tree) {
    for_each_system(tree, [&](QTreeWidgetItem* system) {
        // Conventional and childless systems keep their field 3 unchanged.
        if (is_conventional(system) || system->childCount() == 0) return;
        std::optional<SiteValue> lowest;
        for (int i = 0; i < system->childCount(); ++i) {
            const QTreeWidgetItem* child = system->child(i);
            if (!node_key(child).startsWith(QLatin1String("SIT-"))) continue;
            const QString value = tree_store_ops_field_of(child, 3);
            // Empty, "." and "None" are not site values.
            if (value.isEmpty() || value == u'.' || value == QLatin1String("None")) continue;
            if (!lowest || SiteValue{value} < *lowest) lowest = SiteValue{value};
        }
        // A trunked system whose sites have no value gets an empty field 3.
        set_node_field(tree, node_key(system), lowest ? lowest->text : QString(), 3);
    });
}

void add_wildcard_talkgroups(QTreeWidget* tree) {
    for_each_system(tree, [&](QTreeWidgetItem* system) {
        if (is_conventional(system) || system->childCount() == 0) return;
        // Only the first direct GRP- child gets the talkgroup; the return ends this system's loop,
        // not the walk over systems. "GRP-001-03" gets "TID-001-03-999-0000".
        for (int i = 0; i < system->childCount(); ++i) {
            const QString group = node_key(system->child(i));
            if (!group.startsWith(QLatin1String("GRP-"))) continue;
            QString key = group;
            key.replace(0, 4, QStringLiteral("TID-"));
            platform::add_node(tree, group, key + QStringLiteral("-999-0000"),
                               QStringLiteral("TID:999,i0"), 1, 2);
            return;
        }
    });
}

void build_group_locations(QTreeWidget* tree) {
    // All three rows are emptied first, so no entry is left over from an earlier call.
    for (auto& field : g_group_locations)
        field.fill(QString());
    int next = 0;
    for (QTreeWidgetItem* node : platform::tree_nodes(tree)) {
        // At most kGroupLocations entries are stored; later groups are dropped.
        if (next >= kGroupLocations) break;
        if (!node_key(node).startsWith(QLatin1String("GRP-"))) continue;
        const QString record = node->text(0);
        QString name = algmeen::csv_field_unquoted(record, 4);
        const QString latitude = algmeen::csv_field_unquoted(record, 6);
        const QString longitude = algmeen::csv_field_unquoted(record, 7);
        if (!is_position(latitude) || !is_position(longitude)) continue;
        name.replace(u';', u'/');
        for (QChar c : {u'{', u'}', u'\''})
            name.replace(c, u' ');
        // Entries are packed from 0 in tree order; groups without a position leave no gap.
        const auto entry = static_cast<std::size_t>(next++);
        g_group_locations[0][entry] = name;
        g_group_locations[1][entry] = latitude;
        g_group_locations[2][entry] = longitude;
    }
}

} // namespace treemod
