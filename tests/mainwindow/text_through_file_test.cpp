// Text that goes through the data file comes back as it was: the reader's
// "2.4 kHz" fix touches only the IF bandwidth, and a pasted bank name meets
// the same filter as a typed one, so no "," or double quote reaches the file;
// the bank-names boxes take the letters of the file's code page and refuse at
// once those it lacks, so that Save changes nothing the user typed.

#include "editor_fixture.h"

#include "platform/clipboard.h"
#include "support/file_bytes.h"
#include "tools/tool_registration.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using testing_support::ScriptedDialogs;

// Types `text` into a box as a keyboard does, one key a character, whatever
// the character (QTest::keyClicks types only Latin-1).
void type_name_keys(QWidget* box, const QString& text) {
    for (const QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

} // namespace

class TextThroughFile : public EditorTest {
protected:
    void link_tools() override { tools::register_tool_windows(); }
    bool click(const char* path) { return form->click_menu(form->menu_entry(QLatin1String(path))); }
    int col(const char* caption) const {
        return gridedit::g_get_colnum(bank(0), QLatin1String(caption));
    }
    void open(const QString& file) {
        ScriptedDialogs dialogs;
        if (g_doc_modified == 1) // the edit is in the file already
            dialogs.expect_message(QStringLiteral("This will clear your table."),
                                   platform::kAnswerNo);
        dialogs.expect_open_file(file);
        ASSERT_TRUE(click("File > Open"));
    }
};

TEST_F(TextThroughFile, OnlyTheBandwidthOfAnOlderFileBecomesTwoPointSix) {
    const int tag = col("Alpha Tag");
    const int bandwidth = col("IF Bandwidth");
    ASSERT_GT(bandwidth, 0);
    put(0, 1, QStringLiteral("14.20000"), QStringLiteral("2.4 kHz"));
    bank(0)->setTextMatrix(1, bandwidth, QStringLiteral("2.4 kHz"));
    put(0, 2, QStringLiteral("7.10000"), QStringLiteral("SSB 2.4 kHz"));
    bank(0)->setTextMatrix(2, bandwidth, QStringLiteral("3.8 kHz"));
    const QString file = save_copy(QStringLiteral("older.hmf"));

    open(file);
    EXPECT_EQ(bank(0)->TextMatrix(1, tag), QStringLiteral("2.4 kHz"));
    EXPECT_EQ(bank(0)->TextMatrix(1, bandwidth), QStringLiteral("2.6 kHz"));
    EXPECT_EQ(bank(0)->TextMatrix(2, tag), QStringLiteral("SSB 2.4 kHz"));
    EXPECT_EQ(bank(0)->TextMatrix(2, bandwidth), QStringLiteral("3.8 kHz"));
}

TEST_F(TextThroughFile, PastedBankNamesMeetTheKeyFilter) {
    struct Case {
        QString pasted;
        QString kept;
    } cases[] = {
        {"Air,Port", "AirPort"},
        {"\"Quoted", "Quoted"},
        {"Tab\there", "Tabhere"},
        {"Plain", "Plain"},
        {QStringLiteral("Caf\u00E9 \u20AC5"), QStringLiteral("Caf\u00E9 \u20AC5")},
        {QStringLiteral("\u0141\u00F3d\u017A"), QStringLiteral("\u00F3d")}, // Łódź
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pasted.toStdString());
        platform::set_clipboard_text(c.pasted);
        QString shown;
        {
            ScriptedDialogs dialogs;
            dialogs.expect_modal(QStringLiteral("Setup Banks"), [&shown](QWidget* window) {
                auto* box = window->findChild<QLineEdit*>(QStringLiteral("Text1(3)"));
                auto* ok = window->findChild<QPushButton*>(QStringLiteral("Command1(0)"));
                if (!box || !ok) return 0;
                box->setFocus();
                QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
                QApplication::processEvents();
                shown = box->text();
                QTest::mouseClick(ok, Qt::LeftButton);
                return 1;
            });
            ASSERT_TRUE(click("Setup > Bank Names"));
        }
        EXPECT_EQ(shown, c.kept);
        EXPECT_EQ(g_bank_names[3], c.kept);

        // Saved and opened again, the name is the one the box showed.
        const QString file = save_copy(QStringLiteral("names.hmf"));
        g_bank_names[3] = QStringLiteral("Other");
        open(file);
        EXPECT_EQ(g_bank_names[3], c.kept);
    }
}

