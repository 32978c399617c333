#pragma once
// Operations on the keyed tree store that change whole objects: delete a
// system, the systems of a list, copy a site, a group or a system under new
// numbers, swap neighbouring groups, quick-key name prefixes, site values,
// catch-all talkgroups and group positions. New numbers come from
// treemod::g_n_i; the tree-based editor's window is reached through
// treemod::store_host().

#include "core/reference_tables.h"

#include <QString>

class QTreeWidget;

// Group names and positions [0 name, 1 latitude, 2 longitude][entry 0..5000],
// filled by treemod::build_group_locations.
constexpr int kGroupLocations = 5001;
inline Table2<QString, 3, kGroupLocations> g_group_locations{};

namespace treemod {

// Removes "SYS-sss" and everything under it, empties the system's rows of the
// per-system tables and, under model code 245, deletes its group temp files.
// Unless `quiet`, the editor shows its default view (goto_def(0)). False for a
// system number no key can hold.
bool delete_system(int system, QTreeWidget* tree, int quiet);

// The first system (root order) whose record field 23 is the list; 0 when
// none, for list 0 or an empty tree.
int find_list_system(QTreeWidget* tree, int list);
// Every system of list `from` (0 or more) moves to list `to`.
void move_list_systems(QTreeWidget* tree, int from, int to);
// Deletes every system of the list (quietly) and empties the list's row;
// nothing for list 0. False for a list number outside the table.
bool delete_list(int list, QTreeWidget* tree);

// Copies site `site` of system `from` with its frequencies to a new site of
// system `to`.
void copy_site(QTreeWidget* tree, int from, int to, int site);
// Copies group `group` of system `from` to a new group of system `to`: with
// its channel nodes, or under model code 245 with its group temp file.
void copy_group(QTreeWidget* tree, int from, int to, int group);
// Copies a whole system under a new number (the last root) into the list; a
// system number of 0 or less only beeps.
void copy_system(QTreeWidget* tree, int system, int list);

// Exchanges group `group` of the system with its neighbour (group + 1 when
// `direction` is non-zero, else - 1), the groups' channels and talkgroups
// going with them. Nothing when the neighbour is no group number.
void swap_groups(QTreeWidget* tree, int system, int group, int direction);

// "[S5]", "[T7]", "[D12]" quick-key prefixes before the names of systems,
// sites and groups; and their removal.
void add_name_prefixes(QTreeWidget* tree);
void strip_name_prefixes(QTreeWidget* tree);

// Field 3 of every site of the system becomes its site number (at most 99).
void number_sites(QTreeWidget* tree, int system);
// Field 3 of every trunked system becomes the lowest site value of its sites
// (as numbers); empty when no site has one.
void lowest_site_value(QTreeWidget* tree);

// Gives the first group of every trunked system a catch-all talkgroup.
void add_wildcard_talkgroups(QTreeWidget* tree);

// Fills g_group_locations with every group that has a position.
void build_group_locations(QTreeWidget* tree);

} // namespace treemod
