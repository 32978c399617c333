// The temp-file models (230, 330, 996): kind C and kind T temp files byte
// for byte per conversion variant, the system, group and site records, the
// editor's tree nodes and the site frequencies.

#include "directory_converters/bank_converters_fixture.h"

#include "directory_converters/temp_file_records.h"
#include "support/full_disk.h"

#include <QFile>

using testing_support::ScriptedDialogs;

namespace {

QByteArray file_bytes(int slot = 0) {
    QFile file(temp_files::temp_file_path(slot));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

// Twenty quoted values after the kind: `first` ones given, the rest `rest`.
QString header(const char* kind, QStringList first, const QString& rest) {
    // Pads with `rest` until there are twenty values. For example, header("C", {"8", "6"}, "5")
    // gives C,"8","6" followed by eighteen "5" values. If more than twenty values are given, none
    // is dropped.
    while (first.size() < 20)
        first << rest;
    QString line = QLatin1String(kind);
    // Each value is wrapped in double quotes after a comma, and quotes inside a value are not
    // escaped.
    for (const QString& v : first)
        line += ",\"" + v + '"';
    return line;
}

QString join_lines(const QStringList& lines) {
    // A CRLF also follows the last line, so the result matches a file whose every line, the last
    // included, ends in "\r\n".
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

} // namespace

// Helpers that read the global conversion tables back, for slot 0 unless a slot is given, plus the
// shared setup of the conventional tests.
class TempFileTest : public BankConvertersTest {
protected:
    QVariant group_record(int field, int group, int slot = 0) const {
        return g_conv_group_records.value(field, group, slot);
    }
    QString system_field(int field, int slot = 0) const {
        // g_system_table is indexed by field first, then by slot.
        return g_system_table[static_cast<size_t>(field)][static_cast<size_t>(slot)];
    }
    QTreeWidgetItem* tree_node(const QString& key) const {
        // Looks a node up by key in the editor's work tree and gives nullptr when no node has that
        // key; several tests assert on that nullptr.
        return platform::find_node(&editor.work, key);
    }
    // Four frequencies in two groups, as the conventional tests use them.
    void four_frequencies() {
        // The first, third and fourth frequencies share the group Fire#/#Dispatch and the second
        // is alone in Law#/#Ops. The expected files show the tone text cut to its number, the NAC
        // tone leaving an empty tone column, and the quotes of the fourth description dropped.
        frequency("155.47500", "Fire Dispatch Operations North", "", "136.5 PL", "Fire#/#Dispatch");
        frequency("154.30000", "Police Dispatch1", "", "293 NAC", "Law#/#Ops");
        frequency("460.50000", "Carrier", "CAR", "CSQ", "Fire#/#Dispatch");
        frequency("453.10000", "Say \"hi\"", "", "023 DPL", "Fire#/#Dispatch");
        // The expected lines of the tests below were taken with both of these boxes ticked.
        window->Check3->setChecked(true);
        window->Check5->setChecked(true);
    }
    void convert_conventional() {
        // The group-numbering step runs first and the temp-file writer second; every conventional
        // test calls the pair in this order.
        window->build_groupienumbers250();
        window->maak_detemp330();
    }
};

// --- conventional (kind C) ------------------------------------------------------

TEST_F(TempFileTest, ConventionalFilePerVariantByteForByte) {
    // The two header lines are the same for every variant and only the CHN lines differ. The
    // second header holds per-group frequency counts: 3 for Fire#/#Dispatch, 1 for Law#/#Ops and 0
    // for the other eighteen groups.
    const QString h1 = header("C", {"8", "6"}, "5");
    const QString h2 = header("C", {"3", "1"}, "0");
    struct Variant {
        int number2;
        QStringList lines;
    } variants[] = {
        {1996,
         {R"(CHN,"155.47500","FDDisp.Ops.N","","136.5","","","","","","","","","Analog","FDDisp.Ops.N/FDDisp.Ops.N")",
          R"(CHN,"460.50000","CAR","","","","","","","","","","","","CAR/Carrier")",
          R"(CHN,"453.10000","Say hi","","023","","","","","","","","","Analog","Say hi/Say hi")",
          R"(CHN,"154.30000","Police Dispatch1","","","","","","","","","","","Digital","Police Dispatch1/Police Dispatch1")"}},
        {1396,
         {R"(CHN,"155.47500","FDDisp.Ops.N","","136.5","","","","","","","","FDDisp.Ops.N/FDDisp.Ops.N")",
          R"(CHN,"460.50000","CAR","","","","","","","","","","CAR/Carrier")",
          R"(CHN,"453.10000","Say hi","","023","","","","","","","","Say hi/Say hi")",
          R"(CHN,"154.30000","Police Dispatch1","","","","","","","","","","Police Dispatch1/Police Dispatch1")"}},
        {1246,
         {R"(CHN,"155.47500","FDDisp.Ops.N","","136.5","","","","Auto","Auto","","FDDisp.Ops.N/FDDisp.Ops.N")",
          R"(CHN,"460.50000","CAR","","","","","","Auto","Auto","","CAR/Carrier")",
          R"(CHN,"453.10000","Say hi","","023","","","","Auto","Auto","","Say hi/Say hi")",
          R"(CHN,"154.30000","Police Dispatch1","","","","","","Auto","Auto","","Police Dispatch1/Police Dispatch1")"}},
        {1230,
         {R"(CHN,"155.47500","FDDisp.Ops.N","","136.5","","","","","Auto","Auto","","FDDisp.Ops.N/FDDisp.Ops.N")",
          R"(CHN,"460.50000","CAR","","","","","","","Auto","Auto","","CAR/Carrier")",
          R"(CHN,"453.10000","Say hi","","023","","","","","Auto","Auto","","Say hi/Say hi")",
          R"(CHN,"154.30000","Police Dispatch1","","","","","","","Auto","Auto","","Police Dispatch1/Police Dispatch1")"}},
    };
    // One window and one list are converted four times, once per variant, and each run overwrites
    // the file of slot 0. In the expected lines the three Fire frequencies come before the Law
    // frequency, in input order inside the group.
    open_as(330, 1996);
    four_frequencies();
    for (const Variant& v : variants) {
        g_model_number2 = v.number2;
        convert_conventional();
        // Comparing the Latin-1 text checks every byte, CRLFs included, and the streamed number
        // names the variant that failed.
        EXPECT_EQ(QString::fromLatin1(file_bytes()), join_lines(QStringList{h1, h2} + v.lines))
            << v.number2;
    }
}

TEST_F(TempFileTest, RecordsAndTreeNodesOfAConventionalImport) {
    open_as(996, 1996);
    four_frequencies();
    // The name is 23 characters long. The conversion cuts the box text itself to 16 characters,
    // and system field 1 gets the cut text.
    window->Text1->setText(QStringLiteral("Los Angeles County Fire"));
    window->Combo8->clear();
    window->Combo8->addItems({"None", "1", "2", "3"});
    window->Combo8->setCurrentIndex(2);
    convert_conventional();
    EXPECT_EQ(window->Text1->text(), "Los Angeles Coun");
    // Field 0 is expected to stay empty.
    const std::pair<int, const char*> fields[] = {{1, "Los Angeles Coun"},
                                                  {2, "2"},
                                                  {3, "0"},
                                                  {4, "2"},
                                                  {5, "2"},
                                                  {6, "0"},
                                                  {7, "0"},
                                                  {8, "0"},
                                                  {9, "0"},
                                                  {10, "0"},
                                                  {11, "1"},
                                                  {12, ""},
                                                  {13, "10"},
                                                  {14, "1111111111"},
                                                  {15, ""},
                                                  {16, "0"},
                                                  {17, "8"},
                                                  {0, ""}};
    for (const auto& [field, value] : fields)
        EXPECT_EQ(system_field(field), value) << field;
    // Group records are indexed by field and then by group number starting at 1. Field 1 is the
    // name and field 3 is the running number, 1 and then 2. Group 3 is past the two groups in use,
    // so it holds an empty name and zeros.
    EXPECT_EQ(group_record(1, 1).toString(), "Fire#/#Dispatch");
    EXPECT_EQ(group_record(2, 1), QVariant(10));
    EXPECT_EQ(group_record(3, 1), QVariant(1));
    EXPECT_EQ(group_record(4, 1).toString(), "0");
    EXPECT_EQ(group_record(5, 1).toString(), "1");
    EXPECT_EQ(group_record(1, 2).toString(), "Law#/#Ops");
    EXPECT_EQ(group_record(3, 2), QVariant(2));
    EXPECT_EQ(group_record(1, 3).toString(), "");
    EXPECT_EQ(group_record(2, 3), QVariant(0));
    EXPECT_EQ(group_record(5, 3).toString(), "0");
    // Keys join the system slot and a space-padded group number, as in "group-0- 2". Groups hang
    // under the system node, and no node exists past the last group in use.
    QTreeWidgetItem* root = tree_node("SYSTEM0");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->text(0), "Los Angeles Coun");
    EXPECT_EQ(platform::node_image(root), 1);
    EXPECT_EQ(platform::node_selected_image(root), 2);
    QTreeWidgetItem* group = tree_node("group-0- 2");
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->parent(), root);
    EXPECT_EQ(group->text(0), "Law#/#Ops");
    EXPECT_EQ(platform::node_image(group), 7);
    EXPECT_EQ(platform::node_selected_image(group), 8);
    EXPECT_EQ(tree_node("group-0- 3"), nullptr);
}

