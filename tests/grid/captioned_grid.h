#pragma once
// Small grids built for a test: captions in the fixed row, empty data rows.

#include "platform/flex_grid.h"

#include <QStringList>

// A grid owned by `parent` with these captions in columns 1.. and `rows` data
// rows.
inline FlexGrid* captioned_grid(QWidget* parent, const QStringList& captions, int rows) {
    auto* g = new FlexGrid(parent);
    g->setCols(int(captions.size()) + 1);
    g->setRows(rows + 1);
    for (int c = 0; c < captions.size(); ++c)
        g->setTextMatrix(0, c + 1, captions[c]);
    return g;
}

// The data cells of one column, top to bottom.
inline QStringList column_texts(const FlexGrid* g, int col) {
    QStringList out;
    for (int r = 1; r < g->Rows(); ++r)
        out << g->TextMatrix(r, col);
    return out;
}
