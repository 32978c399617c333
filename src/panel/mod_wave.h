#pragma once
// modWave: the recorder's sound device. One capture ("capture") at a time,
// recorded in the format of g_rec_rate, g_rec_channels and g_rec_bits and
// saved as a PCM WAV file. A failing step shows its message in an OK box.

#include <QString>

// The recording format, set when the logger loads.
inline int g_rec_rate = 8000;
inline int g_rec_channels = 1;
inline int g_rec_bits = 16;
// 1 once the sound device failed: from then on nothing is recorded. Never
// cleared while the program runs.
inline int g_rec_disabled = 0;
// Minutes of the capture in progress.
inline int g_rec_minutes = 0;
inline QString g_wave_status;
inline QString g_wave_info;

namespace modWave {

// Drops any capture and opens a new, empty one.
void open_capture();
// Sets the format; false (and the recorder disabled) when there is no input
// device.
bool set_capture_format();
// Opens a capture and sets its format: false, with the device's message,
// when nothing can be recorded (once disabled, the message alone).
bool ready_to_record();
// Starts recording; false (and the recorder disabled) when it cannot.
bool record_capture();
void stop_capture();
// Writes what was captured to `path` as a WAV file, replacing it; false when
// it cannot be written (nothing is left at `path` then).
bool save_capture(const QString& path);
void close_capture();
// Hands what was captured to the wave player (from `ms` on).
void play_capture();
void play_capture_from(int ms);
// Milliseconds captured; -1 when there is no capture.
int capture_position();
// "recording", "stopped" or "not ready", kept after "AudioRecorder: " in
// g_wave_status.
QString capture_mode();
// Length and format of the capture, kept in g_wave_info.
void wave_info();
bool file_exists(const QString& path);
// The path as the device takes it (the same path here); "" for an empty one.
QString short_path(const QString& path);
bool has_space(const QString& text);

// Lets the device go (the logger's unload; tests between cases).
void release_device();

} // namespace modWave
