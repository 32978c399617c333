// Model 245: a trunked system into the tree store, its talkgroups into the
// departments' group temp files, and its sites with band plans and trunk
// frequencies.

#include "directory_converters/tree_import_fixture.h"

#include "core/trunking_ids.h"

using testing_support::ScriptedDialogs;

namespace {

// Drives the model 245 trunked import through the shared tree-import fixture and checks what it
// leaves behind: the records and parent links in the tree store, the department group .tmp files,
// the global system and tree-list tables, and the editor calls it records. Each test fills the
// window with talkgroups, sites and site frequencies, then calls create_data245 to write the
// system and its departments. Only after that do create_site245 calls add a site, its band plan
// and its trunk frequencies under that system. Overflow and write-failure messages are expected
// only around create_browser_tree, not during the import itself. kMotorolaSin is the full system
// record expected for the Motorola Type II setup made in SetUp.
const char* const kMotorolaSin =
    "SIN,Motorola,9000,StateId=0,Metro,Off,2025-12-01,Motorola,,,,,,,,,,,,,,,,0";

} // namespace

// Fixture whose SetUp shows a Motorola Type II system and clears every option box in the list,
// then turns Check5 back on and sets the untagged choice to leave untagged, so each test turns on
// only the options it checks.
class Model245ImportTest : public TreeImportTest {
protected:
    void SetUp() override {
        TreeImportTest::SetUp();
        // Stops if the base fixture failed, so no model is opened on a half-built fixture.
        if (HasFatalFailure()) return;
        open_model(245);
        show_system(QStringLiteral("Motorola"), QStringLiteral("Type II"));
        for (QCheckBox* box :
             {window->Check3, window->Check5, window->Check7, window->Check9, window->Check20[0],
              window->Check20[1], window->check8[0], window->check8[1], window->check8[3]})
            box->setChecked(false);
        window->Check5->setChecked(true);
        untagged(QStringLiteral(" Leave Untagged"));
    }
    // Selects an entry of the second Combo2 box by its text; findText returns -1 for unknown text,
    // which leaves the combo with no selection.
    void untagged(const QString& choice) {
        window->Combo2[1]->setCurrentIndex(window->Combo2[1]->findText(choice));
    }
    void data(int flag = 0) {
        // Resetting to -1 makes every call pick a fresh system number; after a successful import
        // it holds the number used, which later assertions read back.
        window->tree_system_number = -1;
        tree_converters::create_data245(*window, flag);
    }
    void site_call(int row, const QString& name, bool rebanded = false, bool splinter = false) {
        // Adds one site row to the system from the last data() call; rebanded and splinter pass
        // straight through to create_site245.
        tree_converters::create_site245(*window, row, name, rebanded, splinter);
    }
};

