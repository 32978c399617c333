// The hmf data file format without any window: the record lines the writer
// makes, the records the reader takes back, its limits and its errors.

#include "mainwindow/hmf_codec.h"

#include "core/column_sets.h"
#include "core/model_state.h"
#include "core/reference_tables.h"
#include "mainwindow/main_state.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

// Each line is converted to Latin-1 and followed by CR LF, the last line included, so the result
// always ends with a line end. Cases that need a missing last line end chop bytes off the result,
// as the chopped(2) case near the end does.
QByteArray file_of(const QStringList& lines) {
    QByteArray out;
    for (const QString& l : lines)
        out += l.toLatin1() + "\r\n";
    return out;
}

// The codec writers read process-wide globals, and apply_tables writes into them, so each test
// starts and ends from the same known values. A test that changes a global reset() does not cover
// must put it back itself, as several tests below do at their end.
class HmfCodec : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    // reset() leaves the trunking and search-bank switches alone, so they are cleared here, after
    // tests that turn them on.
    void TearDown() override {
        reset();
        g_has_trunking = false;
        g_has_search_banks = false;
    }
    // Puts back the globals these tests read and change in one place, so SetUp and TearDown give
    // every test the same starting values.
    static void reset() {
        g_model_code = 101;
        g_product_name = QStringLiteral("Velk DV1");
        g_global_bank_names = false;
        scanners::set_search_defaults();
        scanners::clear_fips_table();
        g_lo_freq_flags.fill(0);
        g_web_addresses.fill(QString());
        g_category_table.fill(BankCategory());
        // A read with categories leaves the flag for the next load to take.
        g_categories_loaded = false;
        // Names start at "Bank 0". Later tests use this: bank 5 still reading "Bank 5" shows its
        // name was kept, and bank 1 reading "Bank 1" shows a half line was not read. Every flag
        // starts on "1" for the same kind of check.
        for (int i = 0; i < kMaxBanks; ++i) {
            g_bank_names[i] = QStringLiteral("Bank %1").arg(i);
            g_bank_enabled[i] = QStringLiteral("1");
        }
    }

    // Model 101 as the main window reads it: 40 banks of 50, a 55-column
    // staging grid, the 41 x 8 search grid.
    static hmf::ReadContext dv1() {
        // Only the search grid size and the search-bank switch are set. Model code, trunking and
        // the talkgroup sizes stay as a default-built ReadContext holds them, and tests that need
        // them copy this context and change those fields.
        hmf::ReadContext c;
        c.search_rows = 41;
        c.search_cols = 8;
        c.has_search_banks = true;
        return c;
    }
    // Reads bytes with the model-101 context unless a test passes its own. It returns parse's
    // success flag, and parse fills content and error.
    static bool read(const QByteArray& bytes, hmf::Content& content, hmf::ReadError& error,
                     const hmf::ReadContext& ctx = dv1()) {
        return hmf::parse(bytes, ctx, content, error);
    }
};

// bank_line cleans the name so the record splits into exactly its fields. "Air,0" is written
// "Air;0", the CR LF in "two\r\nlines" is dropped, and the empty flag and "True" are both written
// as 1. A category of 0 adds no field, while 12 is written as a fifth field.
TEST_F(HmfCodec, BankRecordNeverCarriesARawCommaOrLineBreak) {
    struct Case {
        const char* name;
        const char* enabled;
        int category;
        const char* line;
    };
    const Case cases[] = {
        {"Airband", "1", 0, "[C-BANK],3,Airband,1"},
        {"Air,0", "1", 0, "[C-BANK],3,Air;0,1"},
        {"two\r\nlines", "0", 0, "[C-BANK],3,twolines,0"},
        {"Off bank", "", 0, "[C-BANK],3,Off bank,1"},
        {"Flagged", "True", 0, "[C-BANK],3,Flagged,1"},
        {"Cat", "1", 12, "[C-BANK],3,Cat,1,12"},
    };
    // Each case is written, then read back from a file holding only that line, then applied, so
    // the check covers writer and reader together.
    for (const Case& c : cases) {
        const QString line =
            hmf::bank_line(3, QLatin1String(c.name), QLatin1String(c.enabled), c.category);
        EXPECT_EQ(line, QLatin1String(c.line));

        // What the writer wrote comes back as one bank, with its flag.
        hmf::Content content;
        hmf::ReadError error;
        ASSERT_TRUE(read(file_of({line}), content, error)) << error.message().toStdString();
        // Cleared first so the name checked below can only have come from the file, not from
        // reset()'s "Bank 3".
        g_bank_names[3].clear();
        hmf::apply_tables(content);
        // The expected name is cleaned the way the writer cleans it. A bank name keeps its
        // semicolon on reading, so "Air,0" comes back as "Air;0", unlike the grid cells in the
        // next test.
        QString expected = QLatin1String(c.name);
        expected.remove(u'\r').remove(u'\n').replace(u',', u';');
        EXPECT_EQ(g_bank_names[3], expected);
        // A case counts as off only when its written line ends in ",0". The category case ends in
        // ",12" and so expects "1".
        const bool off = QLatin1String(c.line).endsWith(QLatin1String(",0"));
        EXPECT_EQ(g_bank_enabled[3], off ? QStringLiteral("0") : QStringLiteral("1"));
    }
}

// Every cell is written in quotes with its commas turned to semicolons, and quotes inside a cell
// are written as they are. On reading, semicolons in grid cells become commas, so "A,B" comes back
// exactly but "x;y" comes back as "x,y".
TEST_F(HmfCodec, GridRecordsQuoteEveryCellAndCarryCommasAsSemicolons) {
    const hmf::GridRow row{7, {"145.50000", "A,B", "", "say \"hi\"", "x;y"}};
    const QString line = hmf::grid_line(QStringLiteral("[C-CHAN]"), row);
    EXPECT_EQ(line, QStringLiteral("[C-CHAN],7,\"145.50000\",\"A;B\",\"\",\"say \"hi\"\",\"x;y\""));

    hmf::Content content;
    hmf::ReadError error;
    // The bank line comes first because a channel record before any bank is refused, as the
    // "channel before bank" case in ErrorsAndRefusals shows.
    ASSERT_TRUE(read(file_of({"[C-BANK],0,B,1", line}), content, error));
    ASSERT_EQ(content.channel_loads.size(), 1u);
    ASSERT_EQ(content.channel_loads[0].rows.size(), 1u);
    const hmf::GridRow& back = content.channel_loads[0].rows[0];
    EXPECT_EQ(back.row, 7);
    EXPECT_EQ(back.cells, (QStringList{"145.50000", "A,B", "", "say \"hi\"", "x,y"}));
}

