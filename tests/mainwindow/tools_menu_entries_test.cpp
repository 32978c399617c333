// The Tools entries the family's model 260 shows: "Reset VC", "Open USB
// Drivers Folder" and "Open Default File", each clicked as a user does.

#include "other_member_fixture.h"

#include "core/bas_registry.h"
#include "core/column_sets.h"
#include "platform/shell.h"
#include "platform/sound.h"
#include "platform/special_folders.h"
#include "support/scripted_dialogs.h"

#include <QAction>

using testing_support::ScriptedDialogs;

namespace {

QAction* shown_entry(frm_editor& form, const char* path) {
    QAction* entry = form.menu_entry(QString::fromLatin1(path));
    EXPECT_NE(entry, nullptr) << path;
    if (entry) {
        EXPECT_TRUE(entry->isVisible()) << path;
    }
    return entry;
}

} // namespace

class ToolsMenuEntries : public OtherMemberTest {
protected:
    void SetUp() override {
        OtherMemberTest::SetUp();
        // Model 260's channel columns come from a set-up this program does
        // not have: its start-up finds no columns and says so, whatever an
        // earlier test of the process left in the column sets.
        g_channel_columns.fill(QString());
        g_talkgroup_columns.fill(QString());
        {
            ScriptedDialogs dialogs;
            dialogs.expect_message(QStringLiteral("setup_grid error"))
                .expect_message(QStringLiteral("setup_grid error"));
            start("Velk260");
        }
        ASSERT_EQ(g_model_code, 260);
        show_window();
        platform::reset_sound_counters();
    }
};

TEST_F(ToolsMenuEntries, ResetVcRestoresThePanelDefaultsOnYesOnly) {
    struct Case {
        int answer;
        const char* stored; // what "vccom" of section "vc" reads afterwards
        int beeps;
    };
    const Case cases[] = {{platform::kAnswerNo, "7", 0}, {platform::kAnswerYes, "0", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        basRegistry::save_setting("vccom", "7", "vc");
        basRegistry::save_setting("vc125left", "900", "vc");
        basRegistry::save_setting("usbporttext", "usb/com:3", "com");
        basRegistry::save_setting("vccom", "7", "vcstart");
        platform::reset_sound_counters();
        {
            ScriptedDialogs dialogs;
            dialogs.expect_message(
                "Please confirm reset of VC settings. All defaults will be restored.", c.answer);
            shown_entry(*form, "Tools > Reset VC")->trigger();
        }
        const bool reset = c.answer == platform::kAnswerYes;
        EXPECT_EQ(basRegistry::get_setting("vccom", "x", "vc"), QLatin1String(c.stored));
        EXPECT_EQ(basRegistry::get_setting("vc125left", "x", "vc"), reset ? "100" : "900");
        EXPECT_EQ(basRegistry::get_setting("vc125top", "nonex", "vc"), reset ? "100" : "none");
        EXPECT_EQ(basRegistry::get_setting("usbporttext", "x", "com"),
                  reset ? "select" : "usb/com:3");
        EXPECT_EQ(basRegistry::get_setting("vccom", "x", "vcstart"), reset ? "0" : "7");
        EXPECT_EQ(platform::beep_count(), c.beeps);
    }
}

TEST_F(ToolsMenuEntries, UsbDriversFolderThatIsNotThereIsSaidSo) {
    // The product's name without blanks names the folder.
    const QString folder = platform::program_files_folder() + QStringLiteral("/Tarvik/") +
                           QString(g_product_name).remove(u' ') + QStringLiteral("/USB driver");
    ASSERT_FALSE(QFileInfo(folder).exists());
    testing_support::ShellRecorder shell;
    {
        ScriptedDialogs dialogs;
        dialogs.expect_message(QStringLiteral("Folder not found: ") + folder);
        shown_entry(*form, "Tools > Open USB Drivers Folder")->trigger();
    }
    EXPECT_TRUE(shell.requests().empty());
}

TEST_F(ToolsMenuEntries, OpenDefaultFileAsksToSaveFirstAndKeepsTheEditsWhenItCannotRead) {
    g_doc_modified = 1;
    g_file_name = QStringLiteral("/somewhere/mine.hmf");
    {
        ScriptedDialogs dialogs;
        dialogs.expect_message(QStringLiteral("Current data is not saved, Save now?"),
                               platform::kAnswerCancel);
        shown_entry(*form, "Tools > Open Default File")->trigger();
        ASSERT_EQ(dialogs.asked().size(), 1u);
        EXPECT_EQ(dialogs.asked().front().title, QStringLiteral("Save File?"));
    }
    EXPECT_EQ(g_doc_modified, 1);
    EXPECT_EQ(g_file_name, QStringLiteral("/somewhere/mine.hmf"));

    // No default file beside the program: the read says why, and the grids'
    // edits stay unsaved rather than being marked as saved.
    {
        ScriptedDialogs dialogs;
        dialogs.expect_message(QStringLiteral("Current data is not saved, Save now?"),
                               platform::kAnswerNo);
        dialogs.expect_message(QString());
        shown_entry(*form, "Tools > Open Default File")->trigger();
    }
    EXPECT_EQ(g_doc_modified, 1);
}
