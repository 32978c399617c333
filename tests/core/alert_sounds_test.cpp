// The nine alert sounds that come with the program: each is in the program's
// folder, a valid PCM WAVE file of a short sound, and no two are the same.

#include "platform/special_folders.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QtEndian>
#include <gtest/gtest.h>

#include <set>

namespace {

// The fmt chunk's fields and the bytes of the data chunk.
struct Wav {
    int format = 0;
    int channels = 0;
    int rate = 0;
    int bits = 0;
    QByteArray samples;
};

// Little-endian reads at a byte offset with no bounds check; each caller checks the size first.
std::uint32_t u32(const QByteArray& b, qsizetype at) {
    return qFromLittleEndian<quint32>(b.constData() + at);
}
std::uint16_t u16(const QByteArray& b, qsizetype at) {
    return qFromLittleEndian<quint16>(b.constData() + at);
}

// Reads the RIFF WAVE structure: every chunk inside the file, a "fmt " chunk
// before the "data" chunk, sizes that agree.
testing::AssertionResult read_wav(const QByteArray& file, Wav& wav) {
    // 44 bytes is the smallest such file: a 12-byte RIFF header, a 24-byte fmt chunk and an 8-byte
    // data header.
    if (file.size() < 44 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE")
        return testing::AssertionFailure() << "no RIFF WAVE header";
    // The RIFF size counts every byte after its first eight.
    if (u32(file, 4) != static_cast<std::uint32_t>(file.size() - 8))
        return testing::AssertionFailure()
               << "RIFF size " << u32(file, 4) << " for " << file.size() << " bytes";
    bool have_format = false;
    for (qsizetype at = 12; at + 8 <= file.size();) {
        const QByteArray id = file.mid(at, 4);
        const std::uint32_t size = u32(file, at + 4);
        // Checked before the body is read, so a chunk claiming more bytes than remain fails here.
        if (at + 8 + qsizetype(size) > file.size())
            return testing::AssertionFailure()
                   << "chunk " << id.constData() << " runs past the end";
        if (id == "fmt ") {
            if (size < 16) return testing::AssertionFailure() << "short fmt chunk";
            wav.format = u16(file, at + 8);
            wav.channels = u16(file, at + 10);
            wav.rate = static_cast<int>(u32(file, at + 12));
            const std::uint32_t byte_rate = u32(file, at + 16);
            const int block = u16(file, at + 20);
            wav.bits = u16(file, at + 22);
            // For 16-bit stereo at 44100 Hz the block is 2 × 16 / 8 = 4 bytes and the byte rate
            // 176400.
            if (block != wav.channels * wav.bits / 8 ||
                byte_rate != static_cast<std::uint32_t>(wav.rate * block))
                return testing::AssertionFailure() << "block size or byte rate disagree";
            have_format = true;
        } else if (id == "data") {
            if (!have_format) return testing::AssertionFailure() << "data before fmt";
            wav.samples = file.mid(at + 8, size);
        }
        // An odd-sized body is followed by a pad byte: a 7-byte chunk moves on 8 + 7 + 1 = 16
        // bytes.
        at += 8 + size + (size & 1);
    }
    if (wav.samples.isEmpty()) return testing::AssertionFailure() << "no data";
    return testing::AssertionSuccess();
}

} // namespace

TEST(AlertSounds, NineShortDistinctWaveFilesInTheProgramFolder) {
    std::set<QByteArray> seen;
    for (int n = 1; n <= 9; ++n) {
        SCOPED_TRACE(n);
        QFile file(QDir(platform::program_folder()).filePath(QStringLiteral("alert%1.wav").arg(n)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        Wav wav;
        ASSERT_TRUE(read_wav(file.readAll(), wav));
        EXPECT_EQ(wav.format, 1); // PCM, which every player takes
        EXPECT_TRUE(wav.channels == 1 || wav.channels == 2);
        EXPECT_TRUE(wav.bits == 8 || wav.bits == 16);
        EXPECT_GE(wav.rate, 8000);
        // Data bytes over bytes per second: 22050 bytes of 8-bit mono at 11025 Hz is 2.0 s.
        const double seconds =
            double(wav.samples.size()) / (wav.rate * wav.channels * wav.bits / 8);
        EXPECT_GE(seconds, 0.1);
        EXPECT_LE(seconds, 2.0);
        // Not silence.
        int loudest = 0;
        // The peak is taken over signed 16-bit little-endian values; 8000 is about a quarter of
        // 32767.
        for (qsizetype i = 0; i + 1 < wav.samples.size(); i += 2)
            loudest = std::max(loudest, std::abs(int(qint16(u16(wav.samples, i)))));
        EXPECT_GT(loudest, 8000);
        // Only the sample bytes are compared, so two files whose headers differ but whose samples
        // match still fail.
        EXPECT_TRUE(seen.insert(wav.samples).second) << "the same sound as another";
    }
}
