#pragma once
// A developer's view of the service description's complex types as record
// declarations, written to "Types.txt" in the directory data folder.

#include <QString>
#include <QStringList>

struct ServiceDescription;

namespace ModRRSoap {

// The declaration type of a schema type name ("int" -> "Integer"); "" for a
// name it does not know.
QString schema_type_name(const QString& schema_type);
// The lines of Types.txt for a description's complex types, in their order.
QStringList type_declaration_lines(const ServiceDescription& description);
// Writes "Types.txt" in g_rr_data_folder from g_service_description; false
// when the file cannot be written.
bool write_type_declarations();
// Walks the elements of the complex type of that name; it has no effect.
void walk_type_elements(const QString& type_name);

} // namespace ModRRSoap
