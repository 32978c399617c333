// The control panel's commands: every button, label, slider, combo box, text
// box and menu that changes the receiver or opens another window. Each turns
// a user action into receiver commands handed to send_com; the next poll
// shows the receiver's new state.

#include "panel/frm_vfo_dv1.h"

#include "core/fixed_digits.h"
#include "directory/frm_rr_search.h"
#include "grid/key_filters.h"
#include "mainwindow/main_state.h"
#include "panel/frm_vfo_log.h"
#include "panel/panel_clock.h"
#include "panel/tetra_network.h"
#include "platform/key_codes.h"
#include "platform/numbers.h"
#include "platform/shell.h"
#include "platform/sound.h"
#include "platform/timer.h"
#include "receiver/frm_ardv1_directcommand.h"
#include "receiver/frm_extender.h"
#include "receiver/mod_scanner_specific.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScrollBar>

using B = PanelButtons;

namespace {

// A bank number as two digits; a text that is no number stays as it is.
QString vfo_dv1_commands_two_digits(const QString& text) {
    // Example: "7" gives "07", while "12" and "123" stay as they are because the width is a
    // minimum. Empty or non-numeric text is passed on unchanged.
    if (text.isEmpty() || !platform::is_numeric(text)) return text;
    return QStringLiteral("%1").arg(platform::val_int(text), 2, 10, QLatin1Char('0'));
}

QString vfo_dv1_commands_two_digits(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// Each entry pairs a mode button's caption with the command button_click sends for it; captions
// are matched exactly.
const char* const kModeCommands[][2] = {
    {"Auto", "MD000"}, {"FM", "MD0F0"},   {"AM", "MD001"},   {"SAH", "MD002"},  {"SAL", "MD003"},
    {"USB", "MD004"},  {"LSB", "MD005"},  {"CW", "MD006"},   {"DSTR", "MD010"}, {"YAES", "MD020"},
    {"ALIN", "MD030"}, {"D-CR", "MD040"}, {"P-25", "MD050"}, {"dPMR", "MD060"}, {"DMR", "MD070"},
    {"DM", "MD080"},   {"TC", "MD090"}};

// The IF digit of an IF button's caption; -1 for a caption of no set.
int if_digit(const QString& caption) {
    // Captions are matched exactly, so "15k" gives digit 0 while "15k " (with a trailing space)
    // gives 3. An unlisted caption gives -1, and button_click then sends nothing.
    static const std::pair<const char*, int> digits[] = {
        {"200k", 0}, {"15k", 0}, {"5.5k", 0}, {"2.6k", 0}, {"500", 0},
        {"100k", 1}, {"200", 1}, {"1.8k", 1}, {"3.8k", 1}, {"8k", 1},
        {"30k", 2},  {"5k", 2},  {"15k ", 3}, {"3k", 3},   {"6k", 4}};
    for (const auto& [text, digit] : digits)
        if (caption == QLatin1String(text)) return digit;
    return -1;
}

// The next setting after the one a label shows.
QString next_by_caption(const QString& caption,
                        std::initializer_list<std::pair<const char*, const char*>> steps,
                        const char* otherwise) {
    // The first pair whose shown text equals the caption wins. Example: lbl_agc showing "AGCM"
    // sends "AC2". Any unlisted caption, empty included, sends the otherwise command.
    for (const auto& [shown, command] : steps)
        if (caption == QLatin1String(shown)) return QLatin1String(command);
    return QLatin1String(otherwise);
}

} // namespace

void frm_vfo_dv1::button_click(PanelButtons family, int index) {
    // The family's enum value indexes families. An index with no button does nothing.
    SonicClick* b = families[static_cast<int>(family)][index];
    if (!b) return;
    const QString caption = b->Caption();
    switch (family) {
    case B::md_click:
        // selecteer runs before the command. A caption matching no table entry selects the button
        // but sends nothing.
        selecteer(family, index);
        for (const auto& [name, command] : kModeCommands)
            if (caption == QLatin1String(name)) send_com(QLatin1String(command), QString());
        break;
    case B::if_clcik:
        if (const int digit = if_digit(caption); digit >= 0)
            send_com(QStringLiteral("IF") + QString::number(digit), QString());
        break;
    case B::att_click:
        selecteer(family, index);
        // For the attenuator, AGC, notch, NR, squelch, DSL and Tetra families, the button index
        // becomes the command digit: attenuator index 2 sends "AT2".
        send_com(QStringLiteral("AT") + QString::number(index), QString());
        break;
    case B::agc_click:
        send_com(QStringLiteral("AC") + QString::number(index), QString());
        break;
    case B::notch_click:
        send_com(QStringLiteral("LS") + QString::number(index), QString());
        break;
    case B::nr_click:
        send_com(QStringLiteral("NR") + QString::number(index), QString());
        break;
    case B::sq_click:
        send_com(QStringLiteral("SQ") + QString::number(index), QString());
        break;
    case B::vsq_click:
        // The button's caption colour picks the command: 65280 sends "VQ0", any other colour
        // "VQ1".
        send_com(b->CaptionColor() == 65280 ? QStringLiteral("VQ0") : QStringLiteral("VQ1"),
                 QString());
        break;
    case B::csq_click:
        // Index 0 sends two commands, CI0 then DI0. Indexes 1 and 2 send one each; other indexes
        // send nothing.
        if (index == 0) {
            send_com(QStringLiteral("CI0"), QString());
            send_com(QStringLiteral("DI0"), QString());
        } else if (index == 1) {
            send_com(QStringLiteral("CI1"), QString());
        } else if (index == 2) {
            send_com(QStringLiteral("DI1"), QString());
        }
        break;
    case B::dsl_click:
        send_com(QStringLiteral("OT") + QString::number(index), QString());
        break;
    case B::dc_click:
        send_com(b->CaptionColor() == 65280 ? QStringLiteral("CM0") : QStringLiteral("CM1"),
                 QString());
        break;
    case B::tet_click:
        send_com(QStringLiteral("TS") + QString::number(index), QString());
        break;
    }
}

void frm_vfo_dv1::scan_click_Click(int index) {
    switch (index) {
    case 0:
        // An empty bank box beeps instead of sending.
        if (Combo1->currentText().isEmpty())
            platform::beep();
        else
            send_com(QStringLiteral("MS"), vfo_dv1_commands_two_digits(Combo1->currentText()));
        break;
    case 1:
        if (Combo2[0]->currentText().isEmpty())
            platform::beep();
        else
            send_com(QStringLiteral("SS"), vfo_dv1_commands_two_digits(Combo2[0]->currentText()));
        break;
    case 2:
        send_com(QStringLiteral("VF"), QStringLiteral("A"));
        break;
    case 5:
        send_com(QStringLiteral("VF"), QStringLiteral("B"));
        break;
    case 6:
        send_com(QStringLiteral("VF"), QStringLiteral("Z"));
        break;
    case 3:
        // The parameter is the two-digit bank with "00" appended: bank "5" gives "0500", and an
        // empty bank box gives just "00".
        send_com(QStringLiteral("MR"),
                 vfo_dv1_commands_two_digits(Combo1->currentText()) + QStringLiteral("00"));
        break;
    case 4:
        // The parameter flips the priority state the display shows: "0" while it is shown, "1"
        // otherwise.
        send_com(QStringLiteral("PQ"),
                 display.prio_visible ? QStringLiteral("0") : QStringLiteral("1"));
        break;
    case 7:
        send_com(QStringLiteral("VS"), QString());
        break;
    case 8:
        send_com(QStringLiteral("ZK"), QString());
        break;
    case 9:
        send_com(QStringLiteral("ZJ"), QString());
        break;
    case 10:
        // The same command is queued three times; send_com handles each separately.
        for (int i = 0; i < 3; ++i)
            send_com(QStringLiteral("MP1"), QString());
        break;
    case 11:
        // Zeroes the level and noise squelch and turns off the voice squelch, the same as
        // double-clicking Label1(0).
        for (const char* c : {"LQ00", "NQ00", "VQ0"})
            send_com(QLatin1String(c), QString());
        break;
    case 12:
    case 18:
        show_extender();
        break;
    case 13:
        // The search window takes the shown frequency and searches it.
        frm_rr_search::show_search(display.lbl_freq);
        break;
    case 14:
        show_logger(2);
        break;
    case 15:
        show_logger(3);
        frm_vfo_log::instance()->replay_last();
        break;
    case 19:
        show_logger(0);
        break;
    case 20: {
        // The box is rewritten in its formatted form before sending, so the box shows exactly what
        // was sent.
        Text4->setText(algmeen::format_fixed_digits(Text4->text(), 9, 5));
        send_com(QStringLiteral("VFZ RF"), Text4->text());
        break;
    }
    case 21: {
        // Two commands in order: the shown frequency, then the code of the shown mode.
        send_com(QStringLiteral("VFZ RF"), display.lbl_freq);
        QString mode = display.lbl_mode;
        send_com(QStringLiteral("MD"), mod_scanner_specific::mode_code(mode));
        break;
    }
    case 22:
        send_com(QStringLiteral("AG00"), QString());
        break;
    case 23:
        // Sends only while the status begins with "Search", using the bank label as the parameter.
        if (display.lbl_stat.startsWith(QLatin1String("Search")))
            send_com(QStringLiteral("PW"), display.lbl_bank);
        break;
    case 24:
    case 25:
    case 26: {
        // Index 24 uses Text10, 25 uses Text11 and 26 uses Text14. Each sends the same as
        // tetra_box_enter.
        QLineEdit* box = index == 24 ? Text10 : index == 25 ? Text11 : Text14;
        box->setText(algmeen::format_fixed_digits(box->text(), 10, 5));
        send_com(QStringLiteral("RF"), box->text() + QStringLiteral(" MD090"));
        break;
    }
    default:
        break;
    }
}

void frm_vfo_dv1::show_extender() {
    frm_extender::show_window();
}

void frm_vfo_dv1::show_logger(int tab) {
    frm_vfo_log::show_tab(tab);
}

void frm_vfo_dv1::LOGTIMER_Timer() {
    frm_vfo_log* logger = frm_vfo_log::instance();
    HitLogOptions options;
    // The options are reread from the logger window on every tick: Option2(0) for resume,
    // Option2(2) for pass, and Check2 for skipping signal 0.
    options.resume = logger->Option2[0]->isChecked();
    options.pass = logger->Option2[2]->isChecked();
    options.skip_signal0 = logger->Check2->isChecked();
    const HitLogTick tick = hit_log_tick(display, hit_log, options, panel_now());
    // The timers of options that are off are switched off before the rows are written. They are
    // rearmed only when the tick asks for it.
    if (!options.resume) Timer4->setEnabled(false);
    if (!options.pass) Timer9->setEnabled(false);
    for (const HitLogRow& row : tick.rows) {
        QString line = row.line;
        // Rows flagged no_count are passed with -1, all others with 0.
        logger->addlijn(line, row.no_count ? -1 : 0);
    }
    if (tick.arm_resume) Timer4->setEnabled(true);
    if (tick.arm_pass) Timer9->setEnabled(true);
}

void frm_vfo_dv1::show_direct_command(const QString& kind) {
    frm_ardv1_directcommand* w = frm_ardv1_directcommand::instance();
    w->show();
    w->raise();
    w->show_wat(kind);
}

void frm_vfo_dv1::HScroll1_Change() {
    // The display model takes the value before the suppress_change test, so it also follows moves
    // made from a reply. Only other moves send AG.
    display.hscroll1 = HScroll1->value();
    if (suppress_change == 1) return;
    send_com(QStringLiteral("AG"), QString::number(HScroll1->value()));
}

void frm_vfo_dv1::HScroll2_Change() {
    display.hscroll2 = HScroll2->value();
    // The figure beside the slider shows what the slider sets (the level
    // squelch, or the RF gain); the receiver's next reply confirms it.
    display.sql_level = HScroll2->value();
    set_svol();
    if (suppress_change == 1) return;
    // Label1(0)'s caption decides: "SQL:" sends LQ, any other caption RG.
    send_com(Label1[0]->text() == QLatin1String("SQL:") ? QStringLiteral("LQ")
                                                        : QStringLiteral("RG"),
             QString::number(HScroll2->value()));
}

void frm_vfo_dv1::Picture7_MouseMove(int index, int button, int x_twips) {
    if (index != 0 || button != platform::kKeyLButton) return;
    // Acts only for the left button over Picture7(0). Integer division applies: x = 1250 twips
    // gives 12 x 4 = 48, sent as " 48" with a leading space.
    send_com(QStringLiteral("AG"), QStringLiteral(" ") + QString::number(x_twips / 100 * 4));
}

void frm_vfo_dv1::Combo4_Click() {
    if (suppress_change == 1) return;
    // What goes out is what the decoder reads back: "Off" is tone 0, "Search"
    // tone 99, and tone k of the list k.
    const int i = Combo4->currentIndex();
    if (i < 0) return;
    // Index 0 sends "00", 1 sends "99", and 5 sends "04". A negative index (cleared box) sends
    // nothing.
    const int tone = i == 0 ? 0 : i == 1 ? 99 : i - 1;
    send_com(QStringLiteral("CN"), vfo_dv1_commands_two_digits(tone));
}

void frm_vfo_dv1::Combo5_Click() {
    // The index is stored for the display before the suppress_change test.
    display.combo5_index = Combo5->currentIndex();
    if (suppress_change == 1) return;
    send_com(QStringLiteral("DS"), Combo5->currentText());
}

void frm_vfo_dv1::Combo6_Click() {
    // Wired to activated, which only a user's pick emits, so this handler has no suppress_change
    // test.
    send_com(QStringLiteral("ST"), Combo6->currentText());
}

void frm_vfo_dv1::Combo9_Click() {
    if (suppress_change == 1) return;
    if (Combo9->currentIndex() < 0) return;
    // The combo index itself is the colour code: index 3 sends "03".
    send_com(QStringLiteral("CC"), vfo_dv1_commands_two_digits(Combo9->currentIndex()));
}

void frm_vfo_dv1::Combo11_Click() {
    const int ms = platform::val_int(Combo11->currentText());
    // A zero, negative or non-numeric text leaves Timer10's interval unchanged.
    if (ms > 0) Timer10->setInterval(ms);
}

void frm_vfo_dv1::label_double_click(QLabel* l) {
    if (l == lbl_agc) {
        send_com(
            next_by_caption(l->text(), {{"AGCF", "AC1"}, {"AGCM", "AC2"}, {"AGCS", "AC3"}}, "AC0"),
            QString());
    } else if (l == lbl_ntc) {
        send_com(next_by_caption(l->text(), {{"NT-OFF", "LS1"}, {"NT-S", "LS2"}, {"NT-M", "LS3"}},
                                 "LS0"),
                 QString());
    } else if (l == lbl_nr) {
        send_com(next_by_caption(l->text(), {{"NR-OFF", "NR1"}, {"NR-S", "NR2"}, {"NR-M", "NR3"}},
                                 "NR0"),
                 QString());
    } else if (l == lbl_sq) {
        send_com(
            next_by_caption(l->text(), {{"Auto", "SQ1"}, {"NSQ", "SQ2"}, {"LSQ", "SQ0"}}, "SQ0"),
            QString());
    } else if (l == lbl_vq) {
        // "VSQ" sends VQ0 and empty text sends VQ1; any other text sends nothing.
        if (l->text() == QLatin1String("VSQ"))
            send_com(QStringLiteral("VQ0"), QString());
        else if (l->text().isEmpty())
            send_com(QStringLiteral("VQ1"), QString());
    } else if (l == Label1[8]) {
        send_com(QStringLiteral("AG00"), QString());
    } else if (l == Label1[0]) {
        for (const char* c : {"LQ00", "NQ00", "VQ0"})
            send_com(QLatin1String(c), QString());
    } else if (l == lbl_dmrcc) {
        // The display model is cleared as well as the label, so show_display does not paint the
        // old colour code back.
        display.lbl_dmrcc.clear();
        l->clear();
    } else if (l == lbl_step) {
        show_direct_command(QStringLiteral("step"));
    } else if (l == lbl_ctc[0]) {
        show_direct_command(QStringLiteral("ctc"));
    } else if (l == lbl_ctc[1]) {
        show_direct_command(QStringLiteral("dcs"));
    } else {
        // Any Label5 clicked while the band panel is showing switches back to the slider panel.
        // Otherwise Label5(25) to (30), (32) and (33) append the Tetra data.
        for (const auto& [i, label5] : Label5) {
            if (label5 != l) continue;
            if (Picture9[8]->isVisible()) {
                Picture9[8]->hide();
                Picture9[1]->show();
            } else if ((i >= 25 && i <= 30) || i == 32 || i == 33) {
                tetra_network::append_tetra_data(display, panel_now());
            }
        }
    }
}

void frm_vfo_dv1::Text4_Enter() {
    // Ten digits, with the FM mode code appended inside the same parameter.
    Text4->setText(algmeen::format_fixed_digits(Text4->text(), 10, 5));
    send_com(QStringLiteral("VFZ RF"), Text4->text() + QStringLiteral(" MD0F0"));
}

void frm_vfo_dv1::tetra_box_enter(QLineEdit* box) {
    box->setText(algmeen::format_fixed_digits(box->text(), 10, 5));
    send_com(QStringLiteral("RF"), box->text() + QStringLiteral(" MD090"));
}

void frm_vfo_dv1::List3_DblClick() {
    const int i = List3->currentRow();
    // With no selection, or a row past the 18 band frequencies, nothing is sent. The chosen band
    // goes out with MD000.
    if (i < 0 || i >= static_cast<int>(band_freqs.size())) return;
    send_com(QStringLiteral("VFZ RF"), band_freqs[i] + QStringLiteral(" MD000"));
}

void frm_vfo_dv1::band_click_Click(int index) {
    const int current = List3->currentRow();
    // Index 0 moves down a row and index 1 moves up, stopping at the ends; the current row is then
    // tuned in every case. At an end the same band is sent again. With no row selected, index 0
    // selects row 0, while index 1 selects nothing and nothing is sent.
    if (index == 0) {
        if (current < List3->count() - 1) List3->setCurrentRow(current + 1);
    } else if (index == 1) {
        if (current > 0) List3->setCurrentRow(current - 1);
    }
    List3_DblClick();
}

void frm_vfo_dv1::Picture9_DblClick() {
    // Swaps the slider panel and the band panel; with neither visible, nothing changes.
    if (Picture9[1]->isVisible()) {
        Picture9[1]->hide();
        Picture9[8]->show();
    } else if (Picture9[8]->isVisible()) {
        Picture9[8]->hide();
        Picture9[1]->show();
    }
}

void frm_vfo_dv1::Text7_DblClick(int row) {
    // Every row is reset to the default colours, then the chosen row is painted red, so exactly
    // one row is marked.
    for (const auto& [i, box] : Text7)
        box->setStyleSheet(QStringLiteral("background: black; color: #7fffd4;"));
    Text7[row]->setStyleSheet(QStringLiteral("background: red; color: white;"));
    Text7[row]->setText(algmeen::format_fixed_digits(Text7[row]->text(), 8, 5));
    // Four commands in order: frequency, mode, step, then level squelch from the row's slider.
    send_com(QStringLiteral("VFZ RF"), Text7[row]->text());
    QString mode = Combo7[row]->currentText();
    send_com(QStringLiteral("MD"), mod_scanner_specific::mode_code(mode));
    send_com(QStringLiteral("ST"), Combo8[row]->currentText());
    send_com(QStringLiteral("LQ"), QString::number(HScroll3[row]->value()));
}

void frm_vfo_dv1::Combo7_Click(int row) {
    QComboBox* widths = Combo10[row];
    // The width list is rebuilt for each mode; a mode not listed here leaves it empty.
    widths->clear();
    const QString mode = Combo7[row]->currentText();
    QStringList items;
    if (mode == QLatin1String("FM"))
        items = {"200 kHz", "100 kHz", "30 kHz", "15 kHz", "6 kHz"};
    else if (mode == QLatin1String("AM"))
        items = {"15 kHz", "8 kHz", "5.5 kHz", "3.8 kHz"};
    else if (mode == QLatin1String("SAL") || mode == QLatin1String("SAH"))
        items = {"5.5 kHz", "3.8 kHz"};
    else if (mode == QLatin1String("USB") || mode == QLatin1String("LSB"))
        items = {"2.6 kHz", "1.8 kHz"};
    else if (mode == QLatin1String("CW"))
        items = {"500 Hz", "200 Hz"};
    widths->addItems(items);
}

void frm_vfo_dv1::wire_controls() {
    // The sliders and Combo4, 5 and 9 use change signals that also fire when the code sets a
    // value, hence their suppress_change tests. Combo6, Combo11 and Combo7 use activated, which
    // only a user's choice emits.
    connect(HScroll1, &QScrollBar::valueChanged, this, [this] { HScroll1_Change(); });
    connect(HScroll2, &QScrollBar::valueChanged, this, [this] { HScroll2_Change(); });
    connect(Combo4, &QComboBox::currentIndexChanged, this, [this] { Combo4_Click(); });
    connect(Combo5, &QComboBox::currentIndexChanged, this, [this] { Combo5_Click(); });
    connect(Combo9, &QComboBox::currentIndexChanged, this, [this] { Combo9_Click(); });
    connect(Combo6, &QComboBox::activated, this, [this] { Combo6_Click(); });
    connect(Combo11, &QComboBox::activated, this, [this] { Combo11_Click(); });
    connect(List3, &QListWidget::itemDoubleClicked, this, [this] { List3_DblClick(); });
    for (int i = 0; i < 10; ++i)
        connect(Combo7[i], &QComboBox::activated, this, [this, i] { Combo7_Click(i); });
    connect(Command2, &SonicClick::clicked, this, [this] {
        // The hidden test button queues 50 TK lines, one for each i from 0 to 49.
        for (int i = 0; i <= 49; ++i) {
            const QString n = QString::number(i);
            send_com(QStringLiteral("TK FAX") + n,
                     QStringLiteral(" ID") + n + QStringLiteral(" Ll1 TT") + n);
        }
    });
    connect(mnu_manual, &QAction::triggered, this, [] {
        // The manual is opened from the executable's directory.
        platform::open_document(QCoreApplication::applicationDirPath() +
                                QStringLiteral("/velkdv1.pdf"));
    });
    for (QLineEdit* box : {Text4, Text8, Text9, Text10, Text11, Text13, Text14}) {
        auto* keys = platform::KeyBridge::attach(box);
        // The key is passed by reference, and the handler sets it to 0 for keys it does not let
        // through.
        keys->KeyPress = [this, box](int& key) {
            if (box == Text4) {
                if (key == platform::kKeyReturn) {
                    key = 0;
                    Text4_Enter();
                }
                return;
            }
            if (box == Text10 || box == Text11 || box == Text14) {
                // Return in a Tetra box sends the frequency; the decimal filter then decides
                // whether the keystroke passes.
                if (key == platform::kKeyReturn) tetra_box_enter(box);
                if (textmodule::filter_decimal_key(key) == KeyVerdict::Swallow) key = 0;
                return;
            }
            // Text8 and Text13 accept what filter_digit_key lets through; Return is dropped.
            if (box == Text8 || box == Text13) {
                if (key == platform::kKeyReturn ||
                    textmodule::filter_digit_key(key) == KeyVerdict::Swallow)
                    key = 0;
            }
        };
    }
}

void frm_vfo_dv1::mouseDoubleClickEvent(QMouseEvent*) {
    // A double-click on the panel's own background reveals the debug frame.
    Frame2->show();
}
