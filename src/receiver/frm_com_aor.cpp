// frm_com_aor: the window, its controls, settings, port list and closing.

#include "receiver/frm_com_aor.h"
#include "receiver/table_link.h"

#include "core/bas_registry.h"
#include "core/document_state.h"
#include "core/model_state.h"
#include "grid/grid_primitives.h"
#include "mainwindow/frm_editor.h"
#include "mainwindow/main_state.h"
#include "platform/numbers.h"
#include "platform/scomm.h"
#include "platform/sound.h"
#include "platform/timer.h"
#include "receiver/device_manager.h"
#include "receiver/dv1_memory_grids.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QTime>
#include <QVBoxLayout>

namespace {

// Makes a timer that fires once per enabling: it is created off, and each firing switches it off
// before running the handler, so a handler may switch it back on to repeat itself. The timer is
// parented to owner, which destroys it.
platform::Timer* one_shot(QObject* owner, int ms, std::function<void()> handler) {
    auto* timer = new platform::Timer(owner);
    timer->setEnabled(false);
    // The link's steps and pauses keep their designed length: thousands of
    // them make up a transfer.
    timer->setPrecise(true);
    timer->setInterval(ms);
    timer->on_timer = [timer, handler = std::move(handler)] {
        timer->setEnabled(false);
        handler();
    };
    return timer;
}

// The status line: one line whatever it is told. A text longer than the
// line is shown cut with an ellipsis (whole in its tooltip), so a long
// failure text never widens the window past the screen; the message box
// carries the whole text. text() stays the whole text.
class StatusLabel : public QLabel {
public:
    using QLabel::QLabel;
    // The preferred width is twenty average characters and the minimum eight, so the layout, not
    // the text, sets the label's width. Both keep the height of one line.
    QSize sizeHint() const override {
        return {fontMetrics().averageCharWidth() * 20, line_height()};
    }
    QSize minimumSizeHint() const override {
        return {fontMetrics().averageCharWidth() * 8, line_height()};
    }

protected:
    // One line's height is the font height plus the top and bottom contents margins plus margin()
    // on each side.
    int line_height() const {
        const QMargins m = contentsMargins();
        return fontMetrics().height() + m.top() + m.bottom() + 2 * margin();
    }
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QRect area = contentsRect();
        QString line = text();
        // Line breaks become spaces so a text of several lines still draws as one line.
        line.replace(QLatin1Char('\n'), QLatin1Char(' '));
        // elidedText cuts the text to the contents width and ends it with an ellipsis; a text that
        // fits is drawn as it is.
        const QString shown = fontMetrics().elidedText(line, Qt::ElideRight, area.width());
        painter.setPen(palette().color(foregroundRole()));
        painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
    }
};

// With autoDefault off, a focused button does not become the dialog's default, so Enter does not
// press it.
QPushButton* button(const QString& caption, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setAutoDefault(false);
    return b;
}

// Stored "1"/"0" with the store's marker; any non-zero number ticks.
bool stored_flag(const QString& name, const QString& section = QStringLiteral("com")) {
    // The fallback "1x" is "1" with the marker, so a name never saved counts as ticked.
    return platform::val(basRegistry::get_setting(name, QStringLiteral("1x"), section)) != 0;
}

// The fallback number gets the same marker; the value read is cut to an int.
int stored_number(const QString& name, const QString& fallback) {
    return static_cast<int>(platform::val(
        basRegistry::get_setting(name, fallback + QStringLiteral("x"), QStringLiteral("com"))));
}

} // namespace

// The port object comes first because build_design and Form_Load use it. Form_Load runs last, once
// every control exists.
frm_com_aor::frm_com_aor(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frm_com_aor"));
    SComm1 = new platform::SComm(this);
    SComm1->OnComm = [this] { SComm1_OnComm(); };
    build_design();
    Form_Load();
}

// Clearing OnComm means no port event reaches the window while it is being destroyed.
frm_com_aor::~frm_com_aor() {
    stop_flag = 1;
    SComm1->OnComm = nullptr;
}

