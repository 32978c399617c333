/*
 * Sets g_doc_modified, and for a current system above 0 sets that system's g_sys_modified entry to
 * -1, first growing the vector with zeros when it is too short.
 */
#include "grid/edit_flags.h"

#include "core/document_state.h"
#include "grid/grid_state.h"

namespace gridedit {

void mark_data_edited() {
    g_doc_modified = 1;
    if (g_cur_system > 0) {
        if (g_sys_modified.size() <= size_t(g_cur_system))
            g_sys_modified.resize(size_t(g_cur_system) + 1, 0);
        g_sys_modified[size_t(g_cur_system)] = -1;
    }
}

} // namespace gridedit
