// libFuzzer target of the geocoding reply reader: any reply must be cleaned
// and read without a crash, and a point read from it is a number or nothing
// before it can reach the map page.

#include "directory/geocoding.h"
#include "directory/gps_conversions.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString reply =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const geocoding::GeocodeResult r = geocoding::parse_reply(geocoding::clean_reply(reply));
    if (r.has_point) {
        const QString page = mod_gps::map_page_text(r.lat, r.lng);
        (void)page;
    }
    return 0;
}