// With Check20[0] on, each department record carries its index (0, then 1) in its next-to-last
// field; in the next test, where it is off, that field stays empty.
TEST_F(Model245ImportTest, SystemDepartmentsAndTalkgroupLines) {
    ScriptedDialogs dialogs;
    window->Check20[0]->setChecked(true);
    talkgroup("1001", "Dispatch", "PD", "Police");
    // The name stands in for the empty alpha tag and comes out as Tac & Ops; North: entities are
    // decoded, the quotes dropped and the comma turned into a semicolon so the CSV line keeps its
    // field count.
    talkgroup("1002", "Tac &amp; &quot;Ops&quot;, North", "", "Police", "A", 0);
    talkgroup("1003", "Fire", "FD", "Fire", "T", 3);
    // Unticked, so neither 1004 nor its Other department reaches the output.
    talkgroup("1004", "Off", "OFF", "Other", "D", 2, QString(), "0,0,0", false);
    talkgroup("1005", "Mixed", "MX", "Fire", "M", 8, QString(), "34.1,-118.2,5");
    data();
    // Only Police and Fire become departments, numbered in the order their first talkgroups
    // appear.
    EXPECT_EQ(keys(),
              (QStringList{"SYS-001", "UID-001-001", "GRP-999-001-000", "GRP-999-001-001"}));
    EXPECT_EQ(record("SYS-001"), kMotorolaSin);
    EXPECT_EQ(record("UID-001-001"), "UID,UID Editor");
    EXPECT_EQ(parent_of("GRP-999-001-001"), "SYS-001");
    EXPECT_EQ(record("GRP-999-001-000"),
              "GIN,C-Group,CGroupId=0,AgencyId=0,Police,Off,0.000000,-00.000000,0.0,,0,");
    EXPECT_EQ(record("GRP-999-001-001"),
              "GIN,C-Group,CGroupId=0,AgencyId=0,Fire,Off,0.000000,-00.000000,0.0,,1,");
    // Lines number from 1 inside each file; mode letters D and T both give Digital, A gives Analog
    // and M gives All, while service tag 2 gives Law Dispatch, 3 Fire Dispatch and 0 an empty
    // field when untagged is left alone.
    EXPECT_EQ(file_lines("GRP-999-001-000.tmp"),
              (QStringList{"1,1001,PD,Off,Digital,Law Dispatch,2,0,Off,Auto,,,,,Any",
                           "2,1002,Tac & Ops; North,Off,Analog,,2,0,Off,Auto,,,,,Any"}));
    EXPECT_EQ(
        file_lines("GRP-999-001-001.tmp"),
        (QStringList{"1,1003,FD,Off,Digital,Fire Dispatch,2,0,Off,Auto,,,,,Any",
                     "2,1005,MX,Off,All," + g_service_tag_names[8] + ",2,0,Off,Auto,,,,,Any"}));
    // Each line ends with CR LF.
    EXPECT_TRUE(file_bytes("GRP-999-001-000.tmp").endsWith("Any\r\n"));
    // The import also records the new system in the global tables: system number 1 and type code 1
    // for this Motorola system; EDACS gets code 2 further down.
    EXPECT_EQ(g_system_table[0][1], "1");
    EXPECT_EQ(g_system_table[10][1], "1");
    ASSERT_GT(g_sys_modified.size(), 1u);
    EXPECT_EQ(g_sys_modified[1], -1);
    EXPECT_EQ(g_tree_list_table[0][0], "1");
    EXPECT_EQ(g_tree_list_table[2][0], "RR import");
    EXPECT_EQ(g_tree_list_table[5][0], "0");
    EXPECT_EQ(window->tree_system_number, 1);
    EXPECT_TRUE(window->Check2->isChecked());
    // Group controls are loaded for the one system before the browser tree is rebuilt.
    EXPECT_EQ(editor.calls, (QStringList{"load_group_controls(1)", "create_browser_tree"}));
    EXPECT_EQ(g_group_controls_loaded, 1);
}

// A department takes its location from its first talkgroup, or from the window's location fields
// when that talkgroup sits at the default position; tag 0 and the out-of-range tag 99 both take
// the untagged choice.
TEST_F(Model245ImportTest, DepartmentLocationsAndTheUntaggedChoice) {
    ScriptedDialogs dialogs;
    window->Label10[0]->setText("34.05");
    window->Label10[1]->setText("-118.25");
    window->Label10[2]->setText("25");
    untagged(QStringLiteral("Fire Dispatch"));
    talkgroup("1", "A", "A", "County", "D", 0);
    talkgroup("2", "B", "B", "Own", "D", 99, QString(), "34.1,-118.2,5");
    data();
    EXPECT_EQ(record("GRP-999-001-000"),
              "GIN,C-Group,CGroupId=0,AgencyId=0,County,Off,34.05,-118.25,25,,,");
    EXPECT_EQ(record("GRP-999-001-001"),
              "GIN,C-Group,CGroupId=0,AgencyId=0,Own,Off,34.1,-118.2,5,,,");
    EXPECT_EQ(file_lines("GRP-999-001-000.tmp").value(0),
              "1,1,A,Off,Digital,Fire Dispatch,2,0,Off,Auto,,,,,Any");
    EXPECT_EQ(file_lines("GRP-999-001-001.tmp").value(0),
              "1,2,B,Off,Digital,Fire Dispatch,2,0,Off,Auto,,,,,Any");
}

