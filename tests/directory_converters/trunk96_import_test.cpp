// The trunk import of models 96, 160 and 300 on the main window started as
// each: site frequencies into the bank's channel grid, the trunk panel, the
// band plan and the talkgroups.

#include "directory_converters/trunk96_fixture.h"

#include "core/model_state.h"
#include "core/trunking_ids.h"
#include "directory_converters/trunk96_import.h"
#include "mainwindow/frm_editor.h"
#include "platform/status_bar.h"
#include "platform/tree_view.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using testing_support::ScriptedDialogs;

namespace {

// Reads a missing control as unchecked, so the expectation fails instead of the test crashing.
bool checked(QAbstractButton* button) {
    return button && button->isChecked();
}

} // namespace

class Trunk96Import : public Trunk96Test {
protected:
    // Calls the two converters directly, sites first and then the talkgroups and panel, without
    // going through the window's Import command.
    void run_import() {
        trunk96_import::create_site96(*window);
        trunk96_import::create_data96(*window);
    }
    // The bank chosen, as the Import command leaves the window before the
    // converters run: no control-channel choice but "all".
    void choose_bank(int bank) {
        // Combo7's index is the bank number; bank 2 is index 2 in the cases below. check8[3] is
        // the "all" choice, and the other three boxes are cleared.
        window->Combo7->setCurrentIndex(bank);
        window->site_channel_count = 0;
        for (int k : {0, 1, 2})
            window->check8[k]->setChecked(false);
        window->check8[3]->setChecked(true);
    }
};

TEST_F(Trunk96Import, Model300WritesEachFrequencyOnceAndARepeatUsesARow) {
    start_with_window("Velk300");
    ASSERT_EQ(g_model_code, 300);
    ScriptedDialogs dialogs;
    set_type(QStringLiteral("Motorola"));
    choose_bank(2);
    channels(2)->setTextMatrix(10, 1, QStringLiteral("855.0"));
    add_frequency(QStringLiteral("851.0125"), QStringLiteral("1"));
    add_frequency(QStringLiteral("852.5"), QStringLiteral("2"));
    add_frequency(QStringLiteral("851.0125"), QStringLiteral("1")); // on a second site
    add_frequency(QStringLiteral("999.0"), QStringLiteral("3"), QString(), false);
    add_frequency(QStringLiteral("855.0"), QStringLiteral("4")); // the user's already
    add_frequency(QStringLiteral("853.25"), QStringLiteral("5"));
    run_import();
    const QString name = window->CboSystem->currentText().left(g_tag_len);
    // The first two frequencies take rows 1 and 2. The repeat of 851.0125 and the 855.0 already in
    // row 10 each use up a row without writing anything, rows 3 and 4. The unticked 999.0 takes no
    // row, and 853.25 lands in row 5.
    EXPECT_EQ(column(channels(2), 1, 1, 6),
              (QStringList{"851.0125", "852.5", "", "", "853.25", ""}));
    EXPECT_EQ(column(channels(2), 3, 1, 6), (QStringList{"MOT", "MOT", "", "", "MOT", ""}));
    EXPECT_EQ(channels(2)->TextMatrix(5, 2), name);
    // The user's own row 10 is left as it was, and bank 1 stays empty.
    EXPECT_EQ(channels(2)->TextMatrix(10, 1), "855.0");
    EXPECT_TRUE(channels(1)->TextMatrix(1, 1).isEmpty());
}

TEST_F(Trunk96Import, LtrAndEdacsSiteFrequenciesLandAtTheirChannelNumber) {
    start_with_window("Velk300");
    ScriptedDialogs dialogs;
    // The one entry reported is channel 99999, which has no row.
    dialogs.expect_message("1 entry did not fit and was not imported.");
    set_type(QStringLiteral("LTR"));
    choose_bank(0);
    add_frequency(QStringLiteral("460.1"), QStringLiteral("7"));
    add_frequency(QStringLiteral("460.2"), QStringLiteral("99999")); // no such row
    add_frequency(QStringLiteral("460.3"), QStringLiteral("x"));     // channel 0: row 1
    // Primary control channels do not apply to LTR.
    window->check8[0]->setChecked(true);
    run_import();
    // Channel 7 lands on row 8: an LTR or EDACS frequency goes to row channel + 1, and "x", read
    // as channel 0, goes to row 1.
    EXPECT_EQ(channels(0)->TextMatrix(8, 1), "460.1");
    EXPECT_EQ(channels(0)->TextMatrix(8, 3), "LTR");
    EXPECT_EQ(channels(0)->TextMatrix(1, 1), "460.3");
    // Every other row stays empty; ticking the primary-control box made no difference.
    for (int r = 2; r < channels(0)->Rows(); ++r) {
        if (r != 8) {
            EXPECT_TRUE(channels(0)->TextMatrix(r, 1).isEmpty()) << r;
        }
    }
}

