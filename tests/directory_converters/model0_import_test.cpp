// Model 0's trunked-system import: the control channels, the copies, the
// trunk-system row, the talkgroups and the T-tables.

#include "directory_converters/model0_fixture.h"

#include "core/trunking_ids.h"
#include "directory_converters/model0_import.h"

using testing_support::ScriptedDialogs;

namespace {

// One site with `count` primary control channels 851.0000, 851.0250, ...
QString one_site_with_control_channels(int count) {
    // Builds a site list whose item i has channel number i+1, use "d" and frequency 851.0 +
    // i*0.025 to four decimals. For example, i = 2 gives channel 3 at 851.0500.
    QString freqs;
    for (int i = 0; i < count; ++i)
        freqs += QStringLiteral("<item><lcn>%1</lcn><freq>%2</freq><use>d</use></item>")
                     .arg(i + 1)
                     .arg(851.0 + i * 0.025, 0, 'f', 4);
    return QStringLiteral(
               "<return><item><siteId>1</siteId><sid>9000</sid><siteNumber>1</siteNumber>"
               "<siteDescr>Only</siteDescr><siteFreqs>") +
           freqs + QStringLiteral("</siteFreqs></item></return>");
}

// The i-th control channel as the T-tables store it: nine characters, zero-padded, four decimals.
// channel(1) is "0851.0000" and channel(33) is "0851.8000".
QString channel(int i) {
    return QStringLiteral("%1").arg(851.0 + (i - 1) * 0.025, 9, 'f', 4, QLatin1Char('0'));
}

} // namespace

class Model0Trunk : public Model0Test {
protected:
    // The canned Project 25 system through Import, its one site carrying
    // `count` control channels; the question about copies answered.
    void import_with_control_channels(int count, int answer = platform::kAnswerYes) {
        // The canned server must return this site list before the window opens and imports.
        server->set_return(QStringLiteral("getTrsSites"), one_site_with_control_channels(count));
        ScriptedDialogs dialogs;
        open_connected_model0();
        choose_county();
        // TypeOpt[0] picks the trunked view, and key_to then selects system 1 in CboSystem.
        QTest::mouseClick(window->TypeOpt[0], Qt::LeftButton);
        key_to(window->CboSystem, 1);
        // Beyond 32 control channels the import warns and asks about copies. A No brings a second
        // message, and NoToTheCopiesQuestionWritesNothing shows that nothing is written.
        if (count > 32) {
            dialogs.expect_message("Warning: You selected more then 32 trunk frequencies.", answer);
            if (answer == platform::kAnswerNo)
                dialogs.expect_message("Please decrease the number of sites and try again.");
        }
        QTest::mouseClick(window->Command2, Qt::LeftButton);
        QApplication::processEvents();
    }
    // Each copy made is one "new_trunk_system" call recorded by the fake editor.
    int systems_made() const { return editor.calls.filter("new_trunk_system").size(); }

    // The steps of the Import command for one copy.
    void one_copy(bool rebanded = false) {
        // site_channel_count is set to -1 before the two steps. Every test that calls the steps
        // directly does the same before each create_data500.
        window->site_channel_count = -1;
        // The system row and talkgroups come from create_data500 and the T-table slots from
        // create_site500. The rebanded flag is passed only to the first step.
        model0_import::create_data500(*window, rebanded);
        model0_import::create_site500(*window);
    }
};

TEST_F(Model0Trunk, ControlChannelsGiveTheCopiesAndTheirTTables) {
    // The number of copies is the control-channel count divided by 32, rounded up: 32 gives 1, 33
    // gives 2, 64 gives 2 and 65 gives 3.
    const std::pair<int, int> cases[] = {{32, 1}, {33, 2}, {64, 2}, {65, 3}};
    for (const auto& [count, copies] : cases) {
        SCOPED_TRACE(count);
        import_with_control_channels(count);
        EXPECT_EQ(window->control_channel_count, count);
        EXPECT_EQ(systems_made(), copies);
        EXPECT_EQ(editor.ts_grid.Rows(), copies + 1);
        // Each copy takes the next 32 channels.
        for (int k = 0; k < copies; ++k)
            for (int s = 1; s <= 32; ++s) {
                // Copy k+1 slot s holds channel 32k+s. With 33 channels, copy 2 slot 1 is channel
                // 33 and copy 2 slot 2 (entry 34) must stay empty.
                const int entry = 32 * k + s;
                EXPECT_EQ(slot(k + 1, s), entry <= count ? channel(entry) : QString())
                    << "copy " << k + 1 << " slot " << s;
            }
        // Between cases the window is deleted, and the recorded calls, next system number,
        // trunk-system grid and T-tables are reset, so each count starts fresh.
        window->close();
        delete window.data();
        editor.calls.clear();
        editor.next_system = 1;
        editor.ts_grid.setRows(1);
        trunk_import::g_system_site_freqs = {};
    }
}

