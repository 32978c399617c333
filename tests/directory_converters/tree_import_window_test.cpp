// The real Import of the import window for models 245 and 396, from the
// canned catalogue of the fake directory server to the fake editor's store
// and group files, driven with the mouse.

#include "directory_converters/tree_import_fixture.h"

using testing_support::FakeDirectoryServer;
using testing_support::ScriptedDialogs;

// Adds to TreeImportTest the steps every case here repeats: connecting as a model, building a
// trunked or a conventional selection, and pressing Import.
class TreeImportWindowTest : public TreeImportTest {
protected:
    // The model code and the 16-character tag length are set before the window connects and a
    // county is chosen, so those steps already run as that model.
    void connect_as(int code) {
        g_model_code = code;
        g_tag_len = 16;
        open_connected();
        choose_county();
    }
    // The Project 25 system with its first site and its talkgroup category
    // ticked.
    void trunk_view() {
        QTest::mouseClick(window->TypeOpt[0], Qt::LeftButton);
        key_to(window->CboSystem, 1);
        click_box(window->TV1, node("cc1s1"));
        click_box(window->tv2, platform::find_node(window->tv2, "c2s1"));
        // Six options are cleared and Check5 is set, so every trunked case imports with the same
        // fixed choices.
        for (QCheckBox* box : {window->Check3, window->Check7, window->Check20[0],
                               window->Check20[1], window->check8[0], window->check8[1]})
            box->setChecked(false);
        window->Check5->setChecked(true);
    }
    void conventional_view() {
        // Check15 is cleared before TypeOpt[1] switches to the conventional view, and the other
        // three boxes are set only after node c1s1 is ticked.
        window->Check15->setChecked(false);
        QTest::mouseClick(window->TypeOpt[1], Qt::LeftButton);
        click_box(window->TV1, node("c1s1"));
        window->Check5->setChecked(true);
        window->Check7->setChecked(false);
        window->Check3->setChecked(false);
    }
    void click_import() {
        // Command2 is the Import button. Processing pending events after the click lets anything
        // the click queued run before the checks read the store.
        QTest::mouseClick(window->Command2, Qt::LeftButton);
        QApplication::processEvents();
    }
};

TEST_F(TreeImportWindowTest, Model245TrunkedSystem) {
    ScriptedDialogs dialogs;
    connect_as(245);
    trunk_view();
    // Cleared first, so the later check for 1 shows that the import itself marked the document as
    // changed.
    g_doc_modified = 0;
    click_import();
    EXPECT_EQ(g_doc_modified, 1);
    EXPECT_EQ(keys().mid(0, 5), (QStringList{"SYS-001", "UID-001-001", "GRP-999-001-000",
                                             "SIT-001-001", "TFQ-001-001-001"}));
    EXPECT_EQ(parent_of("MCP-001-001"), "SYS-001");
    EXPECT_TRUE(record("SYS-001").startsWith("SIN,P25 Standard,9000,StateId=0,"));
    EXPECT_TRUE(record("SYS-001").endsWith(",Off,2025-12-01,P25 Standard,,,,,,,,,,,,,,,,0"));
    // 5 is the code type_code245 gives a P25 system, the same type that the SIN record above
    // names.
    EXPECT_EQ(g_system_table[10][1], "5");
    EXPECT_EQ(record("GRP-999-001-000").section(',', 4, 5), "Police; City,Off");
    EXPECT_EQ(file_lines("GRP-999-001-000.tmp").value(0),
              "1,1001,PD,Off,Digital,Law Dispatch,2,0,Off,Auto,,,,,Any");
    EXPECT_EQ(record("SIT-001-001"), "SIF,Site,SiteId=1,TrunkId=9000,North; Hill,Off,33.4,-112.1,"
                                     "25,AUTO,Standard,Wide,Circle,0,,,,,293,,FDMA,,,,,");
    // 851.0125 + 759 × 0.0125 = 860.5: a single band-plan entry at offset 0 runs to offset 759.
    EXPECT_EQ(record("MCP-001-001"), "MCP,type,851.0125,860.5,12.5,0");
    // The site frequency is padded to five decimals and followed by its channel number.
    EXPECT_EQ(record("TFQ-001-001-001"), "TFQ,851.01250,1,,Srch");
    // Rebuilding the editor's tree is the last call the editor gets, after all records are stored.
    EXPECT_EQ(editor.calls.last(), "create_browser_tree");
}

