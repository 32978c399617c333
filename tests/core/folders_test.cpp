/*
 * Tests the recent-files list, the file-name helpers, the SEARCH.TXT range loader, the bandplan
 * probe, the special-folder helpers and open_manual. The RecentFiles fixture clears g_recent_files
 * before and after each test. The SearchTxt fixture points g_data_folder at a temporary folder,
 * plants a stale cell so a load has to clear old rows, and restores the folder afterwards. The
 * folder tests work inside QTemporaryDir, and the dialog and shell calls go through scripted
 * dialogs and recorded shell requests.
 */
#include "core/manual.h"
#include "core/model_state.h"
#include "core/recent_files.h"
#include "core/search_txt.h"
#include "core/specialfolders.h"
#include "mainwindow/main_state.h"
#include "platform/special_folders.h"
#include "platform/text_file.h"
#include "support/scripted_dialogs.h"
#include "support/test_app.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using testing_support::ScriptedDialogs;
using testing_support::ShellRecorder;

namespace {

// ASSERT_TRUE in a void helper returns only from the helper, so the calling test goes on even if
// the file could not be opened.
void write_bytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// --- recent files -------------------------------------------------------

class RecentFiles : public ::testing::Test {
protected:
    // Column 0 holds full paths and column 1 holds the file names, as the first test shows.
    void SetUp() override {
        for (auto& column : g_recent_files)
            for (QString& entry : column)
                entry.clear();
    }
    void TearDown() override { SetUp(); }
    // Every slot of column 0 is added, empty or not, so the four-item comparisons also pin the
    // list at four slots.
    static QStringList paths() {
        QStringList list;
        for (const QString& p : g_recent_files[0])
            list << p;
        return list;
    }
};

// The newest path goes first. The fifth push drops "a.hmf", the oldest, and column 1 shifts in
// step with column 0.
TEST_F(RecentFiles, NewPathGoesOnTopAndTheFifthPushesTheOldestOut) {
    for (const char* p : {"/d/a.hmf", "/d/b.hmf", "/d/c.hmf", "/d/d.hmf"})
        algmeen::add_recent_file(p);
    EXPECT_EQ(paths(), QStringList({"/d/d.hmf", "/d/c.hmf", "/d/b.hmf", "/d/a.hmf"}));
    algmeen::add_recent_file("/d/e.hmf");
    EXPECT_EQ(paths(), QStringList({"/d/e.hmf", "/d/d.hmf", "/d/c.hmf", "/d/b.hmf"}));
    EXPECT_EQ(g_recent_files[1][0], "e.hmf");
    EXPECT_EQ(g_recent_files[1][3], "b.hmf");
}

// A path already in the list, paths inside a Backup folder written with either kind of slash, and
// an empty path all leave the list unchanged.
TEST_F(RecentFiles, ListedPathBackupCopyAndEmptyPathChangeNothing) {
    for (const char* p : {"/d/a.hmf", "/d/b.hmf", "/d/c.hmf", "/d/d.hmf"})
        algmeen::add_recent_file(p);
    const QStringList before = paths();
    for (const char* p :
         {"/d/b.hmf", "/home/u/Backup/backup_2024.hmf", "C:\\Data\\Backup\\backup_1.hmf", ""})
        algmeen::add_recent_file(p);
    EXPECT_EQ(paths(), before);
    // The comparison is exact: another case is another path.
    algmeen::add_recent_file("/d/B.hmf");
    EXPECT_EQ(paths().first(), "/d/B.hmf");
}

// The result is the text after the last slash or backslash. A trailing separator, or a bare name
// with no separator at all, gives "".
TEST(FileNames, FileNameOfPath) {
    const std::pair<QString, QString> cases[] = {
        {"C:\\data\\mine.hmf", "mine.hmf"},
        {"/home/u/mine.hmf", "mine.hmf"},
        {"/home/u/", ""},
        {"C:\\data\\", ""},
        {"mine.hmf", ""},
        {"", ""},
        {"a\\b/c", "c"},
    };
    for (const auto& [path, name] : cases)
        EXPECT_EQ(algmeen::file_name_of_path(path), name) << path.toStdString();
}

// A dot becomes an underscore, and dropped characters leave their neighbours in place, so " / "
// becomes two blanks. Non-ASCII characters such as "é" and "€" are dropped, while the punctuation
// in the last-but-one case is kept.
TEST(FileNames, CleanFileName) {
    const std::pair<QString, QString> cases[] = {
        {"Bank 1.5 / Air", "Bank 1_5  Air"},
        {"a\"b*c/d:e<f=g>h?i@j\\k^l`m", "abcdefghijklm"},
        {"tab\there\r\n", "tabhere"},
        {"x{y|z}~", "xyz"},
        {QString::fromUtf8("Café €"), "Caf "},
        {"keep-_()[]!#$%&'+,;", "keep-_()[]!#$%&'+,;"},
        {"", ""},
    };
    for (const auto& [text, clean] : cases)
        EXPECT_EQ(algmeen::clean_file_name(text), clean) << text.toStdString();
}

// --- search ranges ------------------------------------------------------

class SearchTxt : public ::testing::Test {
protected:
    // The stale text sits in field 0 of row 7, so each test also shows whether a load clears rows
    // it does not write.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        saved_folder = g_data_folder;
        g_data_folder = dir.path();
        g_search_file_ranges[0][7] = "stale";
    }
    void TearDown() override {
        g_data_folder = saved_folder;
        for (auto& field : g_search_file_ranges)
            for (QString& cell : field)
                cell.clear();
    }
    // A row counts once if any of its 7 fields is non-empty. Rows 0 to 250 are scanned.
    static int stored_rows() {
        int rows = 0;
        for (std::size_t r = 0; r < 251; ++r)
            for (std::size_t f = 0; f < 7; ++f)
                if (!g_search_file_ranges[f][r].isEmpty()) {
                    ++rows;
                    break;
                }
        return rows;
    }
    static QStringList row(std::size_t r) {
        QStringList fields;
        for (std::size_t f = 0; f < 7; ++f)
            fields << g_search_file_ranges[f][r];
        return fields;
    }
    QTemporaryDir dir;
    QString saved_folder;
};

