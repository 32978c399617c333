#pragma once
// The settings store: string values under the current user's key
// "Software\Tarvik\<product>[\section]", each stored with the marker "x".

#include <QString>
#include <QVariant>

namespace basRegistry {

// Root keys of the store (only the current user's hive is kept).
constexpr int HKEY_CURRENT_USER = static_cast<int>(0x80000001u);

// Reads one setting; `default_value` is in stored form ("1x", "1200x", or "").
QString get_setting(const QString& name, const QString& default_value, const QString& section);
// Writes one setting (trimmed, with the marker appended).
void save_setting(const QString& name, const QString& value, const QString& section);

// The raw layer. read_value gives a QString (REG_SZ), an int (REG_DWORD) or ""
// for a missing value or another type.
QVariant read_value(int root, const QString& path, const QString& name);
void write_value(int root, const QString& path, const QString& name, const QVariant& value);
void create_key(int root, const QString& path);
bool key_exists(int root, const QString& path);
void delete_value(int root, const QString& path, const QString& name);
bool delete_key(int root, const QString& path, const QString& sub_key);

} // namespace basRegistry
