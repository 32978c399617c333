#pragma once
// The SD-card manager: the receiver's card info, state and file list, play
// and stop through the receiver's speaker, the list as CSV, and the
// receiver's own backups to the card and restores from it.

#include "platform/control_array.h"
#include "receiver/table_window.h"

#include <QElapsedTimer>
#include <QTime>

#include <optional>

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;

class frm_sdcard : public TableWindow {
    Q_OBJECT
public:
    explicit frm_sdcard(QWidget* parent = nullptr);
    ~frm_sdcard() override;

    static void show_modal();

    void Command2_Click(); // Read SD File List
    void verwerk_data();
    void Command8_Click(); // Play File
    void List1_DblClick();
    void Command4_Click(); // Stop Playing
    void Command6_Click(); // Save as CSV
    void Command7_Click(int index);
    QString ask_csv_path();
    void Form_QueryUnload() override;

    QString sd_rx_buffer;
    QListWidget* List1 = nullptr;
    QLabel* Label1 = nullptr;          // info line
    QLabel* Label3 = nullptr;          // status line
    QFrame* Shape1 = nullptr;          // the lamp
    ControlArray<QLabel> count_labels; // 0 WAV, 1 DV1, 2 CSV
    QPushButton* Command2 = nullptr;
    QPushButton* Command8 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command6 = nullptr;
    QPushButton* Command5 = nullptr;
    ControlArray<QPushButton> Command7; // 0..4 backup, 5..9 restore

protected:
    QString failure_note() const override;

private:
    void set_lamp(int bgr);
    void play(const QStringList& names);
    // A backup or restore runs in the receiver for minutes: the window asks
    // for the card's state until it is no longer processing, and says when
    // the work started, and when it ended or failed.
    struct CardWork {
        QString name;  // "backup of Mem. Banks"
        QTime started; // the clock time it was started
        QElapsedTimer running;
        bool accepted = false; // the receiver answered the command
    };
    void watch_card_work();
    void end_card_work();
    std::optional<CardWork> card_work_;
    // A read of the card is under way; the reply to its "SD INF".
    bool reading_card_ = false;
    QString info_reply_;
    QString polled_state_; // the last "SD PST" reply while the work runs
};
