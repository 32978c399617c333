// The display model painted into the panel's controls after each decoding,
// the sliders and combos the decoder sets (their change handlers held back
// meanwhile), and the meters.

#include "panel/frm_vfo_dv1.h"

#include "panel/level_meters.h"
#include "panel/panel_clock.h"
#include "panel/reply_decoder.h"
#include "panel/tetra_network.h"
#include "platform/colors.h"
#include "platform/timer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

namespace {

// Turns each decoded receiver reply into what the panel shows. decode_collected passes the
// collected reply buffer and the current query state to the reply decoder. The decoder fills the
// shared display model and reports which parts changed. This method then redraws those bars and
// meters, and sets the scroll bars and combos while suppress_change is 1 so their change handlers
// can tell the change came from the decoder. show_display paints every label, box and button
// colour from the same model. Buttons show their state only as a green or white caption.
constexpr int kVfoDv1ShowGreen = 65280;

// Writes only when the text differs, so an unchanged control is not repainted; a null control is
// skipped.
void set_text(QLabel* l, const QString& text) {
    if (l && l->text() != text) l->setText(text);
}

void set_text(QLineEdit* t, const QString& text) {
    if (t && t->text() != text) t->setText(text);
}

} // namespace

// The tot timer is stopped before decoding, and the reply buffer is emptied afterwards whatever
// the decoder found.
void frm_vfo_dv1::decode_collected() {
    tot_timer->setEnabled(false);
    // The state is copied before decoding because the network step at the end tests the state the
    // reply was collected in.
    const int state = query_state;
    const auto fx = panel_decoder::decode_reply(display, state, reply_buffer);
    reply_buffer.clear();
    // Clearing reply_pending marks the line free; the list fetch polls this flag before it takes
    // the line over.
    reply_pending = 0;
    if (fx.volume_bar) set_qvol();
    if (fx.squelch_bar) set_svol();
    // The signal flag drives both the bar and the needle meter from the same decoded value.
    if (fx.signal) {
        set_smeter();
        setameter(display.meter_value);
    }
    // Setting sliders and combos fires their change handlers, so suppress_change stays 1 until
    // every one is set.
    suppress_change = 1;
    if (fx.hscroll1) HScroll1->setValue(display.hscroll1);
    if (fx.hscroll2) HScroll2->setValue(display.hscroll2);
    if (fx.combos) apply_decoded_combos();
    suppress_change = 0;
    // Only a reply to query state 28 that the decoder flagged as network data is passed on to the
    // network logger.
    if (state == 28 && fx.network) after_network_reply();
}

// Combo4 follows the decoded text whenever it differs, and text missing from its list leaves it
// unchanged. Combo5 is filled in only while it has no selection, so an existing choice is never
// overwritten. Its index is then copied back into the model.
void frm_vfo_dv1::apply_decoded_combos() {
    if (Combo4->currentText() != display.combo4_text) {
        const int i = Combo4->findText(display.combo4_text);
        if (i >= 0) Combo4->setCurrentIndex(i);
    }
    if (Combo5->currentIndex() == -1 && !display.combo5_text.isEmpty()) {
        const int i = Combo5->findText(display.combo5_text);
        if (i >= 0) Combo5->setCurrentIndex(i);
    }
    display.combo5_index = Combo5->currentIndex();
    // The decoded Combo9 index is used only inside the list; for example, index 3 with three items
    // is ignored.
    if (display.combo9_index >= 0 && display.combo9_index < Combo9->count())
        Combo9->setCurrentIndex(display.combo9_index);
}

void frm_vfo_dv1::after_network_reply() {
    // Timer10 running means a Tetra sweep is in progress, and that is passed along with Check3 and
    // the Text15 text.
    tetra_network::log_network(display, Text15->text(), Check3->isChecked(), Timer10->Enabled(),
                               last_tetra_record, sweep_log_date, panel_now());
}