// Row 0 is never used, and the blank line is skipped, so the five ranges fill rows 1 to 5.
// Frequencies are padded to the fixed form, modes are upper-cased with "nfm" becoming "FM", and an
// empty step becomes "5". A missing tag is the name cut to 12 characters. The line ending in a
// bare \n is still read, and its lone 0x80 byte comes back as €.
TEST_F(SearchTxt, ReadsRangesAfterThreeHeaderLines) {
    write_bytes(dir.filePath("SEARCH.TXT"), "header 1\r\nheader 2\r\nheader 3\r\n"
                                            "108,137,am,8.33,Airband civil and military,Air,5\r\n"
                                            "156.025,162.025,nfm,,Marine VHF band\r\n"
                                            "87.5,108,wfm,100,FM broadcast,FM bc\r\n"
                                            "\r\n"
                                            "380,400,tetra,12.5,,,\r\n"
                                            "1.8,30,usb,1,Short wave \x80 bands\n");
    algmeen::load_search_txt();
    EXPECT_EQ(stored_rows(), 5);
    EXPECT_EQ(row(0), QStringList(7));
    EXPECT_EQ(row(1), QStringList({"0108.0000", "0137.0000", "AM", "8.33",
                                   "Airband civil and military", "Air", "5"}));
    EXPECT_EQ(row(2), QStringList({"0156.0250", "0162.0250", "FM", "5", "Marine VHF band",
                                   "Marine VHF b", ""}));
    EXPECT_EQ(row(3),
              QStringList({"0087.5000", "0108.0000", "WFM", "100", "FM broadcast", "FM bc", ""}));
    // The blank line is no range.
    EXPECT_EQ(row(4), QStringList({"0380.0000", "0400.0000", "TETRA", "12.5", "", "", ""}));
    EXPECT_EQ(row(5)[4], QString::fromUtf8("Short wave € bands"));
}

TEST_F(SearchTxt, FoundWhateverTheCaseOfItsName) {
    write_bytes(dir.filePath("search.txt"), "h\nh\nh\n118,137,AM,25,Air\n");
    algmeen::load_search_txt();
    EXPECT_EQ(row(1)[0], "0118.0000");
}

