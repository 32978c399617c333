#pragma once
// The receiver's pass frequencies as the pass editor reads them: the reply
// text of "PRbb" reads (each entry "PRbbnn" + a separator + the frequency,
// a bank ending in "---"), the list lines built from it and the CSV file.

#include <QString>
#include <QStringList>
#include <vector>

namespace pass_list {

struct PassLine {
    QString text;  // "Bank: 03  F:0145.50000"
    int item_data; // 10000 + 100 * bank + index
};

// The pass lines of everything received, one per entry found for banks
// 0..49 and indexes 0..49. An entry's frequency is the text after its key
// and one separator, up to 10 characters and never past its line end; an
// entry whose text is not a frequency (dashes, anything unreadable) gets
// none. Sorted by text.
std::vector<PassLine> parse_replies(const QString& received);

// Digits, optionally a point and more digits ("0145.50000").
bool is_frequency(const QString& text);

// The bank of `bank_text` ("03") is complete in the text received since its
// "PR" went out: the text ends in LF and holds "---" or the bank's last entry.
bool bank_complete(const QString& since_request, const QString& bank_text);

// Digits 2..3 (bank) and 4..5 (index) of an item's five-digit data.
QString item_bank(int item_data);
QString item_index(int item_data);

// The CSV file's lines: the title line, then each pass line.
QStringList csv_lines(const QStringList& lines);
// A chosen CSV name: ".CSV" added when it holds neither ".CSV" nor ".csv".
QString with_csv_extension(const QString& name);

} // namespace pass_list
