// A data file the user edited in an ordinary text editor, opened through
// File > Open and saved with Ctrl+S: mixed line ends, a line broken inside a
// quoted field, a stray CR before or inside a tag, UTF-8 with or without its
// byte-order mark, blanks and tabs around fields. Each opens with every
// record whole and saves back the same file the unedited one gives; a line
// that cannot be made whole is named in a box. A file the system will not
// read is refused with the system's reason.

#include "open_data_file_fixture.h"
#include "support/file_bytes.h"
#include "support/scripted_dialogs.h"

#include "core/model_state.h"
#include "core/recent_files.h"
#include "grid/grid_primitives.h"
#include "mainwindow/main_state.h"
#include "platform/flex_grid.h"
#include "platform/text_file.h"

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <cstddef>
#include <functional>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using testing_support::file_bytes;
using testing_support::ScriptedDialogs;

// The stored file with letters outside ASCII in a bank name and a channel
// name, as this program writes them (Windows-1252), and a search bank's tag
// that held a comma (written as ";", as a channel's name is in the file).
QList<QByteArray> accented_lines() {
    QList<QByteArray> lines = golden_file::lines();
    for (QByteArray& line : lines) {
        line.replace("[C-BANK],4,Police; Fire,1", "[C-BANK],4,Polic\xE9 \xDC"
                                                  "ber,1");
        line.replace("\"GUARD\"", "\"Disp\xE4tch\"");
        if (line.startsWith("[SRLIMIT],1,")) line.replace("\"AIRBAND\"", "\"AIR; BAND\"");
    }
    return lines;
}

// The lines joined, each bank section from `from` up to (not including)
// `to` ending its lines in `inside`, every other line in `outside`.
QByteArray with_sections(const QList<QByteArray>& lines, const QByteArray& outside, int from,
                         int to, const QByteArray& inside) {
    QByteArray out;
    int bank = -1;
    for (const QByteArray& line : lines) {
        if (line.startsWith("[C-BANK],")) bank = line.split(',').value(1).toInt();
        if (line.startsWith("[SETTINGS]")) bank = -1;
        out += line + (bank >= from && bank < to ? inside : outside);
    }
    return out;
}

// The lines with `edit` applied to each.
QList<QByteArray> edited(const std::function<void(QByteArray&)>& edit) {
    QList<QByteArray> lines = accented_lines();
    for (QByteArray& line : lines)
        edit(line);
    return lines;
}

// A line break inside two quoted fields: a channel's name and the search
// limit's tag (the record's last field).
QList<QByteArray> broken_in_quotes(const QByteArray& line_break) {
    return edited([&line_break](QByteArray& line) {
        line.replace("\"Disp\xE4tch\"", "\"Disp" + line_break + "\xE4tch\"");
        line.replace("\"Search Limit\"", "\"Search" + line_break + " Limit\"");
    });
}

// The file as UTF-8, as today's editors save it.
QByteArray as_utf8(const QByteArray& ansi) {
    return platform::from_ansi(ansi).toUtf8();
}

} // namespace

class HandEditedFile : public OpenDataFile {
protected:
    // The unedited file opened and saved: what every edited one must give.
    void open_and_save_unedited() {
        const QByteArray original_bytes = golden_file::joined(accented_lines());
        const QString original = write(QStringLiteral("original.hmf"), original_bytes);
        ASSERT_EQ(open(original, QString()), QString());
        cells = all_cells();
        ASSERT_TRUE(cells.contains(QStringLiteral("Disp\u00E4tch")));
        ASSERT_EQ(g_bank_names[4], QStringLiteral("Polic\u00E9 \u00DCber"));
        ASSERT_TRUE(cells.contains(QStringLiteral("APP, EAST")));
        ASSERT_TRUE(cells.contains(QStringLiteral("AIR, BAND")));
        ASSERT_EQ(g_bank_enabled[3], QStringLiteral("0"));
        names = g_bank_names;
        enabled = g_bank_enabled;
        save_by_key();
        // Every cell, name, flag and setting of the file, as Save writes them.
        saved = file_bytes(original);
        ASSERT_TRUE(saved.contains("[C-BANK],4,Polic\xE9 \xDC"
                                   "ber,1\r\n"));
    }

