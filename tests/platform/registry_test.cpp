/*
 * Checks the registry store, a SQLite file in the user's config folder that keeps typed values
 * under key paths matched without case, with a separate tree for each root. Tests write with
 * reg_set_value, read back through the query helpers, and check the rules for making and deleting
 * keys. RawDb, a direct SQLite connection, holds a write lock and checks the file's integrity.
 * Other tests point XDG_CONFIG_HOME at an unusable place, or start a child copy of this test
 * program to show that values persist across processes. The store is shared by all tests in one
 * process, so tests remove or overwrite what earlier runs left.
 */
#include "platform/registry.h"

#include "support/test_app.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>

namespace {

using namespace platform;

// The roots are taken as int, and the cast turns these unsigned values, whose top bit is set, into
// negative ints.
constexpr int hkcu = static_cast<int>(0x80000001u);
constexpr int hklm = static_cast<int>(0x80000002u);

// Returns an invalid QVariant when there is no value, so callers can test isValid().
QVariant query(const QString& path, const QString& name, int root = hkcu) {
    const auto value = reg_query_value(root, path, name);
    return value ? value->data : QVariant();
}

// REG_NONE marks a missing value, which keeps it apart from any stored type.
int query_type(const QString& path, const QString& name) {
    const auto value = reg_query_value(hkcu, path, name);
    return value ? value->type : REG_NONE;
}

// The test's own connection to the store's file, for what the store does not
// offer: holding a lock, checking the file.
struct RawDb {
    sqlite3* db = nullptr;
    // Opens the same path the store uses, so a lock taken here blocks the store's writers.
    RawDb() { sqlite3_open(registry_file().toUtf8().constData(), &db); }
    ~RawDb() { sqlite3_close(db); }
    // True only when sqlite3_exec returns SQLITE_OK, which is 0.
    bool exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == 0; }
    QString integrity() {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr);
        QString result;
        if (sqlite3_step(stmt) == SQLITE_ROW)
            result = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
        sqlite3_finalize(stmt);
        return result;
    }
};

} // namespace

TEST(Registry, LivesInTheUsersConfigFolder) {
    EXPECT_EQ(registry_file(), testing_support::test_home() + "/.config/Tarvik/registry.sqlite");
}

// Each type keeps its data as given: trailing spaces in text, a negative DWORD, bytes including
// 0x00 and 0xFF, and the multi-string with its embedded and trailing NULs, which reads back as a
// byte array.
TEST(Registry, EachTypeReadsBackAsWritten) {
    const QString key = QStringLiteral("Software\\Types");
    const QByteArray bytes("\x01\x00\xff", 3);
    const QByteArray multi("a\0b\0\0", 5);
    ASSERT_TRUE(reg_set_value(hkcu, key, "text", REG_SZ, QStringLiteral("Grüße  ")));
    ASSERT_TRUE(reg_set_value(hkcu, key, "number", REG_DWORD, -5));
    ASSERT_TRUE(reg_set_value(hkcu, key, "bytes", REG_BINARY, bytes));
    ASSERT_TRUE(reg_set_value(hkcu, key, "multi", REG_MULTI_SZ, multi));

    EXPECT_EQ(query_type(key, "text"), REG_SZ);
    EXPECT_EQ(query(key, "text").toString(), QStringLiteral("Grüße  "));
    EXPECT_EQ(query_type(key, "number"), REG_DWORD);
    EXPECT_EQ(query(key, "number").toInt(), -5);
    EXPECT_EQ(query_type(key, "bytes"), REG_BINARY);
    EXPECT_EQ(query(key, "bytes").toByteArray(), bytes);
    EXPECT_EQ(query_type(key, "multi"), REG_MULTI_SZ);
    EXPECT_EQ(query(key, "multi").toByteArray(), multi);

    // Replacing a value may change its type.
    ASSERT_TRUE(reg_set_value(hkcu, key, "number", REG_SZ, QStringLiteral("five")));
    EXPECT_EQ(query_type(key, "number"), REG_SZ);
    EXPECT_FALSE(reg_query_value(hkcu, key, "absent"));
}

