#include "directory/directory_settings.h"

#include "core/bas_registry.h"
#include "core/conversion_error.h"
#include "core/text_scrambler.h"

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
    return text.isEmpty() ? QString() : text.left(text.size() - 1);
}

void set_setting(const QString& name, const QString& value) {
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
    if (!stored.startsWith(kOpen) || !stored.endsWith(kClose) ||
        stored.size() < kOpen.size() + kClose.size())
        return stored;
    try {
        return algmeen::unscramble_text(
            stored.mid(kOpen.size(), stored.size() - kOpen.size() - kClose.size()));
    } catch (const algmeen::conversion_error&) {
        return QString();
    }
}

void set_password(const QString& password) {
    set_setting(QStringLiteral("pass"),
                password.isEmpty() ? QString() : scrambled_password(password));
}

QString service_base_address() {
    return get_setting(QStringLiteral("rr_base_address"), QString()).trimmed();
}

QString web_site() {
    return get_setting(QStringLiteral("rr_web_site"), QString()).trimmed();
}

QString geocode_host() {
    return get_setting(QStringLiteral("gps_geocode_host"), QString()).trimmed();
}

QString map_host() {
    return get_setting(QStringLiteral("gps_map_host"), QString()).trimmed();
}

QString geocode_key() {
    return get_setting(QStringLiteral("gps_api_key"),
                       QStringLiteral("Rq4nWtXc8PzLmHv2KdYs7GbJeU5aTnQk3VxMpFwx"));
}

bool plain_http_allowed() {
    return get_setting(QStringLiteral("rr_allow_http"), QString()) == QLatin1String("1");
}

} // namespace radioref
