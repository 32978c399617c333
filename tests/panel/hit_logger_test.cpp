/*
 * Tests frm_vfo_log, the hit-log window, through the LoggerTest fixture and its simulated
 * receiver. Rows reach the window through addlijn(line, flag). A flag of 0 counts the hit and
 * fills in its count in the caller's line; -1 adds an uncounted sub row. Each row goes to both
 * loggrid and log_store, and also to an appended CSV file when Check1 is on. The window writes
 * loggrid.ini when unloaded and reads it at the next load, saves and clears the log, deletes the
 * appended file, and sorts on header double-clicks. It keeps widths and options under the vclog
 * section. ScriptedDialogs answers file and message dialogs in the order they are expected.
 */
#include "logger_fixture.h"
#include "support/event_wait.h"

#include "core/bas_registry.h"
#include "directory/directory_settings.h"
#include "directory/frm_rr_search.h"
#include "grid/grid_state.h"
#include "panel/hit_log_producer.h"
#include "platform/clipboard.h"
#include "platform/text_file.h"
#include "platform/timer.h"
#include "support/full_disk.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTabBar>

using testing_support::ScriptedDialogs;

namespace {

// loggrid.ini lives in the settings folder; one test checks that none is written at the
// application-data root.
QString loggrid_ini() {
    return g_settings_folder + "/loggrid.ini";
}

QByteArray file_bytes(const QString& path) {
    QFile f(path);
    // A missing file gives empty bytes, so here "absent" and "empty" look the same.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Column 11 holds kHitCountPlaceholder, which addlijn replaces with the count in the caller's
// string.
QString log_line(const QString& freq, const QString& status, const QString& signal = "40") {
    return "Log," + freq + ",Tag," + signal + ",FM,12.5k,15k,,,,---," + kHitCountPlaceholder + "," +
           status + ",22:05:09,12-12-2026";
}

// Shows the logger, chooses the appended log file with "..." and ticks
// "Log/Append To CSV File:".
void append_hits_to(frm_vfo_log* w, const QString& path) {
    w->show();
    {
        ScriptedDialogs dialogs;
        dialogs.expect_save_file(path);
        // Command8[0] is the "..." button. Its save dialog sets the path that Label10 then shows.
        QTest::mouseClick(w->Command8[0], Qt::LeftButton);
    }
    EXPECT_EQ(w->Label10->text(), path);
    // The click at (5, 5) lands on the check box's indicator.
    QTest::mouseClick(w->Check1, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(w->Check1->isChecked());
}

} // namespace

// --- the producer against the simulated receiver -----------------------------------------

TEST_F(LoggerTest, BusyPeriodsBecomeLogRowsAndRepeatsAreCounted) {
    start_link();
    busy_on("0145.50000");
    ASSERT_TRUE(wait_for_log("0145.50000", "1"));
    QTest::qWait(platform::scaled_ms(3000));
    // Three seconds of the same busy channel cover six ticks and still give one row.
    ASSERT_EQ(log_rows().size(), 1u) << "six ticks, one row";
    EXPECT_EQ(logger()->loggrid->TextMatrix(log_rows()[0], 12), "VFO A");

    busy_on("0146.00000");
    ASSERT_TRUE(wait_for_log("0146.00000", "1"));
    const QString first_signal = logger()->loggrid->TextMatrix(log_rows()[1], 3);
    // The clock and signal change before the repeat. The repeat takes the new time and date, moves
    // to the top with count 2, and keeps the signal from its first hit.
    g_panel_clock = [] { return QDateTime(QDate(2026, 12, 13), QTime(1, 2, 3)); };
    live->update([](auto& s) { s.signal = 90; });
    busy_on("0145.50000");
    ASSERT_TRUE(wait_for_log("0145.50000", "2"));
    std::vector<int> rows = log_rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(logger()->loggrid->TextMatrix(rows[0], 13), "01:02:03");
    EXPECT_EQ(logger()->loggrid->TextMatrix(rows[0], 14), "12-13-2026");
    EXPECT_EQ(logger()->loggrid->TextMatrix(rows[0], 3), first_signal) << "other fields kept";
    EXPECT_EQ(logger()->loggrid->TextMatrix(rows[1], 1), "0146.00000");

    // Another state on the same frequency is a row of its own.
    busy_on("0145.50000", "SR05");
    ASSERT_TRUE(wait_for_log("0145.50000", "1"));
    rows = log_rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(logger()->loggrid->TextMatrix(rows[0], 12), "Search 05");
    EXPECT_EQ(logger()->loggrid->TextMatrix(rows[1], 11), "2");
}

TEST_F(LoggerTest, QuickLogPassesOrResumesASearchAfterAHit) {
    struct Case {
        const char* name;
        int option; // Option2 index
        QString vfo;
        QString freq;
        QString command; // expected on the wire, "" for none
        int delay_ms;
    };
    // option is the index of the Option2 button: 2 is pass, 0 is resume, 3 is off. Pass sends PW
    // with the search number about a second after the hit, but only in a search state. Resume
    // sends ZK after about two seconds.
    const std::vector<Case> cases = {
        {"pass in a search state", 2, "SR05", "0150.00000", "PW05", 1000},
        {"pass in a VFO state", 2, "VFA", "0151.00000", "", 1000},
        {"resume in a search state", 0, "SR07", "0152.00000", "ZK", 2000},
        {"off", 3, "SR05", "0153.00000", "", 2000},
    };
    start_link();
    frm_vfo_log::show_tab(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTest::mouseClick(logger()->Option2[c.option], Qt::LeftButton, {}, QPoint(5, 5));
        ASSERT_TRUE(logger()->Option2[c.option]->isChecked());
        const int before = static_cast<int>(rx->commands().size());
        busy_on(c.freq, c.vfo);
        ASSERT_TRUE(wait_for_log(c.freq, "1"));
        const qint64 seen = live->elapsed_ms();
        if (c.command.isEmpty()) {
            // With no command expected, the test waits twice the delay and then checks that no PW
            // or ZK went out.
            QTest::qWait(platform::scaled_ms(c.delay_ms * 2));
            for (const QString& sent : rx->commands().mid(before))
                EXPECT_FALSE(sent.startsWith("PW") || sent == "ZK") << sent.toStdString();
        } else {
            ASSERT_TRUE(wait_for_command(c.command));
            qint64 at = 0;
            for (const auto& [line, ms] : live->timed_lines())
                if (line == c.command) at = ms;
            // Only half the delay is required, leaving room for the time between ticks.
            EXPECT_GE(at - seen, platform::scaled_ms(c.delay_ms) / 2);
        }
        quiet();
        // Each case must end with the channel quiet, so the next case starts a new busy period.
        ASSERT_TRUE(
            testing_support::wait_for([this] { return !panel->display.busy_visible; }, 10000));
    }
}

// --- the logger's counting ----------------------------------------------------------------

TEST_F(LoggerTest, SubRowsAreNeverCountedAndTheThousandAndFirstRowPushesOut) {
    frm_vfo_log* w = logger();
    for (int i = 0; i < 2; ++i) {
        QString sub = "CTCSS,0145.50000,Tag,40,,,,88.5 ,,,,,,,,";
        // Sub rows go in uncounted. They leave column 11 empty and hit_row at its value.
        w->addlijn(sub, -1);
    }
    EXPECT_EQ(w->loggrid->TextMatrix(1, 0), "CTCSS");
    EXPECT_EQ(w->loggrid->TextMatrix(2, 0), "CTCSS");
    EXPECT_EQ(w->loggrid->TextMatrix(1, 11), "");
    EXPECT_EQ(w->hit_row, 10000);
    // A thousand Log rows push both CTCSS rows out. The oldest Log row, 200.0000, ends in row 1000
    // and the newest, 1199.0000, in row 1.
    for (int i = 0; i < 1000; ++i) {
        QString line = log_line(QString("%1.0000").arg(200 + i), "VFO A");
        w->addlijn(line, 0);
        EXPECT_FALSE(line.contains(kHitCountPlaceholder));
    }
    EXPECT_EQ(w->loggrid->TextMatrix(1000, 1), "200.0000");
    EXPECT_EQ(w->loggrid->TextMatrix(1, 1), "1199.0000");
    // A repeat moves its row from the bottom to the top.
    QString again = log_line("200.0000", "VFO A");
    // The repeat is found at row 1000, moves to the top with count 2, and the next oldest row
    // takes row 1000.
    w->addlijn(again, 0);
    EXPECT_EQ(again, log_line("200.0000", "VFO A").replace(kHitCountPlaceholder, "2"));
    EXPECT_EQ(w->loggrid->TextMatrix(1, 1), "200.0000");
    EXPECT_EQ(w->loggrid->TextMatrix(1, 11), "2");
    EXPECT_EQ(w->loggrid->TextMatrix(1000, 1), "201.0000");
}

// --- files ----------------------------------------------------------------------------------

TEST_F(LoggerTest, LoggridIniIsWrittenAtUnloadAndReadAtTheNextLoad) {
    frm_vfo_log* w = logger();
    QString a = log_line("0145.50000", "VFO A");
    QString b = "Code,0145.50000,Tag,,,,,,,,DMR CC:5,,,22:05:09,12-12-2026";
    w->addlijn(a, 0);
    w->addlijn(b, -1);
    // The panel is closed first because unloading with the panel up only hides the window (see the
    // settings test). Unloading is what writes loggrid.ini.
    close_panel();
    frm_vfo_log::unload_window();
    EXPECT_FALSE(QFile::exists(g_appdata_folder + "/loggrid.ini")) << "not at the folder's root";
    const QByteArray ini = file_bytes(loggrid_ini());
    // A thousand lines, each ending in CRLF, so splitting on LF gives 1001 pieces with an empty
    // one last and "\r" on the others.
    const QList<QByteArray> lines = ini.split('\n');
    ASSERT_EQ(lines.size(), 1001);
    EXPECT_TRUE(lines.last().isEmpty());
    EXPECT_EQ(lines[0], "\"Code\",\"0145.50000\",\"Tag\",\"\",\"\",\"\",\"\",\"\",\"\",\"\","
                        "\"DMR CC:5\",\"\",\"\",\"22:05:09\",\"12-12-2026\"\r");
    EXPECT_EQ(lines[1], "\"Log\",\"0145.50000\",\"Tag\",\"40\",\"FM\",\"12.5k\",\"15k\",\"\","
                        "\"\",\"\",\"---\",\"1\",\"VFO A\",\"22:05:09\",\"12-12-2026\"\r");
    for (int i = 2; i < 1000; ++i)
        ASSERT_EQ(lines[i], QByteArray("\"\",").repeated(14) + "\"\"\r") << i;

    // A fresh instance reads loggrid.ini back. The stored count 1 carries on, so the next repeat
    // makes it 2.
    frm_vfo_log* again = frm_vfo_log::instance();
    EXPECT_EQ(again->loggrid->TextMatrix(2, 11), "1");
    EXPECT_EQ(again->log_store.cell(1, 10), "DMR CC:5");
    QString repeat = log_line("0145.50000", "VFO A");
    again->addlijn(repeat, 0);
    EXPECT_EQ(again->loggrid->TextMatrix(1, 11), "2");
}

// A log that an earlier version left at the root of the application-data
// folder is the log the logger opens with, and it moves to its own place.
TEST_F(LoggerTest, ALogAtTheFormerPlaceMovesToTheProgramsFolder) {
    close_panel();
    frm_vfo_log::unload_window();
    // Only the file at the application-data root is left. The panel's next load reads it, and it
    // is gone from there once the log has been loaded.
    QFile::remove(loggrid_ini()); // as after an update: the log at its former place only
    const QString former = g_appdata_folder + "/loggrid.ini";
    {
        QFile f(former);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("\"Log\",\"0145.50000\",\"Tag\",\"40\",\"FM\",\"12.5k\",\"15k\",\"\",\"\",\"\","
                "\"---\",\"3\",\"VFO A\",\"22:05:09\",\"12-12-2026\"\r\n");
    }
    open_panel();
    frm_vfo_log* w = logger();
    w->show();
    EXPECT_EQ(w->loggrid->TextMatrix(1, 1), "0145.50000");
    EXPECT_EQ(w->loggrid->TextMatrix(1, 11), "3");
    EXPECT_FALSE(QFile::exists(former));
    close_panel();
    frm_vfo_log::unload_window();
    EXPECT_FALSE(QFile::exists(former));
    EXPECT_TRUE(file_bytes(loggrid_ini()).startsWith("\"Log\",\"0145.50000\",\"Tag\""));
}

TEST_F(LoggerTest, SaveLogAppendClearAndDelete) {
    frm_vfo_log* w = logger();
    const QString append_to = home() + "/data/hits.csv";
    ASSERT_NO_FATAL_FAILURE(append_hits_to(w, append_to));
    QString first = log_line("0145.50000", "VFO A");
    QString second = log_line("0145.50000", "VFO A");
    w->addlijn(first, 0);
    w->addlijn(second, 0);
    // Each counted hit is appended with CRLF after addlijn has filled in its count. The second
    // line already shows 2.
    EXPECT_EQ(file_bytes(append_to), (first + "\r\n" + second + "\r\n").toLatin1());
    EXPECT_TRUE(second.contains(",2,VFO A,"));

    // Save Log to a bare name.
    {
        ScriptedDialogs dialogs;
        // The bare name is saved with ".csv" added. Splitting on LF gives 1002 pieces: the header,
        // 1000 rows and an empty one last.
        dialogs.expect_save_file(home() + "/data/saved");
        QTest::mouseClick(w->Command2[0], Qt::LeftButton);
    }
    const QByteArray saved = file_bytes(home() + "/data/saved.csv");
    const QList<QByteArray> lines = saved.split('\n');
    ASSERT_EQ(lines.size(), 1002);
    EXPECT_EQ(lines[0], "TYPE,FREQUENCY,TAG,SIGNAL,MODE,STEP,IF,,,,,HITCOUNT,STATUS,TIME,DATE\r");
    EXPECT_EQ(lines[1], "Log,0145.50000,Tag,40,FM,12.5k,15k,,,,---,2,VFO A,22:05:09,12-12-2026,\r");
    EXPECT_EQ(lines[2], QByteArray(15, ',') + "\r");

    // Clear Log: No keeps everything, Yes empties the grid and drops loggrid.ini.
    ASSERT_TRUE(w->save_grid());
    {
        ScriptedDialogs dialogs;
        dialogs.expect_message("Are you sure you want to clear the grid?", platform::kAnswerNo);
        QTest::mouseClick(w->Command2[1], Qt::LeftButton);
    }
    EXPECT_EQ(w->loggrid->TextMatrix(1, 1), "0145.50000");
    EXPECT_TRUE(QFile::exists(loggrid_ini()));
    {
        ScriptedDialogs dialogs;
        dialogs.expect_message("Are you sure you want to clear the grid?", platform::kAnswerYes);
        QTest::mouseClick(w->Command2[1], Qt::LeftButton);
    }
    EXPECT_EQ(w->loggrid->TextMatrix(1, 1), "");
    EXPECT_EQ(w->log_store.cell(1, 1), "");
    EXPECT_FALSE(QFile::exists(loggrid_ini()));

    // "X" deletes the log file after Yes.
    {
        ScriptedDialogs dialogs;
        // The first click is answered No and leaves the file. The second is answered Yes and
        // deletes it.
        dialogs.expect_message("Are you sure you want to delete this log file?", platform::kAnswerNo)
            .expect_message("Are you sure you want to delete this log file?", platform::kAnswerYes);
        QTest::mouseClick(w->Command8[1], Qt::LeftButton);
        EXPECT_TRUE(QFile::exists(append_to));
        QTest::mouseClick(w->Command8[1], Qt::LeftButton);
    }
    EXPECT_FALSE(QFile::exists(append_to));
}

// Receiver texts that a spreadsheet would run as formulas reach the log's
// CSV files as text (a leading apostrophe, the field quoted where it holds
// quotes), and the logger reads its own file back to the original text.
TEST_F(LoggerTest, FormulaLikeTagsAreWrittenAsTextAndReadBackAsTheyWere) {
    frm_vfo_log* w = logger();
    const QString append_to = home() + "/data/hits.csv";
    ASSERT_NO_FATAL_FAILURE(append_hits_to(w, append_to));
    const QString link = "=HYPERLINK(\"http://x.example/a\",\"Open\")";
    const QString dde = "@SUM(1+1)*cmd|' /C calc'!A0";
    start_link();
    live->update([&](auto& s) { s.tag = link; });
    busy_on("0145.50000", "MR0102");
    ASSERT_TRUE(wait_for_log("0145.50000", "1"));
    quiet();
    live->update([&](auto& s) { s.tag = dde; });
    busy_on("0146.00000", "MR0103");
    ASSERT_TRUE(wait_for_log("0146.00000", "1"));
    const std::vector<int> rows = log_rows();
    ASSERT_EQ(rows.size(), 2u);
    // A comma of a receiver text is ";" in the log.
    const QString shown_link = "=HYPERLINK(\"http://x.example/a\";\"Open\")";
    EXPECT_EQ(w->loggrid->TextMatrix(rows[1], 2), shown_link);
    EXPECT_EQ(w->loggrid->TextMatrix(rows[0], 2), dde);

    // The link field holds quotes, so it is quoted in the CSV with its quotes doubled. The other
    // field has neither quotes nor commas and only gains the apostrophe.
    const QByteArray link_field = "\"'=HYPERLINK(\"\"http://x.example/a\"\";\"\"Open\"\")\"";
    const QByteArray dde_field = "'@SUM(1+1)*cmd|' /C calc'!A0";
    const QByteArray appended = file_bytes(append_to);
    EXPECT_TRUE(appended.contains(",0145.50000," + link_field + ",")) << appended.constData();
    EXPECT_TRUE(appended.contains(",0146.00000," + dde_field + ",")) << appended.constData();
    for (const QByteArray& line : appended.split('\n'))
        EXPECT_FALSE(line.contains(",=") || line.contains(",@")) << line.constData();

    {
        ScriptedDialogs dialogs;
        dialogs.expect_save_file(home() + "/data/saved.csv");
        QTest::mouseClick(w->Command2[0], Qt::LeftButton);
    }
    const QList<QByteArray> saved = file_bytes(home() + "/data/saved.csv").split('\n');
    ASSERT_GT(saved.size(), rows[1]);
    EXPECT_TRUE(saved[rows[0]].startsWith("Log,0146.00000," + dde_field + ","))
        << saved[rows[0]].constData();
    EXPECT_TRUE(saved[rows[1]].startsWith("Log,0145.50000," + link_field + ","))
        << saved[rows[1]].constData();

    // Through loggrid.ini to the next load: the text as it was.
    close_panel();
    frm_vfo_log::unload_window();
    EXPECT_TRUE(file_bytes(loggrid_ini()).contains("\"'@SUM(1+1)*cmd|' /C calc'!A0\""));
    frm_vfo_log* again = frm_vfo_log::instance();
    EXPECT_EQ(again->loggrid->TextMatrix(rows[0], 2), dde);
    // In loggrid.ini the apostrophe escape is undone on reading, but the field's double quotes
    // have already been stored as apostrophes.
    EXPECT_EQ(again->loggrid->TextMatrix(rows[1], 2), "=HYPERLINK('http://x.example/a';'Open')")
        << "loggrid.ini keeps a quote as an apostrophe";
}

TEST_F(LoggerTest, AFullDiskIsReportedAndLeavesTheFilesWhole) {
    frm_vfo_log* w = logger();
    QString line = log_line("0145.50000", "VFO A");
    w->addlijn(line, 0);
    // The saved loggrid.ini becomes the baseline the file must still match after the full-disk
    // attempts.
    ASSERT_TRUE(w->save_grid());
    const QByteArray ini = file_bytes(loggrid_ini());
    const QString saved = home() + "/data/saved.csv";
    platform::write_lines(saved, {"old"});
    const QString append_to = home() + "/data/hits.csv";
    platform::write_lines(append_to, {QString(600, 'x')});
    w->log_file_path = append_to;
    w->Check1->setChecked(true);
    {
        testing_support::FullDisk full;
        ASSERT_TRUE(full.active());
        ScriptedDialogs dialogs;
        // The expected order is as follows. The two hits report the append failure only once. Save
        // Log asks for a file name and reports the disk. Each later save_grid reports "Error
        // saving the log".
        dialogs.expect_message("the disk may be full")
            .expect_save_file(saved)
            .expect_message("the disk may be full")
            .expect_message("Error saving the log");
        for (const char* f : {"0146.00000", "0147.00000"}) {
            QString hit = log_line(f, "VFO A");
            w->addlijn(hit, 0); // reported once
        }
        QTest::mouseClick(w->Command2[0], Qt::LeftButton);
        EXPECT_FALSE(w->save_grid());
        EXPECT_EQ(dialogs.remaining(), 0);
        dialogs.verify();
        ScriptedDialogs more;
        more.expect_message("Error saving the log");
        EXPECT_FALSE(w->save_grid());
    }
    // After the failed writes, the grid still holds the newest hit, and all three files keep their
    // earlier bytes.
    EXPECT_EQ(w->loggrid->TextMatrix(1, 1), "0147.00000") << "the hits stay in the grid";
    EXPECT_EQ(file_bytes(loggrid_ini()), ini);
    EXPECT_EQ(file_bytes(saved), "old\r\n");
    EXPECT_EQ(file_bytes(append_to), QByteArray(600, 'x') + "\r\n");
}

// --- the window as a user meets it ------------------------------------------------------

TEST_F(LoggerTest, ShownFromThePanelSortedCopiedAndHandedToTheSearch) {
    // The panel's buttons and menu entry are there and show the logger.
    for (int i : {14, 15, 19})
        EXPECT_TRUE(panel->scan_click[i]->isEnabled()) << i;
    EXPECT_TRUE(panel->mnu_log->isEnabled());
    EXPECT_FALSE(logger()->isVisible()) << "loaded hidden with the panel";
    // Button 14 opens the logger on tab 2 and the menu entry opens it on tab 0. Picture15[i] is
    // the page shown for tab i.
    QTest::mouseClick(panel->scan_click[14], Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(logger()));
    EXPECT_EQ(logger()->SSTab2->currentIndex(), 2);
    EXPECT_TRUE(logger()->Picture15[2]->isVisible());
    EXPECT_FALSE(logger()->Picture15[0]->isVisible());
    panel->mnu_log->trigger();
    EXPECT_EQ(logger()->SSTab2->currentIndex(), 0);
    EXPECT_TRUE(logger()->Picture15[0]->isVisible());
    // The tab strip by mouse.
    QTabBar* tabs = logger()->SSTab2;
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    EXPECT_TRUE(logger()->Picture15[1]->isVisible());
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
    ASSERT_TRUE(logger()->Picture15[0]->isVisible());

    for (const char* f : {"0145.50000", "0146.00000", "0145.50000", "0146.00000", "0145.50000"}) {
        QString hit = log_line(f, "VFO A");
        logger()->addlijn(hit, 0);
    }
    start_link();
    FlexGrid* grid = logger()->loggrid;

    // No sorting while the panel logs.
    {
        ScriptedDialogs dialogs;
        dialogs.expect_message(
            "Warning: Can't sort while logging. Press Stop on VC to enable sort.");
        // Sorting is refused while the link runs. Command1 stops the link, and its caption turns
        // to Start.
        grid_double_click(*grid, 0, 11);
    }
    EXPECT_EQ(grid->TextMatrix(1, 1), "0145.50000");
    QTest::mouseClick(panel->Command1, Qt::LeftButton);
    ASSERT_TRUE(
        testing_support::wait_for([this] { return panel->Command1->Caption() == "Start"; }, 10000));

    // Hitcount sorts as numbers, the first sort ascending; empty rows stay below.
    g_sort_dir.clear();
    grid_double_click(*grid, 0, 11);
    EXPECT_EQ(grid->TextMatrix(1, 11), "2");
    EXPECT_EQ(grid->TextMatrix(2, 11), "3");
    EXPECT_EQ(grid->TextMatrix(3, 0), "");
    EXPECT_EQ(logger()->log_store.cell(1, 1), "0146.00000") << "the store follows the grid";
    // A repeat after the sort counts the row its search found.
    QString repeat = log_line("0146.00000", "VFO A");
    // After the sort, find_hit finds 0146 in row 1, so that row's count rises to 3 and the row
    // stays first.
    logger()->addlijn(repeat, 0);
    EXPECT_EQ(grid->TextMatrix(1, 1), "0146.00000");
    EXPECT_EQ(grid->TextMatrix(1, 11), "3");
    EXPECT_EQ(grid->TextMatrix(2, 11), "3");
    EXPECT_EQ(grid->TextMatrix(3, 1), "");

    // "Type" only moves the filled rows up; "Signal" sorts as numbers.
    QString low = log_line("0147.00000", "VFO A", "9");
    logger()->addlijn(low, 0);
    // Two empty rows are moved above the filled rows, and then the 0148 hit goes in on top. That
    // leaves row 2 empty, so the Type sort can be seen closing the gap.
    logger()->log_store.move_row_to_top(1000);
    logger()->log_store.move_row_to_top(1000); // empty rows above the filled ones
    QString signal_100 = log_line("0148.00000", "VFO A", "100");
    logger()->addlijn(signal_100, 0);
    ASSERT_EQ(grid->TextMatrix(2, 1), "");
    // Type keeps the filled rows in their order: 0148, 0147, 0146, 0145.5.
    grid_double_click(*grid, 0, 0);
    EXPECT_EQ(grid->TextMatrix(1, 1), "0148.00000");
    EXPECT_EQ(grid->TextMatrix(2, 1), "0147.00000");
    EXPECT_EQ(grid->TextMatrix(4, 1), "0145.50000");
    EXPECT_EQ(grid->TextMatrix(5, 0), "");
    grid_double_click(*grid, 0, 3); // each sort turns the direction
    const QStringList signals_descending = {"100", "40", "40", "9"};
    for (int r = 1; r <= 4; ++r)
        EXPECT_EQ(grid->TextMatrix(r, 3), signals_descending[r - 1]) << r;
    const QString second_freq = grid->TextMatrix(2, 1);

    // Copy To Clipboard from the right-button menu.
    grid_click(*grid, 1, 1);
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(grid->Row(), 2);
    grid_click(*grid, 2, 1, Qt::RightButton);
    ASSERT_TRUE(testing_support::wait_for([this] { return logger()->popup->isVisible(); }, 5000));
    QTest::keyClick(logger()->popup, Qt::Key_Down);
    QTest::keyClick(logger()->popup, Qt::Key_Return);
    EXPECT_TRUE(
        testing_support::wait_for([&] { return platform::clipboard_text() == second_freq; }, 5000));

    // Fr.Search: nothing without a directory user, else the search for the row.
    QTest::mouseClick(logger()->Command2[2], Qt::LeftButton);
    // With no directory user set, Fr.Search opens nothing. Once the user is set, it opens the
    // search with the current row's frequency.
    EXPECT_EQ(frm_rr_search::instance(), nullptr);
    radioref::set_setting("user", "someone");
    QTest::mouseClick(logger()->Command2[2], Qt::LeftButton);
    frm_rr_search* search = frm_rr_search::instance();
    ASSERT_NE(search, nullptr);
    search->Timer2->setEnabled(false); // no search goes out from a test
    EXPECT_EQ(search->Text1->text(), second_freq);
    search->close();
}

TEST_F(LoggerTest, SettingsWidthsAndHidingWhileThePanelIsUp) {
    close_panel();
    frm_vfo_log::unload_window();
    const QString s = "vclog";
    basRegistry::save_setting("wvc2", "20000", s);
    basRegistry::save_setting("wvc3", "5", s);
    basRegistry::save_setting("wvc9", "900", s);
    basRegistry::save_setting("wvc14", "abc", s);
    basRegistry::save_setting("VC_option11", "True", s);
    basRegistry::save_setting("VC_option13", "False", s);
    basRegistry::save_setting("VC_option15", "0", s);
    open_panel();
    frm_vfo_log* w = logger();
    // As read here, the saved widths come back like this: 20000 comes back as 10000, 5 as 1000,
    // and abc as 500. Column 9 is 0 whatever was saved, and column 1 is 1200 when nothing was
    // saved.
    EXPECT_EQ(w->loggrid->ColWidth(0), 1000);
    EXPECT_EQ(w->loggrid->ColWidth(1), 1200);
    EXPECT_EQ(w->loggrid->ColWidth(2), 10000);
    EXPECT_EQ(w->loggrid->ColWidth(3), 1000);
    EXPECT_EQ(w->loggrid->ColWidth(9), 0);
    EXPECT_EQ(w->loggrid->ColWidth(14), 500);
    // VC_option11 maps to Option2[0] and VC_option13 to Option2[2], as the settings saved after
    // the click show.
    EXPECT_TRUE(w->Option2[0]->isChecked());
    EXPECT_FALSE(w->Option2[2]->isChecked());
    EXPECT_FALSE(w->Check2->isChecked());
    EXPECT_TRUE(w->Check6->isChecked());
    for (int i = 0; i <= 14; ++i)
        EXPECT_EQ(
            w->loggrid->TextMatrix(0, i),
            QStringList({"Type", "Frequency", "Alpha Tag", "Signal", "Mode", "Step", "IF", "CTCSS",
                         "DCS", "P25", "Code", "Hitcount", "Status", "Time", "Date"})[i]);

    // Closed while the panel is up: saved and hidden, still loaded.
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    QTest::mouseClick(w->Option2[2], Qt::LeftButton, {}, QPoint(5, 5));
    // While the panel is up, closing saves the widths, options and loggrid.ini, then hides the
    // window and keeps it loaded.
    w->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(frm_vfo_log::loaded(), w);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(basRegistry::get_setting("VC_option13", "x", s), "True");
    EXPECT_EQ(basRegistry::get_setting("VC_option11", "x", s), "False");
    EXPECT_EQ(basRegistry::get_setting("wvc2", "x", s), "10000");
    EXPECT_EQ(basRegistry::get_setting("wvc9", "x", s), "0");
    EXPECT_TRUE(QFile::exists(loggrid_ini()));
    // With the panel gone the close unloads it.
    close_panel();
    w->close();
    // Once the panel is closed, a close unloads the window. The test waits because the unload
    // shows only after events have run.
    EXPECT_TRUE(testing_support::wait_for([] { return frm_vfo_log::loaded() == nullptr; }, 5000));
}

TEST_F(LoggerTest, Screenshot) {
    const QByteArray dir = qgetenv("VELK_SCREENSHOT_DIR");
    // Runs only when VELK_SCREENSHOT_DIR names a folder for the images.
    if (dir.isEmpty()) GTEST_SKIP() << "VELK_SCREENSHOT_DIR not set";
    frm_vfo_log* w = logger();
    for (const char* f : {"0145.50000", "0446.06250", "0145.50000"}) {
        QString hit = log_line(f, "VFO A");
        w->addlijn(hit, 0);
    }
    QString tone = "CTCSS,0145.50000,Tag,40,,,,88.5 ,,,,,,,,";
    w->addlijn(tone, -1);
    w->List1->addItem(g_recordings_folder +
                      "/audio/12-12-2026/T22/audio_RX VFA_sta220509_end220514.wav");
    frm_vfo_log::show_tab(0);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    const char* const names[] = {"log", "settings", "recorder", "replay"};
    for (int tab = 0; tab < 4; ++tab) {
        QTest::mouseClick(w->SSTab2, Qt::LeftButton, {}, w->SSTab2->tabRect(tab).center());
        // The short wait lets the new tab paint before it is grabbed.
        QTest::qWait(200);
        w->grab().save(QString::fromLocal8Bit(dir) + "/logger-" + names[tab] + ".png");
    }
}
