#pragma once
// The DV1 upload-line builder: grid rows turned into the receiver's
// memory-write commands, without any window. A row is the list of a grid
// row's cell texts by column index.

#include "receiver/dv1_reply_parser.h"

#include <QString>
#include <QStringList>
#include <array>

namespace mod_scanner_specific {

// One channel: its memory-write line ("MXbbcc RF... MP. MD... ST... SH000.00
// TT...") and its 19 setting commands, slot 0 to 18, in sending order.
struct ChannelUpload {
    QString line;
    std::array<QString, 19> settings;
};

// One search bank: its line ("SEnn SL... SU... MD... ST... TT...") and its
// two setting commands: slot 0 the IF bandwidth ("" when none), slot 1 the
// attenuator.
struct SearchUpload {
    QString line;
    std::array<QString, 2> settings;
};

// Channel `channel` (0-based) of bank `bank` from its grid row.
ChannelUpload build_channel_upload(const QStringList& row, const ChannelColumns& cols, int bank,
                                   int channel);
// Search bank `bank` (0-based) from its row of the search-range grid.
SearchUpload build_search_upload(const QStringList& row, const SearchColumns& cols, int bank);

// The IF command of the FM mode for an IF text, "" for any other mode text
// (kept for callers of the family; the builder does not use it).
QString fm_if_code(const QString& mode, const QString& if_text);

} // namespace mod_scanner_specific
