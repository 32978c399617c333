// The in-place editors of the bank grids driven through real key and mouse
// events: typing on a cell, the text box's keys, double-click and F2, the
// value combo, the tone combo and the set bar.

#include "cell_editor_fixture.h"

#include "core/choice_lists.h"
#include "core/column_hints.h"
#include "core/combos_fill.h"
#include "grid/grid_central.h"
#include "platform/status_bar.h"
#include "support/scripted_dialogs.h"

#include <QLabel>
#include <QRadioButton>

namespace {

const QString kFreq = QStringLiteral("Frequency");
const QString kOld = QStringLiteral("145.00000");

// A script of keys: plain characters, or <Enter>, <Esc>, <Up>, <Down>, <Tab>,
// <Back>, <F2>.
void play(const QString& script) {
    static const struct {
        const char* name;
        Qt::Key key;
    } kNamed[] = {{"<Enter>", Qt::Key_Return}, {"<Esc>", Qt::Key_Escape},
                  {"<Up>", Qt::Key_Up},        {"<Down>", Qt::Key_Down},
                  {"<Tab>", Qt::Key_Tab},      {"<Back>", Qt::Key_Backspace},
                  {"<F2>", Qt::Key_F2}};
    for (int i = 0; i < script.size();) {
        bool named = false;
        for (const auto& n : kNamed) {
            const QString name = QString::fromLatin1(n.name);
            if (script.mid(i, name.size()) == name) {
                QTest::keyClick(QApplication::focusWidget(), n.key);
                i += name.size();
                named = true;
                break;
            }
        }
        if (!named) {
            QTest::keyClick(QApplication::focusWidget(), script.at(i).toLatin1());
            ++i;
        }
        QApplication::processEvents();
    }
}

struct FrequencyCase {
    const char* keys;
    const char* cell; // cell (5, "Frequency") afterwards
    int row;          // the grid's current row afterwards
    bool box_open;    // the text box still shown
    const char* box;  // its text when open
    friend void PrintTo(const FrequencyCase& c, std::ostream* os) { *os << c.keys; }
};

const FrequencyCase kFrequencyCases[] = {
    {"7", "7", 5, true, "7"},                                // the typed digit opens the box
    {"7a", "7", 5, true, "7"},                               // a letter is swallowed in the box
    {"x", "145.00000", 5, false, ""},                        // and on the grid, where nothing opens
    {"7.5<Enter>", "7.50000", 6, false, ""},                 // Enter commits normalised, moves down
    {"43<Esc>", "145.00000", 5, false, ""},                  // Esc puts the old text back
    {"14<Down>", "014.00000", 6, false, ""},                 // Down commits and moves
    {"14<Up>", "014.00000", 4, false, ""},                   // Up commits and moves
    {"<F2><Back><Back>4<Enter>", "145.00040", 6, false, ""}, // F2 edits the text as it is
    {"<Back>", "145.00000", 5, false, ""}, // Backspace does nothing on a frequency
};

} // namespace

class TypingOnFrequency : public CellEditorTest,
                          public ::testing::WithParamInterface<FrequencyCase> {};

