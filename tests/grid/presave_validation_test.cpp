#include "grid/presave_validation.h"

#include "captioned_grid.h"
#include "core/column_sets.h"
#include "core/model_state.h"
#include "grid/grid_layouts.h"
#include "mainwindow/frm_editor.h"
#include "mainwindow/main_state.h"
#include "platform/flex_grid.h"
#include "support/model101.h"

#include <QListWidget>
#include <QStringList>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace gridedit;

namespace {

using Cells = std::vector<std::pair<const char*, const char*>>;

// A valid model-101 channel: validation leaves every cell of it alone.
const Cells kChannel = {
    {"Frequency", "145.50000"}, {"Alpha Tag", "TOWER"}, {"Mode", "FM"},
    {"Step", "12.50"},          {"Pass", "Off"},        {"IF Bandwidth", "15 kHz"},
    {"SQ Mode", "CTCSS"},       {"CTCSS", "88.5"},      {"DCS", "023"},
    {"P25NAC", "293"},          {"DMR Color", "1"},     {"DMR Slot", ""},
    {"Tetra Slot", "Auto"},     {"NXDN", "12"},         {"Squelch", "3"},
    {"Voice Sql", "4"},         {"AGC", "FAST"},        {"Attenuator", "0 dB"},
    {"RF Gain", "7"},           {"Notch", "Off"},       {"NR", "LOW"},
    {"Offset", "+01: 5.000"},
};

// Model 101 as the start-up leaves it, a main window, and the model state
// these tests change given back afterwards.
class PresaveValidation : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::Model101::set_up();
        g_options[24].clear();
        form.reset(create_main_form());
        g_doc_modified = 0;
    }
    void TearDown() override {
        g_options = options_;
        g_has_search_banks = has_search_banks_;
        g_grid_column_count = column_count_;
    }

    FlexGrid* bank_grid() {
        auto* g = new FlexGrid(form.get());
        scanners::setup_channel_grid(g, 0);
        return g;
    }
    // Writes the cells into `row` by caption.
    static void put(FlexGrid* g, int row, const Cells& cells) {
        for (const auto& [caption, text] : cells) {
            const int col = column(g, caption);
            ASSERT_GT(col, 0) << caption;
            g->setTextMatrix(row, col, QString::fromLatin1(text));
        }
    }
    static int column(const FlexGrid* g, const char* caption) {
        for (int c = 1; c < g->Cols(); ++c)
            if (g->TextMatrix(0, c) == QLatin1String(caption)) return c;
        return -1;
    }
    // "caption=text" of every column of the row, joined by " | ".
    static std::string row_cells(const FlexGrid* g, int row) {
        QStringList out;
        for (int c = 1; c < g->Cols(); ++c)
            out << g->TextMatrix(0, c) + "=" + g->TextMatrix(row, c);
        return out.join(QStringLiteral(" | ")).toStdString();
    }

    testing_support::Model101 model101;
    std::unique_ptr<frm_editor> form;

private:
    std::array<QString, 51> options_ = g_options;
    bool has_search_banks_ = g_has_search_banks;
    int column_count_ = g_grid_column_count;
};

