// The bank arrays of models 83, 95, 250 and 433: the bank-name step, the
// conventional import and the trunked-system import, cell for cell.

#include "directory_converters/bank_converters_fixture.h"

#include "core/tone_tables.h"
#include "directory_converters/bank_converters.h"

using testing_support::ScriptedDialogs;

namespace {

// The CTCSS places start at 1, because index 0 is never searched. The result is -1 when the tone
// is absent.
int ctcss_place(const QString& tone) {
    for (int i = 1; i < static_cast<int>(g_ctcss_tones.size()); ++i)
        if (g_ctcss_tones[static_cast<size_t>(i)] == tone) return i;
    return -1;
}
// Unlike the CTCSS search, the DCS search starts at index 0.
int dcs_place(const QString& code) {
    for (int i = 0; i < static_cast<int>(g_dcs_codes.size()); ++i)
        if (g_dcs_codes[static_cast<size_t>(i)] == code) return i;
    return -1;
}

} // namespace

class BankArrayTest : public BankConvertersTest {
protected:
    void open_bank(int model, int bank, int number2 = 0) {
        open_as(model, number2);
        window->Combo7->setCurrentIndex(bank);
        // The assert catches a bank the combo does not have, since setCurrentIndex with an index
        // it lacks leaves no bank chosen.
        ASSERT_EQ(window->Combo7->currentIndex(), bank);
    }
    void use_channels(int bank, std::initializer_list<int> channels) {
        // A frequency in field 1 marks the channel as taken, so the import has to skip it.
        for (int ch : channels)
            g_channel_array[1][static_cast<size_t>(ch)][static_cast<size_t>(bank)] =
                QStringLiteral("146.00000");
    }
};

// --- bank names -----------------------------------------------------------------

TEST_F(BankArrayTest, TheAgencyNameLosesItsBlanksAndCommas) {
    open_bank(250, 2);
    g_tag_len = 12;
    // Blanks are removed, the comma becomes ";", and the result is cut to g_tag_len: "Los Angeles,
    // North" becomes "LosAngeles;N", which is 12 characters.
    window->Text1->setText(QStringLiteral("Los Angeles, North"));
    window->option1[1]->setChecked(true);
    bank_converters::banknames250(*window);
    EXPECT_EQ(g_bank_names[2], "LosAngeles;N");
    EXPECT_EQ(window->Text1->text(), "LosAngeles;N");
    // Model 250 numbers its banks from 1 in the combo, so index 2 shows as "Bank 3". Model 433
    // numbers them from 0.
    EXPECT_EQ(window->Combo7->itemText(2), "Bank 3: LosAngeles;N");
    EXPECT_EQ(window->Combo7->currentIndex(), 2);
}

TEST_F(BankArrayTest, ACustomNameIsCleanedAndCut) {
    for (const auto& [model, first] : {std::pair{250, "Bank 1: "}, std::pair{433, "Bank 0: "}}) {
        open_bank(model, 0);
        window->Text10->setText(QStringLiteral("My [Own] \"Name\" for the bank"));
        window->option1[2]->setChecked(true);
        bank_converters::banknames250(*window);
        // Brackets are dropped, double quotes become underscores, and the name is cut to 16
        // characters, blanks kept.
        EXPECT_EQ(g_bank_names[0], "My Own _Name_ fo") << model;
        EXPECT_EQ(window->Combo7->itemText(0), QLatin1String(first) + "My Own _Name_ fo") << model;
        EXPECT_EQ(window->Combo7->currentIndex(), 0);
        window->close();
        delete window.data();
    }
}

TEST_F(BankArrayTest, DefaultChangesNoName) {
    open_bank(95, 4);
    const QString before = g_bank_names[4];
    const QString line = window->Combo7->itemText(4);
    window->Text1->setText(QStringLiteral("Somewhere"));
    window->option1[0]->setChecked(true);
    bank_converters::banknames250(*window);
    // Option 0 leaves both the stored name and the combo line unchanged.
    EXPECT_EQ(g_bank_names[4], before);
    EXPECT_EQ(window->Combo7->itemText(4), line);
}

