/*
 * Tests the grid's hot keys: handle_grid_key, which writes the value hot_key_value finds for a
 * column caption, a key, the cell's text and the model into the selected cells, and the cursor
 * movers. The HotKeys fixture loads the tone tables and service tags before the base fixture
 * builds model 101's grid. Its TearDown puts the shared globals back, so no test leaks its model,
 * service type index, hot letter or bank groups into the next. Table tests fill a cell, clear
 * g_doc_modified, send one key and compare the cell and the flag. Some tests show the form and
 * send real key clicks through the grid's KeyDown hook, and OtherModelGrid rebuilds the header row
 * as model 96's columns.
 */
#include "grid/hot_keys.h"

#include "bank_grid_fixture.h"
#include "core/service_tags.h"
#include "core/tone_tables.h"
#include "grid/grid_primitives.h"
#include "platform/dialogs.h"
#include "platform/key_codes.h"

#include <QApplication>
#include <QTest>

using namespace gridedit;
using namespace platform;

namespace {

// Model 101's bank grid as the start-up lays it out, with the tone tables and
// the service tags loaded.
class HotKeys : public BankGridTest {
protected:
    // The tables are filled before BankGridTest::SetUp runs, so the grid is built with them in
    // place; the CTCSS, DCS and Service Type cases below depend on them.
    void SetUp() override {
        tabel::load_ctcss_tones();
        tabel::load_dcs_codes();
        tabel_rr::fill_service_tags();
        BankGridTest::SetUp();
    }
    // Tests change g_model_code, g_service_type_index, g_last_hot_letter and g_bank_group_names;
    // each is reset here, after the base teardown, and setup_dv1 is run again.
    void TearDown() override {
        BankGridTest::TearDown();
        g_model_code = 101;
        g_service_type_index = 0;
        g_last_hot_letter = 0;
        g_bank_group_names.clear();
        mod_scanner_specific::setup_dv1();
    }

    // Finds a column by its header caption, so a caption must match the header row's text exactly.
    int col(const char* caption) const { return g_get_colnum(grid, QString::fromLatin1(caption)); }

