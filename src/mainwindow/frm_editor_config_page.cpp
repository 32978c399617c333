// The fixed configuration page of the trunking family members: the priority
// channel, display and keyboard options, the opening message, the enabled
// banks and the preset search ranges, with the handlers of its controls.

#include "mainwindow/frm_editor.h"

#include "core/combos_fill.h"
#include "core/model_state.h"
#include "grid/justify_case.h"
#include "grid/key_filters.h"
#include "mainwindow/event_tap.h"
#include "mainwindow/main_state.h"
#include "platform/key_codes.h"
#include "platform/twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

using platform::twips_to_px;

// Builds the object name an indexed control gets, such as "txt_pri(2)" for element_name("txt_pri",
// 2).
QString element_name(const char* array, int index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(index);
}

// Reparents the widget, converts its twip geometry to pixels with twips_to_px and shows it; it
// returns the widget so that creating, placing and storing a control fit in one expression.
template <class W> W* place(W* w, QWidget* parent, int left, int top, int width, int height) {
    w->setParent(parent);
    w->setGeometry(twips_to_px(left), twips_to_px(top), twips_to_px(width), twips_to_px(height));
    w->show();
    return w;
}

// A named group box on the page, placed in twips like every control inside it.
QGroupBox* frame(QWidget* page, const char* name, const char* title, int left, int top, int width,
                 int height) {
    auto* box = new QGroupBox(QString::fromLatin1(title), page);
    box->setObjectName(QString::fromLatin1(name));
    return place(box, page, left, top, width, height);
}

// Every label is 255 twips high; only its position and width vary.
QLabel* label(QWidget* parent, const char* text, int left, int top, int width) {
    return place(new QLabel(QString::fromLatin1(text), parent), parent, left, top, width, 255);
}

// Hooks the filter into the box's key presses: a key the filter swallows is set to 0, so the box
// never sees it.
void filter_keys(QWidget* box, KeyVerdict (*filter)(int)) {
    platform::KeyBridge::attach(box)->KeyPress = [filter](int& key) {
        if (filter(key) == KeyVerdict::Swallow) key = 0;
    };
}

} // namespace