TEST_F(BankArrayTest, EmptyAndBlankFrequencyFieldsAreFree) {
    g_channel_array[1][3][0] = QStringLiteral("Empty");
    g_channel_array[1][4][0] = QString();
    g_channel_array[1][5][0] = QStringLiteral("0");
    g_channel_array[1][6][0] = QStringLiteral("146.5");
    // "Empty", a null text and "0" all count as free. A bank of -1 or channel 101 is outside the
    // table and never free.
    EXPECT_TRUE(bank_converters::channel_free(0, 3));
    EXPECT_TRUE(bank_converters::channel_free(0, 4));
    EXPECT_TRUE(bank_converters::channel_free(0, 5));
    EXPECT_FALSE(bank_converters::channel_free(0, 6));
    EXPECT_FALSE(bank_converters::channel_free(-1, 3));
    EXPECT_FALSE(bank_converters::channel_free(0, 101));
}

// --- conventional ---------------------------------------------------------------

TEST_F(BankArrayTest, Model250FillsTheFreeChannelsAfterTheStartChannel) {
    open_bank(250, 1);
    use_channels(1, {6, 7, 9});
    // The search for a free channel starts one after the start channel, at 6. Channels 6 and 7 are
    // taken, so the first row lands in 8; 9 is taken, so the next rows go to 10 and 11. The row
    // that is not ticked is skipped.
    window->Text9->setText(QStringLiteral("5"));
    frequency("155.47500", "Fire Dispatch", "FD Main", "136.5 PL");
    frequency("154.30000", "County North", "", "");
    frequency("150.00000", "Not ticked", "", "", "G", false);
    frequency("153.00000", "Third", "", "");
    window->maak_detemp250();
    EXPECT_EQ(channel(1, 8, 1), "155.47500");
    EXPECT_EQ(channel(2, 8, 1), "Fire Dispatch"); // Check5 unticked: the description
    EXPECT_EQ(channel(1, 9, 1), "146.00000");
    EXPECT_EQ(channel(1, 10, 1), "154.30000");
    EXPECT_EQ(channel(1, 11, 1), "153.00000");
    EXPECT_EQ(channel(1, 12, 1), "");
    for (int ch : {8, 10, 11}) {
        EXPECT_EQ(setting(12, ch, 1).toString(), "7") << ch;
        EXPECT_EQ(channel(0, ch, 1), "") << ch; // field 0 never written
    }
    // Field 8 holds the tone's CTCSS place, or an empty text when the row has no tone.
    EXPECT_EQ(setting(8, 8, 1), QVariant(ctcss_place("136.5")));
    EXPECT_EQ(setting(8, 10, 1), QVariant(QString()));
}

TEST_F(BankArrayTest, TagRulesOfModel250) {
    open_bank(433, 0);
    g_tag_len = 12;
    struct Case {
        const char* description;
        const char* alpha;
        bool check3, check5, check6, check7;
        const char* tag;
    } cases[] = {
        {"A long description w", "", true, false, false, false, "Alongdescrip"},
        {"Short one here", "", true, false, false, false, "Short one he"},
        {"A long description w", "FD Main", false, true, false, false, "FD Main"},
        {"A long description w", "FD Main", true, false, true, true, "ALONGDESCRIP"},
        {"Fire, \"Main\"", "", false, false, false, false, "Fire; 'Main'"},
    };
    int ch = 0;
    for (const Case& c : cases) {
        window->ListView3->clear();
        frequency("155.00000", c.description, c.alpha, "");
        window->Check3->setChecked(c.check3);
        window->Check5->setChecked(c.check5);
        window->Check6->setChecked(c.check6);
        window->Check7->setChecked(c.check7);
        // The start channel is the number of rows already imported, so each row lands in channel
        // ch+1, which the check reads after the increment.
        window->Text9->setText(QString::number(ch));
        window->maak_detemp250();
        ++ch;
        EXPECT_EQ(channel(2, ch, 0), c.tag) << c.description;
    }
}

