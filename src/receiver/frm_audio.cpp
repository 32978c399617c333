/*
 * An equaliser window with 45 sliders (5 presets of 9 bands). Each preset's slider positions are
 * kept as one nine-character code in eq_preset_codes and shown under that preset's button. Each
 * slider change rewrites its preset's code, and while the port is open it also sends "EPp code"
 * and then "EQp". Read, send, open and save go through the inherited TableWindow and chains of
 * SComm1 steps. The window keeps track of which presets are not the receiver's and shows them in
 * its caption. On unload the slider positions are saved in the registry under "audio_eq", and
 * Form_Load restores them.
 */
#include "receiver/frm_audio.h"

#include "core/bas_registry.h"
#include "mainwindow/file_dialog.h"
#include "platform/dialogs.h"
#include "platform/sound.h"
#include "platform/text_file.h"
#include "receiver/table_link.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace {
constexpr int kEqFileType = 25;
const char* const kCaption = "DV3 EQ Setup:";
QPointer<frm_audio> g_audio_window;

// All nine bands set to '0', the code of the flat position 7.
QString flat_code() {
    return QString(eq_presets::kBands, QLatin1Char('0'));
}
} // namespace

frm_audio::frm_audio(QWidget* parent) : TableWindow(100, QStringLiteral("\r\n"), parent) {
    setObjectName(QStringLiteral("frm_audio"));
    set_table_words({QString::fromLatin1(kCaption),
                     QString::fromLatin1(kCaption) + QStringLiteral(" not read: "),
                     QStringLiteral("presets"), eq_presets::kPresets});
    show_table_caption();
    auto* grid = new QGridLayout(this);

    Frame1 = new QGroupBox(QStringLiteral("Audio Equalizer:"), this);
    auto* frame_grid = new QGridLayout(Frame1);
    const char* bands[eq_presets::kBands] = {"62.5", "125", "250", "500", "1k",
                                             "2k",   "4k",  "7k",  "12k"};
    auto* scale_left = new QLabel(QStringLiteral("7 -\n\n0 -\n\n-7 -"), Frame1);
    frame_grid->addWidget(scale_left, 1, 0);
    for (int p = 0; p < eq_presets::kPresets; ++p) {
        auto* panel = new QWidget(Frame1);
        auto* panel_grid = new QGridLayout(panel);
        for (int b = 0; b < eq_presets::kBands; ++b) {
            // Slider index i = 9p + b: preset 2, band 3 is 21, and Slider1_Change splits it back
            // with / and %.
            const int i = eq_presets::kBands * p + b;
            panel_grid->addWidget(new QLabel(QString::fromLatin1(bands[b]), panel), 0, b);
            auto* slider = new QSlider(Qt::Vertical, panel);
            slider->setRange(0, 14);
            slider->setInvertedAppearance(true); // position 0 at the top
            slider->setInvertedControls(true);
            slider->setValue(eq_presets::kFlat);
            Slider1.set(i, slider);
            panel_grid->addWidget(slider, 1, b);
            auto* level = new QLabel(QStringLiteral("0"), panel);
            Label4.set(i, level);
            panel_grid->addWidget(level, 2, b);
            // valueChanged also fires when code calls setValue, so file loads, resets and reads
            // rewrite the codes as well, and send them while the port is open.
            connect(slider, &QSlider::valueChanged, this, [this, i] { Slider1_Change(i); });
            // Moved by the user (mouse, keys, wheel), not set by the window.
            connect(slider, &QSlider::actionTriggered, this,
                    [this, p] { note_changed(preset_name(p)); });
        }
        Picture1.set(p, panel);
        // All five panels sit in the same cell, and Option1_Click shows one at a time.
        frame_grid->addWidget(panel, 1, 1);
        panel->hide();
    }
    frame_grid->addWidget(new QLabel(QStringLiteral("7\n\n- 0\n\n-7"), Frame1), 1, 2);
    grid->addWidget(Frame1, 0, 0, 1, 6);

    for (int p = 0; p < eq_presets::kPresets; ++p) {
        auto* option = new QRadioButton(QStringLiteral("EQ ") + QString::number(p), this);
        // A radio button has no double-click signal, so eventFilter catches the double click and
        // calls Option1_DblClick.
        option->installEventFilter(this);
        Option1.set(p, option);
        // Each preset's code stands under its button, after the row's
        // caption "Test:".
        grid->addWidget(option, 1, p + 1);
        connect(option, &QRadioButton::clicked, this, [this, p] { Option1_Click(p); });
    }
    grid->addWidget(new QLabel(QStringLiteral("Test:"), this), 2, 0);
    for (int p = 0; p < eq_presets::kPresets; ++p) {
        auto* code = new QLabel(this);
        Label5.set(p, code);
        grid->addWidget(code, 2, p + 1);
        auto* box = new QLineEdit(this);
        box->hide();
        Text1.set(p, box);
    }
    const char* defaults[2] = {"Default", "All Default"};
    for (int i = 0; i < 2; ++i) {
        auto* button = new QPushButton(QString::fromLatin1(defaults[i]), this);
        Command3.set(i, button);
        grid->addWidget(button, 3, i);
        connect(button, &QPushButton::clicked, this, [this, i] { Command3_Click(i); });
    }
    Check2 = new QCheckBox(QStringLiteral("Live"), this);
    grid->addWidget(Check2, 3, 2);
    connect(Check2, &QCheckBox::clicked, this, [this] { Check2_Click(); });

    const std::pair<int, const char*> commands[] = {
        {0, "Read DV3"}, {6, "Send to DV3"}, {8, "E0"},   {9, "E1"},   {10, "E2"},
        {11, "E3"},      {12, "E4"},         {2, "Open"}, {3, "Save"}, {4, "Close"}};
    int column = 0;
    for (const auto& command : commands) {
        const int index = command.first;
        auto* button = new QPushButton(QString::fromLatin1(command.second), this);
        Command2.set(index, button);
        // Six buttons per row: the first six fill row 4 and the other four row 5. The index is the
        // button's Command2 index, not its place: "Open" is index 2 but seventh in line.
        grid->addWidget(button, 4 + column / 6, column % 6);
        ++column;
        connect(button, &QPushButton::clicked, this, [this, index] { Command2_Click(index); });
    }
    Command2[8]->setToolTip(QStringLiteral("Select EQ0"));
    grid->addWidget(new QLabel(QStringLiteral("USB:"), this), 6, 0);
    grid->addWidget(Combo4, 6, 1);
    Form_Load();
    // The sliders are the stored presets: those that were not the
    // receiver's when the window closed are still not.
    keep_unread_with_values(QStringLiteral("audio_eq"), preset_entries());
}

