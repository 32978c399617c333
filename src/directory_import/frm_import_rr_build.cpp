// The import window's controls, made once when the window is created. Sizes
// and positions are the designed twips; align() lays the sizable parts out.

#include "directory_import/frm_import_rr.h"

#include "directory_import/frm_import_rr_parts.h"

#include "directory/directory_settings.h"
#include "platform/common_dialog.h"
#include "platform/key_codes.h"
#include "platform/timer.h"
#include "platform/twips.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>

using platform::twips_to_px;

namespace {

// Converts a rectangle given in designed twips to pixels through twips_to_px and applies it in one
// call. Every designed position in this window goes through here, directly or through the helpers
// below, so the whole layout keeps one scale.
void import_rr_build_place(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(twips_to_px(left), twips_to_px(top), twips_to_px(width), twips_to_px(height));
}

// Sets the object name and returns the same pointer, so a widget can be created, named and stored
// in one expression. The template keeps the concrete type, so callers need no cast.
template <typename T> T* named(T* w, const QString& name) {
    w->setObjectName(name);
    return w;
}

// Builds an indexed object name from a base name and an index, so each member of a control group
// gets its own name. For example, indexed("Check20", 2) yields "Check20(2)".
QString indexed(const char* name, int i) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i);
}

// Creates a captioned label, names it and places it. The default height of 255 twips is the single
// text row used across the design.
QLabel* label(QWidget* parent, const QString& name, const QString& caption, int left, int top,
              int width, int height = 255) {
    auto* l = named(new QLabel(caption, parent), name);
    import_rr_build_place(l, left, top, width, height);
    return l;
}

// Check boxes are always 255 twips high, so callers give only the width.
QCheckBox* check(QWidget* parent, const QString& name, const QString& caption, int left, int top,
                 int width) {
    auto* c = named(new QCheckBox(caption, parent), name);
    import_rr_build_place(c, left, top, width, 255);
    return c;
}

// The default 315-twip height matches the combo boxes and the login edits, so buttons on those
// rows line up with them. The smaller tab-page buttons pass 300 instead.
QPushButton* button(QWidget* parent, const QString& name, const QString& caption, int left, int top,
                    int width, int height = 315) {
    auto* b = named(new QPushButton(caption, parent), name);
    import_rr_build_place(b, left, top, width, height);
    return b;
}

// Combo boxes are fixed at 315 twips high, the same as the default button height.
QComboBox* combo(QWidget* parent, const QString& name, int left, int top, int width) {
    auto* c = named(new QComboBox(parent), name);
    import_rr_build_place(c, left, top, width, 315);
    return c;
}

// A check-box list view of keyed rows (grid/listview_helpers.h).
QTreeWidget* list_view(QWidget* parent, const QString& name) {
    // Uses a QTreeWidget as a flat list. Root decoration is off, so rows have no expander indent.
    // Uniform row heights keep long lists quick. Extended selection allows shift and ctrl ranges.
    // Columns are added later by add_list_columns.
    auto* v = named(new QTreeWidget(parent), name);
    v->setRootIsDecorated(false);
    v->setUniformRowHeights(true);
    v->setSelectionMode(QAbstractItemView::ExtendedSelection);
    return v;
}

// Trees are headerless and use a small fixed-width font, so text laid out inside node captions
// keeps its columns. The Monospace style hint lets Qt fall back to another fixed-width family if
// "Courier New" is absent.
QTreeWidget* tree(QWidget* parent, const QString& name) {
    auto* t = named(new QTreeWidget(parent), name);
    t->setHeaderHidden(true);
    t->setUniformRowHeights(true);
    QFont fixed(QStringLiteral("Courier New"));
    fixed.setStyleHint(QFont::Monospace);
    fixed.setPointSize(8);
    t->setFont(fixed);
    return t;
}

} // namespace

// The builders run in a fixed order. build_tab_pages fills the pages that build_tabs creates. The
// hookups after the timers use Label2[15], TV1, ListView6, Label1 and Frame3, which the earlier
// builders create, so they must come after all of those calls.
void FrmImportRR::build() {
    setObjectName(QStringLiteral("FrmImportRR"));
    setWindowTitle(radioref::kWebDomain + QStringLiteral(" - WebService - build 105"));
    // Qt::Window keeps this a top-level window with its own frame.
    setWindowFlags(Qt::Window);
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(8.25);
    setFont(font);
    // A plain QWidget only paints its palette's Window colour when autoFillBackground is set, so
    // the white background needs both the palette change and the flag.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);
    // The starting size is the designed 11600 by 8000 twips, converted to pixels like every other
    // measure.
    resize(twips_to_px(11600), twips_to_px(8000));

    build_menus();
    build_login_and_selectors();
    build_tabs();
    build_tab_pages();
    build_import_panel();
    build_status_bar();

    // Each timer is owned by the window, starts disabled and has its own interval and tick
    // handler. A timer does nothing until some code enables it.
    auto make_timer = [this](platform::Timer*& t, int interval, std::function<void()> handler) {
        t = new platform::Timer(this);
        t->setEnabled(false);
        t->setInterval(interval);
        t->on_timer = std::move(handler);
    };
    // Timer1 turns itself off on its first tick and clears its "tag" property. Anything stored in
    // that tag therefore lasts only until one 300-interval tick after the timer is enabled.
    make_timer(Timer1, 300, [this] {
        Timer1->setEnabled(false);
        Timer1->setProperty("tag", QString());
    });
    // Most tick handlers are skipped while fetching() is true, so periodic work never starts in
    // the middle of a fetch. The timer stays enabled and tries again on its next tick. Timer4 and
    // Timer7 are the only timers whose handlers run regardless of fetching.
    make_timer(Timer2, 1000, [this] {
        if (!fetching()) Timer2_Timer();
    });
    make_timer(Timer3, 1000, [this] {
        if (!fetching()) Timer3_Timer();
    });
    make_timer(Timer4, 1000, [this] { Timer4_Timer(); });
    make_timer(Timer5, 30000, [this] {
        if (!fetching()) Timer5_Timer();
    });
    make_timer(Timer6, 60000, [this] {
        if (!fetching()) Timer6_Timer();
    });
    make_timer(Timer7, 500, [this] { Timer7_Timer(); });
    make_timer(Timer8, 1000, [this] {
        if (!fetching()) Timer8_Timer();
    });
    // Timer7 is the only timer enabled here. The other seven stay off until other code enables
    // them.
    Timer7->setEnabled(true);
    // The common dialog is created once and owned by the window, for later use by the handlers.
    CDialog = new CommonDialog(this);
    // Frame6 is a hidden child of Frame3 with no geometry set here. Frame3 is created in
    // build_import_panel, so this line must follow that call.
    Frame6 = named(new QWidget(Frame3), QStringLiteral("Frame6"));
    Frame6->hide();
    // The list has a single element, so only Label2[15] gets these handlers. That label is created
    // on the trunk-information page in build_tab_pages. The mouse-press callback ignores which
    // button was pressed.
    for (int i : {15}) {
        on_mouse_press(Label2[i], [this, i](int) { Label2_Click(i); });
        on_double_click(Label2[i], [this, i] { Label2_DblClick(i); });
    }
    // Plain clicks on TV1 nodes go to TV1_NodeClick. Check-box changes on nodes arrive through
    // itemChanged instead, which build_tab_pages connects.
    connect(TV1, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { TV1_NodeClick(item); });
    connect(ListView6, &QTreeWidget::itemClicked, this, [this] { ListView6_Click(); });

    // Iterating Label1 yields an (index, label) pair for every label stored so far. Here those are
    // 1 and 2 from the login row, 3 to 6 from the selector captions, and 28 from the zip-code
    // caption. The index is copied into a plain int because structured bindings cannot be captured
    // by lambdas before C++20.
    for (const auto& [index, label] : Label1) {
        const int i = index;
        on_double_click(label, [this, i] { Label1_DblClick(i); });
        on_mouse_press(label, [this, i](int button) { Label1_MouseDown(i, button); });
    }
    // Check10's mouse-down handler receives the button. Its click handler is connected where the
    // box is created in build_tab_pages.
    on_mouse_press(Check10, [this](int button) { Check10_MouseDown(button); });
}

