/*
 * Takes a snapshot of a grid's size and data cells at construction and compares it again in the
 * destructor, so g_doc_modified is set only when something differs.
 */
#include "grid/edit_mark.h"

#include "core/document_state.h"
#include "grid/grid_state.h"
#include "platform/flex_grid.h"

namespace gridedit {

DataChangeMark::DataChangeMark(const FlexGrid* grid) : grid_(grid) {
    if (grid_) before_ = picture(grid_);
}

DataChangeMark::~DataChangeMark() {
    if (grid_ && picture(grid_) != before_) g_doc_modified = 1;
}

QStringList DataChangeMark::picture(const FlexGrid* grid) {
    QStringList out;
    out.reserve(grid->Rows() * grid->Cols() + 1);
    // The size comes first in the list, so adding or dropping rows counts as a change even when
    // the listed cells agree.
    out << QString::number(grid->Rows()) + QLatin1Char('x') + QString::number(grid->Cols());
    for (int r = 1; r < grid->Rows(); ++r)
        for (int c = 1; c < grid->Cols(); ++c)
            out << grid->TextMatrix(r, c);
    return out;
}

} // namespace gridedit
