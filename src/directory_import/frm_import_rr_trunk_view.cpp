// The trunked-system view: the system's details and band plan, the site
// tree and the talkgroup tree, and the hidden lists the site import reads.

#include "directory_import/frm_import_rr.h"

#include "core/service_tags.h"
#include "directory/catalogue_records.h"
#include "directory/client_helpers.h"
#include "directory/directory_operations.h"
#include "directory/rr_tables.h"
#include "directory/trunk_records.h"
#include "directory_import/frm_import_rr_parts.h"
#include "directory_import/import_tree.h"
#include "grid/listview_helpers.h"
#include "mainwindow/tree_helpers.h"
#include "platform/numbers.h"
#include "platform/sound.h"
#include "platform/timer.h"
#include "platform/tree_view.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QTreeWidget>

namespace {

constexpr int kEncrypted = 0xFFFF80; // RGB(128, 255, 255)

// Fits free text into one field: commas become semicolons, double quotes become single ones, and
// tabs and line breaks are removed. For example, "a,b\t\"c\"" becomes "a;b'c'".
QString clean_text(QString text) {
    text.replace(QLatin1Char(','), QLatin1Char(';')).replace(QLatin1Char('"'), QLatin1Char('\''));
    return text.remove(QLatin1Char('\t')).remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
}

QString tag_name(int id) {
    // Id 0, negative ids and ids past the name table give an empty name.
    return id >= 1 && id < static_cast<int>(g_service_tag_names.size())
               ? g_service_tag_names[static_cast<size_t>(id)]
               : QString();
}

QString use_text(const QString& use) {
    if (use == QLatin1String("d")) return QStringLiteral("Prim.");
    if (use == QLatin1String("a")) return QStringLiteral("Alte.");
    // Codes other than "d" and "a" are shown as they stand.
    return use;
}

} // namespace

QString FrmImportRR::lookup_fm(const QString& code) {
    // Maps each listed code to its position, "2" to "0" through "Q" to "14". Any other code, the
    // empty one included, gives an empty text.
    static const std::pair<const char*, const char*> kCodes[] = {
        {"2", "0"},  {"A", "1"},  {"B", "2"},  {"C", "3"},  {"D", "4"},
        {"E", "5"},  {"F", "6"},  {"G", "7"},  {"H", "8"},  {"I", "9"},
        {"J", "10"}, {"K", "11"}, {"M", "12"}, {"O", "13"}, {"Q", "14"}};
    for (const auto& [c, n] : kCodes)
        if (code == QLatin1String(c)) return QLatin1String(n);
    return QString();
}

void FrmImportRR::show_trs_details() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const TrsDetails& d = g_trs_details;
    // 2.
    int type = d.sType;
    // A type above the known count falls back to 1, and the bounds check below also catches a
    // negative value; voice is handled the same way.
    if (type > g_trs_type_count) type = 1;
    const QString type_text = type >= 0 && type < static_cast<int>(g_trs_type_names.size())
                                  ? g_trs_type_names[static_cast<size_t>(type)]
                                  : QString();
    const QString flavor = d.sFlavor >= 0 && d.sFlavor < static_cast<int>(g_trs_flavor_names.size())
                               ? g_trs_flavor_names[static_cast<size_t>(d.sFlavor)]
                               : QString();
    int voice = d.sVoice;
    if (voice > g_trs_voice_count) voice = 1;
    const QString voice_text = voice >= 0 && voice < static_cast<int>(g_trs_voice_list.size())
                                   ? g_trs_voice_list[static_cast<size_t>(voice)].sVoiceDescr
                                   : QString();
    Label2[0]->setText(type_text);
    Label2[1]->setText(flavor);
    Label2[1]->setToolTip(flavor);
    Label2[2]->setText(voice_text);
    Label2[16]->setText(QString::number(d.sFlavor));
    // 3, 4.
    QString fleet = QStringLiteral(" - - - - - - - - ");
    Label20->clear();
    for (int k = 0; k < 8; ++k)
        Label24[k]->clear();
    // Without a fleet map, the text stays as the dash placeholder and the eight code labels stay
    // cleared.
    if (d.has_fleetmap) {
        QStringList blocks;
        for (int k = 0; k < 8; ++k) {
            const QString& b = d.fleetmap.b[static_cast<size_t>(k)];
            // An empty block is shown as a space so that all eight positions keep their dashes.
            blocks << (b.isEmpty() ? QStringLiteral(" ") : b);
            Label24[k]->setText(lookup_fm(b));
        }
        fleet = blocks.join(QLatin1Char('-'));
    }
    for (int j = 0; j < 3; ++j) {
        Label21[j]->clear();
        Label22[j]->clear();
        Label23[j]->clear();
    }
    // 5.
    Label2[3]->setText(fleet);
    Label2[4]->setText(d.lastUpdated);
    // Only the first system id is shown. With none, a default entry fills the three labels.
    const TrsSysidEntry first = d.sysids.empty() ? TrsSysidEntry() : d.sysids.front();
    Label2[5]->setText(first.sysid);
    Label2[8]->setText(first.ct);
    Label2[9]->setText(first.wacn);
    Label2[10]->setText(platform::num_text(d.lat));
    Label2[11]->setText(platform::num_text(d.lon));
    // ShowCountyTrs fills in the site and talkgroup counts later.
    Label2[6]->clear();
    Label2[7]->clear();
    // 6. Band plan.
    LV1->clear();
    // Takes the smaller of the stated count and the entries present.
    const int plans = std::min<int>(d.bandplan_count, static_cast<int>(d.bandplan.size()));
    for (int j = 0; j < plans; ++j) {
        const BandPlanEntry& b = d.bandplan[static_cast<size_t>(j)];
        new QTreeWidgetItem(LV1, {b.base, b.offset, b.spacing});
        // The first three plans are also copied into the fixed labels.
        if (j < 3) {
            Label21[j]->setText(b.base);
            Label22[j]->setText(b.offset);
            Label23[j]->setText(b.spacing);
        }
    }
    if (plans > 0) {
        // The band comes from the first plan's base only: 851 reads UHF, 155 reads VHF, and below
        // 136 the label stays cleared.
        const double base = platform::val(d.bandplan.front().base);
        if (base >= 136) Label20->setText(QStringLiteral("VHF"));
        if (base >= 200) Label20->setText(QStringLiteral("UHF"));
    }
    // 7.
    set_status(QStringLiteral("Done.."));
    QApplication::restoreOverrideCursor();
}

