// The favourites-list import from the File menu, and what comes after it:
// the line ends the lists arrive with, the size bound, and a data file opened
// and saved once an import has run.

#include "tools_fixture.h"

#include "platform/status_bar.h"
#include "tools/import_hpd.h"

using testing_support::ScriptedDialogs;

namespace {

const QString kGolden = QStringLiteral(VELK_TEST_DATA_DIR "/hmf/golden_101.hmf");

// Three conventional records and the lines a favourites list has around them,
// each line ended by `eol`.
QByteArray three_records(const QByteArray& eol) {
    return "FormatVersion\t1.00" + eol + "C-Group\tGroupId=1\tFire\tOn" + eol +
           "C-Freq\tCFreqId=1\tAgencyId=1\tTower\tOff\t118100000\tAM\tTONE=Off" + eol +
           "C-Freq\tCFreqId=2\tAgencyId=1\tGuard\tOff\t121500000\tAM\tTONE=Off" + eol +
           "C-Freq\tCFreqId=3\tAgencyId=1\tMarine 16\tOff\t156800000\tNFM\tTONE=Off" + eol;
}

} // namespace

class HpdImport : public ToolsTest {
protected:
    void import_list(const QString& file) {
        ScriptedDialogs dialogs;
        dialogs.expect_open_file(file);
        ASSERT_TRUE(form->click_menu(
            form->menu_entry(QStringLiteral("File > Import Freqs from HPD file"))));
        dialogs.verify();
    }
};

TEST_F(HpdImport, ListsWithCrLfLfOrCrLineEndsAllImport) {
    const struct {
        const char* name;
        QByteArray eol;
    } cases[] = {{"CR LF", "\r\n"}, {"LF", "\n"}, {"CR", "\r"}};
    for (const auto& c : cases) {
        for (int row = 1; row <= 3; ++row)
            put(0, row, QString(), QString());
        const QString file = path(QStringLiteral("favs.hpd"));
        write_bytes(file, three_records(c.eol));
        import_list(file);
        EXPECT_EQ(row_text(0, 1), "118.10000|Tower|AM") << c.name;
        EXPECT_EQ(row_text(0, 2), "121.50000|Guard|AM") << c.name;
        EXPECT_EQ(row_text(0, 3), "156.80000|Marine16|FM") << c.name;
        EXPECT_EQ(row_text(0, 4), "||") << c.name;
        EXPECT_EQ(form->StatusBar1->Panels(1).Text(), "Load Ok.") << c.name;
    }
}

TEST_F(HpdImport, AFileAboveTheBoundIsRefusedUnread) {
    put(0, 1, "145.5", "KEEP");
    const QString file = path(QStringLiteral("huge.hpd"));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        const QByteArray records = three_records("\r\n");
        f.write(records);
        ASSERT_TRUE(f.resize(import_hpd::kMaxFileBytes + 1));
    }
    ScriptedDialogs dialogs;
    dialogs.expect_open_file(file).expect_message(
        QStringLiteral("The file is larger than 32 MB; nothing was imported."));
    ASSERT_TRUE(
        form->click_menu(form->menu_entry(QStringLiteral("File > Import Freqs from HPD file"))));
    dialogs.verify();
    EXPECT_EQ(row_text(0, 1), "145.5|KEEP|");
    EXPECT_EQ(g_doc_modified, 0);
}

