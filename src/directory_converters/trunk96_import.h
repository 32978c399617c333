#pragma once
// The trunk import of model codes 96, 160 and 300: the ticked system goes
// into the bank chosen in the import window's bank list; its site frequencies
// into the bank's channel grid, its settings into the bank's trunk panel, its
// band plan into the bank's band-plan rows and its talkgroups into the bank's
// talkgroup grid.

class FrmImportRR;

namespace trunk96_import {

// The ticked site frequencies into convgrid(bank).
void create_site96(FrmImportRR& window);
// The panel, band plan, talkgroups and bank name; then what did not fit.
void create_data96(FrmImportRR& window);

} // namespace trunk96_import
