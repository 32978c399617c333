// Backups (names, the eleven-tick rule, empty banks, the modified mark) and
// the closing of the main window (the save question, the exit backup, the
// full backup folder, the stored settings).

#include "editor_fixture.h"

#include "core/bas_registry.h"
#include "platform/timer.h"

#include <QAction>
#include <QCloseEvent>
#include <QDeadlineTimer>
#include <QTest>

namespace {

using testing_support::ScriptedDialogs;
using Kind = ScriptedDialogs::Kind;

// Reads a stored setting under `section`, where the empty default is the section that holds the
// window settings; the checks compare the result with QString() wherever nothing should be stored.
QString setting(const char* name, const char* section = "") {
    return basRegistry::get_setting(QLatin1String(name), QString(), QLatin1String(section));
}

// Creates an empty file, or empties an existing one. The result of open is not checked, so a path
// that cannot be opened leaves no trace.
void touch(const QString& path) {
    QFile f(path);
    f.open(QIODevice::WriteOnly);
}

} // namespace

class Backups : public EditorTest {
protected:
    // Drives the backup timer's handler directly, once per count, so a test can step through
    // minutes without waiting for the 60000 ms interval.
    void tick(int n) {
        for (int i = 0; i < n; ++i)
            form->Timer6->on_timer();
    }
    // Runs the close handling as closing the window does; true when the
    // program may close.
    bool query_unload() {
        bool cancel = false;
        // Form_QueryUnload sets `cancel` to keep the program open; the value is flipped so the
        // helper reads as "may close".
        form->Form_QueryUnload(cancel, 0);
        return !cancel;
    }
};

