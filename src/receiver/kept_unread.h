#pragma once
// Which of a table window's values no read got, kept in the settings store
// beside the values themselves, for the windows whose values outlive them
// (the offsets, the equaliser presets): a value that was not the receiver's
// when the window closed is still not the receiver's when it opens again,
// in this run of the program or the next, so it stays named and a write of
// it still asks.
//
// Entries are kept by the command that reads each ("OL05", "EP4"), which
// does not change with the words a window shows.

#include <QString>
#include <QStringList>

namespace kept_unread {

struct Entries {
    QStringList unread;  // not the receiver's
    QStringList changed; // of those, the ones the user changed since
};

// What is kept in settings section `section` (none kept: both empty).
Entries load(const QString& section);
// Keeps `entries` in section `section`, in place of what was kept there.
void save(const QString& section, const Entries& entries);

} // namespace kept_unread