TEST_F(HmfCodec, HeaderCarriesCountsBasesAndFlags) {
    // Each global the header reads is set here, since reset() does not set the counts, the feature
    // switches or the numbering bases.
    g_bank_count = 40;
    g_channels_per_bank = 50;
    g_has_trunking = false;
    g_has_mode_p25 = true;
    g_has_mode_ltr = false;
    g_has_view_tabs = false;
    g_has_browser_tree = true;
    g_has_extra_bank = false;
    g_has_ctcss = g_has_dcs = false;
    g_has_edit_bar = true;
    g_has_bank_settings_panel = false;
    g_channel_number_base = 0;
    g_bank_number_base = 0;
    // The first line is a title whose text after " - " this test does not fix. So only its start
    // is checked, and the other lines are compared from the second on.
    const QStringList lines = hmf::header_lines();
    EXPECT_EQ(lines.mid(1), (QStringList{
                                "[MDL],x2a",
                                "[VELK],Velk DV1",
                                "[NUMBANKS],40",
                                "[NUMCHAN],50",
                                "[HASFLAGS],False,True,False,False,True,False,True,False,False,"
                                "False,False,True,False",
                            }));
    EXPECT_TRUE(lines[0].startsWith(QLatin1String("HM file V1.01 - ")));

    // With both bases at 1 the header gains a record for each, while at 0 neither is written, as
    // the list above shows. The bases are put back afterwards because reset() does not touch them.
    g_channel_number_base = g_bank_number_base = 1;
    EXPECT_TRUE(hmf::header_lines().contains(QStringLiteral("[NUMOFFS],1")));
    EXPECT_TRUE(hmf::header_lines().contains(QStringLiteral("[NUM_BANK_OFFS],1")));
    g_channel_number_base = g_bank_number_base = 0;
}

TEST_F(HmfCodec, SettingsRecordsAndTheirConditions) {
    g_has_search_banks = false;
    g_search_limit_high.clear();
    g_fips_codes[1][2] = QStringLiteral("012345");
    g_fips_codes[2][2] = QStringLiteral("COUNTY, EAST");
    g_fips_codes[3][2] = QStringLiteral("007");
    g_web_addresses[1] = QStringLiteral("a.example");
    // First pass: no search grid, the default OMS texts, no search banks and one empty search
    // limit, so the records noted below must be left out.
    QStringList lines = hmf::settings_lines({}, hmf::default_oms_texts());

    EXPECT_EQ(lines.first(), QStringLiteral("[SETTINGS],0"));
    EXPECT_TRUE(lines.contains(QStringLiteral("[SR-3],4,255,0")));
    EXPECT_TRUE(lines.contains(QStringLiteral("[SR-6],4,,")));
    EXPECT_TRUE(lines.contains(QStringLiteral("[STALK-2],0,255,0")));
    EXPECT_TRUE(lines.contains(
        QStringLiteral("[OMS],0,\"     Welcome\",\"Trunking Scanner\",\"     PSR300\","
                       "\"     Velk300\",\"")));
    // The three FIPS fields come from g_fips_codes[1..3][2] and form record 2. "012345" stays
    // quoted with its leading zero, the comma in "COUNTY, EAST" becomes a semicolon, and "007" is
    // written bare as 7.
    EXPECT_TRUE(lines.contains(QStringLiteral("[FIPS],2,\"012345\",\"COUNTY; EAST\",7")));
    // A web address record gives the address twice, and slot 9 is written even while empty.
    EXPECT_TRUE(lines.contains(QStringLiteral("[WEBSITE],1,a.example,a.example")));
    EXPECT_TRUE(lines.contains(QStringLiteral("[WEBSITE],9,,")));
    const auto has_tag = [&lines](const char* tag) {
        return std::any_of(lines.begin(), lines.end(),
                           [tag](const QString& l) { return l.startsWith(QLatin1String(tag)); });
    };
    EXPECT_FALSE(has_tag("[LIMIT]"));    // one limit empty
    EXPECT_FALSE(has_tag("[SLIMIT]"));   // no ranges, no search banks
    EXPECT_FALSE(has_tag("[LO-FREQS]")); // every switch 0
    EXPECT_FALSE(has_tag("[SRLIMIT]"));  // no search banks
    EXPECT_FALSE(has_tag("[CAT_NAME]")); // not model 1031

    // Second pass: it fills what the first pass left empty, so each record left out above now
    // appears.
    g_lo_freq_flags[1] = 3;
    g_lockout_lists[4][1] = QStringLiteral("145.00000");
    g_search_limit_high = QStringLiteral("146.000");
    g_has_search_banks = true;
    // The grid is 41 rows of 8 cells. Row 0 holds the column headers and row 1 one search range.
    std::vector<QStringList> grid(41, QStringList(8));
    grid[0] = QStringList{"", "Start Frequency", "Stop Frequency", "Alpha Tag"};
    grid[1] = QStringList{"1", "108.00000", "137.00000", "AIR,BAND", "8.33", "AM", "", ""};
    lines = hmf::settings_lines(grid, hmf::default_oms_texts());
    // The low limit 144.000 is not set in this test; it is the value reset() leaves through
    // set_search_defaults. The record appears once the high limit is set too.
    EXPECT_TRUE(lines.contains(QStringLiteral("[LIMIT],0,144.000,146.000,\"Search Limit\"")));
    EXPECT_TRUE(lines.contains(QStringLiteral("[LO-FREQS],0,3,0,0,0,0,0,0")));
    // g_lockout_lists[4][1] becomes record 1 with entry 4, padded to two characters as " 4".
    EXPECT_TRUE(lines.contains(QStringLiteral("[LO-FREQ],1, 4,\"145.00000\"")));
    // With search banks the ranges are taken from the grid. Row 0's headers become range 0, row 1
    // becomes range 1 with its comma turned to a semicolon, and an empty row such as 5 still gets
    // a record.
    EXPECT_TRUE(
        lines.contains(QStringLiteral("[SLIMIT],0,Start Frequency,Stop Frequency,\"Alpha Tag\"")));
    EXPECT_TRUE(lines.contains(QStringLiteral("[SLIMIT],1,108.00000,137.00000,\"AIR;BAND\"")));
    EXPECT_TRUE(lines.contains(QStringLiteral("[SLIMIT],5,,,\"\"")));
    // Search-bank rows are written as SRLIMIT records holding cells 1 to 7 of the grid row, all
    // quoted. Row 40 is the last line of the settings.
    EXPECT_TRUE(lines.contains(
        QStringLiteral("[SRLIMIT],1,\"108.00000\",\"137.00000\",\"AIR;BAND\",\"8.33\",\"AM\","
                       "\"\",\"\"")));
    EXPECT_EQ(lines.last(), QStringLiteral("[SRLIMIT],40,\"\",\"\",\"\",\"\",\"\",\"\",\"\""));
}

