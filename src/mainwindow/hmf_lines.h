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
#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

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

// Why a file's bytes are not text a data file can be ("" when they are):
// binary data, or UTF-16 text, which no editor writes unless asked to. A
// stray NUL byte here and there does not make a file binary: the reader
// drops it as it drops a line break inside a line.
QString not_text(QByteArrayView bytes);

// A line's bytes as text.
QString decode(QByteArrayView bytes, TextCode code);

// The fields of a record line as the reader takes them: split at every ","
// outside a field's quotes, blanks and tabs around a field dropped, then one
// double quote removed from each end (blanks inside the quotes are the
// field's own). The program's own files never hold a "," inside a field, so
// one between a field's quotes was put there by a user and belongs to the
// field. A quote the line never closes holds no ",": the rest of the line
// is split at every "," (a bank name that merely starts with a double quote
// keeps the fields after it).
//
// A double quote that closes a field is followed by a "," or the line's
// end. Where one is followed by anything else, the line's quoting is broken
// (a closing quote was deleted, and the next field's opening quote now
// closes the field before it): such a line is split at every ",".
QStringList fields_of(const QString& line);

// Whether a field as it stands (blanks around it aside) is what the record
// writes in place `form` (a letter of RecordShape's form).
bool fits_form(QByteArrayView raw, char form);

// How a record line's quotes stand against its writer's: as written; broken
// so that splitting at every "," (as fields_of then does) reads other fields
// than the quotes would (a closing quote deleted); or with a field the
// writer quotes holding its double quote at one end only (a quote deleted
// at a field's start).
enum class QuoteFault { none, closing_missing, one_ended };
QuoteFault quote_fault(QByteArrayView line, const RecordShape& shape);

// Whether a line is the record its writer writes, field by field: its
// quoting whole, its fields as many as the record has and each of the
// form the writer gives it. The reader trusts a reading it had to choose
// (where a line break stood in place of a ",", or two lines were joined
// outside quotes) only when the line then reads as this.
bool fits_written_form(QByteArrayView line, const RecordShape& shape);

// How a record line reads so far, fed a piece at a time (a line an editor
// broke is read on as its pieces are joined, each byte once).
class FieldScan {
public:
    void feed(QByteArrayView piece);
    // Takes one more byte; true when it is a "," that ends a field.
    bool step(char c);
    // The fields the reader takes of it.
    qsizetype fields() const {
        if (broken_) return commas_ + 1;
        return closed_ + 1 + (state_ == State::quoted ? open_commas_ : 0);
    }
    // Whether it ends inside a field's quotes that nothing has closed yet,
    // and how many fields come before that field. A line whose quoting is
    // broken is inside none: it is split at every ",".
    bool in_quotes() const { return !broken_ && state_ == State::quoted; }
    qsizetype fields_before_quotes() const { return closed_; }
    // Whether a double quote in it is followed by something other than a
    // "," or the line's end (blanks aside).
    bool broken() const { return broken_; }
    // Whether it ends inside quotes as the quote scan reads it, broken or
    // not.
    bool quote_open() const { return state_ == State::quoted; }
    // Where its last field begins when every "," splits it (as a line is
    // read when its last quote is never closed).
    qsizetype last_comma_field() const { return last_comma_field_; }

private:
    enum class State { field_start, plain, quoted, quote_seen };
    State state_ = State::field_start;
    qsizetype closed_ = 0;      // the "," that end a field
    qsizetype open_commas_ = 0; // the "," inside the quotes still open
    qsizetype commas_ = 0;      // every ","
    qsizetype size_ = 0;
    qsizetype last_comma_field_ = 0;
    bool broken_ = false;
};

// Whether a record line is all of the record its writer writes, and if not,
// what it lacks. A line that lacks more is read on with the lines after it
// that carry no tag: an editor broke it there.
struct RecordEnd {
    bool inside_quotes = false;   // it ends inside the quotes of one of its record's fields
    bool fewer_fields = false;    // it has fewer fields than its record
    bool empty_last = false;      // its last field is empty: it ends in the "," before one
    bool last_quote_open = false; // its last field, split at every ",", opens a quote
    bool whole() const { return !inside_quotes && !fewer_fields && !empty_last; }
};
RecordEnd record_end(QByteArrayView line, const FieldScan& scan, const RecordShape& shape);
RecordEnd record_end(QByteArrayView line, const ReadContext& context);

// The line end most of a file's lines end in: LF (CR LF or LF alone), or a
// lone CR.
enum class LineEnds { lf, cr };
LineEnds line_ends_of(QByteArrayView bytes);

// One record line of a file: one line of the file, or several where a line
// stopped short of its record and the lines after it carry the rest.
struct Line {
    // Without its line breaks and stray NUL bytes (those inside it dropped
    // as the field reader drops them) and the blanks and tabs before its
    // tag.
    QByteArrayView text;
    qsizetype start = 0; // where it begins in the bytes
    int number = 0;      // the number of the file line it begins on, from 1
    int last_number = 0; // and the one it ends on
    bool ended = false;  // a line end follows it (false: the file ends in it)
    // It stops inside a quoted field short of its record and the next line
    // could not carry the rest (it begins a record, the file ends, or the
    // line would grow too long): it is read as far as it goes.
    bool unclosed = false;
    // How the reader had to choose where its lines joined: a line break
    // outside quotes (neither right after a "," nor right before one) taken
    // as nothing, or as the "," it stands in place of. A break inside quotes,
    // or next to a ",", is joined as it stands and counts as neither.
    bool joined_outside_quotes = false;
    bool break_as_comma = false;
    // It stops short of its record, and the line after it carries no tag
    // and is no part of it (a comment, or text that would not make the
    // record whole): that line's number and text; 0 when there is none.
    int untagged_number = 0;
    QByteArrayView untagged;
};

// The record lines of a file's bytes, one at a time. A line ends at the
// file's own line end, and at any other line end (CR LF, LF or a lone CR)
// that comes before a record's tag, as a section pasted from a file with
// other line ends leaves it; any other line-end character inside a line
// belongs to it.
//
// A record line short of its record (inside a field's quotes, with fewer
// fields, or ending in the "," before a field) is joined with the lines
// after it that carry no tag, until the record is whole. A break inside
// quotes, or right after or right before a ",", is dropped as it stands.
// Any other break is a guess: it is taken as nothing or as a "," only when
// the record then reads as its writer writes it (whole, every field of its
// form); otherwise the lines after it are no part of the record, which is
// read as far as it goes.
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
    // How far the pieces after a short line carry its record.
    struct Joined {
        std::size_t used = 0; // the pieces taken
        bool whole = false;
        bool outside_quotes = false;
        bool as_comma = false;
    };
    Piece piece_at(qsizetype pos) const;
    // Joins pieces_[i ..] onto joined_ (read so far into `scan`) as far as
    // they carry the record; a reading that fails is taken back off joined_.
    Joined join_from(std::size_t i, const FieldScan& scan, const RecordShape& shape, Joined so_far,
                     int& tries);

    QByteArrayView bytes_;
    LineEnds ends_;
    const ReadContext& context_;
    qsizetype pos_ = 0;
    int number_ = 1;
    QByteArray joined_;
    std::vector<Piece> pieces_; // the tag-less lines after a short one
};

} // namespace hmf
