/*
 * Unit tests for the directory client's standalone helpers. They cover frequency text conversion,
 * tag centring, node-key parsing, the shared import-row buffer, the scaled wait, stored settings
 * and the scrambled password, the reference tables and state combo, text extraction, GPS
 * formatting, the map page, and geocoding requests and replies. Several tests change process-wide
 * state, such as the default QLocale, the platform clock factor, stored settings and global
 * tables, and put it back so later tests start from the usual values. The map page and geocode
 * reply are compared against FakeDirectoryServer fixtures.
 */
#include "core/bas_registry.h"
#include "core/text_scrambler.h"
#include "directory/client_helpers.h"
#include "directory/directory_settings.h"
#include "directory/geocoding.h"
#include "directory/gps_conversions.h"
#include "directory/radioref_text.h"
#include "directory/rr_tables.h"
#include "platform/timer.h"
#include "support/fake_directory_server.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <gtest/gtest.h>

TEST(ClientHelpers, FreqToText) {
    // The integer part is padded to at least three digits and the fraction to exactly five. So 0.5
    // gives "000.50000", while 1234.5 keeps all four integer digits.
    const std::pair<double, const char*> cases[] = {{155.475, "155.47500"},
                                                    {1234.5, "1234.50000"},
                                                    {0.5, "000.50000"},
                                                    {460.00625, "460.00625"}};
    for (const auto& [mhz, text] : cases)
        EXPECT_EQ(ModRRSoap::freq_to_text(mhz), text) << mhz;
}

TEST(ClientHelpers, TextToFreqInBothLocales) {
    EXPECT_DOUBLE_EQ(ModRRSoap::text_to_freq("155.475"), 155.475);
    // Text that does not parse yields 0 rather than an error.
    EXPECT_DOUBLE_EQ(ModRRSoap::text_to_freq("abc"), 0);
    // The current default is captured first so that it can be restored. Both results are saved and
    // only checked after the restore, so the tests that follow run under the original locale.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Under a German default locale, text with a dot still reads as 155.475. Parsing therefore
    // does not follow the default locale's decimal separator.
    const double comma = ModRRSoap::text_to_freq("155.475");
    const double small = ModRRSoap::text_to_freq("46.5");
    QLocale::setDefault(before);
    EXPECT_DOUBLE_EQ(comma, 155.475);
    EXPECT_DOUBLE_EQ(small, 46.5);
}

TEST(ClientHelpers, CentreTag) {
    // Tags are centred in 16 columns. "abc" leaves 13 spaces, which split 7 before and 6 after, so
    // the odd space goes to the left. "abcd" splits 6 and 6, a 15-character tag gets one leading
    // space, a 17-character tag comes back unchanged, and an empty tag becomes 16 spaces.
    EXPECT_EQ(ModRRSoap::centre_tag("abc"), QString(7, ' ') + "abc" + QString(6, ' '));
    EXPECT_EQ(ModRRSoap::centre_tag("abcd"), QString(6, ' ') + "abcd" + QString(6, ' '));
    EXPECT_EQ(ModRRSoap::centre_tag("123456789012345"), " 123456789012345");
    EXPECT_EQ(ModRRSoap::centre_tag("12345678901234567"), "12345678901234567");
    EXPECT_EQ(ModRRSoap::centre_tag("").size(), 16);
}

TEST(ClientHelpers, ParseNodeKey) {
    struct Case {
        const char* key;
        qint16 c, s, d;
    } const cases[] = {{"c3s12d7", 3, 12, 7},
                       {"c3", 3, -1, -1},
                       {"cvfr-c2s1d45", 0, 1, 45},
                       {"x", -1, -1, -1},
                       {"c4s9", 4, 9, -1}};
    for (const Case& c : cases) {
        // The outputs are preset to -1 so that a part the key lacks compares as -1 whether or not
        // the parser writes it.
        qint16 cat = -1, sub = -1, item = -1;
        ModRRSoap::parse_node_key(c.key, cat, sub, item);
        EXPECT_EQ(cat, c.c) << c.key;
        EXPECT_EQ(sub, c.s) << c.key;
        EXPECT_EQ(item, c.d) << c.key;
    }
}

