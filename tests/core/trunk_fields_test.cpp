// Reading stored trunk settings back into panel choices.

#include "core/trunk_fields.h"

#include <gtest/gtest.h>

namespace {

TEST(TrunkFields, ListIndexOnlyInsideTheList) {
    const struct {
        const char* field;
        int count;
        // list_index reads the leading digits ("2x" gives 2) and returns nothing unless the number
        // lies in 0 to count−1. Empty text reads as 0.
        int index; // -1: none
    } cases[] = {{"0", 4, 0}, {"3", 4, 3},  {"4", 4, -1}, {"7", 5, -1}, {"-1", 4, -1},
                 {"", 4, 0},  {"2x", 4, 2}, {"9", 2, -1}, {"1", 2, 1},  {"1e400", 4, 0}}; // an overflowing number reads as 0
    for (const auto& c : cases) {
        const auto index = trunk_fields::list_index(QString::fromLatin1(c.field), c.count);
        EXPECT_EQ(index.value_or(-1), c.index) << c.field;
    }
}

// fleet_map needs exactly eight characters. Each character is read as one hex digit in either
// case, and a non-hex character gives an empty slot.
TEST(TrunkFields, FleetMapNeedsEightCharactersAndTakesEachHexDigit) {
    const auto ascending = trunk_fields::fleet_map(QStringLiteral("01234567"));
    ASSERT_TRUE(ascending);
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ((*ascending)[k].value_or(-1), k);
    const auto mixed = trunk_fields::fleet_map(QStringLiteral("aFG 9-10"));
    ASSERT_TRUE(mixed);
    // For "aFG 9-10": a is 10, F is 15, G and the space are empty, 9 is 9, '-' is empty, then 1
    // and 0.
    const int expected[8] = {10, 15, -1, -1, 9, -1, 1, 0};
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ((*mixed)[k].value_or(-1), expected[k]) << k;
    EXPECT_FALSE(trunk_fields::fleet_map(QStringLiteral("0123456")));
    EXPECT_FALSE(trunk_fields::fleet_map(QStringLiteral("012345678")));
    EXPECT_FALSE(trunk_fields::fleet_map(QString()));
}

// sub_banks needs at least five characters and reads only the first five, so the trailing '2' in
// "111112" is ignored. A '1' means on and a '0' means off.
TEST(TrunkFields, SubBanksFromTheFirstFiveCharacters) {
    const auto on = trunk_fields::sub_banks(QStringLiteral("10100"));
    ASSERT_TRUE(on);
    EXPECT_EQ(*on, (std::array<bool, 5>{true, false, true, false, false}));
    EXPECT_EQ(*trunk_fields::sub_banks(QStringLiteral("111112")),
              (std::array<bool, 5>{true, true, true, true, true}));
    EXPECT_FALSE(trunk_fields::sub_banks(QStringLiteral("1010")));
}

TEST(TrunkFields, OptionIndexFallsBackToTheFirstOption) {
    EXPECT_EQ(trunk_fields::option_index(QStringLiteral("2"), 3), 2);
    EXPECT_EQ(trunk_fields::option_index(QStringLiteral("3"), 3), 0);
    EXPECT_EQ(trunk_fields::option_index(QString(), 4), 0);
    EXPECT_EQ(trunk_fields::option_index(QStringLiteral("3"), 4), 3);
    // "01" gives the fallback 0 rather than 1, so the text is not read loosely as a number.
    EXPECT_EQ(trunk_fields::option_index(QStringLiteral("01"), 4), 0);
}

} // namespace
