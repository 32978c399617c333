#pragma once
// Copy, move, swap and insert whole banks: the channel grid with the bank's
// category (and, when asked, its name), the talkgroup grid, and the trunk
// settings. The enable flags stay with the bank position. No window: the bank
// editor asks its questions and then calls these.

#include <QString>

class GridHost;

namespace bank_moves {

enum class Operation { Copy, Move, Swap, Insert };

// What goes along with the bank.
struct Kinds {
    bool frequencies = true;
    bool talkgroups = false;
    bool trunk_settings = false;
};

struct Request {
    Operation operation = Operation::Copy;
    int from = 0; // "Load Bank"; for Insert the position of the new empty bank
    int to = 0;   // "Save Bank"
    Kinds kinds;
    bool include_tag = false; // the bank name goes along (Copy, Move, Swap)
};

enum class Outcome { Done, SameBanks, NoKind, OutOfRange };

// Runs the request on the host's grids and the bank tables; marks the data
// modified when anything changed. Insert drops the last bank's content: ask
// first (last_bank_has_data).
Outcome apply(GridHost& host, const Request& request);

// The last bank's channel grid holds a channel.
bool last_bank_has_data(GridHost& host);

// The bank list entry: "4: Airband " or "5: Bank 5  -  EMPTY", with the
// trunk type's mark.
QString list_entry(GridHost& host, int bank);

// The message for an outcome other than Done ("" for Done).
QString message(Outcome outcome);

} // namespace bank_moves
