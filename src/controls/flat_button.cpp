#include "controls/flat_button.h"

#include "platform/colors.h"
#include "platform/key_codes.h"
#include "platform/twips.h"

#include <QMouseEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QPointer>

namespace {

QColor blend(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t,
                            a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t);
}

using MouseHandler = std::function<void(int, int, int, int)>;

void report_mouse(const MouseHandler& handler, const QMouseEvent* e) {
    if (!handler) return;
    const QPoint pos = e->position().toPoint();
    handler(platform::mouse_button_code(e->button()), platform::shift_from_qt(e->modifiers()),
            platform::px_to_twips(pos.x()), platform::px_to_twips(pos.y()));
}

} // namespace

FlatButton::FlatButton(QWidget* parent) : QPushButton(parent) {
    setAttribute(Qt::WA_Hover); // repaint on enter and leave for the hover light
    connect(this, &QPushButton::clicked, this, [this] {
        // A copy: the handler may close the window and delete this button.
        if (const auto handler = Click) handler();
    });
}

FlatButton::FlatButton(const QString& caption, QWidget* parent) : FlatButton(parent) {
    setText(caption);
}

void FlatButton::setCaption(const QString& caption) {
    setText(caption);
}

void FlatButton::setBackColor(int bgr) {
    back_color_ = bgr;
    update();
}

void FlatButton::set_text_color(const QColor& color) {
    text_color_ = color;
    update();
}

QColor FlatButton::face_color() const {
    return back_color_ >= 0 ? platform::to_qcolor(back_color_) : palette().color(QPalette::Button);
}

void FlatButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect().adjusted(0, 0, -1, -1);
    const QColor face = face_color();
    const QColor light = blend(face, Qt::white, 0.6);
    const QColor shadow = blend(face, Qt::black, 0.45);
    const bool down = isDown() || isChecked();
    const bool hot = isEnabled() && underMouse();

    QColor fill = face;
    if (down)
        fill = blend(face, Qt::black, 0.15);
    else if (hot)
        fill = blend(face, palette().color(QPalette::Highlight), 0.2);
    p.fillRect(rect(), fill);

    // Flat at rest; a raised edge under the mouse, a sunken one while pressed.
    if (down || hot) {
        p.setPen(down ? shadow : light);
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(down ? light : shadow);
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
    }

    QRect content = rect().adjusted(3, 2, -3, -2);
    if (down) content.translate(1, 1);
    // A caption wider than the button is drawn smaller, never cut off.
    QFont font = this->font();
    const QString caption = text();
    auto caption_width = [&](const QFont& f) {
        return QFontMetrics(f).horizontalAdvance(QString(caption).remove(u'&'));
    };
    if (!icon().isNull()) {
        const QSize sz = iconSize();
        const QPixmap pm = icon().pixmap(sz, isEnabled() ? QIcon::Normal : QIcon::Disabled);
        const bool beside = caption.isEmpty() || sz.width() + 4 + caption_width(font) <=
                                                     content.width();
        const bool above = !beside && sz.height() + QFontMetrics(font).height() <= content.height();
        if (caption.isEmpty()) {
            p.drawPixmap(content.center().x() - sz.width() / 2,
                         content.center().y() - sz.height() / 2, pm);
        } else if (beside || !above) {
            p.drawPixmap(content.left(), content.center().y() - sz.height() / 2, pm);
            content.setLeft(content.left() + sz.width() + 4);
        } else {
            // No room beside the picture: the caption goes under it.
            p.drawPixmap(content.center().x() - sz.width() / 2, content.top(), pm);
            content.setTop(content.top() + sz.height());
        }
    }
    // A little room is kept at the sides, so that a caption that fits is
    // never mistaken for one that is cut.
    while (!caption.isEmpty() && caption_width(font) > content.width() - 4 &&
           font.pointSizeF() > 5.5)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    p.setFont(font);
    QColor ink = text_color_.isValid() ? text_color_ : palette().color(QPalette::ButtonText);
    if (!isEnabled()) ink = blend(face, ink, 0.4);
    p.setPen(ink);
    p.drawText(content, Qt::AlignCenter | Qt::TextShowMnemonic, text());

    if (hasFocus()) {
        p.setPen(QPen(ink, 1, Qt::DotLine));
        p.drawRect(rect().adjusted(2, 2, -3, -3));
    }
}

void FlatButton::mousePressEvent(QMouseEvent* e) {
    QPointer<FlatButton> alive(this);
    QPushButton::mousePressEvent(e);
    if (alive) report_mouse(MouseDown, e);
}

void FlatButton::mouseReleaseEvent(QMouseEvent* e) {
    // The click handler runs inside the release and may close the window.
    QPointer<FlatButton> alive(this);
    QPushButton::mouseReleaseEvent(e);
    if (alive) report_mouse(MouseUp, e);
}
