/*
 * Numbers, counts, sorts and colours the nodes of a tree whose keys begin "SYS-", "GRP-", "SIT-"
 * or "TID-". The numbers in those keys are read by key_system and the other key_ functions. g_n_i
 * gives the lowest free number for a new system, group, site or channel by marking the numbers
 * already used in the chosen system. paint_tree colours nodes green by key, by g_sys_modified, or
 * by flags in the record that the store tree from store_host keeps under the same key. KeyedTree
 * builds a key index once from a tree's nodes, and its add checks and extends that index.
 */
#include "mainwindow/tree_store.h"

#include "core/csv_fields.h"
#include "core/model_state.h"
#include "core/tree_editor_tables.h"
#include "mainwindow/main_state.h"
#include "mainwindow/tree_store_host.h"
#include "mainwindow/tree_store_keys.h"
#include "platform/colors.h"
#include "platform/dialogs.h"
#include "platform/numbers.h"
#include "platform/tree_view.h"

#include <QTreeWidget>

namespace treemod {

namespace {

enum class Kind { system, group, site, channel, unknown };

// Only the exact spellings listed are accepted; "System" or a plural gives unknown, and channel
// has a single spelling.
Kind kind_of(const QString& kind) {
    for (const char* k : {"system", "SYSTEM", "SYS", "sys"})
        if (kind == QLatin1String(k)) return Kind::system;
    for (const char* k : {"group", "GROUP", "grp", "GRP"})
        if (kind == QLatin1String(k)) return Kind::group;
    for (const char* k : {"site", "SITE", "SIT", "sit"})
        if (kind == QLatin1String(k)) return Kind::site;
    if (kind == QLatin1String("channel")) return Kind::channel;
    return Kind::unknown;
}

int count_subtree(const QTreeWidgetItem* node) {
    int n = 1;
    for (int i = 0; i < node->childCount(); ++i)
        n += count_subtree(node->child(i));
    return n;
}

// The lowest number from `first` to `last` not marked in `used`; -1 when
// every one is.
int lowest_free(const std::vector<bool>& used, int first, int last) {
    // `used` must hold at least last + 1 entries; both callers size it that way.
    for (int n = first; n <= last; ++n)
        if (!used[static_cast<std::size_t>(n)]) return n;
    return -1;
}

void mark(std::vector<bool>& used, int n) {
    // Numbers outside the table, negative or too large, are ignored instead of growing it.
    if (n >= 0 && n < static_cast<int>(used.size())) used[static_cast<std::size_t>(n)] = true;
}

QString field_of(const QTreeWidgetItem* node, int field) {
    return algmeen::csv_field(node->text(0), field);
}

// Field `field` of the record the store tree keeps under the same key.
bool store_flag(QTreeWidget* store, const QString& key, int field) {
    const QTreeWidgetItem* node = platform::find_node(store, key);
    // A missing store record counts as unset, and the field must be exactly "1".
    return node && field_of(node, field) == u'1';
}

} // namespace

int node_count(const QTreeWidget* tree) {
    if (!tree) return 0;
    int n = 0;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        n += count_subtree(tree->topLevelItem(i));
    return n;
}

int g_n_i(const QString& kind_text, QTreeWidget* tree, int system) {
    const int nodes = node_count(tree);
    // -1 means no number was given: too many nodes, an unknown kind, or no system for a group,
    // site or channel; each case shows a message first.
    if (nodes > kMaxStoreNodes) {
        platform::msgbox(QStringLiteral("ERROR: Out of storage space"));
        if (tree) {
            tree->setVisible(true);
            tree->update();
        }
        return -1;
    }
    const Kind kind = kind_of(kind_text);
    if (kind == Kind::unknown) {
        platform::msgbox(QStringLiteral("error in routine g_n_i"));
        return -1;
    }

    if (kind == Kind::system) {
        // An empty tree gives system 1 and also sets g_system_table[0][1] to "1"; a non-empty tree
        // never touches the table.
        if (nodes == 0) {
            g_system_table[0][1] = QStringLiteral("1");
            return 1;
        }
        std::vector<bool> used(kMaxSystemNumber + 1);
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            const QString key = platform::node_key(tree->topLevelItem(i));
            // Only roots are scanned; roots whose keys read as systems 1, 2 and 4 give 3, and a
            // full range gives -1.
            if (key.startsWith(QLatin1String("SYS-"))) mark(used, key_system(key));
        }
        return lowest_free(used, 1, kMaxSystemNumber);
    }

    // Groups are numbered from 0, sites and channels from 1; an empty tree returns that first
    // number without needing a system.
    const int first = kind == Kind::group ? 0 : 1;
    if (nodes == 0) return first;
    if (system == 0) {
        platform::msgbox(kind == Kind::group
                             ? QStringLiteral("error: please click on a system first")
                             : QStringLiteral("error: set sys index!"));
        return -1;
    }

    const int last = kind == Kind::group  ? group_limit()
                     : kind == Kind::site ? kMaxSiteNumber
                                          : kMaxChannelNumber;
    const QLatin1String prefix(kind == Kind::group ? "GRP-" : kind == Kind::site ? "SIT-" : "TID-");
    std::vector<bool> used(static_cast<std::size_t>(last) + 1);
    for (QTreeWidgetItem* node : platform::tree_nodes(tree)) {
        const QString key = platform::node_key(node);
        // Only nodes of this kind inside the given system count, so each system numbers its own
        // groups, sites and channels; channels come from "TID-" keys through key_talkgroup.
        if (!key.startsWith(prefix) || key_system(key) != system) continue;
        mark(used, kind == Kind::group  ? key_group(key)
                   : kind == Kind::site ? key_site(key)
                                        : key_talkgroup(key));
    }
    return lowest_free(used, first, last);
}