TEST_F(Model0Trunk, FortyChannelsFillCopyTwosFirstEightSlots) {
    // Slot 9 of copy 2 is pre-filled to show that slots past the last channel are left as they
    // were, not cleared.
    trunk_import::g_system_site_freqs[1][9][2] = QStringLiteral("0999.0000");
    import_with_control_channels(40);
    for (int s = 1; s <= 32; ++s)
        EXPECT_EQ(slot(1, s), channel(s)) << s;
    for (int s = 1; s <= 8; ++s)
        EXPECT_EQ(slot(2, s), channel(32 + s)) << s;
    EXPECT_EQ(slot(2, 9), "0999.0000"); // as it was
    EXPECT_TRUE(slot(2, 10).isEmpty());
    // Both copies carry the same talkgroups, each under its own system.
    EXPECT_EQ(cell(editor.ts_grid, 1, "index"), "1");
    EXPECT_EQ(cell(editor.ts_grid, 2, "index"), "2");
}

TEST_F(Model0Trunk, NoToTheCopiesQuestionWritesNothing) {
    import_with_control_channels(33, platform::kAnswerNo);
    EXPECT_EQ(systems_made(), 0);
    EXPECT_EQ(editor.ts_grid.Rows(), 1);
    EXPECT_TRUE(slot(1, 1).isEmpty());
}

// Only ticked frequencies whose use is "d" or "a" count, and a repeat is counted once. Here 854 is
// unticked, 853.25 has no use, and the second 851.0125 is a repeat, which leaves 3.
TEST_F(Model0Trunk, AControlChannelOnTwoSitesIsCountedOnce) {
    ScriptedDialogs dialogs;
    open_model0();
    add_frequency(QStringLiteral("851.0125"), QStringLiteral("1"), QStringLiteral("d"));
    add_frequency(QStringLiteral("852.5"), QStringLiteral("2"), QStringLiteral("a"));
    add_frequency(QStringLiteral("853.25"), QStringLiteral("3"));
    add_frequency(QStringLiteral("854"), QStringLiteral("4"), QStringLiteral("d"), false);
    add_frequency(QStringLiteral("851.0125"), QStringLiteral("1"), QStringLiteral("d"));
    add_frequency(QStringLiteral("0"), QStringLiteral("5"), QStringLiteral("a"));
    model0_import::count_cc_500(*window);
    EXPECT_EQ(window->control_channel_count, 3);
    const auto& list = trunk_import::state().cc_list;
    // The list stores each frequency zero-padded to four decimals, and a zero frequency is kept as
    // "0000.0000".
    EXPECT_EQ(list[0], "0851.0125");
    EXPECT_EQ(list[1], "0852.5000");
    EXPECT_EQ(list[2], "0000.0000");
    EXPECT_TRUE(list[3].isEmpty());
}

