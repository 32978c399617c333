// The DV1 reply parser and upload-line builder as tables of cases, without a
// port or a window.

#include "core/model_state.h"
#include "receiver/dv1_reply_parser.h"
#include "receiver/dv1_upload_builder.h"
#include "receiver/mod_scanner_specific.h"
#include "receiver/quick_load_check.h"
#include "support/model101.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <vector>

using namespace mod_scanner_specific;

namespace {

// The DV1 channel column set: column 0 the number, then the 22 captions.
const QStringList kChannelCaptions = {
    "",        "Frequency", "Alpha Tag", "Mode",   "Step",       "Pass",     "IF Bandwidth",
    "SQ Mode", "CTCSS",     "DCS",       "P25NAC", "DMR Color",  "DMR Slot", "Tetra Slot",
    "NXDN",    "Squelch",   "Voice Sql", "AGC",    "Attenuator", "RF Gain",  "Notch",
    "NR",      "Offset"};
const QStringList kSearchCaptions = {
    "",     "Start Frequency", "Stop Frequency", "Alpha Tag", "Step",
    "Mode", "IF Bandwidth",    "Attenuator"};

// Returns a ColumnLookup closure that finds a caption's position ignoring case and gives -1 when
// it is absent; the list is captured by value, so the closure stays usable after the argument is
// gone.
ColumnLookup lookup_in(const QStringList& captions) {
    return [captions](const QString& caption) {
        for (int i = 0; i < captions.size(); ++i)
            if (captions[i].compare(caption, Qt::CaseInsensitive) == 0) return i;
        return -1;
    };
}

// Shared setup for every test: the model is set up and g_col_alpha is set before
// ChannelColumns::find and SearchColumns::find map the captions to column numbers, and each parse
// and build below reads those two maps.
class Dv1Codec : public ::testing::Test {
protected:
    void SetUp() override {
        model101.set_up();
        g_col_alpha = QStringLiteral("Alpha Tag");
        channel = ChannelColumns::find(lookup_in(kChannelCaptions));
        search = SearchColumns::find(lookup_in(kSearchCaptions));
    }
    // Looks a caption up in the channel caption list and reads that column of the row, giving an
    // empty string when the row is too short to reach it, so a parse that never grew the row reads
    // as blank.
    QString cell(const QStringList& row, const char* caption) const {
        const int col = static_cast<int>(kChannelCaptions.indexOf(QString::fromLatin1(caption)));
        return col < row.size() ? row[col] : QString();
    }
    // Starts from an empty row each call, so every case sees only what parse_channel_window wrote;
    // sub_model defaults to 1, and the attenuator test passes 0 to show how the result differs.
    QStringList parse(const QString& window, int sub_model = 1) const {
        QStringList row;
        parse_channel_window(window, channel, sub_model, row);
        return row;
    }
    // One empty string per channel caption, 23 in all, the width every parse and build here
    // expects.
    QStringList empty_row() const { return QStringList(kChannelCaptions.size()); }

    testing_support::Model101 model101;
    ChannelColumns channel;
    SearchColumns search;
};

// A channel's replies as the read collects them (CR and LF as blanks).
QString channel_text(const QString& memory_line, const QString& queries) {
    // Joins a memory line and its query replies behind a fixed header, with two blanks between
    // parts and two at the end, so that parse_bank_text sees the same layout a real read collects.
    return QStringLiteral("reading1 3  *  ") + memory_line + QStringLiteral("  ") + queries +
           QStringLiteral("  ");
}

} // namespace

