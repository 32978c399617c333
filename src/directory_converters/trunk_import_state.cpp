/*
 * Holds the shared import state and small helpers used by the trunk imports. state() returns one
 * function-local State, so every import step reads and changes the same counters and texts. The
 * drop count gathered during a run is reported once through report_dropped.
 */
#include "directory_converters/trunk_import_state.h"

#include "core/fixed_digits.h"
#include "core/model_state.h"
#include "platform/dialogs.h"
#include "platform/numbers.h"

namespace trunk_import {

int grid_row_limit() {
    // A positive override wins over the model's own limit.
    if (g_grid_row_limit > 0) return g_grid_row_limit;
    switch (g_model_code) {
    case 96:
    case 300:
        return 150;
    case 160:
        return 100;
    default:
        return g_channels_per_bank;
    }
}

State& state() {
    static State s;
    return s;
}

void report_dropped(int dropped) {
    // A count of zero or less shows no message.
    if (dropped <= 0) return;
    platform::msgbox(QString::number(dropped) +
                     (dropped == 1
                          ? QStringLiteral(" entry did not fit and was not imported.")
                          : QStringLiteral(" entries did not fit and were not imported.")));
}

QString four_four(const QString& text) {
    return algmeen::format_fixed_digits(text, 8, 5);
}

bool slot_free(const QString& text) {
    // Any text that reads as numeric zero, such as "0.0000", counts as a free slot.
    return platform::val(text) == 0;
}

} // namespace trunk_import
