/*
 * Checks two start-up tables and the two coordinate clamps. The tables are the service-tag name
 * table keyed by tag id and the choice list keyed by position, both filled by fill_service_tags.
 * check_latitude and check_longitude return a value held within ±90 or ±180 and may rewrite the
 * caller's string. Their results change with the default QLocale, so each coordinate test sets the
 * locale it needs and puts the saved one back at the end.
 */
#include "core/coordinate_checks.h"
#include "core/service_tags.h"

#include <QLocale>
#include <gtest/gtest.h>

TEST(ServiceTags, NamesByIdAndChoiceList) {
    // Seeding an id that the fill leaves unnamed shows that the fill empties earlier contents
    // rather than only writing its own ids.
    g_service_tag_names[100] = "stale";
    tabel_rr::fill_service_tags();

    struct Case {
        int id;
        const char* name;
    } const names[] = {{1, "Multi-Dispatch"},
                       {5, ""},
                       {6, "Multi-Tac"},
                       {7, "Law Tac"},
                       {10, ""},
                       {37, "Corrections"},
                       {38, ""},
                       {100, ""},
                       {207, ""},
                       {208, "Custom 1"},
                       {215, "Custom 8"},
                       {216, "Racing Officials"},
                       {217, "Racing Teams"}};
    // Ids 5, 10, 38, 100 and 207 are gaps that must stay empty between named ids.
    for (const auto& c : names)
        EXPECT_EQ(g_service_tag_names[c.id], c.name) << c.id;
    int named = 0;
    // Counting every id from 1 through 217 catches extra names written into gaps, which the spot
    // checks above would miss.
    for (int id = 1; id <= 217; ++id)
        named += g_service_tag_names[id].isEmpty() ? 0 : 1;
    EXPECT_EQ(named, 39);

    // The choice list is numbered by position, 1 through 39, not by tag id, and its spellings
    // differ: "Law TAC" sits at 16 here but "Law Tac" at id 7 above.
    const Case list[] = {{1, "Aircraft"},          {16, "Law TAC"},     {21, "Multi-TAC"},
                         {29, "Utilities"},        {30, "Custom 1"},    {37, "Custom 8"},
                         {38, "Racing Officials"}, {39, "Racing Teams"}};
    for (const auto& c : list)
        EXPECT_EQ(g_service_tag_list[c.id], c.name) << c.id;
    for (int i = 1; i <= 39; ++i)
        EXPECT_FALSE(g_service_tag_list[i].isEmpty()) << i;
}

namespace {

struct CoordCase {
    const char* value;
    const char* result;
    const char* value_after;
};

// Runs fn on a mutable copy and checks both the returned text and what fn left in its QString&
// argument, since the two can differ.
void check(QString (*fn)(QString&), std::initializer_list<CoordCase> cases) {
    for (const auto& c : cases) {
        QString value = c.value;
        EXPECT_EQ(fn(value), c.result) << c.value;
        EXPECT_EQ(value, c.value_after) << c.value;
    }
}

} // namespace

TEST(CoordinateChecks, LimitsInADecimalPointLocale) {
    // A default-constructed QLocale copies the current default, so it can be restored afterwards.
    const QLocale saved;
    QLocale::setDefault(QLocale::c());
    // Out-of-range input returns the limit but leaves the argument as typed, so "91.5" returns
    // "90" and keeps "91.5". Text with no leading number, such as "north", returns "90".
    check(mod_gps::check_latitude, {{"", "", ""},
                                    {"45.5", "45.5", "45.5"},
                                    {"90", "90", "90"},
                                    {"91.5", "90", "91.5"},
                                    {"-90", "-90", "-90"},
                                    {"-100", "-90", "-100"},
                                    {"north", "90", "north"},
                                    // A number with letters behind it is judged by the number.
                                    {"-45.5S", "-45.5S", "-45.5S"},
                                    {" 12.25 N", " 12.25 N", " 12.25 N"},
                                    {".5", ".5", ".5"},
                                    {"91N", "90", "91N"},
                                    {"-91S", "-90", "-91S"}});
    // "1e9" is read in exponent notation, lies above 180 and so returns "180".
    check(mod_gps::check_longitude, {{"-4.9", "-4.9", "-4.9"},
                                     {"179.99", "179.99", "179.99"},
                                     {"180.01", "180", "180.01"},
                                     {"-181", "-180", "-181"},
                                     {"1e9", "180", "1e9"}});
    QLocale::setDefault(saved);
}

TEST(CoordinateChecks, DecimalCommaLocaleTurnsPointsIntoCommas) {
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German));
    // Under a decimal-comma locale the point becomes a comma in the argument even when the value
    // is clamped: "90.5" returns "90" but leaves "90,5".
    check(mod_gps::check_latitude, {{"45.5", "45,5", "45,5"},
                                    {"45,5", "45,5", "45,5"},
                                    {"90.5", "90", "90,5"},
                                    {"-95.25", "-90", "-95,25"}});
    check(mod_gps::check_longitude,
          {{"-4.9", "-4,9", "-4,9"}, {"181.0", "180", "181,0"}, {"-4.9W", "-4,9W", "-4,9W"}});
    QLocale::setDefault(saved);
}
