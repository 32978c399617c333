#pragma once
// The one file dialog through which every window opens and saves files: the
// main window's common dialog cmdialog1, set up by file-type code.

#include <QString>
#include <array>

// The file title (name without folder) of the file last chosen in the file
// dialog; "" after a dialog that came back without a file name.
inline QString g_dialog_file_title;

// The filters of one file-type code, as "desc|pattern|desc|pattern". A null
// save filter sets no filter on save (the previous one stays).
struct FileTypeFilters {
    const char* open;
    const char* save;
};

// File-type codes 0 to 25.
inline constexpr std::array<FileTypeFilters, 26> file_types{{
    /* 0 */ {"HM Data Files|*.hmf|All Files|*.*", "HM Data Files|*.hmf|All Files|*.*"},
    /* 1 */
    {"Velk300 Binary Files|*.bin|HM CSV Data Files|*.hmf|All Files|*.*",
     "Velk300 Binary Files|*.bin|HM CSV Data Files|*.hmf|All Files|*.*"},
    /* 2 */
    {"Velk100/404 Binary Files|*.bin|HM CSV Data Files|*.hmf|All Files|*.*",
     "Velk100/404 Binary Files|*.bin|HM CSV Data Files|*.hmf|All Files|*.*"},
    /* 3 */
    {"Velk96 Binary Files|*.bin|HM CSV Data Files|*.hmf|All Files|*.*",
     "Velk96 Binary Files|*.bin|HM CSV Data Files|*.hmf|All Files|*.*"},
    /* 4 */ {"HTML Files|*.html|All Files|*.*", "HTML Files|*.html|All Files|*.*"},
    /* 5 */ {"VelkXT Profile Files|*.pfl", "VelkXT Profile Files|*.pfl"},
    /* 6 */ {"VelkXT Config Files|*.cgf", "VelkXT Config Files|*.cgf"},
    /* 7 */
    {"Velk396/330 Files|*.mem|Velk996/15 Files|*.m96|All Files|*.*",
     "Velk396/330 Files|*.mem|Velk996/15 Files|*.m96|All Files|*.*"},
    /* 8 */ {"Velk LO lists Files|*.lls|*.*", "Velk LO lists Files|*.lls|*.*"},
    /* 9 */ {"Velk5 Binary Files|*.ic5|ICF CSR5 Files|*.icf", "Velk5 Binary Files|*.ic5"},
    /* 10 */ {"Velk6 Binary Files|*.ic6|ICF CSR6 Files|*.icf", "Velk6 Binary Files|*.ic6"},
    /* 11 */ {"Comma Separated Files (*.csv)|*.csv", "Comma Separated Files (*.csv)|*.csv"},
    /* 12 */ {"Velk20 Binary Files|*.ic2|ICF CSR20 Files|*.icf", "Velk20 Binary Files|*.ic2"},
    /* 13 */ {"ICF Files|*.icf", "ICF Files|*.icf"},
    /* 14 */
    {"HPD Files|*.hpd", "HPD Files|*.hpd|HPD Files (HP1 format)|*.hpd|HPD Files (V1_0)|*.hpd"},
    /* 15 */
    {"Velk1500 Binary Files|*.i15|ICF CSR1500 Files|*.icf", "Velk1500 Binary Files|*.i15"},
    /* 16 */ {"HP1 UID Files|*.hpu", "HP1 UID Files|*.hpu"},
    /* 17 */ {"AOR link Files|*.blk", "AOR link Files|*.blk"},
    /* 18 */ {"Velk536 Config Files|*.cfg", "Velk536 Config Files|*.cfg"},
    /* 19 */ {"HPD Files|*.hpd|Velk536 Profile Files|*.pfl", nullptr},
    /* 20 */
    {"Velk30 R30 HMF Data Files|*.hmf|All Files|*.*",
     "Velk30 R30 CSV Data Files|*.csv|All Files|*.*"},
    /* 21 */ {"HPE Sentinel |*.hpe", "HPE Sentinel Files|*.hpe"},
    /* 22 */ {"Velk260 Profile Files|*.p26", "Velk260 Profile Files|*.p26"},
    /* 23 */ {"Velk Category Files|*.cat", "Velk Category Files|*.cat"},
    /* 24 */ {"DV1 gssi Files|*.gsi", "DV1 gssi Files|*.gsi"},
    /* 25 */ {"AOR EQ Files|*.eqf", "AOR EQ Files|*.eqf"},
}};

namespace algmeen {

// Actions of the file dialog.
constexpr int kDialogOpen = 1;
constexpr int kDialogSave = 2;

// Shows the Open (action 1) or Save As (action 2) dialog with the filter of
// the file-type code. The start folder is `start_folder` when
// use_start_folder is -1 (any non-zero value counts), else the data folder
// when the software options ask for it (never for code 21), else the
// dialog's previous one. The title is the given one, or the dialog's own
// ("Open" / "Save As") when empty; code 4 sets its own.
// Returns the chosen full path and keeps its file title in
// g_dialog_file_title; "" when cancelled (the title is kept) or when no name
// came back (the title is cleared). Without a main window it returns "".
QString show_file_dialog(int action, int code, int use_start_folder = 0,
                         const QString& start_folder = QString(), const QString& title = QString());

// The earlier form for file-type codes 0 to 3: the dialog's own title, no
// start folder; it clears g_dialog_file_title first.
QString show_data_file_dialog(int action, int code);

} // namespace algmeen
