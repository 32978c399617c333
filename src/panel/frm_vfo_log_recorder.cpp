// The hit logger's audio recorder: a capture runs all the time the recorder
// is started and is restarted every 3.5 s while the receiver is quiet, so a
// recording begins up to 3.5 s before the receiver opened; 100 to 200 ms
// after the busy mark goes off the capture is saved as one WAV file in a
// folder per day and hour under the recordings folder.

#include "panel/frm_vfo_log.h"

#include "core/document_state.h"
#include "core/recent_files.h"
#include "panel/frm_vfo_dv1.h"
#include "panel/mod_wave.h"
#include "panel/panel_clock.h"
#include "platform/dialogs.h"
#include "platform/sound.h"
#include "platform/timer.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSaveFile>

namespace {

const QString kStart = QStringLiteral("Start Recorder");
const QString kStop = QStringLiteral("Stop Recorder");
constexpr int kListedRecordings = 50;

bool receiver_busy() {
    return g_vfo_dv1 && g_vfo_dv1->display.busy_visible;
}

QString now_hms() {
    return panel_now().time().toString(QStringLiteral("HH:mm:ss"));
}

QString without_line_ends(QString text) {
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    return text;
}

// The file name of a recording from its stem and end time. File systems
// hold names of at most 255 bytes, and the receiver's text in the stem can
// be longer: the middle of a long name goes, so that the recording is still
// saved and keeps its start and its end time. The bound leaves room for
// ".wav" and for file systems that keep less.
QString recording_name(const QString& text) {
    constexpr qsizetype kMaxNameBytes = 200;
    constexpr qsizetype kKeptEnd = 20; // "_staHHMMSS_endHHMMSS"
    QString name = algmeen::clean_file_name(text);
    name.remove(QLatin1Char('.'));
    name.replace(QStringLiteral("__"), QStringLiteral("_"));
    name.replace(QStringLiteral("___"), QStringLiteral("_"));
    if (name.toUtf8().size() > kMaxNameBytes) {
        const QString end = name.right(kKeptEnd);
        QString start = name.left(name.size() - end.size());
        while (!start.isEmpty() && (start + end).toUtf8().size() > kMaxNameBytes)
            start.chop(1);
        name = start + end;
    }
    return name;
}

// Copies a finished file so that the target is either whole or not there.
bool copy_whole(const QString& from, const QString& to) {
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = in.readAll();
    QSaveFile out(to);
    if (!out.open(QIODevice::WriteOnly)) return false;
    if (out.write(bytes) != bytes.size() || !out.flush()) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

} // namespace

void frm_vfo_log::maak_paad() {
    const QDateTime now = panel_now();
    const QString audio = g_recordings_folder + QStringLiteral("/audio");
    const QString day =
        audio + QLatin1Char('/') + now.date().toString(QStringLiteral("MM-dd-yyyy"));
    rec_path = day + QStringLiteral("/T") + QString::number(now.time().hour());
    // The whole chain, a missing recordings folder included.
    if (!QDir().mkpath(rec_path)) setWindowTitle(QStringLiteral("Error, path does not exist."));
}

void frm_vfo_log::Command12_Click() {
    if (Command12->text() == kStart) {
        // The device first: without one the recorder stays off, and the
        // message is all the user gets.
        if (!modWave::ready_to_record()) {
            if (g_rec_disabled == 1) recorder_off_without_device();
            return;
        }
        Image1->show();
        Timer4a->setEnabled(true);
        Command12->setText(kStop);
        return;
    }
    Image1->hide();
    Timer4a->setEnabled(false);
    Label14->clear();
    cmdSave_Click();
    Timer11->setEnabled(true);
    Text7->clear();
    Command12->setText(kStart);
}

void frm_vfo_log::Check9_Click() {
    if (Check9->isChecked()) Timer6->setEnabled(true);
}

void frm_vfo_log::Timer6_Timer() {
    Timer6->setEnabled(false);
    if (Command12->text() == kStart) Command12_Click();
}

void frm_vfo_log::Timer11_Timer() {
    if (Command12->text() == kStart) return;
    Label28->setText(QStringLiteral("11"));
    Timer11->setEnabled(false);
    Timer12->setEnabled(true);
    cmdRecord_Click();
}

void frm_vfo_log::cmdRecord_Click() {
    if (g_rec_disabled == 1) return;
    Timer7->setEnabled(true);
    modWave::open_capture();
    if (modWave::set_capture_format() && modWave::record_capture()) return;
    // The device went away while the recorder ran.
    if (g_rec_disabled == 1) recorder_off_without_device();
}

void frm_vfo_log::recorder_off_without_device() {
    for (platform::Timer* t : {Timer4a, Timer5, Timer7, Timer12})
        t->setEnabled(false);
    Image1->hide();
    Text7->clear();
    Label14->setText(QStringLiteral("NOAUDIO"));
    Command12->setText(kStart);
}

void frm_vfo_log::Timer12_Timer() {
    Timer12->setEnabled(false);
    Label28->setText(QStringLiteral("12a"));
    if (Label14->text() == QLatin1String("RECORDING") && Command12->text() == kStop) return;
    Label28->setText(QStringLiteral("12b"));
    modWave::stop_capture();
    Timer11->setEnabled(true);
}

void frm_vfo_log::Timer7_Timer() {
    ++g_rec_minutes;
    if (g_rec_minutes >= 20) cmdSave->setEnabled(true);
}

void frm_vfo_log::Timer4a_Timer() {
    if (g_rec_disabled == 1) {
        Label14->setText(QStringLiteral("NOAUDIO"));
        return;
    }
    const bool busy = receiver_busy();
    Timer5->setEnabled(!busy);
    if (busy && Text7->text().isEmpty() && !g_panel_replies[1].isEmpty() &&
        Command12->text() == kStop) {
        Label14->setText(QStringLiteral("RECORDING"));
        Text12->setText(without_line_ends(g_panel_replies[2]));
        Text13->setText(without_line_ends(g_panel_replies[3]));
        Text7->setText(QStringLiteral("audio_") + QStringLiteral("_") +
                       without_line_ends(g_panel_replies[1]) + QStringLiteral("_sta") + now_hms());
    }
}

void frm_vfo_log::Timer5_Timer() {
    Timer5->setEnabled(false);
    if (Label14->text().isEmpty() || Command12->text() != kStop) return;
    // The receiver opened again before the end was due: one transmission.
    if (receiver_busy()) return;
    cmdSave_Click();
    Timer11->setEnabled(true);
    Label14->clear();
    Text7->clear();
}

void frm_vfo_log::cmdSave_Click() {
    g_rec_minutes = 0;
    Timer7->setEnabled(false);
    if (g_rec_disabled == 1) return;
    modWave::stop_capture();
    const QString name = recording_name(Text7->text() + QStringLiteral("_end") + now_hms());
    maak_paad();
    rec_path += QLatin1Char('/') + name + QStringLiteral(".wav");
    if (Command12->text() == kStart) return;

    QDir().mkpath(g_settings_folder);
    const QString temp = modWave::short_path(g_settings_folder + QStringLiteral("/tempaudio.wav"));
    const bool captured = modWave::save_capture(temp);
    modWave::open_capture();
    if (QFileInfo(rec_path).fileName().toLocal8Bit().size() > 255 || rec_path.size() > 4000) {
        platform::msgbox(QStringLiteral(
            "Error saving file, file name+path too long, please change location of files."));
        return;
    }
    if (!captured || !copy_whole(temp, rec_path)) {
        platform::msgbox(QStringLiteral("Error saving the recording ") + rec_path +
                             QStringLiteral(" (the disk may be full)."),
                         platform::kMsgExclamation);
        return;
    }
    add_recording(rec_path);
}

void frm_vfo_log::add_recording(const QString& path) {
    // The oldest gives way: the list holds the last 50, newest last.
    while (List1->count() >= kListedRecordings)
        delete List1->takeItem(0);
    Text7->clear();
    Text8->setText(path);
    List1->addItem(path);
}

void frm_vfo_log::List1_DblClick() {
    if (QListWidgetItem* item = List1->currentItem()) platform::play_wav(item->text());
}

void frm_vfo_log::replay_last() {
    platform::play_wav(Text8->text());
}