// Each case pairs one reply window with one caption, so a single field's translation is checked
// with nothing else in play.
TEST_F(Dv1Codec, ChannelFieldsAsTheTablesSay) {
    struct Case {
        const char* window;
        const char* caption;
        const char* expected;
    };
    // Preset 5 is given a value so that "OF+05" can show as "+05: +0.600"; "OF+00" shows "None"
    // whatever the presets hold.
    g_offset_presets[5] = QStringLiteral("0.600");
    const Case cases[] = {
        {"MX0003 RF0145500000 MD0F0 ", "Frequency", "0145.50000"},
        {"MX0003 RF0145.5000  MD0F0 ", "Frequency", "0145.5000 "},
        {"MX0003 MD0F0 TTRepeater      CI1 ", "Alpha Tag", "Repeater"},
        {"MX0003 MD0F0  CI1 ", "SQ Mode", "CTCSS"},
        {"MX0003 MD0F0  DI1 ", "SQ Mode", "DCS"},
        {"MX0003 MD0F1  CI1 ", "SQ Mode", ""},
        {"MX0003 MD0F0  CN05 ", "CTCSS", "74.4"},
        {"MX0003 MD0F0  CN00 ", "CTCSS", ""},
        {"MX0003 MD0F0  DS023 ", "DCS", "023"},
        {"MX0003 MD0F0  DS999 ", "DCS", "Search"},
        {"MX0003 MD0F0  DSabc  SQ1 ", "DCS", ""},
        {"MX0003 MD0F0  DSabc  SQ1 ", "Squelch", "Noise"},
        {"MX0003 MD0F1  IF1 ", "IF Bandwidth", "8 kHz"},
        {"MX0003 MD0F1  IF4 ", "IF Bandwidth", "3.8 kHz"},
        {"MX0003 MD001  IF1 ", "IF Bandwidth", ""},
        {"MX0003 MD880 ", "Mode", "TETRA-DM"},
        {"MX0003 MD080  TS02 ", "Tetra Slot", "2"},
        {"MX0003 MD070  OT2  CC05 ", "DMR Slot", "1"},
        {"MX0003 MD070  OT2  CC05 ", "DMR Color", "05"},
        {"MX0003 MD070  CC05  CM0 ", "DMR Color", "Off"},
        {"MX0003 MD050  PC293 ", "P25NAC", "293"},
        {"MX0003 MD040  NC12 ", "NXDN", "12"},
        {"MX0003 MD0F0  OF+05 ", "Offset", "+05: +0.600"},
        {"MX0003 MD0F0  OF+00 ", "Offset", "None"},
        {"MX0003 MD0F0  OF+xy  RG5  ", "Offset", ""},
        {"MX0003 MD0F0  OF+xy  RG5  ", "RF Gain", "5  "},
        {"MX0003 MP1 MD0F0 ", "Pass", "On"},
        {"MX0003 MD0F0  AT2 ", "Attenuator", "-10 dB"},
        {"MX0003 MD0F0  LS2 ", "Notch", "Medium"},
        {"MX0003 MD0F0  VQ1 ", "Voice Sql", "On"},
        {"MX0003 MD000  IF2 ", "Mode", "AUTO/FM"},
        {"MX0003 MD000  IF2 ", "IF Bandwidth", "30 kHz"},
    };
    // A cell keeps the characters its token carried, as in "0145.5000 " and "5  "; every window is
    // parsed with sub_model 1, and the failure message names both the window and the caption.
    for (const Case& c : cases)
        EXPECT_EQ(cell(parse(QString::fromLatin1(c.window)), c.caption),
                  QString::fromLatin1(c.expected))
            << c.window << " / " << c.caption;
}

// With sub_model 0, the same AT2 that gives "-10 dB" under sub_model 1 gives "n/a".
TEST_F(Dv1Codec, TheArDv1ShowsNoAttenuator) {
    EXPECT_EQ(cell(parse(QStringLiteral("MX0003 MD0F0  AT2 "), 0), "Attenuator"),
              QStringLiteral("n/a"));
}

