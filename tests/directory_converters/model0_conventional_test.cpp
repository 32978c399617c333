// Model 0's conventional import: one row of the conventional grid per ticked
// frequency, with tag, mode, scan list and tone.

#include "directory_converters/model0_fixture.h"

#include "directory_converters/model0_import.h"

using testing_support::ScriptedDialogs;

// Fixture for the conventional grid. Its add_frequency hides the base fixture's site helper of the
// same name, so every call in these tests fills ListView3 rather than ListView2.
class Model0Conventional : public Model0Test {
protected:
    // A frequency row: frequency, description, alpha tag, tone, group key,
    // directory mode number.
    void add_frequency(const QString& freq, const QString& descr, const QString& alpha,
                       const QString& tone, const QString& key = QString(),
                       const QString& mode = QStringLiteral("1"), bool ticked = true) {
        // Columns 5 and 6 stay empty, so the group key sits in column 4 and the directory mode
        // number in column 7. The row is ticked unless ticked is false.
        add_row(window->ListView3, {freq, descr, alpha, tone, key, QString(), QString(), mode},
                ticked);
    }
    // Row 0 of this grid is the caption row, so the first imported frequency is read at row 1.
    const FlexGrid& grid() const { return editor.conv_grid; }
};

TEST_F(Model0Conventional, TonesAndModes) {
    ScriptedDialogs dialogs;
    open_model0();
    // With Check5 on, the alpha tag becomes the grid's tag, which is why column 2 is expected to
    // read "FD" for every case.
    window->Check5->setChecked(true);
    // Each case pairs a tone text and a mode number with the kind in column 4, the value in column
    // 5 and the shown mode in column 15. For example, "023 DPL" with mode 3 gives DCS, 023 and AM.
    // "1F3 NAC" keeps its letters as a P25 value, but an all-letter NAC gives no tone.
    struct Case {
        const char* tone;
        const char* mode;
        const char* kind;
        const char* value;
        const char* shown_mode;
    } cases[] = {{"136.5 PL", "1", "CTCSS", "136.5", "FM"},
                 {"023 DPL", "3", "DCS", "023", "AM"},
                 {"CSQ", "4", "SEARCH", "", "NFM"},
                 {"XYZ NAC", "2", "", "", "AUTO"}, // letters only: no tone at all
                 {"293 NAC", "1", "P25", "293", "FM"},
                 {"1F3 NAC", "1", "P25", "1F3", "FM"},
                 {"", "7", "", "", "AUTO"}};
    for (const Case& c : cases)
        add_frequency(QStringLiteral("155.475"), QStringLiteral("Fire"), QStringLiteral("FD"),
                      QLatin1String(c.tone), QString(), QLatin1String(c.mode));
    // An unticked row that must not reach the grid. The row count below allows only the caption
    // row plus one row per case.
    add_frequency(QStringLiteral("999"), QStringLiteral("Off"), QString(), QString(), QString(),
                  QStringLiteral("1"), false);
    model0_import::maak_detemp500(*window);
    ASSERT_EQ(grid().Rows(), 1 + static_cast<int>(std::size(cases)));
    int row = 0;
    for (const Case& c : cases) {
        ++row;
        EXPECT_EQ(grid().TextMatrix(row, 1), "155.475");
        EXPECT_EQ(grid().TextMatrix(row, 2), "FD");
        EXPECT_EQ(grid().TextMatrix(row, 4), c.kind) << c.tone;
        EXPECT_EQ(grid().TextMatrix(row, 5), c.value) << c.tone;
        EXPECT_EQ(grid().TextMatrix(row, 15), c.shown_mode) << c.mode;
    }
    // After the rows are written, the converter is expected to have asked the editor to count its
    // objects.
    EXPECT_TRUE(editor.calls.contains("count_objects"));
}

TEST_F(Model0Conventional, TagsFromTheTagOptions) {
    ScriptedDialogs dialogs;
    open_model0();
    add_frequency(QStringLiteral("1"), QStringLiteral("Fire Dispatch North Side"),
                  QStringLiteral("FD N"), QString());
    add_frequency(QStringLiteral("2"), QStringLiteral("Law, \"Main\""), QString(), QString());
    // Check3 and Check7 on with Check5 off: the tag comes from the description, upper-cased, with
    // spaces removed and cut to 16 characters. "Fire Dispatch North Side" gives
    // "FIREDISPATCHNORT", and the comma becomes a semicolon and double quotes become single
    // quotes.
    window->Check3->setChecked(true);
    window->Check5->setChecked(false);
    window->Check7->setChecked(true);
    model0_import::maak_detemp500(*window);
    EXPECT_EQ(grid().TextMatrix(1, 2), "FIREDISPATCHNORT");
    EXPECT_EQ(grid().TextMatrix(2, 2), "LAW; 'MAIN'");
    // With Check5 on and Check7 off, the alpha tag is used where there is one ("FD N"). Otherwise
    // the description keeps its case but still gets the same replacements. This second run appends
    // at rows 3 and 4 after the first run's rows.
    window->Check5->setChecked(true);
    window->Check7->setChecked(false);
    model0_import::maak_detemp500(*window);
    EXPECT_EQ(grid().TextMatrix(3, 2), "FD N");
    EXPECT_EQ(grid().TextMatrix(4, 2), "Law; 'Main'");
}

