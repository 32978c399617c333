// DMR one-frequency systems of models 245 and 396: each ticked DMR row (or
// each group of rows) becomes a trunked system of one site and frequency.

#include "directory_converters/tree_import_fixture.h"

using testing_support::ScriptedDialogs;

// Fixture for the DMR one-frequency converter. add() calls tree_converters::Command20_Click
// directly on the open window, so each test fills ListView7 through dmr() and then checks what the
// fake editor's store holds.
class DmrOneFrequencyTest : public TreeImportTest {
protected:
    void add() { tree_converters::Command20_Click(*window); }
};

// Each of the three ticked rows in group 0 gets its own system, numbered 001 to 003 in list order.
// The unticked 452.00000 row gets none. Each system holds one SIT, TFQ, MCP and UID, plus a GRP
// node whose key runs 999, then the system number, then 000.
TEST_F(DmrOneFrequencyTest, Model245ThreeRowsOfGroupZeroGiveThreeSystems) {
    open_model(245);
    dmr("451.25000", "DMR One", "1", "1", "100", 0);
    dmr("451.50000", "DMR Two", "", "0", "", 0);
    dmr("452.00000", "Not ticked", "1", "1", "9", 0, false);
    dmr("452.25000", "DMR Three", "7", "2", "*", 0);
    ScriptedDialogs dialogs;
    add();
    EXPECT_EQ(keys("SYS-"), (QStringList{"SYS-001", "SYS-002", "SYS-003"}));
    EXPECT_EQ(keys(), (QStringList{"SYS-001", "SIT-001-001", "TFQ-001-001-001", "MCP-001-001",
                                   "UID-001-001", "GRP-999-001-000", "SYS-002", "SIT-002-001",
                                   "TFQ-002-001-001", "MCP-002-001", "UID-002-001",
                                   "GRP-999-002-000", "SYS-003", "SIT-003-001", "TFQ-003-001-001",
                                   "MCP-003-001", "UID-003-001", "GRP-999-003-000"}));
    EXPECT_EQ(record("SYS-001"), "SIN,DMR One Frequency,0,StateId=0,DMR One,Off,,DMR,0,Off,Auto,0,"
                                 "Search,None,None,0,Off,Off,Analog,Off,Off,On,,0");
    EXPECT_EQ(record("SIT-001-001"), "-,--,DMR One,DMR One,DMR One");
    EXPECT_EQ(platform::node_image(platform::find_node(&editor.store, "SIT-001-001")), 0);
    // The third dmr() cell ends the TFQ record. Here it is "1".
    EXPECT_EQ(record("TFQ-001-001-001"), "TFQ,451.25000,,1");
    EXPECT_EQ(parent_of("TFQ-001-001-001"), "SIT-001-001");
    EXPECT_EQ(record("MCP-001-001"), "");
    EXPECT_EQ(record("UID-001-001"), "");
    EXPECT_EQ(record("GRP-999-001-000"), "GIN,T-Group,TGroupId=0,AgencyId=0,New Department:,Off,"
                                         "0.000000,-00.000000,0.0,Circle,Off");
    // The talkgroup line keeps ID 100. An empty ID becomes "i0". The fourth dmr() cell ends the
    // line: "1" stays 1, "0" becomes Any, and "2" stays 2.
    EXPECT_EQ(file_lines("GRP-999-001-000.tmp"),
              (QStringList{"1,100,DMR One,,Digital,,,,,,,,,,1"}));
    EXPECT_EQ(file_lines("GRP-999-002-000.tmp"),
              (QStringList{"1,i0,DMR Two,,Digital,,,,,,,,,,Any"}));
    EXPECT_EQ(file_lines("GRP-999-003-000.tmp"),
              (QStringList{"1,i0,DMR Three,,Digital,,,,,,,,,,2"}));
    EXPECT_EQ(g_system_table[10][2], "9");
    EXPECT_EQ(g_system_table[1][2], "New DMR One Frequency System");
    EXPECT_EQ(g_sys_modified[3], -1);
    // After the run, the window points at the last system it made: number 3, named by the row "DMR
    // Three".
    EXPECT_EQ(window->tree_system_number, 3);
    EXPECT_EQ(window->system_text, "DMR Three");
    // One create_browser_tree call covers the whole run, not one call per system.
    EXPECT_EQ(editor.calls, (QStringList{"create_browser_tree"}));
}

// Rows that share group number 4 make one system. It is named from the first row. The SYS record
// keeps all 20 characters of the name. The site names and system_text are cut to 16,
// "ABCDEFGHIJKLMNOP".
TEST_F(DmrOneFrequencyTest, Model245AGroupOfRowsIsOneSystemConvertedOnce) {
    open_model(245);
    const QString alpha20 = QStringLiteral("ABCDEFGHIJKLMNOPQRST");
    dmr("451.25000", alpha20, "1", "1", "100", 4);
    dmr("451.25000", "Other name", "1", "2", "200", 4);
    dmr("451.25000", "Unticked", "1", "1", "300", 4, false);
    ScriptedDialogs dialogs;
    add();
    EXPECT_EQ(keys("SYS-"), (QStringList{"SYS-001"}));
    EXPECT_EQ(record("SYS-001").section(',', 4, 4), alpha20);
    EXPECT_EQ(record("SIT-001-001"), "-,--,ABCDEFGHIJKLMNOP,ABCDEFGHIJKLMNOP,ABCDEFGHIJKLMNOP");
    EXPECT_EQ(window->system_text, "ABCDEFGHIJKLMNOP");
    // The group's file lists every row of the group, including the unticked one, numbered 1 to 3.
    // Each line carries its own ID and fourth cell but the first row's name.
    EXPECT_EQ(file_lines("GRP-999-001-000.tmp"),
              (QStringList{"1,100," + alpha20 + ",,Digital,,,,,,,,,,1",
                           "2,200," + alpha20 + ",,Digital,,,,,,,,,,2",
                           "3,300," + alpha20 + ",,Digital,,,,,,,,,,1"}));
    // Converting a group clears the tick on all its rows, so none of them is converted a second
    // time.
    for (int r = 0; r < 3; ++r)
        EXPECT_FALSE(tree_import::ticked(window->ListView7->topLevelItem(r))) << r;
}