TEST_F(Trunk96Import, PrimaryControlChannelsOnlyTickControlChannelOn) {
    start_with_window("Velk160");
    ASSERT_EQ(g_model_code, 160);
    ScriptedDialogs dialogs;
    set_type(QStringLiteral("Project 25"));
    choose_bank(1);
    // Bank 1's chk_cc is cleared first, so the later check shows that the import set it.
    QCheckBox* cc = control<QCheckBox>("chk_cc", 1);
    ASSERT_NE(cc, nullptr);
    cc->setChecked(false);
    window->check8[0]->setChecked(true);
    window->check8[1]->setChecked(false);
    // Only check8[0], primary control channels, is left on.
    window->check8[3]->setChecked(false);
    add_frequency(QStringLiteral("851.0125"), QStringLiteral("1"), QStringLiteral("d"));
    add_frequency(QStringLiteral("852.5"), QStringLiteral("2"), QStringLiteral("a"));
    add_frequency(QStringLiteral("853.25"), QStringLiteral("3"));
    add_frequency(QStringLiteral("854.0"), QStringLiteral("4"), QStringLiteral("d"));
    add_frequency(QStringLiteral("851.0125"), QStringLiteral("1"), QStringLiteral("d"));
    run_import();
    // Only the "d" frequencies are written, 851.0125 and 854.0. The second 851.0125 is skipped
    // without using a row, so row 3 stays empty.
    EXPECT_EQ(column(channels(1), 1, 1, 3), (QStringList{"851.0125", "854.0", ""}));
    EXPECT_TRUE(cc->isChecked());
    // With "Import All Control Channels" every ticked frequency is written.
    choose_bank(3);
    // choose_bank turns check8[3] on and check8[0] off, so check8[0] is set again here.
    window->check8[0]->setChecked(true);
    run_import();
    // All five ticked frequencies are written in order, the repeat of 851.0125 included, which
    // lands in row 5.
    EXPECT_EQ(column(channels(3), 1, 1, 6),
              (QStringList{"851.0125", "852.5", "853.25", "854.0", "851.0125", ""}));
}

TEST_F(Trunk96Import, SiteRowsPast49AreCountedInOneMessage) {
    start_with_window("Velk300");
    ScriptedDialogs dialogs;
    // 55 frequencies against 49 rows: 55 − 49 = 6 are reported in a single message.
    dialogs.expect_message("6 entries did not fit and were not imported.");
    set_type(QStringLiteral("Motorola"));
    choose_bank(4);
    for (int i = 1; i <= 55; ++i)
        add_frequency(QStringLiteral("%1.0").arg(800 + i), QString::number(i));
    run_import();
    // Row 49 holds the 49th frequency, 849.0, and nothing spills over into bank 5.
    EXPECT_EQ(channels(4)->TextMatrix(49, 1), "849.0");
    for (int r = 50; r < channels(4)->Rows(); ++r)
        EXPECT_TRUE(channels(4)->TextMatrix(r, 1).isEmpty()) << r;
    EXPECT_TRUE(channels(5)->TextMatrix(1, 1).isEmpty());
}

