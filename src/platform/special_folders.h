#pragma once
// The user's special folders. Like the platform's own, the documents and
// application-data folders always exist: they are created when missing.
// Paths have no trailing "/".

#include <QString>

namespace platform {

// The user's documents (~/Documents or the XDG documents folder).
QString documents_folder();
// The root of the per-user application data (the XDG data home); a program
// keeps its data in a folder of its own below it.
QString app_data_folder();
// The folder that holds the running program.
QString program_folder();
// Where programs are installed: two levels above the program's folder, so
// that "<program files>/<vendor>/<product>" is the program's folder.
QString program_files_folder();
// The system's folder for temporary files.
QString temp_folder();

} // namespace platform
