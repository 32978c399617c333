#pragma once
// The hmf data file as text: the record lines a file is made of, and the
// records read back out of a file's bytes. This is the whole format - tags,
// field order, quoting, the comma rule, the per-model repairs, the reader's
// limits and its error numbers - and nothing else: it touches no grid and no
// window. The main window's save_data_file and open_file move the grids
// through the staging grids and hand the cells to and from here.
//
// The format has no escaping: fields are split at every ",". Grid cells are
// quoted and carry "," as ";" (read back as ","). The writer keeps every
// other free-text field (bank names, tags, addresses) from ever holding a
// raw "," or a line break too, by the same substitution, because a reader
// would otherwise cut the field there and shift the fields after it (a bank
// name "A,0" would come back as "A" with its bank switched off).

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace hmf {

// What the reader takes as a data file at all. A full file of this product
// (40 banks of 50 channels) is about 530 KB, the largest any member of the
// family writes (a hundred banks of a hundred channels) under 3 MB, and their
// lines stay under a thousand characters; anything beyond these limits is
// refused before it is parsed, so a wrong file cannot make the program crawl
// or run out of memory. The writer keeps to the same limits (check_lines).
inline constexpr qint64 kMaxFileBytes = 8LL * 1024 * 1024;
inline constexpr int kMaxLineBytes = 64 * 1024;

// The text after "HM file V1.01 - " on the first line; nothing reads it.
inline constexpr const char* kNotice = "Velk data file, keep the record lines as they are";

// A grid record: the grid row and the cells of columns (slots) 1, 2, ...
struct GridRow {
    int row = 0;
    QStringList cells;
};

// --- writing ------------------------------------------------------------------

// A free-text field as the file carries it: line breaks removed, every ","
// written as ";".
QString field_text(const QString& text);
// The same between double quotes.
QString quoted(const QString& text);

// The first line and the records up to "[HASFLAGS]", from the model state.
QStringList header_lines();
// "[C-BANK]": the bank, its name and its enabled flag ("0" stays "0", any
// other value is written "1", which is how every reader takes it). A
// category id above 0 is written as a fourth field (model 1031 only).
QString bank_line(int bank, const QString& name, const QString& enabled, int category_id = 0);
// A grid record: the tag ("[C-CHAN]", "[T-CHAN]", "[SRLIMIT]"), the row
// number and one quoted cell per column.
QString grid_line(const QString& tag, const GridRow& row);
// The trunk records of a bank (trunking models): "[T-BANK]", "[T-SYS]",
// "[T-PLAN]", "[P25-PLAN]" from the trunk tables, then one "[T-CHAN]" per
// talkgroup row given.
QStringList trunk_lines(int bank, const QString& name, const QString& enabled,
                        const std::vector<GridRow>& talkgroups);
// The designed texts of the opening-message boxes oms(0..3); the "[OMS]"
// record carries them when there are no boxes to read them from.
QStringList default_oms_texts();
// "[SETTINGS]" to the end of the file, from the search and reference tables.
// `search_grid` is the search-range grid, rows 0 (captions) on, each row its
// cells from column 0 on; empty on models without search banks.
QStringList settings_lines(const std::vector<QStringList>& search_grid,
                           const QStringList& oms_texts);

// How many texts keep_texts_as_written changed, by what they held; a text
// that held two of these counts under each.
struct TextChanges {
    int letters = 0;     // letters the code page lacks, now "?"
    int commas = 0;      // ",", now ";"
    int line_breaks = 0; // line breaks, now left out
    bool any() const { return letters > 0 || commas > 0 || line_breaks > 0; }
};

// Puts every free text the writer takes from the tables (bank names, the
// search limit's and ranges' texts, lock-out entries, FIPS names, web
// addresses, category names) in the form the file gives it back: without
// line breaks, "," as ";", a letter the code page lacks as "?". Save does
// this before it writes, so that the document shows what the file holds,
// and tells the user what it changed and why.
TextChanges keep_texts_as_written(int bank_count);

// What the reader would refuse of the lines a writer made: the index of the
// first line longer than kMaxLineBytes once written (-1 when none is), and
// whether the whole file would be larger than kMaxFileBytes (then `longest`
// is the index of the longest line).
struct LineCheck {
    int too_long = -1;
    bool too_big = false;
    int longest = -1;
    bool ok() const { return too_long < 0 && !too_big; }
};
LineCheck check_lines(const QStringList& lines);

// --- reading ------------------------------------------------------------------

// What the reader needs to know of the model and of the grids it fills.
struct ReadContext {
    int model_code = 101;
    int bank_count = 40;
    int channels_per_bank = 50;
    int channel_slots = 55;   // columns of the channel staging grid
    int talkgroup_slots = 19; // columns of the talkgroup staging grid
    int talkgroup_rows = 0;   // rows of the talkgroup staging grid
    int search_rows = 0;      // rows and columns of the search-range grid
    int search_cols = 0;
    bool has_trunking = false;
    bool has_search_banks = false;
    bool has_mode_edacs_scat = false;
    int bank_number_base = 0; // what the user's bank numbers start at

    int channel_number_base = 0; // what the grid's channel numbers start at

    // From the model state, with the staging and search grids at the sizes
    // the start-up gives them.
    static ReadContext current();
};

// A record as the writer writes it: how many fields it has at the least
// (model 1031's "[C-BANK]" may carry one more), how its last field is
// written, and what each field after the tag holds. `fields` is 0 for a line
// that is no record the writer writes.
struct RecordShape {
    enum class Last { plain, quoted, lone_quote }; // "[OMS]" ends in one lone '"'
    int fields = 0;
    Last last = Last::plain;
    int max_fields = 0;
    // One letter per field from field 1 on: 'i' a whole number, 'n' a whole
    // number or nothing, 'b' "0" or "1", 'f' "True" or "False", 'q' a text
    // between double quotes, 't' any text, '"' the lone double quote that
    // ends "[OMS]". A grid record's cells (field 2 on) are all 'q'.
    const char* form = "";
    bool grid = false;
    // What field n (from 1) holds; 0 beyond the record.
    char form_at(int n) const;
};
RecordShape written_shape(QByteArrayView line, const ReadContext& context);

// The record the writer writes last in every file: its tag and the number in
// its field 1 (the last search-bank row on models with search banks, else the
// last web address).
struct RecordKey {
    const char* tag = "";
    int index = 0;
};
RecordKey last_written_record(const ReadContext& context);

// One bank grid's worth of records: the staging grid is blanked, the rows are
// put into it in order (a later record of the same row overwrites the cells
// it has), and the staging grid is moved into grid `index`.
struct GridLoad {
    int index = -1;
    std::vector<GridRow> rows;
};

// Everything a file holds, ready to be applied. Nothing is applied while the
// file is read, so a file that fails half-way changes nothing.
struct Content {
    std::vector<GridLoad> channel_loads;   // into convgrid(index), in order
    std::vector<GridLoad> talkgroup_loads; // into trunkgrid(index), in order
    std::vector<GridRow> search_rows;      // into the search-range grid, in order
    // The writes into the global tables (the category resets every load
    // starts with, then bank names and flags, search settings, trunk tables,
    // categories), in the order the reader meets them.
    std::vector<std::function<void()>> table_writes;
    // What a file cut short lacks, for the user: of a file this program
    // wrote, the records its writer always writes after the cut ("banks 02
    // to 39, the settings and the search banks are missing."); of any other
    // file, only the end of its half-written last line. "" for a whole file.
    QString missing;
    // The lines that stop inside a quoted field short of their record with
    // no line after them to carry the rest (the next one begins a record):
    // each is read as far as it goes, and the user is told which it was.
    struct UnclosedLine {
        int number = 0; // the file line it begins on, from 1
        QString text;
    };
    std::vector<UnclosedLine> unclosed;
    // The lines that are not as the writer writes them, where the reader
    // had to choose how to read them (a broken quote, lines joined outside
    // quotes, a line break read as a ",", a line with no tag after a record
    // short of its fields, a decimal comma): each is read as far as it can
    // be, and the user is told how, so that the choice can be checked.
    struct GuessedLine {
        int first = 0; // the file lines it stands on, from 1
        int last = 0;
        QString where; // what it was read into: "bank 02, row 5", "search bank 4", ...
        QString how;   // how it was read
    };
    std::vector<GuessedLine> guessed;
};

// Why a file did not load.
struct ReadError {
    // The error number the message shows (53 file not found, 62 read past
    // the end, 9 an index outside its table, 6 a value too large for its
    // field, 381 a grid row outside the grid, 75 or 70 the file cannot be
    // read); 0 for a file refused by the limits above.
    int number = 0;
    // The line being read ("" when none was).
    QString line;
    // Why a file was refused by the limits above; "" for an error number.
    QString reason;
    // Why the system could not open or read the file, in its own words
    // ("Permission denied"); "" when it could.
    QString system_reason;

    // The message for the user, naming the file when `path` is given.
    QString message(const QString& path = QString()) const;
};

// Parses a whole file. False with `error` set when the file does not load.
bool parse(const QByteArray& bytes, const ReadContext& context, Content& content, ReadError& error);
// Reads the file at `path` (refusing one above kMaxFileBytes unread) and
// parses it.
bool read_file(const QString& path, const ReadContext& context, Content& content, ReadError& error);
// Runs the content's table writes.
void apply_tables(const Content& content);

} // namespace hmf
