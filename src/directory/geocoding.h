#pragma once
// The geocoding look-up shared by the GPS window and the import window's
// address box: the request address, the cleaning of the reply and the
// reading of a point and a postal code from it.

#include <QString>

namespace geocoding {

// The request: the geocoding host's "/maps/api/geocode/xml" with the
// address (trimmed, percent-encoded but for "+" and ",") and the key; "" when
// no geocoding host is set.
QString request_url(const QString& address);

// The reply made one line: CR and LF removed, blank pairs made one (one
// pass), "&amp;" "&", "&quot;" "'", "," ";", the band-plan split, LF before a
// quote dropped, control and upper-half characters removed.
QString clean_reply(const QString& reply);

struct GeocodeResult {
    bool has_point = false;
    QString lat; // up to 8 characters, cut at the end tag
    QString lng;
    bool has_postal = false;
    QString postal_passage; // 44 characters around "<type>postal_code</type>"
    bool has_zip = false;
    QString zip; // 5 characters after "<short_name>"
};

GeocodeResult parse_reply(const QString& cleaned);

// The service's own words when it refused the request (a denied key, a
// spent quota): its status and error message, as "Geocoding service:
// REQUEST_DENIED - The provided API key is invalid."; "" for an answer
// (status OK or ZERO_RESULTS) and for a reply without a status.
QString refusal(const QString& reply);

} // namespace geocoding
