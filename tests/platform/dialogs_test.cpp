/*
 * Tests the platform dialog layer. msgbox, inputbox, show_modal, CommonDialog and browse_folder
 * each pass a DialogQuestion to the installed dialog responder and act on its answer.
 * ScriptedDialogs installs a responder that answers queued expectations in order and records every
 * question. It fails the test on an unexpected, mismatched or unasked question and restores the
 * previous responder when it goes out of scope. The RealDialog fixture installs an empty responder
 * instead, so real Qt dialogs open; a zero-delay timer drives them from inside their modal loop.
 * Clipboard text, shell-request recording and special folders are checked last.
 */
#include "platform/clipboard.h"
#include "platform/common_dialog.h"
#include "platform/dialogs.h"
#include "platform/folder_browser.h"
#include "platform/shell.h"
#include "platform/special_folders.h"
#include "support/scripted_dialogs.h"
#include "support/test_app.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using testing_support::ScriptedDialogs;
using testing_support::ShellRecorder;
using Kind = platform::DialogQuestion::Kind;

TEST(ScriptedDialogs, AnswersExpectedQuestionsInOrderAndRecordsThem) {
    ScriptedDialogs dialogs;
    // Expectations are used in the order given. The prompt "Bank name:" still meets the
    // expectation "Bank name", and the input cancel, given no prompt, meets the prompt "Anything".
    dialogs.expect_message("Save data?", platform::kAnswerNo)
        .expect_input("Bank name", "Air")
        .expect_input_cancel();
    EXPECT_EQ(platform::msgbox("Save data?", platform::kMsgYesNoCancel, "Velk"), platform::kAnswerNo);
    EXPECT_EQ(platform::inputbox("Bank name:", "", "old"), "Air");
    // The cancelled input box returns an empty string, not its proposed text.
    EXPECT_EQ(platform::inputbox("Anything", "", "proposed"), "");
    // asked() keeps each question with its style, title and default text; remaining() counts the
    // expectations not yet used.
    ASSERT_EQ(dialogs.asked().size(), 3u);
    EXPECT_EQ(dialogs.asked()[0].style, platform::kMsgYesNoCancel);
    EXPECT_EQ(dialogs.asked()[0].title, "Velk");
    EXPECT_EQ(dialogs.asked()[1].default_text, "old");
    EXPECT_EQ(dialogs.remaining(), 0);
}

TEST(ScriptedDialogs, MessageBoxGivesBackEveryAnswerCode) {
    // The scripted answer comes back unchanged even when the style has no such button. For
    // example, Yes comes back from an Abort/Retry/Ignore box.
    for (int code : {platform::kAnswerOk, platform::kAnswerCancel, platform::kAnswerAbort, platform::kAnswerRetry,
                     platform::kAnswerIgnore, platform::kAnswerYes, platform::kAnswerNo}) {
        ScriptedDialogs dialogs;
        dialogs.expect_message("", code);
        EXPECT_EQ(platform::msgbox("Continue?", platform::kMsgAbortRetryIgnore), code);
    }
}

TEST(ScriptedDialogs, UnexpectedQuestionFailsTheTest) {
    // EXPECT_NONFATAL_FAILURE passes only if the block reports a failure containing this text.
    // With nothing queued, the message box gets Cancel.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs dialogs;
            EXPECT_EQ(platform::msgbox("Surprise"), platform::kAnswerCancel);
        },
        "unexpected message box \"Surprise\"");
}

TEST(ScriptedDialogs, QuestionOfAnotherKindOrPromptFailsAndKeepsTheExpectation) {
    // An input box with the queued message box's prompt fails but leaves the expectation queued,
    // so the following message box still gets Yes.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs dialogs;
            dialogs.expect_message("Delete?", platform::kAnswerYes);
            EXPECT_EQ(platform::inputbox("Delete?"), "");
            EXPECT_EQ(platform::msgbox("Delete?"), platform::kAnswerYes);
        },
        "expected message box \"Delete?\"");
    // A message box with another prompt is reported as unexpected instead of using up the queued
    // one.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs dialogs;
            dialogs.expect_message("Delete?", platform::kAnswerYes);
            platform::msgbox("Overwrite?");
            platform::msgbox("Delete?");
        },
        "unexpected message box \"Overwrite?\"");
}

