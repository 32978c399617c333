// frm_editor: the two toolbars: the button toolbar, whose clicks dispatch on
// the button's caption, and the icon toolbar with its hover frame.

#include "mainwindow/frm_editor.h"

#include "controls/candy_button.h"
#include "core/model_state.h"
#include "platform/sound.h"
#include "platform/timer.h"
#include "platform/twips.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>

namespace {

using platform::twips_to_px;

// Each entry builds one CandyButton1 element. index is its slot in the control array, and caption
// is both its label and the key that run_toolbar_caption dispatches on. left, top and width are
// twips inside Picture1(0); the height is always 495, set in create_toolbar.
struct ToolbarButton {
    int index;
    const char* caption;
    int left, top, width;
};

// The design's buttons, left to right (twips inside Picture1(0)).
constexpr ToolbarButton kButtons[] = {
    {17, "Open", 60, 60, 645},       {18, "Save", 780, 60, 645},
    {19, "Cut", 1620, 60, 645},      {20, "Copy", 2280, 60, 645},
    {21, "Paste", 2940, 60, 645},    {22, "Cut Line", 3720, 60, 855},
    {23, "CopyLine", 4620, 60, 855}, {24, "PasteLine", 5520, 60, 855},
    {25, "Delete", 6540, 60, 735},   {26, "Fill", 7320, 60, 735},
    {29, "Check", 8100, 60, 735},    {32, "Down", 9060, 60, 645},
    {33, "Up", 9780, 60, 645},       {30, "RR", 10620, 60, 645},
    {31, "", 10740, 420, 645},       {27, "Read", 11460, 60, 855},
    {28, "Send", 12360, 60, 855},    {0, "VC", 13440, 60, 855},
    {1, "Scope", 14340, 60, 855},
};

// The tags of the image list's 46 images (the icons' tool tips); "" for an
// image without one. Images 17, 18, 25, 27, 30 and 32 have no key either.
const char* const kImageTags[47] = {
    "",
    "Move Channel Up",             // 1
    "Check Data",                  // 2
    "Copy",                        // 3
    "Copy Line",                   // 4
    "Cut",                         // 5
    "Cut Line",                    // 6
    "Delete",                      // 7
    "Move Channel Down",           // 8
    "Find Duplicate",              // 9
    "Easy Fill",                   // 10
    "Fill Down",                   // 11
    "Fill Line with default data", // 12
    "Fill Series",                 // 13
    "Find",                        // 14
    "Remove Empty Lines",          // 15
    "Remove Selected Lines",       // 16
    "",                            // 17
    "",                            // 18
    "Insert Empty Line",           // 19
    "Insert Line",                 // 20
    "",                            // 21
    "SystemBrowser On/Off",        // 22
    "Get Help",                    // 23
    "RadioReference Import",       // 24
    "",                            // 25
    "Decrease number of channels", // 26
    "",                            // 27
    "Paste",                       // 28
    "Paste Lines",                 // 29
    "",                            // 30
    "Increase number of channels", // 31
    "",                            // 32
    "Print",                       // 33
    "Setup QuickKeys",             // 34
    "Read data from scanner",      // 35
    "Remove Duplicates",           // 36
    "Save",                        // 37
    "Send data to scanner",        // 38
    "Sort Freq/TGID Ascending",    // 39
    "Sort Freq/TGID Descending",   // 40
    "Copy/Move/Swap Data",         // 41
    "Move Channel Up",             // 42
    "Name Justify Center",         // 43
    "Open System File",            // 44
    "Clear Selected Lines",        // 45
    "Virtual Control",             // 46
};

// These are the six images that fill_tb_image leaves without a Key. Every other image from 1 to 46
// gets "K" plus its number, so image 5 gets "K5".
bool image_without_key(int image) {
    return image == 17 || image == 18 || image == 25 || image == 27 || image == 30 || image == 32;
}

// The two rows of the icon toolbar: image numbers, 0 for a separator.
constexpr int kRow1[] = {44, 37, 0,  5,  3, 28, 0,  45, 19, 0, 15,
                         16, 0,  11, 13, 0, 35, 38, 0,  46, 0, 23};
// Row 2 keeps its own running left, so it starts again at the strip's left edge. Every entry also
// takes the next Image1/pic_sep index: row 1 has 22 entries, so row 2's first entry is index 23.
constexpr int kRow2[] = {33, 24, 0, 6, 4, 29, 0, 26, 31, 0, 8, 1, 0, 7, 0, 43, 39, 40, 9, 36};

// Each of the four twip values is converted to pixels separately.
void editor_toolbar_place(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(twips_to_px(left), twips_to_px(top), twips_to_px(width), twips_to_px(height));
}

// Mouse events of an icon, handed to the window's handlers.
class IconEvents : public QObject {
public:
    // k is the Image1 index that addtoolbar gave the icon. The filter's parent is the form, not
    // the icon, so it lives until the form is destroyed.
    IconEvents(frm_editor* form, int k) : QObject(form), form_(form), k_(k) {}
    // Always returns false, so the QLabel still handles every event itself. Move shows the hover
    // frame, press nudges it, and release is passed on as the click.
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseMove:
            form_->Image1_MouseMove(k_);
            break;
        case QEvent::MouseButtonPress:
            form_->Image1_MouseDown(k_);
            break;
        case QEvent::MouseButtonRelease:
            form_->Image1_Click(k_);
            break;
        default:
            break;
        }
        return false;
    }

