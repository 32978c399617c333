// A trunked system of the temp-file models: the type code, fleet map and band
// plan, the ticked talkgroups in departments by category as a kind T temp
// file, the system record; then the site frequencies (230, 330: the system's
// site-frequency entries; 996: one site record per ticked site, handed to the
// editor). What does not fit is counted in one message.

#include "directory_converters/bank_converters.h"
#include "directory_converters/temp_file_records.h"

#include "core/converter_tables.h"
#include "core/fixed_digits.h"
#include "core/model_state.h"
#include "directory_import/frm_import_rr.h"
#include "mainwindow/tree_store_host.h"
#include "platform/dialogs.h"
#include "platform/numbers.h"
#include "platform/tree_view.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTreeWidget>

namespace bank_converters {

namespace {

using Index = std::size_t;

// Only the first 500 ticked talkgroup rows go into departments and CHN lines; any more bring up
// the "TG Limit reached" message.
constexpr int kTalkgroupLimit = 500;

// Upper-cased, so the type tests below can compare against "LTR", "EDACS", "PROJECT 25" and "NXDN"
// whatever the label's case.
QString temp_file_trunk_system_type(const FrmImportRR& w) {
    return w.Label2[0]->text().toUpper();
}

// Needs an exact match on the band label; any other text leaves the band plan out.
bool vhf_or_uhf(const FrmImportRR& w) {
    return w.Label20->text() == QLatin1String("VHF") || w.Label20->text() == QLatin1String("UHF");
}

// The nine band-plan label texts: base, spacing, offset of entries 0..2.
QStringList band_plan_labels(const FrmImportRR& w) {
    // Flat list in entry order, so index 3*r is the base of entry r; create_data330 stores index i
    // as setting 9+i, and create_site330 joins all nine after "MBP,".
    QStringList labels;
    for (int r = 0; r <= 2; ++r)
        labels << w.Label21[r]->text() << w.Label23[r]->text() << w.Label22[r]->text();
    return labels;
}

// Tree pictures of a system's root node by its type code.
std::pair<int, int> system_images(const QString& code) {
    // The literal "0" is tested as text because toInt also gives 0 for text that is no number, and
    // such text falls through to {0, 0}. The codes from create_data330 map as follows: "1", "3",
    // "6" and "7" give {12, 13}, "9" gives {14, 15}, "11" gives {10, 11} and "13" gives {20, 21}.
    const int c = code.toInt();
    if (code == QLatin1String("0")) return {1, 2};
    if (c >= 1 && c <= 7) return {12, 13};
    if (c >= 8 && c <= 10) return {14, 15};
    if (c == 11) return {10, 11};
    if (c == 12) return {16, 17};
    if (c == 13) return {20, 21};
    return {0, 0};
}

// Zero-pads the magnitude to at least three digits and puts any minus sign in front: "7" gives
// "007", "-7" gives "-007", and "1234" stays "1234".
QString three_digits(const QString& text) {
    const int value = platform::val_int(text);
    const QString digits =
        QStringLiteral("%1").arg(std::abs(static_cast<long long>(value)), 3, 10, QLatin1Char('0'));
    return value < 0 ? QLatin1Char('-') + digits : digits;
}

QString site_frequency(const QTreeWidgetItem* row) {
    return algmeen::format_fixed_digits(row->text(2), 8, 5);
}

// Column 4 holds the channel use. check8[3] accepts every row; otherwise a "d" row needs check8[0]
// and an "a" row needs check8[1].
bool chosen_control_channel(const FrmImportRR& w, const QTreeWidgetItem* row) {
    const QString use = row->text(4);
    return w.check8[3]->isChecked() || (use == QLatin1String("d") && w.check8[0]->isChecked()) ||
           (use == QLatin1String("a") && w.check8[1]->isChecked());
}

int control_channel_rows(const QList<QTreeWidgetItem*>& rows) {
    int m = 0;
    for (const QTreeWidgetItem* row : rows)
        if (row->text(4) == QLatin1String("d") || row->text(4) == QLatin1String("a")) ++m;
    return m;
}

// With only check8[3] ticked and no "d" or "a" row, control mode stays off, so every frequency is
// kept rather than none.
bool control_mode(const FrmImportRR& w, int m) {
    return w.check8[0]->isChecked() || w.check8[1]->isChecked() ||
           (m > 0 && w.check8[3]->isChecked());
}

// The id comes from column 1, or from column 5 when column 1 is empty or "0". For LTR, a 4- or
// 5-character id is padded to six with leading zeros, so "1234" becomes "001234"; other lengths
// are left as they are.
QString talkgroup_id(const QTreeWidgetItem* row, bool ltr) {
    QString id = row->text(1);
    if (id.isEmpty() || id == QLatin1String("0")) id = row->text(5);
    if (ltr) {
        if (id.size() == 4)
            id.prepend(QStringLiteral("00"));
        else if (id.size() == 5)
            id.prepend(QLatin1Char('0'));
    }
    return id;
}

} // namespace

// Writes one trunked system into tree slot system: the type code and band settings, the system
// node, up to 20 departments, the T temp file of talkgroups and finally the system record. An
// out-of-range slot or a refused variant writes nothing.
void create_data330(FrmImportRR& w, int& system) {
    const int slot = system;
    if (slot < 0 || slot >= kTreeSystems) return;
    if (temp_files::refuse_unknown_variant()) return;
    const QString type = temp_file_trunk_system_type(w);
    auto setting = [slot](int field, const QVariant& value) {
        g_system_trunk_settings[static_cast<Index>(field)][static_cast<Index>(slot)] = value;
    };

    // The code starts at "3" and each test below may overwrite it, so the last matching test wins:
    // an EDACS system on a "VHF" band ends as "6", while PROJECT 25 takes "13" whatever the band.
    QString code = QStringLiteral("3");
    const QString flavor = w.Label2[1]->text();
    if (flavor == QLatin1String("Type I") || flavor == QLatin1String("Type IIi")) {
        code = QStringLiteral("1");
        // The fleet map is the eight Label24 texts joined without a separator; it goes into field
        // 8, with field 7 set to "17".
        QString fleet_map;
        for (int i = 0; i < 8; ++i)
            fleet_map += w.Label24[i]->text();
        setting(7, QStringLiteral("17"));
        setting(8, fleet_map);
    }
    if (type == QLatin1String("LTR")) code = QStringLiteral("11");
    if (type == QLatin1String("EDACS")) code = QStringLiteral("9");
    if (w.Label20->text() == QLatin1String("VHF")) code = QStringLiteral("6");
    if (w.Label20->text() == QLatin1String("UHF")) code = QStringLiteral("7");
    if (type == QLatin1String("PROJECT 25")) code = QStringLiteral("13");
    // Only VHF and UHF systems get the nine band-plan labels, stored in fields 9 to 17.
    if (vhf_or_uhf(w)) {
        const QStringList labels = band_plan_labels(w);
        for (int i = 0; i < labels.size(); ++i)
            setting(9 + i, labels[i]);
    }

    // The image pair follows the final code, so it is chosen only after all the code tests.
    const auto [image, selected] = system_images(code);
    temp_files::add_system_node(slot, w.system_text, image, selected);
    temp_files::reset_group_records(slot);

    // Departments: one per talkgroup category, first met first, at most 20.
    std::array<QString, 21> departments{};
    std::array<bool, 21> used{};
    std::array<int, 21> counts{};
    const QList<QTreeWidgetItem*> rows = ticked_rows(w.ListView1);
    // Both passes walk the same first taken rows, so the department counts and the CHN lines cover
    // the same talkgroups.
    const int taken = static_cast<int>(std::min<qsizetype>(rows.size(), kTalkgroupLimit));
    auto limit_reached = [&rows] {
        if (rows.size() > kTalkgroupLimit) platform::msgbox(QStringLiteral("TG Limit reached"));
    };
    for (int t = 0; t < taken; ++t) {
        const QString category = rows[t]->text(4);
        // First looks for a used slot that already holds this category.
        int g = 0;
        for (int i = 1; i <= 20 && g == 0; ++i)
            if (used[static_cast<Index>(i)] && departments[static_cast<Index>(i)] == category)
                g = i;
        // A new category takes the lowest free slot, and its group record gets the name cut to 16
        // characters plus fixed values in fields 2 to 5. When all 20 slots are used, the row gets
        // no department and is not counted.
        if (g == 0) {
            for (int i = 1; i <= 20 && g == 0; ++i)
                if (!used[static_cast<Index>(i)]) g = i;
            if (g == 0) continue;
            used[static_cast<Index>(g)] = true;
            departments[static_cast<Index>(g)] = category;
            g_conv_group_records.set(1, g, slot, category.left(16));
            g_conv_group_records.set(2, g, slot, 10);
            g_conv_group_records.set(3, g, slot, 0);
            g_conv_group_records.set(4, g, slot, QStringLiteral("0"));
            g_conv_group_records.set(5, g, slot, QStringLiteral("1"));
            temp_files::add_group_node(slot, g, category);
        }
        ++counts[static_cast<Index>(g)];
    }
    limit_reached();

    // Two T header records of twenty values each: first twenty times "250", then the talkgroup
    // counts of departments 1 to 20 in slot order.
    QStringList header1, header2;
    for (int g = 1; g <= 20; ++g) {
        header1 << QStringLiteral("250");
        header2 << QString::number(counts[static_cast<Index>(g)]);
    }
    QStringList lines{temp_files::record_line(QStringLiteral("T"), header1),
                      temp_files::record_line(QStringLiteral("T"), header2)};
    const bool ltr = type == QLatin1String("LTR");
    for (int t = 0; t < taken; ++t) {
        const QTreeWidgetItem* row = rows[t];
        // Directory markup is undone first: "&amp;" becomes "&", "&quot;" is dropped and remaining
        // double quotes become single quotes, so Fire &amp; "EMS" gives Fire & 'EMS'.
        QString description = row->text(2);
        description.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        description.remove(QStringLiteral("&quot;"));
        description.replace(QLatin1Char('"'), QLatin1Char('\''));
        // Tag steps in order: start from the description, or from a non-empty column 3 when Check5
        // is ticked; with Check3, blanks are removed only when the tag is too long and before the
        // cut, so with g_tag_len 16 "North County Fire Dispatch" becomes "NorthCountyFireD"; then
        // filter_sp, then upper case with Check7.
        QString tag = description;
        if (w.Check5->isChecked() && !row->text(3).isEmpty()) tag = row->text(3);
        if (w.Check3->isChecked() && tag.size() > g_tag_len) tag.remove(QLatin1Char(' '));
        tag = FrmImportRR::filter_sp(tag.left(g_tag_len));
        if (w.Check7->isChecked()) tag = tag.toUpper();
        lines << temp_files::record_line(
            QStringLiteral("CHN"),
            temp_files::talkgroup_fields(talkgroup_id(row, ltr), tag, description));
    }
    limit_reached();
    temp_files::write_temp_file(slot, lines);

    // create_systekst runs before w.system_text is passed to write_system_record.
    w.create_systekst();
    temp_files::write_system_record(w, slot, w.system_text, true, code);
    setting(3, QStringLiteral("1"));
    setting(4, QStringLiteral("0"));
    setting(6, QStringLiteral("1"));
}

// Fills column system of g_system_site_freqs from the ticked rows of ListView2. Entry n, counted
// from 1, gets the frequency in field 1 and, outside control mode, also field 3; the entry count
// goes to w.site_channel_count.
void create_site330s(FrmImportRR& w, int system) {
    if (!temp_files::known_variant() || system < 0 || system >= kSiteFreqSystems) return;
    const Index s = static_cast<Index>(system);
    const QString type = temp_file_trunk_system_type(w);
    // For LTR and EDACS, column 3 of each row is written into field 3 as three digits.
    const bool by_lcn = type == QLatin1String("LTR") || type == QLatin1String("EDACS");
    const QList<QTreeWidgetItem*> rows = ticked_rows(w.ListView2);
    bool mode = control_mode(w, control_channel_rows(rows));
    // LTR, EDACS and NXDN keep every non-empty frequency and ignore the control-channel ticks.
    if (by_lcn || type == QLatin1String("NXDN")) mode = false;
    int n = 0;
    int dropped = 0;
    for (const QTreeWidgetItem* row : rows) {
        const QString f = site_frequency(row);
        if (f == QLatin1String("0000.0000")) continue;
        if (mode && !chosen_control_channel(w, row)) continue;
        // Control mode keeps up to 100 entries and the other mode 99: with n at 99, the next
        // frequency outside control mode is dropped. Every frequency beyond the cap is counted in
        // dropped.
        if (n >= 100 || (!mode && n + 1 >= 100)) {
            if (n < 100) ++n;
            ++dropped;
            continue;
        }
        ++n;
        g_system_site_freqs[1][static_cast<Index>(n)][s] = f;
        // Outside control mode, field 3 is always written; it is empty for types other than LTR
        // and EDACS.
        if (!mode)
            g_system_site_freqs[3][static_cast<Index>(n)][s] =
                by_lcn ? three_digits(row->text(3)) : QString();
    }
    w.site_channel_count = n;
    report_not_fitted({{dropped, "site frequency", "site frequencies"}});
}

// Adds one site named site to tree system: a tree node under a sites folder, site record q with
// its band plan and defaults, and the site's frequencies. The free slot comes from
// get_empty_table2, and a value of zero or less adds nothing.
void create_site330(FrmImportRR& w, int system, const QString& site) {
    if (!temp_files::known_variant() || system < 0 || system >= kTreeSystems) return;
    TreeStoreHost& host = treemod::store_host();
    const QString after = host.get_empty_table1(system);
    const int q = host.get_empty_table2(system);
    const int existing = host.get_empty_table3(system);
    if (q <= 0) return;

    const QString s = QString::number(system);
    // The folder key of the system, for example "sitetree4-" for system 4.
    const QString folder = QStringLiteral("sitetree") + s + QLatin1Char('-');
    if (QTreeWidget* tree = host.TreeView1()) {
        // A sites folder is made only when get_empty_table3 gives 0; otherwise the site goes under
        // the existing folder key.
        if (existing == 0) {
            QTreeWidgetItem* sibling = after.isEmpty() ? nullptr : platform::find_node(tree, after);
            if (sibling) {
                // The folder goes right after the given node, under the same parent.
                auto* node = new QTreeWidgetItem;
                node->setText(0, QStringLiteral("sites"));
                node->setData(0, platform::kNodeKeyRole, folder);
                platform::set_node_images(node, 1, 2);
                // If a folder already exists under that key, it is kept and the new node is
                // deleted, so repeated sites never make a second folder.
                if (!platform::find_node(tree, folder)) {
                    if (QTreeWidgetItem* parent = sibling->parent())
                        parent->insertChild(parent->indexOfChild(sibling) + 1, node);
                    else
                        tree->insertTopLevelItem(tree->indexOfTopLevelItem(sibling) + 1, node);
                } else {
                    delete node;
                }
            } else {
                // When there is no given node to follow, the folder goes under the system node,
                // "SYSTEM" plus the number.
                platform::add_node(tree, QStringLiteral("SYSTEM") + s, folder,
                                   QStringLiteral("sites"), 1, 2);
            }
        }
        // The site key has two blanks before the slot, so system 4, slot 2 gives "sites-4-  2";
        // the node text is the site name.
        platform::add_node(tree, folder, QStringLiteral("sites-%1-  %2").arg(system).arg(q), site,
                           23, 23);
    }

    // The site's type code starts as field 10 of the system and may change to "5" below, but only
    // in the site record.
    QString code = g_system_table[10][static_cast<Index>(system)];
    auto record = [q, system](int field, const QString& value) {
        g_site_table.set(field, q, system, value);
    };
    record(0, QStringLiteral("1"));
    record(1, site.left(16));
    // Combo7 index 0 leaves field 2 unset; index 3, for example, stores "3".
    if (w.Combo7->currentIndex() >= 1) record(2, QString::number(w.Combo7->currentIndex()));
    if (w.Check2->isChecked()) record(7, QStringLiteral("1"));
    record(9, QStringLiteral("8"));
    record(10, code);
    record(15, QStringLiteral("0"));
    g_site_bandplan.set(1, q, system,
                        QStringLiteral("MBP,") + band_plan_labels(w).join(QLatin1Char(',')));
    // Eight fixed values go into fields 1 to 8 of the band defaults, the same for every site.
    const char* defaults[] = {"851.025",  "854.000",  "25.0", "440",
                              "851.0125", "868.9875", "25.0", "0"};
    for (int i = 0; i < 8; ++i)
        g_site_band_defaults.set(i + 1, q, system, QLatin1String(defaults[i]));

    const QString type = temp_file_trunk_system_type(w);
    const bool by_lcn = type == QLatin1String("LTR") || type == QLatin1String("EDACS");
    const QList<QTreeWidgetItem*> rows = ticked_rows(w.ListView2);
    bool mode = control_mode(w, control_channel_rows(rows));
    // Only LTR and EDACS turn control mode off here.
    if (by_lcn) mode = false;
    int n = 0;
    int dropped = 0;
    for (const QTreeWidgetItem* row : rows) {
        // Only the rows of this site, matched by name in column 1.
        if (row->text(1) != site) continue;
        const QString f = site_frequency(row);
        // This test runs before the empty and control-channel filters, so a frequency above 935
        // turns code "3" into "5" even if the row is skipped afterwards.
        if (platform::val(f) > 935 && code == QLatin1String("3")) {
            code = QStringLiteral("5");
            record(10, code);
        }
        if (f == QLatin1String("0000.0000")) continue;
        if (mode && !chosen_control_channel(w, row)) continue;
        // The same cap as in create_site330s: 100 entries in control mode, otherwise 99.
        if (n >= 100 || (!mode && n + 1 >= 100)) {
            if (n < 100) ++n;
            ++dropped;
            continue;
        }
        ++n;
        // The entry text is the frequency without its point, followed by the three-digit column 3
        // and "000" for LTR and EDACS outside control mode, or by "00000" otherwise; a column 3 of
        // "7" adds "007000".
        QString text = QString(f).remove(QLatin1Char('.'));
        text += !mode && by_lcn ? three_digits(row->text(3)) + QStringLiteral("000")
                                : QStringLiteral("00000");
        // Stores text as entry n of site q.
        host.get_empty_table4(system, q, n, text);
    }
    report_not_fitted({{dropped, "site frequency", "site frequencies"}});
}

} // namespace bank_converters