TEST_F(Model0Conventional, ScanListsByGroupNumberAndRenaming) {
    ScriptedDialogs dialogs;
    open_model0();
    // The groups as the numbering leaves them for the ticked rows.
    window->group_table[1][1] = QStringLiteral("Dispatch#/#Fire");
    window->group_table[1][2] = QStringLiteral("Ops#/#Law");
    add_frequency(QStringLiteral("1"), QStringLiteral("A"), QString(), QString(),
                  QStringLiteral("Ops#/#Law"));
    add_frequency(QStringLiteral("2"), QStringLiteral("B"), QString(), QString(),
                  QStringLiteral("Other#/#Law"));
    // option2[1] assigns scan lists by group number. The key matching group_table[1][2] gives
    // "-2", and a key found in no group gives an empty scan list.
    window->option2[1]->setChecked(true);
    // With check8[4] on, the editor's name slot 11 is expected to receive the group key and its
    // check2 entry 1 to become 1, as the two checks below show.
    window->check8[4]->setChecked(true);
    model0_import::maak_detemp500(*window);
    EXPECT_EQ(grid().TextMatrix(1, 3), "-2");
    EXPECT_EQ(grid().TextMatrix(2, 3), "");
    EXPECT_EQ(editor.qtext.value(11), "Ops#/#Law");
    EXPECT_EQ(editor.check2.value(1), 1);
    // option2[2] gives every row the list chosen in Combo7, where index 6 shows as "-7". The
    // second row is unticked first, so this run adds a single row, row 3.
    window->option2[2]->setChecked(true);
    window->Combo7->setCurrentIndex(6);
    window->ListView3->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
    model0_import::maak_detemp500(*window);
    EXPECT_EQ(grid().TextMatrix(3, 3), "-7");
    // option2[0] copies Label5's text unchanged, here "-1-3".
    window->option2[0]->setChecked(true);
    window->Label5->setText(QStringLiteral("-1-3"));
    model0_import::maak_detemp500(*window);
    EXPECT_EQ(grid().TextMatrix(4, 3), "-1-3");
}

TEST_F(Model0Conventional, RowsPastTheLimitAreCountedAndTheUsersRowsStay) {
    ScriptedDialogs dialogs;
    open_model0();
    // A four-row limit that includes the caption row. The grid already has four rows, with only
    // row 2 filled by the user and row 1 left as a gap.
    trunk_import::g_grid_row_limit = 4;
    editor.conv_grid.setRows(4);
    editor.conv_grid.setTextMatrix(2, 1, QStringLiteral("146.52")); // the user's, with a gap
    for (int i = 1; i <= 4; ++i)
        add_frequency(QString::number(150 + i), QStringLiteral("F"), QString(), QString());
    // Worked through: three data rows, one of them the user's 146.52, leave room for 151 and 152.
    // That makes 153 and 154 the two reported entries, and the user's row is expected to close the
    // gap at row 1.
    dialogs.expect_message("2 entries did not fit and were not imported.");
    model0_import::maak_detemp500(*window);
    dialogs.verify();
    EXPECT_EQ(grid().Rows(), 4);
    EXPECT_EQ(grid().TextMatrix(1, 1), "146.52");
    EXPECT_EQ(grid().TextMatrix(2, 1), "151");
    EXPECT_EQ(grid().TextMatrix(3, 1), "152");
}

// The real Import through the window, the county's conventional view.
TEST_F(Model0Conventional, ImportThroughTheWindow) {
    ScriptedDialogs dialogs;
    open_connected_model0();
    choose_county();
    // Check15 is cleared before the conventional view is chosen through TypeOpt[1] and node c1s1
    // is ticked.
    window->Check15->setChecked(false);
    QTest::mouseClick(window->TypeOpt[1], Qt::LeftButton);
    click_box(window->TV1, node("c1s1"));
    window->option2[0]->setChecked(true);
    window->Label5->setText(QStringLiteral("-4"));
    // Command2 runs the real import, and processEvents lets its queued work finish before the grid
    // is read.
    QTest::mouseClick(window->Command2, Qt::LeftButton);
    QApplication::processEvents();
    // The expected rows are read back from the list after the import, so the test follows whatever
    // the canned catalogue ticked. Each of those frequencies must appear in column 1, in list
    // order, with scan list "-4".
    QStringList ticked;
    for (int i = 0; i < window->ListView3->topLevelItemCount(); ++i)
        if (window->ListView3->topLevelItem(i)->checkState(0) == Qt::Checked)
            ticked << window->ListView3->topLevelItem(i)->text(0);
    ASSERT_FALSE(ticked.isEmpty());
    ASSERT_EQ(grid().Rows(), ticked.size() + 1);
    for (int r = 1; r <= ticked.size(); ++r) {
        EXPECT_EQ(grid().TextMatrix(r, 1), ticked[r - 1]);
        EXPECT_EQ(grid().TextMatrix(r, 3), "-4");
    }
    // A successful import is expected to mark the document as modified.
    EXPECT_EQ(g_doc_modified, 1);
}