private:
    frm_editor* form_;
    int k_;
};

} // namespace

// Picture1 and both timers must exist before this runs. Each button's Click lambda captures its
// own index and is stored in CandyButton1 under that index, so a click reaches CandyButton1_Click
// with the right slot.
void frm_editor::create_toolbar() {
    QWidget* strip = Picture1[0];
    for (const ToolbarButton& b : kButtons) {
        auto* button = new CandyButton(QString::fromLatin1(b.caption), strip);
        button->setObjectName(QStringLiteral("CandyButton1(%1)").arg(b.index));
        editor_toolbar_place(button, b.left, b.top, b.width, 495);
        const int index = b.index;
        button->Click = [this, index] { CandyButton1_Click(index); };
        CandyButton1.set(b.index, button);
    }
    // Slots 0, 1 and 31 start hidden; set_toolbar_for_model decides whether 0 or 1 is shown.
    for (int hidden : {0, 1, 31})
        CandyButton1[hidden]->setVisible(false);
    Shape1 = new QFrame(Picture1[1]);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setFrameShape(QFrame::Box);
    // The hover frame ignores the mouse, so it cannot take the move, press and release events from
    // the icon it surrounds.
    Shape1->setAttribute(Qt::WA_TransparentForMouseEvents);
    Shape1->hide();
    // Timer4 hides the hover frame once the pointer stops moving over icons. Timer1 rechecks which
    // commands are available.
    Timer4->on_timer = [this] { Timer4_Timer(); };
    Timer1->on_timer = [this] { Timer1_Timer(); };
    refresh_toolbar_commands();
}

// The order of the tests matters. The first test shows VC for six codes, the second hides it again
// for four of them, and so only 125 and 260 keep it. Scope is hidden for all six and then shown
// only for 260. For any other code, slots 0 and 1 keep whatever visibility they had before.
void frm_editor::set_toolbar_for_model() {
    const int model = g_model_code;
    CandyButton1[31]->setVisible(false);
    if (model == 75 || model == 100 || model == 101 || model == 125 || model == 260 ||
        model == 5001) {
        CandyButton1[0]->setVisible(true);
        CandyButton1[1]->setVisible(false);
    }
    if (model == 75 || model == 100 || model == 101 || model == 5001)
        CandyButton1[0]->setVisible(false);
    if (model == 260) CandyButton1[1]->setVisible(true);
    // The renamed captions still reach the transfer commands, because run_toolbar_caption also
    // accepts "Read SD" and "Write SD".
    if (model == 1030 || model == 1031) {
        CandyButton1[27]->setCaption(QStringLiteral("Read SD"));
        CandyButton1[28]->setCaption(QStringLiteral("Write SD"));
    }
    refresh_toolbar_commands();
}

