// The bank settings panels of the trunking family members: for every bank its
// name and type panel (convset), its talkgroup sub-bank panel (subpic) and its
// trunk page (sset) with the trunk-system frames. Bank 0's controls are the
// templates; load_controls makes each further bank's copies and lays them out
// by model. apply_trunks fills them from the trunk tables.

#include "mainwindow/frm_editor.h"

#include "core/combos_fill.h"
#include "core/field_cleaners.h"
#include "core/model_state.h"
#include "core/reference_tables.h"
#include "core/trunk_fields.h"
#include "grid/key_filters.h"
#include "mainwindow/event_tap.h"
#include "mainwindow/main_state.h"
#include "platform/dialogs.h"
#include "platform/key_codes.h"
#include "platform/numbers.h"
#include "platform/status_bar.h"
#include "platform/twips.h"
#include "platform/wait_pointers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

using platform::twips_to_px;

// Chooses which widget class make_control builds for a table entry.
enum class Kind { label, text, combo, check, option, frame, button };

// Where a control sits: its container array, and whether the control has ten
// elements per bank (bank x 10 + k) or one.
struct PanelControl {
    Kind kind;
    // Object-name stem: an element is found by the name "array(e)", e.g. "chk_sb(13)" for bank 1,
    // k 3, so names must stay unique per array.
    const char* array;
    // k selects element bank x 10 + k, so k must stay below 10 or one bank's elements would run
    // into the next bank's.
    int k; // -1: one element per bank
    // Array stem of the parent, which is looked up as "container(bank)"; an entry whose parent is
    // not found is skipped for that bank, which is why frames come before their contents.
    const char* container;
    // Initial caption or text; combos ignore it.
    const char* text;
    int left, top, width, height; // twips, within the container
};

constexpr int kRow = 330; // height of a text box or combo

