#pragma once
// Copying a reply's values into the result records: each field by its
// element name, converted to the field's type. A missing or null element, or
// a value that does not convert, leaves the field as it was (false).

#include "directory/soap_message.h"

#include <QString>

namespace reply_values {

bool read_text(const soap::Node& parent, const char* name, QString& field);
// Text with every "," made ";".
bool read_cleaned_text(const soap::Node& parent, const char* name, QString& field);
bool read_i32(const soap::Node& parent, const char* name, qint32& field);
bool read_i16(const soap::Node& parent, const char* name, qint16& field);
bool read_double(const soap::Node& parent, const char* name, double& field);
bool read_bool(const soap::Node& parent, const char* name, bool& field);
// A frequency in MHz through ModRRSoap::text_to_freq.
bool read_freq(const soap::Node& parent, const char* name, double& field);

// The child when it is present and not null.
const soap::Node* present(const soap::Node& parent, const char* name);
// A list's count for `entries` elements: at most the 16-bit limit.
int list_count(size_t entries);

} // namespace reply_values
