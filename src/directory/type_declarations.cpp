/*
 * Turns a service description's complex types into text record declarations, from "Type Typ..." to
 * "End Type", and writes them to Types.txt. schema_type_name maps XML schema type names through a
 * fixed table. element_type chooses between that table and the "Typ" naming by the type's first
 * three characters. type_declaration_lines emits an array block, a field block or both for each
 * type, in description order. write_type_declarations applies this to the global folder and the
 * global description.
 */
#include "directory/type_declarations.h"

#include "directory/directory_account.h"
#include "directory/service_description.h"
#include "platform/text_file.h"

#include <algorithm>

namespace ModRRSoap {

QString schema_type_name(const QString& schema_type) {
    static const std::pair<const char*, const char*> kNames[] = {
        {"string", "String"},       {"byte", "Byte"},        {"unsignedByte", "Byte"},
        {"int", "Integer"},         {"short", "Integer"},    {"unsignedShort", "Integer"},
        {"long", "Long"},           {"unsignedInt", "Long"}, {"unsignedLong", "Long"},
        {"int long", "Long"},       {"decimal", "Double"},   {"float", "Double"},
        {"double", "Double"},       {"boolean", "Boolean"},  {"dateTime", "String"},
        {"date", "String"},         {"time", "String"},      {"anyType", "String"},
        {"base64Binary", "String"}, {"hexBinary", "String"}, {"QName", "String"},
        {"anyURI BSTR", "String"}};
    // Exact, case-sensitive, full-text match, scanned in table order: "unsignedInt" gives "Long",
    // while "Int" gives "".
    for (const auto& [name, declared] : kNames)
        if (schema_type == QLatin1String(name)) return QLatin1String(declared);
    return QString();
}

namespace {

// "xsd:int" -> "Integer", "tns:Thing" -> "TypThing", anything else "".
QString element_type(const QString& type) {
    // Assumes a three-letter prefix and one separator: "xsd:double" gives "Double" and "tns:Site"
    // gives "TypSite", but "xs:int" gives "" because its first three characters are "xs:".
    if (type.left(3) == QLatin1String("xsd")) return schema_type_name(type.mid(4));
    if (type.left(3) == QLatin1String("tns")) return QStringLiteral("Typ") + type.mid(4);
    return QString();
}

} // namespace

QStringList type_declaration_lines(const ServiceDescription& description) {
    QStringList lines;
    for (const ComplexType& type : description.complex_types) {
        if (type.is_array) {
            // Removes "[]" and then the first four characters: "tns:Thing[]" becomes "Thing",
            // giving the lines "  Name()  As TypThing" and "  NameCnt As Integer".
            const QString element = QString(type.array_type).remove(QStringLiteral("[]")).mid(4);
            lines << QStringLiteral("Type Typ") + type.name
                  << QStringLiteral("  ") + type.name + QStringLiteral("()  As Typ") + element
                  << QStringLiteral("  ") + type.name + QStringLiteral("Cnt As Integer")
                  << QStringLiteral("End Type") << QString();
        }
        // A type that is both an array and has elements gets both blocks, each headed "Type Typ"
        // plus its name.
        if (type.elements.empty()) continue;
        // Width grows to a name's length plus one only when the name is longer than the current
        // width. For "id" then "name", width goes 0 to 3 to 5, so the first field line reads "  id
        // As Integer".
        qsizetype width = 0;
        for (const ComplexTypeElement& e : type.elements)
            if (e.name.size() > width) width = e.name.size() + 1;
        lines << QStringLiteral("Type Typ") + type.name;
        for (const ComplexTypeElement& e : type.elements)
            lines << QStringLiteral("  ") + e.name.leftJustified(width, QLatin1Char(' ')) +
                         QStringLiteral(" As ") + element_type(e.type);
        lines << QStringLiteral("End Type") << QString();
    }
    return lines;
}

bool write_type_declarations() {
    // False when platform::write_lines cannot write the file under g_rr_data_folder.
    return platform::write_lines(g_rr_data_folder + QStringLiteral("/Types.txt"),
                                 type_declaration_lines(g_service_description));
}

void walk_type_elements(const QString& type_name) {
    // Kept for callers of the developer tools: finding the type reads nothing
    // further, so the walk leaves every table as it was.
    const auto& types = g_service_description.complex_types;
    (void)std::find_if(types.begin(), types.end(),
                       [&](const ComplexType& t) { return t.name == type_name; });
}

} // namespace ModRRSoap
