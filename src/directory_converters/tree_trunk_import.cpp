// Trunked systems into the store of the tree-based editors: the system with
// its departments and talkgroups (model 245: talkgroups into the group temp
// files; model 396: TID nodes), then one site at a time with its band plan
// and trunk frequencies.

#include "core/document_state.h"
#include "core/field_cleaners.h"
#include "core/fixed_digits.h"
#include "core/model_state.h"
#include "core/tree_editor_tables.h"
#include "core/trunking_ids.h"
#include "directory/catalogue_records.h"
#include "directory/client_helpers.h"
#include "directory/directory_operations.h"
#include "directory/gps_conversions.h"
#include "directory/trunk_records.h"
#include "directory_converters/tree_converters.h"
#include "directory_converters/tree_import_store.h"
#include "directory_converters/tree_import_window.h"
#include "directory_converters/tree_records.h"
#include "directory_import/frm_import_rr.h"
#include "directory_import/import_converters.h"
#include "mainwindow/tree_store.h"
#include "mainwindow/tree_store_host.h"
#include "mainwindow/tree_store_keys.h"
#include "platform/dialogs.h"
#include "platform/numbers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QTreeWidget>

#include <array>
#include <functional>

using tree_records::SystemType;
using treemod::digits;

namespace tree_converters {

namespace {

using tree_import::cell;
using tree_import::rows;
using tree_import::ticked;

// Department slots per system. For model 245, a row whose department gets no slot is dropped;
// model 396 files such rows under its last slot.
constexpr int kTreeTrunkImportDepartments245 = 400;
constexpr int kTreeTrunkImportDepartments396 = 20;
// Model 396 takes at most this many ticked talkgroup rows per system.
constexpr int kTalkgroups396 = 500;

// The system the last trunk conversion made, for the site calls after it.
struct TrunkSystem {
    SystemType type = SystemType::mot_800_900;
};
TrunkSystem g_trunk;

// A missing label reads as empty.
QString text(const QLabel* label) {
    return label ? label->text() : QString();
}

QString upper_type(FrmImportRR& w) {
    return text(w.Label2[0]).toUpper();
}

// The aggregate order follows SystemFacts: type from Label2[0], flavour id from Label2[16],
// flavour name from Label2[1], band from Label20.
tree_records::SystemFacts facts(FrmImportRR& w) {
    return {text(w.Label2[0]), text(w.Label2[16]), text(w.Label2[1]), text(w.Label20)};
}

bool is_edacs(FrmImportRR& w) {
    return upper_type(w) == QLatin1String("EDACS");
}

// EDACS, LTR, NXDN and DMR systems number their trunk frequencies by count.
bool counted_type(FrmImportRR& w) {
    // These types number trunk frequencies by a running counter. Other types write the row's LCN
    // in model 245 and type1 records in model 396.
    const QString t = upper_type(w);
    return t == QLatin1String("EDACS") || t == QLatin1String("LTR") || t == QLatin1String("NXDN") ||
           t == QLatin1String("DMR");
}

// Step 1 of both system converters: the tag-filter box follows the type.
SystemType decide_type(FrmImportRR& w, bool one_frequency_dmr) {
    // Check2 is ticked exactly when the chosen type leaves the tag filters on; g_trunk keeps the
    // chosen type.
    const tree_records::TypeChoice choice = tree_records::system_type(facts(w), one_frequency_dmr);
    w.Check2->setChecked(!choice.no_tag_filters);
    g_trunk.type = choice.type;
    return choice.type;
}

// The talkgroup id of a row: the decimal id, else the subfleet text, in the
// form the system type writes.
QString talkgroup_id(FrmImportRR& w, int row, bool flavour_36_rule) {
    // Column 1 holds the decimal id. When it is empty or "0", the text in column 5 is used
    // instead.
    QString id = cell(w.ListView1, row, 1);
    if (id.isEmpty() || id == QLatin1String("0")) id = cell(w.ListView1, row, 5);
    // LTR ids become six digits: "1234" gives "001234", and "12345" gives "012345".
    if (upper_type(w) == QLatin1String("LTR")) {
        if (id.size() == 4)
            id = QStringLiteral("00") + id.left(1) + id.right(3);
        else if (id.size() == 5)
            id = QStringLiteral("0") + id.left(2) + id.right(3);
    }
    // Flavour 36 (model 245 only) splits off the last four digits: "12345" gives "01-2345", and
    // "123456" gives "12-3456". It runs after the LTR padding.
    if (flavour_36_rule && text(w.Label2[16]) == QLatin1String("36")) {
        if (id.size() == 5)
            id = QStringLiteral("0") + id.left(1) + u'-' + id.right(4);
        else if (id.size() == 6)
            id = id.left(2) + u'-' + id.right(4);
    }
    // With Check9 ticked, EDACS ids are written through trunk::decimal_to_afs from their integer
    // value.
    if (is_edacs(w) && w.Check9->isChecked()) id = trunk::decimal_to_afs(platform::val_int(id));
    return id;
}

QString audio_type(const QString& mode) {
    // Mode "A" is analog, "D" and "T" are digital, and anything else, empty included, gives All.
    if (mode == QLatin1String("A")) return QStringLiteral("Analog");
    if (mode == QLatin1String("D") || mode == QLatin1String("T")) return QStringLiteral("Digital");
    return QStringLiteral("All");
}

bool tree_trunk_import_row_ticked(const QTreeWidget* list, int row) {
    // Rows outside the list read as unticked, so callers can loop without their own bounds checks.
    return row >= 0 && row < rows(list) && ticked(list->topLevelItem(row));
}

// --- model 245 -----------------------------------------------------------------

void talkgroups245(FrmImportRR& w, tree_import::StoreWriter& store, int system) {
    // Walks the ticked talkgroup rows, files each under the department named in column 4, and
    // appends its line to that department's group file. A department's node and group controls are
    // made once, on its first talkgroup, before any line goes into its file. Rows whose department
    // gets no slot are counted as not fitted and dropped.
    tree_import::Departments departments(kTreeTrunkImportDepartments245);
    const QString sys = digits(system, 3);
    const bool edacs = is_edacs(w);
    // This is taken before the loop. With no ticked row at all, an empty department 000 is added
    // so the system still has one. Ticked rows that all fail to fit add nothing.
    const bool any_ticked = [&w] {
        for (int r = 0; r < rows(w.ListView1); ++r)
            if (tree_trunk_import_row_ticked(w.ListView1, r)) return true;
        return false;
    }();
    for (int r = 0; r < rows(w.ListView1); ++r) {
        if (!tree_trunk_import_row_ticked(w.ListView1, r)) continue;
        const QString id = talkgroup_id(w, r, true);
        // Untagged choice 1 is the talkgroup one; the row's own tag comes from column 6.
        const int tag =
            tree_import::effective_tag(w, platform::val_int(cell(w.ListView1, r, 6)), 1);
        const QString audio = audio_type(cell(w.ListView1, r, 7));
        bool is_new = false;
        const int slot = departments.find(cell(w.ListView1, r, 4), is_new);
        if (slot < 0) {
            ++tree_import::g_import_run.not_fitted;
            continue;
        }
        // Example: system 7 and slot 12 give "GRP-999-007-012".
        const QString group = QStringLiteral("GRP-999-") + sys + u'-' + digits(slot, 3);
        if (is_new) {
            // A department's location comes from its first talkgroup's column 9, falling back to
            // the county centre and then the fixed default.
            const QString location = tree_import::department_location(
                w, QLatin1String(tree_records::kDefaultLocation245), cell(w.ListView1, r, 9));
            // The quick key is the slot number itself, capped at 99.
            const QString qk = w.Check20[0]->isChecked() ? tree_import::quick_key(slot) : QString();
            store.add_child(QStringLiteral("SYS-") + sys, group,
                            QLatin1String(tree_records::kGin245) +
                                departments.names[static_cast<size_t>(slot)] +
                                QStringLiteral(",Off,") + location + QStringLiteral(",,") + qk +
                                u',');
            tree_import::load_group_controls(slot);
        }
        // Lines are numbered per department from 1, in the order the rows appear.
        const int n = ++departments.counts[static_cast<size_t>(slot)];
        const QString alpha =
            tree_import::talkgroup_alpha(w, cell(w.ListView1, r, 2), cell(w.ListView1, r, 3));
        const QString service = tree_import::tag_name(tag);
        // Fields 0 to 14 are: number, id, alpha, Off, audio, service, 2, 0, Off, Auto, four empty
        // fields, then "Any" except for EDACS.
        QString line = QString::number(n) + u',' + id + u',' + alpha + QStringLiteral(",Off,") +
                       audio + u',' + service + QStringLiteral(",2,0,Off,Auto,,,,,") +
                       (edacs ? QString() : QStringLiteral("Any"));
        const QStringList leds = tree_import::led_settings(w, service);
        // Only the first matching LED row is used. Its colour and pattern fill fields 10 and 11,
        // the first two empty fields after Auto.
        if (!leds.isEmpty()) {
            line = tree_records::with_field(line, 10, leds.front().section(u',', 0, 0));
            line = tree_records::with_field(line, 11, leds.front().section(u',', 1, 1));
        }
        tree_import::append_group_line(treemod::group_file_name(system, slot), line);
    }
    if (!any_ticked)
        store.add_child(QStringLiteral("SYS-") + sys,
                        QStringLiteral("GRP-999-") + sys + QStringLiteral("-000"),
                        QLatin1String(tree_records::kEmptyDepartment245));
}

// --- sites, shared ---------------------------------------------------------------

// The site's row of the site list (rows from 1); -1 when there is none.
int site_row(FrmImportRR& w, int site) {
    // Sites count from 1: site 3 is row 2. A result of -1 makes every cell() read empty.
    return site >= 1 && site <= rows(w.ListView4) ? site - 1 : -1;
}

TrsSite* trs_site(int site) {
    if (site < 1 || site > static_cast<int>(g_trs_sites.size())) return nullptr;
    return &g_trs_sites[static_cast<size_t>(site - 1)];
}

// A count larger than the list is clamped, so no entry past the list is read.
int plan_count(const std::vector<BandPlanEntry>& entries, int count) {
    return std::clamp(count, 0, static_cast<int>(entries.size()));
}

// The band-plan node of a site.
void band_plan(tree_import::StoreWriter& store, const QString& sys, const QString& site_no,
               int site, bool rebanded) {
    // The site's own plan wins over the system's. A system plan whose first two bases are
    // "851.025" and "851.0125" is written as the fixed rebanded record. A rebanded site gets only
    // the fixed record. With no plan and no rebanding, no MCP node is written.
    const QString parent = QStringLiteral("SYS-") + sys;
    const QString key = QStringLiteral("MCP-") + sys + u'-' + site_no;
    TrsSite* s = trs_site(site);
    if (s && plan_count(s->bandplan, s->bandplan_count) > 0 && !rebanded) {
        // Passing the site's own list lets mcp write offset 760 into the entry after its count.
        store.add_child(parent, key, tree_records::mcp(s->bandplan, s->bandplan_count));
    } else if (plan_count(g_trs_details.bandplan, g_trs_details.bandplan_count) > 0 && !rebanded) {
        const auto& plan = g_trs_details.bandplan;
        // This is a text compare, so a base of "851.0250" would not match.
        const bool standard = plan_count(plan, g_trs_details.bandplan_count) >= 2 &&
                              plan[0].base == QLatin1String("851.025") &&
                              plan[1].base == QLatin1String("851.0125");
        store.add_child(
            parent, key,
            standard ? QLatin1String(tree_records::kRebandedMcp)
                     : tree_records::mcp(g_trs_details.bandplan, g_trs_details.bandplan_count));
    }
    // Rebanded sites take only this branch, since both branches above require !rebanded.
    if (rebanded) store.add_child(parent, key, QLatin1String(tree_records::kRebandedMcp));
}

bool has_band_plan(int site) {
    // Either plan counts, whatever the rebanding, so a rebanded site still has band_plan set in
    // its SiteFacts.
    const TrsSite* s = trs_site(site);
    return plan_count(g_trs_details.bandplan, g_trs_details.bandplan_count) > 0 ||
           (s && plan_count(s->bandplan, s->bandplan_count) > 0);
}

// One ticked site frequency, read off the frequency list.
struct SiteFrequencyRow {
    QString freq;
    QString lcn;
    QString use;
    QString colour;
    QString ran;
};

SiteFrequencyRow frequency_row(FrmImportRR& w, int r) {
    SiteFrequencyRow f;
    // Column 2 is parsed and re-formatted through freq_to_text. The LCN is in column 3, use in 4,
    // colour in 7, channel id in 8 and RAN in 9.
    f.freq = ModRRSoap::freq_to_text(platform::val(cell(w.ListView2, r, 2)));
    f.lcn = cell(w.ListView2, r, 3);
    f.use = cell(w.ListView2, r, 4);
    f.colour = cell(w.ListView2, r, 7);
    const QString channel_id = cell(w.ListView2, r, 8);
    f.ran = cell(w.ListView2, r, 9);
    // Each of these three RAN forms becomes "Srch".
    if (f.ran == QLatin1String("RAN=99") || f.ran == QLatin1String("99") ||
        f.ran == QLatin1String("RAN>99"))
        f.ran = QStringLiteral("Srch");
    const QString flavor = text(w.Label2[1]);
    // NXDN and DMR Tier 3 take the channel id as LCN, even when it is empty.
    if (upper_type(w) == QLatin1String("NXDN") ||
        (upper_type(w) == QLatin1String("DMR") && (flavor == QLatin1String("Tier 3 Standard") ||
                                                   flavor == QLatin1String("Tier 3 Capacity Max"))))
        f.lcn = channel_id;
    // IDAS falls back to column 6 only when the channel id is empty, and its RAN text is
    // relabelled. A "RAN=99" has already become "Srch" by then.
    if (flavor == QLatin1String("Icom IDAS Type D") ||
        flavor == QLatin1String("Icom IDAS Type C")) {
        if (channel_id.isEmpty()) f.lcn = cell(w.ListView2, r, 6);
        f.ran.replace(QStringLiteral("RAN="), QStringLiteral("Area="));
    }
    return f;
}

int control_channel_rows(FrmImportRR& w) {
    // Counts ticked "d" or "a" rows across every site, not only the one being written.
    int n = 0;
    for (int r = 0; r < rows(w.ListView2); ++r) {
        const QString use = cell(w.ListView2, r, 4);
        if (tree_trunk_import_row_ticked(w.ListView2, r) &&
            (use == QLatin1String("d") || use == QLatin1String("a")))
            ++n;
    }
    return n;
}

bool control_channel_mode_off(FrmImportRR& w, int count) {
    const QString t = upper_type(w);
    // Control-channel mode is forced off for P25 without such rows, for Conventional Networked,
    // and for EDACS, LTR, DMR and NXDN, which always list every frequency.
    return (t == QLatin1String("PROJECT 25") && count == 0) ||
           text(w.Label2[1]) == QLatin1String("Conventional Networked") ||
           t == QLatin1String("EDACS") || t == QLatin1String("LTR") || t == QLatin1String("DMR") ||
           t == QLatin1String("NXDN");
}

// The trunk frequencies of one site; `record` gives a frequency's record
// and the counter, or "" when the row is not taken in control-channel mode.
void trunk_frequencies(FrmImportRR& w, tree_import::StoreWriter& store, const QString& sys,
                       const QString& site_no, const QString& site_name, bool control_mode,
                       const std::function<QString(const SiteFrequencyRow&, int)>& all_record,
                       const std::function<QString(const SiteFrequencyRow&)>& control_record) {
    // Writes the ticked rows whose column 1 equals the raw site name, keyed TFQ-sys-site-NNN by
    // site_channel_count, which restarts at 0 for each site.
    const QString parent = QStringLiteral("SIT-") + sys + u'-' + site_no;
    w.site_channel_count = 0;
    for (int r = 0; r < rows(w.ListView2); ++r) {
        if (!tree_trunk_import_row_ticked(w.ListView2, r) || cell(w.ListView2, r, 1) != site_name)
            continue;
        const SiteFrequencyRow f = frequency_row(w, r);
        QString record;
        // In all-frequency mode the counter is raised before the record is built, so the first
        // record gets 1. The row that would reach 100 is counted as not fitted, so at most 99
        // records are written (001 to 099).
        if (!control_mode) {
            if (w.site_channel_count >= 100) {
                ++tree_import::g_import_run.not_fitted;
                continue;
            }
            ++w.site_channel_count;
            if (w.site_channel_count >= 100) {
                ++tree_import::g_import_run.not_fitted;
                continue;
            }
            record = all_record(f, w.site_channel_count);
        } else {
            // In control mode, rows the callback declines are skipped without touching the
            // counter. The check comes before the increment, so up to 100 records are written
            // here.
            const QString chosen = control_record(f);
            if (chosen.isEmpty()) continue;
            if (w.site_channel_count >= 100) {
                ++tree_import::g_import_run.not_fitted;
                continue;
            }
            ++w.site_channel_count;
            record = chosen;
        }
        store.add_child(parent,
                        QStringLiteral("TFQ-") + sys + u'-' + site_no + u'-' +
                            digits(w.site_channel_count, 3),
                        record);
    }
}

bool site_allowed(FrmImportRR& w) {
    // A type refused by create_data396 blocks every site call in the same run.
    if (tree_import::g_import_run.type_refused) return false;
    // -1 means no system number has been set for the sites to go under.
    if (w.tree_system_number == -1) {
        platform::msgbox(QStringLiteral("error , can not add site."));
        return false;
    }
    return true;
}

QString range_text(const QString& range) {
    // A range that parses to 0, empty text included, becomes "25".
    return platform::val(range) == 0 ? QStringLiteral("25") : range;
}

} // namespace

// --- model 245 ---------------------------------------------------------------------

void create_data245(FrmImportRR& w, int& one_frequency_dmr) {
    // The type is decided, and the tag-filter box set, before a system number is taken.
    // tree_system_number is set only after the system number and the store check have succeeded.
    tree_import::begin_run();
    if (g_import_system_seq < 0) g_import_system_seq = 0;
    tree_import::set_import_list();
    // one_frequency_dmr == -1 forces DMR One Frequency; the reference itself is not changed here.
    const SystemType type = decide_type(w, one_frequency_dmr == -1);
    const int system = tree_import::new_system("Error, can not create new system: ");
    if (system == 0) return;
    g_system_table[0][system] = QStringLiteral("1");
    tree_import::StoreWriter store;
    if (store.over_limit()) return;
    // The date is filled in on the window itself, so later reads see the same fixed date.
    if (text(w.Label2[4]).isEmpty()) w.Label2[4]->setText(QStringLiteral("10-10-2001 10:10:10"));
    tree_import::set_type_code(system, tree_records::type_code245(type));
    w.tree_system_number = system;
    const QString sys = digits(system, 3);
    // The root record goes first, then the UID editor node, then the departments and talkgroups;
    // after that the browser tree is rebuilt.
    store.add_root(QStringLiteral("SYS-") + sys,
                   tree_records::sin245(type, QString::number(w.trunk_sid), w.system_text,
                                        text(w.Label2[4]), g_import_system_seq));
    store.add_child(QStringLiteral("SYS-") + sys,
                    QStringLiteral("UID-") + sys + QStringLiteral("-001"),
                    QStringLiteral("UID,UID Editor"));
    tree_import::mark_system(system);
    talkgroups245(w, store, system);
    treemod::store_host().create_browser_tree();
}

void create_site245(FrmImportRR& w, int site, const QString& name, bool rebanded, bool splinter) {
    if (!site_allowed(w)) return;
    const int row = site_row(w, site);
    QString lat = cell(w.ListView4, row, 6), lon = cell(w.ListView4, row, 7),
            range = cell(w.ListView4, row, 8);
    // Column 12 set to "1" means TDMA; anything else means FDMA.
    const QString air = cell(w.ListView4, row, 12) == QLatin1String("1") ? QStringLiteral("TDMA")
                                                                         : QStringLiteral("FDMA");
    // Every site's quick-key column: its place among the system's sites.
    for (int r = 0; r < rows(w.ListView4); ++r) {
        const QString site_name = cell(w.ListView4, r, 1);
        for (int i = 0; i < w.List2->count(); ++i)
            if (w.List2->item(i)->text() == site_name) {
                // Column 11 gets the 0-based place of the site's name in List2. Sites whose name
                // is not found keep their old text.
                w.ListView4->topLevelItem(r)->setText(11, QString::number(i));
                break;
            }
    }
    // This site's quick key is read from that rewritten column, only when Check20[1] is ticked.
    const QString qk = w.Check20[1]->isChecked()
                           ? tree_import::quick_key(platform::val_int(cell(w.ListView4, row, 11)))
                           : QString();
    const int county = platform::val_int(cell(w.ListView4, row, 9));
    // The county's coordinates are used only when both lat and lon parse to 0, a county id is
    // given and the lookup succeeds. The range is defaulted afterwards either way.
    if (platform::val(lat) == 0 && platform::val(lon) == 0 && county > 0) {
        CountySummary summary;
        summary.ctid = county;
        if (ModSOAP::getCountyInfo(summary)) {
            lat = platform::num_text(g_county_info.lat);
            lon = platform::num_text(g_county_info.lon);
            range = platform::num_text(g_county_info.range);
        }
    }
    range = range_text(range);
    const QString site_name = algmeen::clean_tag_text(name).left(64);
    QString nac;
    // The NAC comes from the last ticked frequency row of this site, with "H" removed: "293H"
    // gives "293".
    for (int r = 0; r < rows(w.ListView2); ++r)
        if (tree_trunk_import_row_ticked(w.ListView2, r) && cell(w.ListView2, r, 1) == name)
            nac = cell(w.ListView2, r, 11).remove(QLatin1Char('H'));
    tree_records::SiteFacts facts;
    facts.band_plan = has_band_plan(site);
    facts.p25 = text(w.Label2[0]) == QLatin1String("Project 25");
    facts.rebanded = rebanded;
    facts.splinter = splinter;
    facts.narrow =
        text(w.Label2[16]) == QLatin1String("10") || text(w.Label2[16]) == QLatin1String("11");
    // The layout is SIF,Site,SiteId=site,TrunkId=sid,name,Off,lat,lon,range, followed by the tail
    // chosen from the site facts.
    const QString record = QStringLiteral("SIF,Site,SiteId=") + QString::number(site) +
                           QStringLiteral(",TrunkId=") + QString::number(w.trunk_sid) + u',' +
                           site_name + QStringLiteral(",Off,") + lat + u',' + lon + u',' + range +
                           tree_records::sif245_tail(facts, qk, nac, air);
    tree_import::StoreWriter store;
    if (store.over_limit()) return;
    const QString sys = digits(w.tree_system_number, 3);
    const QString site_no = digits(site, 3);
    store.add_child(QStringLiteral("SYS-") + sys, QStringLiteral("SIT-") + sys + u'-' + site_no,
                    record);
    band_plan(store, sys, site_no, site, rebanded);

    const int count = control_channel_rows(w);
    // For model 245, the d and a boxes turn control mode on even with no control-channel rows; the
    // third box needs at least one. The type rules below can still turn it off.
    bool control_mode = (count > 0 && w.check8[3]->isChecked()) || w.check8[0]->isChecked() ||
                        w.check8[1]->isChecked();
    if (control_channel_mode_off(w, count)) control_mode = false;
    const bool counted = counted_type(w);
    // Counted types number records by the running counter, and others use the row's LCN. In
    // control mode the LCN is always used.
    auto lcn_record = [](const SiteFrequencyRow& f, const QString& number) {
        return QStringLiteral("TFQ,") + f.freq + u',' + number + u',' + f.colour + u',' + f.ran;
    };
    trunk_frequencies(
        w, store, sys, site_no, name, control_mode,
        [&](const SiteFrequencyRow& f, int counter) {
            return lcn_record(f, counted ? QString::number(counter) : f.lcn);
        },
        [&](const SiteFrequencyRow& f) {
            // The all-frequencies box takes every row. Otherwise a row is taken when its use
            // matches a ticked d or a box.
            const bool take = w.check8[3]->isChecked() ||
                              (f.use == QLatin1String("d") && w.check8[0]->isChecked()) ||
                              (f.use == QLatin1String("a") && w.check8[1]->isChecked());
            return take ? lcn_record(f, f.lcn) : QString();
        });
}

// --- model 396 ---------------------------------------------------------------------

void create_data396(FrmImportRR& w) {
    // Unlike model 245, there is no date default and no UID node. The type is checked first, so an
    // unsupported type stops before a system number is taken.
    tree_import::begin_run();
    tree_import::Departments departments(kTreeTrunkImportDepartments396);
    const SystemType type = decide_type(w, false);
    const QString record = tree_records::sin396(type, w.system_text);
    if (record.isEmpty()) {
        // The editor has no such system type: nothing is made, sites included.
        tree_import::g_import_run.type_refused = true;
        platform::msgbox(QStringLiteral("System type not supported: ") +
                         QStringLiteral("Nxdn One Frequency"));
        return;
    }
    const int system = tree_import::new_system("Error, can not create new system: ");
    if (system == 0) return;
    g_system_table[0][system] = QStringLiteral("1");
    tree_import::StoreWriter store;
    if (store.over_limit()) return;
    tree_import::set_type_code(system, tree_records::type_code396(type));
    w.tree_system_number = system;
    const QString sys = digits(system, 3);
    const QString root = QStringLiteral("SYS-") + sys;
    store.add_root(root, record);
    tree_import::mark_system(system);

    QString fleet = QStringLiteral("00000000");
    const QString flavor = text(w.Label2[1]).toUpper();
    if (flavor == QLatin1String("TYPE I") || flavor == QLatin1String("TYPE III HYBRID")) {
        fleet.clear();
        for (int k = 0; k < 8; ++k) {
            QLabel* block = w.Label24[k];
            // Empty blocks are set to "0" on the window itself.
            if (block && block->text().isEmpty()) block->setText(QStringLiteral("0"));
            const int value = std::clamp(platform::val_int(text(block)), 0, 15);
            fleet += QString::number(value, 16).toUpper();
        }
    }
    store.add_child(root, QStringLiteral("TRN-") + sys, tree_records::trn396(fleet));
    // The TRN and QGL nodes go under the root before any department.
    store.add_child(root, QStringLiteral("QGL-") + sys, QStringLiteral("QGL data:"));

    const bool edacs = is_edacs(w);
    int ticked_rows = 0;
    for (int r = 0; r < rows(w.ListView1); ++r) {
        if (!tree_trunk_import_row_ticked(w.ListView1, r)) continue;
        // The 501st ticked row stops the loop with a message; the rows after it are not read.
        if (++ticked_rows > kTalkgroups396) {
            platform::msgbox(QStringLiteral("TG Limit reached"));
            break;
        }
        const QString id = talkgroup_id(w, r, false);
        const QString alpha =
            tree_import::talkgroup_alpha(w, cell(w.ListView1, r, 2), cell(w.ListView1, r, 3));
        const QString audio = audio_type(cell(w.ListView1, r, 7));
        bool is_new = false;
        int slot = departments.find(cell(w.ListView1, r, 4), is_new);
        // Rows whose department gets no slot go to the last slot, 19.
        if (slot < 0) slot = kTreeTrunkImportDepartments396 - 1;
        // Slots take two digits here and talkgroup counts four. Example: system 7, slot 3, fifth
        // talkgroup gives key "TID-007-03-0005" under "GRP-007-03".
        const QString group = QStringLiteral("GRP-") + sys + u'-' + digits(slot, 2);
        if (is_new)
            store.add_child(root, group,
                            QStringLiteral("GIN,type,") +
                                departments.names[static_cast<size_t>(slot)] +
                                QStringLiteral(",.,0,") + g_default_location);
        const int n = ++departments.counts[static_cast<size_t>(slot)];
        // No service tag or LED field is written for model 396.
        QString tid =
            QStringLiteral("TID,") + id + u',' + alpha + QStringLiteral(",,,,,,,") + audio;
        if (!edacs) tid += QStringLiteral(",,,,Any");
        store.add_child(group,
                        QStringLiteral("TID-") + sys + u'-' + digits(slot, 2) + u'-' + digits(n, 4),
                        tid);
    }
}

void create_site396(FrmImportRR& w, int site, const QString& name, bool rebanded, bool splinter) {
    if (!site_allowed(w)) return;
    const int row = site_row(w, site);
    const QString lat = cell(w.ListView4, row, 6), lon = cell(w.ListView4, row, 7);
    const QString range = range_text(cell(w.ListView4, row, 8));
    QString location = g_default_location;
    // The location is written only when the box is ticked and both coordinates are non-zero;
    // unlike model 245, there is no county lookup.
    if (w.check8[5]->isChecked() && platform::val(lat) != 0 && platform::val(lon) != 0)
        location = mod_gps::format_degrees_minutes_seconds(lat, 2) + u',' +
                   mod_gps::format_degrees_minutes_seconds(lon, 3) + u',' + range +
                   QStringLiteral(",1");
    // Model 396 site names are cut to 16 characters; model 245 names are cut to 64.
    const QString site_name = algmeen::clean_tag_text(name).left(16);
    tree_records::SiteFacts facts;
    facts.band_plan = has_band_plan(site);
    facts.p25 = text(w.Label2[0]) == QLatin1String("Project 25");
    facts.rebanded = rebanded;
    facts.splinter = splinter;
    facts.narrow =
        text(w.Label2[16]) == QLatin1String("10") || text(w.Label2[16]) == QLatin1String("11");
    const QString record = QStringLiteral("SIF,type,") + site_name + u',' +
                           w.Combo8->currentText() + QStringLiteral(",0,0,AUTO,0,1,rsv,rsv,None,") +
                           location + tree_records::sif396_tail(facts);
    tree_import::StoreWriter store;
    if (store.over_limit()) return;
    const QString sys = digits(w.tree_system_number, 3);
    const QString site_no = digits(site, 3);
    store.add_child(QStringLiteral("SYS-") + sys, QStringLiteral("SIT-") + sys + u'-' + site_no,
                    record);
    band_plan(store, sys, site_no, site, rebanded);

    const int count = control_channel_rows(w);
    // Here every box, d and a included, needs at least one control-channel row.
    bool control_mode = count > 0 && (w.check8[0]->isChecked() || w.check8[1]->isChecked() ||
                                      w.check8[3]->isChecked());
    if (control_channel_mode_off(w, count)) control_mode = false;
    const bool counted = counted_type(w);
    auto freq4 = [](const QString& freq) { return algmeen::format_fixed_digits(freq, 8, 5); };
    trunk_frequencies(
        w, store, sys, site_no, name, control_mode,
        [&](const SiteFrequencyRow& f, int) {
            // The counter is not part of the record; it only numbers the key. Counted types write
            // type2, and others write type1.
            return (counted ? QStringLiteral("TFQ,type2,") : QStringLiteral("TFQ,type1,")) +
                   freq4(f.freq) + u',' + f.lcn + QStringLiteral(",,,,,") + f.colour + u',' + f.ran;
        },
        [&](const SiteFrequencyRow& f) {
            // The all-frequencies box gives type4 records with LCN and colour. Rows matching a
            // ticked d or a box give type3 records with the frequency alone.
            if (w.check8[3]->isChecked())
                return QStringLiteral("TFQ,type4,") + freq4(f.freq) + u',' + f.lcn +
                       QStringLiteral(",,,,,") + f.colour;
            if ((f.use == QLatin1String("d") && w.check8[0]->isChecked()) ||
                (f.use == QLatin1String("a") && w.check8[1]->isChecked()))
                return QStringLiteral("TFQ,type3,") + freq4(f.freq);
            return QString();
        });
}

} // namespace tree_converters
