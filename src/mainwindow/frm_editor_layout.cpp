// The main window's geometry: where it opens, how the toolbar strip, the
// browser pane with its splitter, the tabs, the set bar and the view panels
// follow a resize, the View > Browser submenu, and the column widths the bank
// grids share.
//
// Places and sizes are twips on the form's client area `form_area`. The
// numbers are those of a window whose outer size includes its frame, title
// and menu bar, as the places were laid out; the client area stands for that
// window with the frame's share added back (kFormExtraWidth/Height), so that
// the margins come out as designed.

#include "mainwindow/frm_editor.h"

#include "core/bas_registry.h"
#include "core/field_cleaners.h"
#include "core/model_state.h"
#include "grid/grid_primitives.h"
#include "mainwindow/event_tap.h"
#include "mainwindow/grid_theme.h"
#include "mainwindow/line_data_hooks.h"
#include "mainwindow/main_state.h"
#include "mainwindow/tree_helpers.h"
#include "platform/flex_grid.h"
#include "platform/numbers.h"
#include "platform/status_bar.h"
#include "platform/timer.h"
#include "platform/tree_view.h"
#include "platform/twips.h"
#include "platform/window_placement.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <algorithm>
#include <cmath>

namespace {

using platform::px_to_twips;
using platform::twips_to_px;

// What the designed window's outer size adds to its client area.
constexpr int kFormExtraWidth = 170;
constexpr int kFormExtraHeight = 1170;
constexpr int kEditorLayoutViewPanels = 12;
constexpr int kSplitterWidth = 120;

// --- twip geometry ------------------------------------------------------------
// A widget remembers the twips it was last given, so that they read back
// exactly while its pixel geometry still matches them.
const char* const kTwipsGeometry = "twips_geometry";

struct Twips {
    int left, top, width, height;
};

Twips twips_of(const QWidget* w) {
    Twips t{px_to_twips(w->x()), px_to_twips(w->y()), px_to_twips(w->width()),
            px_to_twips(w->height())};
    const QVariant stored = w->property(kTwipsGeometry);
    if (stored.canConvert<QRect>()) {
        const QRect r = stored.toRect();
        if (twips_to_px(r.x()) == w->x()) t.left = r.x();
        if (twips_to_px(r.y()) == w->y()) t.top = r.y();
        if (twips_to_px(r.width()) == w->width()) t.width = r.width();
        if (twips_to_px(r.height()) == w->height()) t.height = r.height();
    }
    return t;
}

// Sets the twip geometry; a negative size is refused (the step is skipped).
bool set_twips(QWidget* w, const Twips& t) {
    if (!w || t.width < 0 || t.height < 0) return false;
    w->setProperty(kTwipsGeometry, QRect(t.left, t.top, t.width, t.height));
    w->setGeometry(twips_to_px(t.left), twips_to_px(t.top), twips_to_px(t.width),
                   twips_to_px(t.height));
    return true;
}

int left_of(const QWidget* w) {
    return w ? twips_of(w).left : 0;
}
int top_of(const QWidget* w) {
    return w ? twips_of(w).top : 0;
}
int width_of(const QWidget* w) {
    return w ? twips_of(w).width : 0;
}
int height_of(const QWidget* w) {
    return w ? twips_of(w).height : 0;
}

void set_left(QWidget* w, int v) {
    if (w) {
        Twips t = twips_of(w);
        t.left = v;
        set_twips(w, t);
    }
}
void set_width(QWidget* w, int v) {
    if (w) {
        Twips t = twips_of(w);
        t.width = v;
        set_twips(w, t);
    }
}
void set_height(QWidget* w, int v) {
    if (w) {
        Twips t = twips_of(w);
        t.height = v;
        set_twips(w, t);
    }
}
void editor_layout_place(QWidget* w, int left, int top, int width, int height) {
    if (w) set_twips(w, Twips{left, top, width, height});
}

// The Visible property: set on the control itself, whatever its parents.
bool shown(const QWidget* w) {
    return w && !w->isHidden();
}

// Moves a widget to a new parent, keeping whether it was shown.
void reparent(QWidget* w, QWidget* parent) {
    if (!w || !parent || w->parentWidget() == parent) return;
    const bool visible = !w->isHidden();
    const QRect geometry = w->geometry();
    w->setParent(parent);
    w->setGeometry(geometry);
    w->setVisible(visible);
}

void set_white(QWidget* w) {
    if (!w) return;
    QPalette p = w->palette();
    p.setColor(QPalette::Window, Qt::white);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

QPushButton* small_button(const QString& caption, QWidget* parent, const QString& name) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoDefault(false);
    return button;
}

} // namespace