// Paints the whole model in one pass, in any order, since nothing here depends on another control.
void frm_vfo_dv1::show_display() {
    const PanelDisplay& d = display;
    set_text(lbl_freq, d.lbl_freq);
    for (int i = 0; i < 10; ++i)
        set_text(lblf[i], d.lblf[i].isEmpty() ? QStringLiteral(" ") : d.lblf[i]);
    set_text(lbl_step, d.lbl_step);
    set_text(lbl_tag, d.lbl_tag);
    set_text(lbl_stat, d.lbl_stat);
    set_text(lbl_bank, d.lbl_bank);
    set_text(lbl_chan, d.lbl_chan);
    set_text(lbl_mode, d.lbl_mode);
    set_text(lbl_dmode, d.lbl_dmode);
    set_text(Text6, d.text6);
    scan_click[21]->setVisible(d.hold_visible);
    LBL_BUSY->setVisible(d.busy_visible);
    set_text(lbl_if, d.lbl_if.trimmed());
    set_text(lbl_sq, d.lbl_sq);
    set_text(lbl_vq, d.lbl_vq);
    set_text(lbl_ctc[0], d.lbl_ctc[0].trimmed());
    set_text(lbl_ctc[1], d.lbl_ctc[1].trimmed());
    set_text(lbl_ctcdecoded, d.lbl_ctcdecoded);
    set_text(lbl_dcsdecoded, d.lbl_dcsdecoded);
    set_text(lbl_agc, d.lbl_agc);
    lbl_agc->setVisible(d.agc_visible);
    set_text(Label1[0], d.squelch_caption);
    set_text(lbl_ntc, d.lbl_ntc);
    set_text(lbl_nr, d.lbl_nr);
    lbl_prio->setVisible(d.prio_visible);
    set_text(lbl_dcolor, d.lbl_dcolor);
    lbl_dcolor->setVisible(d.dcolor_visible);
    set_text(lbl_dmrcc, d.lbl_dmrcc);
    set_text(LBL_SLOT, d.lbl_slot);
    LBL_SLOT->setVisible(d.slot_visible);
    set_text(lbl_tetra, d.lbl_tetra);
    // Both rows of tuning arrows share one visibility flag.
    for (const auto& [i, arrow] : Label6)
        arrow->setVisible(d.arrows_visible);
    for (const auto& [i, arrow] : Label7)
        arrow->setVisible(d.arrows_visible);
    show_if_buttons();
    // Each button of each family gets green when the model calls it selected and white otherwise;
    // the colour is written only when it changes.
    for (int f = 0; f < kPanelButtonFamilies; ++f)
        for (const auto& [i, b] : families[f]) {
            const int colour =
                d.is_green(static_cast<PanelButtons>(f), i) ? kVfoDv1ShowGreen : platform::kWhite;
            if (b->CaptionColor() != colour) b->setCaptionColor(colour);
        }
    set_text(Text2, d.text2.trimmed());
    set_text(Text3, d.text3.trimmed());
    for (int i = 0; i <= 30; ++i)
        if (Text5[i]->text() != d.text5[i]) Text5[i]->setText(d.text5[i]);
    set_text(Text12, d.text12.trimmed());
    set_text(Text16, d.text16);
    set_text(Label9, d.label9);
    set_text(Label5[28], d.mcc);
    set_text(Label5[29], d.mnc);
    set_text(Label5[30], d.colour_code);
    set_text(Label5[33], d.main_carrier);
    set_text(Label5[34], d.mcc_always);
    // The marker follows network_valid, which each sweep step clears until new network data
    // arrives.
    Label5[35]->setVisible(d.network_valid);
}

void frm_vfo_dv1::show_if_buttons() {
    // Needs entries 0 to 4 in the IF family; each takes its caption and visibility from the model.
    auto& buttons = families[static_cast<int>(PanelButtons::if_clcik)];
    for (int i = 0; i < 5; ++i) {
        if (buttons[i]->Caption() != display.if_caption[i])
            buttons[i]->setCaption(display.if_caption[i]);
        buttons[i]->setVisible(display.if_visible[i]);
    }
}

void frm_vfo_dv1::selecteer(PanelButtons family, int index) {
    // The model records the selection first, then every button of that family is recoloured from
    // it. Only the buttons the model calls green end up green.
    display.selecteer(family, index);
    for (const auto& [i, b] : families[static_cast<int>(family)])
        b->setCaptionColor(display.is_green(family, i) ? kVfoDv1ShowGreen : platform::kWhite);
}

void frm_vfo_dv1::toggel(SonicClick* button) {
    // Flips between green and white; any colour other than green counts as off and turns green.
    if (button)
        button->setCaptionColor(button->CaptionColor() == kVfoDv1ShowGreen ? platform::kWhite
                                                                           : kVfoDv1ShowGreen);
}

void frm_vfo_dv1::SETBUT(SonicClick* button, int index) {
    // Index 1 means on (green); any other value gives white.
    if (button) button->setCaptionColor(index == 1 ? kVfoDv1ShowGreen : platform::kWhite);
}

void frm_vfo_dv1::init_bars() {
    // The bars are drawn by their widgets, 30 twips a line; they start black.
    show_volume_level(*Line3, 0);
    show_signal_level(*Line5, 0);
}

void frm_vfo_dv1::init_smeter() {
    smeter->init_scale();
}

void frm_vfo_dv1::set_qvol() {
    // The number and the bar come from the same model value, so they always agree.
    Label3[9]->setText(QString::number(display.vol_level));
    show_volume_level(*Line3, display.vol_level);
}

void frm_vfo_dv1::set_svol() {
    Label3[8]->setText(QString::number(display.sql_level));
    show_squelch_level(*Line4, display.sql_level);
}

void frm_vfo_dv1::set_smeter() {
    show_signal_level(*Line5, display.meter_value);
}

void frm_vfo_dv1::setameter(int value) {
    smeter->set_value(value);
}

void frm_vfo_dv1::Text5_Change(int index) {
    // Mirrors an edited reply box into g_panel_replies, which the logger's Timer1 copies into its
    // own boxes. An index outside that list is ignored. The tooltip repeats the text so a long
    // reply can be read.
    QLineEdit* box = Text5[index];
    if (!box || index < 0 || index >= static_cast<int>(g_panel_replies.size())) return;
    g_panel_replies[static_cast<size_t>(index)] = box->text();
    box->setToolTip(box->text());
}