// Frames first, so that their controls find them. Positions are those of the
// model-300 layout; load_controls moves what other models place elsewhere.
const PanelControl kPanelControls[] = {
    // The bank panel.
    {Kind::label, "lbl_bname", -1, "convset", "Bank Name:", 120, 150, 1300, 255},
    {Kind::text, "txt_bname", -1, "convset", "banknaam 0", 1440, 120, 2400, kRow},
    {Kind::label, "lbl_bname_len", -1, "convset", "", 3900, 150, 400, 255},
    {Kind::label, "lbl_type", -1, "convset", "Bank Type:", 120, 570, 1300, 255},
    {Kind::combo, "cmb_type", -1, "convset", "", 1440, 540, 2400, kRow},
    {Kind::check, "chk_closed", -1, "convset", "Closed Mode (-)", 120, 990, 2000, 285},
    {Kind::check, "chk_enabled", -1, "convset", "Bank Enabled", 2280, 990, 1800, 285},
    // The talkgroup sub-bank panel.
    {Kind::label, "lbl_sb", -1, "subpic", "TGID Sub Banks:", 120, 120, 1800, 255},
    {Kind::check, "chk_sb", 0, "subpic", "0 (00-29)", 120, 420, 1400, 285},
    {Kind::check, "chk_sb", 1, "subpic", "1 (30-59)", 1560, 420, 1400, 285},
    {Kind::check, "chk_sb", 2, "subpic", "2 (60-89)", 3000, 420, 1400, 285},
    {Kind::check, "chk_sb", 3, "subpic", "3 (90-119)", 120, 750, 1400, 285},
    {Kind::check, "chk_sb", 4, "subpic", "4 (120-149)", 1560, 750, 1400, 285},
    {Kind::button, "cmd_sb_on", -1, "subpic", "All On", 3000, 735, 900, kRow},
    {Kind::button, "cmd_sb_off", -1, "subpic", "All Off", 3960, 735, 900, kRow},
    {Kind::label, "lbl_idd", -1, "subpic", "ID Delay (mS):", 120, 1200, 1500, 255},
    {Kind::text, "txt_idd", -1, "subpic", "2000", 1680, 1170, 1000, kRow},
    // The trunk page and its frames.
    {Kind::frame, "frm_ts", -1, "sset", "Trunk Settings:", 0, 0, 10440, 4560},
    {Kind::frame, "frm_eda", -1, "frm_ts", "Edacs ID format:", 120, 240, 3400, 720},
    {Kind::frame, "frm_800", -1, "frm_ts", "Mot 800 System Type:", 120, 1020, 3400, 1620},
    {Kind::frame, "frm_uhf", -1, "frm_ts", "VHF/UHF:", 3640, 240, 3200, 1740},
    {Kind::frame, "frm_set", -1, "frm_ts", "Motorola Options:", 3640, 2040, 3200, 1440},
    {Kind::frame, "frm_fleet", -1, "frm_ts", "Motorola Type1 Fleetmap:", 6960, 240, 3360, 2640},
    {Kind::frame, "frm_3600", -1, "frm_ts", "Mot 3600 Systems Bandplan (Func-3):", 3640, 1020, 3400,
     1800},
    {Kind::frame, "frm_9600", -1, "frm_ts", "Mot 9600 Systems Bandplan (Func-4):", 120, 2040, 3400,
     1140},
    {Kind::button, "cmd_custtab", -1, "frm_ts", "Edit Multi Tables", 120, 3300, 2200, 375},
    {Kind::button, "cmd_closetr", -1, "sset", "Close", 120, 4860, 1200, 375},
    // EDACS.
    {Kind::combo, "cm_afs", -1, "frm_eda", "", 120, 270, 3000, kRow},
    // 800 MHz system type.
    {Kind::option, "opt_splint", 0, "frm_800", "Normal (default)", 120, 300, 3000, 285},
    {Kind::option, "opt_splint", 1, "frm_800", "Splinter", 120, 600, 3000, 285},
    {Kind::option, "opt_splint", 2, "frm_800", "Custom/Rebanded", 120, 900, 1700, 285},
    // Band plan: captions of the columns, three rows.
    {Kind::label, "lbl_freq", 0, "frm_uhf", "Frequency:", 120, 270, 1000, 255},
    {Kind::label, "lbl_offset", 0, "frm_uhf", "Offset:", 1200, 270, 800, 255},
    {Kind::label, "lbl_step", 0, "frm_uhf", "Step:", 2100, 270, 800, 255},
    {Kind::text, "txt_fr", 0, "frm_uhf", "406.000", 120, 570, 1000, kRow},
    {Kind::text, "txt_off", 0, "frm_uhf", "380", 1200, 570, 800, kRow},
    {Kind::combo, "cm_step", 0, "frm_uhf", "", 2100, 570, 960, kRow},
    {Kind::text, "txt_step", 0, "frm_uhf", "", 2100, 570, 960, kRow},
    {Kind::text, "txt_fr", 1, "frm_uhf", "", 120, 960, 1000, kRow},
    {Kind::text, "txt_off", 1, "frm_uhf", "", 1200, 960, 800, kRow},
    {Kind::combo, "cm_step", 1, "frm_uhf", "", 2100, 960, 960, kRow},
    {Kind::text, "txt_step", 1, "frm_uhf", "", 2100, 960, 960, kRow},
    {Kind::text, "txt_fr", 2, "frm_uhf", "", 120, 1350, 1000, kRow},
    {Kind::text, "txt_off", 2, "frm_uhf", "", 1200, 1350, 800, kRow},
    {Kind::combo, "cm_step", 2, "frm_uhf", "", 2100, 1350, 960, kRow},
    {Kind::text, "txt_step", 2, "frm_uhf", "", 2100, 1350, 960, kRow},
    // Motorola options.
    {Kind::check, "chk_cc", -1, "frm_set", "Control Channel On", 120, 270, 2900, 285},
    {Kind::check, "chk_stat", -1, "frm_set", "Status Bit On/Yes", 120, 560, 2900, 285},
    {Kind::check, "chk_eot", -1, "frm_set", "End Of Tone On/Yes", 120, 850, 2900, 285},
    {Kind::check, "chk_ids", -1, "frm_set", "ID Scan delay", 120, 1140, 2900, 285},
    // Fleet map: a preset and eight blocks in two columns.
    {Kind::label, "lbl_fm", -1, "frm_fleet", "Preset:", 120, 330, 720, 255},
    {Kind::combo, "cmb_fmps", -1, "frm_fleet", "", 870, 300, 2340, kRow},
    {Kind::label, "lbl_s0", -1, "frm_fleet", "Block 0:", 120, 810, 720, 255},
    {Kind::label, "lbl_s1", -1, "frm_fleet", "Block 1:", 120, 1260, 720, 255},
    {Kind::label, "lbl_s2", -1, "frm_fleet", "Block 2:", 120, 1710, 720, 255},
    {Kind::label, "lbl_s3", -1, "frm_fleet", "Block 3:", 120, 2160, 720, 255},
    {Kind::label, "lbl_s4", -1, "frm_fleet", "Block 4:", 1740, 810, 720, 255},
    {Kind::label, "lbl_s5", -1, "frm_fleet", "Block 5:", 1740, 1260, 720, 255},
    {Kind::label, "lbl_s6", -1, "frm_fleet", "Block 6:", 1740, 1710, 720, 255},
    {Kind::label, "lbl_s7", -1, "frm_fleet", "Block 7:", 1740, 2160, 720, 255},
    {Kind::combo, "cm_b0", -1, "frm_fleet", "", 870, 780, 800, kRow},
    {Kind::combo, "cm_b1", -1, "frm_fleet", "", 870, 1230, 800, kRow},
    {Kind::combo, "cm_b2", -1, "frm_fleet", "", 870, 1680, 800, kRow},
    {Kind::combo, "cm_b3", -1, "frm_fleet", "", 870, 2130, 800, kRow},
    {Kind::combo, "cm_b4", -1, "frm_fleet", "", 2490, 780, 800, kRow},
    {Kind::combo, "cm_b5", -1, "frm_fleet", "", 2490, 1230, 800, kRow},
    {Kind::combo, "cm_b6", -1, "frm_fleet", "", 2490, 1680, 800, kRow},
    {Kind::combo, "cm_b7", -1, "frm_fleet", "", 2490, 2130, 800, kRow},
    // Band plans of the 3600 and 9600 systems.
    {Kind::option, "opt_3600", 0, "frm_3600", "Normal", 120, 270, 3000, 255},
    {Kind::option, "opt_3600", 1, "frm_3600", "Splinter", 120, 540, 3000, 255},
    {Kind::option, "opt_3600", 2, "frm_3600", "Single Table", 120, 810, 3000, 255},
    {Kind::option, "opt_3600", 3, "frm_3600", "Multi Tables", 120, 1080, 3000, 255},
    {Kind::check, "chk_3600", -1, "frm_3600", "Splinter", 120, 1320, 3000, 285},
    {Kind::option, "opt_9600", 0, "frm_9600", "Normal", 120, 270, 3000, 255},
    {Kind::option, "opt_9600", 1, "frm_9600", "Single Table", 120, 540, 3000, 255},
    {Kind::option, "opt_9600", 2, "frm_9600", "Multi Tables", 120, 810, 3000, 255},
};

