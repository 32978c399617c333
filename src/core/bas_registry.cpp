/*
 * Keeps the program's settings in the current user's registry hive through platform calls.
 * get_setting and save_setting build the key with product_key and go through read_value and
 * write_value: save_setting appends the marker, and get_setting chops one character off whatever
 * it reads. write_value picks the stored type for each value, a REG_DWORD for a bool or a whole
 * number within 32 bits and REG_SZ text after trim_blanks for anything else. The delete helpers
 * first check that the key exists.
 */
#include "core/bas_registry.h"

#include "core/model_state.h"
#include "core/text_helpers.h"
#include "platform/numbers.h"
#include "platform/registry.h"

#include <limits>
#include <optional>

namespace basRegistry {
namespace {

// An empty section gives the product's own key, without a trailing backslash.
QString product_key(const QString& section) {
    QString path = QStringLiteral("Software\\Tarvik\\") + g_product_name;
    if (!section.isEmpty()) path += u'\\' + section;
    return path;
}

// The 32-bit integer a value is stored as, or nothing when it is stored as
// text. Only a whole number within 32 bits becomes an integer: a fraction or a
// larger number stays text, so that it reads back as it was written.
std::optional<qint32> as_dword(const QVariant& value) {
    const int type = value.typeId();
    // True is written as the DWORD -1, all bits set, and false as 0.
    if (type == QMetaType::Bool) return value.toBool() ? -1 : 0;
    if (type == QMetaType::QString || type == QMetaType::QByteArray) {
        const QString text = value.toString();
        if (!platform::is_numeric(text)) return std::nullopt;
        bool ok = false;
        // toInt on the trimmed text refuses "2.5" and "5000000000", which then stay text.
        const int number = text.trimmed().toInt(&ok);
        if (ok) return number;
        return std::nullopt;
    }
    bool ok = false;
    const double number = value.toDouble(&ok);
    // The cast through qint64 tests wholeness: 7.0 passes as 7 and 7.25 is refused. A value that
    // cannot convert at all, such as an invalid QVariant, also stays text.
    if (!ok || number != static_cast<double>(static_cast<qint64>(number)) ||
        number < std::numeric_limits<qint32>::min() || number > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return static_cast<qint32>(number);
}

} // namespace

QString get_setting(const QString& name, const QString& default_value, const QString& section) {
    const QVariant stored = read_value(HKEY_CURRENT_USER, product_key(section), name);
    // A REG_DWORD comes back as an int, so it is turned into decimal text before the marker step.
    QString text =
        stored.typeId() == QMetaType::Int ? QString::number(stored.toInt()) : stored.toString();
    // read_value answers "" for a missing value, so the stored-form default stands in.
    if (text.isEmpty()) text = default_value;
    // The marker is dropped without looking at it, whatever the last character is.
    if (text.isEmpty()) return {};
    text.chop(1);
    return text;
}

void save_setting(const QString& name, const QString& value, const QString& section) {
    write_value(HKEY_CURRENT_USER, product_key(section), name, QVariant(value + u'x'));
}

QVariant read_value(int root, const QString& path, const QString& name) {
    const std::optional<platform::RegistryValue> value =
        platform::reg_query_value(root, path, name);
    if (value && value->type == platform::REG_SZ) {
        const QString text = value->data.toString();
        // Text after the first NUL is dropped, so "ab\0cd" reads as "ab".
        const qsizetype nul = text.indexOf(QChar(u'\0'));
        return nul < 0 ? text : text.left(nul);
    }
    if (value && value->type == platform::REG_DWORD) return value->data.toInt();
    return QString();
}

void write_value(int root, const QString& path, const QString& name, const QVariant& value) {
    if (const std::optional<qint32> number = as_dword(value))
        platform::reg_set_value(root, path, name, platform::REG_DWORD, *number);
    else
        platform::reg_set_value(root, path, name, platform::REG_SZ,
                                algmeen::trim_blanks(value.toString()));
}

void create_key(int root, const QString& path) {
    platform::reg_create_key(root, path);
}

bool key_exists(int root, const QString& path) {
    return platform::reg_key_exists(root, path);
}

void delete_value(int root, const QString& path, const QString& name) {
    // A missing key makes this a silent no-op.
    if (key_exists(root, path)) platform::reg_delete_value(root, path, name);
}

bool delete_key(int root, const QString& path, const QString& sub_key) {
    if (!key_exists(root, path)) return false;
    return platform::reg_delete_key(root, path, sub_key);
}

} // namespace basRegistry
