// The CSV mapper's readers without a window: a file's bytes through the line
// filters into cells, the column target guess, the clipboard text into lines,
// and the line operations.

#include "tools_fixture.h"

#include "tools/csv_mapper_reader.h"

using namespace csv_mapper;

namespace {

// Each row of the load table feeds bytes and filters in, and gives the expected rows and the count
// of dropped high bytes.
struct LoadCase {
    const char* name;
    QByteArray bytes;
    LineFilters filters;
    // Expected rows, cells joined by "|"; a row without cells is "".
    QStringList rows;
    // Only bytes above 127 are counted: in the high-byte case the é counts 1, while the dropped
    // tab does not count.
    int dropped_high = 0;
};

// Each helper switches one filter on over the defaults. no_filter instead turns off the comma
// filter, which the defaults keep on, so lines without a comma become rows.
LineFilters frequency_filter() {
    LineFilters f;
    f.need_frequency = true;
    return f;
}
LineFilters digits_filter(int n) {
    LineFilters f;
    f.need_digits = true;
    f.digits = n;
    return f;
}
LineFilters no_filter() {
    LineFilters f;
    f.need_comma = false;
    return f;
}
LineFilters text_filter(const char* text) {
    LineFilters f;
    f.need_text = true;
    f.text = QLatin1String(text);
    return f;
}
LineFilters dash_filter() {
    LineFilters f;
    f.need_dash = true;
    return f;
}

const LoadCase kLoadCases[] = {
    {"NoCommaNoCells", "no comma here\nnor here\n", {}, {}},
    {"FrequencyNotInFirstField",
     "145.500,Police,FM\n1,145.500,Police,FM\n",
     frequency_filter(),
     {"1|145.500|Police|FM"}},
    {"FrequencyBoundsExcluded",
     "1,25.0\n2,1300.0\n3,25.1\n4,1299.9\n5,145\n",
     frequency_filter(),
     {"3|25.1", "4|1299.9"}},
    {"FrequencyBlanksIgnored", "1,1 45.5\n", frequency_filter(), {"1|1 45.5"}},
    {"DigitRuns", "CH 160,\nCH 1600,\n", digits_filter(4), {"CH 1600|"}},
    {"Dash", "a-b,1\nab,2\n", dash_filter(), {"a-b|1"}},
    {"TextCaseSensitive", "Police,1\npolice,2\n", text_filter("Police"), {"Police|1"}},
    {"QuotedFieldIsOneField", "1,\"say \"\"hi\"\"\",FM\n", {}, {"1|say \"hi\"|FM"}},
    {"StrayQuoteInsideAFieldDropped", "12\" dish,1\n", {}, {"12 dish|1"}},
    {"LowerModesUnified", ",fm,On\n,fM,On\n,wfm,OFF\n", {}, {"|FM|On", "|fM|On", "|WFM|Off"}},
    {"HighBytesAndTabDropped", "Caf\xe9,1\t2\n", {}, {"Caf|12"}, 1},
    {"LineEnds", "a,1\r\nb,2\n\rc,3\r\n\r\n\n\nd,4", {}, {"a,1", "b,2", "c,3", "d,4"}},
    {"NoFinalLineEnd", "a,1\nb,2", {}, {"a|1", "b|2"}},
    {"ExtraSlotWithoutCommaFilter", "abc\ndef\n", no_filter(), {"abc", "def", ""}},
    {"LeadingLineEndStoresAnEmptyLine", "\na,1", no_filter(), {"", "a|1", ""}},
    {"ZeroBytesDropOut", QByteArray("a\0,\0001\0\n\0", 8), {}, {"a|1"}},
    {"QuotesAndControlCodesLeaveCells", "\"x\",\x0b\x0cy\n", {}, {"x|y"}},
    // A quote that never closes is a character, as before quoting was read:
    // its line splits at every comma and the quote drops out; the lines after
    // it stay lines.
    {"UnclosedQuoteReadsAsBefore", "a,1\n\"b,2\nc,3\n", {}, {"a|1", "b|2", "c|3"}},
    {"UnclosedQuoteAfterAClosedOne", "\"x,y\",\"b,2\nc,3", {}, {"x|y|b|2", "c|3"}},
    // Closed on a later line, but not as a field closes: the quote that
    // closed it was a character of the text.
    {"QuoteClosedInsideALaterField", "\"a,1\n12\" dish,2\n", {}, {"a|1", "12 dish|2"}},
    {"QuotedFieldOverALineEndThatCloses",
     "\"two\nlines\",x\n\"three\r\n\"\"b\"\"\",y\n",
     {},
     {"two\nlines|x", "three\r\n\"b\"|y"}},
    {"DoubledQuotesInsideAQuotedField", "\"R&D <\"\"X\"\">\",1\n", {}, {"R&D <\"X\">|1"}},
    // An older export wrote every "-" as "_": the columns whose choice list
    // holds the "-" form get it back; free text cannot be told and stays.
    {"OlderExportDashesComeBack",
     "Bank,Channel,\"Frequency\",\"Alpha Tag\",\"Mode\",\"Attenuator\",\"Offset\"\r\n"
     "0,0,\"145.5000\",\"K_9 UNIT\",\"D_CR\",\"_10 dB\",\"_5.000\"\r\n"
     "0,1,\"446.0062\",\"P_25\",\"P_25\",\"RF_Amp\",\"\"\r\n",
     {},
     {"Bank|Channel|Frequency|Alpha Tag|Mode|Attenuator|Offset",
      "0|0|145.5000|K_9 UNIT|D-CR|-10 dB|_5.000", "0|1|446.0062|P_25|P-25|RF_Amp|"}},
    {"DashesOnlyInAnExport", "Ch,Mode\r\n1,D_CR\r\n", {}, {"Ch|Mode", "1|D_CR"}},
};

// Turns each row into one string with its cells joined by "|", so a whole load compares against
// one table entry.
QStringList joined(const FileLoad& load) {
    QStringList out;
    for (const QStringList& cells : load.rows)
        out << cells.join(u'|');
    return out;
}

// Model 101's choice lists decide which "_" forms of an older export come back.
class MapperLoads : public ::testing::TestWithParam<LoadCase> {
protected:
    void SetUp() override { model101.set_up(); }
    testing_support::Model101 model101;
};

} // namespace