// --- the window's regions ------------------------------------------------------

void frm_editor::create_view_controls() {
    const std::shared_ptr<bool>& live = editors_live_;

    // The client area the regions sit on.
    form_area = new QWidget(this);
    form_area->setObjectName(QStringLiteral("form_area"));
    form_area->lower();
    for (const auto& [index, panel] : object)
        reparent(panel, form_area);
    for (const auto& [index, strip] : Picture1)
        reparent(strip, form_area);
    for (QWidget* w : {static_cast<QWidget*>(TabStrip1), static_cast<QWidget*>(bank_tab),
                       static_cast<QWidget*>(sett_tab), pic_tree, sizer, editpic[0]})
        reparent(w, form_area);
    // The in-editor_layout_place editors float over the grid of the view shown; the views
    // move them into its panel (show_grid).
    reparent(txt_conv, object[0]);
    reparent(cmb_conv, object[0]);
    reparent(ctc, object[0]);

    // Designed places (twips).
    const int panel_top = g_has_edit_bar ? 1700 : 1260;
    editor_layout_place(Picture1[0], 60, 60, 15000, 675);
    if (Picture1[1]) { // the icon strip lies behind the view panels
        editor_layout_place(Picture1[1], 13080, 9600, 13335, 555);
        Picture1[1]->lower();
    }
    editor_layout_place(TabStrip1, 30, 780, 15000, 480);
    editor_layout_place(bank_tab, 30, 780, 15000, 480);
    editor_layout_place(sett_tab, 30, 1600, 15000, 480);
    editor_layout_place(editpic[0], 30, 1260, 15000, 435);
    editor_layout_place(pic_tree, 30, 780, 3140, 6000);
    editor_layout_place(sizer, 3200, 780, kSplitterWidth, 6000);
    for (const auto& [index, panel] : object) {
        const bool high = index == 6 || index == 8 || index == 11;
        editor_layout_place(panel, 30, high ? 780 : panel_top, 15000, 8000);
        set_white(panel);
    }

    // The search-range and tree-view grids sit where the bank grids sit.
    if (FlexGrid* bank_grid = convgrid[0])
        for (FlexGrid* grid : {limgrid[0], tvgrid[0]})
            if (grid) grid->move(bank_grid->pos());

    // The set bar: editpic(4) fills editpic(0); the option buttons, the combo
    // and the text field take turns at one editor_layout_place inside it.
    if (QWidget* bar = editpic[4]) {
        editor_layout_place(bar, 0, 0, 15000, 435);
        for (int i : {1, 2, 3})
            editor_layout_place(editpic[i], 0, 0, 14000, 435);
    }
    for (const auto& [index, option] : opt_setbar)
        editor_layout_place(option, 760 + index * 1100, 60, 1100, 315);
    // The combo and the text field open the part they sit in; the part is
    // made as wide as the combo.
    editor_layout_place(cmb_setbar, 0, 45, 2500, 345);
    editor_layout_place(edit_text, 0, 45, 1935, 345);
    if (QWidget* extra = editpic[5]) {
        editor_layout_place(extra, 0, 0, 15000, 435);
        extra->hide();
        const QStringList captions = {"AL1", "AL2", "AL3", "AL4", "AL5", "AL6", "AL7", "AL8",
                                      "AL9", "FM",  "NFM", "NAM", "AM",  "USB", "LSB", "DALL"};
        for (int i = 0; i < captions.size(); ++i) {
            auto* button = small_button(captions[i], extra, QStringLiteral("command13(%1)").arg(i));
            editor_layout_place(button, 60 + i * 600, 45, 570, 345);
            command13.set(i, button);
            connect(button, &QPushButton::clicked, this, [this, i] { command13_Click(i); });
        }
        for (int i = 0; i <= 5; ++i) {
            auto* button = small_button(QString(), extra, QStringLiteral("mbutt(%1)").arg(i));
            editor_layout_place(button, 60 + i * 1200, 45, 1140, 345);
            button->hide();
            mbutt.set(i, button);
            connect(button, &QPushButton::clicked, this, [this, i] { mbutt_Click(i); });
        }
    }

    // The browser pane: heading, buttons, close label, line, tree.
    if (pic_tree) {
        editor_layout_place(Label3[0], 60, 60, 900, 255);
        for (int i = 0; i <= 4; ++i) {
            static const char* const kCaptions[] = {"+", "-", "G", "C", "<>"};
            auto* button = small_button(QString::fromLatin1(kCaptions[i]), pic_tree,
                                        QStringLiteral("Command9(%1)").arg(i));
            button->setToolTip(i == 0   ? tr("Open every branch")
                               : i == 1 ? tr("Close every branch")
                                        : QString());
            Command9.set(i, button);
            connect(button, &QPushButton::clicked, this, [this, i] { Command9_Click(i); });
        }
        // "G" and "C" serve the models with group branches only.
        Command9[2]->hide();
        Command9[3]->hide();
        int left = 1020;
        for (int i : {0, 1, 2, 3, 4}) {
            editor_layout_place(Command9[i], left, 45, i == 4 ? 390 : 300, 285);
            if (shown(Command9[i])) left += (i == 4 ? 390 : 300) + 30;
        }
        Command12 = small_button(QStringLiteral("x"), pic_tree, QStringLiteral("Command12"));
        Command12->hide();
        connect(Command12, &QPushButton::clicked, this, [this] { Command12_Click(); });
        if (QLabel* close = Label3[1]) {
            close->setAlignment(Qt::AlignCenter);
            close->setCursor(Qt::PointingHandCursor);
            close->setToolTip(tr("Double-click to close the browser"));
            editor_layout_place(close, 2900, 60, 240, 255);
        }
        editor_layout_place(Line1, 0, 360, 3340, 30);
        editor_layout_place(TreeView2, 45, 480, 3050, 5520);
        for (int i = 0; i <= 1; ++i) {
            EventTap::on(Label3[i], QEvent::MouseButtonRelease, live,
                         [this, i](QEvent*) { Label3_Click(i); });
            EventTap::on(Label3[i], QEvent::MouseButtonDblClick, live,
                         [this, i](QEvent*) { Label3_DblClick(i); });
        }
        EventTap::on(pic_tree, QEvent::Resize, live, [this](QEvent*) { pic_tree_Resize(); });
    }
    if (TreeView2) {
        TreeView2->setFrameShape(QFrame::NoFrame);
        // A bank node's text ends in its channel count: it scrolls into view
        // rather than being cut off.
        TreeView2->setIndentation(8);
        TreeView2->setRootIsDecorated(false); // "+" and "-" open and close the branches
        TreeView2->setIconSize(QSize(16, 16));
        // The designed pane width holds a bank node in the small font the
        // tree was drawn with.
        QFont small = TreeView2->font();
        small.setPointSizeF(std::max(7.0, small.pointSizeF() - 1.5));
        TreeView2->setFont(small);
        TreeView2->setTextElideMode(Qt::ElideNone);
        TreeView2->header()->setStretchLastSection(false);
        TreeView2->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
        platform::show_selected_pictures(TreeView2);
        connect(TreeView2, &QTreeWidget::itemClicked, this,
                [this](QTreeWidgetItem*, int) { TreeView2_NodeClick(); });
        EventTap::on(TreeView2->viewport(), QEvent::MouseButtonPress, live, [this](QEvent* e) {
            if (static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) TreeView2_MouseDown(2);
        });
    }

    // The splitter: dragged with the left button, aligns the window on release.
    if (sizer) {
        sizer->setCursor(Qt::SplitHCursor);
        new EventTap(sizer, QEvent::MouseMove, live, [this](QEvent* e) {
            auto* m = static_cast<QMouseEvent*>(e);
            if (!(m->buttons() & Qt::LeftButton)) return false;
            const int x = px_to_twips(qRound(m->position().x()));
            const int left = left_of(sizer) + x;
            const int form_width = px_to_twips(form_area->width()) + kFormExtraWidth;
            if (left >= 1500 && left < form_width / 2) set_left(sizer, left);
            return true;
        });
        new EventTap(sizer, QEvent::MouseButtonRelease, live, [this](QEvent* e) {
            if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) uitlijn();
            return true;
        });
    }

    // Hidden labels of the browser's click (0) and of the marked bank (2).
    for (int i : {0, 2}) {
        if (Label10[i]) continue;
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("Label10(%1)").arg(i));
        label->hide();
        Label10.set(i, label);
    }

    // The list views and their buttons (panel 10), the talkgroup panel's
    // "show sub" button, the pictures of the trunk settings view.
    if (QWidget* lists = object[10]) {
        for (int i = 0; i <= 1; ++i) {
            auto* view = new QTreeWidget(lists);
            view->setObjectName(QStringLiteral("ListView1(%1)").arg(i));
            view->setRootIsDecorated(false);
            view->hide();
            ListView1.set(i, view);
            connect(view->header(), &QHeaderView::sectionClicked, this,
                    [this, i](int section) { ListView1_ColumnClick(i, section + 1); });
            EventTap::on(view->viewport(), QEvent::MouseButtonPress, live, [this](QEvent* e) {
                if (static_cast<QMouseEvent*>(e)->button() == Qt::RightButton)
                    if (QMenu* popup = ppop[3]) popup->popup(QCursor::pos());
            });
        }
        for (int i = 0; i <= 1; ++i) {
            auto* button = small_button(i == 0 ? QStringLiteral("fill") : QStringLiteral("del"),
                                        lists, QStringLiteral("Command11(%1)").arg(i));
            button->hide();
            Command11.set(i, button);
            connect(button, &QPushButton::clicked, this, [this, i] { Command11_Click(i); });
        }
    }
    if (QWidget* talkgroups = object[1]) {
        Command7 = small_button(QStringLiteral("show sub"), talkgroups, QStringLiteral("Command7"));
        Command7->hide();
        connect(Command7, &QPushButton::clicked, this, [this] { Command7_Click(); });
        if (!trunkgrid[0]) {
            auto* grid = new FlexGrid(talkgroups);
            grid->setObjectName(QStringLiteral("trunkgrid(0)"));
            grid->hide();
            trunkgrid.set(0, grid);
        }
    }
    if (QWidget* bank_panels = object[5])
        for (int i : {3, 4, 5}) {
            auto* picture = new QWidget(bank_panels);
            picture->setObjectName(QStringLiteral("Picture14(%1)").arg(i));
            picture->hide();
            Picture14.set(i, picture);
        }

    // Panels size their grids when they change size.
    for (const auto& [index, panel] : object) {
        const int i = index;
        EventTap::on(panel, QEvent::Resize, live, [this, i](QEvent*) { object_Resize(i); });
    }
    // The client area follows the menu bar and the status bar.
    for (QWidget* bar : {menuWidget(), static_cast<QWidget*>(statusBar())})
        if (bar)
            for (QEvent::Type type : {QEvent::Resize, QEvent::Show, QEvent::Hide})
                EventTap::on(bar, type, live, [this](QEvent*) {
                    if (form_area) resizeEvent(nullptr);
                });

    // Tabs, tree, menus, grids: their events.
    if (TabStrip1) {
        TabStrip1->setExpanding(false);
        TabStrip1->setUsesScrollButtons(true);
        TabStrip1->setElideMode(Qt::ElideNone);
        TabStrip1->setDrawBase(false);
        connect(TabStrip1, &QTabBar::currentChanged, this, [this](int) {
            // Adding the first tab or removing tabs moves the selection
            // without anyone clicking.
            const bool rebuilt = TabStrip1->count() != tabs_seen_;
            tabs_seen_ = TabStrip1->count();
            if (!rebuilt) TabStrip1_Click();
        });
        connect(TabStrip1, &QTabBar::tabBarClicked, this, [this](int index) {
            tabs_seen_ = TabStrip1->count();
            if (index >= 0 && index == TabStrip1->currentIndex()) TabStrip1_Click();
        });
        EventTap::on(TabStrip1, QEvent::MouseButtonPress, live, [this](QEvent* e) {
            if (static_cast<QMouseEvent*>(e)->button() == Qt::RightButton)
                if (QMenu* popup = ppop[2]) popup->popup(QCursor::pos());
        });
    }
    set_menu_handler(QStringLiteral("mnu_browser"),
                     [this](int index) { mnu_browser_Click(index); });
    set_menu_handler(QStringLiteral("mnu_vw2a"), [this](int index) { mnu_vw2a_Click(index); });
    set_menu_handler(QStringLiteral("mnu_vw_tab"), [this](int index) { mnu_vw_tab_Click(index); });
    if (Timer3) Timer3->on_timer = [this] { wheel_pump(); };

    for (auto* array : {&convgrid, &trunkgrid, &limgrid, &tvgrid, &samegrid})
        for (const auto& [index, grid] : *array)
            wire_view_grid(grid);
}

