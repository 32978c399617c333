/*
 * Builds the software setup dialog from fixed twip positions, then Form_Load copies g_options into
 * its controls and reshapes the window for g_model_code and g_systems_mode. The constructor
 * creates every control inside or beside Frame1 and hides the model-specific ones. Form_Load then
 * shows, moves and relabels the ones the current model uses, and places Ok and Cancel under the
 * frame's final height. The browse, Default and Clear buttons change only the labels; SonicClick1
 * writes labels, checkboxes and combos back to fixed g_options indices and accepts. show_window
 * calls Form_Load before showing; a window built any other way shows no stored values until
 * Form_Load runs.
 */
#include "tools/frm_softset.h"

#include "core/combos_fill.h"
#include "core/model_state.h"
#include "core/specialfolders.h"
#include "mainwindow/file_dialog.h"
#include "mainwindow/frm_editor.h"
#include "mainwindow/main_state.h"
#include "platform/dialogs.h"
#include "platform/numbers.h"
#include "platform/twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <initializer_list>

using platform::twips_to_px;

namespace {

// Twips the window's title bar and borders take of its outer height.
constexpr int kWindowFrameTwips = 405;
// The dialog's width in twips; controls placed at kWindowWidthTwips plus an offset lie right of
// the visible area.
constexpr int kWindowWidthTwips = 6720;

void softset_place(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(twips_to_px(left), twips_to_px(top), twips_to_px(width), twips_to_px(height));
}

void softset_move_twips(QWidget* w, int left, int top) {
    w->move(twips_to_px(left), twips_to_px(top));
}

// Reads a control's current position back in twips, so Form_Load can place one control relative to
// another that is already placed.
int left_twips(const QWidget* w) {
    return platform::px_to_twips(w->x());
}

int top_twips(const QWidget* w) {
    return platform::px_to_twips(w->y());
}

// True when g_model_code equals any listed code; an empty list gives false.
bool softset_model_in(std::initializer_list<int> codes) {
    for (int code : codes)
        if (g_model_code == code) return true;
    return false;
}

// An option counts as on only when its stored text is exactly "1"; "0", empty or any other text
// reads as off.
bool is_on(std::size_t index) {
    return g_options[index] == QLatin1String("1");
}

// The stored text of a box: "1" ticked; cleared, `off` ("0" or empty).
QString flag(const QCheckBox* box, const char* off) {
    return box->isChecked() ? QStringLiteral("1") : QLatin1String(off);
}

} // namespace

// The window lives on the stack for the modal run; the return value is whatever show_modal
// returns.
int frm_softset::show_window() {
    frm_softset window(g_main_form);
    window.Form_Load();
    return platform::show_modal(&window);
}

// The number is the file type handed to show_file_dialog. For example, 245 gives 19 and both 1030
// and 1031 give 20; any unlisted code, such as 96, gives -1, and Command4_Click then opens no
// dialog.
int frm_softset::autoload_file_type(int model) {
    switch (model) {
    case 75:
    case 101:
    case 125:
    case 260:
    case 370:
    case 5001:
        return 0; // the data file
    case 100:
        return 2;
    case 245:
        return 19;
    case 396:
        return 5;
    case 1005:
        return 9;
    case 1006:
        return 10;
    case 1020:
        return 12;
    case 1030:
    case 1031:
        return 20;
    default:
        return -1;
    }
}