TEST_P(TypingOnFrequency, EditsTheCellThroughTheTextBox) {
    const FrequencyCase& c = GetParam();
    put(5, kFreq, kOld);
    go(5, kFreq);
    play(QString::fromLatin1(c.keys));
    EXPECT_EQ(cell(5, kFreq), QString::fromLatin1(c.cell));
    EXPECT_EQ(grid->Row(), c.row);
    EXPECT_EQ(form->txt_conv->isVisible(), c.box_open);
    if (c.box_open) {
        EXPECT_EQ(form->txt_conv->text(), QString::fromLatin1(c.box));
        EXPECT_EQ(QApplication::focusWidget(), form->txt_conv);
        EXPECT_EQ(form->txt_conv->cursorPosition(), form->txt_conv->text().size());
    } else {
        EXPECT_EQ(QApplication::focusWidget(), grid);
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, TypingOnFrequency, ::testing::ValuesIn(kFrequencyCases));

// A character the cell takes also marks the document modified: leaving the
// box without Enter keeps it in the cell, and the exit must ask to save it.
TEST_F(CellEditorTest, TheFirstTypedCharacterMarksTheDataModified) {
    go(3, kFreq);
    play("7");
    EXPECT_EQ(g_doc_modified, 1);
}

// Every key down in the box marks the data modified, except Esc, which leaves
// the mark as it was.
TEST_F(CellEditorTest, KeysInTheTextBoxMarkTheDataModifiedButEsc) {
    const struct {
        Qt::Key key;
        int modified;
    } cases[] = {{Qt::Key_Left, 1},
                 {Qt::Key_Home, 1},
                 {Qt::Key_4, 1},
                 {Qt::Key_Delete, 1},
                 {Qt::Key_Escape, 0}};
    for (const auto& c : cases) {
        put(5, kFreq, kOld);
        go(5, kFreq);
        play("<F2>");
        ASSERT_TRUE(form->txt_conv->isVisible());
        g_doc_modified = 0;
        key(c.key);
        EXPECT_EQ(g_doc_modified, c.modified) << c.key;
        play("<Esc>");
    }
}

// A control character (Ctrl+letter) reaching a cell editor never becomes the
// cell's text: not on the grid, not in the text box, not in the tone combo.
TEST_F(CellEditorTest, ControlCharactersNeverReplaceACellsText) {
    const struct {
        const char* caption;
        const char* text;
    } cells[] = {{"Alpha Tag", "TOWER"}, {"RF Gain", "12"}, {"P25NAC", "293"}};
    for (const auto& c : cells) {
        const QString caption = QString::fromLatin1(c.caption);
        for (Qt::Key k : {Qt::Key_A, Qt::Key_E, Qt::Key_Z}) {
            put(7, caption, QString::fromLatin1(c.text));
            go(7, caption);
            key(k, Qt::ControlModifier);
            EXPECT_EQ(cell(7, caption), QString::fromLatin1(c.text)) << c.caption << " on the grid";
            EXPECT_FALSE(form->txt_conv->isVisible());
            play("<F2>");
            key(k, Qt::ControlModifier);
            EXPECT_EQ(cell(7, caption), QString::fromLatin1(c.text)) << c.caption << " in the box";
            play("<Enter>");
            EXPECT_EQ(cell(7, caption), QString::fromLatin1(c.text)) << c.caption << " committed";
        }
    }
    // The tone combo: its type-ahead writes the combo's text into the cell as
    // typing goes, so a control character must not reach it either.
    bool left_out = true;
    GRIDSCENTRAL::fill_tone_list(form->ctc, "CTCSS", left_out);
    for (Qt::Key k : {Qt::Key_A, Qt::Key_E, Qt::Key_Z}) {
        put(7, "CTCSS", "88.5");
        go(7, "CTCSS");
        g_current_conv_grid = 0;
        GRIDSCENTRAL::show_tone_combo(grid, form->ctc);
        ASSERT_EQ(QApplication::focusWidget(), form->ctc);
        key(k, Qt::ControlModifier);
        EXPECT_EQ(cell(7, "CTCSS"), "88.5") << "tone combo, key " << k;
        form->hide_editboxes();
        grid->setFocus();
    }
}

TEST_F(CellEditorTest, DoubleClickCyclesTheOnOffColumns) {
    for (const char* caption : {"Pass", "Voice Sql"}) {
        const int c = col(QString::fromLatin1(caption));
        QStringList seen;
        for (int i = 0; i < 3; ++i) {
            double_click(4, c);
            seen << grid->TextMatrix(4, c);
        }
        EXPECT_EQ(seen, QStringList({"On", "Off", "On"})) << caption;
        EXPECT_EQ(g_doc_modified, 1);
        EXPECT_FALSE(form->txt_conv->isVisible());
        EXPECT_FALSE(form->cmb_conv->isVisible());
    }
}

TEST_F(CellEditorTest, DoubleClickOnTheCaptionRowSortsPacksAndRenumbers) {
    const struct {
        int numbering, bank, base;
        const char* first_label;
    } cases[] = {{1, 0, 0, "0"}, {1, 5, 1, "1"}, {0, 3, 0, "150"}, {2, 3, 1, "301"}};
    for (const auto& c : cases) {
        g_channel_numbering = c.numbering;
        g_current_bank = c.bank;
        g_channel_number_base = c.base;
        g_sort_dir.clear();
        gridedit::clear_grid(grid);
        put(2, kFreq, "446.00000");
        put(5, kFreq, "145.00000");
        put(9, kFreq, "027.00000");
        put(9, "Alpha Tag", "CB");
        grid->setTextMatrix(1, 0, "x");
        double_click(0, col(kFreq));
        EXPECT_EQ(cell(1, kFreq), "027.00000");
        EXPECT_EQ(cell(1, "Alpha Tag"), "CB");
        EXPECT_EQ(cell(2, kFreq), "145.00000");
        EXPECT_EQ(cell(3, kFreq), "446.00000");
        EXPECT_EQ(gridedit::count_used_rows(grid), 3);
        EXPECT_EQ(grid->Rows(), 51);
        EXPECT_EQ(grid->TextMatrix(1, 0), QString::fromLatin1(c.first_label));
        EXPECT_EQ(grid->TextMatrix(50, 0).toInt(), QString::fromLatin1(c.first_label).toInt() + 49);
    }
    g_channel_number_base = 0;
}

TEST_F(CellEditorTest, TheIfBandwidthComboOffersTheListOfTheRowsMode) {
    const struct {
        const char* mode;
        const char* list;
    } cases[] = {{"USB", "IF_3"}, {"", "IF_1"},    {"AM", "IF_0"}, {"SAL", "IF_2"},
                 {"CW", "IF_4"},  {"DMR", "IF_5"}, {"FM", "IF_1"}};
    for (const auto& c : cases) {
        put(6, "Mode", QString::fromLatin1(c.mode));
        put(6, "IF Bandwidth", "");
        double_click(6, col("IF Bandwidth"));
        ASSERT_TRUE(form->cmb_conv->isVisible()) << c.mode;
        QStringList expected;
        const auto list = choice_lists::lookup(QString::fromLatin1(c.list), 0, QString());
        ASSERT_TRUE(list.has_value());
        for (const auto& item : *list)
            expected << item.text;
        EXPECT_EQ(items(form->cmb_conv), expected) << c.mode;
        EXPECT_EQ(QApplication::focusWidget(), form->cmb_conv);
        play("<Esc>");
        EXPECT_FALSE(form->cmb_conv->isVisible());
    }
}

// The value combo's keys: Tab and Enter write the choice, Esc puts the old
// value back and leaves the modified mark as it was, any other key marks the
// data modified and leaves the combo open.
TEST_F(CellEditorTest, TheValueComboCommitsOnTabAndEnterAndCancelsOnEsc) {
    const struct {
        const char* keys;
        const char* cell;
        bool open;
        int modified;
    } cases[] = {
        {"<Down><Enter>", "15 kHz", false, 1}, {"<Down><Tab>", "15 kHz", false, 1},
        {"<Down><Esc>", "6 kHz", false, 1},    {"<Esc>", "6 kHz", false, 0},
        {"<Down>", "15 kHz", true, 1},
    };
    for (const auto& c : cases) {
        put(8, "Mode", "FM");
        put(8, "IF Bandwidth", "6 kHz");
        go(8, "IF Bandwidth");
        play("<F2>");
        ASSERT_TRUE(form->cmb_conv->isVisible());
        ASSERT_EQ(form->cmb_conv->currentText(), "6 kHz");
        g_doc_modified = 0;
        play(QString::fromLatin1(c.keys));
        EXPECT_EQ(cell(8, "IF Bandwidth"), QString::fromLatin1(c.cell)) << c.keys;
        EXPECT_EQ(form->cmb_conv->isVisible(), c.open) << c.keys;
        EXPECT_EQ(g_doc_modified, c.modified) << c.keys;
        if (!c.open) {
            EXPECT_EQ(QApplication::focusWidget(), grid) << c.keys;
            EXPECT_EQ(g_editor_focus_return, 1);
        }
        form->hide_editboxes();
        grid->setFocus();
    }
}

// A value that is none of the combo's items (a file or a paste brings one):
// the combo shows it with no item chosen, and Tab or Enter leave the cell and
// the modified mark alone. Every model-101 column that opens the combo.
TEST_F(CellEditorTest, TheValueComboKeepsACellValueThatIsNoneOfItsItems) {
    const struct {
        const char* caption;
        const char* mode; // the row's "Mode"
        const char* value;
    } cases[] = {
        {"Step", "FM", "12.5"},
        {"CTCSS", "FM", "67"},
        {"IF Bandwidth", "USB", "15 kHz"},
        {"Mode", "", "WFM2"},
        {"SQ Mode", "FM", "Tone?"},
        {"DCS", "FM", "999"},
        {"DMR Color", "DMR", "99"},
        {"DMR Slot", "DMR", "9"},
        {"Tetra Slot", "FM", "9"},
        {"NXDN", "FM", "x"},
        {"Squelch", "FM", "-1"},
        {"AGC", "FM", "Turbo"},
        {"Attenuator", "FM", "99 dB"},
        {"Notch", "FM", "x"},
        {"NR", "FM", "x"},
        {"Offset", "FM", "x"},
    };
    for (const auto& c : cases) {
        for (const char* keys : {"<Tab>", "<Enter>"}) {
            SCOPED_TRACE(std::string(c.caption) + " " + keys);
            const QString caption = QString::fromLatin1(c.caption);
            const QString value = QString::fromLatin1(c.value);
            ASSERT_GT(col(caption), 0);
            if (caption != QLatin1String("Mode")) put(9, "Mode", QString::fromLatin1(c.mode));
            put(9, caption, value);
            go(9, caption);
            play("<F2>");
            ASSERT_TRUE(form->cmb_conv->isVisible());
            EXPECT_EQ(form->cmb_conv->currentIndex(), -1);
            EXPECT_EQ(form->cmb_conv->placeholderText(), value);
            g_doc_modified = 0;
            play(QString::fromLatin1(keys));
            EXPECT_FALSE(form->cmb_conv->isVisible());
            EXPECT_EQ(cell(9, caption), value);
            EXPECT_EQ(g_doc_modified, 0);
            form->hide_editboxes();
            grid->setFocus();
        }
    }

    // Choosing an item still writes it.
    put(9, "Mode", "FM");
    put(9, "Step", "12.5");
    go(9, "Step");
    play("<F2><Down><Tab>");
    EXPECT_EQ(cell(9, "Step"), items(form->cmb_conv).value(0));
    EXPECT_EQ(g_doc_modified, 1);
}

TEST_F(CellEditorTest, TypingInTheToneComboCompletesFromItsList) {
    bool left_out = true;
    GRIDSCENTRAL::fill_tone_list(form->ctc, "CTCSS", left_out);
    EXPECT_FALSE(left_out);
    go(3, "CTCSS");
    g_current_conv_grid = 0;
    GRIDSCENTRAL::show_tone_combo(grid, form->ctc);
    ASSERT_EQ(QApplication::focusWidget(), form->ctc);
    QTest::keyClick(form->ctc, 's');
    EXPECT_EQ(form->ctc->currentText(), "Search");
    EXPECT_EQ(form->ctc->lineEdit()->selectedText(), "earch");
    EXPECT_EQ(cell(3, "CTCSS"), "Search"); // the cell follows the combo as typing goes
    QTest::keyClick(form->ctc, Qt::Key_Return);
    EXPECT_FALSE(form->ctc->isVisible());
    EXPECT_EQ(cell(3, "CTCSS"), "Search");
}

// The column's list prepares the set bar as the cell is entered: option
// buttons for a short list (the cell's value chosen), the set-bar combo with a
// trailing empty entry for a long one, the text field for a column without a
// list.
TEST_F(CellEditorTest, EnteringACellBuildsTheSetBarFromTheColumnsList) {
    put(2, "Squelch", "Noise");
    go(2, "Squelch");
    QStringList shown;
    for (const auto& [index, button] : form->opt_setbar)
        if (!button->isHidden()) shown << button->text() + (button->isChecked() ? "*" : "");
    EXPECT_EQ(shown, QStringList({"Auto", "Noise*", "Level"}));
    EXPECT_FALSE(form->editpic[1]->isHidden());
    EXPECT_TRUE(form->editpic[2]->isHidden());
    EXPECT_EQ(form->StatusBar1->Panels(5).Text(), tabel::column_hint("Squelch"));
    EXPECT_EQ(grid->Tag(), "Noise");
    EXPECT_EQ(form->edit_text->text(), "Noise");

    go(2, "Step");
    const QStringList steps = items(form->cmb_conv);
    ASSERT_GT(steps.size(), 10);
    EXPECT_EQ(items(form->cmb_setbar), steps + QStringList{""});
    EXPECT_FALSE(form->editpic[2]->isHidden());
    EXPECT_TRUE(form->editpic[1]->isHidden());
    for (const auto& [index, button] : form->opt_setbar)
        EXPECT_TRUE(button->isHidden());

    go(2, "Alpha Tag");
    EXPECT_FALSE(form->editpic[3]->isHidden());
    EXPECT_EQ(form->edit_text->maxLength(), 20);
}

TEST_F(CellEditorTest, TheSetBarWritesIntoEverySelectedCell) {
    go(2, "Alpha Tag");
    grid->setRowSel(4);
    form->edit_text->setText("tower");
    QTest::keyClick(form->edit_text, Qt::Key_Return);
    for (int r = 2; r <= 4; ++r)
        EXPECT_EQ(cell(r, "Alpha Tag"), "tower") << r;
    EXPECT_EQ(cell(5, "Alpha Tag"), "");
    EXPECT_EQ(form->edit_text->text(), "");
    EXPECT_EQ(grid->FillStyle(), 0);

    go(2, "Squelch");
    grid->setRowSel(3);
    g_doc_modified = 0;
    QTest::mousePress(form->opt_setbar[2], Qt::LeftButton);
    EXPECT_EQ(cell(2, "Squelch"), "Level");
    EXPECT_EQ(cell(3, "Squelch"), "Level");
    EXPECT_EQ(g_doc_modified, 1);
}

TEST_F(CellEditorTest, TheSetBarShowsOnlyForASelectionInOneColumn) {
    go(2, "Mode");
    grid->setColSel(col("Step"));
    GRIDSCENTRAL::toggle_set_bar(grid);
    EXPECT_TRUE(form->editpic[4]->isHidden());
    grid->setColSel(col("Mode"));
    GRIDSCENTRAL::toggle_set_bar(grid);
    EXPECT_FALSE(form->editpic[4]->isHidden());
}

// The focus traps turn a Tab that left the grid into a move to the next or
// previous cell, passing over hidden columns; after an editor closed they
// leave the cursor alone.
TEST_F(CellEditorTest, TheFocusTrapsMoveTheCursorOneCell) {
    const int last = grid->Cols() - 1;
    grid->setColWidth(3, 0);
    const struct {
        bool next;
        int row, col, closed, to_row, to_col;
    } cases[] = {
        {true, 2, 1, 0, 2, 2},  {true, 2, 2, 0, 2, 4},     {true, 2, last, 0, 3, 1},
        {false, 2, 4, 0, 2, 2}, {false, 3, 1, 0, 2, last}, {false, 1, 1, 0, 1, 1},
        {true, 2, 1, 1, 2, 1},
    };
    for (const auto& c : cases) {
        grid->setFocus();
        grid->setRow(c.row);
        grid->setCol(c.col);
        g_editor_focus_return = c.closed;
        (c.next ? form->picnext : form->picprev)->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(grid->Row(), c.to_row) << c.next << " " << c.row << "," << c.col;
        EXPECT_EQ(grid->Col(), c.to_col) << c.next << " " << c.row << "," << c.col;
        if (c.closed == 0) {
            EXPECT_EQ(QApplication::focusWidget(), grid);
        }
    }
}

// Grid focus: the grid becomes the current grid and the current bank grid,
// the editors' closed mark goes, and the traps enter the tab order in its
// place.
TEST_F(CellEditorTest, AGridTakingTheFocusBecomesTheCurrentGrid) {
    auto* elsewhere = new QLineEdit(form.get());
    elsewhere->show();
    elsewhere->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), elsewhere);
    g_current_grid = nullptr;
    g_current_conv_grid = -1;
    g_editor_focus_return = 1;
    grid->setFocus();
    EXPECT_EQ(g_current_grid, grid);
    EXPECT_EQ(g_current_conv_grid, 0);
    EXPECT_EQ(g_editor_focus_return, 0);
    EXPECT_FALSE(grid->TabStop());
    EXPECT_EQ(form->picnext->focusPolicy(), Qt::TabFocus);
    EXPECT_EQ(form->picprev->focusPolicy(), Qt::TabFocus);
    // The traps stand right before and after the grid (and its parts).
    QWidget* after = grid->nextInFocusChain();
    while (grid->isAncestorOf(after))
        after = after->nextInFocusChain();
    EXPECT_EQ(after, form->picnext);
    EXPECT_EQ(grid->previousInFocusChain(), form->picprev);
}

