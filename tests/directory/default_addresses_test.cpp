// A fresh install talks to the public services over https; a setting points
// each elsewhere (the tests point them at the fake server), and an empty one
// turns it off. Nothing here is fetched.

#include "core/bas_registry.h"
#include "directory/directory_settings.h"
#include "directory/geocoding.h"
#include "directory/gps_conversions.h"
#include "support/directory_settings_reset.h"

#include <QString>
#include <gtest/gtest.h>

namespace {

// The script line of the map page.
QString map_script(const QString& page) {
    for (const QString& line : page.split(QStringLiteral("\r\n")))
        if (line.startsWith(QLatin1String("<script src="))) return line;
    return QString();
}

} // namespace

TEST(DefaultAddresses, AFreshInstallUsesThePublicServicesAndSettingsOverrideThem) {
    struct Case {
        const char* what;
        const char* stored; // nullptr: nothing stored
        const char* service;
        const char* site;
        const char* geocode_request;
        const char* map_script;
    };
    const Case cases[] = {
        {"fresh install", nullptr, "https://api.radioreference.com/soap2/",
         "https://www.radioreference.com",
         "https://maps.googleapis.com/maps/api/geocode/xml?address=AMS+airport"
         "&key=Rq4nWtXc8PzLmHv2KdYs7GbJeU5aTnQk3VxMpFw",
         "<script src=\"https://maps.googleapis.com/maps/api/js?v=3.exp\"></script>"},
        {"set elsewhere", "http://127.0.0.1:8080", "http://127.0.0.1:8080",
         "http://127.0.0.1:8080",
         "http://127.0.0.1:8080/maps/api/geocode/xml?address=AMS+airport"
         "&key=Rq4nWtXc8PzLmHv2KdYs7GbJeU5aTnQk3VxMpFw",
         "<script src=\"http://127.0.0.1:8080/maps/api/js?v=3.exp\"></script>"},
        {"set empty: off", "", "", "", "", "<script src=\"/maps/api/js?v=3.exp\"></script>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::forget_directory_settings();
        if (c.stored)
            for (const char* name :
                 {"rr_base_address", "rr_web_site", "gps_geocode_host", "gps_map_host"})
                radioref::set_setting(QLatin1String(name), QLatin1String(c.stored));
        EXPECT_EQ(radioref::service_base_address(), QLatin1String(c.service));
        EXPECT_EQ(radioref::web_site(), QLatin1String(c.site));
        EXPECT_EQ(geocoding::request_url(QStringLiteral("AMS+airport")),
                  QLatin1String(c.geocode_request));
        EXPECT_EQ(map_script(mod_gps::map_page_text(QStringLiteral("1"), QStringLiteral("2"))),
                  QLatin1String(c.map_script));
    }
    // The key is a setting too; the built-in one is its default.
    radioref::set_setting(QStringLiteral("gps_api_key"), QStringLiteral("MyOwnKey"));
    radioref::set_setting(QStringLiteral("gps_geocode_host"), QStringLiteral("https://geo.test"));
    EXPECT_EQ(geocoding::request_url(QStringLiteral("x")),
              "https://geo.test/maps/api/geocode/xml?address=x&key=MyOwnKey");
    testing_support::forget_directory_settings();
}