frm_audio::~frm_audio() = default;

void frm_audio::show_modal() {
    // The window lives on the stack and is destroyed when the modal run ends; it is separate from
    // the shared window that show_window uses.
    frm_audio window;
    platform::show_modal(&window);
}

void frm_audio::show_window() {
    // There is one shared window, deleted when it closes; the guarded pointer then turns null, and
    // the next call builds a new one.
    if (!g_audio_window) {
        g_audio_window = new frm_audio;
        g_audio_window->setAttribute(Qt::WA_DeleteOnClose);
    }
    g_audio_window->show();
    g_audio_window->raise();
}

void frm_audio::define_vertaal() {
    // Resets every preset's code to flat. Form_Load then rewrites each code from its slider.
    eq_preset_codes.fill(flat_code());
}

void frm_audio::update_codes() {
    for (int p = 0; p < eq_presets::kPresets; ++p)
        Label5[p]->setText(eq_preset_codes[static_cast<std::size_t>(p)]);
}

void frm_audio::Form_Load() {
    eq_current_preset = 0;
    define_vertaal();
    update_codes();
    Picture1[0]->show();
    Option1[0]->setChecked(true);
    for (int i = 0; i < eq_presets::kPresets * eq_presets::kBands; ++i) {
        const int position =
            basRegistry::get_setting(QStringLiteral("slider") + QString::number(i),
                                     QStringLiteral("7x"), QStringLiteral("audio_eq"))
                .toInt();
        // The stored position is clamped to 0 to 14, and a stored text that is not a number
        // converts to 0.
        Slider1[i]->setValue(qBound(0, position, 14));
        Slider1_Change(i); // the codes and labels follow even an unchanged position
    }
}

