/*
 * Stores a packed caption colour and hands it to FlatButton's painting; any negative value paints
 * in the palette's text colour.
 */
#include "controls/command_button.h"

#include "platform/colors.h"

SonicClick::SonicClick(QWidget* parent) : FlatButton(parent) {}

SonicClick::SonicClick(const QString& caption, QWidget* parent) : SonicClick(parent) {
    setCaption(caption);
}

void SonicClick::setCaptionColor(int bgr) {
    caption_color_ = bgr;
    set_text_color(bgr >= 0 ? platform::to_qcolor(bgr) : QColor());
}
