#pragma once
// The CSV mapper's readers, without a window: a file's bytes through the
// line filters into rows of cells, the column target guess, the clipboard
// text into lines and cells, and the line operations over a list of lines.
//
// The mapper splits a line at its commas and keeps bytes by its own rules
// (codes 30-127, 11 and 12; CR and LF end lines; everything else drops out),
// so UTF-8, UTF-16 and binary files load as their ASCII bytes. A field that
// begins with a double quote is read as CSV writers mean it: to its closing
// quote, commas and line ends inside included, a doubled quote being one
// quote; the CSV export's own quoted cells come back whole that way. A line
// whose quote never closes (a quoted field that runs over a line end must
// close as a field within kMaxLineChars) is read as if it held no quoting:
// split at every comma, the quote a character that drops out.
//
// A file of the program's own CSV export ("Bank,Channel" and the grid's
// captions on its first line) maps back by itself: the captions decide their
// columns' targets, and the "_" that older exports wrote for every "-" comes
// back as "-" where the column's choice list holds that form.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace csv_mapper {

// Refusal limits of the file reader.
constexpr qint64 kMaxFileBytes = 32LL * 1024 * 1024;
constexpr int kMaxLineChars = 65536;
constexpr int kMaxFields = 100;
// Lines kept; the reader stops after the one past this count.
constexpr int kLineLimit = 14500;

// The filters of the "File Open Filter Options:" tab.
struct LineFilters {
    bool need_comma = true;      // "Line must have at least one comma"
    bool need_frequency = false; // "Line must include a frequency"
    bool need_digits = false;    // "Line must include a number of at least" N "digits."
    int digits = 2;
    bool need_dash = false; // "Line must include a dash"
    bool need_text = false; // "Line must include following string:"
    QString text;
};

enum class Outcome {
    Loaded,
    TooManyLines, // loaded the first kLineLimit + 1 lines; say so
    FileTooBig,
    LineTooLong,
    TooManyFields,
};

struct FileLoad {
    Outcome outcome = Outcome::Loaded;
    // The cells of each accepted line, in order; the first lands in grid row 2.
    std::vector<QStringList> rows;
    // Accepted lines, the empty slot after the last stored line included.
    int accepted = 0;
    // The widest accepted line's field count.
    int fields = 0;
    // Characters above 127 that dropped out.
    int dropped_high = 0;
    // 1-based number of the refused line (LineTooLong, TooManyFields).
    int bad_line = 0;
};

// Reads the bytes of a file through the filters. A refusal (FileTooBig,
// LineTooLong, TooManyFields) returns no rows.
FileLoad read_file_bytes(const QByteArray& bytes, const LineFilters& filters);

// The message for a refusal or the size limit ("" for Loaded).
QString message(const FileLoad& load);

// The digits-only copy of a line: every character other than digits, ","
// and "." becomes a blank.
QString numbers_only(const QString& line);
// Whether a line passes the filters.
bool passes(const QString& line, const LineFilters& filters);
// The lenient number at the start of a field, blanks ignored (0 when none).
double leading_value(const QString& field);

// --- column targets ----------------------------------------------------------------
// The 18 channel fields a column can be mapped to, by index.
const QStringList& target_names();
// The target of a column from its cells of rows 1 to 20, top first: the
// first cell that is one of the export's captions or holds a key decides;
// -1 when that caption has no target or no cell decides.
int guess_target(const QStringList& cells);

// --- clipboard import -------------------------------------------------------------------
constexpr int kClipboardChars = 58000;
constexpr int kClipboardRows = 199;
constexpr int kClipboardFields = 19;

struct ClipboardLoad {
    QStringList lines;       // the data lines (List3)
    bool cut = false;        // the text was cut at kClipboardChars
    int rows_left_out = 0;   // data lines past row 199
    int fields_left_out = 0; // lines with fields past column 19
};
ClipboardLoad read_clipboard(const QString& text);
// The message for a cut clipboard text ("" when nothing was cut).
QString message(const ClipboardLoad& load);
// The lines of a text that look like data: not empty, not one blank, holding
// "." or ",".
QStringList split_clip_lines(const QString& text);

// --- line operations over the line list ------------------------------------------------
void filter_rule1(QStringList& lines, const QString& text);
void filter_rule2(QStringList& lines, const QString& search);
void filter_rule3(QStringList& lines, const QString& search, const QString& replacement);
void filter_rule4(QStringList& lines, const QString& search);
// Runs of `digits` (2..5) digits; with `multiple_of_16` the run's value must
// be above 0 and a multiple of 16. (filter_rule5 .. filter_rule8)
void filter_digit_runs(QStringList& lines, int digits, bool multiple_of_16);
void filter_rule5(QStringList& lines, bool multiple_of_16);
void filter_rule6(QStringList& lines, bool multiple_of_16);
void filter_rule7(QStringList& lines, bool multiple_of_16);
void filter_rule8(QStringList& lines, bool multiple_of_16);
void filter_rule10(QStringList& lines);
void filter_rule11(QStringList& lines);
void filter_rule12(QStringList& lines);
QString html_filter(const QString& text);
QString splitter(const QString& text, int n);
// split_text_line's cells: column 1 the text before the first blank, then
// fields split at commas, trimmed, until `commas` commas have been passed,
// then the rest, trimmed. An empty list for a single blank.
QStringList split_text_cells(const QString& text, int commas);

// --- saving ----------------------------------------------------------------------------
constexpr const char* kSaveHeader = "Skeinfold,data,Tarvik,Ziv Avuzeravizo";
// ".csv" appended when the name holds no ".".
QString save_name(const QString& chosen);

} // namespace csv_mapper