// Builds the page once: chk_prio[19] is made further down, so a second call, or a window without
// page object[6], returns at once.
void frm_editor::create_config_page() {
    QWidget* page = object[6];
    if (!page || chk_prio[19]) return;
    const std::shared_ptr<bool>& live = editors_live_;
    // The height, in twips, of the text boxes, combos and buttons.
    constexpr int kRow = 330;

    // Each box made here is stored as txt_pri[index], so the handlers and the key filters below
    // find it by that index.
    auto text_box = [&](QWidget* parent, int index, int left, int top, int width) {
        auto* box = new QLineEdit(parent);
        box->setObjectName(element_name("txt_pri", index));
        txt_pri.set(index, place(box, parent, left, top, width, kRow));
        return box;
    };
    // Each check box is stored as chk_prio[index], and its click is passed on as
    // chk_prio_Click(index).
    auto check = [&](QWidget* parent, int index, const char* text, int left, int top, int width) {
        auto* box = new QCheckBox(QString::fromLatin1(text), parent);
        box->setObjectName(element_name("chk_prio", index));
        chk_prio.set(index, place(box, parent, left, top, width, 285));
        connect(box, &QCheckBox::clicked, this, [this, index] { chk_prio_Click(index); });
        return box;
    };

    // The priority channel.
    QGroupBox* priority = frame(page, "frm_pri", "Priority:", 120, 120, 4800, 1920);
    label(priority, "Frequency:", 120, 330, 1200);
    text_box(priority, 0, 1380, 300, 1400);
    label(priority, "Alpha Tag:", 120, 720, 1200);
    text_box(priority, 1, 1380, 690, 1400);
    label(priority, "Mode:", 120, 1110, 1200);
    // The mode and subtone combos are made elsewhere; if they are missing, only their labels
    // appear.
    if (cmb_primode) place(cmb_primode, priority, 1380, 1080, 1400, kRow);
    label(priority, "Subtone:", 120, 1500, 1200);
    if (cmb_prisub) place(cmb_prisub, priority, 1380, 1470, 1400, kRow);
    check(priority, 0, "Enabled", 3000, 300, 1700);
    check(priority, 1, "ATT", 3000, 630, 1700);
    check(priority, 2, "Delay", 3000, 960, 1700);
    check(priority, 3, "Is WX channel", 3000, 1290, 1700);
    if (cmb_primode)
        connect(cmb_primode, &QComboBox::activated, this, [this] { cmb_primode_Click(); });

    // Display, keyboard and the model's options.
    QGroupBox* display = frame(page, "frm_dis", "Display/Keyboard/Misc:", 120, 2160, 4800, 2640);
    label(display, "Time-Out:", 120, 330, 1200);
    text_box(display, 2, 1380, 300, 700);
    label(display, "S", 2140, 330, 200);
    label(display, "Conv. Delay:", 120, 720, 1200);
    text_box(display, 3, 1380, 690, 700);
    label(display, "Contrast:", 120, 1110, 1200);
    if (cmb_dis[0]) place(cmb_dis[0], display, 1380, 1080, 1000, kRow);
    label(display, "Dimmer:", 120, 1500, 1200);
    if (cmb_dis[1]) place(cmb_dis[1], display, 1380, 1470, 1000, kRow);
    check(display, 11, "Extended Frequencies", 2520, 300, 2160);
    check(display, 12, "Key Beep", 2520, 630, 2160);
    check(display, 13, "Key Lock", 2520, 960, 2160);
    check(display, 14, "Backlight", 2520, 1290, 2160);
    check(display, 15, "Battery Save", 2520, 1620, 2160);
    // The model option is shown only for model code 96; the box is still made and stored for every
    // model.
    check(display, 33, "DTS96 model", 2520, 1950, 2160)->setVisible(g_model_code == 96);

    // The opening message and its alignment pictures.
    QGroupBox* message = frame(page, "frm_oms", "Opening Message:", 5040, 120, 4200, 1920);
    // Default lines, written only into boxes that are still empty, so text already loaded into oms
    // is kept.
    static const char* const kDesigned[] = {"     Welcome", "Trunking Scanner", "     PSR300",
                                            "     Velk300"};
    // Boxes that already exist are reused and only moved into the frame.
    for (int i = 0; i <= 3; ++i) {
        QLineEdit* line = oms[i];
        if (!line) {
            line = new QLineEdit(message);
            line->setObjectName(element_name("oms", i));
            oms.set(i, line);
        }
        if (line->text().isEmpty()) line->setText(QString::fromLatin1(kDesigned[i]));
        place(line, message, 120, 300 + i * 390, 2700, kRow);
        filter_keys(line, textmodule::filter_tag_key);
    }
    // The letters of the three alignment buttons; their order matches index % 3 in
    // Picture14_Click: 0 centres, 1 trims, 2 pads to the right.
    static const char* const kAlign[] = {"C", "L", "R"};
    for (int i = 0; i <= 2; ++i) {
        QWidget* picture = Picture14[i];
        if (!picture) {
            auto* button = new QLabel(QString::fromLatin1(kAlign[i]), message);
            button->setAlignment(Qt::AlignCenter);
            button->setFrameShape(QFrame::Box);
            button->setObjectName(element_name("Picture14", i));
            picture = button;
            Picture14.set(i, picture);
        }
        // The buttons sit 390 twips apart, starting 3000 twips in.
        place(picture, message, 3000 + i * 390, 300, 330, 330);
        EventTap::on(picture, QEvent::MouseButtonRelease, live,
                     [this, i](QEvent*) { Picture14_Click(i); });
    }
    // The bank panels' alignment pictures, moved onto the shown bank's panel.
    for (int i = 3; i <= 5; ++i)
        if (QWidget* picture = Picture14[i]) {
            // A bank picture that is not itself a label gets a letter label as a child. The label
            // lets mouse events through, so the release still reaches the picture's tap.
            if (auto* shown = qobject_cast<QLabel*>(picture); !shown) {
                auto* button = new QLabel(QString::fromLatin1(kAlign[i - 3]), picture);
                button->setAlignment(Qt::AlignCenter);
                button->setFrameShape(QFrame::Box);
                button->setGeometry(0, 0, twips_to_px(330), twips_to_px(330));
                button->setAttribute(Qt::WA_TransparentForMouseEvents);
            }
            // Beside the bank type, inside the 4980-twip bank panel.
            picture->setGeometry(twips_to_px(3915 + (i - 3) * 350), twips_to_px(540),
                                 twips_to_px(330), twips_to_px(330));
            // Indices 3 to 5 align the name box of the bank shown in the settings view, not the
            // opening lines. For index 4 the letter is kAlign[1] and the left edge is 3915 + 350 =
            // 4265 twips.
            EventTap::on(picture, QEvent::MouseButtonRelease, live,
                         [this, i](QEvent*) { Picture14_Click(i); });
        }

    // The enabled banks.
    QGroupBox* general = frame(page, "frm_gen", "General Settings:", 5040, 2160, 4200, 1320);
    // Check boxes 19 to 28 are the ten banks, in two rows of five. For n = 7: left 120 + 2 * 780 =
    // 1680, top 270 + 330 = 600, caption "8".
    for (int n = 0; n < 10; ++n)
        check(general, 19 + n, QByteArray::number(n + 1).constData(), 120 + (n % 5) * 780,
              270 + (n / 5) * 330, 700);
    // Button 4 is "All On" at left 120; button 5 is "All Off" at left 1200. Both go to
    // Command5_Click with their index.
    for (int index : {4, 5}) {
        auto* button = new QPushButton(
            index == 4 ? QStringLiteral("All On") : QStringLiteral("All Off"), general);
        button->setObjectName(element_name("Command5", index));
        Command5.set(index, place(button, general, 120 + (index - 4) * 1080, 930, 960, kRow));
        connect(button, &QPushButton::clicked, this, [this, index] { Command5_Click(index); });
    }

    // The second priority channel.
    QGroupBox* second = frame(page, "frm_pri2", "Priority:", 5040, 3600, 4200, 1200);
    label(second, "Frequency:", 120, 330, 1200);
    text_box(second, 4, 1380, 300, 1200);
    label(second, "WX Channel:", 120, 720, 1200);
    // The WX combo is made here only when no other code made it first.
    if (!cmb_dis[2]) {
        auto* combo = new QComboBox(second);
        combo->setObjectName(element_name("cmb_dis", 2));
        cmb_dis.set(2, combo);
    }
    place(cmb_dis[2], second, 1380, 690, 1200, kRow);
    check(second, 4, "Enabled", 2760, 300, 1300);
    check(second, 5, "ATT", 2760, 600, 1300);
    check(second, 6, "Delay", 2760, 900, 1300);

    // Preset search ranges.
    QGroupBox* ranges = frame(page, "frm_src", "Preset Search Ranges:", 9360, 120, 4560, 4680);
    // Ten rows of start, end and step, each 390 twips below the last; row 9 sits at top 3810.
    for (int i = 0; i <= 9; ++i) {
        const int top = 300 + i * 390;
        auto* start = new QLineEdit(ranges);
        start->setObjectName(element_name("txt_start", i));
        txt_start.set(i, place(start, ranges, 120, top, 1300, kRow));
        auto* end = new QLineEdit(ranges);
        end->setObjectName(element_name("txt_end", i));
        txt_end.set(i, place(end, ranges, 1500, top, 1300, kRow));
        auto* step = new QComboBox(ranges);
        step->setObjectName(element_name("combo3", i));
        combo3.set(i, place(step, ranges, 2880, top, 1500, kRow));
        // Only the start and end boxes are filtered; the step combos are not.
        filter_keys(start, textmodule::filter_decimal_key);
        filter_keys(end, textmodule::filter_decimal_key);
    }
    // Clear empties the start and end boxes of all ten rows and leaves the step combos as they
    // are.
    Command3 =
        place(new QPushButton(QStringLiteral("Clear"), ranges), ranges, 120, 4260, 1200, kRow);
    Command3->setObjectName(QStringLiteral("Command3"));
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });

    // The priority boxes take the filter of what they hold.
    for (int i : {0, 4})
        filter_keys(txt_pri[i], textmodule::filter_decimal_key);
    filter_keys(txt_pri[1], textmodule::filter_tag_key);
    filter_keys(txt_pri[2], textmodule::filter_digit_key);

    // Wired only if List5 exists; a double-click empties the list.
    if (List5) connect(List5, &QListWidget::itemDoubleClicked, this, [this] { List5_DblClick(); });
}