void frm_audio::Slider1_Change(int index) {
    const int p = index / eq_presets::kBands;
    const int b = index % eq_presets::kBands;
    const int position = Slider1[index]->value();
    Label4[index]->setText(QString::number(eq_presets::eq_level_of_position(position)));
    QString& code = eq_preset_codes[static_cast<std::size_t>(p)];
    // eq_preset_codes holds nine characters per preset, so band b is always inside the code.
    code[b] = eq_presets::eq_char_of_position(position);
    const QString line = QStringLiteral("EP") + QString::number(p) + QLatin1Char(' ') + code;
    if (Check2->isChecked()) show_live_echo(line);
    // This sends whenever the port is open, with or without "Live" ticked; the EP line for the
    // preset goes first, then its EQ select.
    if (SComm1->is_open())
        SComm1->send_step(line, 100).send_step(QStringLiteral("EQ") + QString::number(p));
    update_codes();
}

void frm_audio::show_live_echo(const QString& line) {
    // The echo never hides that some presets are not the receiver's.
    setWindowTitle(has_unread() ? table_caption() + QStringLiteral("; sent ") + line : line);
}

void frm_audio::Option1_Click(int preset) {
    // Only the panel of the chosen preset is shown, and nothing goes to the port.
    eq_current_preset = preset;
    for (int p = 0; p < eq_presets::kPresets; ++p)
        Picture1[p]->setVisible(p == preset);
    Option1[preset]->setChecked(true);
}

void frm_audio::Option1_DblClick(int preset) {
    // With "Live" holding the port, the port is left to it.
    if (SComm1->busy() || SComm1->is_open()) return;
    select_preset(preset, false);
}

// A short exchange of its own: the EQ select, then take_input, then EX, then the port closes. The
// flag is ignored, so the E0 to E4 buttons and a double click do the same. If the port does not
// open, nothing is sent.
void frm_audio::select_preset(int preset, bool) {
    if (!open_port()) return;
    SComm1->send_step(QStringLiteral("EQ") + QString::number(preset), 100)
        .then([this] { SComm1->take_input(); })
        .send_step(QStringLiteral("EX"), 100)
        .then([this] { SComm1->close(); });
}

void frm_audio::Command3_Click(int index) {
    if (index == 0) {
        // setValue emits only on a real change; a slider already at 7 already has '0' in its code.
        for (int b = 0; b < eq_presets::kBands; ++b)
            Slider1[eq_presets::kBands * eq_current_preset + b]->setValue(eq_presets::kFlat);
        note_changed(preset_name(eq_current_preset));
        return;
    }
    // "All Default" asks first, but "Default" on the shown preset does not.
    if (platform::msgbox(QStringLiteral("Ok to reset all settings to default?"),
                         platform::kMsgYesNo) != platform::kAnswerYes)
        return;
    for (int i = 0; i < eq_presets::kPresets * eq_presets::kBands; ++i)
        Slider1[i]->setValue(eq_presets::kFlat);
    for (int p = 0; p < eq_presets::kPresets; ++p)
        note_changed(preset_name(p));
    Option1_Click(0);
}

void frm_audio::Check2_Click() {
    if (Check2->isChecked()) {
        if (SComm1->busy()) return;
        if (!open_port()) {
            // Nothing is live without the port: the box says why.
            Check2->setChecked(false);
            return;
        }
        SComm1->send(QStringLiteral("VR"));
        return;
    }
    // Unticking cancels the pending steps, sends EX and closes the port.
    SComm1->cancel();
    SComm1->send(QStringLiteral("EX"));
    SComm1->close();
    show_table_caption(); // the echo of the last change ends with Live
}