// Clicking elsewhere closes the text box and leaves what was typed in the
// cell.
TEST_F(CellEditorTest, LeavingTheTextBoxClosesIt) {
    go(5, kFreq);
    play("44");
    ASSERT_TRUE(form->txt_conv->isVisible());
    const QPoint at = cell_center(9, col(kFreq));
    mouse(QEvent::MouseButtonPress, at, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, at, Qt::NoButton);
    EXPECT_FALSE(form->txt_conv->isVisible());
    EXPECT_EQ(cell(5, kFreq), "044.00000");
    EXPECT_EQ(grid->Row(), 9);
    EXPECT_EQ(QApplication::focusWidget(), grid);
}

namespace {

// Gives columns 1.. of the grid other captions, as another model's layout.
void recaption(FlexGrid* grid, const QStringList& captions) {
    for (int c = 0; c < captions.size(); ++c)
        grid->setTextMatrix(0, c + 1, captions[c]);
}

} // namespace

TEST_F(CellEditorTest, DoubleClickTogglesTheSwitchesOfOtherModels) {
    recaption(grid, {"LockOut", "DTCS Polarity", "Primary", "Pass"});
    const struct {
        int model;
        int column;
        const char* before;
        const char* after;
    } cases[] = {
        {96, 1, "", "On"},     {96, 1, "ON", "Off"},         {96, 1, "OFF", "On"},
        {96, 1, "xyz", "xyz"}, {200, 4, "ON", "ON"},         {101, 4, "ON", "ON"},
        {96, 2, "", "Normal"}, {96, 2, "Reverse", "Normal"}, {96, 2, "Normal", "Reverse"},
        {96, 3, "", "Yes"},    {96, 3, "Yes", ""},           {96, 3, "No", "No"},
    };
    for (const auto& c : cases) {
        g_model_code = c.model;
        grid->setTextMatrix(2, c.column, QString::fromLatin1(c.before));
        double_click(2, c.column);
        EXPECT_EQ(grid->TextMatrix(2, c.column), QString::fromLatin1(c.after))
            << c.model << " " << grid->TextMatrix(0, c.column).toStdString() << " " << c.before;
    }
}