// A missing file, an empty file, and files with only the three header lines (with or without a
// final line break) or fewer all leave zero rows, and each clears the planted stale cell.
TEST_F(SearchTxt, MissingOrShortFileLeavesTheTableEmpty) {
    algmeen::load_search_txt();
    EXPECT_EQ(stored_rows(), 0);
    for (const QByteArray& content : {QByteArray(), QByteArray("h1\r\nh2\r\nh3\r\n"),
                                      QByteArray("h1\r\nh2\r\nh3"), QByteArray("h1\nh2\n")}) {
        g_search_file_ranges[0][7] = "stale";
        write_bytes(dir.filePath("SEARCH.TXT"), content);
        algmeen::load_search_txt();
        EXPECT_EQ(stored_rows(), 0) << content.toStdString();
    }
    // A name that cannot be read as a file stores no range either.
    QFile::remove(dir.filePath("SEARCH.TXT"));
    ASSERT_TRUE(QDir(dir.path()).mkdir("SEARCH.TXT"));
    g_search_file_ranges[0][7] = "stale";
    algmeen::load_search_txt();
    EXPECT_EQ(stored_rows(), 0);
}

TEST_F(SearchTxt, RangesBeyondTheTwoHundredFiftiethAreDropped) {
    QByteArray content = "h\r\nh\r\nh\r\n";
    for (int i = 1; i <= 260; ++i)
        content += QByteArray::number(100 + i) + ",200,FM,5,R" + QByteArray::number(i) + "\r\n";
    write_bytes(dir.filePath("SEARCH.TXT"), content);
    algmeen::load_search_txt();
    EXPECT_EQ(stored_rows(), 250);
    EXPECT_EQ(row(250)[0], "0350.0000");
    EXPECT_EQ(row(250)[4], "R250");
}

// The probe runs once with no file and once with one. Afterwards the folder holds only
// bandplan.dat, so the probe neither creates nor removes files.
TEST_F(SearchTxt, BandplanProbeLeavesNoTrace) {
    algmeen::probe_bandplan_file();
    write_bytes(dir.filePath("bandplan.dat"), "x");
    algmeen::probe_bandplan_file();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"bandplan.dat"}));
}

// --- folders ------------------------------------------------------------

TEST(Folders, SpecialFolderNumbers) {
    // 5, 26 and 38 map to the documents, application data and program files folders. Any other
    // number, such as 999, gives "".
    EXPECT_EQ(specialfolders::get_special_folder(5), platform::documents_folder());
    EXPECT_EQ(specialfolders::get_special_folder(26), platform::app_data_folder());
    EXPECT_EQ(specialfolders::get_special_folder(38), platform::program_files_folder());
    EXPECT_TRUE(specialfolders::get_special_folder(5).startsWith(testing_support::test_home()));
    EXPECT_EQ(specialfolders::get_special_folder(999), "");
}

// Directories, missing paths and the empty path all count as not existing.
TEST(Folders, FileExistsOnlyForFiles) {
    QTemporaryDir dir;
    write_bytes(dir.filePath("7z"), "x");
    EXPECT_TRUE(specialfolders::file_exists(dir.filePath("7z")));
    EXPECT_FALSE(specialfolders::file_exists(dir.path()));
    EXPECT_FALSE(specialfolders::file_exists(dir.filePath("missing")));
    EXPECT_FALSE(specialfolders::file_exists(""));
}

TEST(Folders, MakeFolderPathCreatesEveryMissingLevel) {
    QTemporaryDir dir;
    const QString deep = dir.path() + "/a/b/c";
    EXPECT_TRUE(specialfolders::make_folder_path(deep));
    EXPECT_TRUE(QDir(deep).exists());
    // Already there, and a path written with backslashes.
    EXPECT_TRUE(specialfolders::make_folder_path(deep));
    EXPECT_TRUE(specialfolders::make_folder_path(dir.path() + "\\x\\y"));
    EXPECT_TRUE(QDir(dir.path() + "/x/y").exists());
    // A file of that name counts as there; a file in the way is an error.
    write_bytes(dir.filePath("file"), "x");
    // A plain file where the path ends counts as success, but a file in the middle of the path
    // makes creation fail.
    EXPECT_TRUE(specialfolders::make_folder_path(dir.filePath("file")));
    EXPECT_FALSE(specialfolders::make_folder_path(dir.filePath("file") + "/sub"));
}

