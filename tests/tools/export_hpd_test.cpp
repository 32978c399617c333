// The CSV export window and the favourites-list import, from the main
// window's File menu.

#include "tools_fixture.h"

#include "platform/status_bar.h"
#include "tools/frm_exportcsv.h"
#include "tools/import_hpd.h"

#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using testing_support::ScriptedDialogs;

namespace {

// Runs File > Export CSV; `drive` works the shown window.
template <class Drive> void export_with(Drive drive, ScriptedDialogs& dialogs) {
    // expect_modal answers the next modal titled "Export To Csv:" by handing the window to this
    // lambda, and the lambda gives back 0 as the modal's result; the expectation must be queued
    // before the menu click that opens the window.
    dialogs.expect_modal(QStringLiteral("Export To Csv:"), [&](QWidget* w) {
        auto* window = qobject_cast<frm_exportcsv*>(w);
        EXPECT_NE(window, nullptr);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        drive(window);
        // Every drive therefore has to end by pressing a button that closes the window, Command1
        // or Command2.
        EXPECT_FALSE(window->isVisible()) << "the window closes";
        return 0;
    });
}

} // namespace

TEST_F(ToolsTest, ExportAllFortyBanksMatchesTheGoldenFile) {
    // The first, a middle and the last bank each get a channel, so the golden file covers both
    // ends of the bank range and one bank between them.
    put(0, 1, "145.5000", "TOWER");
    // A value beyond frequency and tag, so the golden file also checks that a further column is
    // written.
    bank(0)->setTextMatrix(1, 3, "FM");
    put(17, 50, "0118.1000", "AIR-ONE");
    put(39, 2, "0446.00625", "PMR");
    // The name has no extension; the file is read back below as target + ".CSV", so the writer
    // adds the extension itself.
    const QString target = path("banks");
    ScriptedDialogs dialogs;
    export_with(
        [&](frm_exportcsv* w) {
            EXPECT_FALSE(w->data_frame->isVisible()) << "frequencies only on this model";
            // One combo entry per bank, 40 in all, each reading "Bank n: name".
            EXPECT_EQ(w->Combo2->count(), 40);
            EXPECT_EQ(w->Combo2->itemText(3), "Bank 3: Bank 3");
            // B[1] chooses every bank; the test name and the 2001 lines below rely on it.
            click(w->B[1]);
            EXPECT_TRUE(w->B[1]->isChecked());
            QTest::mouseClick(w->Command1, Qt::LeftButton);
        },
        dialogs);
    dialogs.expect_save_file(target);
    ASSERT_TRUE(form->click_menu(form->menu_entry(QStringLiteral("File > Export CSV"))));
    dialogs.verify();
    const QByteArray written = file_bytes(target + ".CSV");
    // 40 banks × 50 rows give 2000 data lines, plus one header line: 2001 line ends in all.
    EXPECT_EQ(written.count('\n'), 2001);
    EXPECT_EQ(written,
              file_bytes(QStringLiteral(VELK_TEST_DATA_DIR "/csv_export/forty_banks_101.csv")));
}

