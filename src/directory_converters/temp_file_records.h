#pragma once
// The temp files of the temp-file models (230, 330, 996): one text file per
// system slot that the sibling editor reads back, its line layouts per
// conversion variant (g_model_number2), the system and group records and the
// editor's browser-tree nodes that go with it.

#include <QString>
#include <QStringList>

class FrmImportRR;

namespace temp_files {

// g_appdata_folder "/temp/temp" slot ".txt".
QString temp_file_path(int slot);

// True for the variants that have line layouts: 1230, 1246, 1396, 1996.
bool known_variant();
// Shows "not defined" and gives true when the variant has no layout: the
// converters then write nothing.
bool refuse_unknown_variant();

// A record line: the kind bare, each field in double quotes. A line break in
// a field becomes a blank and a double quote "'", so a field never breaks
// its line or its quotes.
QString record_line(const QString& kind, const QStringList& fields);

// Fields 1..n of a channel line of a kind C (conventional) or kind T
// (talkgroup) file for the current variant.
QStringList conventional_fields(const QString& frequency, const QString& tag, const QString& tone,
                                const QString& tone_type, const QString& label);
QStringList talkgroup_fields(const QString& id, const QString& tag, const QString& description);

// Writes the lines whole into the slot's temp file (its folder made when
// missing), replacing the old one only when complete. On failure says so,
// naming the file, and gives false.
bool write_temp_file(int slot, const QStringList& lines);

// The system record of the slot in g_system_table (conventional or trunk
// values; `type_code` is field 10 of a trunked system).
void write_system_record(const FrmImportRR& w, int slot, const QString& name, bool trunk,
                         const QString& type_code);
// Groups 1..20 of the slot as free records.
void reset_group_records(int slot);
// Group `group` of the slot in use under `name`, with a running number.
void set_group_record(int slot, int group, const QString& name, int running);

// The editor's browser tree: the system's root node, and a group's node.
void add_system_node(int slot, const QString& name, int image, int selected_image);
void add_group_node(int slot, int group, const QString& name);

} // namespace temp_files
