// The bank and configuration settings panels of the trunking members, built
// by the real start-up of models 300, 96 and 160, driven through their
// controls, and the trunk tables behind them.

#include "other_member_fixture.h"

#include "core/reference_tables.h"
#include "platform/dialogs.h"
#include "platform/flex_grid.h"
#include "platform/tree_view.h"
#include "platform/twips.h"
#include "support/scripted_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace {

using platform::twips_to_px;

// Collects a combo's item texts in list order. A null combo stops the loop at once, so it gives an
// empty list instead of failing.
QStringList items_of(const QComboBox* combo) {
    QStringList out;
    for (int i = 0; combo && i < combo->count(); ++i)
        out << combo->itemText(i);
    return out;
}

using TrunkPanels = OtherMemberTest;

// Per-bank controls are indexed by the bank, and per-row controls by bank*10 plus the row. For
// example, bank 3's sub-bank boxes are "chk_sb" 30..34 and its ID delay box is "txt_idd" 3.
TEST_F(TrunkPanels, Model300BuildsEveryBanksPanelFromTheTemplates) {
    start("Velk300");
    ASSERT_EQ(g_model_code, 300);
    ASSERT_TRUE(g_has_trunking);

    // Bank 3: sub-banks 30..34 and band-plan rows 30..32 in their containers.
    const QStringList sub_banks = {"0 (00-29)", "1 (30-59)", "2 (60-89)", "3 (90-119)",
                                   "4 (120-149)"};
    // Each of the five sub-bank boxes is labelled with its 30-channel span. Each must sit in bank
    // 3's sub-bank picture and be 1400 twips wide.
    for (int k = 0; k < 5; ++k) {
        auto* box = control<QCheckBox>("chk_sb", 30 + k);
        ASSERT_NE(box, nullptr) << k;
        EXPECT_EQ(box->text(), sub_banks[k]);
        EXPECT_EQ(box->parentWidget(), form->subpic[3]);
        EXPECT_EQ(box->width(), twips_to_px(1400));
    }
    // Every band-plan row of a model-300 bank gets the 15-entry step list, starting on "25.0".
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(control<QLineEdit>("txt_fr", 30 + k)->parentWidget(),
                  control<QWidget>("frm_uhf", 3));
        EXPECT_EQ(items_of(control<QComboBox>("cm_step", 30 + k)).size(), 15);
        EXPECT_EQ(control<QComboBox>("cm_step", 30 + k)->currentText(), QStringLiteral("25.0"));
    }
    // Only row 0 of the band plan has a start frequency and offset. The 2000 is the per-bank ID
    // delay default.
    EXPECT_EQ(control<QLineEdit>("txt_fr", 30)->text(), QStringLiteral("406.000"));
    EXPECT_EQ(control<QLineEdit>("txt_off", 30)->text(), QStringLiteral("380"));
    EXPECT_EQ(control<QLineEdit>("txt_idd", 3)->text(), QStringLiteral("2000"));
    EXPECT_EQ(control<QGroupBox>("frm_fleet", 3)->title(),
              QStringLiteral("Motorola Type1 Fleetmap:"));
    EXPECT_EQ(control<QLabel>("lbl_s7", 3)->text(), QStringLiteral("Block 7:"));
    // The system type combo is parented to the bank's conventional settings panel, not its trunk
    // panel. Its item order fixes the indexes the tables use: 1 is Motorola, 2 is Edacs and 3 is
    // LTR.
    EXPECT_EQ(form->cmb_type[3]->parentWidget(), form->convset[3]);
    EXPECT_EQ(items_of(form->cmb_type[3]),
              (QStringList{"Not Trunked", "Motorola", "Edacs", "LTR"}));
    EXPECT_EQ(control<QComboBox>("cm_afs", 3)->currentText(), QStringLiteral("AFS"));
    EXPECT_EQ(control<QComboBox>("cm_b5", 3)->currentText(), QStringLiteral("Type 2"));
    // Row 0 of each option group is the checked default, seen here for bank 3 as index 30.
    EXPECT_TRUE(control<QRadioButton>("opt_splint", 30)->isChecked());
    EXPECT_TRUE(control<QRadioButton>("opt_3600", 30)->isChecked());
    EXPECT_EQ(form->txt_bname[3]->text(), g_bank_names[3]);

    // The model-300 layout: custom option shown, Motorola options hidden,
    // "Edit Multi Tables" in the 800 frame, a short trunk frame.
    for (int bank : {0, 3}) {
        // Index bank*10+2 of "opt_splint" is the custom option. Model 300 shows it, while the
        // Motorola settings frame and the 3600 frame stay hidden.
        EXPECT_FALSE(control<QWidget>("opt_splint", bank * 10 + 2)->isHidden());
        EXPECT_TRUE(control<QWidget>("frm_set", bank)->isHidden());
        EXPECT_FALSE(control<QWidget>("frm_800", bank)->isHidden());
        EXPECT_TRUE(control<QWidget>("frm_3600", bank)->isHidden());
    }
    // The tables button is reparented into the 800 frame at (100, 1200) twips, and it is visible.
    auto* tables = control<QWidget>("cmd_custtab", 0);
    EXPECT_EQ(tables->parentWidget(), control<QWidget>("frm_800", 0));
    EXPECT_EQ(tables->pos(), QPoint(twips_to_px(100), twips_to_px(1200)));
    EXPECT_FALSE(tables->isHidden());
    // QRect::bottom() is top+height-1, so the +1 gives the first pixel below the frame. The close
    // button sits 300 twips under that.
    EXPECT_EQ(control<QWidget>("frm_ts", 0)->height(), twips_to_px(3060));
    EXPECT_EQ(control<QWidget>("cmd_closetr", 0)->y(),
              control<QWidget>("frm_ts", 0)->geometry().bottom() + 1 + twips_to_px(300));
}

