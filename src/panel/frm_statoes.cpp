#include "panel/frm_statoes.h"

#include "core/bas_registry.h"
#include "core/pacing.h"
#include "platform/numbers.h"
#include "platform/timer.h"
#include "platform/twips.h"
#include "platform/window_placement.h"

#include <QAction>
#include <QCloseEvent>
#include <QCursor>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>

using platform::px_to_twips;
using platform::twips_to_px;

namespace {

const QString kSection = QStringLiteral("minivc");
constexpr int kDesignWidth = 5775;
constexpr int kDesignHeight = 2070;
// The QPointer becomes null when the window is deleted, so instance() builds a fresh window after
// unload_window.
QPointer<frm_statoes> g_statoes;

// Falls back to 1920 x 1080 pixels when there is no primary screen. The size is returned in twips
// to compare with the stored positions.
QSize screen_twips() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize px = screen ? screen->geometry().size() : QSize(1920, 1080);
    return {px_to_twips(px.width()), px_to_twips(px.height())};
}

QLabel* text_line(QWidget* parent, int index) {
    auto* l = new QLabel(parent);
    l->setObjectName(QStringLiteral("Label1(%1)").arg(index));
    QFont f(QStringLiteral("Lucida Console"));
    f.setPointSizeF(8.25);
    f.setBold(true);
    l->setFont(f);
    l->setStyleSheet(QStringLiteral("color: cyan; background: black;"));
    // Mouse tracking lets MouseMove reach the event filter with no button held, which the
    // grow-on-hover needs.
    l->setMouseTracking(true);
    return l;
}

QLabel* close_glyph(QWidget* parent, const QString& name) {
    auto* l = new QLabel(QStringLiteral("\u2715"), parent);
    l->setObjectName(name);
    l->setStyleSheet(QStringLiteral("color: grey; background: black;"));
    return l;
}

} // namespace

frm_statoes* frm_statoes::instance() {
    if (!g_statoes) g_statoes = new frm_statoes;
    return g_statoes;
}

// close() runs closeEvent, which saves the settings and sets unloaded_. The delete that follows
// therefore does not save again, and the QPointer becomes null.
void frm_statoes::unload_window() {
    if (g_statoes) {
        g_statoes->close();
        delete g_statoes.data();
    }
}

frm_statoes::frm_statoes(QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::Tool | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("frm_statoes"));
    setStyleSheet(QStringLiteral("frm_statoes { background: black; }"));
    setAttribute(Qt::WA_StyledBackground);
    resize(twips_to_px(kDesignWidth), twips_to_px(kDesignHeight));
    move(twips_to_px(105), twips_to_px(105));
    setMouseTracking(true);

    Picture1 = new QFrame(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setStyleSheet(QStringLiteral("background: black;"));
    // The box and the strip sit in the same corner. Form_Load moves Picture2 onto Picture1, and
    // changemode shows one of them and sizes the window to fit.
    Picture1->setGeometry(0, 0, twips_to_px(2235), twips_to_px(1275));
    for (int i = 1; i <= 3; ++i) {
        Label1.set(i, text_line(Picture1, i));
        Label1[i]->setGeometry(4, 4 + (i - 1) * 16, twips_to_px(2235) - 20, 15);
    }
    Label2 = new QLabel(QStringLiteral("busy"), Picture1);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setStyleSheet(QStringLiteral("color: red;"));
    Label2->setGeometry(20, 56, 40, 14);
    Label2->hide();
    Shape1 = new QLabel(Picture1);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setStyleSheet(QStringLiteral("background: red; border-radius: 4px;"));
    Shape1->setGeometry(6, 59, 8, 8);
    Label4 = close_glyph(Picture1, QStringLiteral("Label4"));
    Label4->setGeometry(twips_to_px(2235) - 14, 2, 12, 12);

    Picture2 = new QFrame(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setStyleSheet(QStringLiteral("background: black;"));
    Picture2->setGeometry(0, 0, twips_to_px(4515), twips_to_px(255));
    Label1.set(7, text_line(Picture2, 7));
    Label1[7]->setGeometry(2, 0, 140, 13);
    Label1.set(6, text_line(Picture2, 6));
    Label1[6]->setGeometry(145, 0, 140, 13);
    Label3 = close_glyph(Picture2, QStringLiteral("Label3"));
    Label3->setGeometry(twips_to_px(4515) - 14, 0, 12, 13);
    Picture2->hide();
    for (int i : {4, 5}) {
        Label1.set(i, text_line(this, i));
        Label1[i]->setGeometry(twips_to_px(2400), 4 + (i - 4) * 16, 100, 15);
    }
    Command1 = new QPushButton(QStringLiteral("Hold/Res"), this);
    Command2 = new QPushButton(QStringLiteral("Scan"), this);
    Command3 = new QPushButton(QStringLiteral("Avoid"), this);
    int x = 0;
    for (QPushButton* b : {Command1, Command2, Command3}) {
        // The buttons lie at 1035 twips, the height Timer1 shrinks the box to. They drop below the
        // bottom edge after its tick and come into view when hovering a line grows the box to 1335
        // twips.
        b->setGeometry(x, twips_to_px(1035), 50, 18);
        x += 50;
    }
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2->setObjectName(QStringLiteral("Command2"));
    Command3->setObjectName(QStringLiteral("Command3"));

    tabm = new QMenu(QStringLiteral("tabm"), this);
    mnu_autohide = tabm->addAction(QStringLiteral("AutoHide"));
    mnu_autohide->setCheckable(true);
    tabm->addSeparator();
    mnu_close = tabm->addAction(QStringLiteral("Close"));
    // Close from the menu unchecks auto-hide before hiding.
    connect(mnu_close, &QAction::triggered, this, [this] {
        mnu_autohide->setChecked(false);
        hide();
    });

    // Timer1 ticks every 2 s. Timer2 starts at 2.5 s, and Timer2_Timer cuts it to 250 ms after its
    // first tick.
    Timer1 = new platform::Timer(this);
    Timer1->setInterval(2000);
    Timer1->on_timer = [this] { Timer1_Timer(); };
    Timer2 = new platform::Timer(this);
    Timer2->setInterval(2500);
    Timer2->on_timer = [this] { Timer2_Timer(); };

    for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(Picture1),
                       static_cast<QWidget*>(Label4), static_cast<QWidget*>(Label3)})
        w->installEventFilter(this);
    for (const auto& [i, l] : Label1)
        l->installEventFilter(this);
    Form_Load();
}