TEST_F(Model245ImportTest, TalkgroupIdsByType) {
    struct Case {
        const char* type;
        const char* flavor_id;
        const char* id;
        const char* subfleet;
        const char* written;
    };
    // LTR pads the id to six digits (1234 to 001234); Motorola with flavour id 36 writes two
    // digits, a dash and four (12345 to 01-2345); with flavour id 2 the subfleet text replaces the
    // id whatever the id holds.
    const Case cases[] = {
        {"LTR", "2", "1234", "", "001234"},          {"LTR", "2", "12345", "", "012345"},
        {"LTR", "2", "123456", "", "123456"},        {"Motorola", "36", "12345", "", "01-2345"},
        {"Motorola", "36", "123456", "", "12-3456"}, {"Motorola", "2", "0", "100-01", "100-01"},
        {"Motorola", "2", "", "7-12", "7-12"},
    };
    for (const Case& c : cases) {
        ScriptedDialogs dialogs;
        // Each case clears the store and the talkgroup list, so every import starts from an empty
        // tree.
        editor.store.clear();
        window->ListView1->clear();
        show_system(QLatin1String(c.type), QString(), QLatin1String(c.flavor_id));
        talkgroup(QLatin1String(c.id), "T", "T", "Cat", "D", 2, QLatin1String(c.subfleet));
        data();
        // The file is named through the system number the import chose rather than a fixed 001.
        const QString file = QStringLiteral("GRP-999-%1-000.tmp")
                                 .arg(window->tree_system_number, 3, 10, QLatin1Char('0'));
        EXPECT_EQ(file_lines(file).last().section(',', 1, 1), QLatin1String(c.written))
            << c.type << " " << c.id;
        // LTR leaves the tag filters off.
        EXPECT_EQ(window->Check2->isChecked(), QLatin1String(c.type) != "LTR") << c.type;
    }
}

// With Check9 on, an EDACS id is written through decimal_to_afs and the line stops after an empty
// field where Motorola lines carry Any; the tag filters stay off.
TEST_F(Model245ImportTest, EdacsWithAfsEndsWithAnEmptyField) {
    ScriptedDialogs dialogs;
    show_system(QStringLiteral("EDACS"), QStringLiteral("Standard"), QStringLiteral("10"));
    window->Check9->setChecked(true);
    talkgroup("2049", "Fleet", "FLT", "Cat", "A");
    talkgroup("147", "Other", "OTH", "Cat", "A");
    data();
    EXPECT_EQ(record("SYS-001").left(24), "SIN,Edacs Narrow/Wide,90");
    EXPECT_EQ(g_system_table[10][1], "2");
    EXPECT_EQ(
        file_lines("GRP-999-001-000.tmp"),
        (QStringList{
            "1," + trunk::decimal_to_afs(2049) + ",FLT,Off,Analog,Law Dispatch,2,0,Off,Auto,,,,,",
            "2," + trunk::decimal_to_afs(147) + ",OTH,Off,Analog,Law Dispatch,2,0,Off,Auto,,,,,"}));
    EXPECT_FALSE(window->Check2->isChecked());
}

// With g_tag_len at 12 and Check5 off, the name is used instead of the PD tag; the 19-character
// name loses its spaces and is cut to NORTHSIDEDIS, while the 9-character one fits and keeps its
// space, both in upper case.
TEST_F(Model245ImportTest, AlphaOptions) {
    ScriptedDialogs dialogs;
    g_tag_len = 12;
    window->Check3->setChecked(true);
    window->Check7->setChecked(true);
    window->Check5->setChecked(false);
    talkgroup("1", "north side dispatch", "PD", "Cat");
    talkgroup("2", "short one", "", "Cat");
    data();
    EXPECT_EQ(file_lines("GRP-999-001-000.tmp").value(0).section(',', 2, 2), "NORTHSIDEDIS");
    EXPECT_EQ(file_lines("GRP-999-001-000.tmp").value(1).section(',', 2, 2), "SHORT ONE");
}

