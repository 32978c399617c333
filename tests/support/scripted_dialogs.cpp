/*
 * Replaces the dialog responder with one that answers questions from a queue of expectations, in
 * order, and records every question it is asked. Mismatches and expectations still left at
 * destruction are reported as GoogleTest failures. The expect_ helpers only build an answer and
 * append it, returning the object so that calls chain. ShellRecorder swaps the shell hook in the
 * same way and gives every request a fixed result.
 */
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

namespace testing_support {

namespace {
std::string describe(platform::DialogQuestion::Kind kind, const QString& text) {
    return platform::kind_name(kind).toStdString() + " \"" + text.toStdString() + "\"";
}

// A filter_index of 0 keeps the dialog's proposed filter; text carries the path, folder or typed
// input.
platform::DialogAnswer accepted(const QString& text, int filter_index = 0) {
    platform::DialogAnswer a;
    a.code = platform::kAnswerOk;
    a.text = text;
    a.accepted = true;
    a.filter_index = filter_index;
    return a;
}

// Cancellation leaves text empty and accepted false; it is also the answer given to every question
// that does not match.
platform::DialogAnswer cancelled() {
    platform::DialogAnswer a;
    a.code = platform::kAnswerCancel;
    a.accepted = false;
    return a;
}
} // namespace

ScriptedDialogs::ScriptedDialogs() {
    previous_ = platform::set_dialog_responder(
        [this](const platform::DialogQuestion& q) { return answer(q); });
}

ScriptedDialogs::~ScriptedDialogs() {
    // verify runs before the old responder is restored, so unasked expectations are reported as
    // failures of this test.
    verify();
    platform::set_dialog_responder(std::move(previous_));
}

// A message box counts as accepted whatever button code is given.
ScriptedDialogs& ScriptedDialogs::expect_message(const QString& prompt_part, int code) {
    platform::DialogAnswer a;
    a.code = code;
    a.accepted = true;
    return expect(Kind::Message, prompt_part, a);
}

ScriptedDialogs& ScriptedDialogs::expect_input(const QString& prompt_part, const QString& text) {
    return expect(Kind::Input, prompt_part, accepted(text));
}

ScriptedDialogs& ScriptedDialogs::expect_input_cancel(const QString& prompt_part) {
    return expect(Kind::Input, prompt_part, cancelled());
}

ScriptedDialogs& ScriptedDialogs::expect_open_file(const QString& path, int filter_index) {
    return expect(Kind::OpenFile, QString(), accepted(path, filter_index));
}

ScriptedDialogs& ScriptedDialogs::expect_save_file(const QString& path, int filter_index) {
    return expect(Kind::SaveFile, QString(), accepted(path, filter_index));
}

ScriptedDialogs& ScriptedDialogs::expect_file_cancel(Kind kind) {
    return expect(kind, QString(), cancelled());
}

ScriptedDialogs& ScriptedDialogs::expect_folder(const QString& folder) {
    return expect(Kind::Folder, QString(), accepted(folder));
}

ScriptedDialogs& ScriptedDialogs::expect_folder_cancel() {
    return expect(Kind::Folder, QString(), cancelled());
}

ScriptedDialogs& ScriptedDialogs::expect_printer_setup(bool ok) {
    return expect(Kind::Printer, QString(), ok ? accepted(QString()) : cancelled());
}

// The base answer is a cancel; the driver's return value replaces its code when the window comes.
ScriptedDialogs& ScriptedDialogs::expect_modal(const QString& caption_part, WindowDriver driver) {
    return expect(Kind::Modal, caption_part, cancelled(), std::move(driver));
}

ScriptedDialogs& ScriptedDialogs::expect(Kind kind, const QString& prompt_part,
                                         platform::DialogAnswer answer, WindowDriver on_window) {
    // Expectations are matched first in, first out.
    expected_.push_back({kind, prompt_part, std::move(answer), std::move(on_window)});
    return *this;
}

void ScriptedDialogs::verify() {
    for (const Expected& e : expected_)
        ADD_FAILURE() << "expected " << describe(e.kind, e.prompt_part) << " was not asked";
    // Clearing keeps the destructor's own call to verify from reporting the same leftovers a
    // second time.
    expected_.clear();
}

platform::DialogAnswer ScriptedDialogs::answer(const platform::DialogQuestion& q) {
    asked_.push_back(q);
    // An unmatched question is still recorded in asked_ and counted, but it consumes no
    // expectation.
    if (expected_.empty()) {
        ++unexpected_;
        ADD_FAILURE() << "unexpected " << describe(q.kind, q.prompt) << " (title \""
                      << q.title.toStdString() << "\"): no more questions were expected";
        return cancelled();
    }
    const Expected& next = expected_.front();
    // The prompt test is a substring match, so an empty prompt_part matches any prompt of the
    // right kind.
    if (next.kind != q.kind || !q.prompt.contains(next.prompt_part)) {
        ++unexpected_;
        ADD_FAILURE() << "unexpected " << describe(q.kind, q.prompt) << " (title \""
                      << q.title.toStdString() << "\"): expected "
                      << describe(next.kind, next.prompt_part);
        return cancelled();
    }
    // The expectation is removed before its driver runs, so a question raised from inside the
    // driven window is matched against the next expectation.
    Expected e = std::move(expected_.front());
    expected_.pop_front();
    if (e.on_window) e.answer.code = e.on_window(q.window);
    return e.answer;
}

ShellRecorder::ShellRecorder(bool result) {
    // Every shell request is kept in order and reported back with the fixed result given at
    // construction.
    previous_ = platform::set_shell_hook([this, result](const platform::ShellRequest& r) {
        requests_.push_back(r);
        return result;
    });
}

ShellRecorder::~ShellRecorder() {
    platform::set_shell_hook(std::move(previous_));
}

} // namespace testing_support
