#pragma once
// Which values a grid cell's column offers. Under model 101 a column with a
// choice list holds only the values of that list (the list its in-place
// editor shows: for "IF Bandwidth" the list of the row's mode), so that what
// the hot keys and the new-line defaults write is always something the
// receiver knows.

#include <QString>
#include <QStringList>
#include <optional>

class FlexGrid;

namespace gridedit {

// The values the cell's editor offers under model 101; nullopt for a column
// edited as text, and under the other model codes.
std::optional<QStringList> offered_values(FlexGrid* grid, int row, int col);

// Name of the list of the model-101 "IF Bandwidth" editor for a row in `mode`.
QString if_bandwidth_list(const QString& mode);

} // namespace gridedit
