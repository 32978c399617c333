#include "core/pacing.h"

#include "core/document_state.h"
#include "platform/dialogs.h"
#include "platform/flex_grid.h"
#include "platform/numbers.h"
#include "platform/sound.h"
#include "platform/timer.h"
#include "platform/twips.h"
#include "platform/window_placement.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace algmeen {

namespace {
constexpr int kPauseCapMs = 20000;
// How long one pass may sleep waiting for an event: the response time of
// the windows while a pause runs.
constexpr qint64 kMaxSleepMs = 10;
} // namespace

int pause_length_ms(float seconds) {
    if (!(seconds > 0) || g_closing == 1) return 0;
    return static_cast<int>(std::min<double>(std::round(double(seconds) * 1000.0), kPauseCapMs));
}

void pause_seconds(float seconds) {
    const int length_ms = pause_length_ms(seconds);
    if (length_ms == 0) return;
    // A monotonic clock rather than the time of day: a clock that starts
    // again at midnight would never pass an end time computed before it.
    const qint64 wait_ns = std::llround(length_ms * 1e6 * platform::clock_factor());
    QElapsedTimer clock;
    clock.start();
    // Wakes the event wait below when nothing else happens; a nested pause may
    // consume it, so it is armed again on every pass.
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    for (;;) {
        const qint64 left_ns = wait_ns - clock.nsecsElapsed();
        if (left_ns <= 0) break;
        wake.start(
            static_cast<int>(std::clamp<qint64>((left_ns + 999999) / 1000000, 1, kMaxSleepMs)));
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
}

void play_alert_sound(const QVariant& n) {
    QString number;
    double value = 0;
    if (n.typeId() == QMetaType::QString) {
        number = n.toString().trimmed();
        if (!platform::is_numeric(number)) return;
        value = platform::val(number);
    } else {
        bool ok = false;
        value = n.toDouble(&ok);
        if (!ok) return;
        number = platform::num_text(value);
    }
    if (value < 1 || value >= 10) return;
    platform::play_wav(QCoreApplication::applicationDirPath() + QStringLiteral("/alert") + number +
                       QStringLiteral(".wav"));
}

int set_topmost(QWidget* window, int flag) {
    const bool on_top = flag == -1;
    const bool done = platform::set_stays_on_top(window, on_top);
    return on_top && done ? 1 : 0;
}

bool cursor_over_form(const QWidget* form) {
    if (!form) return false;
    const QRect r = form->frameGeometry();
    const QPoint c = platform::cursor_pos();
    // Right and bottom are left + width and top + height, both included.
    return c.x() >= r.x() && c.x() <= r.x() + r.width() && c.y() >= r.y() &&
           c.y() <= r.y() + r.height();
}

bool cursor_over_control(const QWidget* control, const QWidget* window) {
    if (!control || !window) return false;
    // The control's own screen position, wherever it sits in the window.
    const QPoint top_left = control->mapToGlobal(QPoint(0, 0));
    const QPoint c = platform::cursor_pos();
    return c.x() > top_left.x() && c.x() < top_left.x() + control->width() &&
           c.y() > top_left.y() && c.y() < top_left.y() + control->height();
}

void confirm_message(const QString& text, int buttons, const QString& title) {
    const bool known = text == QStringLiteral("Load Defaults") || text == QStringLiteral("sure");
    platform::msgbox(known ? QStringLiteral("Are you sure?") : text, buttons, title);
}

void fit_grid_columns(FlexGrid* grid, const QWidget* window) {
    if (!grid || !window) return;
    const QFontMetrics metrics(window->font());
    for (int col = 0; col < grid->Cols(); ++col) {
        for (int row = 0; row < grid->Rows(); ++row) {
            const int wanted =
                platform::px_to_twips(metrics.horizontalAdvance(grid->TextMatrix(row, col))) + 100;
            const int width = grid->ColWidth(col);
            if (width > 0 && wanted > width) grid->setColWidth(col, wanted);
        }
    }
}

} // namespace algmeen
