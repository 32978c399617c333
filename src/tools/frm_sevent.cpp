/*
 * Builds the fixed-size "Search Events:" dialog of ten search-range rows and copies the rows to
 * and from g_search_ranges. The constructor places every control in twips and wires each row's
 * three edit boxes to their key filters. It sends focus-out on the start and end boxes through
 * eventFilter, then calls Form_Load. Form_Load loads the preset table from src.txt (or from the
 * test file), fills the rows from g_search_ranges and lists the presets in each row's combo;
 * picking a preset copies its start, end and tag into that row. Ok tidies every row, writes the
 * rows back, and marks the document modified only when the search settings actually changed.
 * Cancel leaves the globals as they were.
 */
#include "tools/frm_sevent.h"

#include "core/column_sets.h"
#include "core/document_state.h"
#include "core/fixed_digits.h"
#include "core/frequency_normaliser.h"
#include "core/model_state.h"
#include "core/reference_tables.h"
#include "grid/key_filters.h"
#include "mainwindow/frm_editor.h"
#include "mainwindow/main_state.h"
#include "platform/colors.h"
#include "platform/dialogs.h"
#include "platform/key_codes.h"
#include "platform/numbers.h"
#include "platform/twips.h"
#include "tools/search_settings_snapshot.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

using platform::twips_to_px;

namespace {

constexpr int kRows = 10;
// While empty, Form_Load reads the normal src.txt. The path persists for the rest of the process,
// so every later window reads the test file until the path is set back to empty.
QString g_preset_file_for_tests;

// Takes left, top, width and height in twips and converts each one separately to pixels.
void sevent_place(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(twips_to_px(left), twips_to_px(top), twips_to_px(width), twips_to_px(height));
}

void colour_button(QPushButton* button, int r, int g, int b) {
    button->setStyleSheet(
        QStringLiteral("QPushButton { background: rgb(%1, %2, %3); }").arg(r).arg(g).arg(b));
}

// The row's start or end as the number it reads (0 for an empty or
// non-numeric text), in three-integer-digit form.
QString tidy_value(const QString& text) {
    QString plain = platform::num_text(platform::val(text));
    return algmeen::format_fixed_digits(plain, 7, 4);
}

// A frequency above 0 onto the model's bands and channel grid; 0 stays.
QString normalised_when_set(const QString& text) {
    // A value at or below zero, which includes empty or non-numeric text because val gives 0 for
    // it, is returned exactly as typed.
    if (platform::val(text) <= 0) return text;
    QString work = text;
    return algmeen::normalize_frequency(work);
}

} // namespace

// The dialog lives on the stack and is destroyed when show_modal returns.
int frm_sevent::show_window() {
    frm_sevent window(g_main_form);
    return platform::show_modal(&window);
}

void frm_sevent::set_preset_file_for_tests(const QString& path) {
    g_preset_file_for_tests = path;
}

