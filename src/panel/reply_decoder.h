#pragma once
// The control panel's reply decoder: which reply it is follows from the
// query state alone (the reply to query k is decoded at state k + 1, the
// reply to query 30 at state 0); its tokens are searched by substring and its
// numbers read leniently, so a reply of the wrong kind changes only the
// fields whose tokens it happens to hold.

#include "panel/panel_display.h"

#include <QString>

namespace panel_decoder {

// What the window has to do after a decoding besides painting the fields.
struct DecodeEffects {
    bool volume_bar = false;  // set_qvol
    bool squelch_bar = false; // set_svol
    bool signal = false;      // set_smeter and setameter
    bool hscroll1 = false;    // the volume slider follows the receiver
    bool hscroll2 = false;    // the squelch slider follows the receiver
    bool combos = false;      // Combo4, Combo5 or Combo9 set
    bool network = false;     // a network reply with valid data (state 28)
};

// Decodes one complete reply for `state` (0..30); other states only show it.
DecodeEffects decode_reply(PanelDisplay& d, int state, const QString& reply);

// The visibility rules that follow the mode and state; run after every
// collector tick that found text.
void refresh_display(PanelDisplay& d);

// The signal value of a meter text: 125 - Val, times 1.5, each taken to the
// nearest integer (halves to even), clamped to 0..125.
int meter_from_text(const QString& text);

// freq_10hz of a frequency text in MHz ("." as the point), rounded.
qint32 freq_10hz_of(const QString& mhz);

// Rounds halves to the even neighbour.
double round_half_even(double v);

} // namespace panel_decoder
