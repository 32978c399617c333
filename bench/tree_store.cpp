// Times the keyed tree store at its limit: a store of 30000 nodes (120
// trunked systems of 250 nodes: trunk record, 3 sites with 5 frequencies
// each, 10 groups of 11 talkgroups and 11 channels). Prints the milliseconds
// of g_n_i for each kind and of copy_system (best of a few rounds; the copy
// is deleted again between rounds). Run a release build:
// bench_tree_store [rounds]

#include "mainwindow/tree_store.h"
#include "bench_app.h"
#include "mainwindow/tree_store_keys.h"
#include "mainwindow/tree_store_ops.h"
#include "platform/dialogs.h"
#include "platform/tree_view.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

// The node shows text in its one column and carries the key under kNodeKeyRole. A null parent
// makes it a top-level node.
QTreeWidgetItem* add(QTreeWidgetItem* parent, QTreeWidget* tree, const QString& key,
                     const QString& text) {
    auto* node = new QTreeWidgetItem(QStringList{text});
    node->setData(0, platform::kNodeKeyRole, key);
    if (parent)
        parent->addChild(node);
    else
        tree->addTopLevelItem(node);
    return node;
}

// Each system adds 1 system node, 1 trunk record, 3 sites with 5 frequencies each, and 10 groups
// with 11 TID and 11 FRQ nodes each. That is 1 + 1 + 3 + 15 + 10 + 110 + 110 = 250 nodes, and
// 30000 for 120 systems.
void build_store(QTreeWidget* tree) {
    using treemod::digits;
    for (int s = 1; s <= 120; ++s) {
        const QString sss = digits(s, 3);
        QTreeWidgetItem* system = add(nullptr, tree, "SYS-" + sss,
                                      "SIN,Motorola,x,,System " + sss + ",,,,,,,,,5,,,,,,,,,,1");
        add(system, tree, "TRN-" + sss, "TRN,1");
        for (int t = 1; t <= 3; ++t) {
            QTreeWidgetItem* site = add(system, tree, "SIT-" + sss + "-" + digits(t, 3),
                                        "SIF,a,b," + QString::number(t) + ",Site");
            for (int f = 1; f <= 5; ++f)
                add(site, tree, "TFQ-" + sss + "-" + digits(t, 3) + "-" + digits(f, 3),
                    "TFQ,851.0125");
        }
        for (int g = 0; g < 10; ++g) {
            QTreeWidgetItem* group = add(system, tree, "GRP-" + sss + "-" + digits(g, 2),
                                         "GIN,a,b,c,Group,x,40.1,-75.2");
            for (int c = 1; c <= 11; ++c) {
                // The TID number g × 11 + c runs on through a system's groups: g = 0, c = 1 gives
                // 1, and g = 9, c = 11 gives 110. The FRQ number restarts at 1 in each group.
                add(group, tree, "TID-" + sss + "-" + digits(g, 2) + "-" + digits(g * 11 + c, 4),
                    "TID,100");
                add(group, tree, "FRQ-" + sss + "-" + digits(g, 2) + "-" + digits(c, 4),
                    "FRQ,460.1");
            }
        }
    }
}

// Only run is timed. undo runs after the clock is read, so its cost never counts, and an empty
// undo is skipped. The best starts at -1, meaning no round yet.
qint64 best_of(int rounds, const std::function<void()>& run, const std::function<void()>& undo) {
    qint64 best = -1;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer t;
        t.start();
        run();
        const qint64 ms = t.elapsed();
        best = best < 0 ? ms : std::min(best, ms);
        if (undo) undo();
    }
    return best;
}

} // namespace

int main(int argc, char** argv) {
    BenchApp app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;

    QTreeWidget tree;
    build_store(&tree);
    const int nodes = treemod::node_count(&tree);
    std::printf("tree store: %d nodes\n", nodes);

    int result = 0;
    // System 0 is the first system, and 60 one in the middle. The count printed is the one from
    // the last round.
    const struct {
        const char* kind;
        int system;
    } kinds[] = {{"system", 0}, {"group", 60}, {"site", 60}, {"channel", 60}};
    for (const auto& k : kinds) {
        const qint64 ms =
            best_of(rounds, [&] { result = treemod::g_n_i(k.kind, &tree, k.system); }, {});
        std::printf("g_n_i %-8s %lld ms (%d)\n", k.kind, static_cast<long long>(ms), result);
    }
    // Each timed copy of system 60 is removed again by deleting system 121, so every round copies
    // into the same 30000-node store.
    const qint64 copy_ms = best_of(
        rounds, [&] { treemod::copy_system(&tree, 60, 3); },
        [&] { treemod::delete_system(121, &tree, 1); });
    // "nodes + 250" is computed from the system size above, not read from the tree.
    std::printf("copy_system     %lld ms (%d nodes after one copy)\n",
                static_cast<long long>(copy_ms), nodes + 250);
    // Exits 2 when the tree does not end at its starting size, that is, when the copies were not
    // all removed.
    return treemod::node_count(&tree) == nodes ? 0 : 2;
}
