#pragma once
// Text files as the formats keep them: Windows-1252 bytes, CR LF line ends.
// Readers accept CR LF or LF and keep a last line that has no line end.
// Writers go through a temporary file that replaces the old one only when the
// whole text is written, so a crash or a full disk never leaves half a file.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

namespace platform {

// Windows-1252 to text: 0x80-0x9F through the code page's table (its five
// unassigned bytes map to the code points of the same number), the rest as
// Latin-1.
QString from_ansi(const QByteArray& bytes);
// Text to Windows-1252; a character the code page lacks becomes "?".
QByteArray to_ansi(const QString& text);

// One character: its Windows-1252 code 0..255, -1 when the code page has none
// (the five unassigned bytes stand for the code points of the same number).
int ansi_code(QChar c);
// One code 0..255 (taken modulo 256) as its character.
QChar ansi_char(int code);

// The lines of a file (line ends removed). False when it cannot be read;
// `lines` is then empty.
bool read_lines(const QString& path, QStringList& lines);
// Writes every line followed by CR LF, replacing the file. False on failure
// (the old file is then untouched); `error`, when given, then says why in
// the system's words ("No such file or directory", "File too large").
bool write_lines(const QString& path, const QStringList& lines, QString* error = nullptr);
// Writes the text as it stands (no line ends added), replacing the file.
bool write_text(const QString& path, const QString& text, QString* error = nullptr);
// Writes the bytes as they are, replacing the file in the same way.
bool write_bytes(const QString& path, const QByteArray& bytes, QString* error = nullptr);
// Adds lines, each followed by CR LF, to the end of a file (made when
// missing), as the logs do. False on failure.
bool append_lines(const QString& path, const QStringList& lines);

// Reads a big file one line at a time.
class LineReader {
public:
    explicit LineReader(const QString& path);
    bool is_open() const { return file_.isOpen(); }
    // False at the end of the file (or when it is not open).
    bool next(QString& line);
    bool at_end() const;

private:
    QFile file_;
};

} // namespace platform
