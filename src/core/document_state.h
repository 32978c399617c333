#pragma once
// State of the open document that every subsystem reads: the document flags,
// the bank arrays, the tables kept in the data file, and the folders. The
// main window and the data file set it.

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

// 1 once the main window's close handling has finished.
inline int g_closing = 0;
// 1 after any edit, 0 after save, open and New.
inline int g_doc_modified = 0;

// Bank state (indexes 0 to at least g_bank_count).
constexpr int kMaxBanks = 101;
inline std::array<QString, kMaxBanks> g_bank_names{};
inline std::array<QString, kMaxBanks> g_bank_enabled{};
inline std::array<QString, kMaxBanks> g_bank_category{};
inline std::array<int, kMaxBanks> g_bank_category_id{};
inline int g_current_bank = 0;
inline int g_current_conv_grid = -1;
inline int g_current_trunk_grid = -1;

// Folders (no trailing separator).
inline QString g_data_folder;
inline QString g_recordings_folder;
inline QString g_settings_folder;
inline QString g_appdata_folder;
inline QString g_temp_folder;

// Added to a bank index where a bank number is written out (0: banks from 0).
inline int g_bank_label_base = 0;

// The system number the system-organised editors have open (0: none), and the
// per-system changed flags (-1 changed or newly imported), indexed by it.
inline int g_cur_system = 0;
inline std::vector<int> g_sys_modified;

// --- set by the start-up ---------------------------------------------------
// The bank names are shared by every file (section "bnames").
inline bool g_global_bank_names = false;
// Index of the last bank (g_bank_count - 1).
inline int g_last_bank_index = 0;

// --- kept in the data file ---------------------------------------------------
// The entry count of each of the eight search lock-out lists
// (g_lockout_lists), 0..255; scanners::clear_search_lockouts zeroes them.
inline std::array<std::int16_t, 8> g_lo_freq_flags{};
// The ten web addresses of the "[WEBSITE]" records.
inline std::array<QString, 10> g_web_addresses{};
// Bank categories of the family member that keeps them (model 1031), by
// category id 0..99; filled from the file's "[CAT_NAME]" records.
struct BankCategory {
    QString name;
    QString icon;
};
inline std::array<BankCategory, 100> g_category_table{};
inline bool g_categories_loaded = false;
// Each category's icon index (settings "cat_iconind" of section "r31_cats").
inline std::array<QString, 100> g_category_icon_index{};

// --- the document and the editing commands -----------------------------------
// Full path of the current data file; "" after New.
inline QString g_file_name;
// The search the enhanced find window runs (duplicates 15..18 for model 101,
// lock-outs 8).
inline int g_find_mode = 0;
// What the bank editor does ("Memory Manager1": copy, move and swap banks).
inline QString g_bankedit_mode;
// 1 when the bank-names dialog was cancelled; 0 outside its lifetime.
inline int g_banknames_cancelled = 0;
