// Range checks of latitudes and longitudes typed into the grids.

#include "directory/coordinate_checks.h"

#include "core/fixed_digits.h"

namespace {

QString check_range(QString& value, double limit) {
    if (value.isEmpty()) return {};
    if (algmeen::uses_decimal_comma()) value.replace(QLatin1Char('.'), QLatin1Char(','));
    // Read in either notation; a text that is no number is held at the limit,
    // so that no non-number is kept as a coordinate.
    QString number = value.trimmed();
    number.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = number.toDouble(&ok);
    if (!ok || v > limit) return QString::number(limit);
    if (v < -limit) return QString::number(-limit);
    return value;
}

} // namespace

namespace mod_gps {

QString check_latitude(QString& value) {
    return check_range(value, 90);
}

QString check_longitude(QString& value) {
    return check_range(value, 180);
}

} // namespace mod_gps
