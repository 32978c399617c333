#pragma once
// The control panel: operates the receiver live over a serial port of its
// own. It polls the receiver's state in a cycle of 31 queries (one in flight
// at a time), shows what the replies say, and sends the user's commands
// between two polls.
//
// The class spans several files:
//   frm_vfo_dv1_layout.cpp    the controls and menus
//   frm_vfo_dv1_load.cpp      load, settings, unload, combos, bands
//   frm_vfo_dv1_link.cpp      Start/Stop, query cycle, collector, watchdog, send_com
//   frm_vfo_dv1_port.cpp      the serial port under the link
//   frm_vfo_dv1_show.cpp      the display model painted into the controls; meters
//   frm_vfo_dv1_commands.cpp  buttons, labels, combos, sliders, bands, rows, menus
//   frm_vfo_dv1_tuning.cpp    digits, arrows, up/down, wheel, keys, knob
//   frm_vfo_dv1_tetra.cpp     Tetra buttons, sweep, list fetch, network logs

#include "controls/command_button.h"
#include "panel/hit_log_producer.h"
#include "panel/panel_display.h"
#include "platform/control_array.h"
#include "receiver/receiver_command.h"

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <array>
#include <deque>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QScrollBar;
class LevelBar;
class NeedleMeter;
class PacedSteps;
class PanelPort;
namespace platform {
class Timer;
}

// 1 while the control panel is up, however it was opened: the main window's
// Read and Write refuse to start while it is 1.
inline int g_vc_panel_open = 0;

class frm_vfo_dv1;
// The panel's global instance, through which the direct-command window and
// the search-range extender send; null while the panel is not loaded.
inline QPointer<frm_vfo_dv1> g_vfo_dv1;

class frm_vfo_dv1 : public QMainWindow {
    Q_OBJECT
public:
    explicit frm_vfo_dv1(QWidget* parent = nullptr);
    ~frm_vfo_dv1() override;

    // --- load and unload ------------------------------------------------------
    void Form_Load();
    void Form_QueryUnload(bool& cancel, int unload_mode);

    // --- the live link ----------------------------------------------------------
    void Command1_Click();
    void send_com(const QString& command, const QString& parameter);
    void scanports();
    void Timer1_Timer();
    void Timer2_Timer();
    void tot_timer_Timer();
    void Timer3_Timer();
    void Timer4_Timer();
    void Timer9_Timer();
    void Timer6_Timer();
    void Timer7_Timer();
    void Timer10_Timer();
    // The hit-log producer's tick.
    void LOGTIMER_Timer();

    // --- meters -------------------------------------------------------------------
    void init_bars();
    void init_smeter();
    void set_qvol();
    void set_svol();
    void set_smeter();
    void setameter(int value);

    // --- commands -------------------------------------------------------------------
    void init_combos();
    void selecteer(PanelButtons family, int index);
    // Swaps a button between green and white; green when index is 1, else
    // white.
    static void toggel(SonicClick* button);
    static void SETBUT(SonicClick* button, int index);
    // True when the wheel tuned (or stepped) the receiver.
    bool MouseWheel(int mouse_keys, int rotation, int x, int y);
    void place_knob_marker(int& angle);
    void scan_click_Click(int index);
    void tetra_click_Click(int index);
    void button_click(PanelButtons family, int index);
    void lblf_Click(int index);
    void Label6_Click(int index);
    void Label7_Click(int index);
    void Command3_Click(int index);
    void Form_KeyDown(int key_code);
    void List3_DblClick();
    void band_click_Click(int index);
    void Text7_DblClick(int row);
    void Combo7_Click(int row);
    void label_double_click(QLabel* label);
    void Text4_Enter();
    void tetra_box_enter(QLineEdit* box);
    void Picture9_DblClick();
    void HScroll1_Change();
    void HScroll2_Change();
    void Picture7_MouseMove(int index, int button, int x_twips);
    void Combo4_Click();
    void Combo5_Click();
    void Combo6_Click();
    void Combo9_Click();
    void Combo11_Click();
    void view_normal();
    void view_tetra_mode();
    // Paints the display model into the controls.
    void show_display();
    // A change of a debugging box Text5(i) becomes the last reply of state i
    // for the recorder, and the box's tool tip.
    void Text5_Change(int index);

    // --- state the other windows and the tests read ---------------------------------------
    PanelDisplay display;
    int query_state = 0;
    int reply_pending = 0;
    int panel_closing = 0;
    QString reply_buffer;
    std::array<int, 50> port_available{};
    qint32 tune_step = 1000;
    int knob_angle = 0;
    int suppress_change = 0;
    QString last_tetra_record;
    HitLogMemory hit_log;
    QString sweep_log_date;
    std::array<QString, 18> band_freqs{};
    // Lines sent and not yet written (each paced 0.1 s after the one before).
    bool port_is_open() const;

    // --- controls ---------------------------------------------------------------------
    QComboBox* Combo3 = nullptr;
    SonicClick* Command1 = nullptr;
    QListWidget* List1 = nullptr;
    QListWidget* List2 = nullptr;
    QListWidget* List3 = nullptr;
    QLineEdit* Text1 = nullptr;
    platform::Timer* Timer1 = nullptr;
    platform::Timer* Timer2 = nullptr;
    platform::Timer* tot_timer = nullptr;
    platform::Timer* Timer3 = nullptr;
    platform::Timer* Timer4 = nullptr;
    platform::Timer* Timer5 = nullptr;
    platform::Timer* Timer6 = nullptr;
    platform::Timer* Timer7 = nullptr;
    platform::Timer* Timer9 = nullptr;
    platform::Timer* Timer10 = nullptr;
    platform::Timer* LOGTIMER = nullptr;