// Refills the subtone list with the DCS choices when the mode reads "DCS", and with the CTCSS
// choices otherwise, including when the mode combo is missing.
void frm_editor::cmb_primode_Click() {
    const bool dcs = cmb_primode && cmb_primode->currentText() == QLatin1String("DCS");
    combos::fill_choice_list(cmb_prisub, dcs ? QStringLiteral("DCS") : QStringLiteral("CTCSS"), 0,
                             0, QString(), 0);
}

// Empties the range boxes only, skipping any that are missing.
void frm_editor::Command3_Click() {
    for (int i = 0; i <= 9; ++i) {
        if (QLineEdit* box = txt_start[i]) box->clear();
        if (QLineEdit* box = txt_end[i]) box->clear();
    }
}

// Every bank box is unchecked first, then all are checked for index 4; any other index leaves them
// all unchecked.
void frm_editor::Command5_Click(int index) {
    for (int i = 19; i <= 28; ++i)
        if (QCheckBox* box = chk_prio[i]) box->setChecked(false);
    if (index == 4)
        for (int i = 19; i <= 28; ++i)
            if (QCheckBox* box = chk_prio[i]) box->setChecked(true);
}

// Only the model box (33) does anything: checked sets g_variant_model96 to -1, unchecked or
// missing sets it to 0.
void frm_editor::chk_prio_Click(int index) {
    if (index != 33) return;
    const QCheckBox* box = chk_prio[33];
    g_variant_model96 = box && box->isChecked() ? -1 : 0;
}

// The alignment is index % 3. Indices 0 to 2 align all four opening lines; indices 3 to 5 align
// one bank name, and nothing happens while no settings view is current.
void frm_editor::Picture14_Click(int index) {
    auto align = [index](QLineEdit* box) {
        if (!box) return;
        QString text = box->text();
        switch (index % 3) {
        case 0:
            textmodule::center_text(text);
            break;
        case 1:
            text = text.trimmed();
            break;
        default:
            textmodule::pad_right_justify(text);
            break;
        }
        box->setText(text);
    };
    if (index <= 2) {
        for (int i = 0; i <= 3; ++i)
            align(oms[i]);
    } else if (g_current_settings_view >= 0) {
        align(txt_bname[g_current_settings_view]);
    }
}

void frm_editor::List5_DblClick() {
    if (List5) List5->clear();
}
