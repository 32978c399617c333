#pragma once
// The directory converters of the family's other model codes hand themselves
// to the import window's table (g_import_converters) here. A call, not a
// static initialiser: a static library drops an object file nothing refers to.

namespace directory_converters {

// Fills every member of g_import_converters that the converters provide.
void register_converters();

// The groups, each in its own file: the tree-based editors (245, 396) and
// the DMR one-frequency systems; the model-0 and 96/160/300 trunk imports;
// the bank-array and temp-file models (83, 95, 250, 433, 230, 330, 996).
void register_tree_converters();
void register_trunk_converters();
void register_bank_converters();

} // namespace directory_converters
