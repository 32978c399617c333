// The new-line defaults as tables: which switch writes what into which
// column, for each kind of line. Under model 101 a default that the column's
// list lacks (an Attenuator "On") is not written.

#include "grid/new_line_defaults.h"

#include "core/default_data.h"
#include "core/model_state.h"
#include "core/trunking_ids.h"
#include "grid/column_choices.h"
#include "grid/grid_primitives.h"
#include "platform/flex_grid.h"
#include "platform/numbers.h"

#include <initializer_list>

namespace gridedit {
namespace {

constexpr int kOnValue = -1; // the value "On" instead of a default text
constexpr int kNone = -2;    // no such default for this kind

struct Default {
    int on_switch;
    const char* caption;
    int text = kOnValue; // index into g_default_data, or kOnValue
    const char* prefix = "";
};

bool switched_on(int index) {
    return index >= 0 && index < int(g_default_data_on.size()) &&
           g_default_data_on[size_t(index)] == 1;
}

// Writes `value` into the row's cell under `caption` when the grid has that
// column and the cell is empty.
void fill_empty(FlexGrid* grid, int row, const QString& caption, const QString& value) {
    if (!grid) return;
    const int col = g_get_colnum(grid, caption);
    if (col < 0 || !grid->TextMatrix(row, col).isEmpty()) return;
    const auto offered = offered_values(grid, row, col);
    if (offered && !offered->contains(value)) return;
    grid->setTextMatrix(row, col, value);
}

void apply(FlexGrid* grid, int row, std::initializer_list<Default> table) {
    for (const Default& d : table) {
        if (d.on_switch == kNone || !switched_on(d.on_switch)) continue;
        const QString value = d.text == kOnValue
                                  ? QStringLiteral("On")
                                  : QString::fromLatin1(d.prefix) + g_default_data[size_t(d.text)];
        fill_empty(grid, row, QString::fromLatin1(d.caption), value);
    }
}

// The alpha tag made from the row's key column, when both columns exist and
// the tag is empty.
void fill_alpha_tag(FlexGrid* grid, int row, const QString& key_caption,
                    QString (*make)(const QString&)) {
    if (!grid) return;
    const int alpha = g_get_colnum(grid, g_col_alpha);
    const int key = g_get_colnum(grid, key_caption);
    if (alpha <= 0 || key <= 0 || !grid->TextMatrix(row, alpha).isEmpty()) return;
    const QString tag = make(grid->TextMatrix(row, key));
    if (!tag.isNull()) grid->setTextMatrix(row, alpha, tag);
}

QString frequency_tag(const QString& frequency) {
    return QStringLiteral("FR;") + frequency;
}

// Only a plain decimal talkgroup is named; one written as agency-fleet text
// already reads as such. Numbers beyond the 16-bit range name no talkgroup
// and get no tag (the row's other defaults still apply).
QString talkgroup_tag(const QString& talkgroup) {
    if (talkgroup.contains(QLatin1Char('-'))) return QString();
    const double n = platform::val(talkgroup);
    if (n > 32767 || n < -32768) return QString();
    return QStringLiteral("TG ") + trunk::decimal_to_afs(platform::val_int(talkgroup));
}

// Kinds 3, 4 and 5 share their columns; each has its own switches and texts.
void fill_search_kind(FlexGrid* grid, int row, int kind) {
    struct Row {
        const char* caption;
        bool text;
        int on[3];
        int index[3];
    };
    static const Row rows[] = {
        {"Scan Lists", true, {51, 71, 91}, {30, 40, 50}},
        {"LockOut", false, {52, 72, 92}, {}},
        {"LED Mode", true, {53, 73, 93}, {31, 41, 51}},
        {"LED Color", true, {54, 74, 94}, {32, 42, 52}},
        {"Latch LED", false, {55, 75, 95}, {}},
        {"Backlight", false, {56, 76, 96}, {}},
        {"Alarm", true, {57, 77, 97}, {33, 43, 53}},
        {"Favorite", false, {58, 78, 98}, {}},
        {"Mode", true, {59, 79, kNone}, {34, 44, 0}},
        {"Attenuator", false, {60, 80, 99}, {}},
        {"Delay", false, {61, 81, 100}, {}},
        {"Delay Time", true, {61, 81, 100}, {35, 45, 54}},
        {"ZeroMatic", false, {62, 82, 101}, {}},
        {"Special", false, {kNone, kNone, 102}, {}},
        {"Search Dir", true, {63, 83, 103}, {36, 46, 55}},
    };
    const int k = kind - kSearchLineA;
    for (const Row& r : rows)
        apply(grid, row, {Default{r.on[k], r.caption, r.text ? r.index[k] : kOnValue}});
}

} // namespace

void fill_conv_defaults(FlexGrid* grid, int row) {
    if (switched_on(0)) fill_alpha_tag(grid, row, QStringLiteral("Frequency"), frequency_tag);
    apply(grid, row,
          {{1, "Scan Lists", 0, "-"},
           {2, "SQ Mode", 1},
           {3, "SQ Code", 2},
           {4, "LockOut"},
           {5, "Priority"},
           {6, "LED Mode", 3},
           {7, "LED Color", 4},
           {8, "Latch LED"},
           {9, "Backlight"},
           {10, "Alarm", 5},
           {11, "Favorite"},
           {12, "Skywarn"},
           {13, "Mode", 6},
           {14, "Attenuator"},
           {15, "Delay"},
           {15, "Delay Time", 7},
           {16, "Digital AGC"},
           {17, "SuperTrack"},
           {18, "AudioBoost"}});
}

void fill_talkgroup_defaults(FlexGrid* grid, int row) {
    if (switched_on(20)) fill_alpha_tag(grid, row, QStringLiteral("Talkgroup"), talkgroup_tag);
    apply(grid, row,
          {{21, "Scan Lists", 10},
           {22, "TType", 11},
           {23, "LockOut"},
           {24, "Priority"},
           {25, "LED Mode", 12},
           {26, "LED Color", 13},
           {27, "Latch LED"},
           {28, "Backlight"},
           {29, "Alarm", 14},
           {30, "Favorite"},
           {31, "Skywarn"},
           {32, "Delay"},
           {32, "Delay Time", 15},
           {33, "AudioBoost"}});
}

void fill_trunk_defaults(FlexGrid* grid, int row) {
    apply(grid, row,
          {{41, "LockOut"},
           {42, "Attenuator"},
           {43, "Narrow FM"},
           {44, "AudioBoost"},
           {45, "Dwell", 20},
           {46, "Digital AGC"},
           {47, "SuperTrack"},
           {48, "Multi-Site", 21},
           {110, "Threshold Low", 22},
           {111, "Threshold High", 23},
           {112, "Fleetmap", 24},
           {113, "Edacs Invert"},
           {114, "LTR Automove HR"}});
}

void fill_search_defaults_a(FlexGrid* grid, int row) {
    fill_search_kind(grid, row, kSearchLineA);
}
void fill_search_defaults_b(FlexGrid* grid, int row) {
    fill_search_kind(grid, row, kSearchLineB);
}
void fill_search_defaults_c(FlexGrid* grid, int row) {
    fill_search_kind(grid, row, kSearchLineC);
}

void new_line_defaults(FlexGrid* grid, int kind, int row) {
    if (!grid || row < 1 || row >= grid->Rows()) return;
    switch (kind) {
    case kConventionalLine:
        return fill_conv_defaults(grid, row);
    case kTalkgroupLine:
        return fill_talkgroup_defaults(grid, row);
    case kTrunkSystemLine:
        return fill_trunk_defaults(grid, row);
    case kSearchLineA:
        return fill_search_defaults_a(grid, row);
    case kSearchLineB:
        return fill_search_defaults_b(grid, row);
    case kSearchLineC:
        return fill_search_defaults_c(grid, row);
    default:
        return;
    }
}

} // namespace gridedit
