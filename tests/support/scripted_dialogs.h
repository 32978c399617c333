#pragma once
// Scripted answers to the program's questions (message boxes, input boxes,
// file and folder dialogs, modal windows) for one test scope.
//
//   testing_support::ScriptedDialogs dialogs;
//   dialogs.expect_message("Save data?", platform::kAnswerYes)
//          .expect_save_file("/tmp/x/out.hmf");
//   ... code under test ...
//   // on leaving the scope: every expected question must have been asked
//
// Questions must come in the order they were expected. Each one is matched
// by its kind and, when given, a part of its prompt (a file dialog's prompt is
// its title; a modal window's is its caption). A question that does not match
// the next expected one, or comes when none is left, FAILS the test (it is
// answered as cancelled and the expectation stays); questions left unasked
// when the scope ends (or at verify()) fail the test too. The responder that
// was installed before comes back when the object goes.
//
// ShellRecorder does the same for the shell: while it lives, documents,
// folders, pages and programs are recorded instead of opened.

#include "platform/dialogs.h"
#include "platform/shell.h"

#include <QString>
#include <deque>
#include <functional>
#include <vector>

namespace testing_support {

class ScriptedDialogs {
public:
    using Kind = platform::DialogQuestion::Kind;
    // Runs on a modal window instead of the user; returns the window's result.
    using WindowDriver = std::function<int(QWidget* window)>;

    ScriptedDialogs();
    ~ScriptedDialogs();
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    // A message box whose prompt contains `prompt_part`, answered with `code`
    // (platform::kAnswerYes, kAnswerOk, ...).
    ScriptedDialogs& expect_message(const QString& prompt_part, int code = platform::kAnswerOk);
    // An input box answered with `text` (accepted), or cancelled.
    ScriptedDialogs& expect_input(const QString& prompt_part, const QString& text);
    ScriptedDialogs& expect_input_cancel(const QString& prompt_part = QString());
    // File dialogs answered with a path; filter_index picks a filter (1-based,
    // 0 keeps the proposed one).
    ScriptedDialogs& expect_open_file(const QString& path, int filter_index = 0);
    ScriptedDialogs& expect_save_file(const QString& path, int filter_index = 0);
    // A file dialog of that kind (OpenFile or SaveFile) cancelled.
    ScriptedDialogs& expect_file_cancel(Kind kind);
    // The folder browser, answered with a folder or cancelled.
    ScriptedDialogs& expect_folder(const QString& folder);
    ScriptedDialogs& expect_folder_cancel();
    // The printer set-up dialog, closed with OK (true) or cancelled.
    ScriptedDialogs& expect_printer_setup(bool ok);
    // A modal window whose caption contains `caption_part`; `driver` runs on
    // it (set its fields, click its buttons) and gives its result.
    ScriptedDialogs& expect_modal(const QString& caption_part, WindowDriver driver);
    // The general form: any kind, any answer. `on_window` (may be empty)
    // runs on the question's window; when it is set its result is the code.
    ScriptedDialogs& expect(Kind kind, const QString& prompt_part, platform::DialogAnswer answer,
                            WindowDriver on_window = {});

    // Every question asked so far, expected or not.
    const std::vector<platform::DialogQuestion>& asked() const { return asked_; }
    // Questions that came unexpected (each has failed the test): a test that
    // waits for a window to finish can stop waiting once one came.
    int unexpected() const { return unexpected_; }
    // Expected questions not asked yet.
    int remaining() const { return static_cast<int>(expected_.size()); }
    // Fails the test for each expected question not asked yet, and forgets them.
    void verify();

private:
    struct Expected {
        Kind kind;
        QString prompt_part;
        platform::DialogAnswer answer;
        WindowDriver on_window;
    };
    platform::DialogAnswer answer(const platform::DialogQuestion& q);

    std::deque<Expected> expected_;
    std::vector<platform::DialogQuestion> asked_;
    int unexpected_ = 0;
    platform::DialogResponder previous_;
};

class ShellRecorder {
public:
    // `result` is what every request reports back (true: it worked).
    explicit ShellRecorder(bool result = true);
    ~ShellRecorder();
    ShellRecorder(const ShellRecorder&) = delete;
    ShellRecorder& operator=(const ShellRecorder&) = delete;

    const std::vector<platform::ShellRequest>& requests() const { return requests_; }

private:
    std::vector<platform::ShellRequest> requests_;
    platform::ShellHook previous_;
};

} // namespace testing_support
