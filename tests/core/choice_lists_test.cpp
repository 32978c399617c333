/*
 * Checks combos::fill_choice_list and choice_lists::lookup against the Model 101 state the fixture
 * builds. A table of cases gives a column name, a head code, a preselection and a prefix, then
 * compares the items written into a QComboBox with an expected count, first items, last item and
 * selection. Further tests cover the offset preset texts, a DCS table shorter than its list, the
 * effect of the last fill argument on visibility and signals, and exact-match lookup. Tests set
 * g_model_code and g_sub_model directly, so cases for other models use the same fill call.
 */
#include "core/choice_lists.h"
#include "core/combos_fill.h"
#include "core/model_state.h"
#include "core/tone_tables.h"
#include "receiver/mod_scanner_specific.h"
#include "support/model101.h"

#include <QComboBox>
#include <QSignalSpy>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Collects the combo's item texts in index order so whole lists can be compared; an empty combo
// gives an empty list.
QStringList choice_lists_test_items_of(const QComboBox& combo) {
    QStringList out;
    for (int i = 0; i < combo.count(); ++i)
        out << combo.itemText(i);
    return out;
}

// Model 101 as the start-up leaves it: tone tables, then the DV1 set-up.
class ChoiceListsTest : public ::testing::Test {
protected:
    // Saves g_tone_off before the model set-up can change it, so TearDown can put it back, and
    // loads the offset presets that the Offset cases read.
    void SetUp() override {
        saved_tone_off_ = g_tone_off;
        testing_support::Model101::set_up();
        mod_scanner_specific::load_offset_presets();
    }
    void TearDown() override { g_tone_off = saved_tone_off_; }
    testing_support::Model101 model101_;
    bool saved_tone_off_ = false;
};

// One row of the table: the model and sub-model globals to set, the name, head code, preselection
// and prefix passed to fill_choice_list, and the expected results. With count 0 the first list is
// empty and last is never compared, because the test compares last only when count is above 0.
struct ChoiceListsTestListCase {
    int model;
    int sub_model;
    const char* name;
    int head;
    int preselect;
    const char* prefix;
    int count;
    QStringList first;    // the list begins with these
    const char* last;     // the last item
    const char* selected; // nullptr: nothing selected
};

class ChoiceListTable : public ChoiceListsTest,
                        public ::testing::WithParamInterface<ChoiceListsTestListCase> {};

TEST_P(ChoiceListTable, FillsHeadItemsListAndPreselection) {
    const ChoiceListsTestListCase& c = GetParam();
    g_model_code = c.model;
    g_sub_model = c.sub_model;
    QComboBox combo;
    // A stale item before the fill; the exact count check then shows the fill empties the combo
    // first.
    combo.addItem(QStringLiteral("left over"));

    combos::fill_choice_list(&combo, QString::fromLatin1(c.name), c.head, c.preselect,
                             QString::fromLatin1(c.prefix), 0);

    const QStringList items = choice_lists_test_items_of(combo);
    // ASSERT stops the test on a wrong size before items.last() is read; the message prints the
    // items joined by '|'.
    ASSERT_EQ(items.size(), c.count) << items.join('|').toStdString();
    EXPECT_EQ(items.mid(0, c.first.size()), c.first);
    if (c.count > 0) {
        EXPECT_EQ(items.last(), QString::fromLatin1(c.last));
    }
    EXPECT_FALSE(items.contains(QStringLiteral("dummy")));
    // With preselect 0 nothing is selected. From the cases, values of 100 and up pick index
    // preselect - 100: Step with 100 picks 0.01, Mode2 with 101 picks FM, and LED Color with 103
    // picks 3. Dimmer with 103 picks nothing, because its 3 items end at index 2.
    if (c.selected)
        EXPECT_EQ(combo.currentText(), QString::fromLatin1(c.selected));
    else
        EXPECT_EQ(combo.currentIndex(), -1);
}

