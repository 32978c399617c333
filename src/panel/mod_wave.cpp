/*
 * Wraps a single platform audio capture for the panel's recorder. It is held by device(), made by
 * open_capture, checked by set_capture_format, started, stopped, saved as a WAV file or played
 * through a private temporary file. The format is read from the shared g_rec_* globals on each
 * use. A failed device sets g_rec_disabled, so later calls refuse without touching the device. The
 * usual order is ready_to_record, record_capture, stop_capture, then save_capture or play_capture,
 * with close_capture or release_device to drop the capture.
 */
#include "panel/mod_wave.h"

#include "platform/audio_capture.h"
#include "platform/dialogs.h"
#include "platform/private_files.h"
#include "platform/sound.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <memory>

namespace modWave {

namespace {

const QString kNoDeviceMessage =
    QStringLiteral("No recording audio device available, recording disabled");

std::unique_ptr<platform::AudioCapture>& device() {
    // A function-local static, so every function here shares one capture; it stays empty until
    // open_capture fills it.
    static std::unique_ptr<platform::AudioCapture> capture;
    return capture;
}

platform::PcmFormat format() {
    platform::PcmFormat f;
    f.rate = g_rec_rate;
    // A channel count other than 1 or 2 is treated as mono here, without changing the global.
    f.channels = g_rec_channels == 1 || g_rec_channels == 2 ? g_rec_channels : 1;
    f.bits = g_rec_bits;
    return f;
}

bool write_wav(const QString& path, const QByteArray& pcm) {
    // QSaveFile writes to a temporary file and only commit puts it at path, so a failed or short
    // write leaves no partial WAV.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    const QByteArray bytes = platform::wav_file_bytes(pcm, format());
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

// The sound handed to the player: in the user's own folder, not the shared
// temporary one, where others could listen or plant a link under the name.
QString temp_wav_path() {
    return platform::private_file_path(QStringLiteral("velk_capture_play.wav"));
}

} // namespace

void open_capture() {
    // The old capture is destroyed before the new one is made, so two never exist at once.
    device().reset();
    device() = platform::make_audio_capture();
}

bool set_capture_format() {
    // Unlike format, this corrects the global itself.
    if (g_rec_channels != 1 && g_rec_channels != 2) g_rec_channels = 1;
    if (!device()) {
        platform::msgbox(QStringLiteral("Starting recording failed!"));
        return false;
    }
    if (!device()->available()) {
        // Disabled before the box shows: the capture timers run on behind a
        // modal box and must find the recorder off, not ask again.
        g_rec_disabled = 1;
        platform::msgbox(kNoDeviceMessage);
        return false;
    }
    return true;
}

bool ready_to_record() {
    if (g_rec_disabled == 1) {
        platform::msgbox(kNoDeviceMessage);
        return false;
    }
    open_capture();
    return set_capture_format();
}

bool record_capture() {
    if (g_rec_disabled == 1) return false;
    // A missing device and a failed start both disable recording, and later calls then return
    // false at once.
    if (device() && device()->start(format())) return true;
    g_rec_disabled = 1;
    platform::msgbox(QStringLiteral("No Audio Recording Device Available.."));
    return false;
}

void stop_capture() {
    if (!device()) {
        platform::msgbox(QStringLiteral("Stopping recording failed!"));
        return;
    }
    device()->stop();
}

bool save_capture(const QString& path) {
    // The old file is removed before the device check, so a call without a device still deletes
    // it.
    if (QFileInfo::exists(path)) QFile::remove(path);
    if (!device()) return false;
    return write_wav(path, device()->samples());
}

void close_capture() {
    device().reset();
}

void play_capture() {
    play_capture_from(0);
}

void play_capture_from(int ms) {
    if (!device()) {
        platform::msgbox(QStringLiteral("Start playing failed!"));
        return;
    }
    const platform::PcmFormat f = format();
    const QByteArray pcm = device()->samples();
    // The skip is in bytes, rounded down to whole sample frames and capped at the recording's
    // size. With bytes_per_second 11025 and block_align 2, ms 1 gives 11025/1000 = 11, then 11/2*2
    // = 10. A negative ms counts as 0.
    const qsizetype skip =
        std::min<qsizetype>(pcm.size(), qsizetype(std::max(0, ms)) * f.bytes_per_second() / 1000 /
                                            f.block_align() * f.block_align());
    // The player takes a file, so the remaining samples are written out as a fresh WAV on each
    // call.
    if (!platform::write_private_file(temp_wav_path(),
                                      platform::wav_file_bytes(pcm.mid(skip), format()))) {
        platform::msgbox(QStringLiteral("Start playing failed!"));
        return;
    }
    platform::play_wav(temp_wav_path());
}

int capture_position() {
    if (!device()) {
        platform::msgbox(QStringLiteral("Finding position failed!"));
        platform::msgbox(QStringLiteral("Error in position"));
        return -1;
    }
    // The length recorded so far, in ms, computed from the byte count rather than from any
    // playback position.
    return static_cast<int>(device()->samples().size() * 1000 / format().bytes_per_second());
}

QString capture_mode() {
    QString mode;
    if (!device())
        mode = QStringLiteral("not ready");
    else
        mode = device()->is_recording() ? QStringLiteral("recording") : QStringLiteral("stopped");
    // Every call also updates the shared status text.
    g_wave_status = QStringLiteral("AudioRecorder: ") + mode;
    return mode;
}

void wave_info() {
    if (!device()) {
        platform::msgbox(QStringLiteral("Finding length recording in milliseconds failed!"));
        return;
    }
    const platform::PcmFormat f = format();
    const qsizetype bytes = device()->samples().size();
    // Whole seconds are shown truncated, so 2999 ms appears as 2 s.
    const qsizetype ms = bytes * 1000 / f.bytes_per_second();
    g_wave_info = QStringLiteral("Length recording ") + QString::number(ms / 1000) +
                  QStringLiteral(" s") + QStringLiteral(" (") + QString::number(bytes) +
                  QStringLiteral(" bytes)") + QStringLiteral("\r\n") +
                  (f.channels == 1 ? QStringLiteral("Mono - ") : QStringLiteral("Stereo - ")) +
                  QString::number(f.bits) + QStringLiteral(" bits - ") + QString::number(f.rate) +
                  QStringLiteral(" samples per second ") + QStringLiteral("\r\n\r\n");
}

bool file_exists(const QString& path) {
    // An empty path counts as missing.
    return !path.isEmpty() && QFileInfo::exists(path);
}

QString short_path(const QString& path) {
    return path;
}

bool has_space(const QString& text) {
    return text.contains(QLatin1Char(' '));
}

void release_device() {
    // Does the same as close_capture.
    device().reset();
}

} // namespace modWave
