#include "platform/registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

#include <sqlite3.h>

#include <mutex>

namespace platform {
namespace {

// Keys form a tree: a root row per root key (parent 0), every other key under
// its parent. `fold` is the case-folded name that lookups compare; `name`
// keeps the case the key was created with. A value's data is stored in the
// SQLite class that fits its type (text, integer, blob), so the file stays
// readable with the sqlite3 tool.
constexpr const char* k_schema = R"sql(
CREATE TABLE IF NOT EXISTS reg_key (
    id     INTEGER PRIMARY KEY,
    parent INTEGER NOT NULL,
    name   TEXT NOT NULL,
    fold   TEXT NOT NULL,
    UNIQUE (parent, fold));
CREATE TABLE IF NOT EXISTS reg_value (
    key_id INTEGER NOT NULL,
    name   TEXT NOT NULL,
    fold   TEXT NOT NULL,
    type   INTEGER NOT NULL,
    data,
    PRIMARY KEY (key_id, fold));
)sql";

class Statement {
public:
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& bind(int i, const QString& text) {
        const QByteArray utf8 = text.toUtf8();
        sqlite3_bind_text(stmt_, i, utf8.constData(), static_cast<int>(utf8.size()),
                          SQLITE_TRANSIENT);
        return *this;
    }
    Statement& bind(int i, qint64 number) {
        sqlite3_bind_int64(stmt_, i, number);
        return *this;
    }
    Statement& bind_blob(int i, const QByteArray& bytes) {
        sqlite3_bind_blob(stmt_, i, bytes.constData(), static_cast<int>(bytes.size()),
                          SQLITE_TRANSIENT);
        return *this;
    }
    // SQLITE_ROW, SQLITE_DONE or an error code (also when preparing failed).
    int step() { return stmt_ ? sqlite3_step(stmt_) : SQLITE_ERROR; }
    bool run() { return step() == SQLITE_DONE; }

    qint64 column_int(int i) const { return sqlite3_column_int64(stmt_, i); }
    QString column_text(int i) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i));
        return QString::fromUtf8(text, sqlite3_column_bytes(stmt_, i));
    }
    QByteArray column_blob(int i) const {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(stmt_, i));
        return QByteArray(bytes, sqlite3_column_bytes(stmt_, i));
    }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

// One connection per process, reopened when the store's file changes (tests
// point the configuration folder elsewhere).
struct Connection {
    std::mutex mutex;
    sqlite3* db = nullptr;
    QString file;
    int busy_ms = 5000;

    ~Connection() { close(); }

    void close() {
        sqlite3_close(db);
        db = nullptr;
        file.clear();
    }