// With setNativeMenuBar(false), the menu bar stays inside the window even on platforms that would
// move it to a global menu bar.
void FrmImportRR::build_menus() {
    menu_bar = named(new QMenuBar(this), QStringLiteral("MenuBar"));
    menu_bar->setNativeMenuBar(false);
    QMenu* file = menu_bar->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("FileMenu"));
    LoadMenuItem = file->addAction(QStringLiteral("&Load XML File"));
    LoadMenuItem->setShortcut(QKeySequence(QStringLiteral("Ctrl+L")));
    connect(LoadMenuItem, &QAction::triggered, this, [this] { LoadMenuItem_Click(); });
    SaveMenuItem = file->addAction(QStringLiteral("&Save XML File"));
    SaveMenuItem->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    connect(SaveMenuItem, &QAction::triggered, this, [this] { SaveMenuItem_Click(); });
    ViewMenuItem = file->addAction(QStringLiteral("Vie&w XML File"));
    ViewMenuItem->setShortcut(QKeySequence(QStringLiteral("Ctrl+W")));
    // Because the item is checkable, Qt flips its checked state before triggered is emitted.
    // ViewMenuItem_Click therefore already sees the new state.
    ViewMenuItem->setCheckable(true);
    connect(ViewMenuItem, &QAction::triggered, this, [this] { ViewMenuItem_Click(); });
    ExitMenuItem = file->addAction(QStringLiteral("E&xit"));
    ExitMenuItem->setShortcut(QKeySequence(QStringLiteral("Ctrl+X")));
    connect(ExitMenuItem, &QAction::triggered, this, [this] { ExitMenuItem_Click(); });
    QMenu* settings = menu_bar->addMenu(QStringLiteral("Settings"));
    settings->setObjectName(QStringLiteral("SettingsMenu"));
    DBaseAddrMenuItem = settings->addAction(QStringLiteral("Database Address"));
    connect(DBaseAddrMenuItem, &QAction::triggered, this, [this] { DBaseAddrMenuItem_Click(); });
}

void FrmImportRR::build_login_and_selectors() {
    // All login-row controls share this top edge, 360 twips down. Their captions sit 30 twips
    // lower so the caption text lines up with the text inside the 315-twip edits.
    const int top = 360;
    Label1.set(1,
               label(this, indexed("Label1", 1), QStringLiteral("UserName:"), 120, top + 30, 1000));
    UNameTxt = named(new QLineEdit(this), QStringLiteral("UNameTxt"));
    import_rr_build_place(UNameTxt, 1140, top, 1680, 315);
    // textChanged also fires when code calls setText, so UNameTxt_Change runs for loaded values as
    // well as for typing.
    connect(UNameTxt, &QLineEdit::textChanged, this, [this] { UNameTxt_Change(); });
    Label1.set(2,
               label(this, indexed("Label1", 2), QStringLiteral("PassWord:"), 2940, top + 30, 900));
    UPassTxt = named(new QLineEdit(this), QStringLiteral("UPassTxt"));
    UPassTxt->setEchoMode(QLineEdit::Password);
    import_rr_build_place(UPassTxt, 3840, top, 1800, 315);
    LogInBtn = button(this, QStringLiteral("LogInBtn"), QStringLiteral("Connect"), 5760, top, 1200);
    // A click on Connect is ignored while a fetch is running.
    connect(LogInBtn, &QPushButton::clicked, this, [this] {
        if (!fetching()) LogInBtn_Click();
    });
    // Label2[12] starts blank and receives its text at run time. Shape1 is a small red rounded
    // square beside it, hidden until other code shows it.
    Label2.set(12, label(this, indexed("Label2", 12), QString(), 7080, top + 30, 1500));
    Shape1 = named(new QFrame(this), QStringLiteral("Shape1"));
    Shape1->setStyleSheet(QStringLiteral("background-color: red; border-radius: 6px;"));
    import_rr_build_place(Shape1, 8640, top + 30, 255, 255);
    Shape1->hide();

    // Picture1 is the 1000-twip strip under the login row. It holds the four selector lists, the
    // type options and the zip-code search. StrongFocus lets it take keyboard focus from either
    // Tab or a click.
    Picture1 = named(new QWidget(this), QStringLiteral("Picture1"));
    Picture1->setFocusPolicy(Qt::StrongFocus);
    import_rr_build_place(Picture1, 60, 760, 11400, 1000);
    // Each caption above its list, ending before the list's "View" button;
    // the state list is wide enough for its select entry.
    struct Selector {
        // box holds the address of the member that receives the new combo, so one loop fills four
        // different members.
        QComboBox** box;
        const char* name;
        int label_index;
        const char* caption;
        int left, width, label_width;
    };
    // Each caption sits at y 0 with its list at y 240. County and Agency get shorter captions
    // because their "View" buttons, Command7[3] at x 5340 and Command7[6] at x 9240, share the
    // caption row. The County caption ends at 4380 + 900 = 5280, and the Agency caption ends at
    // 6540 + 2640 = 9180, both just before their buttons.
    const Selector selectors[] = {
        {&cmb_country, "cmb_country", 4, "Country:", 60, 1800, 1800},
        {&CboState, "CboState", 5, "State:", 1920, 2400, 2400},
        {&CboCounty, "CboCounty", 3, "County:", 4380, 2100, 900},
        {&CboSystem, "CboSystem", 6, "Agency:", 6540, 3300, 2640},
    };
    for (const Selector& s : selectors) {
        Label1.set(s.label_index, label(Picture1, indexed("Label1", s.label_index),
                                        QLatin1String(s.caption), s.left, 0, s.label_width, 240));
        *s.box = combo(Picture1, QLatin1String(s.name), s.left, 240, s.width);
    }
    // cboTrunk closes the list row at x 9900. CboCountry sits hidden on the caption row above it,
    // yet its activated handler is still connected below.
    cboTrunk = combo(Picture1, QStringLiteral("cboTrunk"), 9900, 240, 1400);
    CboCountry = combo(Picture1, QStringLiteral("CboCountry"), 9900, 0, 1400);
    CboCountry->hide();
    // activated is emitted only for a user's choice, not when code sets the current index. Filling
    // or preselecting the lists therefore never runs these click handlers, and the handlers are
    // also skipped during a fetch.
    connect(cmb_country, qOverload<int>(&QComboBox::activated), this, [this] {
        if (!fetching()) cmb_country_Click();
    });
    connect(CboCountry, qOverload<int>(&QComboBox::activated), this, [this] {
        if (!fetching()) CboCountry_Click();
    });
    connect(CboState, qOverload<int>(&QComboBox::activated), this, [this] {
        if (!fetching()) CboState_Click();
    });
    connect(CboCounty, qOverload<int>(&QComboBox::activated), this, [this] {
        if (!fetching()) CboCounty_Click();
    });
    connect(CboSystem, qOverload<int>(&QComboBox::activated), this, [this] {
        if (!fetching()) CboSystem_Click();
    });
    // County and agency names can be longer than their boxes, so each box's tooltip mirrors its
    // current text. currentTextChanged also fires for changes made by code, which keeps the
    // tooltip in step. Using the box as the context object ends the connection when the box is
    // destroyed.
    for (QComboBox* box : {CboCounty, CboSystem})
        connect(box, &QComboBox::currentTextChanged, box,
                [box](const QString& t) { box->setToolTip(t); });

    // Picture4 sits on Picture1 at y 600 and holds the first four type options in one row. It is
    // 7300 twips wide, so it ends at x 7360.
    Picture4 = named(new QWidget(Picture1), QStringLiteral("Picture4"));
    import_rr_build_place(Picture4, 60, 600, 7300, 300);
    const char* types[] = {"Trunk Systems", "Conventional Frequencies", "Agencies", "NationWide",
                           "StateWide"};
    // Radio buttons are only auto-exclusive among siblings. Options 0 to 3 live on Picture4 and
    // option 4 lives on Picture1, so one QButtonGroup makes all five mutually exclusive. Its ids 0
    // to 4 equal the TypeOpt indexes.
    auto* group = new QButtonGroup(this);
    for (int i = 0; i < 5; ++i) {
        // Option 4, StateWide, is placed on Picture1 at x 7350, y 600, which is Picture4's own
        // row. It therefore appears right after the other four, level with them.
        QWidget* parent = i < 4 ? Picture4 : Picture1;
        auto* option =
            named(new QRadioButton(QLatin1String(types[i]), parent), indexed("TypeOpt", i));
        const int lefts[] = {0, 1650, 4350, 5800, 7350};
        const int widths[] = {1600, 2650, 1400, 1500, 1400};
        import_rr_build_place(option, i < 4 ? lefts[i] : lefts[4], i < 4 ? 0 : 600, widths[i], 255);
        group->addButton(option, i);
        connect(option, &QRadioButton::clicked, this, [this, i] {
            if (!fetching()) TypeOpt_Click(i);
        });
        TypeOpt.set(i, option);
    }
    // The zip-code caption spans x 8800 to 10500 on the type row, and the edit starts where the
    // caption ends.
    Label1.set(28, label(Picture1, indexed("Label1", 28), QStringLiteral("Zipcode Search:"), 8800,
                         630, 1700));
    ZipCodeTxt = named(new QLineEdit(Picture1), QStringLiteral("ZipCodeTxt"));
    import_rr_build_place(ZipCodeTxt, 10500, 600, 900, 285);
    // KeyBridge passes each key by reference, so a handler can change or clear it before the edit
    // processes it.
    auto* zip_keys = platform::KeyBridge::attach(ZipCodeTxt);
    zip_keys->KeyPress = [this](int& key) { ZipCodeTxt_KeyPress(key); };
    zip_keys->KeyDown = [this](int& key, int) { ZipCodeTxt_KeyDown(key); };
    // Double-clicking the zip-code edit clears its text.
    on_double_click(ZipCodeTxt, [this] { ZipCodeTxt->clear(); });
    // The surname search box and its "go search" button close the login row at its right end, on
    // the same top edge.
    txtSearch = named(new QLineEdit(this), QStringLiteral("txtSearch"));
    import_rr_build_place(txtSearch, 8940, top, 1300, 300);
    Command21 = button(this, QStringLiteral("Command21"), QStringLiteral("go search"), 10300, top,
                       900, 300);
    connect(Command21, &QPushButton::clicked, this, [this] { SearchLName(); });
    // The address box sits above the login row, at y 30. Both the "Find Zip" button and Enter in
    // the box call address_lookup with the box's current text.
    Text2 = named(new QLineEdit(this), QStringLiteral("Text2"));
    Text2->setPlaceholderText(QStringLiteral("Address"));
    import_rr_build_place(Text2, 6000, 30, 3600, 285);
    Command19 =
        button(this, QStringLiteral("Command19"), QStringLiteral("Find Zip"), 9700, 20, 1000, 300);
    connect(Command19, &QPushButton::clicked, this, [this] { address_lookup(Text2->text()); });
    auto* address_keys = platform::KeyBridge::attach(Text2);
    address_keys->KeyPress = [this](int& key) {
        // 13 is the carriage-return code for Enter, and any other key passes through unchanged.
        // For Enter, the key is cleared to 0 before the lookup runs.
        if (key != 13) return;
        key = 0;
        address_lookup(Text2->text());
    };
}

