#pragma once
// Alpha tags, bank names, talkgroup names and search-range tags are short
// fixed-width texts on the receiver's display: these routines align them
// within the tag width and convert their letter case, as texts and down the
// tag column of a grid.
//
// A grid routine that changes a cell marks the document modified: the user's
// data changed and must not be lost silently at exit.

#include <QString>

class FlexGrid;

// When above 0 it replaces g_tag_len as the width tags are aligned in.
inline int g_tag_len_override = 0;
// 0 while frm_justify aligns tags, 1 while it converts their case; the menus
// set it before they show the window.
inline int g_justify_case_mode = 0;

namespace textmodule {

// The width tags are aligned in: g_tag_len_override when above 0, else
// g_tag_len.
int tag_width();
// Cut to the tag width, trimmed, spaces in front up to the tag width.
void pad_right_justify(QString& text);
// Cut to the tag width, trimmed, (width - length) div 2 spaces in front.
void center_text(QString& text);
// Mode 0 trimmed (not cut), 1 centred, 2 right-justified; "" for any other mode.
QString justify_text(const QString& text, int mode);
// 1st, 3rd, 5th ... character upper case, the others lower case.
void mixed_case(QString& text);
// The first letter of every blank-separated word upper case, the rest lower.
QString proper_case(const QString& text);

} // namespace textmodule

namespace gridedit {

// Modes of the case conversions: 0 upper, 1 lower, 2 proper, 3 runs of spaces
// reduced, 4 MiXeD; any other mode leaves the text.
QString convert_case(const QString& text, int mode);

// Aligns every data cell of the captioned column (empty: g_col_alpha):
// mode 0 trimmed, 1 centred, 2 right-justified.
void g_align_text(FlexGrid* grid, const QString& caption, int mode);
// Converts every data cell of the tag column.
void convert_column_case(FlexGrid* grid, int mode);
// Converts the selected cells of the tag column, rows Row down to RowSel; a
// selection wider than the tag column converts nothing.
void convert_selection_case(FlexGrid* grid, int mode);

} // namespace gridedit
