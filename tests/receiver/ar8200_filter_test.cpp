// The model-8200 reply filter as a table: records by key, fields by token,
// no record taking a neighbour's tokens, and what it leaves alone.

#include "receiver/ar8200_reply_filter.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using mod_scanner_specific::filter_8200_replies;
using mod_scanner_specific::Record8200;

std::map<QString, QString> cells_of(const Record8200& r) {
    std::map<QString, QString> out;
    for (const auto& [caption, text] : r.cells)
        out[caption] = text;
    return out;
}

const std::vector<QString> kTones = {"", "Search", "", "", "", "", "94.8", "100.0"};

TEST(Ar8200Filter, Letters) {
    using mod_scanner_specific::bank_letter_8200;
    using mod_scanner_specific::search_letter_8200;
    EXPECT_EQ(bank_letter_8200(0), "A");
    EXPECT_EQ(bank_letter_8200(9), "J");
    EXPECT_EQ(bank_letter_8200(10), "a");
    EXPECT_EQ(bank_letter_8200(19), "j");
    EXPECT_EQ(bank_letter_8200(20), "");
    EXPECT_EQ(bank_letter_8200(-1), "");
    EXPECT_EQ(search_letter_8200(1), "A");
    EXPECT_EQ(search_letter_8200(20), "T");
    EXPECT_EQ(search_letter_8200(21), "a");
    EXPECT_EQ(search_letter_8200(40), "t");
    EXPECT_EQ(search_letter_8200(0), "");
    EXPECT_EQ(search_letter_8200(41), "");
}

TEST(Ar8200Filter, ChannelsAsATable) {
    struct Case {
        const char* text;
        int bank, channel; // -1: no channel record at all
        std::map<QString, QString> cells;
    } cases[] = {
        {"MXA00 RF0145500000 ST012500 MD1 TMTower **CN06 ",
         0,
         0,
         {{"Frequency", "0145.5000"},
          {"Step", "012500"},
          {"Mode", "NFM"},
          {"Alpha Tag", "Tower"},
          {"CTCSS", "94.8"}}},
        // Every flag, each into its column.
        {"MXj99 RF0001000000 AT1 AU1 GA1 MP1 PC1 AF1 NL1 MD8 ",
         19,
         99,
         {{"Frequency", "0001.0000"},
          {"Attenuator", "On"},
          {"AutoMode", "On"},
          {"Select", "On"},
          {"Pass", "On"},
          {"Protect", "On"},
          {"AFC", "On"},
          {"NB", "On"},
          {"Mode", "NAM"}}},
        // Flags off and a mode beyond the table leave their columns alone.
        {"MXB05 RF0430000000 AT0 MD9 ", 1, 5, {{"Frequency", "0430.0000"}}},
        // A tone number that is not hexadecimal, or has no tone, is skipped.
        {"MXA01 RF0145000000 **CNzz ", 0, 1, {{"Frequency", "0145.0000"}}},
        {"MXA01 RF0145000000 **CN01 ", 0, 1, {{"Frequency", "0145.0000"}, {"CTCSS", "Search"}}},
        {"MXA01 RF0145000000 **CN3F ", 0, 1, {{"Frequency", "0145.0000"}}},
        // A short frequency is no frequency.
        {"MXA02 RF01455 ST1 ", 0, 2, {{"Step", "1"}}},
        // An empty channel is no record.
        {"MXA02 RF0000000000 TMx ", -1, -1, {}},
        // Bank letters beyond j are no bank.
        {"MXk02 RF0145500000 ", -1, -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto found = filter_8200_replies(
            QLatin1String(c.text), kTones, QStringLiteral("Alpha Tag"), QStringLiteral("CTCSS"));
        EXPECT_TRUE(found.searches.empty());
        if (c.bank < 0) {
            EXPECT_TRUE(found.channels.empty());
            continue;
        }
        ASSERT_EQ(found.channels.size(), 1u);
        EXPECT_EQ(found.channels[0].bank, c.bank);
        EXPECT_EQ(found.channels[0].index, c.channel);
        EXPECT_EQ(cells_of(found.channels[0]), c.cells);
    }
}

// A record ends where the next begins: a channel without a tag does not take
// the next channel's, nor a search bank's flags; a tag ends at the next field.
TEST(Ar8200Filter, NoRecordTakesItsNeighboursTokens) {
    const auto found = filter_8200_replies(
        QStringLiteral("MXA01 RF0145000000 MXA02 RF0146000000 TMSecond AT1 "
                       "SRa  SL0118000000 SU0137000000 ST025000 TTAir AF1 NL1 SRb SL0200000000 "),
        kTones, QStringLiteral("Alpha Tag"), QStringLiteral("CTCSS"));
    ASSERT_EQ(found.channels.size(), 2u);
    EXPECT_EQ(cells_of(found.channels[0]),
              (std::map<QString, QString>{{"Frequency", "0145.0000"}}));
    EXPECT_EQ(cells_of(found.channels[1]),
              (std::map<QString, QString>{
                  {"Frequency", "0146.0000"}, {"Alpha Tag", "Second"}, {"Attenuator", "On"}}));
    ASSERT_EQ(found.searches.size(), 2u);
    EXPECT_EQ(found.searches[0].index, 21);
    EXPECT_EQ(cells_of(found.searches[0]),
              (std::map<QString, QString>{{"Start Frequency", "0118000000"},
                                          {"Stop Frequency", "0137000000"},
                                          {"Step", "025000"},
                                          {"Alpha Tag", "Air"},
                                          {"AFC", "On"},
                                          {"NB", "On"}}));
    EXPECT_EQ(found.searches[1].index, 22);
    EXPECT_EQ(cells_of(found.searches[1]),
              (std::map<QString, QString>{{"Start Frequency", "0200000000"}}));
}

TEST(Ar8200Filter, NothingFromNothing) {
    for (const char* text : {"", "garbage \x01\x02", "MX", "SR", "MXA", "SRA"}) {
        const auto found = filter_8200_replies(QLatin1String(text), {}, QString(), QString());
        EXPECT_TRUE(found.channels.empty()) << text;
        EXPECT_TRUE(found.searches.empty()) << text;
    }
}

} // namespace