void frm_editor::resizeEvent(QResizeEvent* event) {
    if (event) QMainWindow::resizeEvent(event);
    if (!form_area) return;
    int top = 0;
    if (QWidget* menu = menuWidget(); menu && !menu->isHidden())
        top = menu->geometry().bottom() + 1;
    int bottom = height();
    if (QStatusBar* bar = statusBar(); bar && !bar->isHidden()) bottom = bar->geometry().top();
    form_area->setGeometry(0, top, width(), std::max(0, bottom - top));
    Form_Resize();
}

// --- window placement ------------------------------------------------------------

void frm_editor::setup_windows() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const int screen_width = px_to_twips(area.width());
    const int screen_height = px_to_twips(area.height());

    // A stored value that is not a number ends the placement there.
    auto read = [](const char* name, int fallback, double& value) {
        const QString text = basRegistry::get_setting(QString::fromLatin1(name),
                                                      QString::number(fallback) + u'x', QString())
                                 .trimmed();
        bool ok = false;
        value = text.toDouble(&ok);
        return ok;
    };
    // Left and top are the frame's editor_layout_place on the screen (pos()), as the
    // shutdown stores them; width and height the client area's size.
    auto editor_layout_place = [&] {
        double v = 0;
        if (!read("wleft", 100, v)) return;
        const int left = (v > -1000 && v < screen_width - 1000) ? int(v) : 100;
        move(twips_to_px(left), y());
        if (!read("wtop", 100, v)) return;
        const int top = (v > -1000 && v < screen_height - 1000) ? int(v) : 100;
        move(x(), twips_to_px(top));
        if (!read("wwidth", screen_width, v)) return;
        const int width = (v > 600 && v <= screen_width + 1500) ? int(v) : screen_width - 500;
        resize(twips_to_px(width), this->height());
        if (!read("wheight", screen_height, v)) return;
        const int height = (v > 600 && v <= screen_height + 1500) ? int(v) : screen_height - 500;
        resize(this->width(), twips_to_px(height));

        const QString state =
            basRegistry::get_setting(QStringLiteral("wstate"), QStringLiteral("0x"), QString())
                .trimmed();
        if (state == QLatin1String("1"))
            setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
        else if (state == QLatin1String("2"))
            setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
    };
    editor_layout_place();
    if (windowState() & Qt::WindowMaximized) return;

    // A window as wide or as high as the screen, placed a little in from its
    // corner, would put its right edge and its status bar off the screen:
    // the window, its frame included (the title bar and borders around the
    // stored client size), ends at the screen's edge instead.
    const QMargins frame = platform::frame_margins(this);
    const int width_room = area.right() + 1 - x() - frame.left() - frame.right();
    const int height_room = area.bottom() + 1 - y() - frame.top() - frame.bottom();
    const int fitted_width = std::min(width(), width_room);
    const int fitted_height = std::min(height(), height_room);
    if (fitted_width >= twips_to_px(600) && fitted_height >= twips_to_px(600))
        resize(fitted_width, fitted_height);
}