TEST_F(TreeImportWindowTest, Model245SitesWithoutCoordinatesTakeTheCountyCentre) {
    // The canned site has no latitude or longitude, so the import has to ask getCountyInfo for the
    // county centre.
    server->set_return(
        QStringLiteral("getTrsSites"),
        QStringLiteral("<return><item><siteId>1</siteId><siteDescr>Only</siteDescr>"
                       "<siteCtid>101</siteCtid><siteFreqs><item><lcn>1</lcn><freq>460.1</freq>"
                       "</item></siteFreqs></item></return>"));
    ScriptedDialogs dialogs;
    connect_as(245);
    trunk_view();
    click_import();
    EXPECT_TRUE(record("SIT-001-001").contains(",Only,Off,34.05,-118.25,25,AUTO,"))
        << record("SIT-001-001").toStdString();
    // The directory refusing: the site keeps 0 and 0, range 25.
    server->set_fault(QStringLiteral("getCountyInfo"), FakeDirectoryServer::Fault::Http500);
    dialogs.verify();
    // Each import adds one more system, so the later imports' sites are SIT-002-001, SIT-003-001
    // and SIT-004-001.
    click_import();
    EXPECT_TRUE(record("SIT-002-001").contains(",Only,Off,0,0,25,AUTO,"))
        << record("SIT-002-001").toStdString();
    // Silent, then refusing connections: the same, after the time-out.
    {
        // The short limits last only until this block closes, so the refused connection further
        // down runs with the normal ones.
        const testing_support::ShortTimeLimits short_limits; // the silent server's time-out
        server->set_fault(QStringLiteral("getCountyInfo"), FakeDirectoryServer::Fault::Silence);
        click_import();
    }
    EXPECT_TRUE(record("SIT-003-001").contains(",Only,Off,0,0,25,AUTO,"));
    server->refuse_connections();
    click_import();
    EXPECT_TRUE(record("SIT-004-001").contains(",Only,Off,0,0,25,AUTO,"));
    // None of the three failures led to a question or a message: the site takes 0,0 without
    // telling the user.
    EXPECT_TRUE(dialogs.asked().empty());
}

TEST_F(TreeImportWindowTest, TheNodeLimitOfTheImportCommand) {
    ScriptedDialogs dialogs;
    connect_as(245);
    trunk_view();
    // One object past the 30000 limit: the import shows the message and stops before the editor is
    // called, so the store keeps its 30001 objects.
    fill_store(30001);
    dialogs.expect_message("Out of storage space, reached storage limit (30000 objects).");
    click_import();
    dialogs.verify();
    EXPECT_EQ(treemod::node_count(&editor.store), 30001);
    EXPECT_TRUE(editor.calls.isEmpty());
    // 30000 exactly passes: the system is made, the site then finds the store
    // over its limit.
    editor.store.clear();
    fill_store(30000);
    dialogs.expect_message("Out of storage space, reached storage limit (30000 objects).");
    click_import();
    dialogs.verify();
    EXPECT_EQ(record("SYS-001").left(17), "SIN,P25 Standard,");
    // The system record is present but there is no site key at all.
    EXPECT_TRUE(keys("SIT-").isEmpty());
}