TEST_F(TempFileTest, QuickKeyOfTheOlderVariantsIsTheBoxText) {
    open_as(330, 1230);
    frequency("155.00000", "a");
    window->Combo8->clear();
    window->Combo8->addItems({"None", "Q1", "Q2"});
    for (const auto& [position, value] :
         {std::pair{0, ""}, std::pair{1, "10"}, std::pair{2, "Q2"}}) {
        window->Combo8->setCurrentIndex(position);
        convert_conventional();
        EXPECT_EQ(system_field(2), value) << position;
    }
}

TEST_F(TempFileTest, TwelveGroupsAreNumberedOneToTenThenAgain) {
    open_as(330, 1396);
    for (int i = 1; i <= 12; ++i)
        frequency("155.00000", "d", "", "", QStringLiteral("Sub %1#/#Cat").arg(i));
    convert_conventional();
    // Group numbers run from 1 to 10 and then start again, so group 11 gets 1 and group 12 gets 2.
    const int expected[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2};
    for (int g = 1; g <= 12; ++g) {
        EXPECT_EQ(group_record(3, g), QVariant(expected[g - 1])) << g;
        // The stored name has lost the space after "Sub" and is cut to 16 characters. For example,
        // "Sub 12#/#Cat" becomes "Sub12#/#Cat", which is already under the limit.
        EXPECT_EQ(group_record(1, g).toString(), QStringLiteral("Sub%1#/#Cat").arg(g).left(16));
    }
}