void frm_editor::restore_browser_pane() {
    if (sizer) sizer->hide();
    if (pic_tree) pic_tree->hide();
    if (mnu_view_browser) mnu_view_browser->setVisible(false);
    QString width = basRegistry::get_setting(QStringLiteral("browser_left"),
                                             QStringLiteral("3200x"), QString());
    g_browser_width = platform::val_int(algmeen::clamp_number_text(width, 250, 6000, 3200));
    if (!g_has_browser_tree) return;
    if (mnu_view_browser) mnu_view_browser->setVisible(true);
    const bool show_it =
        basRegistry::get_setting(QStringLiteral("browser_show"), QStringLiteral("Truex"),
                                 QString()) == QLatin1String("True");
    if (QAction* browser = mnu_browser[0]) browser->setChecked(show_it);
    if (show_it && sizer) {
        set_left(sizer, g_browser_width);
        sizer->show();
        uitlijn();
    }
}

// --- resizing and aligning ----------------------------------------------------------

void frm_editor::Form_Resize() {
    if (!form_area) return;
    const int w = px_to_twips(form_area->width()) + kFormExtraWidth;
    const int h = px_to_twips(form_area->height()) + kFormExtraHeight;
    if (w <= 250 || h <= 1250) return;
    QWidget* panel0 = object[0];
    set_width(Picture1[0], w - 250);
    if (panel0) {
        set_width(panel0, w - 200 - left_of(panel0));
        set_height(panel0, h - top_of(panel0) - 1250);
    }
    if (bank_tab) {
        set_width(bank_tab, w - 200 - left_of(bank_tab));
        set_width(TabStrip1, width_of(bank_tab));
        set_width(editpic[0], width_of(bank_tab));
    }
    const bool browser_checked = mnu_browser[0] && mnu_browser[0]->isChecked();
    if (h > 1850) {
        if (sizer) {
            // Beside the pane, down to the client area's bottom and no
            // further: the status bar lies below that area, not over it.
            const int room = px_to_twips(form_area->height()) - top_of(sizer);
            set_height(sizer, std::min(h - 1850, room));
            sizer->setVisible(browser_checked);
        }
        set_height(pic_tree, h - 1950);
    } else if (sizer) {
        sizer->hide();
    }
    if (List2) List2->move(twips_to_px(w) - List2->width(), List2->y());
    if (bank_tab) set_width(sett_tab, width_of(bank_tab));
    if (panel0) {
        for (int i = 1; i < kEditorLayoutViewPanels; ++i) {
            set_width(object[i], width_of(panel0));
            set_height(object[i], height_of(panel0));
        }
        set_height(object[6], height_of(pic_tree));
        set_height(object[8], height_of(panel0) + 850);
    }
    // Hidden panels hear of their new size only when shown; the grids follow
    // now.
    object_Resize(0);
    pic_tree_Resize();
}