// Builds the object name, e.g. ("convset", 2) gives "convset(2)".
QString editor_trunk_panels_element_name(const char* array, int index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(index);
}

// Element index: bank 2 gives 23 for k 3, and 2 for a one-per-bank entry.
int element_of(const PanelControl& entry, int bank) {
    return entry.k < 0 ? bank : bank * 10 + entry.k;
}

// The text goes to every kind but combo, which starts empty.
QWidget* make_control(Kind kind, const QString& text, QWidget* parent) {
    switch (kind) {
    case Kind::label:
        return new QLabel(text, parent);
    case Kind::text:
        return new QLineEdit(text, parent);
    case Kind::combo:
        return new QComboBox(parent);
    case Kind::check:
        return new QCheckBox(text, parent);
    case Kind::option:
        return new QRadioButton(text, parent);
    case Kind::frame:
        return new QGroupBox(text, parent);
    case Kind::button:
        return new QPushButton(text, parent);
    }
    return nullptr;
}

// Returns the caption of a label, line edit, button or group box, tried in that order; anything
// else, combos included, gives an empty string.
QString text_of(const QWidget* w) {
    if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
    if (auto* g = qobject_cast<const QGroupBox*>(w)) return g->title();
    return QString();
}

// Converts all four twips values with twips_to_px; a null widget is ignored.
void set_twips(QWidget* w, int left, int top, int width, int height) {
    if (w)
        w->setGeometry(twips_to_px(left), twips_to_px(top), twips_to_px(width),
                       twips_to_px(height));
}

void editor_trunk_panels_move_twips(QWidget* w, int left, int top) {
    if (w) w->move(twips_to_px(left), twips_to_px(top));
}

void set_shown(QWidget* w, bool shown) {
    if (w) w->setVisible(shown);
}

// Ignores an index out of range, -1 included, so a failed findText leaves the combo's selection as
// it was.
template <class W> void select(W* combo, int index) {
    if (combo && index >= 0 && index < combo->count()) combo->setCurrentIndex(index);
}

void set_checked(QAbstractButton* button, bool on) {
    if (button) button->setChecked(on);
}

} // namespace

// Ensures the four containers exist for the bank: existing ones (bank 0's designed panels or
// earlier copies) are kept, and missing ones are made hidden under object[5]. Each is renamed
// "name(bank)", which is how create_bank_panel finds its parents. convset, subpic and sset are
// then placed in twips, while subpic2 keeps its geometry.
void frm_editor::create_panel_containers(int bank) {
    // The designed bank-0 containers, and a model's copies made before the
    // panels were laid out.
    auto container = [&](ControlArray<QWidget>& array, const char* name) {
        if (!array[bank]) {
            auto* panel = new QWidget(object[5]);
            panel->hide();
            array.set(bank, panel);
        }
        array[bank]->setObjectName(editor_trunk_panels_element_name(name, bank));
    };
    container(convset, "convset");
    container(subpic, "subpic");
    container(subpic2, "subpic2");
    container(sset, "sset");
    set_twips(convset[bank], 120, 120, 4980, 1440);
    set_twips(subpic[bank], 120, 1680, 4980, 1680);
    set_twips(sset[bank], 5160, 120, 10560, 5400);
}

