#pragma once
// A sound input for the recorder's tests: while it lives, every capture the
// program opens is a fake that "records" a counter (one 16-bit sample after
// the other, 0, 1, 2, ... wrapping) at the format's rate on the test clock
// (scaled by the clock factor), so a saved file tells which stretch of time
// it holds. With `device_present` false there is no input device at all.
//
//   testing_support::FakeAudioInput input;
//   ... start the recorder ...
//   input.captures()  // the start and stop sample numbers of every capture

#include "platform/audio_capture.h"

#include <QElapsedTimer>
#include <vector>

namespace testing_support {

class FakeAudioInput {
public:
    struct Capture {
        qint64 first_sample = 0; // the counter at the start
        qint64 end_sample = -1;  // the counter at the stop; -1 while running
    };

    explicit FakeAudioInput(bool device_present = true);
    ~FakeAudioInput();
    FakeAudioInput(const FakeAudioInput&) = delete;
    FakeAudioInput& operator=(const FakeAudioInput&) = delete;

    // The counter now: samples fed since this object was made.
    qint64 sample_now() const;
    const std::vector<Capture>& captures() const { return captures_; }
    int starts() const { return static_cast<int>(captures_.size()); }
    bool device_present() const { return present_; }

    // Used by the fake captures.
    int on_start();
    void on_stop(int capture);
    int rate = 8000;

private:
    bool present_;
    QElapsedTimer clock_;
    std::vector<Capture> captures_;
    platform::AudioCaptureFactory previous_;
};

// The 16-bit samples of a PCM WAV file's data, and its header fields; false
// when it is no PCM WAV of the recorder's format.
struct WavFile {
    int channels = 0;
    int rate = 0;
    int byte_rate = 0;
    int block_align = 0;
    int bits = 0;
    std::vector<qint16> samples;
};
bool read_wav(const QString& path, WavFile& wav);

} // namespace testing_support
