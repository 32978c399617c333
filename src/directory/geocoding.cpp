/*
 * Builds the geocoding request URL, flattens the service's XML reply into one cleaned line and
 * reads a point and a zip code from it, plus the service's refusal text. parse_reply does not
 * parse the XML: it works on fixed-width windows of the cleaned text, so it expects input that has
 * already passed through clean_reply.
 */
#include "directory/geocoding.h"

#include "directory/directory_settings.h"

#include <QUrl>

namespace geocoding {

QString request_url(const QString& address) {
    const QString host = radioref::geocode_host();
    // Without a host no URL is built, and the empty string is returned.
    if (host.isEmpty()) return QString();
    // Spaces and other characters are encoded while "+" and "," stay, e.g. "Main St, Springfield"
    // becomes "Main%20St,%20Springfield".
    const QByteArray encoded = QUrl::toPercentEncoding(address.trimmed(), "+,");
    return host + QStringLiteral("/maps/api/geocode/xml?address=") + QString::fromLatin1(encoded) +
           QStringLiteral("&key=") +
           QString::fromLatin1(QUrl::toPercentEncoding(radioref::geocode_key()));
}

QString clean_reply(const QString& reply) {
    QString t = reply;
    t.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    // A single pass, so three or four blanks in a row become two.
    t.replace(QLatin1String("  "), QLatin1String(" "));
    t.replace(QLatin1String("&amp;"), QLatin1String("&"));
    t.replace(QLatin1String("&quot;"), QLatin1String("'"));
    t.replace(QLatin1Char(','), QLatin1Char(';'));
    t.replace(QLatin1String("/><bandplan"), QLatin1String("/>\r\n<bandplan"));
    t.replace(QLatin1String("\n\""), QLatin1String("\""));
    QString out;
    out.reserve(t.size());
    for (const QChar c : t) {
        const ushort u = c.unicode();
        if (u >= 128 && u <= 255) continue;
        // CR and LF survive this filter, so the "\r\n" from the band-plan split stays, and so does
        // tab's removal (9 is in 1..9).
        if ((u >= 1 && u <= 9) || u == 11 || u == 12 || (u >= 14 && u <= 31)) continue;
        out += c;
    }
    return out;
}

namespace {

// Up to `n` characters after `tag` in `text`, cut where the next tag begins.
QString value_after(const QString& text, const QString& tag, int n) {
    const qsizetype at = text.indexOf(tag);
    if (at < 0) return QString();
    QString value = text.mid(at + tag.size(), n);
    const qsizetype end = value.indexOf(QLatin1Char('<'));
    if (end >= 0) value.truncate(end);
    return value;
}

} // namespace

GeocodeResult parse_reply(const QString& cleaned) {
    GeocodeResult r;
    const qsizetype geometry = cleaned.indexOf(QLatin1String("<geometry>"));
    if (geometry >= 0) {
        // Only the 90 characters from "<geometry>" onward are searched, so lat and lng further on
        // are missed.
        const QString passage = cleaned.mid(geometry, 90);
        if (passage.contains(QLatin1String("<lat>")) && passage.contains(QLatin1String("<lng>"))) {
            r.has_point = true;
            // Eight characters, cut at the next '<', e.g. "<lat>40.7127753</lat>" gives
            // "40.71277".
            r.lat = value_after(passage, QStringLiteral("<lat>"), 8);
            r.lng = value_after(passage, QStringLiteral("<lng>"), 8);
        }
    }
    const qsizetype postal = cleaned.indexOf(QLatin1String("<type>postal_code</type>"));
    if (postal >= 0) {
        const qsizetype start = std::max<qsizetype>(0, postal - 40);
        r.has_postal = true;
        // The passage always ends 4 characters into the marker: normally 44 characters starting 40
        // before it, and near the start of the text it is shorter, e.g. with the marker at 10,
        // start is 0 and the length is 44 - 30 = 14.
        r.postal_passage = cleaned.mid(start, 44 - (start - (postal - 40)));
        if (r.postal_passage.contains(QLatin1String("<short_name>")) &&
            r.postal_passage.contains(QLatin1String("</short_name>"))) {
            r.has_zip = true;
            const qsizetype at = r.postal_passage.indexOf(QLatin1String("<short_name>"));
            // 12 is the length of "<short_name>", and five characters are taken after it.
            r.zip = r.postal_passage.mid(at + 12, 5);
        }
    }
    return r;
}

QString refusal(const QString& reply) {
    const auto element = [&reply](const QString& name) {
        const QString open = QLatin1Char('<') + name + QLatin1Char('>');
        const qsizetype at = reply.indexOf(open);
        if (at < 0) return QString();
        const qsizetype from = at + open.size();
        const qsizetype end = reply.indexOf(QStringLiteral("</") + name + QLatin1Char('>'), from);
        // Gives the trimmed text between the first opening tag and the next closing tag, or ""
        // when either tag is missing.
        return end < 0 ? QString() : reply.mid(from, end - from).trimmed();
    };
    const QString status = element(QStringLiteral("status"));
    if (status.isEmpty() || status == QLatin1String("OK") ||
        status == QLatin1String("ZERO_RESULTS"))
        return QString();
    const QString message = element(QStringLiteral("error_message"));
    return QStringLiteral("Geocoding service: ") + status +
           (message.isEmpty() ? QString() : QStringLiteral(" - ") + message);
}

} // namespace geocoding
