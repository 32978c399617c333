/*
 * Checks the scrambler pair. scramble_text keeps the length, changes every character and never
 * emits CR or LF, and unscramble_text restores the original. Characters the code page cannot hold
 * throw conversion_error in either direction.
 */
#include "core/text_scrambler.h"

#include <gtest/gtest.h>

namespace {

using algmeen::conversion_error;

TEST(TextScrambler, RoundTripsAndChangesEveryCharacter) {
    // Five repeats of a 32-character record cut to 150 characters give a long line that ends in
    // the middle of a record.
    const QString line150 =
        QString(QStringLiteral("Westchester,NY,41.1220,-73.7949;")).repeated(5).left(150);
    const QString texts[] = {
        QString(),
        QStringLiteral("a"),
        QStringLiteral("zebra"), // scrambles into the code page's 0x80..0x9F
        QStringLiteral("secret password 123"),
        QStringLiteral("M\u00e9nster,\u20ac,\u0178"), // code page characters above 127
        QString(QChar(0)),
        line150,
    };
    for (const QString& text : texts) {
        const QString scrambled = algmeen::scramble_text(text);
        ASSERT_EQ(scrambled.size(), text.size());
        for (qsizetype i = 0; i < text.size(); ++i) {
            // Positions are reported from 1.
            EXPECT_NE(scrambled[i], text[i]) << "position " << i + 1;
            EXPECT_NE(scrambled[i], u'\r');
            EXPECT_NE(scrambled[i], u'\n');
        }
        EXPECT_EQ(algmeen::unscramble_text(scrambled), text) << text.toStdString();
    }
}

TEST(TextScrambler, CodesOutsideTheCodePageThrow) {
    EXPECT_THROW(algmeen::scramble_text(QStringLiteral("\u00ff")), conversion_error);
    EXPECT_THROW(algmeen::scramble_text(QStringLiteral("\u4e2d")), conversion_error);
    // The unscramble direction throws too, here for code 1.
    EXPECT_THROW(algmeen::unscramble_text(QString(QChar(1))), conversion_error);
}

} // namespace
