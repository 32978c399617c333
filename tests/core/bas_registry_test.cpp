/*
 * Tests basRegistry's settings layer on the platform registry. save_setting stores a value with a
 * trailing marker under a key built from g_product_name, with each section as a subkey, and
 * get_setting drops the last character of what it reads or of its default; write_value picks a
 * DWORD or a text. Other tests cover deleting on missing keys and how algmeen::load_default_data
 * reads its index ranges. The fixture gives each test its own product name, and so its own key,
 * and puts the global name back afterwards.
 */
#include "core/bas_registry.h"

#include "core/default_data.h"
#include "core/model_state.h"
#include "platform/registry.h"

#include <gtest/gtest.h>

using basRegistry::HKEY_CURRENT_USER;

namespace {

// Each test has a product key of its own, so tests never see each other's
// values, nor those of an earlier run of the same test in this process.
class BasRegistry : public ::testing::Test {
protected:
    void SetUp() override {
        // The counter keeps names apart when a test runs again in one process, since the registry
        // keeps its keys between runs.
        static int runs = 0;
        saved_product_ = g_product_name;
        g_product_name = QStringLiteral("Velk Test ") +
                         ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                         QLatin1Char(' ') + QString::number(++runs);
        // key_ must be the path the basRegistry functions build from g_product_name, as the tests
        // write through one and read through the other.
        key_ = QStringLiteral("Software\\Tarvik\\") + g_product_name;
    }
    void TearDown() override { g_product_name = saved_product_; }

    // A value put there by another program, bypassing the marker.
    void write_raw(const QString& name, int type, const QVariant& data,
                   const QString& section = QString()) {
        // An empty section means the product key itself, as with save_setting.
        const QString path = section.isEmpty() ? key_ : key_ + "\\" + section;
        ASSERT_TRUE(platform::reg_set_value(HKEY_CURRENT_USER, path, name, type, data));
    }

    QString key_;

private:
    QString saved_product_;
};

} // namespace

TEST_F(BasRegistry, ReadsFollowTheMarkerRule) {
    write_raw("dword", platform::REG_DWORD, 1234);
    write_raw("binary", platform::REG_BINARY, QByteArray("\x31\x32\x00", 3));
    write_raw("multi", platform::REG_MULTI_SZ, QByteArray("12\0\0", 4));
    write_raw("plain", platform::REG_SZ, QStringLiteral("abc"));
    write_raw("empty", platform::REG_SZ, QString());
    // Stored with the marker: "" becomes "x" and "  ab  " becomes "ab  x", as the reads below
    // show, so the marker goes on before the leading blanks are trimmed.
    basRegistry::save_setting("saved_empty", "", "");
    basRegistry::save_setting("blanks", "  ab  ", "");

    struct Case {
        const char* name;
        const char* default_value;
        const char* expected;
    } const cases[] = {
        {"missing", "1200x", "1200"}, // the default less its marker
        {"missing", "", ""},          // an empty default stays empty
        {"saved_empty", "1200x", ""}, // stored as "x", not missing
        {"blanks", "0x", "ab  "},     // leading blanks lost, trailing kept
        {"dword", "0x", "123"},       // the last digit goes as if it were the marker
        {"binary", "7x", "7"},        // another type reads as missing
        {"multi", "7x", "7"},         // and a multi-string too
        {"plain", "0x", "ab"},        // written without the marker
        {"empty", "1x", "1"},         // an empty text reads as missing
    };
    // A DWORD of 1234 reads as the text 1234 and loses its last digit; a value of another type or
    // an empty text falls back to the default less its marker.
    for (const Case& c : cases)
        EXPECT_EQ(basRegistry::get_setting(c.name, c.default_value, "").toStdString(), c.expected)
            << c.name << " with default \"" << c.default_value << "\"";

    EXPECT_EQ(basRegistry::read_value(HKEY_CURRENT_USER, key_, "saved_empty"), QVariant("x"));
    EXPECT_EQ(basRegistry::read_value(HKEY_CURRENT_USER, key_, "blanks"), QVariant("ab  x"));
    EXPECT_EQ(basRegistry::read_value(HKEY_CURRENT_USER, key_, "dword"), QVariant(1234));
    // read_value gives an empty text for a binary value as for a missing one, but gives a DWORD
    // back as a number.
    EXPECT_EQ(basRegistry::read_value(HKEY_CURRENT_USER, key_, "binary"), QVariant(""));
    EXPECT_EQ(basRegistry::read_value(HKEY_CURRENT_USER, key_, "missing"), QVariant(""));
}

