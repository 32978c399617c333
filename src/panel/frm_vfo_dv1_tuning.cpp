// Frequency tuning on the panel: choosing a digit, the arrows over and under
// the digits, the up and down buttons, the mouse wheel, the cursor keys and
// the knob; and the mouse events of the panel's labels and boxes.

#include "panel/frm_vfo_dv1.h"

#include "core/fixed_digits.h"
#include "panel/tetra_network.h"
#include "platform/key_codes.h"
#include "platform/numbers.h"
#include "platform/timer.h"
#include "platform/twips.h"

#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <cmath>

namespace {

qint32 power10(int i) {
    qint32 v = 1;
    while (i-- > 0)
        v *= 10;
    return v;
}

qint32 limited(qint64 f) {
    // A negative result becomes 10000 and anything over 129999999 becomes 130000000; other values
    // pass unchanged, so the 64-bit sum always fits the 32-bit result.
    if (f < 0) return 10000;
    if (f > 129999999) return 130000000;
    return static_cast<qint32>(f);
}

QString rf_text(qint32 freq_10hz) {
    // Divides by 100000 to get MHz, so 14550000 gives 145.5, then passes it to format_fixed_digits
    // with 10 and 5.
    return algmeen::format_fixed_digits(platform::num_text(freq_10hz / 100000.0), 10, 5);
}

bool vfo_state(const QString& stat) {
    return stat == QLatin1String("VFO A") || stat == QLatin1String("VFO B") ||
           stat == QLatin1String("VFO Z");
}

} // namespace

void frm_vfo_dv1::lblf_Click(int index) {
    // Every digit loses its underline first. A refused index (5, 9, or outside 0 to 9, such as the
    // -1 from a knob double click) therefore only clears the marking and leaves tune_step as it
    // is.
    for (const auto& [i, digit] : lblf) {
        QFont f = digit->font();
        f.setUnderline(false);
        digit->setFont(f);
    }
    if (index == 5 || index == 9 || index < 0 || index > 9) return;
    // Digits after position 5 map one power lower: index 7 gives 10^6, while index 3 gives 1000.
    tune_step = power10(index < 5 ? index : index - 1);
    QFont f = lblf[index]->font();
    f.setUnderline(true);
    lblf[index]->setFont(f);
}

void frm_vfo_dv1::tune_to(qint32 freq) {
    display.freq_10hz = freq;
    send_com(QStringLiteral("RF"), rf_text(freq));
}

void frm_vfo_dv1::Label6_Click(int index) {
    // An arrow also makes its step the current tune_step, so the up and down buttons and the wheel
    // go on with it.
    tune_step = power10(index);
    const qint32 f = limited(qint64(display.freq_10hz) + power10(index));
    setWindowTitle(QString::number(f));
    tune_to(f);
}

void frm_vfo_dv1::Label7_Click(int index) {
    tune_step = power10(index);
    tune_to(limited(qint64(display.freq_10hz) - power10(index)));
}

void frm_vfo_dv1::Command3_Click(int index) {
    if (index != 0 && index != 1) return;
    // Index 0 steps up and 1 steps down. The sum is taken in 64 bits before limited clamps it, so
    // a large tune_step cannot wrap.
    const qint32 f =
        limited(qint64(display.freq_10hz) + (index == 0 ? tune_step : -qint64(tune_step)));
    Label2->setText(QString::number(f));
    tune_to(f);
    // Label2 shows the bare number and Label4 the command text as sent.
    Label4->setText(QStringLiteral("RF") + rf_text(f));
}

bool frm_vfo_dv1::MouseWheel(int /*mouse_keys*/, int rotation, int /*x*/, int /*y*/) {
    // Only works while Check1 is ticked. A rotation of exactly 10 is no turn; above 10 is up and
    // below is down. The return value says whether the wheel was used.
    if (!Check1->isChecked() || rotation == 10) return false;
    const bool up = rotation > 10;
    const QString& stat = display.lbl_stat;
    // In a VFO state with a step chosen the wheel tunes directly. Otherwise, in VFO, memory read
    // or search states, it presses scan button 8 (up) or 9 (down).
    if (vfo_state(stat) && tune_step > 0) {
        Command3_Click(up ? 0 : 1);
        return true;
    }
    if (vfo_state(stat) || stat == QLatin1String("MEMREAD") ||
        stat.startsWith(QLatin1String("Search"))) {
        scan_click_Click(up ? 8 : 9);
        return true;
    }
    return false;
}

void frm_vfo_dv1::Form_KeyDown(int key_code) {
    // Space, up, right and plus press scan button 8; left, down and minus press 9; other keys do
    // nothing.
    switch (key_code) {
    case platform::kKeySpace:
    case platform::kKeyUp:
    case platform::kKeyRight:
    case platform::kKeyAdd:
        scan_click_Click(8);
        break;
    case platform::kKeyLeft:
    case platform::kKeyDown:
    case platform::kKeySubtract:
        scan_click_Click(9);
        break;
    default:
        break;
    }
}