TEST(Registry, NamesCompareWithoutCase) {
    ASSERT_TRUE(reg_set_value(hkcu, "Software\\Tarvik\\Velk DV1\\ColWidth", "Ccol_Width3", REG_SZ,
                              QStringLiteral("1500x")));
    EXPECT_EQ(query("SOFTWARE\\tarvik\\VELK dv1\\colwidth", "CCOL_WIDTH3").toString(), "1500x");
    // Key existence also ignores case and covers parent keys made by the write.
    EXPECT_TRUE(reg_key_exists(hkcu, "software\\TARVIK"));

    // The same name in another case is the same value, not a second one.
    ASSERT_TRUE(reg_set_value(hkcu, "software\\tarvik\\velk dv1\\colwidth", "ccol_width3", REG_SZ,
                              QStringLiteral("1600x")));
    EXPECT_EQ(query("Software\\Tarvik\\Velk DV1\\ColWidth", "Ccol_Width3").toString(), "1600x");

    // Root keys are separate trees.
    EXPECT_FALSE(reg_key_exists(hklm, "Software\\Tarvik"));
    EXPECT_FALSE(query("Software\\Tarvik\\Velk DV1\\ColWidth", "Ccol_Width3", hklm).isValid());
}

// Writes create every missing key on the path, while reads and existence checks create none.
TEST(Registry, KeysAreCreatedOnlyByWrites) {
    const QString key = QStringLiteral("Software\\Made\\On\\Demand");
    // An earlier run of this test in the same process made the keys.
    reg_delete_key(hkcu, QStringLiteral("Software\\Made\\On"), QStringLiteral("Demand"));
    reg_delete_key(hkcu, QStringLiteral("Software\\Made"), QStringLiteral("On"));
    reg_delete_key(hkcu, QStringLiteral("Software"), QStringLiteral("Made"));
    EXPECT_FALSE(reg_query_value(hkcu, key, "x"));
    EXPECT_FALSE(reg_key_exists(hkcu, "Software\\Made"));
    // Both missing levels are made, so the parent On exists as well.
    EXPECT_TRUE(reg_create_key(hkcu, key));
    EXPECT_TRUE(reg_key_exists(hkcu, key));
    EXPECT_TRUE(reg_key_exists(hkcu, "Software\\Made\\On"));
}

TEST(Registry, DeletesValuesAndLeafKeys) {
    const QString key = QStringLiteral("Software\\Del");
    ASSERT_TRUE(reg_set_value(hkcu, key + "\\Leaf", "v", REG_SZ, QStringLiteral("1")));
    ASSERT_TRUE(reg_set_value(hkcu, key + "\\Branch\\Twig", "v", REG_SZ, QStringLiteral("2")));
    ASSERT_TRUE(reg_set_value(hkcu, key, "w", REG_SZ, QStringLiteral("3")));

    // Value names match without case, so "W" removes "w". Deleting it a second time returns false.
    EXPECT_TRUE(reg_delete_value(hkcu, key, "W"));
    EXPECT_FALSE(reg_query_value(hkcu, key, "w"));
    EXPECT_FALSE(reg_delete_value(hkcu, key, "w"));

    // reg_delete_key takes a parent and a sub-key path. It refuses a missing sub-key, an empty
    // name and a key with sub-keys, and it accepts a nested path such as Branch\Twig.
    EXPECT_FALSE(reg_delete_key(hkcu, key, "Missing"));
    EXPECT_FALSE(reg_delete_key(hkcu, key, ""));       // never the key itself
    EXPECT_FALSE(reg_delete_key(hkcu, key, "Branch")); // still has a sub-key
    EXPECT_TRUE(reg_key_exists(hkcu, key + "\\Branch\\Twig"));

    EXPECT_TRUE(reg_delete_key(hkcu, key, "LEAF"));
    EXPECT_FALSE(reg_key_exists(hkcu, key + "\\Leaf"));
    EXPECT_TRUE(reg_delete_key(hkcu, key, "Branch\\Twig"));
    EXPECT_TRUE(reg_delete_key(hkcu, key, "Branch"));
    EXPECT_TRUE(reg_key_exists(hkcu, key));

    // A key made again under the old name starts without the old values.
    ASSERT_TRUE(reg_create_key(hkcu, key + "\\Leaf"));
    EXPECT_FALSE(reg_query_value(hkcu, key + "\\Leaf", "v"));
}