void frm_editor::object_Resize(int) {
    QWidget* panel0 = object[0];
    if (!panel0) return;
    const int panel_width = width_of(panel0);
    const int panel_height = height_of(panel0);
    int margin = 200;
    if (g_has_edit_bar && convgrid[0]) margin = top_of(convgrid[0]) + 120;
    auto fit = [&](QWidget* grid) {
        if (!grid) return;
        if (panel_height > margin + 700) set_height(grid, panel_height - margin);
        if (panel_width > 200) set_width(grid, panel_width - 200);
    };
    for (int i = 0; i <= g_bank_grid_bound; ++i) {
        fit(convgrid[i]);
        fit(limgrid[0]);
        if (g_has_trunking) fit(trunkgrid[i]);
    }
    fit(tvgrid[0]);
}

void frm_editor::uitlijn() {
    if (!sizer || !form_area) return;
    const int w = px_to_twips(form_area->width()) + kFormExtraWidth;
    const int splitter_left = left_of(sizer);
    // The width stays as given while the splitter still sits where it put it.
    if (shown(sizer) && twips_to_px(g_browser_width) != sizer->x()) g_browser_width = splitter_left;
    if (pic_tree) {
        if (splitter_left < 100)
            pic_tree->hide();
        else if (pic_tree->isHidden())
            pic_tree->show();
        if (splitter_left > 60) set_width(pic_tree, splitter_left - 60);
    }
    QWidget* panel0 = object[0];
    if (!panel0) return;
    set_left(panel0, splitter_left + width_of(sizer) + 30);
    set_width(panel0, shown(pic_tree) ? w - 400 - width_of(pic_tree) : w - 400);
    const int left = left_of(panel0);
    const int width = width_of(panel0);
    for (int i = 1; i < kEditorLayoutViewPanels; ++i) {
        set_left(object[i], left);
        set_width(object[i], width);
    }
    for (QWidget* w2 :
         {static_cast<QWidget*>(bank_tab), static_cast<QWidget*>(TabStrip1), editpic[0]}) {
        set_left(w2, left);
        set_width(w2, width);
    }
    object_Resize(0);
    pic_tree_Resize();
}

