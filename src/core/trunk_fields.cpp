/*
 * Turns stored trunk-setting fields into panel choices, with each function checking its own
 * field's shape. A field that fails the check gives an empty optional, or option 0, so callers can
 * leave the control as it is.
 */
#include "core/trunk_fields.h"

#include "platform/numbers.h"

#include <cmath>

namespace trunk_fields {

std::optional<int> list_index(const QString& field, int count) {
    const double value = platform::val(field);
    if (!std::isfinite(value) || value < 0 || value >= count) return std::nullopt;
    // A fractional value is truncated: "2.7" with a count of 5 gives index 2.
    return static_cast<int>(value);
}

std::optional<std::array<std::optional<int>, 8>> fleet_map(const QString& field) {
    if (field.size() != 8) return std::nullopt;
    std::array<std::optional<int>, 8> blocks{};
    for (int k = 0; k < 8; ++k) {
        bool ok = false;
        // Each character is parsed on its own as base 16, so "A" gives 10; a non-digit leaves its
        // block empty.
        const int digit = QString(field[k]).toInt(&ok, 16);
        if (ok) blocks[k] = digit;
    }
    return blocks;
}

std::optional<std::array<bool, 5>> sub_banks(const QString& field) {
    if (field.size() < 5) return std::nullopt;
    std::array<bool, 5> on{};
    for (int k = 0; k < 5; ++k)
        on[k] = field[k] == QLatin1Char('1');
    return on;
}

int option_index(const QString& field, int count) {
    // Only the exact texts "1" to count - 1 match; "01", " 1" and "0" all give option 0.
    for (int k = 1; k < count; ++k)
        if (field == QString::number(k)) return k;
    return 0;
}

} // namespace trunk_fields