    QStringList cells;
    decltype(g_bank_names) names;
    decltype(g_bank_enabled) enabled;
    QByteArray saved;
};

TEST_F(HandEditedFile, OpensWholeAndSavesBackTheUneditedFile) {
    open_and_save_unedited();
    ASSERT_FALSE(HasFatalFailure());
    const QByteArray original_bytes = golden_file::joined(accented_lines());

    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"two banks' sections in lone CRs, the rest in CR LF",
         with_sections(accented_lines(), "\r\n", 1, 3, "\r")},
        {"bank 39's section in CR LF, the rest in lone CRs",
         with_sections(accented_lines(), "\r", 39, 40, "\r\n")},
        {"bank 0's section in LF, the rest in lone CRs",
         with_sections(accented_lines(), "\r", 0, 1, "\n")},
        {"CR LF inside quotes, CR LF line ends", golden_file::joined(broken_in_quotes("\r\n"))},
        {"LF inside quotes, LF line ends", golden_file::joined(broken_in_quotes("\n"), "\n")},
        {"CR LF inside quotes, lone CR line ends",
         golden_file::joined(broken_in_quotes("\r\n"), "\r")},
        {"a CR before a channel's tag", golden_file::joined(edited([](QByteArray& line) {
             if (line.startsWith("[C-CHAN],2,")) line.prepend('\r');
         }))},
        {"a CR inside a channel's tag", golden_file::joined(edited([](QByteArray& line) {
             if (line.startsWith("[C-CHAN],7,")) line.replace("[C-CHAN]", "[C-CH\rAN]");
         }))},
        {"a CR inside the last search bank's number",
         golden_file::joined(edited([](QByteArray& line) {
             if (line.startsWith("[SRLIMIT],40,")) line.replace("[SRLIMIT],40", "[SRLIMIT],\r40");
         }))},
        {"UTF-8", as_utf8(original_bytes)},
        {"UTF-8 with its byte-order mark", "\xEF\xBB\xBF" + as_utf8(original_bytes)},
        {"blanks and tabs around fields", golden_file::joined(edited([](QByteArray& line) {
             if (line.startsWith("[C-BANK],")) {
                 QList<QByteArray> fields = line.split(',');
                 fields[2].prepend('\t');
                 line = fields.join(',');
             }
             line.replace(",\"AM\",", ", \"AM\"\t,");
             if (line.startsWith("[SR-4]")) line.prepend('\t');
             line += "  ";
         }))},
        // A comma between a field's quotes is the field's own, as the ";"
        // the program writes for it is.
        {"a comma inside a channel's name", golden_file::joined(edited([](QByteArray& line) {
             line.replace("\"APP; EAST\"", "\"APP, EAST\"");
         }))},
        {"a comma and CR LF inside a channel's name",
         golden_file::joined(
             edited([](QByteArray& line) { line.replace("\"APP; EAST\"", "\"APP,\r\n EAST\""); }))},
        {"a comma and LF inside a search bank's tag, LF line ends",
         golden_file::joined(
             edited([](QByteArray& line) { line.replace("\"AIR; BAND\"", "\"AIR,\n BAND\""); }),
             "\n")},
        // A bank line broken right after a comma: the next line carries no
        // tag and is the rest of the bank's record.
        {"LF after a switched-off bank's name, lone CR line ends",
         golden_file::joined(edited([](QByteArray& line) {
                                 line.replace("[C-BANK],3,Bank 3,0", "[C-BANK],3,Bank 3,\n0");
                             }),
                             "\r")},
        {"a NUL byte inside a channel's name", golden_file::joined(edited([](QByteArray& line) {
             line.replace("\"TOWER\"", QByteArray("\"TO\0WER\"", 8));
         }))},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QStringLiteral("edited %1.hmf").arg(++n);
        const QString file = write(name, c.bytes);
        EXPECT_EQ(open(file, QString()), QString()) << "no box";
        EXPECT_EQ(status(), QStringLiteral("Load Ok."));
        EXPECT_EQ(form->windowTitle(), QStringLiteral("Velk DV1 - ") + name);
        EXPECT_EQ(g_file_name, file);
        EXPECT_EQ(all_cells(), cells) << "every cell of every channel and search bank";
        EXPECT_EQ(g_bank_names, names);
        EXPECT_EQ(g_bank_enabled, enabled);

        save_by_key(); // to the same file, without asking
        EXPECT_EQ(file_bytes(file), saved);
        EXPECT_EQ(form->windowTitle(), QStringLiteral("Velk DV1 - ") + name);
    }
}