TEST_P(MapperLoads, Rows) {
    const LoadCase& c = GetParam();
    const FileLoad load = read_file_bytes(c.bytes, c.filters);
    EXPECT_EQ(load.outcome, Outcome::Loaded);
    QStringList expected = c.rows;
    // Table rows with no "|" are written with commas, so "a,1" stands for "a|1".
    for (QString& row : expected)
        if (!row.contains(u'|')) row.replace(u',', u'|');
    EXPECT_EQ(joined(load), expected);
    // accepted counts every row, the empty ones included.
    EXPECT_EQ(load.accepted, expected.size());
    EXPECT_EQ(load.dropped_high, c.dropped_high);
}

// Each table row runs as its own test named after its name field, so names must be unique
// identifiers.
INSTANTIATE_TEST_SUITE_P(Cases, MapperLoads, ::testing::ValuesIn(kLoadCases),
                         [](const auto& info) { return std::string(info.param.name); });

// 20,000 lines end as TooManyLines but, unlike the refusals below, keep the first 14,501 rows.
TEST(MapperLimits, TwentyThousandLinesKeepTheFirst14501) {
    QByteArray bytes;
    for (int i = 1; i <= 20000; ++i)
        bytes += QByteArray::number(i) + ",x\r\n";
    const FileLoad load = read_file_bytes(bytes, {});
    EXPECT_EQ(load.outcome, Outcome::TooManyLines);
    EXPECT_EQ(message(load), "File too large, quiting import.");
    ASSERT_EQ(load.rows.size(), 14501u);
    EXPECT_EQ(load.rows.back().join(u','), "14501,x");
}

TEST(MapperLimits, RefusalsGiveNoRowsAndSaySo) {
    // "a," plus kMaxLineChars x's puts the second line two characters over the limit, so the whole
    // file is refused and reported by its line number, 2.
    const QByteArray long_line = "a," + QByteArray(kMaxLineChars, 'x') + "\n";
    FileLoad load = read_file_bytes("ok,1\n" + long_line, {});
    EXPECT_EQ(load.outcome, Outcome::LineTooLong);
    EXPECT_TRUE(load.rows.empty());
    EXPECT_EQ(message(load), "Line 2 is longer than 65,536 characters; the file was not loaded.");
    // A line of exactly the limit loads.
    load = read_file_bytes(QByteArray(kMaxLineChars - 1, 'x') + ",", {});
    EXPECT_EQ(load.outcome, Outcome::Loaded);

    // "1" plus kMaxFields ",f" pairs makes kMaxFields + 1 fields; cutting the last pair brings it
    // to exactly kMaxFields, which loads.
    QByteArray wide = "1";
    for (int i = 0; i < kMaxFields; ++i)
        wide += ",f";
    load = read_file_bytes("a,b\n" + wide, {});
    EXPECT_EQ(load.outcome, Outcome::TooManyFields);
    EXPECT_EQ(message(load), "Line 2 has more than 100 fields; the file was not loaded.");
    load = read_file_bytes(wide.left(wide.size() - 2), {});
    EXPECT_EQ(load.outcome, Outcome::Loaded);
    EXPECT_EQ(load.fields, kMaxFields);

    // One byte over kMaxFileBytes is enough for the size refusal.
    load = read_file_bytes(QByteArray(kMaxFileBytes + 1, ','), {});
    EXPECT_EQ(load.outcome, Outcome::FileTooBig);
    EXPECT_EQ(message(load), "The file is larger than 32 MB and was not loaded.");
}

