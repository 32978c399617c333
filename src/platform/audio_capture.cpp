/*
 * Records the default sound input into memory through a QAudioSource, appending each readyRead
 * chunk to one buffer that start clears and stop keeps. When the device cannot give 16-bit samples
 * at the asked rate and channel count, its preferred format is recorded instead, and samples()
 * converts the whole buffer on every call. make_audio_capture hands out a DeviceCapture unless a
 * factory sits in the process-wide slot. wav_file_bytes puts a 44-byte RIFF header in front of the
 * PCM.
 */
#include "platform/audio_capture.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSource>
#include <QIODevice>
#include <QMediaDevices>
#include <QtEndian>
#include <cstring>

namespace platform {

namespace {

AudioCaptureFactory& factory_slot() {
    static AudioCaptureFactory factory;
    return factory;
}

// Samples of any format the device gives, as 16-bit signed little-endian
// numbers in the format asked for: channels mixed down (or doubled) and the
// rate stepped by nearest sample.
QByteArray convert(const QByteArray& raw, const QAudioFormat& from, const PcmFormat& to) {
    const int in_channels = std::max(1, from.channelCount());
    const int in_bytes = from.bytesPerSample();
    const int in_rate = std::max(1, from.sampleRate());
    // An unknown sample size yields no samples instead of dividing by zero below.
    if (in_bytes <= 0) return {};
    const qsizetype frames = raw.size() / (in_bytes * in_channels);
    // Each format is scaled to roughly -1..1. UInt8 is centred on 128, and an unhandled format
    // reads as silence.
    auto sample = [&](qsizetype frame, int channel) -> double {
        const char* p = raw.constData() + (frame * in_channels + channel) * in_bytes;
        switch (from.sampleFormat()) {
        case QAudioFormat::UInt8:
            return (static_cast<unsigned char>(*p) - 128) / 128.0;
        case QAudioFormat::Int16:
            return qFromLittleEndian<qint16>(p) / 32768.0;
        case QAudioFormat::Int32:
            return qFromLittleEndian<qint32>(p) / 2147483648.0;
        case QAudioFormat::Float: {
            float f;
            std::memcpy(&f, p, sizeof f);
            return f;
        }
        default:
            return 0.0;
        }
    };
    // The frame count scales by the rate ratio, truncated: 4800 frames at 48000 Hz become 800 at
    // 8000 Hz.
    const qsizetype out_frames = frames * to.rate / in_rate;
    QByteArray out;
    out.resize(out_frames * to.channels * 2);
    char* q = out.data();
    for (qsizetype i = 0; i < out_frames; ++i) {
        // Output frame i takes input frame i * in_rate / to.rate, truncated (frame 6i in that
        // example) and capped at the last frame.
        const qsizetype f = std::min(frames - 1, i * in_rate / to.rate);
        double mixed = 0;
        for (int ch = 0; ch < in_channels; ++ch)
            mixed += sample(f, ch);
        // Channels are averaged and the one value is written to every output channel. The clamp
        // keeps a float sample beyond 1.0 from overflowing qint16.
        mixed /= in_channels;
        const auto v = static_cast<qint16>(std::clamp(mixed * 32767.0, -32768.0, 32767.0));
        for (int ch = 0; ch < to.channels; ++ch) {
            qToLittleEndian<qint16>(v, q);
            q += 2;
        }
    }
    return out;
}

class DeviceCapture : public AudioCapture {
public:
    bool available() const override { return !QMediaDevices::audioInputs().isEmpty(); }

    bool start(const PcmFormat& format) override {
        // Stopping first keeps a single source, and clearing the buffer makes the samples start
        // from this call.
        stop();
        raw_.clear();
        format_ = format;
        const QAudioDevice device = QMediaDevices::defaultAudioInput();
        if (device.isNull()) return false;
        QAudioFormat wanted;
        wanted.setSampleRate(format.rate);
        wanted.setChannelCount(format.channels);
        wanted.setSampleFormat(QAudioFormat::Int16);
        // A format the device refuses falls back to its preferred one, which samples() converts
        // later.
        device_format_ = device.isFormatSupported(wanted) ? wanted : device.preferredFormat();
        source_ = std::make_unique<QAudioSource>(device, device_format_);
        QIODevice* io = source_->start();
        if (!io || source_->error() != QAudio::NoError) {
            source_.reset();
            return false;
        }
        QObject::connect(io, &QIODevice::readyRead, io, [this, io] { raw_ += io->readAll(); });
        return true;
    }

    void stop() override {
        if (!source_) return;
        source_->stop();
        source_.reset();
    }

    bool is_recording() const override { return source_ != nullptr; }

    QByteArray samples() const override {
        const bool same = device_format_.sampleFormat() == QAudioFormat::Int16 &&
                          device_format_.sampleRate() == format_.rate &&
                          device_format_.channelCount() == format_.channels;
        // The buffer is returned as recorded when the formats match. Otherwise it is converted
        // again on every call, with nothing cached.
        return same ? raw_ : convert(raw_, device_format_, format_);
    }

private:
    PcmFormat format_;
    QAudioFormat device_format_;
    std::unique_ptr<QAudioSource> source_;
    QByteArray raw_;
};

void put32(QByteArray& b, quint32 v) {
    char d[4];
    qToLittleEndian<quint32>(v, d);
    b.append(d, 4);
}

void put16(QByteArray& b, quint16 v) {
    char d[2];
    qToLittleEndian<quint16>(v, d);
    b.append(d, 2);
}

} // namespace

std::unique_ptr<AudioCapture> make_audio_capture() {
    // An installed factory takes precedence, so callers can run without a sound card.
    if (factory_slot()) return factory_slot()();
    return std::make_unique<DeviceCapture>();
}

AudioCaptureFactory set_audio_capture_factory(AudioCaptureFactory factory) {
    AudioCaptureFactory old = std::move(factory_slot());
    factory_slot() = std::move(factory);
    return old;
}

QByteArray wav_file_bytes(const QByteArray& pcm, const PcmFormat& format) {
    QByteArray b;
    b.reserve(44 + pcm.size());
    b.append("RIFF", 4);
    // The RIFF size counts everything after its own 8 bytes: 36 header bytes plus the data. For
    // 8000 Hz mono 16-bit, the byte rate is 16000 and the block align is 2.
    put32(b, static_cast<quint32>(36 + pcm.size()));
    b.append("WAVEfmt ", 8);
    put32(b, 16);
    put16(b, 1); // PCM
    put16(b, static_cast<quint16>(format.channels));
    put32(b, static_cast<quint32>(format.rate));
    put32(b, static_cast<quint32>(format.bytes_per_second()));
    put16(b, static_cast<quint16>(format.block_align()));
    put16(b, static_cast<quint16>(format.bits));
    b.append("data", 4);
    put32(b, static_cast<quint32>(pcm.size()));
    b.append(pcm);
    return b;
}

} // namespace platform