// Three records in a row: channel 3 with data, channel 4 answered only by "---", and channel 5
// with data. Each must take only its own tokens.
TEST_F(Dv1Codec, ARecordEndsAtTheNextRecord) {
    const QString text =
        channel_text(
            QStringLiteral("MX0003 RF0145.50000 MP0 MD0F0 ST012.50 SH000.00 TTUsed        "),
            QStringLiteral("CI0  IF1  CN00")) +
        QStringLiteral("reading1 4  *  MX0004 ---   ") +
        channel_text(
            QStringLiteral("MX0005 RF0430.00000 MP0 MD0F1 ST012.50 SH000.00 TTNext        "),
            QStringLiteral("AT2  IF1"));
    // Rows run 0 to 50 for channels 0 to 50 of bank 0. Channel 3 lands in rows[4] and channel 5 in
    // rows[6], one row past its number. The count is 2 because the "---" record fills nothing,
    // which leaves rows[5] blank.
    std::vector<QStringList> rows(51, empty_row());
    EXPECT_EQ(parse_bank_text(text, 0, 50, channel, 1, rows), 2);
    EXPECT_EQ(cell(rows[4], "Frequency"), QStringLiteral("0145.50000")); // not taken as empty
    EXPECT_EQ(cell(rows[4], "Attenuator"), QString());                   // not its neighbour's
    EXPECT_EQ(cell(rows[5], "Frequency"), QString());
    EXPECT_EQ(cell(rows[6], "Attenuator"), QStringLiteral("-10 dB"));
    // The window returned begins at the second "MX0003", not the one preceded by "x", and runs to
    // the end of the text.
    EXPECT_EQ(record_window(QStringLiteral("xMX0003 a MX0003 b"), QStringLiteral("MX0003")),
              QStringLiteral("MX0003 b"));
}

// Each "***  " marker ends a reply, and the codes that follow belong to the SE record before them.
// So IF2 and AT0 are read for SE00, giving "5.5 kHz" and "RF Amp". SE01 holds only "---", so the
// count is 1.
TEST_F(Dv1Codec, SearchBanksReadTheirCodesBeforeTheLineEndMarker) {
    const QString text = QStringLiteral(
        "SE00 SL0118.00000 SU0137.00000 MD001 ST025.000 TTAir         ***  OK***  IF2***  AT0***  "
        "SE01 --- ***  OK***  IF1***  AT1***  ");
    std::vector<QStringList> rows(41, QStringList(kSearchCaptions.size()));
    EXPECT_EQ(parse_search_text(text, 40, search, rows), 1);
    // Search bank 0 fills rows[1]. The traced values are MD001 to "AM" and ST025.000 to "025.00",
    // and the frequencies are kept as sent.
    EXPECT_EQ(rows[1], (QStringList{"", "0118.00000", "0137.00000", "Air", "025.00", "AM",
                                    "5.5 kHz", "RF Amp"}));
    EXPECT_EQ(rows[2], QStringList(kSearchCaptions.size())); // empty: untouched
}

TEST_F(Dv1Codec, BankNameIsCutAtTheLineEndAndTrimmed) {
    struct Case {
        const char* reply;
        bool found;
        const char* name;
    };
    const Case cases[] = {
        {"MW03 TTAirband     \r\n", true, "Airband"},
        {"MW03 TTAir\r\nOK", true, "Air"},
        {"MW03 TT  Marine  ", true, "Marine"},
        {"OK\r\n", false, ""},
        {"MW03\r\n", false, ""},
    };
    for (const Case& c : cases) {
        // found starts as the opposite of the expected value, so a call that never sets it fails
        // the check below.
        bool found = !c.found;
        EXPECT_EQ(bank_name_from_reply(QString::fromLatin1(c.reply), &found),
                  QString::fromLatin1(c.name))
            << c.reply;
        EXPECT_EQ(found, c.found) << c.reply;
    }
}

