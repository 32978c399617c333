#pragma once
// What the status line says after a save that changed what the user sees:
// each kind of change with its own reason, so that no value turns out
// different in the file without the user being told why.

#include "mainwindow/hmf_codec.h"

#include <QString>

namespace save_note {

// "Finished saving; 2 cells were changed to values the receiver takes; 1
// text was saved with "?" for letters the file's code page lacks." for the
// cells the check before saving repaired and the texts the file's form
// changed; "" when the save changed nothing.
QString changes(int repaired, const hmf::TextChanges& texts);

} // namespace save_note
