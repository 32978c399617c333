/*
 * Saves or removes one group's temp file from a grid's contents and reports which of four outcomes
 * happened. The name is built from the system and group numbers. Each line joins one grid row's
 * cells with ",", and an empty grid removes the file instead.
 */
#include "mainwindow/group_temp_files.h"

#include "grid/grid_primitives.h"
#include "mainwindow/main_state.h"
#include "mainwindow/tree_store_keys.h"
#include "platform/flex_grid.h"
#include "platform/text_file.h"

#include <QDir>
#include <QFile>
#include <QStringList>

namespace mod_tempie {

TempWrite write_group_temp(int system, int group, FlexGrid* grid, int clear) {
    // Out-of-range numbers or a null grid are turned away before the folder is looked at, so
    // nothing on disk changes.
    if (system < 0 || system >= 1000 || group < 0 || group >= 1000 || !grid)
        return TempWrite::skipped;
    if (g_temp_folder.isEmpty()) return TempWrite::failed;
    const QString path = QDir(g_temp_folder)
                             .filePath(QStringLiteral("GRP-") + treemod::digits(system, 3) + u'-' +
                                       treemod::digits(group, 3) + QStringLiteral(".tmp"));

    if (gridedit::grid_is_empty(grid)) {
        // A file that is already absent also counts as deleted.
        if (QFile::exists(path) && !QFile::remove(path)) return TempWrite::failed;
        return TempWrite::deleted;
    }

    QStringList lines;
    // Row 0 is never written; rows 1 on are.
    for (int row = 1; row < grid->Rows(); ++row) {
        QString line = grid->TextMatrix(row, 0);
        for (int col = 1; col < grid->Cols(); ++col)
            line += u',' + grid->TextMatrix(row, col);
        lines << line;
    }
    // A failure to create the folder shows up as the write failing.
    QDir().mkpath(g_temp_folder);
    if (!platform::write_lines(path, lines)) return TempWrite::failed;
    // The grid is blanked only after the write succeeded, so a failed write leaves its data in
    // place.
    if (clear != 0) gridedit::clear_grid(grid);
    return TempWrite::written;
}

} // namespace mod_tempie
