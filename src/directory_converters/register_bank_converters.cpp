#include "directory_converters/register_converters.h"

#include "directory_import/import_converters.h"

namespace directory_converters {

void register_bank_converters() {}

} // namespace directory_converters
