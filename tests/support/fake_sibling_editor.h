#pragma once
// A fake of the family's sibling editors for the directory converters' tests:
// the tree-based editors' store tree and work tree, the model-0 editor's three
// grids (captions as the real editor has them, in a shuffled column order so
// tests find columns by caption), its scan-list controls, the bank-array
// editor's bank-name apply and the temp-file editor's site tables. Every call
// is recorded in `calls`, in order. Install it with `install()`; the
// destructor takes it out again.

#include "mainwindow/tree_store_host.h"
#include "platform/flex_grid.h"

#include <QMap>
#include <QStringList>
#include <QTreeWidget>

#include <functional>

namespace testing_support {

class FakeSiblingEditor : public TreeStoreHost {
public:
    FakeSiblingEditor();
    ~FakeSiblingEditor() override;

    void install();

    QTreeWidget store;
    QTreeWidget work;
    FlexGrid ts_grid;   // tsgrid(0)
    FlexGrid tg_grid;   // tgrid1(0)
    FlexGrid conv_grid; // grid1(0)
    QStringList calls;

    // new_trunk_system gives 1, 2, ... ; with fail_new_system set it gives
    // new_system_failure (0 or -1) instead.
    int next_system = 1;
    bool fail_new_system = false;
    int new_system_failure = -1;

    // Scan-list controls as last set: qtext(index) and Check2(index).
    QMap<int, QString> qtext;
    QMap<int, int> check2;

    // The temp-file editor's lookups for a system slot (model 996), and the
    // site frequencies handed to it: "slot/site/position=frequency".
    std::function<QString(int)> sites_folder_after = [](int) { return QString(); };
    std::function<int(int)> new_site_number = [](int) { return 0; };
    std::function<int(int)> site_count = [](int) { return 0; };
    QStringList site_frequencies;

    // Column of `caption` in row 0 of a grid; -1 when absent.
    static int column_of(const FlexGrid& grid, const QString& caption);

    QTreeWidget* tv_data() override { return &store; }
    QTreeWidget* TreeView1() override { return &work; }
    void load_group_controls(int count) override;
    void goto_def(int view) override;
    void create_browser_tree() override;
    void count_objects() override;
    int new_trunk_system() override;
    FlexGrid* tsgrid() override { return &ts_grid; }
    FlexGrid* tgrid1() override { return &tg_grid; }
    FlexGrid* grid1() override { return &conv_grid; }
    void set_qtext(int index, const QString& text) override;
    void set_Check2(int index, int value) override;
    void Command11_Click(int index) override;
    void maak_tscombo() override;
    void apply_bn_Click() override;
    QString get_empty_table1(int slot) override;
    int get_empty_table2(int slot) override;
    int get_empty_table3(int slot) override;
    void get_empty_table4(int slot, int site, int position, const QString& frequency) override;

private:
    TreeStoreHost* previous_ = nullptr;
    bool installed_ = false;
};

} // namespace testing_support
