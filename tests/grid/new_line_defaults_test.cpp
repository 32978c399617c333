/*
 * Checks how new_line_defaults fills an empty row from the global default switches and texts, for
 * line kinds 0 to 5. The fixture saves those globals, turns every switch off and sets each text to
 * T plus its index, so a filled cell shows which text it came from. It gives them back, with model
 * code 101, after each test. Most tests use a model-96 grid carrying every caption in kCaptions;
 * the last uses the fixture's model-101 channel grid, whose columns and value lists limit what
 * gets filled.
 */
#include "grid/new_line_defaults.h"

#include "bank_grid_fixture.h"
#include "core/default_data.h"
#include "core/trunking_ids.h"
#include "grid/grid_primitives.h"

using namespace gridedit;

namespace {

// Every caption any kind of line fills, so that each switch can show which
// cells it fills and that it leaves the others alone.
const QStringList kCaptions = {"Frequency",  "Alpha Tag",    "Talkgroup",       "Scan Lists",
                               "SQ Mode",    "SQ Code",      "LockOut",         "Priority",
                               "LED Mode",   "LED Color",    "Latch LED",       "Backlight",
                               "Alarm",      "Favorite",     "Skywarn",         "Mode",
                               "Attenuator", "Delay",        "Delay Time",      "Digital AGC",
                               "SuperTrack", "AudioBoost",   "TType",           "Narrow FM",
                               "Dwell",      "Multi-Site",   "Threshold Low",   "Threshold High",
                               "Fleetmap",   "Edacs Invert", "LTR Automove HR", "ZeroMatic",
                               "Special",    "Search Dir"};

class NewLineDefaults : public BankGridTest {
protected:
    void SetUp() override {
        BankGridTest::SetUp();
        on_ = g_default_data_on;
        texts_ = g_default_data;
        g_default_data_on.fill(0);
        for (std::size_t i = 0; i < g_default_data.size(); ++i)
            g_default_data[i] = QStringLiteral("T%1").arg(i);
    }
    void TearDown() override {
        g_default_data_on = on_;
        g_default_data = texts_;
        // wide_grid changes the model code, so it is set back here for the tests that follow.
        g_model_code = 101;
        BankGridTest::TearDown();
    }

    // A grid of another model code with every caption above and 3 data rows.
    FlexGrid* wide_grid() {
        // Captions go in header row 0 from column 1, so Frequency is column 1 and column 0 stays
        // blank; rows 1 to 3 are the data rows.
        g_model_code = 96;
        auto* g = new FlexGrid(form.get());
        g->setCols(kCaptions.size() + 1);
        g->setRows(4);
        for (int c = 0; c < kCaptions.size(); ++c)
            g->setTextMatrix(0, c + 1, kCaptions[c]);
        return g;
    }