// Each case starts from the valid channel in row 1, changes some cells, and
// names the cells the validation must leave different; every other cell of
// the row must come out as it went in.
TEST_F(PresaveValidation, Model101RepairsEachColumnByItsRule) {
    struct Case {
        const char* name;
        Cells given;
        Cells repaired;
        int flag = 0;
        const char* option24 = "";
    };
    const Case cases[] = {
        {"a valid channel stays as it is", {}, {}},
        {"frequency normalised", {{"Frequency", "145.5"}}, {{"Frequency", "145.50000"}}},
        {"unknown mode", {{"Mode", "FMX"}}, {{"Mode", "AUTO/FM"}, {"IF Bandwidth", ""}}},
        {"unknown mode, flag -1",
         {{"Mode", "FMX"}},
         {{"Mode", "AUTO/FM"}, {"IF Bandwidth", ""}},
         -1},
        {"AUTO/FM takes no IF bandwidth", {{"Mode", "AUTO/FM"}}, {{"IF Bandwidth", ""}}},
        {"USB without IF", {{"Mode", "USB"}, {"IF Bandwidth", ""}}, {{"IF Bandwidth", "2.6 kHz"}}},
        {"USB keeps a valid IF", {{"Mode", "USB"}, {"IF Bandwidth", "6 kHz"}}, {}},
        {"LSB without IF", {{"Mode", "LSB"}, {"IF Bandwidth", ""}}, {{"IF Bandwidth", "2.6 kHz"}}},
        {"FM, invalid IF", {{"IF Bandwidth", "7 kHz"}}, {{"IF Bandwidth", "15 kHz"}}},
        {"AM without IF", {{"Mode", "AM"}, {"IF Bandwidth", ""}}, {{"IF Bandwidth", "8 kHz"}}},
        {"SAH without IF", {{"Mode", "SAH"}, {"IF Bandwidth", ""}}, {{"IF Bandwidth", "5.5 kHz"}}},
        {"CW without IF", {{"Mode", "CW"}, {"IF Bandwidth", ""}}, {{"IF Bandwidth", "500 Hz"}}},
        {"DMR without IF or slot",
         {{"Mode", "DMR"}, {"IF Bandwidth", ""}, {"DMR Slot", ""}},
         {{"DMR Slot", "1+2"}}},
        {"DMR keeps slot 2+1", {{"Mode", "DMR"}, {"DMR Slot", "2+1"}}, {}},
        {"DMR, invalid slot", {{"Mode", "DMR"}, {"DMR Slot", "3"}}, {{"DMR Slot", "1+2"}}},
        {"FM leaves the DMR slot", {{"DMR Slot", "3"}}, {}},
        {"step on the list", {{"Step", "12.5"}}, {}},
        {"step off the list", {{"Step", "13"}}, {{"Step", "005.000"}}},
        {"empty step", {{"Step", ""}}, {{"Step", "005.000"}}},
        {"pass in any case", {{"Pass", "on"}}, {}},
        {"pass not on or off", {{"Pass", "yes"}}, {{"Pass", ""}}},
        {"attenuator off the list", {{"Attenuator", "-20 dB"}}, {{"Attenuator", "0 dB"}}},
        {"attenuator, RF amp by default",
         {{"Attenuator", "-20 dB"}},
         {{"Attenuator", "RF Amp"}},
         0,
         "1"},
        {"DMR colour off", {{"DMR Color", "Off"}}, {}},
        {"DMR colour above 16", {{"DMR Color", "20"}}, {{"DMR Color", "16"}}},
        {"DMR colour no number", {{"DMR Color", "abc"}}, {{"DMR Color", "0"}}},
        {"DMR colour empty", {{"DMR Color", ""}}, {}},
        {"long tag", {{"Alpha Tag", "ABCDEFGHIJKLMNOP"}}, {{"Alpha Tag", "ABCDEFGHIJKL"}}},
        {"SQ mode off the list", {{"SQ Mode", "TONE"}}, {{"SQ Mode", ""}}},
        {"NAC beyond 4096", {{"P25NAC", "2000"}}, {{"P25NAC", ""}}},
        {"Tetra slot 5", {{"Tetra Slot", "5"}}, {{"Tetra Slot", ""}}},
        {"NXDN above 64", {{"NXDN", "70"}}, {{"NXDN", ""}}},
        {"AGC off the list", {{"AGC", "TURBO"}}, {{"AGC", ""}}},
        {"notch off the list", {{"Notch", "MAX"}}, {{"Notch", ""}}},
        {"free columns untouched",
         {{"Squelch", "xx"}, {"Voice Sql", "yy"}, {"RF Gain", "zz"}, {"NR", "?"}, {"Offset", "!"}},
         {}},
        {"tones untouched", {{"CTCSS", "12.3"}, {"DCS", "999"}}, {}},
        // A line without a frequency: only the rules of all rows and of
        // filled cells look at it.
        {"no frequency: pass not looked at",
         {{"Frequency", ""}, {"Pass", "x"}, {"Step", ""}, {"Mode", "FMX"}, {"Attenuator", ""}},
         {}},
        {"no frequency: tag, Tetra slot and SQ mode repaired",
         {{"Frequency", ""},
          {"Alpha Tag", "ABCDEFGHIJKLMNOP"},
          {"Tetra Slot", "5"},
          {"SQ Mode", "TONE"}},
         {{"Alpha Tag", "ABCDEFGHIJKL"}, {"Tetra Slot", ""}, {"SQ Mode", ""}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        g_options[24] = QString::fromLatin1(k.option24);
        FlexGrid* g = bank_grid();
        put(g, 1, kChannel);
        put(g, 1, k.given);
        // A second line in use below keeps the first one among the used rows
        // when its own frequency is empty.
        put(g, 3, kChannel);
        FlexGrid* want = bank_grid();
        put(want, 1, kChannel);
        put(want, 1, k.given);
        put(want, 1, k.repaired);
        put(want, 3, kChannel);

        validate_grid(g, k.flag);

        EXPECT_EQ(row_cells(g, 1), row_cells(want, 1));
        EXPECT_EQ(row_cells(g, 3), row_cells(want, 3));
    }
    // Repairs are not edits.
    EXPECT_EQ(g_doc_modified, 0);
}

// The mode and DMR-slot rules of the other model codes: each model's own
// default for a mode it cannot take, the flag for the models without one, and
// model 5001's AM below 25 MHz.
TEST_F(PresaveValidation, OtherModelsRepairModeAndSlotByTheirOwnDefaults) {
    struct Case {
        int model;
        int flag;
        const char* frequency;
        const char* mode;
        const char* slot;
        const char* mode_after;
        const char* slot_after;
    };
    const Case cases[] = {
        {160, 0, "146.0000", "XYZ", "1", "FM", "1"},
        {160, -1, "146.0000", "XYZ", "2", "XYZ", "2"},
        {96, -1, "146.0000", "XYZ", "", "FM/P25", "Any"},
        {260, 0, "146.0000", "XYZ", "1+2", "AUTO", "Any"},
        {125, 0, "146.0000", "XYZ", "1", "AUTO", "1"},
        {8200, 0, "146.0000", "XYZ", "", "NFM", "Any"},
        {5001, 0, "14.2000", "FM", "3", "AM", "1+2"},
        {5001, 0, "146.0000", "FM", "", "FM", "1+2"},
        {5001, 0, "14.2000", "USB", "2", "USB", "2"},
        // A row without a frequency is not in use.
        {160, 0, "", "XYZ", "", "XYZ", ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.model) + " " + k.mode + " flag " + std::to_string(k.flag));
        g_model_code = k.model;
        FlexGrid* g = captioned_grid(form.get(), {"Frequency", "Mode", "DMR Slot"}, 3);
        g->setTextMatrix(1, 1, QString::fromLatin1(k.frequency));
        g->setTextMatrix(1, 2, QString::fromLatin1(k.mode));
        g->setTextMatrix(1, 3, QString::fromLatin1(k.slot));
        g->setTextMatrix(2, 1, QStringLiteral("146.0000")); // keeps the grid in use
        validate_grid(g, k.flag);
        EXPECT_EQ(g->TextMatrix(1, 2), QString::fromLatin1(k.mode_after));
        EXPECT_EQ(g->TextMatrix(1, 3), QString::fromLatin1(k.slot_after));
    }
    g_model_code = 101;
    EXPECT_EQ(g_doc_modified, 0);
}

TEST_F(PresaveValidation, SearchRangeGridIsRepairedByTheSameRules) {
    auto* limits = new FlexGrid(form.get());
    scanners::setup_search_range_grid(limits);
    ASSERT_EQ(limits->Cols(), 8);
    put(limits, 1,
        {{"Start Frequency", "118"},
         {"Stop Frequency", "137"},
         {"Alpha Tag", "AIRBAND SEARCH"},
         {"Step", "8.33"},
         {"Mode", "XX"},
         {"IF Bandwidth", "15 kHz"},
         {"Attenuator", "-20 dB"}});
    put(limits, 2,
        {{"Start Frequency", "14.0"},
         {"Stop Frequency", "14.35"},
         {"Alpha Tag", "20 M"},
         {"Step", "4"},
         {"Mode", "USB"},
         {"IF Bandwidth", ""},
         {"Attenuator", "RF Amp"}});

    validate_grid(limits, 0);

    EXPECT_EQ(row_cells(limits, 1),
              "Start Frequency=118.00000 | Stop Frequency=137.00000 | Alpha Tag=AIRBAND SEAR | "
              "Step=8.33 | Mode=AUTO/FM | IF Bandwidth= | Attenuator=0 dB");
    EXPECT_EQ(row_cells(limits, 2),
              "Start Frequency=014.00000 | Stop Frequency=014.35000 | Alpha Tag=20 M | "
              "Step=005.000 | Mode=USB | IF Bandwidth=2.6 kHz | Attenuator=RF Amp");
    EXPECT_EQ(g_doc_modified, 0);
}

TEST_F(PresaveValidation, GridWithoutUsedLinesIsLeftAloneWithThePointer) {
    FlexGrid* g = bank_grid();
    put(g, 4, {{"Tetra Slot", "5"}, {"Step", "13"}, {"Alpha Tag", "ABCDEFGHIJKLMNOP"}});
    const std::string before = row_cells(g, 4);
    form->setCursor(Qt::CrossCursor);

    validate_grid(g, 0);
    EXPECT_EQ(row_cells(g, 4), before);
    EXPECT_EQ(form->cursor().shape(), Qt::CrossCursor);

    // With a line in use the pass runs, and ends with the default pointer.
    put(g, 1, kChannel);
    validate_grid(g, 0);
    EXPECT_EQ(g->TextMatrix(4, column(g, "Tetra Slot")), "");
    EXPECT_EQ(form->cursor().shape(), Qt::ArrowCursor);
    EXPECT_TRUE(g->Redraw());
}

// The count the save reports: values on view that were changed or emptied;
// a default in an empty cell and a column off view do not count.
TEST_F(PresaveValidation, CountsTheValuesOnViewItChanged) {
    FlexGrid* g = bank_grid();
    put(g, 1, kChannel);
    EXPECT_EQ(validate_grid(g, 0), 0) << "a valid channel";

    put(g, 1, {{"Mode", "NFM"}, {"Notch", "On"}});
    put(g, 2, {{"Frequency", "145.6"}, {"Mode", "FM"}});
    put(g, 3, {{"Frequency", "145.7"}, {"Mode", "FM"}, {"Attenuator", "-30 dB"}});
    g->setColWidth(column(g, "Attenuator"), 0);
    // Row 1: mode, its IF bandwidth and the notch; row 2: the frequency (its
    // empty step and IF bandwidth are filled); row 3: the frequency only.
    EXPECT_EQ(validate_grid(g, 0), 5);
    EXPECT_EQ(g->TextMatrix(1, column(g, "Mode")), "AUTO/FM");
    EXPECT_EQ(g->TextMatrix(2, column(g, "IF Bandwidth")), "15 kHz");
    EXPECT_EQ(g->TextMatrix(3, column(g, "Attenuator")), "0 dB");
    EXPECT_EQ(validate_grid(g, 0), 0) << "nothing left to change";
}

TEST_F(PresaveValidation, NoGridLeavesTheGuardLine) {
    form->List5->clear();
    validate_grid(nullptr, 0);
    ASSERT_EQ(form->List5->count(), 1);
    EXPECT_EQ(form->List5->item(0)->text().mid(8), "g_r_elines no_invoer");
}

} // namespace