// Both categoryless talkgroups land in the one department after Named, numbered 1 and 2 in its
// file.
TEST_F(Model245ImportTest, EmptyCategoriesShareTheFirstFreeSlot) {
    ScriptedDialogs dialogs;
    talkgroup("1", "A", "A", "Named");
    talkgroup("2", "B", "B", "");
    talkgroup("3", "C", "C", "");
    data();
    EXPECT_EQ(keys("GRP-"), (QStringList{"GRP-999-001-000", "GRP-999-001-001"}));
    EXPECT_EQ(file_lines("GRP-999-001-001.tmp").size(), 2);
    // The second line of that file holds talkgroup 3.
    EXPECT_EQ(file_lines("GRP-999-001-001.tmp").value(1).left(4), "2,3,");
}

// No ticked talkgroup still yields one department, named Department: 1 with a trailing space, and
// an empty group file.
TEST_F(Model245ImportTest, NoTickedTalkgroupGivesTheEmptyDepartment) {
    ScriptedDialogs dialogs;
    talkgroup("1", "A", "A", "Named", "D", 2, QString(), "0,0,0", false);
    data();
    EXPECT_EQ(record("GRP-999-001-000"),
              "GIN,C-Group,CGroupId=0,AgencyId=0,Department: 1 ,Off,0.000000,-00.000000,0.0,,,");
    EXPECT_TRUE(file_lines("GRP-999-001-000.tmp").isEmpty());
}

// g_group_controls_loaded starts at 398, so the single load_group_controls call is seen to pass
// 399; of 402 categories only 400 get departments, and the 2 left over are reported once when the
// browser tree is built.
TEST_F(Model245ImportTest, DepartmentsPast400AreCountedOnceAndGroupControlsFollow) {
    g_group_controls_loaded = 398;
    for (int i = 0; i < 402; ++i)
        talkgroup(QString::number(i + 1), "T", "T", QStringLiteral("Cat %1").arg(i));
    ScriptedDialogs dialogs;
    data();
    EXPECT_EQ(keys("GRP-").size(), 400);
    EXPECT_EQ(editor.calls.filter("load_group_controls"),
              (QStringList{"load_group_controls(399)"}));
    dialogs.expect_message("2 frequencies or talkgroups did not fit");
    g_import_converters.create_browser_tree();
    dialogs.verify();
}

// Rows 1 and 2 both match Law Dispatch and the first, Blue and On, is written; row 0 matches no
// talkgroup's service, and talkgroup B with tag 0 gets no service and no LED fields.
TEST_F(Model245ImportTest, LedSettingsOfTheFirstTickedRowForTheServiceType) {
    ScriptedDialogs dialogs;
    led(0, "Fire Dispatch", "Red", "Slow Blink");
    led(1, "Law Dispatch", "Blue", "On");
    led(2, "Law Dispatch", "Green", "Fast Blink");
    talkgroup("1", "A", "A", "Cat");
    talkgroup("2", "B", "B", "Cat", "D", 0);
    data();
    EXPECT_EQ(file_lines("GRP-999-001-000.tmp"),
              (QStringList{"1,1,A,Off,Digital,Law Dispatch,2,0,Off,Auto,Blue,On,,,Any",
                           "2,2,B,Off,Digital,,2,0,Off,Auto,,,,,Any"}));
}

// A group file already on disk is appended to, and the newline in the name becomes a space so the
// record stays on one line.
TEST_F(Model245ImportTest, GroupFilesAreAppendedAndALineBreakNeverSplitsALine) {
    ScriptedDialogs dialogs;
    QDir().mkpath(g_temp_folder);
    platform::append_lines(QDir(g_temp_folder).filePath("GRP-999-001-000.tmp"), {"old"});
    talkgroup("1", "Two\nlines", "", "Cat");
    window->Check5->setChecked(false);
    data();
    EXPECT_EQ(file_lines("GRP-999-001-000.tmp"),
              (QStringList{"old", "1,1,Two lines,Off,Digital,Law Dispatch,2,0,Off,Auto,,,,,Any"}));
}

