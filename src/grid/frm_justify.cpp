/*
 * Builds the justify-or-convert dialog in code, placing every control in twips, and applies the
 * chosen alignment or letter case to the kinds of tag the user ticks. The constructor ends in
 * Form_Load, which reads g_justify_case_mode to choose the frames, title and size, so
 * show_advanced stores the mode first. Ok and Apply both run apply. In grid mode apply goes to
 * apply_grids for the bank grids, bank names and search tags. In tree mode it goes to apply_tree
 * for nodes of tv_data, and for model 245 on to apply_temp_files for names kept in *.tmp files.
 */
#include "grid/frm_justify.h"

#include "core/column_sets.h"
#include "core/document_state.h"
#include "core/dv1_tables.h"
#include "core/model_state.h"
#include "grid/grid_host.h"
#include "grid/grid_state.h"
#include "grid/justify_case.h"
#include "grid/treemod.h"
#include "platform/colors.h"
#include "platform/dialogs.h"
#include "platform/flex_grid.h"
#include "platform/sound.h"
#include "platform/twips.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QListWidget>
#include <QMetaObject>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>

using platform::twips_to_px;

namespace {

// Geometry in twips.
constexpr int kMargin = 120;
constexpr int kInnerWidth = 3480;
// The whole form is 3480 + 2 * 120 = 3720 twips wide.
constexpr int kFormWidth = kInnerWidth + 2 * kMargin;
constexpr int kFrame1Height = 1620;
constexpr int kFrame3Height = 2040;
constexpr int kFrame2Height = 1320;
constexpr int kFrame4Height = 1620;
// The options start below whichever select frame is visible. Frame1 ends at 120 + 1620 = 1740,
// hence 1860; Frame3 ends at 120 + 2040 = 2160, hence the tree value of 2280.
constexpr int kOptionsTopGrid = 1860;
constexpr int kOptionsTopTree = 2280;
constexpr int kButtonPanelHeight = 495;
// Vertical step between Check1 rows; Check2 and both sets of option buttons use 330 instead.
constexpr int kLineStep = 315;
constexpr int kFirstLine = 300;

// Every placement goes through here, so all the geometry constants stay in twips.
void justify_place(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(twips_to_px(left), twips_to_px(top), twips_to_px(width), twips_to_px(height));
}

// Both colour roles are set so that plain widgets and buttons both take the colour; auto-fill
// makes the widget paint its Window colour itself.
void set_back_color(QWidget* w, int bgr) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Button, platform::to_qcolor(bgr));
    pal.setColor(QPalette::Window, platform::to_qcolor(bgr));
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

int px_to_twips_of(int px) {
    return platform::px_to_twips(px);
}

// The alignment names the temp-file hook of the model with temp files takes.
const char* const kAlignNames[] = {"Left", "Center", "Right"};
// Case mode: grid mode number of each "Convert To:" choice (lower, UPPER,
// Proper, MiXeD), the tree mode number (-1: none) and the temp-file hook name.
const int kGridCaseMode[] = {1, 0, 2, 4};
// Both tables are indexed by the checked Option2 button. MiXeD has no tree or hook counterpart, so
// apply_tree and apply_temp_files skip it.
const int kTreeCaseMode[] = {0, 1, 2, -1};
const char* const kHookCaseNames[] = {"low", "up", "sp", nullptr};

} // namespace