TEST_F(TempFileTest, FrequenciesOfGroupsPastTheTwentiethAreLeftOutAndCounted) {
    ScriptedDialogs dialogs;
    open_as(330, 1396);
    // Each of the 23 frequencies gets its own group, with the index zero-padded to five digits
    // (155.00001 and so on).
    for (int i = 1; i <= 23; ++i)
        frequency(QStringLiteral("155.%1").arg(i, 5, 10, QLatin1Char('0')), "d", "", "",
                  QStringLiteral("K%1").arg(i));
    dialogs.expect_message("3 frequencies did not fit and were not imported.");
    convert_conventional();
    dialogs.verify();
    // The file has two header lines plus the 20 frequencies of the first twenty groups, which
    // gives 22 lines. The three frequencies of groups 21 to 23 are the ones reported.
    EXPECT_EQ(temp_file().size(), 22);
}

TEST_F(TempFileTest, DirectoryTextNeverBreaksALine) {
    open_as(330, 1996);
    // The description has a bare LF, a CRLF and double quotes; the alpha has a bare LF.
    frequency("155.00000", "Line\nbreak \"quoted\" text\r\nhere", "A\nB", "", "G");
    window->Check5->setChecked(true);
    convert_conventional();
    const QStringList lines = temp_file();
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(
        lines[2],
        R"(CHN,"155.00000","A B","","","","","","","","","","","","A B/Line break quoted text  here")");
}

