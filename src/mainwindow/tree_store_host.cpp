#include "mainwindow/tree_store_host.h"

#include "mainwindow/frm_editor.h"
#include "mainwindow/main_state.h"

#include <QTreeWidget>

namespace treemod {

namespace {

// The main window as a host: its hidden TreeView1; no store tree, no group
// controls and no default view in this product.
class MainFormHost : public TreeStoreHost {
public:
    QTreeWidget* tv_data() override {
        return g_main_form ? g_main_form->findChild<QTreeWidget*>(QStringLiteral("tv_data"))
                           : nullptr;
    }
    QTreeWidget* TreeView1() override { return g_main_form ? g_main_form->TreeView1 : nullptr; }
};

} // namespace

TreeStoreHost& store_host() {
    if (g_tree_store_host) return *g_tree_store_host;
    static MainFormHost main_form_host;
    return main_form_host;
}

} // namespace treemod