TEST(Registry, ALockedStoreKeepsItsOldState) {
    const QString key = QStringLiteral("Software\\Locked");
    ASSERT_TRUE(reg_set_value(hkcu, key, "v", REG_SZ, QStringLiteral("old")));

    RawDb other;
    ASSERT_TRUE(other.exec("BEGIN IMMEDIATE")); // another process is writing
    // With a busy timeout of 0 the store fails at once instead of waiting for the lock, so these
    // writes return false without delay.
    reg_set_busy_timeout(0);
    EXPECT_FALSE(reg_set_value(hkcu, key, "v", REG_SZ, QStringLiteral("new")));
    EXPECT_FALSE(reg_set_value(hkcu, key + "\\Sub", "v", REG_SZ, QStringLiteral("new")));
    EXPECT_FALSE(reg_create_key(hkcu, "Software\\LockedToo"));
    EXPECT_EQ(query(key, "v").toString(), "old"); // readers are not held up
    ASSERT_TRUE(other.exec("ROLLBACK"));
    // Restores a waiting timeout for the later tests, which share this setting.
    reg_set_busy_timeout(5000);

    // Nothing of the failed writes was kept, not even the key they would create.
    EXPECT_FALSE(reg_key_exists(hkcu, key + "\\Sub"));
    EXPECT_FALSE(reg_key_exists(hkcu, "Software\\LockedToo"));
    EXPECT_TRUE(reg_set_value(hkcu, key, "v", REG_SZ, QStringLiteral("new")));
    EXPECT_EQ(query(key, "v").toString(), "new");
    // The file stays sound after the failed writes.
    EXPECT_EQ(other.integrity(), "ok");
}

// A folder created at the file's path keeps the store from opening. Every call then reports
// failure or absence rather than throwing. After XDG_CONFIG_HOME is restored, writes succeed
// again, so the store reads the variable when called.
TEST(Registry, AnUnusableStoreReadsNothingAndWritesNothing) {
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    const QString config = testing_support::test_home() + "/broken-config";
    QDir().mkpath(config + "/Tarvik/registry.sqlite"); // a folder where the file belongs
    qputenv("XDG_CONFIG_HOME", config.toUtf8());

    EXPECT_FALSE(reg_set_value(hkcu, "Software\\X", "v", REG_SZ, QStringLiteral("1")));
    EXPECT_FALSE(reg_query_value(hkcu, "Software\\X", "v"));
    EXPECT_FALSE(reg_create_key(hkcu, "Software\\X"));
    EXPECT_FALSE(reg_key_exists(hkcu, "Software"));
    EXPECT_FALSE(reg_delete_key(hkcu, "Software", "X"));

    qputenv("XDG_CONFIG_HOME", saved);
    EXPECT_TRUE(reg_set_value(hkcu, "Software\\X", "v", REG_SZ, QStringLiteral("1")));
}

// Persistence: a second run of this test program, pointed at this program's
// configuration folder, must see what this one wrote, and this one what it wrote.
TEST(Registry, WritesReachTheNextProcess) {
    const QString key = QStringLiteral("Software\\Tarvik\\Shared");
    ASSERT_TRUE(reg_set_value(hkcu, key, "from_parent", REG_SZ, QStringLiteral("hello")));

    // The child is this same executable, filtered to the disabled child test. Its config folder is
    // passed in VELK_REGISTRY_CONFIG_HOME so that it opens this process's store.
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The child runs the one test it is named, whichever shard this is.
    env.remove("GTEST_TOTAL_SHARDS");
    env.remove("GTEST_SHARD_INDEX");
    env.insert("VELK_REGISTRY_CONFIG_HOME",
               QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    child.setProcessEnvironment(env);
    // Merging the channels puts the child's whole output into the failure messages.
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_also_run_disabled_tests",
                 "--gtest_filter=RegistryChild.DISABLED_ReadsAndWrites"});
    // Waits up to 60 seconds, and a timeout fails the test.
    ASSERT_TRUE(child.waitForFinished(60000));
    const QString output = QString::fromUtf8(child.readAll());
    ASSERT_EQ(child.exitStatus(), QProcess::NormalExit) << output.toStdString();
    ASSERT_EQ(child.exitCode(), 0) << output.toStdString();
    // A zero exit code is not enough on its own, because a filter that matches no test also exits
    // 0. The output must show one passed test.
    ASSERT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();

    // Only the child wrote this value, so reading it shows the child's write reached this
    // process's file.
    EXPECT_EQ(query(key, "from_child").toInt(), 42);
}

// Run only by the test above, in a process of its own.
TEST(RegistryChild, DISABLED_ReadsAndWrites) {
    // Without the variable the child would use its own default folder, so it sets XDG_CONFIG_HOME
    // from it before touching the store.
    const QByteArray config = qgetenv("VELK_REGISTRY_CONFIG_HOME");
    ASSERT_FALSE(config.isEmpty());
    qputenv("XDG_CONFIG_HOME", config);
    // A lowercase key and an uppercase name show that matching without case also holds across
    // processes.
    const QString key = QStringLiteral("software\\tarvik\\shared");
    EXPECT_EQ(query(key, "FROM_PARENT").toString(), "hello");
    EXPECT_TRUE(reg_set_value(hkcu, key, "from_child", REG_DWORD, 42));
}