void FrmImportRR::ShowCountyTrs() {
    // 1.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    FetchGuard guard(this);
    ImportTreeBuilder sites(TV1, setting_ticks_);
    ImportTreeBuilder groups(tv2, setting_ticks_);
    sites.clear();
    groups.clear();
    for (int i = 0; i < 6; ++i)
        Label12[i]->setText(QStringLiteral("0"));
    std::array<int, 6> type_counts{};
    for (int i = 0; i < 40; ++i) {
        svc_count[i]->setText(QStringLiteral("0"));
        svc_count[i]->setStyleSheet(QStringLiteral("color: rgb(192,192,192);"));
    }
    std::array<int, 40> counts{};
    clear_lists();
    Text1->clear();
    ProgressBar2->setValue(0);
    Label3->setText(QStringLiteral("0 / 0"));
    rebanded_seen = false;
    // The P25 test reads the type label written by show_trs_details, so that method must run first
    // for this system. For P25, the colour code is left off the frequency rows.
    const bool p25 = Label2[0]->text() == QLatin1String("Project 25");
    const QDate today = FrmImportRR::today();

    // 2. Sites.
    const int site_count = std::min<int>(g_trs_site_count, static_cast<int>(g_trs_sites.size()));
    if (site_count > 0) {
        QTreeWidgetItem* root =
            sites.add(nullptr, QStringLiteral("cc1"), QStringLiteral("Sites: %1").arg(site_count));
        root->setExpanded(true);
        int row2 = 0;
        for (int i = 0; i < site_count; ++i) {
            TrsSite& site = g_trs_sites[static_cast<size_t>(i)];
            set_status(QStringLiteral("Wait retrieving data from database:  ") +
                       QString::number(i));
            platform::do_events();
            // The description is changed inside g_trs_sites itself, so the tree and lists below
            // see semicolons.
            site.siteDescr.replace(QLatin1Char(','), QLatin1Char(';'));
            const int freq_count =
                std::min<int>(site.frequency_count, static_cast<int>(site.frequencies.size()));
            // The channel count is padded to two digits, so 5 shows as "05".
            QString text = site.siteDescr + QStringLiteral("  Channels: ") +
                           QStringLiteral("%1").arg(freq_count, 2, 10, QLatin1Char('0'));
            if (site.rebanded == 1) {
                text += QStringLiteral("  / Rebanded");
                rebanded_seen = true;
            }
            // GPS is shown only when both coordinates are non-zero.
            if (site.lat != 0 && site.lon != 0)
                text += QStringLiteral("  GPS: ") + platform::num_text(site.lat) +
                        QStringLiteral(" /") + platform::num_text(site.lon);
            // Keys are one-based: the first site is "cc1s1" and its second frequency is "cc1s1d2".
            // This is the form Timer4_Timer counts and sync_listviews copies into ListView4 and
            // ListView2.
            const QString site_key = QStringLiteral("cc1s%1").arg(i + 1);
            QTreeWidgetItem* site_node = sites.add(root, site_key, text);
            listviewmod::add_item(ListView4, site_key,
                                  {QString::number(i), site.siteDescr, QString::number(i), site_key,
                                   QString::number(site.rebanded), QString::number(site.splinter),
                                   platform::num_text(site.lat), platform::num_text(site.lon),
                                   platform::num_text(site.range), site.siteCtid, QString(),
                                   QString(), QString::number(site.tdma_cc)});
            List2->addItem(site.siteDescr);
            for (int k = 0; k < freq_count; ++k) {
                const SiteFrequency& f = site.frequencies[static_cast<size_t>(k)];
                const QString key = site_key + QStringLiteral("d%1").arg(k + 1);
                QString node_text =
                    QStringLiteral("Frequency: ") + pad_right(ModRRSoap::freq_to_text(f.freq), 11) +
                    QStringLiteral("  LCN: ") + QString::number(f.lcn) + QLatin1Char(' ') +
                    f.ch_id + QStringLiteral(" / ") + use_text(f.use);
                if (!p25) node_text += QStringLiteral(" / CC: ") + f.colorCode;
                sites.add(site_node, key, node_text);
                // row2 runs on across all sites, numbering the ListView2 rows in the order they
                // are added.
                listviewmod::add_item(
                    ListView2, key,
                    {QString::number(row2++), site.siteDescr, platform::num_text(f.freq),
                     QString::number(f.lcn), f.use, key, QString::number(i), f.colorCode, f.ch_id,
                     QStringLiteral("RAN=") + site.ran, QString::number(freq_count), site.nac});
            }
            sites.sort_children(site_node);
        }
        sites.sort_children(root);
        TV1->sortItems(0, Qt::AscendingOrder);
        if (Check19->isChecked()) treemod::expand_all(TV1);
    }

    // 3. Talkgroups.
    const int category_count =
        std::min<int>(g_talkgroup_cat_count, static_cast<int>(g_talkgroup_cats.size()));
    int all_talkgroups = 0;
    if (category_count > 0) {
        QTreeWidgetItem* root =
            groups.add(nullptr, QStringLiteral("c2"), QStringLiteral("TalkGroups: "));
        root->setExpanded(true);
        for (int k = 0; k < category_count; ++k) {
            set_status(QStringLiteral("Wait retrieving data from database ") + QString::number(k));
            platform::do_events();
            TalkgroupCategory& category = g_talkgroup_cats[static_cast<size_t>(k)];
            const QString category_key = QStringLiteral("c2s%1").arg(k + 1);
            QTreeWidgetItem* category_node = groups.add(root, category_key, category.tgCname);
            listviewmod::add_item(ListView5, category_key, {category.tgCname});
            // The fetch fills category k's talkgroups, which are then read through filled.
            note_fetch(ModSOAP::getTrsTalkgroups(k, category.sid, category.tgCid, 0, 0));
            TalkgroupCategory& filled = g_talkgroup_cats[static_cast<size_t>(k)];
            const int n =
                std::min<int>(filled.talkgroup_count, static_cast<int>(filled.talkgroups.size()));
            all_talkgroups += n;
            int in_category = 0;
            const QString gps = platform::num_text(filled.lat) + QLatin1Char(',') +
                                platform::num_text(filled.lon) + QLatin1Char(',') +
                                platform::num_text(filled.range);
            for (int j = 0; j < n; ++j) {
                Talkgroup& t = filled.talkgroups[static_cast<size_t>(j)];
                // Talkgroups of another category are skipped and do not count toward this node,
                // although n already includes them in the root total.
                if (t.tgCid != filled.tgCid) continue;
                ++in_category;
                t.tgDescr = clean_text(t.tgDescr);
                t.tgAlpha = clean_text(t.tgAlpha);
                const int days = import_parts::age_in_days(t.tgDate, today);
                // Only the first tag counts. Ids 1 to 39 are tallied per tag, with the shown count
                // capped at 999.
                const int tag = t.tag_count > 0 && !t.tags.empty() ? t.tags[0].tagId : 0;
                const bool counted = tag >= 1 && tag <= 39;
                if (counted) {
                    ++counts[static_cast<size_t>(tag)];
                    svc_count[tag]->setText(
                        QString::number(std::min(counts[static_cast<size_t>(tag)], 999)));
                    svc_count[tag]->setStyleSheet(
                        QStringLiteral("color: black; background-color: cyan;"));
                }
                int sum = 0;
                for (int c : counts)
                    sum += c;
                // The total is recomputed from all 40 counters after every talkgroup.
                Label11->setText(QString::number(sum));
                // type_counts holds modes A, D, M and T in slots 0 to 3, full encryption ("2") in
                // 4 and partial ("1") in 5. This is the order of the Check12 boxes and the Label12
                // counters.
                const char* modes[] = {"A", "D", "M", "T"};
                for (int m = 0; m < 4; ++m)
                    if (t.tgMode == QLatin1String(modes[m])) ++type_counts[static_cast<size_t>(m)];
                if (t.enc == QLatin1String("2")) ++type_counts[4];
                if (t.enc == QLatin1String("1")) ++type_counts[5];
                for (int m = 0; m < 6; ++m)
                    Label12[m]->setText(QString::number(type_counts[static_cast<size_t>(m)]));
                // 6. Filters.
                const bool service_ok =
                    !Check11->isChecked() || (counted && ser_check[tag]->isChecked());
                // With the filter on, a talkgroup without a counted, ticked tag fails. An empty
                // mode always passes; a known mode passes when its box is ticked.
                bool type_ok = t.tgMode.isEmpty();
                for (int m = 0; m < 4; ++m)
                    if (t.tgMode == QLatin1String(modes[m]) && Check12[m]->isChecked())
                        type_ok = true;
                // Any encryption value other than "0", "1" or "2" fails.
                const bool enc_ok = t.enc == QLatin1String("0") ||
                                    (t.enc == QLatin1String("1") && Check12[5]->isChecked()) ||
                                    (t.enc == QLatin1String("2") && Check12[4]->isChecked());
                // The talkgroup key uses the zero-based j, unlike site keys, so "tgr-c2s1d0" is
                // the first talkgroup of the first category.
                const QString key =
                    QStringLiteral("tgr-") + category_key + QStringLiteral("d%1").arg(j);
                // Only talkgroups passing all three filters get a tree node, but every one in the
                // category still reaches ListView1.
                if (service_ok && type_ok && enc_ok) {
                    QString text = QStringLiteral("ID: ") + pad_right(QString::number(t.tgDec), 5) +
                                   QStringLiteral("  [") + ModRRSoap::centre_tag(t.tgAlpha) +
                                   QStringLiteral("]  ") + t.tgDescr + QLatin1Char('/') +
                                   t.tgSubfleet + QStringLiteral(" / ") + tag_name(tag) +
                                   QStringLiteral(" /Upd1: ") + import_parts::short_date(t.tgDate);
                    if (t.enc == QLatin1String("1")) text += QStringLiteral(" / Partial Encrypted");
                    if (t.enc == QLatin1String("2")) text += QStringLiteral(" / Full Encrypted");
                    QTreeWidgetItem* node = groups.add(category_node, key, text);
                    int back = import_parts::age_color(days);
                    // Encryption overrides the age colour. An age colour of -1 (older than 90 days
                    // or undated) keeps the default background.
                    if (t.enc != QLatin1String("0")) back = kEncrypted;
                    if (back >= 0) platform::set_node_colors(node, 0, back);
                    // ListView6 collects the filtered talkgroups updated within 90 days, along
                    // with their sort date.
                    if (days >= 0 && days <= 90)
                        listviewmod::add_item(ListView6, key,
                                              {QString::number(t.tgDec), t.tgAlpha, t.tgDescr,
                                               QStringLiteral("NA"), tag_name(tag),
                                               import_parts::short_date(t.tgDate),
                                               import_parts::sort_date(t.tgDate)});
                }
                listviewmod::add_item(
                    ListView1, key,
                    {QString::number(ListView1->topLevelItemCount()), QString::number(t.tgDec),
                     t.tgDescr, t.tgAlpha,
                     QString(category.tgCname).replace(QLatin1Char(','), QLatin1Char(';')),
                     t.tgSubfleet, QString::number(tag), t.tgMode, QString(), gps, t.tgSlot,
                     t.tgDate});
            }
            // One talkgroup reads "/1 Tgid" and more read "/n Tgid's", counting only this
            // category's own talkgroups.
            category_node->setText(
                0, category.tgCname + QStringLiteral(" /") + QString::number(in_category) +
                       (in_category == 1 ? QStringLiteral(" Tgid") : QStringLiteral(" Tgid's")));
            groups.sort_children(category_node);
        }
        // 4.
        root->setText(0, QStringLiteral("TalkGroups: ") + QString::number(all_talkgroups));
        groups.sort_children(root);
        // ListView1 is ordered by column 4, the category name.
        ListView1->sortItems(4, Qt::AscendingOrder);
        ListView6->sortItems(5, Qt::AscendingOrder);
    }
    // 5.
    Label2[6]->setText(QString::number(site_count));
    Label2[7]->setText(QString::number(all_talkgroups));
    QApplication::restoreOverrideCursor();
    // The talkgroup tree is expanded only when the view is not imported by sites.
    if (Check18->isChecked() && !trunk_by_sites) treemod::expand_all(tv2);
    // 6.
    Timer4->setEnabled(false);
    Timer4->setEnabled(true);
    platform::beep();
    set_status(QStringLiteral("Done..."));
    platform::do_events();
}