TEST_F(Dv1Codec, ChannelUploadLinesAsTheTablesSay) {
    // Builds a full-width channel row with only the named cells filled, each placed by the
    // position of its caption.
    auto row = [&](std::initializer_list<std::pair<const char*, const char*>> cells) {
        QStringList r = empty_row();
        for (const auto& [caption, text] : cells)
            r[static_cast<int>(kChannelCaptions.indexOf(QString::fromLatin1(caption)))] =
                QString::fromLatin1(text);
        return r;
    };
    // An empty row at bank 2, channel 7 shows the defaults the builder writes: zero frequency,
    // step 001.00, an empty tag and IF0 in slot 0.
    const ChannelUpload empty = build_channel_upload(empty_row(), channel, 2, 7);
    EXPECT_EQ(empty.line, QStringLiteral("MX0207 RF0000.00000 MP0 MD000 ST001.00 SH000.00 TT "));
    EXPECT_EQ(empty.settings[0], QStringLiteral("IF0"));

    struct Case {
        QStringList row;
        int slot;
        const char* expected;
    };
    // The same cell can give different codes depending on the mode. 30 kHz gives IF1 under AUTO/FM
    // but IF2 under FM. CTCSS 77.0 under AM gives CN00, while 74.4 under FM gives CN5. Slot 5
    // stays empty for P-25 until a NAC is given.
    const Case cases[] = {
        {row({{"Frequency", "145.5"}, {"Mode", "AUTO/FM"}, {"IF Bandwidth", "30 kHz"}}), 0, "IF1"},
        {row({{"Frequency", "145.5"}, {"Mode", "FM"}, {"IF Bandwidth", "30 kHz"}}), 0, "IF2"},
        {row({{"Mode", "P-25"}}), 2, "PM0"},
        {row({{"Mode", "P-25"}}), 5, ""},
        {row({{"Mode", "P-25"}, {"P25NAC", "293"}}), 5, "PC293"},
        {row({{"Mode", "DMR"}, {"DMR Color", "Off"}}), 7, "CC00"},
        {row({{"Mode", "DMR"}, {"DMR Color", "Off"}}), 3, "CM0"},
        {row({{"Mode", "FM"}, {"CTCSS", "Off"}}), 4, "CN0"},
        {row({{"Mode", "FM"}, {"CTCSS", "74.4"}}), 4, "CN5"},
        {row({{"Mode", "AM"}, {"CTCSS", "77.0"}}), 4, "CN00"},
        {row({{"Mode", "FM"}, {"SQ Mode", "CTCSS-R"}}), 2, "CI2"},
        {row({{"Mode", "FM"}, {"DCS", "Search"}}), 1, "DS999"},
        {row({{"Tetra Slot", "Auto"}}), 17, "TS0"},
        {row({{"Tetra Slot", "3"}}), 17, "TS3"},
        {row({{"Offset", "None"}}), 15, "OF+00"},
        {row({}), 15, "OF0"},
        {row({{"Attenuator", "n/a"}}), 18, "AT1"},
        {row({{"Attenuator", "RF Amp"}}), 18, "AT0"},
    };
    // Every row is built as bank 0, channel 0, and only the named settings slot is compared.
    for (const Case& c : cases)
        EXPECT_EQ(build_channel_upload(c.row, channel, 0, 0).settings[static_cast<size_t>(c.slot)],
                  QString::fromLatin1(c.expected))
            << c.row.join(QLatin1Char('|')).toStdString() << " slot " << c.slot;
}

