// frm_com_aor: the step buttons, which run single steps of the read and the
// write, and the developer's link tests. None of them touches editor data;
// the window keeps them out of sight.

#include "receiver/frm_com_aor.h"

#include "core/document_state.h"
#include "platform/dialogs.h"
#include "platform/numbers.h"
#include "platform/scomm.h"
#include "platform/sound.h"
#include "platform/text_file.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace {

// Lines of the test copy that are no memory write of a ticked bank.
bool skipped_by_send_file(const QString& line) {
    // A line is skipped when any of these marks appears anywhere in it; the test is plain
    // containment, so a mark inside a tag or other text also skips the line.
    for (const char* mark : {",ERR", "PRG,OK", "MDL,", "VER,", "RF0000.", " SL"})
        if (line.contains(QLatin1String(mark))) return true;
    return false;
}

} // namespace

// Builds the panel holding the step buttons and test controls, and makes it invisible, so these
// buttons act only when clicked from code or when the panel is shown.
void frm_com_aor::build_developer_controls() {
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("developer"));
    panel->setVisible(false);
    auto* grid = new QGridLayout(panel);
    // Each button's grid cell comes from its position, five to a row: position 7 lands in row 1,
    // column 2. The line edit and the hint then span all five columns of rows 2 and 3.
    auto add = [&](QPushButton*& b, const char* caption, const char* name, int at) {
        b = new QPushButton(QString::fromLatin1(caption), panel);
        b->setObjectName(QString::fromLatin1(name));
        // Without this, pressing Enter in the dialog could press one of these buttons.
        b->setAutoDefault(false);
        grid->addWidget(b, at / 5, at % 5);
    };
    add(Command8, "read bank", "Command8", 0);
    add(Command9, "Send to scanner", "Command9", 1);
    add(Command10, "send channel", "Command10", 2);
    add(Command1, "send search", "Command1", 3);
    add(Command11, "read search", "Command11", 4);
    add(Command13, "send bank names", "Command13", 5);
    add(Command12, "test read command", "Command12", 6);
    add(Command15, "Command15", "Command15", 7);
    add(Command7, "quick send test", "Command7", 8);
    Command1->setEnabled(false); // until the port list is there
    Text2 = new QLineEdit(QStringLiteral("MX0001 RF0144.0000 ST005.00 MD080 TTtest"), panel);
    Text2->setObjectName(QStringLiteral("Text2"));
    grid->addWidget(Text2, 2, 0, 1, 5);
    Label9 = new QLabel(
        QStringLiteral("MXbbcc MPp RFffff.fffff STggg.gg SHhhh.hh MDdan PTa TTtttB"), panel);
    grid->addWidget(Label9, 3, 0, 1, 5);

    connect(Command8, &QPushButton::clicked, this, [this] { Command8_Click(); });
    connect(Command9, &QPushButton::clicked, this, [this] { Command9_Click(); });
    connect(Command10, &QPushButton::clicked, this, [this] { command10_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command11, &QPushButton::clicked, this, [this] { Command11_Click(); });
    connect(Command12, &QPushButton::clicked, this, [this] { Command12_Click(); });
    connect(Command15, &QPushButton::clicked, this, [this] { Command15_Click(); });
    connect(Command7, &QPushButton::clicked, this, [this] { Command7_Click(); });
}

// Opens port 12 at fixed settings, whatever the port list says, and sends "VB" then "VR" 500 ms
// apart with a CR only. After another 500 ms it shows what came in, together with how many
// characters the port still holds (0 when the port is closed).
void frm_com_aor::Command12_Click() {
    if (SComm1->PortOpen()) SComm1->setPortOpen(false);
    SComm1->setCommPort(12);
    SComm1->setSettings(QStringLiteral("115200,n,8,1"));
    SComm1->setPortOpen(true);
    write_line(QStringLiteral("VB"), kCr);
    after(500, [this] {
        write_line(QStringLiteral("VR"), kCr);
        after(500, [this] {
            const QString input = take_input();
            platform::msgbox(input + QStringLiteral(" / ") +
                             QString::number(SComm1->PortOpen() ? SComm1->InBufferCount() : 0));
        });
    });
}

// Opens the chosen port using the DTR and RTS boxes. It then sends Text2's line, a recall of
// channel 0001, "MM" and "EX", 100 ms apart, as a droppable sequence, and closes the port after
// the last step.
void frm_com_aor::Command15_Click() {
    if (SComm1->PortOpen()) SComm1->setPortOpen(false);
    SComm1->setCommPort(chosen_port());
    SComm1->setSettings(QStringLiteral("115200,n,8,1"));
    SComm1->setDTREnable(Check4->isChecked());
    SComm1->setRTSEnable(Check5->isChecked());
    SComm1->setPortOpen(true);
    std::vector<std::pair<std::function<void()>, int>> steps;
    for (const QString& line :
         {Text2->text(), QStringLiteral("MR0001"), QStringLiteral("MM"), QStringLiteral("EX")})
        steps.push_back({[this, line] { write_line(line); }, 100});
    run_sequence(std::move(steps), [this] { SComm1->setPortOpen(false); });
}

// The window closes when the upload ends, including when the test copy could not be read, since
// send_file then runs done at once.
void frm_com_aor::Command7_Click() {
    send_file([this] { close(); });
}

// Both requests end in CR alone; the message shows everything collected by 500 ms after the second
// one.
void frm_com_aor::read_sizer() {
    write_line(QStringLiteral("MW"), kCr);
    after(500, [this] {
        write_line(QStringLiteral("MW"), kCr);
        after(500, [this] { platform::msgbox(take_input()); });
    });
}

// The whole file is read before the port opens. running_ marks a transfer from before open_comms;
// the failure path and the end of the file both clear it again.
void frm_com_aor::send_file(std::function<void()> done) {
    const QString path = g_data_folder + QStringLiteral("/sendtest.txt");
    QStringList lines;
    if (!platform::read_lines(path, lines)) {
        platform::msgbox(QStringLiteral("Cannot read ") + path);
        if (done) done();
        return;
    }
    running_ = true;
    open_comms([this, lines, done] { send_file_line(lines, 0, done); },
               [this, done] {
                   running_ = false;
                   if (done) done();
               });
}

// Moves forward to the next line worth sending. Characters 2–3 must name a bank from 0 to 39 whose
// box is ticked, and the line must carry none of the skip marks; for example, "MX0512" names bank
// 5.
void frm_com_aor::send_file_line(QStringList lines, int at, std::function<void()> done) {
    while (at < lines.size()) {
        const QString& line = lines[at];
        const int bank = static_cast<int>(platform::val(line.mid(2, 2)));
        const bool ticked = bank >= 0 && bank < 40 && Check1[bank] && Check1[bank]->isChecked();
        if (!skipped_by_send_file(line) && ticked) break;
        ++at;
    }
    // Once no line is left, the sequence is a beep, "MM", and one second later "EX". Whatever
    // input remains is discarded before the port closes and done runs.
    if (at >= lines.size()) {
        platform::beep();
        write_line(QStringLiteral("MM"));
        after(1000, [this, done] {
            write_line(QStringLiteral("EX"));
            take_input();
            SComm1->setPortOpen(false);
            running_ = false;
            if (done) done();
        });
        return;
    }
    status(QStringLiteral("Sending: ") + lines[at]);
    write_line(lines[at]);
    // A second passes before the next line is looked for. Since the continuation runs from a
    // one-shot timer, the stack stays flat however long the file is.
    after(1000, [this, lines = std::move(lines), at, done = std::move(done)]() mutable {
        send_file_line(std::move(lines), at + 1, std::move(done));
    });
}
