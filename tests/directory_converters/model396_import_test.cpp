// Model 396: a trunked system with its fleet map, departments and TID nodes,
// and its sites with typed trunk frequencies, all in the tree store.

#include "directory_converters/tree_import_fixture.h"

#include "core/trunking_ids.h"

using testing_support::ScriptedDialogs;

class Model396ImportTest : public TreeImportTest {
protected:
    void SetUp() override {
        TreeImportTest::SetUp();
        if (HasFatalFailure()) return;
        open_model(396);
        show_system(QStringLiteral("Motorola"), QStringLiteral("Type I"));
        for (QCheckBox* box : {window->Check3, window->Check7, window->Check9, window->check8[0],
                               window->check8[1], window->check8[3], window->check8[5]})
            box->setChecked(false);
        window->Check5->setChecked(true);
        window->Combo8->setEditable(true);
        window->Combo8->setEditText(QStringLiteral("4"));
        // All eight blocks at 4 give the fleet map 44444444 that the first test expects.
        for (int k = 0; k < 8; ++k)
            window->Label24[k]->setText(QStringLiteral("4"));
    }
    void data() {
        // Forces a fresh system number on each call; a successful import leaves the number it
        // used.
        window->tree_system_number = -1;
        tree_converters::create_data396(*window);
    }
    void site_call(int row, const QString& name, bool rebanded = false, bool splinter = false) {
        tree_converters::create_site396(*window, row, name, rebanded, splinter);
    }
};

// Police's two talkgroups go to GRP-001-00 and Fire's one to GRP-001-01, with TIDs numbered from
// 0001 in each department; mode D gives Digital, A Analog, M All, and the empty alpha tag of 1002
// is replaced by its name.
TEST_F(Model396ImportTest, SystemFleetMapDepartmentsAndTalkgroups) {
    ScriptedDialogs dialogs;
    talkgroup("1001", "Dispatch", "PD", "Police");
    talkgroup("1002", "Tac", "", "Police", "A");
    talkgroup("1003", "Fire", "FD", "Fire", "M");
    data();
    EXPECT_EQ(keys(), (QStringList{"SYS-001", "TRN-001", "QGL-001", "GRP-001-00", "TID-001-00-0001",
                                   "TID-001-00-0002", "GRP-001-01", "TID-001-01-0001"}));
    EXPECT_EQ(record("SYS-001"), "SIN,Motorola,Metro,.,0,0,2,r,r,r,r,r,.,r,r,r,r,r,r,NONE,0,0,400");
    EXPECT_EQ(record("TRN-001"), "TRN,type,False,0,Ignore,False,RSV1,RSV2,Off,Auto,Custom,"
                                 "44444444,1,2,3,4,5,6,7,8,9,10,False,Off,On,,0");
    EXPECT_EQ(record("QGL-001"), "QGL data:");
    EXPECT_EQ(record("GRP-001-00"), "GIN,type,Police,.,0,00000000N,000000000W,1,0");
    EXPECT_EQ(record("TID-001-00-0001"), "TID,1001,PD,,,,,,,Digital,,,,Any");
    EXPECT_EQ(record("TID-001-00-0002"), "TID,1002,Tac,,,,,,,Analog,,,,Any");
    EXPECT_EQ(record("TID-001-01-0001"), "TID,1003,FD,,,,,,,All,,,,Any");
    EXPECT_EQ(parent_of("TID-001-01-0001"), "GRP-001-01");
    EXPECT_EQ(g_system_table[10][1], "1");
    EXPECT_EQ(g_sys_modified[1], -1);
    EXPECT_TRUE(editor.calls.isEmpty()); // no tree rebuild before the sites
}

// Type III Hybrid writes each block as one hex digit (14 as E, 12 as C, 10 as A) and the empty
// block as 0, giving E003C12A; Type II and Project 25 write 00000000 whatever the blocks hold.
TEST_F(Model396ImportTest, FleetMapsByFlavour) {
    const std::tuple<const char*, const char*, std::array<const char*, 8>, const char*> cases[] = {
        {"Motorola", "Type I", {"4", "4", "4", "4", "4", "4", "4", "4"}, "44444444"},
        {"Motorola", "Type III Hybrid", {"14", "", "0", "3", "12", "1", "2", "10"}, "E003C12A"},
        {"Motorola", "Type II", {"4", "4", "4", "4", "4", "4", "4", "4"}, "00000000"},
        {"Project 25", "Phase I", {"4", "4", "4", "4", "4", "4", "4", "4"}, "00000000"},
    };
    for (const auto& [type, flavor, blocks, fleet] : cases) {
        ScriptedDialogs dialogs;
        editor.store.clear();
        show_system(QLatin1String(type), QLatin1String(flavor));
        for (int k = 0; k < 8; ++k)
            window->Label24[k]->setText(QLatin1String(blocks[static_cast<size_t>(k)]));
        data();
        EXPECT_EQ(record("TRN-001").section(',', 11, 11), QLatin1String(fleet)) << flavor;
        // An empty block reads 0 on the window.
        if (!*blocks[1]) {
            EXPECT_EQ(window->Label24[1]->text(), "0");
        }
    }
}

