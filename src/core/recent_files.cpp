/*
 * Keeps the four-entry recent-file list in g_recent_files and turns paths and free text into file
 * names; add_recent_file fills the name column through file_name_of_path, so both columns stay
 * paired.
 */
#include "core/recent_files.h"

#include <exception>

namespace algmeen {

void add_recent_file(const QString& path) {
    // Any std::exception thrown inside is caught and dropped, so the caller never sees an error.
    try {
        // An empty path would push a real entry off the list.
        if (path.isEmpty()) return;
        if (path.contains(QLatin1String("kup\\backup_")) ||
            path.contains(QLatin1String("kup/backup_")))
            return;
        auto& paths = g_recent_files[0];
        auto& names = g_recent_files[1];
        for (const QString& listed : paths)
            if (listed == path) return;
        // Copies from the bottom up so each entry is moved before it is overwritten; the old entry
        // 3 is lost.
        for (std::size_t i = paths.size() - 1; i > 0; --i) {
            paths[i] = paths[i - 1];
            names[i] = names[i - 1];
        }
        paths[0] = path;
        names[0] = file_name_of_path(path);
    } catch (const std::exception&) {
    }
}

QString file_name_of_path(const QString& path) {
    const qsizetype cut =
        std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
    // Example: "C:\data/x.csv" gives "x.csv", and "x.csv" with no separator gives "".
    return cut < 0 ? QString() : path.mid(cut + 1);
}

QString clean_file_name(const QString& text) {
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // Example: "a.b?c" becomes "a_bc"; the "." is replaced and the "?" dropped.
        if (u < 32 || u >= 123) continue;
        switch (u) {
        case '"':
        case '*':
        case '/':
        case ':':
        case '<':
        case '=':
        case '>':
        case '?':
        case '@':
        case '\\':
        case '^':
        case '`':
            continue;
        case '.':
            result += QLatin1Char('_');
            break;
        default:
            result += c;
            break;
        }
    }
    return result;
}

} // namespace algmeen
