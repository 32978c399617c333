/*
 * Converts between decimal degrees and packed degrees-minutes-seconds text, and writes a small map
 * page that centres on a point. format_degrees_minutes_seconds packs a decimal value.
 * parse_lettered_dms reverses the lettered forms by dropping the letter, restoring the decimal
 * point and handing the number to dms_to_decimal. write_map_page checks that both coordinates are
 * numeric, then writes the text from map_page_text to map_page_path.
 */
#include "directory/gps_conversions.h"

#include "directory/directory_settings.h"
#include "platform/numbers.h"
#include "platform/private_files.h"

#include <QLocale>

#include <cmath>

namespace mod_gps {

namespace {

// Zero-pads to at least two digits, e.g. 5 gives "05"; a wider number is kept whole.
QString two_digits(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

} // namespace

// Example for form 2 with "52.5": a is 52.5, d is 52, m is 30 and s is 0, so seconds "0.00"
// becomes "00.00". The text "523000.00" loses its point and gets "N", giving "52300000N".
QString format_degrees_minutes_seconds(const QString& degrees, int form) {
    if (degrees.trimmed().isEmpty()) return QString();
    const double v = platform::val(degrees);
    // A value of exactly zero gives "" just as blank text does, so 0 degrees has no packed form.
    if (v == 0) return QString();
    const double a = std::fabs(v);
    const int d = static_cast<int>(std::trunc(a));
    // Minutes come from the fraction left after whole degrees; seconds are what remains after
    // both, scaled to 3600 per degree.
    const int m = static_cast<int>(std::trunc(60 * (a - d)));
    const double s = (a - d - m / 60.0) * 3600;
    QString seconds = QLocale::c().toString(s, 'f', 2);
    // The prefix keeps two integer digits of seconds, so the packed layout stays fixed-width.
    if (s < 10) seconds.prepend(QLatin1Char('0'));
    // Forms 3 and 4 give degrees three digits, which leaves room for longitudes up to 180.
    QString text = (form == 3 || form == 4) ? QStringLiteral("%1").arg(d, 3, 10, QLatin1Char('0'))
                                            : QString::number(d);
    text += two_digits(m) + seconds;
    // Only forms 0 and 1 carry a minus sign; forms 2 and 3 use a letter instead, and form 4 drops
    // the sign.
    if ((form == 0 || form == 1) && v < 0) text.prepend(QLatin1Char('-'));
    if (form == 2 || form == 3) {
        // Without the point, the hundredths of a second become the last two digits before the
        // letter.
        text.remove(QLatin1Char('.'));
        if (form == 2)
            text += v < 0 ? QLatin1Char('S') : QLatin1Char('N');
        else
            text += v < 0 ? QLatin1Char('W') : QLatin1Char('E');
    }
    return text;
}

// The sign comes only from a letter that fits the kind, so a trailing "W" on a latitude stays
// positive.
QString parse_lettered_dms(const QString& text, int kind) {
    const bool negative = (text.endsWith(QLatin1Char('S')) && kind == 0) ||
                          (text.endsWith(QLatin1Char('W')) && kind == 1);
    // A latitude reads eight packed digits and a longitude nine. Dividing by 100 restores the
    // hundredths of a second, e.g. "52300000" gives 523000.
    const double packed = platform::val(text.left(kind == 0 ? 8 : 9)) / 100;
    const QString decimal = dms_to_decimal(platform::num_text(packed));
    return negative ? QLatin1Char('-') + decimal : decimal;
}

// The integer digits split from the right: the last two are seconds, the two before are minutes,
// and the rest are degrees. Example "523000.5": seconds 0, minutes 30, degrees 52, plus 0.5 s,
// gives 52.500139.
QString dms_to_decimal(const QString& packed, int) {
    double n = platform::val(packed);
    const bool negative = n < 0;
    // The magnitude is capped at 1800000, the packed form of 180°00'00".
    n = std::min(std::fabs(n), 1800000.0);
    // Zero returns a bare "0", not six decimals.
    if (n == 0) return QStringLiteral("0");
    const QString i = QString::number(static_cast<qint64>(std::trunc(n)));
    const double fraction = n - std::trunc(n);
    const int len = static_cast<int>(i.size());
    const int seconds = i.right(2).toInt();
    // With three digits, the leading one is the minute, e.g. "130" is 1'30". One or two digits are
    // seconds only.
    const int minutes = len >= 4 ? i.mid(len - 4, 2).toInt() : len == 3 ? i.left(1).toInt() : 0;
    const int degrees = len >= 5 ? i.left(len - 4).toInt() : 0;
    const double value = degrees + minutes / 60.0 + (seconds + fraction) / 3600.0;
    const QString text = QLocale::c().toString(value, 'f', 6);
    return negative ? QLatin1Char('-') + text : text;
}

// A comma-separated record: a zero "N" latitude in the eight-digit form, a zero "W" longitude in
// the nine-digit form, then the fields "1" and "0".
void build_default_location() {
    g_default_location = QStringLiteral("00000000N,") + QStringLiteral("000000000W,") +
                         QStringLiteral("1,") + QStringLiteral("0");
}

QString map_page_path() {
    // The user's own folder: the shared temporary folder would let another
    // user read the page, or plant a link or a page of his own under the name.
    return platform::private_file_path(QStringLiteral("map.html"));
}

// Latitude and longitude are pasted unescaped into the script as "lat,lon", so only
// write_map_page's numeric check keeps other text out of the page.
QString map_page_text(const QString& latitude, const QString& longitude) {
    const QString q = QStringLiteral("\"");
    const QString point = latitude + QLatin1Char(',') + longitude;
    const QStringList lines = {
        QStringLiteral("<!DOCTYPE html>"),
        QStringLiteral("<html>"),
        QStringLiteral("<head>"),
        QStringLiteral("<meta name=") + q + QStringLiteral("viewport") + q +
            QStringLiteral(" content =") + q +
            QStringLiteral("initial-scale=1.0, user-scalable=no") + q + QStringLiteral(">"),
        QStringLiteral("<meta charset=") + q + QStringLiteral("utf-8") + q + QStringLiteral(">"),
        QStringLiteral("<title>Circles</title>"),
        QStringLiteral("<style>"),
        QStringLiteral("html, body, #map-canvas {"),
        QStringLiteral("height: 100%;"),
        QStringLiteral("margin: 0px;"),
        QStringLiteral("padding: 0px"),
        QStringLiteral("}"),
        QStringLiteral("</style>"),
        QString(),
        QStringLiteral("<script src=") + q + radioref::map_host() +
            QStringLiteral("/maps/api/js?v=3.exp") + q + QStringLiteral("></script>"),
        QStringLiteral("<script>"),
        QStringLiteral("var citymap = {};"),
        QStringLiteral("citymap['result'] = {"),
        QStringLiteral("center: new google.maps.LatLng(") + point + QStringLiteral("),"),
        QStringLiteral("population: 1"),
        QStringLiteral("};"),
        QString(),
        QStringLiteral("var cityCircle;"),
        QString(),
        QStringLiteral("function initialize() {"),
        QStringLiteral("var myLatlng = new google.maps.LatLng(") + point + QStringLiteral(");"),
        QStringLiteral("// Create the map."),
        QStringLiteral("var mapOptions = {zoom:12,center:myLatlng,mapTypeId: "
                       "google.maps.MapTypeId.TERRAIN};"),
        QStringLiteral("var map = new "
                       "google.maps.Map(document.getElementById('map-canvas'),mapOptions);"),
        QStringLiteral("// Marker"),
        QStringLiteral("var marker = new "
                       "google.maps.Marker({position:myLatlng,map:map,title:'Hello World!'});"),
        QStringLiteral("}"),
        QStringLiteral("google.maps.event.addDomListener(window, 'load', initialize);"),
        QString(),
        QStringLiteral("</script>"),
        QStringLiteral("</head>"),
        QStringLiteral("<body>"),
        QStringLiteral("<div id=") + q + QStringLiteral("map-canvas") + q +
            QStringLiteral("></div>"),
        QStringLiteral("</body>"),
        QStringLiteral("</html>")};
    // Each line, the blank ones included, ends in CR LF.
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

bool write_map_page(const QString& latitude, const QString& longitude, int) {
    // The coordinates come from a web reply and end up inside a script:
    // only numbers go in.
    if (!platform::is_numeric(latitude) || !platform::is_numeric(longitude)) return false;
    // Both coordinates are trimmed before they go into the page. The page is stored as UTF-8, and
    // the result is write_private_file's.
    return platform::write_private_file(
        map_page_path(), map_page_text(latitude.trimmed(), longitude.trimmed()).toUtf8());
}

} // namespace mod_gps