// DMR Slot has the 4 items 1+2, 2+1, 1 and 2; head codes 4, 6 and 8 prepend Off, 0 and Auto,
// giving 5 items. The prefix goes only on generated numbers: range64 with n gives Off, n0 … n64,
// 66 items. Sub-model 1 adds CTCSS-R to SQ Mode.
INSTANTIATE_TEST_SUITE_P(
    Lists, ChoiceListTable,
    ::testing::Values(
        // Every list model 101 asks for.
        ChoiceListsTestListCase{
            101, 0, "Mode", 0, 0, "", 17, {"AUTO/FM", "FM", "AM", "SAH"}, "TETRA-TC", nullptr},
        ChoiceListsTestListCase{
            101, 0, "Step", 0, 100, "", 20, {"0.01", "0.05", "0.10"}, "500.00", "0.01"},
        ChoiceListsTestListCase{101, 0, "Step FM", 0, 0, "", 20, {"0.01"}, "500.00", nullptr},
        ChoiceListsTestListCase{
            101, 0, "IF_0", 0, 0, "", 4, {"3.8 kHz", "5.5 kHz", "8 kHz"}, "15 kHz", nullptr},
        ChoiceListsTestListCase{
            101, 0, "IF_1", 0, 0, "", 5, {"6 kHz", "15 kHz", "30 kHz"}, "200 kHz", nullptr},
        ChoiceListsTestListCase{101, 0, "IF_2", 0, 0, "", 2, {"3.8 kHz"}, "5.5 kHz", nullptr},
        ChoiceListsTestListCase{101, 0, "IF_3", 0, 0, "", 2, {"1.8 kHz"}, "2.6 kHz", nullptr},
        ChoiceListsTestListCase{101, 0, "IF_4", 0, 0, "", 2, {"200 Hz"}, "500 Hz", nullptr},
        ChoiceListsTestListCase{101, 0, "IF_5", 0, 0, "", 1, {"N/A"}, "N/A", nullptr},
        ChoiceListsTestListCase{
            101, 0, "SQ Mode", 0, 0, "", 3, {"All", "CTCSS", "DCS"}, "DCS", nullptr},
        ChoiceListsTestListCase{
            101, 1, "SQ Mode", 0, 0, "", 4, {"All", "CTCSS", "DCS"}, "CTCSS-R", nullptr},
        ChoiceListsTestListCase{
            101, 0, "CTCSS", 0, 0, "", 54, {"Off", "Search", "60.0"}, "254.1", nullptr},
        ChoiceListsTestListCase{
            101, 0, "DCS", 0, 0, "", 115, {"Off", "Search", "000", "006"}, "754", nullptr},
        ChoiceListsTestListCase{
            101, 0, "DMR Color", 0, 0, "", 18, {"Off", "0", "1"}, "16", nullptr},
        ChoiceListsTestListCase{
            101, 0, "DMR Slot", 0, 0, "", 4, {"1+2", "2+1", "1", "2"}, "2", nullptr},
        ChoiceListsTestListCase{101, 0, "Tetra Slot", 0, 0, "", 5, {"Auto", "1"}, "4", nullptr},
        ChoiceListsTestListCase{101, 0, "NXDN", 0, 0, "", 66, {"Off", "0", "1"}, "64", nullptr},
        ChoiceListsTestListCase{
            101, 0, "Squelch", 0, 0, "", 3, {"Auto", "Noise", "Level"}, "Level", nullptr},
        ChoiceListsTestListCase{101, 0, "Voice Sql", 0, 0, "", 2, {"Off", "On"}, "On", nullptr},
        ChoiceListsTestListCase{101, 0, "Pass", 0, 0, "", 2, {"Off", "On"}, "On", nullptr},
        ChoiceListsTestListCase{
            101, 0, "AGC", 0, 0, "", 4, {"Slow", "Medium", "Fast"}, "Manual", nullptr},
        ChoiceListsTestListCase{
            101, 0, "Attenuator", 0, 0, "", 3, {"RF Amp", "0 dB"}, "-10 dB", nullptr},
        ChoiceListsTestListCase{
            101, 0, "Notch", 0, 0, "", 4, {"Off", "Low", "Medium"}, "High", nullptr},
        ChoiceListsTestListCase{
            101, 0, "NR", 0, 0, "", 4, {"Off", "Low", "Medium"}, "High", nullptr},
        ChoiceListsTestListCase{
            101, 0, "Offset", 0, 0, "", 79, {"None", "+01: +"}, "-39: -130.00", nullptr},
        ChoiceListsTestListCase{101, 0, "Mode2", 0, 101, "", 4, {"AM", "FM", "CTCSS"}, "DCS", "FM"},
        ChoiceListsTestListCase{101, 0, "LED Color", 0, 103, "", 8, {"0", "1"}, "7", "3"},
        ChoiceListsTestListCase{
            101, 0, "dimmer", 0, 100, "", 3, {"Normal", "Bright"}, "Off", "Normal"},
        ChoiceListsTestListCase{
            101, 0, "300type", 0, 100, "", 3, {"Not Trunked", "Motorola"}, "Edacs", "Not Trunked"},
        ChoiceListsTestListCase{101, 0, "range7", 0, 0, "", 8, {"0", "1"}, "7", nullptr},
        ChoiceListsTestListCase{
            101, 0, "Alert Light", 101, 0, "", 9, {"None", "Off", "Blue"}, "White", nullptr},
        ChoiceListsTestListCase{
            101, 0, "Alert Pattern", 101, 0, "", 4, {"None", "On", "Slow"}, "Fast", nullptr},
        ChoiceListsTestListCase{101,
                                0,
                                "Scanlijst",
                                3,
                                0,
                                "",
                                25,
                                {"None", "Search", "Not scanned", "1"},
                                "22: Skywarn",
                                nullptr},
        // Columns edited as text, and unknown names: head items only.
        ChoiceListsTestListCase{101, 0, "RF Gain", 0, 100, "", 0, {}, "", nullptr},
        ChoiceListsTestListCase{101, 0, "Frequency", 0, 0, "", 0, {}, "", nullptr},
        ChoiceListsTestListCase{101, 0, "mode", 2, 100, "", 1, {""}, "", ""},
        // Head codes.
        ChoiceListsTestListCase{101, 0, "DMR Slot", 4, 0, "", 5, {"Off", "1+2"}, "2", nullptr},
        ChoiceListsTestListCase{101, 0, "DMR Slot", 6, 0, "", 5, {"0", "1+2"}, "2", nullptr},
        ChoiceListsTestListCase{101, 0, "DMR Slot", 8, 0, "", 5, {"Auto", "1+2"}, "2", nullptr},
        // Preselect past the end selects nothing.
        ChoiceListsTestListCase{101, 0, "dimmer", 0, 103, "", 3, {"Normal"}, "Off", nullptr},
        // Prefix ranges.
        ChoiceListsTestListCase{101, 0, "range7", 0, 0, "ch", 8, {"ch0"}, "ch7", nullptr},
        ChoiceListsTestListCase{101, 0, "range64", 0, 0, "n", 66, {"Off", "n0"}, "n64", nullptr},
        // Variants of other model codes held by these entries.
        ChoiceListsTestListCase{300, 0, "NR", 0, 0, "", 2, {"Off"}, "On", nullptr},
        ChoiceListsTestListCase{300, 0, "DMR Color", 0, 0, "", 17, {"Search", "0"}, "15", nullptr},
        ChoiceListsTestListCase{300, 0, "NXDN", 0, 0, "", 65, {"0"}, "64", nullptr},
        ChoiceListsTestListCase{
            300, 0, "AGC", 0, 0, "", 4, {"Off", "Fast", "Mid"}, "Slow", nullptr},
        ChoiceListsTestListCase{300, 0, "Attenuator", 0, 0, "", 2, {"Off"}, "On", nullptr},
        ChoiceListsTestListCase{
            5001, 0, "Attenuator", 0, 0, "", 5, {"RF Amp", "0 dB"}, "Auto", nullptr},
        ChoiceListsTestListCase{5001, 0, "AGC", 0, 0, "", 4, {"Slow"}, "Off", nullptr},
        ChoiceListsTestListCase{5001, 0, "DMR Color", 0, 0, "", 18, {"Off", "0"}, "16", nullptr},
        ChoiceListsTestListCase{
            260, 0, "Alert Pattern", 0, 0, "", 4, {"Off", "On"}, "Fast", nullptr},
        ChoiceListsTestListCase{8200, 0, "Mode", 0, 0, "", 17, {"AUTO/FM"}, "TETRA-TC", nullptr},
        ChoiceListsTestListCase{1030, 0, "Step", 0, 0, "", 20, {"0.01"}, "500.00", nullptr}));

