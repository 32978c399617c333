#pragma once
// The receiver's bank links as the bank-link editor keeps them: ten scan
// groups and ten search groups, each a map of the 40 banks with a delay and
// a free setting; their receiver records, write lines and the ".blk" file.

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace bank_links {

constexpr int kGroups = 20; // 0..9 scan, 10..19 search
constexpr int kBanks = 40;

struct LinkGroup {
    QString bank_map = QString(kBanks, QLatin1Char('-')); // "1" = linked
    QString delay = QStringLiteral("2.0");                // "Off", "Hold", "0.1".."9.9"
    QString free = QStringLiteral("Off");                 // "Off", "1".."60"
    QString fourth = QStringLiteral("Off");               // carried through the file only
};
using Groups = std::array<LinkGroup, kGroups>;

// The group's map with bank `bank` (0..39) linked or not.
bool linked(const LinkGroup& group, int bank);

// One receiver record ("MG0 DL025 FR07 BK000239"): delay and free ("" when
// absent) and the banks of its " BK" list.
LinkGroup decode_record(const QString& record);
// The group (0..19) a receiver record names by its key: "MG3 DL025 ..."
// (or "MG03 ...") scan group 3, "SG3 ..." search group 3, that is 13. None
// for any other line.
std::optional<int> record_group(const QString& line);
// True when `text` holds a whole record (ended by its LF) of group `group`.
bool has_record(const QString& text, int group);
// What a read received, each record under the group it names (the first
// whole record of each group); none for a group whose record never came.
// Records are placed by their key, never by their order, so that a lost or
// late reply cannot move the others.
using ReadGroups = std::array<std::optional<LinkGroup>, kGroups>;
ReadGroups decode_reply(const QString& received);
// The group's name as the group list shows it: "Scan 3", "Search 0".
QString group_name(int group);

// The two-digit numbers of the linked banks, or "99" for none.
QString bank_list(const LinkGroup& group);
// The write line of group `index`: "MG"/"SG" + the group's number + " DL" +
// hold flag and tenths + " FR" + two digits + " BK" + the bank list.
QString write_line(int index, const LinkGroup& group);

// The ".blk" file: its lines, and the groups read back from them (a map
// that is not 40 characters long becomes empty).
QStringList file_lines(const Groups& groups);
Groups read_file_lines(const QStringList& lines);

} // namespace bank_links
