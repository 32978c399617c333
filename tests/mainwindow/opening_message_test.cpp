// The opening-message lines oms(0..3): their designed texts survive the
// start-up's maximum length and go whole into the data file's "[OMS]" record.

#include "started_window_fixture.h"

#include "mainwindow/main_state.h"

#include <QFile>
#include <QLineEdit>
#include <QTest>

TEST_F(StartupTest, OpeningMessageLinesKeepTheirDesignedTextsInTheFile) {
    start();
    const QString designed[] = {QStringLiteral("     Welcome"), QStringLiteral("Trunking Scanner"),
                                QStringLiteral("     PSR300"), QStringLiteral("     Velk300")};
    for (int i = 0; i <= 3; ++i) {
        ASSERT_NE(form->oms[i], nullptr) << i;
        EXPECT_EQ(form->oms[i]->text(), designed[i]) << i;
    }

    // Typing stops at the tag width (12) where the designed line is shorter.
    QLineEdit* line = form->oms[0];
    line->setFocus();
    line->end(false);
    QTest::keyClicks(line, QStringLiteral("XYZ"));
    EXPECT_EQ(line->text(), QStringLiteral("     Welcome"));
    line->setText(QStringLiteral("     Welcome"));

    QString file = g_data_folder + QStringLiteral("/oms.hmf");
    ASSERT_TRUE(form->save_data_file(file, true));
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().contains("[OMS],0,\"     Welcome\",\"Trunking Scanner\",\""
                                         "     PSR300\",\"     Velk300\",\"\r\n"));
}