TEST_F(BankArrayTest, ToneCodes) {
    open_bank(250, 0);
    ASSERT_GE(g_ctcss_count, 39);
    const QString past38 = g_ctcss_tones[39];
    const int pl = ctcss_place("123.0");
    ASSERT_GE(pl, 1);
    ASSERT_LE(pl, 38);
    const int dpl = dcs_place("023");
    ASSERT_GE(dpl, 0);
    const std::pair<QString, QVariant> cases[] = {
        {"123.0 PL", pl},       {"023 DPL", 39 + dpl}, {past38 + " PL", QString()},
        {"293 NAC", QString()}, {"CSQ", QString()},    {"", QString()},
    };
    for (const auto& [tone, code] : cases)
        frequency("155.00000", "d", "", tone);
    window->maak_detemp250();
    int ch = 1;
    for (const auto& [tone, code] : cases)
        EXPECT_EQ(setting(8, ch++, 0), code) << tone.toStdString();
    EXPECT_EQ(bank_converters::bank_tone("123.0 PL"), "123.0");
    // The letter after the digits is dropped, so "023N DPL" gives "023".
    EXPECT_EQ(bank_converters::bank_tone("023N DPL"), "023");
    EXPECT_EQ(bank_converters::bank_tone("D023 DPL"), ""); // reads as 0
}

TEST_F(BankArrayTest, Model95StartsAtTheStartChannelAndAppliesTheNames) {
    open_bank(95, 3);
    use_channels(3, {1, 2});
    window->Text9->clear();
    window->Check3->setChecked(true);
    window->Check5->setChecked(true); // no alpha tags for model 95
    window->Check7->setChecked(true); // nor upper case
    frequency("155.47500", "Fire Dispatch Main Channel", "FD", "136.5 PL");
    frequency("154.30000", "County", "CTY", "");
    window->option1[1]->setChecked(true);
    window->Text1->setText(QStringLiteral("Kern County Fire Department West"));
    window->maak_detemp433();
    // An empty start channel is set to "1". Channels 1 and 2 are taken, so the first row lands in
    // channel 3.
    EXPECT_EQ(window->Text9->text(), "1");
    EXPECT_EQ(channel(1, 3, 3), "155.47500");
    // The tag loses its blanks and is cut to 16. Check5 and Check7 have no effect here.
    EXPECT_EQ(channel(2, 3, 3), "FireDispatchMain");
    EXPECT_EQ(channel(2, 4, 3), "County");
    EXPECT_EQ(setting(12, 3, 3).toString(), "7");
    // Model 95 writes no tone code into field 8.
    EXPECT_FALSE(setting(8, 3, 3).isValid());
    EXPECT_EQ(g_bank_names[3], "KernCountyFire"); // cut to 16 first
    // The bank names are applied through the editor, which records the apply_bn_Click call.
    EXPECT_TRUE(editor.calls.contains("apply_bn_Click"));
}

TEST_F(BankArrayTest, Model83OverwritesChannelsOneToTwenty) {
    ScriptedDialogs dialogs;
    open_bank(83, 5);
    use_channels(5, {1, 2, 3});
    // Model 83 ignores both the start channel and the taken channels, and always writes from
    // channel 1 to channel 20. Of 25 rows, 5 are refused.
    window->Text9->setText(QStringLiteral("10"));
    for (int i = 1; i <= 25; ++i)
        frequency(QStringLiteral("155.%1").arg(i, 5, 10, QLatin1Char('0')),
                  QStringLiteral("Row %1").arg(i));
    dialogs.expect_message("5 frequencies did not fit and were not imported.");
    window->maak_detemp83();
    dialogs.verify();
    for (int ch = 1; ch <= 20; ++ch) {
        EXPECT_EQ(channel(1, ch, 5), QStringLiteral("155.%1").arg(ch, 5, 10, QLatin1Char('0')));
        EXPECT_EQ(channel(2, ch, 5), QStringLiteral("Row %1").arg(ch));
        EXPECT_FALSE(setting(12, ch, 5).isValid());
    }
    EXPECT_EQ(channel(1, 21, 5), "");
    // After this import no bank is chosen.
    EXPECT_EQ(window->Combo7->currentIndex(), -1);
}

