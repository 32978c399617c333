// After File > Create HTML the next file dialogs are their own again: the
// Open, HPD and HPE dialogs keep their titles, and a Save As takes no
// ".HTML" extension.

#include "tools_fixture.h"

#include <QAction>

using testing_support::ScriptedDialogs;

namespace {

// The title of the open-file dialog a File menu entry asks, cancelled.
QString open_dialog_title(frm_editor& form, const char* entry) {
    // Cancels the open dialog that a File menu entry asks for and returns the title it was asked
    // with.
    ScriptedDialogs dialogs;
    dialogs.expect_file_cancel(ScriptedDialogs::Kind::OpenFile);
    QAction* action = form.menu_entry(QString::fromLatin1(entry));
    EXPECT_NE(action, nullptr) << entry;
    // Clicks only when the entry was found, since EXPECT_NE does not stop the helper on a null
    // action.
    if (action) form.click_menu(action);
    dialogs.verify();
    // "(not asked)" makes an entry that opened no dialog fail the title comparison visibly,
    // instead of reading from an empty list.
    return dialogs.asked().empty() ? QStringLiteral("(not asked)") : dialogs.asked().front().title;
}

void create_html_cancelled(frm_editor& form) {
    ScriptedDialogs dialogs;
    dialogs.expect_file_cancel(ScriptedDialogs::Kind::SaveFile);
    form.click_menu(form.menu_entry(QStringLiteral("File > Create HTML")));
    dialogs.verify();
    // The ASSERT ends only this helper, not the calling test.
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked().front().title, QStringLiteral("Export Current Grid to Web Page:"));
}

} // namespace

TEST_F(ToolsTest, FileDialogsAfterCreateHtmlKeepTheirOwnTitles) {
    const char* entries[] = {"File > Open", "File > Import Freqs from HPD file",
                             "File > Convert HPE"};
    // Each entry's title is taken before and after a cancelled Create HTML; the two must match and
    // must differ from the HTML title.
    for (const char* entry : entries) {
        SCOPED_TRACE(entry);
        const QString own = open_dialog_title(*form, entry);
        create_html_cancelled(*form);
        EXPECT_EQ(open_dialog_title(*form, entry), own);
        EXPECT_NE(own, QStringLiteral("Export Current Grid to Web Page:"));
    }
}

TEST_F(ToolsTest, SaveAsAfterCreateHtmlAddsNoHtmlExtension) {
    put(0, 1, QStringLiteral("145.5000"), QStringLiteral("TOWER"));
    create_html_cancelled(*form);
    const QString chosen = path(QStringLiteral("plain.hmf"));
    {
        ScriptedDialogs dialogs;
        dialogs.expect_save_file(chosen);
        form->click_menu(form->menu_entry(QStringLiteral("File > Save As")));
        dialogs.verify();
        ASSERT_EQ(dialogs.asked().size(), 1u);
        EXPECT_NE(dialogs.asked().front().title,
                  QStringLiteral("Export Current Grid to Web Page:"));
    }
    EXPECT_TRUE(QFile::exists(chosen));
    // A leftover HTML setting would have saved to chosen + ".HTML" instead.
    EXPECT_FALSE(QFile::exists(chosen + QStringLiteral(".HTML")));
    EXPECT_EQ(g_file_name, chosen);
}

TEST_F(ToolsTest, SaveAfterConvertHpeNamesTheSavedFileInTheCaption) {
    put(0, 1, QStringLiteral("145.5000"), QStringLiteral("TOWER"));
    const QString mine = path(QStringLiteral("mine.hmf"));
    {
        ScriptedDialogs dialogs;
        dialogs.expect_save_file(mine);
        form->click_menu(form->menu_entry(QStringLiteral("File > Save As")));
    }
    // Save As puts the saved file's name into the caption as "product - mine.hmf".
    ASSERT_EQ(form->windowTitle(), g_product_name + QStringLiteral(" - mine.hmf"));
    const QString list = path(QStringLiteral("list.hpe"));
    // Bytes that are no favourites list, so Convert HPE ends in its error message.
    write_bytes(list, "not a favourites list");
    {
        ScriptedDialogs dialogs;
        dialogs.expect_open_file(list).expect_message(
            QStringLiteral("Error, the HPE file could not be converted"));
        form->click_menu(form->menu_entry(QStringLiteral("File > Convert HPE")));
    }
    put(0, 2, QStringLiteral("146.5000"), QStringLiteral("GROUND"));
    // Marks the document changed, so Save has something to write.
    g_doc_modified = 1;
    form->click_menu(form->menu_entry(QStringLiteral("File > Save")));
    EXPECT_EQ(g_doc_modified, 0);
    EXPECT_EQ(g_file_name, mine);
    // After the failed conversion, Save still writes to mine.hmf and the caption still names it.
    EXPECT_EQ(form->windowTitle(), g_product_name + QStringLiteral(" - mine.hmf"));
}
