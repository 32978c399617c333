// Filling a combo box from a named choice list.

#include "core/combos_fill.h"

#include "core/choice_lists.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace combos {

void fill_choice_list(QComboBox* combo, const QString& list_name, int head_code, int preselect,
                      const QString& prefix, int hide) {
    if (!combo) return;
    {
        // Clearing and adding items is no choice of the user's: the combo's
        // handlers hear only the preselection below.
        const QSignalBlocker blocker(combo);
        combo->clear();
        if (hide != 0) combo->setVisible(false);
        choice_lists::ChoiceItems items = choice_lists::head_items(head_code);
        if (auto list = choice_lists::lookup(list_name, head_code, prefix))
            items.insert(items.end(), list->begin(), list->end());
        for (const choice_lists::ChoiceItem& item : items)
            combo->addItem(item.text, item.data);
        // A freshly filled combo shows nothing until something is chosen.
        combo->setCurrentIndex(-1);
    }
    if (preselect >= 100 && preselect - 100 < combo->count())
        combo->setCurrentIndex(preselect - 100);
    if (hide != 0) combo->setVisible(true);
}

} // namespace combos
