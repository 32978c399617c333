#pragma once
// Model code 0 on the import window: the fake sibling editor stands in for
// the model-0 editor (its trunk-system, talkgroup and conventional grids and
// scan-list controls), the converters are registered, and the trunk tables
// come back after each test. The window's lists may be filled by hand for
// the converters' own tests, or by the canned catalogue through Import.

#include "directory_converters/register_converters.h"
#include "directory_converters/trunk_tables_guard.h"
#include "directory_import/import_fixture.h"
#include "support/fake_sibling_editor.h"
#include "support/model_state_guard.h"

#include <QLabel>
#include <QRadioButton>

class Model0Test : public ImportWindowTest {
protected:
    void SetUp() override {
        ImportWindowTest::SetUp();
        directory_converters::register_converters();
        editor.install();
    }
    // The window loads as this product and then works for model code 0 (a
    // model-0 window asks for its second model number on loading).
    void open_model0() {
        g_model_code = 101;
        open_window();
        g_model_code = 0;
    }
    void open_connected_model0() {
        g_model_code = 101;
        open_connected();
        g_model_code = 0;
    }

    // A ticked row of a list, its columns from 0 on.
    static QTreeWidgetItem* add_row(QTreeWidget* list, const QStringList& columns,
                                    bool ticked = true) {
        auto* item = new QTreeWidgetItem(list);
        for (int c = 0; c < columns.size(); ++c)
            item->setText(c, columns[c]);
        item->setCheckState(0, ticked ? Qt::Checked : Qt::Unchecked);
        return item;
    }
    // A site frequency: frequency, channel number, use.
    void add_frequency(const QString& freq, const QString& lcn, const QString& use = QString(),
                       bool ticked = true) {
        add_row(window->ListView2, {QString(), QStringLiteral("Site"), freq, lcn, use}, ticked);
    }
    // A talkgroup: decimal id, description, alpha tag, category, other id.
    void add_talkgroup(const QString& id, const QString& descr, const QString& alpha = QString(),
                       const QString& category = QString(), const QString& other = QString()) {
        add_row(window->ListView1, {QString(), id, descr, alpha, category, other});
    }
    void set_type(const QString& type, const QString& flavour = QString(),
                  const QString& band = QString()) {
        window->Label2[0]->setText(type);
        window->Label2[1]->setText(flavour);
        window->Label20->setText(band);
    }
    // T-table slot of a system.
    static QString slot(int system, int s) {
        return trunk_import::g_system_site_freqs[1][static_cast<size_t>(s)]
                                                [static_cast<size_t>(system)];
    }
    // Cell of a fake grid by caption.
    static QString cell(const FlexGrid& grid, int row, const char* caption) {
        const int col = testing_support::FakeSiblingEditor::column_of(grid, QLatin1String(caption));
        return col > 0 ? grid.TextMatrix(row, col) : QStringLiteral("<no column>");
    }

    testing_support::ModelStateGuard guard;
    trunk_tests::TrunkTablesGuard tables;
    testing_support::FakeSiblingEditor editor;
};
