// Conventional frequencies into one bank of the bank arrays: models 250 and
// 433 fill the free channels after the start channel with tag, frequency,
// tone code and mode; model 95 fills the free channels from the start
// channel on; model 83 overwrites channels 1..20. What does not fit is
// counted in one message.

#include "directory_converters/bank_converters.h"

#include "core/converter_tables.h"
#include "core/model_state.h"
#include "core/tone_tables.h"
#include "directory_import/frm_import_rr.h"
#include "mainwindow/tree_store_host.h"
#include "platform/numbers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTreeWidget>

namespace bank_converters {

namespace {

using Index = std::size_t;

void set_channel(int bank, int channel, int field, const QString& text) {
    if (channel_inside(bank, channel))
        g_channel_array[static_cast<Index>(field)][static_cast<Index>(channel)]
                       [static_cast<Index>(bank)] = text;
}

void set_setting(int bank, int channel, int field, const QVariant& value) {
    if (channel_inside(bank, channel))
        g_channel_settings[static_cast<Index>(field)][static_cast<Index>(channel)]
                          [static_cast<Index>(bank)] = value;
}

// The description as the tag of models 83 and 95: blanks removed from a long
// one on request, 16 characters, cleaned.
QString description_tag(const FrmImportRR& w, const QTreeWidgetItem* row) {
    QString tag = row->text(1);
    if (w.Check3->isChecked() && tag.size() > 16) tag.remove(QLatin1Char(' '));
    return FrmImportRR::filter_sp(tag.left(16));
}

// Moves `channel` on to the next free channel of the bank: at least one step,
// past the capacity when none is left.
void next_free_channel(int bank, int& channel, int capacity) {
    do {
        ++channel;
    } while (channel <= capacity && !channel_free(bank, channel));
}

// The start channel typed in the box, kept within 0..101 (a text that is no
// number reads as 0).
int start_channel(const QString& text) {
    const double value = platform::val(text);
    if (!(value > 0)) return 0;
    return value > 101 ? 101 : static_cast<int>(value);
}

void cut_proposed_name(FrmImportRR& w) {
    w.Text1->setText(w.Text1->text().left(16));
}

void report_frequencies(int count) {
    report_not_fitted({{count, "frequency", "frequencies"}});
}

} // namespace

QString bank_tone(const QString& column) {
    QString kind;
    if (column.contains(QLatin1String("CSQ"))) kind = QStringLiteral("SEARCH");
    if (column.contains(QLatin1String(" PL"))) kind = QStringLiteral("CTCSS");
    if (column.contains(QLatin1String(" DPL"))) kind = QStringLiteral("DCS");
    if (column.contains(QLatin1String(" NAC"))) kind = QStringLiteral("P25");
    QString text = column;
    text.remove(QLatin1String(" PL"));
    text.remove(QLatin1String(" NAC"));
    text.remove(QLatin1String(" DPL"));
    QString tone;
    for (QChar c : text) {
        const ushort code = c.unicode();
        if ((code >= 1 && code <= 45) || (code >= 71 && code <= 128)) continue;
        tone += c;
    }
    if (kind == QLatin1String("P25") || platform::val(tone) == 0) return {};
    return tone;
}

QVariant tone_code(const QString& tone) {
    // An empty tone is no tone: it must not meet an empty table entry.
    QVariant code = QString();
    if (tone.isEmpty()) return code;
    for (int i = 1; i <= 38; ++i)
        if (g_ctcss_tones[static_cast<Index>(i)] == tone) code = i;
    for (int i = 0; i <= 103; ++i)
        if (i < static_cast<int>(g_dcs_codes.size()) && g_dcs_codes[static_cast<Index>(i)] == tone)
            code = 39 + i;
    return code;
}

void maak_detemp250(FrmImportRR& w) {
    cut_proposed_name(w);
    const int bank = w.Combo7->currentIndex();
    const int capacity = bank_capacity();
    int c = start_channel(w.Text9->text());
    int dropped = 0;
    for (const QTreeWidgetItem* row : ticked_rows(w.ListView3)) {
        if (c >= capacity) {
            ++dropped;
            continue;
        }
        next_free_channel(bank, c, capacity);
        QString description = row->text(1);
        if (w.Check3->isChecked() && description.size() > 16) description.remove(QLatin1Char(' '));
        QString tag = row->text(2);
        if (tag.isEmpty() || !w.Check5->isChecked()) tag = description;
        tag = tag.left(g_tag_len);
        if (w.Check7->isChecked()) tag = tag.toUpper();
        tag = FrmImportRR::filter_sp(tag);
        if (c > capacity || !channel_inside(bank, c)) {
            ++dropped;
            continue;
        }
        set_channel(bank, c, 2, tag);
        set_channel(bank, c, 1, row->text(0));
        set_setting(bank, c, 12, QStringLiteral("7"));
        set_setting(bank, c, 8, tone_code(bank_tone(row->text(3))));
    }
    banknames250(w);
    report_frequencies(dropped);
}

void maak_detemp433(FrmImportRR& w) {
    cut_proposed_name(w);
    const int bank = w.Combo7->currentIndex();
    const int capacity = bank_capacity();
    if (w.Text9->text().isEmpty()) w.Text9->setText(QStringLiteral("1"));
    int c = std::max(start_channel(w.Text9->text()) - 1, 0);
    int dropped = 0;
    for (const QTreeWidgetItem* row : ticked_rows(w.ListView3)) {
        if (c >= capacity) {
            ++dropped;
            continue;
        }
        next_free_channel(bank, c, capacity);
        const QString tag = description_tag(w, row);
        if (c > capacity || !channel_inside(bank, c)) {
            ++dropped;
            continue;
        }
        set_channel(bank, c, 2, tag);
        set_channel(bank, c, 1, row->text(0));
        set_setting(bank, c, 12, QStringLiteral("7"));
    }
    banknames250(w);
    treemod::store_host().apply_bn_Click();
    report_frequencies(dropped);
}

void maak_detemp83(FrmImportRR& w) {
    cut_proposed_name(w);
    const int bank = w.Combo7->currentIndex();
    int n = 0;
    int dropped = 0;
    for (const QTreeWidgetItem* row : ticked_rows(w.ListView3)) {
        if (n >= 20 || !channel_inside(bank, n + 1)) {
            ++dropped;
            continue;
        }
        ++n;
        set_channel(bank, n, 2, description_tag(w, row));
        set_channel(bank, n, 1, row->text(0));
    }
    w.Combo7->setCurrentIndex(-1);
    report_frequencies(dropped);
}

} // namespace bank_converters