// Typed into the bank-names window: the letters of the file's code page stay,
// those it lacks never enter the box, and neither do "," and the double
// quote. Ok keeps what the boxes show, and Save writes it as it stands.
TEST_F(TextThroughFile, TypedBankNamesKeepTheLettersTheFileHolds) {
    struct Case {
        int bank;
        QString typed;
        QString shown;
    };
    const Case cases[] = {
        {3, QStringLiteral("\u0141\u00F3d\u017A"), QStringLiteral("\u00F3d")},           // Łódź
        {4, QStringLiteral("Stra\u00DFe \u00DC"), QStringLiteral("Stra\u00DFe \u00DC")}, // Straße Ü
        {5, QStringLiteral("Caf\u00E9, \"Bar\""), QStringLiteral("Caf\u00E9 Bar")},      // Café
        {6, QStringLiteral("Ride \U0001F600 \u20AC5"),
         QStringLiteral("Ride  \u20AC5")}, // an emoji, €
    };
    QStringList shown;
    QString inserted;
    {
        ScriptedDialogs dialogs;
        dialogs.expect_modal(QStringLiteral("Setup Banks"), [&](QWidget* window) {
            window->show();
            for (const Case& c : cases) {
                auto* box = window->findChild<QLineEdit*>(QStringLiteral("Text1(%1)").arg(c.bank));
                if (!box) return 0;
                box->setFocus();
                box->selectAll();
                type_name_keys(box, c.typed);
                shown << box->text();
            }
            // A letter the code page lacks, typed inside a name, leaves the
            // cursor where it was: the next key lands there.
            auto* box = window->findChild<QLineEdit*>(QStringLiteral("Text1(3)"));
            box->setFocus();
            QTest::keyClick(box, Qt::Key_Home);
            QTest::keyClick(box, Qt::Key_Right);
            type_name_keys(box, QStringLiteral("\u0141x"));
            inserted = box->text();
            QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("Command1(0)")),
                              Qt::LeftButton);
            return 1;
        });
        ASSERT_TRUE(click("Setup > Bank Names"));
    }
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(shown.value(static_cast<int>(i)), cases[i].shown) << "bank " << cases[i].bank;
    EXPECT_EQ(inserted, QStringLiteral("\u00F3xd"));
    EXPECT_EQ(g_bank_names[3], QStringLiteral("\u00F3xd"));
    for (const Case& c : cases)
        if (c.bank != 3) EXPECT_EQ(g_bank_names[c.bank], c.shown) << "bank " << c.bank;

    // Save changes none of them: it says only that it saved, and the file
    // holds each name in its code page.
    const QString file = path(QStringLiteral("typed.hmf"));
    {
        ScriptedDialogs dialogs;
        dialogs.expect_save_file(file);
        ASSERT_TRUE(click("File > Save As"));
    }
    EXPECT_EQ(status(), QStringLiteral("Finished saving."));
    const QByteArray saved = testing_support::file_bytes(file);
    for (const QByteArray& line : {QByteArray("[C-BANK],3,\xF3xd,1\r\n"),
                                  QByteArray("[C-BANK],4,Stra\xDF"
                                             "e \xDC,1\r\n"),
                                  QByteArray("[C-BANK],5,Caf\xE9 Bar,1\r\n"),
                                  QByteArray("[C-BANK],6,Ride  \x80"
                                             "5,1\r\n")})
        EXPECT_TRUE(saved.contains(line)) << line.toStdString();
}