void frm_com_aor::build_design() {
    setWindowTitle(QStringLiteral("Send to Scanner"));
    auto* root = new QVBoxLayout(this);

    frame_data = new QGroupBox(QStringLiteral("Data:"), this);
    auto* data = new QVBoxLayout(frame_data);
    auto* banks = new QGridLayout();
    // Forty bank boxes in four rows of ten: box i goes to row i / 10 and column i % 10, so box 23
    // sits in row 2, column 3.
    for (int i = 0; i < 40; ++i) {
        auto* box = new QCheckBox(QString::number(i), frame_data);
        box->setObjectName(QStringLiteral("Check1_%1").arg(i));
        Check1.set(i, box);
        banks->addWidget(box, i / 10, i % 10);
    }
    data->addLayout(banks);
    auto* bank_buttons = new QHBoxLayout();
    // The index given to Command6_Click is 0 for "All On", 1 for "All Off" and 2 for "All Data".
    const char* const all[] = {"All On", "All Off", "All Data"};
    for (int i = 0; i < 3; ++i) {
        QPushButton* b = button(QString::fromLatin1(all[i]), frame_data);
        Command6.set(i, b);
        bank_buttons->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, i] { Command6_Click(i); });
    }
    data->addLayout(bank_buttons);
    // Only indices 1 and 2 of Check3 are set; banks_ticked and search_ticked read exactly these
    // two.
    Check3.set(1, new QCheckBox(QStringLiteral("Frequencies/Banks"), frame_data));
    Check3.set(2, new QCheckBox(QStringLiteral("Search Banks"), frame_data));
    Check7 = new QCheckBox(QStringLiteral("Delete Bank before Upload"), frame_data);
    Check8 = new QCheckBox(QStringLiteral("Quick Load: Freq/Mode/Step/Tag"), frame_data);
    // The two hidden boxes are still loaded from and saved to the settings.
    Check7->setVisible(false);
    Check8->setVisible(false);
    for (QWidget* w : {static_cast<QWidget*>(Check3[1]), static_cast<QWidget*>(Check3[2]),
                       static_cast<QWidget*>(Check7), static_cast<QWidget*>(Check8)})
        data->addWidget(w);
    root->addWidget(frame_data);

    frame_commands = new QGroupBox(QStringLiteral("Commands:"), this);
    auto* commands = new QGridLayout(frame_commands);
    Label1.set(1, new QLabel(QStringLiteral("Com/USB port:"), frame_commands));
    Combo1 = new QComboBox(frame_commands);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    table_ports::keep_room_for_ports(Combo1);
    Combo2 = new QComboBox(frame_commands);
    Check4 = new QCheckBox(QStringLiteral("DTR"), frame_commands);
    Check5 = new QCheckBox(QStringLiteral("RTS"), frame_commands);
    Check6 = new QCheckBox(QStringLiteral("Autodetect Receiver"), frame_commands);
    Command5 = button(QStringLiteral("RESCAN PORTS"), frame_commands);
    Command14 = button(QStringLiteral("Clock"), frame_commands);
    Command14->setToolTip(QStringLiteral("Sync DV clock"));
    SonicClick1 = button(QStringLiteral("Device Manager"), frame_commands);
    Command3 = button(QStringLiteral("Send to Scanner"), frame_commands);
    Command3->setObjectName(QStringLiteral("Command3"));
    command2 = button(QStringLiteral("Stop"), frame_commands);
    command2->setObjectName(QStringLiteral("command2"));
    Command4 = button(QStringLiteral("Close"), frame_commands);
    Check2 = new QCheckBox(QStringLiteral("debug"), frame_commands);
    // The debug box stays hidden until a right-click on either label or a double-click on the
    // "Commands:" frame shows it.
    Check2->setVisible(false);
    Label8 = new QLabel(QStringLiteral("Receiver must be set to 9600 Baudrate"), frame_commands);
    commands->addWidget(Label1[1], 0, 0);
    commands->addWidget(Combo1, 0, 1);
    commands->addWidget(Combo2, 0, 2);
    commands->addWidget(Command5, 0, 3);
    commands->addWidget(Check4, 1, 0);
    commands->addWidget(Check5, 1, 1);
    commands->addWidget(Check6, 1, 2);
    commands->addWidget(Check2, 1, 3);
    commands->addWidget(Command3, 2, 0);
    commands->addWidget(command2, 2, 1);
    commands->addWidget(Command14, 2, 2);
    commands->addWidget(SonicClick1, 2, 3);
    commands->addWidget(Command4, 2, 4);
    commands->addWidget(Label8, 3, 0, 1, 5);
    root->addWidget(frame_commands);

    auto* status_row = new QHBoxLayout();
    Label1.set(0, new QLabel(QStringLiteral("Status:"), this));
    Label2 = new StatusLabel(QStringLiteral("None."), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    status_row->addWidget(Label1[0]);
    status_row->addWidget(Label2, 1);
    // Four 12x12 lamps. Auto-fill makes each one paint its palette's Window colour, which lamps()
    // sets.
    for (int i = 0; i < 4; ++i) {
        auto* lamp = new QLabel(this);
        lamp->setFixedSize(12, 12);
        lamp->setAutoFillBackground(true);
        Picture1.set(i, lamp);
        status_row->addWidget(lamp);
    }
    root->addLayout(status_row);
    ProgressBar = new QProgressBar(this);
    root->addWidget(ProgressBar);
    Label4 = new QLabel(this);
    Label4->setVisible(false);

    // The trace controls are kept, not shown.
    List1 = new QListWidget(this);
    List2 = new QListWidget(this);
    List3 = new QListWidget(this);
    Text4 = new QLineEdit(this);
    Text6 = new QLineEdit(this);
    Text8 = new QLineEdit(this);
    for (QWidget* w :
         {static_cast<QWidget*>(List1), static_cast<QWidget*>(List2), static_cast<QWidget*>(List3),
          static_cast<QWidget*>(Text4), static_cast<QWidget*>(Text6), static_cast<QWidget*>(Text8)})
        w->setVisible(false);

    build_developer_controls();

    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(command2, &QPushButton::clicked, this, [this] { command2_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(Command14, &QPushButton::clicked, this, [this] { Command14_Click(); });
    connect(SonicClick1, &QPushButton::clicked, this, [] { receiver::open_device_manager(); });
    // A right-click on either label shows the debug box. The event filter catches double-clicks on
    // these labels and on the frame.
    for (QLabel* label : {Label1[0], Label1[1]}) {
        label->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(label, &QWidget::customContextMenuRequested, this,
                [this] { Check2->setVisible(true); });
        label->installEventFilter(this);
    }
    frame_commands->installEventFilter(this);
    connect(Check2, &QCheckBox::toggled, this, [this](bool on) { debug_toggled(on); });

    // Each of these timers fires once per enabling and waits the interval given here, in
    // milliseconds.
    Timer2 = one_shot(this, 1000, [this] { Timer2_Timer(); });
    Timer3 = one_shot(this, 10000, [this] { Timer3_Timer(); });
    Timer5 = one_shot(this, 250, [this] { Timer5_Timer(); });
    Timer7 = one_shot(this, 500, [this] { Timer7_Timer(); });
    Timer8 = one_shot(this, 5000, [this] { Timer8_Timer(); });
    Timer11 = one_shot(this, 4000, [this] { Timer11_Timer(); });
    Timer14 = one_shot(this, 2000, [this] { Timer14_Timer(); });
    Timer15 = one_shot(this, 500, [this] { Timer15_Timer(); });
    // How long a step waits for the receiver's reply.
    for (platform::Timer* limit : {Timer3, Timer8, Timer11, Timer14}) limit->setTimeLimit(true);
    // Timer13 is not built by one_shot, so it never switches itself off. Once enabled, it calls
    // lamps() every 500 ms until done() stops it.
    Timer13 = new platform::Timer(this);
    Timer13->setEnabled(false);
    Timer13->setInterval(500);
    Timer13->on_timer = [this] { lamps(); };
    // The timer arrays have 28, 20, 5 and 5 timers. Each timer hands its own index k to the shared
    // handler.
    for (int k = 0; k <= 27; ++k)
        Timer4.set(k, one_shot(this, 20, [this, k] { Timer4_Timer(k); }));
    for (int k = 0; k <= 19; ++k)
        Timer6.set(k, one_shot(this, 25, [this, k] { Timer6_Timer(k); }));
    for (int k = 0; k <= 4; ++k)
        Timer9.set(k, one_shot(this, 25, [this, k] { Timer9_Timer(k); }));
    for (int k = 0; k <= 4; ++k)
        Timer12.set(k, one_shot(this, 25, [this, k] { Timer12_Timer(k); }));
}

// had_data_ always holds 40 entries. Only banks below g_bank_count whose grid in the main form has
// content are marked true. A missing grid counts as empty, and an empty bank's box turns red.
void frm_com_aor::Form_Load() {
    had_data_.assign(40, false);
    for (int i = 0; i < g_bank_count && i < 40; ++i) {
        FlexGrid* grid = g_main_form ? g_main_form->convgrid[i] : nullptr;
        const bool empty = !grid || gridedit::grid_is_empty(grid);
        had_data_[static_cast<size_t>(i)] = !empty;
        if (empty) Check1[i]->setStyleSheet(QStringLiteral("color: red"));
    }
    upload_index = -1;
    port_opened = 0;
    mod_scanner_specific::clear_reply_buffers();
    // Models 101 and 5001 show the 115200 baud note and hide the DTR and RTS boxes.
    if (g_model_code == 101 || g_model_code == 5001) {
        Label8->setText(QStringLiteral("Receiver must be set to 115200 Baudrate"));
        Check4->setVisible(false);
        Check5->setVisible(false);
    }
    // Only models 101 and 5001 get a choice of baud rates. Index 4 of model 101's list is "115200
    // Bd", and the stored choice may replace it in load_settings.
    if (g_model_code == 101)
        Combo2->addItems({"9600 Bd", "19200 Bd", "38400 Bd", "57600 Bd", "115200 Bd"});
    else if (g_model_code == 5001)
        Combo2->addItems({"9600 Bd", "19200 Bd", "57600 Bd", "115200 Bd"});
    else
        Combo2->addItems({"9600 Bd"});
    if (g_model_code == 101) Combo2->setCurrentIndex(4);
    // The settings are read after Combo2 is filled, so a stored baud text can be found in the
    // list.
    load_settings();
    Check6->setChecked(false);
    for (int i = 0; i < 40; ++i) {
        Check1[i]->setText(QString::number(i));
        Check1[i]->setToolTip(g_bank_names[static_cast<size_t>(i)]);
        // Boxes from g_bank_count up are never ticked and are hidden, whatever was stored for
        // them.
        Check1[i]->setChecked(i < g_bank_count &&
                              stored_flag(QStringLiteral("banksel") + QString::number(i)));
        Check1[i]->setVisible(i < g_bank_count);
    }
    if (g_model_code == 8200) {
        // Banks A to J, then a to j; the receiver has no more.
        for (int i = 0; i < 40; ++i) {
            // Box i < 10 shows 'A' + i, and boxes 10 to 19 show 'a' + i - 10, so box 12 shows 'c'.
            // bank_key sends these letters for this model.
            if (i < 20) Check1[i]->setText(QString(QChar(i < 10 ? 'A' + i : 'a' + i - 10)));
            Check1[i]->setVisible(i < 20);
        }
    }
    Check6->setEnabled(false);
    Check6->setVisible(false);
    // Sending stays disabled until Timer15 has filled the port list, 500 ms later.
    Command3->setEnabled(false);
    Timer15->setEnabled(true);
    // The port runs at 115200 only for model 5001; every other model opens at 9600.
    SComm1->setSettings(g_model_code == 5001 ? QStringLiteral("115200,n,8,1")
                                             : QStringLiteral("9600,n,8,1"));
    debug_folder = g_data_folder + QStringLiteral("/debug");
    // The folder is made here only if the debug box is already ticked; debug_toggled makes it when
    // the box is ticked later.
    if (Check2->isChecked()) QDir().mkpath(debug_folder);
    SComm1->setRThreshold(0);
}

void frm_com_aor::load_settings() {
    // Kept as they are stored, within their ranges, and written back.
    comport_ = stored_number(QStringLiteral("comport"), QStringLiteral("1"));
    if (comport_ < 1 || comport_ > 99) comport_ = 1;
    delay1_ = stored_number(QStringLiteral("delay1"), QStringLiteral("200"));
    if (delay1_ < 25) delay1_ = 15;
    if (delay1_ > 1000) delay1_ = 1000;
    stopbit_ = stored_number(QStringLiteral("stopbit"), QStringLiteral("2"));
    Check4->setChecked(stored_flag(QStringLiteral("dtr_setting")));
    Check5->setChecked(stored_flag(QStringLiteral("rts_setting")));
    Check8->setChecked(stored_flag(QStringLiteral("quickload")));
    Check7->setChecked(stored_flag(QStringLiteral("del_bank")));
    Check3[1]->setChecked(stored_flag(QStringLiteral("optionsel1")));
    Check3[2]->setChecked(stored_flag(QStringLiteral("optionsel2")));
    // For model 101, a stored baud text that is not in the list selects "115200 Bd".
    if (g_model_code == 101) {
        const QString baud = basRegistry::get_setting(
            QStringLiteral("baudrate"), QStringLiteral("115200 Bdx"), QStringLiteral("com"));
        const int at = Combo2->findText(baud);
        Combo2->setCurrentIndex(at >= 0 ? at : Combo2->findText(QStringLiteral("115200 Bd")));
    }
}

void frm_com_aor::save_settings() {
    const QString com = QStringLiteral("com");
    // Flags are written as "1" or "0", which stored_flag reads back.
    auto flag = [](const QCheckBox* box) {
        return box->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    };
    basRegistry::save_setting(QStringLiteral("dtr_setting"), flag(Check4), com);
    basRegistry::save_setting(QStringLiteral("rts_setting"), flag(Check5), com);
    basRegistry::save_setting(QStringLiteral("quickload"), flag(Check8), com);
    basRegistry::save_setting(QStringLiteral("del_bank"), flag(Check7), com);
    // Only the shown banks are written, so the stored choices of banks past g_bank_count stay as
    // they were.
    for (int i = 0; i < g_bank_count && i < 40; ++i)
        basRegistry::save_setting(QStringLiteral("banksel") + QString::number(i), flag(Check1[i]),
                                  com);
    basRegistry::save_setting(QStringLiteral("optionsel1"), flag(Check3[1]), com);
    basRegistry::save_setting(QStringLiteral("optionsel2"), flag(Check3[2]), com);
    basRegistry::save_setting(QStringLiteral("baudrate"), Combo2->currentText(), com);
    // "usbport" is written only when an entry after the first is chosen. "usbport2" always gets
    // the port number from chosen_port, which is 0 with nothing chosen.
    if (Combo1->currentIndex() > 0)
        basRegistry::save_setting(QStringLiteral("usbport"),
                                  QString::number(Combo1->currentIndex()), com);
    basRegistry::save_setting(QStringLiteral("usbport2"), QString::number(chosen_port()), com);
    basRegistry::save_setting(QStringLiteral("usbporttext"), Combo1->currentText(), com);
    basRegistry::save_setting(QStringLiteral("autodetect"), flag(Check6), com);
    // These three are written back exactly as load_settings kept them.
    basRegistry::save_setting(QStringLiteral("comport"), QString::number(comport_), com);
    basRegistry::save_setting(QStringLiteral("delay1"), QString::number(delay1_), com);
    basRegistry::save_setting(QStringLiteral("stopbit"), QString::number(stopbit_), com);
}

// The list always holds "usb/com1" to "usb/com99", each carrying its own number. The index stored
// under "vccom" by done() is chosen again, and an index outside the list leaves nothing chosen.
void frm_com_aor::Timer15_Timer() {
    Combo1->clear();
    for (int n = 1; n <= 99; ++n)
        Combo1->addItem(QStringLiteral("usb/com") + QString::number(n), n);
    const int index = static_cast<int>(platform::val(basRegistry::get_setting(
        QStringLiteral("vccom"), QStringLiteral("1x"), QStringLiteral("vc"))));
    Command1->setEnabled(true);
    Combo1->setCurrentIndex(index >= 0 && index < Combo1->count() ? index : -1);
    Command3->setEnabled(true);
}

// On model 8200 a bank is named by the letter its box shows. Every other model, and an index
// outside 0 to 39, uses receiver_command::two_digits of the number.
QString frm_com_aor::bank_key(int bank) const {
    if (g_model_code == 8200 && bank >= 0 && bank < 40) return Check1[bank]->text();
    return receiver_command::two_digits(bank);
}

// The port is the number stored with the entry, not its index: index 2 is "usb/com3" and gives 3.
int frm_com_aor::chosen_port() const {
    return Combo1->currentIndex() < 0 ? 0 : Combo1->currentData().toInt();
}

bool frm_com_aor::banks_ticked() const {
    return Check3[1]->isChecked();
}
bool frm_com_aor::search_ticked() const {
    return Check3[2]->isChecked();
}

// Index 0 ticks every shown bank, 1 unticks them all, and 2 ticks exactly the banks Form_Load
// found with data.
void frm_com_aor::Command6_Click(int index) {
    for (int i = 0; i < g_bank_count && i < 40; ++i)
        Check1[i]->setChecked(index == 0 || (index == 2 && had_data_[static_cast<size_t>(i)]));
}

void frm_com_aor::Command5_Click() {
    scanports();
}

// Close disables both frames and leaves the closing to Timer2, one second later.
void frm_com_aor::Command4_Click() {
    frame_data->setEnabled(false);
    frame_commands->setEnabled(false);
    Timer2->setEnabled(true);
}

// The status shows the time of closing before the beep. close() ends the dialog through done().
void frm_com_aor::Timer2_Timer() {
    status(QStringLiteral("Wait processing data /") +
           QTime::currentTime().toString(QStringLiteral("hh:mm:ss")));
    platform::beep();
    close();
}

// A double-click on the window's own area opens the device manager.
void frm_com_aor::mouseDoubleClickEvent(QMouseEvent*) {
    receiver::open_device_manager();
}

// Only double-clicks are handled here. Returning true keeps the event from reaching the label or
// frame.
bool frm_com_aor::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseButtonDblClick) return QDialog::eventFilter(watched, event);
    // The labels "Status:" and "Com/USB port:" open the device manager, as
    // the window does; the frame "Commands:" shows the "debug" box.
    if (watched == Label1[0] || watched == Label1[1]) {
        receiver::open_device_manager();
        return true;
    }
    if (watched == frame_commands) {
        Check2->setVisible(true);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frm_com_aor::debug_toggled(bool on) {
    // The trace files of the next transfer need their folders.
    if (!on) return;
    QDir().mkpath(debug_folder);
    if (!g_settings_folder.isEmpty()) QDir().mkpath(g_settings_folder + QStringLiteral("/debug"));
}

// unloaded_ keeps the port closing and the saving to the first call, since a dialog can be ended
// more than once. The stored "vccom" index is the one Timer15 chooses on the next opening.
void frm_com_aor::done(int result) {
    // Closing (Close, the window's close box, Escape, the end of a transfer)
    // and unloading: the port closes and the choices are kept.
    if (!unloaded_) {
        unloaded_ = true;
        stop_flag = 1;
        ++generation_;
        // The port is closed only when it is open.
        if (SComm1->PortOpen()) SComm1->setPortOpen(false);
        basRegistry::save_setting(QStringLiteral("vccom"), QString::number(Combo1->currentIndex()),
                                  QStringLiteral("vc"));
        save_settings();
        Timer13->setEnabled(false);
    }
    QDialog::done(result);
}

void frm_com_aor::lamps() {
    // Sixteen fixed colours, indexed 0 to 15.
    static const QColor palette[16] = {Qt::black,   Qt::darkBlue,    Qt::darkGreen,  Qt::darkCyan,
                                       Qt::darkRed, Qt::darkMagenta, Qt::darkYellow, Qt::lightGray,
                                       Qt::gray,    Qt::blue,        Qt::green,      Qt::cyan,
                                       Qt::red,     Qt::magenta,     Qt::yellow,     Qt::white};
    // List1 is emptied past 30000 entries, so its count, and with it lamp 0's colour, starts again
    // from zero.
    if (List1->count() > 30000) List1->clear();
    // Lamps 0 and 2 both follow List1's count, lamp 1 follows List2's, and lamp 3 follows the
    // number in Label4. A count of 37 gives 37 % 16 = 5, which is dark magenta.
    const int colours[4] = {List1->count() % 16, List2->count() % 16, List1->count() % 16,
                            static_cast<int>(platform::val(Label4->text())) % 16};
    for (int i = 0; i < 4; ++i) {
        QPalette p = Picture1[i]->palette();
        // Adding 16 before the second % 16 keeps a negative number in range: -3 % 16 is -3 in C++,
        // and (-3 + 16) % 16 is 13, magenta.
        p.setColor(QPalette::Window, palette[(colours[i] + 16) % 16]);
        Picture1[i]->setPalette(p);
    }
}
