/*
 * Tests algmeen::paste_frequencies, which reads the clipboard, keeps the distinct values it
 * accepts as frequencies and writes them into a list widget with five decimals, replacing what the
 * list held.
 */
#include "core/clipboard_frequencies.h"
#include "platform/clipboard.h"

#include "dv1_field_fixture.h"

#include <QListWidget>
#include <QLocale>

namespace {

using ClipboardFrequenciesTest = Dv1FieldTest;

QStringList entries(const QListWidget& list) {
    QStringList out;
    for (int i = 0; i < list.count(); ++i)
        out << list.item(i)->text();
    return out;
}

TEST_F(ClipboardFrequenciesTest, CollectsDistinctFrequenciesButNoTones) {
    const QLocale saved = QLocale();
    // Under the C locale the expected texts use a dot; the previous default is restored at the
    // end.
    QLocale::setDefault(QLocale::c());
    const struct {
        QString clipboard;
        QStringList expected;
    } cases[] = {
        // A lone frequency is taken: the first part counts too.
        {"145.5", {"145.50000"}},
        {"word 145.5 146.0", {"145.50000", "146.00000"}},
        {"145.5\t145.50\r\n146.0,12.5 abc 0.0 7", {"145.50000", "146.00000"}},
        {"word 123.0", {}},
        {"151.4  88.5   440.1", {"440.10000"}},
        {"1500.0 1600.0", {"1300.00000"}},
        {"", {}},
    };
    QListWidget list;
    for (const auto& c : cases) {
        // A stale entry each round shows that the paste replaces the list rather than adding to
        // it.
        list.addItem(QStringLiteral("left over"));
        platform::set_clipboard_text(c.clipboard);
        algmeen::paste_frequencies(&list);
        EXPECT_EQ(entries(list), c.expected) << c.clipboard.toStdString();
    }
    QLocale::setDefault(saved);
}

TEST_F(ClipboardFrequenciesTest, WithoutAListBoxTheClipboardKeepsItsText) {
    platform::set_clipboard_text(QStringLiteral("word 145.5 146.0"));
    // With a null list the call leaves the clipboard text unchanged.
    algmeen::paste_frequencies(nullptr);
    EXPECT_EQ(platform::clipboard_text(), QStringLiteral("word 145.5 146.0"));
}

} // namespace
