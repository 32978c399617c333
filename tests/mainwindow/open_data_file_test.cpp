// Data files opened as a user opens them, in the started window: File > Open
// clicked through the menus, or Ctrl+O, with the file dialog answered. A
// whole file - of an older version, edited by hand, with other line ends -
// opens with "Load Ok." in the status bar and its name in the caption; a
// file cut short opens with a box that names the file and what is missing
// after the point where it stops, and leaves the document unnamed; a file of
// another kind is refused with a box that names it. The recent-file list
// takes every file that opened, and opening writes nothing into the file.

#include "menu_clicks.h"
#include "open_data_file_fixture.h"
#include "started_window_fixture.h"
#include "support/file_bytes.h"
#include "support/grid_points.h"
#include "support/scripted_dialogs.h"

#include "core/model_state.h"
#include "core/recent_files.h"
#include "grid/grid_primitives.h"
#include "mainwindow/backup_files.h"
#include "mainwindow/main_state.h"
#include "platform/flex_grid.h"
#include "platform/status_bar.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

using testing_support::file_bytes;
using testing_support::ScriptedDialogs;

const QString kGolden = QStringLiteral(VELK_TEST_DATA_DIR "/hmf/golden_101.hmf");

// The stored file without the lines `drop` picks.
QByteArray golden_without(const std::function<bool(const QByteArray&)>& drop) {
    QList<QByteArray> kept;
    for (const QByteArray& line : golden_file::lines())
        if (!drop(line)) kept << line;
    return golden_file::joined(kept);
}

// The stored file up to (not including) `marker`, or `extra` bytes past it.
QByteArray cut_at(const char* marker, int extra = 0) {
    const QByteArray whole = file_bytes(kGolden);
    const qsizetype at = whole.indexOf(marker);
    EXPECT_GE(at, 0) << marker;
    return whole.left(at + extra);
}

// The bank lines of the banks that hold no channel in the stored file.
bool empty_bank_line(const QByteArray& line) {
    if (!line.startsWith("[C-BANK],")) return false;
    const int bank = line.split(',').value(1).toInt();
    return bank != 0 && bank != 1 && bank != 2 && bank != 39;
}

// The settings and search banks first, then the banks, with lines of other
// text among them: every record of the stored file, in another order.
QByteArray golden_reordered() {
    const QList<QByteArray> lines = golden_file::lines();
    qsizetype settings = 0;
    while (!lines[settings].startsWith("[SETTINGS]"))
        ++settings;
    QList<QByteArray> out = lines.mid(0, 1);
    out << "Hand-made: settings first" << lines.mid(settings) << ""
        << "-- the banks --";
    const QList<QByteArray> banks = lines.mid(1, settings - 1);
    out << banks.mid(0, 10) << "a note between the banks" << banks.mid(10);
    return golden_file::joined(out);
}

} // namespace

// Files of older versions, edited by hand or with other line ends lack
// records here and there, but not the one the writer writes last: nothing
// of them is missing at the end.
TEST_F(OpenDataFile, WholeFilesOpenWithLoadOkAndKeepTheirName) {
    const struct {
        const char* name;
        QByteArray bytes;
        int channels;
    } cases[] = {
        {"no web addresses",
         golden_without([](const QByteArray& l) { return l.startsWith("[WEBSITE]"); }), 7},
        {"web addresses 0 to 8 only",
         golden_without([](const QByteArray& l) { return l.startsWith("[WEBSITE],9,"); }), 7},
        {"bank lines only for banks with channels", golden_without(empty_bank_line), 7},
        {"10 banks and no bank count", golden_without([](const QByteArray& l) {
             const bool later_bank =
                 l.startsWith("[C-BANK],") && l.split(',').value(1).toInt() >= 10;
             return l.startsWith("[NUMBANKS]") || later_bank || l.contains("\"LAST\"");
         }),
         6},
        {"records in another order among other text", golden_reordered(), 7},
        {"lone CR line ends", golden_file::joined(golden_file::lines(), "\r"), 7},
        {"LF line ends", golden_file::joined(golden_file::lines(), "\n"), 7},
        {"the last line without its line end", file_bytes(kGolden).chopped(2), 7},
        {"the last line ending in CR without its LF", file_bytes(kGolden).chopped(1), 7},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QStringLiteral("whole %1.hmf").arg(++n);
        const QString file = write(name, c.bytes);
        EXPECT_EQ(open(file, QString(), n % 2 == 0), QString()) << "no box";
        EXPECT_EQ(status(), QStringLiteral("Load Ok."));
        EXPECT_EQ(form->windowTitle(), QStringLiteral("Velk DV1 - ") + name);
        EXPECT_EQ(g_file_name, file);
        expect_first_recent(file);
        EXPECT_EQ(channels(), c.channels);
        EXPECT_EQ(cell(0, 7), QStringLiteral("124.35000"));
        EXPECT_EQ(search_cell(1), QStringLiteral("108.00000")) << "search bank 00";
        if (c.channels == 7) {
            EXPECT_EQ(cell(39, 3), QStringLiteral("1296.00000")) << "bank 39";
        }
        EXPECT_EQ(file_bytes(file), c.bytes);
    }
}