// A file placed where the temp folder should be makes the group file unwritable; the department
// record is still stored, and although both talkgroups fail, one message naming the file appears
// at tree build.
TEST_F(Model245ImportTest, AnUnwritableGroupFileIsToldOnceNamingIt) {
    ScriptedDialogs dialogs;
    g_temp_folder = temp.path() + QStringLiteral("/blocker");
    platform::write_lines(g_temp_folder, {"a file where the folder should be"});
    talkgroup("1", "A", "A", "Cat");
    talkgroup("2", "B", "B", "Cat");
    data();
    EXPECT_EQ(record("GRP-999-001-000").left(10), "GIN,C-Grou");
    dialogs.expect_message("Can not write the group file " +
                           QDir(g_temp_folder).filePath("GRP-999-001-000.tmp"));
    g_import_converters.create_browser_tree();
    dialogs.verify();
}

// A second import of the same data gets system 2, leaves every key of the first in place and
// writes its departments under 002.
TEST_F(Model245ImportTest, ReimportGivesANewSystemAndLeavesTheFirst) {
    ScriptedDialogs dialogs;
    talkgroup("1", "A", "A", "Cat");
    data();
    const QStringList first = keys();
    // The sequence value changes between imports; the second SYS record is checked only for its
    // ,,0 ending.
    g_import_system_seq = -4;
    data();
    EXPECT_EQ(window->tree_system_number, 2);
    EXPECT_EQ(keys().mid(0, first.size()), first);
    EXPECT_TRUE(keys().contains("GRP-999-002-000"));
    EXPECT_TRUE(record("SYS-002").endsWith(",,0"));
}

// Keys SYS-001 to SYS-999 use up every system number, so the import reports that it can not create
// a system and leaves tree_system_number at -1, and the following site call is refused without
// adding a node.
TEST_F(Model245ImportTest, NoFreeSystemNumber) {
    for (int s = 1; s <= 999; ++s) {
        auto* n = new QTreeWidgetItem(QStringList{"SIN"});
        n->setData(0, platform::kNodeKeyRole, QStringLiteral("SYS-%1").arg(s, 3, 10, QChar('0')));
        editor.store.addTopLevelItem(n);
    }
    site("North");
    {
        ScriptedDialogs dialogs;
        dialogs.expect_message("Error, can not create new system: ");
        data();
    }
    EXPECT_EQ(window->tree_system_number, -1);
    ScriptedDialogs dialogs;
    dialogs.expect_message("error , can not add site.");
    site_call(1, "North");
    EXPECT_EQ(editor.store.topLevelItemCount(), 999);
}

// With Check20[1] on and a one-row band plan, the site gets Custom/Rebanded and an MCP record
// whose 410.7375 is 406.000 plus 379 × 0.0125; the range of 0 is written as 25.
TEST_F(Model245ImportTest, SiteRecordBandPlanAndFrequencies) {
    ScriptedDialogs dialogs;
    window->Check20[1]->setChecked(true);
    g_trs_details.bandplan = {{"406.000", "12.5", "380"}};
    g_trs_details.bandplan_count = 1;
    g_trs_sites.resize(2);
    site("West");
    site("North; Hill", "33.4", "-112.1", "0");
    // Ticked frequencies of North; Hill become TFQ nodes numbered from 001 with five decimals;
    // RAN=99 is written as Srch, the unticked 854 is skipped, and West's 852.5 belongs to the
    // other site.
    site_frequency("North; Hill", "851.0125", 1, "d", "1", "RAN=5");
    site_frequency("West", "852.5", 2);
    site_frequency("North; Hill", "853.25", 4, "", "", "RAN=99");
    site_frequency("North; Hill", "854", 5, "", "", "RAN=", QString(), QString(), false);
    talkgroup("1", "A", "A", "Cat");
    data();
    site_call(2, "North; Hill");
    EXPECT_EQ(record("SIT-001-002"),
              "SIF,Site,SiteId=2,TrunkId=9000,North; Hill,Off,33.4,-112.1,25,AUTO,Custom/"
              "Rebanded,Wide,Circle,0,,,,,,,,,,,,");
    EXPECT_EQ(record("MCP-001-002"), "MCP,type,406.000,410.7375,12.5,380");
    EXPECT_EQ(keys("TFQ-"), (QStringList{"TFQ-001-002-001", "TFQ-001-002-002"}));
    EXPECT_EQ(record("TFQ-001-002-001"), "TFQ,851.01250,1,1,RAN=5");
    EXPECT_EQ(record("TFQ-001-002-002"), "TFQ,853.25000,4,,Srch");
    EXPECT_EQ(parent_of("TFQ-001-002-001"), "SIT-001-002");
    // The imported site's row in ListView4 is marked 1 in column 11.
    EXPECT_EQ(window->ListView4->topLevelItem(1)->text(11), "1");

    // Without a band plan: the default tail with the site's quick key.
    g_trs_details = TrsDetails();
    // Without a band plan the tail reads Standard with a 0 in the quick key field, and no MCP node
    // is added.
    site_call(1, "West");
    EXPECT_EQ(
        record("SIT-001-001"),
        "SIF,Site,SiteId=1,TrunkId=9000,West,Off,0,0,25,AUTO,Standard,Wide,Circle,0,,,,0,,,,,,,"
        ",");
    EXPECT_EQ(keys("MCP-"), (QStringList{"MCP-001-002"}));
}

