#pragma once
// The shell: open a document, folder or web page in its default program, and
// start an outside program with an argument list (never through a command
// string, so no argument is ever read by a shell).
//
// Every request is recorded (last_shell_request, shell_request_count). A test
// installs a hook with set_shell_hook: the hook gets each request instead of
// the system and its result is the request's result, so nothing is launched.

#include <QString>
#include <QStringList>
#include <functional>

namespace platform {

struct ShellRequest {
    enum class Kind { OpenDocument, OpenFolder, OpenUrl, StartProgram };
    Kind kind = Kind::OpenDocument;
    QString target;         // the document, folder, URL or program
    QStringList arguments;  // StartProgram only
    QString working_folder; // StartProgram only; "" = the current one
};

using ShellHook = std::function<bool(const ShellRequest&)>;

// Installs the hook (an empty one restores the system) and returns the one
// installed before.
ShellHook set_shell_hook(ShellHook hook);

// Opens a file in its default program; false when it is not there or the
// system could not open it.
bool open_document(const QString& path);
// Opens a folder in the file manager; false when it is not a folder.
bool open_folder(const QString& folder);
// Opens a web page ("https://...") in the browser.
bool open_url(const QString& url);
// Starts a program detached from this one.
bool start_program(const QString& program, const QStringList& arguments = {},
                   const QString& working_folder = QString());

// The program file `program` names: a path as it stands when it is an
// executable file, a bare name looked up on the search path; "" when there is
// none. The system is asked even while a test's hook is installed.
QString find_program(const QString& program);

// The last request made (any kind), and how many were made so far.
ShellRequest last_shell_request();
int shell_request_count();

} // namespace platform