void frm_editor::create_bank_panel(int bank) {
    create_panel_containers(bank);
    // Walks kPanelControls in order, so frames exist before their children look them up. Each
    // element is reused if a widget of its name exists and created otherwise, then reparented,
    // renamed, shown and registered; wiring follows the loop.
    for (const PanelControl& entry : kPanelControls) {
        const int e = element_of(entry, bank);
        const QString name = editor_trunk_panels_element_name(entry.array, e);
        QWidget* parent =
            findChild<QWidget*>(editor_trunk_panels_element_name(entry.container, bank));
        if (!parent) continue;
        QWidget* w = findChild<QWidget*>(name);
        // The type combo of every bank exists from the start-up.
        if (!w) w = make_control(entry.kind, QString::fromUtf8(entry.text), parent);
        w->setParent(parent);
        w->setObjectName(name);
        // The template is element k of bank 0, or element 0 for one-per-bank entries, e.g.
        // "txt_fr(1)" for a copy named "txt_fr(21)".
        const QWidget* model = bank == 0 ? nullptr
                                         : findChild<QWidget*>(editor_trunk_panels_element_name(
                                               entry.array, entry.k < 0 ? 0 : entry.k));
        if (model) {
            w->setGeometry(model->geometry());
            // Captions are copied from buttons, labels and frames, and line edits take the
            // template's text. Combos get nothing here, so fill_panel_combos must fill the copies.
            if (entry.kind != Kind::combo && entry.kind != Kind::text) {
                if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setText(text_of(model));
                if (auto* l = qobject_cast<QLabel*>(w)) l->setText(text_of(model));
                if (auto* g = qobject_cast<QGroupBox*>(w)) g->setTitle(text_of(model));
            }
            if (auto* e2 = qobject_cast<QLineEdit*>(w)) e2->setText(text_of(model));
        } else {
            // Bank 0, or a copy whose template is missing, takes the table position.
            set_twips(w, entry.left, entry.top, entry.width, entry.height);
        }
        w->show();
        register_panel_control(entry.array, e, w);
    }
    wire_bank_panel(bank);
}

// Only these four arrays have typed members indexed by element; every other control is reached
// through panel_control with its array stem and element.
void frm_editor::register_panel_control(const char* array, int e, QWidget* w) {
    const QLatin1String name(array);
    if (name == QLatin1String("txt_bname")) txt_bname.set(e, qobject_cast<QLineEdit*>(w));
    if (name == QLatin1String("lbl_bname_len")) lbl_bname_len.set(e, qobject_cast<QLabel*>(w));
    if (name == QLatin1String("cmb_type")) cmb_type.set(e, qobject_cast<QComboBox*>(w));
    if (name == QLatin1String("chk_closed")) chk_closed.set(e, qobject_cast<QCheckBox*>(w));
}

// Step 1 of load_controls: the bank-0 templates placed and shown by model.
void frm_editor::lay_out_panel_templates() {
    // Acts only on bank-0 elements. Models 96, 160 and 300 each move their frames and pick which
    // optional frames show; any other model hides frm_800, frm_set, frm_3600, frm_9600 and the
    // Edit Multi Tables button. load_controls later copies each template's shown state to the
    // bank's copies.
    const int model = g_model_code;
    auto frame = [this](const char* name) { return panel_control<QWidget>(name, 0); };
    QWidget* custom = panel_control<QWidget>("opt_splint", 2);
    QWidget* custtab = frame("cmd_custtab");
    QWidget* frm_ts0 = frame("frm_ts");
    bool show_800 = false, show_set = false, show_3600 = false, show_custtab = false;
    if (model == 96) {
        // Model 96: the VHF/UHF band plan sits on the left, with EDACS and 3600 to its right and
        // 9600 below, and only the first band-plan row stays visible.
        editor_trunk_panels_move_twips(frame("frm_uhf"), 180, 240);
        editor_trunk_panels_move_twips(frame("frm_eda"), 180 + 3200 + 120, 240);
        editor_trunk_panels_move_twips(frame("frm_3600"), 180 + 3200 + 120, 1020);
        set_twips(frame("frm_9600"), 180, 2040, 3200, 1140);
        editor_trunk_panels_move_twips(custtab, 180, 3300);
        for (int k : {1, 2})
            for (const char* array : {"txt_fr", "txt_off", "cm_step"})
                set_shown(panel_control<QWidget>(array, k), false);
        show_3600 = true;
        show_custtab = true;
    } else if (model == 160) {
        // Model 160: the sub-bank panel is hidden and the trunk page lifted to its top, with the
        // Motorola options moved down to 2940 twips.
        set_shown(subpic[0], false);
        if (subpic[0])
            for (QWidget* page : {sset[0]})
                if (page) page->move(page->x(), subpic[0]->y());
        editor_trunk_panels_move_twips(frame("frm_set"), 180, 2940);
        show_set = true;
        show_800 = true;
    } else if (model == 300) {
        set_shown(subpic[0], true);
        // Model 300: frm_ts is cut to 3060 twips high, with its pixel position and width
        // multiplied by 15, and the Edit Multi Tables button moves inside frm_800.
        set_twips(frm_ts0, frm_ts0 ? frm_ts0->x() * 15 : 0, frm_ts0 ? frm_ts0->y() * 15 : 0,
                  frm_ts0 ? frm_ts0->width() * 15 : 10440, 3060);
        show_800 = true;
        if (custtab && frame("frm_800")) {
            custtab->setParent(frame("frm_800"));
            editor_trunk_panels_move_twips(custtab, 100, 1200);
        }
        show_custtab = true;
    }
    set_shown(custom, model == 160 || model == 300);
    // The Close button goes 300 twips below the trunk-settings frame and the page ends 120 twips
    // below the button, so both steps run after the frame's height is settled above.
    if (QWidget* close = frame("cmd_closetr"))
        if (frm_ts0) close->move(close->x(), frm_ts0->geometry().bottom() + 1 + twips_to_px(300));
    set_shown(frame("frm_800"), show_800);
    set_shown(frame("frm_set"), show_set);
    set_shown(frame("frm_3600"), show_3600);
    set_shown(frame("frm_9600"), show_3600);
    set_shown(custtab, show_custtab);
    if (sset[0] && frm_ts0 && frame("cmd_closetr"))
        sset[0]->resize(sset[0]->width(),
                        frame("cmd_closetr")->geometry().bottom() + 1 + twips_to_px(120));
}

