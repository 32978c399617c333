/*
 * Pins down three text helpers. replace_until_gone rewrites a string in place without regard to
 * case and repeats until the search text no longer occurs. pick_listed_value returns the text when
 * it is in the list exactly, otherwise the entry at the default index. The empty-table getters
 * return empty, zero or invalid values for the indexes tried.
 */
#include "core/empty_tables.h"
#include "core/text_helpers.h"

#include <gtest/gtest.h>

namespace {

TEST(ReplaceUntilGone, ReplacesWithoutRegardToCaseUntilNoneIsLeft) {
    struct Case {
        const char* text;
        const char* find;
        const char* replacement;
        const char* expected;
    };
    const Case cases[] = {
        {"a    b", "  ", " ", "a b"}, // repeats until the double blanks are gone
        {"Hello HELLO hello", "hello", "x", "x x x"},
        {"abc", "", "x", "abc"},  // an empty find does nothing
        {"ab", "a", "aa", "aab"}, // a replacement holding find: one pass
        {"", "a", "b", ""},
    };
    // The text is copied into a mutable QString because the helper changes its argument in place.
    for (const auto& c : cases) {
        QString text = QString::fromUtf8(c.text);
        algmeen::replace_until_gone(text, QString::fromUtf8(c.find),
                                    QString::fromUtf8(c.replacement));
        EXPECT_EQ(text, QString::fromUtf8(c.expected)) << c.text;
    }
}

TEST(PickListedValue, GivesTheTextOrTheDefaultEntry) {
    const QStringList list = {"FM", "AM", "USB"};
    struct Case {
        const char* text;
        int default_index;
        QStringList list;
        const char* expected;
    };
    // The third argument is always 0 here. "LSB" with default 1 yields "AM". An empty list, or a
    // default index of 5 against three entries, yields "".
    const Case cases[] = {
        {"AM", 0, list, "AM"}, {"am", 0, list, "FM"}, // compared exactly
        {"", 2, list, "USB"},  {"LSB", 1, list, "AM"},
        {"AM", 0, {}, ""},     {"LSB", 5, list, ""}, // a default outside the list
    };
    for (const auto& c : cases)
        EXPECT_EQ(algmeen::pick_listed_value(QString::fromUtf8(c.text), c.default_index, 0, c.list),
                  QString::fromUtf8(c.expected))
            << c.text << " default " << c.default_index;
}

TEST(EmptyTables, IndexToNothing) {
    EXPECT_EQ(algmeen::get_empty_table1(3).toString(), u"");
    EXPECT_EQ(algmeen::get_empty_table2(3).toInt(), 0);
    EXPECT_EQ(algmeen::get_empty_table3().toInt(), 0);
    EXPECT_FALSE(algmeen::get_empty_table4(1, 2, 3, QStringLiteral("145.5")).isValid());
}

} // namespace
