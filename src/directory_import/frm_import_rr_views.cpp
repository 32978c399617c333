// The conventional view of a county and the frequency view of an agency:
// a tree of categories, sub-categories and frequencies from which the user
// ticks what to import, the hidden lists the import reads by key, and the
// list of recent updates.

#include "directory_import/frm_import_rr.h"

#include "core/model_state.h"
#include "core/service_tags.h"
#include "directory/catalogue_records.h"
#include "directory/client_helpers.h"
#include "directory/directory_operations.h"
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
#include <QProgressBar>
#include <QTreeWidget>

namespace {

// These background colours are written as 0xBBGGRR, so the trailing RGB comments read the bytes in
// reverse. In build_frequency_view they replace a node's age colour: telemetry wins over
// encrypted, and unsupported wins over both.
constexpr int kImportRrViewsEncrypted = 0xC0C0FF; // RGB(255, 192, 192)
constexpr int kTelemetry = 0xFFFF80;   // RGB(128, 255, 255)
constexpr int kUnsupported = 0xFFC0C0; // RGB(192, 192, 255)

// Commas become semicolons and double quotes become single quotes. With strip_controls set, tabs,
// line feeds and carriage returns are also removed. Example: `Fire, "North"` followed by a tab
// becomes `Fire; 'North'`. Running it again on its own output changes nothing.
QString clean_text(QString text, bool strip_controls) {
    text.replace(QLatin1Char(','), QLatin1Char(';')).replace(QLatin1Char('"'), QLatin1Char('\''));
    if (strip_controls)
        text.remove(QLatin1Char('\t')).remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
    return text;
}

// Swaps commas for semicolons only. It is used on category and sub-category names before they
// enter the hidden list rows.
QString semicolons(QString text) {
    return text.replace(QLatin1Char(','), QLatin1Char(';'));
}

// A frequency with no tags, or with a tag count of zero, yields 0. Tag 0 falls outside the counted
// range 1 to 39, so such a frequency is counted nowhere and has no service name.
int first_tag(const FrequencyEntry& f) {
    return f.tag_count > 0 && !f.tags.empty() ? f.tags[0].tagId : 0;
}

// The id indexes g_service_tag_names directly. Slot 0 is never read, and an id of 0 or one past
// the table's end gives an empty name.
QString import_rr_views_tag_name(int id) {
    return id >= 1 && id < static_cast<int>(g_service_tag_names.size())
               ? g_service_tag_names[static_cast<size_t>(id)]
               : QString();
}

// The mode number is one-based. A value above g_mode_count falls back to mode 1, and zero or a
// negative value also reads slot 0. Example: m = 3 reads g_mode_list[2]. The result is empty when
// the list is shorter than the slot or g_mode_count is 0.
QString mode_name(int m) {
    if (m > g_mode_count) m = 1;
    const int at = m > 0 ? m - 1 : 0;
    return at < static_cast<int>(g_mode_list.size()) && at < g_mode_count
               ? g_mode_list[static_cast<size_t>(at)].modeName
               : QString();
}

// The answer depends only on g_model_code. Example: with code 260, modes 2 and 8 upward are
// unsupported. Any model code other than the three listed never marks a mode unsupported.
bool unsupported_mode(int m) {
    switch (g_model_code) {
    case 260:
        return m == 2 || m >= 8;
    case 125:
        return m == 2 || m > 5;
    case 0:
        return m >= 5;
    default:
        return false;
    }
}

} // namespace

// The tone part has three cases. If a tone is set, or there is no colour code, it is the tone
// followed by four spaces; this can be spaces alone. Otherwise a talkgroup shows with its colour
// code, or the colour code shows alone. The text is what the tree node displays, and it is sorted
// on by sort_children.
QString frequency_node_text(const FrequencyEntry& f, const QString& mode) {
    QString tone;
    if (!f.tone.isEmpty() || f.colorCode.isEmpty())
        tone = f.tone + QStringLiteral("    ");
    else if (!f.tg.isEmpty())
        tone = QStringLiteral("Talkgroup:") + f.tg + QStringLiteral("  Colorcode:") + f.colorCode +
               QStringLiteral("  ");
    else
        tone = QStringLiteral("Colorcode:") + f.colorCode + QStringLiteral("  ");
    // The frequency and mode pass through the padding helpers with widths 11 and 4, so the sorted
    // tree lines up. The tail carries the first tag's name and a short form of the last-update
    // date.
    QString text = FrmImportRR::pad_right(ModRRSoap::freq_to_text(f.out), 11) +
                   QStringLiteral("  ") + FrmImportRR::pad_left(mode, 4) + QStringLiteral("  ") +
                   tone + QLatin1Char('[') + ModRRSoap::centre_tag(f.alpha) +
                   QStringLiteral("]   ") + f.descr + QStringLiteral("  / ") +
                   import_rr_views_tag_name(first_tag(f)) + QStringLiteral(" /Upd: ") +
                   import_parts::short_date(f.lastUpdated);
    if (f.enc != 0) text += QStringLiteral(" / Encrypted");
    return text;
}