// Each type writes its own SIN head and system-table code; of these, only Project 25 turns the tag
// filters on.
TEST_F(Model396ImportTest, TypesRecordsAndTagFilters) {
    const std::tuple<const char*, const char*, const char*, const char*, bool> cases[] = {
        {"LTR", "", "SIN,LTR,", "4", false},
        {"EDACS", "", "SIN,Edacs Narrow/Wide,", "2", false},
        {"Project 25", "", "SIN,P25 Standard,", "5", true},
        {"DMR", "Tier 3 Standard", "SIN,Mototrbo,", "7", false},
        {"DMR", "Conventional Networked", "SIN,DMR One Freq Trunk,", "8", false},
        {"NXDN", "", "SIN,NXDN,", "9", false},
    };
    talkgroup("1", "A", "A", "Cat");
    for (const auto& [type, flavor, head, code, filters] : cases) {
        ScriptedDialogs dialogs;
        editor.store.clear();
        show_system(QLatin1String(type), QLatin1String(flavor));
        data();
        EXPECT_TRUE(record("SYS-001").startsWith(QLatin1String(head))) << type;
        EXPECT_EQ(g_system_table[10][1], QLatin1String(code)) << type;
        EXPECT_EQ(window->Check2->isChecked(), filters) << type;
    }
}

// NXDN Conventional Networked gets one message covering both the system and its site, and nothing
// is stored.
TEST_F(Model396ImportTest, NxdnOneFrequencyIsRefusedInOneMessageWithItsSites) {
    show_system(QStringLiteral("NXDN"), QStringLiteral("Conventional Networked"));
    talkgroup("1", "A", "A", "Cat");
    site("S");
    site_frequency("S", "451", 1);
    ScriptedDialogs dialogs;
    dialogs.expect_message("System type not supported: Nxdn One Frequency");
    data();
    site_call(1, "S");
    g_import_converters.create_browser_tree();
    dialogs.verify();
    EXPECT_EQ(editor.store.topLevelItemCount(), 0);
    EXPECT_EQ(window->tree_system_number, -1);
}

// Categories 0 to 20 fill departments 00 to 19, with Cat 20 sharing department 19, and later
// talkgroups go to Cat 0; only 500 TIDs are kept and the limit message is shown.
TEST_F(Model396ImportTest, Past20CategoriesIntoDepartment19AndPast500TheLimit) {
    for (int i = 0; i < 501; ++i)
        talkgroup(QString::number(i + 1), "T", "T", QStringLiteral("Cat %1").arg(i < 21 ? i : 0));
    ScriptedDialogs dialogs;
    dialogs.expect_message("TG Limit reached");
    data();
    dialogs.verify();
    EXPECT_EQ(keys("TID-").size(), 500);
    EXPECT_EQ(keys("GRP-").size(), 20);
    EXPECT_EQ(record("GRP-001-19"), "GIN,type,Cat 19,.,0,00000000N,000000000W,1,0");
    EXPECT_EQ(record("TID-001-19-0002"), "TID,21,T,,,,,,,Digital,,,,Any"); // the 21st category
}

// Talkgroups entered under EDACS with Check9 on are written as six-digit decimals under LTR (2049
// to 002049) and in AFS form under EDACS, where the record also ends right after the mode.
TEST_F(Model396ImportTest, EdacsTalkgroupsWithoutTheTail) {
    ScriptedDialogs dialogs;
    show_system(QStringLiteral("EDACS"));
    window->Check9->setChecked(true);
    talkgroup("2049", "A", "A", "Cat", "A");
    talkgroup("1234", "B", "B", "Cat", "A");
    show_system(QStringLiteral("LTR"));
    data();
    EXPECT_EQ(record("TID-001-00-0001"), "TID,002049,A,,,,,,,Analog,,,,Any");
    EXPECT_EQ(record("TID-001-00-0002"), "TID,001234,B,,,,,,,Analog,,,,Any");
    editor.store.clear();
    show_system(QStringLiteral("EDACS"));
    data();
    EXPECT_EQ(record("TID-001-00-0001"), "TID," + trunk::decimal_to_afs(2049) + ",A,,,,,,,Analog");
}

