/*
 * Decides for each typed character code whether it may enter a field, by testing it against lists
 * of inclusive code spans with in_spans. filter_column_key picks its span list from the caption of
 * the current grid column and from g_growing_grids and g_model_code. The fixed filters serve the
 * decimal, digit, hex, tag and name fields, and the digit, tag and name filters call
 * mark_data_edited for each key they pass. keep_name_keys applies the name rule to a whole text,
 * character by character, through the code-page mapping.
 */
#include "grid/key_filters.h"

#include "core/model_state.h"
#include "grid/code_spans.h"
#include "grid/edit_flags.h"
#include "grid/grid_state.h"
#include "platform/flex_grid.h"
#include "platform/text_file.h"

#include <QStringList>
#include <initializer_list>

namespace textmodule {

namespace {

using Span = gridedit::CodeSpan;
using gridedit::in_spans;

// Maps true to Pass and false to Swallow.
KeyVerdict pass_if(bool pass) {
    return pass ? KeyVerdict::Pass : KeyVerdict::Swallow;
}

// This is the largest int, so a span ending here covers every code from its start upward.
constexpr int kTop = 0x7fffffff;

// The alpha-tag and comments roles count only when the model names them, so
// that an empty caption never takes their rule.
bool is_role(const QString& caption, const QString& role) {
    return !role.isEmpty() && caption == role;
}

} // namespace

KeyVerdict filter_column_key(FlexGrid* grid, int key) {
    if (!grid) return KeyVerdict::Pass;
    const QString caption = grid->TextMatrix(0, grid->Col());
    // Growing grids change two rules: the "I" key on identifier columns and the bracket span on
    // tag columns.
    const bool growing = g_growing_grids != 0;

    static const QStringList decimal = {"Frequency", "Car#", "Start Frequency", "End Frequency",
                                        "Stop Frequency"};
    static const QStringList identifier = {"Unit ID",   "TGID",      "Talkgroup ID",
                                           "Talkgroup", "TalkGroup", "FIPS Code"};
    // Accepted codes are 0..24, ".", and the digits; codes 25..31 are swallowed.
    if (decimal.contains(caption)) return pass_if(in_spans(key, {{0, 24}, {46, 46}, {48, 57}}));
    if (caption == QLatin1String("SQ Code"))
        return pass_if(in_spans(key, {{0, 24}, {32, 32}, {46, 46}, {48, 57}, {65, 70}, {97, 102}}));
    if (identifier.contains(caption)) {
        // On growing grids outside model 245, "I" and "i" pass before the span test; otherwise
        // only control codes, "*", "-" and digits pass.
        if (growing && g_model_code != 245 && (key == 'I' || key == 'i')) return KeyVerdict::Pass;
        return pass_if(in_spans(key, {{0, 24}, {42, 42}, {45, 45}, {48, 57}}));
    }
    const bool tag = is_role(caption, g_col_alpha) || is_role(caption, g_col_comments) ||
                     caption == QLatin1String("Name") || caption == QLatin1String("P25NAC");
    const int m = g_model_code;
    // These four models refuse a wider set on tag columns, including ",", ".", "<", ">" to "@",
    // "[" to "]" and every code from 123 up.
    if (tag && (m == 1005 || m == 1006 || m == 1020 || m == 1500))
        return pass_if(!in_spans(
            key,
            {{25, 30}, {33, 39}, {44, 44}, {46, 46}, {60, 60}, {62, 64}, {91, 93}, {123, kTop}}));
    if (tag || caption == QLatin1String("NAC")) {
        // Growing grids refuse only the backslash; other grids refuse "[", "\" and "]".
        const Span brackets = growing ? Span{92, 92} : Span{91, 93};
        return pass_if(
            !in_spans(key, {{25, 30}, {34, 34}, {44, 44}, {61, 61}, brackets, {123, kTop}}));
    }
    // Any caption not named above lets every character through.
    return KeyVerdict::Pass;
}

KeyVerdict filter_decimal_key(int key) {
    // Codes 25..44 include space and ",", so of the printable characters only "-", "." and the
    // digits remain.
    return pass_if(!in_spans(key, {{13, 13}, {25, 44}, {47, 47}, {58, kTop}}));
}

KeyVerdict filter_digit_key(int key) {
    // This is the decimal rule with "-" and "." also refused.
    const KeyVerdict v = pass_if(!in_spans(key, {{13, 13}, {25, 47}, {58, kTop}}));
    if (v == KeyVerdict::Pass) gridedit::mark_data_edited();
    return v;
}

KeyVerdict filter_hex_key(int key) {
    return pass_if(!in_spans(key, {{25, 31}, {33, 47}, {58, 64}, {71, 96}, {103, kTop}}));
}

namespace {

bool tag_key_refused(int key) {
    // The tag filter and the name filter both use this list.
    return in_spans(
        key, {{13, 13}, {25, 30}, {34, 34}, {44, 44}, {58, 58}, {61, 61}, {92, 92}, {123, kTop}});
}

// The code page's own characters beyond ASCII: codes 128 to 255 but the five
// it leaves unassigned, which stand for control codes.
bool code_page_letter(int key) {
    if (key < 128 || key > 255) return false;
    const char16_t ch = platform::ansi_char(key).unicode();
    // A code whose mapped character falls in U+0080..U+009F counts as unassigned.
    return ch < 0x80 || ch >= 0xA0;
}

bool name_key_refused(int key) {
    // The code-page exception only reopens 128..255, so codes 123..127 stay refused for names.
    return tag_key_refused(key) && !code_page_letter(key);
}

} // namespace

KeyVerdict filter_tag_key(int key) {
    const KeyVerdict v = pass_if(!tag_key_refused(key));
    if (v == KeyVerdict::Pass) gridedit::mark_data_edited();
    return v;
}

KeyVerdict filter_name_key(int key) {
    const KeyVerdict v = pass_if(!name_key_refused(key));
    if (v == KeyVerdict::Pass) gridedit::mark_data_edited();
    return v;
}

QString keep_name_keys(const QString& text) {
    QString kept;
    kept.reserve(text.size());
    for (const QChar ch : text) {
        // A character the code page lacks has no code (not the "?" that
        // stands for it in a typed key).
        const int code = platform::ansi_code(ch);
        // The test code >= 32 drops control characters; unlike filter_name_key, this marks nothing
        // as edited.
        if (code >= 32 && !name_key_refused(code)) kept += ch;
    }
    return kept;
}

} // namespace textmodule
