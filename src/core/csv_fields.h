#pragma once
// Readers and writers of delimiter-separated lines. No quoting rules: every
// delimiter splits, also one between double quotes. Field numbers count from 0.
//
// The readers take the line in-out: a non-const line loses its CR and LF
// characters, as the file readers rely on; pass a copy to keep it. They never
// throw. Where a reader's result may be "the number 0" (a line with another
// field count than expected) it gives the text "0".

#include "core/conversion_error.h"

#include <QString>
#include <QStringList>

// The fields of the line a reader split last, resized to that line's count on
// every split.
inline QStringList g_csv_fields;

namespace algmeen {

// Field n of the comma-separated line; "" beyond the last field. An empty line
// (after CR and LF are gone) gives "" and leaves g_csv_fields as it was.
QString csv_field(QString& line, int n, int unused = 0);
QString csv_field(const QString& line, int n, int unused = 0);

// Field n without one leading and one trailing double quote (also in
// g_csv_fields). "0" when expected_last is above 0 and the line's last field
// number differs; "" for an empty line (g_csv_fields kept) or an empty or
// missing field (no count test then).
QString csv_field_unquoted(QString& line, int n, int expected_last = 0);
QString csv_field_unquoted(const QString& line, int n, int expected_last = 0);

// As csv_field_unquoted with the character of the given code (0..255) as the
// delimiter, but without early returns: the count test applies in every case.
QString delimited_field_unquoted(QString& line, int n, int expected_last, int delimiter_code);
QString delimited_field_unquoted(const QString& line, int n, int expected_last, int delimiter_code);

// As csv_field_unquoted with ";" as the delimiter; the line is split before CR
// and LF are removed, so they stay inside the fields.
QString semicolon_field_unquoted(QString& line, int n, int expected_last = 0);
QString semicolon_field_unquoted(const QString& line, int n, int expected_last = 0);

// The field k places before the last one (0: the last). Only fields 0 to 50 are
// kept, so a field beyond them gives "". Leaves g_csv_fields alone.
QString csv_field_from_end(QString& line, int k, int unused = 0);
QString csv_field_from_end(const QString& line, int k, int unused = 0);

// The line with field n replaced by the text. Throws conversion_error for an
// empty line or a field number the line does not have. Resizes g_csv_fields to
// the line's field count, every field empty.
QString csv_set_field(const QString& line, const QString& text, int n);

// The number of "," in the text.
int count_commas(const QString& text);

// The number of characters of the text equal to the one-character text ch;
// 0 when either is empty or ch is longer than one character.
int count_char(const QString& text, const QString& ch);

} // namespace algmeen