TEST(ClientHelpers, ImportRows) {
    // g_import_rows is global, so it is cleared first to discard rows left by earlier tests.
    ModRRSoap::clear_import_rows();
    Talkgroup tg;
    tg.tgId = 77;
    // Commas in every text field become hyphens. In this row the description argument is "-", and
    // the description comes out equal to the alpha tag, "PD-1".
    ModRRSoap::add_import_row(12, "-", "PD,1", "Law, Dispatch", "D", tg);
    ModRRSoap::add_import_row(13, "Ops,North", "A", "", "A", tg);
    ASSERT_EQ(g_import_row_count, 2);
    EXPECT_EQ(g_import_rows[0].description, "PD-1");
    EXPECT_EQ(g_import_rows[0].alpha_tag, "PD-1");
    EXPECT_EQ(g_import_rows[0].service_tag, "Law- Dispatch");
    EXPECT_EQ(g_import_rows[0].decimal_id, 12);
    EXPECT_EQ(g_import_rows[0].talkgroup_id, 77);
    EXPECT_EQ(g_import_rows[1].description, "Ops-North");
    ModRRSoap::clear_import_rows();
    EXPECT_EQ(g_import_row_count, 0);
}

TEST(ClientHelpers, WaitSecondsFollowsTheClockFactor) {
    // A factor of 0.05 scales the one-second wait to about 50 ms. The lower bound shows that the
    // wait really happens, and the wide upper bound leaves room for slow machines.
    platform::set_clock_factor(0.05);
    QElapsedTimer t;
    t.start();
    ModRRSoap::wait_seconds(1.0);
    const qint64 ms = t.elapsed();
    // The factor is reset before the checks, so a failed expectation cannot leave later tests
    // running with a scaled clock.
    platform::set_clock_factor(1.0);
    EXPECT_GE(ms, 50);
    EXPECT_LT(ms, 5000);
}

TEST(DirectorySettings, MarkerRules) {
    // Leading blanks are trimmed and trailing ones are kept. A default ending in "x" loses that
    // letter ("100x" gives "100"), and a default of "" or "0" gives an empty string.
    radioref::set_setting("t_blank", " lead and trail ");
    EXPECT_EQ(radioref::get_setting("t_blank", "zzx"), "lead and trail ");
    radioref::set_setting("t_empty", "");
    EXPECT_EQ(radioref::get_setting("t_empty", "100x"), "");
    EXPECT_EQ(radioref::get_setting("t_never", "100x"), "100");
    EXPECT_EQ(radioref::get_setting("t_never", ""), "");
    EXPECT_EQ(radioref::get_setting("t_never", "0"), "");
    // The raw stored form of an empty setting is "x". Every stored value carries a trailing marker
    // that get_setting removes.
    EXPECT_EQ(basRegistry::read_value(basRegistry::HKEY_CURRENT_USER,
                                      "Software\\Tarvik\\Quorvane\\settings", "t_empty")
                  .toString(),
              "x");
}

TEST(DirectorySettings, PasswordIsStoredScrambledOnly) {
    // The password mixes a space, a comma and punctuation. What is stored is exactly
    // scrambled_password plus the "x" marker, and the clear text never appears in it.
    radioref::set_password("Pa ss,w0rd!");
    const QString stored =
        basRegistry::read_value(basRegistry::HKEY_CURRENT_USER, radioref::kSettingsKey, "pass")
            .toString();
    EXPECT_FALSE(stored.contains("Pa ss,w0rd!"));
    EXPECT_TRUE(stored.contains(algmeen::scramble_text("Pa ss,w0rd!")));
    EXPECT_EQ(radioref::get_password(), "Pa ss,w0rd!");
    EXPECT_EQ(radioref::scrambled_password("Pa ss,w0rd!") + "x", stored);
    // A value stored in the clear by an older version reads as it stands.
    radioref::set_setting("pass", "plain");
    EXPECT_EQ(radioref::get_password(), "plain");
    // One that cannot be scrambled is not kept at all.
    radioref::set_password(QString(QChar(0x3042)));
    EXPECT_EQ(radioref::get_password(), "");
    radioref::set_password("");
    EXPECT_EQ(radioref::get_password(), "");
}

