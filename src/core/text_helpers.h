#pragma once
// Small text helpers: trimming blanks, repeated replacement and picking a
// value from a list.

#include <QString>
#include <QStringList>

namespace algmeen {

// Removes leading and trailing blanks: spaces only, as the stored texts and the
// field rules mean it; tabs and other white space are part of the value.
QString trim_blanks(const QString& text);

// Replaces every occurrence of find (compared without regard to case) and
// repeats while the text still holds find compared exactly. An empty find does
// nothing; a replacement that holds find is applied once, so it cannot grow the
// text for ever.
void replace_until_gone(QString& text, const QString& find, const QString& replacement);

// The text when it equals one of the list's entries exactly; otherwise (an
// empty text too) the entry at default_index; "" for an empty list or a
// default index outside it.
QString pick_listed_value(const QString& text, int default_index, int unused,
                          const QStringList& list);

} // namespace algmeen
