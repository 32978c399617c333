/*
 * Builds the search range editor: a nine-page tab control whose first three pages hold FlexGrids
 * of marine, CB and FRS/GMRS channels, next to the settings pages that build_settings_tabs makes.
 * The constructor creates pages and grids, runs Form_Load, fixes the size and centres the window.
 * Form_Load builds the grids, adapts tabs and controls to g_model_code, and copies the stored flag
 * strings into cells through vul_marine. Each channel's options are one digit in g_marine_flags,
 * g_cb_flags or g_frs_flags, one bit per option column. Double-clicks toggle cells, and Ok
 * rebuilds the digits through bewaar_data; g_doc_modified is set only when the settings snapshot
 * changed.
 */
#include "tools/frm_sreditor.h"

#include "core/column_sets.h"
#include "core/document_state.h"
#include "core/model_state.h"
#include "mainwindow/frm_editor.h"
#include "mainwindow/main_state.h"
#include "platform/colors.h"
#include "platform/dialogs.h"
#include "platform/flex_grid.h"
#include "platform/twips.h"
#include "tools/search_channels.h"
#include "tools/search_settings_snapshot.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QTabWidget>

using platform::px_to_twips;
using platform::twips_to_px;
using search_channels::ServiceGrid;

namespace {

// Window size in twips. kMinimum is the least width and height Form_Resize accepts.
constexpr int kSreditorWidth = 8730;
constexpr int kSreditorHeight = 9810;
constexpr int kMinimum = 5000;
// Tops on the tab control are given from its outer edge; a page starts below
// the tab row.
constexpr int kTabRow = 380;
// Measured from the tab control's outer edge, so on the page the grid starts at 840 - 380 = 460
// twips.
constexpr int kSreditorGridTop = 840;
// Model 100 lifts the marine grid and the settings frames to this top, which is 120 twips on the
// page.
constexpr int kModel100Top = 500;
// Light green, used for the option cells of even rows.
constexpr int kStripe = platform::rgb(128, 255, 128);

// A null control is skipped, so callers may pass controls a model lacks.
void sreditor_place(QWidget* w, int left, int top, int width, int height) {
    if (w)
        w->setGeometry(twips_to_px(left), twips_to_px(top), twips_to_px(width),
                       twips_to_px(height));
}

// Keeps x and turns a top given on the tab control into page coordinates; for example, 500 becomes
// 120 twips.
void set_top(QWidget* w, int top_on_tabs) {
    if (w) w->move(w->x(), twips_to_px(top_on_tabs - kTabRow));
}

// Any kind other than marine or cb, frs included, gets the FRS list.
const std::vector<search_channels::Channel>& channels_of(ServiceGrid kind) {
    switch (kind) {
    case ServiceGrid::marine:
        return search_channels::marine_channels();
    case ServiceGrid::cb:
        return search_channels::cb_channels();
    default:
        return search_channels::frs_channels();
    }
}

// Captions, widths, alignment, stripes and the channel rows of one grid.
void build_service_grid(FlexGrid* grid, ServiceGrid kind) {
    // There is one row per channel plus caption row 0, so 40 channels give 41 rows. Redraw stays
    // off while filling, and the current cell ends at row 1, column 1.
    if (!grid) return;
    const auto& channels = channels_of(kind);
    grid->setRedraw(false);
    grid->setCols(5);
    grid->setRows(static_cast<int>(channels.size()) + 1);
    const char* captions[] = {"Channel", "Frequency", "Attenuator", "Delay", "Lock Out"};
    const int widths[] = {900, 1100, 900, 900, 900};
    for (int c = 0; c <= 4; ++c) {
        grid->setTextMatrix(0, c, QLatin1String(captions[c]));
        grid->setColWidth(c, widths[c]);
        grid->setColAlignment(c, flexAlignLeftCenter);
    }
    for (int r = 1; r < grid->Rows(); ++r) {
        const auto& channel = channels[static_cast<std::size_t>(r - 1)];
        grid->setTextMatrix(r, 0, channel.label);
        grid->setTextMatrix(r, 1, channel.mhz);
        // Odd rows stay plain; even rows get the stripe, in the option columns only.
        if (r % 2 != 0) continue;
        for (int c = search_channels::kAttenuatorCol; c <= search_channels::kLockOutCol; ++c) {
            // setCellBackColor colours the current cell, so row and column are selected before
            // each call.
            grid->setRow(r);
            grid->setCol(c);
            grid->setCellBackColor(kStripe);
        }
    }
    grid->setRow(1);
    grid->setCol(1);
    grid->setRedraw(true);
}

// "On" in every option cell whose bit the channel's digit holds; a character
// that is no digit counts 0.
void fill_flags(FlexGrid* grid, const QString& flags, ServiceGrid kind) {
    if (!grid) return;
    // Character i-1 belongs to row i; the loop stops at the shorter of the string and the grid,
    // and any extra characters are ignored. Cells are only ever set to "On", never cleared. If
    // option_bit gave 1 for one column and 4 for another, a '5' would turn both on.
    for (int i = 1; i <= flags.size() && i < grid->Rows(); ++i) {
        const QChar ch = flags.at(i - 1);
        // The unicode < 128 test makes a non-ASCII digit count 0 as well.
        const int value = ch.isDigit() && ch.unicode() < 128 ? ch.unicode() - '0' : 0;
        for (int c = search_channels::kAttenuatorCol; c <= search_channels::kLockOutCol; ++c) {
            // A bit of 0 means the column has no meaning for this kind and model, so that column
            // is never set.
            const int bit = search_channels::option_bit(kind, g_model_code, c);
            if (bit != 0 && (value & bit) != 0) grid->setTextMatrix(i, c, QStringLiteral("On"));
        }
    }
}

// Each channel's digit rebuilt from the cells that read exactly "On", written
// in sreditor_place so that the string keeps its length.
void store_flags(const FlexGrid* grid, QString& flags, ServiceGrid kind) {
    if (!grid) return;
    // The same bounds as fill_flags, so rows past the string's end are not stored. A cell that is
    // blank, " " or "Off" adds nothing.
    for (int i = 1; i <= flags.size() && i < grid->Rows(); ++i) {
        int value = 0;
        for (int c = search_channels::kAttenuatorCol; c <= search_channels::kLockOutCol; ++c)
            if (grid->TextMatrix(i, c) == QLatin1String("On"))
                value += search_channels::option_bit(kind, g_model_code, c);
        flags[i - 1] = QChar(u'0' + value);
    }
}

} // namespace