frm_sevent::frm_sevent(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frm_sevent"));
    setWindowTitle(QStringLiteral("Search Events:"));
    // With CustomizeWindowHint and only the title hint, the title bar has no close, minimise or
    // maximise buttons, so Ok and Cancel are the visible ways out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setAutoFillBackground(true);
    setFixedSize(twips_to_px(9390), twips_to_px(4710));

    const std::pair<int, const char*> headings[] = {
        {480, "Start:"}, {1680, "End:"}, {2880, "Alpha Tag:"}, {5040, "Preset Search Ranges:"}};
    for (const auto& [left, caption] : headings)
        sevent_place(new QLabel(QLatin1String(caption), this), left, 40, 2400, 240);

    // Row r sits at 300 + 360·r twips; row 9 starts at 3540 and its boxes end at 3855, just above
    // the note at 3990.
    for (int row = 0; row < kRows; ++row) {
        const int top = 300 + row * 360;
        auto* number = new QLabel(this);
        number->setObjectName(QStringLiteral("lbl_row(%1)").arg(row));
        sevent_place(number, 120, top + 30, 330, 255);
        lbl_row.set(row, number);
        const std::pair<ControlArray<QLineEdit>*, const char*> boxes[] = {
            {&Text1, "Text1"}, {&Text2, "Text2"}, {&Text3, "Text3"}};
        // The boxes start at 480, 1680 and 2880, under their headings. The tag box is 1935 wide
        // and ends at 4815, left of the divider at 4920.
        for (int i = 0; i <= 2; ++i) {
            auto* box = new QLineEdit(this);
            box->setObjectName(
                QStringLiteral("%1(%2)").arg(QLatin1String(boxes[i].second)).arg(row));
            sevent_place(box, 480 + i * 1200, top, i == 2 ? 1935 : 1095, 315);
            boxes[i].first->set(row, box);
            auto* keys = platform::KeyBridge::attach(box);
            // Capturing row and i lets one handler route each key to the right KeyPress method
            // together with its row. Those methods set the key to 0 when their filter returns
            // Swallow.
            keys->KeyPress = [this, row, i](int& key) {
                if (i == 0)
                    Text1_KeyPress(row, key);
                else if (i == 1)
                    Text2_KeyPress(row, key);
                else
                    Text3_KeyPress(row, key);
            };
        }
        // Start and end take at most 9 characters. Only row 0 limits its tag to 16; the tags of
        // the other rows keep QLineEdit's default limit, and Ok cuts every tag to g_tag_len
        // anyway.
        Text1[row]->setMaxLength(9);
        Text2[row]->setMaxLength(9);
        if (row == 0) Text3[row]->setMaxLength(16);
        // Only the start and end boxes get the filter, so only frequencies are normalised on
        // focus-out; the tags are not.
        Text1[row]->installEventFilter(this);
        Text2[row]->installEventFilter(this);
        auto* presets = new QComboBox(this);
        presets->setObjectName(QStringLiteral("Combo3(%1)").arg(row));
        presets->setEditable(false);
        sevent_place(presets, 5040, top, 4215, 315);
        // activated fires only on a user choice, so the setCurrentIndex(-1) in Form_Load does not
        // reach Combo3_Click.
        connect(presets, &QComboBox::activated, this, [this, row](int) { Combo3_Click(row); });
        Combo3.set(row, presets);
    }
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::VLine);
    sevent_place(line, 4920, 300, 60, 3600);

    lbl_note = new QLabel(QStringLiteral("Preset Search ranges are stored in src.txt file.    You "
                                         "can edit src.txt in Notepad and add your personal preset "
                                         "ranges."),
                          this);
    lbl_note->setObjectName(QStringLiteral("lbl_note"));
    lbl_note->setWordWrap(true);
    QPalette blue = lbl_note->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    lbl_note->setPalette(blue);
    sevent_place(lbl_note, 120, 3990, 6600, 600);

    Command2 = new QPushButton(QStringLiteral("Cancel"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    colour_button(Command2, 255, 192, 192);
    sevent_place(Command2, 6960, 4080, 1095, 375);
    Command1 = new QPushButton(QStringLiteral("Ok"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    colour_button(Command1, 192, 255, 192);
    sevent_place(Command1, 8160, 4080, 1095, 375);
    Command6 = new QPushButton(QStringLiteral("Clear"), this);
    Command6->setObjectName(QStringLiteral("Command6"));
    Command3 = new QPushButton(this);
    Command3->setObjectName(QStringLiteral("Command3"));
    // With autoDefault off, pressing Enter in an edit box does not press Ok or Cancel. The hidden
    // Command3 (tidy) and Command6 (clear) stay wired.
    for (QPushButton* b : {Command1, Command2, Command3, Command6})
        b->setAutoDefault(false);
    Command3->hide();
    Command6->hide();
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });

    Form_Load();
}

frm_sevent::~frm_sevent() = default;

void frm_sevent::Form_Load() {
    // Centres the dialog on the primary screen; with no screen the position is left alone.
    if (const QScreen* s = QGuiApplication::primaryScreen())
        move(s->geometry().center() - rect().center());
    if (g_preset_file_for_tests.isEmpty())
        tabel::load_src_file();
    else
        tabel::load_src_file_from(g_preset_file_for_tests);
    // Column 0 of g_search_ranges holds the starts, column 1 the ends and column 2 the tags,
    // indexed 0 to 9 by row.
    for (int row = 0; row < kRows; ++row) {
        const auto i = static_cast<std::size_t>(row);
        lbl_row[row]->setText(QString::number(row + 1));
        Text1[row]->setText(g_search_ranges[0][i]);
        Text2[row]->setText(g_search_ranges[1][i]);
        Text3[row]->setText(g_search_ranges[2][i]);
        QComboBox* presets = Combo3[row];
        presets->clear();
        // Each item remembers its preset: a preset without a start is left
        // out, so item and preset numbers differ.
        for (int j = 1; j <= 200; ++j) {
            const auto k = static_cast<std::size_t>(j);
            // Presets are numbered 1 to 200. For example, if preset 3 has no start, preset 4
            // becomes the third item and carries the data 4.
            if (platform::val(g_search_presets[0][k]) <= 0) continue;
            presets->addItem(g_search_presets[0][k] + QStringLiteral(" - ") +
                                 g_search_presets[1][k] + QStringLiteral(" - ") +
                                 g_search_presets[2][k],
                             j);
        }
        // With no item shown, a row keeps its stored range until the user picks a preset.
        presets->setCurrentIndex(-1);
    }
}

void frm_sevent::Combo3_Click(int row) {
    const QComboBox* presets = Combo3[row];
    if (!presets || presets->currentIndex() < 0) return;
    // The item's data is the preset number, not its position in the combo. Start and end are
    // copied as stored and only the tag is cut to g_tag_len; setText raises no focus-out, so these
    // values are normalised only when Ok tidies them.
    const int j = presets->currentData().toInt();
    if (j < 1 || j > 200) return;
    const auto k = static_cast<std::size_t>(j);
    Text1[row]->setText(g_search_presets[0][k]);
    Text2[row]->setText(g_search_presets[1][k]);
    Text3[row]->setText(g_search_presets[2][k].left(g_tag_len));
}

void frm_sevent::Text1_KeyPress(int, int& key_ascii) {
    // The row index is unused; every start box shares one decimal filter.
    if (textmodule::filter_decimal_key(key_ascii) == KeyVerdict::Swallow) key_ascii = 0;
}

void frm_sevent::Text2_KeyPress(int, int& key_ascii) {
    if (textmodule::filter_decimal_key(key_ascii) == KeyVerdict::Swallow) key_ascii = 0;
}

void frm_sevent::Text3_KeyPress(int, int& key_ascii) {
    if (textmodule::filter_tag_key(key_ascii) == KeyVerdict::Swallow) key_ascii = 0;
}

void frm_sevent::Text1_LostFocus(int row) {
    // Replaces the box text with the model's normalised frequency each time the box loses focus.
    QString text = Text1[row]->text();
    Text1[row]->setText(algmeen::normalize_frequency(text));
}

void frm_sevent::Text2_LostFocus(int row) {
    QString text = Text2[row]->text();
    Text2[row]->setText(algmeen::normalize_frequency(text));
}

// Each start and end is reduced to the number it reads. If either side is 0, both become 0, so a
// half-filled row is cleared: start "851.0125" with an empty end gives end 0, and then start 0 as
// well. Both sides are then formatted by tidy_value.
void frm_sevent::tidy_ranges() {
    for (int row = 0; row < kRows; ++row) {
        QString start = platform::num_text(platform::val(Text1[row]->text()));
        QString end = platform::num_text(platform::val(Text2[row]->text()));
        if (platform::val(start) == 0) end = QStringLiteral("0");
        if (platform::val(end) == 0) start = QStringLiteral("0");
        Text1[row]->setText(tidy_value(start));
        Text2[row]->setText(tidy_value(end));
    }
}

void frm_sevent::Command1_Click() {
    // Tidying first means the values written back are already in fixed-digit form.
    tidy_ranges();
    // The ranges live in the data file: a change must reach the save
    // question when the program closes.
    const QStringList before = search_settings::snapshot();
    for (int row = 0; row < kRows; ++row) {
        const auto i = static_cast<std::size_t>(row);
        g_search_ranges[0][i] = normalised_when_set(Text1[row]->text());
        g_search_ranges[1][i] = normalised_when_set(Text2[row]->text());
        g_search_ranges[2][i] = Text3[row]->text().left(g_tag_len);
    }
    // Equal snapshots leave g_doc_modified as it was; the flag is never cleared here.
    if (search_settings::snapshot() != before) g_doc_modified = 1;
    accept();
}

void frm_sevent::Command2_Click() {
    reject();
}

// Runs the same tidying as Ok but writes nothing back to the globals.
void frm_sevent::Command3_Click() {
    tidy_ranges();
}

// Clears the start and end boxes only; the tags and g_search_ranges keep their values until Ok.
void frm_sevent::Command6_Click() {
    for (int row = 0; row < kRows; ++row) {
        Text1[row]->clear();
        Text2[row]->clear();
    }
}

// Only FocusOut is acted on, matched against each row's start and end boxes. Every event is then
// handed to QDialog::eventFilter, whose result is returned.
bool frm_sevent::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::FocusOut)
        for (int row = 0; row < kRows; ++row) {
            if (watched == Text1[row]) Text1_LostFocus(row);
            if (watched == Text2[row]) Text2_LostFocus(row);
        }
    return QDialog::eventFilter(watched, e);
}
