// The control panel's controls and menus, as designed: the display, the
// meters, the button families, the scan buttons, the slider and band panels,
// the quick-VFO rows, the link controls and, right of the normal width, the
// Tetra area.

#include "panel/frm_vfo_dv1.h"

#include "directory/frm_rr_search.h"
#include "panel/level_meters.h"
#include "platform/colors.h"
#include "platform/timer.h"
#include "platform/twips.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QResizeEvent>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

using platform::twips_to_px;

namespace {

// The panel's design sizes are in twips; every use goes through twips_to_px. The normal view is
// this wide, and the full face with the Tetra area is kTetraWidthTwips wide.
constexpr int kNormalWidthTwips = 13950;
constexpr int kTetraWidthTwips = 16530;
constexpr int kHeightTwips = 11100;

// The sheet is set on the face, so it cascades to every widget built below. Labels are styled
// through their "role" property. The "caption" role has no rule of its own, so caption labels keep
// the plain QLabel colour.
const char* const kPanelStyle =
    "QWidget#panel_face { background: #202428; }"
    "QLabel { color: #d8e4ff; }"
    "QLabel[role=\"value\"] { color: #7fffd4; font-weight: bold; }"
    "QLabel[role=\"digit\"] { color: #7fffd4; font: bold 22pt 'DejaVu Sans Mono'; }"
    "QLabel[role=\"arrow\"] { color: #8090a0; font: 8pt; }"
    "QFrame[role=\"group\"] { border: 1px solid #445; border-radius: 3px; }"
    "QCheckBox { color: #d8e4ff; }";

// A bordered container. The "group" role picks up the frame rule in kPanelStyle.
QFrame* group(QWidget* parent, const QString& name) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setProperty("role", QStringLiteral("group"));
    return frame;
}

// Role defaults to "value", so a label without a role gets the bold value colour. Pass "caption",
// "digit" or "arrow" to change that.
QLabel* label(QWidget* parent, const QString& name, const QString& caption = QString(),
              const char* role = "value") {
    auto* l = new QLabel(caption, parent);
    l->setObjectName(name);
    l->setProperty("role", QString::fromLatin1(role));
    return l;
}

// A width of 0 leaves the box's width to its layout; any other value fixes it in pixels.
QLineEdit* text_box(QWidget* parent, const QString& name, int width_px = 0) {
    auto* t = new QLineEdit(parent);
    t->setObjectName(name);
    if (width_px) t->setFixedWidth(width_px);
    return t;
}

// Same width rule as text_box: 0 leaves the width to the layout.
QComboBox* combo(QWidget* parent, const QString& name, int width_px = 0) {
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    if (width_px) c->setFixedWidth(width_px);
    return c;
}

// Holds the panel's face at its full width (the Tetra area included),
// whatever the window's width: the normal view shows its left part and the
// Tetra area lies beyond the window's right edge, instead of a layout
// squeezing the two areas over each other.
class FaceHolder : public QWidget {
public:
    // face_width is in pixels, already converted from twips by the caller.
    FaceHolder(QWidget* parent, int face_width) : QWidget(parent), face_width_(face_width) {}
    // Places the face at once, so it has a geometry even before the holder gets its first resize
    // event.
    void hold(QWidget* face) {
        face_ = face;
        place();
    }

protected:
    void resizeEvent(QResizeEvent* e) override {
        QWidget::resizeEvent(e);
        place();
    }

private:
    void place() {
        // The face is never narrower than face_width_. Example: a window narrower than the face
        // leaves the face at face_width_ and clips its right part. A wider window stretches the
        // face to the window's width.
        if (face_) face_->setGeometry(0, 0, std::max(width(), face_width_), height());
    }
    QWidget* face_ = nullptr;
    int face_width_;
};

// An index below 0 gives a plain object name such as "Command1". Otherwise the name is
// "array(index)", e.g. "scan_click(3)".
SonicClick* button(QWidget* parent, const QString& array, int index, const QString& caption) {
    auto* b = new SonicClick(caption, parent);
    b->setObjectName(index < 0 ? array : QStringLiteral("%1(%2)").arg(array).arg(index));
    b->setIndex(index);
    b->setBackColor(platform::rgb(40, 48, 60));
    b->setCaptionColor(platform::kWhite);
    b->setMinimumHeight(20);
    QFont f = b->font();
    f.setPointSizeF(7.5);
    b->setFont(f);
    // With no focus policy, clicking a panel button leaves keyboard focus where it was, for
    // example in a text box.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// The range is 0..max inclusive, and the page step is fixed at 5.
QScrollBar* slider(QWidget* parent, const QString& name, int max) {
    auto* s = new QScrollBar(Qt::Horizontal, parent);
    s->setObjectName(name);
    s->setRange(0, max);
    s->setPageStep(5);
    return s;
}

} // namespace

