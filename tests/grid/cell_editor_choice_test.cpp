// Which keys open the text box on which columns, and the tone lists of the
// tone combo.

#include "grid/grid_central.h"

#include "core/model_state.h"
#include "core/tone_tables.h"
#include "grid/grid_state.h"
#include "mainwindow/main_state.h"
#include "platform/flex_grid.h"
#include "receiver/mod_scanner_specific.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// One row of the key table: the caption and model code to set, the cell text before the key, the
// key code passed to grid_key_press, whether the verdict must be Swallow, and the cell text
// expected afterwards.
struct TypedKey {
    const char* caption;
    int model;
    const char* before;
    int key;
    bool swallowed;
    const char* after;
    bool opens; // the text box opens
};

// The same key can differ by column and model: on model 101 a comma in Alpha Tag is swallowed and
// "AB" stays, but on model 1005 it replaces the text with "," and opens the box. Backspace on LCN
// over "123" opens the box with "12", but over an empty cell it opens nothing.
const TypedKey kTypedKeys[] = {
    {"Frequency", 101, "", '7', false, "7", true},
    {"Frequency", 101, "145", 'a', true, "145", false},
    {"Frequency", 101, "145", 8, true, "145", false}, // Backspace is no digit here
    {"Frequency", 101, "145", ' ', false, " ", true},
    {"Offset Frequency", 101, "", '.', false, ".", true},
    {"Latitude", 101, "", '-', false, "-", true},
    {"LCN", 101, "123", 8, false, "12", true},
    {"LCN", 101, "", 8, false, "", false},
    {"LCN", 101, "5", 'x', true, "5", false},
    {"LCN", 101, "5", 9, false, "5", false},
    {"Talkgroup", 101, "", 'i', false, "i", true},
    {"Talkgroup", 101, "", '*', false, "*", true},
    {"Talkgroup", 101, "", 'x', true, "", false},
    {"Alpha Tag", 101, "AB", 'c', false, "c", true},
    {"Alpha Tag", 101, "AB", ',', true, "AB", false},
    {"Alpha Tag", 101, "AB", '[', true, "AB", false},
    {"Alpha Tag", 101, "AB", 27, false, "AB", false},
    {"Alpha Tag", 101, "AB", 1, false, "AB", false}, // Ctrl+A is no text
    {"Alpha Tag", 1005, "AB", ',', false, ",", true},
    {"P25NAC", 101, "", 'f', false, "f", true},
    {"P25NAC", 101, "", 'G', true, "", false},
    {"P25NAC", 101, "", '?', true, "", false},
    {"Stop Frequency", 101, "", 'x', false, "x", true},
    {"Mode", 101, "FM", 'a', false, "FM", false}, // the hot keys serve it
};

// The fixture uses a standalone FlexGrid of 11 columns and 5 rows whose header row carries the
// captions, plus a line edit and two combos that are passed to grid_key_press.
class TypingOnACell : public ::testing::Test {
protected:
    void SetUp() override {
        // Model 101 is set before setup_dv1, and TearDown puts the globals back so later tests
        // start from the same state.
        g_model_code = 101;
        mod_scanner_specific::setup_dv1();
        grid.setCols(11);
        grid.setRows(5);
        const QStringList captions = {"Frequency", "Offset Frequency", "Latitude",
                                      "LCN",       "Talkgroup",        "Alpha Tag",
                                      "P25NAC",    "Stop Frequency",   "Mode"};
        // Captions fill row 0 from column 1, so the nine captions name columns 1 to 9 and column
        // 10 stays blank.
        for (int c = 0; c < captions.size(); ++c)
            grid.setTextMatrix(0, c + 1, captions[c]);
    }
    void TearDown() override {
        g_model_code = 101;
        g_current_grid = nullptr;
        g_doc_modified = 0;
    }
    // Searches the header row from column 1 and returns -1 when no caption matches.
    int column(const char* caption) const {
        for (int c = 1; c < grid.Cols(); ++c)
            if (grid.TextMatrix(0, c) == QLatin1String(caption)) return c;
        return -1;
    }
    FlexGrid grid;
    QLineEdit box;
    QComboBox combo, tones;
};

} // namespace

