/*
 * Tests the hexadecimal helpers in algmeen. The readers turn hex text into numbers and answer text
 * they cannot read with either an empty optional or a conversion_error. The writers turn numbers
 * or decimal text into upper-case hex. The cases pin down which helpers accept lower case, which
 * trim spaces, which need a fixed width, and where each one's range ends.
 */
#include "core/hex_numbers.h"

#include "support/recorded_messages.h"

#include <gtest/gtest.h>

namespace {

using algmeen::conversion_error;

// hex_to_number gives an empty optional for the empty string and for the word-like texts listed.
// It throws for text that mixes digits with a bad character, a leading space, a sign or a 0x
// prefix. The result is a double, so ten F digits, 2^40 - 1, come back exactly.
TEST(HexToNumber, ReadsDigitsOfEitherCase) {
    struct Case {
        const char* text;
        std::optional<double> expected;
    };
    const Case cases[] = {
        {"1F", 31},
        {"1f", 31},
        {"0", 0},
        {"FFFFFFFFFF", 1099511627775.0},
        {"", std::nullopt},
        {"SRCH", std::nullopt},
        {"srch", std::nullopt},
        {"NoneErr", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(algmeen::hex_to_number(QString::fromUtf8(c.text)), c.expected) << c.text;
    for (const char* bad : {"1G", " 1F", "-1", "0x1F"})
        EXPECT_THROW(algmeen::hex_to_number(QString::fromUtf8(bad)), conversion_error) << bad;
}

// parse_hex_meter trims spaces and reads at most a 32-bit value: FFFFFFFF gives 4294967295, but
// nine digits give empty. It returns empty rather than throwing for bad digits or a sign.
TEST(ParseHexMeter, ReadsTrimmedHexOrGivesEmpty) {
    EXPECT_EQ(algmeen::parse_hex_meter(QStringLiteral(" 2A ")), 42.0);
    EXPECT_EQ(algmeen::parse_hex_meter(QStringLiteral("FFFFFFFF")), 4294967295.0);
    EXPECT_EQ(algmeen::parse_hex_meter(QStringLiteral("1FFFFFFFF")), std::nullopt);
    EXPECT_EQ(algmeen::parse_hex_meter(QStringLiteral("ZZ")), std::nullopt);
    EXPECT_EQ(algmeen::parse_hex_meter(QStringLiteral("-1")), std::nullopt);
    EXPECT_EQ(algmeen::parse_hex_meter(QStringLiteral("")), std::nullopt); // no label: silent

    // RecordedMessages captures prompts. Given a label, the empty text raises one prompt ending
    // with that label; without a label it stays silent.
    testing_support::RecordedMessages messages;
    EXPECT_EQ(algmeen::parse_hex_meter(QStringLiteral(""), QStringLiteral("tone")), std::nullopt);
    EXPECT_EQ(messages.prompts, QStringList{QStringLiteral("hexsmeter length problem tone")});
}

// These look-ups accept only upper-case text of a set width. hex_digit_value takes one digit.
// hex_value_to_24 takes values up to 18 hex, which is 24. hex4_step64_value takes exactly four
// digits that form a multiple of 64, so both 0041 and the two-digit 40 give empty.
TEST(HexFamily, LooksUpUpperCaseTexts) {
    EXPECT_EQ(algmeen::hex_digit_value(QStringLiteral("B")), 11);
    EXPECT_EQ(algmeen::hex_digit_value(QStringLiteral("a")), std::nullopt);
    EXPECT_EQ(algmeen::hex_digit_value(QStringLiteral("10")), std::nullopt);
    EXPECT_EQ(algmeen::hex_value_to_24(QStringLiteral("18")), 24);
    EXPECT_EQ(algmeen::hex_value_to_24(QStringLiteral("F")), 15);
    EXPECT_EQ(algmeen::hex_value_to_24(QStringLiteral("19")), std::nullopt);
    EXPECT_EQ(algmeen::hex4_step64_value(QStringLiteral("0040")), 64);
    EXPECT_EQ(algmeen::hex4_step64_value(QStringLiteral("8000")), 32768);
    EXPECT_EQ(algmeen::hex4_step64_value(QStringLiteral("0041")), std::nullopt);
    EXPECT_EQ(algmeen::hex4_step64_value(QStringLiteral("40")), std::nullopt);
}

// number_to_hex writes upper case without padding. number_to_hex_long goes past 32 bits and rounds
// half to even, so 2.5 gives 2. hex_text_padded reads decimal text and pads the hex to at least
// the given width; 0 still gives two digits, a longer result is never cut, and non-numeric text
// counts as zero. Negative input throws in all three.
TEST(HexFamily, WritesHexText) {
    EXPECT_EQ(algmeen::number_to_hex(0), u"0");
    EXPECT_EQ(algmeen::number_to_hex(255), u"FF");
    EXPECT_EQ(algmeen::number_to_hex(4096), u"1000");
    EXPECT_THROW(algmeen::number_to_hex(-1), conversion_error);
    EXPECT_EQ(algmeen::number_to_hex_long(998999999), u"3B8B87BF");
    EXPECT_EQ(algmeen::number_to_hex_long(4294967296.0), u"100000000");
    EXPECT_EQ(algmeen::number_to_hex_long(2.5), u"2"); // half to even
    EXPECT_THROW(algmeen::number_to_hex_long(-3), conversion_error);
    EXPECT_EQ(algmeen::hex_text_padded(QStringLiteral("10"), 0), u"0A");
    EXPECT_EQ(algmeen::hex_text_padded(QStringLiteral("255"), 4), u"00FF");
    EXPECT_EQ(algmeen::hex_text_padded(QStringLiteral("4096"), 2), u"1000");
    EXPECT_EQ(algmeen::hex_text_padded(QStringLiteral("abc"), 0), u"00");
    EXPECT_THROW(algmeen::hex_text_padded(QStringLiteral("-5"), 0), conversion_error);
}

TEST(HexFamily, ReadsHexText) {
    // hex4_to_decimal_text counts any character it cannot read, lower-case f included, as zero:
    // 1x3f is 1*4096 + 0 + 3*16 + 0 = 4144.
    EXPECT_EQ(algmeen::hex4_to_decimal_text(QStringLiteral("1234")), u"4660");
    EXPECT_EQ(algmeen::hex4_to_decimal_text(QStringLiteral("FFFF")), u"65535");
    EXPECT_EQ(algmeen::hex4_to_decimal_text(QStringLiteral("1x3f")), u"4144"); // x, f count 0
    EXPECT_EQ(algmeen::hex4_to_decimal_text(QStringLiteral("")), u"0");
    // hex_text_value accepts lower case and up to eight digits. It reads eight digits as a signed
    // 32-bit value, so FFFFFFFF is -1, while four digits stay positive. Empty text, a bad digit or
    // a ninth digit throw.
    EXPECT_EQ(algmeen::hex_text_value(QStringLiteral("7FFF")), 32767);
    EXPECT_EQ(algmeen::hex_text_value(QStringLiteral("8000")), 32768);
    EXPECT_EQ(algmeen::hex_text_value(QStringLiteral("ffff")), 65535);
    EXPECT_EQ(algmeen::hex_text_value(QStringLiteral("FFFFFFFF")), -1);
    for (const char* bad : {"", "G1", "123456789"})
        EXPECT_THROW(algmeen::hex_text_value(QString::fromUtf8(bad)), conversion_error) << bad;
}

} // namespace
