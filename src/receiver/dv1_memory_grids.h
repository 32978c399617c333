#pragma once
// The DV1 codec between the main window's grids and the transfer buffers:
// the read's replies parsed into the bank grids and the search-range grid,
// and the grids built into the upload lines.

class QString;

namespace mod_scanner_specific {

// Empties elements 0..100 of g_bank_replies.
void clear_reply_buffers();

// Parses g_bank_replies into convgrid(0..39) (when `banks`) and limgrid(0)
// (when `search`) of the main window; with `debug` the trace files go to the
// data folder's "debug" folder ("totalbuffer.txt" is written afresh by each
// parse that reads channels). Clears the buffers at the end.
void parse_memory_replies(bool banks, bool search, bool debug);

// Builds g_upload_lines, g_upload_settings, g_search_upload_lines and
// g_search_upload_settings from the main window's grids, and the test copy
// "sendtest.txt" in the data folder.
void build_upload_lines();

// Whether a search line of g_search_upload_lines deletes its search bank
// rather than writing it: its row holds no search range.
bool search_line_deletes(const QString& line);
// Whether every search line (rows 1..40) deletes its bank: the write would
// leave the receiver without a single search bank.
bool every_search_line_deletes();

} // namespace mod_scanner_specific
