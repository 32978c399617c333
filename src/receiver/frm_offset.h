#pragma once
// The offset-frequency editor: the receiver's 19 offsets read, sent, cleared
// or set to defaults; kept in the settings store, from which the codec's
// offset presets are rebuilt when the window closes.

#include "platform/control_array.h"
#include "receiver/table_window.h"

class QLabel;
class QLineEdit;
class QPushButton;

class frm_offset : public TableWindow {
    Q_OBJECT
public:
    explicit frm_offset(QWidget* parent = nullptr);
    ~frm_offset() override;

    static void show_modal();

    void Command3_Click(int index);
    void Command2_Click();
    void verwerk_data();
    void Form_QueryUnload() override;

    ControlArray<QLabel> Label1;        // 0..19, 0 hidden
    ControlArray<QLineEdit> Text1;      // 0..19, 0 hidden
    ControlArray<QPushButton> Command3; // 0..3
    QPushButton* Command2 = nullptr;

private:
    void read_offsets();
    // The offsets a send writes: those whose box is not empty.
    QStringList offsets_to_send() const;
    void send_offsets();
    void clear_offsets();
    void load_defaults();
};
