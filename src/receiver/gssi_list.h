#pragma once
// The receiver's Tetra GSSI and favourites lists as the GSSI editor reads,
// sends and files them: the "TK GSA"/"TK FAA" reply parse, the send lines
// and the ".gsi" file.

#include <QString>
#include <QStringList>
#include <vector>

namespace gssi_list {

constexpr int kRows = 200;         // GSSI entries 0..199 in grid rows 1..200
constexpr int kFavouriteRows = 50; // favourites use rows 1..50

struct Entry {
    int row;         // grid row 1..200
    QString id;      // column 1: the ten digits after " ID"
    QString monitor; // column 2: the digit after " LI"
    QString name;    // column 3 (favourites)
    bool has_id = false;
    bool has_monitor = false;
    bool has_name = false;
};

// The entries of a reply: every position where a window of 27 (GSSI) or 40
// (favourites) characters, cut at its record's line end, begins with the
// head and holds no "---". Only a whole record is an entry: " ID" and ten
// digits, " LI" and a digit, and in the favourites list " TT"; a record
// that lacks any of them (cut inside, whether or not a line end follows)
// is skipped. A name holding a control character is left unset.
std::vector<Entry> parse_reply(const QString& reply, bool favourites);

// A read of a whole list: what came, and whether it is the receiver's
// list. The receiver answers "TK GSA"/"TK FAA" with one record per entry
// from 000 up to its last one in use (an empty one "---"), then its end:
// "OK", or the list's head and "---" with no entry number ("TK GSA ---").
struct ListRead {
    std::vector<Entry> entries;
    bool records = false; // at least one record of the list came
    bool ended = false;   // the list's end came after its records
    int last = -1;        // the highest entry number that came
    // Entry numbers up to `last` that did not come, or came unreadable.
    std::vector<int> unread;
    // The receiver's whole list: it ended, and every entry up to its last came.
    bool whole() const { return ended && unread.empty(); }
};
ListRead read_list(const QString& reply, bool favourites);
// True once the reply's last line is the list's end (either form), whole.
bool list_ended(const QString& reply, bool favourites);
// What a read that is not whole lacks, in words ("entries 5 and 9 were not
// read, and the list stopped after entry 19 without its end"); "" for a
// whole read.
QString unread_text(const ListRead& read);

// What keeps a value from going to the receiver inside a send line, for the
// user ("" when it may go): an identity is decimal digits, at most 10; a
// name is text the name column takes, and holds none of the line's own
// fields (" ID", " LT", " TT"), which the receiver would read as values.
QString id_problem(const QString& id);
QString name_problem(const QString& name);
// A monitor flag is "0" or "1"; an empty one is filled with "1" before any
// command, so it may go too.
QString monitor_problem(const QString& monitor);

// The identity as ten digits; a text that is not a number stays as it is.
QString id_digits(const QString& id);
// "TK GSX001 ID" + identity + " LT" + monitor.
QString gssi_line(const QString& id, const QString& monitor);
// "TK FAX001 ID" + identity + " LT" + monitor + " TT" + the name's first 12.
QString favourite_line(const QString& id, const QString& monitor, const QString& name);

// The ".gsi" file: the title line, then one record per row in use.
struct FileRow {
    int row;
    QString id, monitor, name;
};
QStringList file_lines(const std::vector<FileRow>& rows);
// Rows read back: the record on line k after the title goes to row k.
std::vector<FileRow> read_file_lines(const QStringList& lines);

} // namespace gssi_list
