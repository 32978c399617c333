/*
 * Tests the platform text-file helpers. These cover conversion between Windows-1252 bytes and
 * QString, and line reading that accepts CRLF, LF and a last line with no end. They also cover
 * writing and appending with CRLF, and the false or closed results for missing files and folders.
 * Test files sit in a text_file folder under the test home.
 */
#include "platform/text_file.h"

#include "support/test_app.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Creates only the text_file folder itself, on each call, so a path that adds subfolders below it
// still points into folders that do not exist.
QString temp_path(const char* name) {
    const QString dir = testing_support::test_home() + QStringLiteral("/text_file");
    QDir().mkpath(dir);
    return dir + QLatin1Char('/') + QLatin1String(name);
}

QByteArray file_bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// WriteOnly replaces any earlier content. The ASSERT returns only from this helper, not from the
// calling test.
void put_bytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

TEST(TextFile, Windows1252RoundTrip) {
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    const QString text = platform::from_ansi(all);
    EXPECT_EQ(text.at(0x80), QChar(0x20AC)); // euro sign
    EXPECT_EQ(text.at(0x99), QChar(0x2122)); // trade mark
    EXPECT_EQ(text.at(0xE9), QChar(0xE9));   // Latin-1 half as it stands
    // Converting all 256 values back gives the same bytes. So every byte value, including those
    // the code page leaves unassigned, maps to a character of its own.
    EXPECT_EQ(platform::to_ansi(text), all);
}

TEST(TextFile, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    EXPECT_EQ(platform::to_ansi(QString::fromUtf8("a€b")), QByteArray("a\x80"
                                                                      "b"));
    EXPECT_EQ(platform::to_ansi(QString::fromUtf8("Ωx")), QByteArray("?x"));
    // A character outside the 16-bit range, stored as two code units, becomes a single question
    // mark.
    EXPECT_EQ(platform::to_ansi(QString::fromUtf8("😀")), QByteArray("?"));
    // U+0080 becomes a question mark even though byte 0x80 reads as the euro sign, so the mapping
    // is not plain Latin-1 in that range.
    EXPECT_EQ(platform::to_ansi(QString(QChar(0x0080))), QByteArray("?"));
}

TEST(TextFile, ReadsCrLfLfAndALastLineWithoutEnd) {
    const QString path = temp_path("mixed.txt");
    put_bytes(path, "one\r\ntwo\nthree\r\n\r\n\x80 last");
    QStringList lines;
    ASSERT_TRUE(platform::read_lines(path, lines));
    EXPECT_EQ(lines, (QStringList{"one", "two", "three", "", QString::fromUtf8("€ last")}));

    // A final CRLF ends the last line without adding an empty one.
    put_bytes(path, "a\r\n");
    ASSERT_TRUE(platform::read_lines(path, lines));
    EXPECT_EQ(lines, QStringList{"a"});

    put_bytes(path, "");
    ASSERT_TRUE(platform::read_lines(path, lines));
    EXPECT_TRUE(lines.isEmpty());

    EXPECT_FALSE(platform::read_lines(temp_path("missing.txt"), lines));
}

TEST(TextFile, WritesCrLfAndReadsBack) {
    const QString path = temp_path("out.txt");
    const QStringList lines{QString::fromUtf8("caf\u00e9 €"), "", "end"};
    ASSERT_TRUE(platform::write_lines(path, lines));
    // é becomes byte 0xE9 and € becomes byte 0x80, and every line, the last included, ends in
    // CRLF.
    EXPECT_EQ(file_bytes(path), QByteArray("caf\xe9 \x80\r\n\r\nend\r\n"));

    platform::LineReader reader(path);
    ASSERT_TRUE(reader.is_open());
    QStringList back;
    QString line;
    while (reader.next(line))
        back << line;
    EXPECT_EQ(back, lines);

    ASSERT_TRUE(platform::append_lines(path, {"more"}));
    EXPECT_TRUE(file_bytes(path).endsWith("end\r\nmore\r\n"));
}

TEST(TextFile, FailedWriteReportsFalseAndKeepsNothingHalf) {
    EXPECT_FALSE(platform::write_lines(temp_path("no/such/folder/x.txt"), {"a"}));
    EXPECT_FALSE(platform::append_lines(temp_path("no/such/folder/x.txt"), {"a"}));
    EXPECT_FALSE(platform::LineReader(temp_path("missing.txt")).is_open());
}
