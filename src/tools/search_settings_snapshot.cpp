/*
 * Flattens the search settings into one list of texts in a fixed order: the three service flag
 * strings, thirteen option numbers as decimal text, the limit-search texts, the lo-freq counts,
 * then every lock-out and search-range text.
 */
#include "tools/search_settings_snapshot.h"

#include "core/column_sets.h"
#include "core/document_state.h"

namespace search_settings {

QStringList snapshot() {
    QStringList out{g_marine_flags, g_cb_flags, g_frs_flags};
    for (int value : {g_sr3_field1, g_sr4_field1, g_sr5_field1, g_sr6_field1, g_sr7_field1,
                      g_sr3_field2, g_sr4_field2, g_sr5_field2, g_sr3_field3, g_sr4_field3,
                      g_sr5_field3, g_stalk1_mask, g_stalk2_mask})
        out << QString::number(value);
    out << g_search_limit_low << g_search_limit_high << g_search_limit_tag;
    for (int count : g_lo_freq_flags)
        out << QString::number(count);
    // Nested lists go in without separators between their entries.
    for (const auto& entry : g_lockout_lists)
        for (const QString& text : entry)
            out << text;
    for (const auto& field : g_search_ranges)
        for (const QString& text : field)
            out << text;
    return out;
}

} // namespace search_settings
