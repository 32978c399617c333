#pragma once
// The error the strict conversions throw (a bad hexadecimal character, a field
// number a line does not have, a scrambled code outside 0..255). The lenient
// helpers never throw; callers of the strict ones trap it and decide.

#include <stdexcept>
#include <string>

namespace algmeen {

class conversion_error : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

} // namespace algmeen
