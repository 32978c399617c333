/*
 * Checks the scanners procedures that fill the global caption arrays for channel, talkgroup,
 * search-range, service-flag and trunk-frequency columns, set the alpha and tone role captions and
 * the tag length, and reset the search settings. Each parameterised case first runs the alert set
 * and marks the search and service-flag arrays stale. It then runs one model's procedure and
 * checks that every array holds exactly the new captions. The fixture saves and restores the
 * model, the comments caption and the tag length, and empties the sets after each case.
 */
#include "core/column_sets.h"
#include "core/document_state.h"
#include "core/model_state.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Arrays are read from index 1, index 0 being unused; reading stops at the first empty caption or
// at 30, so a gap ends the list.
QStringList captions(const std::array<QString, 31>& set) {
    QStringList out;
    for (int i = 1; i <= 30 && !set[i].isEmpty(); ++i)
        out << set[i];
    return out;
}

struct ColumnSetCase {
    const char* label;
    // The procedure under test; it takes no arguments, and its results are read from the globals.
    void (*procedure)();
    int model;
    QStringList channel;
    QStringList talkgroup;
    QStringList search;
    const char* alpha;
    const char* tone;
    int tag_len;
    QStringList service_flags; // entries 0..4
};

class ColumnSets : public ::testing::TestWithParam<ColumnSetCase> {
protected:
    // The saved values come from the globals at SetUp; g_col_comments is then pinned to Comments
    // for every case.
    void SetUp() override {
        saved_model_ = g_model_code;
        saved_comments_ = g_col_comments;
        saved_tag_len_ = g_tag_len;
        g_col_comments = QStringLiteral("Comments");
    }
    void TearDown() override {
        g_model_code = saved_model_;
        g_col_comments = saved_comments_;
        g_tag_len = saved_tag_len_;
        // Empties the column sets so the next test starts without these captions.
        scanners::clear_column_sets();
    }
    int saved_model_ = 0;
    QString saved_comments_;
    int saved_tag_len_ = 16;
};

TEST_P(ColumnSets, WritesCaptionsRolesAndLeavesNothingOfAnEarlierSet) {
    const ColumnSetCase& c = GetParam();
    // A long set first, so that stale captions past the new set's end would show.
    scanners::set_channel_columns_alert();
    // Procedures with no search ranges or service flags must still clear these, as m135 expects
    // both empty.
    g_search_range_columns.fill(QStringLiteral("stale"));
    g_service_flag_columns.fill(QStringLiteral("stale"));
    g_model_code = c.model;
    // Reset to 16 so that a case expecting 12 shows the procedure set it. m96 and m97 share
    // set_channel_columns_96 and differ only in model, giving 12 and 16, so that procedure reads
    // g_model_code.
    g_tag_len = 16;

    c.procedure();

    EXPECT_EQ(captions(g_channel_columns), c.channel);
    EXPECT_EQ(captions(g_talkgroup_columns), c.talkgroup);
    EXPECT_EQ(captions(g_search_range_columns), c.search);
    // captions stops at the first gap, so each index past the expected list is checked by hand for
    // leftovers of the alert set.
    for (int i = c.channel.size() + 1; i <= 30; ++i)
        EXPECT_TRUE(g_channel_columns[i].isEmpty()) << i;
    for (int i = c.talkgroup.size() + 1; i <= 30; ++i)
        EXPECT_TRUE(g_talkgroup_columns[i].isEmpty()) << i;
    // Index 0 of the channel set must stay empty even after the alert set.
    EXPECT_TRUE(g_channel_columns[0].isEmpty());
    EXPECT_EQ(g_col_alpha, QString::fromLatin1(c.alpha));
    EXPECT_EQ(g_col_tone, QString::fromLatin1(c.tone));
    EXPECT_EQ(g_tag_len, c.tag_len);
    // Service flags are checked at entries 0 to 10: kFlags gives the first five for m100 and m444,
    // and every other entry must be empty, stale ones included.
    for (int i = 0; i <= 10; ++i)
        EXPECT_EQ(g_service_flag_columns[i], i < c.service_flags.size() ? c.service_flags[i] : "")
            << i;
}