// A line that is not as a data file holds it, where the reader has to
// choose how to read it: it opens as the edit meant, one box names the line,
// what it went into and how it was read, and Save asks for a name and
// writes the file the unedited one gives.
TEST_F(HandEditedFile, ALineReadByAChoiceIsNamed) {
    open_and_save_unedited();
    ASSERT_FALSE(HasFatalFailure());
    const auto in_line = [](const char* starts, const QByteArray& from, const QByteArray& to) {
        return golden_file::joined(edited([=](QByteArray& line) {
            if (line.startsWith(starts)) line.replace(from, to);
        }));
    };
    const QByteArray comment = "\r\n# checked on site 12/2026";
    // A record line an editor cut after its last written field, with a
    // comment on the line after it.
    const auto short_then_comment = [&comment](const char* starts, const QByteArray& cut_after) {
        return golden_file::joined(edited([=](QByteArray& line) {
            if (line.startsWith(starts))
                line = line.left(line.indexOf(cut_after) + cut_after.size()) + comment;
        }));
    };
    const QString missing_quote =
        QStringLiteral("a closing double quote is missing, so the line was split at every comma");
    const QString as_comma = QStringLiteral("a line break was read as a comma");
    const QString comment_left_out = QStringLiteral(
        "it lacks the end of its record, and line %1 after it (\"# checked on site 12/2026\") "
        "is no part of it: that line was left out, and the record was read as far as it goes");
    const struct {
        const char* name;
        QByteArray bytes;
        const char* record; // where the named record begins
        int lines;          // the file lines it stands on
        QString where;
        QString how; // %1: the line after the record
    } cases[] = {
        {"a closing quote deleted after a channel's name",
         in_line("[C-CHAN],2,", "\"Disp\xE4tch\",", "\"Disp\xE4tch,"), "[C-CHAN],2,", 1,
         QStringLiteral("bank 00, row 1"), missing_quote},
        {"a closing quote deleted after a CTCSS value",
         in_line("[C-CHAN],1,\"156.80000\"", "\"88.5\",", "\"88.5,"), "[C-CHAN],1,\"156.8", 1,
         QStringLiteral("bank 01, row 0"), missing_quote},
        {"a closing quote deleted in a search bank's tag",
         in_line("[SRLIMIT],2,", "\"MARINE\",", "\"MARINE,"), "[SRLIMIT],2,", 1,
         QStringLiteral("search bank 01"), missing_quote},
        {"a quote deleted at a field's start", in_line("[C-CHAN],1,", ",\"TOWER\",", ",TOWER\","),
         "[C-CHAN],1,\"118.1", 1, QStringLiteral("bank 00, row 0"),
         QStringLiteral("a field lacks one of its double quotes")},
        {"a line break in place of a search bank's comma",
         in_line("[SRLIMIT],2,", "\"MARINE\",", "\"MARINE\"\r\n"), "[SRLIMIT],2,", 2,
         QStringLiteral("search bank 01"), as_comma},
        {"a line break in place of a channel's comma",
         in_line("[C-CHAN],1,\"118.1", ",\"0dB\"", "\r\n\"0dB\""), "[C-CHAN],1,\"118.1", 2,
         QStringLiteral("bank 00, row 0"), as_comma},
        {"a line break in place of a bank line's comma",
         in_line("[C-BANK],3,", "Bank 3,0", "Bank 3\r\n0"), "[C-BANK],3,", 2,
         QStringLiteral("bank 03, named \"Bank 3\", switched off"), as_comma},
        {"CR LF inside a bank's name", in_line("[C-BANK],4,", " \xDC", " \xDC\r\n"), "[C-BANK],4,",
         2, QStringLiteral("bank 04, named \"Polic\u00E9 \u00DCber\", switched on"),
         QStringLiteral("its lines were joined into one")},
        {"a comment after a channel line without its empty last fields",
         short_then_comment("[C-CHAN],1,\"118.1", "\"FAST\",\"7\",\"\",\"\",\"Off\""),
         "[C-CHAN],1,\"118.1", 1, QStringLiteral("bank 00, row 0"), comment_left_out},
        {"a comment after a bank line without its flag",
         short_then_comment("[C-BANK],2,", "PMR 446"), "[C-BANK],2,", 1,
         QStringLiteral("bank 02, named \"PMR 446\", switched on"), comment_left_out},
        {"a comment after a search bank without its last field",
         short_then_comment("[SRLIMIT],2,", "\"15 kHz\""), "[SRLIMIT],2,", 1,
         QStringLiteral("search bank 01"), comment_left_out},
        {"a frequency with a decimal comma",
         in_line("[C-CHAN],1,", "\"118.10000\"", "\"118,10000\""), "[C-CHAN],1,\"118,1", 1,
         QStringLiteral("bank 00, row 0"),
         QStringLiteral("the decimal comma of \"118,10000\" was read as a point")},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = write(QStringLiteral("edited %1.hmf").arg(++n), c.bytes);
        const qsizetype at = c.bytes.indexOf(c.record);
        ASSERT_GE(at, 0);
        const int first = static_cast<int>(c.bytes.left(at).count('\n')) + 1;
        const QString lines = c.lines == 1
                                  ? QStringLiteral("Line %1").arg(first)
                                  : QStringLiteral("Lines %1 to %2").arg(first).arg(first + 1);
        const QString told =
            QStringLiteral("Some lines are not as a data file holds them, so the program had to "
                           "choose how to read them. Check what they hold:\r") +
            QStringLiteral("%1 (%2): %3.").arg(lines, c.where, c.how.arg(first + 1)) +
            QStringLiteral("\rWhat it holds was opened from ") + file +
            QStringLiteral(". Save will ask for a file name, so that the file is not overwritten "
                           "before you have checked what those lines hold.");
        EXPECT_EQ(open(file, QStringLiteral("Check what they hold")), told);
        EXPECT_EQ(status(), QStringLiteral("Opened with lines to check."));
        EXPECT_EQ(form->windowTitle(), QStringLiteral("Velk DV1")) << "unnamed";
        EXPECT_EQ(all_cells(), cells) << "every cell of every channel and search bank";
        EXPECT_EQ(g_bank_names, names);
        EXPECT_EQ(g_bank_enabled, enabled);

        const QString elsewhere = dir.filePath(QStringLiteral("checked %1.hmf").arg(n));
        {
            ScriptedDialogs dialogs;
            dialogs.expect_save_file(elsewhere);
            QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
            QApplication::processEvents();
            dialogs.verify();
        }
        EXPECT_EQ(file_bytes(elsewhere), saved);
        EXPECT_EQ(file_bytes(file), c.bytes) << "the edited file is left as it is";
    }
}