// Site names are cut to 16 characters, and a latitude of 0 gives the zero position fields even
// with longitude 10, while North's position goes through format_degrees_minutes_seconds; only site
// 2 has a band plan, so only it gets Custom and an MCP record, whose 860.5 is 851.0125 plus 759 ×
// 0.0125.
TEST_F(Model396ImportTest, SitesWithGpsBandPlansAndTypedFrequencies) {
    ScriptedDialogs dialogs;
    window->check8[5]->setChecked(true);
    g_trs_sites.resize(2);
    g_trs_sites[1].bandplan = {{"851.0125", "12.5", "0"}};
    g_trs_sites[1].bandplan_count = 1;
    site("A long site name here", "0", "10", "0");
    site("North", "33.5", "-112.25", "15");
    site_frequency("North", "851.0125", 1, "d", "2", "RAN=99");
    site_frequency("North", "852.5", 2, "", "2", "RAN=1");
    talkgroup("1", "A", "A", "Cat");
    data();
    site_call(1, "A long site name here");
    site_call(2, "North");
    EXPECT_EQ(record("SIT-001-001"), "SIF,type,A long site name,4,0,0,AUTO,0,1,rsv,rsv,None,"
                                     "00000000N,000000000W,1,0,rsv,800/900 Standard,Wide(standard),"
                                     "400,");
    EXPECT_EQ(record("SIT-001-002"), "SIF,type,North,4,0,0,AUTO,0,1,rsv,rsv,None," +
                                         mod_gps::format_degrees_minutes_seconds("33.5", 2) + "," +
                                         mod_gps::format_degrees_minutes_seconds("-112.25", 3) +
                                         ",15,1,rsv,Custom,Wide(standard),400,");
    EXPECT_EQ(record("MCP-001-002"), "MCP,type,851.0125,860.5,12.5,0");
    EXPECT_EQ(keys("MCP-"), (QStringList{"MCP-001-002"}));
    // Control-channel mode off (no choice ticked): all frequencies, four decimals.
    EXPECT_EQ(record("TFQ-001-002-001"), "TFQ,type1,0851.0125,1,,,,,2,Srch");
    EXPECT_EQ(record("TFQ-001-002-002"), "TFQ,type1,0852.5000,2,,,,,2,RAN=1");
}

// check8[0] gives type3 records of the d frequency alone, adding check8[1] adds the a frequency,
// and check8[3] gives type4 records of every frequency with its LCN and the column value 3.
TEST_F(Model396ImportTest, ControlChannelRecords) {
    site("S");
    site_frequency("S", "851.0125", 1, "d", "3");
    site_frequency("S", "851.5", 2, "a", "3");
    site_frequency("S", "852", 3, "", "3");
    talkgroup("1", "A", "A", "Cat");
    struct Case {
        bool primary, alternate, all;
        QStringList records;
    };
    const Case cases[] = {
        {true, false, false, {"TFQ,type3,0851.0125"}},
        {true, true, false, {"TFQ,type3,0851.0125", "TFQ,type3,0851.5000"}},
        {false,
         false,
         true,
         {"TFQ,type4,0851.0125,1,,,,,3", "TFQ,type4,0851.5000,2,,,,,3",
          "TFQ,type4,0852.0000,3,,,,,3"}},
    };
    for (const Case& c : cases) {
        ScriptedDialogs dialogs;
        editor.store.clear();
        window->check8[0]->setChecked(c.primary);
        window->check8[1]->setChecked(c.alternate);
        window->check8[3]->setChecked(c.all);
        data();
        site_call(1, "S");
        QStringList records;
        for (const QString& k : keys("TFQ-"))
            records << record(k);
        EXPECT_EQ(records, c.records);
    }
    // An EDACS system never runs control-channel mode: type2 records.
    ScriptedDialogs dialogs;
    editor.store.clear();
    show_system(QStringLiteral("EDACS"));
    data();
    site_call(1, "S");
    EXPECT_EQ(record("TFQ-001-001-003"), "TFQ,type2,0852.0000,3,,,,,3,RAN=");
}

// Motorola flavour 2 with splinter writes 800 Splinter unless rebanded, which writes Custom plus
// the fixed rebanded MCP record; EDACS flavour 10 writes Narrow.
TEST_F(Model396ImportTest, SiteTailsSplinterRebandedAndNarrow) {
    site("S");
    talkgroup("1", "A", "A", "Cat");
    const std::tuple<const char*, const char*, bool, bool, const char*> cases[] = {
        {"Motorola", "2", false, true, ",rsv,800 Splinter,Wide(standard),400,"},
        {"Motorola", "2", true, true, ",rsv,Custom,Wide(standard),400,"},
        {"EDACS", "10", false, false, ",rsv,800/900 Standard,Narrow,400,"},
    };
    for (const auto& [type, flavor_id, rebanded, splinter, tail] : cases) {
        ScriptedDialogs dialogs;
        editor.store.clear();
        show_system(QLatin1String(type), QString(), QLatin1String(flavor_id));
        data();
        site_call(1, "S", rebanded, splinter);
        EXPECT_TRUE(record("SIT-001-001").endsWith(QLatin1String(tail)))
            << record("SIT-001-001").toStdString();
        EXPECT_EQ(record("MCP-001-001") == QLatin1String(tree_records::kRebandedMcp), rebanded);
    }
}

// The store is filled past 30000 nodes after the system import, so the site call shows the storage
// message and adds no SIT node.
TEST_F(Model396ImportTest, TheNodeLimitBeforeASite) {
    ScriptedDialogs dialogs;
    site("S");
    talkgroup("1", "A", "A", "Cat");
    data();
    fill_store(30001 - editor.store.topLevelItemCount() - 4);
    ASSERT_GT(treemod::node_count(&editor.store), 30000);
    dialogs.expect_message("Out of storage space, reached storage limit (30000 objects).");
    site_call(1, "S");
    dialogs.verify();
    EXPECT_TRUE(keys("SIT-").isEmpty());
}
