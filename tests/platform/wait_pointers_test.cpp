#include "platform/wait_pointers.h"

#include <QApplication>
#include <QCursor>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The shape of the application's override cursor; -1 when none is set.
int wait_pointers_test_shape() {
    const QCursor* cursor = QApplication::overrideCursor();
    return cursor ? int(cursor->shape()) : -1;
}

} // namespace

// Work that holds the whole program may start inside other such work (the
// transfer's end routine during a bank delete): each guard's end gives back
// what was shown before it, down to the pointer that was there first.
TEST(WaitCursor, NestedGuardsGiveBackWhatWasBeforeEach) {
    ASSERT_EQ(wait_pointers_test_shape(), -1);
    QApplication::setOverrideCursor(Qt::CrossCursor); // someone else's pointer
    {
        platform::WaitCursor outer;
        EXPECT_EQ(wait_pointers_test_shape(), int(Qt::WaitCursor));
        {
            platform::WaitCursor inner;
            EXPECT_EQ(wait_pointers_test_shape(), int(Qt::WaitCursor));
        }
        EXPECT_EQ(wait_pointers_test_shape(), int(Qt::WaitCursor));
    }
    EXPECT_EQ(wait_pointers_test_shape(), int(Qt::CrossCursor));
    QApplication::restoreOverrideCursor();
    EXPECT_EQ(wait_pointers_test_shape(), -1);
}

// Guards held by two chains of steps that end in either order leave no wait
// pointer behind.
TEST(WaitCursor, SharedGuardsEndingInEitherOrderLeaveNone) {
    for (const bool first_ends_first : {true, false}) {
        auto first = std::make_shared<platform::WaitCursor>();
        auto second = std::make_shared<platform::WaitCursor>();
        if (first_ends_first) {
            first.reset();
            second.reset();
        } else {
            second.reset();
            first.reset();
        }
        EXPECT_EQ(wait_pointers_test_shape(), -1) << first_ends_first;
    }
}

// A window's own hourglass: gone when the guard ends, and a window closed
// while the guard lives is not touched again.
TEST(BusyPointer, ShowsOverItsWindowOnlyAndSurvivesTheWindowGoing) {
    QWidget window;
    QWidget other;
    {
        platform::BusyPointer busy(&window);
        EXPECT_EQ(window.cursor().shape(), Qt::WaitCursor);
        EXPECT_EQ(other.cursor().shape(), Qt::ArrowCursor);
        EXPECT_EQ(wait_pointers_test_shape(), -1);
    }
    EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor);
    auto gone = std::make_unique<QWidget>();
    auto busy = std::make_unique<platform::BusyPointer>(gone.get());
    gone.reset();
    busy.reset(); // no use of the deleted window
}