TEST_F(TempFileTest, AnUnknownVariantWritesNoFile) {
    ScriptedDialogs dialogs;
    // 1330 is not among the variants the converter knows. The conventional path must then write no
    // file and add no system node, and the trunk path below must write no file either.
    open_as(330, 1330);
    frequency("155.00000", "a");
    frequency("156.00000", "b");
    dialogs.expect_message("not defined");
    convert_conventional();
    dialogs.verify();
    EXPECT_FALSE(QFile::exists(temp_files::temp_file_path(0)));
    EXPECT_EQ(tree_node("SYSTEM0"), nullptr);
    talkgroup("1", "a");
    dialogs.expect_message("not defined");
    int slot = 0;
    window->create_data330(slot);
    dialogs.verify();
    EXPECT_FALSE(QFile::exists(temp_files::temp_file_path(0)));
}

TEST_F(TempFileTest, AFileThatCannotBeWrittenSaysSoAndTheOldOneStays) {
    ScriptedDialogs dialogs;
    open_as(330, 1996);
    frequency("155.00000", "a", "", "", "G");
    convert_conventional();
    const QByteArray before = file_bytes();
    ASSERT_NE(before, "<none>");
    // The forty extra frequencies make the second file larger than the first one, and the second
    // one is written while the disk is limited.
    for (int i = 0; i < 40; ++i)
        frequency("156.00000", "A longer description", "", "", "G");
    dialogs.expect_message("could not be written");
    {
        // The FullDisk object limits writing only until it leaves this scope, so the checks after
        // the braces run with the disk back to normal.
        testing_support::FullDisk disk(600);
        ASSERT_TRUE(disk.active());
        convert_conventional();
    }
    dialogs.verify();
    // The last prompt must name the file by its native-separator path, and the file written before
    // must keep its bytes.
    EXPECT_TRUE(dialogs.asked().back().prompt.contains(
        QDir::toNativeSeparators(temp_files::temp_file_path(0))));
    EXPECT_EQ(file_bytes(), before);
}

// --- trunked systems (kind T) -----------------------------------------------------

