/*
 * Fixed channel plans as rows of channel number and frequency in MHz. Each table is built once, on
 * its first call, into a function-local static and returned by reference, so callers share one
 * vector. option_bit maps a service grid's option columns to bit values for a given model.
 */
#include "tools/search_channels.h"

namespace search_channels {

namespace {

// Numbers the frequencies 1, 2, 3 and so on in the order given.
std::vector<Channel> numbered(const std::vector<QString>& frequencies) {
    std::vector<Channel> out;
    out.reserve(frequencies.size());
    for (std::size_t i = 0; i < frequencies.size(); ++i)
        out.push_back({QString::number(i + 1), frequencies[i]});
    return out;
}

} // namespace

const std::vector<Channel>& marine_channels() {
    static const std::vector<Channel> rows = [] {
        // Channel numbers have gaps, and some appear twice, the second time with another
        // frequency. Rows keep table order, so channel 20 gives two rows: 157.0000, then 161.6000.
        const std::pair<int, const char*> table[] = {
            {1, "156.0500"},  {5, "156.2500"},  {6, "156.3000"},  {7, "156.3500"},
            {8, "156.4000"},  {9, "156.4500"},  {10, "156.5000"}, {11, "156.5500"},
            {12, "156.6000"}, {13, "156.6500"}, {14, "156.7000"}, {15, "156.7500"},
            {16, "156.8000"}, {17, "156.8500"}, {18, "156.9000"}, {19, "156.9500"},
            {20, "157.0000"}, {20, "161.6000"}, {21, "157.0500"}, {22, "157.1000"},
            {23, "157.1500"}, {24, "157.2000"}, {24, "161.8000"}, {25, "157.2500"},
            {25, "161.8500"}, {26, "157.3000"}, {26, "161.9000"}, {27, "157.3500"},
            {27, "161.9500"}, {28, "157.4000"}, {28, "162.0000"}, {63, "156.1750"},
            {64, "156.2250"}, {64, "160.8250"}, {65, "156.2750"}, {66, "156.3250"},
            {67, "156.3750"}, {68, "156.4250"}, {69, "156.4750"}, {70, "156.5250"},
            {71, "156.5750"}, {72, "156.6250"}, {73, "156.6750"}, {74, "156.7250"},
            {77, "156.8750"}, {78, "156.9250"}, {79, "156.9750"}, {80, "157.0250"},
            {81, "157.0750"}, {82, "157.1250"}, {83, "157.1750"}, {84, "157.2250"},
            {84, "161.8250"}, {85, "157.2750"}, {85, "161.8750"}, {86, "157.3250"},
            {86, "161.9250"}, {87, "157.3750"}, {87, "161.9750"}, {88, "157.4250"},
        };
        std::vector<Channel> out;
        for (const auto& [channel, mhz] : table)
            out.push_back({QString::number(channel), QString::fromLatin1(mhz)});
        return out;
    }();
    return rows;
}

const std::vector<Channel>& cb_channels() {
    static const std::vector<Channel> rows = [] {
        std::vector<QString> mhz;
        // Forty channels in channel order; each row's frequency is derived from its number, except
        // rows 23 to 25.
        for (int r = 1; r <= 40; ++r) {
            // Channels 23 to 25 lie out of order on the band.
            if (r == 23) mhz.push_back(QStringLiteral("27.2550"));
            if (r == 24) mhz.push_back(QStringLiteral("27.2350"));
            if (r == 25) mhz.push_back(QStringLiteral("27.2450"));
            if (r >= 23 && r <= 25) continue;
            // The base steps up every four channels. Channel 1: 10 + 26955 = 26965 kHz. Channel 4:
            // 40 + 26965 = 27005 kHz. Channel 26: 260 + 27005 = 27265 kHz.
            int base = 27005;
            if (r <= 3)
                base = 26955;
            else if (r <= 7)
                base = 26965;
            else if (r <= 11)
                base = 26975;
            else if (r <= 15)
                base = 26985;
            else if (r <= 19)
                base = 26995;
            const int khz = 10 * r + base;
            // kHz as MHz text with four decimals: 26965 gives "26" and 965*10 = 9650, so
            // "26.9650"; 27005 gives "27.0050" through the zero padding.
            mhz.push_back(QStringLiteral("%1.%2")
                              .arg(khz / 1000)
                              .arg((khz % 1000) * 10, 4, 10, QLatin1Char('0')));
        }
        return numbered(mhz);
    }();
    return rows;
}

const std::vector<Channel>& frs_channels() {
    // The 34 frequencies are numbered 1 to 34 by position.
    static const std::vector<Channel> rows = numbered({
        "462.5625", "462.5875", "462.6125", "462.6375", "462.6625", "462.6875", "462.7125",
        "467.5625", "467.5875", "467.6125", "467.6375", "467.6625", "467.6875", "467.7125",
        "462.5500", "462.5750", "462.6000", "462.6250", "462.6500", "462.6750", "462.7000",
        "462.7250", "151.8200", "151.8800", "151.9400", "154.5700", "154.6000", "154.6250",
        "464.5000", "464.5500", "467.8500", "467.8750", "467.9000", "467.9250",
    });
    return rows;
}

// The marine grid on model 100 uses 0 for the attenuator and 1 for lock-out; every other grid and
// model uses 1 and 4. Delay is 2 in all cases, and any other column gives 0.
int option_bit(ServiceGrid grid, int model, int col) {
    const bool marine_100 = grid == ServiceGrid::marine && model == 100;
    switch (col) {
    case kAttenuatorCol:
        return marine_100 ? 0 : 1;
    case kDelayCol:
        return 2;
    case kLockOutCol:
        return marine_100 ? 1 : 4;
    default:
        return 0;
    }
}

} // namespace search_channels
