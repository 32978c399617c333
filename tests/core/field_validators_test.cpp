/*
 * Checks the field validators, each a bool function over a QString&, against tables of text and
 * the expected accept or reject, on the DV1 fixture. expect_cases runs one table and labels each
 * failure with the model code, the validator name and the text. OtherModelCodes calls use_model
 * before each table, because the accepted sets change with the model and sub-model. Other tests
 * pin how validators rewrite the caller's text, how the LED kind selects a set, the exact matching
 * of bank groups against g_bank_group_names, and the message that is_valid_mode shows for an
 * unknown model code.
 */
#include "core/field_validators.h"
#include "support/scripted_dialogs.h"

#include "dv1_field_fixture.h"

namespace {

using Validator = bool (*)(QString&);

// The text is kept as UTF-8 bytes and turned into a fresh QString on each run, so a validator that
// rewrites its argument cannot affect a later case.
struct Case {
    const char* name;
    Validator validator;
    const char* text;
    bool accepted;
};

using FieldValidatorsTest = Dv1FieldTest;

// The model text only labels failure messages; it does not select the model.
void expect_cases(std::initializer_list<Case> cases, const char* model) {
    for (const Case& c : cases) {
        QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(c.validator(text), c.accepted)
            << model << " " << c.name << "(\"" << c.text << "\")";
    }
}

// Taken together, these cases show that many validators trim their input and ignore case ("  pskip
// "), while mode is case-sensitive ("dPMR" is accepted, "DPMR" is not). nxdn and nac accept
// non-numeric text such as "abc" but reject numbers above 64 and 1000. Several validators, such as
// stub, bank_group, filter and delay, reject the given text for model 101.
TEST_F(FieldValidatorsTest, Model101) {
    using namespace algmeen;
    expect_cases(
        {
            {"skip", is_valid_skip, "  pskip ", true},
            {"skip", is_valid_skip, "Skip", true},
            {"skip", is_valid_skip, "P-SKIP", false},
            {"skip", is_valid_skip, "P SKIP", false},
            {"alert_tone", is_valid_alert_tone, " 9 ", true},
            {"alert_tone", is_valid_alert_tone, "01", false},
            {"alert_tone", is_valid_alert_tone, "10", false},
            {"volume_offset", is_valid_volume_offset, " 0 ", true},
            {"volume_offset", is_valid_volume_offset, " -3 ", true},
            {"volume_offset", is_valid_volume_offset, "+1", false},
            {"volume_offset", is_valid_volume_offset, "4", false},
            {"nxdn", is_valid_nxdn, "off", true},
            {"nxdn", is_valid_nxdn, "64", true},
            {"nxdn", is_valid_nxdn, "0", true},
            {"nxdn", is_valid_nxdn, "abc", true},
            {"nxdn", is_valid_nxdn, "65", false},
            {"nxdn", is_valid_nxdn, "-1", false},
            {"nac", is_valid_nac, "Search", true},
            {"nac", is_valid_nac, "293", true},
            {"nac", is_valid_nac, "1000", true},
            {"nac", is_valid_nac, "abc", true},
            {"nac", is_valid_nac, "search", true},
            {"nac", is_valid_nac, "", false},
            {"nac", is_valid_nac, "1001", false},
            {"nac", is_valid_nac, "2000", false},
            {"nac", is_valid_nac, "FFFF", false},
            {"nac", is_valid_nac, "123456789", false},
            {"mode", is_valid_mode, "dPMR", true},
            {"mode", is_valid_mode, "DPMR", false},
            {"mode", is_valid_mode, "dpmr", false},
            {"mode", is_valid_mode, " AUTO/FM ", true},
            {"mode", is_valid_mode, "TETRA-TC", true},
            {"mode", is_valid_mode, "dummy", false},
            {"mode", is_valid_mode, "", false},
            {"sq_mode", is_valid_sq_mode, "ctcss-r", true},
            {"sq_mode", is_valid_sq_mode, "P25", false},
            {"if_bandwidth", is_valid_if_bandwidth, " 15 kHz ", true},
            {"if_bandwidth", is_valid_if_bandwidth, "15 KHZ", false},
            {"if_bandwidth", is_valid_if_bandwidth, "", false},
            {"attenuator", is_valid_attenuator, "rf amp", true},
            {"attenuator", is_valid_attenuator, "-10 dB", true},
            {"attenuator", is_valid_attenuator, "-20 dB", false},
            {"on_off", is_valid_on_off, "On", true},
            {"on_off", is_valid_on_off, "AUTO", false},
            {"dcs_code", is_valid_dcs_code, "023", true},
            {"dcs_code", is_valid_dcs_code, "23", false},
            {"dcs_code", is_valid_dcs_code, "", false},
            {"ctcss_tone", is_valid_ctcss_tone, "67.0", true},
            {"ctcss_tone", is_valid_ctcss_tone, "254.1", true},
            {"ctcss_tone", is_valid_ctcss_tone, "67", false},
            {"step_khz", is_valid_step_khz, "9.0", true},
            {"step_khz", is_valid_step_khz, "7.5", false},
            {"alert_level", is_valid_alert_level, "15", true},
            {"alert_level", is_valid_alert_level, "16", false},
            {"led_color", is_valid_led_color, "8", false},
            {"0_to_15", is_valid_0_to_15, "0", true},
            {"fleetmap", is_valid_fleetmap, "e1p15", true},
            {"fleetmap", is_valid_fleetmap, "E1P16", false},
            {"alarm", is_valid_alarm, "fast hi-lo", true},
            {"service", is_valid_service, "frs/gmrs/murs", true},
            {"stub", is_valid_stub, "anything", false},
            {"bank_group", is_valid_bank_group, "A", false},
            {"filter", is_valid_filter, "6K", false},
            {"delay", is_valid_delay, "0", false},
        },
        "101");
}

// The validators rewrite their argument. skip is trimmed and upper-cased to "PSKIP", nac turns
// "search" into "EAC", and nxdn cuts " 12ab" down to "12".
TEST_F(FieldValidatorsTest, LeaveTheCallersTextTrimmedAndCased) {
    QString skip = QStringLiteral("  pskip ");
    algmeen::is_valid_skip(skip);
    EXPECT_EQ(skip, QStringLiteral("PSKIP"));
    QString nac = QStringLiteral("search");
    algmeen::is_valid_nac(nac);
    EXPECT_EQ(nac, QStringLiteral("EAC"));
    QString nxdn = QStringLiteral(" 12ab");
    algmeen::is_valid_nxdn(nxdn);
    EXPECT_EQ(nxdn, QStringLiteral("12"));
}

// The kind selects the allowed set. "flash" passes for kinds 1 and 3, kind 2 takes "8" but not
// "9", and kind 4 rejects "ON".
TEST_F(FieldValidatorsTest, LedSettingByKind) {
    struct {
        const char* text;
        int kind;
        bool accepted;
    } const cases[] = {
        {"flash", 1, true}, {"8", 2, true}, {"9", 2, false}, {"flash", 3, true}, {"ON", 4, false},
    };
    for (const auto& c : cases) {
        QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(algmeen::is_valid_led_setting(text, c.kind), c.accepted)
            << c.text << " kind " << c.kind;
    }
}

// The sub-model matters: model 260 rejects "dPMR" as a squelch mode with sub-model 1 but accepts
// it with sub-model 2. Model 300 rejects the "9.0" step that model 101 accepts, and model 125
// takes "-10" as a delay but not "10".
TEST_F(FieldValidatorsTest, OtherModelCodes) {
    using namespace algmeen;
    struct ModelCases {
        int model;
        int sub_model;
        std::initializer_list<Case> cases;
    };
    const ModelCases by_model[] = {
        {245,
         0,
         {{"mode", is_valid_mode, "nfm", true},
          {"sq_mode", is_valid_sq_mode, "dpmr", true},
          {"delay", is_valid_delay, "10", true}}},
        {260, 1, {{"sq_mode", is_valid_sq_mode, "dPMR", false}}},
        {260,
         2,
         {{"sq_mode", is_valid_sq_mode, "dPMR", true}, {"delay", is_valid_delay, "30", true}}},
        {125, 0, {{"delay", is_valid_delay, "10", false}, {"delay", is_valid_delay, "-10", true}}},
        {1500, 0, {{"filter", is_valid_filter, "6k", true}, {"mode", is_valid_mode, "dv", true}}},
        {1030, 0, {{"sq_mode", is_valid_sq_mode, "common id", true}}},
        {300,
         0,
         {{"sq_mode", is_valid_sq_mode, "search", true},
          {"sq_mode", is_valid_sq_mode, "P25", false},
          {"step_khz", is_valid_step_khz, "9.0", false},
          {"mode", is_valid_mode, "ltr", true}}},
    };
    for (const ModelCases& m : by_model) {
        use_model(m.model, m.sub_model);
        // The temporary QByteArray lives until the end of the full expression, which covers the
        // whole call.
        expect_cases(m.cases, QByteArray::number(m.model).constData());
    }
}

// g_bank_group_names is replaced here, and the fixture's TearDown restores it. A leading blank or
// lower case is enough to reject a name.
TEST_F(FieldValidatorsTest, BankGroupIsExactAndUntrimmed) {
    use_model(1005);
    g_bank_group_names = {QStringLiteral("Off"), QStringLiteral("A"), QStringLiteral("B")};
    expect_cases({{"bank_group", algmeen::is_valid_bank_group, "A", true},
                  {"bank_group", algmeen::is_valid_bank_group, " A", false},
                  {"bank_group", algmeen::is_valid_bank_group, "a", false}},
                 "1005");
}

// The scripted dialog holds the one message the call is expected to show before it returns false.
TEST_F(FieldValidatorsTest, ModeOfAnUnknownModelCodeTellsAndRejects) {
    use_model(999);
    testing_support::ScriptedDialogs dialogs;
    dialogs.expect_message(QStringLiteral("mode deffen"));
    QString text = QStringLiteral("FM");
    EXPECT_FALSE(algmeen::is_valid_mode(text));
}

} // namespace
