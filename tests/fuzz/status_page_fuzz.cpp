// libFuzzer target of the status-page parser: any page (the host is outside
// the program's control) gives its entries or none, never a crash; the
// firmware texts are at most the 11 characters the page format gives them.

#include "mainwindow/status_page.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString page =
        QString::fromLatin1(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (const char* running : {"1.08.005", "", "x"}) {
        const status_page::PageInfo info = status_page::parse(page, QLatin1String(running));
        if (info.firmware_us && info.firmware_us->size() > 11) std::abort();
        if (info.firmware_eu && info.firmware_eu->size() > 11) std::abort();
        if (info.newer_available && !info.has_latest_version) std::abort();
    }
    (void)status_page::compare_versions(page, QStringLiteral("1.08.005"));
    return 0;
}
