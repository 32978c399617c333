#include "panel/mousescroll.h"

#include <QApplication>
#include <QWheelEvent>

namespace Mousescroll {

namespace {

class WheelHook : public QObject {
public:
    QPointer<QWidget> form;
    WheelProc proc;

    bool handle(QObject* watched, QEvent* e) {
        if (!e || e->type() != QEvent::Wheel || !form || !proc) return false;
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w || (w != form && !form->isAncestorOf(w))) return false;
        auto* we = static_cast<QWheelEvent*>(e);
        // An event that travels up to the parents is one motion, not several.
        const Seen seen{we->timestamp(), we->globalPosition().toPoint(), we->angleDelta()};
        // The same motion delivered again to a parent: consumed when the
        // first delivery was (it is not, then, delivered again).
        if (seen == last_) return last_handled_;
        last_ = seen;
        pending_ += we->angleDelta().y();
        int keys = 0;
        if (we->buttons() & Qt::LeftButton) keys |= 1;
        if (we->buttons() & Qt::RightButton) keys |= 2;
        if (we->modifiers() & Qt::ShiftModifier) keys |= 4;
        if (we->modifiers() & Qt::ControlModifier) keys |= 8;
        if (we->buttons() & Qt::MiddleButton) keys |= 16;
        const QPoint at = we->globalPosition().toPoint();
        // A part of a notch (a fine-grained wheel or touch pad) goes where
        // the last whole notch went.
        bool handled = pending_ != 0 && last_handled_;
        bool any_notch = false;
        while (pending_ >= 120 || pending_ <= -120) {
            const int notch = pending_ > 0 ? 120 : -120;
            pending_ -= notch;
            const WheelProc call = proc; // the procedure may unhook
            const bool acted = call(keys, notch, at.x(), at.y());
            handled = any_notch ? handled || acted : acted;
            any_notch = true;
        }
        last_handled_ = handled;
        return handled;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override { return wheel_proc(watched, e); }

private:
    struct Seen {
        quint64 stamp = ~0ull;
        QPoint at;
        QPoint delta;
        bool operator==(const Seen&) const = default;
    };
    Seen last_;
    int pending_ = 0;
    bool last_handled_ = false;
};

WheelHook* g_hook = nullptr;

} // namespace

bool wheel_proc(QObject* window, QEvent* message) {
    return g_hook ? g_hook->handle(window, message) : false;
}

void hook_wheel(QWidget* form, WheelProc proc) {
    if (!g_hook) {
        g_hook = new WheelHook;
        qApp->installEventFilter(g_hook);
    }
    g_hook->form = form;
    g_hook->proc = std::move(proc);
}

int unhook_wheel() {
    if (!g_hook) return 0;
    qApp->removeEventFilter(g_hook);
    delete g_hook;
    g_hook = nullptr;
    return 1;
}

QWidget* hooked_form() {
    return g_hook ? g_hook->form.data() : nullptr;
}

} // namespace Mousescroll
