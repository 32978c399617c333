#pragma once
// The control panel's level bars and signal meter, painted rather than built
// from line controls. A bar is a row of short vertical lines 30 twips apart,
// each lit or black; the meter is a needle over a scale of ticks. Both tell
// what they show (line colours, needle angle) so that tests can read them.

#include <QWidget>
#include <vector>

namespace panel_meters {

// Line colours, as packed 0x00BBGGRR numbers.
constexpr int kLit = 16770254;     // light blue
constexpr int kLitHigh = 12632319; // light red, volume above 60
constexpr int kUnlit = 0;
constexpr int kLineSpacingTwips = 30;

} // namespace panel_meters

class LevelBar : public QWidget {
    Q_OBJECT
public:
    LevelBar(int lines, QWidget* parent = nullptr);

    int lines() const { return static_cast<int>(colours_.size()); }
    // The colour of a line; -1 for one the bar does not have.
    int line_color(int index) const;
    // Ignored for a line the bar does not have.
    void set_line_color(int index, int colour);
    // Lines whose colour has changed since the bar was made.
    long long colour_changes() const { return colour_changes_; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    std::vector<int> colours_;
    long long colour_changes_ = 0;
};

// The volume bar at `level`: black, then line 0 and lines 1..level lit, light
// red above 60; level 0 leaves every line black.
void show_volume_level(LevelBar& bar, int level);
// The squelch bar at `level`: line 0 always lit; nothing is redrawn when the
// bar already ends at this level.
void show_squelch_level(LevelBar& bar, int level);
// The signal bar at `level`: black, then lines 0..level lit unless level is 0.
void show_signal_level(LevelBar& bar, int level);

class NeedleMeter : public QWidget {
    Q_OBJECT
public:
    explicit NeedleMeter(QWidget* parent = nullptr);

    // Draws the scale and puts the needle at 0 (init_smeter).
    void init_scale();
    // Moves the needle to a value 0..125 (setameter).
    void set_value(int value);
    int value() const { return value_; }
    // The needle's angle in degrees: 0 points left, 90 up, 180 right.
    double needle_degrees() const;
    // The needle's outer end, in twips from the meter's corner.
    QPointF needle_end_twips() const;
    int ticks() const { return ticks_; }
    // A tick's angle in degrees.
    double tick_degrees(int tick) const;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    int value_ = 0;
    int ticks_ = 0;
    double needle_radians_ = 0;
};