void frm_editor::ensure_panel_templates() {
    // frm_ts(0) is the marker that bank 0's panel exists; once it does, the templates are neither
    // rebuilt nor their combos refilled here.
    if (panel_control<QWidget>("frm_ts", 0)) return;
    create_bank_panel(0);
    fill_panel_combos(0);
}

// Fills the bank's type, step, EDACS and eight fleet-block combos from named lists; the step and
// EDACS lists and their numeric arguments depend on the model code.
void frm_editor::fill_panel_combos(int bank) {
    const int model = g_model_code;
    combos::fill_choice_list(cmb_type[bank], QStringLiteral("300type"), 0, 100, QString(), 0);
    for (int k = 0; k < 3; ++k)
        combos::fill_choice_list(panel_control<QComboBox>("cm_step", bank * 10 + k),
                                 model == 160 ? QStringLiteral("step160")
                                              : QStringLiteral("step300"),
                                 0, model == 160 ? 102 : 107, QString(), 0);
    combos::fill_choice_list(panel_control<QComboBox>("cm_afs", bank), QStringLiteral("afs"), 0,
                             model == 96 ? 100 : 101, QString(), 0);
    for (int k = 0; k < 8; ++k) {
        const QByteArray name = "cm_b" + QByteArray::number(k);
        combos::fill_choice_list(panel_control<QComboBox>(name.constData(), bank),
                                 QStringLiteral("Cmap"), 0, 100, QString(), 0);
    }
}

void frm_editor::load_controls(int bank) {
    // Order matters: the templates are built and laid out before the copy is made, because
    // create_bank_panel takes each copy's geometry from its template. For bank 0 no copy is made,
    // and the steps below work on the templates themselves.
    platform::BusyPointer busy(this);
    ensure_panel_templates();
    lay_out_panel_templates();
    if (bank >= 1) create_bank_panel(bank);
    // Uses isHidden, not isVisible: a template inside a hidden page reports isVisible false even
    // when its own flag says shown, so the copy follows the flag set by lay_out_panel_templates.
    set_shown(panel_control<QWidget>("frm_set", bank),
              !panel_control<QWidget>("frm_set", 0)->isHidden());
    for (const char* name : {"frm_800", "frm_3600", "frm_9600", "cmd_custtab"})
        set_shown(panel_control<QWidget>(name, bank), !panel_control<QWidget>(name, 0)->isHidden());
    // Model 96 hides band-plan rows 1 and 2 in the copy, as in the template.
    if (g_model_code == 96)
        for (int k : {1, 2})
            for (const char* array : {"txt_fr", "txt_off", "cm_step"})
                set_shown(panel_control<QWidget>(array, bank * 10 + k), false);
    // The step is picked in cm_step; the step boxes behind the combos stay
    // hidden, in the templates and in every copy.
    for (int k = 0; k < 3; ++k) {
        set_shown(panel_control<QWidget>("txt_step", k), false);
        set_shown(panel_control<QWidget>("txt_step", bank * 10 + k), false);
    }
    // The Custom/Rebanded option shows only on models 160 and 300 and is narrowed to 1700 twips,
    // as in the table.
    if (QWidget* custom = panel_control<QWidget>("opt_splint", bank * 10 + 2)) {
        custom->setVisible(is_model({160, 300}));
        custom->resize(twips_to_px(1700), custom->height());
    }
    // These widths, and the chk_3600 top below, are set back to their table values for the bank's
    // elements.
    for (int k = 0; k < 5; ++k)
        if (QWidget* box = panel_control<QWidget>("chk_sb", bank * 10 + k))
            box->resize(twips_to_px(1400), box->height());
    if (QWidget* box = panel_control<QWidget>("chk_3600", bank))
        box->move(box->x(), twips_to_px(1320));
    // Model 160 lifts the copy's page to the sub-bank panel's top, and every copy takes the bank-0
    // page size set in lay_out_panel_templates.
    if (g_model_code == 160 && sset[bank] && subpic[0])
        sset[bank]->move(sset[bank]->x(), subpic[0]->y());
    if (sset[bank] && sset[0]) sset[bank]->resize(sset[0]->size());

    // The combos are filled before the first option of each group is checked and the name set.
    // txt_bname's textChanged is already wired, so setting the name here also runs
    // txt_bname_Change. Bank 0's first options are checked once more at the end.
    fill_panel_combos(bank);
    for (const char* group : {"opt_splint", "opt_3600", "opt_9600"})
        set_checked(panel_control<QRadioButton>(group, bank * 10), true);
    if (QLineEdit* name = txt_bname[bank]) name->setText(g_bank_names[bank]);
    for (const char* group : {"opt_splint", "opt_3600", "opt_9600"})
        set_checked(panel_control<QRadioButton>(group, 0), true);
}

