// The choice lists of the family's other model codes. Not yet carried over:
// until they are, those names give no list, which the in-place editor reads
// as "edit the column as text".

#include "core/choice_lists.h"

namespace choice_lists {

ChoiceItems other_model_variant(const QString& /*name*/, const QString& /*prefix*/) {
    return {};
}

std::optional<ChoiceItems> choice_lists_other_models(const QString& /*name*/, int /*head_code*/,
                                                     const QString& /*prefix*/) {
    return std::nullopt;
}

} // namespace choice_lists
