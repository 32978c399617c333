#pragma once
// Colours travel as the platform's packed integers: red in the low byte, then
// green, then blue (0x00BBGGRR), as the grid and window properties hold them.

#include <QColor>

namespace platform {

constexpr int rgb(int r, int g, int b) {
    return (r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16);
}
inline QColor to_qcolor(int bgr) {
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}
inline int from_qcolor(const QColor& c) {
    return rgb(c.red(), c.green(), c.blue());
}

constexpr int kWhite = rgb(255, 255, 255);
constexpr int kBlack = rgb(0, 0, 0);

} // namespace platform