// Model 96 keeps only band-plan row 0. Rows 1 and 2 of the frequency, offset and step arrays are
// hidden in every bank checked.
TEST_F(TrunkPanels, Model96ShowsOneBandPlanRowAndStartsOnDecimal) {
    start("Velk96");
    ASSERT_EQ(g_model_code, 96);
    for (int bank : {0, 4}) {
        EXPECT_FALSE(control<QWidget>("txt_fr", bank * 10)->isHidden());
        for (int k : {1, 2})
            for (const char* array : {"txt_fr", "txt_off", "cm_step"})
                EXPECT_TRUE(control<QWidget>(array, bank * 10 + k)->isHidden()) << array << k;
        // Model 96 starts its AFS format combo on "Decimal", where model 300 starts on "AFS".
        EXPECT_EQ(control<QComboBox>("cm_afs", bank)->currentText(), QStringLiteral("Decimal"));
        EXPECT_FALSE(control<QWidget>("frm_3600", bank)->isHidden());
        EXPECT_FALSE(control<QWidget>("frm_9600", bank)->isHidden());
        EXPECT_TRUE(control<QWidget>("frm_800", bank)->isHidden());
        EXPECT_TRUE(control<QWidget>("frm_set", bank)->isHidden());
        EXPECT_TRUE(control<QWidget>("opt_splint", bank * 10 + 2)->isHidden());
    }
    // The EDACS frame follows the UHF frame with a 120-twip gap. It uses the same right()+1 pixel
    // rule as the frame bottom above.
    EXPECT_EQ(control<QWidget>("frm_uhf", 0)->x(), twips_to_px(180));
    EXPECT_EQ(control<QWidget>("frm_eda", 0)->x(),
              control<QWidget>("frm_uhf", 0)->geometry().right() + 1 + twips_to_px(120));

    // The variant box follows its tick.
    QCheckBox* variant = form->chk_prio[33];
    // The test calls the click handler itself after each setChecked. The handler copies the tick
    // into the global: ticked gives -1 and unticked gives 0.
    ASSERT_NE(variant, nullptr);
    variant->setChecked(false);
    form->chk_prio_Click(33);
    EXPECT_EQ(g_variant_model96, 0);
    variant->setChecked(true);
    form->chk_prio_Click(33);
    EXPECT_EQ(g_variant_model96, -1);
    // Puts the shared global back to 0 before the test ends.
    g_variant_model96 = 0;
}

