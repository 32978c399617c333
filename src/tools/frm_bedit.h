#pragma once
// Bulk edit ("Bulk Edit Channel Parameters: AOR DV series"): each button sets
// one channel parameter to one value in the ticked banks, a channel range,
// or every channel. Modeless and on top of the other windows.

#include "platform/control_array.h"

#include <QWidget>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class frm_bedit : public QWidget {
    Q_OBJECT
public:
    explicit frm_bedit(QWidget* parent = nullptr);
    ~frm_bedit() override;

    // Shows the window, making it on first use.
    static void show_window();
    static frm_bedit* loaded();

    void Form_Load();
    void Form_QueryUnload();
    void Command8_Click(int index);
    void Command9_Click(int index);
    void Command7_Click(); // All Channels
    void Command3_Click(); // Close

    ControlArray<QRadioButton> Option1;
    ControlArray<QCheckBox> Check1;
    ControlArray<QPushButton> Command9;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QPushButton* Command7 = nullptr;
    ControlArray<QPushButton> Command8;
    QPushButton* Command3 = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool stored_ = false;
};