// With control-channel mode on the site frequencies fill rows 1 to 50, all
// of a bank; the 51st on does not fit and is reported.
TEST_F(Trunk96Import, ControlChannelsFillTheBanksLastRow) {
    for (const char* product : {"Velk96", "Velk160", "Velk300"}) {
        SCOPED_TRACE(product);
        start_with_window(product);
        // Rows() must be at least 51 so that rows 1 to 50 can all be read.
        ASSERT_GE(channels(4)->Rows(), 51);
        ScriptedDialogs dialogs;
        // 52 control channels against 50 rows: 52 − 50 = 2 are reported.
        dialogs.expect_message("2 entries did not fit and were not imported.");
        set_type(QStringLiteral("Motorola"));
        choose_bank(4);
        window->check8[0]->setChecked(true); // Import Primary Control Channels
        for (int i = 1; i <= 52; ++i)
            add_frequency(QStringLiteral("%1.0").arg(800 + i), QString::number(i),
                          QStringLiteral("d"));
        run_import();
        dialogs.verify();
        QStringList expected;
        for (int i = 1; i <= 50; ++i)
            expected << QStringLiteral("%1.0").arg(800 + i);
        EXPECT_EQ(column(channels(4), 1, 1, 50), expected);
        // Row 50 is written like any other row, its MOT type included.
        EXPECT_EQ(channels(4)->TextMatrix(50, 3), "MOT");
        for (int r = 51; r < channels(4)->Rows(); ++r)
            EXPECT_TRUE(channels(4)->TextMatrix(r, 1).isEmpty()) << r;
        EXPECT_TRUE(channels(5)->TextMatrix(1, 1).isEmpty());
        // The window is deleted and the main form reset, so the next model starts from a fresh
        // window.
        window->close();
        delete window.data();
        form.reset();
    }
}

TEST_F(Trunk96Import, TalkgroupsStartAtTheSubBankOnModel96Only) {
    for (const char* product : {"Velk96", "Velk300"}) {
        start_with_window(product);
        ScriptedDialogs dialogs;
        set_type(QStringLiteral("Motorola"));
        choose_bank(0);
        window->list_offset = 60; // sub-bank 2
        window->Check5->setChecked(true);
        add_talkgroup(QStringLiteral("1001"), QStringLiteral("Dispatch"), QStringLiteral("PD"));
        add_talkgroup(QStringLiteral("0"), QStringLiteral("Tac"), QString(), QStringLiteral("77"));
        run_import();
        // Only model 96 applies the offset: its talkgroups start at row 61, while model 300's
        // start at row 1.
        const int first = g_model_code == 96 ? 61 : 1;
        EXPECT_EQ(talkgroups(0)->TextMatrix(first, 1), "1001") << product;
        EXPECT_EQ(talkgroups(0)->TextMatrix(first, 2), "PD") << product;
        // The second talkgroup's id is 0, so its other id 77 is written instead. With no alpha
        // tag, its description Tac becomes the name.
        EXPECT_EQ(talkgroups(0)->TextMatrix(first + 1, 1), "77") << product;
        EXPECT_EQ(talkgroups(0)->TextMatrix(first + 1, 2), "Tac") << product;
        window->close();
        delete window.data();
        form.reset();
    }
}

TEST_F(Trunk96Import, Talkgroup151GivesTheLimitMessageAndTheBankIsStillNamed) {
    start_with_window("Velk300");
    ScriptedDialogs dialogs;
    set_type(QStringLiteral("Motorola"));
    choose_bank(2);
    for (int i = 1; i <= 151; ++i)
        add_talkgroup(QString::number(i), QStringLiteral("TG %1").arg(i));
    // option1[2] together with Text10 is what names bank 2 "Metro".
    window->option1[2]->setChecked(true);
    window->Text10->setText(QStringLiteral("Metro"));
    // The grid's rows from 1 to Rows() − 1.
    const int rows = talkgroups(2)->Rows() - 1;
    dialogs.expect_message("TG Limit reached");
    // If the grid has fewer than 150 rows, the shortfall is reported as well; for example, 100
    // rows would give "50 entries did not fit".
    if (rows < 150)
        dialogs.expect_message(QStringLiteral("%1 entries did not fit").arg(150 - rows));
    run_import();
    dialogs.verify();
    // Talkgroup n goes to row n, so the last row written carries its own number as its id.
    const int written = std::min(rows, 150);
    EXPECT_EQ(talkgroups(2)->TextMatrix(written, 1), QString::number(written));
    // The bank is named even though the limit cut the import short.
    EXPECT_EQ(g_bank_names[2], "Metro");
}

