/*
 * Hands the tree-based converters to g_import_converters, some directly and some through lambdas
 * that reach the tree store host. Also defines finish_import, which builds the browser tree and
 * then reports the import run.
 */
#include "directory_converters/register_converters.h"

#include "directory_converters/tree_converters.h"
#include "directory_converters/tree_import_store.h"
#include "directory_import/import_converters.h"
#include "mainwindow/tree_store.h"
#include "mainwindow/tree_store_host.h"

namespace directory_converters {

void register_tree_converters() {
    ImportConverters& c = g_import_converters;
    c.create_data245 = tree_converters::create_data245;
    c.create_site245 = tree_converters::create_site245;
    c.maak_detemp245 = tree_converters::maak_detemp245;
    // This is a lambda rather than the function itself, so the member gets a callable that takes
    // just the window.
    c.create_data396 = [](FrmImportRR& w) { tree_converters::create_data396(w); };
    c.create_site396 = tree_converters::create_site396;
    c.maak_detemp396 = tree_converters::maak_detemp396;
    c.Command20_Click = tree_converters::Command20_Click;
    c.create_browser_tree = tree_converters::finish_import;
    c.count_objects = [] { treemod::store_host().count_objects(); };
    // Gives the node count of the host's tv_data store, read at the moment the call runs.
    c.tree_store_node_count = [] { return treemod::node_count(treemod::store_host().tv_data()); };
}

} // namespace directory_converters

namespace tree_converters {

void finish_import() {
    treemod::store_host().create_browser_tree();
    tree_import::report_run();
}

} // namespace tree_converters