TEST_F(TempFileTest, TalkgroupFilePerVariantByteForByte) {
    open_as(330, 1996);
    set_system("Project 25", "Phase I");
    // The entity "&amp;" is expected to come out as "&", and the double quotes of the second
    // talkgroup as single quotes, unlike the conventional converter, which drops them.
    talkgroup("1001", "Dispatch &amp; Ops", "PD", "Police");
    // Id "0" with the fifth argument "2-045" is written with "2-045" in the id column. A blank
    // alpha is filled from the description.
    talkgroup("0", "Fire \"Main\"", "", "Fire", "2-045");
    talkgroup("1003", "Tac", "TAC", "Police");
    window->Check5->setChecked(true);
    // The first header of kind T is twenty "250" values. The second header counts per category: 2
    // for Police and 1 for Fire.
    const QString h1 = header("T", {}, "250");
    const QString h2 = header("T", {"2", "1"}, "0");
    // Unlike the conventional file, the CHN lines keep input order and are not sorted by category.
    // Variants 1246 and 1230 expect the same lines.
    const std::pair<int, QStringList> variants[] = {
        {1996,
         {R"(CHN,"1001","PD","","","","","","","Dispatch & Ops")",
          R"(CHN,"2-045","Fire 'Main'","","","","","","","Fire 'Main'")",
          R"(CHN,"1003","TAC","","","","","","","Tac")"}},
        {1396,
         {R"(CHN,"1001","PD","","","","","Dispatch & Ops")",
          R"(CHN,"2-045","Fire 'Main'","","","","","Fire 'Main'")",
          R"(CHN,"1003","TAC","","","","","Tac")"}},
        {1246,
         {R"(CHN,"1001","PD","","","Dispatch & Ops")",
          R"(CHN,"2-045","Fire 'Main'","","","Fire 'Main'")", R"(CHN,"1003","TAC","","","Tac")"}},
        {1230,
         {R"(CHN,"1001","PD","","","Dispatch & Ops")",
          R"(CHN,"2-045","Fire 'Main'","","","Fire 'Main'")", R"(CHN,"1003","TAC","","","Tac")"}},
    };
    for (const auto& [number2, lines] : variants) {
        g_model_number2 = number2;
        int slot = 0;
        window->create_data330(slot);
        EXPECT_EQ(QString::fromLatin1(file_bytes()), join_lines(QStringList{h1, h2} + lines))
            << number2;
    }
}

TEST_F(TempFileTest, TrunkRecordsTypeCodesAndSettings) {
    open_as(330, 1996);
    // The system name and option are set once; every case below reuses them.
    window->system_text = QStringLiteral("Metro");
    window->option1[0]->setChecked(true);
    struct Case {
        const char* type;
        const char* flavor;
        const char* band;
        const char* code;
        int image;
    } cases[] = {{"Motorola", "Type II", "", "3", 12},    {"Motorola", "Type I", "", "1", 12},
                 {"Motorola", "Type IIi", "", "1", 12},   {"LTR", "Standard", "", "11", 10},
                 {"EDACS", "Wide", "", "9", 14},          {"Motorola", "Type II", "VHF", "6", 12},
                 {"Motorola", "Type II", "UHF", "7", 12}, {"Project 25", "", "UHF", "13", 20}};
    for (const Case& c : cases) {
        // The work tree and the trunk settings are emptied before each case, so every
        // create_data330 starts without the nodes of the previous case.
        editor.work.clear();
        g_system_trunk_settings = {};
        set_system(c.type, c.flavor, c.band);
        int slot = 0;
        window->create_data330(slot);
        EXPECT_EQ(system_field(10), c.code) << c.type << c.flavor << c.band;
        EXPECT_EQ(system_field(11), "2");
        EXPECT_EQ(system_field(15), "");
        QTreeWidgetItem* root = tree_node("SYSTEM0");
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(platform::node_image(root), c.image) << c.code;
        EXPECT_EQ(platform::node_selected_image(root), c.image + 1);
        EXPECT_EQ(g_system_trunk_settings[3][0].toString(), "1");
        EXPECT_EQ(g_system_trunk_settings[4][0].toString(), "0");
        EXPECT_EQ(g_system_trunk_settings[6][0].toString(), "1");
    }
}

TEST_F(TempFileTest, TypeOneFleetMapAndBandPlan) {
    open_as(330, 1996);
    // Eight fleet-map blocks. Setting 8 is expected to be their texts joined in order,
    // "4","4","0","4","11","4","4","4" becoming "440411444".
    const char* blocks[] = {"4", "4", "0", "4", "11", "4", "4", "4"};
    for (int i = 0; i < 8; ++i)
        window->Label24[i]->setText(QLatin1String(blocks[i]));
    for (int r = 0; r < 3; ++r) {
        window->Label21[r]->setText(QStringLiteral("b%1").arg(r));
        window->Label22[r]->setText(QStringLiteral("o%1").arg(r));
        window->Label23[r]->setText(QStringLiteral("s%1").arg(r));
    }
    set_system("Motorola", "Type I", "UHF");
    int slot = 0;
    window->create_data330(slot);
    EXPECT_EQ(g_system_trunk_settings[7][0].toString(), "17");
    EXPECT_EQ(g_system_trunk_settings[8][0].toString(), "440411444");
    // Each band-plan row is stored as Label21, Label23, Label22, so the labels appear in the order
    // b, s, o and not in label order.
    const char* plan[] = {"b0", "s0", "o0", "b1", "s1", "o1", "b2", "s2", "o2"};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(g_system_trunk_settings[static_cast<size_t>(9 + i)][0].toString(), plan[i]);
}

