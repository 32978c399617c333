/*
 * Tests algmeen::normalize_frequency and algmeen::extend_fine_step_digits, which take frequency
 * text typed by the user and return it padded to the digits a scanner model wants. Each case first
 * selects a model and sub-model through use_model and sets g_options[10] for the airband-name
 * case. It then checks the returned text and, where a test asks, the text left in the caller's
 * string and how many beeps sounded. FrequencyNormaliserTest switches the default QLocale for each
 * test and puts back the one it captured at construction in TearDown, so decimal-comma and
 * decimal-point runs give the same answers.
 */
#include "core/frequency_normaliser.h"
#include "platform/sound.h"
#include "support/scripted_dialogs.h"

#include "dv1_field_fixture.h"

#include <QLocale>

namespace {

// Runs in a locale of the given notation and puts the user's locale back.
class FrequencyNormaliserTest : public Dv1FieldTest {
protected:
    // saved_locale_ was default-constructed when the fixture was built, so it holds the default
    // locale from before any use_locale call. It is restored before the base TearDown so that a
    // German default does not reach later tests.
    void TearDown() override {
        QLocale::setDefault(saved_locale_);
        Dv1FieldTest::TearDown();
    }
    // QLocale::setDefault changes the process-wide default, which stays in force until TearDown
    // restores the saved locale.
    static void use_locale(QLocale::Language language) { QLocale::setDefault(QLocale(language)); }

private:
    QLocale saved_locale_;
};

// One table row: the model pair to select, whether option 10 is on, the raw text, the expected
// result (empty when the input is rejected), and whether exactly one beep is expected.
struct FrequencyNormaliserTestCase {
    int model;
    int sub_model;
    bool airband_names; // option 10
    const char* input;
    const char* expected;
    bool beeps;
};

// The cases run in order against shared globals, so each row sets its own model and option 10
// rather than inheriting them from the row before.
void expect_cases(std::initializer_list<FrequencyNormaliserTestCase> cases,
                  void (*use_model)(int, int)) {
    for (const FrequencyNormaliserTestCase& c : cases) {
        use_model(c.model, c.sub_model);
        // Option 10 is written for every row, as "1" when on and as an empty QString when off.
        g_options[10] = c.airband_names ? QStringLiteral("1") : QString();
        // platform::beep_count keeps counting across calls, so beeps are measured as the
        // difference from the count taken before the call. A rejected input such as "0" must raise
        // it by exactly one.
        const int beeps = platform::beep_count();
        QString text = QString::fromLatin1(c.input);
        EXPECT_EQ(algmeen::normalize_frequency(text), QLatin1String(c.expected))
            << "model " << c.model << "/" << c.sub_model << (c.airband_names ? " option 10 " : " ")
            << c.input;
        EXPECT_EQ(platform::beep_count() - beeps, c.beeps ? 1 : 0) << c.input;
    }
}

// The same answers whichever notation the user's locale writes decimals in.
TEST_F(FrequencyNormaliserTest, Model101InEitherNotation) {
    // Both passes use the same table. Under German, "145.5" still gives 145.50000, so a point is
    // accepted whatever the locale.
    for (const QLocale::Language language : {QLocale::C, QLocale::German}) {
        // Names the locale in any failure message, since both passes report the same inputs.
        SCOPED_TRACE(QLocale::languageToString(language).toStdString());
        use_locale(language);
        // "145.123456" is cut to 145.12345, not rounded. "1500" is held to 1300 for sub-model 0
        // but kept for sub-model 1, where "3500" becomes 3000. "25" gets a three-digit integer
        // part while "5" keeps one digit. "145,5" loses its comma, becomes 1455 and is held to
        // 1300. Empty or unit-only text returns empty with no beep, while zero, two points or a
        // colon beep. With option 10 on, 118.010 becomes 118.00830 while 118.025 and 137.010 stay
        // as typed. One leading zero is accepted, but two are not.
        expect_cases(
            {
                {101, 0, false, "145.5", "145.50000", false},
                {101, 0, false, "145.123456", "145.12345", false},
                {101, 0, false, "1300", "1300.00000", false},
                {101, 0, false, "1500", "1300.00000", false},
                {101, 1, false, "1500", "1500.00000", false},
                {101, 1, false, "3500", "3000.00000", false},
                {101, 0, false, "0.05", "0.10000", false},
                {101, 0, false, "5", "5.00000", false},
                {101, 0, false, "25", "025.00000", false},
                {101, 0, false, "145", "145.00000", false},
                {101, 0, false, "145,5", "1300.00000", false},
                {101, 0, false, "", "", false},
                {101, 0, false, "MHz", "", false},
                {101, 0, false, "0", "", true},
                {101, 0, false, "0.000", "", true},
                {101, 0, false, "145.5.1", "", true},
                {101, 0, false, "12:30", "", true},
                {101, 0, false, "118.010", "118.01000", false},
                {101, 0, true, "118.005", "118.00000", false},
                {101, 0, true, "118.010", "118.00830", false},
                {101, 0, true, "118.008", "118.00833", false},
                {101, 0, true, "136.010", "136.00833", false},
                {101, 0, true, "130.130", "130.12500", false},
                {101, 0, true, "118.025", "118.02500", false},
                {101, 0, true, "118.0101", "118.00831", false},
                {101, 0, true, "0118.010", "118.00830", false},
                {101, 0, true, "00118.010", "118.01000", false},
                {101, 0, true, "137.010", "137.01000", false},
            },
            use_model);
    }
}

// The caller's string is changed in place: the spaces, the unit and the comma are removed, leaving
// "1455". The value returned is 1300.00000.
TEST_F(FrequencyNormaliserTest, CallersTextKeepsTheCleanedInput) {
    use_locale(QLocale::C);
    QString text = QStringLiteral(" 14 5,5 MHz");
    EXPECT_EQ(algmeen::normalize_frequency(text), QStringLiteral("1300.00000"));
    EXPECT_EQ(text, QStringLiteral("1455"));
}

// Under German the caller's text comes back in that locale's notation, so a point becomes a comma.
// A typed comma is still removed, though, and "145,5" leaves "1455".
TEST_F(FrequencyNormaliserTest, DecimalCommaLocale) {
    use_locale(QLocale::German);
    const struct {
        const char* input;
        bool airband_names;
        const char* expected;
        const char* callers_text;
    } cases[] = {
        {"145,5", false, "1300.00000", "1455"},
        {"145.5", false, "145.50000", "145,5"},
        {"118.010", true, "118.00830", "118,010"},
    };
    for (const auto& c : cases) {
        // These rows do not go through expect_cases, so option 10 is reset here for each one.
        g_options[10] = c.airband_names ? QStringLiteral("1") : QString();
        QString text = QString::fromLatin1(c.input);
        EXPECT_EQ(algmeen::normalize_frequency(text), QLatin1String(c.expected)) << c.input;
        EXPECT_EQ(text, QLatin1String(c.callers_text)) << c.input;
    }
}

// Each model has its own count of decimals and its own band limits. A value in a gap or past a
// limit is moved to the value the row expects, and a value off the model's step is cut down to
// that step.
TEST_F(FrequencyNormaliserTest, OtherModelCodes) {
    use_locale(QLocale::C);
    expect_cases(
        {
            // Six decimals for the fine steps, coverage 25 to 960 MHz.
            {245, 0, false, "145.00625", "145.006250", false},
            {245, 0, false, "145.0062", "145.006250", false},
            {245, 0, false, "145.003", "145.000000", false},
            {245, 0, false, "10", "025.000000", false},
            {245, 0, false, "600", "512.000000", false},
            {245, 0, true, "118.010", "118.008300", false},
            // Band gaps, limits and the band plan's telling rows.
            {300, 0, false, "60", "054.0000", false},
            {300, 0, false, "10", "025.0000", false},
            {300, 0, false, "180", "174.0000", false},
            {300, 0, false, "600", "512.0000", false},
            {300, 0, false, "30.005", "030.0000", false},
            {300, 0, false, "118.0125", "118.0000", false},
            {300, 0, false, "118.0083", "118.0083", false},
            {300, 0, false, "770.001", "770.0000", false},
            {300, 0, false, "950.0062", "950.0062", false},
            {300, 0, false, "950.003", "950.0000", false},
            {1500, 0, false, "145.0007", "145.0000", false},
            {1500, 0, false, "145.001", "145.0010", false},
            {96, 0, false, "100", "054.0000", false},
            {75, 1, false, "120.003", "120.0000", false},
            {75, 1, false, "145.003", "145.0000", false},
        },
        use_model);

    // Setting g_variant_model96 to -1 moves model 96's answer for 100 from 054.0000 to 088.0000.
    // It is set after the table above so that the earlier rows see the value they were written
    // for.
    g_variant_model96 = -1;
    expect_cases({{96, 0, false, "100", "088.0000", false}}, use_model);
}

// Selecting model 370 turns option 10 on and sets g_full_coverage to -1 by itself. As a result,
// 118.010 is renamed without the test setting the option, and 10 is kept as 010.0000 instead of
// being raised, unlike with models 245 and 300.
TEST_F(FrequencyNormaliserTest, Model370ReadsAirbandNamesAndTakesEveryFrequency) {
    use_locale(QLocale::C);
    use_model(370, 0);
    QString text = QStringLiteral("118.010");
    EXPECT_EQ(algmeen::normalize_frequency(text), QStringLiteral("118.0083"));
    EXPECT_EQ(g_options[10], QStringLiteral("1"));
    EXPECT_EQ(g_full_coverage, -1);
    text = QStringLiteral("10");
    EXPECT_EQ(algmeen::normalize_frequency(text), QStringLiteral("010.0000"));
}

// With model 100, sub-model 1 and g_full_coverage at -1, the call shows the scripted message
// "reset below marker!". It also leaves option 10 set to "1", while the frequency itself comes
// back with four decimals.
TEST_F(FrequencyNormaliserTest, Model100TellsAtTheGridStep) {
    use_locale(QLocale::C);
    use_model(100, 1);
    g_full_coverage = -1;
    testing_support::ScriptedDialogs dialogs;
    dialogs.expect_message(QStringLiteral("reset below marker!"));
    QString text = QStringLiteral("145.5");
    EXPECT_EQ(algmeen::normalize_frequency(text), QStringLiteral("145.5000"));
    EXPECT_EQ(g_options[10], QStringLiteral("1"));
}

TEST_F(FrequencyNormaliserTest, ExtendFineStepDigits) {
    const struct {
        const char* input;
        const char* expected;
    } cases[] = {
        {"145.00625", "0145.006250"}, {"145", "0145.000000"},      {"145.0125", "0145.012500"},
        {"145.0083", "0145.008333"},  {"145.0066", "0145.006666"}, {"145.0031", "0145.003125"},
        {"145.003", "0145.0030"},
    };
    for (const auto& c : cases) {
        QString text = QString::fromLatin1(c.input);
        EXPECT_EQ(algmeen::extend_fine_step_digits(text), QLatin1String(c.expected)) << c.input;
    }
}

} // namespace
