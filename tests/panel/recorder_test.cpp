/*
 * Tests the logger window's audio recorder against a fake sound input whose samples carry their
 * own position, so a saved WAV can be checked sample by sample. Each test presses the Start/Stop
 * button (Command12) or calls the busy-watch, end-delay and save handlers directly. It then
 * inspects the files under the recordings folder, the list of recent files (List1) and the status
 * labels. The fixture builds the fake input before the logger starts and frees it only after the
 * logger is torn down. The panel clock can be pinned with set_clock so that file and folder names
 * are predictable.
 */
#include "logger_fixture.h"
#include "support/event_wait.h"

#include "core/bas_registry.h"
#include "panel/mod_wave.h"
#include "platform/sound.h"
#include "platform/timer.h"
#include "support/fake_audio_capture.h"
#include "support/full_disk.h"

#include <QAudioDevice>
#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMediaDevices>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>

using testing_support::FakeAudioInput;
using testing_support::ScriptedDialogs;
using testing_support::WavFile;

namespace {

// Every .wav file at any depth below the recordings folder, sorted so that tests can compare whole
// lists and take files[0] without depending on directory order.
QStringList recordings() {
    QStringList out;
    QDirIterator it(g_recordings_folder, {"*.wav"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << it.next();
    out.sort();
    return out;
}

// Replaces the panel clock with a fixed time of day on a fixed day, so the start and end stamps
// and the hour folder follow from h, m and s; the lambda captures them by value, so the clock
// stays fixed until set again.
void set_clock(int h, int m, int s) {
    g_panel_clock = [=] { return QDateTime(QDate(2026, 12, 12), QTime(h, m, s)); };
}

} // namespace

class RecorderTest : public LoggerTest {
protected:
    // The fake input must exist before the logger's own SetUp runs, so that the logger finds it
    // when it starts.
    void SetUp() override {
        input = std::make_unique<FakeAudioInput>();
        LoggerTest::SetUp();
    }
    // The logger goes first, then the sound input it used.
    void TearDown() override {
        LoggerTest::TearDown();
        input.reset();
    }

    // Opens the recorder tab (index 2) and presses the button; the captions checked before and
    // after prove the click switched the recorder on. A failed ASSERT here ends only this helper,
    // not the test that called it.
    void start_recorder() {
        frm_vfo_log::show_tab(2);
        ASSERT_EQ(logger()->Command12->text(), "Start Recorder");
        QTest::mouseClick(logger()->Command12, Qt::LeftButton);
        ASSERT_EQ(logger()->Command12->text(), "Stop Recorder");
    }
    // The panel's busy mark and RX reply as the decoder leaves them.
    void panel_busy(bool on) {
        // Slot 1 holds the reply to the RX query, which the decoder handles as state 1; a receiver
        // line is put there together with the busy mark.
        g_panel_replies[1] = "RX VFA RF0145.50000 ST012.50 MD0F0 LM040 TTRepeater";
        panel->display.busy_visible = on;
    }

    // The fake capture device; tests that need no device, or a device that reports none, reset or
    // replace it.
    std::unique_ptr<FakeAudioInput> input;
};

// The recorder's help names the folder its files go into, as the user finds
// it on this machine.
TEST_F(RecorderTest, TheHelpTextNamesTheFolderOfTheRecordings) {
    frm_vfo_log::show_tab(2);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(logger()));
    ASSERT_TRUE(logger()->Text9->isVisible());
    const QString help = logger()->Text9->text();
    // The folder is expected in native separators, since that is the form the user sees in the
    // help text on this machine.
    const QString folder = QDir::toNativeSeparators(g_recordings_folder + "/audio");
    EXPECT_TRUE(help.contains("saved as a WAV file (8000 Hz, mono, 16 bit) in the folder " +
                              folder + ", in a folder per day and a folder per hour."))
        << help.toStdString();
    EXPECT_FALSE(help.contains("My Documents")) << help.toStdString();
}

TEST_F(RecorderTest, AQuietReceiverRestartsTheCaptureAndWritesNothing) {
    // The fake counts samples at 8000 Hz, that is 8 per millisecond, so 8 * 2000 below is two
    // seconds of audio.
    const qint64 clicked = input->sample_now();
    start_recorder();
    ASSERT_TRUE(testing_support::wait_for([&] { return input->starts() >= 1; }, 5000));
    // The first capture must begin within 16000 samples (2 s) of the click.
    EXPECT_LT(input->captures()[0].first_sample - clicked, 8 * 2000) << "a capture at once";
    ASSERT_TRUE(testing_support::wait_for([&] { return input->starts() >= 3; }, 20000));
    const qint64 gap = input->captures()[2].first_sample - input->captures()[1].first_sample;
    // 8 * 3500 * 9 / 10 = 25200 samples, i.e. the 3.5 s restart period with 10% slack for timer
    // jitter.
    EXPECT_GE(gap, 8 * 3500 * 9 / 10) << "restarted every 3.5 s";
    // A capture that has been stopped has an end sample of zero or more.
    EXPECT_GE(input->captures()[1].end_sample, 0) << "the old capture is stopped";
    EXPECT_TRUE(recordings().isEmpty());
    EXPECT_EQ(logger()->List1->count(), 0);
}

TEST_F(RecorderTest, ATransmissionBecomesOneWavFileInItsDayAndHourFolder) {
    start_link();
    start_recorder();
    ASSERT_TRUE(testing_support::wait_for([&] { return input->starts() >= 1; }, 5000));
    // The start time 09:04:03 becomes "sta090403" in the name and puts the file in hour folder T9.
    set_clock(9, 4, 3);
    const qint64 opened = input->sample_now();
    busy_on("0145.50000");
    ASSERT_TRUE(
        testing_support::wait_for([&] { return logger()->Label14->text() == "RECORDING"; }, 10000));
    // Keeps the receiver busy for five seconds, in the platform's scaled time.
    QTest::qWait(platform::scaled_ms(5000));
    // The end time 09:04:08 becomes "end090408" in the name.
    set_clock(9, 4, 8);
    quiet();
    ASSERT_TRUE(testing_support::wait_for([&] { return !panel->display.busy_visible; }, 20000));
    // Taken only after the busy mark went off, so the saved audio must reach at least this sample.
    const qint64 closed = input->sample_now();
    ASSERT_TRUE(testing_support::wait_for([&] { return logger()->List1->count() == 1; }, 10000));
    EXPECT_EQ(logger()->Label14->text(), "");
    EXPECT_EQ(logger()->Text7->text(), "");

    const QStringList files = recordings();
    ASSERT_EQ(files.size(), 1);
    // Both the list entry and Text8 show the full path of the saved file.
    EXPECT_EQ(logger()->List1->item(0)->text(), files[0]);
    EXPECT_EQ(logger()->Text8->text(), files[0]);
    const QFileInfo info(files[0]);
    EXPECT_EQ(info.path(), g_recordings_folder + "/audio/12-12-2026/T9");
    // The dot of the frequency 0145.50000 appears as an underscore in the file name.
    EXPECT_TRUE(QRegularExpression("^audio_RX VFA RF0145_50000 .*_sta090403_end090408\\.wav$")
                    .match(info.fileName())
                    .hasMatch())
        << info.fileName().toStdString();
    // No two underscores in a row appear in the name.
    EXPECT_FALSE(info.completeBaseName().contains("__"));

    WavFile wav;
    ASSERT_TRUE(testing_support::read_wav(files[0], wav));
    EXPECT_EQ(wav.rate, 8000);
    EXPECT_EQ(wav.channels, 1);
    EXPECT_EQ(wav.bits, 16);
    // Block align 2 = 1 channel × 16 bits / 8; byte rate 16000 = 8000 samples × 2 bytes.
    EXPECT_EQ(wav.block_align, 2);
    EXPECT_EQ(wav.byte_rate, 16000);
    // The samples of the last capture before the end, whole and in order:
    // from before the receiver opened to after its busy mark went off.
    const auto& c = *std::find_if(input->captures().begin(), input->captures().end(), [&](auto& k) {
        return k.first_sample <= opened && k.end_sample >= closed;
    });
    ASSERT_EQ(static_cast<qint64>(wav.samples.size()), c.end_sample - c.first_sample);
    for (size_t i = 0; i < wav.samples.size(); ++i)
        ASSERT_EQ(wav.samples[i], static_cast<qint16>((c.first_sample + qint64(i)) & 0x7fff)) << i;
    EXPECT_GE(c.end_sample - closed, 0);
    // The file ends at most 16000 samples (2 s) after the busy mark went off.
    EXPECT_LE(c.end_sample - closed, 8 * 2000) << "saved shortly after the busy mark went off";
}

TEST_F(RecorderTest, ABusyDropShorterThanTheEndDelayKeepsOneRecording) {
    start_recorder();
    ASSERT_TRUE(testing_support::wait_for([&] { return input->starts() >= 1; }, 5000));
    frm_vfo_log* w = logger();
    // With the timer stopped, each call to Timer4a_Timer below is exactly one poll of the busy
    // mark.
    w->Timer4a->setEnabled(false); // the busy watch is driven tick by tick
    panel_busy(true);
    w->Timer4a_Timer();
    EXPECT_EQ(w->Label14->text(), "RECORDING");
    panel_busy(false);
    w->Timer4a_Timer();
    // A busy drop does not end the recording at once; it starts Timer5, the end delay.
    EXPECT_TRUE(w->Timer5->Enabled());
    panel_busy(true); // back within the 100 ms
    // Timer5 fires while the receiver is busy again; the next poll then sees busy, stops Timer5
    // and keeps the recording running without saving.
    w->Timer5_Timer();
    w->Timer4a_Timer();
    EXPECT_FALSE(w->Timer5->Enabled());
    EXPECT_EQ(w->Label14->text(), "RECORDING");
    EXPECT_EQ(w->List1->count(), 0);
    panel_busy(false);
    w->Timer4a_Timer();
    // Timer5 is left running this time; wait_for runs the event loop, so the end delay fires and
    // saves the single file.
    ASSERT_TRUE(testing_support::wait_for([&] { return w->List1->count() == 1; }, 5000));
    EXPECT_EQ(recordings().size(), 1);
}

TEST_F(RecorderTest, StopWhileIdleWritesTheEndFile) {
    start_recorder();
    ASSERT_TRUE(testing_support::wait_for([&] { return input->starts() >= 1; }, 5000));
    QTest::mouseClick(logger()->Command12, Qt::LeftButton);
    EXPECT_EQ(logger()->Command12->text(), "Start Recorder");
    const QStringList files = recordings();
    ASSERT_EQ(files.size(), 1);
    // No clock is set here, so the name follows from the fixture's panel clock; without a receiver
    // text the name begins directly with "_end".
    EXPECT_EQ(files[0], g_recordings_folder + "/audio/12-12-2026/T22/_end220509.wav");
    WavFile wav;
    EXPECT_TRUE(testing_support::read_wav(files[0], wav));
    // Stopped: no new capture starts.
    const int starts = input->starts();
    QTest::qWait(platform::scaled_ms(4000));
    EXPECT_EQ(input->starts(), starts);
}

TEST_F(RecorderTest, TheListKeepsTheLastFiftyNewestLastAndPlaysThem) {
    start_recorder();
    ASSERT_TRUE(testing_support::wait_for([&] { return input->starts() >= 1; }, 5000));
    frm_vfo_log* w = logger();
    for (int i = 0; i < 60; ++i) {
        // Each save gets its own minute, so the end stamp in the name tells the saves apart.
        set_clock(10, i, 0);
        w->Text7->setText(QString("audio_x%1").arg(i));
        w->cmdSave_Click();
    }
    // Only the newest 50 entries are kept: items 0..49 are saves 10..59, and the oldest ten were
    // dropped first.
    ASSERT_EQ(w->List1->count(), 50);
    EXPECT_TRUE(w->List1->item(0)->text().endsWith("/audio_x10_end101000.wav"));
    EXPECT_TRUE(w->List1->item(49)->text().endsWith("/audio_x59_end105900.wav"));
    // Dropping an entry from the list leaves its file on disk: all 60 remain.
    EXPECT_EQ(recordings().size(), 60);

    // A double-click plays the file; the panel's Replay plays the last one.
    frm_vfo_log::show_tab(3);
    platform::reset_sound_counters();
    QListWidget* list = w->List1;
    const QRect row = list->visualItemRect(list->item(3));
    // A single click first selects the row, then the double click on the same spot plays it.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row.center());
    EXPECT_EQ(platform::last_wav_path(), list->item(3)->text());
    // scan_click[15] is the panel's Replay button; it switches the logger to tab 3 and plays the
    // newest entry.
    QTest::mouseClick(panel->scan_click[15], Qt::LeftButton);
    EXPECT_EQ(w->SSTab2->currentIndex(), 3);
    EXPECT_EQ(platform::last_wav_path(), list->item(49)->text());
}

TEST_F(RecorderTest, AutoStartAndTheRecorderSettings) {
    close_panel();
    frm_vfo_log::unload_window();
    // Stored before the panel opens, so the window reads it when it loads and starts the recorder
    // by itself.
    basRegistry::save_setting("VC_option3", "1", "recorder");
    open_panel();
    frm_vfo_log* w = logger();
    EXPECT_TRUE(w->Check9->isChecked());
    ASSERT_TRUE(
        testing_support::wait_for([&] { return w->Command12->text() == "Stop Recorder"; }, 5000));
    ASSERT_TRUE(testing_support::wait_for([&] { return input->starts() >= 1; }, 5000));
    QTest::mouseClick(w->Command12, Qt::LeftButton); // stop
    frm_vfo_log::show_tab(2);
    // Clicks near the top-left corner, where the check box indicator is drawn.
    QTest::mouseClick(w->Check9, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(w->Check9->isChecked());
    close_panel();
    frm_vfo_log::unload_window();
    // The "x" default would show through if nothing had been written; unloading the window stores
    // the unchecked box as "0".
    EXPECT_EQ(basRegistry::get_setting("VC_option3", "x", "recorder"), "0");
    EXPECT_EQ(basRegistry::get_setting("VC_option1", "x", "recorder"), "0");
    EXPECT_EQ(basRegistry::get_setting("VC_option6", "x", "recorder"), "0");
}

// Without a sound input the recorder stays off: one message however long the
// user takes to read it (the capture cycle is 3.5 s), nothing shows "REC",
// and nothing runs on behind the box.
TEST_F(RecorderTest, NoInputDeviceSaysSoOnceAndTheRecorderStaysOff) {
    input.reset();
    // Rebuilt with false, so the fake reports that no device is available.
    input = std::make_unique<FakeAudioInput>(false);
    frm_vfo_log* w = logger();
    frm_vfo_log::show_tab(2);
    panel_busy(true);
    const QString no_device = "No recording audio device available, recording disabled";
    ScriptedDialogs dialogs;
    platform::DialogAnswer ok;
    ok.code = platform::kAnswerOk;
    ok.accepted = true;
    // The handler keeps the box open for 8 s, longer than two 3.5 s capture cycles, so any retry
    // that ran behind the box would ask again and raise the count above one.
    dialogs.expect(ScriptedDialogs::Kind::Message, no_device, ok, [](QWidget*) {
        QTest::qWait(platform::scaled_ms(8000)); // the user reads the box
        return platform::kAnswerOk;
    });
    QTest::mouseClick(w->Command12, Qt::LeftButton);
    EXPECT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(w->Command12->text(), "Start Recorder");
    EXPECT_TRUE(w->Image1->isHidden());
    EXPECT_EQ(w->Label14->text(), "NOAUDIO");

    // Waits past one more capture cycle after the box closed, so a late retry would show up here.
    QTest::qWait(platform::scaled_ms(4000));
    EXPECT_EQ(dialogs.asked().size(), 1u);
    EXPECT_TRUE(w->Image1->isHidden());
    EXPECT_EQ(w->Command12->text(), "Start Recorder");

    // A further press says why, once, and the recorder stays off.
    dialogs.expect_message(no_device);
    QTest::mouseClick(w->Command12, Qt::LeftButton);
    EXPECT_EQ(dialogs.asked().size(), 2u);
    EXPECT_EQ(w->Command12->text(), "Start Recorder");
    EXPECT_TRUE(w->Image1->isHidden());
    EXPECT_TRUE(recordings().isEmpty());
}

TEST_F(RecorderTest, TheRealDeviceWithoutAnInputIsDisabledToo) {
    // Runs only where the machine has no sound input; elsewhere the real device would be found and
    // the test could not show the disabled path.
    if (!QMediaDevices::audioInputs().isEmpty()) GTEST_SKIP() << "this machine has a sound input";
    input.reset();
    // The real capture path reports itself unavailable on this machine.
    EXPECT_FALSE(platform::make_audio_capture()->available());
    ScriptedDialogs dialogs;
    dialogs.expect_message("No recording audio device available, recording disabled");
    frm_vfo_log::show_tab(2);
    QTest::mouseClick(logger()->Command12, Qt::LeftButton);
    EXPECT_EQ(logger()->Command12->text(), "Start Recorder");
    EXPECT_EQ(logger()->Label14->text(), "NOAUDIO");
    EXPECT_EQ(g_rec_disabled, 1);
}

TEST_F(RecorderTest, AFullDiskKeepsEarlierRecordingsAndFoldersAreMadeAgain) {
    start_recorder();
    ASSERT_TRUE(testing_support::wait_for([&] { return input->starts() >= 1; }, 5000));
    frm_vfo_log* w = logger();
    w->cmdSave_Click();
    ASSERT_EQ(recordings().size(), 1);
    const QString earlier = recordings()[0];
    // The earlier file's bytes, kept to prove that the failed save below leaves it untouched.
    const QByteArray earlier_bytes = [&] {
        QFile f(earlier);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    set_clock(23, 0, 0);
    {
        // Within this block the disk is full; leaving the block frees it and ends the expectation
        // of the error message.
        testing_support::FullDisk full(16);
        ASSERT_TRUE(full.active());
        ScriptedDialogs dialogs;
        dialogs.expect_message("Error saving the recording");
        w->cmdSave_Click();
    }
    EXPECT_EQ(w->List1->count(), 1);
    // The failed save adds no list entry and leaves no partial file next to the earlier one.
    EXPECT_EQ(recordings(), QStringList{earlier}) << "no partial file";
    QFile f(earlier);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), earlier_bytes);

    // Removes both folders, so the next save has to create them again.
    QDir(g_recordings_folder).removeRecursively();
    QDir(g_settings_folder).removeRecursively();
    w->cmdSave_Click();
    EXPECT_EQ(w->List1->count(), 2);
    EXPECT_EQ(recordings().size(), 1);
    // The temporary capture file in the settings folder is recreated as well.
    EXPECT_TRUE(QFileInfo::exists(g_settings_folder + "/tempaudio.wav"));
}

// A receiver text long enough to make the file name pass what a file system
// holds: the name is cut, the recording is kept with its start and end time.
TEST_F(RecorderTest, ALongReceiverTextStillGivesARecording) {
    // 30 × 8 = 240 'R's of tag, enough to push Text7 past 240 characters.
    live->update([](auto& s) { s.tag = QString(30, QLatin1Char('R')).repeated(8); });
    start_link();
    start_recorder();
    ASSERT_TRUE(testing_support::wait_for([&] { return input->starts() >= 1; }, 5000));
    set_clock(9, 4, 3);
    busy_on("0145.50000");
    ASSERT_TRUE(
        testing_support::wait_for([&] { return logger()->Label14->text() == "RECORDING"; }, 10000));
    ASSERT_GT(logger()->Text7->text().size(), 240);
    set_clock(9, 4, 8);
    quiet();
    ASSERT_TRUE(testing_support::wait_for([&] { return logger()->List1->count() == 1; }, 60000));
    const QStringList files = recordings();
    ASSERT_EQ(files.size(), 1);
    const QString name = QFileInfo(files[0]).fileName();
    // 255 bytes is the usual limit for one file name component.
    EXPECT_LE(name.toUtf8().size(), 255);
    EXPECT_TRUE(name.startsWith("audio_RX VFA RF0145_50000")) << name.toStdString();
    EXPECT_TRUE(name.endsWith("_sta090403_end090408.wav")) << name.toStdString();
    WavFile wav;
    EXPECT_TRUE(testing_support::read_wav(files[0], wav));
}

// The sound handed to the player lies in the user's own folder, readable by
// the user alone, not in the shared temporary folder.
TEST_F(RecorderTest, ThePlayedCaptureIsTheUsersOwnFile) {
    start_recorder();
    ASSERT_TRUE(testing_support::wait_for([&] { return input->starts() >= 1; }, 5000));
    platform::reset_sound_counters();
    // Plays the current capture from its start, which hands a temporary WAV to the player.
    modWave::play_capture_from(0);
    const QString played = platform::last_wav_path();
    ASSERT_FALSE(played.isEmpty());
    EXPECT_TRUE(played.startsWith(qEnvironmentVariable("XDG_RUNTIME_DIR") + QLatin1Char('/')))
        << played.toStdString();
    const QFileInfo info(played);
    EXPECT_TRUE(info.exists());
    // The file must have no read or write bits for group or others.
    EXPECT_EQ(info.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup |
                                    QFile::WriteOther),
              QFile::Permissions());
    // Its folder must have no read or search bits for group or others, so no other user can list
    // it or reach into it.
    EXPECT_EQ(QFileInfo(info.absolutePath()).permissions() &
                  (QFile::ReadGroup | QFile::ReadOther | QFile::ExeGroup | QFile::ExeOther),
              QFile::Permissions());
    WavFile wav;
    EXPECT_TRUE(testing_support::read_wav(played, wav));
}