TEST_F(TempFileTest, FiveHundredTalkgroupsAtMost) {
    ScriptedDialogs dialogs;
    open_as(330, 1996);
    set_system("Project 25");
    for (int i = 1; i <= 520; ++i)
        talkgroup(QString::number(i), "t", "", QStringLiteral("Cat %1").arg(i % 3));
    dialogs.expect_message("TG Limit reached").expect_message("TG Limit reached");
    int slot = 0;
    window->create_data330(slot);
    dialogs.verify();
    const QStringList lines = temp_file();
    // Two header lines plus the 500 talkgroups kept.
    EXPECT_EQ(lines.size(), 502);
    int sum = 0;
    const QStringList counts = lines[1].split(',').mid(1);
    for (const QString& c : counts)
        sum += QString(c).remove('"').toInt();
    EXPECT_EQ(sum, 500);
    // The 500 are shared out as 167, 167 and 166 in category order, and the fourth category count
    // is 0.
    EXPECT_EQ(counts.mid(0, 4), (QStringList{"\"167\"", "\"167\"", "\"166\"", "\"0\""}));
}

TEST_F(TempFileTest, TheTwentyFirstCategoryGetsNoDepartment) {
    open_as(330, 1396);
    set_system("Project 25");
    for (int i = 1; i <= 21; ++i)
        talkgroup(QString::number(i), "t", "", QStringLiteral("Cat %1").arg(i));
    int slot = 0;
    window->create_data330(slot);
    const QStringList lines = temp_file();
    EXPECT_EQ(lines.size(), 23);
    EXPECT_EQ(lines[1], header("T", {}, "1"));
    // Category 20 still has a group record, with 0 as its running number, while category 21 gets
    // no node.
    EXPECT_EQ(group_record(1, 20).toString(), "Cat 20");
    EXPECT_EQ(group_record(3, 20), QVariant(0));
    EXPECT_EQ(tree_node("group-0- 21"), nullptr);
    EXPECT_TRUE(lines[22].startsWith("CHN,\"21\""));
}

// --- site frequencies -------------------------------------------------------------

TEST_F(TempFileTest, SiteFrequenciesOfAnEdacsSystem) {
    ScriptedDialogs dialogs;
    open_as(330, 1996);
    set_system("EDACS", "Wide");
    window->check8[0]->setChecked(true); // no control channels for EDACS
    // Each call adds a site frequency, given as a MHz text, an LCN and an optional use letter.
    site_frequency("851.0125", "3", "d");
    // The zero frequency is skipped and takes no entry, so 852.5 lands at entry 2.
    site_frequency("0", "4");
    site_frequency("852.5", "12");
    // After the three rows above, entries 3 to 99 take 97 of these hundred rows and the other 3
    // are reported. Entry 100 stays empty.
    for (int i = 0; i < 100; ++i)
        site_frequency("853.0", "5000");
    dialogs.expect_message("3 site frequencies did not fit and were not imported.");
    window->create_site330s(0);
    dialogs.verify();
    // The table is indexed by field, entry and slot. A frequency is padded to four integer digits
    // and four decimals, and an LCN to three digits, except that "5000" keeps its four.
    EXPECT_EQ(g_system_site_freqs[1][1][0], "0851.0125");
    EXPECT_EQ(g_system_site_freqs[3][1][0], "003");
    EXPECT_EQ(g_system_site_freqs[1][2][0], "0852.5000");
    EXPECT_EQ(g_system_site_freqs[3][2][0], "012");
    EXPECT_EQ(g_system_site_freqs[3][3][0], "5000");
    EXPECT_EQ(g_system_site_freqs[1][99][0], "0853.0000");
    EXPECT_EQ(g_system_site_freqs[1][100][0], "");
}

