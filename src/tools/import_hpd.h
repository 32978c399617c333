#pragma once
// The favourites-list import: the conventional frequencies ("C-Freq" records)
// of an ".hpd" file into the main window's bank grids, channel after channel
// from bank 0, row 1. The reader works on bytes without any window; the
// import places its records into the host's grids.

#include <QByteArray>
#include <QString>

#include <limits>
#include <vector>

class frm_editor;

namespace import_hpd {

// A favourites list of every bank full is well under a megabyte; the bound is
// the CSV mapper's, so a wrong file is refused before it is read.
constexpr qint64 kMaxFileBytes = 32LL * 1024 * 1024;
constexpr int kMaxLineBytes = 1024 * 1024;

struct Record {
    QString frequency; // MHz text; "" when field 5 could not be read
    QString name;
    QString mode;
};

enum class Outcome { Loaded, Unreadable, Binary, TooBig, LineTooLong, NoRecords };

struct HpdRead {
    Outcome outcome = Outcome::Loaded;
    std::vector<Record> records;
    int bad_frequencies = 0; // records whose field 5 is not 8-10 digits
    int bad_line = 0;        // 1-based, for LineTooLong
    bool more = false;       // reading stopped at a record past `capacity`
};

// The "C-Freq" records of the file's bytes, lines ended by CR, LF or CR LF;
// reading stops at the first record past `capacity`. A refusal returns no
// records.
HpdRead read_hpd_bytes(const QByteArray& bytes, int capacity = std::numeric_limits<int>::max());
// Field 5 (Hz, 8-10 digits) as MHz: "0025000000" gives "25.000000"; "" for
// any other field.
QString frequency_text(const QString& field);
// Field 3 without blanks, "(" and "/", cut to 16 characters.
QString name_text(const QString& field);
// The message for a refusal ("" for Loaded).
QString message(const HpdRead& read);

// A favourites list's mode as the receiver names it.
struct ReceiverMode {
    QString mode;
    QString if_bandwidth; // "" unless the mode needs one of its own (wide FM)
    bool known = true;    // false: the receiver has no such mode; `mode` is its automatic one
};
// Model 101: the list's own form when the receiver has the mode ("DPMR" gives
// "dPMR", "P25" "P-25"), the receiver's nearest mode for the lists' own names
// ("NFM" gives "FM", "AUTO" "AUTO/FM", "WFM" "FM" with "200 kHz"), and
// "AUTO/FM" for any other. Other model codes take the text as it is.
ReceiverMode receiver_mode(const QString& mode);

// Reads the file and writes its records into the host's channel grids in the
// forms the model takes (the frequency and tag as typed ones become, the mode
// as receiver_mode gives it), so that a save changes none of them; says what
// it could not do or had to change. Marks the data modified when it placed a
// record.
void import_hpd_file(const QString& path, frm_editor* host);

} // namespace import_hpd
