/*
 * Builds the DEC HEX converter as a single modeless window and keeps each row's result box in step
 * with its input: decimal text becomes hexadecimal in row 0, and hexadecimal text becomes decimal
 * in row 1. An edit of either box in a row reaches Text1_Change or Text2_Change, which read only
 * box 0 and write box 1 under the recomputing_ guard. The convert buttons and Enter recompute and
 * put the result on the clipboard. The Copy buttons and a double-click copy without recomputing,
 * and empty text never replaces the clipboard.
 */
#include "tools/frm_calc.h"

#include "controls/caption_fit.h"
#include "core/conversion_error.h"
#include "core/document_state.h"
#include "core/hex_numbers.h"
#include "core/pacing.h"
#include "grid/key_filters.h"
#include "platform/clipboard.h"
#include "platform/key_codes.h"
#include "platform/numbers.h"
#include "platform/twips.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

using platform::twips_to_px;

namespace {

// Holds the one open converter; QPointer turns null when the window is deleted on close, so
// show_window then builds a fresh one.
QPointer<frm_calc> g_calc;

// Takes the form's measures in twips and converts each with twips_to_px before placing the widget.
void calc_place(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(twips_to_px(left), twips_to_px(top), twips_to_px(width), twips_to_px(height));
}

// An empty result leaves the clipboard as it was, so a blank or failed conversion copies nothing.
void copy_when_filled(const QString& text) {
    if (!text.isEmpty()) platform::set_clipboard_text(text);
}

} // namespace

void frm_calc::show_window() {
    // Creates the window only when none is alive; later calls bring that same instance forward.
    if (!g_calc) g_calc = new frm_calc;
    g_calc->show();
    g_calc->raise();
    algmeen::set_topmost(g_calc, -1);
}

frm_calc* frm_calc::loaded() {
    return g_calc;
}