// A CR or LF inside a field (a hand-edited file, another tool's) is part of
// its line when the file's lines end otherwise: the record keeps every field,
// the file opens whole and keeps its name, and a Save writes the whole
// record back (without the stray character, which no field may carry).
TEST_F(OpenDataFile, ALineBreakInsideAFieldKeepsItsRecordWhole) {
    // The stored file's cells and names as it opens, and the file Save makes
    // of it (the check before saving puts some values in the receiver's form).
    const QString golden = write(QStringLiteral("golden.hmf"), file_bytes(kGolden));
    open(golden, QString());
    const QStringList cells_before = all_cells();
    const auto names_before = g_bank_names;
    save_by_key();
    QByteArray saved_expected = file_bytes(golden);
    ASSERT_TRUE(saved_expected.contains("[C-BANK],1,Marine,1\r\n"));
    saved_expected.replace("[C-BANK],1,Marine,1\r\n", "[C-BANK],1,MarineVHF,0\r\n");
    // A tag and the name of a bank switched off, each with a line break inside.
    const auto edited = [](const char* inside) {
        QList<QByteArray> lines = golden_file::lines();
        for (QByteArray& line : lines) {
            if (line.startsWith("[C-CHAN],1,\"118.10000\""))
                line.replace("\"TOWER\"", "\"TOW" + QByteArray(inside) + "ER\"");
            if (line == "[C-BANK],1,Marine,1")
                line = "[C-BANK],1,Marine" + QByteArray(inside) + "VHF,0";
        }
        return lines;
    };
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"a CR inside, CR LF line ends", golden_file::joined(edited("\r"))},
        {"a CR inside, LF line ends", golden_file::joined(edited("\r"), "\n")},
        {"two CRs inside, CR LF line ends", golden_file::joined(edited("\r\r"))},
        {"an LF inside, lone CR line ends", golden_file::joined(edited("\n"), "\r")},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QStringLiteral("inside %1.hmf").arg(++n);
        const QString file = write(name, c.bytes);
        EXPECT_EQ(open(file, QString(), n % 2 == 0), QString()) << "no box";
        EXPECT_EQ(status(), QStringLiteral("Load Ok."));
        EXPECT_EQ(form->windowTitle(), QStringLiteral("Velk DV1 - ") + name);
        EXPECT_EQ(g_file_name, file);
        EXPECT_EQ(all_cells(), cells_before) << "every cell of every channel";
        EXPECT_EQ(g_bank_names[1], QStringLiteral("MarineVHF"));
        EXPECT_EQ(g_bank_enabled[1], QStringLiteral("0")) << "still switched off";
        for (int b = 2; b < g_bank_count; ++b)
            EXPECT_EQ(g_bank_names[b], names_before[b]) << b;

        save_by_key(); // to the same file, without asking
        EXPECT_EQ(file_bytes(file), saved_expected);
        EXPECT_EQ(form->windowTitle(), QStringLiteral("Velk DV1 - ") + name);
    }
}

