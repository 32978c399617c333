// The search events window of models 137 and 160: the ten ranges, the preset
// lists read from the preset file, the tidying Ok and Cancel.

#include "search_windows_fixture.h"

#include "tools/frm_sevent.h"
#include "tools/search_settings_snapshot.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

// Every test opens the window as model 160 and points it at SRC.TXT in its own temporary
// directory; TearDown clears that override so the path does not carry into other tests.
class SearchEvents : public SearchWindowTest {
protected:
    void SetUp() override {
        SearchWindowTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        use_model(160);
        frm_sevent::set_preset_file_for_tests(preset_file());
    }
    void TearDown() override {
        frm_sevent::set_preset_file_for_tests(QString());
        SearchWindowTest::TearDown();
    }
    // Only a path: the file exists once write_presets has run, so tests that never call it have no
    // preset file.
    QString preset_file() const { return dir.filePath(QStringLiteral("SRC.TXT")); }
    void write_presets(const QByteArray& bytes) {
        QFile f(preset_file());
        // An ASSERT here ends only this helper, not the calling test; WriteOnly truncates, so each
        // call replaces the whole file.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Joins a row's start, end and tag boxes with '|', the same shape stored gives, so a row on
    // screen and a stored row compare as one string.
    static QString row_text(const frm_sevent& w, int row) {
        return w.Text1[row]->text() + u'|' + w.Text2[row]->text() + u'|' + w.Text3[row]->text();
    }
    // g_search_ranges is indexed [field][row]: field 0 is the start, 1 the end, 2 the tag.
    static QString stored(int row) {
        const auto i = static_cast<std::size_t>(row);
        return g_search_ranges[0][i] + u'|' + g_search_ranges[1][i] + u'|' + g_search_ranges[2][i];
    }

    QTemporaryDir dir;
};

TEST_F(SearchEvents, PresetsAfterAHeaderLineFillExactlyTheRowOfTheirItem) {
    // The header line and the '0,0' line are left out of the lists, so three presets remain; the
    // quoted description keeps its comma.
    write_presets("Start,End,Description\r\n"
                  "118,136.975,Air band\r\n"
                  "144,146,\"2m, amateur band\"\r\n"
                  "0,0,Nothing\r\n"
                  "162.4,162.55,Weather\r\n");
    // Tag length 12 cuts '2m, amateur band' to '2m, amateur ' when that preset is chosen.
    g_tag_len = 12;
    g_search_ranges[0][2] = QStringLiteral("430.0000");
    g_search_ranges[1][2] = QStringLiteral("440.0000");
    g_search_ranges[2][2] = QStringLiteral("70cm");
    auto w = shown<frm_sevent>();
    EXPECT_EQ(w->windowTitle(), "Search Events:");
    EXPECT_EQ(w->lbl_row[0]->text(), "1");
    EXPECT_EQ(w->lbl_row[9]->text(), "10");
    EXPECT_EQ(row_text(*w, 2), "430.0000|440.0000|70cm");
    QComboBox* presets = w->Combo3[2];
    QStringList items;
    for (int i = 0; i < presets->count(); ++i)
        items << presets->itemText(i);
    // List entries give frequencies four integer digits and four decimals: '118' becomes
    // '0118.0000' and '136.975' becomes '0136.9750'.
    EXPECT_EQ(items, QStringList({"0118.0000 - 0136.9750 - Air band",
                                  "0144.0000 - 0146.0000 - 2m, amateur band",
                                  "0162.4000 - 0162.5500 - Weather"}));
    // Each row has its own combo with the same list; row 9 holds three items too.
    EXPECT_EQ(w->Combo3[9]->count(), 3);

    struct Choice {
        int steps_down;
        const char* row;
    } choices[] = {
        {1, "0118.0000|0136.9750|Air band"},
        {2, "0144.0000|0146.0000|2m, amateur "}, // the tag cut to 12
        {3, "0162.4000|0162.5500|Weather"},
    };
    // No item is selected at first, so the first Down selects index 0 and each later Down moves
    // one further, hence steps_down - 1. Choosing fills row 2 at once and keeps the list's four
    // integer digits.
    for (const Choice& c : choices) {
        SCOPED_TRACE(c.row);
        presets->setFocus();
        QTest::keyClick(presets, Qt::Key_Down);
        EXPECT_EQ(presets->currentIndex(), c.steps_down - 1);
        EXPECT_EQ(row_text(*w, 2), QLatin1String(c.row));
    }
    // The combo only picks from its list; nothing can be typed into it.
    EXPECT_FALSE(presets->isEditable());
}

TEST_F(SearchEvents, WithoutAPresetFileTheRowsAreTyped) {
    auto w = shown<frm_sevent>();
    for (int row = 0; row < 10; ++row)
        EXPECT_EQ(w->Combo3[row]->count(), 0);
    search_test::type_into(w->Text1[0], QStringLiteral("1x18"));
    QTest::keyClick(w->Text1[0], Qt::Key_Tab); // leaving the box normalises it
    EXPECT_EQ(w->Text1[0]->text(), "118.0000");
    search_test::type_into(w->Text2[0], QStringLiteral("136.975"));
    // The tag filter drops the comma: 'Air, band' reads 'Air band'.
    search_test::type_into(w->Text3[0], QStringLiteral("Air, band"));
    EXPECT_EQ(w->Text3[0]->text(), "Air band");
    EXPECT_EQ(g_doc_modified, 1) << "the tag filter marks the data edited";
    // Cleared so the next check sees only what Ok marks.
    g_doc_modified = 0;
    search_test::click(w->Command1);
    EXPECT_EQ(stored(0), "118.0000|136.9750|Air band");
    EXPECT_EQ(g_doc_modified, 1) << "Ok changed a range the data file keeps";
    EXPECT_EQ(w->result(), QDialog::Accepted);
}

TEST_F(SearchEvents, OkTidiesEveryRow) {
    // A start without an end, or an end without a start, stores both as '000.0000' but keeps the
    // tag; with g_tag_len 12 the 19-letter tag keeps 'ABCDEFGHIJKL'.
    struct Case {
        const char* start;
        const char* end;
        const char* tag;
        const char* stored;
    } cases[] = {
        {"118", "", "Air", "000.0000|000.0000|Air"},
        {"", "", "", "000.0000|000.0000|"},
        {"", "150", "", "000.0000|000.0000|"},
        {"144", "146", "ABCDEFGHIJKLMNOPQRS", "144.0000|146.0000|ABCDEFGHIJKL"},
    };
    g_tag_len = 12;
    auto w = shown<frm_sevent>();
    for (int row = 0; row < 4; ++row) {
        w->Text1[row]->setText(QLatin1String(cases[row].start));
        w->Text2[row]->setText(QLatin1String(cases[row].end));
        w->Text3[row]->setText(QLatin1String(cases[row].tag));
    }
    search_test::click(w->Command1);
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(stored(row), QLatin1String(cases[row].stored)) << row;
    // Rows 4 to 9 were left untouched and are still stored as zeros.
    for (int row = 4; row < 10; ++row)
        EXPECT_EQ(stored(row), "000.0000|000.0000|") << "rows are never stored empty";
}

TEST_F(SearchEvents, TidyWritesThreeIntegerDigitsAndKeepsLongerOnes) {
    auto w = shown<frm_sevent>();
    // Tidying writes at least three integer digits and four decimals: '5.5' becomes '005.5000'.
    // '1240.5' keeps its four integer digits at a width of eight characters, so only three
    // decimals fit; a non-number becomes zero. Each row gets an end of 150 so the start alone is
    // examined.
    const std::pair<const char*, const char*> cases[] = {
        {"118", "118.0000"}, {"5.5", "005.5000"}, {"1240.5", "1240.500"}, {"abc", "000.0000"}};
    for (int row = 0; row < 4; ++row) {
        w->Text1[row]->setText(QLatin1String(cases[row].first));
        w->Text2[row]->setText(QStringLiteral("150"));
    }
    // Called directly, tidy_ranges rewrites the boxes, which is what the loop below reads.
    w->tidy_ranges();
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(w->Text1[row]->text(), QLatin1String(cases[row].second)) << row;
}

TEST_F(SearchEvents, CancelKeepsTheRanges) {
    g_search_ranges[0][0] = QStringLiteral("118.0000");
    g_search_ranges[1][0] = QStringLiteral("137.0000");
    g_search_ranges[2][0] = QStringLiteral("Air");
    // Taken before the window opens, so the comparison after Cancel covers every search setting,
    // not only row 0.
    const QStringList before = search_settings::snapshot();
    auto w = shown<frm_sevent>();
    // Clearing a box, typing a start into row 1 and a tag key into row 0 change the window; Cancel
    // must store none of it.
    w->Text1[0]->clear();
    search_test::type_into(w->Text1[1], QStringLiteral("150"));
    search_test::type_into(w->Text3[0], QStringLiteral("X"));
    search_test::click(w->Command2);
    EXPECT_EQ(w->result(), QDialog::Rejected);
    EXPECT_EQ(search_settings::snapshot(), before);
    EXPECT_EQ(g_doc_modified, 1) << "only the typed tag key marked the data edited";
}

TEST_F(SearchEvents, OkWithoutAChangeMarksNothing) {
    // Every row is already in tidy form with an empty tag, so Ok's tidying yields the stored
    // values again and nothing counts as changed.
    for (int row = 0; row < 10; ++row) {
        g_search_ranges[0][static_cast<std::size_t>(row)] = QStringLiteral("000.0000");
        g_search_ranges[1][static_cast<std::size_t>(row)] = QStringLiteral("000.0000");
    }
    g_search_ranges[0][0] = QStringLiteral("118.0000");
    g_search_ranges[1][0] = QStringLiteral("137.0000");
    auto w = shown<frm_sevent>();
    search_test::click(w->Command1);
    EXPECT_EQ(stored(0), "118.0000|137.0000|");
    EXPECT_EQ(g_doc_modified, 0);
}

TEST_F(SearchEvents, HugeOrBinaryPresetFilesGiveAtMost200Presets) {
    // 10000 lines whose starts cycle through 100 to 399, all with end 200.
    QByteArray many;
    for (int i = 0; i < 10000; ++i)
        many += QByteArray::number(100 + i % 300) + ",200,Preset " + QByteArray::number(i) + "\r\n";
    // 200000 bytes of a repeating pattern with no line structure.
    QByteArray binary;
    for (int i = 0; i < 200000; ++i)
        binary += static_cast<char>((i * 7919) % 256);
    for (const QByteArray& bytes : {many, binary}) {
        // Fresh state for each file; Cancel closes the window without storing anything.
        reset_search_state();
        write_presets(bytes);
        auto w = shown<frm_sevent>();
        EXPECT_LE(w->Combo3[0]->count(), 200);
        search_test::click(w->Command2);
    }
    reset_search_state();
    write_presets(many);
    auto w = shown<frm_sevent>();
    // The list stops at 200 presets. Item 199 comes from line i = 199: start 100 + 199 % 300 =
    // 299, shown as '0299.0000'. Its end of 200 lies below the start yet it is listed, and the
    // first line is not dropped as a header.
    EXPECT_EQ(w->Combo3[0]->count(), 200);
    EXPECT_EQ(w->Combo3[0]->itemText(199), "0299.0000 - 0200.0000 - Preset 199");
}
