/*
 * Pulls frequencies out of the clipboard's text into a list box. The text is cut down to digits,
 * dots and blanks and split on blanks. Each part that holds a dot and parses above zero is
 * normalised, then kept when its value exceeds 25 and is not already listed. A final pass drops
 * every entry whose value equals a tone from the tone table.
 */
#include "core/clipboard_frequencies.h"

#include "core/frequency_normaliser.h"
#include "core/tone_tables.h"
#include "platform/clipboard.h"
#include "platform/numbers.h"

#include <QListWidget>

namespace algmeen {

namespace {

// Digits and "." stay, separators become blanks, everything else goes.
QString frequency_parts_text(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        const int code = c.unicode();
        if ((code >= 1 && code <= 31) || (code >= 33 && code <= 45) || code == 47)
            out += u' ';
        else if (code == 32 || code == 46 || (code >= 48 && code <= 57))
            out += c;
    }
    return out;
}

bool listed(const QListWidget* list, double value) {
    for (int i = 0; i < list->count(); ++i)
        if (platform::val(list->item(i)->text()) == value) return true;
    return false;
}

bool is_tone_value(double value) {
    // Slots 1 to 50 of the tone table are read and slot 0 never is; a slot whose value is not
    // above zero can never match.
    for (int i = 1; i <= 50; ++i) {
        const double tone = platform::val(g_ctcss_tones[i]);
        if (tone > 0 && tone == value) return true;
    }
    return false;
}

} // namespace

void paste_frequencies(QListWidget* list) {
    if (!list) return;
    list->clear();
    // Every part counts, the first one too: a clipboard holding a single
    // frequency gives that frequency.
    const QStringList parts =
        frequency_parts_text(platform::clipboard_text()).split(u' ', Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        if (!part.contains(u'.') || platform::val(part) <= 0) continue;
        QString typed = part.trimmed();
        const QString frequency = normalize_frequency(typed);
        const double value = platform::val(frequency);
        if (value > 25 && !listed(list, value)) list->addItem(frequency);
    }
    // Walks backwards so that takeItem moving later rows up never skips a row still to be visited;
    // the taken item is deleted because takeItem hands ownership back to the caller.
    for (int i = list->count() - 1; i >= 0; --i)
        if (is_tone_value(platform::val(list->item(i)->text()))) delete list->takeItem(i);
}

} // namespace algmeen
