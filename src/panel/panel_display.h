#pragma once
// What the control panel shows of the receiver, kept apart from the widgets:
// the reply decoder fills it, the panel's window paints it, and the panel's
// commands, the hit logger and the recorder read it at the moment they act.

#include <QString>
#include <array>

// The last reply of every status query, by the state that decoded it; the
// recorder reads entries 1 (RX), 2 (LM) and 3 (SQ).
inline std::array<QString, 31> g_panel_replies{};

// The panel's button arrays whose buttons the decoder marks.
enum class PanelButtons {
    md_click,
    if_clcik,
    sq_click,
    att_click,
    agc_click,
    notch_click,
    nr_click,
    csq_click,
    vsq_click,
    dc_click,
    dsl_click,
    tet_click,
};
constexpr int kPanelButtonFamilies = 12;
// Members of each array (index 0 up).
int panel_button_count(PanelButtons family);

constexpr int kNoMark = 99;

struct PanelDisplay {
    // --- the RX reply -------------------------------------------------------
    QString lbl_freq;
    std::array<QString, 10> lblf{};
    QString lbl_step;
    QString lbl_tag;
    QString lbl_stat;
    QString lbl_bank;
    QString lbl_chan;
    QString lbl_mode;
    QString lbl_dmode;
    QString text6;             // Text6(0): the signal value
    bool hold_visible = false; // scan_click(21) "HOLD"
    std::array<QString, 5> if_caption{};
    std::array<bool, 5> if_visible{};

    // --- the other replies --------------------------------------------------
    bool busy_visible = false; // LBL_BUSY
    QString lbl_if;
    QString lbl_sq;
    QString lbl_vq;
    std::array<QString, 2> lbl_ctc{};
    QString lbl_ctcdecoded;
    QString lbl_dcsdecoded;
    QString lbl_agc;
    QString squelch_caption = QStringLiteral("SQL:"); // Label1(0)
    QString lbl_ntc;
    QString lbl_nr;
    bool prio_visible = false;
    QString lbl_dcolor;
    bool dcolor_visible = false;
    QString lbl_dmrcc;
    QString lbl_slot; // LBL_SLOT
    bool slot_visible = false;
    QString lbl_tetra;
    bool agc_visible = true;
    // The tuning arrows Label6(0..8) and Label7(0..8).
    bool arrows_visible = false;

    // Combo boxes and sliders the decoder sets (the window applies them with
    // its change handlers held back). combo4_text: the chosen CTCSS entry's
    // text; combo5_text only while combo5 has no choice; combo9_index: the
    // DMR colour entry.
    QString combo4_text;
    int combo5_index = -1;
    QString combo5_text;
    int combo9_index = -1;
    int hscroll1 = 0;
    int hscroll2 = 0;

    // Caption colours of the marked buttons: true for green (on), false for
    // white (off).
    std::array<std::array<bool, 17>, kPanelButtonFamilies> green{};

    // Debugging frame: the last complete reply, the last LM reply, the last
    // reply of each state.
    QString text2;
    QString text3;
    std::array<QString, 31> text5{};

    // --- the Tetra network reply -----------------------------------------------
    QString text12;             // the raw reply
    QString text16;             // its bytes as "-n-n-..."
    QString label9;             // ten characters from position 36
    QString mcc;                // Label5(28)
    QString mnc;                // Label5(29)
    QString colour_code;        // Label5(30)
    QString main_carrier;       // Label5(33)
    QString mcc_always;         // Label5(34)
    bool network_valid = false; // Label5(35)

    // --- numbers ---------------------------------------------------------------
    qint32 freq_10hz = 0;
    int meter_value = 0;
    int vol_level = 0;
    int sql_level = 0;
    // The CI reply of this pass held "CI0".
    bool ci_off = false;

    // The hit-log producer's memories: the line being built (the last one
    // built stays), the key of the last "Log" row handed over, and the key
    // of the last digital mode logged, which the mode replies empty.
    QString log_line;
    QString last_log_key;
    QString last_dmode_key;

    bool is_green(PanelButtons family, int index) const;
    // White for every member, then green for `index` unless it is kNoMark.
    void selecteer(PanelButtons family, int index);
    void set_green(PanelButtons family, int index, bool on);
    // The marked member, or kNoMark when none or more than one is green.
    int marked(PanelButtons family) const;
};
