#pragma once
// Range checks of the "Latitude" and "Longitude" columns.

#include <QString>

namespace mod_gps {

// An empty value stays empty. In a decimal-comma locale every "." of `value`
// becomes "," (the caller's text too). A value above the limit, or one that is
// not a number, gives the limit ("90"); below the negative limit gives "-90";
// otherwise the value's text comes back.
QString check_latitude(QString& value);
// The same with the limits "180" and "-180".
QString check_longitude(QString& value);

} // namespace mod_gps
