// Easy fill and bulk edit: the channel arithmetic as tables, and each window
// once as a user works it.

#include "support/event_wait.h"
#include "tools_fixture.h"

#include "core/bas_registry.h"
#include "platform/clipboard.h"
#include "tools/bulk_edit.h"
#include "tools/easy_fill.h"
#include "tools/frm_bedit.h"
#include "tools/frm_efill.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using testing_support::ScriptedDialogs;

namespace {

// Clears the box with select-all and Delete and then types, so the text arrives as key events, as
// a user's would.
void fill_edit_test_type_into(QLineEdit* box, const QString& text) {
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

// Reaches the item with arrow keys, one step at a time, so the combo changes index as it does
// under the keyboard; the ASSERT ends only this helper.
void choose_text(QComboBox* combo, const QString& text) {
    const int index = combo->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    combo->setFocus();
    while (combo->currentIndex() != index)
        QTest::keyClick(combo, combo->currentIndex() < index ? Qt::Key_Down : Qt::Key_Up);
}

} // namespace

TEST(EasyFillArithmetic, FrequenciesAreCutNeverRounded) {
    const struct {
        const char* step;
        std::vector<const char*> texts;
    } cases[] = {
        {"12.5", {"0406.00000", "0406.01250", "0406.02500", "0406.03750"}},
        {"8.33",
         {"0406.00000", "0406.00833", "0406.01666", "0406.02500", "0406.03333", "0406.04166",
          "0406.05000"}},
        {"100.0", {"0406.00000", "0406.10000"}},
    };
    for (const auto& c : cases) {
        // f counts units of 0.00001 MHz: 406 MHz is 40,600,000 units, and a 12.5 kHz step adds
        // 1250.
        double f = 406.0 * 100000;
        for (const char* expected : c.texts) {
            EXPECT_EQ(easy_fill::frequency_text(f), QLatin1String(expected)) << c.step;
            // The expected texts have 8.33 behave as a third of 25 kHz: after two steps f is about
            // 40,601,666.7 and prints "0406.01666", cut rather than rounded, and after three it
            // prints "0406.02500".
            f += easy_fill::step_units(QLatin1String(c.step));
        }
    }
}

TEST(EasyFillArithmetic, SeriesTagsAndRanges) {
    const struct {
        const char* tag;
        long long offset;
        const char* result;
    } tags[] = {
        {"CH01", 0, "CH1"},         {"CH01", 2, "CH3"},
        {"101", 1, "102"},          {"1234567", 1, "1234568"},
        {"9999999", 1, "91000000"}, {"Tower", 5, "Tower"},
        {"A B ", 0, "A B "},        {"X99999999999999999999", 1, "X100000000000000000000"},
    };
    // Tags with no trailing digits, such as "Tower" or "A B ", come back unchanged whatever the
    // offset.
    for (const auto& t : tags)
        EXPECT_EQ(easy_fill::series_tag(QLatin1String(t.tag), t.offset, 12),
                  QLatin1String(t.result))
            << t.tag;
    // Without a number, the tag is cut to the width of 12: "Very long ta".
    EXPECT_EQ(easy_fill::series_tag("Very long tag text", 0, 12), "Very long ta");

    // A range given high to low is turned round and marked as swapped.
    easy_fill::Range r = easy_fill::channel_range("60", "10");
    EXPECT_TRUE(r.swapped);
    EXPECT_EQ(r.from, 10);
    EXPECT_EQ(r.to, 60);
    // "12abc" is read up to the letters as 12, and 5000 is held to 1999, the last of 40 × 50
    // channels numbered from 0.
    r = easy_fill::channel_range("12abc", "5000");
    EXPECT_EQ(r.from, 12);
    EXPECT_EQ(r.to, 1999);
    // Channel 50 is bank 50 / 50 = 1, row 50 % 50 + 1 = 1; channel 1999 is row 50 of bank 39.
    EXPECT_EQ(easy_fill::channel_position(50).bank, 1);
    EXPECT_EQ(easy_fill::channel_position(50).row, 1);
    EXPECT_EQ(easy_fill::channel_position(1999).row, 50);
}

TEST_F(ToolsTest, EasyFillWindowFillsAcrossBanks) {
    g_has_channel_tags = true;
    g_current_bank = 3;
    bank(3)->setRow(4);
    // One selected row in bank 3, so the window opens on that whole bank: channels 3 × 50 = 150 to
    // 199.
    bank(3)->setRowSel(4);
    ScriptedDialogs dialogs;
    dialogs.expect_modal(QStringLiteral("Easy Fill Current Bank:"), [&](QWidget* widget) {
        auto* w = qobject_cast<frm_efill*>(widget);
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
        EXPECT_EQ(w->Text1->text(), "150") << "one selected row opens the whole bank";
        EXPECT_EQ(w->Text2->text(), "199");
        EXPECT_EQ(w->Combo3->currentText(), "10.0");
        EXPECT_TRUE(w->ef[11]->isVisible());
        EXPECT_TRUE(w->ef[0]->isVisible());
        EXPECT_TRUE(w->ef[8]->isVisible());
        EXPECT_FALSE(w->ef[3]->isVisible()) << "no Delay column on this model";
        EXPECT_EQ(w->ctc->itemText(0), "Search");

        fill_edit_test_type_into(w->Text1, "60");
        // From 60 to 10, so the range has to be turned round on Apply.
        fill_edit_test_type_into(w->Text2, "10");
        click(w->ef[1]);
        fill_edit_test_type_into(w->Text6, "406");
        choose_text(w->Combo3, "12.5");
        click(w->ef[2]);
        fill_edit_test_type_into(w->Text3, "CH01");
        // Label7 holds "4" once these fields are set.
        EXPECT_EQ(w->Label7->text(), "4");
        click(w->check3d1);
        click(w->ef[11]);
        choose_text(w->ec[11], "AM");
        click(w->ef[4]);
        click(w->ef[0]);
        // Command5 applies the fill while leaving the window open.
        click(w->Command5);
        EXPECT_FALSE(w->Command5->isEnabled()) << "Apply waits for a change";
        EXPECT_EQ(w->Text1->text(), "10") << "the range texts are swapped";
        EXPECT_EQ(w->Text6->text(), "406.00000");

        // Esc presses "All Channels".
        QTest::keyClick(w, Qt::Key_Escape);
        EXPECT_EQ(w->Text1->text(), "0");
        EXPECT_EQ(w->Text2->text(), "1999");
        // Command3 closes the window; the grids were already written by Apply.
        click(w->Command3);
        return 0;
    });
    ASSERT_TRUE(form->click_menu(form->menu_entry(QStringLiteral("Options > Easy Fill Channels"))));
    dialogs.verify();
    // Channel 10 is bank 0 row 11, the start of the range: 406 MHz and CH01 + 0, given as "CH1".
    EXPECT_EQ(row_text(0, 11), "0406.00000|CH1|AM");
    EXPECT_EQ(row_text(0, 12), "0406.01250|CH2|AM");
    // Channel 50 is 40 steps past channel 10: 406 + 40 × 0.0125 = 406.5 MHz, and the tag becomes
    // CH1 + 40 = CH41.
    EXPECT_EQ(row_text(1, 1), "0406.50000|CH41|AM") << "crossing into the next bank";
    // Channel 60, 50 steps in, is the last of the range: 406.625 MHz and CH51.
    EXPECT_EQ(row_text(1, 11), "0406.62500|CH51|AM");
    // Channel 61 lies past the range and stays empty.
    EXPECT_EQ(row_text(1, 12), "||");
    EXPECT_EQ(bank(0)->TextMatrix(11, gridedit::g_get_colnum(bank(0), "Pass")), "On");
    EXPECT_EQ(bank(0)->TextMatrix(11, gridedit::g_get_colnum(bank(0), "Attenuator")), "-10 dB");
    EXPECT_EQ(g_doc_modified, 1);
}

TEST_F(ToolsTest, EasyFillStopTagsAndRefusedStart) {
    g_has_channel_tags = true;
    frm_efill w(form.get());
    w.show();
    w.Text1->setText("0");
    w.Text2->setText("9");
    click(w.ef[1]);
    w.Text6->setText("406.0000");
    choose_text(w.Combo3, "25.0");
    click(w.Check3);
    // A stop at 406.05 MHz with 25 kHz steps from 406.0: channels 0 to 2 reach 406.00, 406.025 and
    // 406.05, and channel 3 would be 406.075, past the stop.
    w.Text4->setText("406.05");
    click(w.Check2); // Use Frequency As Tag
    // The tag box is disabled once the tag comes from the frequency.
    EXPECT_FALSE(w.Text3->isEnabled());
    click(w.ef[11]);
    click(w.Command5);
    EXPECT_EQ(row_text(0, 3), "0406.05000|0406.05000 MHz|" + w.ec[11]->currentText());
    // Rows past the stop frequency get only the mode.
    EXPECT_EQ(row_text(0, 4), "||" + w.ec[11]->currentText()) << "past the stop: mode only";
    EXPECT_EQ(row_text(0, 10), "||" + w.ec[11]->currentText());

    // An empty start is refused and writes nothing.
    g_doc_modified = 0;
    // Bank 0 row 20 is channel 19, which is why the range below is 19 to 19.
    put(0, 20, "145.5", "KEEP");
    w.Text1->setText("19");
    w.Text2->setText("19");
    w.Text6->clear();
    ScriptedDialogs dialogs;
    dialogs.expect_message(QStringLiteral("valid start frequency"));
    // Command4 is Ok; with no start frequency it shows the message and stops before any row is
    // written.
    click(w.Command4);
    dialogs.verify();
    EXPECT_EQ(row_text(0, 20), "145.5|KEEP|");
    EXPECT_EQ(g_doc_modified, 0);
    EXPECT_TRUE(w.isVisible()) << "Ok stays open after a refusal";
}

TEST(BulkEditTable, Commands) {
    const struct {
        const char* caption;
        const char* column;
        const char* value;
    } cases[] = {{"Pass On", "Pass", "On"},
                 {"IF 15 kHz", "IF Bandwidth", "15 kHz"},
                 {"Step Adjust Off", "Step Adjust", " "},
                 {"Auto Squelch", "Squelch", "Auto"},
                 {"FMB", "Mode", "WFM2 (200k)"},
                 {"LockOut Off", "Pass", "Off"},
                 {"FM - 6 kHz", "Mode", "FM"}};
    for (const auto& c : cases) {
        // Each button caption maps to a grid column and a value; a blank value such as " " for
        // Step Adjust Off is still a value to write.
        const auto command = bulk_edit::command_for(QLatin1String(c.caption));
        ASSERT_TRUE(command.has_value()) << c.caption;
        EXPECT_EQ(command->column, QLatin1String(c.column));
        EXPECT_EQ(command->value, QLatin1String(c.value));
    }
    // "FM - 6 kHz" carries a second value, "6k", besides its mode.
    EXPECT_EQ(bulk_edit::command_for("FM - 6 kHz")->value2, "6k");
    // A caption with no entry in the table yields no command.
    EXPECT_FALSE(bulk_edit::command_for("2 sec").has_value());
    // NFM is no mode of model 101, so its button is hidden there.
    EXPECT_TRUE(bulk_edit::hidden_on_model("NFM", 101));
    EXPECT_FALSE(bulk_edit::hidden_on_model("FM", 101));
    EXPECT_TRUE(bulk_edit::below_25_mhz("14.2"));
    EXPECT_FALSE(bulk_edit::below_25_mhz("25.0"));
    // An empty frequency does not count as below 25 MHz.
    EXPECT_FALSE(bulk_edit::below_25_mhz(""));
}

TEST_F(ToolsTest, BulkEditWindowWritesItsScopes) {
    // The Edit menu's handler, as the entry the model set-up shows runs it.
    form->edit_command(QStringLiteral("Bulk Edit"), 0);
    EXPECT_EQ(backups_written().size(), 1) << "a backup first";
    // The window that edit_command showed; loaded() returns null once it is unloaded.
    frm_bedit* w = frm_bedit::loaded();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
    EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
    // On first use every bank is ticked, up to Check1[39].
    EXPECT_TRUE(w->Check1[39]->isChecked()) << "every bank ticked on first use";
    EXPECT_EQ(w->Check1[3]->toolTip(), "Bank 3");
    EXPECT_FALSE(w->Command8[4]->isVisible()) << "NFM is no mode of this model";
    const int pass = gridedit::g_get_colnum(bank(0), "Pass");
    const int bandwidth = gridedit::g_get_colnum(bank(0), "IF Bandwidth");

    // Banks 2 and 5, "Pass On": every row, empty ones too.
    click(w->Command9[0]); // All Off
    click(w->Check1[2]);
    click(w->Check1[5]);
    // Command8[16] is "Pass On"; it writes every row of the ticked banks, empty rows included.
    click(w->Command8[16]);
    EXPECT_EQ(bank(2)->TextMatrix(50, pass), "On");
    EXPECT_EQ(bank(5)->TextMatrix(1, pass), "On");
    // Bank 3 was not ticked, so it stays unchanged.
    EXPECT_EQ(bank(3)->TextMatrix(1, pass), "");
    EXPECT_EQ(g_doc_modified, 1);

    // Channels 54 down to 45: swapped, bank 0 rows 46..50 and bank 1 rows 1..5.
    click(w->Option1[1]);
    fill_edit_test_type_into(w->Text1, "54");
    fill_edit_test_type_into(w->Text2, "45");
    // Command8[9] is "IF 15 kHz".
    click(w->Command8[9]);
    EXPECT_EQ(w->Text1->text(), "45");
    // Channel 45 is bank 0 row 46 and channel 54 is bank 1 row 5, so rows 45 and 6 lie just
    // outside the range.
    EXPECT_EQ(bank(0)->TextMatrix(45, bandwidth), "");
    EXPECT_EQ(bank(0)->TextMatrix(46, bandwidth), "15 kHz");
    EXPECT_EQ(bank(1)->TextMatrix(5, bandwidth), "15 kHz");
    EXPECT_EQ(bank(1)->TextMatrix(6, bandwidth), "");

    // Every bank, not only the first 1000 channels.
    click(w->Option1[2]);
    // Command8[17] is "LockOut Off", which writes "Off" into the Pass column.
    click(w->Command8[17]);
    EXPECT_EQ(bank(39)->TextMatrix(50, pass), "Off");

    // The second panel, on a layout with those columns: one blank; the
    // antenna only below 25 MHz.
    bank(0)->setTextMatrix(0, gridedit::g_get_colnum(bank(0), "Notch"), "Step Adjust");
    bank(0)->setTextMatrix(0, gridedit::g_get_colnum(bank(0), "NR"), "Antenna");
    w->Command8_Click(50);
    // "Step Adjust Off" writes a single blank.
    EXPECT_EQ(bank(7)->TextMatrix(3, gridedit::g_get_colnum(bank(0), "Step Adjust")), " ");
    put(4, 1, "14.2");
    put(4, 2, "145.5");
    // The antenna command writes "ANT 2" only on rows whose frequency is below 25 MHz: 14.2 gets
    // it, 145.5 stays empty.
    w->Command8_Click(48);
    const int antenna = gridedit::g_get_colnum(bank(0), "Antenna");
    EXPECT_EQ(bank(4)->TextMatrix(1, antenna), "ANT 2");
    EXPECT_EQ(bank(4)->TextMatrix(2, antenna), "");

    // A column the grid lacks: "Error", nothing written.
    bank(0)->setTextMatrix(0, gridedit::g_get_colnum(bank(0), "CTCSS"), "Tone");
    {
        ScriptedDialogs dialogs;
        dialogs.expect_message(QStringLiteral("Error"));
        w->Command8_Click(52);
    }

    // Esc presses "All Channels".
    click(w->Option1[1]);
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_EQ(w->Text2->text(), "1999");

    // The bank ticks are kept: only bank 7 ticked comes back so.
    click(w->Command9[0]);
    click(w->Check1[7]);
    click(w->Command3);
    // Closing unloads the window later, not at once, so the test waits up to 5000 ms for loaded()
    // to return null.
    EXPECT_TRUE(testing_support::wait_for([&] { return frm_bedit::loaded() == nullptr; }, 5000));
    // A new window is built, and it takes its bank ticks from the last one.
    frm_bedit::show_window();
    w = frm_bedit::loaded();
    EXPECT_TRUE(w->Check1[7]->isChecked());
    EXPECT_FALSE(w->Check1[8]->isChecked());
    // The test frees the window itself, because the last show_window left it loaded.
    delete w;
}