// Clears user presets 1 to 19 so their items show only the number and sign; the entries from 20 on
// are fixed values. The 79 items are None, then +01 to +39 at indices 1 to 39 and -01 to -39 at
// indices 40 to 78, so on the minus side index n is offset n - 39 (59 gives -20).
TEST_F(ChoiceListsTest, OffsetItemsCarryThePresetsWithSignAndTwoDigits) {
    for (int n = 1; n <= 19; ++n)
        g_offset_presets[n].clear();
    QComboBox combo;
    combos::fill_choice_list(&combo, QStringLiteral("Offset"), 0, 0, QString(), 0);
    const QStringList items = choice_lists_test_items_of(combo);
    ASSERT_EQ(items.size(), 79);
    EXPECT_EQ(items[2], "+02: +"); // a user offset not stored
    EXPECT_EQ(items[19], "+19: +");
    EXPECT_EQ(items[20], "+20: +0.100"); // the first fixed entry
    EXPECT_EQ(items[40], "-01: -");
    EXPECT_EQ(items[59], "-20: -0.100");
}

TEST_F(ChoiceListsTest, DcsOfAShortTableEndsWithEmptyItems) {
    g_dcs_codes.fill(QString()); // as at start-up
    // With the short table, the 2 head items plus codes up to index 106 are filled and the last 8
    // of the 115 items are empty, so the list keeps its full length of 115.
    tabel::load_dcs_codes_short();
    QComboBox combo;
    combos::fill_choice_list(&combo, QStringLiteral("DCS"), 0, 0, QString(), 0);
    const QStringList items = choice_lists_test_items_of(combo);
    ASSERT_EQ(items.size(), 115);
    for (int i = 107; i < 115; ++i)
        EXPECT_EQ(items[i], "") << i;
    EXPECT_NE(items[106], "");
}

