// Range checks of latitudes and longitudes typed into the grids.

#include "core/coordinate_checks.h"

#include "core/fixed_digits.h"
#include "platform/numbers.h"

#include <QRegularExpression>

namespace {

QString check_range(QString& value, double limit) {
    if (value.isEmpty()) return {};
    if (algmeen::uses_decimal_comma()) value.replace(QLatin1Char('.'), QLatin1Char(','));
    // Read in either notation. A text that starts with a number is judged by
    // that number ("-45.5S" is a southern latitude, not the north pole); one
    // that holds no number at all is held at the limit, so that no
    // non-number is kept as a coordinate.
    QString number = value.trimmed();
    number.replace(QLatin1Char(','), QLatin1Char('.'));
    static const QRegularExpression leading_number(QStringLiteral("^[+-]?(\\d|\\.\\d)"));
    if (!leading_number.match(number).hasMatch()) return QString::number(limit);
    const double v = platform::val(number);
    if (v > limit) return QString::number(limit);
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
