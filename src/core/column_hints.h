#pragma once
// One-line hints for the status bar: what a grid column takes, found by the
// column's caption alone so that one table serves every grid and model.

#include <QString>

namespace tabel {

// The hint of a column caption (exact, case-sensitive); "N/A " followed by the
// caption when no row matches.
QString column_hint(const QString& caption);

} // namespace tabel
