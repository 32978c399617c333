/*
 * Checks the algmeen field readers and writers for comma, semicolon and other delimited lines.
 * csv_field and csv_field_unquoted split into the shared g_csv_fields list, which the tests preset
 * to k_untouched to see whether a call wrote it. The unquoted readers drop one pair of enclosing
 * quotes and can compare the line's last field index with an expected value, answering 0 on a
 * mismatch. csv_set_field rewrites one field and throws conversion_error on a bad index.
 */
#include "core/csv_fields.h"

#include <gtest/gtest.h>

namespace {

using algmeen::conversion_error;

// Sentinel list: finding it unchanged after a call means the reader never split the line.
const QStringList k_untouched = {QStringLiteral("untouched")};

struct ReaderCase {
    const char* line;
    int n;
    int expected_last;
    const char* expected;
    QStringList fields_after; // k_untouched: the reader left g_csv_fields alone
};

TEST(CsvField, SplitsAtEveryCommaWithoutLineEnds) {
    const ReaderCase cases[] = {
        {"a,b,c", 1, 0, "b", {"a", "b", "c"}},
        {"a,b,c", 3, 0, "", {"a", "b", "c"}},
        {"a,b,c\r\n", 2, 0, "c", {"a", "b", "c"}},
        {"\"x,y\",z", 1, 0, "y\"", {"\"x", "y\"", "z"}}, // no quoting rules
        {"", 0, 0, "", k_untouched},
        {"\r\n", 0, 0, "", k_untouched},
    };
    for (const auto& c : cases) {
        g_csv_fields = k_untouched;
        // A named QString because csv_field strips CR and LF from the line it is given, which the
        // last check confirms.
        QString line = QString::fromUtf8(c.line);
        EXPECT_EQ(algmeen::csv_field(line, c.n), QString::fromUtf8(c.expected)) << c.line;
        EXPECT_EQ(g_csv_fields, c.fields_after) << c.line;
        EXPECT_FALSE(line.contains(u'\r') || line.contains(u'\n')) << c.line;
    }
}

TEST(CsvFieldUnquoted, DropsOneQuotePairAndChecksTheFieldCount) {
    // a,b,c has last index 2, so with expected_last 3 the field read is replaced by 0, and with 2
    // the field comes back. An empty or missing field skips the count test, and expected_last 0
    // disables it.
    const ReaderCase cases[] = {
        {"\"x\",b,c", 0, 0, "x", {"x", "b", "c"}},
        {"\"\"x\"\",b", 0, 0, "\"x\"", {"\"x\"", "b"}},
        {"a,b,c", 1, 3, "0", {"a", "b", "c"}}, // three fields, expected last 3
        {"a,b,c", 1, 2, "b", {"a", "b", "c"}},
        {"a,,c", 1, 7, "", {"a", "", "c"}},   // empty field: no count test
        {"a,b,c", 5, 7, "", {"a", "b", "c"}}, // missing field: no count test
        {"a,b,c\r\n", 2, 0, "c", {"a", "b", "c"}},
        {"", 0, 3, "", k_untouched},
    };
    for (const auto& c : cases) {
        g_csv_fields = k_untouched;
        EXPECT_EQ(algmeen::csv_field_unquoted(QString::fromUtf8(c.line), c.n, c.expected_last),
                  QString::fromUtf8(c.expected))
            << c.line << " field " << c.n;
        EXPECT_EQ(g_csv_fields, c.fields_after) << c.line;
    }
}

TEST(DelimitedFieldUnquoted, SplitsAtTheGivenCodeWithoutEarlyReturns) {
    struct Case {
        const char* line;
        int n;
        int expected_last;
        int code;
        const char* expected;
    };
    // The code is a character code, 9 being tab. Unlike the comma reader, the count test also
    // applies to an empty field and an empty line: an empty line with expected_last 1 gives 0.
    const Case cases[] = {
        {"a\t\"b\"\tc", 1, 0, 9, "b"},
        {"a\tb\tc\r\n", 2, 2, 9, "c"},
        {"a\tb\tc", 2, 1, 9, "0"},
        {"1-\"25\"", 1, 0, '-', "25"},
        {"a\t\tc", 1, 3, 9, "0"}, // the count test applies to an empty field too
        {"", 0, 0, 9, ""},
        {"", 0, 1, 9, "0"},
        {"a,b", 0, 0, 300, ""}, // no character of that code
    };
    for (const auto& c : cases) {
        EXPECT_EQ(algmeen::delimited_field_unquoted(QString::fromUtf8(c.line), c.n, c.expected_last,
                                                    c.code),
                  QString::fromUtf8(c.expected))
            << c.line << " field " << c.n;
    }
}

TEST(SemicolonFieldUnquoted, KeepsLineEndsInsideTheFields) {
    QString line = QStringLiteral("a;\"b\"\r\n");
    // The trailing quote is not the last character, so it stays.
    EXPECT_EQ(algmeen::semicolon_field_unquoted(line, 1), u"b\"\r\n");
    // The line argument loses its CR and LF, while the returned field keeps them.
    EXPECT_EQ(line, u"a;\"b\"");
    EXPECT_EQ(algmeen::semicolon_field_unquoted(QStringLiteral("\"a\";b"), 0), u"a");
    EXPECT_EQ(algmeen::semicolon_field_unquoted(QStringLiteral("a;b;c"), 0, 3), u"0");
    // An empty line gives an empty string even with expected_last 3, where the tab reader gives 0.
    EXPECT_EQ(algmeen::semicolon_field_unquoted(QStringLiteral(""), 0, 3), u"");
}

TEST(CsvFieldFromEnd, CountsBackFromTheLastKeptField) {
    QStringList sixty;
    for (int i = 0; i < 60; ++i)
        sixty << QString::number(i);
    struct Case {
        QString line;
        int k;
        const char* expected;
    };
    const Case cases[] = {
        {QStringLiteral("a,b,c\r\n"), 0, "c"},
        {QStringLiteral("a,b,c"), 2, "a"},
        {QStringLiteral("a,b,c"), 3, ""},
        {sixty.join(u','), 9, "50"},
        {sixty.join(u','), 0, ""}, // beyond the 51 kept fields
    };
    // csv_field_from_end must leave g_csv_fields alone, as checked after the loop.
    g_csv_fields = k_untouched;
    for (const auto& c : cases)
        EXPECT_EQ(algmeen::csv_field_from_end(c.line, c.k), QString::fromUtf8(c.expected))
            << c.line.toStdString() << " k=" << c.k;
    EXPECT_EQ(g_csv_fields, k_untouched);
}

TEST(CsvSetField, ReplacesOneFieldOrThrows) {
    EXPECT_EQ(algmeen::csv_set_field(QStringLiteral("a,b,c"), QStringLiteral("x"), 2), u"a,b,x");
    EXPECT_EQ(algmeen::csv_set_field(QStringLiteral("a,b\r\n"), QStringLiteral("x"), 0),
              u"x,b\r\n");
    EXPECT_EQ(g_csv_fields, QStringList({"", ""}));
    // Throws for an empty line, an index past the last field and a negative index; a,b,c has
    // indices 0 to 2.
    EXPECT_THROW(algmeen::csv_set_field(QStringLiteral(""), QStringLiteral("x"), 0),
                 conversion_error);
    EXPECT_THROW(algmeen::csv_set_field(QStringLiteral("a,b,c"), QStringLiteral("x"), 3),
                 conversion_error);
    EXPECT_THROW(algmeen::csv_set_field(QStringLiteral("a,b,c"), QStringLiteral("x"), -1),
                 conversion_error);
}

TEST(CountChar, CountsOneCharacterOnly) {
    struct Case {
        const char* text;
        const char* ch;
        int expected;
    };
    // The second text must be exactly one character: a longer or empty one counts 0, and matching
    // is case-sensitive.
    const Case cases[] = {
        {"a,b,,c", ",", 3},  {"banana", "a", 3}, {"banana", "A", 0},
        {"banana", "an", 0}, {"", ",", 0},       {"abc", "", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(algmeen::count_char(QString::fromUtf8(c.text), QString::fromUtf8(c.ch)),
                  c.expected)
            << c.text << " / " << c.ch;
    EXPECT_EQ(algmeen::count_commas(QStringLiteral("a,b,,c")), 3);
    EXPECT_EQ(algmeen::count_commas(QStringLiteral("")), 0);
}

} // namespace
