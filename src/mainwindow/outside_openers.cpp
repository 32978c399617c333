/*
 * Hands a program, a folder or a web page to the desktop through the platform layer. It first
 * checks what it can locally: that the program is found, that the folder is a directory, and that
 * the address is not blank. Each failure then gets its own exclamation message naming what was
 * asked for.
 */
#include "mainwindow/outside_openers.h"

#include "platform/dialogs.h"
#include "platform/shell.h"

#include <QFileInfo>

namespace outside {

namespace {
void say(const QString& text) {
    platform::msgbox(text, platform::kMsgOkOnly | platform::kMsgExclamation);
}
} // namespace

void start_program(const QString& program) {
    if (platform::find_program(program).isEmpty())
        say(QStringLiteral("Program not found: ") + program);
    else if (!platform::start_program(program))
        say(QStringLiteral("Could not start the program ") + program);
}

void open_folder(const QString& folder) {
    if (!QFileInfo(folder).isDir())
        say(QStringLiteral("Folder not found: ") + folder);
    else if (!platform::open_folder(folder))
        say(QStringLiteral("Could not open the folder ") + folder);
}

void open_page(const QString& address, const QString& what) {
    // An address of only spaces counts as unset, so the message names the page rather than showing
    // a blank address.
    if (address.trimmed().isEmpty())
        say(QStringLiteral("No web address is set for ") + what + QLatin1Char('.'));
    else if (!platform::open_url(address))
        say(QStringLiteral("Could not open the web page ") + address);
}

} // namespace outside
