// The records of the tree-based editors as golden tables: system types and
// their records and codes, fleet maps, site tails, band plans, frequencies.

#include "directory/trunk_records.h"
#include "directory_converters/tree_records.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

#include <ostream>

using tree_records::SystemType;

namespace {

// One row of the type-rule table: the four strings given to system_type as type, flavour id,
// flavour and band, then the one-frequency flag, then the SystemType and no_tag_filters value
// expected.
struct TypeCase {
    const char* type;
    const char* flavor_id;
    const char* flavor;
    const char* band;
    bool one_frequency;
    SystemType expected;
    bool no_tag_filters;
};

} // namespace

TEST(TreeRecords, SystemTypeRulesLaterMatchesWin) {
    // Later rules override earlier ones. A VHF or UHF band turns both Motorola and LTR into
    // mot_vhf_uhf, and flavour id 11 with no flavour name still gives edacs_narrow. Conventional
    // Networked turns DMR and NXDN into their one-frequency types, and the one-frequency flag
    // turns any type into dmr_one_frequency. no_tag_filters follows the type named rather than the
    // final choice: LTR keeps true after it becomes mot_vhf_uhf.
    const TypeCase cases[] = {
        {"Motorola", "2", "Type II", "", false, SystemType::mot_800_900, false},
        {"Motorola", "2", "Type II", "VHF", false, SystemType::mot_vhf_uhf, false},
        {"LTR", "2", "", "", false, SystemType::ltr, true},
        {"LTR", "2", "", "UHF", false, SystemType::mot_vhf_uhf, true},
        {"EDACS", "2", "Standard", "", false, SystemType::edacs_standard, true},
        {"Edacs", "10", "Narrow", "", false, SystemType::edacs_narrow, true},
        {"EDACS", "11", "", "", false, SystemType::edacs_narrow, true},
        {"Project 25", "2", "Phase I", "UHF", false, SystemType::p25_auto, false},
        {"Project 25", "33", "Phase II", "", false, SystemType::p25_auto, false},
        {"DMR", "2", "Tier 3 Standard", "", false, SystemType::mototrbo, true},
        {"DMR", "2", "Conventional Networked", "", false, SystemType::dmr_one_frequency, true},
        {"NXDN", "2", "", "", false, SystemType::nxdn, true},
        {"NXDN", "2", "Conventional Networked", "", false, SystemType::nxdn_one_frequency, true},
        {"Motorola", "2", "", "", true, SystemType::dmr_one_frequency, false},
        {"LTR", "2", "", "", true, SystemType::dmr_one_frequency, true},
    };
    for (const TypeCase& c : cases) {
        // The four strings go in as one braced value, and the flag is passed separately.
        const auto choice =
            tree_records::system_type({QLatin1String(c.type), QLatin1String(c.flavor_id),
                                       QLatin1String(c.flavor), QLatin1String(c.band)},
                                      c.one_frequency);
        EXPECT_EQ(choice.type, c.expected) << c.type << " " << c.flavor << " " << c.band;
        EXPECT_EQ(choice.no_tag_filters, c.no_tag_filters) << c.type << " " << c.flavor;
    }
}

TEST(TreeRecords, Model245SystemRecordsAndCodes) {
    const std::tuple<SystemType, const char*, const char*> cases[] = {
        {SystemType::mot_800_900, "SIN,Motorola,9000,StateId=0,Metro,Off,2025-12-01,Motorola", "1"},
        {SystemType::mot_vhf_uhf, "SIN,Motorola,9000,StateId=0,Metro,Off,2025-12-01,Motorola", "1"},
        {SystemType::edacs_standard,
         "SIN,Edacs Narrow/Wide,9000,StateId=0,Metro,Off,2025-12-01,Edacs Narrow/Wide", "2"},
        {SystemType::edacs_narrow,
         "SIN,Edacs Narrow/Wide,9000,StateId=0,Metro,Off,2025-12-01,Edacs Narrow/Wide", "2"},
        {SystemType::ltr, "SIN,LTR,9000,StateId=0,Metro,Off,2025-12-01,Motorola", "4"},
        {SystemType::p25_auto, "SIN,P25 Standard,9000,StateId=0,Metro,Off,2025-12-01,P25 Standard",
         "5"},
        {SystemType::p25_x2, "SIN,P25 X2 TDMA,9000,StateId=0,Metro,Off,2025-12-01,P25 X2 TDMA",
         "7"},
        {SystemType::mototrbo, "SIN,MotoTRBO,9000,StateId=0,Metro,Off,2025-12-01,DMR", "8"},
        {SystemType::dmr_one_frequency,
         "SIN,DMR One Frequency,9000,StateId=0,Metro,Off,2025-12-01,DMR", "9"},
        {SystemType::nxdn, "SIN,Nxdn,9000,StateId=0,Metro,Off,2025-12-01,Nxdn", "10"},
        {SystemType::nxdn_one_frequency,
         "SIN,Nxdn One Frequency,9000,StateId=0,Metro,Off,2025-12-01,Nxdn", "11"},
    };
    for (const auto& [type, head, code] : cases) {
        // Every model-245 SIN record is padded with empty fields and ends in the last argument,
        // here 3. The LTR record still names Motorola in its last name field.
        EXPECT_EQ(tree_records::sin245(type, "9000", "Metro", "2025-12-01", 3),
                  QLatin1String(head) + QStringLiteral(",,,,,,,,,,,,,,,,3"))
            << head;
        // The two Motorola types share code 1 and the two EDACS types share code 2.
        EXPECT_EQ(tree_records::type_code245(type), QLatin1String(code)) << head;
    }
    // With no name, the record says "New System"; with a count of 0 it has no trailing fields.
    // With "LA" and 2 it gains the padding and ends in 2.
    EXPECT_EQ(tree_records::sin245_conventional(QString(), 0),
              "SIN,Conventional,0,StateId=0,New System,Off,01/01/2010 10:00:00,Conventional");
    EXPECT_EQ(
        tree_records::sin245_conventional("LA", 2),
        "SIN,Conventional,0,StateId=0,LA,Off,01/01/2010 10:00:00,Conventional,,,,,,,,,,,,,,,,2");
}