// With the sub-bank picture hidden, the settings panels of banks 0 and 5 move up to the picture's
// y. The options frame is then shown at (180, 2940) twips.
TEST_F(TrunkPanels, Model160HidesTheSubBankPanelAndOffersRebanding) {
    start("Velk160");
    ASSERT_EQ(g_model_code, 160);
    EXPECT_TRUE(form->subpic[0]->isHidden());
    EXPECT_EQ(form->sset[0]->y(), form->subpic[0]->y());
    EXPECT_EQ(form->sset[5]->y(), form->subpic[0]->y());
    QWidget* options = control<QWidget>("frm_set", 0);
    EXPECT_FALSE(options->isHidden());
    EXPECT_EQ(options->pos(), QPoint(twips_to_px(180), twips_to_px(2940)));
    EXPECT_FALSE(control<QWidget>("frm_set", 5)->isHidden());
    // On model 160 the custom option is labelled "Custom/Rebanded" and widened to 1700 twips.
    auto* custom = control<QRadioButton>("opt_splint", 52);
    EXPECT_EQ(custom->text(), QStringLiteral("Custom/Rebanded"));
    EXPECT_FALSE(custom->isHidden());
    EXPECT_EQ(custom->width(), twips_to_px(1700));
    // The model-160 step list has 16 entries, one more than model 300's 15, and its default is
    // "12.5".
    EXPECT_EQ(control<QComboBox>("cm_step", 50)->currentText(), QStringLiteral("12.5"));
    EXPECT_EQ(items_of(control<QComboBox>("cm_step", 50)).size(), 16);
    EXPECT_TRUE(control<QWidget>("cmd_custtab", 5)->isHidden());
}

// Worked clamps. For the ID delay, 12345 becomes 10000, empty becomes 0, and 250 is kept. For the
// offset, 1000 becomes 756, while 10 and empty become 380; 0 and 500 are kept.
TEST_F(TrunkPanels, LostFocusClampsIdDelayAndOffset) {
    start("Velk300");
    const struct {
        const char* array;
        const char* typed;
        const char* kept;
    } cases[] = {{"txt_idd", "12345", "10000"}, {"txt_idd", "", "0"},
                 {"txt_idd", "250", "250"},     {"txt_off", "0", "0"},
                 {"txt_off", "1000", "756"},    {"txt_off", "10", "380"},
                 {"txt_off", "", "380"},        {"txt_off", "500", "500"}};
    for (const auto& c : cases) {
        // "txt_idd" 2 is bank 2's delay box, and "txt_off" 21 is bank 2's row-1 offset box. The
        // matching LostFocus handler is then called with that index.
        const int e = QLatin1String(c.array) == QLatin1String("txt_idd") ? 2 : 21;
        auto* box = control<QLineEdit>(c.array, e);
        box->setText(QString::fromLatin1(c.typed));
        if (QLatin1String(c.array) == QLatin1String("txt_idd"))
            form->txt_idd_LostFocus(e);
        else
            form->txt_off_LostFocus(e);
        EXPECT_EQ(box->text(), QString::fromLatin1(c.kept)) << c.array << " " << c.typed;
    }
}

