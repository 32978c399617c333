/*
 * Fills a span of channels in the bank grids with rising frequencies, alpha tags, a tone and the
 * values of mode and switch columns, from a modal dialog. The constructor builds and wires the
 * controls, then calls Form_Load. Form_Load derives the channel span from the current bank grid's
 * selection and shows only the options whose columns the model's grid has. Apply and Ok both run
 * fill(). fill() maps each channel number to a bank and row through easy_fill::channel_position
 * and writes each cell through write_cell. Ok also closes the dialog, and any edit re-enables
 * Apply after a fill has disabled it.
 */
#include "tools/frm_efill.h"

#include "core/combos_fill.h"
#include "core/frequency_normaliser.h"
#include "core/model_state.h"
#include "core/tone_tables.h"
#include "grid/grid_host.h"
#include "grid/grid_primitives.h"
#include "grid/key_filters.h"
#include "mainwindow/frm_editor.h"
#include "mainwindow/main_state.h"
#include "platform/dialogs.h"
#include "platform/flex_grid.h"
#include "platform/key_codes.h"
#include "platform/numbers.h"
#include "tools/easy_fill.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>

namespace {

KeyVerdict (*const kDigitFilter)(int) = textmodule::filter_digit_key;

// A Swallow verdict turns the key code into 0; any other verdict leaves the key as typed.
void filter_keys(QLineEdit* box, KeyVerdict (*filter)(int)) {
    platform::KeyBridge* keys = platform::KeyBridge::attach(box);
    keys->KeyPress = [filter](int& key) {
        if (filter(key) == KeyVerdict::Swallow) key = 0;
    };
}

// Yields null when there is no grid host, so every caller must test the result.
FlexGrid* efill_bank_grid(int bank) {
    return g_grid_host ? g_grid_host->convgrid[bank] : nullptr;
}

// A column of the model's channel grid by caption; 0 when it has none.
int column(const QString& caption) {
    // An empty caption gives -1, and any result outside 1..998 becomes 0, so a missing column and
    // the numbering column 0 both read as "no column". Positions come from bank 0's grid and are
    // used for every bank.
    const int c = caption.isEmpty() ? -1 : gridedit::g_get_colnum(efill_bank_grid(0), caption);
    return c >= 1 && c <= 998 ? c : 0;
}

// Ignores column 0 and below, and skips channels whose bank grid is missing or too short. A span
// that runs past the grids therefore ends quietly instead of failing.
void write_cell(int channel, int col, const QString& text) {
    if (col <= 0) return;
    const easy_fill::Position p = easy_fill::channel_position(channel);
    FlexGrid* grid = efill_bank_grid(p.bank);
    if (!grid || p.row >= grid->Rows() || col >= grid->Cols()) return;
    grid->setTextMatrix(p.row, col, text);
}

} // namespace

// The dialog lives on the stack, so it is destroyed when the modal run returns that result.
int frm_efill::show_window() {
    frm_efill window(g_main_form);
    return platform::show_modal(&window);
}

