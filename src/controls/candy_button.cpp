#include "controls/candy_button.h"

CandyButton::CandyButton(QWidget* parent) : FlatButton(parent) {
    // A toolbar button: the keyboard stays with the grids.
    setFocusPolicy(Qt::NoFocus);
}

CandyButton::CandyButton(const QString& caption, QWidget* parent) : CandyButton(parent) {
    setCaption(caption);
}