TEST_F(TempFileTest, ControlChannelsOfAMotorolaSystem) {
    open_as(230, 1230);
    set_system("Motorola", "Type II");
    window->check8[0]->setChecked(true);
    window->check8[1]->setChecked(false);
    window->check8[3]->setChecked(false);
    site_frequency("851.0125", "1", "d");
    site_frequency("851.5", "2", "a");
    site_frequency("852.0", "3");
    site_frequency("852.5", "4", "d");
    window->create_site330s(0);
    // With these boxes, only the rows marked "d" become entries, so 851.0125 is entry 1 and 852.5
    // is entry 2. The LCN field of entry 1 stays empty.
    EXPECT_EQ(g_system_site_freqs[1][1][0], "0851.0125");
    EXPECT_EQ(g_system_site_freqs[1][2][0], "0852.5000");
    EXPECT_EQ(g_system_site_freqs[1][3][0], "");
    EXPECT_EQ(g_system_site_freqs[3][1][0], "");
}

TEST_F(TempFileTest, Model996WithoutTheEditorsLookupsImportsNoSite) {
    open_as(996, 1996);
    set_system("Motorola", "Type II");
    site_frequency("851.0125", "1", "", "North");
    // The new_site_number and site_count lookups are not set here, and create_site330 then writes
    // no frequency, no site record and no node.
    window->create_site330(0, QStringLiteral("North"));
    EXPECT_TRUE(editor.site_frequencies.isEmpty());
    EXPECT_EQ(g_site_table.value(0, 0, 0), "");
    EXPECT_EQ(editor.work.topLevelItemCount(), 0);
}

TEST_F(TempFileTest, Model996SiteRecordsNodesAndFrequencies) {
    open_as(996, 1996);
    set_system("Motorola", "Type II");
    window->check8[0]->setChecked(false);
    window->check8[1]->setChecked(false);
    window->check8[3]->setChecked(false);
    window->Check2->setChecked(true);
    window->Combo7->setCurrentIndex(3);
    int slot = 0;
    window->system_text = QStringLiteral("Metro");
    window->create_data330(slot);
    // The site tests below depend on the system having type code 3.
    ASSERT_EQ(system_field(10), "3");
    int next_site = 1;
    // One counter feeds both lookups: the new site number is next_site and the site count is one
    // less. Raising it between the two calls makes North site 1 and South site 2.
    editor.new_site_number = [&next_site](int) { return next_site; };
    editor.site_count = [&next_site](int) { return next_site - 1; };
    site_frequency("851.0125", "1", "", "North, Hill");
    site_frequency("0", "2", "", "North, Hill");
    site_frequency("940.0", "3", "", "South");
    window->create_site330(0, QStringLiteral("North, Hill"));
    ++next_site;
    window->create_site330(0, QStringLiteral("South"));
    // Each string is system/site/entry=digits. The zero-frequency row of North takes no entry, so
    // each site has exactly one.
    EXPECT_EQ(editor.site_frequencies, (QStringList{"0/1/1=0851012500000", "0/2/1=0940000000000"}));
    QTreeWidgetItem* folder = tree_node("sitetree0-");
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(folder->parent(), tree_node("SYSTEM0"));
    EXPECT_EQ(folder->text(0), "sites");
    // Site keys pad the number with two spaces, and the site nodes hang under the "sites" folder
    // of the system.
    QTreeWidgetItem* north = tree_node("sites-0-  1");
    ASSERT_NE(north, nullptr);
    EXPECT_EQ(north->parent(), folder);
    EXPECT_EQ(north->text(0), "North, Hill");
    EXPECT_EQ(platform::node_image(north), 23);
    EXPECT_EQ(tree_node("sites-0-  2")->parent(), folder);
    const std::pair<int, const char*> fields[] = {{0, "1"}, {1, "North, Hill"}, {2, "3"}, {7, "1"},
                                                  {9, "8"}, {10, "3"},          {15, "0"}};
    for (const auto& [field, value] : fields)
        EXPECT_EQ(g_site_table.value(field, 1, 0), value) << field;
    EXPECT_EQ(g_site_table.value(10, 2, 0), "5"); // a frequency above 935 MHz
    // A band-plan record starts with "MBP," and has ten comma-separated fields.
    EXPECT_EQ(g_site_bandplan.value(1, 1, 0).left(4), "MBP,");
    EXPECT_EQ(g_site_bandplan.value(1, 1, 0).count(','), 9);
    EXPECT_EQ(g_site_band_defaults.value(1, 1, 0), "851.025");
    EXPECT_EQ(g_site_band_defaults.value(8, 2, 0), "0");
}

