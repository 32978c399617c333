// The choice lists of the family's other model codes, filled into a combo as
// their callers do.

#include "core/choice_lists.h"
#include "core/combos_fill.h"
#include "core/model_state.h"
#include "core/service_tags.h"
#include "core/tone_tables.h"
#include "support/model101.h"

#include <QComboBox>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Every item text of the combo, in order.
QStringList items_of(const QComboBox& combo) {
    QStringList out;
    for (int i = 0; i < combo.count(); ++i)
        out << combo.itemText(i);
    return out;
}

// The model state these lists read, given back after each test.
class OtherModelListsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The DV1 set-up fills the tables "IF Bandwidth" lists.
        testing_support::Model101::set_up();
        tabel_rr::fill_service_tags();
    }
    // Puts back the flags and bank group names that tests change; the saved values are read as the
    // fixture is built, after model101_ and combo in declaration order and before SetUp runs.
    void TearDown() override {
        g_has_mode_am = saved_am_;
        g_has_mode_p25 = saved_p25_;
        g_has_mode_mot = saved_mot_;
        g_has_mode_edacs = saved_edacs_;
        g_has_mode_ltr = saved_ltr_;
        g_has_mode_ctcss = saved_ctcss_;
        g_has_mode_dcs = saved_dcs_;
        g_tone_search = saved_search_;
        g_has_dmr_color_codes = saved_color_;
        g_bank_group_names = saved_groups_;
    }
    // Each fill replaces the combo's items (the second Mode fill below gives exactly six), so one
    // combo serves every call.
    QStringList fill(const char* name, const char* prefix = "") {
        combos::fill_choice_list(&combo, QString::fromLatin1(name), 0, 0,
                                 QString::fromLatin1(prefix), 0);
        return items_of(combo);
    }

    testing_support::Model101 model101_;
    QComboBox combo;
    bool saved_am_ = g_has_mode_am, saved_p25_ = g_has_mode_p25, saved_mot_ = g_has_mode_mot,
         saved_edacs_ = g_has_mode_edacs, saved_ltr_ = g_has_mode_ltr,
         saved_ctcss_ = g_has_mode_ctcss, saved_dcs_ = g_has_mode_dcs,
         saved_search_ = g_tone_search, saved_color_ = g_has_dmr_color_codes;
    QStringList saved_groups_ = g_bank_group_names;
};

// count is the expected item total; first and last are checked only when it is above zero.
struct ListCase {
    int model;
    int sub_model;
    const char* name;
    const char* prefix;
    int count;
    const char* first;
    const char* last;
};

class OtherModelListTable : public OtherModelListsTest,
                            public ::testing::WithParamInterface<ListCase> {};

TEST_P(OtherModelListTable, GivesTheListOfTheModel) {
    const ListCase& c = GetParam();
    // Each case sets both codes itself, so none depends on another's leftovers.
    g_model_code = c.model;
    g_sub_model = c.sub_model;
    const QStringList items = fill(c.name, c.prefix);
    // On a wrong size the message lists up to the first 30 items joined by |.
    ASSERT_EQ(items.size(), c.count) << items.mid(0, 30).join('|').toStdString();
    if (c.count == 0) return;
    EXPECT_EQ(items.first(), QString::fromUtf8(c.first));
    EXPECT_EQ(items.last(), QString::fromUtf8(c.last));
}

