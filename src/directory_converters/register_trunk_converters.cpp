/*
 * Hands the model-0 (500) and 96 trunk imports of model0_import and trunk96_import to
 * g_import_converters.
 */
#include "directory_converters/register_converters.h"

#include "directory_converters/model0_import.h"
#include "directory_converters/trunk96_import.h"
#include "directory_import/import_converters.h"

namespace directory_converters {

void register_trunk_converters() {
    ImportConverters& c = g_import_converters;
    c.count_cc_500 = model0_import::count_cc_500;
    c.create_data500 = [](FrmImportRR& w, bool& rebanded) {
        model0_import::create_data500(w, rebanded);
    };
    // The member's two int references and the string are taken and ignored; create_site500 gets
    // only the window.
    c.create_site500 = [](FrmImportRR& w, int&, int&, const QString&) {
        model0_import::create_site500(w);
    };
    c.maak_detemp500 = model0_import::maak_detemp500;
    c.create_site96 = trunk96_import::create_site96;
    c.create_data96 = trunk96_import::create_data96;
}

} // namespace directory_converters
