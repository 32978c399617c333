#pragma once
// An hmf data file's bytes as record lines: how the file is encoded, where
// its lines end, and which lines of the file make one record. Files this
// program writes are plain (Windows-1252, CR LF, one record a line); the
// rules here are for the files users edit by hand, which mix line ends,
// break a line inside a quoted field, pad fields with blanks or come back in
// UTF-8, and must still open with every record they hold.

#include "mainwindow/hmf_codec.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace hmf {

// Whether a line begins with one of the format's tags (blanks and tabs
// before it aside).
bool begins_record(QByteArrayView line);

// How a file's text is encoded: this program's code page, or UTF-8, which
// today's editors write when a user saves the file from them.
enum class TextCode { ansi, utf8 };

// A file's text without the UTF-8 byte-order mark, and its encoding: UTF-8
// when the file starts with that mark, or when its bytes are valid UTF-8 and
// hold a character of more than one byte (a file cut inside its last
// character counts); else the code page.
struct FileText {
    QByteArrayView bytes;
    TextCode code = TextCode::ansi;
};
FileText file_text(QByteArrayView bytes);

// A line's bytes as text.
QString decode(QByteArrayView bytes, TextCode code);

// The fields of a record line as the reader takes them: split at every
// ",", blanks and tabs around a field dropped, then one double quote removed
// from each end (blanks inside the quotes are the field's own).
QStringList fields_of(const QString& line);

// Whether a record line stops inside a quoted field short of its record: its
// last field opens a quote it does not close, and it has no more fields than
// the writer writes for that record (so the field is one of them). Such a
// line was broken in two by an editor, or cut.
bool stops_inside_quotes(QByteArrayView line, const ReadContext& context);

// The line end most of a file's lines end in: LF (CR LF or LF alone), or a
// lone CR.
enum class LineEnds { lf, cr };
LineEnds line_ends_of(QByteArrayView bytes);

// One record line of a file: one line of the file, or several where a line
// stopped inside a quoted field and the lines after it carry the rest.
struct Line {
    // Without its line breaks (those inside it dropped as the field reader
    // drops them) and the blanks and tabs before its tag.
    QByteArrayView text;
    qsizetype start = 0; // where it begins in the bytes
    int number = 0;      // the number of the file line it begins on, from 1
    bool ended = false;  // a line end follows it (false: the file ends in it)
    // It stops inside a quoted field short of its record and the next line
    // could not carry the rest (it begins a record, the file ends, or the
    // line would grow too long): it is read as far as it goes.
    bool unclosed = false;
};

// The record lines of a file's bytes, one at a time. A line ends at the
// file's own line end, and at any other line end (CR LF, LF or a lone CR)
// that comes before a record's tag, as a section pasted from a file with
// other line ends leaves it; any other line-end character inside a line
// belongs to it. A line that stops inside a quoted field short of its
// record is joined with the lines after it, the line breaks dropped, until
// the record is whole.
class LineCursor {
public:
    LineCursor(QByteArrayView bytes, LineEnds ends, const ReadContext& context)
        : bytes_(bytes), ends_(ends), context_(context) {}
    // The next line; its text stays valid until the next call.
    bool next(Line& line);

private:
    struct Piece {
        qsizetype begin = 0;
        qsizetype end = 0;  // before the line end
        qsizetype next = 0; // after it
        bool ended = false;
        int breaks = 0; // the file lines it spans, as an editor counts them
    };
    Piece piece_at(qsizetype pos) const;
    void append(const Piece& piece, bool first);

    QByteArrayView bytes_;
    LineEnds ends_;
    const ReadContext& context_;
    qsizetype pos_ = 0;
    int number_ = 1;
    QByteArray joined_;
};

} // namespace hmf