void frm_editor::pic_tree_Resize() {
    if (!pic_tree) return;
    const int pane_width = width_of(pic_tree);
    const int pane_height = height_of(pic_tree);
    if (pane_height < 2400 || pane_width < 500) return;
    if (TreeView2) {
        set_width(TreeView2, pane_width - 90);
        set_height(TreeView2, std::abs(pane_height - 480));
    }
    if (QLabel* close = Label3[1]) set_left(close, pane_width - width_of(close));
    // The line under the heading runs to the pane's right edge, where the
    // pane would cut it anyway.
    if (Line1) set_width(Line1, pane_width - left_of(Line1));
}

// --- View > Browser and the browser labels -----------------------------------------

void frm_editor::mnu_browser_Click(int index) {
    QAction* entry = mnu_browser[index];
    switch (index) {
    case 0:
        if (entry && entry->isChecked()) {
            entry->setChecked(false);
            if (sizer) {
                sizer->hide();
                set_left(sizer, 0);
            }
            if (pic_tree) pic_tree->hide();
            uitlijn();
        } else {
            if (g_has_browser_tree) {
                set_left(sizer, g_browser_width);
                if (pic_tree) pic_tree->show();
                if (sizer) sizer->show();
                if (entry) entry->setVisible(true);
                if (mnu_view_browser) mnu_view_browser->setVisible(true);
                uitlijn();
            }
            if (entry) entry->setChecked(true);
        }
        break;
    case 1:
        if (FlexGrid* grid = get_wobject(0)) gridedit::autofit_columns(grid, -1, -1);
        break;
    case 3:
        g_dark_theme = !(entry && entry->isChecked());
        if (entry) entry->setChecked(g_dark_theme);
        apply_theme_to_bank_grids();
        break;
    default:
        break;
    }
}