TEST_F(HmfCodec, SearchSettingsComeBackAfterWriteAndRead) {
    // Each search setting gets a value of its own before writing, so after reset() only the read
    // can bring it back.
    g_marine_flags = QString(60, u'1');
    g_cb_flags = QString(40, u'0');
    g_frs_flags = QString(33, u'1'); // not its length: the reader keeps the old value
    g_sr3_field1 = 1;
    g_sr4_field2 = 200;
    g_sr5_field3 = 9;
    g_sr6_field1 = 5;
    g_sr7_field1 = 6;
    g_stalk1_mask = 17;
    g_stalk2_mask = 0;
    g_search_limit_low = QStringLiteral("150.000");
    g_search_limit_tag = QStringLiteral("My limit");
    g_search_ranges[0][4] = QStringLiteral("160.000");
    g_search_ranges[1][4] = QStringLiteral("161.000");
    g_search_ranges[2][4] = QStringLiteral("R4");
    g_lo_freq_flags = {0, 0, 0, 0, 0, 0, 0, 255};
    g_lockout_lists[50][7] = QStringLiteral("450.00000");
    g_web_addresses[9] = QStringLiteral("w9");
    // No search grid is passed and g_has_search_banks is false, so the file holds no search-bank
    // rows. The read below uses a context without search banks to match.
    const QByteArray bytes = file_of(hmf::settings_lines({}, hmf::default_oms_texts()));

    // Kept before reset() so they can be compared with what the read brings back.
    const auto marine = g_marine_flags, cb = g_cb_flags;
    reset();
    // Set after reset() so the check below shows that the 33-character value in the file left this
    // one untouched.
    g_frs_flags = QStringLiteral("kept");
    hmf::Content content;
    hmf::ReadError error;
    hmf::ReadContext ctx = dv1();
    ctx.has_search_banks = false;
    ASSERT_TRUE(read(bytes, content, error, ctx)) << error.message().toStdString();
    hmf::apply_tables(content);

    EXPECT_EQ(g_marine_flags, marine);
    EXPECT_EQ(g_cb_flags, cb);
    EXPECT_EQ(g_frs_flags, QStringLiteral("kept"));
    EXPECT_EQ(g_sr3_field1, 1);
    EXPECT_EQ(g_sr4_field2, 200);
    EXPECT_EQ(g_sr5_field3, 9);
    EXPECT_EQ(g_sr6_field1, 5);
    EXPECT_EQ(g_sr7_field1, 6);
    EXPECT_EQ(g_stalk1_mask, 17);
    EXPECT_EQ(g_stalk2_mask, 0);
    EXPECT_EQ(g_search_limit_low, QStringLiteral("150.000"));
    EXPECT_EQ(g_search_limit_tag, QStringLiteral("My limit"));
    EXPECT_EQ(g_search_ranges[2][4], QStringLiteral("R4"));
    EXPECT_EQ(g_lo_freq_flags[7], 255);
    EXPECT_EQ(g_lockout_lists[50][7], QStringLiteral("450.00000"));
    EXPECT_EQ(g_web_addresses[9], QStringLiteral("w9"));
}

// The three loads expected are banks 0, 2 and 3 in file order. Bank 2 gets a load although its
// only row lies past 50 and is dropped, while bank 1, with no channel record, gets none.
TEST_F(HmfCodec, SectionsMoveByOrderAndOnlyWhenTheyHoldChannels) {
    const QByteArray bytes = file_of({
        "[C-BANK],0,A,1", "[C-CHAN],1,\"145.00000\"",
        "[C-CHAN],1,\"146.00000\"", // the same row again: its cells replace
        "[C-BANK],1,B,1",           // no channels: bank 1 is left as it is
        "[C-BANK],2,C,1",
        "[C-CHAN],51,\"147.00000\"", // beyond 50: counted, not kept
        "[C-BANK],3,D,1",            // the last section moves even when empty
    });
    hmf::Content content;
    hmf::ReadError error;
    ASSERT_TRUE(read(bytes, content, error));
    ASSERT_EQ(content.channel_loads.size(), 3u);
    EXPECT_EQ(content.channel_loads[0].index, 0);
    ASSERT_EQ(content.channel_loads[0].rows.size(), 1u); // one row, however often it comes
    EXPECT_EQ(content.channel_loads[0].rows[0].cells, QStringList{"146.00000"});
    EXPECT_EQ(content.channel_loads[1].index, 2);
    EXPECT_TRUE(content.channel_loads[1].rows.empty());
    EXPECT_EQ(content.channel_loads[2].index, 3);
}

// The flag is applied but the name is not. The switch is set after the parse, so the choice is
// made by apply_tables.
TEST_F(HmfCodec, GlobalBankNamesKeepTheNamesButNotTheFlags) {
    hmf::Content content;
    hmf::ReadError error;
    ASSERT_TRUE(read(file_of({"[C-BANK],5,Other,0"}), content, error));
    g_global_bank_names = true;
    hmf::apply_tables(content);
    EXPECT_EQ(g_bank_names[5], QStringLiteral("Bank 5"));
    EXPECT_EQ(g_bank_enabled[5], QStringLiteral("0"));
}

