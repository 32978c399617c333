#include "grid/guard_log.h"

#include "mainwindow/frm_editor.h"
#include "mainwindow/main_state.h"

#include <QListWidget>
#include <QTime>

namespace gridedit {

void log_guard(const QString& guard_text) {
    if (!g_main_form || !g_main_form->List5) return;
    g_main_form->List5->addItem(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")) +
                                guard_text);
}

} // namespace gridedit