// Model 396 writes TRN, QGL, ABP, GRP-nnn-00 and TID nodes instead of temp files. The rows of
// group 4 become TID-002-00-0001 and -0002 under one system.
TEST_F(DmrOneFrequencyTest, Model396SystemsAndTalkgroupNodes) {
    open_model(396);
    const QString alpha20 = QStringLiteral("ABCDEFGHIJKLMNOPQRST");
    dmr("451.25000", "Solo", "3", "2", "", 0);
    dmr("452.5", alpha20, "1", "1", "100", 4);
    dmr("452.5", "Second", "1", "x", "200", 4);
    ScriptedDialogs dialogs;
    add();
    EXPECT_EQ(keys(),
              (QStringList{"SYS-001", "TRN-001", "QGL-001", "SIT-001-001", "TFQ-001-001-001",
                           "MCP-001-001", "ABP-001", "GRP-001-00", "TID-001-00-0001", "SYS-002",
                           "TRN-002", "QGL-002", "SIT-002-001", "TFQ-002-001-001", "MCP-002-001",
                           "ABP-002", "GRP-002-00", "TID-002-00-0001", "TID-002-00-0002"}));
    EXPECT_EQ(record("SYS-001"),
              "SIN,DMR One Freq Trunk,Solo,.,0,0,2,r,r,r,r,r,.,r,r,r,r,r,r,NONE,0,0,400");
    EXPECT_EQ(record("TRN-001"), "");
    EXPECT_EQ(record("QGL-001"), "QGL,type,1111111111");
    EXPECT_EQ(record("SIT-001-001"), "-,--,Solo,,");
    EXPECT_EQ(record("ABP-001"), "ABP,type,");
    EXPECT_EQ(record("GRP-001-00"), "GIN,test1,Talkgroup");
    // The TFQ layout differs from model 245: "Name" comes first and the third cell, 3, is last.
    EXPECT_EQ(record("TFQ-001-001-001"), "TFQ,Name,451.25000,,,,,,3");
    EXPECT_EQ(record("TID-001-00-0001"), "TID,i0,Solo,,,,,,,Digital,,,On,2");
    EXPECT_EQ(record("TID-002-00-0001"), "TID,100,ABCDEFGHIJKLMNOP,,,,,,,Digital,,,On,1");
    // A fourth cell of "x" becomes Any, just as "0" does for model 245.
    EXPECT_EQ(record("TID-002-00-0002"), "TID,200,ABCDEFGHIJKLMNOP,,,,,,,Digital,,,On,Any");
    EXPECT_EQ(g_system_table[10][2], "8");
    EXPECT_EQ(g_system_table[1][2], "");
    // Model 396 writes no temp files, so the temp folder is never created.
    EXPECT_FALSE(QDir(g_temp_folder).exists()); // nothing in temp files
}

// With an empty list, the editor is never called. With one row but model code 101, the browser
// tree is still created, yet no node is added.
TEST_F(DmrOneFrequencyTest, NothingForAnEmptyListOrAnotherModel) {
    open_model(245);
    ScriptedDialogs dialogs;
    add();
    EXPECT_TRUE(editor.calls.isEmpty());
    dmr("451.25000", "A", "1", "1", "1", 0);
    g_model_code = 101;
    add();
    EXPECT_EQ(editor.store.topLevelItemCount(), 0);
    EXPECT_EQ(editor.calls, (QStringList{"create_browser_tree"}));
}

// SYS-001 to SYS-999 already fill every system number. Each of the two rows then shows its own
// error, is skipped, and the node count stays at 999.
TEST_F(DmrOneFrequencyTest, NoFreeNumberSkipsTheRowAndTheNextIsTried) {
    open_model(396);
    for (int s = 1; s <= 999; ++s) {
        auto* n = new QTreeWidgetItem(QStringList{"SIN"});
        n->setData(0, platform::kNodeKeyRole, QStringLiteral("SYS-%1").arg(s, 3, 10, QChar('0')));
        editor.store.addTopLevelItem(n);
    }
    dmr("451.25000", "A", "1", "1", "1", 0);
    dmr("451.5", "B", "1", "1", "1", 0);
    ScriptedDialogs dialogs;
    dialogs.expect_message("Error, can not create new DMR OFT system ");
    dialogs.expect_message("Error, can not create new DMR OFT system ");
    add();
    dialogs.verify();
    EXPECT_EQ(treemod::node_count(&editor.store), 999);
}
