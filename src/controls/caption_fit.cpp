#include "controls/caption_fit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QRadioButton>

namespace controls {

namespace {

QString caption_of(const QWidget* w) {
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
    if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    return QString();
}

// The room the caption has: the control's width less what the style draws
// around it (a push button's frame, a check box's box).
int caption_room(const QWidget* w) {
    if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w))
        return w->width() - 22;
    if (qobject_cast<const QAbstractButton*>(w)) return w->width() - 8;
    return w->width();
}

} // namespace

void fit_caption(QWidget* control) {
    if (!control) return;
    const QString caption = QString(caption_of(control)).remove(u'&');
    if (caption.isEmpty()) return;
    QFont font = control->font();
    const int room = caption_room(control);
    while (QFontMetrics(font).horizontalAdvance(caption) > room && font.pointSizeF() > 6.0)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    if (font != control->font()) control->setFont(font);
}

} // namespace controls
