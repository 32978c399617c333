/*
 * Tests the trunk ID conversions. decimal_to_afs and afs_to_decimal convert between a decimal ID
 * and agency-fleet-subfleet text. normalize_afs_text cleans talkgroups as typed. ltr_id_text
 * formats area, repeater and group. The two step-to-code lookups must agree on every case.
 */
#include "core/trunking_ids.h"

#include <gtest/gtest.h>

namespace {

TEST(DecimalToAfs, SplitsAgencyFleetSubfleet) {
    // The agency is n/128, the fleet is (n%128)/8 and the subfleet is n%8, so 147 gives 1, 19/8 =
    // 2 and 19%8 = 3, shown as "01-023". Negative input gives "00-000", and anything above 2047
    // gives "15-157".
    const std::pair<int, const char*> cases[] = {
        {0, "00-000"},    {-5, "00-000"},   {1, "00-001"},    {147, "01-023"},
        {2046, "15-156"}, {2047, "15-157"}, {5000, "15-157"},
    };
    for (const auto& [n, expected] : cases)
        EXPECT_EQ(trunk::decimal_to_afs(n), expected) << n;
}

TEST(AfsToDecimal, CompletesAndClampsTheParts) {
    // Parts are clamped to agency 15, fleet 15 and subfleet 7. Missing parts and '*' count as 0.
    // The result is padded to four digits. "20-023" gives 15·128 + 2·8 + 3 = 1939, and "01-99*"
    // gives 128 + 15·8 = 248.
    const std::pair<const char*, const char*> cases[] = {
        {"01-023", "0147"}, {"15-157", "2047"}, {"01-", "0128"},    {"01-02", "0144"},
        {"20-023", "1939"}, {"01-99*", "0248"}, {"01-029", "0151"}, {"xx-***", "0000"},
        {"", "0000"},       {"-1-000", "0000"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(trunk::afs_to_decimal(QString::fromUtf8(text)), expected) << text;
}

TEST(NormalizeAfsText, CleansTypedTalkgroups) {
    // In dashed text the parts are padded and clamped, so "01-203" gives fleet 15, subfleet 3, and
    // "1-23" gives "01-15*". Too many agency digits or extra dashes give "". Text without a dash
    // is a plain decimal kept up to 2047, and empty text or "3000" gives "0".
    const std::pair<const char*, const char*> cases[] = {
        {"1-12", "01-12*"},
        {"1-23", "01-15*"},
        {"1-2", "01-02"},
        {"-", "00-***"},
        {"015-123", "15-123"},
        {"01-203", "01-153"},
        {"01-029", "01-027"},
        {"20-1", "15-01"},
        {"01-1234", "01-123"},
        {"1234-5", ""},
        {"12345-", ""},
        {"----", ""},
        {"5", "5"},
        {"0", "0"},
        {"3000", "0"},
        {"2047", "2047"},
        {"", "0"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(trunk::normalize_afs_text(QString::fromUtf8(text)), expected) << text;
}

TEST(LtrIdText, FormatsAreaRepeaterGroup) {
    // 10757 = 1·8192 + 10·256 + 5, so bit 13 is the area, bits 8 to 12 are the repeater and the
    // low byte is the group.
    EXPECT_EQ(trunk::ltr_id_text(10757), u"1-10-005");
    EXPECT_EQ(trunk::ltr_id_text(0), u"0-00-000");
    EXPECT_EQ(trunk::ltr_id_text(0x3FFF), u"1-31-255");
}

TEST(StepToCode, MatchesTheStepTableExactly) {
    // "12.50" matches 12.5 by value, but "12.49" and "7.5" are not in the table and give "-1".
    const std::pair<const char*, const char*> cases[] = {
        {"5", "0"},      {"6.25", "1"}, {"12.5", "3"}, {"12.50", "3"}, {"18.75", "5"},
        {"43.75", "13"}, {"50", "14"},  {"7.5", "-1"}, {"", "-1"},     {"12.49", "-1"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(trunk::step_to_code(QString::fromUtf8(text)), expected) << text;
        EXPECT_EQ(trunk::step_to_code2(QString::fromUtf8(text)), expected) << text;
    }
}

} // namespace