// The check runs when ScriptedDialogs is destroyed, so an expectation still queued at the end of
// the block fails the test.
TEST(ScriptedDialogs, UnaskedQuestionFailsAtTheEndOfTheScope) {
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs dialogs;
            dialogs.expect_save_file("/tmp/x.hmf");
        },
        "expected save-file dialog \"\" was not asked");
}

TEST(ScriptedDialogs, RestoresThePreviousResponder) {
    int outer_calls = 0;
    // set_dialog_responder returns the responder it replaces. The outer one is put back at the end
    // so later tests keep theirs.
    const platform::DialogResponder before =
        platform::set_dialog_responder([&outer_calls](const platform::DialogQuestion&) {
            ++outer_calls;
            platform::DialogAnswer a;
            a.code = platform::kAnswerRetry;
            return a;
        });
    {
        ScriptedDialogs dialogs;
        dialogs.expect_message("inner", platform::kAnswerYes);
        EXPECT_EQ(platform::msgbox("inner"), platform::kAnswerYes);
    }
    // Once the scripted responder is destroyed the outer one answers again. It has seen only the
    // "outer" question, hence exactly one call.
    EXPECT_EQ(platform::msgbox("outer"), platform::kAnswerRetry);
    EXPECT_EQ(outer_calls, 1);
    platform::set_dialog_responder(before);
}

TEST(ScriptedDialogs, ModalWindowIsDrivenByTheCallback) {
    QDialog window;
    window.setWindowTitle("Justify Alpha Tags");
    auto* edit = new QLineEdit(&window);
    ScriptedDialogs dialogs;
    // The expectation "Justify" meets the window titled "Justify Alpha Tags". The callback gets
    // the window, may change it, and its return value becomes show_modal's result.
    dialogs.expect_modal("Justify", [edit](QWidget* w) {
        EXPECT_EQ(w, edit->window());
        edit->setText("typed");
        return 1;
    });
    EXPECT_EQ(platform::show_modal(&window), 1);
    EXPECT_EQ(edit->text(), "typed");
}

class CommonDialogTest : public ::testing::Test {
protected:
    QString dir = testing_support::test_home();
    CommonDialog dialog;
};

TEST_F(CommonDialogTest, AsksWithItsPropertiesAndTakesTheChosenPath) {
    dialog.Filter = "HM Data Files|*.hmf|All Files|*.*";
    dialog.DialogTitle = "Open data";
    dialog.InitDir = dir;
    dialog.FileName = "proposed.hmf";
    ScriptedDialogs dialogs;
    // The second argument is the filter index that the answer reports as chosen.
    dialogs.expect_open_file(dir + "/sub/bank.hmf", 2);
    dialog.ShowOpen();
    // The question carries the title as prompt, the filter as given, the start folder, and the
    // proposed file name as default text.
    const platform::DialogQuestion& q = dialogs.asked().at(0);
    EXPECT_EQ(q.kind, Kind::OpenFile);
    EXPECT_EQ(q.prompt, "Open data");
    EXPECT_EQ(q.filter, "HM Data Files|*.hmf|All Files|*.*");
    EXPECT_EQ(q.init_dir, dir);
    EXPECT_EQ(q.default_text, "proposed.hmf");
    EXPECT_FALSE(dialog.CancelError);
    EXPECT_EQ(dialog.FileName, dir + "/sub/bank.hmf");
    // FileTitle is the name part of the chosen path, and FilterIndex takes the answered index.
    EXPECT_EQ(dialog.FileTitle, "bank.hmf");
    EXPECT_EQ(dialog.FilterIndex, 2);
    // Properties stay for the next use.
    EXPECT_EQ(dialog.DialogTitle, "Open data");
    EXPECT_EQ(dialog.InitDir, dir);
}