    sqlite3* open() {
        const QString wanted = registry_file();
        if (db && wanted == file) return db;
        close();
        // The store holds the user's directory password among the settings:
        // the folder and the file are the user's alone, whatever the umask,
        // also when an older version left them readable by others. SQLite
        // gives its journal files the database file's permissions.
        const QString folder = QFileInfo(wanted).absolutePath();
        QDir().mkpath(folder);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        {
            QFile store(wanted);
            if (!store.exists() && store.open(QIODevice::WriteOnly)) store.close();
            store.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
            for (const char* side : {"-wal", "-shm", "-journal"})
                if (QFile::exists(wanted + QLatin1String(side)))
                    QFile::setPermissions(wanted + QLatin1String(side),
                                          QFile::ReadOwner | QFile::WriteOwner);
        }
        if (sqlite3_open_v2(wanted.toUtf8().constData(), &db,
                            SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
            close();
            return nullptr;
        }
        sqlite3_busy_timeout(db, busy_ms);
        // Write-ahead logging keeps each commit atomic without syncing the whole
        // file for every setting, and readers never wait for a writer. Should
        // another process hold the file just now, the rollback journal serves.
        bool wal = false;
        {
            Statement mode(db, "PRAGMA journal_mode=WAL");
            wal = mode.step() == SQLITE_ROW && mode.column_text(0) == QLatin1String("wal");
        }
        if (wal) sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
        if (sqlite3_exec(db, k_schema, nullptr, nullptr, nullptr) != SQLITE_OK) {
            close();
            return nullptr;
        }
        file = wanted;
        return db;
    }
};

Connection& connection() {
    static Connection c;
    return c;
}

// Runs `body(db)` in one transaction, committed when it answers true and rolled
// back otherwise. Writers take the write lock up front so that two processes
// never both read a key and then both try to create it.
template <class Body> bool in_transaction(bool write, Body&& body) {
    Connection& c = connection();
    std::lock_guard lock(c.mutex);
    sqlite3* db = c.open();
    if (!db) return false;
    if (sqlite3_exec(db, write ? "BEGIN IMMEDIATE" : "BEGIN", nullptr, nullptr, nullptr) !=
        SQLITE_OK)
        return false;
    if (body(db) && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

QString fold(const QString& name) {
    return name.toCaseFolded();
}

QStringList key_parts(const QString& path) {
    return path.split(u'\\', Qt::SkipEmptyParts);
}

// The id of `name` under `parent`, created when missing and `create` is set;
// -1 when there is none (or on an error).
qint64 child_key(sqlite3* db, qint64 parent, const QString& name, bool create) {
    Statement find(db, "SELECT id FROM reg_key WHERE parent = ?1 AND fold = ?2");
    find.bind(1, parent).bind(2, fold(name));
    if (find.step() == SQLITE_ROW) return find.column_int(0);
    if (!create) return -1;
    Statement insert(db, "INSERT INTO reg_key (parent, name, fold) VALUES (?1, ?2, ?3)");
    insert.bind(1, parent).bind(2, name).bind(3, fold(name));
    return insert.run() ? sqlite3_last_insert_rowid(db) : -1;
}

qint64 find_key_from(sqlite3* db, qint64 start, const QStringList& parts, bool create) {
    qint64 id = start;
    for (const QString& part : parts) {
        id = child_key(db, id, part, create);
        if (id < 0) return -1;
    }
    return id;
}

qint64 find_key(sqlite3* db, int root, const QString& path, bool create) {
    const QString root_name =
        QStringLiteral("#%1").arg(static_cast<quint32>(root), 8, 16, QLatin1Char('0'));
    const qint64 root_id = child_key(db, 0, root_name, create);
    if (root_id < 0) return -1;
    return find_key_from(db, root_id, key_parts(path), create);
}

} // namespace

QString registry_file() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Tarvik/registry.sqlite");
}

void reg_set_busy_timeout(int ms) {
    Connection& c = connection();
    std::lock_guard lock(c.mutex);
    c.busy_ms = ms;
    if (c.db) sqlite3_busy_timeout(c.db, ms);
}

bool reg_key_exists(int root, const QString& path) {
    return in_transaction(false, [&](sqlite3* db) { return find_key(db, root, path, false) >= 0; });
}

bool reg_create_key(int root, const QString& path) {
    return in_transaction(true, [&](sqlite3* db) { return find_key(db, root, path, true) >= 0; });
}

std::optional<RegistryValue> reg_query_value(int root, const QString& path, const QString& name) {
    std::optional<RegistryValue> result;
    in_transaction(false, [&](sqlite3* db) {
        const qint64 key = find_key(db, root, path, false);
        if (key < 0) return false;
        Statement query(db, "SELECT type, data FROM reg_value WHERE key_id = ?1 AND fold = ?2");
        query.bind(1, key).bind(2, fold(name));
        if (query.step() != SQLITE_ROW) return false;
        RegistryValue value;
        value.type = static_cast<int>(query.column_int(0));
        if (value.type == REG_SZ)
            value.data = query.column_text(1);
        else if (value.type == REG_DWORD)
            value.data = static_cast<qint32>(query.column_int(1));
        else
            value.data = query.column_blob(1);
        result = value;
        return true;
    });
    return result;
}

bool reg_set_value(int root, const QString& path, const QString& name, int type,
                   const QVariant& data) {
    return in_transaction(true, [&](sqlite3* db) {
        const qint64 key = find_key(db, root, path, true);
        if (key < 0) return false;
        Statement write(db, "INSERT OR REPLACE INTO reg_value (key_id, name, fold, type, data) "
                            "VALUES (?1, ?2, ?3, ?4, ?5)");
        write.bind(1, key).bind(2, name).bind(3, fold(name)).bind(4, qint64{type});
        if (type == REG_SZ)
            write.bind(5, data.toString());
        else if (type == REG_DWORD)
            write.bind(5, qint64{static_cast<qint32>(data.toLongLong())});
        else
            write.bind_blob(5, data.toByteArray());
        return write.run();
    });
}

bool reg_delete_value(int root, const QString& path, const QString& name) {
    return in_transaction(true, [&](sqlite3* db) {
        const qint64 key = find_key(db, root, path, false);
        if (key < 0) return false;
        Statement erase(db, "DELETE FROM reg_value WHERE key_id = ?1 AND fold = ?2");
        erase.bind(1, key).bind(2, fold(name));
        return erase.run() && sqlite3_changes(db) > 0;
    });
}

bool reg_delete_key(int root, const QString& path, const QString& sub_key) {
    const QStringList parts = key_parts(sub_key);
    if (parts.isEmpty()) return false; // never the key itself
    return in_transaction(true, [&](sqlite3* db) {
        const qint64 key = find_key(db, root, path, false);
        if (key < 0) return false;
        const qint64 target = find_key_from(db, key, parts, false);
        if (target < 0) return false;
        Statement children(db, "SELECT 1 FROM reg_key WHERE parent = ?1 LIMIT 1");
        children.bind(1, target);
        if (children.step() != SQLITE_DONE) return false;
        Statement values(db, "DELETE FROM reg_value WHERE key_id = ?1");
        Statement self(db, "DELETE FROM reg_key WHERE id = ?1");
        return values.bind(1, target).run() && self.bind(1, target).run();
    });
}

} // namespace platform
