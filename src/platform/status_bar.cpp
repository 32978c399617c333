/*
 * Builds a status bar of QLabel panels that callers address from 1. Each StatusBarPanel wraps a
 * label pointer, and a null pointer makes it read "" and ignore text.
 */
#include "platform/status_bar.h"

#include <QLabel>

QString StatusBarPanel::Text() const {
    return label_ ? label_->text() : QString();
}

void StatusBarPanel::setText(const QString& text) {
    if (label_) label_->setText(text);
}

StatusBar::StatusBar(int panel_count, QWidget* parent) : QStatusBar(parent) {
    for (int i = 0; i < panel_count; ++i) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("panel%1").arg(i + 1));
        addWidget(label, 1);
        panels_.emplace_back(label);
    }
}

StatusBarPanel& StatusBar::Panels(int index) {
    // Panel 1 is panels_[0].
    if (index >= 1 && index <= PanelCount()) return panels_[size_t(index - 1)];
    // none_ is reset on each call because a caller may have assigned a real panel through the
    // returned reference.
    none_ = StatusBarPanel();
    return none_;
}
