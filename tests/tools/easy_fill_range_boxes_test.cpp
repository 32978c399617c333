// Easy Fill's and Bulk Edit's From and To boxes show, after the command, the
// channels it covered: a To beyond the last channel becomes the last channel,
// and a range typed backwards is shown in order.

#include "tools_fixture.h"

#include "support/event_wait.h"
#include "tools/frm_bedit.h"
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

// The boxes as typed, as shown after the command, and the channels it covers.
struct RangeBoxCase {
    const char* from;
    const char* to;
    const char* shown_from;
    const char* shown_to;
    int first_bank, first_row; // the first channel covered
    int last_bank, last_row;   // the last one
};
const RangeBoxCase kRangeBoxCases[] = {
    {"1990", "5000", "1990", "1999", 39, 41, 39, 50}, // beyond the last channel
    {"60", "52", "52", "60", 1, 3, 1, 11},            // typed backwards
};

} // namespace

TEST_F(ToolsTest, EasyFillShowsTheRangeItFilled) {
    for (const RangeBoxCase& c : kRangeBoxCases) {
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
        if (c.last_row < 50) {
            EXPECT_TRUE(freq(c.last_bank, c.last_row + 1).isEmpty());
        }
    }
}

TEST_F(ToolsTest, BulkEditShowsTheRangeItEdited) {
    const int pass = gridedit::g_get_colnum(bank(0), QStringLiteral("Pass"));
    ASSERT_GT(pass, 0);
    // The Edit menu's command, as the model set-up binds it.
    form->edit_command(QStringLiteral("Bulk Edit"), 0);
    frm_bedit* w = frm_bedit::loaded();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    click(w->Option1[1]);
    for (const RangeBoxCase& c : kRangeBoxCases) {
        SCOPED_TRACE(c.from + std::string(" to ") + c.to);
        for (int b = 0; b < 40; ++b)
            for (int r = 1; r <= 50; ++r)
                bank(b)->setTextMatrix(r, pass, QString());
        fill_box(w->Text1, QLatin1String(c.from));
        fill_box(w->Text2, QLatin1String(c.to));
        click(w->Command8[16]); // Pass On
        EXPECT_EQ(w->Text1->text(), QLatin1String(c.shown_from));
        EXPECT_EQ(w->Text2->text(), QLatin1String(c.shown_to));
        EXPECT_EQ(bank(c.first_bank)->TextMatrix(c.first_row, pass), QStringLiteral("On"));
        EXPECT_EQ(bank(c.last_bank)->TextMatrix(c.last_row, pass), QStringLiteral("On"));
        EXPECT_EQ(bank(c.first_bank)->TextMatrix(c.first_row - 1, pass), QString());
        if (c.last_row < 50) {
            EXPECT_EQ(bank(c.last_bank)->TextMatrix(c.last_row + 1, pass), QString());
        }
    }
    click(w->Command3);
    EXPECT_TRUE(testing_support::wait_for([] { return frm_bedit::loaded() == nullptr; }, 5000));
}
