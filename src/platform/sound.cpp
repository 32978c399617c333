#include "platform/sound.h"

#include <QApplication>
#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

namespace platform {

namespace {
int g_beeps = 0;
int g_wav_requests = 0;
QString g_last_wav;

// One player for all waves: a new sound stops the one still playing, as the
// platform's asynchronous wave call does.
QSoundEffect* player() {
    static QPointer<QSoundEffect> effect;
    if (!effect && QCoreApplication::instance())
        effect = new QSoundEffect(QCoreApplication::instance());
    return effect;
}
} // namespace

void beep() {
    ++g_beeps;
    QApplication::beep();
}

void play_wav(const QString& path) {
    ++g_wav_requests;
    g_last_wav = path;
    if (!QFileInfo(path).isFile()) return;
    if (QMediaDevices::audioOutputs().isEmpty()) return;
    QSoundEffect* effect = player();
    if (!effect) return;
    effect->stop();
    effect->setSource(QUrl::fromLocalFile(path));
    effect->play(); // starts once the file is loaded; a bad file stays silent
}

int beep_count() {
    return g_beeps;
}
int wav_play_count() {
    return g_wav_requests;
}
QString last_wav_path() {
    return g_last_wav;
}

void reset_sound_counters() {
    g_beeps = 0;
    g_wav_requests = 0;
    g_last_wav.clear();
}

} // namespace platform
