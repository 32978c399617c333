/*
 * Resizes pairs of memory banks on a receiver over a serial link. Each of ten sliders splits 100
 * channels between an upper-case bank and its lower-case partner in steps of 10. Update stores
 * both counts in g_bank_size and sends one "MW" command for the pair; a one-second timer then
 * counts down the wait for the answer. A received chunk ending in a line feed ends the wait as
 * success, and running past kTimeoutSeconds ends it as failure. Closing the window stops the timer
 * and closes the port.
 */
#include "tools/frm_bsize.h"

#include "core/document_state.h"
#include "core/model_state.h"
#include "platform/dialogs.h"
#include "platform/scomm.h"
#include "platform/sound.h"
#include "platform/timer.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <cmath>

frm_bsize::frm_bsize(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("frm_bsize"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Select Number Of Channels Per Bank:"));
    auto* layout = new QVBoxLayout(this);
    auto* pairs = new QGridLayout;
    // Pair k joins upper-case bank 'A' + k, whose labels are at index k, with its lower-case
    // partner at index k + 10; k = 2 gives banks C and c.
    for (int k = 0; k <= 9; ++k) {
        const QChar letter(u'A' + k);
        auto* first = new QLabel(QStringLiteral("Bank %1:").arg(letter), this);
        first->setObjectName(QStringLiteral("Label1(%1)").arg(k));
        auto* first_count = new QLabel(QStringLiteral("50"), this);
        first_count->setObjectName(QStringLiteral("Label2(%1)").arg(k));
        auto* second = new QLabel(k == 0 ? QStringLiteral("bank a:")
                                         : QStringLiteral("Bank %1:").arg(letter.toLower()),
                                  this);
        second->setObjectName(QStringLiteral("Label1(%1)").arg(k + 10));
        auto* second_count = new QLabel(QStringLiteral("50"), this);
        second_count->setObjectName(QStringLiteral("Label2(%1)").arg(k + 10));
        auto* slider = new QScrollBar(Qt::Horizontal, this);
        slider->setObjectName(QStringLiteral("HScroll1(%1)").arg(k));
        // The range 1 to 9, in tens, keeps each bank of a pair between 10 and 90 channels.
        slider->setRange(1, 9);
        slider->setPageStep(1);
        slider->setValue(5);
        slider->setMinimumWidth(120);
        connect(slider, &QScrollBar::valueChanged, this, [this, k](int) { HScroll1_Change(k); });
        auto* update = new QPushButton(QStringLiteral("Update"), this);
        update->setObjectName(QStringLiteral("Command3(%1)").arg(k));
        connect(update, &QPushButton::clicked, this, [this, k] { Command3_Click(k); });
        Label1.set(k, first);
        Label2.set(k, first_count);
        Label1.set(k + 10, second);
        Label2.set(k + 10, second_count);
        HScroll1.set(k, slider);
        Command3.set(k, update);
        pairs->addWidget(first, k, 0);
        pairs->addWidget(first_count, k, 1);
        pairs->addWidget(slider, k, 2);
        pairs->addWidget(second, k, 3);
        pairs->addWidget(second_count, k, 4);
        pairs->addWidget(update, k, 5);
    }
    layout->addLayout(pairs);

    auto* status = new QHBoxLayout;
    const char* captions[] = {"Status:", "Maximum Time Left:", "Seconds"};
    for (int i = 0; i <= 2; ++i) {
        auto* label = new QLabel(QLatin1String(captions[i]), this);
        label->setObjectName(QStringLiteral("Label3(%1)").arg(i));
        Label3.set(i, label);
    }
    Label4 = new QLabel(QStringLiteral("---"), this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label5 = new QLabel(QStringLiteral("0"), this);
    Label5->setObjectName(QStringLiteral("Label5"));
    status->addWidget(Label3[0]);
    status->addWidget(Label4, 1);
    status->addWidget(Label3[1]);
    status->addWidget(Label5);
    status->addWidget(Label3[2]);
    layout->addLayout(status);
    Label6 =
        new QLabel(QStringLiteral("WARNING: Resizing memory banks can result in data loss!"), this);
    Label6->setObjectName(QStringLiteral("Label6"));
    Label6->setStyleSheet(QStringLiteral("color: red;"));
    layout->addWidget(Label6);
    auto* close_button = new QPushButton(QStringLiteral("Close"), this);
    close_button->setObjectName(QStringLiteral("Command1(0)"));
    Command1.set(0, close_button); // no action: the title bar closes the window
    layout->addWidget(close_button, 0, Qt::AlignRight);

    SComm1 = new platform::SComm(this);
    // These settings stay only when g_link_baud_rate is not 4800, 9600 or 19200; otherwise
    // Form_Load replaces them with that rate and two stop bits.
    SComm1->setSettings(QStringLiteral("9600,N,8,1"));
    SComm1->OnComm = [this] {
        // Only receive events reach SComm1_Event9; any other comm event is ignored.
        if (SComm1->CommEvent() == platform::SComm::comEvReceive) SComm1_Event9();
    };
    Timer1 = new platform::Timer(this);
    Timer1->setInterval(1000);
    Timer1->setEnabled(false);
    Timer1->on_timer = [this] { Timer1_Timer(); };

    Form_Load();
}

frm_bsize::~frm_bsize() = default;

void frm_bsize::Form_Load() {
    switch (g_link_baud_rate) {
    case 4800:
        SComm1->setSettings(QStringLiteral("4800,n,8,2"));
        break;
    case 9600:
        SComm1->setSettings(QStringLiteral("9600,n,8,2"));
        break;
    case 19200:
        SComm1->setSettings(QStringLiteral("19200,n,8,2"));
        break;
    default:
        break;
    }
    g_doc_modified = 0;
    SComm1->setCommPort(g_link_comm_port);
    SComm1->setPortOpen(true);
    // The warning shows only when the port failed to open because it is busy; either way the
    // window stays open and Update still sends through SComm1.
    if (!SComm1->PortOpen() && SComm1->port_busy())
        platform::msgbox(QStringLiteral("Another program is using the serialport for the "
                                        "receiver.\nQuit the other program before running "
                                        "this tool!"),
                         platform::kMsgCritical, QStringLiteral("Warning"));
    // Slider k − 1 takes g_bank_size[k], so the upper banks use slots 1 to 10. A size of 35 gives
    // 3 by integer division, and the scroll bar clamps any result outside 1 to 9.
    for (int k = 1; k <= 10; ++k)
        HScroll1[k - 1]->setValue(g_bank_size[static_cast<std::size_t>(k)] / 10);
    // The labels are refreshed directly because setValue emits valueChanged only when the value
    // changes, so no row depends on the signal having fired.
    for (int k = 0; k <= 9; ++k)
        HScroll1_Change(k);
}

void frm_bsize::HScroll1_Change(int index) {
    // A slider at 3 shows 30 for the upper bank and 70 for its partner; the two always add up to
    // 100.
    const int v = HScroll1[index]->value();
    Label2[index]->setText(QString::number(v * 10));
    Label2[index + 10]->setText(QString::number(100 - v * 10));
}

void frm_bsize::Command3_Click(int k) {
    if (platform::msgbox(QStringLiteral("Please confirm resizing of banks.\rResizing can take up "
                                        "to 11 minutes so it's time for a coffee break!"),
                         platform::kMsgOkCancel | platform::kMsgCritical,
                         QStringLiteral("Confirm...")) != platform::kAnswerOk)
        return;
    // Counts are read back from the labels and stored before the receiver answers, so g_bank_size
    // holds the new split even if the resize then fails.
    const int first = Label2[k]->text().toInt();
    g_bank_size[static_cast<std::size_t>(k + 1)] = first;
    g_bank_size[static_cast<std::size_t>(k + 11)] = Label2[k + 10]->text().toInt();
    SComm1->setRThreshold(1);
    // Only the upper bank's count is sent: for k = 2 at 30 channels, the line is "MWC30" followed
    // by CR LF.
    SComm1->Output(QStringLiteral("MW") + QChar(u'A' + k) + QString::number(first) +
                   QStringLiteral("\r\n"));
    sent_.start();
    Timer1->setEnabled(true);
    Label4->setText(QStringLiteral("Resizing... Please wait.."));
    setCursor(Qt::WaitCursor);
}

void frm_bsize::SComm1_Event9() {
    const QString text = SComm1->Input();
    // Each Input chunk is judged on its own and then dropped; only a chunk that ends in a line
    // feed counts as the answer.
    if (!text.endsWith(u'\n')) return;
    platform::beep();
    unsetCursor();
    Timer1->setEnabled(false);
    Label4->setText(QStringLiteral("Resize OK!"));
    Label5->setText(QStringLiteral("0"));
}

void frm_bsize::Timer1_Timer() {
    // Seconds on the program's clock since the command went out. The
    // countdown is the time limit of the receiver's answer, so it runs on the
    // time limits' clock.
    constexpr int whole_ms = kTimeoutSeconds * 1000;
    // factor is the limit clock's time for the whole wait divided by real time, floored at 1e-6 so
    // the division below never meets zero. With a factor of 0.5, 10 real seconds count as 20.
    const double factor = std::max(platform::limit_ms(whole_ms) / double(whole_ms), 1e-6);
    const auto elapsed = static_cast<int>(std::floor(sent_.elapsed() / (1000.0 * factor)));
    const int left = kTimeoutSeconds - elapsed;
    // Zero seconds left still shows. Failure comes on the first tick past the limit, when left
    // turns negative.
    if (left >= 0) {
        Label5->setText(QString::number(left));
        return;
    }
    Label5->setText(QStringLiteral("0"));
    Timer1->setEnabled(false);
    unsetCursor();
    Label4->setText(QStringLiteral("Resize Failed !"));
    platform::msgbox(QStringLiteral("Resize failed after 660 seconds. Please check connection."));
}

void frm_bsize::closeEvent(QCloseEvent* e) {
    // Closing during a resize stops the countdown and closes the port, so nothing is awaited once
    // the window is gone.
    Timer1->setEnabled(false);
    SComm1->setPortOpen(false);
    QWidget::closeEvent(e);
}