// The county view. It shares all its work with the agency view through
// build_frequency_view(false).
void FrmImportRR::ShowConv() {
    build_frequency_view(false);
}

// The agency view. It always fetches every sub-category's frequencies again.
void FrmImportRR::ShowAgency() {
    build_frequency_view(true);
}

// Walks categories, then sub-categories, then frequencies. Every frequency gets a ListView3 row,
// and DMR modes also get ListView7 or ListView8 rows. A frequency gets a tree node, and a
// ListView6 row if recent, only when it passes the filter check boxes. Each frequency has one key
// shared by its tree node and rows, for example "cvfr-c1s2d3" for category 1, sub-category 2,
// frequency 3, so the import can match a ticked node to its list rows.
void FrmImportRR::build_frequency_view(bool agency) {
    // 1.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    FetchGuard guard(this);
    // The builder raises setting_ticks_ until it is destroyed when this function returns. The tick
    // handlers therefore ignore every unticked box added below.
    ImportTreeBuilder tree(TV1, setting_ticks_);
    tree.clear();
    tv2->clear();
    clear_lists();
    // Only the county view hides the unsupported-mode label here. The agency view keeps its
    // previous state until a node with an unsupported mode shows it again.
    if (!agency) Label19->hide();
    // All 40 counters go back to a grey "0". Index 0 is reset too, though no frequency ever counts
    // into it.
    for (int i = 0; i < 40; ++i) {
        svc_count[i]->setText(QStringLiteral("0"));
        svc_count[i]->setStyleSheet(QStringLiteral("color: rgb(192,192,192);"));
    }
    std::array<int, 40> counts{};
    Text1->clear();
    ProgressBar2->setValue(0);
    Label3->setText(QStringLiteral("0 / 0"));
    rebanded_seen = false;

    // These are references into the global county or agency record. Frequencies fetched below are
    // stored back into it, which is what lets a later county view reuse them without fetching.
    std::vector<Category>& categories =
        agency ? g_agency_info.categories : g_county_info.categories;
    // The stored count is clamped to the vector's size, so a count larger than the data can never
    // index past it.
    const int category_count =
        std::min<int>(agency ? g_agency_info.category_count : g_county_info.category_count,
                      static_cast<int>(categories.size()));
    const QDate today = FrmImportRR::today();
    QList<QTreeWidgetItem*> rows3, rows6, rows7, rows8;
    // A sub-category whose reply failed is fetched again the next time.
    bool all_read = true;
    // 2.
    for (int i = 0; i < category_count; ++i) {
        Category& category = categories[static_cast<size_t>(i)];
        // The percentage is based on categories done so far. Example: 8 categories at i = 2 gives
        // 25. It never reaches 100 inside the loop, and the bar is reset to 0 at the end.
        const int percent = std::clamp(static_cast<int>(i * 100.0 / category_count), 0, 100);
        if (!agency)
            set_status(QStringLiteral("Wait retrieving data from database..... ") +
                       QString::number(percent) + QStringLiteral(" %"));
        ProgressBar2->setValue(percent);
        const QString category_key = QStringLiteral("c%1").arg(i + 1);
        QTreeWidgetItem* category_node = tree.add(nullptr, category_key, category.cName);
        const int sub_count =
            std::min<int>(category.subcat_count, static_cast<int>(category.subcats.size()));
        for (int s = 0; s < sub_count; ++s) {
            SubCategory& sub = category.subcats[static_cast<size_t>(s)];
            const QString sub_key = category_key + QStringLiteral("s%1").arg(s + 1);
            QTreeWidgetItem* sub_node = tree.add(category_node, sub_key, sub.scName);
            // The county view fetches only until conv_loaded is set, and after that it rebuilds
            // from the stored frequencies. A true result from note_fetch counts as a failed read.
            if (agency || !conv_loaded) {
                // The fetch fills the shared g_subcat_freqs. It is emptied first so the previous
                // sub-category's list is not copied in when the fetch adds nothing.
                g_subcat_freqs.clear();
                g_subcat_freq_count = 0;
                if (note_fetch(ModSOAP::getSubcatFreqs(sub))) all_read = false;
                sub.frequencies = g_subcat_freqs;
                sub.frequency_count =
                    std::min<int>(g_subcat_freq_count, static_cast<int>(g_subcat_freqs.size()));
            }
            const int n =
                std::min<int>(sub.frequency_count, static_cast<int>(sub.frequencies.size()));
            // A sub-category with no frequencies keeps its bare name. Example: n = 1 gives
            // "Dispatch / 1 Frequency".
            if (n > 0)
                sub_node->setText(0, sub.scName + QStringLiteral(" / ") + QString::number(n) +
                                         (n == 1 ? QStringLiteral(" Frequency")
                                                 : QStringLiteral(" Frequencies")));
            // This builds the "lat,lon,range" text of the sub-category, stored in each of its
            // ListView3 rows.
            const QString gps = platform::num_text(sub.lat) + QLatin1Char(',') +
                                platform::num_text(sub.lon) + QLatin1Char(',') +
                                platform::num_text(sub.range);
            for (int k = 0; k < n; ++k) {
                FrequencyEntry& f = sub.frequencies[static_cast<size_t>(k)];
                if (agency) set_status(QStringLiteral("Wait retrieving data from database......."));
                // 2.4.1 - 2.4.3
                int m = platform::val_int(f.mode);
                const QString mode = mode_name(m);
                // The cleaned text is written back into the stored entry. Only the county view
                // strips tabs and line breaks; the agency view keeps them.
                f.descr = clean_text(f.descr, !agency);
                f.alpha = clean_text(f.alpha, !agency);
                const int days = import_parts::age_in_days(f.lastUpdated, today);
                const QString key =
                    QStringLiteral("cvfr-") + sub_key + QStringLiteral("d%1").arg(k + 1);
                const QString freq = ModRRSoap::freq_to_text(f.out);
                const int tag = first_tag(f);
                // Tags 1 to 39 match the svc_count and ser_check widgets one for one, so only
                // those may index them.
                const bool counted = tag >= 1 && tag <= 39;
                // 2.4.5 Tags without a counter (none, or custom ones above
                // 39) are counted nowhere.
                if (counted) {
                    ++counts[static_cast<size_t>(tag)];
                    // The counter's display stops at 999, but the count itself keeps rising.
                    svc_count[tag]->setText(
                        QString::number(std::min(counts[static_cast<size_t>(tag)], 999)));
                    svc_count[tag]->setStyleSheet(
                        QStringLiteral("color: black; background-color: cyan;"));
                }
                // 2.4.6 Filter: such a tag passes only while the filter is off.
                bool enters = true;
                // The filters decide only the tree node and the recent-updates row. ListView3,
                // ListView7 and ListView8 receive every frequency whether it passes or not. With
                // Check11 on, a frequency passes only if its tag's box in ser_check is ticked.
                if (Check16->isChecked() && f.mode == QLatin1String("5")) enters = false;
                if (Check15->isChecked() && f.enc != 0) enters = false;
                if (Check11->isChecked() && !(counted && ser_check[tag]->isChecked()))
                    enters = false;
                const QString tag_text = import_rr_views_tag_name(tag);
                if (enters) {
                    // 2.4.7
                    QTreeWidgetItem* node = tree.add(sub_node, key, frequency_node_text(f, mode));
                    // The age colour is the starting point. Encrypted replaces it, mode 5 replaces
                    // that, and an unsupported mode replaces all three. Example: an encrypted mode
                    // 5 frequency gets kTelemetry. A negative result leaves the node uncoloured.
                    int back = import_parts::age_color(days);
                    if (f.enc != 0) back = kImportRrViewsEncrypted;
                    if (m == 5) back = kTelemetry;
                    if (unsupported_mode(m)) {
                        back = kUnsupported;
                        Label19->show();
                    }
                    if (back >= 0) platform::set_node_colors(node, 0, back);
                    // Recent updates are frequencies aged 0 to 90 days that passed the filters.
                    // Column 6 holds the sortable date used when ListView6 is sorted after the
                    // loop.
                    if (days >= 0 && days <= 90)
                        rows6 << listviewmod::add_item(ListView6, key,
                                                       {freq, f.alpha, f.descr, f.tone, tag_text,
                                                        import_parts::short_date(f.lastUpdated),
                                                        import_parts::sort_date(f.lastUpdated)});
                }
                // 2.4.8
                const QString sub_and_cat = agency
                                                ? semicolons(sub.scName) + QLatin1Char('/') +
                                                      semicolons(category.cName) +
                                                      QLatin1Char('/') + platform::num_text(sub.lat)
                                                : semicolons(sub.scName) + QStringLiteral("#/#") +
                                                      semicolons(category.cName);
                const QString service = agency ? QString::number(tag)
                                               : QString::number(tag) + QLatin1Char('/') + tag_text;
                // The row's column 6 holds the sub-category name, and ListView3 is sorted on that
                // column after the loop.
                listviewmod::add_item(ListView3, key,
                                      {freq, f.descr, f.alpha, f.tone, sub_and_cat,
                                       QString::number(tag), semicolons(sub.scName), f.mode, gps,
                                       service, f.colorCode, f.slot,
                                       f.lastUpdated + QStringLiteral(" / ") +
                                           import_parts::short_date(f.lastUpdated),
                                       QString::number(f.enc), f.tg});
                // 2.4.9
                const QStringList dmr = {
                    freq,
                    f.descr,
                    f.alpha,
                    semicolons(category.cName),
                    semicolons(sub.scName),
                    QString::number(tag) + QLatin1Char('/') + tag_text,
                    f.colorCode,
                    f.slot,
                    QString::number(f.enc),
                    f.tg,
                    f.callsign,
                    QStringLiteral("0"),
                    freq + QLatin1Char('_') +
                        QStringLiteral("%1").arg(platform::val_int(f.colorCode), 3, 10,
                                                 QLatin1Char('0'))};
                // Mode 6 rows go to ListView7 in both views. Modes 7 and 11 go to ListView8, and
                // only in the county view.
                if (m == 6) listviewmod::add_item(ListView7, key, dmr);
                if (!agency && (m == 7 || m == 11)) listviewmod::add_item(ListView8, key, dmr);
            }
            // Each sub-category is sorted once, after all of its frequency nodes are in.
            tree.sort_children(sub_node);
        }
        tree.sort_children(category_node);
    }
    ListView6->sortItems(6, Qt::AscendingOrder);
    // 3.
    ListView3->sortItems(6, Qt::AscendingOrder);
    ListView7->sortItems(12, Qt::AscendingOrder);
    if (!agency) ListView8->sortItems(12, Qt::AscendingOrder);
    // 4. One-frequency grouping of the DMR rows.
    int group = 0;
    QString last_key;
    // Compares each ListView7 row with the next one. A pair is grouped when the frequency (column
    // 0), colour code (column 6) and name match, and none of them is empty. The name is the
    // callsign (column 10). When the first row has no callsign, the county view falls back to the
    // sub-category (column 4) and the agency view skips the pair. A new key takes the next group
    // number. Example: three neighbours with one key all get group 1, and the next different key
    // gets 2.
    for (int r = 0; r + 1 < ListView7->topLevelItemCount(); ++r) {
        QTreeWidgetItem* a = ListView7->topLevelItem(r);
        QTreeWidgetItem* b = ListView7->topLevelItem(r + 1);
        QString name_a = a->text(10), name_b = b->text(10);
        if (name_a.isEmpty()) {
            if (agency) continue;
            name_a = a->text(4);
            name_b = b->text(4);
        }
        if (a->text(0).isEmpty() || a->text(0) != b->text(0) || a->text(6).isEmpty() ||
            a->text(6) != b->text(6) || name_a.isEmpty() || name_a != name_b)
            continue;
        const QString key = a->text(0) + name_a + a->text(6);
        if (key != last_key) {
            ++group;
            last_key = key;
        }
        a->setText(11, QString::number(group));
        b->setText(11, QString::number(group));
    }
    // 5.
    Timer4->setEnabled(false);
    Timer4->setEnabled(true);
    // Only a county build in which every fetch succeeded stops later fetches. The agency view
    // never sets this flag.
    if (!agency) conv_loaded = all_read;
    set_status(agency ? QStringLiteral("Done....") : QStringLiteral("Done."));
    ProgressBar2->setValue(0);
    platform::beep();
    QApplication::restoreOverrideCursor();
    // Expanding the tree comes last, after every node is in and sorted.
    if (Check17->isChecked()) treemod::expand_all(TV1);
}
