// Copy, move, swap and insert of whole banks: every per-bank table goes with
// the bank (channels, name when asked, category, talkgroups, trunk settings);
// the enable flags stay with the position.

#include "tools_fixture.h"

#include "tools/bank_moves.h"

using bank_moves::Operation;

namespace {

// One run of the parameterised test: operation, banks, whether the bank name goes along
// (include_tag), and the expected tag and name/category of both banks afterwards.
struct MoveCase {
    const char* name;
    Operation op;
    int from, to;
    bool include_tag;
    // Expected afterwards: tag of rows 1..3 and name/category of both banks.
    const char* from_tag;
    const char* from_name;
    const char* from_category;
    const char* to_tag;
    const char* to_name;
    const char* to_category;
};

// Bank 3 carries tag THREE and category Air, bank 7 SEVEN and Sea. Copy keeps the source, Move
// empties the source's tag and category but leaves its name, and Swap exchanges both; names move
// only with include_tag.
const MoveCase kMoveCases[] = {
    {"CopyWithoutTag", Operation::Copy, 3, 7, false, "THREE", "Bank 3", "Air", "THREE", "Bank 7",
     "Air"},
    {"CopyWithTag", Operation::Copy, 3, 7, true, "THREE", "Bank 3", "Air", "THREE", "Bank 3",
     "Air"},
    {"MoveWithTag", Operation::Move, 3, 7, true, "", "Bank 3", "", "THREE", "Bank 3", "Air"},
    {"MoveWithoutTag", Operation::Move, 3, 7, false, "", "Bank 3", "", "THREE", "Bank 7", "Air"},
    {"SwapWithTag", Operation::Swap, 3, 7, true, "SEVEN", "Bank 7", "Sea", "THREE", "Bank 3",
     "Air"},
    {"SwapWithoutTag", Operation::Swap, 3, 7, false, "SEVEN", "Bank 3", "Sea", "THREE", "Bank 7",
     "Air"},
};

class BankMoves : public ToolsTest, public ::testing::WithParamInterface<MoveCase> {};

} // namespace

TEST_P(BankMoves, CarriesEveryTableOfTheBank) {
    const MoveCase& c = GetParam();
    fill_bank(3, QStringLiteral("THREE"));
    g_bank_category[3] = QStringLiteral("Air");
    g_bank_category_id[3] = 3;
    // Opposite enable flags on the two banks make it visible if a flag travels.
    g_bank_enabled[3] = QStringLiteral("0");
    g_bank_enabled[7] = QStringLiteral("1");
    put(7, 1, QStringLiteral("156.8"), QStringLiteral("SEVEN"));
    put(7, 2, QStringLiteral("156.3"), QStringLiteral("SEVEN"));
    put(7, 3, QStringLiteral("156.6"), QStringLiteral("SEVEN"));
    // Row 50 is set only in bank 7: after copy or move it must come out empty, and after a swap it
    // must turn up in bank 3.
    put(7, 50, QStringLiteral("156.9"), QStringLiteral("LAST"));
    g_bank_category[7] = QStringLiteral("Sea");
    g_bank_category_id[7] = 7;

    // Read before the operation, so the check below can see that the number column stays with the
    // position.
    const QString number_to = bank(c.to)->TextMatrix(1, 0);
    bank_moves::Request r;
    r.operation = c.op;
    r.from = c.from;
    r.to = c.to;
    r.include_tag = c.include_tag;
    ASSERT_EQ(bank_moves::apply(*form, r), bank_moves::Outcome::Done);

    for (int row = 1; row <= 3; ++row) {
        EXPECT_EQ(bank(c.from)->TextMatrix(row, 2), QLatin1String(c.from_tag)) << row;
        EXPECT_EQ(bank(c.to)->TextMatrix(row, 2), QLatin1String(c.to_tag)) << row;
    }
    EXPECT_EQ(g_bank_names[c.from], QLatin1String(c.from_name));
    EXPECT_EQ(g_bank_names[c.to], QLatin1String(c.to_name));
    EXPECT_EQ(g_bank_category[c.from], QLatin1String(c.from_category));
    EXPECT_EQ(g_bank_category[c.to], QLatin1String(c.to_category));
    // Every row of the target is overwritten, empty ones too.
    if (c.op != Operation::Swap)
        EXPECT_EQ(bank(c.to)->TextMatrix(50, 2), "");
    else
        EXPECT_EQ(bank(c.from)->TextMatrix(50, 2), "LAST");
    EXPECT_EQ(bank(c.to)->TextMatrix(3, 3), "AM") << "every column goes along";
    // The caption row and the number column stay with the position.
    EXPECT_EQ(bank(c.to)->TextMatrix(0, 1), "Frequency");
    EXPECT_EQ(bank(c.to)->TextMatrix(1, 0), number_to);
    EXPECT_EQ(g_bank_enabled[3], "0");
    EXPECT_EQ(g_bank_enabled[7], "1");
    // Checks that the operation marks the document as modified.
    EXPECT_EQ(g_doc_modified, 1) << "a bank edit is an edit";
}