TEST_F(TrunkPanels, TypedKeysAreFilteredAndLeavingTheBoxClamps) {
    start("Velk300");
    show_window();
    // Selecting this tree node puts bank 0's trunk controls on screen, so the typed keys reach
    // visible boxes.
    click_node(QStringLiteral("SET-001"));
    auto* offset = control<QLineEdit>("txt_off", 0);
    auto* freq = control<QLineEdit>("txt_fr", 0);
    auto* delay = control<QLineEdit>("txt_idd", 0);
    ASSERT_TRUE(offset->isVisible());
    // Typing "1a2.5x" into each box shows the filters. The offset and delay boxes keep digits only
    // ("125"). The frequency box also keeps the dot ("12.5").
    for (QLineEdit* box : {offset, freq, delay}) {
        box->clear();
        box->setFocus();
        QTest::keyClicks(box, QStringLiteral("1a2.5x"));
    }
    // Moving on from the offset box clamped what it kept ("125").
    EXPECT_EQ(offset->text(), QStringLiteral("380"));
    // Focusing the frequency box took the focus from the offset box, which clamped its "125" to
    // 380. The delay box has not lost focus yet, so it still holds 125.
    EXPECT_EQ(freq->text(), QStringLiteral("12.5"));
    EXPECT_EQ(delay->text(), QStringLiteral("125"));
    // Enter is no digit: leaving the box is what clamps it.
    form->txt_idd_LostFocus(0);
    form->txt_off_LostFocus(0);
    EXPECT_EQ(offset->text(), QStringLiteral("380"));
}

// Filling the panels from code, through apply_trunks and reset_trunk_panels, must leave the
// modified flag at 0. Each real mouse or key action on a bank-1 control must set it to 1.
TEST_F(TrunkPanels, UserChangesMarkTheDataModifiedFillingDoesNot) {
    start("Velk300");
    show_window();
    click_node(QStringLiteral("SET-002"));
    g_doc_modified = 0;
    form->apply_trunks();
    form->reset_trunk_panels();
    EXPECT_EQ(g_doc_modified, 0);

    QTest::mouseClick(control<QCheckBox>("chk_sb", 12), Qt::LeftButton);
    EXPECT_EQ(g_doc_modified, 1);
    g_doc_modified = 0;
    auto* splinter = control<QRadioButton>("opt_splint", 11);
    // The click lands near the left edge at mid height, not the widget's centre.
    QTest::mouseClick(splinter, Qt::LeftButton, {}, QPoint(5, splinter->height() / 2));
    EXPECT_TRUE(splinter->isChecked());
    EXPECT_EQ(g_doc_modified, 1);
    g_doc_modified = 0;
    QComboBox* type = form->cmb_type[1];
    type->setFocus();
    // Down moves the type combo from "Not Trunked" (index 0) to "Motorola" (index 1).
    QTest::keyClick(type, Qt::Key_Down);
    EXPECT_EQ(type->currentIndex(), 1);
    EXPECT_EQ(g_doc_modified, 1);
    g_doc_modified = 0;
    auto* freq = control<QLineEdit>("txt_fr", 11);
    freq->setFocus();
    QTest::keyClicks(freq, QStringLiteral("4"));
    EXPECT_EQ(g_doc_modified, 1);
}

