#include "panel/level_meters.h"

#include <gtest/gtest.h>

using namespace panel_meters;

namespace {

// The lines of a bar by colour: 'b' lit blue, 'r' lit red, '.' black.
std::string pattern(const LevelBar& bar) {
    std::string s;
    for (int i = 0; i < bar.lines(); ++i) {
        const int c = bar.line_color(i);
        s += c == kLit ? 'b' : c == kLitHigh ? 'r' : c == kUnlit ? '.' : '?';
    }
    return s;
}

} // namespace

TEST(LevelBars, VolumeLightsRedAboveSixty) {
    LevelBar bar(100);
    show_volume_level(bar, 61);
    EXPECT_EQ(pattern(bar), std::string(61, 'b') + "r" + std::string(38, '.'));
    show_volume_level(bar, 0);
    EXPECT_EQ(pattern(bar), std::string(100, '.'));
    show_volume_level(bar, 150); // beyond the bar: the lines there are, no more
    EXPECT_EQ(pattern(bar), std::string(61, 'b') + std::string(39, 'r'));
    show_volume_level(bar, -3);
    EXPECT_EQ(pattern(bar), "b" + std::string(99, '.'));
}

TEST(LevelBars, SquelchKeepsLineZeroAndSkipsAnUnchangedLevel) {
    LevelBar bar(100);
    show_squelch_level(bar, 0);
    EXPECT_EQ(pattern(bar), "b" + std::string(99, '.'));
    show_squelch_level(bar, 20);
    EXPECT_EQ(pattern(bar), std::string(21, 'b') + std::string(79, '.'));
    const auto changes = bar.colour_changes();
    show_squelch_level(bar, 20);
    EXPECT_EQ(bar.colour_changes(), changes);
    show_squelch_level(bar, 99);
    show_squelch_level(bar, 99); // the top level has no line after it: drawn again, same look
    EXPECT_EQ(pattern(bar), std::string(100, 'b'));
    show_squelch_level(bar, 500);
    EXPECT_EQ(pattern(bar), std::string(100, 'b'));
}

TEST(LevelBars, SignalBarAndNeedle) {
    LevelBar bar(126);
    NeedleMeter meter;
    meter.init_scale();
    show_signal_level(bar, 0);
    EXPECT_EQ(pattern(bar), std::string(126, '.'));
    EXPECT_NEAR(meter.needle_degrees(), 30.0, 0.01);
    show_signal_level(bar, 125);
    meter.set_value(125);
    EXPECT_EQ(pattern(bar), std::string(126, 'b'));
    EXPECT_NEAR(meter.needle_degrees(), 155.0, 0.01);
    // 0 degrees points left: at 155 the needle's end lies right of and above the centre.
    EXPECT_GT(meter.needle_end_twips().x(), 1250);
    EXPECT_LT(meter.needle_end_twips().y(), 1250);
    EXPECT_EQ(meter.ticks(), 13);
    EXPECT_NEAR(meter.tick_degrees(12), 150.0, 0.1);
}
