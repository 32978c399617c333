/*
 * Turns reply element values into field values. Each reader goes through value_node, which treats
 * a missing or nil child as absent. Numbers are parsed with the C locale, so "." is the decimal
 * mark whatever the system locale. Whole numbers are rounded and range-checked before the cast, so
 * an out-of-range value fails and the field keeps its prior value.
 */
#include "directory/reply_values.h"

#include "directory/catalogue_records.h"
#include "directory/client_helpers.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace reply_values {

namespace {

const soap::Node* value_node(const soap::Node& parent, const char* name) {
    const soap::Node* n = parent.child(QLatin1String(name));
    return n && !n->nil ? n : nullptr;
}

bool to_number(const QString& text, double& out) {
    bool ok = false;
    // Surrounding spaces are trimmed, and infinities and NaN are refused.
    const double v = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(v)) return false;
    out = v;
    return true;
}

template <typename Int> bool to_whole(const QString& text, Int& out) {
    double v = 0;
    if (!to_number(text, v)) return false;
    // nearbyint uses the current rounding mode; under the default, "2.5" becomes 2 and "2.6"
    // becomes 3.
    v = std::nearbyint(v);
    // The check comes before the cast: for qint16, "40000" fails instead of wrapping.
    if (v < std::numeric_limits<Int>::min() || v > std::numeric_limits<Int>::max()) return false;
    out = static_cast<Int>(v);
    return true;
}

} // namespace

const soap::Node* present(const soap::Node& parent, const char* name) {
    return value_node(parent, name);
}

int list_count(size_t entries) {
    // Example: 70000 elements give a count of kMaxListEntries.
    return static_cast<int>(std::min<size_t>(entries, kMaxListEntries));
}

bool read_text(const soap::Node& parent, const char* name, QString& field) {
    const soap::Node* n = value_node(parent, name);
    if (!n) return false;
    field = n->value;
    return true;
}

bool read_cleaned_text(const soap::Node& parent, const char* name, QString& field) {
    if (!read_text(parent, name, field)) return false;
    field.replace(QLatin1Char(','), QLatin1Char(';'));
    return true;
}

bool read_i32(const soap::Node& parent, const char* name, qint32& field) {
    const soap::Node* n = value_node(parent, name);
    return n && to_whole(n->value, field);
}

bool read_i16(const soap::Node& parent, const char* name, qint16& field) {
    const soap::Node* n = value_node(parent, name);
    return n && to_whole(n->value, field);
}

bool read_double(const soap::Node& parent, const char* name, double& field) {
    const soap::Node* n = value_node(parent, name);
    return n && to_number(n->value, field);
}

// "true" and "false" match in any case; any other text must be a number, where nonzero means true,
// so "yes" fails.
bool read_bool(const soap::Node& parent, const char* name, bool& field) {
    const soap::Node* n = value_node(parent, name);
    if (!n) return false;
    const QString v = n->value.trimmed().toLower();
    if (v == QLatin1String("true")) {
        field = true;
        return true;
    }
    if (v == QLatin1String("false")) {
        field = false;
        return true;
    }
    double number = 0;
    if (!to_number(v, number)) return false;
    field = number != 0;
    return true;
}

bool read_freq(const soap::Node& parent, const char* name, double& field) {
    const soap::Node* n = value_node(parent, name);
    if (!n) return false;
    // A present element always counts as read, whatever text_to_freq makes of its text.
    field = ModRRSoap::text_to_freq(n->value);
    return true;
}

} // namespace reply_values
