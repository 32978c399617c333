#pragma once
// Quick-key tallies of the tree-organised editors' store trees, and two table
// resets. The tallies fill g_quick_key_counts (0..99) and record each system's
// name and quick key in g_system_table.

#include <QString>
#include <array>

class QTreeWidget;

// Systems or sites using each quick key 0..99, as the number's text; "" (never
// tallied) counts as 0. The directory import's free quick-key search reads
// it, so there is this one definition of it.
inline std::array<QString, 100> g_quick_key_counts{};

namespace algmeen {

// Why a tally wrote nothing: the node whose quick key or system number does
// not fit the tables; empty when the tally went through.
struct TallyError {
    QString key;
    QString quick_key;
    explicit operator bool() const { return !key.isEmpty(); }
};

// Counts the quick keys (record field 13) of the "SYS-" nodes and records
// each system's name (field 4) and quick key. A quick key outside 0..99, or a
// system number outside the table, is reported and nothing is written.
TallyError tally_quick_keys(QTreeWidget* tree);
// The same for conventional systems (name field 2, quick key field 3), and
// counts the quick keys (field 3) of the sites of trunked systems.
TallyError tally_quick_keys_sites(QTreeWidget* tree);

// Empties every entry of g_conv_group_table.
void clear_conv_group_table();
// Empties the module's auxiliary 5 x 41 table.
void clear_aux_table();

} // namespace algmeen