void FrmImportRR::build_tabs() {
    // The tab control starts at y 1800, just under Picture1's 760 + 1000 twips, and runs 3040
    // twips down, ending at y 4840.
    SSTab1 = named(new QTabWidget(this), QStringLiteral("SSTab1"));
    import_rr_build_place(SSTab1, 60, 1800, 11270, 3040);
    const char* captions[] = {"Data",       " Tag Options/Misc", "Trunk Options", "trunk",
                              "conv",       "Trunk Info",        "ScanLists",     "Service Tags",
                              "TG Filters", "Led Colors",        "Update Info"};
    // Each page is a plain QWidget stored as Picture6[i], where i is also its tab index. addTab
    // reparents the page into the tab control, so it needs no parent when created.
    for (int i = 0; i < 11; ++i) {
        auto* page = named(new QWidget, indexed("Picture6", i));
        Picture6.set(i, page);
        SSTab1->addTab(page, QLatin1String(captions[i]));
    }
    // Switching tabs calls Picture6_Resize with the index of the page now shown.
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int i) { Picture6_Resize(i); });
}

// Reads the pages from Picture6, so build_tabs must run first. Each block below fills one tab, in
// tab order.
void FrmImportRR::build_tab_pages() {
    // Tab 0: the trees and their buttons.
    QWidget* data = Picture6[0];
    // TV1 covers almost the full page width. tv2 sits at x 5700 over TV1's right half and starts
    // hidden.
    TV1 = tree(data, QStringLiteral("TV1"));
    import_rr_build_place(TV1, 60, 60, 11195, 2000);
    tv2 = tree(data, QStringLiteral("tv2"));
    import_rr_build_place(tv2, 5700, 60, 5400, 2000);
    tv2->hide();
    // itemChanged fires for any change to an item, including caption edits and check changes made
    // by code. Only column 0 changes are passed on, and only while setting_ticks_ is zero, so code
    // that raises that counter while setting ticks does not re-enter the node-check handlers.
    connect(TV1, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
        if (column == 0 && setting_ticks_ == 0) TV1_NodeCheck(item);
    });
    connect(tv2, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
        if (column == 0 && setting_ticks_ == 0) tv2_NodeCheck(item);
    });
    // The second row begins where the second tree does, half-way across the
    // page; the first row ends before it. Each button is as wide as its
    // caption needs.
    for (int p = 0; p < 2; ++p) {
        // Panel 0 starts at x 60 and is 5580 wide, so it ends at 5640. That is just before x 5700,
        // where both panel 1 and tv2 begin.
        auto* panel = named(new QWidget(data), indexed("Picture5", p));
        import_rr_build_place(panel, p == 0 ? 60 : 5700, 2100, p == 0 ? 5580 : 5180, 360);
        Picture5.set(p, panel);
    }
    // Whenever the data page is resized, the button rows are placed first and then the trees are
    // kept within the page.
    on_resize(data, [this] {
        place_tree_buttons();
        keep_trees_on_page();
    });
    // index is the Command1 slot, panel is the row (0 or 1), and width is in twips.
    struct Btn {
        int index, panel;
        const char* caption;
        int width;
    };
    // "Reset" leads the second row: the conventional view shows it alone,
    // with the unsupported-mode mark after it.
    const Btn buttons[] = {{0, 0, "Select All", 870},     {1, 0, "Unselect All", 1080},
                           {4, 0, "Expand", 720},         {5, 0, "Collapse", 810},
                           {9, 0, "Sel. All Sup.", 1080}, {8, 1, "Reset", 600},
                           {2, 1, "Select All", 870},     {3, 1, "Unselect All", 1080},
                           {6, 1, "Exp.", 480},           {7, 1, "Coll.", 480}};
    // left holds a running x position per row. Each button goes at its row's current x, and the
    // position then advances by the button's width, so buttons touch with no gap. Row 0 ends at
    // 870 + 1080 + 720 + 810 + 1080 = 4560. Row 1 ends at 600 + 870 + 1080 + 480 + 480 = 3510.
    int left[2] = {0, 0};
    for (const Btn& b : buttons) {
        auto* btn = button(Picture5[b.panel], indexed("Command1", b.index),
                           QLatin1String(b.caption), left[b.panel], 30, b.width, 300);
        left[b.panel] += b.width;
        // The second row's buttons serve the second tree, which no view has
        // shown yet.
        if (b.panel == 1) btn->hide();
        const int index = b.index;
        connect(btn, &QPushButton::clicked, this, [this, index] {
            if (!fetching()) Command1_Click(index);
        });
        // Command1 slots 0 to 9 are each filled exactly once, in display order rather than index
        // order.
        Command1.set(b.index, btn);
    }
    // "Serv" follows the last row-0 button at x 4560. It moves the row's end to 5040, where the
    // tick counter starts.
    Command14 = button(Picture5[0], QStringLiteral("Command14"), QStringLiteral("Serv"), left[0],
                       30, 480, 300);
    left[0] += 480;
    connect(Command14, &QPushButton::clicked, this, [this] { Command14_Click(); });
    // Label19 starts at x 630, just past Reset's right edge at 600. It overlaps the row-1 Select
    // All and Unselect All buttons, so it fits only a view in which Reset is shown alone.
    Label19 = label(Picture5[1], QStringLiteral("Label19"), QStringLiteral(">> Unsupported Mode"),
                    630, 60, 1500);
    Label19->setAutoFillBackground(true);
    Label19->setStyleSheet(QStringLiteral("background-color: rgb(192,192,255);"));
    Label19->hide();
    // The tick counter has room for three digits on either side.
    Label3 =
        label(Picture5[0], QStringLiteral("Label3"), QStringLiteral("0 / 0"), left[0] + 30, 60, 0);
    // The label is created with zero width at x 5040 + 30. Its width is then set in pixels to the
    // width of a sample three-digit pair plus 6 pixels, so it keeps that width whatever count it
    // shows later.
    Label3->resize(Label3->fontMetrics().horizontalAdvance(QStringLiteral("123 / 456")) + 6,
                   Label3->height());
    // Panel 0 is sized to end 30 twips after the counter. QRect::right() is inclusive, hence the
    // +1. Panel 1 is as wide as its buttons plus 60 twips: 3510 + 60 = 3570 twips.
    Picture5[0]->resize(Label3->geometry().right() + 1 + twips_to_px(30), Picture5[0]->height());
    Picture5[1]->resize(twips_to_px(left[1] + 60), Picture5[1]->height());
    // Runs only after both panels have their final widths.
    place_tree_rows();

    // Tab 1: tag options and misc.
    QWidget* tags = Picture6[1];
    // Tab 1 contents are built from here on.
    const char* frames[] = {"Tags:", "Misc:", "QuickKeys:"};
    // Each frame as wide as its longest caption needs, side by side.
    const int frame_lefts[] = {60, 4660, 9560};
    const int frame_widths[] = {4560, 4860, 1620};
    for (int i = 0; i < 3; ++i) {
        auto* f = named(new QGroupBox(QLatin1String(frames[i]), tags), indexed("Frame8", i));
        import_rr_build_place(f, frame_lefts[i], 60, frame_widths[i], 2300);
        Frame8.set(i, f);
    }
    // Options inside each frame start 120 twips in and 300 twips down, one 300-twip row apart.
    Check2 = check(Frame8[0], QStringLiteral("Check2"), QStringLiteral("Use Tag Filters"), 120, 300,
                   4340);
    Check3 = check(Frame8[0], QStringLiteral("Check3"),
                   QStringLiteral("Automatically Remove Spaces from Tags"), 120, 600, 4340);
    Check6 = check(Frame8[0], QStringLiteral("Check6"),
                   QStringLiteral("Do not modify tags smaller than 16 characters"), 120, 900, 4340);
    Check5 = check(Frame8[0], QStringLiteral("Check5"),
                   QStringLiteral("Use short Alpha Tag (if available)"), 120, 1200, 4340);
    Check7 = check(Frame8[0], QStringLiteral("Check7"), QStringLiteral("Convert To Upper Case"),
                   120, 1500, 4340);
    Check21 = check(Frame8[1], QStringLiteral("Check21"),
                    QStringLiteral("Lock Out Encrypted conventional frequencies"), 120, 300, 4640);
    Check15 =
        check(Frame8[1], QStringLiteral("Check15"),
              QStringLiteral("Do NOT import encrypted conventional frequencies"), 120, 600, 4640);
    Check16 =
        check(Frame8[1], QStringLiteral("Check16"),
              QStringLiteral("Do NOT import Telemetry conventional frequencies"), 120, 900, 4640);
    Check17 = check(Frame8[1], QStringLiteral("Check17"),
                    QStringLiteral("Auto Expand Frequency list"), 120, 1200, 4640);
    Check18 = check(Frame8[1], QStringLiteral("Check18"),
                    QStringLiteral("Auto Expand Trunk ID list"), 120, 1500, 4640);
    Check19 = check(Frame8[1], QStringLiteral("Check19"), QStringLiteral("Auto Expand Trunk Sites"),
                    120, 1800, 4640);
    // Boxes 0 to 2 are captioned QuickKey 1 to 3. Their whole frame starts hidden.
    for (int i = 0; i < 3; ++i)
        Check20.set(i, check(Frame8[2], indexed("Check20", i),
                             QStringLiteral("QuickKey %1").arg(i + 1), 120, 300 + i * 300, 1380));
    Frame8[2]->hide();

    // Tab 2: trunk options.
    QWidget* trunk_options = Picture6[2];
    // Tab 2 contents are built from here on.
    const char* options8[] = {"Import Primary Control Channels",
                              "Import Alternate Control Channels",
                              "Create Trunk Copies",
                              "Import All Control Channels",
                              "Rename Site LCN",
                              "Import GPS data (if available)",
                              "Ignore Dstar/NXDN mode",
                              "Ignore NXDN mode",
                              "Ignore NXDN mode",
                              "Ignore NXDN mode"};
    // Ten options fill two columns of five. The column is i / 5, at x 120 or 4120, and the row is
    // i % 5, at y 120 + 300 × row. For example, i = 7 lands at x 4120, y 720.
    for (int i = 0; i < 10; ++i)
        check8.set(i, check(trunk_options, indexed("check8", i), QLatin1String(options8[i]),
                            120 + (i / 5) * 4000, 120 + (i % 5) * 300, 3900));
    // A third column at x 4120 + 3900 + 80 = 8100 holds these two boxes. Only slot 1 of Check4 is
    // filled in this file.
    Check9 = check(trunk_options, QStringLiteral("Check9"), QStringLiteral("Convert Edacs To AFS"),
                   8100, 120, 3000);
    Check4.set(1, check(trunk_options, indexed("Check4", 1),
                        QStringLiteral("Create Conv Groups (Max 20)"), 8100, 420, 3000));

    // Tab 3: trunk lists; tab 4: conventional lists.
    QWidget* trunk = Picture6[3];
    // Tab 3 layout: ListView5 on the left at full height, ListView4 above ListView2 in the middle,
    // and ListView1 wide on the right. All their columns come from add_list_columns.
    ListView5 = list_view(trunk, QStringLiteral("ListView5"));
    import_rr_build_place(ListView5, 60, 60, 2600, 2200);
    ListView4 = list_view(trunk, QStringLiteral("ListView4"));
    import_rr_build_place(ListView4, 2700, 60, 2800, 1000);
    ListView2 = list_view(trunk, QStringLiteral("ListView2"));
    import_rr_build_place(ListView2, 2700, 1100, 2800, 1160);
    ListView1 = list_view(trunk, QStringLiteral("ListView1"));
    import_rr_build_place(ListView1, 5560, 60, 5600, 2200);
    QWidget* conv = Picture6[4];
    // Tab 4: ListView3 fills the upper part of the page. ListView7 and ListView8 share the same
    // rectangle below it, and both get the same DMR columns.
    ListView3 = list_view(conv, QStringLiteral("ListView3"));
    import_rr_build_place(ListView3, 60, 60, 11000, 1100);
    ListView7 = list_view(conv, QStringLiteral("ListView7"));
    import_rr_build_place(ListView7, 60, 1200, 11000, 1000);
    ListView8 = list_view(conv, QStringLiteral("ListView8"));
    import_rr_build_place(ListView8, 60, 1200, 11000, 1000);

    // Tab 5: trunk information.
    QWidget* info = Picture6[5];
    // Tab 5 contents start here. Frame2, created further down, occupies the same rectangle as
    // Frame1 and starts hidden.
    Frame1 = named(new QGroupBox(QStringLiteral("Trunking Information"), info),
                   QStringLiteral("Frame1"));
    import_rr_build_place(Frame1, 60, 60, 7400, 2300);
    const char* captions[] = {
        "Type:",  "Flavor:", "Voice:", "FleetMap:", "Updated:",  "System ID:",
        "Sites:", "Groups:", "CT:",    "Wacn:",     "Latitude:", "Longitude:"};
    // Captions and values form two columns of six rows, 2400 twips apart, with rows 270 apart. For
    // example, i = 7 ("Groups:") puts its caption at x 2520, y 510 and its value at x 3340. That
    // value ends at 4840, just before Frame4 at 4900. Caption labels are kept only by their
    // parent, while the values are stored as Label2[0..11] for run-time text.
    for (int i = 0; i < 12; ++i) {
        const int x = 120 + (i / 6) * 2400, y = 240 + (i % 6) * 270;
        label(Frame1, indexed("Label4", i), QLatin1String(captions[i]), x, y, 800);
        Label2.set(i, label(Frame1, indexed("Label2", i), QString(), x + 820, y, 1500));
    }
    // Label2[16] sits below the caption grid, on the row used by the Label24 cells.
    Label2.set(16, label(Frame1, indexed("Label2", 16), QString(), 120, 1900, 600));
    Frame4 = named(new QGroupBox(QStringLiteral("Band Plan:"), Frame1), QStringLiteral("Frame4"));
    import_rr_build_place(Frame4, 4900, 200, 2400, 2000);
    LV1 = list_view(Frame4, QStringLiteral("LV1"));
    // LV1's headers are set here rather than in add_list_columns. add_list_columns still connects
    // LV1's header clicks, so it must run after this line.
    LV1->setHeaderLabels(
        {QStringLiteral("Base"), QStringLiteral("OffSet"), QStringLiteral("Step")});
    import_rr_build_place(LV1, 60, 240, 2280, 800);
    Label20 = label(Frame4, QStringLiteral("Label20"), QString(), 60, 1080, 600);
    // Three rows of three value labels, 210 twips apart from y 1340, in columns at x 60, 800 and
    // 1540.
    for (int j = 0; j < 3; ++j) {
        Label21.set(j,
                    label(Frame4, indexed("Label21", j), QString(), 60, 1340 + j * 210, 700, 210));
        Label22.set(j,
                    label(Frame4, indexed("Label22", j), QString(), 800, 1340 + j * 210, 700, 210));
        Label23.set(
            j, label(Frame4, indexed("Label23", j), QString(), 1540, 1340 + j * 210, 700, 210));
    }
    // Eight small cells sit side by side at y 1900. Cell k is at x 2400 + 300k, so the last one
    // spans 4500 to 4780.
    for (int k = 0; k < 8; ++k)
        Label24.set(k, label(Frame1, indexed("Label24", k), QString(), 2400 + k * 300, 1900, 280));
    // The Import button's top is 2000 - 60 = 1940, the same as Compare beside it.
    ImportBtn.set(0, button(Frame1, indexed("ImportBtn", 0), QStringLiteral("Import"), 120,
                            2000 - 60, 900, 300));
    CompareBtn = button(Frame1, QStringLiteral("CompareBtn"), QStringLiteral("Compare"), 1100, 1940,
                        900, 300);
    // Both counters sit on y 2100, under the band-plan frame's left edge.
    SiteChnLbl =
        label(Frame1, QStringLiteral("SiteChnLbl"), QStringLiteral("0"), 5000, 1900 + 200, 500);
    GrpIdLbl =
        label(Frame1, QStringLiteral("GrpIdLbl"), QStringLiteral("0"), 5600, 1900 + 200, 500);
    Frame2 = named(new QGroupBox(QStringLiteral("Conventional / Agency Frequencies"), info),
                   QStringLiteral("Frame2"));
    import_rr_build_place(Frame2, 60, 60, 7400, 2300);
    Frame2->hide();
    ImportBtn.set(
        1, button(Frame2, indexed("ImportBtn", 1), QStringLiteral("Import"), 120, 300, 900, 300));
    FrqChanLbl = label(Frame2, QStringLiteral("FrqChanLbl"), QStringLiteral("0"), 1200, 330, 600);
    // Both Import buttons share one handler, which receives 0 for the trunk frame and 1 for the
    // conventional frame.
    for (int i = 0; i < 2; ++i)
        connect(ImportBtn[i], &QPushButton::clicked, this, [this, i] { ImportBtn_Click(i); });
    // The column to the right of the frames, at x 7600, holds three Label10 rows from y 120,
    // Label17 at y 960 and three Label18 rows from y 1230.
    for (int i = 0; i < 3; ++i)
        Label10.set(i, label(info, indexed("Label10", i), QString(), 7600, 120 + i * 270, 1200));
    Label17 = label(info, QStringLiteral("Label17"), QString(), 7600, 960, 2000);
    for (int i = 0; i < 3; ++i)
        Label18.set(i, label(info, indexed("Label18", i), QStringLiteral("---"), 7600,
                             1230 + i * 270, 3000));
    // The two lists are stacked in the right-most column at x 9700.
    List1 = named(new QListWidget(info), QStringLiteral("List1"));
    import_rr_build_place(List1, 9700, 120, 1400, 1000);
    List2 = named(new QListWidget(info), QStringLiteral("List2"));
    import_rr_build_place(List2, 9700, 1200, 1400, 1000);
    // Each of these labels is placed by index parity on one row at y 2040. Odd indexes (13, 15,
    // 17) go to x 8600 and even ones (14, 18) to x 7600. Label2[15] is the label that build()
    // gives click handlers.
    for (int i : {13, 14, 15, 17, 18})
        Label2.set(i,
                   label(info, indexed("Label2", i), QString(), 7600 + (i % 2) * 1000, 2040, 950));

    // Tab 6: scan lists.
    QWidget* scan = Picture6[6];
    // Tab 6 contents start here. All three options share the page as their parent, so Qt makes
    // them auto-exclusive with one another.
    const char* assign[] = {"Assign to ScanList", "Assign per Category", "Don't assign"};
    for (int i = 0; i < 3; ++i)
        option2.set(i,
                    named(new QRadioButton(QLatin1String(assign[i]), scan), indexed("option2", i)));
    for (int i = 0; i < 3; ++i)
        import_rr_build_place(option2[i], 120, 120 + i * 300, 3000, 255);
    Label5 = label(scan, QStringLiteral("Label5"), QString(), 120, 1100, 4000);

    // Tab 7: service tags.
    QWidget* service = Picture6[7];
    // Tab 7 contents start here. Clicking the filter switch calls Check11_Click.
    Check11 = check(service, QStringLiteral("Check11"),
                    QStringLiteral("Enable Service Tags Filter:"), 120, 60, 3000);
    connect(Check11, &QCheckBox::clicked, this, [this] { Check11_Click(); });
    // Forty boxes fill four columns of ten rows. The column is i / 10, 2750 twips apart, and the
    // row is i % 10, at y 360 + 225 × row. For example, i = 23 lands at x 5620, y 1035, with its
    // count at x 7770. The last row ends at 360 + 9 × 225 + 225 = 2610.
    for (int i = 0; i < 40; ++i) {
        // Ten rows of one line each fit the page of the window's least height.
        const int x = 120 + (i / 10) * 2750, y = 360 + (i % 10) * 225;
        // Every box is captioned with its index, except boxes 35 and 36.
        QString caption = i == 35   ? QStringLiteral("Data")
                          : i == 36 ? QStringLiteral("Depreciated")
                                    : QString::number(i);
        auto* box = check(service, indexed("ser_check", i), caption, x, y, 2100);
        // check() makes boxes 255 twips high. At a 225-twip pitch, that would overlap the next row
        // by 30 twips, so each box is cut down to the pitch.
        box->resize(box->width(), twips_to_px(225));
        connect(box, &QCheckBox::clicked, this, [this, i] { ser_check_Click(i); });
        ser_check.set(i, box);
        auto* count =
            label(service, indexed("svc_count", i), QStringLiteral("0"), x + 2150, y, 500, 225);
        count->setStyleSheet(QStringLiteral("color: rgb(192,192,192);"));
        svc_count.set(i, count);
    }
    // The x position for slot i is 3300 + (i % 2) × 1000. Slot 0 goes on the talkgroup-filter
    // page, tab 8, at x 3300. Slots 1 and 2 go on this page, where slot 1 lands at 4300.
    const char* filter_buttons[] = {"All On", "All On", "All Off"};
    for (int i = 0; i < 3; ++i) {
        Command15.set(i, button(i == 0 ? Picture6[8] : service, indexed("Command15", i),
                                QLatin1String(filter_buttons[i]),
                                3300 + (i % 2) * 1000 + (i == 0 ? 0 : 0), 30, 900, 300));
        connect(Command15[i], &QPushButton::clicked, this, [this, i] { Command15_Click(i); });
    }
    // The formula also gives slot 2 x 3300, so it is moved to x 5400, after slot 1.
    Command15[2]->move(twips_to_px(5400), twips_to_px(30));
    // Slot 0 of Apply Filter goes on the talkgroup-filter page and slot 1 on this page, both at x
    // 6500. Both are ignored while a fetch runs.
    for (int i = 0; i < 2; ++i) {
        Command16.set(i, button(i == 0 ? Picture6[8] : service, indexed("Command16", i),
                                QStringLiteral("Apply Filter"), 6500, 30, 1100, 300));
        connect(Command16[i], &QPushButton::clicked, this, [this, i] {
            if (!fetching()) Command16_Click(i);
        });
    }
    Re.set(0, button(service, indexed("Re", 0), QStringLiteral("Reset All Filters"), 7700, 30, 1500,
                     300));
    connect(Re[0], &QPushButton::clicked, this, [this] { Re_Click(0); });
    Label11 = label(service, QStringLiteral("Label11"), QStringLiteral("0"), 9300, 60, 800);
    // Frame7 and every button inside it are hidden and have no geometry set here. Command3 uses
    // slots 1 to 37, starting at 1, and each click passes its slot to Command3_Click.
    Frame7 = named(new QGroupBox(QString(), service), QStringLiteral("Frame7"));
    Frame7->hide();
    for (int id = 1; id <= 37; ++id) {
        Command3.set(id, named(new QPushButton(Frame7), indexed("command3", id)));
        connect(Command3[id], &QPushButton::clicked, this, [this, id] { Command3_Click(id); });
    }
    for (int i = 0; i < 2; ++i) {
        Command11.set(
            i, named(new QPushButton(i == 0 ? QStringLiteral("All On") : QStringLiteral("All Off"),
                                     Frame7),
                     indexed("Command11", i)));
        connect(Command11[i], &QPushButton::clicked, this, [this, i] { Command11_Click(i); });
    }
    command10 =
        named(new QPushButton(QStringLiteral("Apply"), Frame7), QStringLiteral("command10"));
    connect(command10, &QPushButton::clicked, this, [this] {
        if (!fetching()) command10_Click();
    });
    command13 = named(new QPushButton(Frame7), QStringLiteral("Command13"));
    connect(command13, &QPushButton::clicked, this, [this] { command13_Click(); });

    // Tab 8: talkgroup filters.
    const char* tg_types[] = {"Analog Talkgroups",          "Digital Talkgroups",
                              "Mixed Analog/Digital",       "TDMA capable talkgroups",
                              "Fully Encrypted talkgroups", "Partial Encrypted talkgroups"};
    // Tab 8: six talkgroup-type boxes, 280 twips apart from y 400. Each has a count label at x
    // 3200 on its row. This page also holds Command15[0] and Command16[0] on its top row.
    for (int i = 0; i < 6; ++i) {
        Check12.set(i, check(Picture6[8], indexed("Check12", i), QLatin1String(tg_types[i]), 120,
                             400 + i * 280, 3000));
        connect(Check12[i], &QCheckBox::clicked, this, [this, i] { Check12_Click(i); });
        Label12.set(i, label(Picture6[8], indexed("Label12", i), QStringLiteral("0"), 3200,
                             400 + i * 280, 800));
    }

    // Tab 9: LED colours.
    for (int i = 0; i < 20; ++i) {
        // Tab 9: twenty rows fill two columns of ten, at x 120 or 5620 and y 60 + 240 × row. Each
        // row has a check box followed by three combos at x + 320, x + 2360 and x + 3800. For
        // example, i = 12 sits at x 5620, y 540, and its last combo ends at 10820.
        const int x = 120 + (i / 10) * 5500, y = 60 + (i % 10) * 240;
        Check13.set(i, check(Picture6[9], indexed("Check13", i), QString(), x, y, 300));
        Combo3.set(i, combo(Picture6[9], indexed("Combo3", i), x + 320, y, 2000));
        Combo4.set(i, combo(Picture6[9], indexed("Combo4", i), x + 2360, y, 1400));
        Combo5.set(i, combo(Picture6[9], indexed("Combo5", i), x + 3800, y, 1400));
    }

    // Tab 10: updates.
    label(Picture6[10], QStringLiteral("Label15"),
          QStringLiteral("Frequencies/Talkgroups updated in the last 90 days:"), 120, 60, 5000);
    // Tab 10: ListView6 sits under the caption label, which is kept only by its parent.
    ListView6 = list_view(Picture6[10], QStringLiteral("ListView6"));
    import_rr_build_place(ListView6, 60, 330, 11000, 1800);
    // Formats every list created above and connects LV1's header, so it has to come after all of
    // them.
    add_list_columns();

    // These three buttons, the RichTextBox1 edit and the "debug" box all start hidden. Their
    // handlers are connected anyway, so they work once other code shows them.
    Command4 = button(this, QStringLiteral("Command4"), QStringLiteral("test dl"), 0, 0, 700, 255);
    Command6 = button(this, QStringLiteral("Command6"), QStringLiteral("Big"), 0, 0, 500, 255);
    Command8 = button(this, QStringLiteral("Command8"), QStringLiteral("wsdl"), 0, 0, 500, 255);
    for (QPushButton* b : {Command4, Command6, Command8})
        b->hide();
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
    connect(Command8, &QPushButton::clicked, this, [this] { Command8_Click(); });
    RichTextBox1 = named(new QLineEdit(this), QStringLiteral("RichTextBox1"));
    RichTextBox1->hide();
    Check10 = check(this, QStringLiteral("Check10"), QStringLiteral("debug"), 4200, 45, 900);
    Check10->hide();
    connect(Check10, &QCheckBox::clicked, this, [this] { Check10_Click(); });
}

