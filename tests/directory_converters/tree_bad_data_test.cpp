// Directory data the converters of the tree-based editors must survive: empty
// lists, texts where numbers belong, huge numbers and texts, unknown tags
// and control characters. No crash, nothing outside a table, one message for
// what does not fit.

#include "directory_converters/tree_import_fixture.h"

#include "core/trunking_ids.h"

using testing_support::ScriptedDialogs;

// Adds nothing to the tree-import fixture; the tests drive the converters with bad list data.
class TreeBadDataTest : public TreeImportTest {};

TEST_F(TreeBadDataTest, NoSitesNoTalkgroupsNoFrequencies) {
    for (int model : {245, 396}) {
        ScriptedDialogs dialogs;
        // Each model gets a fresh window over an empty store: the store is cleared, and the old
        // window is closed and deleted before open_model opens a new one.
        editor.store.clear();
        if (window) window->close();
        delete window.data();
        open_model(model);
        show_system(QStringLiteral("Motorola"));
        int flag = 0;
        if (model == 245)
            tree_converters::create_data245(*window, flag);
        else
            tree_converters::create_data396(*window);
        tree_converters::Command20_Click(*window);
        if (model == 245)
            tree_converters::maak_detemp245(*window);
        else
            tree_converters::maak_detemp396(*window);
        // Even with empty lists, the data, command and temp-file steps must leave exactly two SYS-
        // keys.
        EXPECT_EQ(keys("SYS-").size(), 2) << model;
    }
}

TEST_F(TreeBadDataTest, TextsWhereNumbersBelongAndHugeNumbers) {
    ScriptedDialogs dialogs;
    open_model(245);
    show_system(QStringLiteral("EDACS"), QStringLiteral("x"), QStringLiteral("abc"));
    window->Check9->setChecked(true);
    window->Check20[1]->setChecked(true);
    // The band plan mixes text and overflowing numbers, with a count far larger than its two rows.
    g_trs_details.bandplan = {{"abc", "x", "y"}, {"1e308", "1e308", "-1e308"}};
    g_trs_details.bandplan_count = 1000;
    talkgroup("abc", "A", "A", "Cat", "D", 9999, "sub");
    talkgroup("99999999999999999999", "B", "B", "Cat", "?", -5);
    site("S", "north", "east", "far");
    window->ListView4->topLevelItem(0)->setText(11, "99999");
    site_frequency("S", "not a number", 99999, "d", "cc", "RAN=999999");
    int flag = 0;
    tree_converters::create_data245(*window, flag);
    tree_converters::create_site245(*window, 1, "S", false, false);
    tree_converters::create_site245(*window, 77, "S", false, false); // no such row
    // A talkgroup id that is not a number is written as the AFS form of 0.
    EXPECT_EQ(file_lines("GRP-999-001-000.tmp").value(0).section(',', 1, 1),
              trunk::decimal_to_afs(0));
    EXPECT_TRUE(record("MCP-001-001").startsWith("MCP,type,abc,"));
    // A frequency text that is not a number comes out as 000.00000, and an LCN of 99999 comes out
    // as 1. The RAN text passes through as given.
    EXPECT_EQ(record("TFQ-001-001-001"), "TFQ,000.00000,1,cc,RAN=999999");
    EXPECT_TRUE(record("SIT-001-001").contains(",S,Off,north,east,25,AUTO,Custom/Rebanded,"));
    // Site number 77 has no row, but it still gets its SIT key.
    EXPECT_TRUE(keys().contains("SIT-001-077"));
}

TEST_F(TreeBadDataTest, ThreeHundredControlChannelsAtOneSite) {
    ScriptedDialogs dialogs;
    open_model(396);
    show_system(QStringLiteral("Project 25"));
    window->check8[3]->setChecked(true);
    site("S");
    for (int i = 0; i < 300; ++i)
        site_frequency("S", QString::number(851 + i * 0.0125, 'f', 4), i, "d");
    tree_converters::create_data396(*window);
    tree_converters::create_site396(*window, 1, "S", false, false);
    // Only 100 TFQ records are kept. The message for the other 200 comes from create_browser_tree,
    // so it is expected only after the site is built.
    EXPECT_EQ(keys("TFQ-").size(), 100);
    dialogs.expect_message("200 frequencies or talkgroups did not fit");
    g_import_converters.create_browser_tree();
}

TEST_F(TreeBadDataTest, ControlCharactersAndAMegabyteOfText) {
    ScriptedDialogs dialogs;
    open_model(245);
    window->Check5->setChecked(true);
    const QString huge(1 << 20, QLatin1Char('x'));
    QString control;
    for (int c = 1; c < 32; ++c)
        control += QChar(c);
    // The mode argument is 99999, and the alpha carries CRLF plus every control character from 1
    // to 31.
    frequency("155.475", huge, "a\r\nb" + control, huge + " PL", huge, 99999, huge, huge);
    talkgroup("1", huge, control + "tg", huge);
    show_system(QStringLiteral("Motorola"));
    int flag = 0;
    tree_converters::create_data245(*window, flag);
    tree_converters::maak_detemp245(*window);
    const QStringList trunk = file_lines("GRP-999-001-000.tmp");
    ASSERT_EQ(trunk.size(), 1);
    // The alpha is cut before it is cleaned: of the control characters only
    // the line feed stays, and the file gets a blank for it.
    EXPECT_EQ(trunk[0].section(',', 2, 2), " ");
    const QStringList conv = file_lines("GRP-999-002-000.tmp");
    ASSERT_EQ(conv.size(), 1);
    // In the conventional file, CR and LF become blanks and the other control characters are
    // dropped, giving "a b ".
    EXPECT_EQ(conv[0].section(',', 2, 2), "a b ");
    // The record's description is cut to 64 characters.
    EXPECT_EQ(record("GRP-999-002-000").section(',', 4, 4), huge.left(64));
}