// Where the bank sections do not each name a different bank, they are filed
// by their order, and each bank's name and flag go with its channels.
TEST_F(OpenDataFile, SectionsFiledByTheirOrderTakeTheirNamesAlong) {
    const auto file_of = [](const char* second_bank) {
        return golden_file::joined({"HM file V1.01 - by hand", "[C-BANK],0,First,1",
                                    "[C-CHAN],1,\"160.00000\",\"ONE\"",
                                    "[C-BANK]," + QByteArray(second_bank) + ",Again,0",
                                    "[C-CHAN],1,\"170.00000\",\"TWO\""});
    };
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"two sections name bank 0", file_of("0")},
        {"a section names a bank the model does not have", file_of("45")},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = write(QStringLiteral("order %1.hmf").arg(++n), c.bytes);
        EXPECT_EQ(open(file, QString()), QString()) << "no box";
        EXPECT_EQ(status(), QStringLiteral("Load Ok."));
        EXPECT_EQ(cell(0, 1), QStringLiteral("160.00000"));
        EXPECT_EQ(g_bank_names[0], QStringLiteral("First"));
        EXPECT_EQ(g_bank_enabled[0], QStringLiteral("1"));
        EXPECT_EQ(cell(1, 1), QStringLiteral("170.00000"));
        EXPECT_EQ(g_bank_names[1], QStringLiteral("Again"));
        EXPECT_EQ(g_bank_enabled[1], QStringLiteral("0"));
        EXPECT_EQ(form->TabStrip1->tabText(1), QStringLiteral("1: Again"));

        save_by_key();
        const QByteArray saved = file_bytes(file);
        EXPECT_TRUE(saved.contains("[C-BANK],0,First,1\r\n[C-CHAN],1,\"160.00000\",\"ONE\","));
        EXPECT_TRUE(saved.contains("[C-BANK],1,Again,0\r\n[C-CHAN],1,\"170.00000\",\"TWO\","));
    }
}

