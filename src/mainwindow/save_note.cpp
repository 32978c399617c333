/*
 * Builds the status-line sentence after a save from the count of repaired cells and the three
 * counts of changed texts. It joins one clause per positive count with semicolons, always in the
 * order cells, letters, commas, line breaks.
 */
#include "mainwindow/save_note.h"

#include <QStringList>

namespace save_note {

namespace {

// "1 text was saved ..." or "3 texts were saved ...", then `how`.
QString texts_saved(int count, const QString& how) {
    // Only a count of exactly 1 gets the singular wording; for example, 3 gives "3 texts were
    // saved " followed by `how`.
    return (count == 1 ? QStringLiteral("1 text was saved ")
                       : QStringLiteral("%1 texts were saved ").arg(count)) +
           how;
}

} // namespace

QString changes(int repaired, const hmf::TextChanges& texts) {
    QStringList parts;
    if (repaired == 1)
        parts << QStringLiteral("1 cell was changed to a value the receiver takes");
    else if (repaired > 1)
        parts << QStringLiteral("%1 cells were changed to values the receiver takes").arg(repaired);
    if (texts.letters > 0)
        parts << texts_saved(texts.letters,
                             QStringLiteral("with \"?\" for letters the file's code page lacks"));
    if (texts.commas > 0)
        parts << texts_saved(texts.commas, QStringLiteral("with \";\" for \",\""));
    // The pronoun follows the count: 1 text was saved without "its" line breaks, 2 without
    // "their".
    if (texts.line_breaks > 0)
        parts << texts_saved(texts.line_breaks, texts.line_breaks == 1
                                                    ? QStringLiteral("without its line breaks")
                                                    : QStringLiteral("without their line breaks"));
    // When no count is positive, including a zero or negative repaired count, the result is an
    // empty string, so the caller can tell that no note is needed.
    if (parts.isEmpty()) return {};
    return QStringLiteral("Finished saving; ") + parts.join(QStringLiteral("; ")) +
           QLatin1Char('.');
}

} // namespace save_note
