#pragma once
// The service channels of the US search-range editor (marine, CB and
// FRS/GMRS/MURS) and the option digit each channel keeps in the search
// settings. The digit strings hold no frequencies: a channel's place in these
// tables is what its digit means.

#include <QString>

#include <vector>

namespace search_channels {

// A row of a service grid: the label of column 0 and the frequency in MHz.
struct Channel {
    QString label;
    QString mhz;
};

// Rows 1..60 of the marine grid (element 0 is row 1): a duplex channel has
// two rows, ship frequency first.
const std::vector<Channel>& marine_channels();
// Rows 1..40 of the CB grid, labelled by row number.
const std::vector<Channel>& cb_channels();
// Rows 1..34 of the FRS/GMRS/MURS grid, labelled by row number.
const std::vector<Channel>& frs_channels();

enum class ServiceGrid { marine, cb, frs };

// The option columns of every service grid.
constexpr int kAttenuatorCol = 2;
constexpr int kDelayCol = 3;
constexpr int kLockOutCol = 4;

// The value an option column adds to a channel's digit on that grid and
// model; 0 for a column that holds no option there (the marine attenuator of
// model 100, which counts lock-out as 1 and has no attenuator).
int option_bit(ServiceGrid grid, int model, int col);

} // namespace search_channels