// A file cut short opens with what comes before the cut; nothing of a
// half-written last line is taken, whatever record it is. The box names the
// file and what is missing after the point where it stops (the search banks
// too, whenever they are gone), rows in the grid's own numbers (from 0).
TEST_F(OpenDataFile, CutFilesNameTheFileAndWhatIsMissing) {
    const QString kPmr = QStringLiteral("PMR 446");
    const QString kAir = QStringLiteral("108.00000");
    const struct {
        const char* name;
        QByteArray bytes;
        const char* missing;
        int channels;
        QString bank2_name; // the bank names and search bank 00 before the cut arrive
        QString search0;
    } cases[] = {
        {"at a line end inside a bank", cut_at("[C-CHAN],7,"),
         "banks 01 to 39, the settings and the search banks are missing. Bank 00 may also lack "
         "channels after row 1.",
         2, "Bank 2", ""},
        {"at a line end after a bank's last row", cut_at("[C-BANK],3,"),
         "banks 03 to 39, the settings and the search banks are missing.", 6, kPmr, ""},
        {"at a line end after a bank line", cut_at("[C-BANK],4,"),
         "banks 04 to 39, the settings and the search banks are missing. Bank 03 may also lack "
         "its channels.",
         6, kPmr, ""},
        {"before the settings", cut_at("[SETTINGS]"),
         "the settings and the search banks are missing. Bank 39 may also lack channels after "
         "row 2.",
         7, kPmr, ""},
        {"inside the search rows", cut_at("[SRLIMIT],2,"), "search banks 01 to 39 are missing.", 7,
         kPmr, kAir},
        {"before the last search row", cut_at("[SRLIMIT],40,"), "search bank 39 is missing.", 7,
         kPmr, kAir},
        {"in a half-written bank line", cut_at("[C-BANK],2,", 14),
         "banks 02 to 39, the settings and the search banks are missing. Bank 01 may also lack "
         "channels after row 0.",
         4, "Bank 2", ""},
        {"in a half-written settings line", cut_at("[SR-4],", 10),
         "part of the settings and the search banks are missing.", 7, kPmr, ""},
        {"in a half-written web address", cut_at("[WEBSITE],0,", 16),
         "part of the settings and the search banks are missing.", 7, kPmr, ""},
        {"in the last search row's number", cut_at("[SRLIMIT],40,", 11),
         "search bank 39 is missing.", 7, kPmr, kAir},
        {"in the last search row's last cell", cut_at("[SRLIMIT],40,", 32),
         "search bank 39 is missing.", 7, kPmr, kAir},
        {"in a search row's cells", cut_at("[SRLIMIT],21,", 18),
         "search banks 20 to 39 are missing.", 7, kPmr, kAir},
        {"in a half-written channel record", cut_at("\"GUARD\"", 3),
         "its last line stops part-way, so the channel on it (bank 00, row 1) was left out. "
         "Banks 01 to 39, the settings and the search banks are missing. Bank 00 may also lack "
         "channels after row 1.",
         1, "Bank 2", ""},
    };
    bool by_key = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = write(QStringLiteral("cut.hmf"), c.bytes);
        const QString expected = QStringLiteral("The file ends early: ") +
                                 QLatin1String(c.missing) +
                                 QStringLiteral("\rWhat it holds was opened from ") + file +
                                 QStringLiteral(". Save will ask for a file name, so that the "
                                                "file is not overwritten with less than it "
                                                "held.");
        EXPECT_EQ(open(file, QStringLiteral("The file ends early"), by_key), expected);
        by_key = !by_key;
        EXPECT_EQ(status(), QStringLiteral("Opened in part: the file ends early."));
        EXPECT_EQ(form->windowTitle(), QStringLiteral("Velk DV1")) << "unnamed";
        EXPECT_TRUE(g_file_name.isEmpty());
        expect_first_recent(file);
        EXPECT_EQ(channels(), c.channels);
        EXPECT_EQ(cell(0, 1), QStringLiteral("118.10000"));
        EXPECT_EQ(g_bank_names[0], QStringLiteral("Airband"));
        EXPECT_EQ(g_bank_names[2], c.bank2_name);
        EXPECT_EQ(search_cell(1), c.search0) << "search bank 00";
        EXPECT_EQ(file_bytes(file), c.bytes);
    }
}

// After a cut file, Save asks for a name and the cut file keeps its bytes;
// the saved file holds what was opened, and nothing of a half-written line.
TEST_F(OpenDataFile, SaveAfterACutFileAsksForANameAndLeavesItAsItWas) {
    const struct {
        const char* name;
        QByteArray bytes;
        QByteArray saved_end; // how the saved file ends
        QByteArray left_out;  // what the saved file does not hold
    } cases[] = {
        {"before the last search row", cut_at("[SRLIMIT],40,"),
         "[SRLIMIT],40,\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n", "[C-BANK],1,Bank 1,1"},
        {"in a half-written channel record", cut_at("\"GUARD\"", 3),
         "[SRLIMIT],40,\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n", "\"121.50000\""},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = write(QStringLiteral("cut.hmf"), c.bytes);
        open(file, QStringLiteral("The file ends early"));

        const QString elsewhere = dir.filePath(QStringLiteral("mended %1.hmf").arg(++n));
        {
            ScriptedDialogs dialogs;
            dialogs.expect_save_file(elsewhere);
            QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
            QApplication::processEvents();
        }
        EXPECT_EQ(file_bytes(file), c.bytes);
        const QByteArray saved = file_bytes(elsewhere);
        EXPECT_TRUE(saved.endsWith(c.saved_end));
        EXPECT_TRUE(saved.contains("[C-BANK],0,Airband,1\r\n[C-CHAN],1,\"118.10000\",\"TOWER\""));
        EXPECT_FALSE(saved.contains(c.left_out));
        EXPECT_EQ(g_file_name, elsewhere);
        EXPECT_EQ(form->windowTitle(), QStringLiteral("Velk DV1 - mended %1.hmf").arg(n));
    }
}

