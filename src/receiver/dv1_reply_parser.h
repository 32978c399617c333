#pragma once
// The DV1 memory reply parser: the raw reply texts of a read turned into grid
// rows, without any window. A row is the list of a grid row's cell texts by
// column index; columns are found by caption through a lookup the caller
// gives (the grid's, or a table in tests).
//
// A record's window runs from its key ("MXbbcc", "SEnn") to the next record
// (the next key, or the read's "reading1 " marker before the next channel),
// so no record takes its neighbour's tokens. A field whose text does not
// parse is skipped and the parse goes on.

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace mod_scanner_specific {

// Caption -> column index, -1 when the grid has no such column.
using ColumnLookup = std::function<int(const QString& caption)>;

// The channel columns of the DV1 set, looked up once.
struct ChannelColumns {
    int step = -1, ctcss = -1, dcs = -1, sq_mode = -1, alpha = -1, mode = -1, attenuator = -1,
        pass = -1, agc = -1, if_bandwidth = -1, dmr_slot = -1, dmr_color = -1, p25nac = -1,
        squelch = -1, voice_sql = -1, nxdn = -1, notch = -1, nr = -1, rf_gain = -1, offset = -1,
        tetra_slot = -1;
    static ChannelColumns find(const ColumnLookup& lookup);
};

struct SearchColumns {
    int if_bandwidth = -1, alpha = -1, mode = -1, step = -1, attenuator = -1;
    static SearchColumns find(const ColumnLookup& lookup);
};

// The window of the record whose key is `key` in `text`: from the key to the
// next record; "" when the key is not there. A key counts only at the start
// of the text or after a blank or "*".
QString record_window(const QString& text, const QString& key);

// Fills `row` (cells by column index; grown as needed) from one channel's
// window. `sub_model` 0 (AR-DV1) writes "n/a" as attenuator.
void parse_channel_window(const QString& window, const ChannelColumns& cols, int sub_model,
                          QStringList& row);
// Fills `row` of the search-range grid from one search bank's window.
void parse_search_window(const QString& window, const SearchColumns& cols, QStringList& row);

// One bank's reply text: `rows` are the grid's rows 0..channels (row c + 1 is
// channel c); only the rows of channels found and in use are changed.
// Returns how many rows were filled.
int parse_bank_text(const QString& text, int bank, int channels, const ChannelColumns& cols,
                    int sub_model, std::vector<QStringList>& rows);
// The search read's text: rows 1..search_banks of the search-range grid.
int parse_search_text(const QString& text, int search_banks, const SearchColumns& cols,
                      std::vector<QStringList>& rows);

// The bank name in a reply to "MWbb": the 12 characters after " TT", cut at
// a line end and trimmed; "" with found = false when the reply is no name.
QString bank_name_from_reply(const QString& reply, bool* found);

} // namespace mod_scanner_specific