    // Puts `text` in the cell and makes it the whole selection.
    void at(int row, const char* caption, const QString& text) {
        // Selecting only this cell also makes it the active cell, and handle_grid_key works the
        // key's value out from the active cell.
        grid->setTextMatrix(row, col(caption), text);
        select(grid, row, col(caption), row, col(caption));
    }
    QString cell(int row, const char* caption) const { return grid->TextMatrix(row, col(caption)); }
};

// One case of model 101: column caption, optional Mode text for row 1 (the IF Bandwidth list
// follows it), cell text before the key, key code, and text expected after.
struct KeyCase {
    const char* caption;
    const char* mode; // the row's "Mode" cell, or null to leave it empty
    const char* before;
    int key;
    const char* after;
};

// Model 101's hot keys, one line per key and column. A value the column's
// list lacks is not written ("After" equals "Before").
const KeyCase kModel101Keys[] = {
    // "Mode": the keys the model's flags allow.
    {"Mode", nullptr, "", 'A', "AM"},
    {"Mode", nullptr, "", 'C', "CW"},
    {"Mode", nullptr, "", 'D', "DMR"},
    {"Mode", nullptr, "AM", 'F', "FM"},
    {"Mode", nullptr, "", 'L', "LSB"},
    {"Mode", nullptr, "", 'N', "FM"},
    {"Mode", nullptr, "", 'P', "P-25"},
    {"Mode", nullptr, "", 'T', "AUTO/FM"},
    {"Mode", nullptr, "", 'U', "USB"},
    {"Mode", nullptr, "", 'Y', "YAES"},
    {"Mode", nullptr, "FM", 'W', "FM"},
    {"Mode", nullptr, "FM", 'S', "FM"},
    {"Mode", nullptr, "FM", 'M', "FM"},
    {"Mode", nullptr, "FM", 'O', "FM"},
    {"Mode", nullptr, "", kKeySpace, ""},
    {"Mode", nullptr, "FM", kKeyDown, "FM"},
    // On/Off columns.
    {"Pass", nullptr, "", 'N', "On"},
    {"Pass", nullptr, "Off", '1', "On"},
    {"Pass", nullptr, "Off", kKeyNumpad1, "On"},
    {"Pass", nullptr, "On", 'F', "Off"},
    {"Pass", nullptr, "On", '0', "Off"},
    {"Pass", nullptr, "On", kKeyNumpad0, "Off"},
    {"Pass", nullptr, "", kKeySpace, "On"},
    {"Pass", nullptr, "On", kKeySpace, "Off"},
    {"Pass", nullptr, "Off", kKeySpace, "On"},
    {"Pass", nullptr, "On", 'N', "On"},
    {"Voice Sql", nullptr, "", kKeySpace, "On"},
    {"Voice Sql", nullptr, "On", 'F', "Off"},
    // "IF Bandwidth": only what the list of the row's mode offers.
    {"IF Bandwidth", "FM", "", '6', "6 kHz"},
    {"IF Bandwidth", "FM", "", 'N', "6 kHz"},
    {"IF Bandwidth", "FM", "", 'W', "100 kHz"},
    {"IF Bandwidth", nullptr, "", 'W', "100 kHz"},
    {"IF Bandwidth", "FM", "", '1', ""}, // "1 kHz" is no bandwidth of the receiver
    {"IF Bandwidth", "FM", "", '3', ""}, // nor is "3 kHz"
    {"IF Bandwidth", "FM", "", '2', ""}, // "200 Hz" is for CW only
    {"IF Bandwidth", "CW", "", '2', "200 Hz"},
    {"IF Bandwidth", "CW", "", '5', "500 Hz"},
    {"IF Bandwidth", "AM", "8 kHz", '6', "8 kHz"},
    {"IF Bandwidth", "DMR", "", 'W', ""},
    // "Attenuator": the receiver's settings; no "On".
    {"Attenuator", nullptr, "", '1', "-10 dB"},
    {"Attenuator", nullptr, "", kKeyOemMinus, "-10 dB"},
    {"Attenuator", nullptr, "-10 dB", '0', "0 dB"},
    {"Attenuator", nullptr, "", 'R', "RF Amp"},
    {"Attenuator", nullptr, "0 dB", 'A', "0 dB"},
    {"Attenuator", nullptr, "0 dB", 'N', "0 dB"},
    {"Attenuator", nullptr, "", kKeySpace, ""},
    {"Attenuator", nullptr, "On", kKeySpace, "On"},
    // "SQ Mode": the model's three values.
    {"SQ Mode", nullptr, "", 'A', "All"},
    {"SQ Mode", nullptr, "", 'C', "CTCSS"},
    {"SQ Mode", nullptr, "", 'T', "CTCSS"},
    {"SQ Mode", nullptr, "", 'D', "DCS"},
    {"SQ Mode", nullptr, "All", 'N', "All"}, // "None"
    {"SQ Mode", nullptr, "All", 'P', "All"}, // "P25"
    {"SQ Mode", nullptr, "All", 'S', "All"}, // "Search"
    // Tone and code columns.
    {"CTCSS", nullptr, "", 'S', "Search"},
    {"DCS", nullptr, "", 'S', "Search"},
    {"P25NAC", nullptr, "", 'S', "Search"},
    {"DMR Color", nullptr, "", '7', "7"},
    {"DMR Color", nullptr, "", 'B', "11"},
    {"NXDN", nullptr, "", 'F', "15"},
    {"NXDN", nullptr, "", '0', "0"},
    {"DMR Slot", nullptr, "", 'A', "1+2"},
    {"DMR Slot", nullptr, "1+2", '2', "2"},
    {"Tetra Slot", nullptr, "", 'A', "Auto"},
    {"Tetra Slot", nullptr, "", '4', "4"},
    {"Tetra Slot", nullptr, "", '5', ""},
    // Receiver settings.
    {"Squelch", nullptr, "", 'U', "Auto"},
    {"Squelch", nullptr, "", 'N', "Noise"},
    {"Squelch", nullptr, "", 'L', "Level"},
    {"AGC", nullptr, "", 'S', "Slow"},
    {"AGC", nullptr, "", 'M', "Medium"},
    {"AGC", nullptr, "", 'F', "Fast"},
    {"AGC", nullptr, "", 'A', "Manual"},
    {"Notch", nullptr, "", 'H', "High"},
    {"NR", nullptr, "", 'L', "Low"},
    {"NR", nullptr, "Low", 'M', "Medium"},
    // Columns without hot keys.
    {"Step", nullptr, "12.50", '5', "12.50"},
    {"Offset", nullptr, "", 'N', ""},
    {"RF Gain", nullptr, "", 'M', ""},
    {"Frequency", nullptr, "146.5200", 'F', "146.5200"},
    {"Alpha Tag", nullptr, "FIRE", 'A', "FIRE"},
};

// Every case reuses row 1. Mode is written before the target cell, because the target may be Mode
// itself and must end up holding "before".
TEST_F(HotKeys, Model101KeysWriteOnlyValuesTheColumnOffersAndMarkTheChange) {
    for (const KeyCase& c : kModel101Keys) {
        SCOPED_TRACE(QStringLiteral("%1, mode %2, \"%3\", key %4")
                         .arg(c.caption, c.mode ? c.mode : "-", c.before)
                         .arg(c.key)
                         .toStdString());
        // A null mode becomes an empty string, so the row's mode from the previous case is
        // cleared.
        grid->setTextMatrix(1, col("Mode"), QString::fromLatin1(c.mode));
        at(1, c.caption, QString::fromLatin1(c.before));
        // Cleared per case so the check below sees only this key's effect.
        g_doc_modified = 0;
        handle_grid_key(grid, c.key, 0);
        EXPECT_EQ(cell(1, c.caption), QString::fromLatin1(c.after));
        // The flag is 1 only when the text really changed: Pass "Off" with '1' becomes "On" and
        // gives 1; Pass "On" with 'N' stays "On" and gives 0.
        EXPECT_EQ(g_doc_modified, QString::fromLatin1(c.after) != c.before ? 1 : 0);
        // The grid's FillStyle is expected to be 0 after every key.
        EXPECT_EQ(grid->FillStyle(), 0);
    }
}

// Rows 1 and 3 are "On" and row 2 is empty. The first Space turns all three to "Off", since the
// value comes from the active "On" cell of row 1; the second Space turns them all to "On".
TEST_F(HotKeys, ShownGridSpaceTogglesEverySelectedPassCell) {
    grid->KeyDown = [this](int& key, int shift) { handle_grid_key(grid, key, shift); };
    form->show();
    grid->show();
    grid->setFocus();
    // Key clicks only reach the grid once the window is exposed; if that times out, the test stops
    // here.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    const int pass = col("Pass");
    grid->setTextMatrix(1, pass, QStringLiteral("On"));
    grid->setTextMatrix(3, pass, QStringLiteral("On"));
    select(grid, 1, pass, 3, pass);

    QTest::keyClick(grid, Qt::Key_Space);
    EXPECT_EQ(QStringList({cell(1, "Pass"), cell(2, "Pass"), cell(3, "Pass")}),
              QStringList({"Off", "Off", "Off"}));
    EXPECT_EQ(g_doc_modified, 1);
    QTest::keyClick(grid, Qt::Key_Space);
    EXPECT_EQ(QStringList({cell(1, "Pass"), cell(2, "Pass"), cell(3, "Pass")}),
              QStringList({"On", "On", "On"}));
    EXPECT_EQ(cell(4, "Pass"), "");
}

// The active line is row 3. Ctrl+U swaps it with row 2 and moves the cursor to row 2. Ctrl+D then
// swaps it back down to row 3 and follows it.
TEST_F(HotKeys, ShownGridCtrlUAndCtrlDShiftTheLine) {
    grid->KeyDown = [this](int& key, int shift) { handle_grid_key(grid, key, shift); };
    form->show();
    grid->show();
    grid->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    // line(grid, r) joins the row's cells with '|'. In the checks below its first fields are the
    // frequency, the tag and the mode.
    put(grid, 2, "145.0000", "TWO");
    put(grid, 3, "146.0000", "THREE");
    at(3, "Mode", QStringLiteral("FM"));

    QTest::keyClick(grid, Qt::Key_U, Qt::ControlModifier);
    EXPECT_EQ(line(grid, 2).section(u'|', 0, 2), "146.0000|THREE|FM");
    EXPECT_EQ(line(grid, 3).section(u'|', 0, 1), "145.0000|TWO");
    EXPECT_EQ(grid->Row(), 2);
    EXPECT_EQ(g_doc_modified, 1);

    QTest::keyClick(grid, Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(line(grid, 3).section(u'|', 0, 2), "146.0000|THREE|FM");
    EXPECT_EQ(grid->Row(), 3);
    // Ctrl+U is no "U" for the cell's column.
    EXPECT_EQ(cell(3, "Mode"), "FM");
}

// A key's value is written only into selected cells whose column offers it. The active cell alone
// decides whether the key has a value at all.
TEST_F(HotKeys, ASelectionTakesTheValueOnlyWhereItsColumnOffersIt) {
    const int pass = col("Pass");
    const int ifbw = col("IF Bandwidth");
    // Pass and IF Bandwidth selected: Space toggles the Pass cells only.
    for (int r = 1; r <= 2; ++r) {
        grid->setTextMatrix(r, pass, QStringLiteral("On"));
        grid->setTextMatrix(r, ifbw, QStringLiteral("6 kHz"));
    }
    // The block spans Pass to IF Bandwidth on rows 1 and 2, with row 1's Pass active. Space means
    // "On" to "Off", and IF Bandwidth has no such value, so it keeps "6 kHz".
    select(grid, 1, pass, 2, ifbw);
    handle_grid_key(grid, kKeySpace, 0);
    EXPECT_EQ(QStringList({cell(1, "Pass"), cell(2, "Pass"), cell(1, "IF Bandwidth"),
                           cell(2, "IF Bandwidth")}),
              QStringList({"Off", "Off", "6 kHz", "6 kHz"}));

    // Mode and Step selected: a mode never lands in the Step column, nor in a
    // text column.
    select(grid, 4, col("Mode"), 4, col("Step"));
    // 'F' gives FM in the Mode cell. The Step cell of the same selection is left empty.
    handle_grid_key(grid, 'F', 0);
    EXPECT_EQ(cell(4, "Mode"), "FM");
    EXPECT_EQ(cell(4, "Step"), "");
    // Col is moved to Mode and ColSel back to Alpha Tag, so the active cell is Mode's. 'A' is read
    // as AM, and the Alpha Tag text column takes nothing.
    select(grid, 5, col("Alpha Tag"), 5, col("Mode"));
    grid->setCol(col("Mode"));
    grid->setColSel(col("Alpha Tag"));
    grid->setRowSel(5);
    handle_grid_key(grid, 'A', 0);
    EXPECT_EQ(cell(5, "Mode"), "AM");
    EXPECT_EQ(cell(5, "Alpha Tag"), "");

    // IF Bandwidth of a CW row and an FM row: each row's own list decides.
    grid->setTextMatrix(6, col("Mode"), QStringLiteral("CW"));
    grid->setTextMatrix(7, col("Mode"), QStringLiteral("FM"));
    select(grid, 6, ifbw, 7, ifbw);
    // Each row's mode picks its own list: the CW row takes "200 Hz", while the FM list has no "200
    // Hz", so row 7 stays empty.
    handle_grid_key(grid, '2', 0);
    EXPECT_EQ(cell(6, "IF Bandwidth"), "200 Hz");
    EXPECT_EQ(cell(7, "IF Bandwidth"), "");
    // The active cell decides whether the key has a value at all.
    select(grid, 7, ifbw, 6, ifbw);
    g_doc_modified = 0;
    handle_grid_key(grid, '5', 0);
    EXPECT_EQ(cell(6, "IF Bandwidth"), "200 Hz");
    EXPECT_EQ(g_doc_modified, 0);
}

// Ctrl+C and Alt+Insert leave the cell alone, while Shift+A still writes AM.
TEST_F(HotKeys, IgnoredKeysAndTheMissingGrid) {
    at(1, "Mode", QStringLiteral("FM"));
    handle_grid_key(grid, 'C', kCtrlMask);
    handle_grid_key(grid, kKeyInsert, kAltMask);
    EXPECT_EQ(cell(1, "Mode"), "FM");
    // Shift does not change what a letter means.
    handle_grid_key(grid, 'A', kShiftMask);
    EXPECT_EQ(cell(1, "Mode"), "AM");

    // With no grid the key is not applied, and a guard line is logged instead.
    handle_grid_key(nullptr, 'A', 0);
    EXPECT_EQ(last_guard(), "g_r_elines no_invoer");
    const int lines = form->List5->count();
    // A Ctrl combination adds no guard line even when the grid is null.
    handle_grid_key(nullptr, 'C', kCtrlMask);
    EXPECT_EQ(form->List5->count(), lines);
}

// --- the other model codes -------------------------------------------------------

struct ValueCase {
    // Copied into g_model_code before the lookup, because the same caption and key can give
    // different values per model: Delay Time '1' gives "10" under 245 and "1" under 260.
    int model;
    const char* caption;
    const char* cell;
    int key;
    const char* value; // null: no rule fires
};

// Each row is one direct hot_key_value lookup. The cell text matters for toggles: DTCS Polarity
// "Normal" with Space gives "Reverse", an empty cell gives "Normal", and Antenna "ANT 2" with
// Space finds nothing.
const ValueCase kOtherModelValues[] = {
    {96, "Step Adjust", "2.5", kKeyDelete, "Off"},
    {96, "IF Bandwidth", "", '1', "1 kHz"},
    {96, "Antenna", "", kKeySpace, "ANT 1"},
    {96, "Antenna", "ANT 2", kKeySpace, nullptr},
    {96, "Antenna", "", '3', "ANT 3"},
    {96, "RF-Gain", "", 'M', "RFGMAX"},
    {96, "RF-Gain", "", '7', "RFG7"},
    {96, "ColorCode", "", 'S', "Srch"},
    {96, "DMR Tslot", "", 'A', "Any"},
    {96, "SQL Type", "", 'N', "NAC"},
    {96, "DTCS Polarity", "Normal", kKeySpace, "Reverse"},
    {96, "DTCS Polarity", "", kKeySpace, "Normal"},
    {96, "DTCS Polarity", "", 'R', "Reverse"},
    {96, "Duplex", "", kKeyOemPlus, "+Duplex"},
    {96, "Duplex", "", kKeyAdd, "+Duplex"},
    {96, "Duplex", "", kKeySubtract, "-Duplex"},
    {96, "Tone", "", 'V', nullptr},
    {1020, "Tone", "", 'V', "VSC"},
    {96, "Tone", "", 'O', "Off"},
    {96, "Skip", "", 'P', "PSkip"},
    {96, "Volume Offset", "2", kKeyOemMinus, "-2"},
    {96, "Volume Offset", "", kKeySubtract, "-1"},
    {96, "Alert Light", "", 'M', "Magenta"},
    {96, "Alert Pattern", "", '1', "On"},
    {96, "AudioType", "", 'L', "All"},
    {96, "Alert Tone", "On", kKeySpace, nullptr},
    {96, "Alert Level", "", '0', "10"},
    {96, "Primary", "Yes", kKeySpace, ""},
    {96, "Primary", "", kKeySpace, "Yes"},
    {96, "Check All CC", "", 'M', "Yes"},
    {96, "System Type", "", 'E', "EDACS STANDARD"},
    {96, "Type", "", 'S', "Public Safety"},
    {96, "SRVC", "", 'G', "FRS/GMRS/MURS"},
    {96, "LED Color", "", kKeyNumpad5, "5"},
    {96, "LED Color", "", '8', nullptr},
    {96, "Search Dir", "", 'D', "Down"},
    {96, "TType", "", 'P', "Private"},
    {96, "Multi-Site", "", '0', "Off"},
    {96, "SearchMode", "", 'U', "AUTO"},
    {96, "PL/DPL", "", 'S', "Search"},
    {96, "Backlight", "", 'F', "Flash"},
    {96, "LED Mode", "", 'S', "Solid"},
    {96, "T-Tables", "", 'C', "Custom"},
    {96, "Digital Waiting", "", '3', "300"},
    {96, "Digital Waiting", "", kKeyNumpad3, nullptr},
    {96, "Talkgroup", "", kKeyNumpad9, "i00000"},
    {245, "Talkgroup", "", 'I', nullptr},
    // "Delay Time": the model decides.
    {245, "Delay Time", "", '1', "10"},
    {245, "Delay Time", "10", kKeyOemMinus, "-10"},
    {260, "Delay Time", "", '1', "1"},
    {260, "Delay Time", "", 'T', "10"},
    {260, "Delay Time", "", '3', "30"},
    {125, "Delay Time", "", '3', "3"},
    {96, "Delay Time", "", kKeyAdd, "2"},
    {96, "Delay Time", "5", kKeySubtract, "-5"},
    // "SQ Mode".
    {245, "SQ Mode", "", 'F', "All"},
    {96, "SQ Mode", "", 'F', "None"},
    {260, "SQ Mode", "", 'P', "Digital"},
    {260, "SQ Mode", "", 'A', "Analog"},
    {245, "SQ Mode", "", 'S', nullptr},
    {96, "SQ Mode", "", 'R', "RAN"},
    // On/Off columns and "Attenuator".
    {96, "Attenuator", "", 'A', "On"},
    {5001, "Attenuator", "", 'A', "RF Amp"},
    {5001, "Attenuator", "", 'U', "Auto"},
    {5001, "Attenuator", "", '2', "-0 dB"},
    {96, "Attenuator", "", '1', nullptr},
    {96, "RF Amplifier", "", 'R', "On"},
    {96, "LockOut", "", 'L', "On"},
    {96, "Delay", "", 'D', "On"},
    {96, "Priority", "", 'P', "On"},
    {96, "Record", "", 'P', nullptr},
    {96, "Skywarn", "On", 'F', "Off"},
};

// found is set true before every call, so a false result shows the lookup itself reported no rule.
// The value is compared only when a rule must fire.
TEST_F(HotKeys, OtherModelKeyValues) {
    for (const ValueCase& c : kOtherModelValues) {
        SCOPED_TRACE(QStringLiteral("model %1 %2 \"%3\" key %4")
                         .arg(c.model)
                         .arg(c.caption, c.cell)
                         .arg(c.key)
                         .toStdString());
        g_model_code = c.model;
        bool found = true;
        const QString value = hot_key_value(c.caption, c.key, c.cell, found);
        EXPECT_EQ(found, c.value != nullptr);
        if (c.value) {
            EXPECT_EQ(value, QString::fromLatin1(c.value));
        }
    }
}

// The four flags are copied into g_has_mode_nfm, g_has_mode_p25, g_has_mode_ctcss and
// g_has_trunking. Together with the model, they decide what a Mode key means.
struct ModeCase {
    int model;
    bool nfm, p25, ctcss, trunking;
    int key;
    const char* value;
};

TEST_F(HotKeys, ModeKeysFollowTheModelsFlags) {
    // 'F' gives FM under 1031 and 5001, NFM under 200, P25 under 1500, and FM/P25 under 96 with
    // the P25 flag. 'M' gives MOT only with trunking set.
    const ModeCase cases[] = {
        {1031, true, false, false, false, 'N', "FM-N"},
        {1031, true, false, false, false, 'F', "FM"},
        {1031, true, false, false, false, 'P', "FM-N"},
        {200, true, false, false, false, 'F', "NFM"},
        {5001, true, false, false, false, 'F', "FM"},
        {1500, false, true, false, false, 'F', "P25"},
        {96, false, true, false, false, 'F', "FM/P25"},
        {396, false, true, false, false, 'P', nullptr},
        {260, false, false, false, false, 'X', "AUTO"},
        {96, false, false, true, false, 'C', "CTCSS"},
        {260, false, false, true, false, 'C', "CW"},
        {96, false, false, false, true, 'M', "MOT"},
        {96, false, false, false, false, 'M', nullptr},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(
            QStringLiteral("model %1 key %2").arg(c.model).arg(QChar(c.key)).toStdString());
        g_model_code = c.model;
        g_has_mode_nfm = c.nfm;
        g_has_mode_p25 = c.p25;
        g_has_mode_ctcss = c.ctcss;
        g_has_trunking = c.trunking;
        bool found = true;
        const QString value = hot_key_value(QStringLiteral("Mode"), c.key, QString(), found);
        EXPECT_EQ(found, c.value != nullptr);
        if (c.value) {
            EXPECT_EQ(value, QString::fromLatin1(c.value));
        }
    }
    g_has_mode_ctcss = false;
    g_has_trunking = false;
}

// A grid of the other models' columns, with the data rows given.
class OtherModelGrid : public HotKeys {
protected:
    // Switches to model 96 and makes columns 1 to 5 Type, Priority, Service Type, Scan Lists and
    // Groups, each with a nonzero width and every data cell emptied; column 0 keeps its content.
    void SetUp() override {
        HotKeys::SetUp();
        g_model_code = 96;
        grid->setCols(6);
        for (int c = 1; c < 6; ++c)
            grid->setColWidth(c, 1000);
        const char* captions[] = {"Type", "Priority", "Service Type", "Scan Lists", "Groups"};
        for (int c = 0; c < 5; ++c)
            grid->setTextMatrix(0, c + 1, QString::fromLatin1(captions[c]));
        for (int r = 1; r < grid->Rows(); ++r)
            for (int c = 1; c < 6; ++c)
                grid->setTextMatrix(r, c, QString());
    }
};

// Under model 96, setting row 9's Priority to "On" clears row 5's "On", leaving one channel with
// priority. Under model 260, both rows keep "On".
TEST_F(OtherModelGrid, PriorityKeepsOneChannelExceptForModel260) {
    for (const int model : {96, 260}) {
        g_model_code = model;
        at(5, "Priority", QStringLiteral("On"));
        at(9, "Priority", QString());
        handle_grid_key(grid, 'N', 0);
        EXPECT_EQ(cell(9, "Priority"), "On");
        EXPECT_EQ(cell(5, "Priority"), model == 260 ? "On" : "") << model;
    }
}

// A repeated letter moves on to the next tag starting with it: 'F' three times gives Federal, Fire
// Dispatch, Fire-Tac. From Aircraft, minus gives Transportation, plus returns to Aircraft, Space
// gives Business, and 'U' leaves Business as it is.
TEST_F(OtherModelGrid, ServiceTypeCyclesThroughTheFirst28Tags) {
    struct Step {
        int key;
        const char* value;
    };
    const Step steps[] = {
        {'F', "Federal"},
        {'F', "Fire Dispatch"},
        {'F', "Fire-Tac"},
        {'A', "Aircraft"},
        {kKeySubtract, "Transportation"},
        {kKeyAdd, "Aircraft"},
        {kKeySpace, "Business"},
        {'U', "Business"},
    };
    at(1, "Service Type", QString());
    for (const Step& s : steps) {
        handle_grid_key(grid, s.key, 0);
        EXPECT_EQ(cell(1, "Service Type"), s.value) << s.key;
    }
    // Entering a cell starts the letter's search again.
    g_last_hot_letter = 0;
    handle_grid_key(grid, 'F', 0);
    handle_grid_key(grid, 'F', 0);
    // Without this reset, the third 'F' would give Fire-Tac; after it, the search starts again at
    // Federal.
    g_last_hot_letter = 0;
    handle_grid_key(grid, 'F', 0);
    EXPECT_EQ(cell(1, "Service Type"), "Federal");
}

// Both columns hold numbers, each written after a '-', and a key toggles one number. For "-1-3",
// '3' removes 3, giving "-1", and numpad 2 inserts 2 in order, giving "-1-2-3". Here 'Q' adds 11,
// '0' adds 10 and 'P' gives 20. For Groups, which numbers are accepted depends on the row's Type
// in column 1.
TEST_F(OtherModelGrid, MembershipKeysSwitchNumberedEntries) {
    struct Case {
        const char* caption;
        const char* kind; // column 1 of the row
        const char* before;
        int key;
        const char* after;
    };
    const Case cases[] = {
        {"Scan Lists", "", "-1-3", '3', "-1"},
        {"Scan Lists", "", "-1-3", 'Q', "-1-3-11"},
        {"Scan Lists", "", "-1-3", '0', "-1-3-10"},
        {"Scan Lists", "", "-1-3", kKeyNumpad2, "-1-2-3"},
        {"Scan Lists", "", "", 'P', "-20"},
        {"Scan Lists", "", "-3-1", 'Z', "-3-1"},
        {"Scan Lists", "", "-1-25", '2', "-1-25"}, // a list the keys cannot rebuild
        {"Groups", "Public Safety", "-1", '2', "-1-2"},
        {"Groups", "Public Safety", "-1", '5', "-1"},
        {"Groups", "Amateur", "-6", '6', ""},
        {"Groups", "Aircraft", "", '0', "-0"},
        {"Groups", "All Bands", "", '1', ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(
            QStringLiteral("%1 %2 key %3").arg(c.caption, c.before).arg(c.key).toStdString());
        grid->setTextMatrix(2, 1, QString::fromLatin1(c.kind));
        at(2, c.caption, QString::fromLatin1(c.before));
        handle_grid_key(grid, c.key, 0);
        EXPECT_EQ(cell(2, c.caption), QString::fromLatin1(c.after));
    }
}

// Column 1 is renamed so that a "Bank Group" column exists. A letter is written only when it is
// one of g_bank_group_names: 'B' is written, and 'Q' leaves "B".
TEST_F(OtherModelGrid, BankGroupTakesALetterOfTheModelsGroups) {
    grid->setTextMatrix(0, 1, QStringLiteral("Bank Group"));
    g_bank_group_names = {"A", "B", "C"};
    at(1, "Bank Group", QString());
    handle_grid_key(grid, 'B', 0);
    EXPECT_EQ(cell(1, "Bank Group"), "B");
    handle_grid_key(grid, 'Q', 0);
    EXPECT_EQ(cell(1, "Bank Group"), "B");
}

// --- cursor movers ------------------------------------------------------------------

enum Mover { Down, Up, NextCell, NextColumn };

// Down stops at row 50 and before zero-height rows, and Up stops at row 1. next_cell goes to the
// next row in the same column, or to column 1 when leaving column 22, and stays put on row 50 or
// above hidden rows. next_column skips hidden column 4, stops at 22 and does not move on row 50.
TEST_F(HotKeys, CursorMovers) {
    struct Case {
        Mover mover;
        int hidden_from; // rows hidden_from..50 have height 0 (0: none)
        int row, col;
        int to_row, to_col;
    };
    // Column 4 ("Step") is hidden; the last column is 22.
    const Case cases[] = {
        {Down, 0, 2, 3, 3, 3},         {Down, 0, 50, 3, 50, 3},       {Down, 31, 30, 3, 30, 3},
        {Up, 0, 3, 2, 2, 2},           {Up, 0, 1, 2, 1, 2},           {NextCell, 0, 4, 22, 5, 1},
        {NextCell, 0, 4, 3, 5, 3},     {NextCell, 0, 50, 22, 50, 22}, {NextCell, 31, 30, 5, 30, 5},
        {NextColumn, 0, 4, 3, 4, 5},   {NextColumn, 0, 4, 21, 4, 22}, {NextColumn, 0, 4, 22, 4, 22},
        {NextColumn, 0, 50, 3, 50, 3},
    };
    // A zero width hides Step, so next_column from column 3 lands on 5.
    grid->setColWidth(col("Step"), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(
            QStringLiteral("mover %1 from %2,%3").arg(c.mover).arg(c.row).arg(c.col).toStdString());
        for (int r = 1; r < grid->Rows(); ++r)
            grid->setRowHeight(r, c.hidden_from && r >= c.hidden_from ? 0 : 240);
        select(grid, c.row, c.col, c.row, c.col);
        switch (c.mover) {
        case Down:
            incr_celld(grid);
            break;
        case Up:
            move_cell_up(grid);
            break;
        case NextCell:
            next_cell();
            break;
        case NextColumn:
            next_column();
            break;
        }
        EXPECT_EQ(grid->Row(), c.to_row);
        EXPECT_EQ(grid->Col(), c.to_col);
    }
}

// Down passes over rows 4 and 5, which have height 0, and lands on 6. Up from 6 lands on hidden
// row 5.
TEST_F(HotKeys, DownPassesOverHiddenRows) {
    grid->setRowHeight(4, 0);
    grid->setRowHeight(5, 0);
    select(grid, 3, 2, 3, 2);
    incr_celld(grid);
    EXPECT_EQ(grid->Row(), 6);
    move_cell_up(grid);
    EXPECT_EQ(grid->Row(), 5); // up does not pass over them
}

// Each grid-taking mover logs its own guard line for a null grid. With g_current_grid null,
// next_cell and next_column add no line.
TEST_F(HotKeys, MoversWithoutAGrid) {
    incr_celld(nullptr);
    EXPECT_EQ(last_guard(), "incr_celld no_invoer");
    move_cell_up(nullptr);
    EXPECT_EQ(last_guard(), "g_r_elines no_invoer");
    const int lines = form->List5->count();
    g_current_grid = nullptr;
    next_cell();
    next_column();
    EXPECT_EQ(form->List5->count(), lines);
}

} // namespace
