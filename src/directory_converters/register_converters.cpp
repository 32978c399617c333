/*
 * Fills g_import_converters by running the tree, trunk and bank registrations in turn.
 */
#include "directory_converters/register_converters.h"

namespace directory_converters {

void register_converters() {
    register_tree_converters();
    register_trunk_converters();
    register_bank_converters();
}

} // namespace directory_converters
