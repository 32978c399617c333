#pragma once
// CandyButton: the main window's toolbar and mode-preset buttons. The window
// sets Caption, Enabled and Visible, reads Caption in its Click handler; the
// picture comes from the design (setIcon).

#include "controls/flat_button.h"

class CandyButton : public FlatButton {
    Q_OBJECT
public:
    explicit CandyButton(QWidget* parent = nullptr);
    CandyButton(const QString& caption, QWidget* parent = nullptr);
};