frm_calc::frm_calc(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("frm_calc"));
    // Deletion on close is what lets g_calc fall back to null.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("DEC HEX converter"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(twips_to_px(4950), twips_to_px(1770));
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setAutoFillBackground(true);

    const char* const labels[] = {"Decimal:", "Hex:"};
    QFont boxes(QStringLiteral("Tahoma"), 10);
    // Row 0 sits at 240 twips and row 1 at 840; Command1 and Command2 below use the same tops, so
    // each convert button lines up with its row, and the label sits 60 twips lower than the boxes.
    for (int row = 0; row <= 1; ++row) {
        const int top = 240 + row * 600;
        auto* label = new QLabel(QLatin1String(labels[row]), this);
        calc_place(label, 120, top + 60, 720, 255);
        Label1.set(row, label);
        ControlArray<QLineEdit>& pair = row == 0 ? Text1 : Text2;
        for (int i = 0; i <= 1; ++i) {
            auto* box = new QLineEdit(this);
            box->setObjectName(QStringLiteral("%1(%2)").arg(row == 0 ? "Text1" : "Text2").arg(i));
            box->setFont(boxes);
            box->setStyleSheet(QStringLiteral("QLineEdit { background: black; color: #00FF00; }"));
            calc_place(box, i == 0 ? 840 : 2760, top, 1095, 375);
            // The window watches the box's events to catch double-clicks, handled in eventFilter.
            box->installEventFilter(this);
            pair.set(i, box);
        }
        auto* copy = new QPushButton(QStringLiteral("Copy"), this);
        copy->setObjectName(QStringLiteral("Command3(%1)").arg(row));
        calc_place(copy, 3960, top, 735, 375);
        Command3.set(row, copy);
        connect(copy, &QPushButton::clicked, this, [this, row] { Command3_Click(row); });
    }
    // Input lengths: up to 7 decimal digits, and up to 4 hexadecimal digits, so at most FFFF,
    // which is 65535.
    Text1[0]->setMaxLength(7);
    Text2[0]->setMaxLength(4);
    Command1 = new QPushButton(QStringLiteral(">> HEX ="), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    calc_place(Command1, 1980, 240, 735, 375);
    Command2 = new QPushButton(QStringLiteral(">> DEC ="), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    calc_place(Command2, 1980, 840, 735, 375);
    Command4 = new QPushButton(QStringLiteral("Close"), this);
    Command4->setObjectName(QStringLiteral("Command4"));
    calc_place(Command4, 3960, 1290, 735, 315);
    for (QWidget* w : std::initializer_list<QWidget*>{Command1, Command2, Command4, Command3[0],
                                                      Command3[1], Label1[0], Label1[1]})
        controls::fit_caption(w);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    // Both boxes of a row trigger the recompute, the result box too when it is set; recomputing_
    // stops that second call from doing anything.
    for (int i = 0; i <= 1; ++i) {
        connect(Text1[i], &QLineEdit::textChanged, this, [this] { Text1_Change(); });
        connect(Text2[i], &QLineEdit::textChanged, this, [this] { Text2_Change(); });
    }

    // The key rules: Enter converts; the decimal row takes digits, the
    // hexadecimal row hexadecimal digits. Typing here edits no channel data,
    // so the digit filter's mark of an edit is not kept.
    for (int i = 0; i <= 1; ++i) {
        auto* dec_keys = platform::KeyBridge::attach(Text1[i]);
        // Setting key to 0 swallows Enter, so it never reaches the box; the row's conversion runs
        // instead.
        dec_keys->KeyPress = [this](int& key) {
            if (key == platform::kKeyReturn) {
                key = 0;
                Command1_Click();
                return;
            }
            const int modified = g_doc_modified;
            if (textmodule::filter_digit_key(key) == KeyVerdict::Swallow) key = 0;
            g_doc_modified = modified;
        };
        auto* hex_keys = platform::KeyBridge::attach(Text2[i]);
        hex_keys->KeyPress = [this](int& key) {
            if (key == platform::kKeyReturn) {
                key = 0;
                Command2_Click();
                return;
            }
            if (textmodule::filter_hex_key(key) == KeyVerdict::Swallow) key = 0;
        };
    }
    // Centres the window on the primary screen; without one, it stays where Qt places it.
    if (const QScreen* s = QGuiApplication::primaryScreen())
        move(s->geometry().center() - rect().center());
}

frm_calc::~frm_calc() = default;

// Empty input gives an empty result with failed left false, so the caller clears the result box; a
// conversion_error sets failed, so the caller keeps the old result.
QString frm_calc::decimal_to_hex(const QString& decimal, bool* failed) {
    *failed = false;
    if (decimal.isEmpty()) return QString();
    try {
        return algmeen::number_to_hex(static_cast<qint64>(platform::val(decimal)));
    } catch (const algmeen::conversion_error&) {
        *failed = true;
        return QString();
    }
}

// An empty optional and a conversion_error both come out as empty text, so in this row unreadable
// input clears the result box; the cast drops any fraction of the value.
QString frm_calc::hex_to_decimal(const QString& hex) {
    if (hex.isEmpty()) return QString();
    try {
        const std::optional<double> value = algmeen::hex_to_number(hex);
        return value ? QString::number(static_cast<qint64>(*value)) : QString();
    } catch (const algmeen::conversion_error&) {
        return QString();
    }
}

void frm_calc::Text1_Change() {
    // Re-entry guard: the setText below fires textChanged on the result box, which calls back
    // here.
    if (recomputing_) return;
    recomputing_ = true;
    bool failed = false;
    const QString result = decimal_to_hex(Text1[0]->text(), &failed);
    // Writes only on a real change; a failed conversion leaves the previous hexadecimal result in
    // place.
    if (!failed && Text1[1]->text() != result) Text1[1]->setText(result);
    recomputing_ = false;
}

void frm_calc::Text2_Change() {
    if (recomputing_) return;
    recomputing_ = true;
    const QString result = hex_to_decimal(Text2[0]->text());
    if (Text2[1]->text() != result) Text2[1]->setText(result);
    recomputing_ = false;
}

void frm_calc::Command1_Click() {
    // With no input the result is cleared and the clipboard is left alone.
    if (Text1[0]->text().isEmpty()) {
        Text1[1]->clear();
        return;
    }
    Text1_Change();
    copy_when_filled(Text1[1]->text());
}

void frm_calc::Command2_Click() {
    if (Text2[0]->text().isEmpty()) {
        Text2[1]->clear();
        return;
    }
    Text2_Change();
    copy_when_filled(Text2[1]->text());
}

// Index 0 copies the hexadecimal result and index 1 the decimal result; neither recomputes first.
void frm_calc::Command3_Click(int index) {
    copy_when_filled(index == 0 ? Text1[1]->text() : Text2[1]->text());
}

void frm_calc::Command4_Click() {
    close();
}

void frm_calc::text_DblClick(QLineEdit* box) {
    if (box) copy_when_filled(box->text());
}

bool frm_calc::eventFilter(QObject* watched, QEvent* e) {
    // Acts only on double-clicks, and a watched object that is not a line edit arrives as null and
    // is ignored; the event is still passed on.
    if (e->type() == QEvent::MouseButtonDblClick) text_DblClick(qobject_cast<QLineEdit*>(watched));
    return QWidget::eventFilter(watched, e);
}

void frm_calc::paintEvent(QPaintEvent* e) {
    QWidget::paintEvent(e);
    // A fade from light cyan at the top edge to white at 30 % of the height.
    QPainter painter(this);
    const int h = height();
    // Example: at a height of 118 px the fade covers rows 0 to 35; row 0 gets red 255 - 36*127/118
    // ≈ 216 and row 35 about 254, so the cyan lightens to near white.
    const int fade = h * 3 / 10;
    for (int y = 0; y <= fade; ++y) {
        const int red = std::clamp(qRound(255.0 - (fade - y + 1) * 127.0 / h), 0, 255);
        painter.setPen(QColor(red, 255, 255));
        painter.drawLine(0, y, width(), y);
    }
}
