/*
 * Gives the values a cell may take under model 101 by turning its column caption into a
 * choice-list name and collecting that list's item texts. "IF Bandwidth" is the one column whose
 * list depends on the row: the row's Mode cell picks the list through if_bandwidth_list.
 */
#include "grid/column_choices.h"

#include "core/choice_lists.h"
#include "core/model_state.h"
#include "grid/grid_primitives.h"
#include "platform/flex_grid.h"

namespace gridedit {

QString if_bandwidth_list(const QString& mode) {
    static const QStringList digital = {"DMR",  "dPMR", "D-CR",     "P-25",    "YAES",
                                        "ALIN", "DSTR", "TETRA-DM", "TETRA-TC"};
    if (mode == QLatin1String("AM")) return QStringLiteral("IF_0");
    if (mode == QLatin1String("SAL") || mode == QLatin1String("SAH")) return QStringLiteral("IF_2");
    if (mode == QLatin1String("USB") || mode == QLatin1String("LSB")) return QStringLiteral("IF_3");
    if (mode == QLatin1String("CW")) return QStringLiteral("IF_4");
    if (digital.contains(mode)) return QStringLiteral("IF_5");
    // Any other mode falls back to IF_1, including the empty mode used when the grid has no Mode
    // column.
    return QStringLiteral("IF_1");
}

std::optional<QStringList> offered_values(FlexGrid* grid, int row, int col) {
    // Returning nullopt for a null grid or another model code leaves those cells unrestricted.
    if (!grid || g_model_code != 101) return std::nullopt;
    QString name = grid->TextMatrix(0, col);
    if (name == QLatin1String("IF Bandwidth")) {
        const int mode_col = g_get_colnum(grid, QStringLiteral("Mode"));
        // Only a column index above 0 is read, since column 0 is not a data column.
        name = if_bandwidth_list(mode_col > 0 ? grid->TextMatrix(row, mode_col) : QString());
    }
    const auto items = choice_lists::lookup(name, 0, QString());
    // A caption with no list behind it is a column edited as text.
    if (!items) return std::nullopt;
    QStringList values;
    for (const choice_lists::ChoiceItem& item : *items)
        values << item.text;
    return values;
}

} // namespace gridedit