void frm_vfo_dv1::build_controls() {
    setWindowTitle(QStringLiteral("Velk DV PRO VC panel"));
    // The holder gets the full Tetra width as its face width. The window can then shrink to the
    // normal width without the layout squeezing the Tetra area.
    auto* holder = new FaceHolder(this, twips_to_px(kTetraWidthTwips));
    holder->setObjectName(QStringLiteral("panel_holder"));
    setCentralWidget(holder);
    auto* face = new QWidget(holder);
    face->setObjectName(QStringLiteral("panel_face"));
    face->setAttribute(Qt::WA_StyledBackground);
    face->setStyleSheet(QString::fromLatin1(kPanelStyle));
    // hold() must come after the face exists and before the resize below. From then on resizeEvent
    // keeps the face placed.
    holder->hold(face);
    // The window starts at the normal width, which matches mnu_normal being checked in
    // build_menus.
    resize(twips_to_px(kNormalWidthTwips), twips_to_px(kHeightTwips));

    auto* outer = new QHBoxLayout(face);
    outer->setContentsMargins(4, 4, 4, 4);
    outer->setSpacing(4);
    auto* main_area = new QWidget(face);
    main_area->setObjectName(QStringLiteral("main_area"));
    // The 8 pixels taken off are the outer layout's 4-pixel left and right margins. With them, the
    // main area plus margins fill about the normal width.
    main_area->setFixedWidth(twips_to_px(kNormalWidthTwips) - 8);
    outer->addWidget(main_area);
    auto* tetra_area = group(face, QStringLiteral("tetra_area"));
    // The 4 pixels taken off are the outer layout's spacing between the two areas. This way the
    // Tetra area fits in the strip between the normal and the Tetra width.
    tetra_area->setFixedWidth(twips_to_px(kTetraWidthTwips - kNormalWidthTwips) - 4);
    outer->addWidget(tetra_area);
    // Any width beyond the two fixed areas goes to this stretch, so neither area grows.
    outer->addStretch();
    auto* grid = new QGridLayout(main_area);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(4);

    // --- the display ------------------------------------------------------------
    QFrame* shown = group(main_area, QStringLiteral("display"));
    auto* sg = new QGridLayout(shown);
    sg->setSpacing(2);
    lbl_stat = label(shown, QStringLiteral("lbl_stat"));
    lbl_bank = label(shown, QStringLiteral("lbl_bank"));
    lbl_chan = label(shown, QStringLiteral("lbl_chan"));
    lbl_mode = label(shown, QStringLiteral("lbl_mode"));
    lbl_dmode = label(shown, QStringLiteral("lbl_dmode"));
    LBL_BUSY = label(shown, QStringLiteral("LBL_BUSY"), QStringLiteral("BUSY"));
    // The label's own sheet takes precedence over the value colour from the panel sheet.
    LBL_BUSY->setStyleSheet(QStringLiteral("color: #ff6060; font-weight: bold;"));
    LBL_BUSY->hide();
    lbl_prio = label(shown, QStringLiteral("lbl_prio"), QStringLiteral("PRIO"));
    lbl_prio->hide();
    auto* top_row = new QHBoxLayout;
    for (QLabel* l : {lbl_stat, lbl_bank, lbl_chan, lbl_mode, lbl_dmode, LBL_BUSY, lbl_prio})
        top_row->addWidget(l);
    top_row->addStretch();
    // The status row spans both columns of the display grid. The digits go below it in column 0
    // and the details in column 1.
    sg->addLayout(top_row, 0, 0, 1, 2);

    lbl_freq = label(shown, QStringLiteral("lbl_freq"));
    lbl_freq->hide();
    auto* digits = new QGridLayout;
    digits->setSpacing(0);
    // Digits are built from the highest index down, and column = 9 - i. So lblf(9) sits leftmost
    // in column 0 and lblf(0) rightmost in column 9.
    for (int i = 9; i >= 0; --i) {
        const int column = 9 - i;
        auto* digit = label(shown, QStringLiteral("lblf(%1)").arg(i), QStringLiteral(" "), "digit");
        digit->setAlignment(Qt::AlignCenter);
        digit->setFixedWidth(24);
        // Events on each digit pass through this window's event filter before reaching the label.
        digit->installEventFilter(this);
        lblf.set(i, digit);
        digits->addWidget(digit, 1, column);
        // Arrows over and under every digit; lblf(5) is the point, so the
        // arrow index follows the digit's weight (Label6(8) over the
        // thousands digit lblf(9)).
        if (i == 5) continue;
        // Skipping the point closes the gap in the arrow indices. Example: i = 6 gives weight 5
        // and i = 4 gives weight 4, so the nine arrow pairs use indices 0..8.
        const int weight = i < 5 ? i : i - 1;
        auto* up = label(shown, QStringLiteral("Label6(%1)").arg(weight), QStringLiteral("\u25b2"),
                         "arrow");
        auto* down = label(shown, QStringLiteral("Label7(%1)").arg(weight),
                           QStringLiteral("\u25bc"), "arrow");
        for (QLabel* a : {up, down}) {
            a->setAlignment(Qt::AlignCenter);
            a->installEventFilter(this);
        }
        Label6.set(weight, up);
        Label7.set(weight, down);
        // Row 0 holds the up arrows, row 1 the digits and row 2 the down arrows, all sharing the
        // digit's column.
        digits->addWidget(up, 0, column);
        digits->addWidget(down, 2, column);
    }
    sg->addLayout(digits, 1, 0);

    auto* details = new QGridLayout;
    details->setSpacing(2);
    lbl_tag = label(shown, QStringLiteral("lbl_tag"));
    lbl_step = label(shown, QStringLiteral("lbl_step"));
    lbl_step->installEventFilter(this);
    // Label3 is filled sparsely in this file: index 3 here, and 9 and 8 in the slider panel.
    Label3.set(3, label(shown, QStringLiteral("Label3(3)"), QStringLiteral("Step:"), "caption"));
    Label3[3]->installEventFilter(this);
    lbl_if = label(shown, QStringLiteral("lbl_if"));
    lbl_sq = label(shown, QStringLiteral("lbl_sq"));
    lbl_vq = label(shown, QStringLiteral("lbl_vq"));
    lbl_agc = label(shown, QStringLiteral("lbl_agc"));
    lbl_ntc = label(shown, QStringLiteral("lbl_ntc"));
    lbl_nr = label(shown, QStringLiteral("lbl_nr"));
    lbl_ctc.set(0, label(shown, QStringLiteral("lbl_ctc(0)")));
    lbl_ctc.set(1, label(shown, QStringLiteral("lbl_ctc(1)")));
    lbl_ctcdecoded = label(shown, QStringLiteral("lbl_ctcdecoded"));
    lbl_dcsdecoded = label(shown, QStringLiteral("lbl_dcsdecoded"));
    lbl_dcolor = label(shown, QStringLiteral("lbl_dcolor"));
    lbl_dmrcc = label(shown, QStringLiteral("lbl_dmrcc"));
    LBL_SLOT = label(shown, QStringLiteral("LBL_SLOT"));
    lbl_tetra = label(shown, QStringLiteral("lbl_tetra"));
    Label1.set(1, label(shown, QStringLiteral("Label1(1)"), QStringLiteral("Mode/IF:"), "caption"));
    Text6 = text_box(shown, QStringLiteral("Text6(0)"), 40);
    Text6->setReadOnly(true);
    QWidget* detail_widgets[] = {Label3[3],  lbl_step,   lbl_tag,        Label1[1],      lbl_if,
                                 lbl_sq,     lbl_vq,     lbl_agc,        lbl_ntc,        lbl_nr,
                                 lbl_ctc[0], lbl_ctc[1], lbl_ctcdecoded, lbl_dcsdecoded, lbl_dcolor,
                                 lbl_dmrcc,  LBL_SLOT,   lbl_tetra,      Text6};
    int n = 0;
    // Five widgets to a row, in the order of detail_widgets. Example: Text6 is the 19th item, n =
    // 18, so it lands at row 3, column 3.
    for (QWidget* w : detail_widgets) {
        w->installEventFilter(this);
        details->addWidget(w, n / 5, n % 5);
        ++n;
    }
    sg->addLayout(details, 1, 1);
    grid->addWidget(shown, 0, 0);

    // --- the meters and the knob ------------------------------------------------------
    QFrame* meters = group(main_area, QStringLiteral("meters"));
    auto* mg = new QGridLayout(meters);
    mg->setSpacing(2);
    smeter = new NeedleMeter(meters);
    smeter->setObjectName(QStringLiteral("Picture9(7)"));
    mg->addWidget(smeter, 0, 0, 1, 2);
    auto* signal_box = new QWidget(meters);
    signal_box->setObjectName(QStringLiteral("Picture7(2)"));
    Picture7.set(2, signal_box);
    Line5 = new LevelBar(126, signal_box);
    Line5->setObjectName(QStringLiteral("Line5"));
    // The box is sized exactly to the bar it holds, so the grid cell it takes is only as large as
    // the bar.
    signal_box->setFixedSize(Line5->size());
    mg->addWidget(signal_box, 1, 0, 1, 2);
    Image2 = new QLabel(meters);
    Image2->setObjectName(QStringLiteral("Image2"));
    // The knob's size is set in twips like the panel.
    Image2->setFixedSize(twips_to_px(1500), twips_to_px(1500));
    Image2->setStyleSheet(
        QStringLiteral("background: qradialgradient(cx:0.5, cy:0.5, radius:0.5, fx:0.4, fy:0.4,"
                       " stop:0 #9aa4b0, stop:0.9 #3a4048, stop:1 transparent);"));
    Image2->installEventFilter(this);
    // Image3 is a child of the knob, so its move() position is relative to the knob's top-left
    // corner.
    Image3 = new QLabel(Image2);
    Image3->setObjectName(QStringLiteral("Image3"));
    Image3->setFixedSize(6, 6);
    Image3->setStyleSheet(QStringLiteral("background: #ffd040; border-radius: 3px;"));
    Image3->move(30, 4);
    mg->addWidget(Image2, 0, 2, 2, 1);
    // At least the design's width; more when the meter and the knob need it,
    // so that the signal bar never lies under the knob.
    meters->setMinimumWidth(twips_to_px(5100));
    grid->addWidget(meters, 0, 1);

    // --- the button families ------------------------------------------------------------
    QFrame* buttons = group(main_area, QStringLiteral("buttons"));
    auto* bg = new QGridLayout(buttons);
    bg->setSpacing(2);
    // Ties a button family's enum value to its object-name prefix, its row title and one caption
    // per button. The number of captions decides how many buttons the family gets.
    struct Family {
        PanelButtons family;
        const char* name;
        const char* title;
        QStringList captions;
    };
    const Family list[] = {
        {PanelButtons::md_click,
         "md_click",
         "Mode",
         {"Auto", "FM", "AM", "SAH", "SAL", "USB", "LSB", "CW", "DSTR", "YAES", "DMR", "D-CR",
          "dPMR", "P-25", "ALIN", "DM", "TC"}},
        {PanelButtons::if_clcik, "if_clcik", "IF", {"", "", "", "", ""}},
        {PanelButtons::att_click, "att_click", "ATT", {"RF Amp", "Off", "-10dB"}},
        {PanelButtons::agc_click, "agc_click", "AGC", {"Fast", "Mid", "Slow", "RFgain"}},
        {PanelButtons::notch_click, "notch_click", "Notch", {"Off", "Slow", "Mid", "Fast"}},
        {PanelButtons::nr_click, "nr_click", "NR", {"Off", "Slow", "Mid", "Fast"}},
        {PanelButtons::sq_click, "sq_click", "SQ", {"Auto", "NSQ", "LSQ"}},
        {PanelButtons::vsq_click, "vsq_click", "VSQ", {"VSQ"}},
        {PanelButtons::csq_click, "csq_click", "Tone", {"Off", "CTCSS", "DCS", "SCR"}},
        {PanelButtons::dsl_click, "dsl_click", "Slot", {"1+2", "2+1", "1", "2"}},
        {PanelButtons::dc_click, "dc_click", "DMR", {"DColor"}},
        {PanelButtons::tet_click, "tet_click", "Tetra", {"Auto", "1", "2", "3", "4"}},
    };
    // The mode buttons take a row of their own; the other families stand
    // three to a row.
    int slot = 0;
    for (const Family& f : list) {
        auto* strip = new QWidget(buttons);
        auto* h = new QHBoxLayout(strip);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(1);
        auto* title = label(strip, QStringLiteral("%1_title").arg(QLatin1String(f.name)),
                            QLatin1String(f.title), "caption");
        // Wide enough for "Notch" in the panel's font.
        title->setFixedWidth(std::max(34, title->sizeHint().width()));
        h->addWidget(title);
        // The per-family button container is indexed by the enum's integer value.
        auto& arr = families[static_cast<int>(f.family)];
        for (int i = 0; i < f.captions.size(); ++i) {
            SonicClick* b = button(strip, QLatin1String(f.name), i, f.captions[i]);
            // Mode buttons are 48 pixels wide; buttons of every other family are 44.
            b->setFixedWidth(f.family == PanelButtons::md_click ? 48 : 44);
            arr.set(i, b);
            h->addWidget(b);
            const PanelButtons fam = f.family;
            // fam and i are copied into the lambda, so each button reports its own family and
            // index to button_click.
            b->Click = [this, fam, i] { button_click(fam, i); };
        }
        h->addStretch();
        if (f.family == PanelButtons::md_click) {
            bg->addWidget(strip, 0, 0, 1, 3);
        } else {
            // Example: the sixth non-mode family (sq_click, slot 5) goes to row 1 + 5/3 = 2,
            // column 5 % 3 = 2.
            bg->addWidget(strip, 1 + slot / 3, slot % 3);
            ++slot;
        }
    }
    grid->addWidget(buttons, 1, 0, 1, 2);

    // --- the scan and state buttons -------------------------------------------------------
    QFrame* scan = group(main_area, QStringLiteral("scan"));
    auto* scg = new QGridLayout(scan);
    scg->setSpacing(2);
    const char* scan_captions[] = {"M SCAN",  "SRCH",     "VFO A",    "M READ", "PRIO", "VFO B",
                                   "VFO Z",   "V SRC",    "t",        "u",      "Pass", "MONI",
                                   "Src Ext", "RR src",   "Recorder", "Replay", "FFT",  "Spectrum",
                                   "SRC >>",  "Show Log", "<>",       "HOLD",   "Mute", "PASS",
                                   "<>",      "<>",       "<>"};
    // Indices 0..26 match the 27 entries of scan_captions one to one.
    for (int i = 0; i <= 26; ++i) {
        SonicClick* b =
            button(scan, QStringLiteral("scan_click"), i, QLatin1String(scan_captions[i]));
        scan_click.set(i, b);
        b->Click = [this, i] { scan_click_Click(i); };
        // Releasing the mouse on any scan button stops Timer6 and Timer7. Those timers are created
        // at the end of build_controls, so this handler relies on build_controls having finished
        // before any mouse-up.
        b->MouseUp = [this](int, int, int, int) {
            Timer6->setEnabled(false);
            Timer7->setEnabled(false);
        };
    }
    // The up and down arrows are symbol-font glyphs on the receiver's panel.
    scan_click[8]->setText(QStringLiteral("\u25b2"));
    scan_click[9]->setText(QStringLiteral("\u25bc"));
    // The glyph replaces the shown text, while the "caption" property keeps the original "t" and
    // "u" for code that reads it.
    scan_click[8]->setProperty("caption", QStringLiteral("t"));
    scan_click[9]->setProperty("caption", QStringLiteral("u"));
    // The hidden buttons still get their places in scan_order below, so the grid keeps its cells
    // for them.
    scan_click[16]->hide();
    scan_click[17]->hide();
    scan_click[21]->hide();
    Combo1 = combo(scan, QStringLiteral("Combo1"), 50);
    Combo2.set(0, combo(scan, QStringLiteral("Combo2(0)"), 50));
    Text4 = text_box(scan, QStringLiteral("Text4"), 90);
    Text4->setPlaceholderText(QStringLiteral("VFO z"));
    Text4->installEventFilter(this);
    Combo6 = combo(scan, QStringLiteral("Combo6"), 70);
    Command3.set(0, button(scan, QStringLiteral("Command3"), 0, QStringLiteral("up")));
    Command3.set(1, button(scan, QStringLiteral("Command3"), 1, QStringLiteral("dwn")));
    Command3[0]->Click = [this] { Command3_Click(0); };
    Command3[1]->Click = [this] { Command3_Click(1); };
    Label2 = label(scan, QStringLiteral("Label2"));
    Label4 = label(scan, QStringLiteral("Label4"));
    QWidget* scan_order[] = {
        scan_click[0],  Combo1,         scan_click[3],  scan_click[1],  Combo2[0],
        scan_click[23], scan_click[2],  scan_click[5],  scan_click[6],  scan_click[7],
        scan_click[4],  scan_click[10], scan_click[11], scan_click[21], scan_click[22],
        scan_click[8],  scan_click[9],  Text4,          scan_click[20], Combo6,
        Command3[0],    Command3[1],    scan_click[12], scan_click[18], scan_click[13],
        scan_click[19], scan_click[14], scan_click[15], scan_click[16], scan_click[17],
        scan_click[24], scan_click[25], scan_click[26], Label2,         Label4};
    n = 0;
    // Five widgets to a row, in the order of scan_order rather than by index. Its 35 entries fill
    // rows 0..6; Label4, at n = 34, ends at row 6, column 4.
    for (QWidget* w : scan_order) {
        scg->addWidget(w, n / 5, n % 5);
        ++n;
    }
    // The "<>" of the Tetra boxes live in the Tetra area (placed below).
    grid->addWidget(scan, 2, 0);

    // --- the slider panel and the band panel over it ------------------------------------
    auto* panels = new QWidget(main_area);
    auto* stack = new QGridLayout(panels);
    stack->setContentsMargins(0, 0, 0, 0);
    QFrame* sliders = group(panels, QStringLiteral("Picture9(1)"));
    Picture9.set(1, sliders);
    auto* slg = new QGridLayout(sliders);
    slg->setSpacing(2);
    Label1.set(8, label(sliders, QStringLiteral("Label1(8)"), QStringLiteral("VOL:"), "caption"));
    Label1.set(0, label(sliders, QStringLiteral("Label1(0)"), QStringLiteral("SQL:"), "caption"));
    Label1.set(2, label(sliders, QStringLiteral("Label1(2)"), QStringLiteral("RFG:"), "caption"));
    Label1[2]->hide();
    Label1[8]->installEventFilter(this);
    Label1[0]->installEventFilter(this);
    // VOL runs 0..69 and SQL runs 0..99.
    HScroll1 = slider(sliders, QStringLiteral("HScroll1"), 69);
    HScroll2 = slider(sliders, QStringLiteral("HScroll2"), 99);
    Label3.set(9, label(sliders, QStringLiteral("Label3(9)"), QStringLiteral("0")));
    Label3.set(8, label(sliders, QStringLiteral("Label3(8)"), QStringLiteral("0")));
    for (int i : {0, 1}) {
        auto* box = new QWidget(sliders);
        box->setObjectName(QStringLiteral("Picture7(%1)").arg(i));
        box->installEventFilter(this);
        box->setMouseTracking(false);
        Picture7.set(i, box);
    }
    Line3 = new LevelBar(100, Picture7[0]);
    Line3->setObjectName(QStringLiteral("Line3"));
    // Clicks pass through Line3 to Picture7[0], whose events go through this window's event
    // filter.
    Line3->setAttribute(Qt::WA_TransparentForMouseEvents);
    Line4 = new LevelBar(100, Picture7[1]);
    Line4->setObjectName(QStringLiteral("Line4"));
    // Each box is sized to the bar it holds, like the signal box in the meters.
    Picture7[0]->setFixedSize(Line3->size());
    Picture7[1]->setFixedSize(Line4->size());
    Combo4 = combo(sliders, QStringLiteral("Combo4"), 80);
    Combo5 = combo(sliders, QStringLiteral("Combo5"), 70);
    Combo9 = combo(sliders, QStringLiteral("Combo9"), 60);
    slg->addWidget(Label1[8], 0, 0);
    slg->addWidget(HScroll1, 0, 1);
    slg->addWidget(Label3[9], 0, 2);
    slg->addWidget(Picture7[0], 0, 3);
    slg->addWidget(Label1[0], 1, 0);
    slg->addWidget(HScroll2, 1, 1);
    slg->addWidget(Label3[8], 1, 2);
    slg->addWidget(Picture7[1], 1, 3);
    auto* tones = new QHBoxLayout;
    tones->addWidget(Combo4);
    tones->addWidget(Combo5);
    tones->addWidget(Combo9);
    tones->addStretch();
    slg->addLayout(tones, 2, 0, 1, 4);
    QFrame* bands = group(panels, QStringLiteral("Picture9(8)"));
    Picture9.set(8, bands);
    auto* bandg = new QGridLayout(bands);
    List3 = new QListWidget(bands);
    List3->setObjectName(QStringLiteral("List3"));
    band_click.set(0, button(bands, QStringLiteral("band_click"), 0, QStringLiteral(">>")));
    band_click.set(1, button(bands, QStringLiteral("band_click"), 1, QStringLiteral("<<")));
    band_click[0]->Click = [this] { band_click_Click(0); };
    band_click[1]->Click = [this] { band_click_Click(1); };
    bandg->addWidget(List3, 0, 0, 2, 1);
    bandg->addWidget(band_click[1], 0, 1);
    bandg->addWidget(band_click[0], 1, 1);
    // The slider and band panels share cell (0,0), so one lies over the other. The band panel,
    // created later, is drawn on top while both are shown.
    stack->addWidget(sliders, 0, 0);
    stack->addWidget(bands, 0, 0);
    for (QFrame* p : {sliders, bands})
        p->installEventFilter(this);
    grid->addWidget(panels, 2, 1);

    // --- quick-VFO rows ("DecaVFO-Z") --------------------------------------------------------
    QFrame* rows = group(main_area, QStringLiteral("decavfo"));
    auto* rg = new QGridLayout(rows);
    rg->setSpacing(1);
    rg->addWidget(
        label(rows, QStringLiteral("decavfo_title"), QStringLiteral("DecaVFO-Z"), "caption"), 0, 0,
        1, 5);
    // Ten rows follow the title row, so row i of the controls goes to grid row i + 1.
    for (int i = 0; i < 10; ++i) {
        Text7.set(i, text_box(rows, QStringLiteral("Text7(%1)").arg(i), 90));
        Text7[i]->setStyleSheet(QStringLiteral("background: black; color: #7fffd4;"));
        Text7[i]->installEventFilter(this);
        Combo7.set(i, combo(rows, QStringLiteral("Combo7(%1)").arg(i), 96));
        Combo8.set(i, combo(rows, QStringLiteral("Combo8(%1)").arg(i), 60));
        Combo10.set(i, combo(rows, QStringLiteral("Combo10(%1)").arg(i), 70));
        HScroll3.set(i, slider(rows, QStringLiteral("HScroll3(%1)").arg(i), 99));
        HScroll3[i]->setFixedWidth(160);
        rg->addWidget(Text7[i], i + 1, 0);
        rg->addWidget(Combo7[i], i + 1, 1);
        rg->addWidget(Combo8[i], i + 1, 2);
        rg->addWidget(Combo10[i], i + 1, 3);
        rg->addWidget(HScroll3[i], i + 1, 4);
    }
    grid->addWidget(rows, 3, 0);

    // --- the link ----------------------------------------------------------------------------
    QFrame* link = group(main_area, QStringLiteral("link"));
    auto* lg = new QGridLayout(link);
    lg->setSpacing(2);
    Combo3 = combo(link, QStringLiteral("Combo3"), 100);
    Command1 = button(link, QStringLiteral("Command1"), -1, QStringLiteral("Start"));
    // Start begins disabled.
    Command1->setEnabled(false);
    Command1->Click = [this] { Command1_Click(); };
    Text1 = text_box(link, QStringLiteral("Text1"), 30);
    Text1->setReadOnly(true);
    Check1 = new QCheckBox(QStringLiteral("MouseTune"), link);
    Check1->setObjectName(QStringLiteral("Check1"));
    // MouseTune begins checked.
    Check1->setChecked(true);
    List1 = new QListWidget(link);
    List1->setObjectName(QStringLiteral("List1"));
    List2 = new QListWidget(link);
    List2->setObjectName(QStringLiteral("List2"));
    List2->hide();
    Command2 = button(link, QStringLiteral("Command2"), -1, QStringLiteral("Test"));
    Command2->hide();
    lg->addWidget(Combo3, 0, 0);
    lg->addWidget(Command1, 0, 1);
    lg->addWidget(Text1, 0, 2);
    lg->addWidget(Check1, 0, 3);
    lg->addWidget(List1, 1, 0, 1, 4);
    grid->addWidget(link, 3, 1);

    // --- the debug frame -----------------------------------------------------------------------
    Frame2 = group(main_area, QStringLiteral("Frame2"));
    auto* fg = new QGridLayout(Frame2);
    fg->setSpacing(1);
    fg->addWidget(
        label(Frame2, QStringLiteral("Frame2_title"), QStringLiteral("Data Frame:"), "caption"), 0,
        0);
    Text2 = text_box(Frame2, QStringLiteral("Text2"));
    Text3 = text_box(Frame2, QStringLiteral("Text3"));
    fg->addWidget(Text2, 0, 1, 1, 3);
    fg->addWidget(Text3, 0, 4, 1, 3);
    // 31 boxes, Text5(0)..Text5(30), seven to a row from row 1. Example: Text5(30) goes to row 1 +
    // 30/7 = 5, column 30 % 7 = 2.
    for (int i = 0; i <= 30; ++i) {
        Text5.set(i, text_box(Frame2, QStringLiteral("Text5(%1)").arg(i)));
        // Each box's index is copied into its lambda, so Text5_Change learns which box changed.
        connect(Text5[i], &QLineEdit::textChanged, this, [this, i] { Text5_Change(i); });
        fg->addWidget(Text5[i], 1 + i / 7, i % 7);
    }
    // The debug frame is built hidden, but it keeps its row 4 slot across both columns for when it
    // is shown.
    Frame2->hide();
    grid->addWidget(Frame2, 4, 0, 1, 2);

    // --- the Tetra area ------------------------------------------------------------------------
    auto* tg = new QGridLayout(tetra_area);
    tg->setSpacing(2);
    tg->setContentsMargins(3, 3, 3, 3);
    const char* tetra_captions[] = {"GSSI Start", "GSSI Stop",   "Bookmark", "GSSI screen",
                                    "Single",     "Multi",       "Program",  "Clr",
                                    "Delete All", "FAV",         "Delete",   "Tetra Sweep",
                                    "GSSI",       "Clr GSSI Log"};
    for (int i = 0; i <= 13; ++i) {
        SonicClick* b =
            button(tetra_area, QStringLiteral("tetra_click"), i, QLatin1String(tetra_captions[i]));
        tetra_click.set(i, b);
        b->Click = [this, i] { tetra_click_Click(i); };
    }
    Text8 = text_box(tetra_area, QStringLiteral("Text8"));
    Text9 = text_box(tetra_area, QStringLiteral("Text9"));
    Text13 = text_box(tetra_area, QStringLiteral("Text13"));
    Text10 = text_box(tetra_area, QStringLiteral("Text10"));
    Text11 = text_box(tetra_area, QStringLiteral("Text11"));
    Text14 = text_box(tetra_area, QStringLiteral("Text14"));
    Text15 = text_box(tetra_area, QStringLiteral("Text15"));
    Text12 = text_box(tetra_area, QStringLiteral("Text12"));
    Text16 = text_box(tetra_area, QStringLiteral("Text16"));
    for (QLineEdit* t : {Text8, Text9, Text13, Text10, Text11, Text14, Text12, Text16})
        t->installEventFilter(this);
    Check3 = new QCheckBox(QStringLiteral("Tetra log"), tetra_area);
    Check3->setObjectName(QStringLiteral("Check3"));
    Combo11 = combo(tetra_area, QStringLiteral("Combo11"));
    const std::pair<int, const char*> network_labels[] = {
        {25, "MCC:"}, {26, "MNC:"}, {27, "CC:"}, {32, "MC:"}, {28, ""},
        {29, ""},     {30, ""},     {33, ""},    {34, ""},    {35, "NET"}};
    // Labels 28, 29, 30, 33 and 34 start empty with the value style. The rest are captions in the
    // caption style.
    for (const auto& [index, caption] : network_labels) {
        QLabel* l =
            label(tetra_area, QStringLiteral("Label5(%1)").arg(index), QLatin1String(caption),
                  (index >= 28 && index <= 30) || index == 33 || index == 34 ? "value" : "caption");
        l->installEventFilter(this);
        Label5.set(index, l);
    }
    Label5[35]->hide();
    Label9 = label(tetra_area, QStringLiteral("Label9"));
    int t = 0;
    // Each call fills the next row, t. With two widgets they take columns 0 and 1; with one widget
    // it spans both columns.
    auto add = [&](QWidget* a, QWidget* b = nullptr) {
        if (b) {
            tg->addWidget(a, t, 0);
            tg->addWidget(b, t, 1);
        } else {
            tg->addWidget(a, t, 0, 1, 2);
        }
        ++t;
    };
    add(tetra_click[0], tetra_click[1]);
    add(tetra_click[2], tetra_click[3]);
    add(tetra_click[4], tetra_click[5]);
    add(Text8, Text9);
    add(tetra_click[6], tetra_click[7]);
    add(tetra_click[9], tetra_click[8]);
    add(Text13, tetra_click[10]);
    add(tetra_click[12], tetra_click[13]);
    // scan_click[24..26] are also placed in the scan grid above; here they are laid out next to
    // the Tetra boxes.
    add(Text10, scan_click[24]);
    add(Text11, scan_click[25]);
    add(Text14, scan_click[26]);
    add(tetra_click[11], Combo11);
    add(Text15, Check3);
    add(Label5[25], Label5[28]);
    add(Label5[26], Label5[29]);
    add(Label5[27], Label5[30]);
    add(Label5[32], Label5[33]);
    add(Label5[34], Label5[35]);
    add(Label9);
    add(Text12);
    add(Text16);
    // Stretching the empty row after the last one (t = 21 after 21 rows) keeps the Tetra rows
    // packed at the top of the area.
    tg->setRowStretch(t, 1);

    // --- timers ----------------------------------------------------------------------------------
    auto timer = [this](const char* name, int interval, bool enabled,
                        std::function<void()> handler) {
        auto* tm = new platform::Timer(this);
        tm->setObjectName(QLatin1String(name));
        tm->setEnabled(enabled);
        tm->setInterval(interval);
        tm->on_timer = std::move(handler);
        return tm;
    };
    Timer1 = timer("Timer1", 15, false, [this] { Timer1_Timer(); });
    Timer2 = timer("Timer2", 10, false, [this] { Timer2_Timer(); });
    tot_timer = timer("tot_timer", 2000, false, [this] { tot_timer_Timer(); });
    tot_timer->setTimeLimit(true); // how long a query waits for its reply
    Timer3 = timer("Timer3", 20, false, [this] { Timer3_Timer(); });
    Timer4 = timer("Timer4", 2000, false, [this] { Timer4_Timer(); });
    Timer5 = timer("Timer5", 10, false, [this] {
        // The angle steps by one per tick and wraps after 360. Example: 359 becomes 360, then 361
        // > 360 gives 0, so the angle stays within 0..360.
        knob_angle = knob_angle + 1 > 360 ? 0 : knob_angle + 1;
        int a = knob_angle;
        place_knob_marker(a);
    });
    Timer6 = timer("Timer6", 350, false, [this] { Timer6_Timer(); });
    Timer7 = timer("Timer7", 350, false, [this] { Timer7_Timer(); });
    Timer9 = timer("Timer9", 1000, false, [this] { Timer9_Timer(); });
    Timer10 = timer("Timer10", 2000, false, [this] { Timer10_Timer(); });
    LOGTIMER = timer("LOGTIMER", 500, false, [this] { LOGTIMER_Timer(); });
}

