// Search presets, default band plans, view tabs, custom column views, state
// codes, system type names and default groups.

#include "core/reference_tables.h"

#include "core/bas_registry.h"
#include "core/fixed_digits.h"
#include "platform/dialogs.h"
#include "platform/text_file.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <utility>
#include <vector>

namespace {

// Splits the presets file into its values: values are separated by commas and
// line ends, a value may stand in double quotes (a comma inside them belongs
// to the value). Blank lines hold no value.
QStringList split_values(const QStringList& lines) {
    QStringList values;
    for (const QString& line : lines) {
        if (line.trimmed().isEmpty()) continue;
        const int n = line.size();
        int i = 0;
        for (;;) {
            // Leading blanks and tabs are skipped, so a quote after them still opens a quoted
            // value.
            while (i < n && (line[i] == QLatin1Char(' ') || line[i] == QLatin1Char('\t')))
                ++i;
            int end; // where the value's separator (or the line end) is
            // A quoted value runs to the next double quote, or to the line end when none follows;
            // text between the closing quote and the next comma is dropped. Example: "a,b" x, c
            // gives the values a,b and c.
            if (i < n && line[i] == QLatin1Char('"')) {
                int close = line.indexOf(QLatin1Char('"'), i + 1);
                if (close < 0) close = n;
                values << line.mid(i + 1, close - i - 1);
                end = line.indexOf(QLatin1Char(','), close);
            } else {
                end = line.indexOf(QLatin1Char(','), i);
                // An unquoted value is trimmed; a line ending in a comma yields one more, empty
                // value, because no comma follows it.
                values << line.mid(i, (end < 0 ? n : end) - i).trimmed();
            }
            if (end < 0) break;
            i = end + 1;
        }
    }
    return values;
}

using Entries = std::vector<std::pair<int, const char*>>;

// Consecutive captions from entry `first` on.
Entries run(int first, std::initializer_list<const char*> captions) {
    Entries out;
    for (const char* c : captions)
        out.emplace_back(first++, c);
    return out;
}

// Expands inclusive spans into entry numbers: {{1, 7}, {17, 18}, {24, 24}} gives 1..7, 17, 18 and
// 24, ten entries in all.
std::vector<int> range(std::initializer_list<std::pair<int, int>> spans) {
    std::vector<int> out;
    for (const auto& [a, b] : spans)
        for (int i = a; i <= b; ++i)
            out.push_back(i);
    return out;
}

// Row 0 the captions the view offers, row 1 the default view at the same
// entries, row 2 the fixed key captions and the user's own entries 0..25.
void fill_view(Table2<QString, 3, 31>& view, const char* prefix, const Entries& offered,
               const std::vector<int>& defaults, const Entries& fixed) {
    // All three rows are emptied first, so any entry no list names stays blank.
    for (auto& row : view)
        row.fill(QString());
    for (const auto& [entry, caption] : offered)
        view[0][entry] = QString::fromLatin1(caption);
    // The default view copies the offered caption at the same entry, so an entry that is a default
    // but not offered stays blank.
    for (int entry : defaults)
        view[1][entry] = view[0][entry];
    for (const auto& [entry, caption] : fixed)
        view[2][entry] = QString::fromLatin1(caption);
    // Entries 0..25 of row 2 are overwritten from basRegistry under the key made of prefix and
    // number (for example custc5); the fixed captions, at 29 and 30 in every caller here, are the
    // only ones this loop leaves alone.
    for (int entry = 0; entry <= 25; ++entry)
        view[2][entry] =
            basRegistry::get_setting(QString::fromLatin1(prefix) + QString::number(entry),
                                     QString(), QStringLiteral("view"));
}

// One row of a default band plan, written into g_bank_bandplan fields 1..5 at `row`; a nullptr
// field keeps what set_default_band_plan wrote before it (offset "0", last "65535", spacing
// "25.0").
struct PlanRow {
    int row;
    const char* first;
    const char* last; // nullptr: stays "65535"
    const char* offset;
    const char* base;
    const char* spacing; // nullptr: stays "25.0"
};

} // namespace

