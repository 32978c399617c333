#pragma once
// Group temp files: the channels of one group of a tree-organised model, kept
// as a text file "GRP-sss-ggg.tmp" in g_temp_folder while the editor works
// (one CR LF line per grid row: column 0, then "," and each further cell; no
// quoting; Windows-1252). A file exists only for a group whose grid has data.

class FlexGrid;

namespace mod_tempie {

enum class TempWrite {
    skipped, // a system or group number outside 0..999: nothing touched
    deleted, // the grid holds no data: the file is gone
    written, // the file holds the grid (and the grid was blanked when asked)
    failed,  // the file could not be replaced or deleted: old file and grid kept
};

// Writes the grid's rows into the group's temp file (replacing it only once
// the whole text is written), or deletes the file when the grid holds no
// data. A non-zero `clear` blanks the grid after a complete write.
TempWrite write_group_temp(int system, int group, FlexGrid* grid, int clear);

} // namespace mod_tempie
