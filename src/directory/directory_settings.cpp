/*
 * Reads and writes the directory tools' settings in the current user's registry key. Each value
 * carries a trailing marker character that set_setting adds and get_setting strips. The password
 * is stored as scrambled text wrapped between kOpen and kClose; get_password unwraps it and passes
 * unmarked older values through unchanged. The address getters append the marker to their defaults
 * so that the strip leaves each address whole. The plain-http consent is one blank-separated list
 * of origins, kept by the last two functions.
 */
#include "directory/directory_settings.h"

#include "core/bas_registry.h"
#include "core/conversion_error.h"
#include "core/text_scrambler.h"

#include <QStringList>
#include <QUrl>

namespace radioref {

namespace {

const QString kOpen = QStringLiteral("{~s1~");
const QString kClose = QStringLiteral("~s1~}");

QString read_raw(const QString& name) {
    return basRegistry::read_value(basRegistry::HKEY_CURRENT_USER, kSettingsKey, name).toString();
}

} // namespace

QString get_setting(const QString& name, const QString& default_value) {
    QString text = read_raw(name);
    if (text.isEmpty()) text = default_value;
    // The last character is dropped whatever it is, so a stored "100x" reads "100" and every
    // default must carry its own marker. An empty read with an empty default gives "".
    return text.isEmpty() ? QString() : text.left(text.size() - 1);
}

void set_setting(const QString& name, const QString& value) {
    // The marker is appended before trimming, so only leading blanks are lost: " a b " is stored
    // as "a b x" and reads back as "a b ".
    basRegistry::write_value(basRegistry::HKEY_CURRENT_USER, kSettingsKey, name,
                             QString(value + QLatin1Char('x')).trimmed());
}

QString scrambled_password(const QString& password) {
    try {
        return kOpen + algmeen::scramble_text(password) + kClose;
    } catch (const algmeen::conversion_error&) {
        return QString();
    }
}

QString get_password() {
    const QString stored = get_setting(QStringLiteral("pass"), QString());
    // Only a text bearing both markers, and long enough to hold them without overlap, is
    // unscrambled. "{~s1~}" starts and ends with the markers but is 6 characters against 10, so it
    // is returned as it stands.
    if (!stored.startsWith(kOpen) || !stored.endsWith(kClose) ||
        stored.size() < kOpen.size() + kClose.size())
        return stored;
    try {
        return algmeen::unscramble_text(
            stored.mid(kOpen.size(), stored.size() - kOpen.size() - kClose.size()));
    } catch (const algmeen::conversion_error&) {
        // A marked value that fails to unscramble reads as empty rather than as its scrambled
        // form.
        return QString();
    }
}

void set_password(const QString& password) {
    set_setting(QStringLiteral("pass"),
                password.isEmpty() ? QString() : scrambled_password(password));
    // Older versions kept a second copy: one copy is enough to lose.
    basRegistry::delete_value(basRegistry::HKEY_CURRENT_USER, kSettingsKey,
                              QStringLiteral("ignore_mode5"));
}

QString service_base_address() {
    // The trailing trim removes any blanks that set_setting kept at the end of a stored address.
    return get_setting(QStringLiteral("rr_base_address"), kDefaultServiceAddress + QLatin1Char('x')).trimmed();
}

QString web_site() {
    return get_setting(QStringLiteral("rr_web_site"), kDefaultWebSite + QLatin1Char('x')).trimmed();
}

QString geocode_host() {
    return get_setting(QStringLiteral("gps_geocode_host"), kDefaultGeocodeHost + QLatin1Char('x')).trimmed();
}

QString map_host() {
    return get_setting(QStringLiteral("gps_map_host"), kDefaultMapHost + QLatin1Char('x')).trimmed();
}

QString geocode_key() {
    return get_setting(QStringLiteral("gps_api_key"),
                       QStringLiteral("Rq4nWtXc8PzLmHv2KdYs7GbJeU5aTnQk3VxMpFwx"));
}

namespace {

// "http://host:port" of an http address; "" for any other.
QString http_origin(const QString& address) {
    const QUrl url(address.trimmed());
    if (!url.isValid() || url.host().isEmpty() || url.scheme().toLower() != QLatin1String("http"))
        return QString();
    return QStringLiteral("http://") + url.host().toLower() + QLatin1Char(':') +
           QString::number(url.port(80));
}

QStringList allowed_origins() {
    return get_setting(QStringLiteral("rr_allow_http"), QString())
        .split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

} // namespace

bool plain_http_allowed(const QString& address) {
    const QString origin = http_origin(address);
    // An address that is not plain http never counts as allowed, whatever the list holds.
    return !origin.isEmpty() && allowed_origins().contains(origin);
}

void set_plain_http_allowed(const QString& address, bool allowed) {
    const QString origin = http_origin(address);
    if (origin.isEmpty()) return;
    QStringList origins = allowed_origins();
    // Removing before appending keeps each origin in the list at most once, however often the same
    // address is allowed again.
    origins.removeAll(origin);
    if (allowed) origins.append(origin);
    set_setting(QStringLiteral("rr_allow_http"), origins.join(QLatin1Char(' ')));
}

} // namespace radioref