TEST_F(CommonDialogTest, CancelEmptiesFileNameAndSetsCancelError) {
    dialog.FileName = "x.hmf";
    dialog.FileTitle = "x.hmf";
    ScriptedDialogs dialogs;
    // Queued in call order: the save is cancelled, then the open is answered.
    dialogs.expect_file_cancel(Kind::SaveFile).expect_open_file("/a/b.txt");
    // setAction(2) asks a save-file question and setAction(1) an open-file one. The cancel clears
    // FileName and sets CancelError; the next successful choice clears CancelError again.
    dialog.setAction(2);
    EXPECT_TRUE(dialog.CancelError);
    EXPECT_EQ(dialog.FileName, "");
    dialog.setAction(1);
    EXPECT_FALSE(dialog.CancelError);
    EXPECT_EQ(dialog.FileName, "/a/b.txt");
}

TEST_F(CommonDialogTest, DefaultExtensionIsAddedOnSaveOnlyToANameWithoutOne) {
    struct Case {
        bool save;
        QString chosen;
        QString expected;
    };
    // A name ending in a dot gets the extension after that dot, not a second dot. A dot in a
    // folder name is not taken as an extension, and an open never adds one.
    const Case cases[] = {
        {true, "/d/page", "/d/page.HTML"},    {true, "/d/page.", "/d/page.HTML"},
        {true, "/d/page.htm", "/d/page.htm"}, {true, "/d.x/page", "/d.x/page.HTML"},
        {false, "/d/page", "/d/page"},
    };
    dialog.DefaultExt = "HTML";
    for (const Case& c : cases) {
        ScriptedDialogs dialogs;
        if (c.save)
            dialogs.expect_save_file(c.chosen);
        else
            dialogs.expect_open_file(c.chosen);
        dialog.setAction(c.save ? 2 : 1);
        EXPECT_EQ(dialog.FileName, c.expected) << c.chosen.toStdString();
    }
}

TEST_F(CommonDialogTest, RelativeAnswerLiesInTheStartFolder) {
    dialog.InitDir = dir;
    ScriptedDialogs dialogs;
    // A bare name from the responder is joined to InitDir.
    dialogs.expect_save_file("out.csv");
    dialog.ShowSave();
    EXPECT_EQ(dialog.FileName, dir + "/out.csv");
    EXPECT_EQ(dialog.FileTitle, "out.csv");
}

class RealDialog : public ::testing::Test {
protected:
    void TearDown() override { platform::set_dialog_responder(saved); }
    // Members are initialised before each test body, so every RealDialog test runs with the empty
    // responder, and TearDown restores the one it replaced.
    platform::DialogResponder saved = platform::set_dialog_responder({});
    QTemporaryDir dir;
};

TEST_F(RealDialog, SaveShowsTheSettingsAndAddsTheDefaultExtension) {
    CommonDialog dialog;
    dialog.DialogTitle = "Export Current Grid to Web Page:";
    dialog.Filter = "HTML Files|*.html|All Files|*.*";
    dialog.FilterIndex = 2;
    dialog.DefaultExt = "HTML";
    dialog.InitDir = dir.path();
    // The zero-delay timer fires once the dialog's modal loop is running, so activeModalWidget is
    // the file dialog that ShowSave opened.
    QTimer::singleShot(0, [this] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->windowTitle(), "Export Current Grid to Web Page:");
        // FilterIndex 2 picks the second filter, whose *.* pattern is shown as *.
        EXPECT_EQ(d->selectedNameFilter(), "All Files (*)");
        EXPECT_EQ(QDir(d->directory()).canonicalPath(), QDir(dir.path()).canonicalPath());
        // A name without an extension shows that DefaultExt is added after the real dialog too.
        d->selectFile("page");
        static_cast<QDialog*>(d)->accept();
    });
    dialog.ShowSave();
    EXPECT_FALSE(dialog.CancelError);
    EXPECT_EQ(QFileInfo(dialog.FileName).fileName(), "page.HTML");
    EXPECT_EQ(dialog.FileTitle, "page.HTML");
    EXPECT_EQ(dialog.FilterIndex, 2);
}

