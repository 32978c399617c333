// After an HPE conversion, Save names the data file it wrote in the caption.

#include "tools_fixture.h"

#include <QAction>

using testing_support::ScriptedDialogs;

// Save As is answered with mine.hmf by the scripted dialog, which names the data file and gives
// the caption its suffix.
TEST_F(ToolsTest, SaveAfterConvertHpeNamesTheSavedFileInTheCaption) {
    put(0, 1, QStringLiteral("145.5000"), QStringLiteral("TOWER"));
    const QString mine = path(QStringLiteral("mine.hmf"));
    {
        ScriptedDialogs dialogs;
        dialogs.expect_save_file(mine);
        form->click_menu(form->menu_entry(QStringLiteral("File > Save As")));
    }
    ASSERT_EQ(form->windowTitle(), g_product_name + QStringLiteral(" - mine.hmf"));
    const QString list = path(QStringLiteral("list.hpe"));
    // These bytes are no favourites list, so Convert HPE fails; the scripted dialogs answer its
    // open-file prompt with this file and expect the error message.
    write_bytes(list, "not a favourites list");
    {
        ScriptedDialogs dialogs;
        dialogs.expect_open_file(list).expect_message(
            QStringLiteral("Error, the HPE file could not be converted"));
        form->click_menu(form->menu_entry(QStringLiteral("File > Convert HPE")));
    }
    put(0, 2, QStringLiteral("146.5000"), QStringLiteral("GROUND"));
    // Marking the data edited gives Save something to write. Save must clear the mark and keep the
    // name chosen by Save As, not the HPE file opened since.
    g_doc_modified = 1;
    form->click_menu(form->menu_entry(QStringLiteral("File > Save")));
    EXPECT_EQ(g_doc_modified, 0);
    EXPECT_EQ(g_file_name, mine);
    EXPECT_EQ(form->windowTitle(), g_product_name + QStringLiteral(" - mine.hmf"));
}
