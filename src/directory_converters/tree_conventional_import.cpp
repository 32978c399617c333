// Conventional frequencies into the store of the tree-based editors: one new
// conventional system, a department per sub-category, and per frequency a
// line of the department's group temp file (model 245) or an FRQ node
// (model 396).

#include "core/document_state.h"
#include "core/model_state.h"
#include "core/tone_tables.h"
#include "core/tree_editor_tables.h"
#include "directory/gps_conversions.h"
#include "directory_converters/tree_converters.h"
#include "directory_converters/tree_import_store.h"
#include "directory_converters/tree_import_window.h"
#include "directory_converters/tree_records.h"
#include "directory_import/frm_import_rr.h"
#include "directory_import/import_converters.h"
#include "mainwindow/tree_store_keys.h"
#include "platform/numbers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTreeWidget>

using tree_import::cell;
using tree_records::Squelch;
using treemod::digits;

namespace tree_converters {

namespace {

// Model 245 conversions have 400 department slots; a row whose category finds no slot is counted
// as not fitted.
constexpr int kDepartments245 = 400;
// Model 396 has 20 slots, and rows beyond them share the last slot.
constexpr int kDepartments396 = 20;

// Marker texts, each with its leading blank, that without_markers strips from a tone.
const char* const kMarkers[] = {" PL", " NAC", " DPL", " CC", " DMR", " RAN"};

// A row outside the list's range counts as not ticked.
bool row_ticked(const QTreeWidget* list, int row) {
    return row >= 0 && row < tree_import::rows(list) &&
           tree_import::ticked(list->topLevelItem(row));
}

// Removes every occurrence of each marker and leaves the tone value: "100.0 PL" gives "100.0".
QString without_markers(QString tone) {
    for (const char* marker : kMarkers)
        tone.remove(QLatin1String(marker));
    return tone;
}

// Later tests override earlier ones, and a mode column of "6" overrides them all: "136.5 PL" is
// CTCSS, but with mode "6" it is DMR. Here " CC" also means DMR.
Squelch kind245(const QString& tone, const QString& mode) {
    Squelch kind = Squelch::none;
    if (tone.contains(QLatin1String("CSQ"))) kind = Squelch::search;
    if (tone.contains(QLatin1String(" PL"))) kind = Squelch::ctcss;
    if (tone.contains(QLatin1String(" DPL"))) kind = Squelch::dcs;
    if (tone.contains(QLatin1String(" NAC"))) kind = Squelch::p25;
    if (tone.contains(QLatin1String(" DMR"))) kind = Squelch::dmr;
    if (tone.contains(QLatin1String(" CC"))) kind = Squelch::dmr;
    if (tone.contains(QLatin1String(" RAN"))) kind = Squelch::ran;
    if (mode == QLatin1String("6")) kind = Squelch::dmr;
    return kind;
}

// Works like kind245 but has no DMR or CC markers; mode "6" means DMR and mode "7" or "12" means
// RAN, whatever the tone says.
Squelch kind396(const QString& tone, const QString& mode) {
    Squelch kind = Squelch::none;
    if (tone.contains(QLatin1String("CSQ"))) kind = Squelch::search;
    if (tone.contains(QLatin1String(" PL"))) kind = Squelch::ctcss;
    if (tone.contains(QLatin1String(" DPL"))) kind = Squelch::dcs;
    if (tone.contains(QLatin1String(" NAC"))) kind = Squelch::p25;
    if (tone.contains(QLatin1String(" RAN"))) kind = Squelch::ran;
    if (mode == QLatin1String("6")) kind = Squelch::dmr;
    if (mode == QLatin1String("7") || mode == QLatin1String("12")) kind = Squelch::ran;
    return kind;
}

// Model 396: the tone text without its marker and without every character
// outside the codes 46 to 70; a value reading 0 is none (a NAC keeps it).
QString tone_value396(const QString& tone, Squelch kind) {
    QString value;
    for (QChar c : without_markers(tone))
        if (c.unicode() >= 46 && c.unicode() <= 70) value += c;
    // A P25 NAC keeps a zero value, so "0 NAC" gives "0" while "0 PL" gives an empty value.
    if (kind != Squelch::p25 && platform::val(value) == 0) value.clear();
    return value;
}

// Returns the value only if it equals one of CTCSS table entries 1 to 50 or DCS entries 0 to 103;
// anything else, including an empty value, gives an empty code.
QString tone_code396(const QString& value) {
    if (value.isEmpty()) return QString();
    for (int i = 1; i <= 50; ++i)
        if (g_ctcss_tones[static_cast<size_t>(i)] == value) return value;
    for (int i = 0; i <= 103; ++i)
        if (g_dcs_codes[static_cast<size_t>(i)] == value) return value;
    return QString();
}

// Search and none have no text, which makes the caller write "All,Search".
const char* kind_text(Squelch kind) {
    switch (kind) {
    case Squelch::ctcss:
        return "CTCSS";
    case Squelch::dcs:
        return "DCS";
    case Squelch::p25:
        return "P25";
    case Squelch::dmr:
        return "DMR";
    case Squelch::ran:
        return "RAN";
    case Squelch::search:
    case Squelch::none:
        break;
    }
    return nullptr;
}

} // namespace

// Builds one model-245 conventional system: a root node, a GRP node for each new department, and
// for each ticked row one numbered line in that department's group temp file. The tally is started
// here but not reported here.
void maak_detemp245(FrmImportRR& w) {
    tree_import::begin_run();
    // A negative sequence number is raised to 0 before it goes into the system record.
    if (g_import_system_seq < 0) g_import_system_seq = 0;
    const QString name = tree_import::prepare_conventional_name(w);
    tree_import::Departments departments(kDepartments245);
    const int system = tree_import::new_system("Error, can not create new system: ");
    // 0 means new_system failed and has already shown its message.
    if (system == 0) return;
    tree_import::mark_system(system);
    tree_import::StoreWriter store;
    if (store.over_limit()) return;
    const QString sys = digits(system, 3);
    const QString root = QStringLiteral("SYS-") + sys;
    store.add_root(root, tree_records::sin245_conventional(name, g_import_system_seq));
    tree_import::set_import_list();

    QTreeWidget* list = w.ListView3;
    for (int r = 0; r < tree_import::rows(list); ++r) {
        if (!row_ticked(list, r)) continue;
        const QString freq = cell(list, r, 0);
        const int tag = tree_import::effective_tag(w, platform::val_int(cell(list, r, 5)), 0);
        bool is_new = false;
        // Column 6 is the department name; when all 400 slots are used, the row is skipped and
        // counted.
        const int slot = departments.find(cell(list, r, 6), is_new);
        if (slot < 0) {
            ++tree_import::g_import_run.not_fitted;
            continue;
        }
        if (is_new) {
            const QString location = tree_import::department_location(
                w, QLatin1String(tree_records::kDefaultLocation245), cell(list, r, 8));
            const QString qk = w.Check20[2]->isChecked() ? tree_import::quick_key(slot) : QString();
            // The group key is "GRP-999-" plus the system and slot numbers; the name is cut to 64
            // characters, and the location comes from department_location with column 8.
            store.add_child(root, QStringLiteral("GRP-999-") + sys + u'-' + digits(slot, 3),
                            QLatin1String(tree_records::kGin245) +
                                departments.names[static_cast<size_t>(slot)].left(64) +
                                QStringLiteral(",Off,") + location + QStringLiteral(",Circle,") +
                                qk);
            tree_import::load_group_controls(slot);
        }
        const QString alpha = tree_import::frequency_alpha(w, cell(list, r, 1), cell(list, r, 2));
        const QString tone = cell(list, r, 3);
        const Squelch kind = kind245(tone, cell(list, r, 7));
        const QString bare = without_markers(tone);
        QString value;
        // DMR takes column 10, or "Search" when it is empty; RAN takes the number read from the
        // bare tone; all other kinds take the bare tone text.
        if (kind == Squelch::dmr) {
            value = cell(list, r, 10);
            if (value.isEmpty()) value = QStringLiteral("Search");
        } else if (kind == Squelch::ran) {
            value = platform::num_text(platform::val(bare));
        } else {
            value = bare;
        }
        const char* kind_name = kind_text(kind);
        const QString squelch =
            kind_name ? QLatin1String(kind_name) + u',' + value : QStringLiteral("All,Search");
        const QString service = tree_import::tag_name(tag);
        // Fixed fields sit between frequency, alpha, squelch and service, followed by one field
        // per LED setting.
        QString line = freq + u',' + alpha + QStringLiteral(",Off,AUTO,") + squelch + u',' +
                       service + QStringLiteral(",Off,2,0,Off,Auto");
        for (const QString& led : tree_import::led_settings(w, service))
            line += u',' + led;
        // The pre-increment numbers lines from 1 within each department, so the third row of a
        // slot is written as "3,...".
        const int n = ++departments.counts[static_cast<size_t>(slot)];
        tree_import::append_group_line(treemod::group_file_name(system, slot),
                                       QString::number(n) + u',' + line);
    }
    // Rebuilds the browser tree only when the callback is set.
    if (g_import_converters.create_browser_tree) g_import_converters.create_browser_tree();
}

// Builds one model-396 conventional system: a root with TRN and QGL children, then FRQ nodes
// either under one node per department or all under group 00.
void maak_detemp396(FrmImportRR& w) {
    tree_import::begin_run();
    QString name = tree_import::prepare_conventional_name(w);
    tree_import::Departments departments(kDepartments396);
    const int system = tree_import::new_system("Error, can not create new system: ");
    if (system == 0) return;
    tree_import::mark_system(system);
    tree_import::StoreWriter store;
    if (store.over_limit()) return;
    const QString sys = digits(system, 3);
    const QString root = QStringLiteral("SYS-") + sys;
    // Only a null name gets the default; an empty name stays empty.
    if (name.isNull()) name = QStringLiteral("New System: ") + QString::number(system);
    store.add_root(root, tree_records::sin396_conventional(name, w.Combo8->currentText()));
    store.add_child(root, QStringLiteral("TRN-") + sys, QStringLiteral("TRN data:"));
    store.add_child(root, QStringLiteral("QGL-") + sys, QStringLiteral("QGL data:"));

    // Check4[1] may be null; in that case, as when it is unticked, all frequencies go into group
    // 00.
    const bool groups = w.Check4[1] && w.Check4[1]->isChecked();
    QTreeWidget* list = w.ListView3;
    int count = 0;
    for (int r = 0; r < tree_import::rows(list); ++r) {
        if (!row_ticked(list, r)) continue;
        // In the ungrouped case, count numbers the FRQ nodes across all ticked rows.
        ++count;
        bool is_new = false;
        int slot = departments.find(cell(list, r, 6), is_new);
        // Rows beyond the 20th department join slot 19.
        if (slot < 0) slot = kDepartments396 - 1;
        if (is_new) {
            if (groups)
                store.add_child(
                    root, QStringLiteral("GRP-") + sys + u'-' + digits(slot, 2),
                    QStringLiteral("GIN,type,") +
                        departments.names[static_cast<size_t>(slot)].left(16) +
                        QStringLiteral(",1,0,") +
                        tree_import::department_location(w, g_default_location, cell(list, r, 8)));
            else
                store.add_child(root, QStringLiteral("GRP-") + sys + QStringLiteral("-00"),
                                QStringLiteral("GIN,type,") + w.Text1->text() +
                                    QStringLiteral(",1,0,") + cell(list, r, 8));
        }
        const QString alpha = tree_import::frequency_alpha(w, cell(list, r, 1), cell(list, r, 2));
        const QString tone = cell(list, r, 3);
        const Squelch kind = kind396(tone, cell(list, r, 7));
        const QString value = tone_value396(tone, kind);
        const QString record = tree_records::frq396(kind, cell(list, r, 0), alpha,
                                                    tone_code396(value), value, cell(list, r, 10));
        if (groups) {
            // FRQ numbers run per department from 1, in four digits, under that department's group
            // node.
            const int n = ++departments.counts[static_cast<size_t>(slot)];
            const QString group = digits(slot, 2);
            store.add_child(QStringLiteral("GRP-") + sys + u'-' + group,
                            QStringLiteral("FRQ-") + sys + u'-' + group + u'-' + digits(n, 4),
                            record);
        } else {
            store.add_child(
                QStringLiteral("GRP-") + sys + QStringLiteral("-00"),
                QStringLiteral("FRQ-") + sys + QStringLiteral("-00-") + digits(count, 4), record);
        }
    }
    if (g_import_converters.create_browser_tree) g_import_converters.create_browser_tree();
}

} // namespace tree_converters
