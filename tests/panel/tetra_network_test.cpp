/*
 * Checks how tetra_network turns a decoded network record into files under the data folder.
 * log_network builds a one-line record and compares it with the last one it was given. When the
 * record has changed, it appends it to the log and raw-data files, and with sweep on also to the
 * sweep text file and a dated CSV. Each test points g_data_folder at a fresh temporary directory
 * and restores it afterwards, so files never carry over between tests. The sweep-step,
 * frequency-text and list-file helpers are checked on their own.
 */
#include "panel/tetra_network.h"

#include "mainwindow/main_state.h"
#include "platform/text_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class TetraNetwork : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        old_folder = g_data_folder;
        g_data_folder = dir.path();
        // Held in 10 Hz units: 39001250 × 10 Hz is 390.0125 MHz, the Freq in the expected lines.
        d.freq_10hz = 39001250;
        d.mcc = "204";
        d.mnc = "1";
        d.colour_code = "7";
        d.main_carrier = "123456";
        // The raw text carries its own CR LF, yet each record reads back from the raw-data file as
        // exactly one line.
        d.text12 = "`TRN 0011\r\n";
    }
    void TearDown() override { g_data_folder = old_folder; }
    QStringList lines(const char* name) {
        QStringList out;
        platform::read_lines(dir.filePath(name), out);
        return out;
    }
    QTemporaryDir dir;
    QString old_folder;
    PanelDisplay d;
    const QDateTime now{QDate(2026, 3, 4), QTime(5, 6, 7)};
};

} // namespace

TEST_F(TetraNetwork, RecordIsLoggedOncePerChange) {
    const QString date = tetra_network::sweep_log_date(now.date());
    QString last;
    // The two flags turn on logging and sweeping. last carries the previous record between calls,
    // so passing the same record again writes nothing and returns false.
    EXPECT_TRUE(tetra_network::log_network(d, "Home", true, true, last, date, now));
    EXPECT_FALSE(tetra_network::log_network(d, "Home", true, true, last, date, now));
    d.freq_10hz += 625;
    // Adding 625 is 6250 Hz, giving 390.01875. The changed record is logged, but with sweep off it
    // adds nothing to the sweep files.
    EXPECT_TRUE(tetra_network::log_network(d, "Home", true, false, last, date, now));

    const QString t = tetra_network::short_time(now.time());
    const QString dt = tetra_network::short_date(now.date());
    EXPECT_EQ(lines("tetra_log.txt"),
              QStringList({"Freq:390.0125,MCC:204,MNC:1,ColourCode:7,MainCarrier:123456,"
                           "Location:Home,LocalTime:" +
                               t + ",LocalDate:" + dt,
                           "Freq:390.01875,MCC:204,MNC:1,ColourCode:7,MainCarrier:123456,"
                           "Location:Home,LocalTime:" +
                               t + ",LocalDate:" + dt}));
    EXPECT_EQ(lines("tetra_rawdata.txt"), QStringList({"`TRN 0011", "`TRN 0011"}));
    EXPECT_EQ(lines("tetra_sweep.txt"),
              QStringList({"Tetra system data: " + dt + " " + t, "Freq:390.0125", "MCC:204",
                           "MNC:1", "ColourCode:7", "MainCarrier:123456", " "}));
    const QStringList csv = lines(("tetra_sweep_log_" + date + ".csv").toLatin1());
    // The header plus the single row from the first call; the third call had sweep off.
    ASSERT_EQ(csv.size(), 2);
    EXPECT_EQ(csv[0],
              "Frequency,MCC,MNC,ColorCode,MainCarrier_Hz,Time,Date,Location1,Location2,GPS");
    EXPECT_EQ(csv[1], "390.0125,204,1,7,123456," + t + "," + dt);
}

TEST_F(TetraNetwork, NothingWrittenWithoutLogOrSweepButTheRecordIsKept) {
    QString last;
    tetra_network::log_network(d, "Home", false, false, last, "x", now);
    // With both flags off, last still takes the new record, so a later call can compare against
    // it.
    EXPECT_TRUE(last.startsWith("Freq:390.0125,MCC:204"));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(TetraNetwork, SweepCsvNameHoldsOnlyFileNameCharacters) {
    const QString date = tetra_network::sweep_log_date(now.date());
    // The date becomes part of a file name, so none of these separators may appear in it.
    for (QChar c : date)
        EXPECT_FALSE(QString("-/\\: ").contains(c)) << date.toStdString();
    QString last;
    tetra_network::log_network(d, "Home", false, true, last, date, now);
    EXPECT_TRUE(QFile::exists(tetra_network::sweep_csv_path(date)));
}

TEST_F(TetraNetwork, SweepStepsAndWraps) {
    // 39000000 is 390.0000 MHz. Each step adds 6.25 kHz, so the 50 kHz span takes eight steps, and
    // the eighth lands on the stop itself. The ninth wraps to one step past the start, not to the
    // start.
    qint32 f = 39000000;
    QStringList sent;
    for (int i = 0; i < 10; ++i) {
        f = tetra_network::next_sweep_step(f, "390.0000", "390.0500");
        sent << tetra_network::rf_text(f);
    }
    EXPECT_EQ(sent.mid(0, 3), QStringList({"0390.006250", "0390.012500", "0390.018750"}));
    EXPECT_EQ(sent[7], "0390.050000");
    EXPECT_EQ(sent[8], "0390.006250") << "at the stop the sweep starts again";
}

TEST_F(TetraNetwork, ListFiles) {
    // With true the text goes to the log list, which keeps every line and puts a space after "TT"
    // before the digit. With false it goes to the bookmark list, which holds only the latest
    // write. The return value is the path that was written.
    const QString log = tetra_network::write_list_file("1 TT2", true);
    tetra_network::write_list_file("3", true);
    tetra_network::write_list_file("a TTb", false);
    tetra_network::write_list_file("c", false);
    EXPECT_EQ(lines("gssi_loglist.txt"), QStringList({"1 TT 2", "3"}));
    EXPECT_EQ(lines("gssi_bookmarklist.txt"), QStringList({"c"}));
    EXPECT_TRUE(log.endsWith("gssi_loglist.txt"));
}
