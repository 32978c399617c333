// DMR one-frequency systems: a conventional DMR frequency of the directory
// kept by the tree-based editors as a trunked system of one site and one
// frequency, with its talkgroups (model 245: in the department's group temp
// file; model 396: TID nodes).

#include "core/document_state.h"
#include "core/model_state.h"
#include "core/tree_editor_tables.h"
#include "directory_converters/tree_converters.h"
#include "directory_converters/tree_import_store.h"
#include "directory_converters/tree_import_window.h"
#include "directory_import/frm_import_rr.h"
#include "directory_import/import_converters.h"
#include "mainwindow/tree_store_keys.h"
#include "platform/numbers.h"

#include <QTreeWidget>

using tree_import::cell;
using treemod::digits;

namespace tree_converters {

namespace {

// Passed to tree_import::new_system by both builders.
const char* const kNoSystem = "Error, can not create new DMR OFT system ";

// One row of the DMR list.
struct DmrRow {
    // Taken from column 0. A row with an empty frequency makes no system in either builder.
    QString freq;
    QString alpha;
    QString colour;
    QString slot;
    QString talkgroup;
    QString group;
};

DmrRow dmr_row(FrmImportRR& w, int r) {
    DmrRow d;
    d.freq = cell(w.ListView7, r, 0);
    d.alpha = cell(w.ListView7, r, 2);
    d.colour = cell(w.ListView7, r, 6);
    const QString slot = cell(w.ListView7, r, 7);
    // Only "1" or "2" are kept. Any other text, including an empty cell, becomes "Any".
    d.slot =
        slot == QLatin1String("1") || slot == QLatin1String("2") ? slot : QStringLiteral("Any");
    d.talkgroup = cell(w.ListView7, r, 9);
    // An empty or "*" talkgroup is stored as "i0".
    if (d.talkgroup.isEmpty() || d.talkgroup == QLatin1String("*"))
        d.talkgroup = QStringLiteral("i0");
    // Kept as text; group_rows compares the number read from it with val_int.
    d.group = cell(w.ListView7, r, 11);
    return d;
}

// The rows of a group number of 1 or more, in list order; each is unticked.
std::vector<DmrRow> group_rows(FrmImportRR& w, int group) {
    // Scans every row, ticked or not. Unticking each match keeps Command20_Click, which reads the
    // tick state row by row, from making another system for a later row of the same group.
    std::vector<DmrRow> found;
    for (int r = 0; r < tree_import::rows(w.ListView7); ++r) {
        if (platform::val_int(cell(w.ListView7, r, 11)) != group) continue;
        found.push_back(dmr_row(w, r));
        w.ListView7->topLevelItem(r)->setCheckState(0, Qt::Unchecked);
    }
    return found;
}

} // namespace

// Model 245 path: field 10 of the system table is set to "9", the tree nodes are written, and the
// talkgroups go as lines into the group temp file of department 0.
void add_dmr1f_sds(FrmImportRR& w, int row, int group) {
    const DmrRow d = dmr_row(w, row);
    if (d.freq.isEmpty()) return;
    // The 16-character alpha names the site and the system text. The SIN record and the group
    // lines carry the full alpha.
    const QString alpha16 = d.alpha.left(16);
    w.create_systekst();
    w.system_text = alpha16;
    const int system = tree_import::new_system(kNoSystem);
    // A result of 0 means no system was made, so nothing is written to the tables or the tree.
    if (system == 0) return;
    g_system_table[10][system] = QStringLiteral("9");
    g_system_table[0][system] = QStringLiteral("1");
    g_system_table[1][system] = QStringLiteral("New DMR One Frequency System");
    tree_import::StoreWriter store;
    // Returns before any tree node is written. The system-table fields set above stay as written.
    if (store.over_limit()) return;
    // Every node key of this system embeds sys, which ties the site, frequency, MCP, UID and group
    // nodes to this root.
    const QString sys = digits(system, 3);
    const QString root = QStringLiteral("SYS-") + sys;
    store.add_root(root, QStringLiteral("SIN,DMR One Frequency,0,StateId=0,") + d.alpha +
                             QStringLiteral(",Off,,DMR,0,Off,Auto,0,Search,None,None,0,Off,Off,"
                                            "Analog,Off,Off,On,,0"));
    // Set only after the root node exists, so the window's system number always names a system
    // that has a tree root.
    w.tree_system_number = system;
    tree_import::mark_system(system);
    const QString site = QStringLiteral("SIT-") + sys + QStringLiteral("-001");
    store.add_bare(root, site, QStringLiteral("-,--,") + alpha16 + u',' + alpha16 + u',' + alpha16);
    store.add_child(root, QStringLiteral("MCP-") + sys + QStringLiteral("-001"), QString());
    store.add_child(root, QStringLiteral("UID-") + sys + QStringLiteral("-001"), QString());
    store.add_child(site, QStringLiteral("TFQ-") + sys + QStringLiteral("-001-001"),
                    QStringLiteral("TFQ,") + d.freq + QStringLiteral(",,") + d.colour);
    store.add_child(root, QStringLiteral("GRP-999-") + sys + QStringLiteral("-000"),
                    QStringLiteral("GIN,T-Group,TGroupId=0,AgencyId=0,New Department:,Off,"
                                   "0.000000,-00.000000,0.0,Circle,Off"));
    const QString file = treemod::group_file_name(system, 0);
    auto line = [](int n, const DmrRow& r, const QString& alpha) {
        return QString::number(n) + u',' + r.talkgroup + u',' + alpha +
               QStringLiteral(",,Digital,,,,,,,,,,") + r.slot;
    };
    if (group < 1) {
        tree_import::append_group_line(file, line(1, d, d.alpha));
        return;
    }
    int n = 0;
    for (const DmrRow& r : group_rows(w, group))
        tree_import::append_group_line(file, line(++n, r, d.alpha));
}

// Model 396 path. Unlike the 245 path, field 10 is set only after the store check passes, and the
// talkgroups become TID nodes under department GRP-sys-00 instead of temp-file lines.
void add_dmr1f(FrmImportRR& w, int row, int group) {
    const DmrRow d = dmr_row(w, row);
    if (d.freq.isEmpty()) return;
    const QString alpha16 = d.alpha.left(16);
    w.create_systekst();
    w.system_text = alpha16;
    const int system = tree_import::new_system(kNoSystem);
    if (system == 0) return;
    g_system_table[0][system] = QStringLiteral("1");
    tree_import::StoreWriter store;
    if (store.over_limit()) return;
    g_system_table[10][system] = QStringLiteral("8");
    const QString sys = digits(system, 3);
    const QString root = QStringLiteral("SYS-") + sys;
    store.add_root(root, QStringLiteral("SIN,DMR One Freq Trunk,") + alpha16 +
                             QStringLiteral(",.,0,0,2,r,r,r,r,r,.,r,r,r,r,r,r,NONE,0,0,400"));
    w.tree_system_number = system;
    tree_import::mark_system(system);
    const QString site = QStringLiteral("SIT-") + sys + QStringLiteral("-001");
    const QString department = QStringLiteral("GRP-") + sys + QStringLiteral("-00");
    store.add_child(root, QStringLiteral("TRN-") + sys, QString());
    store.add_child(root, QStringLiteral("QGL-") + sys, QStringLiteral("QGL,type,1111111111"));
    store.add_bare(root, site, QStringLiteral("-,--,") + alpha16 + QStringLiteral(",,"));
    store.add_child(root, QStringLiteral("MCP-") + sys + QStringLiteral("-001"), QString());
    store.add_child(root, QStringLiteral("ABP-") + sys, QStringLiteral("ABP,type,"));
    store.add_child(root, department, QStringLiteral("GIN,test1,Talkgroup"));
    store.add_child(site, QStringLiteral("TFQ-") + sys + QStringLiteral("-001-001"),
                    QStringLiteral("TFQ,Name,") + d.freq + QStringLiteral(",,,,,,") + d.colour);
    // Every TID of the system carries the alpha of the row that started it, not the alpha of the
    // grouped row.
    auto tid = [&alpha16](const DmrRow& r) {
        return QStringLiteral("TID,") + r.talkgroup + u',' + alpha16 +
               QStringLiteral(",,,,,,,Digital,,,On,") + r.slot;
    };
    if (group < 1) {
        store.add_child(department, QStringLiteral("TID-") + sys + QStringLiteral("-00-0001"),
                        tid(d));
        return;
    }
    int n = 0;
    // TID keys number the group's rows from 1 as four-digit suffixes, in list order.
    for (const DmrRow& r : group_rows(w, group))
        store.add_child(department,
                        QStringLiteral("TID-") + sys + QStringLiteral("-00-") + digits(++n, 4),
                        tid(r));
}

void Command20_Click(FrmImportRR& w) {
    // The row count is read again on each pass, and tick states are read as the loop goes, so rows
    // unticked by group_rows are skipped.
    if (tree_import::rows(w.ListView7) == 0) return;
    for (int r = 0; r < tree_import::rows(w.ListView7); ++r) {
        if (!tree_import::ticked(w.ListView7->topLevelItem(r))) continue;
        const int group = platform::val_int(cell(w.ListView7, r, 11));
        // Rows are ignored for any model code other than 396 and 245, but the browser tree is
        // still rebuilt.
        if (g_model_code == 396)
            add_dmr1f(w, r, group);
        else if (g_model_code == 245)
            add_dmr1f_sds(w, r, group);
    }
    // The hook may be unset. When set, it runs once, after all systems are made.
    if (g_import_converters.create_browser_tree) g_import_converters.create_browser_tree();
}

} // namespace tree_converters