// F5 and Open empty the editor through New, which first writes a backup.
// The status line says that only the backup was saved: "Finished saving."
// would tell the user the document was, whether they answered No to saving
// it or cancelled the file dialog that follows.
TEST_F(OpenDataFile, OnlyABackupWrittenIsNotCalledASave) {
    struct ClockBack {
        ~ClockBack() { backups::g_backup_clock = nullptr; }
    } clock_back;
    const struct {
        const char* name;
        bool edit; // a tag typed first: the editor asks "Save data?", answered No
        bool read; // F5 (its read window closed at once), else File > Open cancelled
    } cases[] = {
        {"F5", false, true},
        {"an edit, No to saving it, F5", true, true},
        {"File > Open, the dialog cancelled", false, false},
        {"an edit, No to saving it, File > Open, the dialog cancelled", true, false},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = write(QStringLiteral("before %1.hmf").arg(++n), file_bytes(kGolden));
        open(file, QString());
        if (c.edit) type_tag(0, 2, "EDITED");
        ASSERT_EQ(g_doc_modified, c.edit ? 1 : 0);
        const QDateTime when(QDate(2026, 12, 14), QTime(10, 0, n));
        backups::g_backup_clock = [when] { return when; };

        ScriptedDialogs dialogs;
        if (c.edit) dialogs.expect_message(QStringLiteral("Save data?"), platform::kAnswerNo);
        if (c.read) {
            dialogs.expect_modal(QStringLiteral("Download from Scanner"),
                                 [](QWidget*) { return 0; });
            QTest::keyClick(form.get(), Qt::Key_F5);
        } else {
            dialogs.expect_file_cancel(ScriptedDialogs::Kind::OpenFile);
            QAction* entry = form->menu_entry(QStringLiteral("File > Open"));
            EXPECT_TRUE(testing_support::click_through_menus(*form, entry));
        }
        QApplication::processEvents();
        dialogs.verify();

        EXPECT_EQ(status(), QStringLiteral("Backup saved."));
        EXPECT_EQ(form->windowTitle(), QStringLiteral("Velk DV1"));
        EXPECT_EQ(channels(), 0) << "the editor was emptied";
        EXPECT_EQ(g_doc_modified, 0);
        EXPECT_EQ(file_bytes(file), file_bytes(kGolden)) << "the document's file is untouched";
        // The backup holds the document as it was, the edit included.
        const QByteArray backup = file_bytes(backups::backup_folder() + QLatin1Char('/') +
                                             backups::backup_file_name(when));
        EXPECT_TRUE(backup.contains(c.edit ? "[C-CHAN],2,\"121.50000\",\"EDITED\""
                                           : "[C-CHAN],2,\"121.50000\",\"GUARD\""));
    }
}

// A file that does not open says which file it was; the caption and the
// recent-file list stay as they were.
TEST_F(OpenDataFile, RefusedFilesAreNamedInTheirBox) {
    const QString whole = write(QStringLiteral("whole.hmf"), file_bytes(kGolden));
    open(whole, QString());
    const struct {
        const char* name;
        QByteArray bytes; // none: the file is not there
        const char* told;
    } cases[] = {
        {"a file of another kind", "hello\r\nworld\r\n",
         " was not opened: it holds none of the records of a data file."},
        {"a file that is not there", QByteArray(),
         " was not opened.\rFile format error or file not found."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = dir.filePath(QStringLiteral("other %1.hmf").arg(c.name));
        if (!c.bytes.isEmpty()) write(QStringLiteral("other %1.hmf").arg(c.name), c.bytes);
        const QString told = open(file, QLatin1String(c.told));
        EXPECT_TRUE(told.startsWith(QStringLiteral("The file ") + file + QLatin1String(c.told)))
            << told.toStdString();
        EXPECT_EQ(form->windowTitle(), QStringLiteral("Velk DV1"));
        EXPECT_TRUE(g_file_name.isEmpty());
        expect_first_recent(whole);
        EXPECT_EQ(file_bytes(file), c.bytes);
    }
}
