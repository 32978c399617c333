#pragma once
// The per-user registry: a hierarchical store of keys holding named, typed
// values. Key paths use "\" between their parts ("Software\Tarvik\Velk DV1");
// key and value names compare case-insensitively and keep the case they were
// created with.
//
// The whole store is one SQLite database, <generic config folder>/Tarvik/registry.sqlite
// (~/.config/Tarvik/registry.sqlite). It is a per-user hive shared by every
// program of the company, not one program's own settings, which is why it sits
// in the generic folder under the company's name and not in an application
// folder. Every change is one transaction, so a crash leaves either the old
// or the new state, and a write is visible to the next process that opens the
// store.
//
// Nothing here throws or reports: an operation that fails (store unreadable,
// locked, disk full) answers "not found" / false and leaves the store as it was.

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <optional>

namespace platform {

// Value type codes, as the registry numbers them.
constexpr int REG_NONE = 0;
constexpr int REG_SZ = 1;
constexpr int REG_BINARY = 3;
constexpr int REG_DWORD = 4;
constexpr int REG_MULTI_SZ = 7;

struct RegistryValue {
    int type = REG_NONE;
    // REG_SZ: QString; REG_DWORD: qint32; any other type: QByteArray.
    QVariant data;
};

// The database file behind the store.
QString registry_file();

bool reg_key_exists(int root, const QString& path);
// Creates every missing part of the path; true when the key exists afterwards.
bool reg_create_key(int root, const QString& path);

std::optional<RegistryValue> reg_query_value(int root, const QString& path, const QString& name);
// Creates the key path when missing and writes the value, in one transaction.
// `data` is taken as text for REG_SZ, as a 32-bit integer for REG_DWORD and as
// bytes for any other type.
bool reg_set_value(int root, const QString& path, const QString& name, int type,
                   const QVariant& data);
bool reg_delete_value(int root, const QString& path, const QString& name);
// Deletes the sub-key (a path relative to `path`) with its values. As with the
// registry, a key that still has sub-keys of its own is not deleted.
bool reg_delete_key(int root, const QString& path, const QString& sub_key);

// How long an operation waits for another process's lock before it gives up
// (default 5000 ms). Tests set 0 to see a locked store fail at once.
void reg_set_busy_timeout(int ms);

} // namespace platform