// One channel at most has priority: a double-click that sets it clears the
// column first (not on model 260).
TEST_F(CellEditorTest, DoubleClickOnPriorityLeavesOneChannelWithIt) {
    recaption(grid, {"Priority"});
    for (int model : {96, 260}) {
        g_model_code = model;
        grid->setTextMatrix(1, 1, "On");
        grid->setTextMatrix(3, 1, "");
        double_click(3, 1);
        EXPECT_EQ(grid->TextMatrix(3, 1), "On") << model;
        EXPECT_EQ(grid->TextMatrix(1, 1), model == 260 ? "On" : "") << model;
    }
}

TEST_F(CellEditorTest, DoubleClickOnATagShowsThePreviousLengthAndOpensTheBox) {
    form->txt_conv->setText("abcd");
    put(3, "Alpha Tag", "TOWER");
    double_click(3, col("Alpha Tag"));
    EXPECT_EQ(form->Label10[1]->text(), "4");
    ASSERT_TRUE(form->txt_conv->isVisible());
    EXPECT_EQ(form->txt_conv->text(), "TOWER");
    EXPECT_EQ(form->txt_conv->maxLength(), 12);
    play("<Esc>");
    go(4, "Alpha Tag");
    EXPECT_EQ(form->Label10[1]->text(), "-"); // every cell entry
}