TEST_F(ToolsTest, ExportOneBankCancelAndFailures) {
    put(5, 1, "145.5000", "FIVE");
    const QString target = path("one.csv");
    // Old content is in place first, so the line count below shows the file is replaced, not
    // appended to.
    write_bytes(target, "old content\r\n");
    {
        ScriptedDialogs dialogs;
        export_with(
            [&](frm_exportcsv* w) {
                w->Combo2->setFocus();
                // Five Down presses step the combo from bank 0 to bank 5, the bank that holds
                // FIVE.
                for (int i = 0; i < 5; ++i)
                    QTest::keyClick(w->Combo2, Qt::Key_Down);
                QTest::mouseClick(w->Command1, Qt::LeftButton);
            },
            dialogs);
        dialogs.expect_save_file(target);
        // Calls the menu handler directly, without looking up the menu entry.
        form->mnu_ex_csv_Click(1);
    }
    const QList<QByteArray> lines = file_bytes(target).split('\n');
    // A header plus 50 rows, each ending in '\n', is 51 line ends; split() then yields 52 pieces,
    // the last one empty.
    ASSERT_EQ(lines.size(), 52) << "the file is replaced: header and 50 rows";
    // The first field is 5, the bank's number, not 0, its place in this one-bank export.
    EXPECT_TRUE(lines[1].startsWith("5,0,\"145.5000\",\"FIVE\"")) << "the bank's own number";

    // Cancel, and a dialog left without a name, write nothing.
    const QString untouched = path("untouched.csv");
    {
        ScriptedDialogs dialogs;
        export_with([&](frm_exportcsv* w) { QTest::mouseClick(w->Command2, Qt::LeftButton); },
                    dialogs);
        form->mnu_ex_csv_Click(1);
        // This time Ok is pressed, but the save dialog that follows is cancelled; the expectations
        // are taken in the order they were queued.
        export_with([&](frm_exportcsv* w) { QTest::mouseClick(w->Command1, Qt::LeftButton); },
                    dialogs);
        dialogs.expect_file_cancel(ScriptedDialogs::Kind::SaveFile);
        form->mnu_ex_csv_Click(1);
    }
    EXPECT_FALSE(QFile::exists(untouched));

    // A folder that is not there: the writer says so once, not once a bank.
    {
        ScriptedDialogs dialogs;
        export_with(
            [&](frm_exportcsv* w) {
                click(w->B[1]);
                QTest::mouseClick(w->Command1, Qt::LeftButton);
            },
            dialogs);
        // A folder that does not exist; exactly one message is queued, so a message for each bank
        // would not match the script.
        dialogs.expect_save_file(path("missing/banks.csv"))
            .expect_message(QStringLiteral("Problem in export csv sub: "));
        form->mnu_ex_csv_Click(1);
    }
}

// The window stands on a white background, whatever the desktop's colours.
TEST_F(ToolsTest, ExportWindowIsWhite) {
    ScriptedDialogs dialogs;
    export_with(
        [&](frm_exportcsv* w) {
            const QImage image = w->grab().toImage();
            // The pixels at (2, h−2) and (w−2, 2) sit near two corners, away from the controls,
            // where only the background shows.
            EXPECT_EQ(image.pixelColor(2, image.height() - 2), QColor(Qt::white));
            EXPECT_EQ(image.pixelColor(image.width() - 2, 2), QColor(Qt::white));
            QTest::mouseClick(w->Command2, Qt::LeftButton);
        },
        dialogs);
    ASSERT_TRUE(form->click_menu(form->menu_entry(QStringLiteral("File > Export CSV"))));
    dialogs.verify();
}

namespace {

// The field as written in the file, and the MHz text expected from it; an empty mhz means the
// field is refused.
struct FrequencyCase {
    const char* field;
    const char* mhz;
};

} // namespace