TEST_F(Model0Trunk, TheSystemRowIsFilledByCaption) {
    ScriptedDialogs dialogs;
    open_model0();
    set_type(QStringLiteral("Motorola"));
    window->system_text = QStringLiteral("METRO");
    // The rebanded copy is expected to write the rebanded plan into g_bank_bandplan at the
    // system's index 1, with row 6 holding "843.400".
    one_copy(true);
    const std::pair<const char*, const char*> cells[] = {{"System Type", "MOT 800/900"},
                                                         {"Alpha Tag", "METRO"},
                                                         {"Frequencies", "double click"},
                                                         {"Digital AGC", "On"},
                                                         {"SuperTrack", "On"},
                                                         {"Dwell", "0"},
                                                         {"Multi-Site", "Roam"},
                                                         {"T-Tables", "Custom"},
                                                         {"Edit TTables", "double click"},
                                                         {"index", "1"},
                                                         {"Threshold High", "95"},
                                                         {"Threshold Low", "75"}};
    ASSERT_EQ(editor.ts_grid.Rows(), 2);
    for (const auto& [caption, value] : cells)
        EXPECT_EQ(cell(editor.ts_grid, 1, caption), value) << caption;
    EXPECT_EQ(trunk_import::g_trunk_system_flags[2][1], "1");
    // The rebanded plan in the system's band-plan rows, row 6 as "843.400".
    EXPECT_EQ(g_bank_bandplan[4][6][1], "843.400");
    EXPECT_EQ(g_bank_bandplan[1][1][1], "440");
    // The editor's trunk-system combo is expected to be rebuilt once per copy.
    EXPECT_EQ(editor.calls.filter("maak_tscombo").size(), 1);
}

TEST_F(Model0Trunk, SystemTypesAndTagFilters) {
    ScriptedDialogs dialogs;
    open_model0();
    struct Case {
        const char* type;
        const char* flavour;
        const char* band;
        const char* text;
        bool filters;
    } cases[] = {{"Motorola", "", "", "MOT 800/900", true},
                 {"LTR", "", "", "LTR", false},
                 {"EDACS", "Wide", "", "EDACS STANDARD", false},
                 {"Edacs", "Narrowband", "", "EDACS NARROW", false},
                 {"Project 25", "", "", "P25 AUTO", true},
                 {"Motorola", "", "VHF", "MOT VHF/UHF", true},
                 {"Project 25", "", "UHF", "MOT VHF/UHF", true}};
    int row = 0;
    for (const Case& c : cases) {
        // Check2 is set again before every case because the import may clear it. It stays on only
        // for Motorola and Project 25.
        window->Check2->setChecked(true);
        // Types match without regard to case ("Edacs" works too). Narrowband gives EDACS NARROW,
        // and a VHF or UHF band turns Motorola and Project 25 into MOT VHF/UHF.
        set_type(QLatin1String(c.type), QLatin1String(c.flavour), QLatin1String(c.band));
        one_copy();
        ++row;
        EXPECT_EQ(cell(editor.ts_grid, row, "System Type"), c.text) << c.type;
        EXPECT_EQ(window->Check2->isChecked(), c.filters) << c.type;
    }
}

TEST_F(Model0Trunk, TalkgroupIdsTagsAndColumns) {
    ScriptedDialogs dialogs;
    open_model0();
    window->system_text = QStringLiteral("METRO");
    window->Check3->setChecked(true);
    window->Check5->setChecked(false);
    window->Check7->setChecked(false);
    set_type(QStringLiteral("LTR"));
    // LTR ids are zero-padded to six digits, so 1234 becomes "001234". An id of 0 falls back to
    // the other id, so 12345 becomes "012345".
    add_talkgroup(QStringLiteral("1234"), QStringLiteral("Sixteen with sp."));
    // This description is 17 characters, over the 16-character tag length, so its spaces are
    // removed ("Seventeenwithsp"). The 16-character one keeps its spaces.
    add_talkgroup(QStringLiteral("0"), QStringLiteral("Seventeen with sp"), QStringLiteral("S"),
                  QString(), QStringLiteral("12345"));
    // HTML entities are decoded, and the &quot; pairs leave no quotes behind. The literal quotes
    // become single quotes and the comma becomes a semicolon.
    add_talkgroup(QStringLiteral("123456"), QStringLiteral("Fire &amp; &quot;EMS&quot;, \"A\""));
    one_copy();
    const FlexGrid& g = editor.tg_grid;
    ASSERT_EQ(g.Rows(), 4);
    EXPECT_EQ(g.TextMatrix(1, 1), "001234");
    EXPECT_EQ(g.TextMatrix(2, 1), "012345");
    EXPECT_EQ(g.TextMatrix(3, 1), "123456");
    EXPECT_EQ(g.TextMatrix(1, 2), "Sixteen with sp.");
    EXPECT_EQ(g.TextMatrix(2, 2), "Seventeenwithsp");
    EXPECT_EQ(g.TextMatrix(3, 2), "Fire & EMS; 'A'");
    // Every talkgroup row is expected to carry the system tag in column 4 and fixed values in
    // columns 5, 15, 16 and 22. Column 21 holds "1" for LTR.
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(g.TextMatrix(r, 4), "METRO");
        EXPECT_EQ(g.TextMatrix(r, 5), "Group");
        EXPECT_EQ(g.TextMatrix(r, 15), "On");
        EXPECT_EQ(g.TextMatrix(r, 16), "20");
        EXPECT_EQ(g.TextMatrix(r, 21), "1");
        EXPECT_EQ(g.TextMatrix(r, 22), "1");
    }
    // EDACS ids as agency-fleet-subfleet.
    set_type(QStringLiteral("EDACS"));
    // The list is emptied so the EDACS copy appends a single row, row 4. Its id is written through
    // trunk::decimal_to_afs and column 21 becomes "2".
    window->ListView1->clear();
    add_talkgroup(QStringLiteral("2049"), QStringLiteral("Ops"));
    one_copy();
    EXPECT_EQ(g.TextMatrix(4, 1), trunk::decimal_to_afs(2049));
    EXPECT_EQ(g.TextMatrix(4, 21), "2");
}

