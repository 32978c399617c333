// Model 245: ticked conventional frequencies as one conventional system, a
// department per sub-category and a group temp file line per frequency.

#include "directory_converters/tree_import_fixture.h"

using testing_support::ScriptedDialogs;

class Model245ConventionalTest : public TreeImportTest {
protected:
    void SetUp() override {
        TreeImportTest::SetUp();
        // This stops if the base setup failed, so open_model never runs on a broken fixture.
        if (HasFatalFailure()) return;
        open_model(245);
        for (QCheckBox* box : {window->Check3, window->Check7, window->Check20[2]})
            box->setChecked(false);
        window->Check5->setChecked(true);
        window->option1[0]->setChecked(true);
        untagged(QStringLiteral(" Leave Untagged"));
    }
    void untagged(const QString& choice) {
        // The option is chosen by its text. If the text is not in the combo, findText gives -1 and
        // the selection is cleared.
        window->Combo2[0]->setCurrentIndex(window->Combo2[0]->findText(choice));
    }
    void convert() { tree_converters::maak_detemp245(*window); }
};

TEST_F(Model245ConventionalTest, SquelchKindsAndValues) {
    struct Case {
        const char* tone;
        const char* mode;
        const char* cc;
        const char* squelch;
    };
    // A tone with no recognised kind falls back on the mode and colour code. Mode 6 gives DMR,
    // with "Search" unless a colour code is given (3 gives "DMR,3"). "005 RAN" gives RAN,5 with
    // its zeros dropped, and "RAN" with no number gives "All,Search".
    const Case cases[] = {
        {"136.5 PL", "1", "", "CTCSS,136.5"},
        {"023 DPL", "1", "", "DCS,023"},
        {"293 NAC", "2", "", "P25,293"},
        {"CSQ", "1", "", "All,Search"},
        {"", "1", "", "All,Search"},
        {"", "6", "", "DMR,Search"},
        {"", "6", "3", "DMR,3"},
        {"1 CC", "1", "4", "DMR,4"},
        {"7 DMR", "1", "", "DMR,Search"},
        {"005 RAN", "7", "", "RAN,5"},
        {"RAN", "12", "", "All,Search"},
    };
    for (const Case& c : cases)
        frequency("155.47500", "Fire", "FD", QLatin1String(c.tone), "Dispatch", 2,
                  QLatin1String(c.mode), "0,0,0", QLatin1String(c.cc));
    ScriptedDialogs dialogs;
    convert();
    const QStringList lines = file_lines("GRP-999-001-000.tmp");
    ASSERT_EQ(lines.size(), static_cast<int>(std::size(cases)));
    for (int i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i], QStringLiteral("%1,155.47500,FD,Off,AUTO,%2,Law Dispatch,Off,2,0,Off,"
                                           "Auto")
                                .arg(i + 1)
                                .arg(QLatin1String(cases[i].squelch)))
            << cases[i].tone;
    // Only the browser tree rebuild is expected from the editor, not a group-controls load.
    EXPECT_EQ(editor.calls, (QStringList{"create_browser_tree"}));
}

TEST_F(Model245ConventionalTest, SystemRecordsByNaming) {
    g_tag_len = 12;
    window->Text1->setText(QStringLiteral("Los Angeles, County"));
    window->Text10->setText(QStringLiteral("My \"Custom\" Name Here"));
    frequency("155.47500", "Fire", "FD", "", "Dispatch");
    ScriptedDialogs dialogs;
    // Naming by option1[0] gives "New System", and the call also cuts Text1 to the 12-character
    // tag length ("Los Angeles,").
    g_import_system_seq = -1;
    convert();
    EXPECT_EQ(record("SYS-001"),
              "SIN,Conventional,0,StateId=0,New System,Off,01/01/2010 10:00:00,Conventional");
    EXPECT_EQ(window->Text1->text(), "Los Angeles,");
    // option1[1] names the system from Text1 with spaces removed and the comma turned into a
    // semicolon, and adds the trailing fields ending in 0.
    window->option1[1]->setChecked(true);
    convert();
    EXPECT_EQ(record("SYS-002"), "SIN,Conventional,0,StateId=0,LosAngeles;,Off,01/01/2010 "
                                 "10:00:00,Conventional,,,,,,,,,,,,,,,,0");
    // option1[2] takes Text10 as the name and shortens Text10 itself to 12 characters. Each
    // convert adds the next SYS key.
    window->option1[2]->setChecked(true);
    convert();
    EXPECT_EQ(record("SYS-003").section(',', 4, 4), window->Text10->text());
    EXPECT_EQ(window->Text10->text().size(), 12);
    EXPECT_EQ(g_tree_list_table[2][0], "RR import");
    EXPECT_EQ(g_system_table[0][3], "1");
    EXPECT_EQ(g_system_table[10][3], "");
}

