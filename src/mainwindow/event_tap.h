#pragma once
// Gives any widget a handler for one kind of event, as the window's controls
// have their own event procedures (a label's Click, a panel's Resize). The
// handler may return true to keep the event from the widget. It runs only
// while `live` holds: the window's children see events while they are
// destroyed.

#include <QEvent>
#include <QObject>
#include <QWidget>
#include <functional>
#include <memory>

class EventTap : public QObject {
public:
    using Handler = std::function<bool(QEvent*)>;

    EventTap(QWidget* widget, QEvent::Type type, std::shared_ptr<bool> live, Handler handler)
        : QObject(widget), type_(type), live_(std::move(live)), handler_(std::move(handler)) {
        widget->installEventFilter(this);
    }

    // A tap whose handler never keeps the event.
    static EventTap* on(QWidget* widget, QEvent::Type type, std::shared_ptr<bool> live,
                        std::function<void(QEvent*)> handler) {
        if (!widget) return nullptr;
        return new EventTap(widget, type, std::move(live), [handler](QEvent* e) {
            handler(e);
            return false;
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == type_ && *live_ && handler_ && handler_(event)) return true;
        return QObject::eventFilter(watched, event);
    }

private:
    QEvent::Type type_;
    std::shared_ptr<bool> live_;
    Handler handler_;
};
