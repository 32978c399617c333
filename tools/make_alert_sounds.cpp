// Writes the program's nine alert sounds, alert1.wav to alert9.wav, into the
// folder given on the command line: short tones, chirps and patterns of our
// own making, each clearly unlike the others. The build runs it so that the
// sounds lie in the program's folder, where the alert player looks for them.
//
//   make_alert_sounds <folder>
//
// Mono, 16-bit PCM, 22050 samples a second. The output depends on nothing
// but this file, so every build writes the same nine files.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;
// Fade in and out over 5 ms, so that no sound starts or ends with a click.
constexpr int kEdge = kRate / 200;

using Wave = std::vector<double>;

// `seconds` of sound whose frequency at time fraction x (0..1) is freq(x),
// with `overtone` of its second harmonic mixed in.
void sweep(Wave& out, double seconds, const std::function<double(double)>& freq,
           double overtone = 0.0) {
    const int n = static_cast<int>(seconds * kRate);
    const int edge = std::min(kEdge, n / 4);
    double phase = 0;
    for (int i = 0; i < n; ++i) {
        phase += 2 * kPi * freq(static_cast<double>(i) / n) / kRate;
        double envelope = 1.0;
        if (i < edge) envelope = static_cast<double>(i) / edge;
        if (n - 1 - i < edge) envelope = static_cast<double>(n - 1 - i) / edge;
        out.push_back(0.6 * envelope * (std::sin(phase) + overtone * std::sin(2 * phase)) /
                      (1.0 + overtone));
    }
}

void tone(Wave& out, double hz, double seconds, double overtone = 0.0) {
    sweep(
        out, seconds, [hz](double) { return hz; }, overtone);
}

void chirp(Wave& out, double from_hz, double to_hz, double seconds) {
    sweep(out, seconds, [=](double x) { return from_hz * std::pow(to_hz / from_hz, x); });
}

void warble(Wave& out, double hz, double depth_hz, double rate_hz, double seconds) {
    sweep(out, seconds,
          [=](double x) { return hz + depth_hz * std::sin(2 * kPi * rate_hz * x * seconds); });
}

void silence(Wave& out, double seconds) {
    out.insert(out.end(), static_cast<std::size_t>(seconds * kRate), 0.0);
}

// A struck bell: a few inharmonic partials dying away.
void bell(Wave& out, double hz, double seconds) {
    const int n = static_cast<int>(seconds * kRate);
    const double partials[][2] = {{1.0, 1.0}, {2.76, 0.5}, {5.4, 0.25}, {8.93, 0.12}};
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        double s = 0;
        for (const auto& p : partials)
            s += p[1] * std::exp(-t * 4.0 * p[0]) * std::sin(2 * kPi * hz * p[0] * t);
        const double attack = std::min(1.0, static_cast<double>(i) / kEdge);
        const double release = std::min(1.0, static_cast<double>(n - 1 - i) / kEdge);
        out.push_back(0.45 * attack * release * s);
    }
}

Wave alert(int n) {
    Wave w;
    switch (n) {
    case 1: // one beep
        tone(w, 880, 0.30);
        break;
    case 2: // two beeps
        tone(w, 660, 0.12);
        silence(w, 0.08);
        tone(w, 660, 0.12);
        break;
    case 3: // three short pips
        for (int i = 0; i < 3; ++i) {
            tone(w, 1320, 0.07, 0.3);
            silence(w, 0.05);
        }
        break;
    case 4: // rising chirp
        chirp(w, 400, 1600, 0.40);
        break;
    case 5: // falling chirp
        chirp(w, 1600, 400, 0.40);
        break;
    case 6: // two-tone call
        for (int i = 0; i < 2; ++i) {
            tone(w, 600, 0.15, 0.2);
            tone(w, 900, 0.15, 0.2);
        }
        break;
    case 7: // warble
        warble(w, 1000, 200, 12, 0.50);
        break;
    case 8: // bell
        bell(w, 523.25, 0.80);
        break;
    case 9: // rising arpeggio
        for (double hz : {523.25, 659.25, 783.99, 1046.5})
            tone(w, hz, 0.10, 0.1);
        break;
    }
    return w;
}

void put16(std::string& out, unsigned v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}

void put32(std::string& out, std::uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// The wave as a RIFF WAVE file: a "fmt " chunk for 16-bit mono PCM and one
// "data" chunk.
std::string wav_file(const Wave& wave) {
    std::string data;
    for (double s : wave) {
        const long v = std::lround(std::clamp(s, -1.0, 1.0) * 32767.0);
        put16(data, static_cast<unsigned>(static_cast<std::int16_t>(v)) & 0xFFFF);
    }
    std::string out = "RIFF";
    put32(out, static_cast<std::uint32_t>(36 + data.size()));
    out += "WAVEfmt ";
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, 1); // mono
    put32(out, kRate);
    put32(out, kRate * 2); // bytes a second
    put16(out, 2);         // bytes a sample
    put16(out, 16);        // bits a sample
    out += "data";
    put32(out, static_cast<std::uint32_t>(data.size()));
    return out + data;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_alert_sounds <folder>\n");
        return 2;
    }
    for (int n = 1; n <= 9; ++n) {
        const std::string path = std::string(argv[1]) + "/alert" + std::to_string(n) + ".wav";
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file << wav_file(alert(n));
        if (!file.flush()) {
            std::fprintf(stderr, "make_alert_sounds: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