// A search bank's tag edited in its "[SRLIMIT]" record alone: the first
// Save writes the bank the same in every record that holds it, so a second
// Save writes the same file.
TEST_F(HandEditedFile, OneSaveWritesOneSearchBankTheSameEverywhere) {
    const QString file =
        write(QStringLiteral("tag.hmf"), golden_file::joined(edited([](QByteArray& line) {
                  if (line.startsWith("[SRLIMIT],2,")) line.replace("\"MARINE\"", "\"HARBOUR\"");
              })));
    ASSERT_EQ(open(file, QString()), QString());
    EXPECT_EQ(form->limgrid[0]->TextMatrix(2, 3), QStringLiteral("HARBOUR"));
    save_by_key();
    const QByteArray first = file_bytes(file);
    EXPECT_FALSE(first.contains("MARINE"));
    EXPECT_EQ(first.count("[SLIMIT],2,156.00000,162.00000,\"HARBOUR\"\r\n"), 2);
    save_by_key();
    EXPECT_EQ(file_bytes(file), first);
}

// A line that stops inside a quoted field before a line that begins a new
// record cannot be joined: the box names it, its record arrives as far as
// the line goes, and a Save asks for a name and writes every channel.
TEST_F(HandEditedFile, ALineThatCannotBeMadeWholeIsNamed) {
    QList<QByteArray> lines = accented_lines();
    for (QByteArray& line : lines)
        if (line.startsWith("[C-CHAN],2,")) line = "[C-CHAN],2,\"121.50000\",\"Disp";
    const QByteArray bytes = golden_file::joined(lines);
    const QString file = write(QStringLiteral("broken.hmf"), bytes);

    const QString told = open(file, QStringLiteral("Line 9 stops inside a quoted field"));
    EXPECT_EQ(told, QStringLiteral("Line 9 stops inside a quoted field, and no line after it "
                                   "carries the rest of its record: [C-CHAN],2,\"121.50000\","
                                   "\"Disp\rThat record was opened as far as the line goes.\r"
                                   "What it holds was opened from ") +
                        file +
                        QStringLiteral(". Save will ask for a file name, so that the file is "
                                       "not overwritten before you have checked what those "
                                       "lines hold."));
    EXPECT_EQ(status(), QStringLiteral("Opened in part: a line stops inside quotes."));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Velk DV1")) << "unnamed";
    EXPECT_TRUE(g_file_name.isEmpty());
    EXPECT_EQ(cell(0, 2), QStringLiteral("121.50000"));
    FlexGrid* bank0 = form->convgrid[0];
    EXPECT_EQ(bank0->TextMatrix(2, gridedit::g_get_colnum(bank0, QStringLiteral("Alpha Tag"))),
              QStringLiteral("Disp"));
    EXPECT_EQ(channels(), 7);
    EXPECT_EQ(g_bank_names[4], QStringLiteral("Polic\u00E9 \u00DCber"));

    const QString elsewhere = dir.filePath(QStringLiteral("checked.hmf"));
    {
        ScriptedDialogs dialogs;
        dialogs.expect_save_file(elsewhere);
        QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
        QApplication::processEvents();
        dialogs.verify();
    }
    EXPECT_EQ(file_bytes(file), bytes);
    const QByteArray saved = file_bytes(elsewhere);
    EXPECT_EQ(saved.count("[C-CHAN],"), 7) << "every channel";
    EXPECT_TRUE(saved.contains("[C-CHAN],2,\"121.50000\",\"Disp\","));
    EXPECT_TRUE(saved.contains("[C-CHAN],7,\"124.35000\",\"APP; EAST\""));
    EXPECT_EQ(g_file_name, elsewhere);
}