TEST_F(Trunk96Import, EdacsSetsThePanelAndWritesAfsIdsWhenAsked) {
    start_with_window("Velk300");
    ScriptedDialogs dialogs;
    set_type(QStringLiteral("EDACS"), QStringLiteral("Narrowband"));
    choose_bank(1);
    add_talkgroup(QStringLiteral("2049"), QStringLiteral("Ops"));
    window->Check9->setChecked(true);
    run_import();
    // EDACS Narrowband sets bank 1's type box to index 2. With Check9 set, the AFS box shows 1 and
    // the id 2049 is written in AFS form.
    EXPECT_EQ(form->cmb_type[1]->currentIndex(), 2);
    EXPECT_EQ(control<QComboBox>("cm_afs", 1)->currentIndex(), 1);
    EXPECT_EQ(talkgroups(1)->TextMatrix(1, 1), trunk::decimal_to_afs(2049));
    window->Check9->setChecked(false);
    // choose_bank is called again before the second run. With Check9 cleared, the id goes in as
    // decimal and the AFS box returns to 0.
    choose_bank(1);
    run_import();
    EXPECT_EQ(control<QComboBox>("cm_afs", 1)->currentIndex(), 0);
    EXPECT_EQ(talkgroups(1)->TextMatrix(1, 1), "2049");
}

TEST_F(Trunk96Import, TypeOneFleetMapAndTheSettingsGoToTheChosenBanksPanel) {
    start_with_window("Velk300");
    ScriptedDialogs dialogs;
    set_type(QStringLiteral("Motorola"), QStringLiteral("Type I"));
    // One fleet-map block code per Label24. A code such as 14 may be past a box's entries, which
    // the check below allows for.
    const int codes[8] = {4, 0, 3, 2, 14, 1, 5, 6};
    for (int k = 0; k < 8; ++k)
        window->Label24[k]->setText(QString::number(codes[k]));
    choose_bank(3);
    control<QRadioButton>("opt_splint", 32)->setChecked(true);
    run_import();
    EXPECT_EQ(form->cmb_type[3]->currentIndex(), 1);
    for (int k = 0; k < 8; ++k) {
        // The cm_b boxes are looked up by bank: bank 3 takes the codes, while bank 2's boxes stay
        // at 0.
        QComboBox* block = control<QComboBox>(("cm_b" + QByteArray::number(k)).constData(), 3);
        if (codes[k] < block->count()) {
            EXPECT_EQ(block->currentIndex(), codes[k]) << k;
        }
        EXPECT_EQ(
            control<QComboBox>(("cm_b" + QByteArray::number(k)).constData(), 2)->currentIndex(), 0);
    }
    // The other panel controls are numbered as ten times the bank plus a position, so 30 to 33
    // belong to bank 3.
    EXPECT_TRUE(checked(control<QRadioButton>("opt_splint", 30)));
    EXPECT_TRUE(checked(control<QRadioButton>("opt_3600", 30)));
    EXPECT_TRUE(checked(control<QRadioButton>("opt_9600", 30)));
}