TEST_F(Model0Trunk, ScanListsByTheScanListOption) {
    ScriptedDialogs dialogs;
    open_model0();
    set_type(QStringLiteral("Motorola"));
    window->group_names[1] = QStringLiteral("Fire");
    window->group_names[2] = QStringLiteral("Law");
    add_talkgroup(QStringLiteral("1"), QStringLiteral("A"), QString(), QStringLiteral("Law"));
    add_talkgroup(QStringLiteral("2"), QStringLiteral("B"), QString(), QStringLiteral("Other"));
    window->Label5->setText(QStringLiteral("-1-3"));
    window->option2[0]->setChecked(true);
    one_copy();
    EXPECT_EQ(editor.tg_grid.TextMatrix(1, 3), "-1-3");
    EXPECT_EQ(editor.tg_grid.TextMatrix(2, 3), "-1-3");
    // By group number, the category "Law" matches group_names[2] and gets "-2", while "Other"
    // matches no group and gets nothing. With check8[4] on, the editor's Command11_Click(4) is
    // also expected.
    window->option2[1]->setChecked(true);
    window->check8[4]->setChecked(true);
    one_copy();
    EXPECT_EQ(editor.tg_grid.TextMatrix(3, 3), "-2");
    EXPECT_EQ(editor.tg_grid.TextMatrix(4, 3), "");
    EXPECT_EQ(editor.qtext.value(11), "Law");
    EXPECT_EQ(editor.check2.value(1), 1);
    EXPECT_TRUE(editor.calls.contains("Command11_Click(4)"));
    window->option2[2]->setChecked(true);
    // With option2[2], Combo7 index 4 shows as "-5".
    window->Combo7->setCurrentIndex(4);
    one_copy();
    EXPECT_EQ(editor.tg_grid.TextMatrix(5, 3), "-5");
}

TEST_F(Model0Trunk, AFailedSystemSaysSoAndAddsNoRow) {
    ScriptedDialogs dialogs;
    open_model0();
    set_type(QStringLiteral("Motorola"));
    add_talkgroup(QStringLiteral("1"), QStringLiteral("A"));
    // Both 0 and -1 returned from new_trunk_system count as failure. Each gives the message and
    // leaves both grids at their caption row.
    for (int failure : {0, -1}) {
        editor.fail_new_system = true;
        editor.new_system_failure = failure;
        dialogs.expect_message("Failed to create new trunk system");
        one_copy();
        dialogs.verify();
        EXPECT_EQ(editor.ts_grid.Rows(), 1);
        EXPECT_EQ(editor.tg_grid.Rows(), 1);
    }
}

