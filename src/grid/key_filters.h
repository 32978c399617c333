#pragma once
// Key filters of the text fields: whether a typed character (an ANSI
// character code) may enter the field. One filter chooses its rule by the
// caption of the grid column being edited; four fixed filters serve the
// decimal, integer, hexadecimal and tag-text fields of many windows, and one
// the bank-name boxes of the bank-names window.

#include "grid/key_verdict.h"

#include <QString>

class FlexGrid;

namespace textmodule {

// By the caption of the grid's current column; with no grid, or a caption no
// rule names, every character passes.
KeyVerdict filter_column_key(FlexGrid* grid, int key_ascii);

// Control codes, "-", "." and digits; never Enter.
KeyVerdict filter_decimal_key(int key_ascii);
// Control codes and digits, never Enter; a passed key marks the data edited.
KeyVerdict filter_digit_key(int key_ascii);
// Control codes (Enter too), space, digits, "A".."F" and "a".."f".
KeyVerdict filter_hex_key(int key_ascii);
// Tag text without Enter, the double quote, ",", ":", "=", "\" and codes from
// 123 on; a passed key marks the data edited.
KeyVerdict filter_tag_key(int key_ascii);
// Bank names, which live in the data file: tag text, and also the letters of
// the file's code page beyond ASCII (codes 128 to 255 that it holds), which
// the file keeps as typed. A passed key marks the data edited.
KeyVerdict filter_name_key(int key_ascii);
// `text` without what filter_name_key refuses, without control characters
// and without the characters the code page lacks, which Save would otherwise
// turn into "?": what a bank-name box keeps of what the user pasted or typed.
QString keep_name_keys(const QString& text);

} // namespace textmodule