void frm_audio::Command2_Click(int index) {
    // "Close" works even while the port is busy: when the port is open, it cancels the pending
    // steps and sends EX before closing.
    if (index == 4) {
        if (SComm1->is_open()) {
            SComm1->cancel();
            SComm1->send(QStringLiteral("EX"));
            SComm1->close();
        }
        close();
        return;
    }
    // All other buttons do nothing while a port exchange is running.
    if (SComm1->busy()) return;
    switch (index) {
    case 0:
        read_presets();
        break;
    case 2:
        open_file();
        break;
    case 3:
        save_file();
        break;
    case 6:
        send_presets();
        break;
    default:
        // E0 to E4 have indices 8 to 12 and select presets 0 to 4.
        if (index >= 8 && index <= 12) select_preset(index - 8, true);
        break;
    }
}

void frm_audio::apply_codes(const std::array<std::optional<QString>, eq_presets::kPresets>& codes) {
    for (int p = 0; p < eq_presets::kPresets; ++p) {
        const auto& code = codes[static_cast<std::size_t>(p)];
        // A preset without a code keeps its sliders and its Text1 text.
        if (!code) continue;
        Text1[p]->setText(*code);
        for (int b = 0; b < eq_presets::kBands; ++b)
            Slider1[eq_presets::kBands * p + b]->setValue(
                eq_presets::eq_position_of_char((*code)[b]));
    }
}

// "EPp" is both the read query and the prefix of the write line, and it is also the query stored
// in each unread entry.
QString frm_audio::preset_query(int preset) {
    return QStringLiteral("EP") + QString::number(preset);
}

QString frm_audio::preset_name(int preset) {
    return QStringLiteral("EQ ") + QString::number(preset);
}

std::vector<TableWindow::UnreadEntry> frm_audio::preset_entries() {
    std::vector<UnreadEntry> presets;
    for (int p = 0; p < eq_presets::kPresets; ++p)
        presets.push_back({preset_name(p), preset_query(p)});
    return presets;
}

void frm_audio::read_presets() {
    if (!open_port()) return;
    SComm1->take_input();
    // With the input taken and the buffer cleared, the received text holds only this read's
    // replies.
    SComm1->clear_received();
    show_wait_pointer();
    begin_read(preset_entries());
    // Each preset's reply is waited for and known by the preset it names,
    // so a late one is still read and none is taken for another's.
    for (int p = 0; p < eq_presets::kPresets; ++p) {
        // The trailing blank makes the line match exactly "EPp ", the same text reply_code looks
        // for.
        const QString key = preset_query(p) + QLatin1Char(' ');
        SComm1->await_record(
            preset_query(p),
            [key](const QString& since) { return TableLink::has_line_starting(since, key); }, 100);
    }
    SComm1->then(
        [this] {
            // The whole received text is read once, and each preset's code is then found in it by
            // reply_code.
            const QString reply = SComm1->received();
            SComm1->send(QStringLiteral("EX"));
            std::array<std::optional<QString>, eq_presets::kPresets> codes;
            for (int p = 0; p < eq_presets::kPresets; ++p)
                codes[static_cast<std::size_t>(p)] = eq_presets::reply_code(reply, p);
            // What was read is shown, not sent back: the port closes first.
            SComm1->close();
            apply_codes(codes);
            name_unread_presets(codes);
        },
        100);
}

void frm_audio::name_unread_presets(
    const std::array<std::optional<QString>, eq_presets::kPresets>& codes) {
    std::vector<UnreadEntry> unread;
    for (int p = 0; p < eq_presets::kPresets; ++p)
        if (!codes[static_cast<std::size_t>(p)])
            unread.push_back({preset_name(p), preset_query(p)});
    // A preset not read keeps its sliders, and says so: "Send to DV3" asks
    // before it sends them.
    if (name_unread(QStringLiteral("no reply that could be read came"), unread,
                    QStringLiteral("The other presets are shown as the receiver holds them. These "
                                   "keep the sliders they had; \"Send to DV3\" asks before it "
                                   "sends them as shown.")))
        return;
    // The beep comes only when name_unread returns false.
    platform::beep(); // the whole read is done
}

