/*
 * Builds a frameless, always-on-top dialog out of a boxed frame, fixed labels, two rules and a
 * picture label, then fills the product, receiver and version captions from the model state.
 * show_splash creates, centres, shows and paints one; current() hands it out through a static
 * QPointer that unload clears. unload is reached from Timer1's callback or from a left-button
 * release on the frame. Because of WA_DeleteOnClose, closing deletes the window, so a pointer from
 * show_splash or current() must not be used after unload.
 */
#include "mainwindow/frm_splash.h"

#include "core/model_state.h"
#include "core/pacing.h"
#include "platform/timer.h"
#include "platform/twips.h"

#include <QApplication>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>

namespace {

using platform::twips_to_px;

// Places the label by its top-left corner only; its size comes later from set_caption's
// adjustSize.
QLabel* make_label(QWidget* parent, int left, int top, const QString& family, double points,
                   bool bold) {
    auto* label = new QLabel(parent);
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    label->setFont(font);
    label->move(twips_to_px(left), twips_to_px(top));
    return label;
}

// A horizontal rule 2 pixels high, running from x1 to x2 at height y, with all three given in the
// units twips_to_px converts.
QFrame* make_line(QWidget* parent, int x1, int y, int x2) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setGeometry(twips_to_px(x1), twips_to_px(y), twips_to_px(x2 - x1), 2);
    return line;
}

void set_caption(QLabel* label, const QString& text) {
    label->setText(text);
    // Resizes the label to fit its new text, since each label is placed without a size of its own.
    label->adjustSize();
}

} // namespace

frm_Splash::frm_Splash(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint |
                          Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("frm_Splash"));
    // With this, close() in unload also deletes the window, and the QPointer current_ turns null
    // when it does.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(twips_to_px(8535), twips_to_px(4635));
    setAutoFillBackground(true);
    // The white Window role only shows because setAutoFillBackground is on.
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::Box);
    Frame1->setGeometry(twips_to_px(60), twips_to_px(60), twips_to_px(8400), twips_to_px(4470));
    // Clicks on the frame reach eventFilter below, which closes the window on a left-button
    // release.
    Frame1->installEventFilter(this);

    lblProductName = make_label(Frame1, 180, 300, QStringLiteral("Tahoma"), 48, true);
    Line1.set(0, make_line(Frame1, 120, 1500, 8220));
    lblCompanyProduct.set(0, make_label(Frame1, 180, 1620, QStringLiteral("Arial"), 18, true));
    // This heading is the default; Form_Load replaces it for some model codes.
    set_caption(lblCompanyProduct[0], QStringLiteral("> Programming Software"));
    lblCompanyProduct.set(2, make_label(Frame1, 180, 2100, QStringLiteral("Arial"), 9.75, true));
    // Plain text keeps a receiver name that looks like markup from being shown as rich text.
    lblCompanyProduct[2]->setTextFormat(Qt::PlainText);
    lblVersion = make_label(Frame1, 180, 2760, QStringLiteral("Arial"), 12, true);
    Line1.set(1, make_line(Frame1, 180, 3060, 8160));

    static const char* const notices[] = {"Scanner programming made simple.", "Tarvik",
                                          "All rights reserved.",
                                          "Sales and support: see the web site."};
    // Top offsets of the four notices, paired by index with the texts above.
    const int tops[] = {3300, 3540, 3780, 4080};
    for (int i = 0; i < 4; ++i) {
        QLabel* notice = make_label(Frame1, 180, tops[i], QStringLiteral("Arial"), 8.25, false);
        set_caption(notice, QString::fromLatin1(notices[i]));
        lblNotice.set(i, notice);
    }

    Picture1 = new QLabel(Frame1);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(twips_to_px(4440), twips_to_px(3120), twips_to_px(4050),
                          twips_to_px(1275));
    // Only a click on the frame itself closes the window: its children keep
    // their clicks.
    for (QWidget* child : Frame1->findChildren<QWidget*>())
        child->setAttribute(Qt::WA_NoMousePropagation);

    Timer1 = new platform::Timer(this);
    Timer1->on_timer = [this] { unload(); };
    // Timer1 runs unload through on_timer, with an interval of 2500 ms.
    Timer1->setInterval(2500);

    // Set before Form_Load, so current() already returns this window while the captions are
    // filled.
    current_ = this;
    Form_Load();
}

frm_Splash::~frm_Splash() = default;

void frm_Splash::Form_Load() {
    set_caption(lblProductName, QStringLiteral("> ") + g_product_name);
    set_caption(lblCompanyProduct[2], QStringLiteral("> for ") + g_receiver_name);
    set_caption(lblVersion, QStringLiteral("> Version: ") + g_version_text);
    // Model code 101 and codes 1030 and 1031 each get their own heading; any other code keeps the
    // one the constructor set.
    if (g_model_code == 101)
        set_caption(lblCompanyProduct[0], QStringLiteral("Software Suite"));
    else if (g_model_code == 1030 || g_model_code == 1031)
        set_caption(lblCompanyProduct[0], QStringLiteral("> SD card Programming Software"));
}

frm_Splash* frm_Splash::show_splash() {
    auto* splash = new frm_Splash();
    // Centres on the primary screen's full geometry; with no primary screen the window keeps its
    // default position.
    if (const QScreen* screen = QApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        splash->move(area.center() - splash->rect().center());
    }
    splash->show();
    // repaint paints at once rather than waiting for the event loop, so the content is drawn
    // before control returns to the caller.
    splash->repaint();
    return splash;
}

frm_Splash* frm_Splash::current() {
    return current_.data();
}

void frm_Splash::unload() {
    // Stopping the timer first keeps it from calling unload again while the window closes.
    Timer1->setEnabled(false);
    // Clears current_ only while it still points here, leaving another splash's registration
    // alone.
    if (current_ == this) current_ = nullptr;
    close();
}

bool frm_Splash::eventFilter(QObject* watched, QEvent* event) {
    // Only a left-button release on Frame1 itself unloads, and that event is consumed; every other
    // event goes to the base filter.
    if (watched == Frame1 && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        unload();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void frm_Splash::changeEvent(QEvent* event) {
    // Each time the window becomes active, it is handed to algmeen::set_topmost again.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        algmeen::set_topmost(this, -1);
    QWidget::changeEvent(event);
}