TEST_F(BankArrayTest, AFullBankKeepsItsChannelsAndSaysSo) {
    ScriptedDialogs dialogs;
    open_bank(250, 0);
    for (int ch = 1; ch <= 50; ++ch)
        use_channels(0, {ch});
    frequency("155.00000", "a");
    frequency("156.00000", "b");
    dialogs.expect_message("2 frequencies did not fit and were not imported.");
    window->maak_detemp250();
    dialogs.verify();
    // A refused row overwrites no channel, and nothing is written past channel 50.
    for (int ch = 1; ch <= 50; ++ch)
        EXPECT_EQ(channel(1, ch, 0), "146.00000");
    EXPECT_EQ(channel(1, 51, 0), "");
}

TEST_F(BankArrayTest, TheCapacityIsTheModelsChannelsPerBank) {
    ScriptedDialogs dialogs;
    open_bank(250, 0);
    // The capacity comes from g_channels_per_bank, not from the table size: with 3, the fourth row
    // is refused.
    g_channels_per_bank = 3;
    for (int i = 0; i < 4; ++i)
        frequency("155.00000", "a");
    dialogs.expect_message("1 frequency did not fit and was not imported.");
    window->maak_detemp250();
    dialogs.verify();
    EXPECT_EQ(channel(1, 3, 0), "155.00000");
    EXPECT_EQ(channel(1, 4, 0), "");
}

// --- trunked systems ------------------------------------------------------------

TEST_F(BankArrayTest, TypeCodes) {
    open_bank(250, 0);
    struct Case {
        const char* type;
        const char* flavor;
        const char* band;
        int number2;
        bool rebanded;
        const char* code;
    } cases[] = {
        {"Motorola", "Type II Smartnet", "", 0, false, "1"},
        {"Motorola", "Type II Smartnet", "", 1250, true, "10"},
        {"Motorola", "Type II Smartnet", "", 1008, true, "10"},
        {"Motorola", "Type II Smartnet", "", 1433, true, "1"},
        {"Motorola", "Type I", "", 0, false, "2"},
        {"Motorola", "Type III Hybrid", "", 1250, true, "2"},
        {"LTR", "Standard", "", 0, false, "7"},
        {"LTR", "Standard", "", 1008, false, "8"},
        {"LTR", "Standard", "", 1250, false, "8"},
        {"EDACS", "Wide", "", 0, false, "6"},
        {"EDACS", "Narrowband", "", 0, false, "7"},
        {"Motorola", "Type II Smartnet", "VHF", 0, false, "5"},
        {"Motorola", "Type I", "UHF", 0, false, "4"},
        {"Project 25", "Phase II", "UHF", 1250, true, "1"},
    };
    for (const Case& c : cases) {
        set_system(c.type, c.flavor, c.band);
        g_model_number2 = c.number2;
        window->rebanded_seen = c.rebanded;
        // The count is reset before each case because create_site250 goes on from its last value.
        window->site_channel_count = 0;
        window->create_site250();
        window->create_data250();
        EXPECT_EQ(g_bank_trunk_type[0], c.code) << c.type << " " << c.flavor << " " << c.number2;
    }
}