TEST_F(Model0Trunk, TheDirectoryBandPlanGoesToTheSystemWhenVhfOrUhf) {
    ScriptedDialogs dialogs;
    open_model0();
    set_type(QStringLiteral("Project 25"), QString(), QStringLiteral("UHF"));
    window->Label21[0]->setText(QStringLiteral("406.000"));
    window->Label22[0]->setText(QStringLiteral("380"));
    window->Label23[0]->setText(QStringLiteral("12.5"));
    window->Label22[1]->setText(QString());
    // With system number 4, the band plan is read at third index 4.
    editor.next_system = 4;
    one_copy();
    EXPECT_EQ(cell(editor.ts_grid, 1, "T-Tables"), "Custom");
    // Fields 1 to 5 of plan row 1 come from the captions of entry 0. With Label22[1] empty, row 2
    // stays empty.
    const char* row1[] = {"380", "759", "380", "406.000", "12.5"};
    for (int f = 1; f <= 5; ++f)
        EXPECT_EQ(g_bank_bandplan[f][1][4], row1[f - 1]) << f;
    EXPECT_TRUE(g_bank_bandplan[1][2][4].isEmpty());
}

TEST_F(Model0Trunk, TalkgroupsPastTheRowLimitAreCountedInOneMessage) {
    ScriptedDialogs dialogs;
    open_model0();
    // Five talkgroups with room for two leave three reported in a single message. Motorola ids
    // stay as given ("2"), unpadded as they are for LTR.
    trunk_import::g_grid_row_limit = 3; // the caption row and two talkgroups
    set_type(QStringLiteral("Motorola"));
    for (int i = 1; i <= 5; ++i)
        add_talkgroup(QString::number(i), QStringLiteral("TG"));
    dialogs.expect_message("3 entries did not fit and were not imported.");
    one_copy();
    dialogs.verify();
    EXPECT_EQ(editor.tg_grid.Rows(), 3);
    EXPECT_EQ(editor.tg_grid.TextMatrix(2, 1), "2");
}

TEST_F(Model0Trunk, LtrStoresEachFrequencyAtItsChannelNumber) {
    ScriptedDialogs dialogs;
    open_model0();
    set_type(QStringLiteral("LTR"));
    add_frequency(QStringLiteral("460.1"), QStringLiteral("5"));
    add_frequency(QStringLiteral("460.2"), QStringLiteral("2"));
    // An LTR frequency goes to the slot named by its channel number. 99999 fits no slot and the
    // unticked row is skipped, so slots 0, 1 and 7 stay empty.
    add_frequency(QStringLiteral("460.3"), QStringLiteral("99999")); // outside the table
    add_frequency(QStringLiteral("460.4"), QStringLiteral("7"), QString(), false);
    one_copy();
    EXPECT_EQ(slot(1, 5), "0460.1000");
    EXPECT_EQ(slot(1, 2), "0460.2000");
    EXPECT_TRUE(slot(1, 1).isEmpty());
    EXPECT_TRUE(slot(1, 7).isEmpty());
    EXPECT_TRUE(slot(1, 0).isEmpty());
}

TEST_F(Model0Trunk, TheOlderSiteStepLooksAtEachFrequency) {
    ScriptedDialogs dialogs;
    open_model0();
    set_type(QStringLiteral("Motorola"));
    add_frequency(QStringLiteral("851.0125"), QStringLiteral("1"), QStringLiteral("d"));
    add_frequency(QStringLiteral("852.5"), QStringLiteral("2"), QStringLiteral("a"));
    add_frequency(QStringLiteral("853.25"), QStringLiteral("3"));
    add_frequency(QStringLiteral("851.0125"), QStringLiteral("1"), QStringLiteral("d"));
    // The system number 3 puts this step's slots under system 3.
    editor.next_system = 3;
    window->site_channel_count = -1;
    model0_import::create_data500(*window, false);
    // Mode off: every ticked frequency into the next free slot (slot 0 is
    // looked at first and is free, so the first lands nowhere).
    for (int k : {0, 1})
        window->check8[k]->setChecked(false);
    window->site_channel_count = -1;
    model0_import::create_site500_backup(*window);
    EXPECT_EQ(slot(3, 1), "0852.5000");
    EXPECT_EQ(slot(3, 2), "0853.2500");
    EXPECT_EQ(slot(3, 3), "0851.0125");
    // Primary on: only primary control channels, none twice.
    trunk_import::g_system_site_freqs = {};
    window->check8[0]->setChecked(true);
    window->check8[3]->setChecked(false);
    window->site_channel_count = -1;
    model0_import::create_site500_backup(*window);
    EXPECT_EQ(slot(3, 1), "0851.0125");
    EXPECT_TRUE(slot(3, 2).isEmpty());
    // LTR: at the channel number.
    trunk_import::g_system_site_freqs = {};
    // In LTR mode, channel numbers 1 and 3 put 851.0125 and 853.25 in slots 1 and 3.
    set_type(QStringLiteral("LTR"));
    window->site_channel_count = -1;
    model0_import::create_site500_backup(*window);
    EXPECT_EQ(slot(3, 3), "0853.2500");
    EXPECT_EQ(slot(3, 1), "0851.0125");
}