TEST_F(BasRegistry, SectionsAreSubKeysOfTheProductKey) {
    basRegistry::save_setting("top", "1", "");
    EXPECT_EQ(basRegistry::read_value(HKEY_CURRENT_USER, key_, "top"), QVariant("1x"));

    // The section key appears only with the first save into it.
    EXPECT_FALSE(basRegistry::key_exists(HKEY_CURRENT_USER, key_ + "\\colwidth"));
    basRegistry::save_setting("ccol_width3", "1500", "colwidth");
    EXPECT_TRUE(basRegistry::key_exists(HKEY_CURRENT_USER, key_ + "\\colwidth"));
    EXPECT_EQ(basRegistry::get_setting("ccol_width3", "1200x", "colwidth"), "1500");
    EXPECT_EQ(basRegistry::get_setting("ccol_width3", "1200x", ""), "1200");
    // Values at the product key and in a section don't mix: each lookup sees only its own key.
    EXPECT_EQ(basRegistry::get_setting("top", "0x", "colwidth"), "0");

    basRegistry::save_setting("ccol_width3", "900", "colwidth");
    // Names and sections match without regard to case.
    EXPECT_EQ(basRegistry::get_setting("CCOL_WIDTH3", "1200x", "COLWIDTH"), "900");
}

TEST_F(BasRegistry, WriteValueStoresWholeNumbersAsDwords) {
    // Text that reads as a 32-bit whole number once trimmed is stored as a DWORD; anything else is
    // stored as trimmed text.
    struct Case {
        QVariant written;
        QVariant read;
    } const cases[] = {
        {QVariant("1234"), QVariant(1234)},
        {QVariant(" -12 "), QVariant(-12)},
        {QVariant(7), QVariant(7)},
        {QVariant("12x"), QVariant("12x")},
        {QVariant("  a b  "), QVariant("a b")},
        {QVariant(""), QVariant("")},
        // Kept as text rather than rounded or overflowed into 32 bits.
        {QVariant("1.5"), QVariant("1.5")},
        {QVariant("99999999999"), QVariant("99999999999")},
        {QVariant(2.5), QVariant("2.5")},
        // Only the text before a NUL is read.
        {QVariant(QString::fromUtf8("ab\0cd", 5)), QVariant("ab")},
    };
    for (const Case& c : cases) {
        basRegistry::write_value(HKEY_CURRENT_USER, key_, "v", c.written);
        EXPECT_EQ(basRegistry::read_value(HKEY_CURRENT_USER, key_, "v"), c.read)
            << c.written.toString().toStdString();
    }
}

TEST_F(BasRegistry, DeletingNeedsAnExistingKey) {
    const QString missing = key_ + "\\nowhere";
    // delete_key fails when the parent key is missing or has no such subkey, and delete_value on a
    // missing key creates nothing.
    EXPECT_FALSE(basRegistry::delete_key(HKEY_CURRENT_USER, missing, "sub"));
    basRegistry::delete_value(HKEY_CURRENT_USER, missing, "v");
    EXPECT_FALSE(basRegistry::key_exists(HKEY_CURRENT_USER, missing));
    EXPECT_FALSE(basRegistry::key_exists(HKEY_CURRENT_USER, key_));

    basRegistry::create_key(HKEY_CURRENT_USER, key_ + "\\a\\b");
    basRegistry::save_setting("keep", "1", "a");
    EXPECT_FALSE(basRegistry::delete_key(HKEY_CURRENT_USER, key_, "c"));
    // Only b goes; a and its value keep stay.
    EXPECT_TRUE(basRegistry::delete_key(HKEY_CURRENT_USER, key_ + "\\a", "b"));
    EXPECT_FALSE(basRegistry::key_exists(HKEY_CURRENT_USER, key_ + "\\a\\b"));

    basRegistry::delete_value(HKEY_CURRENT_USER, key_ + "\\a", "keep");
    EXPECT_EQ(basRegistry::get_setting("keep", "0x", "a"), "0");
}

TEST_F(BasRegistry, DefaultDataLoadsItsIndexRanges) {
    // load_default_data reads defdata_on<n> and defdat<n> only for indices in its ranges; in-range
    // indices with no saved value get 0 or "0".
    basRegistry::save_setting("defdata_on3", "1", "defdata");
    basRegistry::save_setting("defdata_on114", "1", "defdata");
    basRegistry::save_setting("defdata_on19", "1", "defdata"); // outside the ranges
    basRegistry::save_setting("defdat5", "FM", "defdata");
    basRegistry::save_setting("defdat8", "AM", "defdata"); // outside the ranges
    const auto saved_on = g_default_data_on;
    const auto saved_text = g_default_data;
    // Sentinels set apart the entries the load never touches, such as 19 and 64, from those it
    // reads.
    g_default_data_on.fill(-9);
    g_default_data.fill("unset");

    algmeen::load_default_data();

    EXPECT_EQ(g_default_data_on[3], 1);
    EXPECT_EQ(g_default_data_on[114], 1);
    EXPECT_EQ(g_default_data_on[0], 0);
    EXPECT_EQ(g_default_data_on[19], -9);
    EXPECT_EQ(g_default_data_on[64], -9);
    EXPECT_EQ(g_default_data[5], "FM");
    EXPECT_EQ(g_default_data[0], "0");
    EXPECT_EQ(g_default_data[55], "0");
    EXPECT_EQ(g_default_data[8], "unset");
    EXPECT_EQ(g_default_data[47], "unset");

    g_default_data_on = saved_on;
    g_default_data = saved_text;
}
