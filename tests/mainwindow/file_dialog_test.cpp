/*
 * Tests the main window's shared file dialog through show_file_dialog and show_data_file_dialog.
 * The tests cover the filter each code shows when opening and saving, the title, the name proposed
 * for HTML export, how the start folder is chosen from the global options, and the result and file
 * title. They also check that HTML export's settings do not carry over to later menu dialogs. Each
 * test scripts the dialog's answers with ScriptedDialogs and then checks the recorded questions
 * together with the fields of the form's CommonDialog. The fixture builds a fresh main form and
 * resets the globals around every test.
 */
#include "editor_fixture.h"

#include "core/model_state.h"
#include "mainwindow/file_dialog.h"
#include "mainwindow/frm_editor.h"
#include "mainwindow/main_state.h"
#include "platform/common_dialog.h"
#include "support/scripted_dialogs.h"
#include "tools/tool_registration.h"

#include <gtest/gtest.h>

using testing_support::ScriptedDialogs;
using Kind = platform::DialogQuestion::Kind;

namespace {

class FileDialogTest : public ::testing::Test {
protected:
    // Option 1 set to "0" makes the dialog keep its previous start folder. Both grid indexes at -1
    // mean there is no current grid, so HTML export proposes no name. The title starts as "before"
    // so a test can see whether a dialog changed it.
    void SetUp() override {
        form = create_main_form();
        dialog = form->cmdialog1;
        g_options[1] = "0";
        g_options[2].clear();
        g_current_conv_grid = -1;
        g_current_trunk_grid = -1;
        g_current_bank = 0;
        g_dialog_file_title = "before";
    }
    // Resets the globals that tests change so later tests start clean. When a test has already
    // deleted the form it sets the pointer to nullptr, which makes this delete do nothing.
    void TearDown() override {
        delete form;
        g_options[1].clear();
        g_current_conv_grid = -1;
        g_current_trunk_grid = -1;
        g_bank_names[0].clear();
        g_dialog_file_title.clear();
    }

    // Runs the dialog with a scripted chosen path and returns the question.
    platform::DialogQuestion ask(int action, int code, const QString& chosen = "/d/f.x",
                                 int use_start = 0, const QString& start = QString(),
                                 const QString& title = QString()) {
        // A new script for each call: action 2 answers a save dialog and any other action answers
        // an open dialog.
        ScriptedDialogs dialogs;
        if (action == 2)
            dialogs.expect_save_file(chosen);
        else
            dialogs.expect_open_file(chosen);
        last_result = algmeen::show_file_dialog(action, code, use_start, start, title);
        // When nothing was asked, for example without a main window, this returns an empty
        // question. Otherwise it returns the last question, so a message shown first is skipped.
        return dialogs.asked().empty() ? platform::DialogQuestion{} : dialogs.asked().back();
    }

