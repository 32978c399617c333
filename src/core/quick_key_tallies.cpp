#include "core/quick_key_tallies.h"

#include "core/csv_fields.h"
#include "core/reference_tables.h"
#include "core/tree_editor_tables.h"
#include "platform/numbers.h"
#include "platform/tree_view.h"

#include <QTreeWidget>
#include <cmath>
#include <optional>
#include <vector>

namespace algmeen {

namespace {

// A table the module keeps and nothing else reads.
Table2<QString, 5, 41> g_aux_table{};

bool no_quick_key(const QString& q, bool off_counts_as_none) {
    return q.isEmpty() || q == u'.' || q == QLatin1String("None") ||
           (off_counts_as_none && q == QLatin1String("Off"));
}

// The count index of a quick key; nothing outside 0..99 or for a text that
// is no number.
std::optional<int> quick_key_index(const QString& q) {
    if (!platform::is_numeric(q)) return std::nullopt;
    const double index = std::nearbyint(platform::val(q));
    if (index < 0 || index > 99) return std::nullopt;
    return static_cast<int>(index);
}

std::optional<int> system_of(const QString& key) {
    const int n = platform::val_int(key.right(3));
    if (n < 0 || n >= kTreeSystems) return std::nullopt;
    return n;
}

// What a tally will write, gathered before anything is written so that a bad
// node leaves the tables as they were.
struct Tally {
    std::array<int, 100> counts{};
    struct SystemEntry {
        int system;
        QString name;
        QString quick_key;
    };
    std::vector<SystemEntry> systems;
    TallyError error;

    bool count(const QString& key, const QString& q) {
        const std::optional<int> index = quick_key_index(q);
        if (!index) {
            error = {key, q};
            return false;
        }
        ++counts[static_cast<std::size_t>(*index)];
        return true;
    }

    TallyError commit() {
        if (error) return error;
        for (std::size_t i = 0; i < counts.size(); ++i)
            g_quick_key_counts[i] = QString::number(counts[i]);
        for (const SystemEntry& s : systems) {
            g_system_table[1][static_cast<std::size_t>(s.system)] = s.name;
            g_system_table[2][static_cast<std::size_t>(s.system)] = s.quick_key;
        }
        return {};
    }
};

// Runs `tally_system` (node, key, system number) on every "SYS-" node; the
// first error ends the tally with nothing written.
template <class F> TallyError tally_systems(QTreeWidget* tree, Tally& tally, F tally_system) {
    for (QTreeWidgetItem* node : platform::tree_nodes(tree)) {
        const QString key = platform::node_key(node);
        if (!key.startsWith(QLatin1String("SYS-"))) continue;
        const std::optional<int> n = system_of(key);
        if (!n) return {key, QString()};
        if (!tally_system(node, key, *n)) return tally.error;
    }
    return tally.commit();
}

} // namespace

TallyError tally_quick_keys(QTreeWidget* tree) {
    Tally tally;
    return tally_systems(tree, tally, [&](QTreeWidgetItem* node, const QString& key, int n) {
        const QString record = node->text(0);
        const QString q = csv_field(record, 13);
        Tally::SystemEntry entry{n, csv_field(record, 4), QString()};
        if (!no_quick_key(q, true)) {
            if (!tally.count(key, q)) return false;
            entry.quick_key = q;
        }
        tally.systems.push_back(entry);
        return true;
    });
}

TallyError tally_quick_keys_sites(QTreeWidget* tree) {
    Tally tally;
    return tally_systems(tree, tally, [&](QTreeWidgetItem* node, const QString& key, int n) {
        const QString record = node->text(0);
        Tally::SystemEntry entry{n, csv_field(record, 2), QString()};
        if (record.startsWith(QLatin1String("SIN,Conventional"))) {
            const QString q = csv_field(record, 3);
            if (!no_quick_key(q, false)) {
                if (!tally.count(key, q)) return false;
                entry.quick_key = q;
            }
            tally.systems.push_back(entry);
            return true;
        }
        // A trunked system keeps what its table row had for the quick key;
        // its sites' quick keys are only counted.
        entry.quick_key = g_system_table[2][static_cast<std::size_t>(n)];
        tally.systems.push_back(entry);
        for (int i = 0; i < node->childCount(); ++i) {
            const QTreeWidgetItem* child = node->child(i);
            const QString child_key = platform::node_key(child);
            if (!child_key.startsWith(QLatin1String("SIT-"))) continue;
            const QString q = csv_field(child->text(0), 3);
            if (!no_quick_key(q, false) && !tally.count(child_key, q)) return false;
        }
        return true;
    });
}

void clear_conv_group_table() {
    for (auto& field : g_conv_group_table)
        field.fill(QString());
}

void clear_aux_table() {
    for (auto& field : g_aux_table)
        field.fill(QString());
}

} // namespace algmeen