TEST_F(BankArrayTest, BandPlanRowsForVhfAndUhfOnly) {
    open_bank(433, 2);
    for (int r = 0; r < 3; ++r) {
        window->Label21[r]->setText(QStringLiteral("base%1").arg(r));
        window->Label22[r]->setText(QStringLiteral("off%1").arg(r));
        window->Label23[r]->setText(QStringLiteral("sp%1").arg(r));
    }
    set_system("Motorola", "Type II", "800");
    window->create_data250();
    // An 800 band writes no band plan rows at all.
    EXPECT_EQ(g_trunk_bandplan[0][0][2], "");
    set_system("Motorola", "Type II", "UHF");
    window->create_data250();
    for (size_t r = 0; r < 3; ++r) {
        // The labels are copied into the plan in a different order: the base goes to field 0, the
        // spacing to field 1 and the offset to field 2.
        EXPECT_EQ(g_trunk_bandplan[0][r][2], QStringLiteral("base%1").arg(r));
        EXPECT_EQ(g_trunk_bandplan[1][r][2], QStringLiteral("sp%1").arg(r));
        EXPECT_EQ(g_trunk_bandplan[2][r][2], QStringLiteral("off%1").arg(r));
    }
    EXPECT_EQ(g_trunk_bandplan[0][0][1], "");
    EXPECT_EQ(g_trunk_bandplan[0][3][2], "");
}

TEST_F(BankArrayTest, TalkgroupIdsAndTags) {
    open_bank(250, 1);
    set_system("LTR", "Standard");
    window->Check5->setChecked(true);
    talkgroup("1234", "Police &amp; Fire", "");
    talkgroup("12345", "Say &quot;hi&quot; \"now\"", "");
    talkgroup("123456", "Six", "SIX");
    talkgroup("0", "From own notation", "", "Police", "2-045");
    talkgroup("", "Empty id", "", "Police", "77");
    window->create_data250();
    // Ids are padded to six digits. When an id is "0" or empty, the own notation in the fifth cell
    // is used, so "2-045" becomes "02-045" and "77" is kept.
    const char* ids[] = {"001234", "012345", "123456", "02-045", "77"};
    // HTML entities are decoded, double quotes become single quotes, and tags are cut to 16
    // characters.
    const char* tags[] = {"Police & Fire", "Say hi 'now'", "SIX", "From own notatio", "Empty id"};
    for (size_t k = 1; k <= 5; ++k) {
        EXPECT_EQ(g_system_talkgroups[0][k][1], ids[k - 1]) << k;
        EXPECT_EQ(g_system_talkgroups[1][k][1], tags[k - 1]) << k;
    }
    EXPECT_EQ(g_system_talkgroups[0][6][1], "");
}

TEST_F(BankArrayTest, MoreThanAHundredTalkgroupsWarnOnceAndAreAllStored) {
    ScriptedDialogs dialogs;
    open_bank(250, 0);
    set_system("Project 25");
    for (int i = 1; i <= 120; ++i)
        talkgroup(QString::number(1000 + i), QStringLiteral("TG %1").arg(i));
    int talkgroups_at_warning = -1;
    dialogs.expect(
        platform::DialogQuestion::Kind::Message, "can only store 100 TG id's",
        platform::DialogAnswer{platform::kAnswerOk, QString(), true, 0}, [&](QWidget*) {
            // The callback counts the ids stored when the warning appears, 100 of them, which
            // shows that storing goes on after the warning up to all 120.
            talkgroups_at_warning = 0;
            while (!g_system_talkgroups[0][static_cast<size_t>(talkgroups_at_warning + 1)][0]
                        .isEmpty())
                ++talkgroups_at_warning;
            return platform::kAnswerOk;
        });
    window->create_data250();
    dialogs.verify();
    EXPECT_EQ(talkgroups_at_warning, 100);
    EXPECT_EQ(g_system_talkgroups[0][120][0], "1120");
    EXPECT_EQ(g_system_talkgroups[0][121][0], "");
}

TEST_F(BankArrayTest, TalkgroupsPastTheTableAreCounted) {
    ScriptedDialogs dialogs;
    open_bank(250, 0);
    set_system("Project 25");
    for (int i = 1; i <= 153; ++i)
        talkgroup(QString::number(i), "t");
    dialogs.expect_message("can only store 100");
    dialogs.expect_message("3 talkgroups did not fit and were not imported.");
    window->create_data250();
    dialogs.verify();
    // With 153 talkgroups, 150 are stored and the last 3 are refused.
    EXPECT_EQ(g_system_talkgroups[0][150][0], "150");
}