int count_nodes(QTreeWidget* tree, const QString& kind) {
    QLatin1String prefix("");
    // Only "systems" and "groups" are counted; any other kind, "sites" included, gives 0.
    if (kind == QLatin1String("systems"))
        prefix = QLatin1String("SYS-");
    else if (kind == QLatin1String("groups"))
        prefix = QLatin1String("GRP-");
    else
        return 0;
    int n = 0;
    for (QTreeWidgetItem* node : platform::tree_nodes(tree))
        if (platform::node_key(node).startsWith(prefix)) ++n;
    return n;
}

void sort_systems(QTreeWidget* tree) {
    for (QTreeWidgetItem* node : platform::tree_nodes(tree)) {
        const QString key = platform::node_key(node);
        if (!key.startsWith(QLatin1String("SYS-")) || node->childCount() == 0) continue;
        // The value of the last three key characters indexes g_system_keep_order. A '1' there
        // keeps the children's insertion order; an out-of-range number or any other character
        // sorts them by text.
        const int system = platform::val_int(key.right(3));
        const bool keep = system >= 0 && system < kTreeSystems &&
                          g_system_keep_order[static_cast<std::size_t>(system)] == u'1';
        if (!keep) node->sortChildren(0, Qt::AscendingOrder);
    }
}

bool paint_tree(QTreeWidget* tree, const QString& mode_text) {
    if (!tree) return false;
    // The mode is case-insensitive. Painting only adds colour and never clears earlier paint. An
    // unknown mode clears the selection, paints nothing and still returns true.
    const QString mode = mode_text.toUpper();
    tree->clearSelection();
    QTreeWidget* store = nullptr;
    if (mode == QLatin1String("LSYSTEM") || mode == QLatin1String("LGROUP")) {
        store = store_host().tv_data();
        if (!store) return false;
    }
    auto paint = [](QTreeWidgetItem* node) {
        platform::set_node_colors(node, platform::kBlack, platform::rgb(0, 255, 0));
    };
    // The system modes look only at "SYS-" roots. SYSTEM paints them all, CSYSTEM paints those
    // with a nonzero g_sys_modified entry, and LSYSTEM paints those whose store record has field 5
    // set to "1".
    const bool roots_only = mode == QLatin1String("SYSTEM") || mode == QLatin1String("CSYSTEM") ||
                            mode == QLatin1String("LSYSTEM");
    if (roots_only) {
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            QTreeWidgetItem* node = tree->topLevelItem(i);
            const QString key = platform::node_key(node);
            if (!key.startsWith(QLatin1String("SYS-"))) continue;
            bool marked = mode == QLatin1String("SYSTEM");
            if (mode == QLatin1String("CSYSTEM")) {
                const int system = key_system(key);
                marked = system < static_cast<int>(g_sys_modified.size()) &&
                         g_sys_modified[static_cast<std::size_t>(system)] != 0;
            }
            if (mode == QLatin1String("LSYSTEM")) marked = store_flag(store, key, 5);
            if (marked) paint(node);
        }
        return true;
    }
    for (QTreeWidgetItem* node : platform::tree_nodes(tree)) {
        const QString key = platform::node_key(node);
        bool marked = false;
        if (mode == QLatin1String("SITES")) marked = key.startsWith(QLatin1String("SIT-"));
        if (mode == QLatin1String("GROUPS")) marked = key.startsWith(QLatin1String("GRP-"));
        // LGROUP reads field 4 of the store record, where LSYSTEM reads field 5.
        if (mode == QLatin1String("LGROUP"))
            marked = key.startsWith(QLatin1String("GRP-")) && store_flag(store, key, 4);
        if (marked) paint(node);
    }
    return true;
}

// --- KeyedTree ------------------------------------------------------------------------

KeyedTree::KeyedTree(QTreeWidget* tree) : tree_(tree), nodes_(platform::tree_nodes(tree)) {
    // nodes_ is the snapshot taken here; 64 spare slots in the index leave room for later adds.
    index_.reserve(static_cast<qsizetype>(nodes_.size()) + 64);
    for (QTreeWidgetItem* node : nodes_)
        index_.insert(platform::node_key(node), node);
}

QString KeyedTree::text(const QString& key) const {
    const QTreeWidgetItem* node = find(key);
    return node ? node->text(0) : QString();
}

QTreeWidgetItem* KeyedTree::add(const QString& parent_key, const QString& key, const QString& text,
                                int image, int selected_image) {
    // A null tree, a key already in the index, or a parent key that find cannot resolve gives
    // null, and no node is created.
    if (!tree_ || index_.contains(key)) return nullptr;
    QTreeWidgetItem* parent = nullptr;
    if (!parent_key.isEmpty()) {
        parent = find(parent_key);
        if (!parent) return nullptr;
    }
    auto* node = new QTreeWidgetItem(QStringList{text});
    // The key is set before the item is attached, so the item already carries it when the tree
    // receives it.
    node->setData(0, platform::kNodeKeyRole, key);
    platform::set_node_images(node, image, selected_image);
    if (parent)
        parent->addChild(node);
    else
        tree_->addTopLevelItem(node);
    // Indexing the new node lets a later add use it as a parent and refuse its key again; nodes_
    // is not updated.
    index_.insert(key, node);
    return node;
}

} // namespace treemod
