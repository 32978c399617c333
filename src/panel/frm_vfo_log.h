#pragma once
// The hit logger "AR DV1 Logger:": the hits the control panel reports, at
// most 1000 rows, newest first, a repeat of a frequency and state counted in
// its row instead of added; kept from run to run in "loggrid.ini", appended
// to a CSV log file on request, saved, cleared, sorted, looked up in the
// directory's frequency search. Its other tabs hold the log settings with the
// Quick Log options the panel's producer reads, and the audio recorder with
// the list of recordings.
//
// The class spans several files:
//   frm_vfo_log_layout.cpp    the controls
//   frm_vfo_log.cpp           load, settings, unload, the log and its files
//   frm_vfo_log_recorder.cpp  the audio recorder

#include "panel/hit_log_store.h"
#include "platform/control_array.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

class CommonDialog;
class FlexGrid;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;
class QTabBar;
namespace platform {
class Timer;
}

class frm_vfo_log : public QWidget {
    Q_OBJECT
public:
    explicit frm_vfo_log(QWidget* parent = nullptr);
    ~frm_vfo_log() override;

    // The logger, loaded (hidden) when it is not.
    static frm_vfo_log* instance();
    static frm_vfo_log* loaded();
    // Shows the logger on a tab (0 "Log:" refreshed, 2 recorder, 3 replay).
    static void show_tab(int tab);
    // Saves and unloads it (the program's shutdown).
    static void unload_window();

    // --- members of the window ----------------------------------------------------
    void maak_paad();
    QVariant gethitcount(const QString& text_a, const QString& text_b);
    QVariant gethitcountfa(const QString& frequency, const QString& tag, const QString& status,
                           const QString& unused = QString());
    void init_settings();
    void open_grid();
    // False when loggrid.ini could not be written (reported).
    bool save_grid();
    void addlijn(QString& line, int no_count, QVariant* result = nullptr);
    void init_grid();

    void Form_Load();
    void Form_QueryUnload(bool& cancel);
    void Form_Unload();
    void SSTab2_Click(int tab);
    void Command2_Click(int index);  // Save Log, Clear Log, Fr.Search
    void Command8_Click(int index);  // ..., X
    void command13_Click(int index); // Open Audio Folder, Open File
    void loggrid_DblClick();
    void copy_to_clipboard();
    void Timer1_Timer();

    // --- recorder ---------------------------------------------------------------
    void Command12_Click(); // Start Recorder / Stop Recorder
    void Check9_Click();
    void cmdRecord_Click();
    void cmdSave_Click();
    void Timer4a_Timer();
    void Timer5_Timer();
    void Timer6_Timer();
    void Timer7_Timer();
    void Timer11_Timer();
    void Timer12_Timer();
    void List1_DblClick();
    void replay_last();

    // --- state -------------------------------------------------------------------
    HitLogStore log_store;
    int hit_row = 1001;
    QString log_file_path;
    QString rec_path;

    // --- controls ----------------------------------------------------------------
    QTabBar* SSTab2 = nullptr;
    ControlArray<QFrame> Picture15;
    ControlArray<QFrame> Picture2;
    FlexGrid* loggrid = nullptr;
    ControlArray<QPushButton> Command2;
    ControlArray<QPushButton> Command8;
    ControlArray<QPushButton> command13;
    QCheckBox* Check1 = nullptr; // "Log/Append To CSV File:"
    QLabel* Label10 = nullptr;   // the log file
    ControlArray<QRadioButton> Option2;
    QComboBox* Combo5 = nullptr;
    QCheckBox* Check2 = nullptr;  // "Ignore Signal 0"
    QCheckBox* Check4 = nullptr;  // "Subtone Delay" (hidden)
    QCheckBox* Check6 = nullptr;  // "Log Subtones" (hidden)
    QCheckBox* Check15 = nullptr; // "Show Mini View when minimized" (hidden)
    QMenu* popup = nullptr;
    // Recorder settings tab.
    QPushButton* Command12 = nullptr;
    QCheckBox* Check9 = nullptr; // "Auto Start Recording"
    QCheckBox* Check5 = nullptr; // "Use Custom Path:" (hidden)
    QLabel* Label12 = nullptr;   // custom path (hidden)
    QCheckBox* Check3 = nullptr; // per system (hidden)
    QCheckBox* Check7 = nullptr; // per day (hidden)
    QCheckBox* Check8 = nullptr; // per hour (hidden)
    QLabel* Text9 = nullptr;     // help text
    QLabel* Image1 = nullptr;    // recording indicator
    // Replay tab.
    QListWidget* List1 = nullptr;
    QLabel* Label13 = nullptr;
    // Working fields (no tab).
    QLineEdit* Text7 = nullptr;
    QLineEdit* Text8 = nullptr;
    QLabel* Label14 = nullptr;
    QLabel* Label28 = nullptr;
    QLineEdit* Text12 = nullptr;
    QLineEdit* Text13 = nullptr;
    QPushButton* cmdRecord = nullptr;
    QPushButton* cmdSave = nullptr;
    // Debug frame.
    QFrame* Frame2 = nullptr;
    ControlArray<QLineEdit> Text5;
    QLabel* Label11 = nullptr; // "Path:"

    platform::Timer* Timer1 = nullptr;
    platform::Timer* Timer4a = nullptr;
    platform::Timer* Timer5 = nullptr;
    platform::Timer* Timer6 = nullptr;
    platform::Timer* Timer7 = nullptr;
    platform::Timer* Timer11 = nullptr;
    platform::Timer* Timer12 = nullptr;

    CommonDialog* CommonDialog1 = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void build_controls();
    void clear_store();
    void shift_store_down();
    void show_store();
    void move_row_to_top(int row);
    void append_to_log_file(const QString& line);
    void sort_on_caption(int column);
    void save_log();
    void save_settings();
    void add_recording(const QString& path);
    // The recorder without a sound device: stopped, showing "NOAUDIO".
    void recorder_off_without_device();

    bool unloaded_ = false;
    // A log file that could not be written is reported once.
    QString failed_log_file_;
};