TEST_F(TempFileTest, Model996SitesFolderAfterTheGivenNode) {
    open_as(996, 1996);
    set_system("LTR", "Standard");
    platform::add_node(&editor.work, "", "SYSTEM0", "Metro");
    platform::add_node(&editor.work, "SYSTEM0", "group-0- 1", "G1");
    platform::add_node(&editor.work, "SYSTEM0", "group-0- 2", "G2");
    // The lookup names the node after which the sites folder goes. The folder then lands as child
    // 1 of the system, between the two group nodes.
    editor.sites_folder_after = [](int) { return QStringLiteral("group-0- 1"); };
    editor.new_site_number = [](int) { return 4; };
    site_frequency("451.0125", "7", "", "Only");
    window->create_site330(0, QStringLiteral("Only"));
    QTreeWidgetItem* root = tree_node("SYSTEM0");
    ASSERT_EQ(root->childCount(), 3);
    EXPECT_EQ(platform::node_key(root->child(1)), "sitetree0-");
    EXPECT_EQ(editor.site_frequencies, QStringList{"0/4/1=04510125007000"});
}

// --- through the Import command ---------------------------------------------------

TEST_F(TempFileTest, ImportOfTheCountyAndOfTheSystem) {
    ScriptedDialogs dialogs;
    g_model_code = 330;
    g_model_number2 = 1996;
    // The model code and variant are set before the window is opened.
    open_connected();
    choose_county();
    window->Check15->setChecked(false);
    // TypeOpt[1] takes the conventional path, so the file starts with a kind C header and its
    // third line is a CHN line. TypeOpt[0] below takes the trunked path.
    QTest::mouseClick(window->TypeOpt[1], Qt::LeftButton);
    click_box(window->TV1, node("c1s1"));
    // Cleared first so that the check after the click shows the import itself set the modified
    // flag.
    g_doc_modified = 0;
    QTest::mouseClick(window->Command2, Qt::LeftButton);
    EXPECT_EQ(g_doc_modified, 1);
    QStringList lines = temp_file();
    ASSERT_GE(lines.size(), 3);
    EXPECT_TRUE(lines[0].startsWith("C,\""));
    EXPECT_TRUE(lines[2].startsWith("CHN,\""));

    QTest::mouseClick(window->TypeOpt[0], Qt::LeftButton);
    key_to(window->CboSystem, 1);
    click_box(window->TV1, node("cc1s1"));
    click_box(window->tv2, window->tv2->topLevelItem(0));
    QTest::mouseClick(window->Command2, Qt::LeftButton);
    lines = temp_file();
    ASSERT_GE(lines.size(), 3);
    EXPECT_TRUE(lines[0].startsWith("T,\"250\""));
    // The system picked here is expected to be of type code 13 and to bring its site frequency
    // along.
    EXPECT_EQ(system_field(10), "13");
    EXPECT_EQ(g_system_site_freqs[1][1][0], "0851.0125");
}
