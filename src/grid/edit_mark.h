#pragma once
// The document is marked modified when a command changed a grid's data, and
// only then: a command that turns out to change nothing (lines inserted among
// empty lines, a cleanup of a tidy grid) must not make the exit ask to save.

#include <QStringList>

class FlexGrid;

namespace gridedit {

class DataChangeMark {
public:
    // Takes a picture of the grid's shape and data cells (null: nothing).
    explicit DataChangeMark(const FlexGrid* grid);
    // Sets g_doc_modified to 1 when the shape or a data cell differs now.
    ~DataChangeMark();
    DataChangeMark(const DataChangeMark&) = delete;
    DataChangeMark& operator=(const DataChangeMark&) = delete;

private:
    static QStringList picture(const FlexGrid* grid);
    const FlexGrid* grid_;
    QStringList before_;
};

} // namespace gridedit
