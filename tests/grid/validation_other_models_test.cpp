// Pre-save repairs of the captions that only the family's other model codes
// put into their grids, run through the validation frame on small captioned
// grids. Column 1 ("Key") decides which rows are in use.

#include "grid/presave_validation.h"

#include "captioned_grid.h"
#include "core/dv1_tables.h"
#include "core/model_state.h"
#include "support/model_state_guard.h"
#include "support/scripted_dialogs.h"

#include <QLocale>
#include <QStringList>
#include <QWidget>
#include <gtest/gtest.h>

#include <vector>

using namespace gridedit;

namespace {

// One parameterised case. It holds a label printed on failure, the model code, the captions placed
// after Key, and the data rows before and after validate_grid. A row whose Key cell is empty
// counts as unused.
struct RuleCase {
    const char* what;
    int model;
    QStringList captions;            // after "Key"
    std::vector<QStringList> before; // each row: key, then the cells
    std::vector<QStringList> after;
};

// Each case runs on a fresh fixture. TearDown restores g_options, g_step_list and the default
// locale copied by the member initializers.
class OtherModelRules : public ::testing::TestWithParam<RuleCase> {
protected:
    void TearDown() override {
        g_options = options_;
        g_step_list = steps_;
        QLocale::setDefault(locale_);
    }
    testing_support::ModelStateGuard guard;
    QWidget parent;

private:
    // Copied at construction, before a test writes g_options[7] or the step list.
    std::array<QString, 51> options_ = g_options;
    decltype(g_step_list) steps_ = g_step_list;
    QLocale locale_;
};

// Covers rows 1 to Rows()-1 and columns 1 to Cols()-1. The caption row and column 0 are left out,
// so Key is the first cell of each row.
std::vector<QStringList> rows_of(const FlexGrid* g) {
    std::vector<QStringList> out;
    for (int r = 1; r < g->Rows(); ++r) {
        QStringList row;
        for (int c = 1; c < g->Cols(); ++c)
            row << g->TextMatrix(r, c);
        out.push_back(row);
    }
    return out;
}

// Builds one data row per entry in before, with "Key" as the caption of column 1; before[r][k]
// goes to row r+1, column k+1.
FlexGrid* grid_with(QWidget* parent, const RuleCase& c) {
    FlexGrid* g = captioned_grid(parent, QStringList{"Key"} + c.captions, int(c.before.size()));
    for (int r = 0; r < int(c.before.size()); ++r)
        for (int k = 0; k < c.before[r].size(); ++k)
            g->setTextMatrix(r + 1, k + 1, c.before[r][k]);
    return g;
}

TEST_P(OtherModelRules, RepairTheirColumns) {
    const RuleCase& c = GetParam();
    // The set-up runs for the case's model, or 300 when it is 0; g_model_code is then set to the
    // case's model.
    testing_support::set_up_window_free_model(c.model == 0 ? 300 : c.model);
    g_model_code = c.model;
    // This is the value the Service Type fill writes. In "value lists and fills", used row 1's
    // empty Service Type becomes "Law Dispatch".
    g_options[7] = QStringLiteral("Law Dispatch");
    FlexGrid* g = grid_with(&parent, c);
    // Model 370's own modes are not part of this program: its mode rule asks.
    testing_support::ScriptedDialogs dialogs;
    // Only model 370 expects a message.
    if (c.model == 370) dialogs.expect_message(QStringLiteral("mode deffen"));
    validate_grid(g, 0);
    const std::vector<QStringList> got = rows_of(g);
    // Validation must keep the row count. A mismatching row is printed joined with "|".
    ASSERT_EQ(got.size(), c.after.size());
    for (std::size_t r = 0; r < got.size(); ++r)
        EXPECT_EQ(got[r], c.after[r])
            << c.what << ", row " << r + 1 << ": " << got[r].join('|').toStdString();
}

// The cases pin each rule's reach through the Key column. Car# under 300 turns "1200" into "999"
// and empties "-3", keeps "007" and "00", and leaves unused rows alone. Delay Time under 300 also
// fills unused rows: empty becomes "20", "0" becomes "1", "250" becomes "200" and "35.5x" becomes
// "35.5". TGID in used rows turns "70000" into "65535" and "-4" into "0", while the unused row
// keeps "70000". Under 5001 every Key cell holds "145.5", so all three rows count as used.
INSTANTIATE_TEST_SUITE_P(
    Rules, OtherModelRules,
    ::testing::Values(
        // Validator rules: used rows, all rows, and rows up to the last used one.
        RuleCase{"validators",
                 300,
                 {"Duplex", "Record", "AudioType", "Primary", "Fleetmap", "SQL Type", "Tone"},
                 {{"1", "zz", "zz", "zz", "zz", "zz", "zz", "zz"},
                  {"", "zz", "1", "zz", "zz", "zz", "zz", "zz"},
                  {"3", "-Duplex", "Off", "Digital", "Yes", "E1P2", "NAC", "TSQL"},
                  {"", "zz", "1", "zz", "Yes", "zz", "zz", "zz"}},
                 {{"1", "Simplex", "On", "All", "", "Type 2", "Off", ""},
                  {"", "zz", "On", "All", "", "Type 2", "zz", "zz"},
                  {"3", "-Duplex", "Off", "Digital", "Yes", "E1P2", "NAC", "TSQL"},
                  {"", "zz", "1", "All", "Yes", "Type 2", "zz", "zz"}}},
        RuleCase{"filter of 1500 and of others",
                 1500,
                 {"Filter"},
                 {{"1", "zz"}, {"", "zz"}},
                 {{"1", ""}, {"", "zz"}}},
        RuleCase{"filter has no rule elsewhere", 300, {"Filter"}, {{"1", "zz"}}, {{"1", "zz"}}},
        RuleCase{"delay time of 245",
                 245,
                 {"Delay Time"},
                 {{"1", "7"}, {"2", "30"}, {"", "7"}},
                 {{"1", "2"}, {"2", "30"}, {"", "7"}}},
        // Value lists and fills.
        RuleCase{"value lists and fills",
                 300,
                 {"DTCS Polarity", "Antenna", "Service Type", "Digital Waiting"},
                 {{"1", "zz", "ANT 5", "", ""},
                  {"", "zz", "ANT 5", "", ""},
                  {"3", "Reverse", "ANT 2", "Fire-Tac", "100"}},
                 {{"1", "Normal", "", "Law Dispatch", "400"},
                  {"", "zz", "", "", ""},
                  {"3", "Reverse", "ANT 2", "Fire-Tac", "100"}}},
        RuleCase{"digital waiting of 260", 260, {"Digital Waiting"}, {{"1", ""}}, {{"1", "600"}}},
        // Numeric rules with their edges.
        RuleCase{"car numbers",
                 300,
                 {"Car#"},
                 {{"1", "007"},
                  {"1", "0"},
                  {"1", "00"},
                  {"1", "12"},
                  {"1", "1200"},
                  {"1", "-3"},
                  {"", "05"},
                  {"", ""}},
                 {{"1", "007"},
                  {"1", "0"},
                  {"1", "00"},
                  {"1", "12"},
                  {"1", "999"},
                  {"1", ""},
                  {"", "05"},
                  {"", ""}}},
        RuleCase{"delay time of the others",
                 300,
                 {"Delay Time"},
                 {{"1", ""}, {"1", "0"}, {"1", "250"}, {"1", "35.5x"}, {"", ""}},
                 {{"1", "20"}, {"1", "1"}, {"1", "200"}, {"1", "35.5"}, {"", "20"}}},
        RuleCase{"thresholds, LCN, object ids, number tags",
                 300,
                 {"Threshold Low", "LCN", "Object-ID", "NumberTag", "Dwell"},
                 {{"1", "", "45", "2000", "-5", ""},
                  {"1", "120", "0", "", "abc", "300"},
                  {"1", "50", "7", "1852", "", "12"},
                  {"", "", "", "-1", "1500", "-4"}},
                 {{"1", "1", "30", "", "", "0"},
                  {"1", "99", "1", "0", "0", "200"},
                  {"1", "50", "7", "1852", "", "12"},
                  {"", "1", "1", "", "999", "0"}}},
        RuleCase{"talkgroup ids and unit ids in used and unused rows",
                 300,
                 {"TGID", "Unit ID", "Bank Channel", "Lo Chan:"},
                 {{"1", "70000", "123456789", "120", "12.7"},
                  {"", "70000", "-5", "-1", "70000"},
                  {"3", "-4", "-5", "", ""}},
                 {{"1", "65535", "99999999", "99", "12"},
                  {"", "70000", "-5", "0", "65535"},
                  {"3", "0", "0", "", ""}}},
        // A unit id that is no number is dropped; the columns to its right
        // are still repaired.
        RuleCase{"unit id that is no number",
                 300,
                 {"Unit ID", "Car#"},
                 {{"1", "12a", "1200"}, {"2", "1.5", "5"}},
                 {{"1", "", "999"}, {"2", "2", "5"}}},
        RuleCase{"cleaners",
                 300,
                 {"Talkgroup", "Scan Lists", "Latitude"},
                 {{"1", "I12-3x", "1,2;a", "95"}, {"", "ab", "", ""}},
                 {{"1", "i12-3", "12", "90"}, {"", "", "", ""}}},
        // Tone classes fill the squelch mode or the mode.
        RuleCase{"squelch codes fill SQ Mode",
                 300,
                 {"SQ Code", "SQ Mode"},
                 {{"1", "88.5", ""},
                  {"1", "xyz", ""},
                  {"1", "Search", ""},
                  {"1", "023", ""},
                  {"1", "88.5", "DCS"}},
                 {{"1", "88.5", "CTCSS"},
                  {"1", "", ""},
                  {"1", "Search", ""},
                  {"1", "023", "DCS"},
                  {"1", "88.5", "DCS"}}},
        // Rows without a key, so that the mode rule leaves the modes alone.
        RuleCase{"PL/DPL of 160",
                 160,
                 {"Mode", "PL/DPL"},
                 {{"", "", "023"},
                  {"", "", "88.5"},
                  {"", "", "zz"},
                  {"", "AM", "67.0"},
                  {"1", "FM", ""}},
                 {{"", "FM", "023"},
                  {"", "FM", "88.5"},
                  {"", "", ""},
                  {"", "AM", "67.0"},
                  {"1", "FM", ""}}},
        RuleCase{"PL/DPL of 370",
                 370,
                 {"Mode", "PL/DPL"},
                 {{"", "", "023"}, {"", "", "88.5"}, {"1", "FM", ""}},
                 {{"", "DCS", "023"}, {"", "FM", "88.5"}, {"1", "FM", ""}}},
        RuleCase{"PL/DPL of 300",
                 300,
                 {"Mode", "PL/DPL"},
                 {{"", "", "023"}, {"", "", "88.5"}, {"", "", "Search"}, {"1", "FM", ""}},
                 {{"", "DCS", "023"}, {"", "CTCSS", "88.5"}, {"", "", "Search"}, {"1", "FM", ""}}},
        RuleCase{"TSQL and DTCS keep their own class",
                 1006,
                 {"TSQL", "DTCS"},
                 {{"1", "88.5", "88.5"}, {"1", "023", "023"}},
                 {{"1", "88.5", ""}, {"1", "", "023"}}},
        // Model 260's squelch modes.
        RuleCase{"squelch modes of 260",
                 260,
                 {"SQ Mode", "SQ Code"},
                 {{"1", "", ""}, {"1", "Analog", "88.5"}, {"", "", ""}},
                 {{"1", "All", ""}, {"1", "Analog", "Search"}, {"", "", ""}}},
        // Model 5001 sets its third and fifth columns.
        RuleCase{"model 5001",
                 5001,
                 {"CTCSS", "Mode", "Name", "IF", "Voice Descrambler"},
                 {{"145.5", "Search", "FM", "", "", "0"},
                  {"145.5", "67.0", "AM", "", "", ""},
                  {"145.5", "", "AM", "", "", "7"}},
                 {{"145.5", "", "FM", "", "", "0"},
                  {"145.5", "67.0", "FM", "", "6 kHz", ""},
                  {"145.5", "", "FM", "", "6 kHz", "7"}}},
        RuleCase{"no 5001 rule elsewhere",
                 300,
                 {"Mode", "Voice Descrambler", "IF"},
                 {{"1", "AM", "7", ""}},
                 {{"1", "AM", "7", ""}}},
        RuleCase{"captions with no rule",
                 300,
                 {"FIPS Code", "Step Adjust"},
                 {{"1", "zz", "zz"}},
                 {{"1", "zz", "zz"}}}));

// Shares the fixture so its TearDown restores the step list and locale after these tests.
class OtherModelSteps : public OtherModelRules {};

TEST_F(OtherModelSteps, StepFmTakesTheListsSpellingOfAnEqualStep) {
    testing_support::set_up_window_free_model(300);
    g_model_code = 1030;
    // The step list is emptied except for its first two entries.
    g_step_list.fill(QString());
    g_step_list[0] = QStringLiteral("5.00");
    g_step_list[1] = QStringLiteral("12.50");
    FlexGrid* g = captioned_grid(&parent, {"Key", "Step FM", "Step SSB"}, 4);
    const std::vector<QStringList> before = {
        {"1", "12.5", "7"}, {"1", "12.50", ""}, {"1", "abc", "5"}, {"", "12.5", "7"}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c)
            g->setTextMatrix(r + 1, c + 1, before[r][c]);
    validate_grid(g, 0);
    // In Step FM, "12.5" equals the list's "12.50" and takes its spelling, and "abc" becomes
    // "5.0". In Step SSB, "7" and empty become "5.0" and "5" becomes "5.00". The unused fourth row
    // is untouched.
    EXPECT_EQ(rows_of(g), (std::vector<QStringList>{{"1", "12.50", "5.0"},
                                                    {"1", "12.50", "5.0"},
                                                    {"1", "5.0", "5.00"},
                                                    {"", "12.5", "7"}}));
}

TEST_F(OtherModelSteps, Model1031SnapsItsFourthColumnInTheLocalesNotation) {
    testing_support::set_up_window_free_model(300);
    g_model_code = 1031;
    g_step_list.fill(QString());
    g_step_list[0] = QStringLiteral("5.00");
    g_step_list[1] = QStringLiteral("12.50");
    // The German default locale writes decimals with a comma, so "12,5" below is read as 12.5.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    FlexGrid* g = captioned_grid(&parent, {"Key", "Mode", "Name", "Step"}, 3);
    const std::vector<QStringList> before = {
        {"1", "FM", "a", "12,5"}, {"1", "FM", "b", ""}, {"1", "FM", "c", "7"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            g->setTextMatrix(r + 1, c + 1, before[r][c]);
    validate_grid(g, 0);
    // "12,5" takes the list's spelling "12.50", the empty step becomes "5.00", and "7" becomes
    // "5.0".
    EXPECT_EQ(g->TextMatrix(1, 4), QStringLiteral("12.50"));
    EXPECT_EQ(g->TextMatrix(2, 4), QStringLiteral("5.00"));
    EXPECT_EQ(g->TextMatrix(3, 4), QStringLiteral("5.0"));
}

} // namespace