// Save writes each text in the form the file holds it - a letter the code
// page lacks as "?", a comma as ";" - and says so as it does for the cells the
// check before saving changes; the document then shows what the file holds.
TEST_F(HandEditedFile, SaveSaysWhichTextsItChangedAndShowsWhatTheFileHolds) {
    // The stored file as Save writes it, with every cell as the check before
    // saving leaves it.
    const QString base = write(QStringLiteral("base.hmf"), file_bytes(golden_file::path()));
    ASSERT_EQ(open(base, QString()), QString());
    save_by_key();
    QList<QByteArray> lines = file_bytes(base).split('\n');
    lines.pop_back();
    for (QByteArray& line : lines) {
        line.chop(1); // its CR
        // UTF-8, as an editor saves it.
        if (line.startsWith("[C-BANK],4,"))
            line = "[C-BANK],4,\xC5\x81\xC3\xB3"
                   "d\xC5\xBA Stra\xC3\x9F"
                   "e,1";
        if (line.startsWith("[C-BANK],5,")) line = "[C-BANK],5,\"North, South\",1";
    }
    const QString file = write(QStringLiteral("utf8.hmf"), golden_file::joined(lines));
    ASSERT_EQ(open(file, QString()), QString());
    const QString letters = QStringLiteral("\u0141\u00F3d\u017A Stra\u00DFe");
    EXPECT_EQ(g_bank_names[4], letters);
    EXPECT_TRUE(form->TabStrip1->tabText(4).endsWith(letters));
    EXPECT_EQ(g_bank_names[5], QStringLiteral("North, South"));
    const QStringList cells = all_cells();

    save_by_key();
    EXPECT_EQ(status(), QStringLiteral("Finished saving; 1 text was saved with \"?\" for letters "
                                       "the file's code page lacks; 1 text was saved with \";\" "
                                       "for \",\"."));
    const QByteArray saved = file_bytes(file);
    EXPECT_TRUE(saved.contains("[C-BANK],4,?\xF3"
                               "d? Stra\xDF"
                               "e,1\r\n"));
    EXPECT_TRUE(saved.contains("[C-BANK],5,North; South,1\r\n"));
    const QString held = QStringLiteral("?\u00F3d? Stra\u00DFe");
    EXPECT_EQ(g_bank_names[4], held);
    EXPECT_TRUE(form->TabStrip1->tabText(4).endsWith(held))
        << form->TabStrip1->tabText(4).toStdString();
    EXPECT_EQ(g_bank_names[5], QStringLiteral("North; South"));
    EXPECT_EQ(all_cells(), cells);

    // The document now holds what the file holds: a second Save changes
    // nothing, and the file opens as the document stands.
    const auto names = g_bank_names;
    save_by_key();
    EXPECT_EQ(status(), QStringLiteral("Finished saving."));
    EXPECT_EQ(file_bytes(file), saved);
    ASSERT_EQ(open(file, QString()), QString());
    EXPECT_EQ(g_bank_names, names);
    EXPECT_EQ(all_cells(), cells);
}

