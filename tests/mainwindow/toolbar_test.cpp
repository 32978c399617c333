// The two toolbars of the main window: model 101's buttons in place and
// dispatched on their captions, the icon toolbar's items and hover frame.

#include "mainwindow/main_window_fixture.h"
#include "support/event_wait.h"

#include "controls/candy_button.h"
#include "platform/clipboard.h"
#include "platform/status_bar.h"
#include "platform/timer.h"
#include "platform/twips.h"
#include "support/scripted_dialogs.h"

#include <QDir>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>

#include <cstdlib>

using platform::twips_to_px;

class ToolbarTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        form->define_toolbar();
        form->set_toolbar_for_model();
    }
};

TEST_F(ToolbarTest, Model101ShowsSixteenButtonsInPlace) {
    struct Button {
        int index;
        const char* caption;
        int left;
        int width;
    };
    const Button shown[] = {
        {17, "Open", 60, 645},       {18, "Save", 780, 645},       {19, "Cut", 1620, 645},
        {20, "Copy", 2280, 645},     {21, "Paste", 2940, 645},     {22, "Cut Line", 3720, 855},
        {23, "CopyLine", 4620, 855}, {24, "PasteLine", 5520, 855}, {25, "Delete", 6540, 735},
        {26, "Fill", 7320, 735},     {29, "Check", 8100, 735},     {32, "Down", 9060, 645},
        {33, "Up", 9780, 645},       {30, "RR", 10620, 645},       {27, "Read", 11460, 855},
        {28, "Send", 12360, 855}};
    int visible = 0;
    for (const auto& [index, button] : form->CandyButton1)
        if (button->isVisibleTo(form.get())) ++visible;
    EXPECT_EQ(visible, 16);
    for (const Button& b : shown) {
        CandyButton* button = form->CandyButton1[b.index];
        ASSERT_NE(button, nullptr) << b.caption;
        EXPECT_EQ(button->Caption(), QString::fromLatin1(b.caption));
        EXPECT_TRUE(button->isVisibleTo(form.get())) << b.caption;
        EXPECT_EQ(button->geometry(), QRect(twips_to_px(b.left), twips_to_px(60),
                                            twips_to_px(b.width), twips_to_px(495)))
            << b.caption;
    }
    for (int hidden : {0, 1, 31})
        EXPECT_FALSE(form->CandyButton1[hidden]->isVisibleTo(form.get()));
    // The directory import's button opens the import window.
    EXPECT_TRUE(form->CandyButton1[30]->isEnabled());
}

TEST_F(ToolbarTest, CaptionsDispatchToTheirCommands) {
    struct Case {
        const char* caption;
        const char* modal; // the window it opens, or nullptr
    };
    const Case cases[] = {
        {"Read", "Download from Scanner"},
        {"Read SD", "Download from Scanner"},
        {"Send", "Upload To Scanner"},
        {"Write SD", "Upload To Scanner"},
        {"Trunk", nullptr},
        {"Scope", nullptr},
    };
    for (const Case& c : cases) {
        testing_support::ScriptedDialogs dialogs;
        g_doc_modified = 0; // no save question before a read
        if (c.modal) dialogs.expect_modal(QString::fromLatin1(c.modal), [](QWidget*) { return 0; });
        form->run_toolbar_caption(QString::fromLatin1(c.caption));
        dialogs.verify();
        EXPECT_EQ(dialogs.asked().size(), c.modal ? 1u : 0u) << c.caption;
    }
    // "Pate" pastes as "Paste" does.
    for (const char* caption : {"Paste", "Pate"}) {
        platform::set_clipboard_text(QStringLiteral("146.5"));
        bank(0)->setRow(2);
        bank(0)->setCol(1);
        bank(0)->setRowSel(2);
        bank(0)->setColSel(1);
        bank(0)->setFocus();
        form->run_toolbar_caption(QString::fromLatin1(caption));
        EXPECT_TRUE(bank(0)->TextMatrix(2, 1).startsWith(QStringLiteral("146.5"))) << caption;
        bank(0)->setTextMatrix(2, 1, QString());
    }
}

TEST_F(ToolbarTest, ClickingReadOpensTheDownloadWindow) {
    testing_support::ScriptedDialogs dialogs;
    dialogs.expect_modal(QStringLiteral("Download from Scanner"), [](QWidget*) { return 0; });
    QTest::mouseClick(form->CandyButton1[27], Qt::LeftButton);
    dialogs.verify();
}

TEST_F(ToolbarTest, IconToolbarPlacesFortyTwoItems) {
    EXPECT_EQ(form->Image1.count() - (form->Image1[0] ? 1 : 0), 30);
    EXPECT_EQ(form->pic_sep.count() - (form->pic_sep[0] ? 1 : 0), 12);
    // Row 2: "Print" first at 300 twips, its last icon at 7500.
    QLabel* print = form->Image1[23];
    ASSERT_NE(print, nullptr);
    EXPECT_EQ(print->property("Tag").toString(), QStringLiteral("K33"));
    EXPECT_EQ(print->toolTip(), QStringLiteral("Print"));
    EXPECT_EQ(print->geometry().topLeft(), QPoint(twips_to_px(300), twips_to_px(580)));
    QLabel* last = form->Image1[42];
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->property("Tag").toString(), QStringLiteral("K36"));
    EXPECT_EQ(last->x(), twips_to_px(7500));
    EXPECT_EQ(form->Image1[1]->x(), twips_to_px(300));
    EXPECT_EQ(form->pic_sep[3]->x(), twips_to_px(1200));
    EXPECT_EQ(form->Image1[4]->x(), twips_to_px(1380));
}

