// The File menu: Save and Save As (names, failures), New and Open with their
// save question, the loader, the recent-file entries, the auto-load and the
// HPE conversion.

#include "editor_fixture.h"

#include "mainwindow/hpe_unpack.h"
#include "platform/timer.h"

#include "support/full_disk.h"

#include <QFileInfo>

#include <QAction>
#include <zlib.h>

namespace {

using testing_support::ScriptedDialogs;
using Kind = ScriptedDialogs::Kind;

QByteArray gzip(const QByteArray& data) {
    z_stream zs{};
    deflateInit2(&zs, Z_BEST_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    QByteArray out(static_cast<int>(deflateBound(&zs, data.size())) + 32, '\0');
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    zs.avail_in = static_cast<uInt>(data.size());
    zs.next_out = reinterpret_cast<Bytef*>(out.data());
    zs.avail_out = static_cast<uInt>(out.size());
    deflate(&zs, Z_FINISH);
    out.resize(static_cast<int>(zs.total_out));
    deflateEnd(&zs);
    return out;
}

QByteArray xor12(QByteArray bytes) {
    for (char& c : bytes)
        c = static_cast<char>(c ^ 0x0C);
    return bytes;
}

void write_file(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray read_file(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class FileCommands : public EditorTest {
protected:
    bool click(const char* path) { return form->click_menu(form->menu_entry(QLatin1String(path))); }
    QString caption() const { return form->windowTitle(); }
};

// Save As with the name the user typed: the file that is written, the
// caption and the recent list.
TEST_F(FileCommands, SaveAsWritesTheDataFileUnderAnHmfName) {
    QDir().mkpath(path("x.hmf"));
    struct Case {
        const char* typed;
        const char* written;
    } cases[] = {
        {"plain.hmf", "plain.hmf"},
        {"no_extension", "no_extension.hmf"},
        {"mixed.Hmf", "mixed.hmf"},
        {"upper.HMF", "upper.HMF"},
        {"x.hmf/in_folder", "x.hmf/in_folder.hmf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        put(0, 1, QStringLiteral("145.50000"), QStringLiteral("TOWER"));
        g_doc_modified = 1;
        ScriptedDialogs dialogs;
        dialogs.expect_save_file(path(QLatin1String(c.typed)));
        ASSERT_TRUE(click("File > Save As"));
        dialogs.verify();
        const QString written = path(QLatin1String(c.written));
        EXPECT_TRUE(QFile::exists(written));
        EXPECT_EQ(g_file_name, written);
        EXPECT_EQ(g_recent_files[0][0], written);
        EXPECT_EQ(caption(), QStringLiteral("Velk DV1 - ") + algmeen::file_name_of_path(written));
        EXPECT_EQ(form->Label5->text(), QStringLiteral("Done"));
        EXPECT_EQ(g_doc_modified, 0);
    }
    // A later Save writes to the same file without asking.
    g_doc_modified = 1;
    EXPECT_TRUE(form->mnu_save_Click());
    EXPECT_EQ(g_doc_modified, 0);
}

TEST_F(FileCommands, FailedSaveSaysSoAndKeepsEverything) {
    write_file(path("a_file"), "x");
    g_file_name = path("a_file/data.hmf"); // its folder is a file: nothing can be written
    g_dialog_file_title = QStringLiteral("data.hmf");
    form->setWindowTitle(QStringLiteral("Velk DV1"));
    put(0, 1, QStringLiteral("145.50000"));
    g_doc_modified = 1;
    {
        ScriptedDialogs dialogs;
        dialogs.expect_message(QStringLiteral("could not be saved"));
        EXPECT_FALSE(form->mnu_save_Click());
    }
    EXPECT_EQ(g_doc_modified, 1);
    EXPECT_NE(status(), QStringLiteral("Finished saving."));
    EXPECT_TRUE(g_recent_files[0][0].isEmpty());
    EXPECT_EQ(caption(), QStringLiteral("Velk DV1"));

    // Save As cancelled, or failed, keeps the document's file name.
    {
        ScriptedDialogs dialogs;
        dialogs.expect_file_cancel(Kind::SaveFile);
        EXPECT_FALSE(form->mnu_save_as_Click());
    }
    EXPECT_EQ(g_file_name, path("a_file/data.hmf"));
    EXPECT_EQ(g_doc_modified, 1);
}

// A name as long as the file system allows is saved again and again, like
// any other; the file holds what was saved last and nothing stays beside it.
TEST_F(FileCommands, AFileWithTheLongestNameSavesAgain) {
    const QString name = QString(246, u'n') + QStringLiteral(".hmf"); // 250 bytes
    const QString file = path(name);
    put(0, 1, QStringLiteral("145.50000"), QStringLiteral("FIRST"));
    g_doc_modified = 1;
    {
        ScriptedDialogs dialogs;
        dialogs.expect_save_file(file);
        ASSERT_TRUE(click("File > Save As"));
    }
    ASSERT_TRUE(read_file(file).contains("\"FIRST\""));
    for (const char* tag : {"SECOND", "THIRD"}) {
        put(0, 1, QStringLiteral("145.50000"), QLatin1String(tag));
        g_doc_modified = 1;
        ScriptedDialogs dialogs; // no question, no failure
        ASSERT_TRUE(click("File > Save"));
        EXPECT_EQ(g_doc_modified, 0) << tag;
        const QByteArray bytes = read_file(file);
        EXPECT_TRUE(bytes.contains("\"" + QByteArray(tag) + "\"")) << tag;
        EXPECT_FALSE(bytes.contains("FIRST")) << tag;
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
}

// A save that fails says why in the system's own words.
TEST_F(FileCommands, AFailedSaveNamesTheCause) {
    write_file(path("a_file"), "x");
    const QString file = path("a_file/data.hmf");
    put(0, 1, QStringLiteral("145.50000"));
    g_doc_modified = 1;
    {
        ScriptedDialogs dialogs;
        dialogs.expect_save_file(file).expect_message(
            QStringLiteral("The data could not be saved to ") + file +
            QStringLiteral(": Not a directory. Nothing was changed in that file."));
        ASSERT_TRUE(click("File > Save As"));
    }
    EXPECT_EQ(g_doc_modified, 1);
    EXPECT_EQ(read_file(path("a_file")), "x");
}

// New with and without unsaved edits: the pre-clear backup, the question,
// and what each answer clears.
TEST_F(FileCommands, NewAsksBeforeClearingAndCancelKeepsTheData) {
    struct Case {
        const char* name;
        const char* file; // the document's file ("" none)
        int modified;
        int answer;          // 0: no question
        const char* typed;   // after Yes: the name typed in the Save dialog, "-" cancelled,
                             // nullptr no dialog
        const char* written; // the file the Yes wrote, or nullptr
        bool cleared;
    } cases[] = {
        {"unmodified", "doc.hmf", 0, 0, nullptr, nullptr, true},
        {"no", "doc.hmf", 1, platform::kAnswerNo, nullptr, nullptr, true},
        {"cancel", "doc.hmf", 1, platform::kAnswerCancel, nullptr, nullptr, false},
        {"yes, saved to its own file", "doc.hmf", 1, platform::kAnswerYes, nullptr, "doc.hmf",
         true},
        {"yes, no file yet: saved as", "", 1, platform::kAnswerYes, "saved.hmf", "saved.hmf", true},
        {"yes, no file yet: save cancelled", "", 1, platform::kAnswerYes, "-", nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(backup_folder()).removeRecursively();
        QFile::remove(path("doc.hmf"));
        QFile::remove(path("saved.hmf"));
        put(3, 7, QStringLiteral("446.00625"), QStringLiteral("PMR"));
        g_bank_names[3] = QStringLiteral("Mine");
        const QString file = *c.file ? path(QLatin1String(c.file)) : QString();
        g_file_name = file;
        g_doc_modified = c.modified;
        form->m_action_cancelled = 0;
        {
            ScriptedDialogs dialogs;
            if (c.answer)
                dialogs.expect_message(QStringLiteral("This will clear your data."), c.answer);
            if (c.typed && QLatin1String(c.typed) == QLatin1String("-"))
                dialogs.expect_file_cancel(Kind::SaveFile);
            else if (c.typed)
                dialogs.expect_save_file(path(QLatin1String(c.typed)));
            form->mnu_new_Click();
        }
        EXPECT_EQ(backups_written(), QStringList{"backup_14-05-09_12-11-2026.hmf"});
        if (c.cleared) {
            EXPECT_TRUE(freq(3, 7).isEmpty());
            EXPECT_EQ(g_bank_names[3], QStringLiteral("Bank 3"));
            EXPECT_TRUE(g_file_name.isEmpty());
            EXPECT_EQ(g_doc_modified, 0);
            EXPECT_EQ(caption(), QStringLiteral("Velk DV1"));
            EXPECT_EQ(form->m_action_cancelled, 0);
        } else {
            EXPECT_EQ(freq(3, 7), QStringLiteral("446.00625"));
            EXPECT_EQ(g_bank_names[3], QStringLiteral("Mine"));
            EXPECT_EQ(g_file_name, file);
            EXPECT_EQ(g_doc_modified, 1);
            EXPECT_EQ(form->m_action_cancelled, -1);
        }
        EXPECT_EQ(QFile::exists(path("doc.hmf")), c.written && !qstrcmp(c.written, "doc.hmf"));
        EXPECT_EQ(QFile::exists(path("saved.hmf")), c.written && !qstrcmp(c.written, "saved.hmf"));
        if (c.written) {
            EXPECT_TRUE(
                read_file(path(QLatin1String(c.written))).contains("\"446.00625\",\"PMR\""));
        }
    }
}

// "Save data?" Yes before Open, New or a recent file saves the edits to the
// document's own file, without asking for a name.
TEST_F(FileCommands, YesBeforeClearingSavesToTheOpenFile) {
    put(0, 1, QStringLiteral("145.50000"), QStringLiteral("OTHER"));
    const QString other = save_copy(QStringLiteral("other.hmf"));
    struct Case {
        const char* entry; // the menu path, or "recent" for the first recent-file entry
        const char* question;
    } cases[] = {
        {"File > Open", "This will clear your table."},
        {"File > New", "This will clear your data."},
        {"recent", "This will clear your data."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        gridedit::clear_grid(bank(0));
        put(4, 9, QStringLiteral("446.00625"), QStringLiteral("EDITED"));
        const QString doc = save_copy(QStringLiteral("doc.hmf"));
        g_file_name = doc;
        g_recent_files[0][0] = other;
        form->update_lastfilelist();
        put(4, 9, QStringLiteral("446.10000"), QStringLiteral("EDITED LATER"));
        g_doc_modified = 1;
        {
            ScriptedDialogs dialogs;
            dialogs.expect_message(QLatin1String(c.question), platform::kAnswerYes);
            const bool recent = QLatin1String(c.entry) == QLatin1String("recent");
            if (QLatin1String(c.entry) == QLatin1String("File > Open"))
                dialogs.expect_open_file(other);
            ASSERT_TRUE(form->click_menu(recent ? form->mnu_last[0]
                                                : form->menu_entry(QLatin1String(c.entry))));
        }
        EXPECT_TRUE(read_file(doc).contains("\"446.10000\",\"EDITED LATER\""));
        EXPECT_TRUE(freq(4, 9).isEmpty());
        EXPECT_EQ(g_doc_modified, 0);
    }
}

TEST_F(FileCommands, OpenLoadsTheChosenFileAndListsIt) {
    put(0, 1, QStringLiteral("145.50000"), QStringLiteral("TOWER"));
    const QString file = save_copy(QStringLiteral("tower.hmf"));
    gridedit::clear_grid(bank(0));

    // Unsaved edits and Cancel: nothing changes.
    put(1, 1, QStringLiteral("118.10000"));
    g_doc_modified = 1;
    {
        ScriptedDialogs dialogs;
        dialogs.expect_message(QStringLiteral("This will clear your table."),
                               platform::kAnswerCancel);
        form->mnu_open_Click();
    }
    EXPECT_EQ(freq(1, 1), QStringLiteral("118.10000"));
    EXPECT_EQ(g_doc_modified, 1);

    // No: cleared, then the chosen file is loaded.
    {
        ScriptedDialogs dialogs;
        dialogs.expect_message(QStringLiteral("This will clear your table."), platform::kAnswerNo)
            .expect_open_file(file);
        ASSERT_TRUE(click("File > Open"));
    }
    EXPECT_TRUE(freq(1, 1).isEmpty());
    EXPECT_EQ(freq(0, 1), QStringLiteral("145.50000"));
    EXPECT_EQ(g_file_name, file);
    EXPECT_EQ(caption(), QStringLiteral("Velk DV1 - tower.hmf"));
    EXPECT_EQ(g_recent_files[0][0], file);
    EXPECT_EQ(form->mnu_last[0]->text(), file);
    EXPECT_TRUE(form->mnu_last[0]->isVisible());
    EXPECT_FALSE(form->mnu_last[1]->isVisible());
    EXPECT_EQ(g_doc_modified, 0);

    // A cancelled file dialog leaves an empty document and the list as it was.
    {
        ScriptedDialogs dialogs;
        dialogs.expect_file_cancel(Kind::OpenFile);
        form->mnu_open_Click();
    }
    EXPECT_TRUE(freq(0, 1).isEmpty());
    EXPECT_TRUE(g_file_name.isEmpty());
    EXPECT_EQ(g_recent_files[0][0], file);
}

TEST_F(FileCommands, RecentFileListRules) {
    put(0, 1, QStringLiteral("145.50000"));
    QStringList files;
    for (const char* name : {"a.hmf", "b.hmf", "c.hmf", "d.hmf", "e.hmf"})
        files << save_copy(QLatin1String(name));
    for (const QString& f : files)
        form->laad_file(f);
    // The newest first, four at most.
    EXPECT_EQ(g_recent_files[0][0], files[4]);
    EXPECT_EQ(g_recent_files[0][3], files[1]);
    // A listed file keeps its place; a backup is never listed.
    form->laad_file(files[2]);
    EXPECT_EQ(g_recent_files[0][0], files[4]);
    const QString backup = backup_folder() + QStringLiteral("/backup_01-02-03_01-02-2026.hmf");
    ASSERT_TRUE(QFile::copy(files[0], backup));
    form->laad_file(backup);
    EXPECT_EQ(g_recent_files[0][0], files[4]);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(form->mnu_last[i]->text(), g_recent_files[0][i]);
}

TEST_F(FileCommands, RecentEntryLoadsItsFileAfterNew) {
    put(0, 1, QStringLiteral("145.50000"), QStringLiteral("SAVED"));
    const QString file = save_copy(QStringLiteral("recent.hmf"));
    g_recent_files[0][0] = file;
    g_recent_files[0][1] = path("gone.hmf");
    form->update_lastfilelist();

    // Unsaved edits and Cancel at New's question: the file is not loaded
    // over the edits.
    put(0, 1, QStringLiteral("118.10000"), QStringLiteral("EDITED"));
    g_doc_modified = 1;
    {
        ScriptedDialogs dialogs;
        dialogs.expect_message(QStringLiteral("This will clear your data."),
                               platform::kAnswerCancel);
        form->mnu_last_Click(0);
    }
    EXPECT_EQ(freq(0, 1), QStringLiteral("118.10000"));
    EXPECT_EQ(g_doc_modified, 1);
    EXPECT_EQ(form->m_action_cancelled, 0);

    {
        ScriptedDialogs dialogs;
        dialogs.expect_message(QStringLiteral("This will clear your data."), platform::kAnswerNo);
        form->mnu_last_Click(0);
    }
    EXPECT_EQ(freq(0, 1), QStringLiteral("145.50000"));
    EXPECT_EQ(g_file_name, file);
}

// An entry whose file was renamed or deleted says so and leaves the list;
// the entries after it move up, the document stays as it was.
TEST_F(FileCommands, RecentEntryWhoseFileIsGoneSaysSoAndLeavesTheList) {
    put(0, 1, QStringLiteral("145.50000"), QStringLiteral("KEPT"));
    const QString first = save_copy(QStringLiteral("first.hmf"));
    const QString last = save_copy(QStringLiteral("last.hmf"));
    const QString gone = path(QStringLiteral("gone.hmf"));
    g_recent_files[0] = {first, gone, last, QString()};
    g_recent_files[1] = {QStringLiteral("first.hmf"), QStringLiteral("gone.hmf"),
                         QStringLiteral("last.hmf"), QString()};
    form->update_lastfilelist();
    g_doc_modified = 1;
    {
        ScriptedDialogs dialogs;
        dialogs.expect_message(QStringLiteral("File not found: ") + gone);
        ASSERT_TRUE(form->click_menu(form->mnu_last[1]));
    }
    EXPECT_EQ(g_recent_files[0][0], first);
    EXPECT_EQ(g_recent_files[0][1], last);
    EXPECT_TRUE(g_recent_files[0][2].isEmpty());
    EXPECT_EQ(g_recent_files[1][1], QStringLiteral("last.hmf"));
    EXPECT_EQ(form->mnu_last[1]->text(), last);
    EXPECT_TRUE(form->mnu_last[1]->isVisible());
    EXPECT_FALSE(form->mnu_last[2]->isVisible());
    EXPECT_EQ(freq(0, 1), QStringLiteral("145.50000"));
    EXPECT_EQ(g_doc_modified, 1);
}

// The caption and the recent files stay; the file name is dropped, so that a
// Save cannot overwrite the file that did not load.
TEST_F(FileCommands, FailedLoadKeepsCaptionAndListButDropsTheFileName) {
    write_file(path("broken.hmf"), "first line\r\n[C-BANK],-1,A,1\r\n");
    form->setWindowTitle(QStringLiteral("Velk DV1 - before.hmf"));
    g_file_name = path("before.hmf");
    {
        ScriptedDialogs dialogs;
        dialogs.expect_message(QStringLiteral("File format error"));
        form->laad_file(path("broken.hmf"));
    }
    EXPECT_EQ(form->m_open_failed, -1);
    EXPECT_EQ(caption(), QStringLiteral("Velk DV1 - before.hmf"));
    EXPECT_TRUE(g_recent_files[0][0].isEmpty());
    EXPECT_TRUE(g_file_name.isEmpty());
}

TEST_F(FileCommands, AutoLoad) {
    put(0, 1, QStringLiteral("145.50000"));
    const QString file = save_copy(QStringLiteral("auto.hmf"));
    gridedit::clear_grid(bank(0));
    struct Case {
        const char* name;
        QString option;
        QString caption;
        QString option4;
        QString loaded;
    } cases[] = {
        {"none set", QString(), QStringLiteral("Velk DV1"), QStringLiteral("1"), QString()},
        {"present", file, QStringLiteral("Velk DV1 - auto.hmf"), QStringLiteral("1"),
         QStringLiteral("145.50000")},
        {"missing", path("missing.hmf"), QStringLiteral("Velk DV1: error autoload file not found"),
         QStringLiteral("0"), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gridedit::clear_grid(bank(0));
        g_file_name.clear();
        g_options[4] = QStringLiteral("1");
        g_options[5] = c.option;
        form->Timer5->setEnabled(true);
        form->Timer5->on_timer(); // the tick Form_Load armed
        EXPECT_FALSE(form->Timer5->Enabled());
        EXPECT_EQ(caption(), c.caption);
        EXPECT_EQ(g_options[4], c.option4);
        EXPECT_EQ(freq(0, 1), c.loaded);
        EXPECT_EQ(g_file_name, c.loaded.isEmpty() ? QString() : file);
    }
}

TEST_F(FileCommands, ConvertHpeUnpacksInTheProgram) {
    const QByteArray list = "TargetModel\tBCDx36HP\r\nC-Freq\t\tFIRE\tOff\t154430000\tNFM\r\n";
    const QString hpe = path("favs.HPE");
    write_file(hpe, xor12(gzip(list)));
    {
        ScriptedDialogs dialogs;
        dialogs.expect_open_file(hpe).expect_message(QStringLiteral("Conversion finished."));
        ASSERT_TRUE(click("File > Convert HPE"));
    }
    EXPECT_EQ(read_file(path("favs.hpd")), list);
    EXPECT_EQ(read_file(hpe), xor12(gzip(list))); // the source stays

    // With the HPD importer linked in, Yes imports the list into the open
    // document, which keeps its file.
    QString imported;
    g_tool_windows.hpd_import = [&](const QString& p, frm_editor*) { imported = p; };
    g_file_name = path("mine.hmf");
    {
        ScriptedDialogs dialogs;
        dialogs.expect_open_file(hpe)
            .expect_message(QStringLiteral("exists already. Replace it?"), platform::kAnswerYes)
            .expect_message(QStringLiteral("Select Yes to load HPD file."), platform::kAnswerYes);
        form->mnu_ex_csv_Click(8);
    }
    EXPECT_EQ(imported, path("favs.hpd"));
    EXPECT_EQ(g_file_name, path("mine.hmf"));

    // A damaged file is refused and writes nothing.
    write_file(path("bad.hpe"), xor12(gzip(list).left(20)));
    {
        ScriptedDialogs dialogs;
        dialogs.expect_open_file(path("bad.hpe"))
            .expect_message(QStringLiteral("could not be converted"));
        form->mnu_ex_csv_Click(8);
    }
    EXPECT_FALSE(QFile::exists(path("bad.hpd")));
}

TEST(HpeUnpack, GzipMembersAndDamage) {
    const QByteArray a = "first part ", b = QByteArray(200000, 'z');
    EXPECT_EQ(hpe::gunzip(gzip(a) + gzip(b)).data, a + b); // members in a row
    struct Case {
        const char* name;
        QByteArray bytes;
    } refused[] = {
        {"empty", QByteArray()},
        {"not gzip", QByteArray("plain text that is long enough")},
        {"truncated", gzip(b).left(40)},
        {"trailing garbage", gzip(a) + QByteArray(30, '\x01')},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        const hpe::Unpacked u = hpe::gunzip(c.bytes);
        EXPECT_FALSE(u.ok);
        EXPECT_TRUE(u.data.isEmpty());
        EXPECT_FALSE(u.error.isEmpty());
    }
    EXPECT_EQ(hpe::hpd_path_for(QStringLiteral("/d/x.hpe")), QStringLiteral("/d/x.hpd"));
    EXPECT_EQ(hpe::hpd_path_for(QStringLiteral("/d.hpe/x.HPE")), QStringLiteral("/d.hpe/x.hpd"));
    EXPECT_EQ(hpe::hpd_path_for(QStringLiteral("/d/x")), QStringLiteral("/d/x.hpd"));
}

// Convert HPE works beside the open document: the document's file name and
// the caption stay what they were, whether the dialog is cancelled, the
// conversion fails or it succeeds, so Save keeps writing the data file.
TEST_F(FileCommands, ConvertHpeLeavesTheDocumentsFileAlone) {
    const QString hpe = path("list.HPE");
    write_file(hpe, xor12(gzip("TargetModel\tBCDx36HP\r\n")));
    write_file(path("bad.hpe"), "not packed");
    put(0, 1, QStringLiteral("145.50000"));
    g_file_name = path("mine.hmf");
    g_dialog_file_title = QStringLiteral("mine.hmf");
    form->setWindowTitle(QStringLiteral("Velk DV1 - mine.hmf"));
    {
        ScriptedDialogs dialogs;
        dialogs.expect_file_cancel(Kind::OpenFile);
        form->mnu_ex_csv_Click(8);
        dialogs.expect_open_file(path("bad.hpe"))
            .expect_message(QStringLiteral("could not be converted"));
        form->mnu_ex_csv_Click(8);
        dialogs.expect_open_file(hpe).expect_message(QStringLiteral("Conversion finished."));
        ASSERT_TRUE(click("File > Convert HPE"));
    }
    EXPECT_EQ(g_file_name, path("mine.hmf"));
    EXPECT_EQ(caption(), QStringLiteral("Velk DV1 - mine.hmf"));
    ASSERT_TRUE(click("File > Save"));
    EXPECT_TRUE(QFile::exists(path("mine.hmf")));
    EXPECT_FALSE(QFile::exists(path("list.HPE.hmf")));
}

// An existing list is replaced only when the user says so, and only by a
// whole one: a full disk reports the failure and keeps the old list.
TEST_F(FileCommands, ConvertHpeNeverLosesAnExistingList) {
    const QByteArray list = "TargetModel\tBCDx36HP\r\n" + QByteArray(4096, 'F') + "\r\n";
    const QString hpe = path("favs.hpe");
    write_file(hpe, xor12(gzip(list)));
    write_file(path("favs.hpd"), "the user's own list");
    {
        ScriptedDialogs dialogs;
        dialogs.expect_open_file(hpe).expect_message(QStringLiteral("favs.hpd exists already"),
                                                     platform::kAnswerNo);
        form->mnu_ex_csv_Click(8);
    }
    EXPECT_EQ(read_file(path("favs.hpd")), "the user's own list");

    {
        testing_support::FullDisk full;
        ASSERT_TRUE(full.active());
        ScriptedDialogs dialogs;
        dialogs.expect_open_file(hpe)
            .expect_message(QStringLiteral("exists already"), platform::kAnswerYes)
            .expect_message(QStringLiteral("could not be converted"));
        form->mnu_ex_csv_Click(8);
    }
    EXPECT_EQ(read_file(path("favs.hpd")), "the user's own list");
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("favs*")}, QDir::Files),
              (QStringList{"favs.hpd", "favs.hpe"}));
}

// A file far larger than any favourites list is refused before it is read.
TEST_F(FileCommands, ConvertHpeRefusesAHugeFileUnread) {
    const QString hpe = path("huge.hpe");
    {
        QFile f(hpe);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(xor12(gzip("x")));
        ASSERT_TRUE(f.resize(1LL << 30)); // sparse: nothing is written
    }
    QString error;
    EXPECT_FALSE(hpe::convert_hpe_file(hpe, path("huge.hpd"), &error));
    EXPECT_TRUE(error.contains(QLatin1String("larger than 16 MB"))) << error.toStdString();
    EXPECT_FALSE(QFile::exists(path("huge.hpd")));
}

// The unpacker takes its input by parts, so no length is cut to its 32-bit
// count; parts of any size give the same list.
TEST(HpeUnpack, InputGoesInByParts) {
    QByteArray list;
    for (int i = 0; i < 3000; ++i)
        list += "C-Freq\t\tTAG" + QByteArray::number(i) + "\tOff\t154430000\tNFM\r\n";
    const QByteArray packed = gzip(list) + gzip("second member");
    for (qint64 part : {qint64(1), qint64(7), qint64(4096), hpe::kUnpackPart}) {
        SCOPED_TRACE(part);
        const hpe::Unpacked u = hpe::gunzip(packed, part);
        ASSERT_TRUE(u.ok) << u.error.toStdString();
        EXPECT_EQ(u.data, list + "second member");
        EXPECT_FALSE(hpe::gunzip(packed.chopped(3), part).ok);
    }
}

// A data file opens whatever the case of its ".hmf", and Save writes it back
// under the name it was opened with: never a second file beside it.
TEST_F(FileCommands, AnyCaseOfTheExtensionOpensAndSavesInPlace) {
    put(0, 1, QStringLiteral("145.50000"), QStringLiteral("TOWER"));
    const QString saved = save_copy(QStringLiteral("golden.hmf"));
    for (const char* name : {"Golden.Hmf", "UPPER.hMF"}) {
        SCOPED_TRACE(name);
        const QString file = path(QLatin1String(name));
        QFile::remove(file);
        ASSERT_TRUE(QFile::copy(saved, file));
        gridedit::clear_grid(bank(0));
        g_recent_files = {};
        g_file_name = file;
        form->laad_file(file);
        EXPECT_EQ(form->m_open_failed, 0);
        EXPECT_EQ(freq(0, 1), QStringLiteral("145.50000"));
        EXPECT_EQ(caption(), QStringLiteral("Velk DV1 - ") + QLatin1String(name));
        EXPECT_EQ(g_recent_files[0][0], file);

        put(0, 2, QStringLiteral("146.50000"));
        g_doc_modified = 1;
        ASSERT_TRUE(click("File > Save"));
        EXPECT_EQ(g_file_name, file);
        EXPECT_TRUE(read_file(file).contains("146.50000"));
        const QString base = QFileInfo(file).completeBaseName();
        EXPECT_EQ(QDir(dir.path())
                      .entryList({base + QStringLiteral(".*")}, QDir::Files | QDir::CaseSensitive),
                  QStringList{QLatin1String(name)});
    }
}