// The constructor runs Form_Load itself, so the window is filled as soon as it exists.
int frm_sreditor::show_window() {
    frm_sreditor window(g_main_form);
    return platform::show_modal(&window);
}

frm_sreditor::frm_sreditor(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frm_sreditor"));
    setWindowTitle(QStringLiteral("Search Range Editor (for US models only):"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFont(QFont(QStringLiteral("Tahoma"), 8));

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    const char* captions[] = {"SR0: Marine",       "SR1: CB",       "SR2: FRS/GMRS",
                              " SR3: Police/Fire", "SR4: Aircraft", "SR5: HAM",
                              "SR6: Railroad",     "Custom",        "Stalker"};
    for (const char* caption : captions) {
        auto* page = new QWidget;
        // The name uses the count before adding, so the pages are named tab 0 to tab 8.
        page->setObjectName(QStringLiteral("tab %1").arg(SSTab1->count()));
        SSTab1->addTab(page, QLatin1String(caption));
    }
    // Pages 0 to 2 get the grids. The double-click hooks are set only after the grids exist.
    build_grid_tab(0, marinegrid, "marinegrid");
    build_grid_tab(1, cbgrid, "cbgrid");
    build_grid_tab(2, sr2grid, "sr2grid");
    marinegrid->DblClick = [this] { marinegrid_DblClick(); };
    cbgrid->DblClick = [this] { cbgrid_DblClick(); };
    sr2grid->DblClick = [this] { sr2grid_DblClick(); };
    // The settings pages are built before Form_Load, which reads fra_settings, cmb_mode and the
    // other control arrays.
    build_settings_tabs();

    lbl_note = new QLabel(
        QStringLiteral("Note: not all options shown here are available on every scanner model."),
        this);
    lbl_note->setObjectName(QStringLiteral("lbl_note"));
    Command2 = new QPushButton(QStringLiteral("Cancel"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command1 = new QPushButton(QStringLiteral("Ok"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    for (QPushButton* b : {Command1, Command2})
        b->setAutoDefault(false);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });

    // Form_Load sets loaded_, so later resize events re-run Form_Resize. The explicit call lays
    // the controls out at once rather than waiting for a resize event.
    Form_Load();
    setFixedSize(twips_to_px(kSreditorWidth), twips_to_px(kSreditorHeight));
    Form_Resize();
    // Centres the window on the primary screen; without a screen it keeps its position.
    if (const QScreen* s = QGuiApplication::primaryScreen())
        move(s->geometry().center() - rect().center());
}

frm_sreditor::~frm_sreditor() = default;

// grid is a reference, so the member pointer itself receives the new FlexGrid. The hint sits at
// 100 twips on the page and the grid at 460.
void frm_sreditor::build_grid_tab(int tab, FlexGrid*& grid, const char* name) {
    QWidget* page = SSTab1->widget(tab);
    auto* hint = new QLabel(QStringLiteral("Use doubleclick in Delay / ATT / Lock Out columns to "
                                           "toggle parameter On/Off."),
                            page);
    hint->setObjectName(QStringLiteral("lbl_hint(%1)").arg(tab));
    QPalette p = hint->palette();
    p.setColor(QPalette::WindowText, Qt::blue);
    hint->setPalette(p);
    sreditor_place(hint, 120, 480 - kTabRow, 7800, 255);
    lbl_hint.set(tab, hint);
    grid = new FlexGrid(page);
    grid->setObjectName(QLatin1String(name));
    sreditor_place(grid, 120, kSreditorGridTop - kTabRow, 5100, 6000);
}

void frm_sreditor::Form_Load() {
    // Each step stands alone: a control a model lacks only skips its step.
    inimarinegrid();
    inicbgrid();
    sr2gridini();
    sr3gridini();
    lockgridsini();
    // Settings pages 4 to 8 copy frame 3's geometry, so every settings frame shares one placement;
    // without frame 3 this step is skipped.
    if (QGroupBox* first = fra_settings[3])
        for (int tab = 4; tab <= 8; ++tab)
            if (QGroupBox* frame = fra_settings[tab]) frame->setGeometry(first->geometry());
    apply_model_layout();
    for (int tab = 3; tab <= 7; ++tab)
        if (QComboBox* mode = cmb_mode[tab]) {
            // Clearing first keeps the four modes from being added twice to a list that already
            // has items.
            mode->clear();
            mode->addItems({"AM", "FM", "CTCSS", "DCS"});
        }
    vul_marine();
    // From here on resizeEvent lays out again.
    loaded_ = true;
}

void frm_sreditor::inimarinegrid() {
    build_service_grid(marinegrid, ServiceGrid::marine);
}

void frm_sreditor::inicbgrid() {
    build_service_grid(cbgrid, ServiceGrid::cb);
}

void frm_sreditor::sr2gridini() {
    build_service_grid(sr2grid, ServiceGrid::frs);
}

void frm_sreditor::sr3gridini() {}

void frm_sreditor::lockgridsini() {}

// The editor always opens on tab 0, and the note shows only for model 300. Models other than 100
// and 96 keep the default layout.
void frm_sreditor::apply_model_layout() {
    const int model = g_model_code;
    SSTab1->setCurrentIndex(0);
    lbl_note->setVisible(model == 300);
    // Model 100 relabels five tabs and hides tabs 1, 2, 6 and 7. It lifts the marine grid and all
    // frames to kModel100Top, hides the attenuator column by setting its width to 0, and hides the
    // hints, mode controls and several group boxes.
    if (model == 100) {
        const std::pair<int, const char*> captions[] = {
            {0, "Marine"}, {3, "FD/PD"}, {4, "Air"}, {5, "HAM"}, {8, "Stalker-100"}};
        for (const auto& [tab, caption] : captions)
            SSTab1->setTabText(tab, QLatin1String(caption));
        for (int tab : {1, 2, 6, 7})
            SSTab1->setTabVisible(tab, false);
        set_top(marinegrid, kModel100Top);
        for (const auto& [tab, frame] : fra_settings)
            set_top(frame, kModel100Top);
        marinegrid->setColWidth(search_channels::kAttenuatorCol, 0);
        for (const auto& [tab, hint] : lbl_hint)
            hint->hide();
        for (const auto& [tab, label] : lbl_mode)
            label->hide();
        for (const auto& [box, label] : lbl_data)
            label->hide();
        for (const auto& [tab, mode] : cmb_mode)
            mode->hide();
        for (const auto& [index, att] : chk_group_att)
            att->hide();
        for (int tab : {3, 4, 5})
            if (QCheckBox* box = chk_attenuator[tab]) box->hide();
        for (int index : {33, 34, 42, 43, 54, 55, 56, 87, 88, 89})
            if (QCheckBox* box = chk_group[index]) box->hide();
        if (QGroupBox* police = fra_groups[9]) police->hide();
        if (QGroupBox* stalker = fra_settings[8])
            stalker->resize(twips_to_px(3925), stalker->height());
    } else if (model == 96) {
        SSTab1->setTabVisible(6, false);
        SSTab1->setTabVisible(8, false);
        SSTab1->setTabText(7, QStringLiteral("SR6: Limit"));
        for (int r = 28; r <= 34; ++r)
            sr2grid->setRowHeight(r, 0);
        if (QGroupBox* groups = fra_groups[4]) groups->hide();
        for (int index : {34, 56}) {
            if (QCheckBox* box = chk_group[index]) box->hide();
            if (QCheckBox* box = chk_group_att[index]) box->hide();
        }
    }
}

void frm_sreditor::vul_marine() {
    fill_flags(marinegrid, g_marine_flags, ServiceGrid::marine);
    fill_flags(cbgrid, g_cb_flags, ServiceGrid::cb);
    fill_flags(sr2grid, g_frs_flags, ServiceGrid::frs);
    fill_settings_tabs();
}

void frm_sreditor::bewaar_data() {
    store_flags(marinegrid, g_marine_flags, ServiceGrid::marine);
    store_flags(cbgrid, g_cb_flags, ServiceGrid::cb);
    store_flags(sr2grid, g_frs_flags, ServiceGrid::frs);
    store_settings_tabs();
}

// The settings are compared before and after storing, so pressing Ok without a change leaves
// g_doc_modified as it was.
void frm_sreditor::Command1_Click() {
    // The settings live in the data file: a change must reach the save
    // question when the program closes.
    const QStringList before = search_settings::snapshot();
    bewaar_data();
    if (search_settings::snapshot() != before) g_doc_modified = 1;
    accept();
}

void frm_sreditor::Command2_Click() {
    reject();
}

// Acts only on rows from 1 and the option columns. A blank, " " or "Off" cell becomes "On", and
// "On" becomes " ", which store_flags counts as off; any other text stays.
void frm_sreditor::toggle_option_cell(FlexGrid* grid) {
    if (!grid) return;
    const int row = grid->Row();
    const int col = grid->Col();
    if (row < 1 || col < search_channels::kAttenuatorCol || col > search_channels::kLockOutCol)
        return;
    const QString text = grid->TextMatrix(row, col);
    if (text.isEmpty() || text == QLatin1String(" ") || text == QLatin1String("Off"))
        grid->setTextMatrix(row, col, QStringLiteral("On"));
    else if (text == QLatin1String("On"))
        grid->setTextMatrix(row, col, QStringLiteral(" "));
}

void frm_sreditor::marinegrid_DblClick() {
    toggle_option_cell(marinegrid);
}

void frm_sreditor::cbgrid_DblClick() {
    toggle_option_cell(cbgrid);
}

void frm_sreditor::sr2grid_DblClick() {
    toggle_option_cell(sr2grid);
}

void frm_sreditor::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    // Before Form_Load finishes, the controls Form_Resize touches may not be ready, so layout
    // waits for loaded_.
    if (loaded_) Form_Resize();
}

// A size under kMinimum is corrected and the method returns; the resize raises another resizeEvent
// that does the layout. At 8730 by 9810 twips the tab control is 8530 by 8610 and each grid is
// 7110 tall. The buttons sit at 6230 and 7430, 900 twips above the bottom, the note sits at 8770,
// and frame 3 is 8080 wide (8280 for model 100).
void frm_sreditor::Form_Resize() {
    const int width = px_to_twips(this->width());
    const int height = px_to_twips(this->height());
    if (width < kMinimum) {
        resize(twips_to_px(kMinimum), this->height());
        return;
    }
    if (height < kMinimum) {
        resize(this->width(), twips_to_px(kMinimum));
        return;
    }
    const int tab_width = width - 200;
    const int tab_height = height - 1200;
    sreditor_place(SSTab1, 100, 120, tab_width, tab_height);
    for (FlexGrid* grid : {marinegrid, cbgrid, sr2grid})
        grid->resize(grid->width(), twips_to_px(tab_height - 1500));
    sreditor_place(Command2, width - 2500, height - 900, 1095, 375);
    sreditor_place(Command1, width - 2500 + 1200, height - 900, 1095, 375);
    sreditor_place(lbl_note, 120, tab_height + 160, width - 2800, 255);
    if (QGroupBox* first = fra_settings[3]) {
        first->resize(twips_to_px(tab_width - (g_model_code == 100 ? 250 : 450)), first->height());
        for (int tab = 4; tab <= 8; ++tab)
            if (QGroupBox* frame = fra_settings[tab])
                frame->resize(first->width(), frame->height());
    }
}
