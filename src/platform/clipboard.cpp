/*
 * Reads and sets the system clipboard text only while a QGuiApplication runs; otherwise reads give
 * an empty string and writes do nothing.
 */
#include "platform/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace platform {

namespace {
QClipboard* clipboard() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance())
               ? QGuiApplication::clipboard()
               : nullptr;
}
} // namespace

QString clipboard_text() {
    QClipboard* c = clipboard();
    return c ? c->text() : QString();
}

void set_clipboard_text(const QString& text) {
    if (QClipboard* c = clipboard()) c->setText(text);
}

} // namespace platform