// A count of 0 means the model offers no such list, as with Mode for 100 and 201. Names are
// matched exactly: "Alarm" and "Alarm " give different lists, as do "Delay time" and "Delay Time".
// The prefix "ch" shows on range16 items but not on range19 ones; SQ Code_n gives 1 to FFF in hex,
// and NAC_S puts Search before 4096 codes ending at FFF.
INSTANTIATE_TEST_SUITE_P(
    Lists, OtherModelListTable,
    ::testing::Values(
        ListCase{100, 0, "Mode", "", 0, "", ""}, ListCase{201, 0, "Mode", "", 0, "", ""},
        ListCase{2300, 0, "Mode", "", 23, "FM", "AIQ(15k)"},
        ListCase{75, 0, "Mode", "", 2, "FM", "AM"}, ListCase{1020, 0, "Mode", "", 7, "FM", "Auto"},
        ListCase{300, 0, "Step", "", 15, "1.0", "100.0"},
        ListCase{300, 0, "Step FM", "", 15, "1.0", "100.0"},
        ListCase{245, 0, "SQ Mode", "", 8, "All", "dPMR"},
        ListCase{260, 1, "SQ Mode", "", 8, "All", "Digital"},
        ListCase{260, 2, "SQ Mode", "", 9, "All", "Digital"},
        ListCase{1030, 0, "SQ Mode", "", 10, "All", "UC"},
        ListCase{1031, 0, "SQ Mode", "", 5, "All", "DTCS-R"},
        ListCase{300, 0, "SQ Mode", "", 5, "Search", "P25"},
        ListCase{300, 0, "Offset", "", 14, "0.600", "-45.000"},
        ListCase{300, 0, "Group", "", 27, "Off", "Bank-Z"},
        ListCase{1005, 0, "Bank Group", "", 19, "Off", "Y"},
        ListCase{1006, 0, "Bank Group", "", 23, "Off", "Y"},
        ListCase{300, 0, "Bank Group", "", 0, "", ""},
        ListCase{300, 0, "SQ Code_n", "", 4095, "1", "FFF"},
        ListCase{300, 0, "NAC_S", "", 4097, "Search", "FFF"},
        ListCase{300, 0, "tg_for", "", 0, "", ""}, ListCase{0, 0, "tg_for", "", 3, "Native", "Hex"},
        ListCase{300, 0, "wx_pri", "", 0, "", ""},
        ListCase{0, 0, "wx_pri", "", 8, "Off", "162.550"},
        ListCase{0, 0, "SearchMode", "", 3, "AM", "AUTO"},
        ListCase{300, 0, "range19", "ch", 19, "com/usb: 1", "com/usb: 19"},
        ListCase{300, 0, "range16", "ch", 16, "ch1", "ch16"},
        ListCase{300, 0, "range99", "", 100, "0", "99"},
        ListCase{300, 0, "Alarm", "", 8, "None", "DTMF#"},
        ListCase{300, 0, "Alarm ", "", 6, "None", "Siren 4"},
        ListCase{300, 0, "Delay time", "", 9, "-10", "30"},
        ListCase{300, 0, "Delay Time", "", 20, "10", "200"},
        ListCase{245, 0, "Delay Time", "", 10, "-10", "30"},
        ListCase{125, 0, "Delay Time", "", 8, "-10", "5"},
        ListCase{300, 0, "Cmap", "", 17, "Type 2", "dummy"},
        ListCase{300, 0, "Service Type", "", 38, "Aircraft", "Racing Teams"},
        ListCase{300, 0, "Tone", "", 3, "Off", "DTCS"},
        ListCase{1006, 0, "Tone", "", 5, "Off", "DTCS-R"},
        ListCase{1020, 0, "Tone", "", 4, "Off", "VSC"},
        ListCase{245, 0, "System Type XT", "", 11, "Conventional", "NXDN One Freq Trunk"},
        ListCase{300, 0, "RAN", "", 67, "Srch", "RAN=63"},
        ListCase{300, 0, "p25wait", "", 11, "0", "1000"},
        ListCase{300, 0, "step160", "", 16, "5.0", "100.0"},
        ListCase{300, 0, "Preset", "", 40, "Item 0", "Item 39"},
        ListCase{300, 0, "IF Bandwidth", "", 12, "200 Hz", "200 kHz"},
        ListCase{300, 0, "bands_name", "", 31, "Petroleum Products & Broadcast Pickup",
                 "23 cm Amateur Band"},
        ListCase{300, 0, "Trunk System", "", 0, "", ""}));

TEST_F(OtherModelListsTest, FeatureFlagsMakeTheModeListOfModel300) {
    // Model 300's Mode list follows the flags: AM when set, FM in both fills, becoming FM/P25 with
    // P25, then MOT, EDACS, LTR and DCS each only with its flag; CTCSS stays off in both fills.
    g_model_code = 300;
    g_has_mode_am = true;
    g_has_mode_p25 = false;
    g_has_mode_mot = true;
    g_has_mode_edacs = true;
    g_has_mode_ltr = false;
    g_has_mode_ctcss = false;
    g_has_mode_dcs = false;
    EXPECT_EQ(fill("Mode"), (QStringList{"AM", "FM", "MOT", "EDACS"}));
    g_has_mode_p25 = true;
    g_has_mode_ltr = true;
    g_has_mode_dcs = true;
    EXPECT_EQ(fill("Mode"), (QStringList{"AM", "FM/P25", "MOT", "EDACS", "LTR", "DCS"}));
}