// A file that is no text is refused, naming what it is; UTF-16 text is told
// how to save it so that it opens.
TEST_F(HandEditedFile, AFileThatIsNoTextIsRefused) {
    const QString text = QString::fromLatin1(file_bytes(golden_file::path()));
    const QByteArray utf16 =
        "\xFF\xFE" + QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    const QString file = write(QStringLiteral("utf16.hmf"), utf16);
    const QString told = open(file, QStringLiteral("UTF-16"));
    EXPECT_EQ(told, QStringLiteral("The file ") + file +
                        QStringLiteral(" was not opened: it is UTF-16 text, which a data file "
                                       "never is. Save it from the editor as ANSI or UTF-8 and "
                                       "open it again."));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Velk DV1"));
    EXPECT_TRUE(g_file_name.isEmpty());
}

// A file the system will not let the program read keeps its refusal, and
// the line naming the file gives the system's reason.
TEST_F(HandEditedFile, AnUnreadableFileNamesTheSystemsReason) {
    const QString whole = write(QStringLiteral("whole.hmf"), file_bytes(golden_file::path()));
    open(whole, QString());

    const QString locked = write(QStringLiteral("locked.hmf"), file_bytes(golden_file::path()));
    QFile::setPermissions(locked, QFileDevice::WriteOwner);
    // A socket in the file system opens for no one, whatever their rights.
    const QString socket_path = dir.filePath(QStringLiteral("socket.hmf"));
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(sock, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(socket_path);
    ASSERT_LT(static_cast<std::size_t>(native.size()), sizeof(address.sun_path));
    std::copy(native.begin(), native.end(), address.sun_path);
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);

    const struct {
        QString file;
        const char* reason;
    } cases[] = {
        {locked, "Permission denied"},
        {socket_path, "No such device or address"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        // A user the system lets read every file (the administrator) reads
        // this one too.
        if (c.file == locked && QFile(locked).open(QIODevice::ReadOnly)) continue;
        const QString told = open(c.file, QStringLiteral("Error: 75"));
        EXPECT_EQ(told, QStringLiteral("The file ") + c.file + QStringLiteral(" was not opened: ") +
                            QLatin1String(c.reason) +
                            QStringLiteral(".\rFile format error or file not found. Are you using "
                                           "the latest version of the software? Data:  Error: 75"));
        EXPECT_EQ(form->windowTitle(), QStringLiteral("Velk DV1"));
        EXPECT_TRUE(g_file_name.isEmpty());
        expect_first_recent(whole);
    }
    ::close(sock);
}