// The image list the icons come from: 46 images, their keys and tags; each
// placed icon carries its image's key as tag and its image's tag as tool tip.
TEST_F(ToolbarTest, IconsComeFromTheImageList) {
    EXPECT_EQ(form->tb_image.Count(), 46);
    EXPECT_EQ(form->tb_image.ListImages(0), nullptr);
    EXPECT_EQ(form->tb_image.ListImages(47), nullptr);
    struct Image {
        int n;
        const char* key;
        const char* tag;
    } images[] = {{1, "K1", "Move Channel Up"},
                  {2, "K2", "Check Data"},
                  {17, "", ""},
                  {18, "", ""},
                  {21, "K21", ""},
                  {24, "K24", "RadioReference Import"},
                  {25, "", ""},
                  {27, "", ""},
                  {30, "", ""},
                  {32, "", ""},
                  {34, "K34", "Setup QuickKeys"},
                  {41, "K41", "Copy/Move/Swap Data"},
                  {42, "K42", "Move Channel Up"},
                  {46, "K46", "Virtual Control"}};
    for (const Image& i : images) {
        const platform::ListImage* image = form->tb_image.ListImages(i.n);
        ASSERT_NE(image, nullptr) << i.n;
        EXPECT_EQ(image->Key, QLatin1String(i.key)) << i.n;
        EXPECT_EQ(image->Tag, QLatin1String(i.tag)) << i.n;
        EXPECT_FALSE(image->Picture.isNull()) << i.n;
    }
    for (const auto& [k, icon] : form->Image1) {
        if (k == 0) continue;
        const QString key = icon->property("Tag").toString();
        ASSERT_TRUE(key.startsWith(u'K')) << k;
        const platform::ListImage* image = form->tb_image.ListImages(key.mid(1).toInt());
        ASSERT_NE(image, nullptr) << k;
        EXPECT_EQ(icon->toolTip(), image->Tag) << k;
        EXPECT_FALSE(icon->toolTip().isEmpty()) << k;
    }
}

TEST_F(ToolbarTest, HoverFrameGoesOneSecondAfterTheLastMove) {
    platform::set_clock_factor(0.1);
    form->Picture1[1]->raise();
    QLabel* icon = form->Image1[2];
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), icon->mapToGlobal(QPointF(5, 5)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(icon, &move);
    EXPECT_TRUE(form->Shape1->isVisible());
    const int margin = twips_to_px(60);
    EXPECT_EQ(form->Shape1->geometry(),
              icon->geometry().adjusted(-margin, -margin, margin, margin));
    EXPECT_TRUE(testing_support::wait_for([&] { return !form->Shape1->isVisible(); }, 10000));
    // A click leaves no frame behind.
    QApplication::sendEvent(icon, &move);
    QTest::mouseClick(icon, Qt::LeftButton);
    EXPECT_FALSE(form->Shape1->isVisible());
    platform::set_clock_factor(1.0);
}

namespace {

// The columns of a button's picture in which its caption or picture is drawn
// (pixels that differ clearly from the button's face).
QList<int> ink_columns(const QImage& shot) {
    const QRgb face = shot.pixel(1, 1);
    QList<int> columns;
    for (int x = 0; x < shot.width(); ++x)
        for (int y = 2; y < shot.height() - 2; ++y) {
            const QRgb c = shot.pixel(x, y);
            if (std::abs(qGray(c) - qGray(face)) > 60) {
                columns << x;
                break;
            }
        }
    return columns;
}

} // namespace

// The toolbar as a user sees it on a 1280 x 800 screen: every button lies
// inside the window and beside, not over, the next; every caption is drawn
// whole (its ink keeps clear of the button's edges, where a cut-off caption
// would run into them); the status bar shows at the bottom.
TEST_F(ToolbarTest, ScreenshotAt1280x800) {
    form->resize(1280, 800);
    QApplication::processEvents();
    const QImage shot = form->grab().toImage();
    ASSERT_EQ(shot.size(), QSize(1280, 800));
    EXPECT_TRUE(shot.save(QDir::temp().filePath(QStringLiteral("velk-toolbar-1280x800.png"))));

    QList<CandyButton*> shown;
    for (const auto& [index, button] : form->CandyButton1)
        if (button->isVisibleTo(form.get())) shown << button;
    ASSERT_EQ(shown.size(), 16);
    for (CandyButton* button : shown) {
        SCOPED_TRACE(button->Caption().toStdString());
        const QRect at(button->mapTo(form.get(), QPoint(0, 0)), button->size());
        EXPECT_TRUE(form->rect().contains(at));
        for (CandyButton* other : shown)
            if (other != button) {
                EXPECT_FALSE(
                    at.intersects(QRect(other->mapTo(form.get(), QPoint(0, 0)), other->size())))
                    << "over " << other->Caption().toStdString();
            }
        // The caption is drawn centred in the button less a 3-pixel edge; one
        // that does not fit is cut at that edge, so its ink reaches it.
        const QList<int> ink = ink_columns(button->grab().toImage());
        ASSERT_FALSE(ink.isEmpty()) << "the caption is drawn";
        EXPECT_LT(ink.last(), button->width() - 4) << "cut off at the right";
        if (button->icon().isNull()) {
            EXPECT_GT(ink.first(), 3) << "cut off at the left";
        }
    }
    const QRect status(form->StatusBar1->mapTo(form.get(), QPoint(0, 0)), form->StatusBar1->size());
    EXPECT_TRUE(form->StatusBar1->isVisible());
    EXPECT_TRUE(form->rect().contains(status));
    EXPECT_EQ(status.bottom(), form->rect().bottom());
}