// With this two-row band plan both sites get the fixed rebanded MCP record, the first without the
// rebanded flag and the second with it.
TEST_F(Model245ImportTest, RebandedSitesAndTheStandardPlan) {
    ScriptedDialogs dialogs;
    g_trs_details.bandplan = {{"851.025", "25", "0"}, {"851.0125", "25", "440"}};
    g_trs_details.bandplan_count = 2;
    site("A");
    site("B");
    talkgroup("1", "A", "A", "Cat");
    data();
    site_call(1, "A");
    site_call(2, "B", true, true);
    EXPECT_EQ(record("MCP-001-001"), QLatin1String(tree_records::kRebandedMcp));
    EXPECT_EQ(record("MCP-001-002"), QLatin1String(tree_records::kRebandedMcp));
    EXPECT_TRUE(record("SIT-001-002").contains(",AUTO,Custom/Rebanded,"));
}

// Of 120 frequencies with no control-channel choice, 99 fit, the 99th being 851 + 98 × 0.025 =
// 853.45, and the other 21 are reported.
TEST_F(Model245ImportTest, TrunkFrequencyLimitsPerSite) {
    site("S");
    for (int i = 0; i < 120; ++i)
        site_frequency("S", QString::number(851 + i * 0.025, 'f', 4), i + 1, i == 0 ? "d" : "");
    talkgroup("1", "A", "A", "Cat");
    {
        ScriptedDialogs dialogs;
        data();
        site_call(1, "S");
        EXPECT_EQ(keys("TFQ-").size(), 99);
        EXPECT_EQ(record("TFQ-001-001-099"), "TFQ,853.45000,99,,RAN=");
        dialogs.expect_message("21 frequencies or talkgroups did not fit");
        g_import_converters.create_browser_tree();
    }
    // Control-channel mode with all control channels: 100.
    window->check8[3]->setChecked(true);
    {
        ScriptedDialogs dialogs;
        // The store is not cleared, so this run lands in system 2; with check8[3] on, 100 fit and
        // 20 are reported.
        data();
        site_call(1, "S");
        EXPECT_EQ(keys("TFQ-002").size(), 100);
        dialogs.expect_message("20 frequencies or talkgroups did not fit");
        g_import_converters.create_browser_tree();
    }
}