// Model 396 uses its own names and codes: MotoTRBO is 7 here but 8 on model 245. Every record
// shares the same fixed tail after the name.
TEST(TreeRecords, Model396SystemRecordsAndCodes) {
    const std::tuple<SystemType, const char*, const char*> cases[] = {
        {SystemType::mot_800_900, "Motorola", "1"},
        {SystemType::mot_vhf_uhf, "Motorola", "1"},
        {SystemType::edacs_narrow, "Edacs Narrow/Wide", "2"},
        {SystemType::ltr, "LTR", "4"},
        {SystemType::p25_auto, "P25 Standard", "5"},
        {SystemType::mototrbo, "Mototrbo", "7"},
        {SystemType::dmr_one_frequency, "DMR One Freq Trunk", "8"},
        {SystemType::nxdn, "NXDN", "9"},
    };
    for (const auto& [type, name, code] : cases) {
        EXPECT_EQ(tree_records::sin396(type, "Metro"),
                  QStringLiteral("SIN,") + QLatin1String(name) +
                      QStringLiteral(",Metro,.,0,0,2,r,r,r,r,r,.,r,r,r,r,r,r,NONE,0,0,400"));
        EXPECT_EQ(tree_records::type_code396(type), QLatin1String(code)) << name;
    }
    // nxdn_one_frequency has no model-396 record, so the result is an empty string.
    EXPECT_EQ(tree_records::sin396(SystemType::nxdn_one_frequency, "Metro"), "");
    // Both arguments are written exactly as given, colon included.
    EXPECT_EQ(tree_records::sin396_conventional("New System: 4", "7"),
              "SIN,Conventional,New System: 4,7,0,0,2,r,r,r,r,r,.,r,r,r,r,r,r,NONE,0,0,400");
    // The argument becomes field 11; every other field is fixed.
    EXPECT_EQ(tree_records::trn396("44444444"),
              "TRN,type,False,0,Ignore,False,RSV1,RSV2,Off,Auto,Custom,44444444,1,2,3,4,5,6,7,8,9,"
              "10,False,Off,On,,0");
}

TEST(TreeRecords, SiteTailsLaterRulesWin) {
    using Facts = tree_records::SiteFacts;
    // Each row gives five SiteFacts flags and then the model-245 and model-396 tails for them. The
    // band name changes together in both tails (Standard and 800/900 Standard, Custom/Rebanded and
    // Custom, Splinter and 800 Splinter), and only the all-true row makes both tails narrow. Of
    // the extra arguments 7, 293 and TDMA, the 245 tail shows 7 alone with no flags set, and all
    // three with only the first two flags set.
    const std::tuple<Facts, const char*, const char*> cases[] = {
        {Facts{}, ",AUTO,Standard,Wide,Circle,0,,,,7,,,,,,,,",
         ",rsv,800/900 Standard,Wide(standard),400,"},
        {Facts{true, false, false, false, false}, ",AUTO,Custom/Rebanded,Wide,Circle,0,,,,,,,,,,,,",
         ",rsv,Custom,Wide(standard),400,"},
        {Facts{true, true, false, false, false}, ",AUTO,Standard,Wide,Circle,0,,,,7,293,,TDMA,,,,,",
         ",rsv,800/900 Standard,Wide(standard),400,"},
        {Facts{false, true, true, true, false}, ",AUTO,Custom/Rebanded,Wide,Circle,0,,,,,,,,,,,,",
         ",rsv,Custom,Wide(standard),400,"},
        {Facts{true, false, false, true, false}, ",AUTO,Splinter,Wide,Circle,0,,,,,,,,,,,,",
         ",rsv,800 Splinter,Wide(standard),400,"},
        {Facts{true, true, true, true, true}, ",AUTO,Standard,Narrow,Circle,0,,,,,,,,,,,,",
         ",rsv,800/900 Standard,Narrow,400,"},
    };
    for (const auto& [facts, tail245, tail396] : cases) {
        EXPECT_EQ(tree_records::sif245_tail(facts, "7", "293", "TDMA"), QLatin1String(tail245));
        EXPECT_EQ(tree_records::sif396_tail(facts), QLatin1String(tail396));
    }
}

