#pragma once
// The receiver's SD card as the SD-card manager shows it: the listing's
// entries, the card state, the counts, the play name and the CSV file.

#include <QString>
#include <QStringList>
#include <optional>

namespace sd_card {

// The entries of a listing: for every "SD DIR" in the text, the running
// number (four digits), ":" and the 45 characters after "SD DIR", or
// fewer where the record's line end comes first.
QStringList listing_entries(const QString& buffer);
bool listing_complete(const QString& buffer);

struct CardState {
    QString status; // "Playing audio file.", ...
    int color;      // BGR
};
// The state the buffer reports (the last of " PST0".." PST4" in table order
// wins); none when it holds none of them.
std::optional<CardState> card_state(const QString& buffer);

// Characters 7..18 of an entry: the file name that Play sends.
QString file_name(const QString& entry);
// How many entries hold `extension` (".WAV", exact case).
int count_with(const QStringList& entries, const QString& extension);

// The CSV file's lines: the title, then each entry from its file name on.
QStringList csv_lines(const QStringList& entries);

// The backup (0..4) and restore (5..9) buttons' commands.
QString backup_command(int button);

} // namespace sd_card