TEST(ReferenceTables, TypeNamesModesAndStates) {
    // A stale entry is planted to prove that fill_trs_type_names also clears the flavour names.
    g_trs_flavor_names[5] = "stale";
    radioref::fill_trs_type_names();
    EXPECT_EQ(g_trs_type_names[0], "Motorola");
    EXPECT_EQ(g_trs_type_names[8], "Project 25");
    EXPECT_EQ(g_trs_type_names[12], "DMR");
    // Unused slots in the type table are empty strings, while slot 91 holds a name.
    EXPECT_EQ(g_trs_type_names[13], "");
    EXPECT_EQ(g_trs_type_names[91], "Unknown");
    EXPECT_EQ(g_trs_flavor_names[5], "");
    tabel_rr::fill_mode_names();
    EXPECT_EQ(g_directory_mode_names[1], "FM");
    EXPECT_EQ(g_directory_mode_names[4], "FMN");
    EXPECT_EQ(g_directory_mode_names[6], "");
    EXPECT_EQ(g_directory_mode_names[10], "LSB");

    // The combo holds a placeholder with data 0, then one row per region. Item data is the region
    // id, which does not follow the row number: DC sits in row 9 with id 11, and Puerto Rico in
    // row 40 with id 57. The UK and NL rows at the end use ids from 601 to 622.
    QComboBox combo;
    tabel_rr::fill_state_combo(&combo);
    ASSERT_EQ(combo.count(), 61);
    EXPECT_EQ(combo.itemText(0), ">> Select State <<");
    EXPECT_EQ(combo.itemData(0).toInt(), 0);
    EXPECT_EQ(combo.itemText(1), "AL / Alabama");
    EXPECT_EQ(combo.itemData(1).toInt(), 1);
    EXPECT_EQ(combo.itemText(9), "DC / District of Columbia");
    EXPECT_EQ(combo.itemData(9).toInt(), 11);
    EXPECT_EQ(combo.itemText(40), "PR / Puerto Rico");
    EXPECT_EQ(combo.itemData(40).toInt(), 57);
    EXPECT_EQ(combo.itemText(48), "VI / Virgin Islands");
    EXPECT_EQ(combo.itemData(48).toInt(), 181);
    EXPECT_EQ(combo.itemText(53), "WY / Wyoming");
    EXPECT_EQ(combo.itemData(53).toInt(), 56);
    EXPECT_EQ(combo.findText("UK - Engeland"), 54);
    EXPECT_EQ(combo.itemData(54).toInt(), 601);
    EXPECT_EQ(combo.itemData(58).toInt(), 605);
    EXPECT_EQ(combo.itemText(59), "NL - Countrywide");
    EXPECT_EQ(combo.itemData(60).toInt(), 622);
    EXPECT_TRUE(combo.isEnabled());
}

TEST(RadiorefText, Helpers) {
    // pad_zeros pads on the right up to the given length and never truncates.
    EXPECT_EQ(radioref::pad_zeros("460.5", 8), "460.5000");
    EXPECT_EQ(radioref::pad_zeros("12345", 3), "12345");
    // split_field splits on ">" with a zero-based index, and an index past the end gives "".
    EXPECT_EQ(radioref::split_field("a>b>c", 1), "b");
    EXPECT_EQ(radioref::split_field("a>b>c", 5), "");
    // text_line splits only on "\n", so the "\r" stays on the first line.
    EXPECT_EQ(radioref::text_line("x\r\ny", 0), "x\r");
    EXPECT_EQ(radioref::text_line("x\r\ny", 1), "y");
    EXPECT_EQ(radioref::element_text("<b>bold</b>"), "bold");
    // element_text returns "" when no closing tag follows the opening one.
    EXPECT_EQ(radioref::element_text("x<y>"), "");
    EXPECT_EQ(radioref::group_value("a group=\"Police\" b"), "Police");
    // Without a closing quote, group_value gives "".
    EXPECT_EQ(radioref::group_value("a group=\"Police"), "");
    // Non-empty text that lacks the element yields "-110", while empty text yields "".
    EXPECT_EQ(radioref::attribute_value("<x a=\"1\">", "sig", "Rssi=", 0), "-110");
    EXPECT_EQ(radioref::attribute_value("", "sig", "Rssi=", 0), "");
    EXPECT_EQ(radioref::attribute_value("<sig Rssi=\"-80\" n=\"a,b\">", "sig", "Rssi=", 0), "-80");
    // With the last argument 1, the value comes back with "&amp;" decoded and its comma turned
    // into a semicolon. With 0, as in the "-80" case, it is returned as found.
    EXPECT_EQ(radioref::attribute_value("<sig n=\"a&amp;b,c\">", "sig", "n=", 1), "a&b;c");
}

