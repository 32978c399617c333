#pragma once
// The priority channel window: reads the receiver's priority setting (on or
// off, bank and channel, interval) and writes it back over its own port.

#include "platform/control_array.h"
#include "receiver/table_window.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

class frm_pri : public TableWindow {
    Q_OBJECT
public:
    explicit frm_pri(QWidget* parent = nullptr);
    ~frm_pri() override;

    static void show_modal();

    void Form_Load();
    void Command1_Click(int index);
    void Command2_Click();
    void Form_QueryUnload() override;

    QCheckBox* Check2 = nullptr;        // "Priority Enabled"
    QComboBox* Combo1 = nullptr;        // bank 0..39
    QComboBox* Combo2 = nullptr;        // channel 0..49
    QComboBox* Combo3 = nullptr;        // interval 1..99
    ControlArray<QPushButton> Command1; // 0 read, 1 write
    QPushButton* Command2 = nullptr;
    QLineEdit* Text1 = nullptr;  // outside the visible area, unused
    QCheckBox* Check1 = nullptr; // "Delay On", outside the visible area

private:
    void read_setting();
    void write_setting();
    void apply_reply(const QString& reply);
};