TEST_F(CellEditorTest, ACaptionNoEditorKnowsSaysSo) {
    recaption(grid, {"NB"});
    testing_support::ScriptedDialogs dialogs;
    dialogs.expect_message("not defined:NB");
    double_click(2, 1);
    EXPECT_FALSE(form->cmb_conv->isVisible());
}

// The tone column of other models opens the tone combo with the list the
// model and the row's mode call for.
TEST_F(CellEditorTest, TheToneColumnOpensTheToneComboWithTheModelsList) {
    recaption(grid, {"PL/DPL", "Mode"});
    const struct {
        int model;
        bool edit_bar, ctcss, dcs;
        const char* mode;
        const char* list; // null: nothing opens
    } cases[] = {
        {160, true, false, false, "", "PL/DPL"}, {300, true, false, false, "DCS", "DCS"},
        {96, true, false, false, "FM", "CTCSS"}, {1005, true, false, false, "", nullptr},
        {101, true, false, false, "", nullptr},  {96, false, true, true, "", "PL/DPL"},
        {96, false, true, false, "", "CTCSS"},   {96, false, false, true, "", nullptr},
    };
    for (const auto& c : cases) {
        g_model_code = c.model;
        g_has_edit_bar = c.edit_bar;
        g_has_ctcss = c.ctcss;
        g_has_dcs = c.dcs;
        grid->setTextMatrix(2, 2, QString::fromLatin1(c.mode));
        form->hide_editboxes();
        form->ctc->clear();
        double_click(2, 1);
        EXPECT_EQ(form->ctc->isVisible(), c.list != nullptr) << c.model;
        if (c.list) {
            QComboBox same;
            combos::fill_choice_list(&same, QString::fromLatin1(c.list), 0, 0, QString(), 0);
            EXPECT_EQ(items(form->ctc), items(&same)) << c.model;
            if (QLatin1String(c.list) != QLatin1String("PL/DPL")) {
                EXPECT_GT(same.count(), 50) << c.list;
            }
        }
    }
    g_has_edit_bar = true;
    g_has_ctcss = false;
    g_has_dcs = false;
}