TEST(GpsConversions, DegreesMinutesSeconds) {
    struct Case {
        const char* v;
        int form;
        const char* text;
    } const cases[] = {{"52.1234", 0, "520724.24"},
                       {"52.1234", 2, "52072424N"},
                       {"52.1234", 4, "0520724.24"},
                       {"-4.9", 3, "004540000W"},
                       {"-4.9", 1, "-45400.00"},
                       {"-52.1234", 2, "52072424S"},
                       {"4.9", 3, "004540000E"},
                       {"0", 0, ""},
                       {"", 2, ""}};
    for (const Case& c : cases)
        EXPECT_EQ(mod_gps::format_degrees_minutes_seconds(c.v, c.form), c.text)
            << c.v << " form " << c.form;
    // "52300000N" is 52 degrees and 30 minutes, which is 52.5. S or W makes the result negative,
    // and the second argument selects the three-digit-degree longitude layout.
    EXPECT_EQ(mod_gps::parse_lettered_dms("52300000N", 0), "52.500000");
    EXPECT_EQ(mod_gps::parse_lettered_dms("004540000W", 1), "-4.900000");
    EXPECT_EQ(mod_gps::parse_lettered_dms("52300000S", 0), "-52.500000");
    // Input is read as degrees, minutes and two-digit seconds. "130" is 1'30", which is 1.5/60 =
    // 0.025, and "-5230" is -52.5/60 = -0.875. A 200-degree value is limited to 180. Zero or
    // non-numeric text gives "0" with no decimals.
    EXPECT_EQ(mod_gps::dms_to_decimal("2000000"), "180.000000");
    EXPECT_EQ(mod_gps::dms_to_decimal("0"), "0");
    EXPECT_EQ(mod_gps::dms_to_decimal("abc"), "0");
    EXPECT_EQ(mod_gps::dms_to_decimal("130"), "0.025000");
    EXPECT_EQ(mod_gps::dms_to_decimal("-5230"), "-0.875000");
    mod_gps::build_default_location();
    EXPECT_EQ(g_default_location, "00000000N,000000000W,1,0");
}

TEST(GpsConversions, MapPageByteForByte) {
    // The host setting feeds the page contents, and it is emptied at the end so other tests see it
    // unset.
    radioref::set_setting("gps_map_host", "https://maps.example");
    ASSERT_TRUE(mod_gps::write_map_page("34.05223", "-118.243"));
    QFile page(mod_gps::map_page_path());
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QByteArray expected = testing_support::FakeDirectoryServer::fixture("map.html");
    EXPECT_EQ(page.readAll(), expected);
    // Anything but two numbers stays out of the page.
    page.close();
    // The page is deleted first, so the final exists check shows that the rejected calls wrote no
    // file.
    QFile::remove(mod_gps::map_page_path());
    EXPECT_FALSE(mod_gps::write_map_page("34.0</lat>", "1"));
    EXPECT_FALSE(mod_gps::write_map_page("1", "');alert(1)"));
    EXPECT_FALSE(QFile::exists(mod_gps::map_page_path()));
    radioref::set_setting("gps_map_host", "");
}

TEST(Geocoding, RequestCleaningAndParsing) {
    radioref::set_setting("gps_geocode_host", "https://geo.example");
    // The address is trimmed. Spaces become %20, "&" becomes %26 and "#" becomes %23, while "+"
    // and "," pass through. The key is appended after the address.
    EXPECT_EQ(geocoding::request_url("  1 Main+St,+Town & Co#2  "),
              "https://geo.example/maps/api/geocode/xml?address=1%20Main+St,+Town%20%26%20Co%232"
              "&key=Rq4nWtXc8PzLmHv2KdYs7GbJeU5aTnQk3VxMpFw");
    radioref::set_setting("gps_geocode_host", "");
    // With no geocode host configured, no URL is built.
    EXPECT_EQ(geocoding::request_url("x"), "");

    // Cleaning drops CR, LF and 0x01 but keeps 0x7f. It turns the four spaces into two, decodes
    // "&amp;" to "&" and "&quot;" to an apostrophe, and turns the comma into a semicolon.
    EXPECT_EQ(geocoding::clean_reply("a\r\nb    c&amp;d&quot;e,f\x01g\x7fh"), "ab  c&d'e;fg\x7fh");
    const QString cleaned = geocoding::clean_reply(
        QString::fromUtf8(testing_support::FakeDirectoryServer::fixture("geocode_reply.xml")));
    const geocoding::GeocodeResult r = geocoding::parse_reply(cleaned);
    EXPECT_TRUE(r.has_point);
    EXPECT_EQ(r.lat, "34.05223");
    EXPECT_EQ(r.lng, "-118.243");
    EXPECT_TRUE(r.has_zip);
    EXPECT_EQ(r.zip, "90001");
    EXPECT_EQ(r.postal_passage.size(), 44);
    // A short coordinate stops at its end tag.
    const geocoding::GeocodeResult s =
        geocoding::parse_reply("<geometry><location><lat>1.5</lat><lng>-2</lng>");
    EXPECT_EQ(s.lat, "1.5");
    EXPECT_EQ(s.lng, "-2");
    // A reply without geometry or postal data leaves both flags false.
    const geocoding::GeocodeResult none = geocoding::parse_reply("<status>ZERO_RESULTS</status>");
    EXPECT_FALSE(none.has_point);
    EXPECT_FALSE(none.has_postal);
}
