#include "core/text_helpers.h"

namespace algmeen {

QString trim_blanks(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == u' ')
        ++first;
    while (last > first && text[last - 1] == u' ')
        --last;
    return text.mid(first, last - first);
}

void replace_until_gone(QString& text, const QString& find, const QString& replacement) {
    if (find.isEmpty()) return;
    text.replace(find, replacement, Qt::CaseInsensitive);
    if (replacement.contains(find)) return;
    // Each pass must still shrink the find's occurrences; the cap only guards
    // against a pathological find and replacement that feed each other.
    for (qsizetype passes = text.size() + 1; passes > 0 && text.contains(find); --passes)
        text.replace(find, replacement, Qt::CaseInsensitive);
}

QString pick_listed_value(const QString& text, int default_index, int /*unused*/,
                          const QStringList& list) {
    if (list.isEmpty()) return QString();
    if (!text.isEmpty() && list.contains(text)) return text;
    return default_index >= 0 && default_index < list.size() ? list[default_index] : QString();
}

} // namespace algmeen
