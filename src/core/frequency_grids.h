#pragma once
// The frequency normaliser's model tables: band gaps, coverage limits and
// channel-grid snapping. All work on the value in units of 100 Hz (the MHz
// value times 10000), which may carry a fraction.

namespace algmeen {

// Lifts the value out of the generic band gaps (below 25 MHz, 54-108 MHz or,
// for the model-96 variant, 54-68 and 88-108 MHz, and 512-764 MHz). Callers
// apply it only for models without full coverage.
void apply_band_gaps(double& f);

// Holds the value within the current model's coverage.
void clamp_to_coverage(double& f);

// Moves the value onto the current model's channel grid. `marked` exempts an
// 8.33 kHz airband value from the rows that name the mark; `text_on_6_25`
// counts the value as on the 6.25 kHz grid (a four-decimal 6.25 kHz entry).
void snap_to_channel_grid(double& f, bool marked, bool text_on_6_25);

} // namespace algmeen