// Fills search columns 1 to 6 in kSearchCaptions order: start, stop, tag, step, mode and
// bandwidth.
TEST_F(Dv1Codec, SearchUploadLines) {
    QStringList r(kSearchCaptions.size());
    r[1] = "118";
    r[2] = "137";
    r[3] = "Air";
    r[4] = "12.5";
    r[5] = "AM";
    r[6] = "5.5 kHz";
    const SearchUpload up = build_search_upload(r, search, 4);
    // The frequencies 118 and 137 are padded to 0118.00000 and 0137.00000, step 12.5 becomes
    // ST012.500, and AM becomes MD001.
    EXPECT_EQ(up.line, QStringLiteral("SE04 SL0118.00000 SU0137.00000 MD001 ST012.500 TTAir"));
    EXPECT_EQ(up.settings[0], QStringLiteral("IF2"));
    EXPECT_EQ(up.settings[1], QStringLiteral("AT1"));
    // An all-empty row still yields a full line with SL0000.00000 and ST010.00, but settings[0]
    // stays empty.
    const SearchUpload none = build_search_upload(QStringList(kSearchCaptions.size()), search, 0);
    EXPECT_TRUE(none.line.contains(QStringLiteral(" SL0000.00000")));
    EXPECT_TRUE(none.line.contains(QStringLiteral(" ST010.00")));
    EXPECT_EQ(none.settings[0], QString());
}

// Which channels hold more than a Quick Load sends: a setting that differs
// from a cleared channel's. What a cleared channel holds, in whatever form the
// builder writes it ("CN0", "OF+00", "CC00", the digital squelch switches
// off), and the IF bandwidth, which a Quick Load sends, count for nothing.
TEST_F(Dv1Codec, QuickLoadLeavesOutWhatAClearedChannelLacks) {
    // more is the expected result of holds_more_than_quick_load for the settings built from the
    // cells.
    struct Case {
        std::vector<std::pair<const char*, const char*>> cells;
        bool more;
    };
    const Case cases[] = {
        {{{"Mode", "FM"}}, false},
        {{{"Mode", "FM"}, {"CTCSS", "Off"}, {"Offset", "None"}, {"RF Gain", "0"}}, false},
        {{{"Mode", "AM"}, {"IF Bandwidth", "5.5 kHz"}}, false},
        {{{"Mode", "DMR"}, {"DMR Color", "Off"}, {"DMR Slot", "1+2"}}, false},
        {{{"Mode", "P-25"}}, false},
        {{{"Mode", "D-CR"}, {"NXDN", "Off"}}, false},
        {{{"Attenuator", "n/a"}, {"Tetra Slot", "Auto"}}, false},
        {{{"Mode", "FM"}, {"SQ Mode", "CTCSS"}, {"CTCSS", "74.4"}}, true},
        {{{"Mode", "FM"}, {"DCS", "023"}}, true},
        {{{"Mode", "P-25"}, {"P25NAC", "F7E"}}, true},
        {{{"Mode", "DMR"}, {"DMR Color", "07"}}, true},
        {{{"Mode", "DMR"}, {"DMR Slot", "2"}}, true},
        {{{"Mode", "D-CR"}, {"NXDN", "12"}}, true},
        {{{"Mode", "TETRA-DM"}, {"Tetra Slot", "2"}}, true},
        {{{"Squelch", "Level"}}, true},
        {{{"Voice Sql", "On"}}, true},
        {{{"AGC", "Slow"}}, true},
        {{{"NR", "Low"}}, true},
        {{{"Notch", "High"}}, true},
        {{{"RF Gain", "012"}}, true},
        {{{"Offset", "-05: -0.6"}}, true},
        {{{"Attenuator", "RF Amp"}}, true},
    };
    // Every row gets frequency 145.5 in column 1, so only the listed cells differ from case to
    // case.
    for (const Case& c : cases) {
        QStringList row = empty_row();
        row[1] = QStringLiteral("145.5");
        for (const auto& [caption, text] : c.cells)
            row[static_cast<int>(kChannelCaptions.indexOf(QString::fromLatin1(caption)))] =
                QString::fromLatin1(text);
        const ChannelUpload up = build_channel_upload(row, channel, 0, 0);
        // The builder's settings are copied into the 21-slot array that holds_more_than_quick_load
        // takes.
        std::array<QString, 21> settings;
        std::copy(up.settings.begin(), up.settings.end(), settings.begin());
        EXPECT_EQ(holds_more_than_quick_load(settings), c.more)
            << row.join(QLatin1Char('|')).toStdString();
    }
}