    // The sizes must match the global arrays they back up, 115 switches and 56 texts, for the
    // assignments in SetUp and TearDown to compile.
    std::array<int, 115> on_{};
    std::array<QString, 56> texts_{};
};

struct Filled {
    const char* caption;
    const char* value;
};

// on_switch indexes g_default_data_on, and kind is passed straight to new_line_defaults.
struct SwitchCase {
    int kind;
    int on_switch;
    std::vector<Filled> filled; // row 2's cells afterwards, beyond those given
};

// On is fixed text, while other values come from the text array; switch 1 writes text 0 with a
// leading minus, and each Delay switch fills two cells. Empty lists mark switches that fill
// nothing here, among them 1 for kind 1, 102 for kind 3 and 79 for kind 5, which fill cells for
// another kind.
const SwitchCase kSwitches[] = {
    // Conventional channels.
    {0, 1, {{"Scan Lists", "-T0"}}},
    {0, 2, {{"SQ Mode", "T1"}}},
    {0, 3, {{"SQ Code", "T2"}}},
    {0, 4, {{"LockOut", "On"}}},
    {0, 5, {{"Priority", "On"}}},
    {0, 6, {{"LED Mode", "T3"}}},
    {0, 7, {{"LED Color", "T4"}}},
    {0, 8, {{"Latch LED", "On"}}},
    {0, 9, {{"Backlight", "On"}}},
    {0, 10, {{"Alarm", "T5"}}},
    {0, 11, {{"Favorite", "On"}}},
    {0, 12, {{"Skywarn", "On"}}},
    {0, 13, {{"Mode", "T6"}}},
    {0, 14, {{"Attenuator", "On"}}},
    {0, 15, {{"Delay", "On"}, {"Delay Time", "T7"}}},
    {0, 16, {{"Digital AGC", "On"}}},
    {0, 17, {{"SuperTrack", "On"}}},
    {0, 18, {{"AudioBoost", "On"}}},
    {0, 19, {}},
    // Talkgroups.
    {1, 21, {{"Scan Lists", "T10"}}},
    {1, 22, {{"TType", "T11"}}},
    {1, 23, {{"LockOut", "On"}}},
    {1, 24, {{"Priority", "On"}}},
    {1, 25, {{"LED Mode", "T12"}}},
    {1, 26, {{"LED Color", "T13"}}},
    {1, 27, {{"Latch LED", "On"}}},
    {1, 28, {{"Backlight", "On"}}},
    {1, 29, {{"Alarm", "T14"}}},
    {1, 30, {{"Favorite", "On"}}},
    {1, 31, {{"Skywarn", "On"}}},
    {1, 32, {{"Delay", "On"}, {"Delay Time", "T15"}}},
    {1, 33, {{"AudioBoost", "On"}}},
    {1, 1, {}},
    // Trunk systems.
    {2, 40, {}},
    {2, 41, {{"LockOut", "On"}}},
    {2, 42, {{"Attenuator", "On"}}},
    {2, 43, {{"Narrow FM", "On"}}},
    {2, 44, {{"AudioBoost", "On"}}},
    {2, 45, {{"Dwell", "T20"}}},
    {2, 46, {{"Digital AGC", "On"}}},
    {2, 47, {{"SuperTrack", "On"}}},
    {2, 48, {{"Multi-Site", "T21"}}},
    {2, 110, {{"Threshold Low", "T22"}}},
    {2, 111, {{"Threshold High", "T23"}}},
    {2, 112, {{"Fleetmap", "T24"}}},
    {2, 113, {{"Edacs Invert", "On"}}},
    {2, 114, {{"LTR Automove HR", "On"}}},
    // Kind 3.
    {3, 50, {}},
    {3, 51, {{"Scan Lists", "T30"}}},
    {3, 52, {{"LockOut", "On"}}},
    {3, 53, {{"LED Mode", "T31"}}},
    {3, 54, {{"LED Color", "T32"}}},
    {3, 55, {{"Latch LED", "On"}}},
    {3, 56, {{"Backlight", "On"}}},
    {3, 57, {{"Alarm", "T33"}}},
    {3, 58, {{"Favorite", "On"}}},
    {3, 59, {{"Mode", "T34"}}},
    {3, 60, {{"Attenuator", "On"}}},
    {3, 61, {{"Delay", "On"}, {"Delay Time", "T35"}}},
    {3, 62, {{"ZeroMatic", "On"}}},
    {3, 63, {{"Search Dir", "T36"}}},
    {3, 102, {}},
    // Kind 4.
    {4, 70, {}},
    {4, 71, {{"Scan Lists", "T40"}}},
    {4, 72, {{"LockOut", "On"}}},
    {4, 73, {{"LED Mode", "T41"}}},
    {4, 74, {{"LED Color", "T42"}}},
    {4, 75, {{"Latch LED", "On"}}},
    {4, 76, {{"Backlight", "On"}}},
    {4, 77, {{"Alarm", "T43"}}},
    {4, 78, {{"Favorite", "On"}}},
    {4, 79, {{"Mode", "T44"}}},
    {4, 80, {{"Attenuator", "On"}}},
    {4, 81, {{"Delay", "On"}, {"Delay Time", "T45"}}},
    {4, 82, {{"ZeroMatic", "On"}}},
    {4, 83, {{"Search Dir", "T46"}}},
    // Kind 5.
    {5, 90, {}},
    {5, 91, {{"Scan Lists", "T50"}}},
    {5, 92, {{"LockOut", "On"}}},
    {5, 93, {{"LED Mode", "T51"}}},
    {5, 94, {{"LED Color", "T52"}}},
    {5, 95, {{"Latch LED", "On"}}},
    {5, 96, {{"Backlight", "On"}}},
    {5, 97, {{"Alarm", "T53"}}},
    {5, 98, {{"Favorite", "On"}}},
    {5, 99, {{"Attenuator", "On"}}},
    {5, 100, {{"Delay", "On"}, {"Delay Time", "T54"}}},
    {5, 101, {{"ZeroMatic", "On"}}},
    {5, 102, {{"Special", "On"}}},
    {5, 103, {{"Search Dir", "T55"}}},
    {5, 79, {}},
};

TEST_F(NewLineDefaults, EachSwitchFillsItsColumnsOnly) {
    FlexGrid* g = wide_grid();
    for (const SwitchCase& c : kSwitches) {
        SCOPED_TRACE(
            QStringLiteral("kind %1 switch %2").arg(c.kind).arg(c.on_switch).toStdString());
        // Shrinking to the header row and growing back gives empty data rows, so each case starts
        // with only the frequency written next.
        g->setRows(1);
        g->setRows(4);
        g->setTextMatrix(2, 1, QStringLiteral("146.5200"));
        g_default_data_on.fill(0);
        // Exactly one switch is on in each case.
        g_default_data_on[size_t(c.on_switch)] = 1;
        new_line_defaults(g, c.kind, 2);
        // filled() yields entries of the form row,col=text, and both sides are sorted so the order
        // the cells are listed in does not matter.
        QStringList expected{"2,1=146.5200"};
        for (const Filled& f : c.filled)
            expected << QStringLiteral("2,%1=%2").arg(g_get_colnum(g, f.caption)).arg(f.value);
        QStringList got = filled(g);
        got.sort();
        expected.sort();
        EXPECT_EQ(got, expected);
    }
}

TEST_F(NewLineDefaults, MadeUpAlphaTags) {
    FlexGrid* g = wide_grid();
    const int freq = g_get_colnum(g, "Frequency");
    const int tg = g_get_colnum(g, "Talkgroup");
    const int tag = g_get_colnum(g, "Alpha Tag");
    const int lockout = g_get_colnum(g, "LockOut");
    struct Case {
        int kind, key_col;
        const char* key;
        const char* tag_before;
        QString tag_after;
    };
    // Kind 0 makes FR; plus the frequency, and kind 1 makes TG plus the talkgroup through
    // trunk::decimal_to_afs. A tag already present is kept, and a talkgroup that is not a plain
    // number, like 12-345, gets none.
    const Case cases[] = {
        {0, freq, "146.5200", "", "FR;146.5200"},
        {0, freq, "146.5200", "MY TAG", "MY TAG"},
        {1, tg, "1234", "", "TG " + trunk::decimal_to_afs(1234)},
        {1, tg, "12-345", "", ""},
        {1, tg, "1234", "TAG", "TAG"},
        // Beyond the 16-bit range no talkgroup is named; the row's other
        // defaults still come.
        {1, tg, "40000", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        g->setRows(1);
        g->setRows(4);
        g->setTextMatrix(1, c.key_col, QString::fromLatin1(c.key));
        g->setTextMatrix(1, tag, QString::fromLatin1(c.tag_before));
        g_default_data_on.fill(0);
        // Switches 0 and 20 turn on made-up tags for kinds 0 and 1, and 4 and 23 turn on lockout,
        // so every case also shows that the rest of the row is still filled.
        g_default_data_on[0] = g_default_data_on[20] = 1;
        g_default_data_on[4] = g_default_data_on[23] = 1;
        new_line_defaults(g, c.kind, 1);
        EXPECT_EQ(g->TextMatrix(1, tag), c.tag_after);
        EXPECT_EQ(g->TextMatrix(1, lockout), "On");
    }
}

TEST_F(NewLineDefaults, NothingWithoutSwitchesGridOrKind) {
    FlexGrid* g = wide_grid();
    g->setTextMatrix(1, 1, QStringLiteral("146.5200"));
    // With all switches off, no kind fills anything.
    for (int kind = 0; kind <= 5; ++kind)
        new_line_defaults(g, kind, 1);
    g_default_data_on.fill(1);
    // All switches are on, but kinds outside 0 to 5 and a null grid are passed over.
    for (const int kind : {-1, 6})
        new_line_defaults(g, kind, 1);
    new_line_defaults(nullptr, 0, 1);
    // A switch value of 2 does not count as on: kind 0 still fills nothing.
    g_default_data_on.fill(2);
    new_line_defaults(g, 0, 1);
    EXPECT_EQ(filled(g), QStringList{"1,1=146.5200"});
    // None of these calls adds a line to List5.
    EXPECT_EQ(form->List5->count(), 0);
}

TEST_F(NewLineDefaults, ACellWithAValueKeepsIt) {
    FlexGrid* g = wide_grid();
    const int mode = g_get_colnum(g, "Mode");
    // Row 1 already holds AM and row 2 has no mode, so only row 2 takes the default NFM from text
    // 6.
    g->setTextMatrix(1, mode, QStringLiteral("AM"));
    g_default_data_on[13] = 1;
    g_default_data[6] = QStringLiteral("NFM");
    new_line_defaults(g, 0, 1);
    new_line_defaults(g, 0, 2);
    EXPECT_EQ(g->TextMatrix(1, mode), "AM");
    EXPECT_EQ(g->TextMatrix(2, mode), "NFM");
}

TEST_F(NewLineDefaults, Model101BankGridTakesOnlyWhatItsColumnsOffer) {
    struct Case {
        int on_switch;
        int text;
        const char* value;
        const char* caption;
        const char* after;
    };
    // A value the model-101 column does not offer leaves the cell empty, and a switch whose
    // caption has no column here fills nothing; a text of -1 means the case sets no text.
    const Case cases[] = {
        {13, 6, "AM", "Mode", "AM"},          {13, 6, "NFM", "Mode", ""}, // no mode of the receiver
        {14, -1, nullptr, "Attenuator", ""}, // "On" is no attenuator setting
        {2, 1, "DCS", "SQ Mode", "DCS"},      {0, -1, nullptr, "Alpha Tag", "FR;146.5200"},
        {4, -1, nullptr, "LockOut", nullptr}, // the grid has no such column
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.on_switch);
        grid->setRows(1);
        // Shrinking to the header row first means each case starts from a fresh channel grid
        // holding only the frequency.
        scanners::setup_channel_grid(grid, 0);
        grid->setTextMatrix(1, 1, QStringLiteral("146.5200"));
        g_default_data_on.fill(0);
        g_default_data_on[size_t(c.on_switch)] = 1;
        if (c.text >= 0) g_default_data[size_t(c.text)] = QString::fromLatin1(c.value);
        new_line_defaults(grid, 0, 1);
        QStringList expected{"1,1=146.5200"};
        // An empty or null after means that only the frequency cell is expected.
        if (c.after && *c.after)
            expected << QStringLiteral("1,%1=%2").arg(g_get_colnum(grid, c.caption)).arg(c.after);
        EXPECT_EQ(filled(grid), expected);
    }
}

} // namespace
