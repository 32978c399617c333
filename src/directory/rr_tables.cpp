/*
 * Fills the fixed lookup tables that turn the directory's numeric ids into display text:
 * trunk-system type names, US state rows and mode names. It also builds the state choice list from
 * the state rows. Each table is indexed or ordered exactly as the directory numbers or lists it,
 * so the windows can index a table directly with a value taken from a reply. fill_state_combo
 * calls fill_states itself, so the combo can be filled before or after the other tables.
 */
#include "directory/rr_tables.h"

#include <QComboBox>

namespace radioref {

void fill_trs_type_names() {
    // Every slot is emptied first, so ids with no row here (13 to 89) read as "" rather than
    // keeping text from an earlier fill.
    g_trs_type_names.fill(QString());
    // Pairs of type id and name; the id is the array index, so the largest id (91) must stay below
    // the array size of 92.
    const std::pair<int, const char*> names[] = {
        {0, "Motorola"},   {1, "Motorola"},    {2, "Edacs"},   {3, "LTR"},        {4, "MPT-1327"},
        {5, "TETRA"},      {6, "Midland CMS"}, {7, "OpenSky"}, {8, "Project 25"}, {9, "iDEN"},
        {10, "SmarTrunk"}, {11, "NXDN"},       {12, "DMR"},    {90, "Other"},     {91, "Unknown"}};
    // Example: id 8 writes "Project 25" into slot 8. Ids 0 and 1 both give "Motorola".
    for (const auto& [id, name] : names)
        g_trs_type_names[static_cast<size_t>(id)] = QString::fromLatin1(name);
    // Only emptied here; the flavour names are written elsewhere from a directory reply.
    g_trs_flavor_names.fill(QString());
}

} // namespace radioref

namespace tabel_rr {

// Rebuilds all 53 state rows from the table below, so repeated calls give the same result.
void fill_states() {
    struct Row {
        const char* name;
        int id;
        const char* code;
    };
    // The row order is the display order in the state combo, which follows the name and not the
    // id. Puerto Rico (id 57) and Virgin Islands (id 181) therefore sit among the other states in
    // name order.
    static constexpr Row rows[53] = {{"Alabama", 1, "AL"},
                                     {"Alaska", 2, "AK"},
                                     {"Arizona", 4, "AZ"},
                                     {"Arkansas", 5, "AR"},
                                     {"California", 6, "CA"},
                                     {"Colorado", 8, "CO"},
                                     {"Connecticut", 9, "CT"},
                                     {"Delaware", 10, "DE"},
                                     {"District of Columbia", 11, "DC"},
                                     {"Florida", 12, "FL"},
                                     {"Georgia", 13, "GA"},
                                     {"Hawaii", 15, "HI"},
                                     {"Idaho", 16, "ID"},
                                     {"Illinois", 17, "IL"},
                                     {"Indiana", 18, "IN"},
                                     {"Iowa", 19, "IA"},
                                     {"Kansas", 20, "KS"},
                                     {"Kentucky", 21, "KY"},
                                     {"Louisiana", 22, "LA"},
                                     {"Maine", 23, "ME"},
                                     {"Maryland", 24, "MD"},
                                     {"Massachusetts", 25, "MA"},
                                     {"Michigan", 26, "MI"},
                                     {"Minnesota", 27, "MN"},
                                     {"Mississippi", 28, "MS"},
                                     {"Missouri", 29, "MO"},
                                     {"Montana", 30, "MT"},
                                     {"Nebraska", 31, "NE"},
                                     {"Nevada", 32, "NV"},
                                     {"New Hampshire", 33, "NH"},
                                     {"New Jersey", 34, "NJ"},
                                     {"New Mexico", 35, "NM"},
                                     {"New York", 36, "NY"},
                                     {"North Carolina", 37, "NC"},
                                     {"North Dakota", 38, "ND"},
                                     {"Ohio", 39, "OH"},
                                     {"Oklahoma", 40, "OK"},
                                     {"Oregon", 41, "OR"},
                                     {"Pennsylvania", 42, "PA"},
                                     {"Puerto Rico", 57, "PR"},
                                     {"Rhode Island", 44, "RI"},
                                     {"South Carolina", 45, "SC"},
                                     {"South Dakota", 46, "SD"},
                                     {"Tennessee", 47, "TN"},
                                     {"Texas", 48, "TX"},
                                     {"Utah", 49, "UT"},
                                     {"Vermont", 50, "VT"},
                                     {"Virgin Islands", 181, "VI"},
                                     {"Virginia", 51, "VA"},
                                     {"Washington", 53, "WA"},
                                     {"West Virginia", 54, "WV"},
                                     {"Wisconsin", 55, "WI"},
                                     {"Wyoming", 56, "WY"}};
    // The loop count must match both the table size and g_us_states. The id is kept as decimal
    // text, e.g. Alaska gives {"Alaska", "2", "AK"}.
    for (size_t i = 0; i < 53; ++i)
        g_us_states[i] = {QString::fromLatin1(rows[i].name), QString::number(rows[i].id),
                          QString::fromLatin1(rows[i].code)};
}

void fill_mode_names() {
    // The position is the mode id, so positions 0, 5, 6 and 7 hold "" and a lookup by id 2 gives
    // "P25". Ids above 10 have no slot.
    g_directory_mode_names = {QString(),
                              QStringLiteral("FM"),
                              QStringLiteral("P25"),
                              QStringLiteral("AM"),
                              QStringLiteral("FMN"),
                              QString(),
                              QString(),
                              QString(),
                              QStringLiteral("D-STAR"),
                              QStringLiteral("USB"),
                              QStringLiteral("LSB")};
}

// A null combo is ignored and nothing is filled.
void fill_state_combo(QComboBox* combo) {
    if (!combo) return;
    // Clearing first keeps repeated calls from adding the entries twice.
    combo->clear();
    // Refills the state rows, so this works even if fill_states was never called.
    fill_states();
    // The prompt carries item data 0, which no state row uses.
    combo->addItem(QStringLiteral(">> Select State <<"), 0);
    // Label is code then name, e.g. "AL / Alabama", with the numeric id as item data (1).
    // row[1].toInt() reads back the text written by fill_states.
    for (const auto& row : g_us_states)
        combo->addItem(row[2] + QStringLiteral(" / ") + row[0], row[1].toInt());
    // Regions outside the state table follow the states. Several of them share one label and
    // differ only in their item data id.
    const std::pair<const char*, int> others[] = {{"UK - Engeland", 601}, {"UK - Engeland", 602},
                                                  {"UK - Engeland", 603}, {"UK - Engeland", 604},
                                                  {"UK - Engeland", 605}, {"NL - Countrywide", 223},
                                                  {"UK - Ireland", 622}};
    for (const auto& [name, id] : others)
        combo->addItem(QString::fromLatin1(name), id);
    // Enabled only after all entries are in place.
    combo->setEnabled(true);
}

} // namespace tabel_rr
