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
        EXPECT_EQ(row_text(0, 1), "118.100000|Tower|AM") << c.name;
        EXPECT_EQ(row_text(0, 2), "121.500000|Guard|AM") << c.name;
        EXPECT_EQ(row_text(0, 3), "156.800000|Marine16|NFM") << c.name;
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
    ASSERT_EQ(row_text(0, 3), "156.800000|Marine16|NFM");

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
