/*
 * Builds a talkgroup's id and tag text from a row of the import window's talkgroup list, following
 * the window's tag check boxes.
 */
#include "directory_converters/talkgroup_text.h"

#include "directory_import/frm_import_rr.h"

#include <QCheckBox>
#include <QTreeWidgetItem>

namespace talkgroup_text {

namespace {

// A missing box counts as unticked.
bool on(const QCheckBox* box) {
    return box && box->isChecked();
}

} // namespace

QString id(const QTreeWidgetItem* item, bool ltr) {
    QString text = item->text(1);
    if (text.isEmpty() || text == QLatin1String("0")) text = item->text(5);
    // With ltr, for example, "1234" becomes "001234"; ids of 3 or 6 digits stay as they are.
    if (ltr && (text.size() == 4 || text.size() == 5))
        text = text.rightJustified(6, QLatin1Char('0'));
    return text;
}

QString description(const QString& text) {
    QString out = text;
    out.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    out.remove(QStringLiteral("&quot;"));
    out.replace(QLatin1Char('"'), QLatin1Char('\''));
    return out;
}

QString tag(const FrmImportRR& window, const QTreeWidgetItem* item, int width) {
    const QString descr = description(item->text(2));
    QString tag = item->text(3).isEmpty() ? descr : item->text(3);
    if (!on(window.Check5)) {
        tag = descr;
        if (on(window.Check3) && tag.size() > width) tag.remove(QLatin1Char(' '));
    }
    // The cut to width comes before filter_sp, and upper case comes last. When Check5 is ticked, a
    // non-empty alpha tag from column 3 is kept.
    tag = FrmImportRR::filter_sp(tag.left(width));
    if (on(window.Check7)) tag = tag.toUpper();
    return tag;
}

} // namespace talkgroup_text