// Each case is named after its name field.
INSTANTIATE_TEST_SUITE_P(Operations, BankMoves, ::testing::ValuesIn(kMoveCases),
                         [](const auto& info) { return std::string(info.param.name); });

// With only the second and third kinds selected, the talkgroup grids, the band plan column, the
// trunk settings and the trunk type are exchanged between banks 3 and 9.
TEST_F(ToolsTest, SwapCarriesTalkgroupsAndTrunkSettings) {
    auto* tg3 = new FlexGrid(form.get());
    auto* tg9 = new FlexGrid(form.get());
    for (FlexGrid* g : {tg3, tg9}) {
        g->setRows(5);
        g->setCols(4);
    }
    form->trunkgrid.set(3, tg3);
    form->trunkgrid.set(9, tg9);
    tg3->setTextMatrix(2, 1, QStringLiteral("1001"));
    tg9->setTextMatrix(4, 2, QStringLiteral("DISPATCH"));
    // The band plan's last index is the bank, as the checks on index 9 and 3 below show.
    for (int row = 0; row <= 16; ++row)
        g_trunk_bandplan[7][row][3] = QStringLiteral("p%1").arg(row);
    g_bank_trunk_settings[12][3] = QStringLiteral("s12");
    g_bank_trunk_type[3] = QStringLiteral("2");
    g_bank_trunk_type[9] = QStringLiteral("1");

    bank_moves::Request r;
    r.operation = Operation::Swap;
    r.from = 3;
    r.to = 9;
    r.kinds = {false, true, true};
    ASSERT_EQ(bank_moves::apply(*form, r), bank_moves::Outcome::Done);
    EXPECT_EQ(tg9->TextMatrix(2, 1), "1001");
    EXPECT_EQ(tg3->TextMatrix(4, 2), "DISPATCH");
    // Bank 9's grid had nothing at (2, 1), so after the swap that cell is empty in bank 3's grid.
    EXPECT_EQ(tg3->TextMatrix(2, 1), "");
    for (int row = 0; row <= 16; ++row) {
        EXPECT_EQ(g_trunk_bandplan[7][row][9], QStringLiteral("p%1").arg(row));
        EXPECT_EQ(g_trunk_bandplan[7][row][3], "");
    }
    EXPECT_EQ(g_bank_trunk_settings[12][9], "s12");
    EXPECT_EQ(g_bank_trunk_type[9], "2");
    EXPECT_EQ(g_bank_trunk_type[3], "1");
    EXPECT_TRUE(form->tempgrid->isHidden()) << "the staging grid stays hidden";

    // Moving empties the source's trunk settings and resets its type.
    r.operation = Operation::Move;
    r.from = 9;
    r.to = 4;
    ASSERT_EQ(bank_moves::apply(*form, r), bank_moves::Outcome::Done);
    EXPECT_EQ(g_bank_trunk_type[4], "2");
    EXPECT_EQ(g_bank_trunk_type[9], "0");
    EXPECT_EQ(g_bank_trunk_settings[12][9], "");
}