// Model 101's hot keys pressed on the shown grid: the value goes into the
// cell only where the column's list offers it, no editor opens, and a change
// marks the data modified.
TEST_F(CellEditorTest, HotKeysPressedOnTheGridWriteOnlyWhatTheColumnOffers) {
    const struct {
        const char* caption;
        const char* mode; // the row's "Mode"
        const char* before;
        Qt::Key key;
        const char* after;
    } cases[] = {
        {"Mode", "", "", Qt::Key_P, "P-25"},
        {"Mode", "", "AM", Qt::Key_F, "FM"},
        {"Mode", "", "FM", Qt::Key_W, "FM"},
        {"Pass", "", "", Qt::Key_Space, "On"},
        {"Pass", "", "On", Qt::Key_Space, "Off"},
        {"Attenuator", "", "", Qt::Key_1, "-10 dB"},
        {"Attenuator", "", "0 dB", Qt::Key_A, "0 dB"},
        {"IF Bandwidth", "FM", "", Qt::Key_6, "6 kHz"},
        {"IF Bandwidth", "FM", "", Qt::Key_1, ""},
        {"SQ Mode", "", "", Qt::Key_D, "DCS"},
    };
    for (const auto& c : cases) {
        const QString caption = QString::fromLatin1(c.caption);
        SCOPED_TRACE(caption.toStdString() + " key " + std::to_string(c.key));
        put(7, "Mode", QString::fromLatin1(c.mode));
        put(7, caption, QString::fromLatin1(c.before));
        go(7, caption);
        g_doc_modified = 0;
        key(c.key);
        EXPECT_EQ(cell(7, caption), QString::fromLatin1(c.after));
        EXPECT_EQ(g_doc_modified, qstrcmp(c.before, c.after) != 0 ? 1 : 0);
        EXPECT_FALSE(form->txt_conv->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), grid);
    }

    // Space on a selection toggles every Pass cell by the active one; Ctrl+U
    // and Ctrl+D move the current line.
    for (int r = 1; r <= 3; ++r)
        put(r, "Pass", r == 1 ? "On" : "");
    go(1, "Pass");
    grid->setRowSel(3);
    key(Qt::Key_Space);
    EXPECT_EQ(QStringList({cell(1, "Pass"), cell(2, "Pass"), cell(3, "Pass")}),
              QStringList({"Off", "Off", "Off"}));
    put(4, kFreq, "145.00000");
    put(5, kFreq, "146.00000");
    go(5, kFreq);
    g_doc_modified = 0;
    key(Qt::Key_U, Qt::ControlModifier);
    EXPECT_EQ(cell(4, kFreq), "146.00000");
    EXPECT_EQ(cell(5, kFreq), "145.00000");
    EXPECT_EQ(grid->Row(), 4);
    EXPECT_EQ(g_doc_modified, 1);
    key(Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(cell(5, kFreq), "146.00000");
    EXPECT_EQ(grid->Row(), 5);
    EXPECT_FALSE(form->txt_conv->isVisible());
}
