// Model 396: ticked conventional frequencies as one conventional system with
// TRN and QGL nodes, departments and FRQ nodes.

#include "directory_converters/tree_import_fixture.h"

using testing_support::ScriptedDialogs;

// Checks the model 396 conventional import, maak_detemp396, which turns the window's conventional
// frequencies into one conventional system in the tree store: a SYS record, TRN and QGL nodes, GRP
// department nodes and FRQ nodes under them. SetUp fills a few tone and code table entries so tone
// text can be matched, and frq_records reads the FRQ records back in key order.
class Model396ConventionalTest : public TreeImportTest {
protected:
    void SetUp() override {
        TreeImportTest::SetUp();
        if (HasFatalFailure()) return;
        open_model(396);
        for (QCheckBox* box : {window->Check3, window->Check7, window->Check4[1]})
            box->setChecked(false);
        window->Check5->setChecked(true);
        window->option1[0]->setChecked(true);
        window->Combo8->setEditable(true);
        // This value comes back as the fourth field of the SYS record.
        window->Combo8->setEditText(QStringLiteral("3"));
        g_ctcss_tones[1] = QStringLiteral("67.0");
        g_ctcss_tones[30] = QStringLiteral("136.5");
        g_dcs_codes[1] = QStringLiteral("023");
    }
    void convert() { tree_converters::maak_detemp396(*window); }
    QStringList frq_records() const {
        QStringList out;
        for (const QString& k : keys("FRQ-"))
            out << record(k);
        return out;
    }
};

TEST_F(Model396ConventionalTest, SquelchKindsToneCodesAndRecords) {
    struct Case {
        const char* tone;
        const char* mode;
        const char* cc;
        const char* record;
    };
    // Tone text found in the tables is written bare (136.5, 023); 754 is in neither, so the field
    // stays empty; CSQ gives Search; NAC values go to a later field of a Digital record; mode 6
    // writes CC and the code or Search, mode 7 RAN and its number; an empty tone in mode 1 gives
    // All.
    const Case cases[] = {
        {"136.5 PL", "1", "", "FRQ,155.475,FD,,136.5,,,Auto,,,,,,Analog,,,0,On"},
        {"023 DPL", "1", "", "FRQ,155.475,FD,,023,,,Auto,,,,,,Analog,,,0,On"},
        {"754 DPL", "1", "", "FRQ,155.475,FD,,,,,Auto,,,,,,Analog,,,0,On"},
        {"CSQ", "1", "", "FRQ,155.475,FD,,Search,,,Auto,,,,,,Analog,,,0,On"},
        {"0 NAC", "2", "", "FRQ,155.475,FD,,,,,Auto,,,,,,Digital,0,,0,On"},
        {"F7E NAC", "2", "", "FRQ,155.475,FD,,,,,Auto,,,,,,Digital,F7E,,0,On"},
        {"", "6", "2", "FRQ,155.475,FD,,CC 2,,,Auto,,,,,,Digital,,,0,On"},
        {"", "6", "", "FRQ,155.475,FD,,Search,,,Auto,,,,,,Digital,,,0,On"},
        {"5 RAN", "7", "", "FRQ,155.475,FD,,RAN 5,,,Auto,,,,,,Digital,,,0,On"},
        {"", "12", "", "FRQ,155.475,FD,,RAN ,,,Auto,,,,,,Digital,,,0,On"},
        {"", "1", "", "FRQ,155.475,FD,,,,,Auto,,,,,,All,,,0,On"},
    };
    for (const Case& c : cases)
        frequency("155.475", "Fire", "FD", QLatin1String(c.tone), "Dispatch", 2,
                  QLatin1String(c.mode), "0,0,0", QLatin1String(c.cc));
    ScriptedDialogs dialogs;
    convert();
    const QStringList records = frq_records();
    ASSERT_EQ(records.size(), static_cast<int>(std::size(cases)));
    for (int i = 0; i < records.size(); ++i)
        EXPECT_EQ(records[i], QLatin1String(cases[i].record)) << cases[i].tone;
}

// With department grouping off, one department named from Text1 holds all three frequencies,
// numbered 0001 to 0003, and the first frequency's location 1,2,3 ends its GRP record.
TEST_F(Model396ConventionalTest, GroupsOffOneDepartmentNumberedAcross) {
    window->Text1->setText(QStringLiteral("Los Angeles"));
    frequency("155.475", "A", "A", "", "Dispatch", 2, "1", "1,2,3");
    frequency("154.3", "B", "B", "", "Ops");
    frequency("155.1", "C", "C", "", "Dispatch");
    ScriptedDialogs dialogs;
    convert();
    EXPECT_EQ(keys(), (QStringList{"SYS-001", "TRN-001", "QGL-001", "GRP-001-00", "FRQ-001-00-0001",
                                   "FRQ-001-00-0002", "FRQ-001-00-0003"}));
    EXPECT_EQ(record("SYS-001"),
              "SIN,Conventional,New System: 1,3,0,0,2,r,r,r,r,r,.,r,r,r,r,r,r,NONE,0,0,400");
    EXPECT_EQ(record("TRN-001"), "TRN data:");
    EXPECT_EQ(record("QGL-001"), "QGL data:");
    EXPECT_EQ(record("GRP-001-00"), "GIN,type,Los Angeles,1,0,1,2,3");
    EXPECT_EQ(editor.calls, (QStringList{"create_browser_tree"}));
}

// With departments on, each subcategory gets its own department that numbers its frequencies from
// 0001; the system name loses its spaces, has its comma turned into a semicolon and is cut to 14
// characters, and a department name is cut to 16.
TEST_F(Model396ConventionalTest, GroupsOnDepartmentsEachNumberingItsOwn) {
    window->Check4[1]->setChecked(true);
    window->option1[1]->setChecked(true);
    window->Text1->setText(QStringLiteral("Los Angeles, North"));
    window->Label10[0]->setText("34.05");
    window->Label10[1]->setText("-118.25");
    window->Label10[2]->setText("25");
    frequency("155.475", "A", "A", "", "Dispatch and more names");
    frequency("154.3", "B", "B", "", "Ops", 2, "1", "5,6,7");
    frequency("155.1", "C", "C", "", "Dispatch and more names");
    ScriptedDialogs dialogs;
    convert();
    EXPECT_EQ(keys(), (QStringList{"SYS-001", "TRN-001", "QGL-001", "GRP-001-00", "FRQ-001-00-0001",
                                   "FRQ-001-00-0002", "GRP-001-01", "FRQ-001-01-0001"}));
    EXPECT_EQ(record("SYS-001").section(',', 0, 3), "SIN,Conventional,LosAngeles;Nor,3");
    // The first department takes the window's location fields, the second its own frequency's
    // 5,6,7.
    EXPECT_EQ(record("GRP-001-00"), "GIN,type,Dispatch and mor,1,0,34.05,-118.25,25");
    EXPECT_EQ(record("GRP-001-01"), "GIN,type,Ops,1,0,5,6,7");
}

// Sub 19, 20 and 21 all fall into department 19, which gives it three FRQ nodes.
TEST_F(Model396ConventionalTest, Past20SubCategoriesIntoDepartment19) {
    window->Check4[1]->setChecked(true);
    for (int i = 0; i < 22; ++i)
        frequency("155.475", "F", "F", "", QStringLiteral("Sub %1").arg(i));
    ScriptedDialogs dialogs;
    convert();
    EXPECT_EQ(keys("GRP-").size(), 20);
    EXPECT_EQ(record("GRP-001-19").section(',', 2, 2), "Sub 19");
    EXPECT_EQ(keys("FRQ-001-19-").size(), 3);
}
