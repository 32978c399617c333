// Text that goes through the data file comes back as it was: the reader's
// "2.4 kHz" fix touches only the IF bandwidth, and a pasted bank name meets
// the same filter as a typed one, so no "," or double quote reaches the file.

#include "editor_fixture.h"

#include "platform/clipboard.h"
#include "tools/tool_registration.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using testing_support::ScriptedDialogs;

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
            dialogs.expect_message(QStringLiteral("This will clear your table."), platform::kAnswerNo);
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
        const char* pasted;
        const char* kept;
    } cases[] = {
        {"Air,Port", "AirPort"},
        {"\"Quoted", "Quoted"},
        {"Tab\there", "Tabhere"},
        {"Plain", "Plain"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pasted);
        platform::set_clipboard_text(QString::fromLatin1(c.pasted));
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
        EXPECT_EQ(shown, QLatin1String(c.kept));
        EXPECT_EQ(g_bank_names[3], QLatin1String(c.kept));

        // Saved and opened again, the name is the one the box showed.
        const QString file = save_copy(QStringLiteral("names.hmf"));
        g_bank_names[3] = QStringLiteral("Other");
        open(file);
        EXPECT_EQ(g_bank_names[3], QLatin1String(c.kept));
    }
}
