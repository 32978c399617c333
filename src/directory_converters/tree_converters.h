#pragma once
// The converters of the tree-based editors (model codes 245 and 396): the
// Import command of the import window hands them the ticked directory data,
// and they write systems, sites, departments, talkgroups and frequencies
// into the editor's store tree (and, for model 245, the channels of each
// department into its group temp file). register_tree_converters hands them
// to the window.

#include <QString>

class FrmImportRR;

namespace tree_converters {

// A trunked system: the system with its talkgroups, then each ticked site.
// one_frequency_dmr -1 makes the system a DMR one-frequency system.
void create_data245(FrmImportRR& w, int& one_frequency_dmr);
void create_site245(FrmImportRR& w, int site, const QString& name, bool rebanded, bool splinter);
void create_data396(FrmImportRR& w);
void create_site396(FrmImportRR& w, int site, const QString& name, bool rebanded, bool splinter);

// The ticked conventional frequencies as one new conventional system.
void maak_detemp245(FrmImportRR& w);
void maak_detemp396(FrmImportRR& w);

// "Add DMR One Freq": every ticked row of the DMR list becomes a trunked
// system of one site and one frequency (rows of one group number >= 1 one
// system with their talkgroups).
void Command20_Click(FrmImportRR& w);
// One DMR row (0-based) with its group number.
void add_dmr1f_sds(FrmImportRR& w, int row, int group);
void add_dmr1f(FrmImportRR& w, int row, int group);

// The end of a tree import: rebuilds the editor's browser tree and tells
// what did not fit.
void finish_import();

} // namespace tree_converters
