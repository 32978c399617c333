/*
 * Small helpers for the import window. One packs a colour number as decimal text. One keeps a
 * label's colour as a dynamic property so it can be read back. Some parse the directory's date
 * text into display, sort and age values. Others are event filters that turn a widget's double
 * clicks, presses and resizes into callbacks. The date helpers all go through directory_date, so a
 * text it cannot parse comes back as the raw text, an empty string or -1.
 */
#include "directory_import/frm_import_rr_parts.h"

#include <QEvent>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QObject>

namespace import_parts {

QString rgb_text(int r, int g, int b) {
    // Red goes in the low byte: rgb_text(255, 128, 0) gives 255 + 32768 = "33023".
    return QString::number(r + g * 256 + b * 65536);
}

void set_mark_color(QLabel* mark, const QColor& color) {
    if (!mark) return;
    // The property is what mark_color reads back; the style sheet only paints the text.
    mark->setProperty("mark_color", color);
    mark->setStyleSheet(QStringLiteral("color: %1;").arg(color.name()));
}

QColor mark_color(const QLabel* mark) {
    if (!mark) return QColor();
    const QVariant v = mark->property("mark_color");
    // A mark never set reads as grey, while a null label gives an invalid colour.
    return v.isValid() ? v.value<QColor>() : QColor(128, 128, 128);
}

QDate directory_date(const QString& text) {
    // Only the first ten characters count, so a time after the day is dropped; year-month-day is
    // tried before month/day/year.
    const QString day = text.trimmed().left(10);
    QDate date = QDate::fromString(day, QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid()) date = QDate::fromString(day, QStringLiteral("MM/dd/yyyy"));
    return date;
}

QString short_date(const QString& text) {
    const QDate date = directory_date(text);
    if (!date.isValid()) return text;
    // The C locale keeps the month abbreviation in English whatever the user's locale is.
    return QLocale::c().toString(date, QStringLiteral("MMM/dd/yyyy"));
}

QString sort_date(const QString& text) {
    const QDate date = directory_date(text);
    return date.isValid() ? date.toString(QStringLiteral("yyyyMMdd")) : QString();
}

int age_in_days(const QString& text, const QDate& today) {
    const QDate date = directory_date(text);
    if (!date.isValid()) return -1;
    // The absolute value makes a future date count the same as a past one at the same distance.
    return static_cast<int>(std::abs(date.daysTo(today)));
}

int age_color(int days) {
    // A negative input is the -1 that age_in_days gives for an undated text. The bands are
    // inclusive, so 7 days still takes the second colour.
    if (days < 0 || days > 90) return -1;
    if (days <= 1) return 0x8080FF;  // RGB(255, 128, 128)
    if (days <= 7) return 0x80C0FF;  // RGB(255, 192, 128)
    if (days <= 30) return 0x80FFFF; // RGB(255, 255, 128)
    return 0x80FF80;                 // RGB(128, 255, 128)
}

} // namespace import_parts

namespace {

class MouseFilter : public QObject {
public:
    MouseFilter(QObject* parent, std::function<void()> dbl, std::function<void(int)> press)
        : QObject(parent), dbl_(std::move(dbl)), press_(std::move(press)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonDblClick && dbl_) dbl_();
        if (event->type() == QEvent::MouseButtonPress && press_) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // The right button reports 2 and any other button reports 1.
            press_(mouse->button() == Qt::RightButton ? 2 : 1);
        }
        // Returning false lets the widget still handle the event itself.
        return false;
    }

private:
    std::function<void()> dbl_;
    std::function<void(int)> press_;
};

// Runs its handler after the widget has taken its new size.
class ResizeFilter : public QObject {
public:
    ResizeFilter(QObject* parent, std::function<void()> handler)
        : QObject(parent), handler_(std::move(handler)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize && handler_) handler_();
        return false;
    }

private:
    std::function<void()> handler_;
};

} // namespace

void on_resize(QWidget* widget, std::function<void()> handler) {
    // The filter is a child of the widget, so Qt deletes it along with the widget. A null widget
    // is ignored and its handler is dropped.
    if (widget) widget->installEventFilter(new ResizeFilter(widget, std::move(handler)));
}

void on_double_click(QWidget* widget, std::function<void()> handler) {
    if (widget) widget->installEventFilter(new MouseFilter(widget, std::move(handler), {}));
}

void on_mouse_press(QWidget* widget, std::function<void(int button)> handler) {
    if (widget) widget->installEventFilter(new MouseFilter(widget, {}, std::move(handler)));
}
