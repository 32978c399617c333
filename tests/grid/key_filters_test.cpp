/*
 * Tests the key filters run while a grid cell is edited. Each fixed filter gets single key codes
 * and must pass or swallow them. The integer, tag and name filters must also set g_doc_modified
 * for every key they pass. filter_column_key picks one of these rules from the caption in row 0
 * above the current column. Its table shows the choice also depends on g_model_code and
 * g_growing_grids.
 */
#include "grid/key_filters.h"

#include "core/model_state.h"
#include "grid/grid_state.h"
#include "mainwindow/main_state.h"
#include "platform/flex_grid.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <functional>

using namespace textmodule;

namespace {

// Short marks keep the long case tables aligned.
constexpr bool P = true;  // the key passes
constexpr bool S = false; // the key is swallowed

struct FixedCase {
    int key;
    bool passes;
};

// g_doc_modified is zeroed before each key, so the check sees only that key's effect. The flag
// must be 1 exactly when the filter marks edits and the key passed. It is zeroed again after the
// loop, so the next test starts at 0.
void check_fixed(const char* name, const std::function<KeyVerdict(int)>& filter,
                 std::initializer_list<FixedCase> cases, bool marks) {
    for (const FixedCase& c : cases) {
        g_doc_modified = 0;
        EXPECT_EQ(filter(c.key) == KeyVerdict::Pass, c.passes) << name << " key " << c.key;
        EXPECT_EQ(g_doc_modified, marks && c.passes ? 1 : 0) << name << " key " << c.key;
    }
    g_doc_modified = 0;
}

} // namespace

// Of the codes tried, 0, 8, 12, 14 and 24 pass along with '-', '.' and the digits. 13, 25, space,
// comma, '/', ':', letters and 255 are swallowed. No key marks the edit.
TEST(FixedKeyFilters, DecimalFieldsTakeControlCodesSignPointAndDigits) {
    check_fixed("decimal", filter_decimal_key,
                {{0, P},
                 {8, P},
                 {12, P},
                 {13, S},
                 {14, P},
                 {24, P},
                 {25, S},
                 {32, S},
                 {44, S},
                 {'-', P},
                 {'.', P},
                 {'/', S},
                 {'0', P},
                 {'9', P},
                 {':', S},
                 {'A', S},
                 {255, S}},
                false);
}

// Unlike the decimal filter, this one swallows '-' and '.'.
TEST(FixedKeyFilters, IntegerFieldsTakeControlCodesAndDigitsAndMarkTheEdit) {
    check_fixed("integer", filter_digit_key,
                {{8, P},
                 {13, S},
                 {24, P},
                 {25, S},
                 {'-', S},
                 {'.', S},
                 {'/', S},
                 {'0', P},
                 {'9', P},
                 {':', S},
                 {'a', S}},
                true);
}

// Here 13 passes, unlike in the other filters, and so does space. Letters pass only from A to F in
// either case, so the neighbours 'G', 'g', '@' and '`' are swallowed.
TEST(FixedKeyFilters, HexadecimalFieldsTakeHexDigitsSpaceAndEnter) {
    check_fixed("hex", filter_hex_key,
                {{8, P},   {13, P},  {24, P},  {25, S},  {31, S},  {' ', P}, {'!', S},
                 {'.', S}, {'0', P}, {'9', P}, {':', S}, {'@', S}, {'A', P}, {'F', P},
                 {'G', S}, {'`', S}, {'a', P}, {'f', P}, {'g', S}, {200, S}},
                false);
}

// Code 31 passes while 30 is swallowed. Comma, double quote, colon, '=', backslash and '{' are
// kept out, while '!', '#', '.', ';' and both square brackets pass.
TEST(FixedKeyFilters, TagFieldsKeepOutSeparatorsAndMarkTheEdit) {
    check_fixed("tag", filter_tag_key,
                {{8, P},   {13, S},  {24, P},   {25, S},  {30, S},  {31, P},  {' ', P},
                 {'!', P}, {'"', S}, {'#', P},  {',', S}, {'.', P}, {':', S}, {';', P},
                 {'=', S}, {'[', P}, {'\\', S}, {']', P}, {'z', P}, {'{', S}, {200, S}},
                true);
}

// Bank names live in the data file: its code page's letters pass as well,
// but not the codes it leaves unassigned, nor "," and the double quote.
TEST(FixedKeyFilters, NameFieldsTakeTheCodePagesLettersAndMarkTheEdit) {
    // Codes above 127 are accepted one by one: 0x80 passes but 0x81 and 0x9D do not. 256 lies past
    // any one-byte code.
    check_fixed("name", filter_name_key,
                {{8, P},
                 {13, S},
                 {' ', P},
                 {'"', S},
                 {',', S},
                 {':', S},
                 {'?', P},
                 {'z', P},
                 {'{', S},
                 {127, S},
                 {0x80, P},
                 {0x81, S},
                 {0x9D, S},
                 {0xA0, P},
                 {0xDC, P},
                 {0xDF, P},
                 {0xF3, P},
                 {0xFF, P},
                 {256, S}},
                true);
    // Kept of a pasted text: the letters the code page holds, not those it
    // lacks (Ł, ź, an emoji), nor control characters.
    EXPECT_EQ(
        keep_name_keys(QStringLiteral("\u0141\u00F3d\u017A, Stra\u00DFe\t\"\u20AC\U0001F600")),
        QStringLiteral("\u00F3d Stra\u00DFe\u20AC"));
}

