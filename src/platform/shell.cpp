/*
 * Sends the four kinds of shell request through one function that records each request. That
 * function refuses a document or folder that is not there, then hands the request to an installed
 * hook or, with none, to the system. The record and the hook live in one function-local static
 * shared by every call. find_program asks the system directly and never takes that path.
 */
#include "platform/shell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace platform {

namespace {
struct ShellState {
    ShellHook hook;
    ShellRequest last;
    int count = 0;
};

ShellState& state() {
    static ShellState s;
    return s;
}

// True only when the target passes its check and the desktop service or detached start reports
// success.
bool system_handles(const ShellRequest& r) {
    switch (r.kind) {
    case ShellRequest::Kind::OpenDocument:
        return QFileInfo(r.target).isFile() &&
               QDesktopServices::openUrl(QUrl::fromLocalFile(r.target));
    case ShellRequest::Kind::OpenFolder:
        return QFileInfo(r.target).isDir() &&
               QDesktopServices::openUrl(QUrl::fromLocalFile(r.target));
    case ShellRequest::Kind::OpenUrl: {
        // fromUserInput accepts text without a scheme, such as a bare host name, and supplies one.
        const QUrl url = QUrl::fromUserInput(r.target);
        return url.isValid() && QDesktopServices::openUrl(url);
    }
    case ShellRequest::Kind::StartProgram:
        return !r.target.isEmpty() &&
               QProcess::startDetached(r.target, r.arguments, r.working_folder);
    }
    return false;
}

// A document or folder that is not there is never handed on, not even to a
// test's hook.
bool target_missing(const ShellRequest& r) {
    switch (r.kind) {
    case ShellRequest::Kind::OpenDocument:
        return !QFileInfo(r.target).isFile();
    case ShellRequest::Kind::OpenFolder:
        return !QFileInfo(r.target).isDir();
    default:
        return false;
    }
}

bool request(ShellRequest r) {
    ShellState& s = state();
    // Recording comes before the missing-target check, so a refused request still counts and shows
    // in last_shell_request.
    s.last = r;
    ++s.count;
    if (target_missing(r)) return false;
    if (s.hook) return s.hook(r);
    return system_handles(r);
}
} // namespace

ShellHook set_shell_hook(ShellHook hook) {
    // The old hook is moved out first so the caller can put it back later; an empty hook sends
    // requests to the system again.
    ShellHook old = std::move(state().hook);
    state().hook = std::move(hook);
    return old;
}

bool open_document(const QString& path) {
    return request({ShellRequest::Kind::OpenDocument, path, {}, {}});
}

bool open_folder(const QString& folder) {
    return request({ShellRequest::Kind::OpenFolder, folder, {}, {}});
}

bool open_url(const QString& url) {
    return request({ShellRequest::Kind::OpenUrl, url, {}, {}});
}

bool start_program(const QString& program, const QStringList& arguments,
                   const QString& working_folder) {
    return request({ShellRequest::Kind::StartProgram, program, arguments, working_folder});
}

QString find_program(const QString& program) {
    if (program.trimmed().isEmpty()) return QString();
    // Any slash marks a path, relative or absolute, which is never looked up on the search path;
    // the answer is the absolute path.
    if (program.contains(QLatin1Char('/'))) {
        const QFileInfo file(program);
        return file.isFile() && file.isExecutable() ? file.absoluteFilePath() : QString();
    }
    return QStandardPaths::findExecutable(program);
}

ShellRequest last_shell_request() {
    return state().last;
}
int shell_request_count() {
    return state().count;
}

} // namespace platform
