/*
 * Loads the user's new-line defaults from settings section "defdata": each switch from a key
 * "defdata_on" plus its index, each text from "defdat" plus its index. Only the index ranges
 * listed below are read; other slots keep their zero or empty start values.
 */
#include "core/default_data.h"

#include "core/bas_registry.h"
#include "platform/numbers.h"

#include <utility>

namespace algmeen {
namespace {

// Only these index ranges are ever stored; the gaps between them are unused.
constexpr std::pair<int, int> k_switch_ranges[] = {{0, 18},  {20, 33},  {40, 48},  {50, 63},
                                                   {70, 83}, {90, 103}, {110, 114}};
constexpr std::pair<int, int> k_text_ranges[] = {{0, 7},   {10, 15}, {20, 24},
                                                 {30, 36}, {40, 46}, {50, 55}};

} // namespace

void load_default_data() {
    const QString section = QStringLiteral("defdata");
    // One fallback serves both loops: the switches pass it through platform::val_int, while the
    // texts store it as it stands.
    const QString missing = QStringLiteral("0x");
    for (const auto& [first, last] : k_switch_ranges)
        for (int i = first; i <= last; ++i)
            g_default_data_on[i] = platform::val_int(basRegistry::get_setting(
                QStringLiteral("defdata_on") + QString::number(i), missing, section));
    for (const auto& [first, last] : k_text_ranges)
        for (int i = first; i <= last; ++i)
            g_default_data[i] = basRegistry::get_setting(
                QStringLiteral("defdat") + QString::number(i), missing, section);
}

} // namespace algmeen
