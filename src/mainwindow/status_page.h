#pragma once
// The maker's status page: a small text page per product that names the
// latest program version, the receiver firmware versions and two counters.
// The parser reads it; the addresses come from the maker's web host, which
// is a setting (none built in: without it nothing is fetched).

#include <QString>
#include <optional>

namespace status_page {

// The settings value (root section) naming the maker's web host, e.g.
// "https://www.example.com" or "www.example.com"; "" means no host.
inline constexpr const char* kHostSetting = "web_host";
// The settings value with the address of the maker's social-network page.
inline constexpr const char* kSocialPageSetting = "social_page";

struct PageInfo {
    std::optional<QString> firmware_us;  // 11 characters after "FIRMWARE_US="
    std::optional<QString> firmware_eu;  // 11 characters after "FIRMWARE_EU="
    std::optional<double> version_check; // value of the 5 characters after "VERSION_CHECK1="
    std::optional<double> last_update;   // value of 3 characters, one after "LAST_UPDATE="
    bool has_latest_version = false;     // the page holds "LATESTVERSION="
    bool newer_available = false;        // and the version it names is above ours
};

// Reads a page. `running_version` is this program's version as
// "major.minor.build"; versions are compared part by part as numbers, so
// "1.8.5" and "1.08.005" are the same and "1.10.000" is above "1.09.999". A
// version that cannot be read is never taken as newer.
PageInfo parse(const QString& page, const QString& running_version);

// Compares two dotted versions part by part as numbers (missing parts are 0):
// -1, 0 or 1; nullopt when either holds no number.
std::optional<int> compare_versions(const QString& a, const QString& b);

// The running program's version for the page: g_version_text ("1.8 build
// 005") as "1.08.005".
QString running_version();

// The host from the settings, with "https://" put in front when it names no
// scheme and without a trailing "/"; "" when no host is set.
QString maker_host();
// "/status/velk101.html" for model 101; every model has its own page.
QString status_page_path(int model_code);
// "/download_101.html" for model 101.
QString download_page_path(int model_code);
// The full address of a path on the maker's host; "" when no host is set.
QString page_url(const QString& path);

} // namespace status_page
