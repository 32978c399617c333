#pragma once
// What the converters of the tree-based editors (models 245 and 396) write
// through: the editor's store tree, with its node limit, and the group temp
// files of model 245. One Import may run several converters in a row (a
// system, then its sites; a conventional system, then DMR one-frequency
// systems); what did not fit and the files that could not be written are
// gathered over the whole Import and told once, when the browser tree is
// rebuilt at its end.

#include <QSet>
#include <QString>
#include <vector>

class QTreeWidgetItem;

namespace treemod {
class KeyedTree;
}

namespace tree_import {

inline const char* const kStorageFull =
    "Out of storage space, reached storage limit (30000 objects).";

// The store tree of the tree-based editor as one converter call sees it.
// Adding a node whose key is taken, or under a missing parent, adds nothing
// and is passed over, so the first node under a key wins.
class StoreWriter {
public:
    StoreWriter();
    ~StoreWriter();
    StoreWriter(const StoreWriter&) = delete;
    StoreWriter& operator=(const StoreWriter&) = delete;

    int node_count() const { return nodes_; }
    // More than 30000 nodes: shows the limit message and gives true.
    bool over_limit();
    // A system root (images 1 and 1).
    void add_root(const QString& key, const QString& text);
    // A child (image 1, selected image 2).
    void add_child(const QString& parent, const QString& key, const QString& text);
    // A child without images.
    void add_bare(const QString& parent, const QString& key, const QString& text);

private:
    void add(const QString& parent, const QString& key, const QString& text, int image,
             int selected);
    treemod::KeyedTree* tree_ = nullptr;
    int nodes_ = 0;
};

// The tally of one Import.
struct ImportRun {
    // Frequencies, talkgroups and channels that found no room.
    int not_fitted = 0;
    // The system type that model 396 could not take; its sites add nothing.
    bool type_refused = false;
    // Group files that could not be written (each told once).
    QSet<QString> failed_files;
};
inline ImportRun g_import_run;

// Starts the tally of a new Import (called by the converter that opens it).
void begin_run();
// One message for what did not fit and one per unwritable file; then the
// tally starts again.
void report_run();

// Appends one channel line to a model-245 group temp file in g_temp_folder
// (Windows-1252, CR LF). A line break inside the line becomes a blank, so a
// directory text never splits a channel in two.
void append_group_line(const QString& file_name, const QString& line);

// Marks a new system in the per-system tables: in use, changed.
void mark_system(int system);
// Field 10 of the system's row: its type code.
void set_type_code(int system, const QString& code);
// A new system number from the store, or 0 after `message` and the number.
int new_system(const char* message);
// List 0 of the tree lists: the list of imported systems.
void set_import_list();
// The editor's group controls loaded up to the slot.
void load_group_controls(int slot);

// Department slots of one conversion: name and channel count.
struct Departments {
    explicit Departments(int n) : names(static_cast<size_t>(n)), counts(static_cast<size_t>(n)) {}
    std::vector<QString> names;
    std::vector<int> counts;
    // The slot named `name` (an empty name never matches), else the first
    // empty one, which takes the name (`is_new` then true); -1 when full.
    int find(const QString& name, bool& is_new);
};

} // namespace tree_import