// The sub-bank button acts only on the bank it is given. The configuration page's general buttons
// act on "chk_prio" 19..28.
TEST_F(TrunkPanels, SubBankButtonsActOnTheirBankGeneralButtonsOnTheEnabledBanks) {
    start("Velk300");
    show_window();
    click_node(QStringLiteral("SET-003"));
    for (int n = 19; n <= 28; ++n)
        form->chk_prio[n]->setChecked(true);
    for (int k = 0; k < 5; ++k)
        for (int bank : {2, 3})
            control<QCheckBox>("chk_sb", bank * 10 + k)->setChecked(true);
    // Clearing bank 2's sub-banks must leave bank 3's sub-banks and every "chk_prio" box ticked.
    form->sub_banks_all(2, false);
    for (int k = 0; k < 5; ++k) {
        EXPECT_FALSE(control<QCheckBox>("chk_sb", 20 + k)->isChecked());
        EXPECT_TRUE(control<QCheckBox>("chk_sb", 30 + k)->isChecked());
    }
    for (int n = 19; n <= 28; ++n)
        EXPECT_TRUE(form->chk_prio[n]->isChecked()) << n;
    form->sub_banks_all(2, true);
    for (int k = 0; k < 5; ++k)
        EXPECT_TRUE(control<QCheckBox>("chk_sb", 20 + k)->isChecked());

    click_node(QStringLiteral("CFG-00"));
    // On the configuration page, Command5[5] clears "chk_prio" 19..28 and Command5[4] ticks them
    // again.
    QTest::mouseClick(form->Command5[5], Qt::LeftButton);
    for (int n = 19; n <= 28; ++n)
        EXPECT_FALSE(form->chk_prio[n]->isChecked()) << n;
    QTest::mouseClick(form->Command5[4], Qt::LeftButton);
    for (int n = 19; n <= 28; ++n)
        EXPECT_TRUE(form->chk_prio[n]->isChecked()) << n;
}

// This tree node shows the page whose caption reads "CONFIG".
TEST_F(TrunkPanels, ConfigurationPageHandlers) {
    start("Velk300");
    show_window();
    click_node(QStringLiteral("CFG-00"));
    EXPECT_EQ(form->Label2[1]->text(), QStringLiteral("CONFIG"));
    ASSERT_TRUE(form->oms[0]->isVisible());

    // Subtones follow the priority mode.
    form->cmb_primode->setCurrentText(QStringLiteral("DCS"));
    // The subtone list is rebuilt from the priority mode. DCS puts "Search" first and lists codes
    // such as "023". FM lists tones such as "67.0".
    form->cmb_primode_Click();
    EXPECT_EQ(form->cmb_prisub->itemText(0), QStringLiteral("Search"));
    EXPECT_TRUE(items_of(form->cmb_prisub).contains(QStringLiteral("023")));
    form->cmb_primode->setCurrentText(QStringLiteral("FM"));
    form->cmb_primode_Click();
    EXPECT_TRUE(items_of(form->cmb_prisub).contains(QStringLiteral("67.0")));

    // Clear empties the preset search ranges.
    form->txt_start[3]->setText(QStringLiteral("144.0"));
    form->txt_end[9]->setText(QStringLiteral("148.0"));
    // Command3 empties every preset search range box, seen here at start 3 and end 9.
    QTest::mouseClick(form->Command3, Qt::LeftButton);
    EXPECT_TRUE(form->txt_start[3]->text().isEmpty());
    EXPECT_TRUE(form->txt_end[9]->text().isEmpty());

    // Key filters of the page.
    form->txt_start[0]->setFocus();
    // The start box keeps only digits and the dot, so "1x45.5" becomes "145.5". The opening
    // message box drops "," and "=", so "A,B=C" becomes "ABC".
    QTest::keyClicks(form->txt_start[0], QStringLiteral("1x45.5"));
    EXPECT_EQ(form->txt_start[0]->text(), QStringLiteral("145.5"));
    form->oms[1]->clear();
    form->oms[1]->setFocus();
    QTest::keyClicks(form->oms[1], QStringLiteral("A,B=C"));
    EXPECT_EQ(form->oms[1]->text(), QStringLiteral("ABC"));

    // Alignment of the opening message to the tag width.
    form->oms[0]->setText(QStringLiteral("AB"));
    // Picture14[2] right-aligns the message to g_tag_len by padding spaces on the left. If
    // g_tag_len were 12, "AB" would get 10 spaces. Picture14[1] takes the padding off again.
    QTest::mouseClick(form->Picture14[2], Qt::LeftButton);
    EXPECT_EQ(form->oms[0]->text(), QString(g_tag_len - 2, u' ') + QStringLiteral("AB"));
    QTest::mouseClick(form->Picture14[1], Qt::LeftButton);
    EXPECT_EQ(form->oms[0]->text(), QStringLiteral("AB"));

    // The diagnostic list clears on a double-click.
    form->List5->addItem(QStringLiteral("12:00:00func g_get_colnum no_invoer"));
    // Double-clicking the diagnostic list clears every entry.
    form->List5_DblClick();
    EXPECT_EQ(form->List5->count(), 0);
}

