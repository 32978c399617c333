#pragma once
// The direct-command window ("Send Command:"): the control panel shows it for
// one live value (tone, voice squelch or step); "Set" sends the chosen value
// through the panel and hides the window again.

#include "platform/control_array.h"

#include <QDialog>

class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;

class frm_ardv1_directcommand : public QDialog {
    Q_OBJECT
public:
    explicit frm_ardv1_directcommand(QWidget* parent = nullptr);

    // The loaded window (loaded hidden on first use), and its unload.
    static frm_ardv1_directcommand* instance();
    static void unload_window();

    void Form_Load();
    // Shows the frame for "ctc", "vsq" or "step"; any other kind none.
    void show_wat(const QString& kind);
    void Command1_Click(int index);

    ControlArray<QFrame> Frame1;
    ControlArray<QComboBox> Combo1;
    ControlArray<QPushButton> Command1;
    QComboBox* Combo2 = nullptr;
    QLineEdit* vqtext = nullptr;
    QLineEdit* Text1 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
};
