/*
 * Hands the bank-array and temp-file converters of bank_converters to the import window's table
 * g_import_converters. register_converters calls it, and each member is set straight to the
 * bank_converters function of the same name.
 */
#include "directory_converters/register_converters.h"

#include "directory_converters/bank_converters.h"
#include "directory_import/import_converters.h"

namespace directory_converters {

void register_bank_converters() {
    using namespace bank_converters;
    ImportConverters& c = g_import_converters;
    c.build_groupienumbers250 = build_groupienumbers250;
    c.maak_detemp83 = maak_detemp83;
    c.maak_detemp433 = maak_detemp433;
    c.maak_detemp250 = maak_detemp250;
    c.create_site250 = create_site250;
    c.create_data250 = create_data250;
    c.maak_detemp330 = maak_detemp330;
    c.create_data330 = create_data330;
    c.create_site330s = create_site330s;
    c.create_site330 = create_site330;
}

} // namespace directory_converters
