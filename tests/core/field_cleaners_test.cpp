/*
 * Table-driven tests for the character cleaners, the number clamp, the step and offset
 * normalisers, the tone-code routines and the uncut fixed-digit formatter, all run on the DV1
 * fixture. Most tests keep their cases in a small struct array and loop over it, labelling each
 * failure with the routine or model code and the input. Tests that depend on the model call
 * use_model before each case, because the normalisers and tone routines read the model code and
 * its flags. Many of these routines take a QString by reference and rewrite it, so several tests
 * check the caller's string afterwards as well as the result.
 */
#include "core/bas_registry.h"
#include "core/field_cleaners.h"
#include "core/fixed_digits.h"

#include "dv1_field_fixture.h"

#include <QLocale>

#include <functional>

namespace {

using FieldCleanersTest = Dv1FieldTest;

// The name only labels the failure message. The cleaner is a std::function, so plain functions and
// lambdas that bind an extra argument fit in the same column.
struct TextCase {
    const char* name;
    std::function<QString(const QString&)> cleaner;
    QString input;
    QString expected;
};

TEST_F(FieldCleanersTest, CharacterCleaners) {
    using namespace algmeen;
    // Binds the talkgroup flag so the routine takes one argument. The cases show that flag 1 caps
    // "70000" at "65000" while flag 0 leaves it unchanged.
    const auto talkgroup = [](int flag) {
        return [flag](const QString& t) { return clean_talkgroup(t, flag); };
    };
    const TextCase cases[] = {
        {"keep_frequency_chars", keep_frequency_chars, "12,5", "125"},
        {"keep_frequency_chars", keep_frequency_chars, "12:30", "12:30"},
        {"keep_frequency_chars", keep_frequency_chars, " 145.5 MHz\t", "145.5"},
        {"keep_number_and_blank_chars", keep_number_and_blank_chars, "1.2/3 :x-", "1.2/3 :"},
        {"keep_scan_list_chars", keep_scan_list_chars, "1-3, 5.6", "1-356"},
        {"keep_code_chars", keep_code_chars, "*12 ab-C", "*12abC"},
        {"keep_upper_tag_chars", keep_upper_tag_chars, "Ab (1)*+-/:,.", "A (1)*+-/:"},
        {"clean_tag_text", clean_tag_text, QStringLiteral("a\"b=c`d[e]{f}~|\\\u00e9\u20ac\x01g"),
         "a_b_c_defg"},
        {"clean_pasted_text", clean_pasted_text, "a\tb\r\n\"[x]=`\x1f", "a\tb\r\n_x=_"},
        {"clean_dv1_tag", clean_dv1_tag, "Ab c!#[1]_~+,-./", "Ab c[1]_+,-./"},
        {"clean_talkgroup", talkgroup(0), "I-1234", "i-1234"},
        {"clean_talkgroup", talkgroup(0), "12 34 A", "1234"},
        {"clean_talkgroup", talkgroup(0), "70000", "70000"},
        {"clean_talkgroup", talkgroup(1), "70000", "65000"},
        {"clean_tag_or_default", [](const QString& t) { return clean_tag_or_default(t, "dflt"); },
         "", "dflt"},
        {"clean_tag_or_default", [](const QString& t) { return clean_tag_or_default(t, "dflt"); },
         QString(70, u'x') + "\x7f", QString(64, u'x')},
    };
    // The cleaners take const QString&, so the table input is never changed between runs.
    for (const TextCase& c : cases)
        EXPECT_EQ(c.cleaner(c.input), c.expected)
            << c.name << "(\"" << c.input.toStdString() << "\")";
}

// The function returns the filtered text and also upper-cases the argument in place. For "0x1f.z"
// the X and Z are dropped from the result "01F.", yet the caller's string becomes "0X1F.Z".
TEST_F(FieldCleanersTest, HexCharsLeaveTheCallersTextUpperCased) {
    QString text = QStringLiteral("0x1f.z");
    EXPECT_EQ(algmeen::keep_hex_chars(text), QStringLiteral("01F."));
    EXPECT_EQ(text, QStringLiteral("0X1F.Z"));
}

// The setting is saved under the "options" section. With "1" the blank becomes an underscore; the
// second call writes "0" and the blank is kept. In both cases the "!" is dropped.
TEST_F(FieldCleanersTest, Dv1TagTurnsBlanksIntoUnderscoresWhenFilterspaceIsOn) {
    basRegistry::save_setting(QStringLiteral("filterspace"), QStringLiteral("1"),
                              QStringLiteral("options"));
    EXPECT_EQ(algmeen::clean_dv1_tag(QStringLiteral("Ab c!")), QStringLiteral("Ab_c"));
    basRegistry::save_setting(QStringLiteral("filterspace"), QStringLiteral("0"),
                              QStringLiteral("options"));
    EXPECT_EQ(algmeen::clean_dv1_tag(QStringLiteral("Ab c!")), QStringLiteral("Ab c"));
}

// The bounds are 1 to 99 and the default is 5. Empty text returns the default and stays empty.
// "150" returns 99, but the caller keeps "150". "abc" returns the minimum 1 and the caller's text
// becomes "0". " 42.5x" is cut to "42.5" in both the result and the caller's text.
TEST_F(FieldCleanersTest, ClampNumberText) {
    struct {
        QString input;
        QString expected;
        QString callers_text;
    } const cases[] = {
        {"", "5", ""},     {"150", "99", "150"},       {"-3", "1", "-3"},
        {"abc", "1", "0"}, {" 42.5x", "42.5", "42.5"},
    };
    for (const auto& c : cases) {
        QString text = c.input;
        EXPECT_EQ(algmeen::clamp_number_text(text, 1, 99, 5), c.expected) << c.input.toStdString();
        EXPECT_EQ(text, c.callers_text) << c.input.toStdString();
    }
}

struct ModelCase {
    int model;
    QString input;
    QString expected;
};

// For model 101, "8.33", "1" and "9" are replaced by other steps (5.000, 2.500, 5.000), while
// model 200 keeps "8.33" and "1". "150" is capped at 100.000, and "0" gives ".000" with no leading
// zero. "12,5" gives the cap 100.000 rather than 12.500, so the comma is not read as a decimal
// point here.
TEST_F(FieldCleanersTest, NormalizeStep) {
    const ModelCase cases[] = {
        {101, "6.25", "6.250"},   {101, "12.5", "12.500"}, {101, "7.5", "7.500"},
        {101, "8.33", "5.000"},   {200, "8.33", "8.330"},  {101, "1", "2.500"},
        {200, "1", "1.000"},      {101, "9", "5.000"},     {101, "150", "100.000"},
        {101, "0", ".000"},       {101, "", ""},           {101, "kHz", ""},
        {101, "12,5", "100.000"},
    };
    for (const ModelCase& c : cases) {
        use_model(c.model);
        QString text = c.input;
        EXPECT_EQ(algmeen::normalize_step(text), c.expected)
            << c.model << " " << c.input.toStdString();
    }
}

// For model 101 the result has three decimals, "200" is capped at 159.000, and the sign and unit
// of "-1.5 MHz" are dropped. For model 1031 the width of the fraction changes with the value, as
// the three cases pin.
TEST_F(FieldCleanersTest, NormalizeOffset) {
    const ModelCase cases[] = {
        {101, "5", "5.000"},
        {101, "10.7", "10.700"},
        {101, "0.6", "0.600"},
        {101, "200", "159.000"},
        {101, "", ""},
        {101, "-1.5 MHz", "1.500"},
        {1031, "5", "5.000000"},
        {1031, "10.7", "10.70000"},
        {1031, "159", "159.00000000"},
    };
    for (const ModelCase& c : cases) {
        use_model(c.model);
        QString text = c.input;
        EXPECT_EQ(algmeen::normalize_offset(text), c.expected)
            << c.model << " " << c.input.toStdString();
    }
}

// A decimal-comma locale changes neither result; only the offset writes its
// commas back into the caller's text.
TEST_F(FieldCleanersTest, StepAndOffsetInADecimalCommaLocale) {
    // QLocale::setDefault is process-wide. The saved locale is put back after the loop, and EXPECT
    // failures do not abort, so the reset always runs.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German));
    const struct {
        int model;
        // A function pointer lets one table mix both normalisers, since both take QString&.
        QString (*normalizer)(QString&);
        QString input;
        QString expected;
        QString callers_text;
    } cases[] = {
        {101, algmeen::normalize_step, "6.25", "6.250", "6.25"},
        {101, algmeen::normalize_step, "12.5", "12.500", "12.5"},
        {101, algmeen::normalize_step, "150", "100.000", "150"},
        {101, algmeen::normalize_offset, "10.7", "10.700", "10,7"},
        {101, algmeen::normalize_offset, "0.6", "0.600", "0,6"},
        {101, algmeen::normalize_offset, "200.5", "159.000", "200,5"},
        {1031, algmeen::normalize_offset, "10.7", "10.70000", "10,7"},
    };
    for (const auto& c : cases) {
        use_model(c.model);
        QString text = c.input;
        EXPECT_EQ(c.normalizer(text), c.expected) << c.model << " " << c.input.toStdString();
        EXPECT_EQ(text, c.callers_text) << c.model << " " << c.input.toStdString();
    }
    QLocale::setDefault(saved);
}

// The result is a category number, with -1 for rejected text. For model 101, "23" and "023" fall
// in the same category, " Search " is trimmed before it is classed, and blank text is rejected.
// Models 260 and 396 return categories that model 101 never gives.
TEST_F(FieldCleanersTest, ClassifyToneCode) {
    const struct {
        int model;
        const char* text;
        int expected;
    } cases[] = {
        {101, "67.0", 1},     {101, "254.1", 1}, {101, "023", 2},     {101, "23", 2},
        {101, "293", 3},      {101, "RAN1", 1},  {101, "1000.5", -1}, {101, "FFFF", -1},
        {101, " Search ", 1}, {101, "  ", -1},   {101, "1001", -1},   {260, "7", 4},
        {260, "200", 5},      {260, "300", -1},  {396, "15", 4},      {396, "16", 3},
    };
    for (const auto& c : cases) {
        use_model(c.model);
        QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(algmeen::classify_tone_code(text), c.expected) << c.model << " " << c.text;
    }
}

// The 8200 table gets 57 empty slots before tabel::load_ctcss_tones_8200 runs, and it is cleared
// after the loop, so only the 8200 cases here see it loaded. Model 101 returns an unpadded index
// with "0" for unknown or empty text, 8200 returns two digits such as "06", and "ALL" gives "99"
// only for 5001.
TEST_F(FieldCleanersTest, ToneCodeAndDcsIndex) {
    g_ctcss_tones_8200.assign(57, QString());
    tabel::load_ctcss_tones_8200();
    const struct {
        int model;
        const char* text;
        const char* expected;
    } cases[] = {
        {101, " 60.0 ", "1"},  {101, "67.0", "2"},   {101, "254.1", "52"}, {101, "66.6", "0"},
        {101, "", "0"},        {5001, "ALL", "99"},  {101, "ALL", "0"},    {8200, "94.8", "06"},
        {8200, "254.1", "37"}, {8200, "66.6", "00"},
    };
    for (const auto& c : cases) {
        use_model(c.model);
        QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(algmeen::tone_code(text), QLatin1String(c.expected)) << c.model << " " << c.text;
    }
    g_ctcss_tones_8200.clear();

    // The code is trimmed in the caller's string and maps to index 6. An unknown code such as
    // "999" gives 0.
    QString code = QStringLiteral(" 023 ");
    EXPECT_EQ(algmeen::dcs_code_index(code), 6);
    EXPECT_EQ(code, QStringLiteral("023"));
    code = QStringLiteral("999");
    EXPECT_EQ(algmeen::dcs_code_index(code), 0);
}

// Unlike format_fixed_digits, all six decimals of "145.123456" are kept. Only the integer part is
// padded, to four digits for p=8 and q=5, and the caller's text takes the same form.
TEST_F(FieldCleanersTest, FixedDigitsUncutKeepsEveryDigit) {
    QString text = QStringLiteral("145.123456");
    EXPECT_EQ(algmeen::format_fixed_digits_uncut(text, 8, 5), QStringLiteral("0145.123456"));
    EXPECT_EQ(text, QStringLiteral("0145.123456"));
    text = QStringLiteral(" 7");
    EXPECT_EQ(algmeen::format_fixed_digits_uncut(text, 8, 5), QStringLiteral("0007.0000"));
}

} // namespace
