// View > Browser > Dark Theme as the user sees it: the bank shown turns dark
// with light text and stays the one shown, and the second click brings the
// light grid back.

#include "mainwindow/main_window_fixture.h"

#include <QAction>
#include <QImage>

#include <algorithm>
#include <array>

namespace {

// The picture of the grid's cells as shown (the fixed row and column lie
// outside it).
QImage cells_picture(FlexGrid* grid) {
    return grid->viewport()->grab().toImage();
}

// The darkest and the lightest grey of a picture (0 black .. 255 white).
std::pair<int, int> grey_range(const QImage& image) {
    int low = 255, high = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int g = qGray(image.pixel(x, y));
            low = std::min(low, g);
            high = std::max(high, g);
        }
    return {low, high};
}

// The grey most pixels of a picture have: its background.
int background_grey(const QImage& image) {
    std::array<int, 256> count{};
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++count[qGray(image.pixel(x, y))];
    return static_cast<int>(std::max_element(count.begin(), count.end()) - count.begin());
}

} // namespace

TEST_F(MainWindowTest, DarkThemeTurnsTheShownBankDarkAndKeepsItShown) {
    FlexGrid* shown = form->convgrid[0];
    shown->setTextMatrix(1, 1, QStringLiteral("145.5000"));
    shown->setTextMatrix(1, 2, QStringLiteral("TOWER"));
    QAction* dark = form->menu_entry(QStringLiteral("View > Browser > Dark Theme"));
    ASSERT_NE(dark, nullptr);
    struct Step {
        bool ticked;
        bool dark_background;
    };
    const Step steps[] = {{true, true}, {false, false}, {true, true}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.ticked ? "dark" : "light");
        dark->trigger(); // as a click on the entry
        QApplication::processEvents();
        EXPECT_EQ(dark->isChecked(), s.ticked);
        EXPECT_EQ(g_dark_theme, s.ticked);
        // The bank shown is still bank 0; no other bank's grid lies over it.
        EXPECT_TRUE(shown->isVisible());
        for (int b = 1; b <= g_bank_grid_bound; ++b)
            EXPECT_FALSE(form->convgrid[b]->isVisible()) << "bank " << b;
        EXPECT_EQ(shown->TextMatrix(1, 2), QStringLiteral("TOWER"));

        const QImage cell = cells_picture(shown);
        const int background = background_grey(cell);
        const auto [low, high] = grey_range(cell);
        if (s.dark_background) {
            EXPECT_LT(background, 90);
            EXPECT_GT(high, 160) << "the text is drawn light on the dark cell";
        } else {
            EXPECT_GT(background, 200);
            EXPECT_LT(low, 100) << "the text is drawn dark on the light cell";
        }
    }
}