TEST_F(Trunk96Import, TheBandPlanReplacesOnlyTheChosenBanksRows) {
    start_with_window("Velk300");
    ScriptedDialogs dialogs;
    set_type(QStringLiteral("Project 25"));
    // g_bank_bandplan is indexed [field][row][bank]. Bank 0's entry must survive the import, and
    // bank 3's stale row 5 must be cleared.
    g_bank_bandplan[4][1][0] = QStringLiteral("406.000"); // another bank's plan
    g_bank_bandplan[4][5][3] = QStringLiteral("old");     // this bank's older row 5
    g_trs_details.bandplan = {{"851.0125", "6.25", "0"}, {"935.0125", "12.5", "400"}};
    g_trs_details.bandplan_count = 2;
    for (int j = 0; j < 2; ++j) {
        window->Label21[j]->setText(g_trs_details.bandplan[j].base);
        window->Label22[j]->setText(g_trs_details.bandplan[j].offset);
        window->Label23[j]->setText(g_trs_details.bandplan[j].spacing);
    }
    choose_bank(3);
    run_import();
    EXPECT_EQ(g_bank_bandplan[4][1][0], "406.000");
    EXPECT_TRUE(g_bank_bandplan[4][5][3].isEmpty());
    // Each row runs from its offset to one below the next offset, 0–399 and 400–759, so the last
    // row ends at 759 as the model-245 band plans do.
    const QStringList row1{"0", "399", "0", "851.0125", "6.25"};
    const QStringList row2{"400", "759", "400", "935.0125", "12.5"};
    for (int f = 1; f <= 5; ++f) {
        EXPECT_EQ(g_bank_bandplan[f][1][3], row1[f - 1]) << f;
        EXPECT_EQ(g_bank_bandplan[f][2][3], row2[f - 1]) << f;
    }
    // The second plan row also reaches bank 3's second panel row (31). Steps of 6.25 and 12.5
    // select box entries 1 and 3.
    EXPECT_EQ(control<QLineEdit>("txt_fr", 31)->text(), "935.0125");
    EXPECT_EQ(control<QLineEdit>("txt_off", 31)->text(), "400");
    EXPECT_EQ(control<QComboBox>("cm_step", 30)->currentIndex(), 1); // 6.25
    EXPECT_EQ(control<QComboBox>("cm_step", 31)->currentIndex(), 3); // 12.5
    EXPECT_TRUE(checked(control<QRadioButton>("opt_3600", 33)));
    EXPECT_TRUE(checked(control<QRadioButton>("opt_9600", 32)));
}

TEST_F(Trunk96Import, NoBandPlanLeavesTheTableAndTheBoxesAlone) {
    start_with_window("Velk300");
    ScriptedDialogs dialogs;
    set_type(QStringLiteral("Motorola"));
    g_trs_details.bandplan.clear();
    g_trs_details.bandplan_count = 0;
    g_bank_bandplan[4][1][3] = QStringLiteral("406.000");
    control<QLineEdit>("txt_fr", 30)->setText(QStringLiteral("407.000"));
    choose_bank(3);
    run_import();
    // With no plan, neither the table nor the panel frequency changes.
    EXPECT_EQ(g_bank_bandplan[4][1][3], "406.000");
    EXPECT_EQ(control<QLineEdit>("txt_fr", 30)->text(), "407.000");
}

TEST_F(Trunk96Import, ARebandedMotorolaSiteGetsTheRebandedPlan) {
    start_with_window("Velk160");
    ScriptedDialogs dialogs;
    set_type(QStringLiteral("Motorola"));
    g_trs_details.bandplan.clear();
    g_trs_details.bandplan_count = 0;
    window->rebanded_seen = true;
    choose_bank(2);
    run_import();
    // The import writes a rebanded plan of its own into bank 2: row 6 has base 843.4 and row 1
    // starts at 440, while bank 1's row 6 is left untouched.
    EXPECT_EQ(g_bank_bandplan[4][6][2], "843.4");
    EXPECT_EQ(g_bank_bandplan[1][1][2], "440");
    EXPECT_TRUE(g_bank_bandplan[4][6][1].isEmpty());
    EXPECT_TRUE(checked(control<QRadioButton>("opt_3600", 23)));
    EXPECT_TRUE(checked(control<QRadioButton>("opt_splint", 22)));
}

TEST_F(Trunk96Import, Model96RefusesAnLtrSystemAndWritesNothing) {
    start_with_window("Velk96");
    ScriptedDialogs dialogs;
    set_type(QStringLiteral("LTR"));
    choose_bank(0);
    add_talkgroup(QStringLiteral("1234"), QStringLiteral("Ops"));
    dialogs.expect_message("Scanner does not support this system type");
    // Only the data converter runs here, and it refuses before writing anything to bank 0.
    trunk96_import::create_data96(*window);
    EXPECT_TRUE(talkgroups(0)->TextMatrix(1, 1).isEmpty());
}

