// The duplicate finders of the tree-based family members: frequencies
// ("FRQ-" nodes) or talkgroup IDs ("TID-" nodes) of the keyed tree store that
// hold the same value. The pairwise finder lets window events run once a node,
// so Done or closing the window stops it at the next node.

#include "core/csv_fields.h"
#include "core/fixed_digits.h"
#include "core/tree_editor_tables.h"
#include "mainwindow/tree_helpers.h"
#include "mainwindow/tree_store_host.h"
#include "platform/numbers.h"
#include "platform/timer.h"
#include "platform/tree_view.h"
#include "tools/find.h"
#include "tools/find_rows.h"
#include "tools/frm_find_enh.h"

#include <QListWidget>
#include <QPointer>
#include <QProgressBar>
#include <QSet>
#include <QTreeWidget>

#include <algorithm>
#include <vector>

namespace find {

namespace {

// Zero-padded decimal: digits(7, 3) is "007".
QString digits(int value, int width) {
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

// A value node of the store, read once: the search works on this copy, so
// that nodes changed while events run cannot pull the tree from under it.
struct ValueNode {
    // Empty for nodes whose key lacks the search prefix; both finders skip such nodes.
    QString key;
    QString text;
    int system = -1;
    int group = -1;
    int item = -1;
    QString value; // field 1, trimmed
};

// Every node of the tree is copied, matching or not, so the count covers the whole tree and drives
// the progress bar over it.
std::vector<ValueNode> value_nodes(QTreeWidget* tree, const QString& prefix) {
    std::vector<ValueNode> nodes;
    for (QTreeWidgetItem* item : platform::tree_nodes(tree)) {
        ValueNode n;
        n.key = platform::node_key(item);
        n.text = item->text(0);
        if (n.key.startsWith(prefix)) {
            // A key such as "FRQ-001-002-0003" gives system 1 from characters 4 to 6, group 2 from
            // 8 to 10 and item 3 from 12 to 15. A part without leading digits becomes -1.
            n.system = leading_number(n.key.mid(4, 3));
            n.group = leading_number(n.key.mid(8, 3));
            n.item = leading_number(n.key.mid(12, 4));
            // The compared value is CSV field 1 of the node's own text.
            n.value = algmeen::csv_field(n.text, 1).trimmed();
        } else {
            n.key.clear(); // not of the mode: never taken
        }
        nodes.push_back(n);
    }
    return nodes;
}

QString system_name(int system) {
    // Systems out of range, including the -1 of an unparsed key, give an empty name.
    return system >= 0 && system < kTreeSystems ? g_system_table[1][system] : QString();
}

// Stops the search: the window is gone or hidden, or Done was pressed.
bool stopped(const QPointer<frm_find_enh>& window) {
    // A QPointer turns null when the window is destroyed, so a window deleted while events run is
    // detected here and not used.
    return !window || !window->isVisible() || g_find_cancelled;
}

// Hides and zeroes the progress bar and restores the main window's cursor.
void end_search(frm_find_enh& window) {
    window.ProgressBar1->setValue(0);
    window.ProgressBar1->setVisible(false);
    if (QWidget* main = main_window()) main->unsetCursor();
}

} // namespace

// Compares each in-scope node with every later one, so the work grows with the square of the node
// count. frequency_mode -1 searches frequencies; any other value searches talkgroup IDs. A system
// of 0 or below covers all systems.
void find_dups_tree(frm_find_enh& window, int system, int /*unused*/, int frequency_mode) {
    QTreeWidget* tree = treemod::store_host().tv_data();
    if (!tree) return;
    const bool frequencies = frequency_mode == -1;
    const std::vector<ValueNode> nodes =
        value_nodes(tree, frequencies ? QStringLiteral("FRQ-") : QStringLiteral("TID-"));
    const int count = static_cast<int>(nodes.size());
    QPointer<frm_find_enh> guard(&window);
    window.ProgressBar1->setVisible(true);

    auto in_scope = [&](const ValueNode& n) {
        return !n.key.isEmpty() && (system <= 0 || n.system == system);
    };
    auto same_value = [&](const ValueNode& a, const ValueNode& b) {
        if (a.value.isEmpty() || b.value.isEmpty()) return false;
        // Frequencies are compared as numbers from platform::val, so texts that differ only in how
        // the number is written can match. IDs must match as text. Empty values never match.
        return frequencies ? platform::val(a.value) == platform::val(b.value) : a.value == b.value;
    };
    QSet<QString> listed;
    auto list_node = [&](const ValueNode& n, const QString& head, const QString& value) {
        if (listed.contains(n.key)) return;
        listed.insert(n.key);
        ResultRow row;
        row.key = n.key;
        // The running number is the result count before this row is added, so the first row gets
        // 0.
        row.text = QString::number(window.ListView1->topLevelItemCount());
        row.data = head + value;
        row.subtone = algmeen::csv_field(n.text, 4);
        row.tag = algmeen::csv_field(n.text, 2);
        row.bank = system_name(n.system);
        row.channel = g_group_table.value(1, n.group, n.system);
        row.sort_key = n.key;
        add_result(window.ListView1, row);
    };

    for (int i = 0; i < count; ++i) {
        // Checked both before and after do_events, because the events may close, hide or cancel
        // the window.
        if (stopped(guard)) return;
        window.ProgressBar1->setValue(count > 0 ? i * 100 / count : 0);
        platform::do_events();
        if (stopped(guard)) return;
        const ValueNode& n = nodes[i];
        // A node already listed is not searched again. For equal values A, B, C, the pass for A
        // lists A as "ORG:" and B and C as "DUP:"; the passes for B and C are skipped.
        if (!in_scope(n) || listed.contains(n.key)) continue;
        // Frequencies are shown through num_text of their numeric value; IDs are shown as read.
        const QString value = frequencies ? platform::num_text(platform::val(n.value)) : n.value;
        bool first = true;
        for (int j = i + 1; j < count; ++j) {
            const ValueNode& m = nodes[j];
            if (!in_scope(m) || !same_value(n, m)) continue;
            // The original is listed only when a first match turns up, so a value held once is
            // never listed.
            if (first) {
                first = false;
                list_node(n, QStringLiteral("ORG:"), value);
            }
            list_node(m, QStringLiteral("DUP:"), value);
        }
    }
    if (stopped(guard)) return;
    end_search(window);
}

// Formats the values, sorts them and lists neighbours with equal text, in one pass over the nodes
// and one over the sorted pairs. The loop runs no events, so its stopped check only sees a window
// already hidden, closed or cancelled.
void find_dups_tree_sorted(frm_find_enh& window, int system, int /*unused*/, int frequency_mode,
                           int /*subtone*/) {
    QTreeWidget* tree = treemod::store_host().tv_data();
    if (!tree) return;
    const bool frequencies = frequency_mode == -1;
    const QString prefix = frequencies ? QStringLiteral("FRQ-") : QStringLiteral("TID-");
    window.List1->clear();
    clear_results(window.ListView1);
    window.ListView2->clear();
    window.ProgressBar1->setVisible(true);
    QPointer<frm_find_enh> guard(&window);

    struct Pairing {
        QString value;
        // Points into nodes, which is const and never resized afterwards, so the pointers stay
        // valid through both loops.
        const ValueNode* node;
    };
    const std::vector<ValueNode> nodes = value_nodes(tree, prefix);
    const int count = static_cast<int>(nodes.size());
    std::vector<Pairing> pairing;
    for (int i = 0; i < count; ++i) {
        if (stopped(guard)) return;
        window.ProgressBar1->setValue(count > 0 ? i * 100 / count : 0);
        const ValueNode& n = nodes[i];
        // The same scope rule as in_scope in the pairwise finder.
        if (n.key.isEmpty() || (system > 0 && n.system != system)) continue;
        // Frequencies go through format_fixed_digits before the text sort and comparison; IDs are
        // used as read.
        const QString value = frequencies ? algmeen::format_fixed_digits(n.value, 8, 5) : n.value;
        window.List1->addItem(value);
        pairing.push_back({value, &n});
    }
    std::stable_sort(pairing.begin(), pairing.end(),
                     [](const Pairing& a, const Pairing& b) { return a.value < b.value; });
    for (const Pairing& p : pairing) {
        const ValueNode& n = *p.node;
        // ListView2 shows each sorted value beside a "K-" key built from its system, group and
        // item, e.g. "K-001-002-0003".
        auto* item = new QTreeWidgetItem(
            window.ListView2, {p.value, QStringLiteral("K-") + digits(n.system, 3) + u'-' +
                                            digits(n.group, 3) + u'-' + digits(n.item, 4)});
        (void)item;
    }

    QSet<QString> listed;
    auto list_node = [&](const Pairing& p, const QString& head) {
        const ValueNode& n = *p.node;
        const QString key =
            prefix + digits(n.system, 3) + u'-' + digits(n.group, 3) + u'-' + digits(n.item, 4);
        if (listed.contains(key)) return;
        listed.insert(key);
        // Unlike the pairwise finder, this one reads the listed fields from the tree's current
        // text for the key, not from the copy.
        const QString text = treemod::node_text(key, tree);
        ResultRow row;
        row.key = key;
        row.data = head + p.value.left(9);
        // The subtone comes from field 6 here, and only in frequency mode.
        if (frequencies) row.subtone = algmeen::csv_field(text, 6);
        row.tag = algmeen::csv_field(text, 2);
        row.bank = system_name(n.system);
        row.channel = g_group_table.value(1, n.group, n.system);
        row.sort_key = key;
        add_result(window.ListView1, row);
    };
    for (std::size_t i = 0; i + 1 < pairing.size(); ++i) {
        if (pairing[i].value != pairing[i + 1].value) continue;
        // The first entry of a pair gets no head and the second "DUP: ". For equal A, B, C, B is
        // already listed when (B, C) is reached, so only C is added.
        list_node(pairing[i], QString());
        list_node(pairing[i + 1], QStringLiteral("DUP: "));
    }
    end_search(window);
}

} // namespace find