// A bank line an editor broke, or whose name holds quotes, commas or a stray
// NUL byte: the name and the flag are the ones the file holds, and a line
// read by a choice the reader made is named with how it was read.
TEST_F(HmfCodec, BankLinesBrokenOrQuoted) {
    // The reader reports two kinds of choice: joining lines, and dropping a comment line after a
    // record that lacks its end. The second names the dropped line by its file line number and
    // quotes it.
    const QString joined = QStringLiteral("its lines were joined into one");
    const QString comment = QStringLiteral(
        "it lacks the end of its record, and line 2 after it (\"# checked\") is no part of it: "
        "that line was left out, and the record was read as far as it goes");
    // Each case gives a bank-2 line, the name and flag it must load, and how the reader says it
    // read the line. The flag is "1" where the line lost it.
    const struct {
        const char* name;
        QByteArray line;
        const char* bank;
        const char* enabled;
        QString how; // "" for a line read as written
    } cases[] = {
        {"a line break inside the name", "[C-BANK],2,Marine\r\nVHF,0", "MarineVHF", "0", joined},
        {"an LF inside the name of a CR LF file", "[C-BANK],2,Marine\nVHF,0", "MarineVHF", "0",
         joined},
        {"a line break after the name", "[C-BANK],2,Marine,\r\n0", "Marine", "0", ""},
        {"a line break before the flag's comma", "[C-BANK],2,Marine\r\n,0", "Marine", "0", ""},
        {"a line break in place of the comma", "[C-BANK],2,Marine VHF\r\n0", "Marine VHF", "0",
         QStringLiteral("a line break was read as a comma")},
        {"a comment after a line without its flag", "[C-BANK],2,Marine VHF\r\n# checked",
         "Marine VHF", "1", comment},
        {"a comment with commas after it", "[C-BANK],2,Marine VHF\r\n# checked, twice",
         "Marine VHF", "1",
         QString(comment).replace(QStringLiteral("# checked"), QStringLiteral("# checked, twice"))},
        {"a comma between quotes", "[C-BANK],2,\"Mar,ine\",0", "Mar,ine", "0", ""},
        {"a comma and a break between quotes", "[C-BANK],2,\"Mar,\r\nine\",0", "Mar,ine", "0", ""},
        {"a name that starts with a quote", "[C-BANK],2,\"Big\" Bank,0", "Big\" Bank", "0", ""},
        {"a quote never closed", "[C-BANK],2,\"Big,0", "Big", "0", ""},
        {"a NUL byte", QByteArray("[C-BANK],2,Mar\0ine,0", 20), "Marine", "0", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        hmf::Content content;
        hmf::ReadError error;
        // A whole bank-3 line follows each case and ends the file in CR LF, so the test also shows
        // the broken line did not take the next record into itself.
        ASSERT_TRUE(read(c.line + "\r\n[C-BANK],3,Next,1\r\n", content, error))
            << error.message().toStdString();
        // None of these cases is reported as an open quote or as a half-written end.
        EXPECT_TRUE(content.unclosed.empty());
        EXPECT_EQ(content.missing, QString());
        if (c.how.isEmpty()) {
            EXPECT_TRUE(content.guessed.empty());
        } else {
            ASSERT_EQ(content.guessed.size(), 1u);
            EXPECT_EQ(content.guessed[0].first, 1);
            EXPECT_EQ(content.guessed[0].how, c.how);
            EXPECT_EQ(
                content.guessed[0].where,
                QStringLiteral("bank 02, named \"%1\", switched %2")
                    .arg(QLatin1String(c.bank), QLatin1String(*c.enabled == '0' ? "off" : "on")));
        }
        hmf::apply_tables(content);
        EXPECT_EQ(g_bank_names[2], QLatin1String(c.bank));
        EXPECT_EQ(g_bank_enabled[2], QLatin1String(c.enabled));
        EXPECT_EQ(g_bank_names[3], QStringLiteral("Next"));
        reset();
    }
}

// A line broken in several places outside quotes is read whichever way
// makes its record whole, and a long run of lines that never does costs no
// more than a few readings.
TEST_F(HmfCodec, LinesBrokenInSeveralPlaces) {
    const QByteArray bank = "[C-BANK],0,A,1\r\n";
    hmf::Content content;
    hmf::ReadError error;
    ASSERT_TRUE(read(bank + "[SRLIMIT],1,\"108.00000\"\r\n\"137.00000\"\r\n\"AIR\",\"8.33\"\r\n"
                            "\"AM\",\"15 kHz\",\"\"\r\n",
                     content, error));
    ASSERT_EQ(content.search_rows.size(), 1u);
    EXPECT_EQ(content.search_rows[0].cells,
              (QStringList{"108.00000", "137.00000", "AIR", "8.33", "AM", "15 kHz", ""}));
    ASSERT_EQ(content.guessed.size(), 1u);
    EXPECT_EQ(content.guessed[0].first, 2);
    EXPECT_EQ(content.guessed[0].last, 5);

    QByteArray many = bank + "[C-BANK],1,B\r\n";
    for (int i = 0; i < 4000; ++i)
        many += "x\r\n";
    ASSERT_TRUE(read(many + "[C-BANK],2,C,0\r\n", content, error));
    ASSERT_EQ(content.guessed.size(), 1u);
    EXPECT_TRUE(content.guessed[0].how.contains(QStringLiteral("line 3 after it (\"x\")")));
    hmf::apply_tables(content);
    EXPECT_EQ(g_bank_names[1], QStringLiteral("B"));
    EXPECT_EQ(g_bank_names[2], QStringLiteral("C"));
}

TEST_F(HmfCodec, ErrorsAndRefusals) {
    // Text as an editor saves it in UTF-16 (little-endian).
    const auto utf16 = [](const char* text) {
        const QString s = QString::fromLatin1(text);
        return QByteArray(reinterpret_cast<const char*>(s.utf16()), s.size() * 2);
    };
    struct Case {
        const char* name;
        QByteArray bytes;
        int number;         // 0: refused by a limit
        const char* reason; // part of the reason, or of the line for a number
    };
    // The 102 bank lines cycle through bank numbers 0 to 39, so each number is valid and the
    // refusal comes from their count.
    QByteArray many;
    for (int i = 0; i <= 101; ++i)
        many += "[C-BANK]," + QByteArray::number(i % 40) + ",B,1\r\n";
    // Numbered cases name part of the line that failed. The 0 cases instead carry a message of
    // their own naming the problem, such as binary data or a too-long line.
    const Case cases[] = {
        {"empty", QByteArray(), 62, ""},
        {"channel before bank", "[C-CHAN],1,\"1\"\r\n[C-BANK],0,A,1\r\n", 9, "[C-CHAN],1"},
        {"102 sections", many, 9, "[C-BANK]"},
        {"bank number -1", "[C-BANK],-1,A,1\r\n", 9, "[C-BANK],-1"},
        {"byte too large", "[SR-3],4,256,0\r\n", 6, "[SR-3]"},
        {"mask negative", "[STALK-1],0,-1,0\r\n", 6, "[STALK-1]"},
        {"search range 11", "[SLIMIT],11,1,2,\"t\"\r\n", 9, "[SLIMIT],11"},
        {"web address 10", "[WEBSITE],10,a,a\r\n", 9, "[WEBSITE],10"},
        {"binary", QByteArray("[C-BANK],0,A,1\r\n\0\1\2", 19), 0, "binary data"},
        {"UTF-16", utf16("[C-BANK],0,A,1\r\n"), 0, "UTF-16 text"},
        {"UTF-16 with its mark", "\xFF\xFE" + utf16("[C-BANK],0,A,1\r\n"), 0,
         "Save it from the editor as ANSI or UTF-8"},
        {"no records", "just\r\ntext\r\n", 0, "none of the records"},
        {"long line", "[C-BANK],0,A,1\r\n" + QByteArray(hmf::kMaxLineBytes + 1, 'a'), 0,
         "line 2 is longer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hmf::Content content;
        hmf::ReadError error;
        EXPECT_FALSE(read(c.bytes, content, error));
        EXPECT_EQ(error.number, c.number);
        // A failed read leaves no table writes and no channel loads, so a caller has nothing
        // partial to apply.
        EXPECT_TRUE(content.table_writes.empty() && content.channel_loads.empty());
        const QString message = error.message();
        EXPECT_TRUE(message.contains(QLatin1String(c.reason))) << message.toStdString();
        // Only numbered errors are checked for the general format message at the start. Limit
        // refusals are checked not to end with " Error: n".
        if (c.number) {
            EXPECT_TRUE(message.startsWith(QLatin1String("File format error or file not found. "
                                                         "Are you using the latest version of "
                                                         "the software? Data: ")));
        }
        EXPECT_EQ(message.endsWith(QStringLiteral(" Error: %1").arg(c.number)), c.number != 0);
    }

    // A row number below 1 names no grid row: the record is passed over.
    for (const char* row : {"-2", "0"}) {
        hmf::Content skipped;
        hmf::ReadError none;
        EXPECT_TRUE(read("[C-BANK],0,A,1\r\n[C-CHAN]," + QByteArray(row) + ",\"1\"\r\n[SRLIMIT]," +
                             row + ",\"x\"\r\n",
                         skipped, none));
        ASSERT_EQ(skipped.channel_loads.size(), 1u);
        EXPECT_TRUE(skipped.channel_loads[0].rows.empty());
        EXPECT_TRUE(skipped.search_rows.empty());
    }

    // A last line without its line end is taken when it is complete.
    hmf::Content content;
    hmf::ReadError error;
    // The last line, a complete web-address record, has no line end, and the read still succeeds.
    EXPECT_TRUE(read("[C-BANK],0,A,1\r\n[WEBSITE],0,a,a", content, error));
    hmf::ReadError missing;
    // A path that cannot be opened makes read_file fail with error 53.
    EXPECT_FALSE(hmf::read_file(QStringLiteral("/nonexistent/x.hmf"), dv1(), content, missing));
    EXPECT_EQ(missing.number, 53);
}

TEST_F(HmfCodec, OtherModelsRepairsAndCategories) {
    hmf::ReadContext ctx = dv1();
    // For model 1030 the reader changes a "DCS" cell to "DTCS", and the other cells are kept as
    // written.
    ctx.model_code = 1030;
    hmf::Content content;
    hmf::ReadError error;
    ASSERT_TRUE(read(file_of({"[C-BANK],0,A,1", "[C-CHAN],1,\"145.00000\",\"DCS\",\"2.4 kHz\""}),
                     content, error, ctx));
    EXPECT_EQ(content.channel_loads[0].rows[0].cells,
              (QStringList{"145.00000", "DTCS", "2.4 kHz"}));

    // For model 1031 a bank line's fifth field is its category number, and a CAT_NAME record gives
    // a category's name and icon.
    ctx.model_code = 1031;
    ASSERT_TRUE(
        read(file_of({"[C-BANK],2,A,1,7", "[CAT_NAME],7,Police,star"}), content, error, ctx));
    // Stale names are set first to show what apply_tables does. It writes the category name of the
    // bank in the file and clears bank 9's, which the file does not name.
    g_bank_category[2] = QStringLiteral("stale");
    g_bank_category[9] = QStringLiteral("stale");
    hmf::apply_tables(content);
    EXPECT_TRUE(g_categories_loaded);
    EXPECT_EQ(g_category_table[7].icon, QStringLiteral("star"));
    EXPECT_EQ(g_bank_category_id[2], 7);
    EXPECT_EQ(g_bank_category[2], QStringLiteral("Police"));
    EXPECT_EQ(g_bank_category[9], QString());

    // With the model at 1031, settings_lines writes the category table that apply_tables just
    // filled, even with no OMS texts.
    g_model_code = 1031;
    EXPECT_TRUE(hmf::settings_lines({}, {}).contains(QStringLiteral("[CAT_NAME],7,Police,star")));
}

TEST_F(HmfCodec, TrunkRecordsComeBackIntoTheTrunkTables) {
    g_bank_trunk_type[1] = QStringLiteral("4");
    for (int s = 0; s < 13; ++s)
        g_bank_trunk_settings[s][1] = QStringLiteral("0%1").arg(s);
    g_trunk_bandplan[1][2][1] = QStringLiteral("851.0125");
    g_trunk_bandplan[2][2][1] = QStringLiteral("0380");
    g_bank_bandplan[4][3][1] = QStringLiteral("769.00625");
    // Bank 1 is written with name "T,1", flag "1" and one talkgroup row 3. The name's comma
    // becomes a semicolon, and T-SYS holds the trunk type 4, an empty field, then the settings in
    // quotes.
    const QStringList lines =
        hmf::trunk_lines(1, QStringLiteral("T,1"), QStringLiteral("1"), {{3, {"1234", "FIRE"}}});
    EXPECT_EQ(lines[0], QStringLiteral("[T-BANK],1,T;1,1"));
    EXPECT_TRUE(lines[1].startsWith(QLatin1String("[T-SYS],1,4,,\"00\",\"01\"")));

    // The read uses a trunking model with 151 talkgroup rows. The types and one bandplan entry are
    // cleared first so only the file can set them.
    hmf::ReadContext ctx = dv1();
    ctx.model_code = 96;
    ctx.has_trunking = true;
    ctx.talkgroup_rows = 151;
    g_bank_trunk_type[0] = g_bank_trunk_type[1] = QString();
    g_trunk_bandplan[1][2][1].clear();
    hmf::Content content;
    hmf::ReadError error;
    // A first, empty talkgroup bank; then bank 1's records.
    ASSERT_TRUE(read(file_of(QStringList{"[T-BANK],0,T0,1"} + lines), content, error, ctx))
        << error.message().toStdString();
    hmf::apply_tables(content);
    EXPECT_EQ(g_bank_trunk_type[1], QStringLiteral("2")); // SCAT not offered
    // Traced values: the settings "00" and "012" come back as "0" and "12" while "09" stays "09",
    // and the bandplan value "0380" comes back as "380".
    EXPECT_EQ(g_bank_trunk_settings[0][1], QStringLiteral("0"));
    EXPECT_EQ(g_bank_trunk_settings[9][1], QStringLiteral("09"));
    EXPECT_EQ(g_bank_trunk_settings[12][1], QStringLiteral("12"));
    EXPECT_EQ(g_trunk_bandplan[1][2][1], QStringLiteral("851.0125"));
    EXPECT_EQ(g_trunk_bandplan[2][2][1], QStringLiteral("380"));
    EXPECT_EQ(g_bank_bandplan[4][3][1], QStringLiteral("769.00625"));
    // Both talkgroup banks get a load, the empty bank 0 too, and bank 1's load holds the written
    // row's cells.
    ASSERT_EQ(content.talkgroup_loads.size(), 2u);
    EXPECT_EQ(content.talkgroup_loads[1].index, 1);
    EXPECT_EQ(content.talkgroup_loads[1].rows[0].cells, (QStringList{"1234", "FIRE"}));

    // reset() does not touch the trunk tables, so what this test set is cleared here.
    for (int s = 0; s < 13; ++s)
        g_bank_trunk_settings[s][1].clear();
    g_bank_bandplan[4][3][1].clear();
    g_trunk_bandplan[2][2][1].clear();
    g_bank_trunk_type.fill(QString());
}

// A file's lines end the way most of them end; the other line-end character
// inside a line belongs to it. A last line stopped part-way is not read, in
// any file: what comes before it opens, and the content says what is missing.
TEST_F(HmfCodec, LineEndsAndHalfWrittenLastLines) {
    // The CR inside these lines is not the file's line end, so it belongs to the text and is
    // dropped on reading: "Marine\rVHF" loads as "MarineVHF" and "Disp\rtch" as "Disptch".
    const QByteArray bank = "[C-BANK],0,A,1";
    const QByteArray off = "[C-BANK],1,Marine\rVHF,0";
    const QByteArray chan = "[C-CHAN],1,\"145.00000\",\"Disp\rtch\",\"FM\"";
    const struct {
        const char* name;
        QByteArray bytes;
        int channel_rows;    // rows loaded into bank 0
        const char* tag;     // bank 0 row 1's tag
        const char* bank1;   // bank 1's name ("" when not read)
        const char* missing; // "" for a whole file
    } cases[] = {
        {"CR inside, CR LF ends", bank + "\r\n" + chan + "\r\n" + off + "\r\n", 1, "Disptch",
         "MarineVHF", ""},
        {"CR inside, LF ends", bank + "\n" + chan + "\n" + off + "\n", 1, "Disptch", "MarineVHF",
         ""},
        {"CR inside, no last line end", bank + "\n" + chan + "\n" + off, 1, "Disptch", "MarineVHF",
         ""},
        {"lone CR ends", "[C-BANK],0,A,1\r[C-CHAN],1,\"145.00000\",\"Dispatch\"\r[C-BANK],1,M,0\r",
         1, "Dispatch", "M", ""},
        {"cut in a cell", bank + "\r\n[C-CHAN],1,\"145.0", 0, "", "",
         "its last line stops part-way, so the channel on it (bank 00, row 0) was left out."},
        {"cut between cells", bank + "\r\n[C-CHAN],5,\"145.00000\",\"A\"", 0, "", "",
         "its last line stops part-way, so the channel on it (bank 00, row 4) was left out."},
        {"cut in a bank line", bank + "\r\n" + chan + "\r\n[C-BANK],1,Mar", 1, "Disptch", "",
         "its last line stops part-way, so the record on it was left out: [C-BANK],1,Mar."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        hmf::Content content;
        hmf::ReadError error;
        ASSERT_TRUE(read(c.bytes, content, error)) << error.message().toStdString();
        // The missing text names a cut channel by bank and zero-based row: record row 1 becomes
        // "row 0" and row 5 becomes "row 4".
        EXPECT_EQ(content.missing, QLatin1String(c.missing));
        // In every case bank 0 has a load, even when its only channel was cut off, because the
        // last section moves even when empty.
        ASSERT_FALSE(content.channel_loads.empty());
        EXPECT_EQ(content.channel_loads[0].index, 0);
        const auto& rows = content.channel_loads[0].rows;
        ASSERT_EQ(static_cast<int>(rows.size()), c.channel_rows);
        if (c.channel_rows > 0) {
            // Cell 1 of the first row is the tag checked. The cut cases load no row and skip this.
            EXPECT_EQ(rows[0].cells.value(1), QLatin1String(c.tag));
        }
        hmf::apply_tables(content);
        if (*c.bank1) {
            EXPECT_EQ(g_bank_names[1], QLatin1String(c.bank1));
            EXPECT_EQ(g_bank_enabled[1], QStringLiteral("0"));
        } else {
            EXPECT_EQ(g_bank_names[1], QStringLiteral("Bank 1")) << "the half line is not read";
        }
        reset();
    }
}

// A line broken inside a quoted field takes the lines that carry the rest of
// its record, the line breaks dropped; one that no line completes is read as
// far as it goes and named by the file line it begins on, counted as an
// editor counts them (a lone CR before a record's tag ends a line too).
TEST_F(HmfCodec, LinesBrokenInsideQuotes) {
    const QByteArray bank = "[C-BANK],0,A,1\r\n";
    const struct {
        const char* name;
        QByteArray bytes;
        const char* tag;  // the last channel's tag
        const char* mode; // and its mode
        std::vector<int> unclosed;
    } cases[] = {
        {"two breaks in one name",
         bank + "[C-CHAN],1,\"145.00000\",\"Di\r\nsp\r\natch\",\"FM\"\r\n",
         "Dispatch",
         "FM",
         {}},
        {"blanks inside the quotes stay",
         bank + "[C-CHAN],1,\"145.00000\",\"Disp \n atch\",\"FM\"\n",
         "Disp  atch",
         "FM",
         {}},
        {"the record's last field",
         bank + "[LIMIT],0,1,2,\"Sea\r\nrch\"\r\n[C-CHAN],1,\"145.00000\",\"A\"\r\n",
         "A",
         "",
         {}},
        {"the next line begins a record",
         bank + "[C-CHAN],1,\"145.00000\",\"Disp\r\n[C-CHAN],2,\"146.00000\",\"B\"\r\n",
         "B",
         "",
         {2}},
        {"mixed line ends",
         "[C-BANK],0,A,1\r[C-CHAN],1,\"145.00000\",\"Disp\r[C-BANK],1,B,0\r\n[C-CHAN],1,\"146."
         "00000\",\"Di\r\n",
         "Di",
         "",
         {2, 4}},
        {"a comma inside a name",
         bank + "[C-CHAN],1,\"145.00000\",\"Disp,atch\",\"FM\"\r\n",
         "Disp,atch",
         "FM",
         {}},
        {"a comma and a break inside a name",
         bank + "[C-CHAN],1,\"145.00000\",\"Disp,\r\natch\",\"FM\"\r\n",
         "Disp,atch",
         "FM",
         {}},
        {"a comma and a break inside the record's last field",
         bank + "[LIMIT],0,1,2,\"Sea,\nrch\"\n[C-CHAN],1,\"145.00000\",\"A\"\n",
         "A",
         "",
         {}},
        {"a comma and a break, and the next line begins a record",
         bank + "[C-CHAN],1,\"145.00000\",\"Disp,\r\n[C-CHAN],2,\"146.00000\",\"B,C\"\r\n",
         "B,C",
         "",
         {2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        hmf::Content content;
        hmf::ReadError error;
        ASSERT_TRUE(read(c.bytes, content, error)) << error.message().toStdString();
        std::vector<int> unclosed;
        for (const auto& line : content.unclosed)
            unclosed.push_back(line.number);
        EXPECT_EQ(unclosed, c.unclosed);
        ASSERT_FALSE(content.channel_loads.empty());
        // Only the last channel row is checked. An open field is read as far as it goes and gives
        // way to the next record, so "Di" at the end of the file loads as "Di".
        const auto& rows = content.channel_loads.back().rows;
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(rows.back().cells.value(1), QLatin1String(c.tag));
        EXPECT_EQ(rows.back().cells.value(2), QLatin1String(c.mode));
        hmf::apply_tables(content);
        // These two cases break the LIMIT tag. The line break is dropped, so "Sea\r\nrch" loads as
        // "Search", and a comma inside the quotes stays a comma, so "Sea,\nrch" loads as
        // "Sea,rch".
        if (QByteArray(c.name) == "the record's last field") {
            EXPECT_EQ(g_search_limit_tag, QStringLiteral("Search"));
        }
        if (QByteArray(c.name) == "a comma and a break inside the record's last field") {
            EXPECT_EQ(g_search_limit_tag, QStringLiteral("Sea,rch"));
        }
        reset();
    }
}

// A file is read as UTF-8 when it starts with the byte-order mark or its
// bytes are UTF-8 holding a wider character; letters of the code page that
// are no UTF-8 stay as they are.
TEST_F(HmfCodec, UtfEightOrTheCodePage) {
    // The first case's letters are not valid UTF-8, so each byte is read as the code-page letter
    // the expected name shows. The last case is UTF-8 whose final line stops inside a character,
    // and bank 0 is still read as UTF-8.
    const struct {
        const char* name;
        QByteArray bytes;
        QString bank0;
    } cases[] = {
        {"the code page",
         "[C-BANK],0,Polic\xE9 \xDC"
         "ber,1\r\n",
         QStringLiteral("Polic\u00E9 \u00DCber")},
        {"UTF-8",
         "[C-BANK],0,Polic\xC3\xA9 \xC3\x9C"
         "ber,1\r\n",
         QStringLiteral("Polic\u00E9 \u00DCber")},
        {"UTF-8 with the mark and nothing wide", "\xEF\xBB\xBF[C-BANK],0,Police,1\r\n",
         QStringLiteral("Police")},
        {"UTF-8 cut inside its last character", "[C-BANK],0,Polic\xC3\xA9,1\r\n[C-BANK],1,\xC3",
         QStringLiteral("Polic\u00E9")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        hmf::Content content;
        hmf::ReadError error;
        ASSERT_TRUE(read(c.bytes, content, error)) << error.message().toStdString();
        hmf::apply_tables(content);
        // Only bank 0 is checked, since the cut bank-1 line in the last case is a half line.
        EXPECT_EQ(g_bank_names[0], c.bank0);
        reset();
    }
}

// The reader judges a last line by the shape the writer gives each record,
// and a file's end by the record the writer writes last: both as the writer
// makes them.
TEST_F(HmfCodec, RecordShapesAndTheLastRecordAreTheWritersOwn) {
    // Entries of several tables are filled so that their records are written in the lines below.
    g_bank_count = 40;
    g_channels_per_bank = 50;
    g_trunk_bandplan[1][2][1] = QStringLiteral("851.0125");
    g_bank_bandplan[4][3][1] = QStringLiteral("769.00625");
    g_lo_freq_flags[1] = 3;
    g_lockout_lists[4][1] = QStringLiteral("145.00000");
    g_fips_codes[1][2] = QStringLiteral("012345");
    g_search_ranges[0][1] = QStringLiteral("108.000");
    g_search_ranges[1][1] = QStringLiteral("137.000");
    g_category_table[3].name = QStringLiteral("Air");
    std::vector<QStringList> search(41, QStringList(8));

    hmf::ReadContext ctx = dv1();
    ctx.talkgroup_slots = 19;
    // Both bases are 1 only while the header is built, so its two base records are among the lines
    // checked.
    g_channel_number_base = g_bank_number_base = 1; // the two records of the bases
    QStringList lines = hmf::header_lines();
    g_channel_number_base = g_bank_number_base = 0;
    lines << hmf::bank_line(0, QStringLiteral("A"), QStringLiteral("1"))
          << hmf::grid_line(QStringLiteral("[C-CHAN]"), {1, QStringList(54)})
          << hmf::trunk_lines(1, QStringLiteral("T"), QStringLiteral("1"), {{3, QStringList(18)}});
    // Model 1031 is set only while the settings are written, so the category records, here
    // category 3, close the file.
    g_model_code = 1031; // its categories close the file
    g_has_search_banks = true;
    lines << hmf::settings_lines(search, hmf::default_oms_texts());
    g_model_code = 101;
    std::set<QString> tags;
    // Each line after the title is checked. written_shape must give one more field than the line
    // has commas, which holds because the writer leaves no comma inside a field. A lone-quote last
    // field must be reported as one, and a field reported as quoted must start and end with a
    // quote.
    for (const QString& line : lines.mid(1)) {
        SCOPED_TRACE(line.toStdString());
        const QByteArray bytes = line.toLatin1();
        const hmf::RecordShape shape = hmf::written_shape(bytes, ctx);
        EXPECT_EQ(shape.fields, line.count(u',') + 1);
        const QString last = line.section(u',', -1);
        using Last = hmf::RecordShape::Last;
        EXPECT_EQ(shape.last == Last::lone_quote, last == QLatin1String("\""));
        if (shape.last == Last::quoted) {
            EXPECT_TRUE(last.startsWith(u'"') && last.endsWith(u'"'));
        }
        tags.insert(line.section(u',', 0, 0));
    }
    EXPECT_EQ(tags.size(), 34u) << "every record the writer writes";

    // Category 3 follows the last search-bank row, but is not always written.
    const hmf::RecordKey with_search = hmf::last_written_record(ctx);
    // The line before the category record must start with the tag and index that
    // last_written_record gives for a context with search banks.
    EXPECT_EQ(lines[lines.size() - 2].section(u',', 0, 1),
              QStringLiteral("%1,%2").arg(QLatin1String(with_search.tag)).arg(with_search.index));
    // Without search banks the settings end with another record, and last_written_record for such
    // a context must name it.
    g_has_search_banks = false;
    const QStringList plain = hmf::settings_lines({}, hmf::default_oms_texts());
    hmf::ReadContext no_search = ctx;
    no_search.has_search_banks = false;
    const hmf::RecordKey without = hmf::last_written_record(no_search);
    EXPECT_EQ(plain.last().section(u',', 0, 1),
              QStringLiteral("%1,%2").arg(QLatin1String(without.tag)).arg(without.index));

    g_trunk_bandplan[1][2][1].clear();
    g_bank_bandplan[4][3][1].clear();
    g_lockout_lists[4][1].clear();
}

// A model without search banks: its files end with the last web address.
TEST_F(HmfCodec, WithoutSearchBanksTheLastWebAddressEndsAFile) {
    g_bank_count = 40;
    g_has_search_banks = false;
    hmf::ReadContext ctx = dv1();
    ctx.has_search_banks = false;
    QStringList lines = hmf::header_lines();
    // Forty bank lines, B0 to B39, are written. settings holds the index where the settings start,
    // so the cases below can cut the file just before them.
    for (int b = 0; b < 40; ++b)
        lines << hmf::bank_line(b, QStringLiteral("B%1").arg(b), QStringLiteral("1"));
    const qsizetype settings = lines.size();
    lines << hmf::settings_lines({}, hmf::default_oms_texts());
    // A bank line dropped in the middle goes unnoticed, and so does a missing last line end.
    // Cutting three characters from the last web address counts as missing settings. A file that
    // ends before the settings also warns that the last bank read may lack its channels.
    const struct {
        const char* name;
        QByteArray bytes;
        const char* missing;
    } cases[] = {
        {"whole", file_of(lines), ""},
        {"whole but for the last line end", file_of(lines).chopped(2), ""},
        {"a bank line missing in the middle", file_of(lines.mid(0, 10) + lines.mid(11)), ""},
        {"without the last web address", file_of(lines.mid(0, lines.size() - 1)),
         "part of the settings is missing."},
        {"in the last web address", file_of(lines).chopped(2).chopped(3),
         "part of the settings is missing."},
        {"before the settings", file_of(lines.mid(0, settings)),
         "the settings are missing. Bank 39 may also lack its channels."},
        {"before bank 39", file_of(lines.mid(0, settings - 1)),
         "bank 39 and the settings are missing. Bank 38 may also lack its channels."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        hmf::Content content;
        hmf::ReadError error;
        // The context has no search banks, matching the writer above, so the last web address is
        // the record a whole file ends with.
        ASSERT_TRUE(read(c.bytes, content, error, ctx)) << error.message().toStdString();
        EXPECT_EQ(content.missing, QLatin1String(c.missing));
    }
}

} // namespace