// The real Import through the window, once per model code.
TEST_F(Trunk96Import, ImportThroughTheWindowOnEachModel) {
    for (const char* product : {"Velk96", "Velk160", "Velk300"}) {
        start_with_window(product, true);
        ScriptedDialogs dialogs;
        show_system();
        // Site cc1s1 and category c2s1 are found by their tree keys before they are ticked.
        QTreeWidgetItem* site = nullptr;
        for (QTreeWidgetItem* n : platform::tree_nodes(window->TV1))
            if (platform::node_key(n) == QLatin1String("cc1s1")) site = n;
        click_box(window->TV1, site);
        QTreeWidgetItem* category = nullptr;
        for (QTreeWidgetItem* n : platform::tree_nodes(window->tv2))
            if (platform::node_key(n) == QLatin1String("c2s1")) category = n;
        click_box(window->tv2, category);
        key_to(window->Combo7, 1);
        window->option1[1]->setChecked(true);
        // No control-channel choice: Import takes all, each frequency once.
        window->check8[0]->setChecked(false);
        window->check8[1]->setChecked(false);
        QTest::mouseClick(window->Command2, Qt::LeftButton);
        // The Import command switched itself to "all" because neither control-channel box was
        // ticked.
        EXPECT_TRUE(window->check8[3]->isChecked());
        QApplication::processEvents();
        QStringList frequencies, ids;
        // The expected lists come from the window's own ticked rows. As add_row lays them out,
        // column 2 of ListView2 is the frequency and column 1 of ListView1 is the id.
        for (int i = 0; i < window->ListView2->topLevelItemCount(); ++i)
            if (window->ListView2->topLevelItem(i)->checkState(0) == Qt::Checked)
                frequencies << window->ListView2->topLevelItem(i)->text(2);
        for (int i = 0; i < window->ListView1->topLevelItemCount(); ++i)
            if (window->ListView1->topLevelItem(i)->checkState(0) == Qt::Checked)
                ids << window->ListView1->topLevelItem(i)->text(1);
        ASSERT_FALSE(frequencies.isEmpty()) << product;
        ASSERT_FALSE(ids.isEmpty()) << product;
        EXPECT_EQ(column(channels(1), 1, 1, frequencies.size()), frequencies) << product;
        EXPECT_EQ(column(talkgroups(1), 1, 1, ids.size()), ids) << product;
        EXPECT_EQ(form->cmb_type[1]->currentIndex(), 1) << product;
        // The canned band plan starts at 851.0125, both in the table and in bank 1's first panel
        // row (10).
        EXPECT_EQ(g_bank_bandplan[4][1][1], "851.0125") << product;
        EXPECT_EQ(control<QLineEdit>("txt_fr", 10)->text(), "851.0125") << product;
        EXPECT_EQ(g_bank_names[1], window->Text1->text()) << product;
        EXPECT_EQ(g_doc_modified, 1) << product;
        // The status bar's occupancy map marks the bank.
        EXPECT_EQ(form->StatusBar1->Panels(4).Text().mid(1, 1), QStringLiteral("1")) << product;
        window->close();
        delete window.data();
        form.reset();
    }
}

TEST_F(Trunk96Import, BadDataStaysInsideTheGridsAndPanels) {
    start_with_window("Velk300");
    ScriptedDialogs dialogs;
    // No bank chosen: nothing is written anywhere.
    set_type(QStringLiteral("EDACS"));
    add_frequency(QStringLiteral("851.0"), QStringLiteral("1"));
    add_talkgroup(QStringLiteral("abc"), QStringLiteral("x"));
    window->Combo7->setCurrentIndex(-1);
    window->site_channel_count = 0;
    run_import();
    // Combo7 at −1 means no bank, so row 1 of every channel grid stays empty. The loop stops at
    // the first missing grid.
    for (int b = 0; b <= g_bank_count && channels(b); ++b)
        EXPECT_TRUE(channels(b)->TextMatrix(1, 1).isEmpty()) << b;
    // A band-plan count past its entries, fleet-map codes and steps that are
    // no numbers, a huge tag with control characters.
    set_type(QStringLiteral("Motorola"), QStringLiteral("Type I"));
    g_trs_details.bandplan = {{"851.0125", "abc", "-7"}};
    // The count claims five entries where only one exists, yet the panel (60) still gets that one
    // base.
    g_trs_details.bandplan_count = 5;
    // Odd labels get "Q" and even ones "99999"; neither moves bank 6's cm_b0 from 0.
    for (int k = 0; k < 8; ++k)
        window->Label24[k]->setText(k % 2 ? QStringLiteral("Q") : QStringLiteral("99999"));
    window->ListView1->clear();
    window->Check5->setChecked(true);
    // Two control characters followed by 2^20 letters.
    const QString huge = QStringLiteral("\x01\x1f") + QString(1 << 20, QLatin1Char('y'));
    add_talkgroup(QStringLiteral("-5"), huge, huge);
    choose_bank(6);
    run_import();
    EXPECT_EQ(talkgroups(6)->TextMatrix(1, 1), "-5");
    // The grid holds g_tag_len − 2 letters. That is what remains when the first g_tag_len
    // characters are kept and the two control characters dropped.
    EXPECT_EQ(talkgroups(6)->TextMatrix(1, 2), QString(g_tag_len - 2, QLatin1Char('y')));
    EXPECT_EQ(control<QLineEdit>("txt_fr", 60)->text(), "851.0125");
    EXPECT_EQ(control<QComboBox>("cm_b0", 6)->currentIndex(), 0);
    EXPECT_EQ(g_bank_bandplan[4][1][6], "");
}

