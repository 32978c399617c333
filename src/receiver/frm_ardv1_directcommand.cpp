/*
 * A small fixed-size dialog with five frames stacked at one place, one frame per command kind.
 * show_wat hides them all and then shows the one asked for. "Set" sends through the VFO panel and
 * then hides the dialog. One instance is kept in a guarded pointer. Every key press that reaches
 * the window's event filter replaces the title with that key's code.
 */
#include "receiver/frm_ardv1_directcommand.h"

#include "core/combos_fill.h"
#include "grid/grid_central.h"
#include "grid/key_filters.h"
#include "panel/frm_vfo_dv1.h"
#include "platform/key_codes.h"
#include "receiver/mod_scanner_specific.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace {

// QPointer turns null when the window is deleted, so instance() builds a new window after
// unload_window or any other delete.
QPointer<frm_ardv1_directcommand> g_direct;

void send(const QString& command) {
    // With no VFO panel the command is dropped without notice.
    if (g_vfo_dv1) g_vfo_dv1->send_com(command, QString());
}

} // namespace

frm_ardv1_directcommand* frm_ardv1_directcommand::instance() {
    if (!g_direct) g_direct = new frm_ardv1_directcommand;
    return g_direct;
}

void frm_ardv1_directcommand::unload_window() {
    // Deleting a null pointer does nothing, so this has no effect when no window is loaded.
    delete g_direct.data();
}

frm_ardv1_directcommand::frm_ardv1_directcommand(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frm_ardv1_directcommand"));
    setWindowTitle(QStringLiteral("Send Command:"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(260, 90);
    const char* captions[] = {"Direct Command:", "Direct Command CTC:", "Direct Command DCS:",
                              "Direct Command VSQ:", "Direct Command Step:"};
    for (int i = 0; i <= 4; ++i) {
        auto* frame = new QFrame(this);
        frame->setObjectName(QStringLiteral("Frame1(%1)").arg(i));
        frame->setFrameShape(QFrame::StyledPanel);
        // All frames share one geometry, so only the shown frame can be seen.
        frame->setGeometry(5, 5, 250, 80);
        auto* grid = new QGridLayout(frame);
        grid->addWidget(new QLabel(QLatin1String(captions[i]), frame), 0, 0, 1, 3);
        auto* set = new QPushButton(QStringLiteral("Set"), frame);
        set->setObjectName(QStringLiteral("Command1(%1)").arg(i));
        connect(set, &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
        Command1.set(i, set);
        // Frame 3 holds a delay box and Combo2 instead of a Combo1 list, so Combo1 has no entry at
        // index 3.
        if (i == 3) {
            grid->addWidget(new QLabel(QStringLiteral("Delay:"), frame), 1, 0);
            vqtext = new QLineEdit(frame);
            vqtext->setObjectName(QStringLiteral("vqtext"));
            vqtext->setMaxLength(3);
            grid->addWidget(vqtext, 1, 1);
            grid->addWidget(new QLabel(QStringLiteral("Level:"), frame), 2, 0);
            Combo2 = new QComboBox(frame);
            Combo2->setObjectName(QStringLiteral("Combo2"));
            grid->addWidget(Combo2, 2, 1);
            grid->addWidget(set, 2, 2);
        } else {
            auto* list = new QComboBox(frame);
            list->setObjectName(QStringLiteral("Combo1(%1)").arg(i));
            Combo1.set(i, list);
            grid->addWidget(list, 1, 0, 1, 2);
            grid->addWidget(set, 1, 2);
        }
        Frame1.set(i, frame);
    }
    // The "VFO:" frame lies outside the visible area; only its key filter acts.
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    // At 400,400 the box lies outside the 260 by 90 window.
    Text1->setGeometry(400, 400, 60, 20);
    auto* keys = platform::KeyBridge::attach(Text1);
    keys->KeyPress = [](int& key) {
        // The filter swallows a key by turning it into key 0.
        if (textmodule::filter_digit_key(key) == KeyVerdict::Swallow) key = 0;
    };
    Form_Load();
}

void frm_ardv1_directcommand::Form_Load() {
    GRIDSCENTRAL::fill_value_combo(Combo1[1], QStringLiteral("CTCSS"), nullptr, QString());
    GRIDSCENTRAL::fill_value_combo(Combo1[2], QStringLiteral("DCS"), nullptr, QString());
    combos::fill_choice_list(Combo2, QStringLiteral("range7"), 0, 0, QString(), 0);
    Combo1[4]->clear();
    for (const QString& step : g_step_list)
        Combo1[4]->addItem(step);
    for (int i = 1; i <= 4; ++i)
        Frame1[i]->hide();
    Frame1[0]->hide();
    // The window sees every key before its controls.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    installEventFilter(this);
}

void frm_ardv1_directcommand::show_wat(const QString& kind) {
    for (int i = 0; i <= 4; ++i)
        Frame1[i]->hide();
    if (kind == QLatin1String("ctc")) Frame1[1]->show();
    if (kind == QLatin1String("vsq")) Frame1[3]->show();
    if (kind == QLatin1String("step")) Frame1[4]->show();
}

void frm_ardv1_directcommand::Command1_Click(int index) {
    // Tone example: list index 1 ("Search") sends CN99 and index 5 sends CN04, each followed by
    // CI1. Index 0 ("Off") sends only CI0.
    if (index == 1) {
        // The tone list is "Off", "Search", then the tones: "Search" is tone
        // 99 and tone k is k, the numbers the panel reads back.
        const int i = Combo1[1]->currentIndex();
        if (i > 0) {
            const int tone = i == 1 ? 99 : i - 1;
            send(QStringLiteral("CN%1").arg(tone, 2, 10, QLatin1Char('0')));
            send(QStringLiteral("CI1"));
        } else {
            send(QStringLiteral("CI0"));
        }
    } else if (index == 4) {
        // The step text is sent as the list shows it, appended to ST.
        send(QStringLiteral("ST") + Combo1[4]->currentText());
    }
    // Set buttons 0, 2 and 3 send nothing. Every click hides the window.
    hide();
}

bool frm_ardv1_directcommand::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::KeyPress)
        setWindowTitle(QString::number(platform::vk_from_qt(static_cast<QKeyEvent*>(e))));
    return QDialog::eventFilter(watched, e);
}
