// The main window's designed controls: the view panels with the element 0 of
// each per-bank array, the tabs, the browser pane, the settings combos and the
// timers. The start-up places them and creates the other banks' copies.

#include "mainwindow/frm_editor.h"

#include "mainwindow/hmf_codec.h"
#include "platform/flex_grid.h"
#include "platform/timer.h"
#include "platform/twips.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>

namespace {

// The number of view panels, elements 0 to 11 of object; later steps parent controls to object[3],
// [5], [6], [9] and [10], so it must stay above 10.
constexpr int kViewPanels = 12;

// Returns a timer that is disabled, with the interval already set and owned by `owner` through Qt
// parenting, so it is deleted with the window; a caller has to enable it before it fires.
platform::Timer* make_timer(QObject* owner, int interval_ms) {
    auto* timer = new platform::Timer(owner);
    timer->setEnabled(false);
    timer->setInterval(interval_ms);
    return timer;
}

// Sets the object name and returns the same pointer, so that creating, naming and storing a
// control fit in one expression.
template <class W> W* editor_design_named(W* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}

// Builds the name of an element of a control array, for example ("object", 5) gives "object(5)".
QString editor_design_element_name(const char* array, int index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(index);
}

} // namespace

// Creates element 0 of each per-bank array and the single controls; the panels are stored first
// because every grid below is parented to an element of object.
void frm_editor::create_design_controls() {
    using platform::twips_to_px;

    for (int i = 0; i < kViewPanels; ++i) {
        auto* panel =
            editor_design_named(new QWidget(this), editor_design_element_name("object", i));
        panel->setAutoFillBackground(true);
        // Only panel 0 is shown at start; the other eleven are hidden until a view switch.
        panel->setVisible(i == 0);
        object.set(i, panel);
    }

    auto* grid0 =
        editor_design_named(new FlexGrid(object[0]), editor_design_element_name("convgrid", 0));
    // Places the first bank grid 60 twips below the top of panel 0.
    grid0->move(0, twips_to_px(60));
    convgrid.set(0, grid0);
    convset.set(
        0, editor_design_named(new QWidget(object[5]), editor_design_element_name("convset", 0)));
    limgrid.set(
        0, editor_design_named(new FlexGrid(object[3]), editor_design_element_name("limgrid", 0)));
    tvgrid.set(
        0, editor_design_named(new FlexGrid(object[10]), editor_design_element_name("tvgrid", 0)));
    samegrid.set(
        0, editor_design_named(new FlexGrid(object[6]), editor_design_element_name("samegrid", 0)));
    create_weather_frames();
    auto* bank_view =
        editor_design_named(new FlexGrid(object[9]), editor_design_element_name("bankgrid", 0));
    // The bank overview grid starts hidden, unlike the other grids.
    bank_view->hide();
    bankgrid.set(0, bank_view);

    for (int i = 0; i <= 1; ++i)
        Picture1.set(
            i, editor_design_named(new QWidget(this), editor_design_element_name("Picture1", i)));

    // The tab bar is visible, and the bank and settings tab widgets start hidden.
    TabStrip1 = editor_design_named(new QTabBar(this), QStringLiteral("TabStrip1"));
    bank_tab = editor_design_named(new QTabWidget(this), QStringLiteral("bank_tab"));
    bank_tab->hide();
    sett_tab = editor_design_named(new QTabWidget(this), QStringLiteral("sett_tab"));
    sett_tab->hide();

    pic_tree = editor_design_named(new QWidget(this), QStringLiteral("pic_tree"));
    pic_tree->setAutoFillBackground(true);
    TreeView2 = editor_design_named(new QTreeWidget(pic_tree), QStringLiteral("TreeView2"));
    TreeView2->setHeaderHidden(true);
    // The browser tree begins 480 twips down, below the heading at 60 twips and the rule at 360
    // twips.
    TreeView2->move(0, twips_to_px(480));
    auto* heading = editor_design_named(new QLabel(QStringLiteral("Browser:"), pic_tree),
                                        editor_design_element_name("Label3", 0));
    heading->move(twips_to_px(60), twips_to_px(60));
    Label3.set(0, heading);
    Label3.set(1, editor_design_named(new QLabel(QStringLiteral("X"), pic_tree),
                                      editor_design_element_name("Label3", 1)));
    Line1 = editor_design_named(new QFrame(pic_tree), QStringLiteral("Line1"));
    Line1->setFrameShape(QFrame::HLine);
    // The rule is 3200 twips wide and 2 pixels high.
    Line1->setGeometry(0, twips_to_px(360), twips_to_px(3200), 2);
    sizer = editor_design_named(new QWidget(this), QStringLiteral("sizer"));
    // Only the width is set, to 120 twips; the height stays as it was. The split cursor marks the
    // sizer as the handle dragged between panes.
    sizer->resize(twips_to_px(120), sizer->height());
    sizer->setCursor(Qt::SplitHCursor);

    Label5 = editor_design_named(new QLabel(this), QStringLiteral("Label5"));
    Combo1 = editor_design_named(new QComboBox(this), QStringLiteral("Combo1"));
    Combo1->hide();

    // The settings panels' combos and boxes; the panels place them.
    QWidget* settings = object[6];
    cmb_primode = editor_design_named(new QComboBox(settings), QStringLiteral("cmb_primode"));
    cmb_prisub = editor_design_named(new QComboBox(settings), QStringLiteral("cmb_prisub"));
    for (int i = 0; i <= 1; ++i)
        cmb_dis.set(i, editor_design_named(new QComboBox(settings),
                                           editor_design_element_name("cmb_dis", i)));
    // The opening-message lines of the configuration page, as designed.
    const QStringList opening_message = hmf::default_oms_texts();
    // value(i) gives an empty string when the default list has fewer than four entries, so all
    // four fields are still created.
    for (int i = 0; i <= 3; ++i)
        oms.set(i, editor_design_named(new QLineEdit(opening_message.value(i), settings),
                                       editor_design_element_name("oms", i)));
    // Parented to convset[0], so convset element 0 has to be stored before this line runs.
    auto* type0 =
        editor_design_named(new QComboBox(convset[0]), editor_design_element_name("cmb_type", 0));
    cmb_type.set(0, type0);

    // All six timers are created disabled, with intervals from 250 ms up to one minute.
    Timer1 = make_timer(this, 2500);
    Timer2 = make_timer(this, 2000);
    Timer3 = make_timer(this, 250);
    Timer4 = make_timer(this, 1000);
    Timer5 = make_timer(this, 250);
    Timer6 = make_timer(this, 60000);
}