TEST_F(OtherModelListsTest, ToneCodeListFollowsSearchAndColourCodeFlags) {
    g_model_code = 300;
    // The short DCS table leaves empty entries, which the list passes over.
    g_dcs_codes.fill(QString());
    tabel::load_dcs_codes_short();
    int codes = 0;
    for (int i = 1; i <= 112; ++i)
        codes += g_dcs_codes[i].isEmpty() ? 0 : 1;
    ASSERT_LT(codes, 112);

    g_tone_search = false;
    g_has_dmr_color_codes = false;
    QStringList items = fill("CTCSS/DCS");
    // An empty head item, 50 CTCSS tones, the non-empty DCS codes and an empty tail.
    ASSERT_EQ(items.size(), 1 + 50 + codes + 1);
    EXPECT_EQ(items.first(), QString());
    // The first tone follows the empty head item, so tone 1 sits at index 1.
    EXPECT_EQ(items[1], g_ctcss_tones[1]);
    EXPECT_EQ(items.last(), QString());
    EXPECT_FALSE(items.mid(51, codes).contains(QString()));

    g_tone_search = true;
    g_has_dmr_color_codes = true;
    items = fill("PL/DPL");
    // With tone search the head item is Search, and colour codes add 17 items ending in 16 plus
    // one more item, all before an empty tail.
    ASSERT_EQ(items.size(), 1 + 50 + codes + 1 + 17 + 1);
    EXPECT_EQ(items.first(), QStringLiteral("Search"));
    EXPECT_EQ(items[items.size() - 2], QStringLiteral("16"));
    EXPECT_EQ(items.last(), QString());
}

TEST_F(OtherModelListsTest, ServiceTypesCarryTheirTagIds) {
    g_model_code = 245;
    // Each item carries its tag id as item data: Aircraft 15, Public Works 14 right after
    // Multi-Talk, and the custom and racing entries a valid 0; model 245 has no Other.
    combos::fill_choice_list(&combo, QStringLiteral("Service Type"), 0, 100, QString(), 0);
    EXPECT_EQ(combo.currentText(), QStringLiteral("Aircraft"));
    EXPECT_EQ(combo.itemData(0).toInt(), 15);
    const int public_works = combo.findText(QStringLiteral("Public Works"));
    EXPECT_EQ(combo.itemData(public_works).toInt(), 14);
    EXPECT_EQ(combo.itemText(public_works - 1), QStringLiteral("Multi-Talk"));
    for (const char* custom : {"Custom 1", "Custom 8", "Racing Officials", "Racing Teams"}) {
        const int i = combo.findText(QString::fromLatin1(custom));
        ASSERT_GE(i, 0) << custom;
        EXPECT_TRUE(combo.itemData(i).isValid());
        EXPECT_EQ(combo.itemData(i).toInt(), 0) << custom;
    }
    EXPECT_EQ(combo.findText(QStringLiteral("Other")), -1);
}

TEST_F(OtherModelListsTest, BankGroupTakesASetUpTable) {
    g_model_code = 300;
    g_bank_group_names = QStringList{"A"};
    // A one-name table gives no list; a fuller one is listed as it stands.
    EXPECT_TRUE(fill("Bank Group").isEmpty());
    g_bank_group_names = QStringList{"Off", "A", "B"};
    EXPECT_EQ(fill("Bank Group"), (QStringList{"Off", "A", "B"}));
}

TEST_F(OtherModelListsTest, TrunkSystemCopiesTheMainWindowCombo) {
    QWidget window;
    // The list is copied, item data included, from a combo named tslcombo in a widget named
    // frm_editor.
    window.setObjectName(QStringLiteral("frm_editor"));
    auto* systems = new QComboBox(&window);
    systems->setObjectName(QStringLiteral("tslcombo"));
    systems->addItem(QStringLiteral("County P25"), 7);
    systems->addItem(QStringLiteral("State EDACS"), 12);
    EXPECT_EQ(fill("Trunk System"), (QStringList{"County P25", "State EDACS"}));
    EXPECT_EQ(combo.itemData(1).toInt(), 12);
}

TEST_F(OtherModelListsTest, HeadItemsComeFirst) {
    g_model_code = 300;
    // With 3 and 102 the list opens with None, Search and Off, and Off is current.
    combos::fill_choice_list(&combo, QStringLiteral("Group"), 3, 102, QString(), 0);
    EXPECT_EQ(items_of(combo).mid(0, 3), (QStringList{"None", "Search", "Off"}));
    EXPECT_EQ(combo.currentText(), QStringLiteral("Off"));
}

} // namespace
