/*
 * Checks that StatusBar panels are numbered from 1 to PanelCount. An index outside that range
 * reads as empty text and drops what is written to it, leaving the real panels untouched.
 */
#include "platform/status_bar.h"

#include <gtest/gtest.h>

TEST(StatusBar, PanelsCountFromOneAndOthersHoldNothing) {
    StatusBar bar(5);
    EXPECT_EQ(bar.PanelCount(), 5);
    bar.Panels(1).setText("#:3");
    bar.Panels(5).setText("hint");
    EXPECT_EQ(bar.Panels(1).Text(), "#:3");
    EXPECT_EQ(bar.Panels(5).Text(), "hint");
    EXPECT_EQ(bar.Panels(2).Text(), "");
    for (int outside : {0, 6, -1}) {
        bar.Panels(outside).setText("lost");
        EXPECT_EQ(bar.Panels(outside).Text(), "") << outside;
    }
    EXPECT_EQ(bar.Panels(1).Text(), "#:3");
}