void frm_audio::send_presets() {
    QStringList names;
    for (int p = 0; p < eq_presets::kPresets; ++p)
        names << preset_name(p);
    // Nothing is sent unless confirm_write returns true and the port opens.
    if (!confirm_write(names, QStringLiteral("Send them to the receiver as shown?")) ||
        !open_port())
        return;
    show_wait_pointer();
    // Each preset waits for the receiver's answer: one that does not come
    // ends the send with a message, never with the beep of a send done.
    for (int p = 0; p < eq_presets::kPresets; ++p)
        SComm1->send_acknowledged(preset_query(p) + QLatin1Char(' ') + Label5[p]->text(), 100);
    SComm1->send_step(QStringLiteral("EX"), 100).then([this, names] {
        platform::beep();
        SComm1->close();
        // All five presets are cleared from the unread list only when the chain reaches this last
        // step.
        clear_unread(names);
        show_table_caption();
    });
}

void frm_audio::open_file() {
    const QString path = algmeen::show_file_dialog(algmeen::kDialogOpen, kEqFileType);
    if (path.isEmpty()) return;
    QStringList lines;
    if (!platform::read_lines(path, lines)) {
        platform::msgbox(QStringLiteral("Could not read ") + path, platform::kMsgExclamation);
        return;
    }
    const auto codes = eq_presets::read_file_lines(lines);
    QStringList skipped;
    for (int p = 0; p < eq_presets::kPresets; ++p) {
        if (codes[static_cast<std::size_t>(p)])
            Label5[p]->setText(*codes[static_cast<std::size_t>(p)]);
        else if (p + 1 < lines.size())
            skipped << QStringLiteral("line ") + QString::number(p + 2) + QStringLiteral(" \"") +
                           lines[p + 1].left(40) + QStringLiteral("\" (EQ ") + QString::number(p) +
                           QLatin1Char(')');
    }
    // apply_codes moves the sliders, and through Slider1_Change they rewrite the same codes the
    // labels were just given.
    apply_codes(codes);
    update_codes();
    Option1_Click(0);
    // The presets the file set are the file's now.
    QStringList from_file;
    for (int p = 0; p < eq_presets::kPresets; ++p)
        if (codes[static_cast<std::size_t>(p)]) from_file << preset_name(p);
    // Only the presets the file gave a code are cleared from the unread list.
    clear_unread(from_file);
    show_table_caption();
    if (!skipped.isEmpty())
        platform::msgbox(QStringLiteral("These lines of ") + path +
                             QStringLiteral(" hold no preset code (a number, a comma and nine "
                                            "of the characters 0-7, 9 and A-F):\n") +
                             skipped.join(QLatin1Char('\n')) +
                             QStringLiteral("\nThose presets were left as they were."),
                         platform::kMsgExclamation);
}

void frm_audio::save_file() {
    const QString path = algmeen::show_file_dialog(algmeen::kDialogSave, kEqFileType);
    if (path.isEmpty()) return;
    std::array<QString, eq_presets::kPresets> codes;
    for (int p = 0; p < eq_presets::kPresets; ++p)
        codes[static_cast<std::size_t>(p)] = Label5[p]->text();
    if (!platform::write_lines(path, eq_presets::file_lines(codes)))
        platform::msgbox(QStringLiteral("Could not write ") + path, platform::kMsgExclamation);
}

bool frm_audio::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick)
        for (int p = 0; p < eq_presets::kPresets; ++p)
            if (watched == Option1[p]) Option1_DblClick(p);
    return TableWindow::eventFilter(watched, event);
}

void frm_audio::Form_QueryUnload() {
    // Saves the port choice and each slider as "slider<i>", the same keys Form_Load reads.
    table_ports::save_port_choice(Combo4);
    for (int i = 0; i < eq_presets::kPresets * eq_presets::kBands; ++i)
        basRegistry::save_setting(QStringLiteral("slider") + QString::number(i),
                                  QString::number(Slider1[i]->value()), QStringLiteral("audio_eq"));
}