TEST_F(ChoiceListsTest, HideFlagLeavesTheComboShownAndOnlyThePreselectionSignals) {
    QComboBox combo;
    // The combo starts hidden so the test can see that a flag of 1 leaves it shown.
    combo.setVisible(false);
    // Attached before the fill. Exactly one currentIndexChanged means neither the emptying nor the
    // adding of items emits one, even though QComboBox normally makes the first item added to an
    // empty combo current; only the preselection of FM does.
    QSignalSpy changed(&combo, &QComboBox::currentIndexChanged);
    combos::fill_choice_list(&combo, QStringLiteral("Mode2"), 0, 101, QString(), 1);
    EXPECT_FALSE(combo.isHidden());
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(combo.currentText(), "FM");
}

TEST_F(ChoiceListsTest, NamesAreExactAndCaseSensitive) {
    // Lookup is by exact name: lowercase, a trailing space, and RF Gain (which the table test
    // shows has no list) all give no value.
    for (const char* name : {"mode", "Mode ", "step", "RF Gain"})
        EXPECT_FALSE(choice_lists::lookup(QString::fromLatin1(name), 0, QString()).has_value())
            << name;
    // A name with an entry, so the negative checks above cannot all pass through a lookup that
    // always fails.
    EXPECT_TRUE(choice_lists::lookup(QStringLiteral("Noise Reduction"), 0, QString()).has_value());
}

} // namespace
