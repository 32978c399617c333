// The bank arrays of the bank-array models as the converters address them:
// bounds, free channels, the bank's capacity, the bank-name step and the one
// message that counts what did not fit.

#include "directory_converters/bank_converters.h"

#include "core/converter_tables.h"
#include "core/document_state.h"
#include "core/field_cleaners.h"
#include "core/model_state.h"
#include "directory_import/frm_import_rr.h"
#include "platform/dialogs.h"
#include "platform/numbers.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTreeWidget>

namespace bank_converters {

// A null list gives an empty list. Only top-level items are read, so child rows never appear, and
// a partly checked row does not count as ticked.
QList<QTreeWidgetItem*> ticked_rows(const QTreeWidget* list) {
    QList<QTreeWidgetItem*> rows;
    if (!list) return rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = list->topLevelItem(i);
        if (item->checkState(0) == Qt::Checked) rows << item;
    }
    return rows;
}

// A negative model value gives 0 and anything above 100 gives 100. For example, 120 channels per
// bank still lets only channels up to 100 pass the capacity test in create_site250.
int bank_capacity() {
    return std::clamp(g_channels_per_bank, 0, 100);
}

// Channels run 0..100 inclusive and banks 0..kTrunkTableBanks-1. Callers rely on this test before
// their size_t casts, so a negative bank or channel never becomes an index.
bool channel_inside(int bank, int channel) {
    return bank >= 0 && bank < kTrunkTableBanks && channel >= 0 && channel <= 100;
}

// channel_inside is tested first so that the short-circuit keeps the array from being indexed
// outside its bounds.
bool channel_free(int bank, int channel) {
    return channel_inside(bank, channel) &&
           platform::val(g_channel_array[1][static_cast<std::size_t>(channel)]
                                        [static_cast<std::size_t>(bank)]) == 0;
}

void banknames250(FrmImportRR& w) {
    const int bank = w.Combo7->currentIndex();
    // Writes nothing when the bank index falls outside g_bank_names, for example -1 when the bank
    // box has no selection.
    auto set_name = [bank](const QString& name) {
        if (bank >= 0 && bank < static_cast<int>(g_bank_names.size()))
            g_bank_names[static_cast<std::size_t>(bank)] = name;
    };
    // The name comes from Text1 or Text10, depending on the ticked option. When neither option is
    // ticked, nothing is stored and the bank box is not rebuilt.
    if (w.option1[1]->isChecked()) {
        QString name = w.Text1->text();
        name.remove(QLatin1Char(' '));
        name.replace(QLatin1Char(','), QLatin1Char(';'));
        // The cleaned and cut name is written back to the field, so the field shows exactly the
        // name that set_name stores.
        w.Text1->setText(name.left(g_tag_len));
        set_name(w.Text1->text());
    } else if (w.option1[2]->isChecked()) {
        w.Text10->setText(algmeen::clean_tag_text(w.Text10->text()).left(g_tag_len));
        set_name(w.Text10->text());
    } else {
        return;
    }
    // The index is read again before clear(), because clear() drops the selection.
    const int keep = w.Combo7->currentIndex();
    w.Combo7->clear();
    // Labels are numbered from bank_number_base: with a base of 1, bank 0 reads "Bank 1: name".
    // Banks past the end of g_bank_names get an empty name.
    for (int i = 0; i < g_bank_count; ++i)
        w.Combo7->addItem(QStringLiteral("Bank %1: %2")
                              .arg(i + w.bank_number_base)
                              .arg(i < static_cast<int>(g_bank_names.size())
                                       ? g_bank_names[static_cast<std::size_t>(i)]
                                       : QString()));
    // If the bank count shrank below the kept index, no bank stays selected.
    w.Combo7->setCurrentIndex(keep < w.Combo7->count() ? keep : -1);
}

void report_not_fitted(std::initializer_list<NotFitted> parts) {
    QStringList counted;
    int total = 0;
    for (const NotFitted& part : parts) {
        // Zero or negative counts add nothing. For example, counts of 2 and 1 give "2 site
        // frequencies and 1 talkgroup did not fit and were not imported."
        if (part.count <= 0) continue;
        total += part.count;
        counted << QString::number(part.count) + QLatin1Char(' ') +
                       QLatin1String(part.count == 1 ? part.one : part.many);
    }
    if (counted.isEmpty()) return;
    // The last part is joined with " and " and any earlier parts with commas, as in "a, b and c".
    // A single part stands alone.
    QString list = counted.takeLast();
    if (!counted.isEmpty())
        list = counted.join(QStringLiteral(", ")) + QStringLiteral(" and ") + list;
    platform::msgbox(list + (total == 1 ? QStringLiteral(" did not fit and was not imported.")
                                        : QStringLiteral(" did not fit and were not imported.")));
}

} // namespace bank_converters
