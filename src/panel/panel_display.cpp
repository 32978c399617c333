/*
 * Keeps the marks of the panel's button arrays. Each family has a row of 17 flags in green, of
 * which only the first panel_button_count entries are used. The checks below keep every read and
 * write within that count.
 */
#include "panel/panel_display.h"

int panel_button_count(PanelButtons family) {
    switch (family) {
    case PanelButtons::md_click:
        return 17;
    case PanelButtons::if_clcik:
        return 5;
    case PanelButtons::sq_click:
        return 3;
    case PanelButtons::att_click:
        return 3;
    case PanelButtons::agc_click:
        return 4;
    case PanelButtons::notch_click:
        return 4;
    case PanelButtons::nr_click:
        return 4;
    case PanelButtons::csq_click:
        return 4;
    case PanelButtons::vsq_click:
        return 1;
    case PanelButtons::dc_click:
        return 1;
    case PanelButtons::dsl_click:
        return 4;
    case PanelButtons::tet_click:
        return 5;
    }
    return 0;
}

bool PanelDisplay::is_green(PanelButtons family, int index) const {
    // An index outside the family's count reads as white instead of reaching past the used part of
    // the row.
    if (index < 0 || index >= panel_button_count(family)) return false;
    return green[static_cast<int>(family)][index];
}

void PanelDisplay::selecteer(PanelButtons family, int index) {
    auto& row = green[static_cast<int>(family)];
    row.fill(false);
    // kNoMark (99) is past every count, so it just leaves the whole row white.
    if (index != kNoMark) set_green(family, index, true);
}

void PanelDisplay::set_green(PanelButtons family, int index, bool on) {
    if (index < 0 || index >= panel_button_count(family)) return;
    green[static_cast<int>(family)][index] = on;
}

int PanelDisplay::marked(PanelButtons family) const {
    int found = kNoMark;
    for (int i = 0; i < panel_button_count(family); ++i)
        if (is_green(family, i)) {
            // A second green member gives kNoMark; e.g. sq_click with 0 and 2 green gives 99.
            if (found != kNoMark) return kNoMark;
            found = i;
        }
    return found;
}