TEST_F(ToolsTest, InsertShiftsTheBanksAboveUp) {
    for (int b = 4; b <= 6; ++b) {
        fill_bank(b, QStringLiteral("B%1").arg(b));
        g_bank_category[b] = QStringLiteral("C%1").arg(b);
        g_bank_category_id[b] = b;
    }
    g_bank_enabled[5] = QStringLiteral("0");
    fill_bank(38, QStringLiteral("B38"));
    // Bank 39 is still empty here; after the insert it holds what was in bank 38.
    EXPECT_FALSE(bank_moves::last_bank_has_data(*form));

    bank_moves::Request r;
    r.operation = Operation::Insert;
    r.from = 5;
    r.to = 5; // the same bank: no refusal for Insert
    r.include_tag = false;
    // Bank 5 is blanked and banks 5..38 shift up by one with channels, names, categories and
    // category ids; bank 4 and the enable flags stay put.
    ASSERT_EQ(bank_moves::apply(*form, r), bank_moves::Outcome::Done);
    EXPECT_EQ(bank(4)->TextMatrix(1, 2), "B4");
    EXPECT_EQ(bank(5)->TextMatrix(1, 2), "");
    EXPECT_EQ(g_bank_names[5], "Empty Bank");
    EXPECT_EQ(g_bank_category[5], "");
    EXPECT_EQ(g_bank_category_id[5], 0);
    EXPECT_EQ(bank(6)->TextMatrix(1, 2), "B5");
    EXPECT_EQ(g_bank_names[6], "Bank 5") << "names go along on insert";
    EXPECT_EQ(g_bank_category[6], "C5");
    EXPECT_EQ(g_bank_category_id[7], 6);
    EXPECT_EQ(bank(39)->TextMatrix(1, 2), "B38");
    EXPECT_EQ(g_bank_enabled[5], "0") << "enable flags stay";
    EXPECT_EQ(g_bank_enabled[6], "1");
    EXPECT_TRUE(bank_moves::last_bank_has_data(*form));

    // At the last bank nothing shifts: the last bank is blanked.
    r.from = 39;
    ASSERT_EQ(bank_moves::apply(*form, r), bank_moves::Outcome::Done);
    EXPECT_EQ(bank(39)->TextMatrix(1, 2), "");
    EXPECT_EQ(g_bank_names[39], "Empty Bank");
    EXPECT_EQ(g_bank_names[38], "Bank 37");
}

TEST_F(ToolsTest, RefusalsAndListEntries) {
    bank_moves::Request r;
    r.from = 2;
    r.to = 2;
    r.operation = Operation::Move;
    // Move refuses equal banks before changing anything.
    EXPECT_EQ(bank_moves::apply(*form, r), bank_moves::Outcome::SameBanks);
    EXPECT_EQ(bank_moves::message(bank_moves::Outcome::SameBanks),
              "From and To bank are the same.");
    r.to = 3;
    // With no kind selected the request is refused as NoKind.
    r.kinds = {false, false, false};
    EXPECT_EQ(bank_moves::apply(*form, r), bank_moves::Outcome::NoKind);
    EXPECT_EQ(bank_moves::message(bank_moves::Outcome::NoKind), "Please select data to copy");
    EXPECT_EQ(g_doc_modified, 0) << "a refused edit changes nothing";

    g_bank_names[4] = QStringLiteral("Airband");
    put(4, 1, QStringLiteral("118.1"));
    // The entry is "n: name ", followed by "  -  EMPTY" for a bank without channels, and by "/Ltr"
    // once the trunk type is "3".
    EXPECT_EQ(bank_moves::list_entry(*form, 4), "4: Airband ");
    EXPECT_EQ(bank_moves::list_entry(*form, 5), "5: Bank 5  -  EMPTY");
    g_bank_trunk_type[4] = QStringLiteral("3");
    EXPECT_EQ(bank_moves::list_entry(*form, 4), "4: Airband  /Ltr");
}
