/*
 * Checks tabel::column_hint, which maps a column caption to a help text using the model globals.
 * g_model_code picks model-specific texts, g_has_mode_fm and g_has_mode_wfm shape the Mode hint,
 * and the role captions g_col_alpha, g_col_lockout and g_col_comments decide which captions get
 * role hints. Unknown captions come back as N/A followed by the caption. The fixture sets the DV1
 * values before each test and restores the earlier ones after.
 */
#include "core/column_hints.h"

#include "core/model_state.h"

#include <gtest/gtest.h>

namespace {

// Expected hint for on/off columns, shared by the Pass row and the renamed lockout column.
const QString kOnOff = "Select ON or OFF. You can use shortcuts 0 or F = OFF, 1 or N = ON. Use "
                       "double click or space bar to toggle data ON/OFF.";

// The model state the hints read, as the DV1 set-up leaves it; put back after.
class ColumnHints : public ::testing::Test {
protected:
    void SetUp() override {
        g_model_code = 101;
        g_has_mode_fm = true;
        g_has_mode_wfm = false;
        g_col_alpha = "Alpha Tag";
        g_col_lockout = "Pass";
        g_col_comments = "Comments";
        g_tag_len = 12;
    }
    void TearDown() override {
        g_model_code = model_;
        g_has_mode_fm = fm_;
        g_has_mode_wfm = wfm_;
        g_col_alpha = alpha_;
        g_col_lockout = lockout_;
        g_col_comments = comments_;
        g_tag_len = tag_len_;
    }

private:
    // These are initialised when gtest constructs the fixture, before SetUp overwrites the
    // globals, so they hold the values TearDown restores.
    int model_ = g_model_code;
    bool fm_ = g_has_mode_fm, wfm_ = g_has_mode_wfm;
    QString alpha_ = g_col_alpha, lockout_ = g_col_lockout, comments_ = g_col_comments;
    int tag_len_ = g_tag_len;
};

} // namespace

TEST_F(ColumnHints, EveryDv1ColumnHasAHint) {
    for (const char* caption :
         {"Frequency",  "Alpha Tag", "Mode",    "Step",      "Pass",      "IF Bandwidth",
          "SQ Mode",    "CTCSS",     "DCS",     "P25NAC",    "DMR Color", "DMR Slot",
          "Tetra Slot", "NXDN",      "Squelch", "Voice Sql", "AGC",       "Attenuator",
          "RF Gain",    "Notch",     "NR",      "Offset"}) {
        const QString hint = tabel::column_hint(caption);
        // Only the length and the absence of the N/A prefix are checked, so any real text passes.
        EXPECT_GT(hint.size(), 10) << caption;
        EXPECT_FALSE(hint.startsWith("N/A")) << caption;
    }
}

TEST_F(ColumnHints, GivenTextsForTheDv1) {
    struct Case {
        const char* caption;
        QString hint;
    } const cases[] = {
        {"Frequency", "Enter frequency, press enter or TAB to store frequency. Use escape to "
                      "restore original frequency."},
        {"Alpha Tag", "Enter alpha tag, 12 characters are stored. Press enter or TAB to store. "
                      "Use escape to restore original data. Use F2/double click to Edit."},
        {"Pass", kOnOff},
        {"SQ Mode", "Select subtone mode in analog mode, All, CTCSS or DCS or CTCSS-R (for DV3). "
                    "You can use shortcuts: C=CTCSS D=DCS or double click/F2 to edit data."},
        {"CTCSS", "Select subtone code, F2/double click to edit. Use S for Search mode."},
        {"DCS", "Select subtone code, F2/double click to edit. Use S for Search mode."},
        {"Mode", "Select receive mode, you can use shortcuts, for example: A=AM, F=FM etc."},
        {"RF Gain", "set RG gain 0-99, also set AGC to manual"},
        {"Bankname", "Enter bankname, maximum 12 chacaters are stored"},
        {"Offset Frequency", "Enter offset frequency ( 0 - 159.0 MHz ), press enter or TAB to "
                             "store frequency. Use escape to restore original frequency."},
        {"Delay Time", "Enter delay or dwell time 0-200 mS. Press enter or TAB to store delay "
                       "time. Use escape to restore original data. "},
        {"mode", "N/A mode"},
        {"", "N/A "},
        {"Unknown Column", "N/A Unknown Column"},
    };
    // The Alpha Tag text names 12 characters, the g_tag_len set in SetUp. Captions match exactly,
    // so lowercase mode and the empty caption fall to N/A.
    for (const auto& c : cases)
        EXPECT_EQ(tabel::column_hint(c.caption), c.hint) << c.caption;
}

TEST_F(ColumnHints, RowsThatFollowTheModel) {
    struct Case {
        int model;
        bool wfm;
        const char* caption;
        const char* starts_with;
    } const cases[] = {
        {96, false, "Offset", "Select ON or OFF."},
        {96, false, "Attenuator", "Select ON or OFF."},
        {101, false, "Offset", "Select None or an offset preset"},
        {96, false, "CTCSS", "Select subtone code, MODE must be set"},
        {245, false, "SQ Code", "Select subtone code use F2/doubleclick"},
        {245, false, "Dwell", "Enter delay time -10 to 30s."},
        {125, false, "Delay Time", "Enter delay time -10 to 5s."},
        {1030, false, "RF-Gain", "set RG gain 1-9 or Max (Default)"},
        {1030, false, "SQ Mode", "Select subtone mode, CTCSS, DCS, P25, CSQL/Dstar"},
        {300, false, "SQ Mode", "Select subtone mode, CTCSS, DCS, P25 or search."},
        {260, true, "Mode", "Select receive mode, use AUTO for DMR and NXDN"},
    };
    // Only g_model_code changes in this loop, and only the start of each hint is compared.
    for (const auto& c : cases) {
        g_model_code = c.model;
        EXPECT_TRUE(tabel::column_hint(c.caption).startsWith(c.starts_with))
            << c.model << " " << c.caption << ": " << tabel::column_hint(c.caption).toStdString();
    }

    // With model 200, the Mode hint lists W=WFM only while g_has_mode_wfm is set; with both mode
    // flags false it is the bare sentence.
    g_model_code = 200;
    g_has_mode_fm = false;
    g_has_mode_wfm = true;
    EXPECT_EQ(tabel::column_hint("Mode"),
              "Select receive mode, you can use shortcuts, for example: A=AM, F=FM W=WFM");
    g_has_mode_wfm = false;
    EXPECT_EQ(tabel::column_hint("Mode"), "Select receive mode");
}

TEST_F(ColumnHints, UnsetRoleCaptionsMatchNothing) {
    // With the lockout and comments roles unset, the empty caption no longer matches a role, and
    // Pass, no longer the lockout caption, is unknown. Renaming the role makes LockOut take the
    // on/off hint.
    g_col_lockout.clear();
    g_col_comments.clear();
    EXPECT_EQ(tabel::column_hint(""), "N/A ");
    EXPECT_EQ(tabel::column_hint("Pass"), "N/A Pass");
    g_col_lockout = "LockOut";
    EXPECT_EQ(tabel::column_hint("LockOut"), kOnOff);
}
