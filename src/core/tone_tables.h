#pragma once
// Tone and code tables: the CTCSS tones and DCS codes every tone column,
// validator and converter takes its values from. Loaded once at start-up,
// after the model code is known and before the model set-up.

#include <QString>
#include <array>
#include <vector>

// Entry 0 "Search"; 1..g_ctcss_count the model's tones ascending; entry 99
// "Search" (101), "ALL" (5001) or empty.
inline std::array<QString, 100> g_ctcss_tones{};
inline int g_ctcss_count = 0;
// DCS codes at 1..112, three digits, ascending.
inline std::array<QString, 113> g_dcs_codes{};
// Model 8200's tones in the receiver's own order (0..56, allocated at start-up
// for that model only).
inline std::vector<QString> g_ctcss_tones_8200;
// Texts by a receiver's numeric squelch code: 0..240 and 4096..4159.
inline std::array<QString, 4160> g_tone_code_table{};

namespace tabel {

void load_ctcss_tones();
void load_dcs_codes();
void load_dcs_codes_short();
void load_ctcss_tones_8200();
void fill_tone_code_table();
void reload_tone_code_table();
QString tone_code_text(int code);

} // namespace tabel