frm_efill::frm_efill(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frm_efill"));
    setWindowTitle(QStringLiteral("Easy Fill Current Bank:"));
    auto* layout = new QVBoxLayout(this);

    auto* range = new QGroupBox(QStringLiteral("Select Channel Range:"), this);
    auto* range_layout = new QHBoxLayout(range);
    Text1 = new QLineEdit(QStringLiteral("1"), range);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setMaxLength(4);
    Text2 = new QLineEdit(QStringLiteral("100"), range);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setMaxLength(4);
    Command2 = new QPushButton(QStringLiteral("Default"), range);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command7 = new QPushButton(QStringLiteral("All Channels"), range);
    Command7->setObjectName(QStringLiteral("Command7"));
    range_layout->addWidget(new QLabel(QStringLiteral("From channel:"), range));
    range_layout->addWidget(Text1);
    range_layout->addWidget(new QLabel(QStringLiteral("To channel:"), range));
    range_layout->addWidget(Text2);
    range_layout->addWidget(Command2);
    range_layout->addWidget(Command7);
    layout->addWidget(range);

    auto* fields = new QGroupBox(QStringLiteral("Fill Range With:"), this);
    auto* grid = new QGridLayout(fields);
    // Each checkbox is stored in ef under the index given. Clicking it re-enables Apply, and the
    // same holds for add_combo's combos in ec.
    auto add_check = [&](int i, const char* caption) {
        auto* box = new QCheckBox(QLatin1String(caption), fields);
        box->setObjectName(QStringLiteral("ef(%1)").arg(i));
        connect(box, &QCheckBox::clicked, this, [this] { enable_apply(); });
        ef.set(i, box);
        return box;
    };
    auto add_combo = [&](int i) {
        auto* combo = new QComboBox(fields);
        combo->setObjectName(QStringLiteral("ec(%1)").arg(i));
        connect(combo, &QComboBox::activated, this, [this] { enable_apply(); });
        ec.set(i, combo);
        return combo;
    };
    int row = 0;
    grid->addWidget(add_check(1, "Frequency:"), row, 0);
    grid->addWidget(new QLabel(QStringLiteral("Start:"), fields), row, 1);
    Text6 = new QLineEdit(QStringLiteral("406.0000"), fields);
    Text6->setObjectName(QStringLiteral("Text6"));
    Text6->setMaxLength(10);
    Text6->installEventFilter(this);
    grid->addWidget(Text6, row, 2);
    grid->addWidget(new QLabel(QStringLiteral("MHz"), fields), row, 3);
    ++row;
    grid->addWidget(new QLabel(QStringLiteral("Step:"), fields), row, 1);
    Combo3 = new QComboBox(fields);
    Combo3->setObjectName(QStringLiteral("Combo3"));
    grid->addWidget(Combo3, row, 2);
    grid->addWidget(new QLabel(QStringLiteral("kHz"), fields), row, 3);
    ++row;
    Check3 = new QCheckBox(QStringLiteral("Stop:"), fields);
    Check3->setObjectName(QStringLiteral("Check3"));
    grid->addWidget(Check3, row, 1);
    Text4 = new QLineEdit(fields);
    Text4->setObjectName(QStringLiteral("Text4"));
    grid->addWidget(Text4, row, 2);
    grid->addWidget(new QLabel(QStringLiteral("MHz"), fields), row, 3);
    ++row;
    grid->addWidget(add_check(2, "Alpha Tag:"), row, 0);
    Text3 = new QLineEdit(fields);
    Text3->setObjectName(QStringLiteral("Text3"));
    grid->addWidget(Text3, row, 2);
    Label7 = new QLabel(QStringLiteral("0"), fields);
    Label7->setObjectName(QStringLiteral("Label7"));
    Label7->setToolTip(QStringLiteral("number of characters"));
    grid->addWidget(Label7, row, 3);
    ++row;
    check3d1 = new QCheckBox(QStringLiteral("Fill Series"), fields);
    check3d1->setObjectName(QStringLiteral("check3d1"));
    Check2 = new QCheckBox(QStringLiteral("Use Frequency As Tag"), fields);
    Check2->setObjectName(QStringLiteral("Check2"));
    grid->addWidget(check3d1, row, 1);
    grid->addWidget(Check2, row, 2);
    ++row;
    grid->addWidget(add_check(11, "Mode:"), row, 0);
    grid->addWidget(add_combo(11), row, 2);
    ++row;
    grid->addWidget(add_check(8, "PL/DPL:"), row, 0);
    ctc = new QComboBox(fields);
    ctc->setObjectName(QStringLiteral("ctc"));
    grid->addWidget(ctc, row, 2);
    Check1 = new QCheckBox(QStringLiteral("Auto Increase"), fields);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setToolTip(QStringLiteral("Auto Increase Tone Setting"));
    grid->addWidget(Check1, row, 3);
    // Each entry gets its own row, with a checkbox and a combo sharing the same index, in the
    // order listed.
    const struct {
        int index;
        const char* caption;
    } switches[] = {
        {3, "Delay On"}, {6, "Delay Time"}, {4, "LockOut"}, {0, "Attenuator"}, {5, "RF Amplifier"}};
    for (const auto& s : switches) {
        ++row;
        grid->addWidget(add_check(s.index, s.caption), row, 0);
        grid->addWidget(add_combo(s.index), row, 2);
    }
    layout->addWidget(fields);

    auto* info = new QGroupBox(QStringLiteral("Info:"), this);
    auto* info_layout = new QVBoxLayout(info);
    auto* text = new QLabel(
        QStringLiteral("Example: Start = 88.00 and step = 100 kHz will fill the bank with 88.00 - "
                       "88.10 - 88.20 - 88.30 etc.") +
            QStringLiteral(" With Easy Fill you can setup a bank with ascending frequencies. "
                           "Enter a start frequency and a step and Velk will calculate all "
                           "remaining frequencies."),
        info);
    text->setWordWrap(true);
    info_layout->addWidget(text);
    layout->addWidget(info);

    auto* buttons = new QHBoxLayout;
    Command5 = new QPushButton(QStringLiteral("Apply"), this);
    Command5->setObjectName(QStringLiteral("Command5"));
    Command3 = new QPushButton(QStringLiteral("Cancel"), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command4 = new QPushButton(QStringLiteral("Ok"), this);
    Command4->setObjectName(QStringLiteral("Command4"));
    // Without this, Enter in a line edit would press an auto-default button, for instance Apply or
    // All Channels.
    for (QPushButton* b : {Command5, Command3, Command4, Command2, Command7})
        b->setAutoDefault(false);
    buttons->addWidget(Command5);
    buttons->addWidget(Command3);
    buttons->addWidget(Command4);
    layout->addLayout(buttons);

    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command7, &QPushButton::clicked, this, [this] { Command7_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Check2, &QCheckBox::clicked, this, [this] { Check2_Click(); });
    connect(Text3, &QLineEdit::textChanged, this, [this] { Text3_Change(); });
    connect(Text1, &QLineEdit::textChanged, this, [this] { enable_apply(); });
    connect(Text2, &QLineEdit::textChanged, this, [this] { enable_apply(); });
    filter_keys(Text1, kDigitFilter);
    filter_keys(Text2, kDigitFilter);
    filter_keys(Text6, textmodule::filter_decimal_key);
    filter_keys(Text4, textmodule::filter_decimal_key);
    filter_keys(Text3, textmodule::filter_tag_key);

    // Runs last, because it fills and hides controls made above.
    Form_Load();
}

frm_efill::~frm_efill() = default;

void frm_efill::Form_Load() {
    // Allows one character more than g_tag_len. fill() still cuts written tags to g_tag_len.
    Text3->setMaxLength(g_tag_len + 1);
    const int base = g_channel_number_base;
    const int cpb = g_channels_per_bank;
    const int bank = g_current_bank;
    int from = base;
    int to = base;
    // Row 0 is the header, so grid row 1 is the first channel, numbered base.
    if (FlexGrid* grid = efill_bank_grid(bank)) {
        from = base + grid->Row() - 1;
        to = base + grid->RowSel() - 1;
    }
    // Example with base 1, 50 channels per bank, numbering 1, bank 2 and only row 3 selected: from
    // and to become 3 + 100 = 103. Because they are equal, the span widens to the whole bank, 101
    // to 150.
    const int shift = g_channel_numbering == 1   ? bank * cpb
                      : g_channel_numbering == 2 ? bank * 100
                                                 : 0;
    from += shift;
    to += shift;
    if (from == to) {
        from = base + shift;
        to = from + cpb - 1;
    }
    Text1->setText(QString::number(from));
    Text2->setText(QString::number(to));

    // Models without tags hide the tag checkbox, the tag box, its counter and both tag options.
    if (!g_has_channel_tags)
        for (QWidget* w : std::initializer_list<QWidget*>{ef[2], Text3, Label7, check3d1, Check2})
            w->hide();
    // Each option is visible only when the grid has its column, so hidden options can never be
    // ticked.
    auto show_for = [](std::initializer_list<QWidget*> widgets, const QString& caption) {
        const bool shown = column(caption) > 0;
        for (QWidget* w : widgets)
            w->setVisible(shown);
    };
    show_for({ef[3], ec[3]}, QStringLiteral("Delay"));
    show_for({ef[6], ec[6]}, QStringLiteral("Delay Time"));
    show_for({ef[11], ec[11]}, QStringLiteral("Mode"));
    show_for({ef[5], ec[5]}, QStringLiteral("RF Amplifier"));
    show_for({ef[0], ec[0]}, QStringLiteral("Attenuator"));
    show_for({ef[8], ctc, Check1}, g_col_tone);
    // Sets the caption of the lockout option. "Skip" wins over "Select" when both columns exist,
    // and model 245 overrides both.
    if (column(QStringLiteral("Select")) > 0) ef[4]->setText(QStringLiteral("Select"));
    if (column(QStringLiteral("Skip")) > 0) ef[4]->setText(QStringLiteral("Skip"));
    if (g_model_code == 245) ef[4]->setText(QStringLiteral("Avoid:"));

    QStringList steps;
    int preselect = 0;
    // The preselected step is "15.0" for models 1005 and 1006, and "10.0" for 1031 and for all
    // other models.
    if (g_model_code == 1005 || g_model_code == 1006) {
        steps = {"5.0",  "6.25", "8.33", "9.00", "10.0", "12.5",
                 "15.0", "20.0", "25.0", "30.0", "50.0", "100.0"};
        preselect = 6;
    } else if (g_model_code == 1031) {
        steps = {"5.0",  "6.25", "8.33", "10.0",  "12.5",  "15.0", "20.0",
                 "25.0", "30.0", "50.0", "100.0", "125.0", "200.0"};
        preselect = 3;
    } else {
        steps = {"2.5",  "3.125", "5.0",  "6.25", "7.5",  "8.33", "10.0",
                 "12.5", "15.0",  "20.0", "25.0", "30.0", "50.0", "100.0"};
        preselect = 6;
    }
    Combo3->addItems(steps);
    Combo3->setCurrentIndex(preselect);
    for (int i : {0, 3, 5}) {
        ec[i]->addItems({QStringLiteral("On"), QStringLiteral("Off")});
        ec[i]->setCurrentIndex(0);
    }
    if (g_model_code == 1031)
        ec[4]->addItems({QStringLiteral("Off"), QStringLiteral("Skip"), QStringLiteral("PSkip")});
    else
        ec[4]->addItems({QStringLiteral("On"), QStringLiteral("Off")});
    ec[4]->setCurrentIndex(0);
    ec[6]->addItems({"-10", "-5", "0", "1", "2", "3", "4", "5"});
    // With no entry selected, Delay Time writes an empty text unless the user picks one.
    ec[6]->setCurrentIndex(-1);
    combos::fill_choice_list(ec[11], QStringLiteral("Mode"), 0, 100, QString(), 0);
    // "Search" takes index 0, so the 50 CTCSS tones take indexes 1–50 and the 112 DCS codes take
    // 51–162. Index 0 of both tables is skipped.
    ctc->addItem(QStringLiteral("Search"));
    for (int i = 1; i <= 50; ++i)
        ctc->addItem(g_ctcss_tones[static_cast<std::size_t>(i)]);
    for (int i = 1; i <= 112; ++i)
        ctc->addItem(g_dcs_codes[static_cast<std::size_t>(i)]);
    ctc->setCurrentIndex(0);
}

void frm_efill::enable_apply() {
    Command5->setEnabled(true);
}

void frm_efill::Command7_Click() {
    Text1->setText(QString::number(g_channel_number_base));
    Text2->setText(QString::number(easy_fill::last_channel()));
}

// Numbering 0 resets the span to the first bank's span, and numbering 1 to the current bank's
// span. Any other numbering leaves both boxes unchanged.
void frm_efill::Command2_Click() {
    const int base = g_channel_number_base;
    const int cpb = g_channels_per_bank;
    if (g_channel_numbering == 0) {
        Text1->setText(QString::number(base));
        Text2->setText(QString::number(cpb + base - 1));
    } else if (g_channel_numbering == 1) {
        const int from = base + g_current_bank * cpb;
        Text1->setText(QString::number(from));
        Text2->setText(QString::number(from + cpb - 1));
    }
}

// Reformats the start frequency as soon as the box loses focus, through the event filter below.
void frm_efill::Text6_LostFocus() {
    QString text = Text6->text();
    Text6->setText(algmeen::normalize_frequency(text));
}

// Typed tags are off while frequency tags are chosen.
void frm_efill::Check2_Click() {
    Text3->setEnabled(true);
    if (Check2->isChecked()) Text3->setEnabled(false);
    enable_apply();
}

void frm_efill::Text3_Change() {
    Label7->setText(QString::number(Text3->text().size()));
}

void frm_efill::Command5_Click() {
    fill();
}

// A failed fill keeps the dialog open, so the user can correct the start frequency.
void frm_efill::Command4_Click() {
    if (!fill()) return;
    g_doc_modified = 1;
    accept();
}

void frm_efill::Command3_Click() {
    reject();
}

// Esc returns before QDialog::keyPressEvent, so it never rejects the dialog. It only resets the
// span to all channels.
void frm_efill::keyPressEvent(QKeyEvent* e) {
    // "All Channels" is the window's cancel button: Esc presses it.
    if (e->key() == Qt::Key_Escape) {
        Command7->click();
        return;
    }
    QDialog::keyPressEvent(e);
}

// The focus event is passed on after the box has been reformatted, so focus handling is unchanged.
bool frm_efill::eventFilter(QObject* watched, QEvent* e) {
    if (watched == Text6 && e->type() == QEvent::FocusOut) Text6_LostFocus();
    return QDialog::eventFilter(watched, e);
}

bool frm_efill::fill() {
    const bool frequencies = ef[1]->isChecked();
    QString start = Text6->text();
    const QString normalised = algmeen::normalize_frequency(start);
    // An empty or unreadable start would write 0000.00000 over the range.
    if (frequencies && normalised.isEmpty()) {
        platform::msgbox(QStringLiteral("Please enter a valid start frequency."),
                         platform::kMsgExclamation);
        return false;
    }
    // The document is marked modified even on Apply, before any cell has been written.
    g_doc_modified = 1;

    const easy_fill::Range range = easy_fill::show_channel_range(Text1, Text2);
    Text6->setText(normalised);
    // A stop of zero or an unreadable stop unticks Stop, so the frequency fill is then limited
    // only by the span.
    if (platform::val(Text4->text()) > 0) {
        QString stop = Text4->text();
        Text4->setText(algmeen::normalize_frequency(stop));
    } else {
        Check3->setChecked(false);
    }
    // Apply stays disabled until a checkbox, combo, tag option or span box is changed.
    Command5->setEnabled(false);

    const bool frequency_tags = Check2->isChecked();
    if (frequencies) {
        // Frequencies are scaled by 100000, so 88.00 MHz becomes 8,800,000. The stop value uses
        // the same scale and is compared with each frequency before that frequency is written.
        double f = platform::val(Text6->text()) * 100000.0;
        const double step = easy_fill::step_units(Combo3->currentText());
        const double stop = platform::val(Text4->text()) * 100000.0;
        for (int c = range.from; c <= range.to; ++c) {
            // Once a frequency passes the stop value, this channel and all later channels in the
            // span keep their old frequency.
            if (Check3->isChecked() && f > stop) break;
            const QString text = easy_fill::frequency_text(f);
            write_cell(c, 1, text);
            // Unticking the tag option keeps the typed-tag fill below from running as well.
            if (frequency_tags) {
                ef[2]->setChecked(false);
                QString tag = text + QStringLiteral(" MHz");
                // 88.00 MHz (8,800,000) gives the tag 8800 on models 1005 and 1006 and 880000 on
                // model 1020. Other models use the frequency text followed by " MHz".
                if (g_model_code == 1005 || g_model_code == 1006)
                    tag = QString::number(f / 1000.0, 'g', 15);
                else if (g_model_code == 1020)
                    tag = QString::number(f / 10.0, 'g', 15);
                write_cell(c, 2, tag);
            }
            f += step;
        }
    }
    // A series tag gets the channel's offset from the start of the span (0, 1, 2, …). A plain tag
    // is cut to g_tag_len.
    if (ef[2]->isChecked() && !frequency_tags) {
        const QString tag = Text3->text();
        for (int c = range.from; c <= range.to; ++c)
            write_cell(
                c, 2,
                check3d1->isChecked()
                    ? easy_fill::series_tag(tag, static_cast<long long>(c) - range.from, g_tag_len)
                    : tag.left(g_tag_len));
    }
    const int tone_col = column(g_col_tone);
    const int mode_col = column(QStringLiteral("Mode"));
    // Without Auto Increase, every channel gets the shown tone. With it, channels walk down the
    // list one entry at a time from the current index, for example from the 50th CTCSS tone on to
    // the first DCS code, and become empty past the last entry. Auto Increase writes nothing when
    // the grid has no Mode column.
    if (ef[8]->isChecked() && tone_col > 0) {
        int k = 0;
        for (int c = range.from; c <= range.to; ++c) {
            if (!Check1->isChecked()) {
                write_cell(c, tone_col, ctc->currentText());
            } else if (mode_col > 0) {
                const int at = ctc->currentIndex() + k;
                write_cell(c, tone_col, at < ctc->count() ? ctc->itemText(at) : QString());
                ++k;
            }
        }
    }
    // A missing column (0) makes the whole fill of that column a no-op.
    auto fill_column = [&](int col, const QString& value) {
        if (col <= 0) return;
        for (int c = range.from; c <= range.to; ++c)
            write_cell(c, col, value);
    };
    if (ef[11]->isChecked()) fill_column(mode_col, ec[11]->currentText());
    if (ef[0]->isChecked()) {
        QString value = ec[0]->currentText();
        // This model's attenuator column holds levels, not On and Off.
        if (g_model_code == 101)
            value =
                value == QLatin1String("On") ? QStringLiteral("-10 dB") : QStringLiteral("0 dB");
        fill_column(column(QStringLiteral("Attenuator")), value);
    }
    if (ef[5]->isChecked())
        fill_column(column(QStringLiteral("RF Amplifier")), ec[5]->currentText());
    if (ef[6]->isChecked()) fill_column(column(QStringLiteral("Delay Time")), ec[6]->currentText());
    if (ef[3]->isChecked()) fill_column(column(QStringLiteral("Delay")), ec[3]->currentText());
    // The lockout value goes to the model's lockout column and also to a "Select" column if the
    // grid has one.
    if (ef[4]->isChecked()) {
        const QString lockout = g_model_code == 245    ? QStringLiteral("Avoid")
                                : g_model_code == 1031 ? QStringLiteral("Skip")
                                : g_model_code == 101  ? g_col_lockout
                                                       : QStringLiteral("LockOut");
        fill_column(column(lockout), ec[4]->currentText());
        fill_column(column(QStringLiteral("Select")), ec[4]->currentText());
    }
    // Returns true even when no option was ticked and nothing was written.
    return true;
}
