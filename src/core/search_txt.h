#pragma once
// The search-range list "SEARCH.TXT" of the data folder, and the band-plan
// file probe.

#include <QString>
#include <array>

// The search ranges, indexed [field][row]: rows 1 to 250 (row 0 stays
// empty); fields 0 start and 1 stop frequency (fixed digits 8, 5), 2 mode,
// 3 step, 4 name, 5 short name, 6 a seventh field taken unchanged.
inline std::array<std::array<QString, 251>, 7> g_search_file_ranges{};

namespace algmeen {

// Clears g_search_file_ranges and fills it from g_data_folder's
// "SEARCH.TXT" (the name's case does not matter): three header lines, then
// one comma-separated range a line. Empty lines are passed over; ranges
// after the 250th are dropped. A missing or unreadable file, or one with no
// line after the headers, leaves the table empty.
void load_search_txt();

// Opens the data folder's "bandplan.dat" for reading and closes it again.
void probe_bandplan_file();

// The file of that name in the folder, found whatever the case of its
// name; the exact path when there is none.
QString find_file_any_case(const QString& folder, const QString& name);

} // namespace algmeen