TEST_F(BankArrayTest, TrunkSettings) {
    open_bank(250, 0);
    struct Case {
        const char* type;
        const char* flavor;
        bool filters;
        const char* field0;
        // For Project 25, field 0 follows Check2. EDACS gives "0" even with Check2 set. Only the
        // Motorola case resets field 7 to "0"; in the others it keeps the planted "x".
        const char* field7;
    } cases[] = {{"Project 25", "", true, "1", "x"},
                 {"Project 25", "", false, "0", "x"},
                 {"EDACS", "", true, "0", "x"},
                 {"Motorola", "Type I", false, "1", "0"}};
    for (const Case& c : cases) {
        g_bank_trunk_settings[7][0] = QStringLiteral("x");
        set_system(c.type, c.flavor);
        window->Check2->setChecked(c.filters);
        window->create_data250();
        EXPECT_EQ(g_bank_trunk_settings[0][0], c.field0) << c.type;
        EXPECT_EQ(g_bank_trunk_settings[7][0], c.field7) << c.type;
    }
}

TEST_F(BankArrayTest, EdacsFrequenciesGoToTheirChannelNumbers) {
    ScriptedDialogs dialogs;
    open_bank(250, 4, 1008);
    set_system("EDACS", "Wide");
    // EDACS rows go to the channel named by their number. Channels 5000 and -3 are outside the
    // table, so those two rows are refused.
    site_frequency("851.0125", "3");
    site_frequency("852.5", "7", "d");
    site_frequency("853.0", "5000");
    site_frequency("854.0", "-3");
    dialogs.expect_message("2 site frequencies did not fit and were not imported.");
    window->site_channel_count = 0;
    window->create_site250();
    window->create_data250();
    dialogs.verify();
    EXPECT_EQ(channel(1, 3, 4), "851.0125");
    // The row marked "d" is channel 7, yet field 3 of channel 3 is "1" and field 2 stays empty.
    EXPECT_EQ(channel(3, 3, 4), "1");
    EXPECT_EQ(channel(2, 3, 4), "");
    EXPECT_EQ(channel(1, 7, 4), "852.5");
    // Model 1008 keeps no mode on channels placed by their number.
    EXPECT_FALSE(setting(12, 3, 4).isValid());
    // Channel 1 is left untouched, because no row names it.
    EXPECT_EQ(channel(1, 1, 4), "");
}

TEST_F(BankArrayTest, PrimaryControlChannelsOnly) {
    open_bank(433, 0, 1433);
    set_system("Motorola", "Type II");
    use_channels(0, {1});
    // check8[0] set with check8[1] unset imports only the rows marked "d". Channel 1 is taken, so
    // they land in channels 2 and 3, and the "a" row and the unmarked rows are left out.
    window->check8[0]->setChecked(true);
    window->check8[1]->setChecked(false);
    site_frequency("851.0125", "1", "d");
    site_frequency("851.5", "2");
    site_frequency("852.0", "3", "a");
    site_frequency("852.5", "4", "d");
    site_frequency("853.0", "5");
    window->site_channel_count = 0;
    window->create_site250();
    EXPECT_EQ(channel(1, 2, 0), "851.0125");
    EXPECT_EQ(channel(1, 3, 0), "852.5");
    EXPECT_EQ(channel(1, 4, 0), "");
    for (int ch : {2, 3}) {
        EXPECT_EQ(channel(3, ch, 0), "1");
        EXPECT_EQ(channel(6, ch, 0), "1"); // 1433
        EXPECT_EQ(setting(8, ch, 0).toString(), "1");
        EXPECT_EQ(setting(12, ch, 0).toString(), "7");
    }
}

