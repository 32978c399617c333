/*
 * Stores group records sparsely, in a hash map keyed by one integer built from group and system.
 * Reads of unset or out-of-range entries give empty text, writes out of range are dropped, and
 * clearing removes every key that belongs to one system.
 */
#include "core/tree_editor_tables.h"

namespace {

bool in_range(int field, int group, int system) {
    return field >= 0 && field < kGroupTableFields && group >= 0 && group < kTreeSystems &&
           system >= 0 && system < kTreeSystems;
}

// Example: group 5 of system 3 gives key 3005. clear_system gets the system back by dividing by
// kTreeSystems.
int row_key(int group, int system) {
    return system * kTreeSystems + group;
}

} // namespace

QString GroupTable::value(int field, int group, int system) const {
    if (!in_range(field, group, system)) return {};
    const auto row = rows_.find(row_key(group, system));
    return row == rows_.end() ? QString() : row->second[static_cast<std::size_t>(field)];
}

void GroupTable::set(int field, int group, int system, const QString& text) {
    if (!in_range(field, group, system)) return;
    rows_[row_key(group, system)][static_cast<std::size_t>(field)] = text;
}

void GroupTable::clear_system(int system) {
    // erase returns the next iterator, so the loop advances without using an erased one.
    for (auto row = rows_.begin(); row != rows_.end();)
        row = row->first / kTreeSystems == system ? rows_.erase(row) : std::next(row);
}