void frm_vfo_dv1::build_menus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("File"));
    mnu_exit = file->addAction(QStringLiteral("Exit"));
    // Exit closes the panel window.
    connect(mnu_exit, &QAction::triggered, this, [this] { close(); });

    QMenu* view = menuBar()->addMenu(QStringLiteral("View"));
    mnu_log = view->addAction(QStringLiteral("Log"));
    mnu_extender = view->addAction(QStringLiteral("Search Range Extender"));
    mnu_rr_search = view->addAction(QStringLiteral("RadioReference Search"));
    view->addSeparator();
    mnu_normal = view->addAction(QStringLiteral("Normal"));
    mnu_tetra_mode = view->addAction(QStringLiteral("Tetra Mode"));
    mnu_normal->setCheckable(true);
    mnu_tetra_mode->setCheckable(true);
    // The two view entries are checkable but not grouped, so view_normal and view_tetra_mode each
    // set both check marks themselves.
    mnu_normal->setChecked(true);
    connect(mnu_log, &QAction::triggered, this, [this] { show_logger(0); });
    connect(mnu_extender, &QAction::triggered, this, [this] { show_extender(); });
    // The search window is opened through a static call and needs nothing from this panel.
    connect(mnu_rr_search, &QAction::triggered, this, [] { frm_rr_search::show_search(); });
    connect(mnu_normal, &QAction::triggered, this, [this] { view_normal(); });
    connect(mnu_tetra_mode, &QAction::triggered, this, [this] { view_tetra_mode(); });

    QMenu* dv3 = menuBar()->addMenu(QStringLiteral("DV3"));
    for (int i = 0; i <= 3; ++i) {
        QAction* eq = dv3->addAction(QStringLiteral("EQ%1").arg(i));
        mnu_eq.set(i, eq);
        // Each EQ entry sends its own caption as the command. Example: EQ2 calls send_com("EQ2",
        // QString()).
        connect(eq, &QAction::triggered, this, [this, eq] { send_com(eq->text(), QString()); });
    }
    QMenu* help = menuBar()->addMenu(QStringLiteral("Help"));
    mnu_manual = help->addAction(QStringLiteral("Open VC manual"));
}

void frm_vfo_dv1::view_normal() {
    // Only the width changes and the height is kept. The face stays at full width inside the
    // holder, so the Tetra area simply lies beyond the right edge.
    resize(twips_to_px(kNormalWidthTwips), height());
    mnu_normal->setChecked(true);
    mnu_tetra_mode->setChecked(false);
}

void frm_vfo_dv1::view_tetra_mode() {
    // Widening to the Tetra width brings the Tetra area, which the holder keeps at the face's
    // right part, into view.
    resize(twips_to_px(kTetraWidthTwips), height());
    mnu_normal->setChecked(false);
    mnu_tetra_mode->setChecked(true);
}