// The tree holds hidden entries, a read-only file, a directory without write permission and a
// symbolic link to the folder above it. The link is removed without being followed. A second call
// on the now-missing root still returns true.
TEST(Folders, DeleteFolderTreeRemovesEverything) {
    QTemporaryDir dir;
    const QString root = dir.path() + "/temp";
    ASSERT_TRUE(QDir().mkpath(root + "/sub/.hidden_dir"));
    write_bytes(root + "/a.tmp", "x");
    write_bytes(root + "/.hidden", "x");
    write_bytes(root + "/sub/.hidden_dir/deep.txt", "x");
    write_bytes(root + "/sub/readonly.txt", "x");
    QFile::setPermissions(root + "/sub/readonly.txt", QFile::ReadOwner);
    QFile::setPermissions(root + "/sub/.hidden_dir", QFile::ReadOwner | QFile::ExeOwner);
    ASSERT_TRUE(QFile::link(dir.path(), root + "/link_to_outside"));

    EXPECT_TRUE(specialfolders::delete_folder_tree(root));
    EXPECT_FALSE(QFileInfo::exists(root));
    // What the link pointed at is not touched.
    EXPECT_TRUE(QDir(dir.path()).exists());
    EXPECT_TRUE(specialfolders::delete_folder_tree(root));
}

// The scripted answers are used in order: a folder, then a cancel that gives "", then "/start/x".
// browse_for_folder_from passes its start folder as init_dir and stores it in
// g_browse_start_folder with a trailing NUL character. browse_callback returns 0, and
// procedure_address returns its argument.
TEST(Folders, BrowseForFolderAsksTheResponder) {
    ScriptedDialogs dialogs;
    dialogs.expect_folder("/home/u/data").expect_folder_cancel().expect_folder("/start/x");
    EXPECT_EQ(specialfolders::browse_for_folder(nullptr, "Choose a folder:", 2), "/home/u/data");
    EXPECT_EQ(dialogs.asked().at(0).prompt, "Choose a folder:");
    EXPECT_EQ(specialfolders::browse_for_folder(nullptr, "Choose a folder:", 0), "");
    EXPECT_EQ(specialfolders::browse_for_folder_from(nullptr, "/start", "Pick", true, true),
              "/start/x");
    EXPECT_EQ(dialogs.asked().at(2).init_dir, "/start");
    EXPECT_EQ(g_browse_start_folder, QString("/start") + QChar(0));
    EXPECT_EQ(specialfolders::browse_callback(nullptr, 1, QString(), 0), 0);
    EXPECT_EQ(specialfolders::procedure_address(1234), 1234);
}

// --- manual -------------------------------------------------------------

TEST(Manual, OpensTheModelsPdfInTheProgramFolder) {
    // g_model_code is restored at the end. Each model maps to its own PDF name inside the program
    // folder.
    const int saved = g_model_code;
    const std::pair<int, QString> cases[] = {
        {101, "velkdv1.pdf"},     {75, "velk125_75.pdf"}, {1031, "velk30.pdf"},
        {8200, "velk8200v2.pdf"}, {1020, "velkicom.pdf"},
    };
    for (const auto& [model, file] : cases) {
        g_model_code = model;
        // The PDF is not installed beside the test program, so the request is
        // recorded but never handed on, and the user is told.
        const int before = platform::shell_request_count();
        {
            ScriptedDialogs dialogs;
            dialogs.expect_message(
                "The software manual is not installed: " + platform::program_folder() + "/" + file);
            algmeen::open_manual();
        }
        ASSERT_EQ(platform::shell_request_count(), before + 1);
        EXPECT_EQ(platform::last_shell_request().kind, platform::ShellRequest::Kind::OpenDocument);
        EXPECT_EQ(platform::last_shell_request().target, platform::program_folder() + "/" + file);
    }
    // For 5001 no shell request is made, and only the "not available" message is shown.
    g_model_code = 5001;
    {
        ScriptedDialogs dialogs;
        dialogs.expect_message("Sorry this manual is not available yet.");
        const int before = platform::shell_request_count();
        algmeen::open_manual();
        EXPECT_EQ(platform::shell_request_count(), before);
    }
    g_model_code = saved;
}

} // namespace
