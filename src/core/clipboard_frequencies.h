#pragma once
// Takes over a list of frequencies copied from elsewhere: the frequencies
// found in the clipboard's text, normalised for the current model, go into a
// list box.

class QListWidget;

namespace algmeen {

// Empties the list box and fills it with every distinct frequency above 25
// MHz found in the clipboard's text (parts holding a "." between blanks),
// leaving out values that equal a CTCSS tone.
void paste_frequencies(QListWidget* list);

} // namespace algmeen