// --- events of the panels ----------------------------------------------------------------

void frm_editor::wire_bank_panel(int bank) {
    // live is copied into handlers that may fire while the window is going; those handlers test
    // *live before touching the form.
    const std::shared_ptr<bool> live = editors_live_;
    auto modified = [] { g_doc_modified = 1; };
    // A user's change to what the trunk tables keep marks the data modified;
    // filling the panels from the tables does not (these signals are the
    // user's only).
    for (const char* array :
         {"chk_cc", "chk_stat", "chk_eot", "chk_ids", "chk_closed", "chk_enabled"})
        if (auto* box = panel_control<QCheckBox>(array, bank))
            connect(box, &QCheckBox::clicked, this, modified);
    // Sub-bank boxes are the ten-per-bank elements bank x 10 + 0..4.
    for (int k = 0; k < 5; ++k)
        if (auto* box = panel_control<QCheckBox>("chk_sb", bank * 10 + k))
            connect(box, &QCheckBox::clicked, this, modified);
    // k runs to 3 for the four opt_3600 options; the other two groups have no element k 3 in the
    // table.
    for (const char* group : {"opt_splint", "opt_3600", "opt_9600"})
        for (int k = 0; k < 4; ++k)
            if (auto* option = panel_control<QRadioButton>(group, bank * 10 + k))
                connect(option, &QRadioButton::clicked, this, modified);
    QList<QComboBox*> combos = {cmb_type[bank], panel_control<QComboBox>("cm_afs", bank)};
    for (int k = 0; k < 8; ++k)
        combos << panel_control<QComboBox>(("cm_b" + QByteArray::number(k)).constData(), bank);
    for (int k = 0; k < 3; ++k)
        combos << panel_control<QComboBox>("cm_step", bank * 10 + k);
    for (QComboBox* combo : combos)
        if (combo) connect(combo, &QComboBox::activated, this, modified);

    // The type combo and closed box also run their own handlers, after the modified mark, because
    // Qt calls slots in connection order.
    if (QComboBox* type = cmb_type[bank])
        connect(type, &QComboBox::activated, this, [this, bank] { cmb_type_Click(bank); });
    if (QCheckBox* closed = chk_closed[bank])
        connect(closed, &QCheckBox::clicked, this, [this, bank] { chk_closed_Click(bank); });
    // textChanged fires on setText too, unlike the other signals here, so txt_bname_Change runs
    // when load_controls writes the bank name.
    if (QLineEdit* name = txt_bname[bank]) {
        connect(name, &QLineEdit::textChanged, this, [this, bank] { txt_bname_Change(bank); });
        // The KeyPress hook gets the key by reference, and the filters below swallow a key by
        // setting it to 0.
        platform::KeyBridge::attach(name)->KeyPress = [this, bank](int& key) {
            txt_bname_KeyPress(bank, key);
        };
        EventTap::on(name, QEvent::MouseButtonPress, live,
                     [this, bank](QEvent*) { txt_bname_MouseDown(bank); });
    }
    if (QWidget* caption = panel_control<QWidget>("lbl_bname", bank))
        EventTap::on(caption, QEvent::MouseButtonDblClick, live,
                     [this, bank](QEvent*) { lbl_bname_DblClick(bank); });

    for (int k = 0; k < 3; ++k) {
        const int e = bank * 10 + k;
        if (auto* freq = panel_control<QLineEdit>("txt_fr", e)) {
            connect(freq, &QLineEdit::textEdited, this, modified);
            // Frequency boxes accept decimal keys; the offset and delay boxes accept digits.
            platform::KeyBridge::attach(freq)->KeyPress = [](int& key) {
                if (textmodule::filter_decimal_key(key) == KeyVerdict::Swallow) key = 0;
            };
        }
        if (auto* offset = panel_control<QLineEdit>("txt_off", e)) {
            platform::KeyBridge::attach(offset)->KeyPress = [](int& key) {
                if (textmodule::filter_digit_key(key) == KeyVerdict::Swallow) key = 0;
            };
            // A box losing the focus while the window goes must not reach it.
            connect(offset, &QLineEdit::editingFinished, this, [this, e, live] {
                if (*live) txt_off_LostFocus(e);
            });
        }
    }
    if (auto* delay = panel_control<QLineEdit>("txt_idd", bank)) {
        platform::KeyBridge::attach(delay)->KeyPress = [](int& key) {
            if (textmodule::filter_digit_key(key) == KeyVerdict::Swallow) key = 0;
        };
        connect(delay, &QLineEdit::editingFinished, this, [this, bank, live] {
            if (*live) txt_idd_LostFocus(bank);
        });
    }
    if (auto* on = panel_control<QPushButton>("cmd_sb_on", bank))
        connect(on, &QPushButton::clicked, this, [this, bank] { sub_banks_all(bank, true); });
    if (auto* off = panel_control<QPushButton>("cmd_sb_off", bank))
        connect(off, &QPushButton::clicked, this, [this, bank] { sub_banks_all(bank, false); });
    if (auto* tables = panel_control<QPushButton>("cmd_custtab", bank))
        connect(tables, &QPushButton::clicked, this, [this, bank] { cmd_custtab_Click(bank); });
    if (auto* close = panel_control<QPushButton>("cmd_closetr", bank))
        connect(close, &QPushButton::clicked, this, [this, bank] { cmd_closetr_Click(bank); });
    // Each opt_splint option passes its element, bank x 10 + k, to opt_splint_Click.
    for (int k = 0; k < 3; ++k)
        if (auto* option = panel_control<QRadioButton>("opt_splint", bank * 10 + k))
            connect(option, &QRadioButton::clicked, this,
                    [this, bank, k] { opt_splint_Click(bank * 10 + k); });
}