// The name is backup_HH-MM-SS_MM-DD-YYYY.hmf, with every field zero-padded. For example, 14:05:09
// on 11 December 2026 gives backup_14-05-09_12-11-2026.hmf, and midnight on 2 January gives
// 00-00-00 and 01-02-2027.
TEST(BackupNames, TimeAndDateWithLeadingZeros) {
    struct Case {
        QDateTime when;
        const char* name;
    } cases[] = {
        {QDateTime(QDate(2026, 12, 11), QTime(14, 5, 9)), "backup_14-05-09_12-11-2026.hmf"},
        {QDateTime(QDate(2027, 1, 2), QTime(0, 0, 0)), "backup_00-00-00_01-02-2027.hmf"},
        {QDateTime(QDate(2026, 7, 31), QTime(23, 59, 59)), "backup_23-59-59_07-31-2026.hmf"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(backups::backup_file_name(c.when), QLatin1String(c.name));
}

TEST_F(Backups, TimedBackupEveryEleventhTickWhileABankHoldsData) {
    // Every bank empty: no timed backup however long the program runs.
    tick(33);
    EXPECT_TRUE(backups_written().isEmpty());

    // Bank 39 gets data, and the counter is zeroed so that the next eleven ticks end on a deciding
    // tick.
    put(39, 50, QStringLiteral("145.50000"));
    g_doc_modified = 1;
    form->m_backup_ticks = 0;
    tick(10);
    EXPECT_TRUE(backups_written().isEmpty());
    tick(1);
    // The eleventh tick writes the backup. Its name is the first case of BackupNames, so the
    // fixture's clock stands at 14:05:09 on 11 December 2026.
    EXPECT_EQ(backups_written(), QStringList{"backup_14-05-09_12-11-2026.hmf"});
    EXPECT_EQ(g_doc_modified, 1); // a backup is not a save
    // The count starts again after each backup, so the next one needs another eleven ticks.
    EXPECT_EQ(form->m_backup_ticks, 0);

    // Moving the clock 660 s, or eleven minutes, ahead gives the next backup a name of its own.
    // With the same name, the file would be written over and the count of files would stay at 1.
    backups::g_backup_clock = [] { return fixed_time().addSecs(660); };
    tick(10);
    EXPECT_EQ(backups_written().size(), 1);
    tick(1);
    EXPECT_EQ(backups_written().size(), 2);

    // A deciding tick that finds no data starts the count again.
    gridedit::clear_grid(bank(39));
    backups::g_backup_clock = [] { return fixed_time().addSecs(1320); };
    tick(11);
    put(0, 1, QStringLiteral("118.10000"));
    tick(10);
    EXPECT_EQ(backups_written().size(), 2);
    tick(1);
    EXPECT_EQ(backups_written().size(), 3);

    // The family members without timed backups.
    for (int model : {1030, 1031, 5001}) {
        g_model_code = model;
        form->m_backup_ticks = 0;
        backups::g_backup_clock = [model] { return fixed_time().addSecs(model); };
        tick(22);
        EXPECT_EQ(backups_written().size(), 3) << model;
    }
}

TEST_F(Backups, BackupTimerRunsTheTickEveryMinute) {
    EXPECT_EQ(form->Timer6->Interval(), 60000);
    put(0, 1, QStringLiteral("145.50000"));
    const double factor = platform::clock_factor();
    // At a factor of 0.0005, the 60000 ms interval becomes 30 ms, so the eleven ticks take about a
    // third of a second. The 20 s deadline below only bounds a hang.
    platform::set_clock_factor(0.0005); // a minute passes in 30 ms
    form->Timer6->setEnabled(true);
    const QDeadlineTimer deadline(20000);
    while (backups_written().isEmpty() && !deadline.hasExpired())
        QTest::qWait(10);
    form->Timer6->setEnabled(false);
    // The factor is restored before the checks, so a failed expectation still leaves the normal
    // clock for later tests.
    platform::set_clock_factor(factor);
    EXPECT_EQ(backups_written(), QStringList{"backup_14-05-09_12-11-2026.hmf"});
}

TEST_F(Backups, BackupOnRequestOnlyWithData) {
    // With every bank empty, a backup on request writes nothing.
    form->save_backup();
    EXPECT_TRUE(backups_written().isEmpty());
    put(5, 3, QStringLiteral("145.50000"));
    form->save_backup();
    EXPECT_EQ(backups_written().size(), 1);
}

TEST_F(Backups, ClosingWithUnsavedData) {
    struct Case {
        const char* name;
        int answer;
        int save; // after Yes: 1 saved, 0 dialog cancelled, -1 write fails
        bool closes;
    } cases[] = {
        {"cancel", platform::kAnswerCancel, 0, false},
        {"no", platform::kAnswerNo, 0, true},
        {"yes, saved", platform::kAnswerYes, 1, true},
        {"yes, dialog cancelled", platform::kAnswerYes, 0, false},
        {"yes, write fails", platform::kAnswerYes, -1, false},
    };
    // A plain file named "a_file" makes path("a_file/x.hmf") a file inside a file. The write in
    // the -1 case then fails.
    touch(path("a_file"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts without a backup folder, so backups_written counts only what this case
        // wrote.
        QDir(backup_folder()).removeRecursively();
        // The top of the stored file list is blanked, so the check at the end sees only what this
        // close stored.
        basRegistry::save_setting(QStringLiteral("lastfiles0"), QString(), QStringLiteral("files"));
        g_closing = 0;
        g_recent_files[0][0] = path("listed.hmf");
        put(0, 1, QStringLiteral("145.50000"));
        g_doc_modified = 1;
        // With a document file name set, Yes saves straight to it without a Save dialog, which is
        // why the -1 case scripts no file dialog. An empty name makes Yes ask for a name.
        g_file_name = c.save == -1 ? path("a_file/x.hmf") : QString();
        {
            ScriptedDialogs dialogs;
            dialogs.expect_message(QStringLiteral("Data is not saved, Save now?"), c.answer);
            if (c.save == 1) dialogs.expect_save_file(path("closing.hmf"));
            if (c.save == 0 && c.answer == platform::kAnswerYes)
                dialogs.expect_file_cancel(Kind::SaveFile);
            if (c.save == -1) dialogs.expect_message(QStringLiteral("could not be saved"));
            EXPECT_EQ(query_unload(), c.closes);
        }
        EXPECT_EQ(g_closing, c.closes ? 1 : 0);
        // A close that goes through writes exactly one exit backup. A cancelled close writes none.
        EXPECT_EQ(backups_written().size(), c.closes ? 1 : 0);
        // A save at closing puts its file at the top of the stored list.
        const QString top = c.save == 1 ? path("closing.hmf") : path("listed.hmf");
        // Settings are stored only when the program closes. Otherwise the blank from the start of
        // the loop is still there.
        EXPECT_EQ(setting("lastfiles0", "files"), c.closes ? top : QString());
        if (c.save == 1) {
            EXPECT_TRUE(QFile::exists(path("closing.hmf")));
        }
    }
}

TEST_F(Backups, ClosingThroughTheWindowAsksFirst) {
    form->show();
    g_doc_modified = 1;
    {
        ScriptedDialogs dialogs;
        dialogs.expect_message(QStringLiteral("Data is not saved"), platform::kAnswerCancel);
        // close() runs the same query as query_unload, and Cancel refuses the close event, so the
        // window stays shown.
        EXPECT_FALSE(form->close());
    }
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(backups_written().isEmpty());
}

// File > Exit, "Save now?" Yes, then Cancel in the Save dialog: the user
// asked for the data to be saved, so the program stays with the edits.
TEST_F(Backups, ExitWhoseSaveIsCancelledKeepsTheProgramAndTheEdits) {
    form->show();
    put(2, 4, QStringLiteral("145.50000"), QStringLiteral("UNSAVED"));
    g_doc_modified = 1;
    {
        ScriptedDialogs dialogs;
        dialogs.expect_message(QStringLiteral("Data is not saved, Save now?"), platform::kAnswerYes)
            .expect_file_cancel(Kind::SaveFile);
        // Yes followed by Cancel in the Save dialog ends the exit as a whole. The program keeps
        // running, no backup is written and the modified mark stays set.
        ASSERT_TRUE(form->click_menu(form->menu_entry(QStringLiteral("File > Exit"))));
    }
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(g_closing, 0);
    // The value put into bank 2, row 4, is still in column 1 of that bank's grid.
    EXPECT_EQ(form->convgrid[2]->TextMatrix(4, 1), QStringLiteral("145.50000"));
    EXPECT_EQ(g_doc_modified, 1);
    EXPECT_TRUE(backups_written().isEmpty());
}

TEST_F(Backups, FullBackupFolderDeletesOnlyTheOldestBackups) {
    struct Case {
        const char* name;
        int backups;
        int answer; // 0: no question
        int left;   // backups left before the exit backup is added
    } cases[] = {
        {"at the limit", 2000, 0, 2000},
        {"over the limit, no", 2001, platform::kAnswerNo, 2001},
        {"over the limit, yes", 2001, platform::kAnswerYes, backups::kBackupsKept},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(backup_folder()).removeRecursively();
        QDir().mkpath(backup_folder());
        // One backup a minute, the newest at 10:00 on 1 March 2026.
        const QDateTime newest(QDate(2026, 3, 1), QTime(10, 0, 0));
        // The names are spaced one minute apart, going back from `newest`. Each name is therefore
        // distinct, and their age order is known for the checks on which survive.
        for (int i = 0; i < c.backups; ++i)
            touch(backup_folder() + QLatin1Char('/') +
                  backups::backup_file_name(newest.addSecs(-60 * i)));
        // Files that are not named as backups must survive any cleanup, and count_backups must not
        // count them.
        touch(backup_folder() + QStringLiteral("/my own.hmf"));
        touch(backup_folder() + QStringLiteral("/notes.txt"));
        {
            ScriptedDialogs dialogs;
            if (c.answer) dialogs.expect_message(QStringLiteral("backup folder is full"), c.answer);
            // Whatever the answer to the full-folder question, the close goes through.
            EXPECT_TRUE(query_unload());
        }
        const QDir folder(backup_folder());
        EXPECT_TRUE(folder.exists(QStringLiteral("my own.hmf")));
        EXPECT_TRUE(folder.exists(QStringLiteral("notes.txt")));
        // The exit backup carries the fixture's December time, so it is newer than every planted
        // file.
        EXPECT_TRUE(folder.exists(backups::backup_file_name(fixed_time())));
        // The count is the backups left plus the exit backup. At the limit, 2000 planted files
        // give 2001, which shows the two other files are not counted.
        EXPECT_EQ(backups::count_backups(backup_folder()), c.left + 1);
        // What is left are the newest.
        EXPECT_TRUE(folder.exists(backups::backup_file_name(newest)));
        // After Yes, exactly the kBackupsKept newest planted backups remain. The one at that
        // index, the oldest kept plus one minute back, is gone.
        if (c.left == backups::kBackupsKept) {
            EXPECT_TRUE(
                folder.exists(backups::backup_file_name(newest.addSecs(-60 * (c.left - 1)))));
            EXPECT_FALSE(folder.exists(backups::backup_file_name(newest.addSecs(-60 * c.left))));
        }
    }
}

TEST_F(Backups, ClosingStoresTheSettings) {
    form->mnu_about[3]->setChecked(false);
    form->mnu_browser[0]->setChecked(true);
    form->mnu_browser[3]->setChecked(false);
    // A browser width of 100 ends up stored, and held in the global, as 250.
    g_browser_width = 100;
    g_sub_model = 1;
    g_options[1] = QStringLiteral("1");
    g_options[4] = QStringLiteral("0");
    g_options[50] = QStringLiteral("last");
    g_recent_files[0][2] = path("third.hmf");
    // An 800 by 600 window is stored as 12000 by 9000, which is 15 times each pixel size.
    form->setGeometry(30, 40, 800, 600);
    bank(0)->setColWidth(2, 2400);
    ASSERT_TRUE(query_unload());

    struct Expect {
        const char* name;
        const char* section;
        QString value;
    } stored[] = {
        {"checkupdates", "", QStringLiteral("False")},
        {"browser_show", "", QStringLiteral("True")},
        {"dark_theme", "", QStringLiteral("False")},
        {"browser_left", "", QStringLiteral("250")},
        {"wstate", "", QStringLiteral("0")},
        {"wwidth", "", QStringLiteral("12000")},
        {"wheight", "", QStringLiteral("9000")},
        {"sub_model", "com", QStringLiteral("1")},
        {"optie1", "options", QStringLiteral("1")},
        {"optie4", "options", QStringLiteral("0")},
        {"optie50", "options", QStringLiteral("last")},
        {"lastfiles0", "files", QString()},
        {"lastfiles2", "files", path("third.hmf")},
        {"ccol_width2", "colwidth", QStringLiteral("2400")},
    };
    // Each setting is read from its own section, and a mismatch names the setting.
    for (const Expect& e : stored)
        EXPECT_EQ(setting(e.name, e.section), e.value) << e.name;
    EXPECT_EQ(g_browser_width, 250);
}

TEST_F(Backups, ClosingStoresTheWindowState) {
    struct Case {
        Qt::WindowState state;
        const char* stored;
    } cases[] = {
        {Qt::WindowNoState, "0"},
        {Qt::WindowMinimized, "1"},
        {Qt::WindowMaximized, "2"},
    };
    for (const Case& c : cases) {
        // The window is first returned to the normal state with a known geometry. Each case then
        // starts from the same 800 by 600 placement.
        form->setWindowState(Qt::WindowNoState);
        form->setGeometry(30, 40, 800, 600);
        form->setWindowState(c.state);
        ASSERT_TRUE(query_unload());
        EXPECT_EQ(setting("wstate"), QLatin1String(c.stored));
        // A minimised window stores the place it comes back to.
        if (c.state != Qt::WindowMaximized) {
            // For both the normal and the minimised window, the stored size is the 800 by 600
            // placement, that is, 12000 by 9000.
            EXPECT_EQ(setting("wwidth"), QStringLiteral("12000")) << c.stored;
            EXPECT_EQ(setting("wheight"), QStringLiteral("9000")) << c.stored;
        }
    }
}

// The data folder is where the file dialogs open, so the user's own files
// live there: closing deletes another model's transfer logs only when that
// model is the one running.
TEST_F(Backups, ClosingKeepsTheUsersFilesInTheDataFolder) {
    // Each of these names is created in the data folder. All of them must still exist after a
    // close under the fixture's model.
    const QStringList names = {"2601 notes.txt", "260.txt", "vcsendlog.txt", "other.txt"};
    for (const QString& name : names)
        touch(g_data_folder + u'/' + name);
    ASSERT_TRUE(query_unload());
    for (const QString& name : names)
        EXPECT_TRUE(QFile::exists(g_data_folder + u'/' + name)) << name.toStdString();
}