// The five service-flag captions expected at entries 0 to 4.
const QStringList kFlags{"Marine", "FD/PD", "Air", "HAM", "WX"};

INSTANTIATE_TEST_SUITE_P(
    Models, ColumnSets,
    ::testing::Values(
        ColumnSetCase{"m135",
                      scanners::set_channel_columns_135,
                      135,
                      {"Frequency", "Tag (file only)", "Delay", "LockOut", "Priority"},
                      {},
                      {},
                      "Tag (file only)",
                      "",
                      16,
                      {}},
        ColumnSetCase{"m137",
                      scanners::set_channel_columns_137,
                      137,
                      {"Frequency", "Alpha Tag", "Car#", "Primary", "Delay", "LockOut", "Priority",
                       "Comments"},
                      {},
                      {},
                      "Alpha Tag",
                      "",
                      12,
                      {}},
        ColumnSetCase{"m100",
                      scanners::set_channel_columns_100,
                      100,
                      {"Frequency", "Tag (file only)", "Delay", "LockOut"},
                      {},
                      {},
                      "Tag (file only)",
                      "",
                      16,
                      kFlags},
        ColumnSetCase{"m444",
                      scanners::set_channel_columns_444,
                      444,
                      {"Frequency", "Alpha Tag", "Car#", "Delay", "LockOut", "Priority"},
                      {},
                      {},
                      "Alpha Tag",
                      "",
                      12,
                      kFlags},
        ColumnSetCase{"m160",
                      scanners::set_channel_columns_160,
                      160,
                      {"Frequency", "Alpha Tag", "Mode", "PL/DPL", "Delay", "LockOut", "Priority",
                       "Comments"},
                      {"Talkgroup", "Alpha Tag", "LockOut", "Priority", "Comments"},
                      {},
                      "Alpha Tag",
                      "PL/DPL",
                      16,
                      {}},
        ColumnSetCase{"m96",
                      scanners::set_channel_columns_96,
                      96,
                      {"Frequency", "Alpha Tag", "Mode", "PL/DPL", "Attenuator", "Delay", "LockOut",
                       "Comments"},
                      {"Talkgroup", "Alpha Tag", "LockOut", "Comments"},
                      {},
                      "Alpha Tag",
                      "PL/DPL",
                      12,
                      {}},
        ColumnSetCase{"m97",
                      scanners::set_channel_columns_96,
                      97,
                      {"Frequency", "Alpha Tag", "Mode", "PL/DPL", "Attenuator", "Delay", "LockOut",
                       "Comments"},
                      {"Talkgroup", "Alpha Tag", "LockOut", "Comments"},
                      {},
                      "Alpha Tag",
                      "PL/DPL",
                      16,
                      {}},
        ColumnSetCase{
            "m200",
            scanners::set_channel_columns_200,
            200,
            {"Frequency", "Alpha Tag", "Mode", "Attenuator", "Select", "RF Amplifier", "Comments"},
            {},
            {"Start Frequency", "Stop Frequency", "Step", "Alpha Tag", "Mode", "Attenuator",
             "RF Amplifier", "Comments"},
            "Alpha Tag",
            "",
            16,
            {}},
        ColumnSetCase{
            "trunk",
            scanners::set_channel_columns_trunk,
            0,
            {"Frequency", "Trunk", "Delay", "LockOut", "Tag (file only)", "Priority", "Comments"},
            {},
            {},
            "Tag (file only)",
            "",
            16,
            {}},
        ColumnSetCase{
            "skip",
            scanners::set_channel_columns_skip,
            0,
            {"Frequency", "Alpha Tag", "Mode", "PL/DPL", "Delay", "LockOut", "Skip", "Comments"},
            {},
            {"Start Frequency", "Stop Frequency", "Step", "Alpha Tag", "Mode", "Attenuator",
             "RF Amplifier", "Comments"},
            "Alpha Tag",
            "PL/DPL",
            16,
            {}},
        ColumnSetCase{"antenna",
                      scanners::set_channel_columns_antenna,
                      0,
                      {"Frequency", "Alpha Tag", "Mode", "IF Bandwidth", "Attenuator", "Step",
                       "Step Adjust", "AutoMode", "Memory Pass", "Select", "RF Amplifier",
                       "Antenna"},
                      {},
                      {"Start Frequency", "Stop Frequency", "Step", "Step Adjust", "Alpha Tag",
                       "Mode", "IF Bandwidth", "AutoMode", "Attenuator", "Antenna"},
                      "Alpha Tag",
                      "",
                      12,
                      {}}),
    [](const auto& info) { return std::string(info.param.label); });