// The import used to leave the staging grids at one row, and every later Open
// then loaded the bank names alone, said "Load Ok." and a Save wrote the
// emptied banks over the file. Opened after an import, a file saves as the
// same file opened and saved without one.
TEST_F(HpdImport, AFileOpenedAfterAnImportLoadsWholeAndSavesAsWithoutTheImport) {
    const auto open = [this](const QString& file, bool asks_to_save) {
        ScriptedDialogs dialogs;
        if (asks_to_save) dialogs.expect_message(QStringLiteral("Save data?"), platform::kAnswerNo);
        dialogs.expect_open_file(file);
        ASSERT_TRUE(form->click_menu(form->menu_entry(QStringLiteral("File > Open"))));
        dialogs.verify();
    };
    const auto save = [this] {
        ASSERT_TRUE(form->click_menu(form->menu_entry(QStringLiteral("File > Save"))));
    };
    const QString control = path(QStringLiteral("control.hmf"));
    ASSERT_TRUE(QFile::copy(kGolden, control));
    open(control, false);
    save();
    const QByteArray expected = file_bytes(control);
    ASSERT_EQ(expected.count("[C-CHAN]"), file_bytes(kGolden).count("[C-CHAN]"));

    const QString list = path(QStringLiteral("favs.hpd"));
    write_bytes(list, three_records("\r\n"));
    import_list(list);
    ASSERT_EQ(row_text(0, 3), "156.80000|Marine16|FM");

    const QString data = path(QStringLiteral("golden.hmf"));
    ASSERT_TRUE(QFile::copy(kGolden, data));
    open(data, true);
    EXPECT_EQ(form->m_open_failed, 0);
    EXPECT_EQ(row_text(0, 1), "118.10000|TOWER|AM");
    EXPECT_EQ(row_text(0, 2), "121.50000|GUARD|AM");
    EXPECT_EQ(row_text(0, 3), "||") << "nothing of the import is left";
    EXPECT_EQ(row_text(0, 7), "124.35000|APP, EAST|AM");
    EXPECT_EQ(row_text(2, 50), "446.09375|PMR16|NXDN");
    EXPECT_EQ(g_bank_names[1], "Marine");

    save();
    EXPECT_EQ(file_bytes(data), expected);
}

// The lists' modes in the receiver's own names; the receiver's automatic mode
// for one it does not have.
TEST_F(ToolsTest, HpdModesBecomeTheReceiversOwn) {
    const struct {
        const char* given;
        const char* mode;
        const char* if_bandwidth;
        bool known;
    } cases[] = {
        {"FM", "FM", "", true},
        {"NFM", "FM", "", true},
        {"nfm", "FM", "", true},
        {"AM", "AM", "", true},
        {"usb", "USB", "", true},
        {"AUTO", "AUTO/FM", "", true},
        {"", "AUTO/FM", "", true},
        {"WFM", "FM", "200 kHz", true},
        {"FMB", "FM", "200 kHz", true},
        {"DPMR", "dPMR", "", true},
        {"P25", "P-25", "", true},
        {"D_CR", "D-CR", "", true},
        {"NXDN", "D-CR", "", true},
        {"D-STAR", "DSTR", "", true},
        {"TETRA-TC", "TETRA-TC", "", true},
        {"XYZ", "AUTO/FM", "", false},
    };
    for (const auto& c : cases) {
        const import_hpd::ReceiverMode got = import_hpd::receiver_mode(QLatin1String(c.given));
        EXPECT_EQ(got.mode, QLatin1String(c.mode)) << c.given;
        EXPECT_EQ(got.if_bandwidth, QLatin1String(c.if_bandwidth)) << c.given;
        EXPECT_EQ(got.known, c.known) << c.given;
    }
}