frm_softset::frm_softset(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frm_softset"));
    setWindowTitle(QStringLiteral("Software Setup:"));
    // A fixed border and no control box: the window closes by its buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    // A white window colour plus autoFillBackground makes the dialog paint its background white.
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setAutoFillBackground(true);

    Frame1 = new QGroupBox(QStringLiteral("Folders:"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    softset_place(Frame1, 120, 60, 6360, 1095);

    // Every checkbox goes into Frame1 with a height of 255 twips; only the position and width
    // vary.
    const auto check = [this](const char* name, const char* text, int left, int top, int width) {
        auto* box = new QCheckBox(QLatin1String(text), Frame1);
        box->setObjectName(QLatin1String(name));
        softset_place(box, left, top, width, 255);
        return box;
    };
    // A boxed light-cyan path label of 4800 by 285 twips, stored in Label6 under index. The parent
    // is a parameter because the backup folder's label sits on the dialog itself, not in Frame1.
    const auto field = [this](QWidget* parent, int index, int left, int top) {
        auto* label = new QLabel(parent);
        label->setObjectName(QStringLiteral("Label6(%1)").arg(index));
        label->setFrameShape(QFrame::Box);
        label->setAutoFillBackground(true);
        QPalette cyan = label->palette();
        cyan.setColor(QPalette::Window, QColor(224, 255, 255));
        label->setPalette(cyan);
        softset_place(label, left, top, 4800, 285);
        Label6.set(index, label);
    };
    // With autoDefault off, a focused button does not become the default, so Enter does not press
    // it.
    const auto button = [](QWidget* parent, const char* name, const char* text, int left, int top,
                           int width) {
        auto* b = new QPushButton(QLatin1String(text), parent);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        softset_place(b, left, top, width, 285);
        return b;
    };

    // The frame's two visible rows: the data folder at tops 240 and 540, and the auto-load file at
    // 960 and 1260. They fit the frame's starting height of 1095.
    Check2 = check("Check2", "Use this folder for data files:", 120, 240, 4000);
    field(Frame1, 0, 120, 540);
    Command5.set(0, button(Frame1, "Command5(0)", "...", 5000, 540, 375));
    Command3 = button(Frame1, "Command3", "Default", 5440, 540, 800);
    Check1 = check("Check1", "Autoload this profile:", 120, 960, 4000);
    field(Frame1, 2, 120, 1260);
    Command4 = button(Frame1, "Command4", "...", 5000, 1260, 375);
    Command2 = button(Frame1, "Command2", "Clear", 5440, 1260, 800);

    // Several of these share a spot (Check5 and Combo1 both at 1980, Check6 and Check9 at 1800).
    // Form_Load shows only the ones a model needs and moves some of them.
    Check4 = check("Check4", "On startup open Virtual control", 120, 1680, 3000);
    // Two captions at left 3240, stacked 360 twips apart; they stay hidden unless model 245 shows
    // them.
    for (int i = 0; i <= 1; ++i) {
        const char* texts[] = {"Default Service Type:", "Default Scanner Model:"};
        auto* label = new QLabel(QLatin1String(texts[i]), Frame1);
        label->setObjectName(QStringLiteral("Label2(%1)").arg(i));
        softset_place(label, 3240, 1680 + i * 360, 1800, 255);
        label->hide();
        Label2.set(i, label);
    }
    Combo1 = new QComboBox(Frame1);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    softset_place(Combo1, 3240, 1980, 2200, 315);
    Check5 = check("Check5", "ANT 2 = Default", 3240, 1980, 2400);
    Check6 = check("Check6", "Round Euro Airband steps (UBC125XLT only)", 120, 1800, 3400);
    Check7 = check("Check7", "Default GPS on", 120, 2280, 2400);
    Check8 = check("Check8", "Hide RadioReference.com Menu", 120, 2120, 3400);
    Check9 = check("Check9", "DV3 RF Amp On", 3600, 1800, 2400);
    Combo2 = new QComboBox(Frame1);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    softset_place(Combo2, 3240, 2280, 2800, 315);
    for (QWidget* w : std::initializer_list<QWidget*>{Check4, Combo1, Check5, Check6, Check7,
                                                      Check8, Check9, Combo2})
        w->hide();

    // Right of the visible area: the backup folder, which nothing uses.
    Label1 = new QLabel(QStringLiteral("Backup Folder:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    softset_place(Label1, kWindowWidthTwips + 240, 240, 1500, 255);
    field(this, 1, kWindowWidthTwips + 240, 540);
    Command5.set(1, button(this, "Command5(1)", "...", kWindowWidthTwips + 5120, 540, 375));

    // Top 1215 lies 60 twips under the frame's starting bottom; Form_Load moves both buttons again
    // once the frame height is known.
    SonicClick1 = button(this, "SonicClick1", "Ok", 3960, 1215, 1200);
    SonicClick2 = button(this, "SonicClick2", "Cancel", 5280, 1215, 1200);
    // Top 6000 is below every height set_window_height receives here (at most 3720), so this
    // button lies outside the window.
    Command1 = button(this, "Command1", "Ok", 120, 6000, 1200);

    // The index lets one handler tell the data folder's button (0) from the backup folder's (1).
    connect(Command5[0], &QPushButton::clicked, this, [this] { Command5_Click(0); });
    connect(Command5[1], &QPushButton::clicked, this, [this] { Command5_Click(1); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(SonicClick1, &QPushButton::clicked, this, [this] { SonicClick1_Click(); });
    connect(SonicClick2, &QPushButton::clicked, this, [this] { SonicClick2_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    // The starting height matches the layout Form_Load uses outside systems mode.
    set_window_height(2400);
}

frm_softset::~frm_softset() = default;

// The argument is the outer height including title bar and borders. Subtracting kWindowFrameTwips
// gives the client height, so 2400 gives 1995 twips. The fixed size also stops the user from
// resizing.
void frm_softset::set_window_height(int twips) {
    setFixedSize(twips_to_px(kWindowWidthTwips), twips_to_px(twips - kWindowFrameTwips));
}

void frm_softset::Form_Load() {
    // Changes only the frame's height and keeps its width.
    const auto frame_height = [this](int twips) {
        Frame1->resize(Frame1->width(), twips_to_px(twips));
    };

    Check2->setChecked(is_on(1));
    Check1->setChecked(is_on(4));
    Check5->setChecked(is_on(8));
    Check7->setChecked(is_on(21));
    Check8->setChecked(is_on(23));
    Check9->setChecked(is_on(24));
    // Check5 keeps its own left edge but takes Check4's row (1680), so model 5001 shows it there.
    softset_move_twips(Check5, left_twips(Check5), top_twips(Check4));
    Label6[0]->setText(g_options[2]);
    Label6[0]->setToolTip(g_options[2]);
    Label6[2]->setText(g_options[5]);
    Combo2->addItems({QStringLiteral("US version - BCDx - SDS"),
                      QStringLiteral("Euro version - UBC3600 - SDS/E"),
                      QStringLiteral("Aus version - USDS")});
    // Option 22 is the region index. A negative or too-large value selects nothing (-1); for
    // example, "1" selects the Euro entry.
    const int region = platform::val_int(g_options[22]);
    Combo2->setCurrentIndex(region >= 0 && region < Combo2->count() ? region : -1);

    // Systems mode grows the frame to 2235 and the window to 3555, and shows Check4 with option 6.
    // A model block below may override these sizes; for example, model 75 sets the window to 3600
    // afterwards.
    if (g_systems_mode) {
        frame_height(2235);
        set_window_height(3555);
        Check4->show();
        Check4->setChecked(is_on(6));
    } else {
        set_window_height(2400);
        frame_height(1095);
    }

    if (g_model_code == 5001) Check5->show();
    if (g_model_code == 101) Check9->show();

    // Shared by the 245 block and the block after it. It changes the selection only when the
    // stored text is non-empty and found in Combo1.
    const auto select_service_type = [this] {
        // A list without the stored entry keeps its selection.
        if (g_options[7].isEmpty()) return;
        const int at = Combo1->findText(g_options[7]);
        if (at >= 0) Combo1->setCurrentIndex(at);
    };
    // Label2[0] takes Check4's place, Check4 shifts right to 5280, and Combo1 sits at left 2040 on
    // Label2[0]'s row. The frame is set to 2235 and then 2535, so the later value holds. Combo1 is
    // filled with the "Service Type" list before the stored entry is looked up.
    if (g_model_code == 245) {
        frame_height(2235);
        set_window_height(3720);
        Check1->setText(QStringLiteral("Autoload this file:"));
        softset_move_twips(Label2[0], left_twips(Check4), top_twips(Check4));
        Label2[0]->show();
        softset_move_twips(Check4, 5280, top_twips(Check4));
        Check4->show();
        Label2[1]->show();
        Check7->show();
        frame_height(2535);
        softset_move_twips(Combo1, 2040, top_twips(Label2[0]));
        Combo1->show();
        combos::fill_choice_list(Combo1, QStringLiteral("Service Type"), 0, 0, QString(), 0);
        select_service_type();
    }
    // For these models Label2[0] takes Check4's left edge but keeps its own top. Because this
    // block follows the systems-mode block, its 3600 window height wins over 3555.
    if (softset_model_in({75, 100, 101, 125, 260, 370, 1006, 1020, 1030, 1031, 5001})) {
        frame_height(2235);
        set_window_height(3600);
        Check1->setText(QStringLiteral("Autoload this file:"));
        softset_move_twips(Label2[0], left_twips(Check4), top_twips(Label2[0]));
        select_service_type();
    }
    // Check6 goes to 120,1800. Check8 goes 320 twips lower, except on model 101, which shows
    // Check9 on that row instead. Model 125 keeps the caption mentioning UBC125XLT, and 1031 gets
    // the VHF caption.
    if (softset_model_in({101, 125, 260, 370, 1030, 1031, 5001})) {
        softset_move_twips(Check6, 120, 1800);
        Check6->show();
        if (g_model_code != 101) {
            softset_move_twips(Check8, 120, 1800 + 320);
            Check8->show();
        }
        Check6->setChecked(is_on(10));
        Check8->setChecked(is_on(23));
        if (g_model_code != 125) Check6->setText(QStringLiteral("Round Euro Airband steps"));
        if (g_model_code == 1031)
            Check6->setText(QStringLiteral("Round VHF Airband to 8.33 / 12.5 / 25 kHz steps."));
    }

    // The buttons go 60 twips below the frame's bottom. With the frame at top 60 and height 1095
    // that is 1215, the constructor's value; with height 2235 it is 2355.
    const int buttons_top = top_twips(Frame1) + platform::px_to_twips(Frame1->height()) + 60;
    softset_move_twips(SonicClick1, left_twips(SonicClick1), buttons_top);
    softset_move_twips(SonicClick2, left_twips(SonicClick2), buttons_top);
}

void frm_softset::Command5_Click(int index) {
    // The backup folder's button has no effect on what is stored.
    if (index != 0) return;
    QString folder = specialfolders::browse_for_folder(this, QStringLiteral("Choose a folder:"), 2);
    // An empty result from the browser falls back to g_data_folder, so this button never leaves
    // the label empty.
    if (folder.isEmpty()) folder = g_data_folder;
    Label6[0]->setText(folder);
    Label6[0]->setToolTip(folder);
}

void frm_softset::Command3_Click() {
    Label6[0]->setText(g_data_folder);
    Label6[0]->setToolTip(g_data_folder);
}

// A model without a file type opens no dialog, and an empty path from the dialog keeps the label's
// text.
void frm_softset::Command4_Click() {
    const int type = autoload_file_type(g_model_code);
    if (type < 0) return;
    const QString path = algmeen::show_file_dialog(algmeen::kDialogOpen, type);
    if (!path.isEmpty()) Label6[2]->setText(path);
}

// After Clear, Ok stores an empty option 5.
void frm_softset::Command2_Click() {
    Label6[2]->clear();
}

// Each control is written to its index whether or not it is shown. Cleared boxes store "0" for
// indices 1, 8 and 24 and "" for the others. Index 7 is empty when Combo1 has no items, and index
// 22 becomes "-1" when Combo2 has no selection.
void frm_softset::SonicClick1_Click() {
    g_options[1] = flag(Check2, "0");
    g_options[2] = Label6[0]->text();
    g_options[3] = Label6[1]->text();
    g_options[4] = flag(Check1, "");
    g_options[5] = Label6[2]->text();
    g_options[6] = flag(Check4, "");
    g_options[7] = Combo1->count() > 0 ? Combo1->currentText() : QString();
    g_options[8] = flag(Check5, "0");
    g_options[10] = flag(Check6, "");
    g_options[21] = flag(Check7, "");
    g_options[22] = QString::number(Combo2->currentIndex());
    g_options[23] = flag(Check8, "");
    g_options[24] = flag(Check9, "0");
    accept();
}

// Rejecting leaves g_options untouched; only SonicClick1 writes to it.
void frm_softset::SonicClick2_Click() {
    reject();
}

void frm_softset::Command1_Click() {
    reject();
}