TEST_F(Model245ConventionalTest, DepartmentsBySubCategory) {
    // With Check20[2] on, the first "Dispatch" group takes its location from the Label10 captions.
    // The long-named group uses its frequency's own "1,2,3" and has its name cut to 64 characters.
    window->Check20[2]->setChecked(true);
    window->Label10[0]->setText("34.05");
    window->Label10[1]->setText("-118.25");
    window->Label10[2]->setText("25");
    const QString long_name(70, QLatin1Char('x'));
    frequency("155.47500", "One", "ONE", "", "Dispatch");
    frequency("154.30000", "Two", "TWO", "", long_name, 3, "1", "1,2,3");
    frequency("155.10000", "Three", "THR", "", "Dispatch", 3, "1", ",,");
    ScriptedDialogs dialogs;
    convert();
    EXPECT_EQ(keys(), (QStringList{"SYS-001", "GRP-999-001-000", "GRP-999-001-001"}));
    EXPECT_EQ(record("GRP-999-001-000"),
              "GIN,C-Group,CGroupId=0,AgencyId=0,Dispatch,Off,34.05,-118.25,25,Circle,0");
    EXPECT_EQ(record("GRP-999-001-001"),
              "GIN,C-Group,CGroupId=0,AgencyId=0," + long_name.left(64) + ",Off,1,2,3,Circle,1");
    EXPECT_EQ(file_lines("GRP-999-001-000.tmp").size(), 2);
    EXPECT_TRUE(file_lines("GRP-999-001-000.tmp").value(1).startsWith("2,155.10000,THR,"));
    EXPECT_EQ(editor.calls, (QStringList{"load_group_controls(1)", "create_browser_tree"}));
}

TEST_F(Model245ConventionalTest, UntaggedChoiceAlphaAndLedPairs) {
    untagged(QStringLiteral("Fire Dispatch"));
    window->Check3->setChecked(true);
    window->Check7->setChecked(true);
    window->Check5->setChecked(false);
    // Only the LED pairs named after the chosen untagged group ("Fire Dispatch") are appended to
    // the line, in slot order. The Law Dispatch pair is left out.
    led(0, "Fire Dispatch", "Red", "On");
    led(1, "Fire Dispatch", "Blue", "Slow Blink");
    led(2, "Law Dispatch", "Green", "On");
    frequency("155.47500", "a long fire description", "FD", "", "Dispatch", 0);
    ScriptedDialogs dialogs;
    convert();
    EXPECT_EQ(file_lines("GRP-999-001-000.tmp").value(0),
              "1,155.47500,ALONGFIREDESCRIP,Off,AUTO,All,Search,Fire Dispatch,Off,2,0,Off,Auto,"
              "Red,On,Blue,Slow Blink");
}

TEST_F(Model245ConventionalTest, NoFreeSystemNumberWritesNothing) {
    // All 999 system keys are taken, so no new system can be made. The message is expected, the
    // store keeps exactly 999 nodes and no temp folder appears.
    for (int s = 1; s <= 999; ++s) {
        auto* n = new QTreeWidgetItem(QStringList{"SIN"});
        n->setData(0, platform::kNodeKeyRole, QStringLiteral("SYS-%1").arg(s, 3, 10, QChar('0')));
        editor.store.addTopLevelItem(n);
    }
    frequency("155.47500", "One", "ONE", "", "Dispatch");
    ScriptedDialogs dialogs;
    dialogs.expect_message("Error, can not create new system: ");
    convert();
    EXPECT_EQ(treemod::node_count(&editor.store), 999);
    EXPECT_FALSE(QDir(g_temp_folder).exists());
}

TEST_F(Model245ConventionalTest, SubCategoriesPast400AreDroppedAndCounted) {
    // Each frequency gets its own sub-category. The 401st has no group left, so 400 groups are
    // kept and one entry is reported.
    for (int i = 0; i < 401; ++i)
        frequency("155.47500", "F", "F", "", QStringLiteral("Sub %1").arg(i));
    ScriptedDialogs dialogs;
    dialogs.expect_message("1 frequencies or talkgroups did not fit");
    convert();
    dialogs.verify();
    EXPECT_EQ(keys("GRP-").size(), 400);
}