TEST_F(BankArrayTest, WithoutControlChannelModeAtMostFortyNineFrequencies) {
    ScriptedDialogs dialogs;
    open_bank(250, 0);
    set_system("Motorola", "Type II", "UHF");
    window->check8[0]->setChecked(true);
    // Without the control-channel mode, only 49 site frequencies fit, so 11 of the 60 are refused.
    for (int i = 1; i <= 60; ++i)
        site_frequency(QStringLiteral("460.%1").arg(i), QString::number(i));
    dialogs.expect_message("11 site frequencies did not fit and were not imported.");
    window->site_channel_count = 0;
    window->create_site250();
    window->create_data250();
    dialogs.verify();
    EXPECT_EQ(channel(1, 49, 0), "460.49");
    EXPECT_EQ(channel(1, 50, 0), "");
}

// --- through the Import command ---------------------------------------------------

TEST_F(BankArrayTest, ImportWithoutABankAsksForOneAndWritesNothing) {
    ScriptedDialogs dialogs;
    g_model_code = 250;
    g_model_number2 = 1250;
    open_connected();
    choose_county();
    window->Check15->setChecked(false);
    QTest::mouseClick(window->TypeOpt[1], Qt::LeftButton);
    click_box(window->TV1, node("c1s1"));
    // No bank is chosen, so the import stops with a message before writing anything;
    // g_doc_modified stays 0 and field 1 of channel 1 stays empty in every bank.
    window->Combo7->setCurrentIndex(-1);
    g_doc_modified = 0;
    dialogs.expect_message("Please first select a bank for import");
    QTest::mouseClick(window->Command2, Qt::LeftButton);
    dialogs.verify();
    EXPECT_EQ(g_doc_modified, 0);
    for (size_t b = 0; b < kTrunkTableBanks; ++b)
        EXPECT_EQ(g_channel_array[1][1][b], "") << b;
}

TEST_F(BankArrayTest, ImportOfTheCountyIntoABank) {
    ScriptedDialogs dialogs;
    g_model_code = 433;
    g_model_number2 = 1433;
    dialogs.expect_message("not defined"); // the window has no layout of its own for 433
    open_connected();
    choose_county();
    window->Check15->setChecked(false);
    QTest::mouseClick(window->TypeOpt[1], Qt::LeftButton);
    click_box(window->TV1, node("c1s1"));
    key_to(window->Combo7, 6);
    // A start channel of "0" puts the first ticked row in channel 1.
    window->Text9->setText(QStringLiteral("0"));
    g_doc_modified = 0;
    QTest::mouseClick(window->Command2, Qt::LeftButton);
    // A successful import sets g_doc_modified to 1.
    EXPECT_EQ(g_doc_modified, 1);
    const QList<QTreeWidgetItem*> ticked = bank_converters::ticked_rows(window->ListView3);
    ASSERT_FALSE(ticked.isEmpty());
    EXPECT_EQ(channel(1, 1, 6), ticked.first()->text(0));
    EXPECT_EQ(setting(12, 1, 6).toString(), "7");
    // The group numbering ran before the conversion.
    EXPECT_FALSE(window->group_table[1][1].isEmpty());
}

TEST_F(BankArrayTest, ImportOfTheTrunkedSystemIntoABank) {
    ScriptedDialogs dialogs;
    g_model_code = 250;
    g_model_number2 = 1250;
    open_connected();
    choose_county();
    QTest::mouseClick(window->TypeOpt[0], Qt::LeftButton);
    key_to(window->CboSystem, 1);
    click_box(window->TV1, node("cc1s1"));
    key_to(window->Combo7, 2);
    QTest::mouseClick(window->Command2, Qt::LeftButton);
    // The system import fills bank 2 with a type code, a site frequency in channel 1 and "1" in
    // field 3 of that channel.
    EXPECT_EQ(g_bank_trunk_type[2], "1");
    EXPECT_FALSE(channel(1, 1, 2).isEmpty());
    EXPECT_EQ(channel(3, 1, 2), "1");
}
