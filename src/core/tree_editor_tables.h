#pragma once
// The per-system tables of the tree-organised family members (the directory
// converters fill them, the tree store clears them per system, the finders
// and printing read them), indexed by system number 0..999.

#include "core/reference_tables.h"

#include <QString>
#include <array>
#include <unordered_map>

constexpr int kTreeSystems = 1000;     // system numbers 0..999
constexpr int kSystemTableFields = 26; // fields 0..25
constexpr int kGroupTableFields = 6;   // fields 0..5
constexpr int kTreeLists = 1000;       // list numbers 0..999
constexpr int kTreeListFields = 12;    // fields 0..11

// [field, system]: field 0 "1" while the number is in use, 1 the name, 2 the
// quick key, 10 the system type code.
inline Table2<QString, kSystemTableFields, kTreeSystems> g_system_table{};

// Per system: the file its data was loaded from (the systems-organised
// layout's printed header names it).
inline std::array<QString, kTreeSystems> g_system_file_names{};

// [field 0..5, group, system] of group records. Kept sparse: a system may hold
// up to a thousand groups, and few systems hold any.
class GroupTable {
public:
    // "" for an entry never set or out of range.
    QString value(int field, int group, int system) const;
    // Ignored out of range (field 0..5, group and system 0..999).
    void set(int field, int group, int system, const QString& text);
    // Empties fields 0..5 of every group of the system.
    void clear_system(int system);
    void clear() { rows_.clear(); }

private:
    std::unordered_map<int, std::array<QString, kGroupTableFields>> rows_;
};
inline GroupTable g_group_table;

// [field 0..11, list]: the lists that hold systems (field 23 of a system's
// record names its list).
inline Table2<QString, kTreeListFields, kTreeLists> g_tree_list_table{};

// Per system: "1" keeps the children of its node in their order when a tree
// is sorted.
inline std::array<QString, kTreeSystems> g_system_keep_order{};

// Group controls loaded on the tree-based editor's window.
inline int g_group_controls_loaded = 0;
