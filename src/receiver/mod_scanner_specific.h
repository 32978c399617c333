#pragma once
// What is particular to the DV1 receivers: the model set-up that fills the
// shared model state and the column sets. The tables, the mode-code
// conversion and the sibling models' hooks are in core/dv1_tables.h, where
// the core and the grid engine read them.

#include "core/dv1_tables.h"

namespace mod_scanner_specific {

void setup_dv1();
void define_columns_dv1();

} // namespace mod_scanner_specific