TEST_F(TrunkPanels, EditMultiTablesAsksForCustomAndCloseLeavesTheView) {
    start("Velk300");
    show_window();
    click_node(QStringLiteral("SET-001"));
    EXPECT_EQ(form->Label2[1]->text(), QStringLiteral("TSET"));
    {
        testing_support::ScriptedDialogs dialogs;
        // Pressing the tables button while the type is not custom asks once. Answering Yes checks
        // the custom option, index 2 of bank 0.
        dialogs.expect_message(QStringLiteral("Set System Type to custom?"), platform::kAnswerYes);
        QTest::mouseClick(control<QPushButton>("cmd_custtab", 0), Qt::LeftButton);
    }
    EXPECT_TRUE(control<QRadioButton>("opt_splint", 2)->isChecked());
    {
        testing_support::ScriptedDialogs dialogs; // asks nothing once custom is chosen
        QTest::mouseClick(control<QPushButton>("cmd_custtab", 0), Qt::LeftButton);
    }
}

// Bank 4's table fields are set by hand. apply_trunks must map them onto the controls. Type "2"
// shows "Edacs". "1" and "0" tick and clear check boxes. A digit chooses the option at bank*10
// plus that digit (42, 43, 41). "1500" is the delay. Each digit k of "01234567" picks index k of
// "cm_bk". Each character of "10100" ticks or clears one sub-bank.
TEST_F(TrunkPanels, ApplyTrunksSetsWhatItCanAndLeavesTheRest) {
    start("Velk300");
    auto& s = g_bank_trunk_settings;
    const int b = 4;
    g_bank_trunk_type[b] = QStringLiteral("2");
    s[0][b] = "1";
    s[1][b] = "0";
    s[4][b] = "1";
    s[5][b] = "2";
    s[6][b] = "0";
    s[7][b] = "1500";
    s[8][b] = "0";
    s[9][b] = "01234567";
    s[10][b] = "10100";
    s[11][b] = "3";
    s[12][b] = "1";
    g_trunk_bandplan[1][0][b] = "851.0125";
    g_trunk_bandplan[2][0][b] = "400";
    g_trunk_bandplan[3][0][b] = "12.5";
    // With row 1's frequency empty, that row's step keeps its "25.0" default.
    g_trunk_bandplan[1][1][b].clear();
    form->apply_trunks();
    EXPECT_EQ(form->cmb_type[b]->currentText(), QStringLiteral("Edacs"));
    EXPECT_TRUE(control<QCheckBox>("chk_cc", b)->isChecked());
    EXPECT_FALSE(control<QCheckBox>("chk_stat", b)->isChecked());
    EXPECT_TRUE(control<QCheckBox>("chk_closed", b)->isChecked());
    EXPECT_TRUE(control<QRadioButton>("opt_splint", 42)->isChecked());
    EXPECT_TRUE(control<QRadioButton>("opt_3600", 43)->isChecked());
    EXPECT_TRUE(control<QRadioButton>("opt_9600", 41)->isChecked());
    EXPECT_EQ(control<QComboBox>("cm_afs", b)->currentIndex(), 0);
    EXPECT_FALSE(control<QCheckBox>("chk_enabled", b)->isChecked());
    EXPECT_EQ(control<QLineEdit>("txt_idd", b)->text(), QStringLiteral("1500"));
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(
            control<QComboBox>(("cm_b" + QByteArray::number(k)).constData(), b)->currentIndex(), k);
    const bool ticked[5] = {true, false, true, false, false};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(control<QCheckBox>("chk_sb", 40 + k)->isChecked(), ticked[k]) << k;
    EXPECT_EQ(control<QLineEdit>("txt_fr", 40)->text(), QStringLiteral("851.0125"));
    EXPECT_EQ(control<QLineEdit>("txt_off", 40)->text(), QStringLiteral("400"));
    EXPECT_EQ(control<QComboBox>("cm_step", 40)->currentText(), QStringLiteral("12.5"));
    EXPECT_EQ(control<QComboBox>("cm_step", 41)->currentText(), QStringLiteral("25.0"));

    // Values outside a control's list, and fields of the wrong length, leave
    // those controls as they were; the rest still applies.
    g_bank_trunk_type[b] = QStringLiteral("7");
    s[6][b] = "9";
    s[9][b] = "G1234567";
    s[10][b] = "1";
    s[0][b] = "0";
    s[7][b] = "";
    g_trunk_bandplan[3][0][b] = "99.9";
    form->apply_trunks();
    EXPECT_EQ(form->cmb_type[b]->currentText(), QStringLiteral("Edacs"));
    EXPECT_EQ(control<QComboBox>("cm_afs", b)->currentIndex(), 0);
    EXPECT_EQ(control<QComboBox>("cm_b0", b)->currentIndex(), 0);
    EXPECT_EQ(control<QComboBox>("cm_b7", b)->currentIndex(), 7);
    EXPECT_TRUE(control<QCheckBox>("chk_sb", 40)->isChecked());
    EXPECT_FALSE(control<QCheckBox>("chk_cc", b)->isChecked());
    EXPECT_EQ(control<QLineEdit>("txt_idd", b)->text(), QStringLiteral("0"));
    EXPECT_EQ(control<QComboBox>("cm_step", 40)->currentText(), QStringLiteral("12.5"));
    // A four-digit block field is shorter than the eight block combos. The hand-set index 3 must
    // survive it.
    s[9][b] = "0123";
    control<QComboBox>("cm_b0", b)->setCurrentIndex(3);
    form->apply_trunks();
    EXPECT_EQ(control<QComboBox>("cm_b0", b)->currentIndex(), 3);
}

