#pragma once
// The arithmetic of easy fill and bulk edit: continuous channel numbers to
// bank and row, the range rules (and the From and To boxes that show the
// range), the stepped frequency text and the numbered tag series.

#include <QString>

class QLineEdit;

namespace easy_fill {

struct Position {
    int bank = 0;
    int row = 1;
};

// Channel c of the continuous numbering (base g_channel_number_base,
// g_channels_per_bank a bank).
Position channel_position(int c);
// The highest channel number: g_bank_count × cpb + base − 1.
int last_channel();

// The range of the From and To texts: swapped when To is below From (the
// texts too), From at least the base, To at most the last channel.
struct Range {
    int from = 0;
    int to = -1;
    bool swapped = false;
};
Range channel_range(const QString& from_text, const QString& to_text);
// The range of a window's From and To boxes, shown in them as it is taken:
// swapped into order and limited to the channels there are, so the boxes
// name the channels the command covers.
Range show_channel_range(QLineEdit* from_box, QLineEdit* to_box);

// A step text in units of 10 Hz; the 8.33 kHz entry is a third of 25 kHz.
double step_units(const QString& step_text);
// A frequency in units of 10 Hz as the fill writes it: four integer and five
// decimal digits (model 100 four, 260 six), cut, never rounded.
QString frequency_text(double units);

// Tag of channel offset `offset` of a "Fill Series": the number at the end of
// the tag counts up (digits-only tags count their last six digits); a tag
// without a final digit is the tag cut to `tag_len`. No limit on the number:
// it is counted as text.
QString series_tag(const QString& tag, long long offset, int tag_len);

} // namespace easy_fill