TEST(TreeRecords, BandPlanEndsAndTheOffsetAfterTheLast) {
    std::vector<BandPlanEntry> one{{"406.000", "12.5", "380"}};
    // 406.000 + 379 × 0.0125 = 410.7375: a single entry at offset 380 ends as if the next offset
    // were 760.
    EXPECT_EQ(tree_records::mcp(one, 1), "MCP,type,406.000,410.7375,12.5,380");
    ASSERT_EQ(one.size(), 1u); // never written past the list

    std::vector<BandPlanEntry> two{
        {"851.0125", "12.5", "0"}, {"762.00625", "6.25", "400"}, {"", "", ""}};
    // 851.0125 + 399 × 0.0125 = 856, because the next offset is 400. 762.00625 + 359 × 0.00625 =
    // 764.25, because the offset after the last entry is 760.
    EXPECT_EQ(tree_records::mcp(two, 2), "MCP,type,851.0125,856,12.5,0,762.00625,764.25,6.25,400");
    EXPECT_EQ(two[2].offset, "760"); // the entry after the last, inside the list
    // A count of 0 gives only the record head.
    EXPECT_EQ(tree_records::mcp(two, 0), "MCP,type");
    // Asking for 99 entries when three exist still gives a record that starts with the head.
    EXPECT_EQ(tree_records::mcp(two, 99).left(8), "MCP,type"); // a count past the list
    std::vector<BandPlanEntry> bad{{"abc", "x", "999999"}};
    // Fields that are not numbers still yield a non-empty record.
    EXPECT_FALSE(tree_records::mcp(bad, 1).isEmpty());
}

TEST(TreeRecords, ConventionalFrequencyRecordsOfModel396) {
    using tree_records::Squelch;
    // Each row gives a squelch kind, a tone or code value, a colour code and the expected record.
    // A DCS code keeps its leading zero. P25 and DMR mark the record Digital and none marks it
    // All. DMR with no colour code falls back to Search, and RAN keeps its trailing space even
    // with an empty value.
    const std::tuple<Squelch, const char*, const char*, const char*> cases[] = {
        {Squelch::ctcss, "136.5", "", "FRQ,155.47500,FD,,136.5,,,Auto,,,,,,Analog,,,0,On"},
        {Squelch::dcs, "023", "", "FRQ,155.47500,FD,,023,,,Auto,,,,,,Analog,,,0,On"},
        {Squelch::search, "", "", "FRQ,155.47500,FD,,Search,,,Auto,,,,,,Analog,,,0,On"},
        {Squelch::p25, "0", "", "FRQ,155.47500,FD,,,,,Auto,,,,,,Digital,0,,0,On"},
        {Squelch::dmr, "", "3", "FRQ,155.47500,FD,,CC 3,,,Auto,,,,,,Digital,,,0,On"},
        {Squelch::dmr, "", "", "FRQ,155.47500,FD,,Search,,,Auto,,,,,,Digital,,,0,On"},
        {Squelch::ran, "", "", "FRQ,155.47500,FD,,RAN ,,,Auto,,,,,,Digital,,,0,On"},
        {Squelch::none, "", "", "FRQ,155.47500,FD,,,,,Auto,,,,,,All,,,0,On"},
    };
    // For P25 the fourth argument is left empty, so its "0" shows only in field 14 and the tone
    // field stays blank.
    for (const auto& [kind, value, cc, expected] : cases)
        EXPECT_EQ(tree_records::frq396(kind, "155.47500", "FD", kind == Squelch::p25 ? "" : value,
                                       value, cc),
                  QLatin1String(expected));
}

TEST(TreeRecords, FieldsSetByNumber) {
    // Index 1 replaces "b".
    EXPECT_EQ(tree_records::with_field("a,b,c", 1, "X"), "a,X,c");
    // Empty fields are added until index 3 exists.
    EXPECT_EQ(tree_records::with_field("a", 3, "X"), "a,,,X");
}
