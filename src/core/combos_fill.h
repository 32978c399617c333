#pragma once
// Filling a combo box from a named choice list.

#include <QString>

class QComboBox;

namespace combos {

// Clears `combo` and fills it with the head items of `head_code` and the items
// of the list `list_name`. A preselect of 100 or more selects the item at
// position preselect - 100 (head items counted); anything else, or a position
// past the end, leaves nothing selected. `prefix` goes before every number of
// the prefix ranges. A non-zero `hide` keeps the combo hidden while it fills
// and shows it afterwards.
void fill_choice_list(QComboBox* combo, const QString& list_name, int head_code, int preselect,
                      const QString& prefix, int hide);

} // namespace combos
