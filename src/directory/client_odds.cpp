/*
 * Small helpers of the directory client. They turn site-use and mode letters into display texts,
 * undo two HTML entities, reset the account to its defaults, forward the four edit messages to a
 * window and close top-level windows by object name. Each routine stands alone. The only state
 * they touch is the account and endpoint globals, which set_default_account overwrites.
 */
#include "directory/client_odds.h"

#include "directory/directory_account.h"
#include "directory/directory_settings.h"
#include "platform/edit_messages.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace ModRRSoap {

QString site_use_text(const QString& use) {
    if (use == QLatin1String("d")) return QStringLiteral(" Control");
    if (use == QLatin1String("a")) return QStringLiteral(" Alternate");
    return QString();
}

QString mode_letter_text(const QString& letter) {
    if (letter == QLatin1String("A")) return QStringLiteral("Analog");
    if (letter == QLatin1String("D")) return QStringLiteral("Digital");
    if (letter == QLatin1String("E")) return QStringLiteral("Encrypted");
    if (letter == QLatin1String("M")) return QStringLiteral("Mixed Mode");
    return letter;
}

// The order matters: "&amp;" is replaced first, so "&amp;quot;" becomes "&quot;" and then a double
// quote.
QString decode_entities(const QString& text) {
    return QString(text)
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"))
        .replace(QStringLiteral("&quot;"), QStringLiteral("\""));
}

int check_mode_text(const QString&) {
    return 0;
}

QString default_mode_text() {
    return QStringLiteral("FM");
}

double mhz_to_hz(double mhz) {
    return mhz * 1000000.0;
}

QString same_text(const QString& text) {
    return text;
}

int zero_result() {
    return 0;
}

int zero_result_of(const QString&) {
    return 0;
}

void empty_hook(const QString&) {}

// The base address is read from the "rr_base_address" setting, so a stored empty value leaves the
// endpoint with no address.
void set_default_account() {
    g_directory_account.user.clear();
    g_directory_account.password.clear();
    g_directory_account.zip_code = QStringLiteral("31487");
    g_dbase_endpoint.index = 0;
    g_dbase_endpoint.base_address = radioref::service_base_address();
}

void send_clear(QWidget* window) {
    platform::send_edit_message(window, platform::EditMessage::Clear);
}
void send_paste(QWidget* window) {
    platform::send_edit_message(window, platform::EditMessage::Paste);
}
void send_cut(QWidget* window) {
    platform::send_edit_message(window, platform::EditMessage::Cut);
}
void send_copy(QWidget* window) {
    platform::send_edit_message(window, platform::EditMessage::Copy);
}

} // namespace ModRRSoap

namespace ModSOAP {

// Matching windows are collected before any is closed, because a window deleted on close can
// change the top-level list. The QPointer skips a window that an earlier close has already
// destroyed.
void unload_form_by_name(const QString& name) {
    if (name.isEmpty()) return;
    QList<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name) windows.append(w);
    for (const QPointer<QWidget>& w : windows)
        if (w) w->close();
}

} // namespace ModSOAP