void frm_editor::txt_idd_LostFocus(int index) {
    // index is the bank. The delay is clamped to 0..10000 and written back only when the clamped
    // text differs from the box.
    auto* box = panel_control<QLineEdit>("txt_idd", index);
    if (!box) return;
    QString text = box->text();
    const QString clamped = algmeen::clamp_number_text(text, 0, 10000, 0);
    if (clamped != box->text()) box->setText(clamped);
}

void frm_editor::txt_off_LostFocus(int index) {
    // index is the element bank x 10 + k. A lone "0" is left as typed; any other offset is clamped
    // to 380..756 and written back only if it changed.
    auto* box = panel_control<QLineEdit>("txt_off", index);
    if (!box || box->text() == QLatin1String("0")) return;
    QString text = box->text();
    const QString clamped = algmeen::clamp_number_text(text, 380, 756, 380);
    if (clamped != box->text()) box->setText(clamped);
}

void frm_editor::sub_banks_all(int bank, bool on) {
    // setChecked does not emit clicked, so the modified mark that the boxes' own handlers would
    // set is set here, and only when a box actually changes.
    for (int k = 0; k < 5; ++k) {
        auto* box = panel_control<QCheckBox>("chk_sb", bank * 10 + k);
        if (!box || box->isChecked() == on) continue;
        box->setChecked(on);
        g_doc_modified = 1;
    }
}

void frm_editor::cmd_custtab_Click(int index) {
    // The multi-table editor is no part of this program; the question that
    // follows it stays.
    if (g_model_code != 300) return;
    // Only for model 300, and only when Custom/Rebanded is not already chosen. A Yes checks it and
    // marks the data modified, which setChecked alone would not do.
    auto* custom = panel_control<QRadioButton>("opt_splint", index * 10 + 2);
    if (!custom || custom->isChecked()) return;
    if (platform::msgbox(QStringLiteral("Set System Type to custom?"),
                         platform::kMsgYesNo | platform::kMsgQuestion) == platform::kAnswerYes) {
        custom->setChecked(true);
        g_doc_modified = 1;
    }
}

void frm_editor::cmd_closetr_Click(int) {
    // Runs the view-tab menu handler with index 0, for any bank.
    mnu_vw_tab_Click(0);
}

void frm_editor::opt_splint_Click(int) {}

// --- the trunk tables into the panels ------------------------------------------------------

