#pragma once
// The directory's tone and code texts ("67.0 PL", "023 DPL") by their place
// in the directory's own lists.

#include <QString>

namespace ModRRSoap {

// "CSQ" 0, "67.0 PL" .. "254.1 PL" 1..51, any other text 0.
int ctcss_index(const QString& tone);
// "CSQ" 0, "23 DPL" .. "754 DPL" 1..104 (274 between 244 and 245), other 0.
int dcs_index(const QString& code);

} // namespace ModRRSoap