void frm_vfo_dv1::keyPressEvent(QKeyEvent* e) {
    Form_KeyDown(platform::vk_from_qt(e));
}

void frm_vfo_dv1::place_knob_marker(int& angle) {
    // Wraps the caller's angle into 0 to 359 with one correction each way, so -30 becomes 330 and
    // 360 becomes 0.
    if (angle < 0) angle += 360;
    if (angle > 360) angle -= 360;
    if (angle == 360) angle = 0;
    // The factor converts degrees to radians for sin and cos.
    const double a = angle * 0.017453294444444444;
    // The marker sits on a circle of radius 480 twips around 1000,1000. At 90 degrees it goes to
    // left 1480, top 1000; at 0 it goes to left 1000, top 520.
    const int left = static_cast<int>(480 * std::sin(a) + 1000);
    const int top = static_cast<int>(1000 - 480 * std::cos(a));
    Image3->move(platform::twips_to_px(left), platform::twips_to_px(top));
}

bool frm_vfo_dv1::eventFilter(QObject* watched, QEvent* e) {
    const QEvent::Type type = e->type();
    // Only press, release, double click and move are handled here; every other event goes to the
    // base filter.
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
        type != QEvent::MouseButtonDblClick && type != QEvent::MouseMove)
        return QMainWindow::eventFilter(watched, e);
    auto* me = static_cast<QMouseEvent*>(e);
    const int button = platform::mouse_button_code(me->button());

    // Digits and arrows.
    for (const auto& [i, digit] : lblf)
        if (watched == digit && type == QEvent::MouseButtonPress) {
            // A press on a digit or arrow is consumed, so the label itself never sees it.
            lblf_Click(i);
            return true;
        }
    for (const auto& [i, arrow] : Label6)
        if (watched == arrow && type == QEvent::MouseButtonPress) {
            Label6_Click(i);
            return true;
        }
    for (const auto& [i, arrow] : Label7)
        if (watched == arrow && type == QEvent::MouseButtonPress) {
            Label7_Click(i);
            return true;
        }
    // The knob.
    if (watched == Image2) {
        // A double click clears tune_step and the digit marking, so the wheel falls back to the
        // scan buttons.
        if (type == QEvent::MouseButtonDblClick) {
            tune_step = 0;
            setFocus();
            lblf_Click(-1);
        } else if (type == QEvent::MouseButtonPress) {
            // Holding the right or left button runs Timer6 or Timer7 until any release stops both;
            // every knob event is consumed.
            if (button == platform::kKeyRButton) Timer6->setEnabled(true);
            if (button == platform::kKeyLButton) Timer7->setEnabled(true);
        } else if (type == QEvent::MouseButtonRelease) {
            Timer6->setEnabled(false);
            Timer7->setEnabled(false);
        }
        return true;
    }
    // The volume bar.
    if (watched == Picture7[0] && type == QEvent::MouseMove) {
        Picture7_MouseMove(0, platform::mouse_buttons_code(me->buttons()),
                           platform::px_to_twips(me->position().toPoint().x()));
        return true;
    }
    // On these two pictures only a double click is taken; other events are reported unhandled
    // without reaching the base filter.
    if (watched == Picture9[1] || watched == Picture9[8]) {
        if (type == QEvent::MouseButtonDblClick) {
            Picture9_DblClick();
            return true;
        }
        return false;
    }
    if (watched == Label3[3] && type == QEvent::MouseButtonPress) {
        show_direct_command(QStringLiteral("step"));
        return true;
    }
    if (watched == lbl_vq && type == QEvent::MouseButtonPress && button == platform::kKeyRButton) {
        show_direct_command(QStringLiteral("vsq"));
        return true;
    }
    if ((watched == Text12 || watched == Text16) && type == QEvent::MouseButtonPress) {
        // A press on either raw box appends both boxes' texts, and the press still reaches the
        // box.
        tetra_network::append_raw_boxes(Text12->text(), Text16->text());
        return false;
    }
    if (type == QEvent::MouseButtonDblClick) {
        // Text7 boxes go to their handler, the listed entry boxes are emptied, and any other
        // watched label goes to label_double_click.
        for (const auto& [i, box] : Text7)
            if (watched == box) {
                Text7_DblClick(i);
                return true;
            }
        for (QLineEdit* box : {Text4, Text8, Text9, Text10, Text11, Text14})
            if (watched == box) {
                box->clear();
                return true;
            }
        if (auto* l = qobject_cast<QLabel*>(watched)) {
            label_double_click(l);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, e);
}
