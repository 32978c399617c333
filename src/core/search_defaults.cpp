// Defaults of the search settings the data file keeps for the search-range
// editor models.

#include "core/column_sets.h"
#include "core/document_state.h"

namespace scanners {

// The marine, CB and FRS flag strings become runs of '2' with 60, 40 and 34 characters, the
// numbered fields get fixed values, and the search limit goes back to 144.000 to 146.000.
void set_search_defaults() {
    g_marine_flags = QString(60, QLatin1Char('2'));
    g_cb_flags = QString(40, QLatin1Char('2'));
    g_frs_flags = QString(34, QLatin1Char('2'));

    g_sr3_field1 = g_sr4_field1 = g_sr5_field1 = g_sr6_field1 = g_sr7_field1 = 4;
    g_sr3_field2 = g_sr4_field2 = g_sr5_field2 = 255;
    g_stalk1_mask = g_stalk2_mask = 255;
    g_sr3_field3 = g_sr4_field3 = g_sr5_field3 = 0;

    g_search_limit_low = QStringLiteral("144.000");
    g_search_limit_high = QStringLiteral("146.000");
    g_search_limit_tag = QStringLiteral("Search Limit");

    clear_search_lockouts();

    for (auto& field : g_search_ranges)
        for (QString& cell : field)
            cell.clear();
}

void clear_search_lockouts() {
    for (auto& entry : g_lockout_lists)
        for (QString& freq : entry)
            freq.clear();
    // The frequency flags go to 0 together with the emptied lockout lists.
    g_lo_freq_flags.fill(0);
}

} // namespace scanners
