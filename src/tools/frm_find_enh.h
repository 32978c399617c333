#pragma once
// frm_find_enh ("Enhanced Find:"): the result window of the duplicate
// finders and of the lock-out review. The main window sets g_find_mode and
// makes the window anew for every command; 200 ms after it has appeared the
// window runs the finder of that mode once and lists what it found, one
// checkable row per channel. The user checks rows (by hand or "Select
// Dups") and deletes the checked channels from the grids, unlocks them in
// the review, or copies the list to the clipboard. Modeless, on top.

#include "platform/control_array.h"

#include <QWidget>

class QCloseEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTreeWidget;

namespace platform {
class Timer;
}

class frm_find_enh : public QWidget {
    Q_OBJECT
public:
    explicit frm_find_enh(QWidget* parent = nullptr);
    ~frm_find_enh() override;

    // Unloads the window that is open (its search stops at its next step)
    // and shows a new one for g_find_mode.
    static void show_window();
    // The window of the last command; null once it is unloaded.
    static frm_find_enh* loaded();

    void Form_Load();
    // The one-shot search: the finder of the mode, once.
    void Timer1_Timer();
    void Command1_Click();  // off-screen: all banks with subtone
    void Command2_Click();  // "Copy To Clipboard"
    void Command3_Click();  // "Delete Selected Channels"
    void Command4_Click();  // "Done"
    void Command5_Click();  // invisible: the pairwise finder, current bank
    void Command6_Click();  // "Select Dups"
    void Command7_Click();  // "UnSelect All"
    void Command8_Click();  // "Unlock Selected Channels"
    void Command9_Click();  // "Select All"
    void Command10_Click(); // off-screen: the text search of Text1
    void ListView1_Click();
    void List1_Click();

    // The mode the window was loaded for.
    int mode() const { return mode_; }

    QLabel* Label1 = nullptr; // "Search Results:"
    QTreeWidget* ListView1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command5 = nullptr;
    QPushButton* Command6 = nullptr;
    QPushButton* Command7 = nullptr;
    QPushButton* Command8 = nullptr;
    QPushButton* Command9 = nullptr;
    QPushButton* Command10 = nullptr;
    QLineEdit* Text1 = nullptr;
    // The work list of the sorted finders: entry text, item number in the
    // item's user data, in text order.
    QListWidget* List1 = nullptr;
    QLabel* Label2 = nullptr;
    // The pairing list of the sorted tree finder: "data", "key".
    QTreeWidget* ListView2 = nullptr;
    ControlArray<QRadioButton> Option1; // "Active Bank", "All Banks"
    platform::Timer* Timer1 = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void create_controls();
    void add_result_columns();
    void run_finder();
    void rearrange_for_review();
    int mode_ = 0;
};
