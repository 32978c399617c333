#pragma once
// Keeps the trunk band plans, the model-0 T-tables and system flags and the
// trunk imports' state as a test found them, and gives them back.

#include "core/reference_tables.h"
#include "directory_converters/trunk_import_state.h"

namespace trunk_tests {

class TrunkTablesGuard {
public:
    TrunkTablesGuard()
        : bandplan_(g_bank_bandplan), site_freqs_(trunk_import::g_system_site_freqs),
          flags_(trunk_import::g_trunk_system_flags), limit_(trunk_import::g_grid_row_limit),
          state_(trunk_import::state()) {}
    ~TrunkTablesGuard() {
        g_bank_bandplan = bandplan_;
        trunk_import::g_system_site_freqs = site_freqs_;
        trunk_import::g_trunk_system_flags = flags_;
        trunk_import::g_grid_row_limit = limit_;
        trunk_import::state() = state_;
    }
    TrunkTablesGuard(const TrunkTablesGuard&) = delete;
    TrunkTablesGuard& operator=(const TrunkTablesGuard&) = delete;

private:
    decltype(g_bank_bandplan) bandplan_;
    decltype(trunk_import::g_system_site_freqs) site_freqs_;
    decltype(trunk_import::g_trunk_system_flags) flags_;
    int limit_;
    trunk_import::State state_;
};

} // namespace trunk_tests
