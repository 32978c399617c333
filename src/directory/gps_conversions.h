#pragma once
// Coordinate conversions of module mod_gps: decimal degrees to packed
// degrees, minutes and seconds and back, the default-location text and the
// GPS window's map page.

#include <QString>

// The default location record (set by build_default_location).
inline QString g_default_location;

namespace mod_gps {

// Forms: 0 and 1 "DDMMSS.ss" with a "-" for negative values; 2 a latitude
// "DDMMSSssN"/"S"; 3 a longitude "DDDMMSSssE"/"W"; 4 "DDDMMSS.ss" unsigned.
// 0 or "" gives "".
QString format_degrees_minutes_seconds(const QString& degrees, int form);
// A lettered packed text back to decimal degrees ("52300000N" -> "52.500000");
// kind 0 a latitude, otherwise a longitude.
QString parse_lettered_dms(const QString& text, int kind);
// A packed number (D..DMMSS.ss) to decimal degrees with six decimals.
QString dms_to_decimal(const QString& packed, int unused = 0);
void build_default_location();

// The map page "map.html" for a point, in the user's own folder (not the
// shared temp folder); the script comes from the map host setting. Nothing
// is written unless both coordinates are numbers. True when the page was
// written whole.
bool write_map_page(const QString& latitude, const QString& longitude, int unused = 0);
// The page's text (lines ended by CR LF).
QString map_page_text(const QString& latitude, const QString& longitude);
// Where write_map_page puts it.
QString map_page_path();

} // namespace mod_gps
