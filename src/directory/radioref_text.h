#pragma once
// Small text helpers of the directory tools' module radioref. None fails
// outward: an error ends one with what it holds (empty text by default).

#include <QString>

namespace radioref {

// Appends "0" up to `width` characters; a longer text is returned as it is.
QString pad_zeros(const QString& text, int width);
// Part n of the text split at ">" (parts 0..300), "" when there is none.
QString split_field(const QString& text, int n);
// Line n of the text split at LF (lines 0..2000; CR stays), "" when none.
QString text_line(const QString& text, int n);
// What lies between the first ">" and the first "<" after the first character.
QString element_text(const QString& text);
// The double-quoted value after the first "group=".
QString group_value(const QString& text);
// The double-quoted value of `attribute` ("Rssi=", with its "=") in the
// start tag of `element`; "-110" by default for "Rssi=". With `clean` on,
// "&amp;" becomes "&" and "," ";".
QString attribute_value(const QString& text, const QString& element, const QString& attribute,
                        int clean);

} // namespace radioref
