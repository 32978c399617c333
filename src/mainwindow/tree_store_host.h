#pragma once
// What the keyed tree store reaches on the window of a tree-based editor: its
// store tree tv_data, its hidden work tree TreeView1, and two methods. This
// product's main window has only TreeView1; the other calls do nothing here.
// Tests install a host of their own that holds a store and records calls.

class QTreeWidget;

class TreeStoreHost {
public:
    virtual ~TreeStoreHost() = default;
    // The store tree; null when the window keeps none.
    virtual QTreeWidget* tv_data() { return nullptr; }
    virtual QTreeWidget* TreeView1() { return nullptr; }
    // Makes sure `count` group controls are loaded on the editor's window.
    virtual void load_group_controls(int count) { (void)count; }
    // Shows the editor's default view.
    virtual void goto_def(int view) { (void)view; }
};

// The host a test installs; null means the main window (g_main_form).
inline TreeStoreHost* g_tree_store_host = nullptr;

namespace treemod {

// g_tree_store_host when set, else the main window's host (which does
// nothing while there is no main window).
TreeStoreHost& store_host();

} // namespace treemod
