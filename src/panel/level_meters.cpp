/*
 * Paints the panel's level bars and needle meter with QPainter from stored state. A LevelBar keeps
 * one colour per line and repaints when one changes, and the three show_ functions rewrite those
 * colours for a level. The NeedleMeter turns a value into an angle and draws its needle and ticks.
 * Positions are worked out in twips around a centre point and turned into pixels only when drawn.
 */
#include "panel/level_meters.h"

#include "platform/colors.h"
#include "platform/twips.h"

#include <QPainter>
#include <cmath>

using namespace panel_meters;

namespace {

constexpr double kCentre = 1250; // the meter's centre, twips
constexpr double kNeedleLength = 1000;
constexpr double kTickOuter = 1000;
constexpr double kTickInner = 900;
// The scale was laid out with 3.14 for pi, the needle with 3.1415, so the
// needle meets the ticks only approximately, as on the receiver's own panel.
constexpr double kScalePi = 3.14;
constexpr double kNeedlePi = 3.1415;

// Angle 0 points left of the centre and pi/2 straight up, since y grows downwards. Radius 1000 at
// pi/2 gives (1250, 250).
QPointF point_at(double radius, double radians) {
    return {kCentre - radius * std::cos(radians), kCentre - radius * std::sin(radians)};
}

QPointF to_px(QPointF twips) {
    return twips / platform::kTwipsPerPixel;
}

} // namespace

LevelBar::LevelBar(int lines, QWidget* parent) : QWidget(parent), colours_(lines, kUnlit) {
    // Each line takes 30 twips, plus a one-pixel margin on each side; the height is fixed at 12
    // px.
    setFixedSize(platform::twips_to_px(kLineSpacingTwips * lines) + 2, 12);
}

int LevelBar::line_color(int index) const {
    if (index < 0 || index >= lines()) return -1;
    return colours_[index];
}

void LevelBar::set_line_color(int index, int colour) {
    // An unchanged colour is not counted and does not repaint.
    if (index < 0 || index >= lines() || colours_[index] == colour) return;
    colours_[index] = colour;
    ++colour_changes_;
    update();
}

void LevelBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    const double step = double(kLineSpacingTwips) / platform::kTwipsPerPixel;
    for (int i = 0; i < lines(); ++i) {
        if (colours_[i] == kUnlit) continue;
        p.setPen(platform::to_qcolor(colours_[i]));
        // Line i sits at 1 + i*step px and runs from y 1 to height-2.
        const double x = 1 + i * step;
        p.drawLine(QPointF(x, 1), QPointF(x, height() - 2));
    }
}

void show_volume_level(LevelBar& bar, int level) {
    // Blanking first and relighting afterwards counts each line that was lit twice in
    // colour_changes.
    for (int i = 0; i < bar.lines(); ++i)
        bar.set_line_color(i, kUnlit);
    if (level == 0) return;
    bar.set_line_color(0, kLit);
    for (int i = 1; i <= level && i < bar.lines(); ++i)
        bar.set_line_color(i, i > 60 ? kLitHigh : kLit);
}

void show_squelch_level(LevelBar& bar, int level) {
    // For a level at the bar's last line, line_color(level+1) is -1, so this check fails and the
    // bar is rewritten.
    if (bar.line_color(level) == kLit && bar.line_color(level + 1) == kUnlit) return;
    for (int i = 0; i < bar.lines(); ++i)
        bar.set_line_color(i, kUnlit);
    bar.set_line_color(0, kLit);
    for (int i = 1; i <= level && i < bar.lines(); ++i)
        bar.set_line_color(i, kLit);
}

void show_signal_level(LevelBar& bar, int level) {
    for (int i = 0; i < bar.lines(); ++i)
        bar.set_line_color(i, kUnlit);
    if (level == 0) return;
    bar.set_line_color(0, kLit);
    for (int i = 1; i <= level && i < bar.lines(); ++i)
        bar.set_line_color(i, kLit);
}

NeedleMeter::NeedleMeter(QWidget* parent) : QWidget(parent) {
    setFixedSize(platform::twips_to_px(2500), platform::twips_to_px(1400));
}

void NeedleMeter::init_scale() {
    // Thirteen ticks, nominally 10 degrees apart from 30 to 150 degrees.
    ticks_ = 13;
    set_value(0);
}

void NeedleMeter::set_value(int value) {
    value_ = value;
    // Value 0 gives about 0.5236 rad (about 30 degrees), 60 gives about 90 (straight up), and 125
    // about 155.
    needle_radians_ = (value + 30) * kNeedlePi / 180.0;
    update();
}

double NeedleMeter::needle_degrees() const {
    // Converts with M_PI, so value 60 reads as 89.997 degrees rather than 90.
    return needle_radians_ * 180.0 / M_PI;
}

QPointF NeedleMeter::needle_end_twips() const {
    return point_at(kNeedleLength, needle_radians_);
}

double NeedleMeter::tick_degrees(int tick) const {
    // Tick 0 comes out at about 29.985 degrees and tick 12 at about 149.92.
    return (30 + 10 * tick) * kScalePi / 180.0 * 180.0 / M_PI;
}

void NeedleMeter::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::black);
    p.setPen(QPen(Qt::white, 1));
    for (int i = 0; i < ticks_; ++i) {
        const double a = (30 + 10 * i) * kScalePi / 180.0;
        p.drawLine(to_px(point_at(kTickOuter, a)), to_px(point_at(kTickInner, a)));
    }
    p.setPen(QPen(QColor(255, 80, 80), 2));
    p.drawLine(to_px(needle_end_twips()), to_px(QPointF(kCentre, kCentre)));
}