void FrmImportRR::add_list_columns() {
    // Sets a view's columns from captions and width fractions. Each fraction is multiplied by a
    // base width taken from the reference view of, which is not always the view being formatted.
    // The widths vector must hold at least one entry per caption, and every call below passes
    // exactly one each.
    auto columns = [](QTreeWidget* view, const QStringList& captions,
                      const std::vector<double>& widths, QTreeWidget* of) {
        view->setColumnCount(static_cast<int>(captions.size()));
        view->setHeaderLabels(captions);
        // Reads the reference view's current pixel width, at least 200. That floor keeps fractions
        // meaningful for a view that has no width yet.
        const int base = std::max(of->width(), 200);
        // A shown column is at least as wide as its caption; a column of no
        // width stays hidden.
        const QFontMetrics metrics(view->header()->font());
        for (int i = 0; i < captions.size(); ++i) {
            const int share = static_cast<int>(widths[static_cast<size_t>(i)] * base);
            // The caption width is measured with the header font plus 12 pixels of margin. If the
            // base is 400 pixels, a .05 column gets a share of 20, so a caption like "Talkgroup:"
            // wins and sets the width.
            const int caption = metrics.horizontalAdvance(captions[i]) + 12;
            // A zero fraction gives width 0. Examples are ListView1's unnamed ninth column,
            // ListView6's "sort" and ListView5's third column.
            view->setColumnWidth(i, share <= 0 ? 0 : std::max(share, caption));
        }
    };
    columns(ListView1,
            {"#", "Talkgroup:", "Description:", "Display:", "Group:", "Subfleet:", "tag:", "mode:",
             "", "gps:", "slot:", "date:"},
            {.05, .05, .05, .05, .05, .05, .05, .05, 0, .05, .2, .2}, ListView1);
    // ListView2 and ListView4 are sized from ListView1's width, not their own. ListView7 and
    // ListView8 likewise use ListView3's width.
    columns(ListView2,
            {"#", "Site:", "Freq:", "LCN:", "USe", "key", "id", "colorcode", "ch_id", "RAN",
             "freq count", "NAC"},
            {.08, .15, .15, .1, .2, .1, .1, .1, .1, .1, .1, .1}, ListView1);
    columns(ListView4,
            {"#", "Site:", "ID:", "key:", "reband:", "splinter:", "lat:", "lon:", "range", "county",
             "upd", "qkey:", "tdma:"},
            {.1, .05, .05, .05, .05, .1, .1, .1, .1, .1, .1, .1, .1}, ListView1);
    columns(ListView3,
            {"Frequencies:", "Description:", "Display:", "Subtone:", "SubCategory/Category:",
             "Callsign:", "SubCategory:", "Mode:", "GPS:", "Service:", "CC", "slut", "upd", "enc",
             "tg"},
            std::vector<double>(15, .1), ListView3);
    // One caption list and one width list serve both DMR views, so the two keep identical columns.
    const QStringList dmr = {
        "Frequencies:", "Description:", "Display:", "Category:", "SubCategory:", "Service:", "CC",
        "slut",         "enc",          "tg",       "id",        "dmr id",       "sort"};
    const std::vector<double> dmr_widths = {.1, .05, .05, .1, .05, .08, .1, .1, .1, .1, .1, .1, .1};
    columns(ListView7, dmr, dmr_widths, ListView3);
    columns(ListView8, dmr, dmr_widths, ListView3);
    columns(ListView6,
            {"Frequency/TGid:", "Alpha Tag:", "Description:", "Subtone:", "ServiceTag:",
             "Last Updated:", "sort"},
            {.15, .15, .4, .1, .15, .1, 0}, ListView6);
    columns(ListView5, {"Groups:", "# TGid's:", ""}, {.7, .25, 0}, ListView5);
    // Header clicks pass the clicked column's index to the view's column-click handler.
    connect(ListView6->header(), &QHeaderView::sectionClicked, this,
            [this](int column) { ListView6_ColumnClick(column); });
    connect(LV1->header(), &QHeaderView::sectionClicked, this,
            [this](int column) { LV1_ColumnClick(column); });
}

