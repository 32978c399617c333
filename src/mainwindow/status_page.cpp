/*
 * Reads the maker's status page and builds the addresses it is fetched from. Fixed-width entries
 * are cut out after their names. The latest version is compared part by part with the running
 * version, which is normalised from g_version_text. Addresses are the configured host plus a
 * per-model path, and are empty when no host is set.
 */
#include "mainwindow/status_page.h"

#include "core/bas_registry.h"
#include "core/model_state.h"
#include "platform/numbers.h"

#include <QRegularExpression>
#include <QStringList>

namespace status_page {

namespace {

const QLatin1String kLatest("LATESTVERSION=");

// The text after `name` from `skip` characters on, at most `length` long.
std::optional<QString> entry_text(const QString& page, const QString& name, int skip, int length) {
    // mid stops at the end of the page, so an entry near the end yields fewer than `length`
    // characters, possibly none.
    const qsizetype at = page.indexOf(name); // case counts, as on the page
    if (at < 0) return std::nullopt;
    return page.mid(at + name.size() + skip, length);
}

// The numbers of a dotted version; empty when it holds none.
QList<long long> version_parts(const QString& text) {
    // Only the leading run of digits and dots counts, after optional spaces: "1.08.005 beta" gives
    // 1, 8, 5, while "v1.8" gives nothing.
    static const QRegularExpression leading(QStringLiteral("^\\s*(\\d+(?:\\.\\d+)*)"));
    const auto m = leading.match(text);
    QList<long long> parts;
    if (!m.hasMatch()) return parts;
    for (const QString& p : m.captured(1).split(u'.')) {
        bool ok = false;
        // Each part is cut to its first nine digits so that it fits a long long; a part that still
        // fails to convert counts as 0.
        const long long n = p.left(9).toLongLong(&ok);
        parts << (ok ? n : 0);
    }
    return parts;
}

} // namespace

std::optional<int> compare_versions(const QString& a, const QString& b) {
    const auto pa = version_parts(a);
    const auto pb = version_parts(b);
    if (pa.isEmpty() || pb.isEmpty()) return std::nullopt;
    // The shorter version is padded with zeros: 1.8 against 1.8.0 gives 0, and 1.10 against
    // 1.9.999 gives 1 at the second part.
    for (qsizetype i = 0; i < std::max(pa.size(), pb.size()); ++i) {
        const long long x = i < pa.size() ? pa[i] : 0;
        const long long y = i < pb.size() ? pb[i] : 0;
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

PageInfo parse(const QString& page, const QString& running) {
    PageInfo info;
    // The firmware entries are kept as raw text of up to 11 characters, including any spaces or
    // text that follows the version.
    info.firmware_us = entry_text(page, QStringLiteral("FIRMWARE_US="), 0, 11);
    info.firmware_eu = entry_text(page, QStringLiteral("FIRMWARE_EU="), 0, 11);
    if (const auto t = entry_text(page, QStringLiteral("VERSION_CHECK1="), 0, 5))
        info.version_check = platform::val(*t);
    // LAST_UPDATE skips one character after its name and reads the next three.
    if (const auto t = entry_text(page, QStringLiteral("LAST_UPDATE="), 1, 3))
        info.last_update = platform::val(*t);
    const qsizetype at = page.indexOf(kLatest);
    if (at >= 0) {
        info.has_latest_version = true;
        // At most 40 characters after the name are compared; an unreadable version on either side
        // leaves newer_available false.
        const auto order = compare_versions(page.mid(at + kLatest.size(), 40), running);
        info.newer_available = order && *order > 0;
    }
    return info;
}

QString running_version() {
    // "1.8 build 005": major.minor, then the build number.
    static const QRegularExpression form(QStringLiteral("^\\s*(\\d+)\\.(\\d+)\\D*(\\d+)?"));
    const auto m = form.match(g_version_text);
    if (!m.hasMatch()) return QString();
    // The minor number is padded to two digits and the build to three, so "1.8 build 5" becomes
    // "1.08.005"; without a build number the last part is "000".
    return QStringLiteral("%1.%2.%3")
        .arg(m.captured(1).toInt())
        .arg(m.captured(2).toInt(), 2, 10, QLatin1Char('0'))
        .arg(m.captured(3).toInt(), 3, 10, QLatin1Char('0'));
}

QString maker_host() {
    QString host =
        basRegistry::get_setting(QLatin1String(kHostSetting), QString(), QString()).trimmed();
    // Trailing slashes are stripped before the emptiness check, so a setting of only "/" counts as
    // no host.
    while (host.endsWith(u'/'))
        host.chop(1);
    if (host.isEmpty()) return QString();
    // Any text containing "://" is taken to name its scheme already and is kept as it is.
    if (!host.contains(QLatin1String("://"))) host.prepend(QLatin1String("https://"));
    return host;
}

QString status_page_path(int model_code) {
    return QStringLiteral("/status/velk%1.html").arg(model_code);
}

QString download_page_path(int model_code) {
    return QStringLiteral("/download_%1.html").arg(model_code);
}

QString page_url(const QString& path) {
    const QString host = maker_host();
    // The path is appended as it is; both path builders begin with "/" and the host has no
    // trailing slash.
    return host.isEmpty() ? QString() : host + path;
}

} // namespace status_page
