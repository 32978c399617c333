/*
 * Reads and writes the two kept lists of one settings section through basRegistry, each stored as
 * a single comma-joined value. When loading, any changed entry that is not also unread is dropped.
 * Saving writes both lists exactly as given.
 */
#include "receiver/kept_unread.h"

#include "core/bas_registry.h"

namespace kept_unread {

namespace {
const char* const kUnreadName = "not_read";
const char* const kChangedName = "changed_since_read";

// Splitting skips empty parts, so a missing value (default empty) gives an empty list, and
// "OL05,,EP4" gives two entries.
QStringList load_list(const char* name, const QString& section) {
    return basRegistry::get_setting(QString::fromLatin1(name), QString(), section)
        .split(QLatin1Char(','), Qt::SkipEmptyParts);
}
} // namespace

Entries load(const QString& section) {
    Entries entries{load_list(kUnreadName, section), load_list(kChangedName, section)};
    // Only an entry not read can have been changed since its read.
    entries.changed.removeIf(
        [&entries](const QString& command) { return !entries.unread.contains(command); });
    return entries;
}

void save(const QString& section, const Entries& entries) {
    basRegistry::save_setting(QString::fromLatin1(kUnreadName),
                              entries.unread.join(QLatin1Char(',')), section);
    basRegistry::save_setting(QString::fromLatin1(kChangedName),
                              entries.changed.join(QLatin1Char(',')), section);
}

} // namespace kept_unread