TEST_F(RealDialog, ClosingTheDialogIsACancel) {
    CommonDialog dialog;
    dialog.FileName = "proposed.hmf";
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        // Rejecting is what closing the window does, and ShowOpen treats it as a cancel.
        d->reject();
    });
    dialog.ShowOpen();
    EXPECT_TRUE(dialog.CancelError);
    EXPECT_EQ(dialog.FileName, "");
}

TEST_F(RealDialog, FolderBrowserSelectsTheStartFolderThroughItsCallback) {
    ASSERT_TRUE(QDir().mkpath(dir.filePath("start/inner")));
    platform::FolderBrowseOptions options;
    int opened = 0;
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        static_cast<QDialog*>(d)->accept();
    });
    const QString chosen = platform::browse_folder(
        nullptr, "Pick", options, [&](QWidget* browser, int event, const QString&) {
            if (event == platform::BrowserInitialised) {
                ++opened;
                platform::browser_select(browser, dir.filePath("start/inner"));
            }
            return 0;
        });
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(QDir(chosen).canonicalPath(), QDir(dir.filePath("start/inner")).canonicalPath());
}

TEST_F(RealDialog, MessageBoxButtonsGiveTheirAnswerCodes) {
    struct Case {
        int style;
        QMessageBox::StandardButton click; // NoButton: Esc
        int expected;
        QMessageBox::StandardButton default_button;
    };
    // A style adds a button set to optional default-button and icon flags. Escape gives the box's
    // cancelling answer: Ok for OK-only, Cancel where there is a Cancel, and No for Yes/No.
    // Without a default-button flag the first button is the default. DefaultButton3 picks Ignore,
    // the third of Abort/Retry/Ignore, and DefaultButton2 picks No.
    const Case cases[] = {
        {platform::kMsgOkOnly, QMessageBox::Ok, platform::kAnswerOk, QMessageBox::Ok},
        {platform::kMsgOkOnly, QMessageBox::NoButton, platform::kAnswerOk, QMessageBox::Ok},
        {platform::kMsgOkCancel, QMessageBox::Cancel, platform::kAnswerCancel, QMessageBox::Ok},
        {platform::kMsgAbortRetryIgnore + platform::kMsgDefaultButton3, QMessageBox::Retry,
         platform::kAnswerRetry, QMessageBox::Ignore},
        {platform::kMsgYesNoCancel + platform::kMsgQuestion, QMessageBox::NoButton, platform::kAnswerCancel,
         QMessageBox::Yes},
        {platform::kMsgYesNo + platform::kMsgDefaultButton2, QMessageBox::Yes, platform::kAnswerYes,
         QMessageBox::No},
        {platform::kMsgYesNo + platform::kMsgCritical, QMessageBox::NoButton, platform::kAnswerNo,
         QMessageBox::Yes},
        {platform::kMsgRetryCancel, QMessageBox::Retry, platform::kAnswerRetry, QMessageBox::Retry},
    };
    for (const Case& c : cases) {
        QTimer::singleShot(0, [c] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            // The box title is the application name, and the text is passed on unchanged.
            EXPECT_EQ(box->windowTitle(), QApplication::applicationName());
            EXPECT_EQ(box->text(), "<b>Save</b> & go?");
            EXPECT_EQ(box->defaultButton(), box->button(c.default_button)) << c.style;
            if (c.click == QMessageBox::NoButton)
                box->reject();
            else
                box->button(c.click)->click();
        });
        EXPECT_EQ(platform::msgbox("<b>Save</b> & go?", c.style), c.expected) << c.style;
    }
}

// Each description|pattern pair becomes "description (patterns)". *.* becomes * and semicolons
// become spaces. A pattern left without a partner serves as its own description, as "*.* (*)"
// shows.
TEST(CommonDialogFilters, BecomeQtNameFilters) {
    EXPECT_EQ(CommonDialog::name_filters("HM Data Files|*.hmf|All Files|*.*"),
              QStringList({"HM Data Files (*.hmf)", "All Files (*)"}));
    EXPECT_EQ(CommonDialog::name_filters("Velk LO lists Files|*.lls|*.*"),
              QStringList({"Velk LO lists Files (*.lls)", "*.* (*)"}));
    EXPECT_EQ(CommonDialog::name_filters("Data|*.bin;*.hmf"), QStringList({"Data (*.bin *.hmf)"}));
    EXPECT_TRUE(CommonDialog::name_filters("").isEmpty());
}

