// Pre-save repairs of the columns that only the family's other model codes
// have (trunking, talkgroup, alert, LED, search, tone-squelch and position
// columns, and the step and squelch columns of single models).

#include "grid/presave_validation.h"

namespace gridedit {

// Not written yet: until these rules exist such columns are saved as they
// stand. Model 101's grids have none of these captions.
ColumnRule validate_other_model_column(const ValidationPass& /*pass*/, int /*col*/,
                                       const QString& /*caption*/) {
    return ColumnRule::none;
}

} // namespace gridedit
