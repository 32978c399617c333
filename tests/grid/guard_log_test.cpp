/*
 * Checks that log_guard appends one line to the main form's List5, an hh:mm:ss time with the text
 * right after it and no separator, while List5 stays hidden.
 */
#include "grid/guard_log.h"
#include "mainwindow/frm_editor.h"

#include <QListWidget>
#include <QRegularExpression>
#include <gtest/gtest.h>

TEST(GuardLog, LineIsTimeFollowedDirectlyByText) {
    frm_editor* form = create_main_form();
    gridedit::log_guard(QStringLiteral("func g_get_colnum no_invoer"));
    ASSERT_EQ(form->List5->count(), 1);
    const QString line = form->List5->item(0)->text();
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\dfunc g_get_colnum no_invoer$"))
            .match(line)
            .hasMatch())
        << line.toStdString();
    EXPECT_TRUE(form->List5->isHidden());
    delete form;
}