void frm_editor::apply_trunks() {
    if (!g_has_trunking) return;
    // Fills banks 0 to g_bank_grid_bound, kept below kTrunkTableBanks, and shows progress in the
    // status bar. field(f) reads column f of the bank's settings: 0-4 check boxes, 5 the 800 MHz
    // type, 6 the EDACS format, 7 the ID delay, 8 enabled, 9 the fleet map, 10 the sub banks, 11
    // and 12 the 3600 and 9600 band plans.
    for (int i = 0; i <= g_bank_grid_bound && i < kTrunkTableBanks; ++i) {
        if (StatusBar1)
            StatusBar1->Panels(1).setText(QStringLiteral("Apply Trunk: ") + QString::number(i));
        const auto field = [i](int f) { return g_bank_trunk_settings[f][i]; };
        // A stored value outside a control's list leaves that control as it
        // was; the rest of the bank is applied.
        if (QComboBox* type = cmb_type[i])
            if (auto index = trunk_fields::list_index(g_bank_trunk_type[i], type->count()))
                type->setCurrentIndex(*index);
        const char* const boxes[5] = {"chk_cc", "chk_stat", "chk_eot", "chk_ids", "chk_closed"};
        // Only the exact text "1" checks a box; anything else, empty included, unchecks it.
        for (int f = 0; f < 5; ++f)
            set_checked(panel_control<QCheckBox>(boxes[f], i), field(f) == QLatin1String("1"));
        // option_index maps the stored text to one of the group's 3 or 4 options, which is added
        // to the bank's element base i x 10.
        set_checked(panel_control<QRadioButton>("opt_splint",
                                                i * 10 + trunk_fields::option_index(field(5), 3)),
                    true);
        set_checked(panel_control<QRadioButton>("opt_3600",
                                                i * 10 + trunk_fields::option_index(field(11), 4)),
                    true);
        set_checked(panel_control<QRadioButton>("opt_9600",
                                                i * 10 + trunk_fields::option_index(field(12), 3)),
                    true);
        if (auto* afs = panel_control<QComboBox>("cm_afs", i))
            if (auto index = trunk_fields::list_index(field(6), afs->count()))
                afs->setCurrentIndex(*index);
        set_checked(panel_control<QCheckBox>("chk_enabled", i), field(8) == QLatin1String("1"));
        if (auto* delay = panel_control<QLineEdit>("txt_idd", i))
            delay->setText(platform::num_text(platform::val(field(7))));
        // When fleet_map yields no value the blocks are untouched, and a block with no value keeps
        // its combo's selection; sub_banks works the same way for the five boxes.
        if (const auto blocks = trunk_fields::fleet_map(field(9)))
            for (int k = 0; k < 8; ++k)
                if ((*blocks)[k])
                    select(
                        panel_control<QComboBox>(("cm_b" + QByteArray::number(k)).constData(), i),
                        *(*blocks)[k]);
        if (const auto on = trunk_fields::sub_banks(field(10)))
            for (int k = 0; k < 5; ++k)
                set_checked(panel_control<QCheckBox>("chk_sb", i * 10 + k), (*on)[k]);
        // Band-plan rows come from g_trunk_bandplan[1], [2] and [3] (frequency, offset, step
        // text). A row with no frequency is skipped whole, and a step text not in the list leaves
        // the combo as it was.
        for (int k = 0; k < 3; ++k) {
            const QString freq = g_trunk_bandplan[1][k][i];
            if (freq.isEmpty()) continue;
            if (auto* box = panel_control<QLineEdit>("txt_fr", i * 10 + k)) box->setText(freq);
            if (auto* box = panel_control<QLineEdit>("txt_off", i * 10 + k))
                box->setText(g_trunk_bandplan[2][k][i]);
            if (auto* step = panel_control<QComboBox>("cm_step", i * 10 + k))
                select(step, step->findText(g_trunk_bandplan[3][k][i]));
        }
    }
}

// --- New: every bank's panel to its defaults ------------------------------------------------

void frm_editor::reset_trunk_panels() {
    if (!g_has_trunking) return;
    const int model = g_model_code;
    // Defaults for every bank up to g_bank_grid_bound, matching the table's starting values: type
    // 0, every block 0, a 2000 delay, all sub banks on, and row 0 at 406.000 with offset 380. None
    // of these calls emits the user-only signals, so nothing is marked modified.
    for (int i = 0; i <= g_bank_grid_bound; ++i) {
        select(cmb_type[i], 0);
        for (int k = 0; k < 8; ++k)
            select(panel_control<QComboBox>(("cm_b" + QByteArray::number(k)).constData(), i), 0);
        for (const char* box : {"chk_closed", "chk_stat", "chk_eot", "chk_ids"})
            set_checked(panel_control<QCheckBox>(box, i), false);
        for (const char* box : {"chk_enabled", "chk_cc"})
            set_checked(panel_control<QCheckBox>(box, i), true);
        for (const char* group : {"opt_splint", "opt_3600", "opt_9600"})
            set_checked(panel_control<QRadioButton>(group, i * 10), true);
        if (auto* delay = panel_control<QLineEdit>("txt_idd", i))
            delay->setText(QStringLiteral("2000"));
        for (int k = 0; k < 5; ++k)
            set_checked(panel_control<QCheckBox>("chk_sb", i * 10 + k), true);
        for (int k = 0; k < 3; ++k) {
            const int e = i * 10 + k;
            if (auto* freq = panel_control<QLineEdit>("txt_fr", e))
                freq->setText(k == 0 ? QStringLiteral("406.000") : QString());
            if (auto* offset = panel_control<QLineEdit>("txt_off", e))
                offset->setText(k == 0 ? QStringLiteral("380") : QString());
            if (auto* step = panel_control<QComboBox>("cm_step", e))
                step->setCurrentIndex(k == 0 ? (model == 160 ? 2 : 7) : -1);
        }
        // EDACS format index 0 on model 96, 1 otherwise.
        select(panel_control<QComboBox>("cm_afs", i), model == 96 ? 0 : 1);
    }
}
