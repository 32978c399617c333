#pragma once
// Captions of buttons, check boxes and labels placed at a fixed size by the
// design: the design's font may be narrower than the one the system draws
// with, so a caption that would be cut off is drawn in a smaller font.

class QWidget;

namespace controls {

// Makes the control's font smaller, down to 6 points, until its caption
// fits its width. A caption that fits is left as it is.
void fit_caption(QWidget* control);

} // namespace controls