TEST(HpdReader, FieldsOfTheRecords) {
    // The field is read in hertz, so its last six digits become the decimals: "14550000" gives
    // 14.550000. Fields of 8 to 10 digits are accepted, leading zeros dropped; 7 or 11 digits, or
    // any letter, give an empty text.
    const FrequencyCase cases[] = {{"0025000000", "25.000000"},   {"045000000", "45.000000"},
                                   {"118000000", "118.000000"},   {"14550000", "14.550000"},
                                   {"1296000000", "1296.000000"}, {"1234567", ""},
                                   {"12345678901", ""},           {"12a456789", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(import_hpd::frequency_text(QLatin1String(c.field)), QLatin1String(c.mhz))
            << c.field;
    // The tag loses its blanks, '(' and '/', but keeps ')', and is cut to 16 characters:
    // "FireNorth)Dispat".
    EXPECT_EQ(import_hpd::name_text("Fire (North)/Dispatch channel one"), "FireNorth)Dispat");

    using import_hpd::Outcome;
    // A header line with no C-Freq record at all.
    EXPECT_EQ(import_hpd::read_hpd_bytes("FormatVersion\t1.00\r\n").outcome, Outcome::NoRecords);
    // The length 8 is given because the literal holds a NUL byte; that byte makes the input count
    // as binary.
    EXPECT_EQ(import_hpd::read_hpd_bytes(QByteArray("C-Freq\0\t", 8)).outcome, Outcome::Binary);
    const QByteArray long_line = "C-Freq\t" + QByteArray(import_hpd::kMaxLineBytes, 'x');
    const import_hpd::HpdRead refused = import_hpd::read_hpd_bytes("a\n" + long_line);
    EXPECT_EQ(refused.outcome, Outcome::LineTooLong);
    EXPECT_EQ(import_hpd::message(refused), "Line 2 is longer than 1 MB; nothing was imported.");
}

TEST_F(ToolsTest, HpdImportFillsTheBanksFromBankZero) {
    QByteArray list = "FormatVersion\t1.00\r\nC-Group\tGroupId=1\tFire\tOn\r\n";
    // 2052 records: 40 banks × 50 rows take 2000, the grid after the last bank takes 50 more, and
    // the last 2 do not fit, which brings the "did not fit" message.
    for (int i = 1; i <= 2052; ++i) {
        // Frequencies in hertz: record 1 is 145.0125 MHz, record 2000 is 145 + 2000 × 0.0125 =
        // 170.000 MHz, and record 2050 is 170.625 MHz.
        QByteArray freq = QByteArray::number(145000000 + i * 12500);
        if (i == 2) freq = "0025000000";
        // Record 3 is the one record the message counts as having no readable frequency.
        if (i == 3) freq = "bad";
        // Record 1's name shows the tag rules; the grid keeps only "FireNorthMai".
        const QByteArray name = i == 1 ? "Fire, North (Main) channel" : "N" + QByteArray::number(i);
        list += "C-Freq\tCFreqId=" + QByteArray::number(i) + "\tAgencyId=1\t" + name + "\tOff\t" +
                freq + "\tNFM\tTONE=C67.0\r\n";
    }
    const QString file = path("favs.hpd");
    write_bytes(file, list);
    // A value in column 4 beforehand, to show that the import leaves columns other than frequency,
    // tag and mode as they were.
    bank(0)->setTextMatrix(1, 4, "12.50");
    // Bank 1 row 2 is where record 52 lands (50 + 2).
    put(1, 2, "999.0", "OLD");

    ScriptedDialogs dialogs;
    dialogs.expect_open_file(file).expect_message(
        QStringLiteral("More than 50 records past channel 2,000 did not fit into the banks; the "
                       "rest of the file was not read.\n1 records had no readable frequency"));
    ASSERT_TRUE(
        form->click_menu(form->menu_entry(QStringLiteral("File > Import Freqs from HPD file"))));
    dialogs.verify();
    // row_text reads "frequency|tag|mode"; the frequency is written with five decimals, and the
    // mode is FM.
    EXPECT_EQ(row_text(0, 1), "145.01250|FireNorthMai|FM");
    EXPECT_EQ(bank(0)->TextMatrix(1, 4), "12.50") << "other columns kept";
    EXPECT_EQ(row_text(0, 2), "025.00000|N2|FM");
    EXPECT_EQ(row_text(0, 3), "|N3|FM") << "an unreadable frequency stays empty";
    EXPECT_EQ(row_text(1, 1), "145.63750|N51|FM") << "the 51st record";
    EXPECT_EQ(row_text(39, 50), "170.00000|N2000|FM");
    // Bank index 40 lies past banks 0..39; records 2001 to 2050 fill it.
    EXPECT_EQ(row_text(40, 1), "170.01250|N2001|FM") << "the grid after the last bank";
    EXPECT_EQ(row_text(40, 50), "170.62500|N2050|FM");
    EXPECT_EQ(form->StatusBar1->Panels(1).Text(), "Load Ok.");
    EXPECT_EQ(g_doc_modified, 1) << "closing asks to save the import";
    EXPECT_EQ(backups_written().size(), 1) << "a backup first";
    EXPECT_TRUE(g_file_name.isEmpty()) << "the list does not become the data file";
}

TEST_F(ToolsTest, HpdImportRefusalsChangeNothing) {
    put(0, 1, "145.5", "KEEP");
    const QString empty = path("empty.hpd");
    write_bytes(empty, "FormatVersion\t1.00\r\nC-Group\tx\r\n");
    ScriptedDialogs dialogs;
    dialogs.expect_message(QStringLiteral("no conventional frequencies"));
    // Calls the importer directly with a path, so no open dialog is asked.
    import_hpd::import_hpd_file(empty, form.get());
    dialogs.expect_message(QStringLiteral("could not be read"));
    import_hpd::import_hpd_file(path("absent.hpd"), form.get());
    dialogs.verify();
    EXPECT_EQ(row_text(0, 1), "145.5|KEEP|");
    EXPECT_NE(form->StatusBar1->Panels(1).Text(), "Load Ok.");
    // Neither refusal marks the document modified or writes a grid.
    EXPECT_EQ(g_doc_modified, 0);
}
