#pragma once
// SonicClick: the command buttons of the transfer window, the control panel
// and the options window. Besides the shared button properties it has a
// caption colour, which the control panel uses to mark a button "on" (green
// 65280) or "off" (white 0xFFFFFF).

#include "controls/flat_button.h"

class SonicClick : public FlatButton {
    Q_OBJECT
public:
    explicit SonicClick(QWidget* parent = nullptr);
    SonicClick(const QString& caption, QWidget* parent = nullptr);

    // Packed colour 0x00BBGGRR; -1 (the start) is the palette's text colour.
    int CaptionColor() const { return caption_color_; }
    void setCaptionColor(int bgr);

private:
    int caption_color_ = -1;
};
