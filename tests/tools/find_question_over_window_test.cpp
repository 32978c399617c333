// The Enhanced Find window stays on top of all windows; the questions its
// Delete button asks must open above it, as real boxes, or the user sees a
// window that no longer responds.

#include "find_enh_fixture.h"

#include "platform/dialogs.h"
#include "platform/window_placement.h"

#include <QMessageBox>
#include <QTimer>
#include <QWindow>

namespace {

// What the user meets in the box the program opens: its owner window, its
// layer and its text; the box is then answered with `button`.
struct SeenBox {
    bool seen = false;
    QWidget* parent = nullptr;
    bool on_top = false;
    const QWindow* transient_parent = nullptr;
    QString text;
};

// Real dialogs for one scope: the test answers the box itself.
class RealBoxes {
public:
    RealBoxes() : saved_(platform::set_dialog_responder({})) {}
    ~RealBoxes() { platform::set_dialog_responder(saved_); }
    RealBoxes(const RealBoxes&) = delete;
    RealBoxes& operator=(const RealBoxes&) = delete;

private:
    platform::DialogResponder saved_;
};

} // namespace

TEST_F(FindEnhTest, DeleteQuestionsOpenAboveTheAlwaysOnTopWindow) {
    struct Case {
        bool check_a_row;
        const char* question;
        QMessageBox::StandardButton answer;
    };
    const Case cases[] = {
        {false, "Please select at least one duplicate.", QMessageBox::Ok},
        {true, "Are you sure you want to delete this data?", QMessageBox::No},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question);
        put(0, 1, QStringLiteral("145.5000"), QStringLiteral("POLICE"));
        put(2, 4, QStringLiteral("145.5000"), QStringLiteral("TOWER"));
        frm_find_enh* w = open(16);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        ASSERT_TRUE(platform::stays_on_top(w));
        if (c.check_a_row) click_check_box(w, 1);

        SeenBox box_seen;
        QTimer answerer;
        QObject::connect(&answerer, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || box_seen.seen) return;
            box_seen.seen = true;
            box_seen.parent = box->parentWidget();
            box_seen.on_top = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            box_seen.transient_parent =
                box->windowHandle() ? box->windowHandle()->transientParent() : nullptr;
            box_seen.text = box->text();
            box->button(c.answer)->click();
        });
        answerer.start(10);
        {
            RealBoxes real;
            click(w->Command3);
        }
        answerer.stop();

        ASSERT_TRUE(box_seen.seen);
        EXPECT_TRUE(box_seen.text.contains(QLatin1String(c.question)));
        EXPECT_EQ(box_seen.parent, w);
        EXPECT_EQ(box_seen.transient_parent, w->windowHandle());
        EXPECT_TRUE(box_seen.on_top);
        // Nothing was deleted, and the window still answers the user.
        EXPECT_EQ(row_text(2, 4), QStringLiteral("145.5000|TOWER|"));
        click(w->Command7);
        EXPECT_TRUE(checked_rows(w).isEmpty());
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
