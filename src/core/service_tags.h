#pragma once
// The directory service's service tags, which it returns only as numbers.

#include <QString>
#include <array>

// Tag names by tag id 1..217 (ids without a name hold empty text).
inline std::array<QString, 218> g_service_tag_names{};
// The tag names in choice-list order, 1..39.
inline std::array<QString, 40> g_service_tag_list{};

namespace tabel_rr {

// Fills both tables anew.
void fill_service_tags();

} // namespace tabel_rr
