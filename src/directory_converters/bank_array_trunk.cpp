// A trunked system into one bank of the bank arrays (models 250 and 433):
// the site step stores the ticked site frequencies as trunk channels, the
// data step (which runs after it) sets the bank's type code, band plan,
// talkgroups, trunk settings and name, and counts in one message what did
// not fit of both.

#include "directory_converters/bank_converters.h"

#include "core/converter_tables.h"
#include "core/field_cleaners.h"
#include "core/model_state.h"
#include "directory_import/frm_import_rr.h"
#include "platform/dialogs.h"
#include "platform/numbers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTreeWidget>

namespace bank_converters {

namespace {

using Index = std::size_t;

// Talkgroup slots per bank. k runs from 1, so slot 0 of g_system_talkgroups is never written.
constexpr int kTalkgroupEntries = 150;

QString system_type(const FrmImportRR& w) {
    // The caption is upper-cased, so every type comparison below ignores case.
    return w.Label2[0]->text().toUpper();
}

bool is_one_of(const QString& text, std::initializer_list<const char*> texts) {
    for (const char* t : texts)
        if (text == QLatin1String(t)) return true;
    return false;
}

// One site frequency into a channel of the bank; `by_lcn` for a channel
// placed by its channel number.
void store_site_frequency(int bank, int channel, const QString& frequency, bool by_lcn) {
    // Writes nothing outside the tables. Field 1 takes the frequency, field 2 is cleared and field
    // 3 is set. Settings field 12 is written unless the channel was placed by its channel number
    // on model 1008.
    if (!channel_inside(bank, channel)) return;
    const Index ch = static_cast<Index>(channel);
    const Index b = static_cast<Index>(bank);
    g_channel_array[1][ch][b] = frequency;
    g_channel_array[2][ch][b] = QString();
    g_channel_array[3][ch][b] = QStringLiteral("1");
    if (!(by_lcn && g_model_number2 == 1008)) g_channel_settings[12][ch][b] = QStringLiteral("7");
    if (g_model_number2 == 1433) {
        g_channel_array[6][ch][b] = QStringLiteral("1");
        g_channel_settings[8][ch][b] = QStringLiteral("1");
    }
}

// Later tests override earlier ones, so their order decides the code. Project 25 always ends as
// "1", and a VHF or UHF band overrides LTR and EDACS. Example: LTR on model 1250 with an empty
// band gives "7", then "8".
QString type_code(const FrmImportRR& w) {
    const QString type = system_type(w);
    const QString flavor = w.Label2[1]->text().toUpper();
    const QString band = w.Label20->text();
    const bool model_1250_1008 = g_model_number2 == 1250 || g_model_number2 == 1008;
    QString code = QStringLiteral("1");
    if (model_1250_1008 && w.rebanded_seen) code = QStringLiteral("10");
    if (is_one_of(flavor, {"TYPE I", "TYPE III HYBRID"})) code = QStringLiteral("2");
    if (type == QLatin1String("LTR")) code = QStringLiteral("7");
    if (type == QLatin1String("LTR") && model_1250_1008) code = QStringLiteral("8");
    if (type == QLatin1String("EDACS")) code = QStringLiteral("6");
    if (type == QLatin1String("EDACS") && flavor == QLatin1String("NARROWBAND"))
        code = QStringLiteral("7");
    if (band == QLatin1String("VHF")) code = QStringLiteral("5");
    if (band == QLatin1String("UHF")) code = QStringLiteral("4");
    if (type == QLatin1String("PROJECT 25")) code = QStringLiteral("1");
    return code;
}

} // namespace

void create_site250(FrmImportRR& w) {
    const int bank = w.Combo7->currentIndex();
    const QString type = system_type(w);
    const QString band = w.Label20->text();
    // LTR and EDACS frequencies are placed at their own channel number from column 3 rather than
    // one after another.
    const bool by_lcn = is_one_of(type, {"EDACS", "LTR"});
    const QList<QTreeWidgetItem*> rows = ticked_rows(w.ListView2);
    // m counts the ticked rows marked "d" or "a" in column 4. The alternate box only turns on
    // control mode when at least one such row exists.
    int m = 0;
    for (const QTreeWidgetItem* row : rows)
        if (is_one_of(row->text(4), {"d", "a"})) ++m;
    const bool primary = w.check8[0]->isChecked();
    const bool alternate = w.check8[1]->isChecked();
    bool control_mode = primary || (m > 0 && alternate);
    // Channel-number systems and UHF/VHF band plans always store every ticked row, whatever the
    // boxes say.
    if (by_lcn || is_one_of(band, {"UHF", "VHF"})) control_mode = false;

    // n continues from the window's count, so a later call goes on after the channels an earlier
    // call used. The final n is written back at the end.
    int n = w.site_channel_count;
    int dropped = 0;
    for (const QTreeWidgetItem* row : rows) {
        const QString f = row->text(2);
        if (!control_mode) {
            // In plain mode n counts every row, but only rows with n below 50 are stored. For
            // example, with 60 ticked rows, channels 1..49 are filled and 11 rows are dropped.
            if (n >= 100) {
                ++dropped;
                continue;
            }
            ++n;
            // A channel number past the bank's channels would be stored
            // where the editor never shows it.
            const int channel = by_lcn ? platform::val_int(row->text(3)) : n;
            if (n < 50 && channel <= bank_capacity() && channel_inside(bank, channel))
                store_site_frequency(bank, channel, f, by_lcn);
            else
                ++dropped;
            continue;
        }
        const QString use = row->text(4);
        const bool chosen =
            (use == QLatin1String("d") && primary) || (use == QLatin1String("a") && alternate);
        if (!chosen) continue;
        // In control mode only rows whose mark matches a ticked box are used. n skips occupied
        // channels, for example from 0 to 3 when channels 1 and 2 are taken. If n runs past 100,
        // channel_inside fails and the row is dropped.
        if (n >= 50) {
            ++dropped;
            continue;
        }
        do {
            ++n;
        } while (n <= 100 && !channel_free(bank, n));
        if (channel_inside(bank, n))
            store_site_frequency(bank, n, f, false);
        else
            ++dropped;
    }
    w.site_channel_count = n;
    // The drop count is kept on the window, so create_data250, which runs after this step, can
    // report it in the same message as its talkgroups.
    w.import_dropped = dropped;
}

void create_data250(FrmImportRR& w) {
    // Runs first so that the bank box is rebuilt with the new name before the bank index is read.
    banknames250(w);
    const int bank = w.Combo7->currentIndex();
    const bool in_tables = bank >= 0 && bank < kTrunkTableBanks;
    // When the bank is outside the tables, b falls back to 0 only as a placeholder. Every write is
    // guarded by in_tables, and each ticked talkgroup is then counted as dropped.
    const Index b = static_cast<Index>(in_tables ? bank : 0);
    const QString type = system_type(w);
    const QString code = type_code(w);
    if (in_tables) g_bank_trunk_type[b] = code;

    const QString band = w.Label20->text();
    // Only UHF/VHF systems take a band plan: three rows, with Label21 into field 0, Label23 into
    // field 1 and Label22 into field 2.
    if (in_tables && is_one_of(band, {"UHF", "VHF"})) {
        for (int r = 0; r <= 2; ++r) {
            const Index row = static_cast<Index>(r);
            g_trunk_bandplan[0][row][b] = w.Label21[r]->text();
            g_trunk_bandplan[1][row][b] = w.Label23[r]->text();
            g_trunk_bandplan[2][row][b] = w.Label22[r]->text();
        }
    }

    int k = 0;
    int talkgroups_dropped = 0;
    for (const QTreeWidgetItem* row : ticked_rows(w.ListView1)) {
        // The warning appears once, on the 101st ticked talkgroup, and does not stop the import.
        // Slots 101..150 are still filled.
        if (k == 100)
            platform::msgbox(QStringLiteral(
                "WARNING: You are importing more than 100 trunk id's but your scanner can only "
                "store 100 TG id's per system!"));
        ++k;
        QString id = row->text(1);
        // When column 1 is empty or "0", column 5 supplies the id.
        if (id.isEmpty() || id == QLatin1String("0")) id = row->text(5);
        if (type == QLatin1String("LTR")) {
            // LTR ids are padded to six characters: "1234" becomes "001234" and "12345" becomes
            // "012345". Other lengths are kept as they are.
            if (id.size() == 4)
                id.prepend(QStringLiteral("00"));
            else if (id.size() == 5)
                id.prepend(QLatin1Char('0'));
        }
        QString tag = row->text(2);
        tag.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        tag.remove(QStringLiteral("&quot;"));
        tag.replace(QLatin1Char('"'), QLatin1Char('\''));
        // With Check5 ticked, a non-empty column 3 replaces the whole tag, including the entity
        // cleanup just done on column 2.
        if (w.Check5->isChecked() && !row->text(3).isEmpty()) tag = row->text(3);
        // Spaces are removed only when the tag is longer than g_tag_len. The result is then cut to
        // that length before clean_tag_text runs.
        if (w.Check3->isChecked() && tag.size() > g_tag_len) tag.remove(QLatin1Char(' '));
        tag = algmeen::clean_tag_text(tag.left(g_tag_len));
        if (w.Check7->isChecked()) tag = tag.toUpper();
        tag = FrmImportRR::filter_sp(tag);
        // The tag is built even for rows that will be dropped. Rows past slot 150, and every row
        // when the bank is outside the tables, only raise the drop count.
        if (!in_tables || k > kTalkgroupEntries) {
            ++talkgroups_dropped;
            continue;
        }
        g_system_talkgroups[0][static_cast<Index>(k)][b] = id;
        g_system_talkgroups[1][static_cast<Index>(k)][b] = tag;
    }

    if (in_tables) {
        // Field 0 is reset to "0" on every import. It becomes "1" either when Check2 is ticked on
        // a type-"1" system, or for type "2", which also sets field 7 to "0".
        g_bank_trunk_settings[0][b] = QStringLiteral("0");
        if (w.Check2->isChecked() && code == QLatin1String("1"))
            g_bank_trunk_settings[0][b] = QStringLiteral("1");
        if (code == QLatin1String("2")) {
            g_bank_trunk_settings[0][b] = QStringLiteral("1");
            g_bank_trunk_settings[7][b] = QStringLiteral("0");
        }
    }
    report_not_fitted({{w.import_dropped, "site frequency", "site frequencies"},
                       {talkgroups_dropped, "talkgroup", "talkgroups"}});
    // Cleared so that a later import does not report the same site drops again.
    w.import_dropped = 0;
}

} // namespace bank_converters
