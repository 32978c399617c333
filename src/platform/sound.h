#pragma once
// Beep and wave playback. Silent where the machine has no sound device; every
// request is counted so tests can see that a sound was asked for.

#include <QString>

namespace platform {

void beep();
// Plays a WAV file asynchronously; a missing file plays nothing (and is still
// counted as a request).
void play_wav(const QString& path);

int beep_count();
int wav_play_count();
QString last_wav_path();
void reset_sound_counters();

} // namespace platform
