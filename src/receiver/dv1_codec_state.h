#pragma once
// The DV1 codec's buffers between the transfer window and the grids: the raw
// replies of a read, and the lines an upload sends. The upload line builders
// of the family members that take their memory as text lines
// (mainwindow/upload_lines.h) fill the same two line buffers, each with the
// size its builder gives it.

#include <QString>
#include <array>
#include <vector>

// Raw reply text per memory bank 0..39; element 40 the search banks (0..200).
inline std::vector<QString> g_bank_replies(201);
// The text being parsed.
inline QString g_search_replies;
// Memory-write line per channel, index bank * g_channels_per_bank + channel.
inline std::vector<QString> g_upload_lines(4001);
// Setting commands per channel line: [line index][slot 0..20].
inline std::vector<std::array<QString, 21>> g_upload_settings(4001);
// Search-bank line per search-range row 1..40 (index 0 stays empty).
inline std::vector<QString> g_search_upload_lines(41);
// [row][slot 0..3]: slot 0 the IF command, slot 1 the attenuator command.
inline std::vector<std::array<QString, 4>> g_search_upload_settings(41);
// The talkgroup upload lines of the trunked family members (two blank lines
// after a read).
inline std::vector<QString> g_talkgroup_upload_lines(2);
