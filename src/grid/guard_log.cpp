/*
 * Adds one List5 line: the current HH:mm:ss time joined directly to the guard text; without a host
 * or its list, nothing happens.
 */
#include "grid/guard_log.h"

#include "core/document_state.h"
#include "grid/grid_host.h"
#include "grid/grid_state.h"

#include <QListWidget>
#include <QTime>

namespace gridedit {

void log_guard(const QString& guard_text) {
    if (!g_grid_host || !g_grid_host->List5) return;
    g_grid_host->List5->addItem(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")) +
                                guard_text);
}

} // namespace gridedit
