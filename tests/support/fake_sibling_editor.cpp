/*
 * Implements the recording fake of the sibling editors. The constructor writes captions into row 0
 * of the three grids. install() swaps the fake into the global g_tree_store_host, and the
 * destructor puts back whatever pointer was there before. Each overridden action appends one text
 * line to `calls` in call order, and the two setters also keep the value so tests can read the
 * last state. The four temp-file lookups hand their work to the replaceable std::function members,
 * so a test sets those before the code under test runs.
 */
#include "support/fake_sibling_editor.h"

namespace testing_support {

namespace {

// Sizes the grid to `cols` columns and one row, then writes each caption at its key in row 0;
// columns missing from the map get no caption written, such as column 0 of every grid.
void set_captions(FlexGrid& grid, int cols, const QMap<int, QString>& captions) {
    grid.setCols(cols);
    grid.setRows(1);
    for (auto it = captions.begin(); it != captions.end(); ++it)
        grid.setTextMatrix(0, it.key(), it.value());
}

} // namespace

FakeSiblingEditor::FakeSiblingEditor() {
    // The trunk-system grid's captions in an order of their own: the
    // converters find each column by its caption.
    set_captions(ts_grid, 13,
                 {{1, QStringLiteral("Alpha Tag")},
                  {2, QStringLiteral("Dwell")},
                  {3, QStringLiteral("System Type")},
                  {4, QStringLiteral("T-Tables")},
                  {5, QStringLiteral("Frequencies")},
                  {6, QStringLiteral("index")},
                  {7, QStringLiteral("Threshold Low")},
                  {8, QStringLiteral("SuperTrack")},
                  {9, QStringLiteral("Multi-Site")},
                  {10, QStringLiteral("Digital AGC")},
                  {11, QStringLiteral("Edit TTables")},
                  {12, QStringLiteral("Threshold High")}});
    // The talkgroup and conventional grids are written by column number.
    set_captions(tg_grid, 23,
                 {{1, QStringLiteral("ID")},
                  {2, QStringLiteral("Alpha Tag")},
                  {3, QStringLiteral("Scan List")},
                  {4, QStringLiteral("System")},
                  {5, QStringLiteral("Kind")}});
    // Columns 6 to 14 get no caption here, and Mode sits in the last column, 15 of 16.
    set_captions(conv_grid, 16,
                 {{1, QStringLiteral("Frequency")},
                  {2, QStringLiteral("Alpha Tag")},
                  {3, QStringLiteral("Scan List")},
                  {4, QStringLiteral("Tone")},
                  {5, QStringLiteral("Tone Value")},
                  {15, QStringLiteral("Mode")}});
}

FakeSiblingEditor::~FakeSiblingEditor() {
    // Restores only after install() ran, so a fake that was never installed leaves the global
    // alone; nested fakes destroyed in reverse order each restore their predecessor.
    if (installed_) g_tree_store_host = previous_;
}

void FakeSiblingEditor::install() {
    // A second install() is ignored; without this guard previous_ would become this fake itself,
    // and the destructor would leave the global pointing at a destroyed object.
    if (installed_) return;
    previous_ = g_tree_store_host;
    g_tree_store_host = this;
    installed_ = true;
}

// Scans row 0 from column 0 and returns the first match, so a duplicate caption resolves to its
// leftmost column; column_of(ts_grid, "index") gives 6.
int FakeSiblingEditor::column_of(const FlexGrid& grid, const QString& caption) {
    for (int col = 0; col < grid.Cols(); ++col)
        if (grid.TextMatrix(0, col) == caption) return col;
    return -1;
}

void FakeSiblingEditor::load_group_controls(int count) {
    calls << QStringLiteral("load_group_controls(%1)").arg(count);
}
void FakeSiblingEditor::goto_def(int view) {
    calls << QStringLiteral("goto_def(%1)").arg(view);
}
void FakeSiblingEditor::create_browser_tree() { calls << QStringLiteral("create_browser_tree"); }
void FakeSiblingEditor::count_objects() { calls << QStringLiteral("count_objects"); }

int FakeSiblingEditor::new_trunk_system() {
    // On failure next_system is not advanced, so the next successful call still gets the following
    // number; two successes give 1 and 2 and log "new_trunk_system=1" and "new_trunk_system=2".
    const int number = fail_new_system ? new_system_failure : next_system++;
    calls << QStringLiteral("new_trunk_system=%1").arg(number);
    return number;
}

void FakeSiblingEditor::set_qtext(int index, const QString& text) {
    qtext[index] = text;
    // Index 3 with text "Marine" logs "qtext(3)=Marine".
    calls << QStringLiteral("qtext(%1)=%2").arg(index).arg(text);
}
void FakeSiblingEditor::set_Check2(int index, int value) {
    check2[index] = value;
    calls << QStringLiteral("Check2(%1)=%2").arg(index).arg(value);
}
void FakeSiblingEditor::Command11_Click(int index) {
    calls << QStringLiteral("Command11_Click(%1)").arg(index);
}
void FakeSiblingEditor::maak_tscombo() { calls << QStringLiteral("maak_tscombo"); }
void FakeSiblingEditor::apply_bn_Click() { calls << QStringLiteral("apply_bn_Click"); }

// get_empty_table1 to 3 each log the slot and return what the matching std::function gives; the
// defaults give an empty string, 0 and 0.
QString FakeSiblingEditor::get_empty_table1(int slot) {
    calls << QStringLiteral("get_empty_table1(%1)").arg(slot);
    return sites_folder_after(slot);
}
int FakeSiblingEditor::get_empty_table2(int slot) {
    calls << QStringLiteral("get_empty_table2(%1)").arg(slot);
    return new_site_number(slot);
}
int FakeSiblingEditor::get_empty_table3(int slot) {
    calls << QStringLiteral("get_empty_table3(%1)").arg(slot);
    return site_count(slot);
}
void FakeSiblingEditor::get_empty_table4(int slot, int site, int position,
                                         const QString& frequency) {
    // Records only into site_frequencies, not into `calls`; slot 2, site 1, position 4 and
    // "851.0125" give "2/1/4=851.0125".
    site_frequencies << QStringLiteral("%1/%2/%3=%4").arg(slot).arg(site).arg(position).arg(
        frequency);
}

} // namespace testing_support
