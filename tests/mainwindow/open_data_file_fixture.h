#pragma once
// The started window for tests that open data files as a user does: File >
// Open (or Ctrl+O) with the file dialog answered, Ctrl+S, and what the user
// then has - the status line, the caption, the recent-file list, every cell
// of the bank and search grids.

#include "menu_clicks.h"
#include "started_window_fixture.h"
#include "support/file_bytes.h"
#include "support/grid_points.h"
#include "support/scripted_dialogs.h"

#include "core/model_state.h"
#include "core/recent_files.h"
#include "grid/grid_primitives.h"
#include "mainwindow/main_state.h"
#include "platform/flex_grid.h"
#include "platform/status_bar.h"

#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QLineEdit>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

// The data file the tests start from, as this program saves it.
namespace golden_file {

inline QString path() {
    return QStringLiteral(VELK_TEST_DATA_DIR "/hmf/golden_101.hmf");
}

// The stored whole file's lines, without their line ends.
inline QList<QByteArray> lines() {
    QList<QByteArray> lines = testing_support::file_bytes(path()).split('\n');
    if (lines.back().isEmpty()) lines.pop_back();
    for (QByteArray& line : lines)
        if (line.endsWith('\r')) line.chop(1);
    return lines;
}

inline QByteArray joined(const QList<QByteArray>& lines, const QByteArray& end = "\r\n") {
    QByteArray out;
    for (const QByteArray& line : lines)
        out += line + end;
    return out;
}

} // namespace golden_file

class OpenDataFile : public StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        start_shown();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    QString write(const QString& name, const QByteArray& bytes) const {
        const QString file = dir.filePath(name);
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        return file;
    }
    // Opens `file` through File > Open (Ctrl+O when `by_key`), expecting a box
    // that holds `told` (none when it is empty); returns the box's text.
    QString open(const QString& file, const QString& told, bool by_key = false) {
        testing_support::ScriptedDialogs dialogs;
        dialogs.expect_open_file(file);
        if (!told.isEmpty()) dialogs.expect_message(told);
        if (by_key) {
            QTest::keyClick(form.get(), Qt::Key_O, Qt::ControlModifier);
        } else {
            QAction* entry = form->menu_entry(QStringLiteral("File > Open"));
            EXPECT_TRUE(testing_support::click_through_menus(*form, entry));
        }
        QApplication::processEvents();
        dialogs.verify();
        for (const platform::DialogQuestion& q : dialogs.asked())
            if (q.kind == testing_support::ScriptedDialogs::Kind::Message) return q.prompt;
        return QString();
    }
    QString status() const { return form->StatusBar1->Panels(1).Text(); }
    // Ctrl+S on a document that has its file: no dialog.
    void save_by_key() {
        testing_support::ScriptedDialogs dialogs;
        QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
        QApplication::processEvents();
        EXPECT_TRUE(dialogs.asked().empty());
    }
    QString cell(int bank, int row) const { return form->convgrid[bank]->TextMatrix(row, 1); }
    // The channels in the bank grids.
    int channels() const {
        int used = 0;
        for (int b = 0; b < g_bank_count; ++b)
            for (int r = 1; r < form->convgrid[b]->Rows(); ++r)
                used += cell(b, r).isEmpty() ? 0 : 1;
        return used;
    }
    QString search_cell(int row) const { return form->limgrid[0]->TextMatrix(row, 1); }
    // Every cell of the bank grids and the search-bank grid.
    QStringList all_cells() const {
        QStringList out;
        const auto add = [&out](const FlexGrid* grid) {
            for (int r = 0; r < grid->Rows(); ++r)
                for (int c = 0; c < grid->Cols(); ++c)
                    out << grid->TextMatrix(r, c);
        };
        for (int b = 0; b < g_bank_count; ++b)
            add(form->convgrid[b]);
        add(form->limgrid[0]);
        return out;
    }
    // Types `text` as the Alpha Tag of a bank's row, as a user does: a click
    // on the cell, then the value bar.
    void type_tag(int bank, int row, const char* text) {
        form->TabStrip1->setCurrentIndex(bank);
        QApplication::processEvents();
        FlexGrid* grid = form->convgrid[bank];
        const int column = gridedit::g_get_colnum(grid, QStringLiteral("Alpha Tag"));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          testing_support::grid_cell_center(*grid, row, column) -
                              grid->viewport()->pos());
        QApplication::processEvents();
        form->edit_text->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(form->edit_text, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(form->edit_text, QLatin1String(text));
        QTest::keyClick(form->edit_text, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(grid->TextMatrix(row, column), QLatin1String(text));
    }
    // The recent-file entry 0 of the File menu and the list behind it.
    void expect_first_recent(const QString& file) const {
        EXPECT_EQ(g_recent_files[0][0], file);
        EXPECT_TRUE(form->mnu_last[0]->isVisible());
        EXPECT_EQ(form->mnu_last[0]->data().toString(), file);
    }

    QTemporaryDir dir;
};