// Controls are set by hand. valideer then writes them into the tables: type index 1 gives "1", and
// the sub-banks ticked except k=1 give "10111". Along the way it repairs the talkgroup grid:
// "I12-3x" becomes "i12-3", and "maybe" is cleared.
TEST_F(TrunkPanels, BankPanelSurvivesSaveNewAndOpen) {
    start("Velk300");
    const int b = 3;
    form->cmb_type[b]->setCurrentIndex(1);
    control<QCheckBox>("chk_stat", b)->setChecked(true);
    for (int k = 0; k < 5; ++k)
        control<QCheckBox>("chk_sb", 30 + k)->setChecked(k != 1);
    control<QRadioButton>("opt_splint", 31)->setChecked(true);
    control<QComboBox>("cm_b2", b)->setCurrentIndex(5);
    control<QComboBox>("cm_afs", b)->setCurrentIndex(0);
    control<QLineEdit>("txt_fr", 30)->setText(QStringLiteral("851.0125"));
    control<QLineEdit>("txt_off", 30)->setText(QStringLiteral("500"));
    control<QComboBox>("cm_step", 30)->setCurrentIndex(3);
    control<QLineEdit>("txt_idd", b)->setText(QStringLiteral("3000"));
    form->convgrid[b]->setTextMatrix(1, 1, QStringLiteral("851.0125"));
    // Save repairs the talkgroup grids too.
    FlexGrid* talkgroups = form->trunkgrid[b];
    talkgroups->setTextMatrix(1, 1, QStringLiteral("I12-3x"));
    talkgroups->setTextMatrix(2, 1, QStringLiteral("1234"));
    talkgroups->setTextMatrix(2, 3, QStringLiteral("maybe"));

    // Save's validation repairs the talkgroup grids and fills the tables.
    form->valideer();
    EXPECT_EQ(talkgroups->TextMatrix(1, 1), QStringLiteral("i12-3"));
    EXPECT_EQ(talkgroups->TextMatrix(2, 3), QString());
    EXPECT_EQ(g_bank_trunk_type[b], QStringLiteral("1"));
    EXPECT_EQ(g_bank_trunk_settings[10][b], QStringLiteral("10111"));
    // These are by-value copies, so New's reset of the tables cannot touch them. They play the
    // part of a loaded file later on.
    const auto types = g_bank_trunk_type;
    const auto settings = g_bank_trunk_settings;
    const auto plans = g_trunk_bandplan;
    g_doc_modified = 0;
    {
        // New's backup of a model-300 window reports that its staging grid
        // has no "Comments" column (the data file writer's, noted apart).
        const platform::DialogResponder before =
            platform::set_dialog_responder([](const platform::DialogQuestion&) {
                platform::DialogAnswer answer;
                answer.code = platform::kAnswerOk;
                return answer;
            });
        form->mnu_new_Click();
        platform::set_dialog_responder(before);
    }
    // New puts every panel back to its start-up defaults. The step of row 1 then has no current
    // index at all (-1).
    EXPECT_EQ(form->cmb_type[b]->currentIndex(), 0);
    EXPECT_FALSE(control<QCheckBox>("chk_stat", b)->isChecked());
    EXPECT_TRUE(control<QCheckBox>("chk_sb", 31)->isChecked());
    EXPECT_TRUE(control<QCheckBox>("chk_cc", b)->isChecked());
    EXPECT_TRUE(control<QRadioButton>("opt_splint", 30)->isChecked());
    EXPECT_EQ(control<QComboBox>("cm_b2", b)->currentIndex(), 0);
    EXPECT_EQ(control<QComboBox>("cm_afs", b)->currentIndex(), 1);
    EXPECT_EQ(control<QLineEdit>("txt_fr", 30)->text(), QStringLiteral("406.000"));
    EXPECT_EQ(control<QLineEdit>("txt_idd", b)->text(), QStringLiteral("2000"));
    EXPECT_EQ(control<QComboBox>("cm_step", 30)->currentIndex(), 7);
    EXPECT_EQ(control<QComboBox>("cm_step", 31)->currentIndex(), -1);
    for (int n = 19; n <= 28; ++n)
        EXPECT_TRUE(form->chk_prio[n]->isChecked()) << n;
    EXPECT_TRUE(form->txt_pri[4]->text().isEmpty());

    // What a load puts back into the tables, apply_trunks shows again.
    g_bank_trunk_type = types;
    g_bank_trunk_settings = settings;
    g_trunk_bandplan = plans;
    form->apply_trunks();
    EXPECT_EQ(form->cmb_type[b]->currentIndex(), 1);
    EXPECT_TRUE(control<QCheckBox>("chk_stat", b)->isChecked());
    EXPECT_FALSE(control<QCheckBox>("chk_sb", 31)->isChecked());
    EXPECT_TRUE(control<QRadioButton>("opt_splint", 31)->isChecked());
    EXPECT_EQ(control<QComboBox>("cm_b2", b)->currentIndex(), 5);
    EXPECT_EQ(control<QComboBox>("cm_afs", b)->currentIndex(), 0);
    EXPECT_EQ(control<QLineEdit>("txt_fr", 30)->text(), QStringLiteral("851.0125"));
    EXPECT_EQ(control<QLineEdit>("txt_off", 30)->text(), QStringLiteral("500"));
    EXPECT_EQ(control<QComboBox>("cm_step", 30)->currentIndex(), 3);
    EXPECT_EQ(control<QLineEdit>("txt_idd", b)->text(), QStringLiteral("3000"));
    EXPECT_EQ(g_doc_modified, 0);
}

} // namespace
