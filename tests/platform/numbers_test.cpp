/*
 * Checks the number helpers that read text as numbers and write numbers as text. val takes the
 * longest leading number and ignores the rest. val_int truncates toward zero and clamps to the int
 * range. is_numeric needs the whole text, apart from surrounding blanks, to be one number.
 * num_text writes the shortest form.
 */
#include "platform/numbers.h"

#include <gtest/gtest.h>

// val skips leading blanks and stops at the first character that cannot extend the number, so
// "1,5" and "1 5" both give 1. D also marks an exponent, so "3d2" gives 300. &H and &O read hex
// and octal. "&HFFFF" gives -1, while the wider "&H10000" keeps 65536. A lone sign or dot gives 0,
// and an overflowing "1e999" also gives 0.
TEST(Numbers, ValReadsTheLeadingNumber) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"12.5abc", 12.5},  {"", 0},      {" -3.5e2x", -350}, {".5", 0.5},  {"abc", 0},
        {"1,5", 1},         {"\t 7", 7},  {"+4", 4},          {"-", 0},     {".", 0},
        {"5.", 5},          {"1e", 1},    {"2E-2", 0.02},     {"3d2", 300}, {"145.500000", 145.5},
        {"1 5", 1},         {"&H1F", 31}, {"&hff", 255},      {"&O17", 15}, {"&HFFFF", -1},
        {"&H10000", 65536}, {"1e999", 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(platform::val(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST(Numbers, ValIntCutsTowardZeroAndClamps) {
    EXPECT_EQ(platform::val_int("12.9"), 12);
    EXPECT_EQ(platform::val_int("-12.9"), -12);
    // Values out of range clamp to the int limits instead of wrapping.
    EXPECT_EQ(platform::val_int("99999999999"), 2147483647);
    EXPECT_EQ(platform::val_int("-99999999999"), -2147483647 - 1);
}

TEST(Numbers, IsNumericWantsTheWholeText) {
    const struct {
        const char* text;
        bool numeric;
    } cases[] = {
        {"12", true}, {" 12 ", true}, {"-1.5", true}, {".5", true},   {"1e5", true},
        {"+3", true}, {"12x", false}, {"", false},    {"  ", false},  {"-", false},
        {".", false}, {"1e", false},  {"1,5", false}, {"1 2", false}, {"abc", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::is_numeric(QString::fromUtf8(c.text)), c.numeric) << c.text;
}

// Rounding to 15 significant digits makes 0.1 + 0.2 print as 0.3. Exponent form begins at 1e15 and
// below 0.0001, with an explicit sign and two exponent digits, as in 1E+15 and 1E-05.
TEST(Numbers, NumTextIsShortest) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {1.5, "1.5"},
        {145.125, "145.125"},
        {-3, "-3"},
        {0.1, "0.1"},
        {0, "0"},
        {0.1 + 0.2, "0.3"},
        {1e14, "100000000000000"},
        {1e15, "1E+15"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {145.51, "145.51"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::num_text(c.value), c.text) << c.text;
}