// The import used to write the list's "NFM" as it stood; Save then swapped it
// for "AUTO/FM" and emptied the row's IF bandwidth without a word. Imported
// rows now hold what the receiver takes, and Save keeps them as they are.
TEST_F(HpdImport, ImportedRowsHoldWhatTheReceiverTakesAndSaveKeepsThem) {
    const QByteArray eol = "\r\n";
    QByteArray list = "FormatVersion\t1.00" + eol;
    const char* records[][3] = {
        {"Tower", "118100000", "AM"},    {"Marine 16", "156800000", "NFM"},
        {"Radio 2", "088500000", "WFM"}, {"Fire (North)/Dispatch", "453100000", "AUTO"},
        {"Sheriff", "155475000", "P25"}, {"Taxi", "446006250", "DPMR"},
        {"Sat", "2000000000", "FM"},     {"Odd", "145500000", "XYZ"},
    };
    int id = 0;
    for (const auto& r : records)
        list += "C-Freq\tCFreqId=" + QByteArray::number(++id) + "\tAgencyId=1\t" + r[0] +
                "\tOff\t" + r[1] + "\t" + r[2] + "\tTONE=Off" + eol;
    const QString file = path(QStringLiteral("favs.hpd"));
    write_bytes(file, list);
    {
        ScriptedDialogs dialogs;
        dialogs.expect_open_file(file).expect_message(
            QStringLiteral("1 records had a frequency outside the receiver's range; their "
                           "frequency was left empty.\n1 records had a mode the receiver does "
                           "not have (the first: \"XYZ\"); they were set to AUTO/FM."));
        ASSERT_TRUE(form->click_menu(
            form->menu_entry(QStringLiteral("File > Import Freqs from HPD file"))));
        dialogs.verify();
    }
    const int if_col = gridedit::g_get_colnum(bank(0), QStringLiteral("IF Bandwidth"));
    const QStringList imported = {"118.10000|Tower|AM",
                                  "156.80000|Marine16|FM",
                                  "088.50000|Radio2|FM",
                                  "453.10000|FireNorthDis|AUTO/FM",
                                  "155.47500|Sheriff|P-25",
                                  "446.00625|Taxi|dPMR",
                                  "|Sat|FM",
                                  "145.50000|Odd|AUTO/FM"};
    for (int row = 1; row <= imported.size(); ++row)
        EXPECT_EQ(row_text(0, row), imported[row - 1]) << "row " << row;
    EXPECT_EQ(bank(0)->TextMatrix(3, if_col), "200 kHz") << "wide FM keeps its width";

    const QString saved = path(QStringLiteral("favs.hmf"));
    {
        ScriptedDialogs dialogs;
        dialogs.expect_save_file(saved);
        ASSERT_TRUE(form->click_menu(form->menu_entry(QStringLiteral("File > Save As"))));
        dialogs.verify();
    }
    EXPECT_EQ(status(), "Finished saving.") << "the check before saving changed nothing";
    for (int row = 1; row <= imported.size(); ++row)
        EXPECT_EQ(row_text(0, row), imported[row - 1]) << "row " << row << " after Save";
    const QByteArray bytes = file_bytes(saved);
    for (const char* line : {"[C-CHAN],1,\"118.10000\",\"Tower\",\"AM\",",
                             "[C-CHAN],2,\"156.80000\",\"Marine16\",\"FM\",",
                             "[C-CHAN],5,\"155.47500\",\"Sheriff\",\"P-25\",",
                             "[C-CHAN],6,\"446.00625\",\"Taxi\",\"dPMR\","})
        EXPECT_TRUE(bytes.contains(line)) << line;
}

// A data file of an older version can hold values the receiver lacks (here
// the mode "NXDN" and a notch "On"). Save still repairs them, and now says how
// many values the user sees it changed; with nothing to change it says only
// that it saved.
TEST_F(HpdImport, SaveSaysHowManyValuesItsCheckChanged) {
    const QString data = path(QStringLiteral("older.hmf"));
    ASSERT_TRUE(QFile::copy(kGolden, data));
    QFile::setPermissions(data, QFile::permissions(data) | QFileDevice::WriteOwner);
    {
        ScriptedDialogs dialogs;
        dialogs.expect_open_file(data);
        ASSERT_TRUE(form->click_menu(form->menu_entry(QStringLiteral("File > Open"))));
        dialogs.verify();
    }
    ASSERT_EQ(row_text(2, 50), "446.09375|PMR16|NXDN");
    const int notch = gridedit::g_get_colnum(bank(0), QStringLiteral("Notch"));
    ASSERT_EQ(bank(0)->TextMatrix(2, notch), "On");

    ASSERT_TRUE(form->click_menu(form->menu_entry(QStringLiteral("File > Save"))));
    EXPECT_EQ(status(), "Finished saving; 2 cells were changed to values the receiver takes.");
    EXPECT_EQ(row_text(2, 50), "446.09375|PMR16|AUTO/FM");
    EXPECT_EQ(bank(0)->TextMatrix(2, notch), "");
    EXPECT_TRUE(file_bytes(data).contains("[C-CHAN],50,\"446.09375\",\"PMR16\",\"AUTO/FM\","));

    ASSERT_TRUE(form->click_menu(form->menu_entry(QStringLiteral("File > Save"))));
    EXPECT_EQ(status(), "Finished saving.");
}
