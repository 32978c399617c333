#pragma once
// Cleaners and normalisers of channel-field texts: they strip the characters a
// field may not hold, pull numbers into range, bring steps and offsets onto
// the receiver's grids and turn tone and code texts into classes and indexes.
// None of them reports an error. Routines taking a QString& change the
// caller's text as each one says; callers that must keep theirs pass a copy.
// Character codes are those of the ANSI code page; anything above 255 counts
// as 255 and NUL is always removed.

#include "core/text_helpers.h" // trim_blanks, which the cleaners' callers use too

#include <QString>

namespace algmeen {

// A number as plain decimal text with "." and no exponent, to fifteen
// significant digits (so binary noise never shows): 145.5 gives "145.5".
QString plain_decimal_text(double value);

// Digits, "." and ":" stay ("12,5" becomes "125").
QString keep_frequency_chars(const QString& text);
// Blank, ".", "/", digits and ":" stay.
QString keep_number_and_blank_chars(const QString& text);
// Upper-cases the caller's text, then keeps ".", digits and "A".."F".
QString keep_hex_chars(QString& text);
// "-" and digits stay.
QString keep_scan_list_chars(const QString& text);
// "*", digits and letters stay.
QString keep_code_chars(const QString& text);
// Blank, "(", ")", "*", "+", "-", "/", digits, ":" and capitals stay.
QString keep_upper_tag_chars(const QString& text);
// Printable ASCII but "[\]{|}~"; the double quote, "=" and "`" become "_".
QString clean_tag_text(const QString& text);
// Like clean_tag_text but codes 1 to 13 (TAB, LF, CR) stay, so the cell and
// row separators of a pasted block survive; "=" stays too.
QString clean_pasted_text(const QString& text);
// The name characters the DV1 takes; blanks become "_" when the setting
// "filterspace" (section "options") reads as 1.
QString clean_dv1_tag(const QString& text);
// An empty text gives the default; otherwise its first 64 characters without
// codes 1-20 and 127-255.
QString clean_tag_or_default(const QString& text, const QString& default_text);
// Keeps "*", "-", digits and "i" (a leading "I" becomes "i"). With
// flag 1 a leading number above 65000 becomes "65000".
QString clean_talkgroup(const QString& text, int flag);

// An empty text gives the default. Otherwise the caller's text becomes its
// leading number (0 when none) and the result is that number held within
// minimum..maximum.
QString clamp_number_text(QString& text, int minimum, qint32 maximum, int default_value);

// A step in kHz onto the 2.5 / 3.125 kHz grids (model 200 also whole kHz and
// 8.33 kHz), at most 100, as "6.250". The caller's text gets the cleaned form.
QString normalize_step(QString& text);
// An offset in MHz, at most 159, as "10.700" (eight decimals for model 1031).
// The caller's text gets the cleaned form, in the locale's notation.
QString normalize_offset(QString& text);

// Class of a squelch tone or code text: -1 none, 1 CTCSS (and "Search", RAN,
// IDAS, CC), 2 DCS, 3 NAC, 4 colour code, 5 model 260's 1..255 codes. The
// caller's text is trimmed (and upper-cased hexadecimal when it got that far).
int classify_tone_code(QString& text);
// A tone's code for the upload lines: its index in the model's tone list ("0"
// when none); model 8200 two hexadecimal digits ("00" when none); model 5001
// "99" for "ALL". The caller's text is trimmed.
QString tone_code(QString& text);
// Index 1..112 of a DCS code, 0 when none. The caller's text is trimmed.
int dcs_code_index(QString& text);

// The hexadecimal value of the digits before the first "." of a text that
// holds only hexadecimal digits and "." (0 when there are none). Values of
// 16 and 32 bits read as signed ("FFFF" is -1); anything longer is -1.
qint64 hex_value_before_point(const QString& hex_text);

} // namespace algmeen