// Frequency 1 is flagged d and 2 is flagged a: check8[0] keeps the d channel, check8[1] the a
// channel, both together keep both, and check8[3] or no choice at all keeps every frequency.
TEST_F(Model245ImportTest, ControlChannelChoices) {
    site("S");
    site_frequency("S", "851.0125", 1, "d");
    site_frequency("S", "851.5", 2, "a");
    site_frequency("S", "852", 3, "");
    talkgroup("1", "A", "A", "Cat");
    struct Case {
        bool primary, alternate, all;
        QStringList lcns;
    };
    const Case cases[] = {{true, false, false, {"1"}},
                          {false, true, false, {"2"}},
                          {true, true, false, {"1", "2"}},
                          {false, false, true, {"1", "2", "3"}},
                          {false, false, false, {"1", "2", "3"}}};
    for (const Case& c : cases) {
        ScriptedDialogs dialogs;
        editor.store.clear();
        window->check8[0]->setChecked(c.primary);
        window->check8[1]->setChecked(c.alternate);
        window->check8[3]->setChecked(c.all);
        data();
        site_call(1, "S");
        QStringList lcns;
        for (const QString& k : keys("TFQ-"))
            lcns << record(k).section(',', 2, 2);
        EXPECT_EQ(lcns, c.lcns) << c.primary << c.alternate << c.all;
    }
}

// Each case sets columns 8 and 9 of the first row: LTR and DMR Tier 3 write a running count of 1
// instead of LCN 17 and turn RAN>99 into Srch; Icom IDAS Type D, with column 8 empty and RAN=7,
// writes Area=7; Project 25 keeps 17.
TEST_F(Model245ImportTest, CountedTypesAndChannelIds) {
    struct Case {
        const char* type;
        const char* flavor;
        const char* expected;
    };
    const Case cases[] = {{"LTR", "", "TFQ,851.01250,1,2,Srch"},
                          {"DMR", "Tier 3 Standard", "TFQ,851.01250,1,2,Srch"},
                          {"DMR", "Icom IDAS Type D", "TFQ,851.01250,1,2,Area=7"},
                          {"Project 25", "", "TFQ,851.01250,17,2,Srch"}};
    site("S");
    site_frequency("S", "851.0125", 17, "", "2", "RAN>99", QString(), "C9");
    talkgroup("1", "A", "A", "Cat");
    for (const Case& c : cases) {
        ScriptedDialogs dialogs;
        editor.store.clear();
        show_system(QLatin1String(c.type), QLatin1String(c.flavor));
        window->ListView2->topLevelItem(0)->setText(
            9, QLatin1String(c.type) == "DMR" && QLatin1String(c.flavor) != "Tier 3 Standard"
                   ? "RAN=7"
                   : "RAN>99");
        window->ListView2->topLevelItem(0)->setText(
            8, QLatin1String(c.flavor) == "Icom IDAS Type D" ? "" : "1");
        data();
        site_call(1, "S");
        const QString expected = QLatin1String(c.expected);
        EXPECT_EQ(record("TFQ-001-001-001"),
                  QLatin1String(c.type) == "Project 25" ? "TFQ,851.01250,17,2,Srch" : expected)
            << c.type << " " << c.flavor;
    }
}

// A Phase II Project 25 site drops the H from its NAC 293H, writes TDMA, and keeps its range of 12
// as given.
TEST_F(Model245ImportTest, P25SitesCarryTheirNacAndAirInterface) {
    ScriptedDialogs dialogs;
    show_system(QStringLiteral("Project 25"), QStringLiteral("Phase II"), QStringLiteral("33"));
    window->Check20[1]->setChecked(true);
    site("North", "33.4", "-112.1", "12", false, false, true);
    site_frequency("North", "851.0125", 1, "", "", "RAN=", "293H");
    site_frequency("North", "852", 2, "", "", "RAN=", "293H");
    talkgroup("1", "A", "A", "Cat");
    data();
    site_call(1, "North");
    EXPECT_EQ(record("SYS-001").left(17), "SIN,P25 Standard,");
    EXPECT_EQ(record("SIT-001-001"), "SIF,Site,SiteId=1,TrunkId=9000,North,Off,33.4,-112.1,12,"
                                     "AUTO,Standard,Wide,Circle,0,,,,0,293,,TDMA,,,,,");
    EXPECT_EQ(keys("TFQ-").size(), 2); // no control channel ticked: every frequency
}
