#pragma once
// The directory tools' stored settings (addresses, user, password, window
// choices) removed, as on a fresh install, so that no test's settings reach
// the next one.

#include "core/bas_registry.h"

#include <QString>

namespace testing_support {

inline void forget_directory_settings() {
    basRegistry::delete_key(basRegistry::HKEY_CURRENT_USER,
                            QStringLiteral("Software\\Tarvik\\Quorvane"),
                            QStringLiteral("settings"));
}

} // namespace testing_support