    frm_editor* form = nullptr;
    CommonDialog* dialog = nullptr;
    QString last_result;
};

// The filter expected for one dialog code, for opening and for saving.
struct FilterCase {
    int code;
    const char* open;
    const char* save; // nullptr: the previous filter stays
};

// Codes 0 to 25 in order, where code 26 is the unknown case tested on its own. Codes 9, 10, 12,
// 14, 15, 20 and 21 save with a different filter than they open with, and code 19 has no save
// filter.
const FilterCase kFilters[] = {
    {0, "HM Data Files|*.hmf|All Files|*.*", "HM Data Files|*.hmf|All Files|*.*"},
    {1, "Velk300 Binary Files|*.bin|HM CSV Data Files|*.hmf|All Files|*.*",
     "Velk300 Binary Files|*.bin|HM CSV Data Files|*.hmf|All Files|*.*"},
    {2, "Velk100/404 Binary Files|*.bin|HM CSV Data Files|*.hmf|All Files|*.*",
     "Velk100/404 Binary Files|*.bin|HM CSV Data Files|*.hmf|All Files|*.*"},
    {3, "Velk96 Binary Files|*.bin|HM CSV Data Files|*.hmf|All Files|*.*",
     "Velk96 Binary Files|*.bin|HM CSV Data Files|*.hmf|All Files|*.*"},
    {4, "HTML Files|*.html|All Files|*.*", "HTML Files|*.html|All Files|*.*"},
    {5, "VelkXT Profile Files|*.pfl", "VelkXT Profile Files|*.pfl"},
    {6, "VelkXT Config Files|*.cgf", "VelkXT Config Files|*.cgf"},
    {7, "Velk396/330 Files|*.mem|Velk996/15 Files|*.m96|All Files|*.*",
     "Velk396/330 Files|*.mem|Velk996/15 Files|*.m96|All Files|*.*"},
    {8, "Velk LO lists Files|*.lls|*.*", "Velk LO lists Files|*.lls|*.*"},
    {9, "Velk5 Binary Files|*.ic5|ICF CSR5 Files|*.icf", "Velk5 Binary Files|*.ic5"},
    {10, "Velk6 Binary Files|*.ic6|ICF CSR6 Files|*.icf", "Velk6 Binary Files|*.ic6"},
    {11, "Comma Separated Files (*.csv)|*.csv", "Comma Separated Files (*.csv)|*.csv"},
    {12, "Velk20 Binary Files|*.ic2|ICF CSR20 Files|*.icf", "Velk20 Binary Files|*.ic2"},
    {13, "ICF Files|*.icf", "ICF Files|*.icf"},
    {14, "HPD Files|*.hpd", "HPD Files|*.hpd|HPD Files (HP1 format)|*.hpd|HPD Files (V1_0)|*.hpd"},
    {15, "Velk1500 Binary Files|*.i15|ICF CSR1500 Files|*.icf", "Velk1500 Binary Files|*.i15"},
    {16, "HP1 UID Files|*.hpu", "HP1 UID Files|*.hpu"},
    {17, "AOR link Files|*.blk", "AOR link Files|*.blk"},
    {18, "Velk536 Config Files|*.cfg", "Velk536 Config Files|*.cfg"},
    {19, "HPD Files|*.hpd|Velk536 Profile Files|*.pfl", nullptr},
    {20, "Velk30 R30 HMF Data Files|*.hmf|All Files|*.*",
     "Velk30 R30 CSV Data Files|*.csv|All Files|*.*"},
    {21, "HPE Sentinel |*.hpe", "HPE Sentinel Files|*.hpe"},
    {22, "Velk260 Profile Files|*.p26", "Velk260 Profile Files|*.p26"},
    {23, "Velk Category Files|*.cat", "Velk Category Files|*.cat"},
    {24, "DV1 gssi Files|*.gsi", "DV1 gssi Files|*.gsi"},
    {25, "AOR EQ Files|*.eqf", "AOR EQ Files|*.eqf"},
};

TEST_F(FileDialogTest, EveryCodeShowsItsFilterForOpenAndSave) {
    for (const FilterCase& c : kFilters) {
        for (int action : {1, 2}) {
            // A filter and index set in advance reveal whether the dialog replaced the filter.
            // FilterIndex must come back as 1 even when the filter stays, as it does for code 19's
            // save.
            dialog->Filter = "previous|*.p";
            dialog->FilterIndex = 3;
            const platform::DialogQuestion q = ask(action, c.code);
            const char* expected = action == 1 ? c.open : c.save;
            EXPECT_EQ(q.kind, action == 1 ? Kind::OpenFile : Kind::SaveFile);
            EXPECT_EQ(q.filter, expected ? QString(expected) : QString("previous|*.p"))
                << "code " << c.code << " action " << action;
            EXPECT_EQ(dialog->FilterIndex, 1) << "code " << c.code;
        }
    }
}

TEST_F(FileDialogTest, HtmlExportProposesTheBankNameAndKeepsItsSettings) {
    g_bank_names[0] = "Bank 1";
    g_current_conv_grid = 0;
    // The caller's title is ignored in favour of the export's own title. DefaultExt "HTML" is
    // appended to an answer with no extension, so "/d/page" becomes "/d/page.HTML".
    platform::DialogQuestion q = ask(2, 4, "/d/page", 0, QString(), "caller's title");
    EXPECT_EQ(q.default_text, "Bank 1_frequencies.html");
    EXPECT_EQ(q.title, "Export Current Grid to Web Page:");
    EXPECT_EQ(dialog->DefaultExt, "HTML");
    EXPECT_EQ(last_result, "/d/page.HTML");

    // Shows how the name is cleaned: "." becomes "_", "/" is dropped and the spaces stay, giving
    // "Bank 1_5  Air". The conversation grid is still 0, so the "_talkgroups" suffix shows that a
    // current trunk grid wins when both are set.
    g_bank_names[0] = "Bank 1.5 / Air";
    g_current_trunk_grid = 0;
    q = ask(2, 4);
    EXPECT_EQ(q.default_text, "Bank 1_5  Air_talkgroups.html");

    // Neither the title, the default extension nor the proposed name stays
    // for the next use: the next dialog shows its own title.
    q = ask(2, 0);
    EXPECT_EQ(q.title, "Save As");
    EXPECT_EQ(q.default_text, "");
    EXPECT_EQ(dialog->DefaultExt, "");
}

TEST_F(FileDialogTest, HtmlExportWithoutAGridProposesNoName) {
    EXPECT_EQ(ask(2, 4).default_text, "");
}

// An unknown code first shows a message holding its number, then opens the dialog with the filter
// it already had.
TEST_F(FileDialogTest, UnknownCodeShowsItsNumberThenTheDialogWithThePreviousFilter) {
    dialog->Filter = "ICF Files|*.icf";
    ScriptedDialogs dialogs;
    dialogs.expect_message("26").expect_open_file("/d/x.icf");
    EXPECT_EQ(algmeen::show_file_dialog(1, 26), "/d/x.icf");
    EXPECT_EQ(dialogs.asked().at(0).prompt, "26");
    EXPECT_EQ(dialogs.asked().at(1).filter, "ICF Files|*.icf");
}

// With use_start -1 the given start folder is always used. With 0 and option 1 "1" the folder is
// g_options[2], except that code 21 keeps the old folder. With option 1 "0" the old folder stays.
// Code 26 follows the default rule after its message.
TEST_F(FileDialogTest, StartFolderRules) {
    struct Case {
        QString option1;
        int use_start;
        int code;
        QString expected;
    };
    const Case cases[] = {
        {"0", -1, 0, "/given"}, {"1", -1, 0, "/given"}, {"1", -1, 21, "/given"},
        {"1", 0, 0, "/data"},   {"1", 0, 21, "/old"},   {"0", 0, 0, "/old"},
        {"1", 0, 26, "/data"},
    };
    g_options[2] = "/data";
    for (const Case& c : cases) {
        g_options[1] = c.option1;
        dialog->InitDir = "/old";
        ScriptedDialogs dialogs;
        // Code 26 shows its number before the dialog, so the message must be scripted first.
        if (c.code == 26) dialogs.expect_message("26");
        dialogs.expect_open_file("/d/x");
        algmeen::show_file_dialog(1, c.code, c.use_start, "/given", QString());
        EXPECT_EQ(dialogs.asked().back().init_dir, c.expected)
            << "option " << c.option1.toStdString() << " flag " << c.use_start << " code "
            << c.code;
    }
}

TEST_F(FileDialogTest, ResultAndFileTitle) {
    // Chosen file: its path, and its title for the caption.
    EXPECT_EQ(ask(1, 0, "/home/u/data/mine.hmf").kind, Kind::OpenFile);
    EXPECT_EQ(last_result, "/home/u/data/mine.hmf");
    EXPECT_EQ(g_dialog_file_title, "mine.hmf");
    {
        // Cancel: empty result, the title stays.
        ScriptedDialogs dialogs;
        // Cancelling also leaves FileName empty and CancelError false on the shared dialog.
        dialogs.expect_file_cancel(Kind::OpenFile);
        EXPECT_EQ(algmeen::show_file_dialog(1, 0), "");
        EXPECT_EQ(g_dialog_file_title, "mine.hmf");
        EXPECT_EQ(dialog->FileName, "");
        EXPECT_FALSE(dialog->CancelError);
    }
    // No name came back: empty result, the title is cleared.
    ask(2, 0, "");
    EXPECT_EQ(last_result, "");
    EXPECT_EQ(g_dialog_file_title, "");
}

TEST_F(FileDialogTest, EachUseShowsItsOwnTitleOrTheDialogsDefault) {
    EXPECT_EQ(ask(1, 0, "/d/x", 0, QString(), "Open auto-load file").title, "Open auto-load file");
    EXPECT_EQ(ask(1, 0).title, "Open");
    EXPECT_EQ(ask(2, 0).title, "Save As");
}

// Without the form both helpers return an empty path and ask nothing. Setting the pointer to
// nullptr keeps TearDown from deleting the form twice.
TEST_F(FileDialogTest, WithoutMainWindowNothingIsShown) {
    delete form;
    form = nullptr;
    EXPECT_EQ(algmeen::show_file_dialog(1, 0), "");
    EXPECT_EQ(algmeen::show_data_file_dialog(1, 0), "");
}

// The data file dialog has its own filters; its code 2 reads "Velk100", not "Velk100/404". It
// resets the title to "Open" and keeps the old start folder even though option 1 is "1". The file
// title is cleared before the dialog, so a cancel leaves it empty.
TEST_F(FileDialogTest, DataFileDialogKnowsCodesZeroToThreeAndClearsTheTitleFirst) {
    dialog->DialogTitle = "kept";
    dialog->InitDir = "/old";
    g_options[1] = "1";
    g_options[2] = "/data";
    ScriptedDialogs dialogs;
    dialogs.expect_file_cancel(Kind::OpenFile)
        .expect_save_file("/d/x.bin")
        .expect_open_file("/d/y.hmf");
    EXPECT_EQ(algmeen::show_data_file_dialog(1, 2), "");
    EXPECT_EQ(g_dialog_file_title, "");
    EXPECT_EQ(dialogs.asked().at(0).filter,
              "Velk100 Binary Files|*.bin|HM CSV Data Files|*.hmf|All Files|*.*");
    EXPECT_EQ(dialogs.asked().at(0).title, "Open");
    EXPECT_EQ(dialogs.asked().at(0).init_dir, "/old");
    EXPECT_EQ(algmeen::show_data_file_dialog(2, 3), "/d/x.bin");
    EXPECT_EQ(dialogs.asked().at(1).filter,
              "Velk96 Binary Files|*.bin|HM CSV Data Files|*.hmf|All Files|*.*");
    EXPECT_EQ(g_dialog_file_title, "x.bin");
    // Code 9 is outside 0 to 3, so the filter from the previous call (Velk96) stays and no message
    // is shown.
    EXPECT_EQ(algmeen::show_data_file_dialog(1, 9), "/d/y.hmf");
    EXPECT_EQ(dialogs.asked().at(2).filter,
              "Velk96 Binary Files|*.bin|HM CSV Data Files|*.hmf|All Files|*.*");
}

// The main window's File menu after Create HTML: every later dialog of the
// shared file dialog shows its own title, not the web page's.
class FileDialogTitleAfterHtml : public EditorTest {
protected:
    // Registers the tool windows before the fixture builds the editor.
    void link_tools() override { tools::register_tool_windows(); }
};

TEST_F(FileDialogTitleAfterHtml, EachMenuDialogShowsItsOwnTitle) {
    struct Case {
        const char* entry;
        Kind kind;
        const char* title;
    };
    const Case cases[] = {
        {"File > Open", Kind::OpenFile, "Open"},
        {"File > Import Freqs from HPD file", Kind::OpenFile, "Open"},
        {"File > Convert HPE", Kind::OpenFile, "Open"},
        {"File > Save As", Kind::SaveFile, "Save As"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        ScriptedDialogs dialogs;
        // The save answers Create HTML with page.html. The cancel then closes the dialog of the
        // entry under test, so no file is opened or written.
        dialogs.expect_save_file(path(QStringLiteral("page.html"))).expect_file_cancel(c.kind);
        ASSERT_TRUE(form->click_menu(form->menu_entry(QStringLiteral("File > Create HTML"))));
        ASSERT_TRUE(form->click_menu(form->menu_entry(QLatin1String(c.entry))));
        // Exactly two dialogs: the export and the entry under test.
        ASSERT_EQ(dialogs.asked().size(), 2u);
        EXPECT_EQ(dialogs.asked()[0].title, QStringLiteral("Export Current Grid to Web Page:"));
        EXPECT_EQ(dialogs.asked()[1].kind, c.kind);
        EXPECT_EQ(dialogs.asked()[1].title, QString::fromLatin1(c.title));
    }
}

// Nor its default extension: a data file saved after it under a name with
// no extension is an ".hmf", not a web page's ".HTML".
TEST_F(FileDialogTitleAfterHtml, SaveAsAfterItWritesAnHmfFile) {
    ScriptedDialogs dialogs;
    dialogs.expect_save_file(path(QStringLiteral("page.html")))
        .expect_save_file(path(QStringLiteral("mine")));
    ASSERT_TRUE(form->click_menu(form->menu_entry(QStringLiteral("File > Create HTML"))));
    ASSERT_TRUE(form->click_menu(form->menu_entry(QStringLiteral("File > Save As"))));
    dialogs.verify();
    // "mine" has no extension, so the data file's default ".hmf" is appended, not the export's
    // ".HTML".
    EXPECT_EQ(g_file_name, path(QStringLiteral("mine.hmf")));
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("mine.hmf"))));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("mine.HTML.hmf"))));
}

} // namespace
