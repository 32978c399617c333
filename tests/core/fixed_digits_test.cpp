/*
 * Pins format_fixed_digits, which writes a number text in the stored fixed form and puts the same
 * form back into the caller's string, and uses_decimal_comma, which follows the default QLocale.
 */
#include "core/fixed_digits.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

struct FixedCase {
    const char* text;
    int p;
    int q;
    const char* expected;
};

// From the cases, the integer part is padded to q-1 digits and the fraction is filled until the
// text holds p digits plus the dot. For example, with p=8 and q=5, "145.5" becomes "0145.5000". A
// longer integer part takes digits from the fraction, so "12345.6" becomes "12345.600", and a
// negative p gives "".
TEST(FormatFixedDigits, GivesTheStoredForm) {
    const FixedCase cases[] = {
        {"145.5", 8, 5, "0145.5000"},
        {"145.123456", 8, 5, "0145.1234"}, // cut, not rounded
        {"  0145.5", 8, 5, "0145.5000"},
        {"7", 8, 5, "0007.0000"},
        {"", 8, 5, "0000.0000"},
        {"000", 8, 5, "0000.0000"},
        {"0.5", 8, 5, "0000.5000"},
        {"145.5000", 8, 5, "0145.5000"},
        {"12345.6", 8, 5, "12345.600"}, // a long integer part stays whole
        {"99999.9", 8, 5, "99999.900"},
        {"145.5", 10, 5, "0145.500000"},
        {"2.5", 4, 3, "02.50"},
        {"12.5", 6, 3, "12.5000"},
        {"460.00625", 8, 5, "0460.0062"},
        {"-5", 8, 5, "00-5.0000"}, // a sign counts like a digit
        {"145.5", -1, 5, ""},
    };
    for (const auto& c : cases) {
        QString text = QString::fromUtf8(c.text);
        const QString result = algmeen::format_fixed_digits(text, c.p, c.q);
        EXPECT_EQ(result, QString::fromUtf8(c.expected)) << c.text << " " << c.p << "," << c.q;
        EXPECT_EQ(text, result) << "the caller's copy takes the same form: " << c.text;
    }
    // The function can also be called on a temporary and gives the same form.
    EXPECT_EQ(algmeen::format_fixed_digits(QStringLiteral("1.5"), 8, 5), u"0001.5000");
}

// The previous default locale is restored so later tests do not run under the United States
// locale.
TEST(UsesDecimalComma, FollowsTheLocale) {
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_TRUE(algmeen::uses_decimal_comma());
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_FALSE(algmeen::uses_decimal_comma());
    QLocale::setDefault(before);
}

} // namespace