// A button whose command's window is not there yet stays disabled.
void frm_editor::refresh_toolbar_commands() {
    // Each guard skips a slot that holds no button. RR and VC are enabled only once their menu
    // command has been registered.
    if (CandyButton1[30]) CandyButton1[30]->setEnabled(has_menu_command(mnu_rr));
    if (CandyButton1[0]) CandyButton1[0]->setEnabled(has_menu_command(mnu_demo));
    if (CandyButton1[1]) CandyButton1[1]->setEnabled(g_model_code == 260);
}

// The command is chosen from the button's current caption, not from its index. A caption changed
// by set_toolbar_for_model therefore changes what the button does.
void frm_editor::CandyButton1_Click(int index) {
    CandyButton* button = CandyButton1[index];
    if (!button) return;
    run_toolbar_caption(button->Caption());
    refresh_value_bar();
}

void frm_editor::run_toolbar_caption(const QString& caption) {
    struct Edit {
        const char* caption;
        int entry;
    };
    // These captions map to mnu_edit_Click entry numbers. The first match runs and returns, so the
    // else-if chain below is never reached.
    static const Edit edits[] = {
        {"Cut", 2},       {"Copy", 3},       {"Paste", 4},  {"Pate", 4},  {"Cut Line", 10},
        {"CopyLine", 11}, {"PasteLine", 12}, {"Delete", 8}, {"Down", 23}, {"Up", 22}};
    for (const Edit& e : edits)
        if (caption == QLatin1String(e.caption)) {
            mnu_edit_Click(e.entry);
            return;
        }
    // A caption that matches nothing, such as the empty caption of slot 31, does nothing. Scope
    // only beeps, and only for model code 260.
    if (caption == QLatin1String("Open"))
        mnu_open_Click();
    else if (caption == QLatin1String("Save"))
        mnu_save_Click();
    else if (caption == QLatin1String("Fill"))
        mnu_options1_Click(15);
    else if (caption == QLatin1String("Read") || caption == QLatin1String("Read SD"))
        mnu_scan_down_Click();
    else if (caption == QLatin1String("Send") || caption == QLatin1String("Write SD"))
        mnu_scan_upload_Click();
    else if (caption == QLatin1String("Check"))
        valideer();
    else if (caption == QLatin1String("RR") || caption == QLatin1String("Conv."))
        click_menu(mnu_rr);
    else if (caption == QLatin1String("VC"))
        click_menu(mnu_demo);
    else if (caption == QLatin1String("Scope") && g_model_code == 260)
        platform::beep();
}

// Polling lets RR and VC become enabled once their command windows are registered, with no other
// trigger needed.
void frm_editor::Timer1_Timer() {
    refresh_toolbar_commands();
}

// Builds placeholder images 1 to 46, each a 360-twip square stored in tb_image under its own
// number. The hue is (n*37)%360, so image 10 gives 370%360 = 10.
void frm_editor::fill_tb_image() {
    for (int n = 1; n <= 46; ++n) {
        platform::ListImage image;
        image.Picture = QPixmap(twips_to_px(360), twips_to_px(360));
        image.Picture.fill(QColor::fromHsv((n * 37) % 360, 90, 220));
        if (!image_without_key(n)) image.Key = QStringLiteral("K") + QString::number(n);
        image.Tag = QLatin1String(kImageTags[n]);
        tb_image.Add(n, std::move(image));
    }
}

// The image list is filled only when it is empty. Resetting the index and the left positions
// restarts numbering at 1 and places both rows from the left edge.
void frm_editor::define_toolbar() {
    if (tb_image.Count() == 0) fill_tb_image();
    toolbar_index_ = 0;
    // Starting at -150 puts the first step from an icon at 300 twips (-150+450).
    toolbar_left_ = {-150, -150, -150};
    for (int image : kRow1)
        addtoolbar(1, image, 0);
    for (int image : kRow2)
        addtoolbar(2, image, 0);
}

