#pragma once
// A main window and model-101 bank grids laid out as the start-up lays them
// out (23 columns, 51 rows), with the document flag, the current grid and the
// paste counters given back afterwards.

#include "core/column_sets.h"
#include "core/model_state.h"
#include "grid/clipboard.h"
#include "grid/grid_layouts.h"
#include "grid/grid_state.h"
#include "mainwindow/frm_editor.h"
#include "mainwindow/main_state.h"
#include "platform/flex_grid.h"
#include "receiver/mod_scanner_specific.h"

#include <QListWidget>
#include <QStringList>
#include <gtest/gtest.h>

#include <memory>

class BankGridTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_model_code = 101;
        g_sub_model = 0;
        mod_scanner_specific::setup_dv1();
        form.reset(create_main_form());
        grid = bank_grid(0);
        g_current_grid = grid;
        g_doc_modified = 0;
    }
    void TearDown() override {
        g_current_grid = nullptr;
        g_doc_modified = 0;
        g_grid_column_count = column_count_;
        g_paste_rows = 0;
        g_growing_grids = 0;
    }

    // convgrid(bank) of the main window, laid out empty.
    FlexGrid* bank_grid(int bank) {
        auto* g = new FlexGrid(form.get());
        scanners::setup_channel_grid(g, bank);
        form->convgrid.set(bank, g);
        return g;
    }

    // The line of a row: columns 1..Cols-1 joined by "|".
    static QString line(const FlexGrid* g, int row) {
        QStringList cells;
        for (int c = 1; c < g->Cols(); ++c)
            cells << g->TextMatrix(row, c);
        return cells.join(u'|');
    }
    // Every data cell as "r,c=text" for the cells that are not empty.
    static QStringList filled(const FlexGrid* g) {
        QStringList out;
        for (int r = 1; r < g->Rows(); ++r)
            for (int c = 1; c < g->Cols(); ++c)
                if (!g->TextMatrix(r, c).isEmpty())
                    out << QStringLiteral("%1,%2=%3").arg(r).arg(c).arg(g->TextMatrix(r, c));
        return out;
    }
    // Gives `row` a frequency and a tag (a used line).
    static void put(FlexGrid* g, int row, const QString& freq, const QString& tag = QString()) {
        g->setTextMatrix(row, 1, freq);
        g->setTextMatrix(row, 2, tag);
    }
    static void select(FlexGrid* g, int row, int col, int row_sel, int col_sel) {
        g->setRow(row);
        g->setCol(col);
        g->setRowSel(row_sel);
        g->setColSel(col_sel);
    }
    static std::array<int, 4> selection(const FlexGrid* g) {
        return {g->Row(), g->Col(), g->RowSel(), g->ColSel()};
    }

    QString last_guard() const {
        const int n = form->List5->count();
        return n ? form->List5->item(n - 1)->text().mid(8) : QString();
    }

    std::unique_ptr<frm_editor> form;
    FlexGrid* grid = nullptr;

private:
    int column_count_ = g_grid_column_count;
};