frm_justify::frm_justify(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frm_justify"));
    // With the customize hint and only the title hint, the title bar has no system buttons, so the
    // window is closed through its own buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    set_back_color(this, platform::kWhite);

    Frame1 = new QGroupBox(QStringLiteral("Select:"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    // Frame1 and Frame3 share one position, and Form_Load shows only one of them.
    justify_place(Frame1, kMargin, kMargin, kInnerWidth, kFrame1Height);
    const char* const check1[] = {"Channel Tags", "Bankname Tags", "TalkGroup Tags",
                                  "Custom Search Tags"};
    for (int i = 0; i < 4; ++i) {
        auto* box = new QCheckBox(QString::fromLatin1(check1[i]), Frame1);
        box->setObjectName(QStringLiteral("Check1_%1").arg(i));
        justify_place(box, 240, kFirstLine + i * kLineStep, 3000, 255);
        Check1.set(i, box);
    }

    Frame3 = new QGroupBox(QStringLiteral("Select"), this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    justify_place(Frame3, kMargin, kMargin, kInnerWidth, kFrame3Height);
    const char* const check2[] = {"System Names", "Site Names", "Group Names",
                                  "Conv frequencies Names", "Talkgroup Names"};
    for (int i = 0; i < 5; ++i) {
        auto* box = new QCheckBox(QString::fromLatin1(check2[i]), Frame3);
        box->setObjectName(QStringLiteral("Check2_%1").arg(i));
        justify_place(box, 240, kFirstLine + i * 330, 3000, 255);
        Check2.set(i, box);
    }

    pic_options = new QWidget(this);
    pic_options->setObjectName(QStringLiteral("pic_options"));
    Frame2 = new QGroupBox(QStringLiteral("Alignment:"), pic_options);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    justify_place(Frame2, 0, 0, kInnerWidth, kFrame2Height);
    const char* const option1[] = {"Left", "Center", "Right"};
    for (int i = 0; i < 3; ++i) {
        auto* option = new QRadioButton(QString::fromLatin1(option1[i]), Frame2);
        option->setObjectName(QStringLiteral("Option1_%1").arg(i));
        justify_place(option, 240, kFirstLine + i * 330, 3000, 255);
        Option1.set(i, option);
    }
    // Left starts checked, and the buttons in Frame2 exclude each other, so one always stays
    // checked.
    Option1[0]->setChecked(true);

    Frame4 = new QGroupBox(QStringLiteral("Convert To:"), pic_options);
    Frame4->setObjectName(QStringLiteral("Frame4"));
    // This left of 1800 is only temporary: Form_Load moves Frame4 onto Frame2, and the two are
    // never shown together.
    justify_place(Frame4, 1800, 0, kInnerWidth, kFrame4Height);
    const char* const option2[] = {"lower case", "UPPER CASE", "Proper Case", "MiXeD CaSe"};
    for (int i = 0; i < 4; ++i) {
        auto* option = new QRadioButton(QString::fromLatin1(option2[i]), Frame4);
        option->setObjectName(QStringLiteral("Option2_%1").arg(i));
        justify_place(option, 240, kFirstLine + i * 330, 3000, 255);
        Option2.set(i, option);
    }
    // UPPER CASE starts checked, and kGridCaseMode maps it to grid mode 0.
    Option2[1]->setChecked(true);

    pic_buttons = new QWidget(this);
    pic_buttons->setObjectName(QStringLiteral("pic_buttons"));
    struct ButtonDef {
        QPushButton** slot;
        const char* name;
        const char* caption;
        int left;
        int color;
        void (frm_justify::*handler)();
    };
    // From left to right: Apply at 0, Cancel at 1200 and Ok at 2400, each 1080 wide, which leaves
    // 120 twips between them.
    const ButtonDef buttons[] = {
        {&Command3, "Command3", "Apply", 0, platform::rgb(192, 255, 255),
         &frm_justify::Command3_Click},
        {&Command2, "Command2", "Cancel", 1200, platform::rgb(255, 192, 192),
         &frm_justify::Command2_Click},
        {&Command1, "Command1", "Ok", 2400, platform::rgb(192, 255, 192),
         &frm_justify::Command1_Click},
    };
    for (const ButtonDef& def : buttons) {
        auto* button = new QPushButton(QString::fromLatin1(def.caption), pic_buttons);
        button->setObjectName(QString::fromLatin1(def.name));
        // Not auto-default, so giving a button the focus does not make it the one Enter presses.
        button->setAutoDefault(false);
        justify_place(button, def.left, 60, 1080, 375);
        set_back_color(button, def.color);
        connect(button, &QPushButton::clicked, this, def.handler);
        *def.slot = button;
    }

    File2 = new QListWidget(this);
    File2->setObjectName(QStringLiteral("File2"));
    // The left edge of 3720 + 600 = 4320 twips lies past the fixed form width of 3720, so the list
    // holds its names without being seen.
    justify_place(File2, kFormWidth + 600, 0, 1200, 600);

    // Runs last, once every control it touches exists.
    Form_Load();
}

frm_justify::~frm_justify() = default;

int frm_justify::show_advanced(int case_mode) {
    g_justify_case_mode = case_mode;
    // The window lives on the stack, so it is destroyed when show_modal returns, and each run
    // starts with fresh controls and defaults.
    frm_justify window(g_grid_host ? g_grid_host->host_widget() : nullptr);
    return platform::show_modal(&window);
}

void frm_justify::Form_Load() {
    refresh_file_list();
    Check1[2]->setVisible(g_has_trunking);
    Check1[3]->setVisible(g_has_search_tags);
    if (g_model_code == 245) Check2[2]->setText(QStringLiteral("Department Names"));
    Frame4->move(Frame2->x(), Frame2->y());

    int options_top = kOptionsTopGrid;
    if (g_growing_grids == 0) {
        Frame1->show();
        Frame3->hide();
    } else {
        Frame1->hide();
        Frame3->move(Frame1->pos());
        Frame3->show();
        options_top = kOptionsTopTree;
    }

    const bool case_mode = g_justify_case_mode != 0;
    QGroupBox* shown = case_mode ? Frame4 : Frame2;
    setWindowTitle(case_mode ? QStringLiteral("Convert Alpha Tags:")
                             : QStringLiteral("Justify Alpha Tags:"));
    Frame2->setVisible(!case_mode);
    Frame4->setVisible(case_mode);

    // The options panel is as tall as the shown frame plus 180 twips; Frame2's 1320 gives about
    // 1500, and pixel rounding can shift this a little. With the grid top of 1860, the buttons sit
    // at 1860 + 1500 + 120 = 3480, and the form is 3480 + 495 + 600 = 4575 twips high.
    const int options_height = px_to_twips_of(shown->height()) + 180;
    justify_place(pic_options, kMargin, options_top, kInnerWidth, options_height);
    const int buttons_top = options_top + options_height + 120;
    justify_place(pic_buttons, kMargin, buttons_top, kInnerWidth, kButtonPanelHeight);
    setFixedSize(twips_to_px(kFormWidth), twips_to_px(buttons_top + kButtonPanelHeight + 600));

    // Centred on the dialog's screen, after its size has been fixed.
    if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
}

void frm_justify::Command1_Click() {
    apply();
    platform::beep();
    accept();
}

void frm_justify::Command2_Click() {
    reject();
}

void frm_justify::Command3_Click() {
    apply();
}

int frm_justify::chosen(const ControlArray<QRadioButton>& options) const {
    // Returns the index of the first checked button, or -1 when none is. Radio buttons in one
    // group box exclude each other, so at most one is checked.
    for (const auto& [index, option] : options)
        if (option && option->isChecked()) return index;
    return -1;
}

bool frm_justify::ticked(const ControlArray<QCheckBox>& boxes, int index) const {
    const QCheckBox* box = boxes[index];
    // An index with no control counts as unticked.
    return box && box->isChecked();
}

void frm_justify::apply() {
    const bool case_mode = g_justify_case_mode != 0;
    if (g_growing_grids == 0) {
        // In grid mode, case conversion needs channel or bank-name tags ticked, and with only
        // talkgroup or search tags ticked it is refused with a box. Justifying has no such check.
        if (case_mode && !ticked(Check1, 0) && !ticked(Check1, 1))
            platform::msgbox(QStringLiteral("Please select channel or banktag"),
                             platform::kMsgOkOnly);
        else
            apply_grids(case_mode);
    } else {
        apply_tree(case_mode);
    }
    // Both cursors are reset here because apply_tree sets the wait cursor and can return early,
    // leaving the reset to this point.
    unsetCursor();
    if (g_grid_host) g_grid_host->host_widget()->unsetCursor();
}

void frm_justify::apply_grids(bool case_mode) {
    const int option = case_mode ? chosen(Option2) : chosen(Option1);
    if (option < 0) return;
    // Justify modes are the option index itself (0 Left, 1 Center, 2 Right). Case modes go through
    // kGridCaseMode: Proper (2) stays 2, and MiXeD (3) becomes 4.
    const int mode = case_mode ? kGridCaseMode[option] : option;
    auto each_grid = [&](const ControlArray<FlexGrid>& grids) {
        // Covers banks 0 to g_bank_grid_bound inclusive; a bank with no grid is skipped.
        for (int i = 0; i <= g_bank_grid_bound; ++i) {
            FlexGrid* grid = grids[i];
            if (!grid) continue;
            if (case_mode)
                gridedit::convert_column_case(grid, mode);
            else
                gridedit::g_align_text(grid, g_col_alpha, mode);
        }
    };
    // The bank names and search tags are shown and sent like the grids' tags,
    // so they get the same treatment as a text.
    auto convert = [&](QString& text) {
        const QString changed =
            case_mode ? gridedit::convert_case(text, mode) : textmodule::justify_text(text, mode);
        // An unchanged text does not mark the document, so applying the same choice again is not
        // counted as an edit.
        if (changed == text) return;
        text = changed;
        g_doc_modified = 1;
    };

    if (ticked(Check1, 0) && g_grid_host) each_grid(g_grid_host->convgrid);
    if (ticked(Check1, 2) && g_grid_host) each_grid(g_grid_host->trunkgrid);
    if (ticked(Check1, 1)) {
        // Bounded by both the bank count and the names held: a bound of 9 with 6 names treats
        // names 0 to 5, and with no names last is -1 and nothing runs.
        const int last = std::min<int>(g_bank_grid_bound, int(g_bank_names.size()) - 1);
        for (int i = 0; i <= last; ++i)
            convert(g_bank_names[i]);
        // The main window may not offer the refresh (a window without bank
        // tabs); then there is nothing to show again.
        if (g_grid_host &&
            g_grid_host->host_widget()->metaObject()->indexOfMethod("apply_bnames()") >= 0)
            QMetaObject::invokeMethod(g_grid_host->host_widget(), "apply_bnames",
                                      Qt::DirectConnection);
    }
    // Only row 2 of g_search_ranges is treated, all ten of its entries, 0 to 9.
    if (ticked(Check1, 3))
        for (int range = 0; range <= 9; ++range)
            convert(g_search_ranges[2][range]);
}

void frm_justify::apply_tree(bool case_mode) {
    int field = -1;
    // Field 2 is used for model 396 and field 4 for model 245; for any other model nothing
    // happens.
    if (g_model_code == 396) field = 2;
    if (g_model_code == 245) field = 4;
    if (field < 0) return;
    setCursor(Qt::WaitCursor);
    if (g_grid_host) g_grid_host->host_widget()->setCursor(Qt::WaitCursor);

    const int option = case_mode ? chosen(Option2) : chosen(Option1);
    if (option < 0) return;
    QTreeWidget* tree =
        g_grid_host ? g_grid_host->host_widget()->findChild<QTreeWidget*>(QStringLiteral("tv_data"))
                    : nullptr;
    // In justify mode the option index is passed as it is; in case mode it goes through
    // kTreeCaseMode, and MiXeD is skipped.
    auto treat = [&](const QString& key) {
        if (!case_mode)
            treemod::justify_node_field(tree, key, field, option);
        else if (kTreeCaseMode[option] >= 0)
            treemod::case_node_field(tree, key, field, kTreeCaseMode[option]);
    };
    // All keys are gathered before any is treated, so treat never runs while the iterator is
    // walking the tree. A missing tv_data gives no keys.
    auto keys_with_prefix = [&](const QString& prefix) {
        QStringList keys;
        if (!tree) return keys;
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            const QString key = treemod::node_key(*it);
            if (key.startsWith(prefix)) keys << key;
        }
        return keys;
    };

    if (ticked(Check2, 0))
        for (int system = 1; system <= 500; ++system)
            treat(QStringLiteral("SYS-%1").arg(system, 3, 10, QLatin1Char('0')));
    // Index 0 is never read, since systems are handled by the loop above; indices 1 to 4 match
    // Check2 boxes 1 to 4.
    const char* const prefixes[] = {nullptr, "SIT-", "GRP-", "FRQ-", "TID-"};
    for (int i = 1; i <= 4; ++i) {
        if (!ticked(Check2, i)) continue;
        // That model keeps its frequency and talkgroup names in temp files.
        if (g_model_code == 245 && i >= 3) continue;
        for (const QString& key : keys_with_prefix(QString::fromLatin1(prefixes[i])))
            treat(key);
    }
    // One pass over every *.tmp file is run, whichever of the two boxes is ticked.
    if (g_model_code == 245 && (ticked(Check2, 3) || ticked(Check2, 4)))
        apply_temp_files(case_mode);
}

void frm_justify::apply_temp_files(bool case_mode) {
    refresh_file_list();
    if (!g_temp_folder.isEmpty()) {
        // A temp.tmp left in the folder is deleted before the hooks run.
        const QString leftover = g_temp_folder + QStringLiteral("/temp.tmp");
        if (QFile::exists(leftover)) QFile::remove(leftover);
    }
    const int option = case_mode ? chosen(Option2) : chosen(Option1);
    if (option < 0) return;
    for (int i = 0; i < File2->count(); ++i) {
        // The entries are bare file names from entryList, not paths.
        const QString name = File2->item(i)->text();
        if (!case_mode)
            mod_scanner_specific::justify_hook_a(name, QString::fromLatin1(kAlignNames[option]), 0,
                                                 0);
        else if (kHookCaseNames[option])
            mod_scanner_specific::justify_hook_b(name, QString::fromLatin1(kHookCaseNames[option]),
                                                 0, 0);
    }
}

void frm_justify::refresh_file_list() {
    File2->clear();
    if (g_temp_folder.isEmpty()) return;
    const QDir dir(g_temp_folder);
    // Lists only files matching *.tmp, sorted by name; an empty temp-folder setting leaves the
    // list empty.
    File2->addItems(dir.entryList({QStringLiteral("*.tmp")}, QDir::Files, QDir::Name));
}
