#pragma once
// What the directory client and the search window do to the import window,
// which sets these hooks while it is loaded. Unset, the effect is skipped.

#include <QString>
#include <functional>

struct DirectoryImportHooks {
    // A rejected login empties the user-name and password boxes.
    std::function<void()> clear_login_fields;
    // "Last Update: ..." captions of Label18(index).
    std::function<void(int index, const QString& caption)> set_update_label;
    // Captions of the fleet-map labels Label24(index), 0..7.
    std::function<void(int index, const QString& caption)> set_fleet_label;
};

inline DirectoryImportHooks g_directory_import_hooks;
