/*
 * Turns the text the receiver sends about its SD card into what the manager shows: numbered
 * listing entries, a state with its colour, file names, counts and CSV lines, and maps the backup
 * and restore buttons to their commands. An entry is four digits, ":" and its record. So file_name
 * and csv_lines both start at character 6, past the number, the colon and the record's first
 * character.
 */
#include "receiver/sd_card.h"

#include <QRegularExpression>

#include <array>

namespace sd_card {

QStringList listing_entries(const QString& buffer) {
    QStringList entries;
    for (int p = 0; p + 6 <= buffer.size(); ++p) {
        // The closing "SD DIR ---" record that listing_complete looks for matches here too and
        // becomes an entry of its own.
        if (QStringView(buffer).mid(p, 6) != QLatin1String("SD DIR")) continue;
        // An entry is its own record: it ends at the record's line end.
        QString record = buffer.mid(p + 6, 45);
        const int end =
            static_cast<int>(record.indexOf(QRegularExpression(QStringLiteral("[\r\n]"))));
        if (end >= 0) record.truncate(end);
        entries << QString::number(entries.size() + 1).rightJustified(4, QLatin1Char('0')) +
                       QLatin1Char(':') + record;
    }
    return entries;
}

bool listing_complete(const QString& buffer) {
    return buffer.endsWith(QLatin1Char('\n')) && buffer.contains(QStringLiteral("SD DIR ---"));
}

std::optional<CardState> card_state(const QString& buffer) {
    static const std::array<std::pair<const char*, CardState>, 5> states = {{
        {" PST0", {QStringLiteral("No card access/card locked ?"), 0x808080}},
        {" PST1", {QStringLiteral("Recording."), 0x00FF00}},
        {" PST2", {QStringLiteral("Playing audio file."), 0x00FF00}},
        {" PST3", {QStringLiteral("Processing."), 0xFF0000}},
        {" PST4", {QStringLiteral("SD Card error. Card inserted?"), 0x0000FF}},
    }};
    std::optional<CardState> state;
    // Every key is tested, so when the buffer holds several, the later one in the table wins,
    // wherever it stands in the text.
    for (const auto& [key, s] : states)
        if (buffer.contains(QLatin1String(key))) state = s;
    return state;
}

QString file_name(const QString& entry) {
    return entry.mid(6, 12);
}

int count_with(const QStringList& entries, const QString& extension) {
    int n = 0;
    for (const QString& e : entries)
        if (e.contains(extension)) ++n;
    return n;
}

QStringList csv_lines(const QStringList& entries) {
    QStringList lines{QStringLiteral("Velk DV1 SD card filelist,")};
    for (const QString& e : entries)
        lines << e.mid(6);
    return lines;
}

QString backup_command(int button) {
    static const std::array<const char*, 10> commands = {
        "SD MMWSRCHBK", "SD MMWSRCHGRP", "SD MMWMEMCH", "SD MMWSCANGRP", "SD MMWSYSTEM",
        "SD MMRSYSTEM", "SD MMRSCANGRP", "SD MMRMEMCH", "SD MMRSRCHGRP", "SD MMRSRCHBK"};
    // A button outside 0..9 gives an empty command.
    if (button < 0 || button > 9) return QString();
    return QString::fromLatin1(commands[static_cast<std::size_t>(button)]);
}

} // namespace sd_card