TEST_F(TreeImportWindowTest, Model245ConventionalWithDmrOneFrequencySystems) {
    ScriptedDialogs dialogs;
    connect_as(245);
    conventional_view();
    // Check22 has to be visible in this view before it can be clicked. Ticking it is what adds the
    // DMR one-frequency systems checked below.
    ASSERT_TRUE(window->Check22->isVisible());
    QTest::mouseClick(window->Check22, Qt::LeftButton);
    ASSERT_TRUE(window->Check22->isChecked());
    click_import();
    // No name is given, so the record says "New System" and has no padding, just as
    // sin245_conventional(QString(), 0) does in the records tests.
    EXPECT_EQ(record("SYS-001"),
              "SIN,Conventional,0,StateId=0,New System,Off,01/01/2010 10:00:00,Conventional");
    EXPECT_EQ(file_lines("GRP-999-001-000.tmp").value(0),
              "1,155.47500,FD Main,Off,AUTO,CTCSS,136.5,Fire Dispatch,Off,2,0,Off,Auto");
    // The DMR rows of one frequency and call sign (the two of each listed
    // sub-category) share a group number: one system with their talkgroups.
    EXPECT_TRUE(record("SYS-002").startsWith("SIN,DMR One Frequency,0,StateId=0,DMR1,"));
    EXPECT_EQ(file_lines("GRP-999-002-000.tmp"),
              (QStringList{"1,i0,DMR1,,Digital,,,,,,,,,,1", "2,i0,DMR1,,Digital,,,,,,,,,,2",
                           "3,i0,DMR1,,Digital,,,,,,,,,,1", "4,i0,DMR1,,Digital,,,,,,,,,,2"}));
    // The two systems are the conventional one and one DMR system; the four DMR rows did not each
    // make a system of their own.
    EXPECT_EQ(keys("SYS-").size(), 2);
}

TEST_F(TreeImportWindowTest, Model396TrunkedSystem) {
    ScriptedDialogs dialogs;
    connect_as(396);
    trunk_view();
    // Combo8 is made editable so that any text can be set, and the "2" turns up as the fourth
    // field of the site record.
    window->Combo8->setEditable(true);
    window->Combo8->setEditText(QStringLiteral("2"));
    click_import();
    EXPECT_EQ(keys().mid(0, 4), (QStringList{"SYS-001", "TRN-001", "QGL-001", "GRP-001-00"}));
    EXPECT_TRUE(record("SYS-001").startsWith("SIN,P25 Standard,"));
    // Field 11 is the field that trn396 fills from its argument; here it is all zeros.
    EXPECT_EQ(record("TRN-001").section(',', 11, 11), "00000000");
    EXPECT_EQ(record("GRP-001-00"), "GIN,type,Police; City,.,0," + g_default_location);
    EXPECT_EQ(record("TID-001-00-0001"), "TID,1001,PD,,,,,,,Digital,,,,Any");
    EXPECT_TRUE(record("SIT-001-001").startsWith("SIF,type,North; Hill,2,0,0,AUTO,"));
    // This is the same tail that sif396_tail gives for a default SiteFacts.
    EXPECT_TRUE(record("SIT-001-001").endsWith(",rsv,800/900 Standard,Wide(standard),400,"));
    // Model 396 pads the frequency to four digits before the point.
    EXPECT_EQ(record("TFQ-001-001-001"), "TFQ,type4,0851.0125,1,,,,,");
    EXPECT_EQ(editor.calls.last(), "create_browser_tree");
}

TEST_F(TreeImportWindowTest, Model396ConventionalWithGroups) {
    ScriptedDialogs dialogs;
    connect_as(396);
    conventional_view();
    // A second node ticked in TV1, together with Check4[1], gives two groups, 00 and 01, under
    // system 001.
    click_box(window->TV1, node("c2s1"));
    window->Check4[1]->setChecked(true);
    click_import();
    EXPECT_EQ(keys("GRP-"), (QStringList{"GRP-001-00", "GRP-001-01"}));
    EXPECT_EQ(record("GRP-001-00").section(',', 0, 2), "GIN,type,Dispatch");
    // This is the same record that frq396 builds for a CTCSS tone of 136.5 in the records tests.
    EXPECT_EQ(record("FRQ-001-00-0001"), "FRQ,155.47500,FD Main,,136.5,,,Auto,,,,,,Analog,,,0,On");
}
