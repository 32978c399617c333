#pragma once
// The backup folder: names of backups, the clock they are named by, and the
// clean-up of old backups when the folder grows too large.

#include <QDateTime>
#include <QString>
#include <functional>

namespace backups {

// The clock backups are named by; empty means the current local time. Tests
// set a fixed time.
inline std::function<QDateTime()> g_backup_clock;

// Above this many backups the shutdown offers to delete the older ones.
inline constexpr int kBackupLimit = 2000;
// How many of the newest backups that clean-up keeps.
inline constexpr int kBackupsKept = 100;

QDateTime backup_time();
// "backup_" hh-mm-ss "_" mm-dd-yyyy ".hmf": 14:05:09 on 11 December 2026
// gives "backup_14-05-09_12-11-2026.hmf".
QString backup_file_name(const QDateTime& when);
// g_data_folder followed by "/Backup".
QString backup_folder();
// The folder and the name for backup_time().
QString backup_path();

// The backups of a folder: its files named "backup_*.hmf".
int count_backups(const QString& folder);
// Deletes the oldest backups until `keep` are left (the time in a backup's
// name, else its modification time, tells its age); other files are never
// touched. The number deleted.
int delete_oldest_backups(const QString& folder, int keep);

} // namespace backups
