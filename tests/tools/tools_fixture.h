#pragma once
// The model-101 main window of the editor tests, for the editing tools: 41
// laid-out bank grids and a settings store of its own. Helpers fill and read
// bank rows and find a tool window's controls by name.

#include "mainwindow/editor_fixture.h"
#include "support/qstring_printer.h"
#include "tools/tool_registration.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QRadioButton>
#include <QTest>
#include <QWidget>

#include <ostream>

// Texts in failure messages as text.

// A file's bytes ("" when it cannot be read), and bytes into a file.
inline QByteArray file_bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
inline void write_bytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A click where a user clicks: on the box of a check box or option, in the
// middle of a push button.
inline void click(QAbstractButton* button) {
    ASSERT_NE(button, nullptr);
    const bool boxed = qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button);
    QTest::mouseClick(button, Qt::LeftButton, {},
                      boxed ? QPoint(8, button->height() / 2) : QPoint());
}

class ToolsTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        for (int b = 0; b < kTrunkTableBanks; ++b) {
            g_bank_category[b].clear();
            g_bank_category_id[b] = 0;
            g_bank_trunk_type[b].clear();
        }
    }
    void link_tools() override { tools::register_tool_windows(); }

    // Row `row` of bank `b` as "freq|tag|mode".
    QString row_text(int b, int row) const {
        return bank(b)->TextMatrix(row, 1) + u'|' + bank(b)->TextMatrix(row, 2) + u'|' +
               bank(b)->TextMatrix(row, 3);
    }
    void fill_bank(int b, const QString& tag) {
        for (int row = 1; row <= 3; ++row)
            put(b, row, QStringLiteral("14%1.%2").arg(b % 10).arg(row), tag);
        bank(b)->setTextMatrix(3, 3, QStringLiteral("AM"));
    }
    template <class T> static T* child(QWidget* window, const QString& name) {
        return window->findChild<T*>(name);
    }
};
