#pragma once
// State the main window owns and every subsystem reads: the window handles,
// the document flags, the bank arrays and the folders.

#include <QString>
#include <array>

class frm_editor;
class QWidget;
class FlexGrid;

// The main-window handles (all the same window in this product).
inline frm_editor* g_main_form = nullptr;
inline frm_editor* g_grid_form = nullptr;
inline frm_editor* g_editor_form = nullptr;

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
// The grid that last had the focus (null when none).
inline FlexGrid* g_current_grid = nullptr;

// Folders (no trailing separator).
inline QString g_data_folder;
inline QString g_recordings_folder;
inline QString g_settings_folder;
inline QString g_appdata_folder;
inline QString g_temp_folder;

inline bool g_dark_theme = false;

// Added to a bank index where a bank number is written out (0: banks from 0).
inline int g_bank_label_base = 0;

// The other views whose grid a combo editor writes into: the bank shown in the
// search-range view, 0 while the tree-view grid is shown; -1 when not shown.
inline int g_current_search_view = -1;
inline int g_current_tv_grid = -1;
// The set bar above the grids is in use (every model of this product).
inline bool g_has_edit_bar = true;
// The system number the system-organised editors have open (0: none), and the
// per-system changed flags (-1 changed or newly imported), indexed by it.
#include <vector>
inline int g_cur_system = 0;
inline std::vector<int> g_sys_modified;

// --- set by the start-up ---------------------------------------------------
// The bank names are shared by every file (section "bnames").
inline bool g_global_bank_names = false;
// Index of the last bank (g_bank_count - 1).
inline int g_last_bank_index = 0;
// The model has a browser tree (the tree builder sets it).
inline bool g_has_browser_tree = false;
// Browser width in twips: the splitter's left while the pane is shown.
inline int g_browser_width = 3200;
// The directory service account; the start-up fills in the stored user name.
struct DirectoryAccount {
    QString user;
    QString password;
};
inline DirectoryAccount g_directory_account;

// --- kept in the data file ---------------------------------------------------
// The eight lock-out list switches of the search settings (0..255 each).
inline std::array<int, 8> g_lo_freq_flags{};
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

// --- views of the main window -------------------------------------------------
// The bank whose trunk settings view is shown; -1 when that view is not shown.
inline int g_current_settings_view = -1;
