#pragma once
// The shape of the choice-list tables (model 101's and the other model
// codes'): each entry names its lists and fills their items, given the head
// item's code and the name's prefix.

#include "core/choice_lists.h"

#include <QString>

#include <functional>
#include <vector>

namespace choice_lists {

struct Context {
    int head_code;
    QString prefix;
};

using Fill = std::function<void(ChoiceItems&, const Context&)>;

struct Entry {
    std::vector<QString> names;
    Fill fill;
};

} // namespace choice_lists
