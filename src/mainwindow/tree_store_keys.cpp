/*
 * Builds the store's fixed-width keys from zero-padded numbers and reads numbers back from fixed
 * 1-based positions. Under model code 245 only group keys take the longer "GRP-999-sss-ggg"
 * layout, which moves their system and group numbers. Every reader gives 0 for a part that is
 * short or not all digits.
 */
#include "mainwindow/tree_store_keys.h"

#include "core/model_state.h"

namespace treemod {

namespace {

bool model_245_group(const QString& key) {
    return g_model_code == 245 && key.startsWith(QLatin1String("GRP-"));
}

} // namespace

int group_limit() {
    return g_model_code == 245 ? 999 : 99;
}

// The whole span must lie inside the key: key_digits("SYS-042", 5, 3) reads indexes 4 to 6, "042",
// giving 42, while position 6 with length 3 needs 8 characters and gives 0.
int key_digits(const QString& key, int position, int length) {
    if (position < 1 || key.size() < position - 1 + length) return 0;
    int number = 0;
    for (int i = position - 1; i < position - 1 + length; ++i) {
        const char16_t c = key[i].unicode();
        if (c < u'0' || c > u'9') return 0;
        number = number * 10 + (c - u'0');
    }
    return number;
}

int key_system(const QString& key) {
    return model_245_group(key) ? key_digits(key, 9, 3) : key_digits(key, 5, 3);
}

int key_site(const QString& key) {
    return key_digits(key, 9, 3);
}

int key_group(const QString& key) {
    return model_245_group(key) ? key_digits(key, 13, 3) : key_digits(key, 9, 2);
}

int key_talkgroup(const QString& key) {
    return key_digits(key, 12, 4);
}

QString digits(int number, int width) {
    // The width is only a minimum: digits(1000, 3) stays "1000".
    return QStringLiteral("%1").arg(number, width, 10, QLatin1Char('0'));
}

QString system_key(int system) {
    return QStringLiteral("SYS-") + digits(system, 3);
}

QString site_key(int system, int site) {
    return QStringLiteral("SIT-") + digits(system, 3) + u'-' + digits(site, 3);
}

QString group_key(int system, int group) {
    if (g_model_code == 245)
        return QStringLiteral("GRP-999-") + digits(system, 3) + u'-' + digits(group, 3);
    return QStringLiteral("GRP-") + digits(system, 3) + u'-' + digits(group, 2);
}

QString group_file_name(int system, int group) {
    return QStringLiteral("GRP-999-") + digits(system, 3) + u'-' + digits(group, 3) +
           QStringLiteral(".tmp");
}

} // namespace treemod