void frm_editor::apply_theme_to_bank_grids() {
    // The restyling takes the dark colours from bankgrid(1) but sets back
    // only the row colours: the light theme's grid colours come from a grid
    // as it is made.
    const FlexGrid light;
    for (int i = 0; i <= g_bank_grid_bound; ++i) {
        FlexGrid* grid = convgrid[i];
        if (!grid) continue;
        // Restyling shows the grid it works on; only the current bank's
        // grid may stay shown, or the last bank's lies over it.
        const bool shown = !grid->isHidden();
        if (!g_dark_theme) theme::copy_grid_colours(light, *grid);
        gridedit::recolor_rows(grid, 0, 0);
        grid->setHidden(!shown);
    }
}

void frm_editor::Label3_Click(int) {
    apply_bnames();
}

void frm_editor::Label3_DblClick(int index) {
    if (index == 0) {
        // The family's tree hook may rebuild the tree; the branches open
        // before stay open.
        treemod::remember_expanded(TreeView2);
        run_hook(g_line_data_hooks.icom_lijndata.tree, TreeView2);
        treemod::restore_expanded(TreeView2);
    } else if (index == 1) {
        if (QAction* entry = mnu_browser[0]) entry->setChecked(false);
        if (sizer) {
            sizer->hide();
            set_left(sizer, 0);
        }
        if (pic_tree) pic_tree->hide();
        uitlijn();
    }
}

// --- column widths shared by the bank grids ------------------------------------------

void frm_editor::wijd_opslaan() {
    constexpr int kProfile = 0;
    auto share = [](const ControlArray<FlexGrid>& grids, int current, int last) {
        FlexGrid* source = grids[current];
        if (!source) return;
        gridedit::save_col_widths(source, kProfile);
        for (int i = 0; i <= last; ++i)
            if (i != current)
                if (FlexGrid* grid = grids[i]) gridedit::apply_col_widths(grid, kProfile);
    };
    if (g_current_conv_grid >= 0) share(convgrid, g_current_conv_grid, g_bank_count);
    if (g_current_trunk_grid >= 0) share(trunkgrid, g_current_trunk_grid, g_bank_count);
}
