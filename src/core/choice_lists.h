#pragma once
// The named value lists of every combo box that offers a fixed choice. A list
// is chosen by its name (for the grids' in-place editors, the column caption)
// and, for many names, by the model code; names are compared exactly and
// case-sensitively, and the first entry of the chain that carries a name wins.

#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

namespace choice_lists {

struct ChoiceItem {
    QString text;
    QVariant data; // invalid: the item carries no item data
};
using ChoiceItems = std::vector<ChoiceItem>;

// The items a head code puts in front of every list: bit 0 "None"; 2 an empty
// item; 3 "Search"; 4 "Off"; 6 "0"; 8 "Auto".
ChoiceItems head_items(int head_code);

// The items of the first entry that carries `name` (head items not included),
// or nullopt when no entry carries it. `head_code` is passed because one list
// ("Scanlijst") depends on it; `prefix` goes before every number of the
// prefix ranges.
std::optional<ChoiceItems> lookup(const QString& name, int head_code, const QString& prefix);

// --- the other model codes -----------------------------------------------------
// The lists below belong to the family's other members and are filled in
// choice_lists_other_models.cpp.

// The items an entry of the chain gives under a model code whose variant lives
// with the other models' lists ("Mode", "Step", "SQ Mode", "Offset"). Empty
// when the variant has no items.
ChoiceItems other_model_variant(const QString& name, const QString& prefix);

// The entries no model-101 caller requests; consulted when none of the
// model-101 entries carries the name. nullopt: no entry carries it.
std::optional<ChoiceItems> choice_lists_other_models(const QString& name, int head_code,
                                                     const QString& prefix);

} // namespace choice_lists
