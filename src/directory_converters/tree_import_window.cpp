/*
 * Reads the import window's controls and turns them into the texts the tree converters write: list
 * cells and ticks, service-tag names and ids, LED settings, cleaned alpha tags, location strings,
 * conventional names and quick keys. The functions do not depend on each other. All but
 * prepare_conventional_name only read the window; that one writes its cut text back into Text1 or
 * Text10.
 */
#include "directory_converters/tree_import_window.h"

#include "core/field_cleaners.h"
#include "core/model_state.h"
#include "core/service_tags.h"
#include "directory_import/frm_import_rr.h"
#include "platform/numbers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTreeWidget>

namespace tree_import {

bool ticked(const QTreeWidgetItem* item) {
    return item && item->checkState(0) == Qt::Checked;
}

QString cell(const QTreeWidget* list, int row, int col) {
    // A null list, or a row outside 0..count-1, gives a null string, so callers may read past the
    // last row.
    if (!list || row < 0 || row >= list->topLevelItemCount()) return QString();
    return list->topLevelItem(row)->text(col);
}

int rows(const QTreeWidget* list) {
    return list ? list->topLevelItemCount() : 0;
}

QString tag_name(int tag) {
    if (tag < 0 || tag >= static_cast<int>(g_service_tag_names.size())) return QString();
    return g_service_tag_names[static_cast<size_t>(tag)];
}

int effective_tag(FrmImportRR& w, int tag, int untagged_choice) {
    // An id that has a name is kept. Otherwise the combo's item data is used when it is at least
    // 1. Example: an unnamed id 42 with combo data 3 gives 3; with data 0, or with no combo, 42
    // comes back.
    if (!tag_name(tag).isEmpty()) return tag;
    QComboBox* choice = w.Combo2[untagged_choice];
    const int chosen = choice ? choice->currentData().toInt() : 0;
    return chosen >= 1 ? chosen : tag;
}

QStringList led_settings(FrmImportRR& w, const QString& service) {
    QStringList found;
    for (int i = 0; i < 20; ++i) {
        if (!w.Check13[i] || !w.Check13[i]->isChecked()) continue;
        if (!w.Combo3[i] || w.Combo3[i]->currentText() != service) continue;
        found << (w.Combo4[i] ? w.Combo4[i]->currentText() : QString()) + u',' +
                     (w.Combo5[i] ? w.Combo5[i]->currentText() : QString());
    }
    return found;
}

namespace {

// The cut always comes first. filter_sp then runs before upper-casing for talkgroups and after it
// for frequencies.
QString finish_alpha(FrmImportRR& w, QString alpha, bool filter_first) {
    alpha = alpha.left(g_tag_len);
    if (filter_first) alpha = FrmImportRR::filter_sp(alpha);
    if (w.Check7->isChecked()) alpha = alpha.toUpper();
    if (!filter_first) alpha = FrmImportRR::filter_sp(alpha);
    return alpha;
}

} // namespace

QString talkgroup_alpha(FrmImportRR& w, const QString& description, const QString& alpha) {
    QString d = description;
    d.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    d.remove(QStringLiteral("&quot;"));
    d.replace(QLatin1Char(','), QLatin1Char(';'));
    d.replace(QLatin1Char('"'), QLatin1Char('\''));
    // The directory's short alpha wins only when it is non-empty and Check5 is ticked. Blanks are
    // dropped only when the text is longer than the tag width.
    QString a = alpha.isEmpty() || !w.Check5->isChecked() ? d : alpha;
    if (w.Check3->isChecked() && a.size() > g_tag_len) a.remove(QLatin1Char(' '));
    return finish_alpha(w, a, true);
}

QString frequency_alpha(FrmImportRR& w, const QString& description, const QString& alpha) {
    QString d = description;
    if (w.Check3->isChecked() && d.size() > g_tag_len) d.remove(QLatin1Char(' '));
    const QString a = alpha.isEmpty() || !w.Check5->isChecked() ? d : alpha;
    return finish_alpha(w, a, false);
}

QString county_centre(FrmImportRR& w) {
    const QString lat = w.Label10[0] ? w.Label10[0]->text() : QString();
    const QString lon = w.Label10[1] ? w.Label10[1]->text() : QString();
    if (lat.isEmpty() || lon.isEmpty()) return QString();
    return lat + u',' + lon + u',' + (w.Label10[2] ? w.Label10[2]->text() : QString());
}

QString department_location(FrmImportRR& w, const QString& fallback, const QString& row_location) {
    QString location = fallback;
    const QString centre = county_centre(w);
    if (!centre.isEmpty()) location = centre;
    if (!row_location.isEmpty() && row_location != QLatin1String("0,0,0") &&
        row_location != QLatin1String(",,"))
        location = row_location;
    return location;
}

QString prepare_conventional_name(FrmImportRR& w) {
    // Text1 is cut in place on every call, whichever option is on.
    w.Text1->setText(w.Text1->text().left(g_tag_len));
    if (w.option1[1]->isChecked()) {
        QString t = w.Text1->text();
        t.remove(QLatin1Char(' '));
        t.replace(QLatin1Char(','), QLatin1Char(';'));
        w.Text1->setText(t.left(g_tag_len));
        // A null text becomes a non-null "" here, because a null return means default naming.
        return w.Text1->text().isNull() ? QStringLiteral("") : w.Text1->text();
    }
    if (w.option1[2]->isChecked()) {
        w.Text10->setText(algmeen::clean_tag_text(w.Text10->text()).left(g_tag_len));
        return w.Text10->text().isNull() ? QStringLiteral("") : w.Text10->text();
    }
    return QString();
}

QString quick_key(int number) {
    // Only values above 99 are capped; negative values pass through unchanged.
    return QString::number(number > 99 ? 99 : number);
}

} // namespace tree_import
