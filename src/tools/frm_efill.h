#pragma once
// Easy fill ("Easy Fill Current Bank:"): a range of channels with ascending
// frequencies from a start and a step, and in the same pass a tag (fixed,
// numbered, or the frequency), a subtone, a mode and on/off settings.

#include "platform/control_array.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frm_efill : public QDialog {
    Q_OBJECT
public:
    explicit frm_efill(QWidget* parent = nullptr);
    ~frm_efill() override;

    // Opens the window modally over the main window.
    static int show_window();

    void Form_Load();
    void Command5_Click(); // Apply
    void Command4_Click(); // Ok
    void Command3_Click(); // Cancel
    void Command7_Click(); // All Channels
    void Command2_Click(); // Default
    void Text6_LostFocus();
    void Check2_Click();
    void Text3_Change();

    QLineEdit* Text1 = nullptr; // From channel
    QLineEdit* Text2 = nullptr; // To channel
    QPushButton* Command2 = nullptr;
    QPushButton* Command7 = nullptr;
    ControlArray<QCheckBox> ef;
    ControlArray<QComboBox> ec;
    QLineEdit* Text6 = nullptr;  // start
    QComboBox* Combo3 = nullptr; // step
    QCheckBox* Check3 = nullptr; // Stop:
    QLineEdit* Text4 = nullptr;
    QLineEdit* Text3 = nullptr; // tag
    QLabel* Label7 = nullptr;
    QCheckBox* check3d1 = nullptr; // Fill Series
    QCheckBox* Check2 = nullptr;   // Use Frequency As Tag
    QComboBox* ctc = nullptr;
    QCheckBox* Check1 = nullptr; // Auto Increase
    QPushButton* Command5 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    bool fill();
    void enable_apply();
};
