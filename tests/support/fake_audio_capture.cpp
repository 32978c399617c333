/*
 * Swaps the platform's audio capture factory for one that makes FakeCapture objects, for as long
 * as a FakeAudioInput lives. Each capture reports its start and stop to that input, which stores
 * them as sample numbers taken from its own elapsed-time clock. samples() then rebuilds the
 * counter between those numbers as little-endian 16-bit PCM. read_wav parses a saved file back
 * into its header fields and samples, so a test can compare them with the recorded stretch.
 */
#include "support/fake_audio_capture.h"

#include "platform/timer.h"

#include <QFile>
#include <QtEndian>

namespace testing_support {

namespace {

class FakeCapture : public platform::AudioCapture {
public:
    explicit FakeCapture(FakeAudioInput& input) : input_(input) {}
    bool available() const override { return input_.device_present(); }
    // Fails when there is no device. Otherwise it stops any running capture first, so the old
    // record gets its end sample, and each start appends a new Capture entry.
    bool start(const platform::PcmFormat& format) override {
        if (!input_.device_present()) return false;
        stop();
        format_ = format;
        index_ = input_.on_start();
        recording_ = true;
        return true;
    }
    void stop() override {
        if (!recording_) return;
        input_.on_stop(index_);
        recording_ = false;
    }
    bool is_recording() const override { return recording_; }
    // Gives nothing before the first start. While running, the end is the current counter. Each
    // value is n & 0x7fff, so it wraps to 0 after 32767. For example, first_sample 8000 and end
    // 8003 give 6 bytes holding 8000, 8001 and 8002.
    QByteArray samples() const override {
        if (index_ < 0) return {};
        const auto& c = input_.captures()[static_cast<size_t>(index_)];
        const qint64 end = c.end_sample >= 0 ? c.end_sample : input_.sample_now();
        QByteArray pcm;
        pcm.resize((end - c.first_sample) * 2);
        char* p = pcm.data();
        for (qint64 n = c.first_sample; n < end; ++n, p += 2)
            qToLittleEndian<qint16>(static_cast<qint16>(n & 0x7fff), p);
        return pcm;
    }

private:
    FakeAudioInput& input_;
    platform::PcmFormat format_;
    // Kept after stop, so samples() still returns the stretch that was stopped.
    int index_ = -1;
    bool recording_ = false;
};

} // namespace

FakeAudioInput::FakeAudioInput(bool device_present) : present_(device_present) {
    clock_.start();
    // The previous factory is restored by the destructor. Each capture holds a reference to this
    // input, so captures must not be used after it is gone.
    previous_ = platform::set_audio_capture_factory(
        [this] { return std::make_unique<FakeCapture>(*this); });
}

FakeAudioInput::~FakeAudioInput() {
    platform::set_audio_capture_factory(previous_);
}

qint64 FakeAudioInput::sample_now() const {
    // Elapsed milliseconds are divided by the clock factor, then converted at rate per second: 250
    // ms at factor 1 and rate 8000 gives 2000.
    return static_cast<qint64>(clock_.elapsed() / platform::clock_factor() * rate / 1000.0);
}

int FakeAudioInput::on_start() {
    captures_.push_back({sample_now(), -1});
    return static_cast<int>(captures_.size()) - 1;
}

void FakeAudioInput::on_stop(int capture) {
    captures_[static_cast<size_t>(capture)].end_sample = sample_now();
}

// Accepts only a file whose RIFF size and data size exactly match its length, whose format tag is
// 1 (PCM), and whose data chunk starts at offset 36. An odd trailing data byte is dropped. The
// header fields may already be written when it returns false.
bool read_wav(const QString& path, WavFile& wav) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray b = f.readAll();
    if (b.size() < 44 || !b.startsWith("RIFF") || b.mid(8, 8) != "WAVEfmt ") return false;
    const char* d = b.constData();
    if (qFromLittleEndian<quint32>(d + 4) != static_cast<quint32>(b.size() - 8)) return false;
    if (qFromLittleEndian<quint16>(d + 20) != 1) return false;
    wav.channels = qFromLittleEndian<quint16>(d + 22);
    wav.rate = static_cast<int>(qFromLittleEndian<quint32>(d + 24));
    wav.byte_rate = static_cast<int>(qFromLittleEndian<quint32>(d + 28));
    wav.block_align = qFromLittleEndian<quint16>(d + 32);
    wav.bits = qFromLittleEndian<quint16>(d + 34);
    if (b.mid(36, 4) != "data") return false;
    const quint32 size = qFromLittleEndian<quint32>(d + 40);
    if (size != static_cast<quint32>(b.size() - 44)) return false;
    wav.samples.clear();
    for (quint32 i = 0; i + 1 < size; i += 2)
        wav.samples.push_back(qFromLittleEndian<qint16>(d + 44 + i));
    return true;
}

} // namespace testing_support
