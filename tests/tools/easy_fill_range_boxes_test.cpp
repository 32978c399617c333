// Easy Fill's From and To boxes show, after Apply, the channels the fill
// covered: a To beyond the last channel becomes the last channel, and a range
// typed backwards is shown in order.

#include "tools_fixture.h"

#include "tools/frm_efill.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using testing_support::ScriptedDialogs;

namespace {

void fill_box(QLineEdit* box, const QString& text) {
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

} // namespace

TEST_F(ToolsTest, EasyFillShowsTheRangeItFilled) {
    struct Case {
        const char* from;
        const char* to;
        const char* shown_from;
        const char* shown_to;
        int first_bank, first_row; // the first channel filled
        int last_bank, last_row;   // the last one
    };
    const Case cases[] = {
        {"1990", "5000", "1990", "1999", 39, 41, 39, 50},
        {"60", "52", "52", "60", 1, 3, 1, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from + std::string(" to ") + c.to);
        QString shown_from, shown_to;
        ScriptedDialogs dialogs;
        dialogs.expect_modal(QStringLiteral("Easy Fill"), [&](QWidget* widget) {
            auto* w = qobject_cast<frm_efill*>(widget);
            EXPECT_NE(w, nullptr);
            if (!w) return 0;
            w->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
            fill_box(w->Text1, QLatin1String(c.from));
            fill_box(w->Text2, QLatin1String(c.to));
            click(w->ef[1]);
            fill_box(w->Text6, QStringLiteral("446"));
            click(w->Command5);
            shown_from = w->Text1->text();
            shown_to = w->Text2->text();
            click(w->Command3);
            return 0;
        });
        ASSERT_TRUE(
            form->click_menu(form->menu_entry(QStringLiteral("Options > Easy Fill Channels"))));
        dialogs.verify();
        EXPECT_EQ(shown_from, QLatin1String(c.shown_from));
        EXPECT_EQ(shown_to, QLatin1String(c.shown_to));
        EXPECT_FALSE(freq(c.first_bank, c.first_row).isEmpty());
        EXPECT_FALSE(freq(c.last_bank, c.last_row).isEmpty());
        EXPECT_TRUE(freq(c.first_bank, c.first_row - 1).isEmpty());
        if (c.last_row < 50) EXPECT_TRUE(freq(c.last_bank, c.last_row + 1).isEmpty());
    }
}