// A result of -1 means no guess. The first cell holding a key decides, so AMBULANCE wins over the
// later FREQ. An export's own captions, such as Alpha Tag or Step, pick their column even with a
// key beside them.
TEST(MapperTargets, GuessByKeyOrderInTheFirstCellHoldingOne) {
    const struct {
        QStringList cells;
        int target;
    } cases[] = {
        {{"", "FREQ"}, 1},
        {{"Frequency"}, 1},
        {{"Rx (MHz)"}, 1},
        {{"tgid"}, 2},
        {{"ID"}, 2},
        {{"DPL"}, 17},
        {{"TSQL"}, 17},
        {{"CSQ"}, 17},
        {{"AMBULANCE", "FREQ"}, 9},
        {{"NFM"}, 9},
        {{"ATT"}, 13},
        {{"TS"}, 10},
        {{"SKIP"}, 6},
        {{"freq", "mode"}, -1},
        {{}, -1},
        // The export's own captions decide their columns, also against a
        // key in them or below them.
        {{"", "Alpha Tag", "AMBULANCE"}, 3},
        {{"SQ Mode", "CTCSS"}, -1},
        {{"Step", "12.50"}, 10},
        {{"Pass", "On"}, 6},
        {{"CTCSS", "88.5"}, 11},
        {{"DCS"}, 12},
        {{"Attenuator", "-10 dB"}, 13},
        {{"Channel", "1"}, -1},
        {{"Tetra Slot", "TS"}, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(guess_target(c.cells), c.target) << c.cells.join(u'/').toStdString();
    // The guess indexes these 18 names, so DPL, TSQL and CSQ map to index 17, Subtone.
    EXPECT_EQ(target_names().size(), 18);
    EXPECT_EQ(target_names()[17], "Subtone");
}

TEST(MapperClipboard, LinesThatLookLikeData) {
    ClipboardLoad load = read_clipboard(QStringLiteral("1,145.5\r\n2,146.5"));
    // The blank the reader puts after the text stays with the last line.
    EXPECT_EQ(load.lines, QStringList({"1,145.5", "2,146.5 "}));
    // Lines without data, such as Title, 1 2 3 and a lone blank, drop out, and tabs become commas.
    load = read_clipboard(QStringLiteral("Title\r\n145.5\tPolice\tFM\r\n1 2 3\r\n \r\n"));
    EXPECT_EQ(load.lines, QStringList({"145.5,Police,FM"}));
    load = read_clipboard(QStringLiteral("a~b\u00e9c,1   2      3\x10"));
    // The ~ and the é drop out, and runs of blanks shrink to one blank.
    EXPECT_EQ(load.lines, QStringList({"abc,1 2 3 "}));
    EXPECT_EQ(message(load), "");

    QString big;
    while (big.size() < 60000)
        big += QStringLiteral("1,145.5000\r\n");
    // The text is cut at 58,000 characters: 58,000 / 12 = 4,833.3, so there are 4,834 lines
    // counting the part line. That leaves 4,834 - 199 = 4,635 rows out, the number the message
    // gives.
    load = read_clipboard(big);
    EXPECT_TRUE(load.cut);
    EXPECT_EQ(load.lines.size(), 4834); // 58,000 / 12, the part line included
    EXPECT_EQ(load.rows_left_out, 4834 - 199);
    EXPECT_EQ(message(load), "The clipboard text is longer than 58,000 characters; the rest was "
                             "not loaded.\n4,635 lines past row 199 were not loaded.");

    load = read_clipboard(QStringLiteral("1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20"));
    // Twenty fields leave one out, so 19 are kept.
    EXPECT_EQ(load.fields_left_out, 1);
}

// Each operation runs on a fresh copy of the six lines, and the empty line survives every one.
// rule2 deletes the text but keeps its blank, rule3 swaps the text, an empty search text leaves
// the lines alone, and rule4 keeps only matches plus the empty line.
TEST(MapperLineOperations, OneTable) {
    const QStringList lines = {"145.500 Police", "<b>Fire</b> 1", "",
                               "ch 0032",        "ch 12345",      "no digits"};
    const struct {
        const char* name;
        std::function<void(QStringList&)> op;
        QStringList result;
    } cases[] = {
        {"rule1",
         [](QStringList& l) { filter_rule1(l, QStringLiteral("Police")); },
         {"<b>Fire</b> 1", "", "ch 0032", "ch 12345", "no digits"}},
        {"rule2",
         [](QStringList& l) { filter_rule2(l, QStringLiteral("ch")); },
         {"145.500 Police", "<b>Fire</b> 1", "", "  0032", "  12345", "no digits"}},
        {"rule3",
         [](QStringList& l) { filter_rule3(l, QStringLiteral("ch"), "CH"); },
         {"145.500 Police", "<b>Fire</b> 1", "", "CH 0032", "CH 12345", "no digits"}},
        {"rule3Empty", [](QStringList& l) { filter_rule3(l, QString(), "x"); }, lines},
        {"rule4",
         [](QStringList& l) { filter_rule4(l, QStringLiteral("ch")); },
         {"", "ch 0032", "ch 12345"}},
        {"rule5",
         [](QStringList& l) { filter_digit_runs(l, 2, false); },
         {"145.500 Police", "", "ch 0032", "ch 12345"}},
        {"rule5By16", [](QStringList& l) { filter_digit_runs(l, 2, true); }, {"", "ch 0032"}},
        {"rule8", [](QStringList& l) { filter_rule8(l, false); }, {"", "ch 12345"}},
        {"rule6",
         [](QStringList& l) { filter_rule6(l, false); },
         {"145.500 Police", "", "ch 0032", "ch 12345"}},
        {"rule7", [](QStringList& l) { filter_rule7(l, false); }, {"", "ch 0032", "ch 12345"}},
        {"rule10",
         [](QStringList& l) { filter_rule10(l); },
         {"145.500 Police", "<b>Fire</b> 1", "", "ch 0032", "ch 12345"}},
        {"rule11",
         [](QStringList& l) { filter_rule11(l); },
         {"145.500 POLICE", "<B>FIRE</B> 1", "", "CH 0032", "CH 12345", "NO DIGITS"}},
        {"rule12",
         [](QStringList& l) { filter_rule12(l); },
         {"145.500 police", "<b>fire</b> 1", "", "ch 0032", "ch 12345", "no digits"}},
    };
    for (const auto& c : cases) {
        QStringList l = lines;
        c.op(l);
        EXPECT_EQ(l, c.result) << c.name;
    }
    // html_filter drops the tags and a lone ">" but keeps the blanks on both sides of it, hence
    // the two blanks.
    EXPECT_EQ(html_filter(QStringLiteral("<td>Fire</td> > 1")), "Fire  1");
    // splitter counts fields from 0 and gives an empty string past the end.
    EXPECT_EQ(splitter(QStringLiteral("a,b,c"), 1), "b");
    EXPECT_EQ(splitter(QStringLiteral("a,b,c"), 5), "");
    QString many = QStringLiteral("f0");
    for (int i = 1; i <= 25; ++i)
        many += QStringLiteral(",f%1").arg(i);
    // With 26 fields, asking for field 20 returns it joined with all the later fields.
    EXPECT_EQ(splitter(many, 20), "f20,f21,f22,f23,f24,f25");
    // split_text_cells trims the blanks around each cell, and the last cell keeps the rest of the
    // line, comma included; a lone blank gives no cells.
    EXPECT_EQ(split_text_cells(QStringLiteral("145.5   Police ,  North, FM, x"), 2),
              QStringList({"145.5", "Police", "North", "FM, x"}));
    EXPECT_EQ(split_text_cells(QStringLiteral(" "), 1), QStringList());
    EXPECT_EQ(save_name(QStringLiteral("/tmp/out")), "/tmp/out.csv");
    // A dot anywhere in the path, even in a directory name, stops .csv from being added.
    EXPECT_EQ(save_name(QStringLiteral("/tmp/a.b/out")), "/tmp/a.b/out");
}
