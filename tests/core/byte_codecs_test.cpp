// The byte codecs of the memory-image models: the documented examples, round
// trips over each codec's range, and refusals of what no byte string holds.

#include "core/byte_codecs.h"
#include "core/model_state.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

using namespace algmeen;

namespace {

// A string whose characters carry the given byte values, the form the codecs use for raw bytes.
QString bytes(std::initializer_list<int> codes) {
    QString s;
    for (int c : codes)
        s += QChar(static_cast<char16_t>(c));
    return s;
}

// The inverse of bytes: each character's code as an int.
std::vector<int> codes_of(const QString& s) {
    std::vector<int> out;
    for (QChar c : s)
        out.push_back(c.unicode());
    return out;
}

// Sets g_model_code for one scope and puts the old code back on leaving it, also when an ASSERT
// returns early.
class ModelCode {
public:
    explicit ModelCode(int code) : saved_(g_model_code) { g_model_code = code; }
    ~ModelCode() { g_model_code = saved_; }

private:
    int saved_;
};

using Encoder = std::function<std::optional<QString>(const QString&)>;

TEST(ByteCodecsTest, DocumentedExamples) {
    // Low byte first: 300 = 1 × 256 + 44. Text stops at the first non-digit, and empty text
    // encodes as zero.
    EXPECT_EQ(value_to_two_bytes("300"), bytes({44, 1}));
    EXPECT_EQ(value_to_two_bytes(""), bytes({0, 0}));
    EXPECT_EQ(value_to_two_bytes("12abc"), bytes({12, 0}));
    // Quarter units: 2.5 × 4 = 10; the steps encoder below uses 0.625 units, 12.5 / 0.625 = 20.
    EXPECT_EQ(quarters_to_two_bytes("2.5"), bytes({10, 0}));
    EXPECT_EQ(quarter_units_to_byte("2.5"), bytes({10}));
    EXPECT_EQ(quarter_units_to_byte(""), bytes({0}));
    EXPECT_EQ(steps_625_to_two_bytes("12.5"), bytes({20, 0}));
    // 145.5 MHz in 250 Hz units is 582000 = 0x08E170, stored as 0x70 (112), 0xE1 (225), 8.
    EXPECT_EQ(frequency_to_three_bytes("145.5"), bytes({112, 225, 8}));
    EXPECT_EQ(frequency_to_three_bytes(""), bytes({0, 0, 0}));
    EXPECT_EQ(three_bytes_to_frequency(112, 225, 8), "145.5000");
    EXPECT_EQ(three_bytes_to_frequency(0xB0, 0xAD, 1), "27.5000"); // 110000 x 250 Hz
    EXPECT_EQ(frequency_to_three_bytes_air("118.1")->at(2).unicode(), 6);
    // 10 quarters is 2.5, written with two digits before the point and two after.
    EXPECT_EQ(two_bytes_to_quarters(10, 0), "02.50");
    // Rounding to a whole unit goes to the even one on a tie.
    EXPECT_EQ(quarter_units_to_byte("0.625"), bytes({2}));
    EXPECT_EQ(quarter_units_to_byte("0.875"), bytes({4}));
}

TEST(ByteCodecsTest, FrequencyDecodersOfTheOtherUnits) {
    // 1.25 kHz units; 86400 onward 8.333 kHz airband channels.
    EXPECT_EQ(three_bytes_to_frequency_b(0x60, 0xE4, 1), "155.0000"); // 124000
    EXPECT_EQ(three_bytes_to_frequency_b(0x80, 0x51, 1), "108.0000"); // 86400
    // 86405 is five airband steps above 108 MHz: 5 × 8.333 = 41.67 kHz, shown cut to 108.0416.
    EXPECT_EQ(three_bytes_to_frequency_b(0x85, 0x51, 1), "108.0416");
    const ModelCode model(160);
    // For model 160, 0x2A300 = 172800 units of 625 Hz is 108 MHz.
    EXPECT_EQ(three_bytes_to_frequency_model(0, 0xA3, 2), "108.0000"); // 0x2A300
}

// Every encoder/decoder pair gives back the bytes it read, over the range its
// text form holds, for models 96, 100 and a 625 Hz model.
TEST(ByteCodecsTest, PairsRoundTripOverTheirRange) {
    struct Pair {
        const char* name;
        int model;
        Encoder encode;
        std::function<std::optional<QString>(int, int, int)> decode;
        // first to last in steps of step are raw byte values; the wide ranges are sampled, while
        // the airband ones step by 1.
        int first;
        int last;
        int step;
    };
    // The 250 Hz pairs leave out high byte 6, which the airband pair covers from 0x60000.
    const Pair pairs[] = {
        {"frequency 250 Hz", 101, frequency_to_three_bytes,
         [](int l, int m, int h) { return three_bytes_to_frequency(l, m, h); }, 0, 0x5FFFF, 7},
        {"frequency 250 Hz above 6", 101, frequency_to_three_bytes,
         [](int l, int m, int h) { return three_bytes_to_frequency(l, m, h); }, 0x70000, 0xFFFFFF,
         997},
        {"airband 8.333 kHz", 101, frequency_to_three_bytes_air,
         [](int l, int m, int h) { return three_bytes_to_frequency(l, m, h); }, 0x60000,
         0x60000 + 3479, 1},
        {"model 96", 96, frequency_to_three_bytes_model,
         [](int l, int m, int h) { return three_bytes_to_frequency_model(l, m, h); }, 0, 0xFFFFFF,
         101},
        {"model 100", 100, frequency_to_three_bytes_model,
         [](int l, int m, int h) { return three_bytes_to_frequency_model(l, m, h); }, 0, 7999999,
         101},
        {"625 Hz model", 160, frequency_to_three_bytes_model,
         [](int l, int m, int h) { return three_bytes_to_frequency_model(l, m, h); }, 0, 0x1FFFF,
         3},
        {"625 Hz above the airband", 160, frequency_to_three_bytes_model,
         [](int l, int m, int h) { return three_bytes_to_frequency_model(l, m, h); }, 219200,
         15999999, 997},
        {"625 Hz airband", 160, frequency_to_three_bytes_model,
         [](int l, int m, int h) { return three_bytes_to_frequency_model(l, m, h); }, 0x2A300,
         0x2A300 + 6959, 1},
        {"quarters", 101, quarters_to_two_bytes,
         [](int l, int m, int) { return two_bytes_to_quarters(l, m); }, 0, 399, 1},
        {"steps 625", 160, steps_625_to_two_bytes,
         [](int l, int m, int) { return two_bytes_to_step_value(l, m); }, 0, 159, 1},
        {"model-96 steps", 96, quarters_to_two_bytes,
         [](int l, int m, int) { return two_bytes_to_step_value(l, m); }, 0, 399, 1},
    };
    for (const Pair& p : pairs) {
        SCOPED_TRACE(p.name);
        const ModelCode model(p.model);
        int failures = 0;
        // A pair stops after five mismatches so one broken codec doesn't flood the output.
        for (int v = p.first; v <= p.last && failures < 5; v += p.step) {
            const std::optional<QString> text = p.decode(v & 0xFF, (v >> 8) & 0xFF, v >> 16);
            // A decoder that refuses a byte string in its own range stops the test at once.
            ASSERT_TRUE(text) << v;
            const std::optional<QString> again = p.encode(*text);
            ASSERT_TRUE(again) << text->toStdString();
            int back = 0;
            const std::vector<int> c = codes_of(*again);
            // Reassembles the encoded characters low byte first; a two-byte result leaves bits 16
            // and up at zero.
            for (std::size_t i = 0; i < c.size(); ++i)
                back |= c[i] << (8 * i);
            if (back != v) {
                ++failures;
                ADD_FAILURE() << v << " -> " << text->toStdString() << " -> " << back;
            }
        }
    }
}

// Model 100's 1.25 kHz unit is read as written, not as half the frequency.
TEST(ByteCodecsTest, Model100FrequenciesKeepTheirValue) {
    const ModelCode model(100);
    const QString coded = *frequency_to_three_bytes_model("145.5");
    // 145.5 MHz / 1.25 kHz = 116400 = 0x01C6B0.
    EXPECT_EQ(codes_of(coded), (std::vector<int>{0xB0, 0xC6, 1})); // 116400
    EXPECT_EQ(three_bytes_to_frequency_model(0xB0, 0xC6, 1), "145.5000");
}

TEST(ByteCodecsTest, WhatNoByteStringHoldsIsAnError) {
    // Each limit sits one past the largest value: 64 × 4 = 256 needs a ninth bit, 16384 quarters
    // are 65536, and 4194.304 MHz is 0x1000000 × 250 Hz.
    const struct {
        const char* name;
        Encoder encode;
        const char* text;
    } cases[] = {
        {"byte too big", quarter_units_to_byte, "64"},
        {"byte negative", quarter_units_to_byte, "-1"},
        {"byte no number", quarter_units_to_byte, "abc"},
        {"two bytes too big", value_to_two_bytes, "65536"},
        {"two bytes negative", value_to_two_bytes, "-3"},
        {"two bytes no number", value_to_two_bytes, "abc"},
        {"quarters too big", quarters_to_two_bytes, "16384"},
        {"steps no number", steps_625_to_two_bytes, "12,5x"},
        {"frequency too high", frequency_to_three_bytes, "4194.304"},
        {"frequency negative", frequency_to_three_bytes_air, "-145"},
        {"frequency no number", frequency_to_three_bytes_model, "VHF"},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(c.encode(QString::fromLatin1(c.text))) << c.name;
    EXPECT_TRUE(quarter_units_to_byte("63.75"));
    EXPECT_TRUE(value_to_two_bytes("65535"));
    // The decoders refuse any byte argument outside 0 to 255.
    EXPECT_FALSE(two_bytes_to_quarters(256, 0));
    EXPECT_FALSE(two_bytes_to_step_value(0, -1));
    EXPECT_FALSE(three_bytes_to_frequency(0, 0, 256));
    EXPECT_FALSE(three_bytes_to_frequency_b(-1, 0, 0));
    EXPECT_FALSE(three_bytes_to_frequency_model(0, 300, 0));
}

TEST(ByteCodecsTest, EncodersReadTheUsersNotation) {
    // A default-built QLocale is the current default, which the last line restores.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Quarters take the locale's comma, while the frequency encoder still reads the dot.
    EXPECT_EQ(quarters_to_two_bytes("2,5"), bytes({10, 0}));
    EXPECT_EQ(frequency_to_three_bytes("145.5"), bytes({112, 225, 8}));
    QLocale::setDefault(saved);
}

} // namespace
