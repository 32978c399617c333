// Where the tool windows open: the CSV mapper lies whole on the screen, its
// title bar included, whatever placement is stored; Bulk Edit opens in the
// middle of the screen.

#include "support/event_wait.h"
#include "tools_fixture.h"

#include "core/bas_registry.h"
#include "tools/frm_bedit.h"
#include "tools/frm_csvimport.h"
#include "platform/window_placement.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

QRect screen_area() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// The window with its frame (title bar and borders) as the platform places
// it: the frame's top-left is the window's position.
QRect framed(const QWidget* w) {
    return QRect(w->pos(), w->size().grownBy(platform::frame_margins(w)));
}

} // namespace

TEST_F(ToolsTest, CsvMapperOpensWholeOnTheScreen) {
    const QRect area = screen_area();
    struct Case {
        const char* name;
        QString left, top, width, height; // stored placement in twips; none when empty
    };
    const Case cases[] = {
        {"first start", {}, {}, {}, {}},
        {"at the screen's top", "0", "0", "9000", "6000"},
        {"taller than the screen", "100", "300", "9000", "90000"},
        {"near the bottom right", QString::number((area.width() - 80) * 15),
         QString::number((area.height() - 80) * 15), "9000", "6000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.left.isEmpty()) {
            basRegistry::save_setting("csvleft", c.left, "csv");
            basRegistry::save_setting("csvtop", c.top, "csv");
            basRegistry::save_setting("csvwidth", c.width, "csv");
            basRegistry::save_setting("csvheight", c.height, "csv");
        }
        ASSERT_TRUE(form->click_menu(form->menu_entry(QStringLiteral("File > Import CSV"))));
        frm_csvimport* w = frm_csvimport::loaded();
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        const QRect frame = framed(w);
        EXPECT_GE(frame.top(), area.top()) << "the title bar is on the screen";
        EXPECT_TRUE(area.contains(frame)) << "the window lies whole on the screen";
        delete w;
    }
}

TEST_F(ToolsTest, BulkEditOpensInTheMiddleOfTheScreen) {
    form->edit_command(QStringLiteral("Bulk Edit"), 0);
    frm_bedit* w = frm_bedit::loaded();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    const QRect area = screen_area();
    const QRect frame = framed(w);
    EXPECT_TRUE(area.contains(frame));
    // Centred as the frame was reckoned before the window was shown (a title
    // bar assumed); the platform's own frame may differ a little.
    EXPECT_NEAR(frame.center().x(), area.center().x(), 4);
    EXPECT_NEAR(frame.center().y(), area.center().y(), 20);
    EXPECT_GT(frame.top(), area.top() + 40) << "not at the top-left";
    w->close();
    EXPECT_TRUE(testing_support::wait_for([&] { return frm_bedit::loaded() == nullptr; }, 5000));
}