void FrmImportRR::build_import_panel() {
    // The import panel starts at y 4840, right where the tab control ends (1800 + 3040).
    Frame3 = named(new QGroupBox(QString(), this), QStringLiteral("Frame3"));
    import_rr_build_place(Frame3, 60, 4840, 11100, 2200);
    // Label9[0] and Label9[2] both start at x 120, y 240, in front of Combo8 and Combo7.
    Label9.set(0, label(Frame3, indexed("Label9", 0), QStringLiteral("QuickKey:"), 120, 240, 1100));
    Combo8 = combo(Frame3, QStringLiteral("Combo8"), 1260, 240, 900);
    Label9.set(
        2, label(Frame3, indexed("Label9", 2), QStringLiteral("Import In Bank:"), 120, 240, 1700));
    Combo7 = combo(Frame3, QStringLiteral("Combo7"), 1860, 240, 2200);
    Label9.set(5, label(Frame3, indexed("Label9", 5), QStringLiteral("Starting at channel:"), 120,
                        600, 1400));
    Text9 = named(new QLineEdit(Frame3), QStringLiteral("Text9"));
    import_rr_build_place(Text9, 1560, 600, 600, 285);
    // The starting-channel caption and edit begin hidden.
    Label9[5]->hide();
    Text9->hide();
    // Under the bank list: beside it the list's arrow would lie over it.
    Check14 =
        check(Frame3, QStringLiteral("Check14"), QStringLiteral("Multiple Banks"), 1860, 630, 1800);
    // Combo7 spans y 240 to 555, and this box starts at y 630, just below it. The box starts
    // hidden.
    Check14->hide();
    Command24 = button(Frame3, QStringLiteral("Command24"), QStringLiteral("Find Free Qkey"), 2200,
                       240, 1300, 300);
    Command24->hide();
    connect(Command24, &QPushButton::clicked, this, [this] { Command24_Click(); });
    // The bank-name frame sits right of centre, at x 5700 to 9100.
    Frame5 = named(new QGroupBox(QStringLiteral("Bank Name:"), Frame3), QStringLiteral("Frame5"));
    import_rr_build_place(Frame5, 5700, 120, 3400, 1500);
    const char* names[] = {"Don't change/Default", "Use Agency/County Name:", "Custom:"};
    for (int i = 0; i < 3; ++i) {
        option1.set(
            i, named(new QRadioButton(QLatin1String(names[i]), Frame5), indexed("option1", i)));
        // Options are 300 twips apart from y 240. "Custom:" is narrowed to 1140 because Text10
        // starts at x 1300 on its row, y 840.
        import_rr_build_place(option1[i], 120, 240 + i * 300, i == 2 ? 1140 : 3200, 255);
    }
    // Starts on "Don't change/Default". The options share Frame5, so Qt keeps them exclusive with
    // one another.
    option1[0]->setChecked(true);
    Text10 = named(new QLineEdit(Frame5), QStringLiteral("Text10"));
    import_rr_build_place(Text10, 1300, 840, 2000, 285);
    Text1 = named(new QLineEdit(Frame5), QStringLiteral("Text1"));
    import_rr_build_place(Text1, 120, 1160, 3180, 255);
    // Text1 spans the bottom of the frame and cannot be edited by the user.
    Text1->setReadOnly(true);
    Command2 =
        button(Frame3, QStringLiteral("Command2"), QStringLiteral("Import"), 120, 1200, 1500, 600);
    Command2->setStyleSheet(QStringLiteral("background-color: #80FF80;"));
    // The main Import button is 600 twips tall, coloured green, and ignored during a fetch.
    connect(Command2, &QPushButton::clicked, this, [this] {
        if (!fetching()) Command2_Click();
    });
    Check22 =
        check(Frame3, QStringLiteral("Check22"),
              QStringLiteral("Create One Freq Trunk System for DMR channel(s)"), 120, 1850, 4000);
    Check22->hide();
    // Combo1, both Combo2 lists and Check22 start hidden on the right side of the panel.
    Combo1 = combo(Frame3, QStringLiteral("Combo1"), 9000, 240, 1200);
    Combo1->hide();
    connect(Combo1, qOverload<int>(&QComboBox::activated), this, [this] { Combo1_Click(); });
    connect(Combo1, &QComboBox::editTextChanged, this, [this] { Combo1_Change(); });
    for (int i = 0; i < 2; ++i) {
        Combo2.set(i, combo(Frame3, indexed("Combo2", i), 9000, 600 + i * 360, 2000));
        Combo2[i]->hide();
    }
    Picture9 = named(new QWidget(Frame3), QStringLiteral("Picture9"));
    import_rr_build_place(Picture9, 100, 700, 5000, 500);
    Picture9->hide();
    // Twenty boxes, numbered 1 to 20, fill two rows of ten with a 480-twip pitch. For example, i =
    // 13 sits at x 1440, y 240. The last column ends at 9 × 480 + 470 = 4790, just before the
    // On/Off buttons at x 4800.
    for (int i = 0; i < 20; ++i) {
        Check1.set(i, check(Picture9, indexed("Check1", i), QString::number(i + 1), (i % 10) * 480,
                            (i / 10) * 240, 470));
        connect(Check1[i], &QCheckBox::clicked, this, [this, i] { Check1_Click(i); });
    }
    Command5 =
        button(Picture9, QStringLiteral("Command5"), QStringLiteral("On"), 4800, 0, 200, 220);
    Command28 =
        button(Picture9, QStringLiteral("Command28"), QStringLiteral("Off"), 4800, 240, 200, 220);
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(Command28, &QPushButton::clicked, this, [this] { Command28_Click(); });
    Frame9 = named(new QWidget(Frame3), QStringLiteral("Frame9"));
    import_rr_build_place(Frame9, 1740, 1200, 3600, 600);
    // A four-entry age legend. Each entry pairs a caption with the CSS colour used as its
    // background.
    const std::pair<const char*, const char*> legend[] = {{"< 1 day", "rgb(255,128,128)"},
                                                          {"< 7 days", "rgb(255,192,128)"},
                                                          {"< 30 days", "rgb(255,255,128)"},
                                                          {"< 90 days", "rgb(128,255,128)"}};
    // Legend labels are 860 wide on an 880 pitch, leaving a 20-twip gap between colours.
    for (int i = 0; i < 4; ++i) {
        auto* l =
            label(Frame9, indexed("Label16", i), QLatin1String(legend[i].first), i * 880, 0, 860);
        l->setStyleSheet(
            QStringLiteral("background-color: %1;").arg(QLatin1String(legend[i].second)));
    }
    // Only Command7 slots 0, 1, 3 and 6 exist. Slots 3 and 6 are the "View" buttons on Picture1's
    // caption row, and each click passes its slot to Command7_Click.
    Command7.set(0, button(Frame3, indexed("Command7", 0), QStringLiteral("View County Updates"),
                           9150, 1300, 1900, 300));
    Command7.set(1, button(Frame3, indexed("Command7", 1), QStringLiteral("View Updates"), 9150,
                           1640, 1900, 300));
    Command7.set(
        3, button(Picture1, indexed("Command7", 3), QStringLiteral("View"), 5340, 0, 600, 240));
    Command7.set(
        6, button(Picture1, indexed("Command7", 6), QStringLiteral("View"), 9240, 0, 600, 240));
    for (int i : {0, 1, 3, 6})
        connect(Command7[i], &QPushButton::clicked, this, [this, i] { Command7_Click(i); });
}

