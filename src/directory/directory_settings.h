#pragma once
// The directory tools' own settings: string values under the current user's
// key "Software\Tarvik\Quorvane\settings" (shared by every product of the
// family), each stored with the marker "x" that a read removes.
//
// Besides the windows' own values, the addresses the tools talk to are
// settings here. Unset, each is the public address of its service, over
// https, so that a fresh install works; a stored value overrides it (an
// empty one turns the service off).
//   "rr_base_address"  the directory service's SOAP base address, ending "/soap2/"
//   "rr_web_site"      the directory's public web site ("https://host")
//   "rr_allow_http"    the plain http origins ("http://host:port", blank
//                      separated) the user let credentials go to
//   "gps_geocode_host" the geocoding service ("https://host")
//   "gps_map_host"     the map script's host ("https://host")
//   "gps_api_key"      the key sent with each geocoding request

#include <QString>

namespace radioref {

inline const QString kSettingsKey = QStringLiteral("Software\\Tarvik\\Quorvane\\settings");

// The stored text less its last character; the default (given with its
// marker, "100x") when nothing is stored.
QString get_setting(const QString& name, const QString& default_value);
// Stores the value with the marker, trimmed of blanks at both ends.
void set_setting(const QString& name, const QString& value);

// The stored directory password. "pass" holds it scrambled between two
// markers; a value stored without them (by an older version) is read as it
// stands. Every reader of the password goes through here. "pass" is its only
// copy: storing it also empties the second copy older versions kept.
QString get_password();
// Stores the password scrambled; a password that cannot be scrambled is not
// stored at all (the value is emptied), so it never lands in the clear.
void set_password(const QString& password);
// The password as "pass" holds it: scrambled between the two markers ("" when
// it cannot be scrambled).
QString scrambled_password(const QString& password);

// The public addresses used while the settings are unset.
inline const QString kDefaultServiceAddress = QStringLiteral("https://api.radioreference.com/soap2/");
inline const QString kDefaultWebSite = QStringLiteral("https://www.radioreference.com");
inline const QString kDefaultGeocodeHost = QStringLiteral("https://maps.googleapis.com");
inline const QString kDefaultMapHost = QStringLiteral("https://maps.googleapis.com");

// The addresses of the settings above ("" when set empty).
QString service_base_address();
QString web_site();
QString geocode_host();
QString map_host();
QString geocode_key();
// The user's choice to let credentials go over plain http to the origin
// (scheme, host and port) of `address`: asked and remembered per address.
bool plain_http_allowed(const QString& address);
void set_plain_http_allowed(const QString& address, bool allowed);

// The directory's web domain as the windows name it.
inline const QString kWebDomain = QStringLiteral("RadioReference.com");

} // namespace radioref