// A nonzero fixed_left places the item at that absolute left and also adds it to the running
// position of row 1, and of row 2 too when the row is 2. Rows other than 1 and 2 are ignored
// without consuming an index.
void frm_editor::addtoolbar(int row, int image, int fixed_left) {
    if (row < 1 || row > 2) return;
    const int k = ++toolbar_index_;
    // Each row reads its own flag, so a separator on one row does not change the spacing of the
    // other.
    const bool after_separator = row == 1 ? toolbar_last_separator_ : toolbar_last_separator_row2_;
    int left = 0;
    if (fixed_left == 0) {
        // The gap is 450 twips after an icon and 180 after a separator. For kRow1 the positions
        // are 44 at 300, 37 at 750, the separator at 1200 and icon 5 at 1380, assuming the flag
        // starts false.
        toolbar_left_[static_cast<size_t>(row)] += after_separator ? 180 : 450;
        left = toolbar_left_[static_cast<size_t>(row)];
    } else {
        left = fixed_left;
        toolbar_left_[1] += fixed_left;
        if (row == 2) toolbar_left_[2] += fixed_left;
    }
    // Row 1 is placed at 100 twips from the top and row 2 at 580.
    const int top = row * 480 - 380;
    QWidget* strip = Picture1[1];
    const bool separator = image == 0;
    if (separator) {
        auto* sep = new QFrame(strip);
        sep->setObjectName(QStringLiteral("pic_sep(%1)").arg(k));
        sep->setFrameShape(QFrame::VLine);
        editor_toolbar_place(sep, left, top, 30, 360);
        sep->show();
        pic_sep.set(k, sep);
    } else {
        const platform::ListImage* listed = tb_image.ListImages(image);
        // By this point the index and the left position are already used up, so a missing image
        // leaves a gap. The separator flags keep their previous values.
        if (!listed) return; // an image the list lacks: nothing is placed
        auto* icon = new QLabel(strip);
        icon->setObjectName(QStringLiteral("Image1(%1)").arg(k));
        icon->setPixmap(listed->Picture);
        // The "Tag" property holds the image's Key, which is empty for the six keyless images. The
        // tooltip shows the image's Tag text.
        icon->setProperty("Tag", listed->Key);
        icon->setToolTip(listed->Tag);
        // Mouse tracking makes MouseMove arrive without a button held down, which the hover frame
        // depends on.
        icon->setMouseTracking(true);
        icon->installEventFilter(new IconEvents(this, k));
        editor_toolbar_place(icon, left, top, 360, 360);
        icon->show();
        Image1.set(k, icon);
    }
    // Row 2 calls also set this flag. define_toolbar finishes row 1 before starting row 2, so row
    // 1 never reads a row-2 value mid-layout.
    toolbar_last_separator_ = separator;
    if (row == 2) toolbar_last_separator_row2_ = separator;
}

// The frame is the icon's rectangle grown by 60 twips on every side. Turning Timer4 off and on
// again restarts its countdown, so the frame stays while the pointer keeps moving.
void frm_editor::Image1_MouseMove(int k) {
    QLabel* icon = Image1[k];
    if (!icon || !Shape1) return;
    const QRect r = icon->geometry();
    const int margin = twips_to_px(60);
    Shape1->setGeometry(r.adjusted(-margin, -margin, margin, margin));
    Shape1->show();
    Shape1->raise();
    Timer4->setEnabled(false);
    Timer4->setEnabled(true);
}

void frm_editor::Image1_MouseDown(int) {
    // Pressing shifts the frame 15 twips right and down, so it looks pressed.
    if (Shape1) Shape1->move(Shape1->pos() + QPoint(twips_to_px(15), twips_to_px(15)));
}

// Release makes the same 15-twip shift and then hides the frame.
void frm_editor::Image1_Click(int) {
    if (!Shape1) return;
    Shape1->move(Shape1->pos() + QPoint(twips_to_px(15), twips_to_px(15)));
    Shape1->hide();
}

// Fires after the last mouse move and removes the hover frame.
void frm_editor::Timer4_Timer() {
    if (Shape1) Shape1->hide();
}