// The status bar is a framed panel with three child areas, which get no geometry here. Area 1
// holds a 0 to 100 progress bar that starts empty and shows no text. Area 2 holds the status
// label.
void FrmImportRR::build_status_bar() {
    status_bar = named(new QFrame(this), QStringLiteral("StatusBar1"));
    static_cast<QFrame*>(status_bar)->setFrameShape(QFrame::StyledPanel);
    for (int i = 0; i < 3; ++i)
        Picture7.set(i, named(new QWidget(status_bar), indexed("Picture7", i)));
    ProgressBar2 = named(new QProgressBar(Picture7[1]), QStringLiteral("ProgressBar2"));
    ProgressBar2->setRange(0, 100);
    ProgressBar2->setValue(0);
    ProgressBar2->setTextVisible(false);
    lbl_status = named(new QLabel(Picture7[2]), QStringLiteral("lbl_status"));
    lbl_status->setAutoFillBackground(true);
    // Seven grey marks sit in area 0. Unlike the rest of the window, they are placed in pixels: 20
    // by 16 each, 22 pixels apart.
    const char* marks[] = {"A", "D", "M", "T", "FE", "PE", "ST"};
    for (int i = 0; i < 7; ++i) {
        auto* mark = named(new QLabel(QLatin1String(marks[i]), Picture7[0]), indexed("Label13", i));
        mark->setGeometry(i * 22, 0, 20, 16);
        mark->setStyleSheet(QStringLiteral("color: rgb(128,128,128);"));
        Label13.set(i, mark);
    }
    // Only the last mark, "ST", responds to a double-click.
    on_double_click(Label13[6], [this] { Label13_DblClick(6); });
}
