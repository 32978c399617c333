/*
 * Names each backup by the time it is written, places it under the data folder's Backup subfolder,
 * and counts and prunes the files there that match backup_*.hmf. backup_path joins backup_folder
 * with the name that backup_file_name builds from backup_time, which uses g_backup_clock when one
 * is set. Pruning ages each file by the stamp in its name and falls back to its modification time,
 * so the name format and the parse pattern in written_at must stay in step.
 */
#include "mainwindow/backup_files.h"

#include "mainwindow/main_state.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <vector>

namespace backups {

namespace {

const QStringList kBackupPattern{QStringLiteral("backup_*.hmf")};

// When a backup was written: the time in its name, else its file time.
QDateTime written_at(const QFileInfo& file) {
    const QString stamp = file.completeBaseName().mid(7); // after "backup_"
    // The pattern matches what backup_file_name writes after its colons become dashes;
    // completeBaseName drops ".hmf", and mid(7) leaves only the stamp. A renamed file whose stamp
    // fails to parse is aged by its modification time instead.
    const QDateTime named = QDateTime::fromString(stamp, QStringLiteral("HH-mm-ss_MM-dd-yyyy"));
    return named.isValid() ? named : file.lastModified();
}

} // namespace

QDateTime backup_time() {
    return g_backup_clock ? g_backup_clock() : QDateTime::currentDateTime();
}

QString backup_file_name(const QDateTime& when) {
    QString name = QStringLiteral("backup_") + when.toString(QStringLiteral("HH:mm:ss")) +
                   QLatin1Char('_') + when.toString(QStringLiteral("MM-dd-yyyy")) +
                   QStringLiteral(".hmf");
    // Turns the HH:mm:ss separators into dashes, so the name reads back with written_at's HH-mm-ss
    // pattern.
    name.replace(u':', u'-');
    name.replace(u';', u'-');
    return name;
}

QString backup_folder() {
    return g_data_folder + QStringLiteral("/Backup");
}

QString backup_path() {
    return backup_folder() + QLatin1Char('/') + backup_file_name(backup_time());
}

int count_backups(const QString& folder) {
    return static_cast<int>(QDir(folder).entryList(kBackupPattern, QDir::Files).size());
}

int delete_oldest_backups(const QString& folder, int keep) {
    const QFileInfoList files = QDir(folder).entryInfoList(kBackupPattern, QDir::Files);
    std::vector<std::pair<QDateTime, QString>> aged;
    aged.reserve(files.size());
    for (const QFileInfo& f : files)
        aged.emplace_back(written_at(f), f.absoluteFilePath());
    // Pairs sort by time first and by path on equal times, so the oldest files come first and the
    // deletion order is fixed.
    std::sort(aged.begin(), aged.end()); // oldest first
    int deleted = 0;
    // A negative keep counts as 0. With fewer files than keep, excess is zero or negative and
    // nothing is deleted.
    const int excess = static_cast<int>(aged.size()) - std::max(keep, 0);
    for (int i = 0; i < excess; ++i)
        if (QFile::remove(aged[static_cast<std::size_t>(i)].second)) ++deleted;
    return deleted;
}

} // namespace backups