TEST_F(Model0Trunk, BadDataStaysInsideTheTables) {
    ScriptedDialogs dialogs;
    open_model0();
    set_type(QStringLiteral("Project 25"), QString(), QStringLiteral("UHF"));
    // 300 distinct control channels: the list keeps 201 of them.
    for (int i = 0; i < 300; ++i)
        add_frequency(QString::number(800 + i * 0.0125, 'f', 4), QString::number(i),
                      QStringLiteral("d"));
    model0_import::count_cc_500(*window);
    // count_cc_500 is expected to stop at 201 entries even though 300 distinct control channels
    // are ticked.
    EXPECT_EQ(window->control_channel_count, 201);
    // Band-plan captions that are no numbers, a huge description with
    // control characters, ids that are no numbers.
    window->Label22[0]->setText(QStringLiteral("x\t1"));
    window->Label22[1]->setText(QStringLiteral("1e9"));
    window->Check5->setChecked(false);
    const QString huge = QStringLiteral("A\x01\r\n\t") + QString(1 << 20, QLatin1Char('Z'));
    add_talkgroup(QStringLiteral("abc"), huge, QString(), huge, huge);
    // Copies needed for 201 channels: (201 - 1) / 32 + 1 gives 7. The last copy holds entries 193
    // to 201 in slots 1 to 9, which is why slot 9 of system 7 is cc_list[200] and slot 10 is
    // empty.
    const int copies = (201 - 1) / 32 + 1;
    window->site_channel_count = -1;
    for (int k = 1; k <= copies; ++k) {
        model0_import::create_data500(*window, false);
        model0_import::create_site500(*window);
    }
    EXPECT_EQ(slot(7, 9), trunk_import::state().cc_list[200]);
    EXPECT_TRUE(slot(7, 10).isEmpty());
    EXPECT_EQ(editor.tg_grid.TextMatrix(1, 1), "abc");
    // The description is first cut to 16 characters (five leading characters plus 11 Z), then
    // \x01, \r and \t are dropped while \n is kept.
    EXPECT_EQ(editor.tg_grid.TextMatrix(1, 2),
              QStringLiteral("A\n") + QString(11, QLatin1Char('Z'))); // cut, then cleaned
    // A non-numeric caption is copied unchanged. Field 2 still reads "759" with "1e9" in
    // Label22[1], the same as with Label22[1] empty above.
    EXPECT_EQ(g_bank_bandplan[1][1][7], "x\t1");
    EXPECT_EQ(g_bank_bandplan[2][1][7], "759");

    // A system number past the tables: its row, nothing else.
    editor.next_system = 30000;
    set_type(QStringLiteral("Motorola"), QString(), QStringLiteral("VHF"));
    window->site_channel_count = -1;
    model0_import::create_data500(*window, true);
    model0_import::create_site500(*window);
    // Rows() - 1 is the row just added, which must still carry the out-of-range system number.
    EXPECT_EQ(cell(editor.ts_grid, editor.ts_grid.Rows() - 1, "index"), "30000");
    // LTR channel numbers that are no slot.
    set_type(QStringLiteral("LTR"));
    window->ListView2->clear();
    // Of these channel numbers, only "32" names a slot. "abc", "-3", "1e9", "33" and "0" place
    // nothing, so slots 0 to 31 stay empty.
    for (const char* lcn : {"abc", "-3", "1e9", "33", "0", "32"})
        add_frequency(QStringLiteral("460.5"), QLatin1String(lcn));
    editor.next_system = 50;
    window->site_channel_count = -1;
    model0_import::create_data500(*window, false);
    model0_import::create_site500(*window);
    for (int s = 0; s <= 31; ++s)
        EXPECT_TRUE(slot(50, s).isEmpty()) << s;
    EXPECT_EQ(slot(50, 32), "0460.5000");
}
