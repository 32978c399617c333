#pragma once
// The bank-size window ("Select Number Of Channels Per Bank:") of the family
// member whose memory is ten pairs of banks of 100 channels a pair: moves the
// split of a pair and sends it to the receiver over a port of its own. No
// menu of this product opens it.

#include "platform/control_array.h"

#include <QElapsedTimer>
#include <QWidget>

class QLabel;
class QPushButton;
class QScrollBar;
namespace platform {
class SComm;
class Timer;
} // namespace platform

class frm_bsize : public QWidget {
    Q_OBJECT
public:
    explicit frm_bsize(QWidget* parent = nullptr);
    ~frm_bsize() override;

    void Form_Load();
    void HScroll1_Change(int index);
    void Command3_Click(int index);
    void SComm1_Event9();
    void Timer1_Timer();

    ControlArray<QLabel> Label1;
    ControlArray<QLabel> Label2;
    ControlArray<QScrollBar> HScroll1;
    ControlArray<QPushButton> Command3;
    ControlArray<QPushButton> Command1;
    ControlArray<QLabel> Label3;
    QLabel* Label4 = nullptr; // status
    QLabel* Label5 = nullptr; // seconds left
    QLabel* Label6 = nullptr; // warning
    platform::SComm* SComm1 = nullptr;
    platform::Timer* Timer1 = nullptr;

    static constexpr int kTimeoutSeconds = 660;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    QElapsedTimer sent_;
};