// LTR and EDACS systems of the catalogue through Import.
TEST_F(Trunk96Import, LtrAndEdacsSystemsThroughTheWindow) {
    // A single site with channel 7, so its frequency is expected on row 8.
    const QString sites = QStringLiteral(
        "<return><item><siteId>1</siteId><sid>9000</sid><siteNumber>1</siteNumber>"
        "<siteDescr>Only</siteDescr><siteFreqs><item><lcn>7</lcn><freq>460.1</freq></item>"
        "</siteFreqs></item></return>");
    server->set_return(QStringLiteral("getTrsSites"), sites);
    // Changes only the system type in the canned details: 3 for LTR and 2 for EDACS, as the cases
    // below show.
    const auto details = [](int type) {
        return QString::fromLatin1(import_catalogue::kTrsDetails)
            .replace(QStringLiteral("<sType>8</sType>"),
                     QStringLiteral("<sType>%1</sType>").arg(type));
    };
    // Model 96 refuses the LTR system with a message and writes nothing, while model 300 takes LTR
    // and model 160 takes EDACS.
    struct Case {
        const char* product;
        int type;
        const char* refusal;
    } cases[] = {{"Velk300", 3, nullptr},
                 {"Velk96", 3, "trunk system type not supported by this scanner model"},
                 {"Velk160", 2, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.product);
        server->set_return(QStringLiteral("getTrsDetails"), details(c.type));
        start_with_window(c.product, true);
        ScriptedDialogs dialogs;
        show_system();
        QTreeWidgetItem* category = nullptr;
        for (QTreeWidgetItem* n : platform::tree_nodes(window->tv2))
            if (platform::node_key(n) == QLatin1String("c2s1")) category = n;
        click_box(window->tv2, category);
        window->Check9->setChecked(true);
        key_to(window->Combo7, 2);
        if (c.refusal) dialogs.expect_message(QLatin1String(c.refusal));
        QTest::mouseClick(window->Command2, Qt::LeftButton);
        QApplication::processEvents();
        dialogs.verify();
        if (c.refusal) {
            EXPECT_TRUE(channels(2)->TextMatrix(8, 1).isEmpty());
            EXPECT_TRUE(talkgroups(2)->TextMatrix(1, 1).isEmpty());
        } else {
            EXPECT_EQ(channels(2)->TextMatrix(8, 1), "460.1");
            EXPECT_EQ(channels(2)->TextMatrix(8, 3), c.type == 3 ? "LTR" : "EDACS");
            // The type box takes index 3 for LTR and index 2 for EDACS in bank 2.
            EXPECT_EQ(form->cmb_type[2]->currentIndex(), c.type == 3 ? 3 : 2);
            // The first ticked talkgroup: 1001, as LTR padded, as EDACS in AFS.
            EXPECT_EQ(talkgroups(2)->TextMatrix(1, 1),
                      c.type == 3 ? QStringLiteral("001001") : trunk::decimal_to_afs(1001));
        }
        window->close();
        delete window.data();
        form.reset();
    }
}