    QLabel* lbl_freq = nullptr;
    ControlArray<QLabel> lblf;
    ControlArray<QLabel> Label6; // up arrows
    ControlArray<QLabel> Label7; // down arrows
    QLabel* lbl_tag = nullptr;
    QLabel* lbl_stat = nullptr;
    QLabel* lbl_bank = nullptr;
    QLabel* lbl_chan = nullptr;
    QLabel* lbl_mode = nullptr;
    QLabel* lbl_dmode = nullptr;
    QLabel* lbl_step = nullptr;
    QLabel* lbl_if = nullptr;
    QLineEdit* Text6 = nullptr; // Text6(0)
    QLabel* LBL_BUSY = nullptr;
    QLabel* lbl_sq = nullptr;
    QLabel* lbl_vq = nullptr;
    ControlArray<QLabel> lbl_ctc;
    QLabel* lbl_ctcdecoded = nullptr;
    QLabel* lbl_dcsdecoded = nullptr;
    QLabel* lbl_agc = nullptr;
    ControlArray<QLabel> Label1; // 0 "SQL:", 1 "Mode/IF:", 2 "RFG:", 8 "VOL:"
    ControlArray<QLabel> Label3; // 3 "Step:", 8 squelch number, 9 volume number
    QLabel* lbl_ntc = nullptr;
    QLabel* lbl_nr = nullptr;
    QLabel* lbl_prio = nullptr;
    QLabel* lbl_dcolor = nullptr;
    QLabel* lbl_dmrcc = nullptr;
    QLabel* LBL_SLOT = nullptr;
    QLabel* lbl_tetra = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label4 = nullptr;
    QComboBox* Combo1 = nullptr;
    ControlArray<QComboBox> Combo2;
    QComboBox* Combo4 = nullptr;
    QComboBox* Combo5 = nullptr;
    QComboBox* Combo6 = nullptr;
    QComboBox* Combo9 = nullptr;
    QComboBox* Combo11 = nullptr;
    QScrollBar* HScroll1 = nullptr;
    QScrollBar* HScroll2 = nullptr;
    QLineEdit* Text4 = nullptr;
    QCheckBox* Check1 = nullptr; // "MouseTune"
    QCheckBox* Check3 = nullptr; // Tetra log
    QLabel* Image2 = nullptr;    // the tuning knob
    QLabel* Image3 = nullptr;    // its marker
    std::array<ControlArray<SonicClick>, kPanelButtonFamilies> families;
    ControlArray<SonicClick> scan_click;
    ControlArray<SonicClick> band_click;
    ControlArray<SonicClick> tetra_click;
    ControlArray<SonicClick> Command3;
    SonicClick* Command2 = nullptr; // hidden test button
    ControlArray<QWidget> Picture7; // 0 volume, 1 squelch, 2 signal
    ControlArray<QFrame> Picture9;  // 1 slider panel, 8 band panel
    LevelBar* Line3 = nullptr;
    LevelBar* Line4 = nullptr;
    LevelBar* Line5 = nullptr;
    NeedleMeter* smeter = nullptr;
    QFrame* Frame2 = nullptr; // debug frame
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    ControlArray<QLineEdit> Text5;
    // Tetra area.
    QLineEdit* Text8 = nullptr;
    QLineEdit* Text9 = nullptr;
    QLineEdit* Text10 = nullptr;
    QLineEdit* Text11 = nullptr;
    QLineEdit* Text12 = nullptr;
    QLineEdit* Text13 = nullptr;
    QLineEdit* Text14 = nullptr;
    QLineEdit* Text15 = nullptr;
    QLineEdit* Text16 = nullptr;
    ControlArray<QLabel> Label5;
    QLabel* Label9 = nullptr;
    // Quick-VFO rows.
    ControlArray<QLineEdit> Text7;
    ControlArray<QComboBox> Combo7;
    ControlArray<QComboBox> Combo8;
    ControlArray<QComboBox> Combo10;
    ControlArray<QScrollBar> HScroll3;
    // Menus.
    QAction* mnu_exit = nullptr;
    QAction* mnu_log = nullptr;
    QAction* mnu_extender = nullptr;
    QAction* mnu_rr_search = nullptr;
    QAction* mnu_normal = nullptr;
    QAction* mnu_tetra_mode = nullptr;
    ControlArray<QAction> mnu_eq;
    QAction* mnu_manual = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    friend class PanelPort;
    void build_controls();
    void build_menus();
    void wire_controls();
    void show_if_buttons();
    void apply_decoded_combos();
    void decode_collected();
    void stop_link();
    void link_lost();
    void run_start();
    void run_stop();
    void write_line(const receiver_command& command);
    void write_next_command();
    void tune_to(qint32 freq_10hz_value);
    void step_frequency(int direction);
    void list_fetch(bool gssi_log);
    void begin_list_fetch(bool gssi_log);
    void wait_for_quiet_line(bool gssi_log, int waited_ms);
    void sweep_start();
    void after_network_reply();
    void show_extender();
    void show_logger(int tab);
    void show_direct_command(const QString& kind);
    QString quick_row_step(int row) const;

    std::unique_ptr<PanelPort> port_;
    PacedSteps* link_steps_ = nullptr;
    PacedSteps* fetch_steps_ = nullptr;
    std::deque<receiver_command> outgoing_;
    bool sending_ = false;
    bool unloaded_ = false;
    bool fetch_waiting_ = false;
};
