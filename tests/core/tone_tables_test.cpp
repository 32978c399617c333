/*
 * Tests the CTCSS and DCS tables that the tabel loaders write into globals. The CTCSS contents
 * depend on g_model_code. The fixture sets the model before each load. TearDown restores the saved
 * model, clears the 8200 list and reloads the CTCSS and DCS tables, so later tests find the tables
 * as loaded for the saved model. Each case pairs an index with its expected text, and
 * g_ctcss_count is read after the load.
 */
#include "core/tone_tables.h"

#include "core/model_state.h"

#include <gtest/gtest.h>

namespace {

// Loads the tables as the start-up does for one model and puts the model code
// back afterwards.
class ToneTables : public ::testing::Test {
protected:
    // The model code must be restored before the reload, because load_ctcss_tones reads it.
    void TearDown() override {
        g_model_code = saved_model_;
        g_ctcss_tones_8200.clear();
        tabel::load_ctcss_tones();
        tabel::load_dcs_codes();
    }
    void load_for(int model) {
        g_model_code = model;
        tabel::load_ctcss_tones();
    }

private:
    // Set when the fixture is constructed, before any test body changes the model.
    int saved_model_ = g_model_code;
};

} // namespace

TEST_F(ToneTables, ToneListPerModel) {
    struct Case {
        int model;
        int count;
        // An expected "" marks an index past the count that the load must leave empty.
        std::vector<std::pair<int, const char*>> entries;
    } const cases[] = {
        {101,
         52,
         {{0, "Search"},
          {1, "60.0"},
          {2, "67.0"},
          {3, "69.3"},
          {19, "118.8"},
          {20, "120.0"},
          {21, "123.0"},
          {52, "254.1"},
          {53, ""},
          {99, "Search"}}},
        {5001, 52, {{1, "60.0"}, {20, "120.0"}, {52, "254.1"}, {99, "ALL"}}},
        {2300, 51, {{1, "60.0"}, {2, "67.0"}, {20, "123.0"}, {51, "254.1"}, {52, ""}, {99, ""}}},
        {1500, 51, {{1, "67.0"}, {2, "69.3"}, {3, "71.0"}, {4, "71.9"}, {51, "254.1"}, {99, ""}}},
        {96, 50, {{0, "Search"}, {1, "67.0"}, {50, "254.1"}, {51, ""}, {99, ""}}},
    };
    // Model 5001 puts "ALL" at entry 99, so loading it first shows that each later model's entry
    // 99 ("Search" or "") comes from its own load.
    load_for(5001); // a reload for another model must not keep this one's extras
    for (const auto& c : cases) {
        load_for(c.model);
        EXPECT_EQ(g_ctcss_count, c.count) << c.model;
        for (const auto& [index, tone] : c.entries)
            EXPECT_EQ(g_ctcss_tones[index], tone) << c.model << " entry " << index;
    }
}

TEST_F(ToneTables, TonesAscendUpToTheCount) {
    for (int model : {101, 2300, 1500, 96}) {
        load_for(model);
        // Starts at 2 so that entry 0 ("Search") is never compared. Each tone from 1 through the
        // count must be numerically above the previous one.
        for (int i = 2; i <= g_ctcss_count; ++i)
            EXPECT_LT(g_ctcss_tones[i - 1].toDouble(), g_ctcss_tones[i].toDouble())
                << model << " entry " << i;
    }
}

TEST_F(ToneTables, FullAndShortDcsLists) {
    // Blanking the table first lets the check at 105 show that the short loader did not write
    // there.
    g_dcs_codes.fill(QString());
    tabel::load_dcs_codes_short();
    EXPECT_EQ(g_dcs_codes[1], "023");
    EXPECT_EQ(g_dcs_codes[104], "754");
    EXPECT_EQ(g_dcs_codes[105], ""); // the short loader writes 1..104 only

    // The full list holds 112 codes, each of three digits and strictly ascending, and index 0
    // stays empty.
    tabel::load_dcs_codes();
    EXPECT_EQ(g_dcs_codes[0], "");
    EXPECT_EQ(g_dcs_codes[1], "006");
    EXPECT_EQ(g_dcs_codes[112], "754");
    for (int i = 1; i <= 112; ++i) {
        EXPECT_EQ(g_dcs_codes[i].size(), 3) << i;
        if (i > 1) {
            EXPECT_LT(g_dcs_codes[i - 1].toInt(), g_dcs_codes[i].toInt()) << i;
        }
    }
}

TEST_F(ToneTables, Model8200ListIsInTheReceiversOrder) {
    // Sized to 57 so that indexes 1 through 56 exist. The load leaves 2 and 56 empty and places
    // "Search" at 1.
    g_ctcss_tones_8200.assign(57, QString());
    tabel::load_ctcss_tones_8200();
    EXPECT_EQ(g_ctcss_tones_8200[1], "Search");
    EXPECT_EQ(g_ctcss_tones_8200[2], "");
    EXPECT_EQ(g_ctcss_tones_8200[6], "94.8");
    EXPECT_EQ(g_ctcss_tones_8200[31], "233.7");
    EXPECT_EQ(g_ctcss_tones_8200[55], "254.1");
    EXPECT_EQ(g_ctcss_tones_8200[56], "");
}

TEST_F(ToneTables, ToneCodeTable) {
    // For model 260 the tone codes 64 through 113 hold the 50 tones from 67.0 to 254.1. Codes 128
    // through 231 hold the 104 short DCS codes. Codes 232 through 239 hold the 8 codes the full
    // list adds, from "006" to "214". RAN texts sit at 4096 plus n.
    load_for(260);
    tabel::reload_tone_code_table();
    EXPECT_EQ(g_tone_code_table[63], "");
    EXPECT_EQ(g_tone_code_table[64], "67.0");
    EXPECT_EQ(g_tone_code_table[113], "254.1");
    EXPECT_EQ(g_tone_code_table[128], "023");
    EXPECT_EQ(g_tone_code_table[231], "754");
    EXPECT_EQ(g_tone_code_table[232], "006");
    EXPECT_EQ(g_tone_code_table[239], "214");
    EXPECT_EQ(g_tone_code_table[4096 + 63], "RAN 63");
    EXPECT_EQ(g_dcs_codes[1], "006"); // ends as the full list

    // fill_tone_code_table copies g_dcs_codes as they stand, so after the reload above the full
    // list starts at 128 with "006".
    load_for(125);
    tabel::fill_tone_code_table();
    EXPECT_EQ(g_tone_code_table[127], "Search");
    EXPECT_EQ(g_tone_code_table[128], "006"); // copied as loaded
    EXPECT_EQ(g_tone_code_table[232], "");
    EXPECT_EQ(g_tone_code_table[240], "None");
}

// Codes from 12288 give "Area=" plus the offset. Codes 4096 through 4999 give the offset as a
// number, so 4999 gives 903. Codes 8192 through 8299 give "RAN=" plus the offset. Boundary values
// such as 5000 and 8300, and 1, 0 or negative codes, give "Search".
TEST_F(ToneTables, SpecialSquelchCodeTexts) {
    struct Case {
        int code;
        const char* text;
    } const cases[] = {{12288, "Area=0"}, {12289, "Area=1"}, {4096, "0"},     {4100, "4"},
                       {4999, "903"},     {5000, "Search"},  {8195, "RAN=3"}, {8299, "RAN=107"},
                       {8300, "Search"},  {1, "Search"},     {0, "Search"},   {-5, "Search"}};
    for (const auto& c : cases)
        EXPECT_EQ(tabel::tone_code_text(c.code), c.text) << c.code;
}
