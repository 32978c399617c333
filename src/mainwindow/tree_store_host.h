#pragma once
// What the directory converters and the keyed tree store reach on the window
// of one of the family's sibling editors: the tree-based editors' store tree
// tv_data and hidden work tree TreeView1, the model-0 editor's grids and
// scan-list controls, the bank-array editor's bank-name apply, the temp-file
// editor's site tables. This product's main window has only TreeView1; every
// other call does nothing here. Tests install a host of their own (a fake
// sibling editor) that holds a store and grids and records the calls.

#include <QString>

class FlexGrid;
class QTreeWidget;

class TreeStoreHost {
public:
    virtual ~TreeStoreHost() = default;

    // Tree-based editors (245, 396) and the temp-file editors' tree.
    // The store tree; null when the window keeps none.
    virtual QTreeWidget* tv_data() { return nullptr; }
    virtual QTreeWidget* TreeView1() { return nullptr; }
    // Makes sure `count` group controls are loaded on the editor's window.
    virtual void load_group_controls(int count) { (void)count; }
    // Shows the editor's default view.
    virtual void goto_def(int view) { (void)view; }
    // Rebuilds the browser tree from tv_data; called after every tree import.
    virtual void create_browser_tree() {}
    // Recounts the editor's objects.
    virtual void count_objects() {}

    // The model-0 editor. new_trunk_system gives the new system's number
    // (1 or more), or -1 or 0 when none can be made.
    virtual int new_trunk_system() { return 0; }
    virtual FlexGrid* tsgrid() { return nullptr; }  // tsgrid(0): trunk systems
    virtual FlexGrid* tgrid1() { return nullptr; }  // tgrid1(0): talkgroups
    virtual FlexGrid* grid1() { return nullptr; }   // grid1(0): conventional
    // Scan-list name box qtext(index), 10..29, and check box Check2(index), 0..19.
    virtual void set_qtext(int index, const QString& text) { (void)index, (void)text; }
    virtual void set_Check2(int index, int value) { (void)index, (void)value; }
    virtual void Command11_Click(int index) { (void)index; }
    virtual void maak_tscombo() {}

    // The bank-array editors (83, 95, 250, 433): applies the bank names.
    virtual void apply_bn_Click() {}

    // The temp-file editor of model 996: for a system slot, the key of the
    // tree node after which the sites folder goes, the number of the new
    // site (0: none) and the number of sites the system already has; and the
    // store of one site frequency.
    virtual QString get_empty_table1(int slot) { (void)slot; return {}; }
    virtual int get_empty_table2(int slot) { (void)slot; return 0; }
    virtual int get_empty_table3(int slot) { (void)slot; return 0; }
    virtual void get_empty_table4(int slot, int site, int position, const QString& frequency) {
        (void)slot, (void)site, (void)position, (void)frequency;
    }
};

// The host a test installs; null means the main window (g_main_form).
inline TreeStoreHost* g_tree_store_host = nullptr;

namespace treemod {

// g_tree_store_host when set, else the main window's host (which does
// nothing while there is no main window).
TreeStoreHost& store_host();

} // namespace treemod