frm_statoes::~frm_statoes() {
    Form_QueryUnload();
}

void frm_statoes::Form_Load() {
    algmeen::set_topmost(this, -1);
    const QSize screen = screen_twips();
    const int w = kDesignWidth, h = kDesignHeight;
    // Missing keys default to the bottom-right corner: screen size minus the design size, and 600
    // twips higher for the top.
    const double left = platform::val(basRegistry::get_setting(
        QStringLiteral("vc396minileft"), QString::number(screen.width() - w) + QStringLiteral("x"),
        kSection));
    const double top = platform::val(basRegistry::get_setting(
        QStringLiteral("vc396minitop"),
        QString::number(screen.height() - h - 600) + QStringLiteral("x"), kSection));
    // A position at or below 0, or within 250 twips of the right or bottom edge, falls back to 100
    // twips, so a window saved off screen reappears. Example: a stored left of -40 becomes 100.
    const int l = left > 0 && left < screen.width() - 250 ? static_cast<int>(left) : 100;
    const int t = top > 0 && top < screen.height() - 250 ? static_cast<int>(top) : 100;
    move(twips_to_px(l), twips_to_px(t));
    mini_mode =
        basRegistry::get_setting(QStringLiteral("vc396minimode"), QStringLiteral("1x"), kSection);
    // An empty stored mode becomes "1", the box.
    if (mini_mode.isEmpty()) mini_mode = QStringLiteral("1");
    // Auto-hide is checked only when the stored text is exactly "True", the form Form_QueryUnload
    // writes.
    mnu_autohide->setChecked(basRegistry::get_setting(QStringLiteral("vc396ah"),
                                                      QStringLiteral("0x"),
                                                      kSection) == QLatin1String("True"));
    Picture2->move(Picture1->pos());
    changemode(mini_mode);
}

void frm_statoes::Form_QueryUnload() {
    // Runs once per window, since both closeEvent and the destructor call it.
    if (unloaded_) return;
    unloaded_ = true;
    basRegistry::save_setting(QStringLiteral("vc396minimode"), mini_mode, kSection);
    basRegistry::save_setting(QStringLiteral("vc396minileft"), QString::number(px_to_twips(x())),
                              kSection);
    basRegistry::save_setting(QStringLiteral("vc396minitop"), QString::number(px_to_twips(y())),
                              kSection);
    basRegistry::save_setting(
        QStringLiteral("vc396ah"),
        mnu_autohide->isChecked() ? QStringLiteral("True") : QStringLiteral("False"), kSection);
}

void frm_statoes::closeEvent(QCloseEvent* e) {
    Form_QueryUnload();
    e->accept();
}

// A mode other than "1" or "2" leaves the size and the visible layout unchanged. Topmost is
// reasserted in every case.
void frm_statoes::changemode(const QString& mode) {
    if (mode == QLatin1String("1")) {
        resize(twips_to_px(2250), twips_to_px(1305));
        Picture1->show();
        Picture2->hide();
    } else if (mode == QLatin1String("2")) {
        resize(twips_to_px(4500), twips_to_px(195));
        Picture1->hide();
        Picture2->show();
    }
    algmeen::set_topmost(this, -1);
}

