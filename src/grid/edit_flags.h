#pragma once
// Marks the document edited: the data-modified flag, and the changed flag of
// the system the system-organised editors have open (when one is).

namespace gridedit {

void mark_data_edited();

} // namespace gridedit