TEST(FolderBrowser, AsksTheResponderWithTitleAndStartFolder) {
    ScriptedDialogs dialogs;
    // Answers are queued: the first browse gets /chosen, and the second is cancelled and returns
    // an empty string.
    dialogs.expect_folder("/chosen").expect_folder_cancel();
    platform::FolderBrowseOptions options;
    options.start_folder = "/start";
    EXPECT_EQ(platform::browse_folder(nullptr, "Choose a folder:", options), "/chosen");
    EXPECT_EQ(dialogs.asked().at(0).prompt, "Choose a folder:");
    EXPECT_EQ(dialogs.asked().at(0).init_dir, "/start");
    EXPECT_EQ(platform::browse_folder(nullptr, "Again", options), "");
}

TEST(Clipboard, KeepsTextAsGiven) {
    // Tabs and CR LF pairs come back as set, with no line-ending conversion.
    platform::set_clipboard_text("145.5000\tAir\r\n146.0000\tMarine\r\n");
    EXPECT_EQ(platform::clipboard_text(), "145.5000\tAir\r\n146.0000\tMarine\r\n");
    platform::set_clipboard_text("");
    EXPECT_EQ(platform::clipboard_text(), "");
}

TEST(Shell, HookSeesRequestsInsteadOfTheSystem) {
    const int before = platform::shell_request_count();
    {
        // Under this recorder both calls return false and are captured rather than run. Its list
        // holds only the requests made while it lives.
        ShellRecorder shell(false);
        EXPECT_FALSE(platform::start_program("/usr/bin/7z", {"x", "a b.zip", "-o/tmp/x"}, "/tmp"));
        EXPECT_FALSE(platform::open_url("https://example.org/"));
        ASSERT_EQ(shell.requests().size(), 2u);
        const platform::ShellRequest& r = shell.requests()[0];
        EXPECT_EQ(r.kind, platform::ShellRequest::Kind::StartProgram);
        EXPECT_EQ(r.target, "/usr/bin/7z");
        EXPECT_EQ(r.arguments, QStringList({"x", "a b.zip", "-o/tmp/x"}));
        EXPECT_EQ(r.working_folder, "/tmp");
    }
    // The global count and last request still see the requests made through the recorder, so the
    // count grows by two and the last one is the URL.
    EXPECT_EQ(platform::shell_request_count(), before + 2);
    EXPECT_EQ(platform::last_shell_request().kind, platform::ShellRequest::Kind::OpenUrl);
}

TEST(Shell, MissingDocumentOrFolderIsNotOpened) {
    // Neither path exists, so both calls return false. The folder request is still recorded as the
    // last one.
    EXPECT_FALSE(platform::open_document(testing_support::test_home() + "/no such.pdf"));
    EXPECT_FALSE(platform::open_folder(testing_support::test_home() + "/no such folder"));
    EXPECT_EQ(platform::last_shell_request().target,
              testing_support::test_home() + "/no such folder");
}

TEST(SpecialFolders, UserFoldersLieInTheHomeAndExist) {
    const QString home = testing_support::test_home();
    // Both user folders lie inside the test home and exist.
    for (const QString& folder : {platform::documents_folder(), platform::app_data_folder()}) {
        EXPECT_TRUE(folder.startsWith(home)) << folder.toStdString();
        EXPECT_TRUE(QDir(folder).exists()) << folder.toStdString();
    }
    EXPECT_TRUE(QDir(platform::program_folder()).exists());
    EXPECT_TRUE(platform::program_folder().startsWith(platform::program_files_folder()));
    EXPECT_TRUE(QDir(platform::temp_folder()).exists());
}
