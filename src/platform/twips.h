#pragma once
// The windows' sizes and positions are written in twips; Qt works in pixels.
// This is the one conversion between them: 15 twips a pixel (96 dpi).

namespace platform {

constexpr int kTwipsPerPixel = 15;

constexpr int twips_to_px(int twips) {
    return twips / kTwipsPerPixel;
}
constexpr int px_to_twips(int px) {
    return px * kTwipsPerPixel;
}

} // namespace platform