namespace tabel {

// Reads the values three at a time into rows 1..200 of g_search_presets as start, stop and tag.
// Rows the file does not reach keep their old contents, values past row 200 are ignored, and an
// unreadable file changes nothing.
void load_src_file_from(const QString& path) {
    if (!QFileInfo::exists(path)) return;
    QStringList lines;
    if (!platform::read_lines(path, lines)) return;
    const QStringList values = split_values(lines);
    int next = 0;
    for (int row = 1; row <= 200; ++row) {
        for (int field = 0; field <= 2; ++field) {
            // The file may end partway through a row; the fields read so far are kept.
            if (next >= values.size()) return;
            QString value = values[next++];
            // Start and stop go through format_fixed_digits; the tag is stored as read.
            if (field < 2) value = algmeen::format_fixed_digits(value, 8, 5);
            g_search_presets[field][row] = value;
        }
    }
}

void load_src_file() {
    load_src_file_from(QCoreApplication::applicationDirPath() + QStringLiteral("/SRC.TXT"));
}

void set_default_band_plan(int bank, int plan) {
    // Only banks 0..20 fit the last index of g_bank_bandplan; any other bank is passed over.
    if (bank < 0 || bank > 20) return;
    auto set = [bank](int field, int row, const QString& value) {
        g_bank_bandplan[field][row][bank] = value;
    };
    // Rows 1..6 are reset before the plan is looked up, so an unknown plan still leaves them at
    // these defaults; field 0 and row 0 are never written.
    for (int row = 1; row <= 6; ++row) {
        set(1, row, QStringLiteral("65535"));
        set(2, row, QStringLiteral("65535"));
        set(3, row, QStringLiteral("0"));
        set(4, row, QStringLiteral("000.0000"));
        set(5, row, QStringLiteral("25.0"));
    }
    set(6, 1, QStringLiteral("000.0000"));

    // Plans 0..9 in order. Example, plan 4: row 1 gets first 0, last 479, offset left at 0, base
    // 935.0125 and spacing 12.50, while rows 2..6 keep the defaults above.
    static const std::vector<std::vector<PlanRow>> plans = {
        {{1, "380", "759", "380", "136.0000", nullptr}},
        {{1, "380", "759", "380", "406.0000", nullptr}},
        {{1, "0", "719", nullptr, "851.0125", nullptr},
         {2, "720", "759", nullptr, "848.0000", nullptr},
         {3, "815", "831", nullptr, "846.6250", nullptr},
         {4, "961", "1022", nullptr, "843.4005", nullptr},
         {5, "958", "958", "958", "868.9750", nullptr}},
        {{1, "0", "599", nullptr, "851.0000", nullptr},
         {2, "600", "719", nullptr, "866.0125", nullptr},
         {3, "720", "759", nullptr, "866.0000", nullptr},
         {4, "815", "831", nullptr, "867.0000", nullptr},
         {5, "961", "1022", nullptr, "867.4250", nullptr},
         {6, "958", "958", "958", "868.9750", nullptr}},
        {{1, "0", "479", nullptr, "935.0125", "12.50"}},
        {{1, "0", nullptr, nullptr, "136.0000", nullptr}},
        {{1, "0", nullptr, nullptr, "406.00625", "6.25"}},
        {{1, "0", nullptr, nullptr, "851.00625", "6.25"}},
        {{1, "0", nullptr, nullptr, "935.00625", "6.25"}},
        {{1, "440", "559", "440", "851.025", nullptr},
         {2, "0", "719", nullptr, "851.0125", nullptr},
         {3, "720", "759", nullptr, "848.000", nullptr},
         {4, "815", "831", nullptr, "846.625", nullptr},
         {5, "958", "958", "958", "868.975", nullptr},
         {6, "961", "1022", nullptr, "843.400", nullptr}},
    };
    // An out-of-range plan shows a message box instead of writing any plan rows.
    if (plan < 0 || plan >= static_cast<int>(plans.size())) {
        platform::msgbox(QStringLiteral("plan not defined"));
        return;
    }
    for (const PlanRow& r : plans[plan]) {
        set(1, r.row, QString::fromLatin1(r.first));
        if (r.last) set(2, r.row, QString::fromLatin1(r.last));
        if (r.offset) set(3, r.row, QString::fromLatin1(r.offset));
        set(4, r.row, QString::fromLatin1(r.base));
        if (r.spacing) set(5, r.row, QString::fromLatin1(r.spacing));
    }
}

// Caption 0 is always Frequencies. The listed model codes add caption 1, or captions 1 and 2; any
// other code turns g_has_view_tabs off but still leaves caption 0 set.
void set_tab_captions(int model_code) {
    g_has_view_tabs = true;
    g_view_tab_captions.fill(QString());
    g_view_tab_captions[0] = QStringLiteral("Frequencies");
    switch (model_code) {
    case 83:
    case 84:
        g_view_tab_captions[1] = QStringLiteral("Chain Search");
        break;
    case 96:
    case 163:
    case 164:
    case 300:
    case 400:
    case 433:
    case 528:
    case 2051:
    case 2096:
        g_view_tab_captions[1] = QStringLiteral("Talkgroups");
        g_view_tab_captions[2] = QStringLiteral("Settings");
        break;
    default:
        g_has_view_tabs = false;
        break;
    }
}

// Offers entries 0..25; the default view is Frequency through Priority, then Delay, Delay Time and
// Comments.
void set_channel_view() {
    fill_view(
        g_channel_view, "custc",
        run(0, {"#",          "Frequency",   "Alpha Tag",  "Scan Lists", "SQ Mode",    "SQ Code",
                "LockOut",    "Priority",    "LED Mode",   "LED Color",  "Latch LED",  "Backlight",
                "Alarm",      "Favorite",    "Skywarn",    "Mode",       "Attenuator", "Delay",
                "Delay Time", "Digital AGC", "SuperTrack", "AudioBoost", "HitCount",   "Object-ID",
                "Comments",   "index"}),
        range({{1, 7}, {17, 18}, {24, 24}}), {{30, "Frequency"}});
}

// Offers entries 0..21; the default view is Talkgroup ID through Priority, then Delay and Delay
// Time.
void set_talkgroup_view() {
    fill_view(
        g_talkgroup_view, "custtg",
        run(0, {"#",        "Talkgroup ID", "Alpha Tag", "Scan Lists", "Trunk System", "TType",
                "LockOut",  "Priority",     "LED Mode",  "LED Color",  "Latch LED",    "Backlight",
                "Alarm",    "Favorite",     "Skywarn",   "Delay",      "Delay Time",   "AudioBoost",
                "Hitcount", "Object-ID",    "index",     "tindex"}),
        range({{1, 7}, {15, 16}}), {{30, "Talkgroup ID"}});
}

void set_trunk_system_view() {
    // Captions start at entry 1, so entry 0 is blank.
    Entries offered =
        run(1, {"System Type", "Alpha Tag", "Frequencies", "LockOut", "Attenuator", "Narrow FM",
                "AudioBoost", "Dwell", "Digital AGC", "SuperTrack", "Multi-Site", "Threshold High",
                "Threshold Low", "T-Tables", "Edit TTables", "Fleetmap", "Edacs Invert",
                "LTR Automove HR", "Object-ID"});
    // Entry 20 stays blank. The default view is System Type through LockOut, plus Dwell at entry
    // 8.
    offered.emplace_back(21, "Check All CC");
    fill_view(g_trunk_system_view, "custts", offered, range({{1, 4}, {8, 8}}),
              {{30, "System Type"}});
}

// The default view is Start Frequency through Scan Lists, then Delay and Delay Time at 14 and 15.
void set_limit_view() {
    fill_view(
        g_limit_view, "custl",
        run(0, {"#",          "Start Frequency", "Stop Frequency", "Alpha Tag",  "Scan Lists",
                "LockOut",    "LED Mode",        "LED Color",      "Latch LED",  "Backlight",
                "Alarm",      "Favorite",        "SearchMode",     "Attenuator", "Delay",
                "Delay Time", "Zeromatic",       "Search Dir",     "Hitcount",   "Object-ID"}),
        range({{1, 4}, {14, 15}}), {{29, "Start Frequency"}, {30, "Stop Frequency"}});
}

// The default view is Type through LockOut, then Delay and Delay Time at 13 and 14.
void set_sweeper_view() {
    fill_view(g_sweeper_view, "custsw",
              run(0, {"#",         "Type",     "Sub Bands",  "Alpha Tag", "Scan Lists",
                      "LockOut",   "LED Mode", "LED Color",  "Latch LED", "Backlight",
                      "Alarm",     "Favorite", "Attenuator", "Delay",     "Delay Time",
                      "Zeromatic", "Special",  "Search Dir", "Hitcount",  "Object-ID"}),
              range({{1, 5}, {13, 14}}), {{29, "Type"}, {30, "Sub Bands"}});
}

// The default view is SRVC through LockOut, then Delay and Delay Time at 14 and 15.
void set_service_view() {
    fill_view(g_service_view, "custsv",
              run(0, {"#",          "SRVC",      "Groups",     "Alpha Tag",  "Scan Lists",
                      "LockOut",    "LED Mode",  "LED Color",  "Latch LED",  "Backlight",
                      "Alarm",      "Favorite",  "SearchMode", "Attenuator", "Delay",
                      "Delay Time", "Zeromatic", "Search Dir", "Hitcount",   "Object-ID"}),
              range({{1, 5}, {14, 15}}), {{29, "SRVC"}, {30, "Groups"}});
}

void fill_state_codes() {
    static const char* const codes[56] = {
        "AK", "AL", "AR", "AS", "AZ", "CA", "CO", "CT", "DC", "DE", "FL", "GA", "GU", "HI",
        "IA", "ID", "IL", "IN", "KS", "KY", "LA", "MA", "MD", "ME", "MI", "MN", "MO", "MP",
        "MS", "MT", "NC", "ND", "NE", "NH", "NJ", "NM", "NV", "NY", "OH", "OK", "OR", "PA",
        "PR", "RI", "SC", "SD", "TN", "TX", "UT", "VA", "VI", "VT", "WA", "WI", "WV", "WY"};
    // Fills entries 0..55 in the alphabetical order of the codes.
    for (int i = 0; i < 56; ++i)
        g_state_codes[i] = QString::fromLatin1(codes[i]);
}

QString system_type_name(const QString& code) {
    static const struct {
        const char* prefix;
        const char* name;
    } rows[] = {{"CNV", "Conventional"},
                {"MOT", "Motorola"},
                {"EDC", "Edacs"},
                {"EDS", "Edacs - Sct"},
                {"P25S", "P25 Standard"},
                {"P25F", "P25 One Freq Trunk"},
                {"X2", "P25 X2 TDMA"},
                {"TRBO", "Mototrbo"},
                {"NXDN", "NXDN"},
                {"NOFT", "NXDN One Freq Trunk"},
                {"M81S", "Mot. Type1"},
                {"M82S", "Mot. Type2 - 800"},
                {"M82C", "Mot. Type2 - 800 Custom"},
                {"M81P", "Mot. Type1 S"},
                {"M82P", "Mot. Type2 S - 800"},
                {"M92", "Mot. Type2 - 900"},
                {"MV2", "Mot. Type2 - VHF"},
                {"MU2", "Mot. Type2 - UHF"},
                {"EDN", "Edacs - Narrow"},
                {"EDW", "Edacs - Wide"},
                {"LTR", "LTR"},
                {"DMR", "DMR One Frequency Trunk"},
                {"MP25", "Mot. Apco25"}};
    // Every row is compared without stopping, and the last match would win. No prefix here begins
    // another, so a code matches at most one row. Example: P25F-1 gives P25 One Freq Trunk, and
    // X2A gives ---.
    QString name = QStringLiteral("---");
    for (const auto& r : rows) {
        const QLatin1String prefix(r.prefix);
        // "X2" must be the whole code; the others compare their first characters.
        const bool match =
            prefix == QLatin1String("X2") ? code == prefix : code.left(prefix.size()) == prefix;
        if (match) name = QString::fromLatin1(r.name);
    }
    return name;
}

void set_default_groups() {
    // Only groups 1..20 are written; group 0 and groups 21..40 keep what they hold.
    for (int n = 1; n <= 20; ++n) {
        g_conv_group_table[1][n] = QStringLiteral(" Group ") + QString::number(n);
        g_conv_group_table[2][n] = QStringLiteral("1");
        g_conv_group_table[3][n] = QStringLiteral("0");
        // Names carry a leading blank, as in " Group 7", and keys are zero-padded to two digits,
        // as in CNVG-07.
        g_conv_group_table[4][n] =
            QStringLiteral("CNVG-") + QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
    }
}

void clear_spare_list() {
    // Entries 1..10 are emptied; entry 0 is not touched.
    for (int i = 1; i <= 10; ++i)
        g_spare_list[i].clear();
}

} // namespace tabel