// Not part of the fixture, so it tidies up by hand at the end.
TEST(ColumnSetsAlert, FillsTalkgroupAndTrunkFrequencyColumns) {
    scanners::set_channel_columns_alert();
    // The alert set fills index 17 of the channel set and 13 of the talkgroup set, beyond anything
    // the parameterised cases expect.
    EXPECT_EQ(g_channel_columns[17], "Record");
    EXPECT_EQ(g_talkgroup_columns[13], "DMR Tslot");
    EXPECT_EQ(captions(g_trunk_freq_columns),
              (QStringList{"Frequency", "LCN", "LockOut", "Record", "NumberTag", "Volume Offset",
                           "ColorCode", "RAN"}));
    // The trunk-frequency set survives the emptying of the others.
    scanners::set_channel_columns_135();
    EXPECT_EQ(g_trunk_freq_columns[2], "LCN");
    EXPECT_EQ(g_col_tone, "");
    // Emptied by hand because, as shown above, another set procedure leaves the trunk-frequency
    // set in place.
    g_trunk_freq_columns.fill(QString());
    scanners::clear_column_sets();
}

TEST(SearchDefaults, ResetEverySearchSetting) {
    // Non-default values first, so each check below proves the reset wrote its value.
    g_marine_flags = "1";
    g_sr4_field3 = 9;
    g_search_ranges[2][10] = "tag";
    g_lockout_lists[50][7] = "145.000";
    g_lo_freq_flags.fill(3);

    scanners::set_search_defaults();

    // The flag strings are reset to runs of the character 2, of lengths 60, 40 and 34.
    EXPECT_EQ(g_marine_flags, QString(60, '2'));
    EXPECT_EQ(g_cb_flags, QString(40, '2'));
    EXPECT_EQ(g_frs_flags, QString(34, '2'));
    const std::array<int, 3> sr3{g_sr3_field1, g_sr3_field2, g_sr3_field3};
    EXPECT_EQ(sr3, (std::array<int, 3>{4, 255, 0}));
    EXPECT_EQ(g_sr4_field3, 0);
    EXPECT_EQ(g_sr6_field1, 4);
    EXPECT_EQ(g_sr7_field1, 4);
    EXPECT_EQ(g_stalk1_mask, 255);
    EXPECT_EQ(g_stalk2_mask, 255);
    EXPECT_EQ(g_search_limit_low, "144.000");
    EXPECT_EQ(g_search_limit_high, "146.000");
    EXPECT_EQ(g_search_limit_tag, "Search Limit");
    // Entries set at deep indices must be empty too, so the reset does not stop at the first
    // entries.
    EXPECT_TRUE(g_search_ranges[2][10].isEmpty());
    EXPECT_TRUE(g_lockout_lists[50][7].isEmpty());
    for (int count : g_lo_freq_flags)
        EXPECT_EQ(count, 0);
}

} // namespace
