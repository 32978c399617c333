#pragma once
// Recording the sound input: one capture at a time, kept in memory from its
// start, as 16-bit PCM in the format asked for. The real capture runs on
// the default input device; tests install a factory of their own so that no
// test needs a sound card.

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

namespace platform {

struct PcmFormat {
    int rate = 8000;
    int channels = 1;
    int bits = 16;
    int block_align() const { return channels * bits / 8; }
    int bytes_per_second() const { return block_align() * rate; }
};

class AudioCapture {
public:
    virtual ~AudioCapture() = default;
    // False when there is no input device to record from.
    virtual bool available() const = 0;
    // Drops what was captured and starts anew; false when it cannot start.
    virtual bool start(const PcmFormat& format) = 0;
    // Ends the capture; what was captured stays until the next start.
    virtual void stop() = 0;
    virtual bool is_recording() const = 0;
    // The samples since the last start, in the format asked for.
    virtual QByteArray samples() const = 0;
};

using AudioCaptureFactory = std::function<std::unique_ptr<AudioCapture>()>;

// A capture on the default input device, or what the installed factory makes.
std::unique_ptr<AudioCapture> make_audio_capture();
// Installs a factory (an empty one restores the real device) and returns the
// one installed before.
AudioCaptureFactory set_audio_capture_factory(AudioCaptureFactory factory);

// A PCM WAV file's bytes: the RIFF header and the samples.
QByteArray wav_file_bytes(const QByteArray& pcm, const PcmFormat& format);

} // namespace platform
