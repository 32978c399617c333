#pragma once
// The search settings the data file keeps (service flag strings, option
// bytes, limit search, lock-out lists, search ranges) as one list of texts,
// so that a window can tell whether its Ok changed any of them.

#include <QStringList>

namespace search_settings {

QStringList snapshot();

} // namespace search_settings