namespace {

// One edit of one column: the caption picks the column, model and growing set the globals, and
// `passes` is the expected verdict.
struct ColumnCase {
    const char* caption;
    int model;
    int growing;
    int key;
    bool passes;
};

// The rule of the column being edited, by its caption.
const ColumnCase kColumnCases[] = {
    // decimal
    {"Frequency", 101, 0, '.', P},
    {"Frequency", 101, 0, '5', P},
    {"Frequency", 101, 0, 8, P},
    {"Frequency", 101, 0, 'a', S},
    {"Frequency", 101, 0, ' ', S},
    {"Frequency", 101, 0, 27, S},
    {"Car#", 101, 0, '.', P},
    {"Car#", 101, 0, '-', S},
    {"Stop Frequency", 101, 0, ',', S},
    {"Start Frequency", 101, 0, '-', S},
    {"End Frequency", 101, 0, '.', P},
    {"End Frequency", 101, 0, '/', S},
    // hexadecimal
    {"SQ Code", 101, 0, 'a', P},
    {"SQ Code", 101, 0, 'f', P},
    {"SQ Code", 101, 0, 'F', P},
    {"SQ Code", 101, 0, 'g', S},
    {"SQ Code", 101, 0, ' ', P},
    // identifier
    {"Talkgroup", 101, 0, '*', P},
    {"Talkgroup", 101, 0, '-', P},
    {"Talkgroup", 101, 0, 'i', S},
    {"Talkgroup", 101, -1, 'i', P},
    {"Talkgroup", 101, -1, 'I', P},
    {"Talkgroup", 245, -1, 'i', S},
    {"FIPS Code", 101, 0, '.', S},
    {"Unit ID", 101, 0, '*', P},
    {"TGID", 101, 0, '+', S},
    {"Talkgroup ID", 101, 0, '-', P},
    {"TalkGroup", 101, 0, 'a', S},
    // tag, model 101
    {"Alpha Tag", 101, 0, '.', P},
    {"Alpha Tag", 101, 0, '!', P},
    {"Alpha Tag", 101, 0, ',', S},
    {"Alpha Tag", 101, 0, '=', S},
    {"Alpha Tag", 101, 0, '"', S},
    {"Alpha Tag", 101, 0, '[', S},
    {"Alpha Tag", 101, -1, '[', P},
    {"Alpha Tag", 101, -1, '\\', S},
    {"Alpha Tag", 101, 0, '~', S},
    {"Alpha Tag", 101, 0, 26, S},
    {"P25NAC", 101, 0, 'G', P},
    {"Comments", 101, 0, 'x', P},
    {"Comments", 101, 0, ',', S},
    // tag, the models with the narrower name character set
    {"Alpha Tag", 1005, 0, '.', S},
    {"Alpha Tag", 1020, 0, '!', S},
    {"Alpha Tag", 1500, 0, '<', S},
    {"Alpha Tag", 1006, 0, '=', P},
    {"Name", 1005, 0, '>', S},
    {"Alpha Tag", 1005, 0, '[', S},
    {"Alpha Tag", 1005, 0, 'a', P},
    {"Alpha Tag", 1005, 0, ';', P},
    // code
    {"NAC", 101, 0, 'A', P},
    {"NAC", 101, 0, '"', S},
    {"NAC", 101, 0, ']', S},
    {"NAC", 101, -1, ']', P},
    // no rule
    {"Mode", 101, 0, 'x', P},
    {"Mode", 101, 0, ',', P},
};

} // namespace

// Captions sit in row 0 from column 1 on, so a caption's column is its index in the list plus one.
// The tag and comments captions are matched through g_col_alpha and g_col_comments, set here and
// restored with g_model_code at the end. A null grid lets every key through.
TEST(ColumnKeyFilter, ChoosesItsRuleByTheCaption) {
    const int model = g_model_code;
    const QString alpha = g_col_alpha;
    const QString comments = g_col_comments;
    g_col_alpha = QStringLiteral("Alpha Tag");
    g_col_comments = QStringLiteral("Comments");
    FlexGrid grid;
    const QStringList captions = {"Frequency",     "Car#",      "Stop Frequency", "SQ Code",
                                  "Talkgroup",     "FIPS Code", "Alpha Tag",      "P25NAC",
                                  "Name",          "NAC",       "Mode",           "Start Frequency",
                                  "End Frequency", "Unit ID",   "TGID",           "Talkgroup ID",
                                  "TalkGroup",     "Comments"};
    grid.setCols(captions.size() + 1);
    grid.setRows(3);
    for (int c = 0; c < captions.size(); ++c)
        grid.setTextMatrix(0, c + 1, captions[c]);
    // Model and growing mode are globals read by the filter, so each case sets both. For example,
    // 'i' in Talkgroup passes only with growing -1 on model 101, not on model 245.
    for (const ColumnCase& c : kColumnCases) {
        g_model_code = c.model;
        g_growing_grids = c.growing;
        grid.setCol(captions.indexOf(QString::fromLatin1(c.caption)) + 1);
        EXPECT_EQ(filter_column_key(&grid, c.key) == KeyVerdict::Pass, c.passes)
            << c.caption << " model " << c.model << " growing " << c.growing << " key " << c.key;
    }
    EXPECT_EQ(filter_column_key(nullptr, ','), KeyVerdict::Pass);
    g_model_code = model;
    g_growing_grids = 0;
    g_col_alpha = alpha;
    g_col_comments = comments;
}