TEST_F(TypingOnACell, AKeyIsJudgedByTheColumnsCaption) {
    for (const TypedKey& k : kTypedKeys) {
        g_model_code = k.model;
        // The box is hidden and emptied before each row, so its state afterwards comes from this
        // key alone.
        box.hide();
        box.clear();
        // Row 2 is a data row below the caption row.
        grid.setRow(2);
        grid.setCol(column(k.caption));
        grid.setText(QString::fromLatin1(k.before));
        const KeyVerdict v = GRIDSCENTRAL::grid_key_press(k.key, &grid, &box, &combo, &tones);
        // The failure message names the caption and key code, such as "LCN key 8", so the failing
        // table row can be found.
        const std::string what = std::string(k.caption) + " key " + std::to_string(k.key);
        EXPECT_EQ(v == KeyVerdict::Swallow, k.swallowed) << what;
        EXPECT_EQ(grid.Text().toStdString(), k.after) << what;
        EXPECT_EQ(!box.isHidden(), k.opens) << what;
        // An opened box must hold the cell's new text, such as "12" after Backspace on "123".
        if (k.opens) {
            EXPECT_EQ(box.text().toStdString(), k.after) << what;
        }
    }
}

TEST_F(TypingOnACell, EnterMovesOneRowDown) {
    grid.setRow(2);
    grid.setCol(column("Frequency"));
    // Key 13 is Enter; it is swallowed, moves the current row from 2 to 3, and leaves the box
    // hidden.
    EXPECT_EQ(GRIDSCENTRAL::grid_key_press(13, &grid, &box, &combo, &tones), KeyVerdict::Swallow);
    EXPECT_EQ(grid.Row(), 3);
    EXPECT_TRUE(box.isHidden());
}

namespace {

// Expected result of fill_tone_list for one kind under one model: item count, first and last item
// text, and the left_out flag it reports.
struct ToneKind {
    int model;
    const char* kind;
    int count;
    const char* first;
    const char* last;
    bool left_out;
};

} // namespace

TEST(ToneLists, HoldTheTonesOrCodesOfTheirKind) {
    // The global model code is saved here and restored at the end.
    const int model = g_model_code;
    g_model_code = 101;
    tabel::load_ctcss_tones();
    tabel::load_dcs_codes();
    // Counts the filled DCS slots 1 to 112, so the expected size of "All" follows the loaded
    // table.
    int dcs = 0;
    for (int i = 1; i <= 112; ++i)
        dcs += g_dcs_codes[size_t(i)].isEmpty() ? 0 : 1;
    const std::string tone50 = g_ctcss_tones[50].toStdString();
    const std::string dcs112 = g_dcs_codes[112].toStdString();
    const std::string tone1 = g_ctcss_tones[1].toStdString();
    // Under model 101, CTCSS gives "Search" plus 50 tones (51 items) ending at tone 50. Under
    // model 1500 it drops "Search", giving 50 items from tone 1.
    const ToneKind kinds[] = {
        {101, "CTCSS", 51, "Search", tone50.c_str(), false},
        {101, "CTCSS-R", 51, "Search", tone50.c_str(), false},
        {101, "DCS", 113, "Search", dcs112.c_str(), false},
        {101, "DTCS-R", 113, "Search", dcs112.c_str(), false},
        {101, "NAC", 4096, "Search", "FFF", false},
        {101, "All", 1 + 50 + dcs + 1 + 16 + 1 + 64 + 2, "Search", "IDAS 1", false},
        {101, "Tone", 0, "", "", false},
        {1500, "CTCSS", 50, tone1.c_str(), tone50.c_str(), true},
        {1500, "P25", 4096, "0", "FFF", true},
        {1500, "All", 1 + 50 + dcs + 1 + 16 + 1 + 64 + 2, "Search", "IDAS 1", true},
    };
    QComboBox combo;
    // The stale "old" item shows that each fill replaces the list: CTCSS yields 51 items, not 52,
    // and "Tone" leaves it empty.
    combo.addItem("old");
    for (const ToneKind& k : kinds) {
        g_model_code = k.model;
        // left_out starts opposite to the expected value, so the check proves fill_tone_list set
        // it.
        bool left_out = !k.left_out;
        GRIDSCENTRAL::fill_tone_list(&combo, k.kind, left_out);
        EXPECT_EQ(combo.count(), k.count) << k.kind;
        EXPECT_EQ(left_out, k.left_out) << k.kind;
        EXPECT_EQ(combo.currentIndex(), -1) << k.kind;
        if (k.count > 0) {
            EXPECT_EQ(combo.itemText(0).toStdString(), k.first) << k.kind;
            EXPECT_EQ(combo.itemText(k.count - 1).toStdString(), k.last) << k.kind;
        }
    }
    g_model_code = 101;
    bool left_out = false;
    GRIDSCENTRAL::fill_tone_list(&combo, "All", left_out);
    // Spot-checks two entries inside the "All" list for model 101.
    EXPECT_GE(combo.findText("CC 15"), 0);
    EXPECT_GE(combo.findText("RAN 63"), 0);
    g_model_code = model;
}
