#pragma once
// The model catalogue: which member of the product family this program is,
// from the product name of the program's version information, and the
// captions by which every grid finds its role columns.

#include <QString>

namespace model_catalogue {

// The product name this program carries in its version information.
QString executable_product_name();

// Tests only: the product name the next start-ups read in place of the
// program's own, so that a test can run the start-up as another family member
// (the program itself stays Velk DV1). An empty name gives the program's own.
void set_product_name_for_tests(const QString& product_name);

// The model code of a product name; names are compared exactly and
// case-sensitively; a name outside the catalogue gives 300.
int model_code_for(const QString& product_name);

// Sets the column-role captions and g_model_code for the product name (model
// 101 also takes "Pass" as its lock-out column).
void choose_model(const QString& product_name);

} // namespace model_catalogue