void frm_statoes::showie() {
    show();
    algmeen::set_topmost(this, -1);
    for (const auto& [i, l] : Label1)
        l->setVisible(true);
}

void frm_statoes::Timer1_Timer() {
    // In the box, only the height is cut back to 1035 twips, which hides the button row. In the
    // strip the tick does nothing.
    if (mini_mode == QLatin1String("1")) resize(width(), twips_to_px(1035));
}

void frm_statoes::Timer2_Timer() {
    // Auto-hide first acts 2.5 s after start, then every quarter second.
    if (first_tick_) {
        first_tick_ = false;
        Timer2->setInterval(250);
    }
    // isVisibleTo(this) tests the busy label's own show/hide state relative to this window. It
    // therefore stays true while the window itself is hidden, which lets a busy signal bring the
    // window back.
    if (!mnu_autohide->isChecked() || Label2->isVisibleTo(this))
        showie();
    else
        hide();
}

void frm_statoes::set_line(int index, const QString& text) {
    QLabel* l = Label1[index];
    // An index with no label returns before the strip is touched.
    if (!l) return;
    l->setText(text);
    // The strip is refreshed on every call, whichever line changed.
    Label1[7]->setText(Label1[1]->text());
    Label1[6]->setText(Label1[3]->text());
}

void frm_statoes::toggle_mode() {
    if (mini_mode == QLatin1String("1"))
        mini_mode = QStringLiteral("2");
    else if (mini_mode == QLatin1String("2"))
        mini_mode = QStringLiteral("1");
    changemode(mini_mode);
}

void frm_statoes::drag_to_cursor() {
    const QPoint at = QCursor::pos();
    // The grab offset is subtracted in twips so the grabbed point stays under the cursor. Example:
    // grabbed 300 twips from the left edge with the cursor at 3000 twips, the left edge goes to
    // 2700.
    move(twips_to_px(px_to_twips(at.x()) - mini_grab_x),
         twips_to_px(px_to_twips(at.y()) - mini_grab_y));
}

void frm_statoes::changeEvent(QEvent* e) {
    // Reasserts topmost each time the window becomes active.
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) algmeen::set_topmost(this, -1);
    QWidget::changeEvent(e);
}

bool frm_statoes::eventFilter(QObject* watched, QEvent* e) {
    const bool is_line = [&] {
        for (const auto& [i, l] : Label1)
            if (watched == l) return true;
        return false;
    }();
    const QEvent::Type type = e->type();
    // Non-mouse events go straight to the base filter.
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove &&
        type != QEvent::MouseButtonRelease && type != QEvent::MouseButtonDblClick)
        return QWidget::eventFilter(watched, e);
    auto* me = static_cast<QMouseEvent*>(e);
    switch (type) {
    case QEvent::MouseButtonPress:
        // A press on the box's close glyph hides the window without starting a drag.
        if (watched == Label4) {
            hide();
            return true;
        }
        // A left press records the press point in window coordinates, in twips, for
        // drag_to_cursor. A right press pops tabm at the cursor. Either press is consumed.
        if (watched == this || is_line || watched == Picture1) {
            if (me->button() == Qt::LeftButton) {
                mini_dragging = 1;
                const QPoint in_window = mapFromGlobal(me->globalPosition().toPoint());
                mini_grab_x = px_to_twips(in_window.x());
                mini_grab_y = px_to_twips(in_window.y());
            } else if (me->button() == Qt::RightButton) {
                tabm->popup(me->globalPosition().toPoint());
            }
            return true;
        }
        break;
    case QEvent::MouseMove:
        // Hovering a text line in box mode grows the box to 1335 twips, bringing the buttons into
        // view. Timer1 is switched off and on around the resize.
        if (is_line && mini_mode == QLatin1String("1")) {
            Timer1->setEnabled(false);
            resize(width(), twips_to_px(1335));
            Timer1->setEnabled(true);
        }
        // The window follows the cursor while mini_dragging is set by a left press and the left
        // button is still down.
        if (mini_dragging == 1 && (me->buttons() & Qt::LeftButton)) {
            drag_to_cursor();
            // Dragged by the background, the place is kept at once; by a
            // text line, at unload.
            if (!is_line) {
                basRegistry::save_setting(QStringLiteral("vc396minileft"),
                                          QString::number(px_to_twips(x())), kSection);
                basRegistry::save_setting(QStringLiteral("vc396minitop"),
                                          QString::number(px_to_twips(y())), kSection);
            }
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        // Only a release on the window, a line or the box background clears mini_dragging.
        if (watched == this || is_line || watched == Picture1) mini_dragging = 0;
        break;
    case QEvent::MouseButtonDblClick:
        // Double-clicking a line or the box background switches between box and strip.
        if (is_line || watched == Picture1) {
            toggle_mode();
            return true;
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, e);
}
