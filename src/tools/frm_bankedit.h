#pragma once
// The bank editor ("Edit Memory Banks"): copies, moves or swaps one bank to
// or with another, or inserts an empty bank. The work is bank_moves'; the
// window picks the banks, the kinds and the operation.

#include "platform/control_array.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

class frm_bankedit : public QDialog {
    Q_OBJECT
public:
    explicit frm_bankedit(QWidget* parent = nullptr);
    ~frm_bankedit() override;

    // Opens the window modally over the main window.
    static int show_window();

    void Form_Load();
    void Command1_Click(); // Apply
    void Command2_Click(); // Cancel
    void Command3_Click(); // Ok
    void Combo1_Click(int index);
    void Option3D1_Click(int index);
    void Form_QueryUnload();

    // Refills both bank lists, keeping their selected positions.
    void fill_bank_lists();

    ControlArray<QLabel> Label1;
    ControlArray<QComboBox> Combo1;
    QGroupBox* data_frame = nullptr;
    ControlArray<QCheckBox> check3d2;
    ControlArray<QRadioButton> option3d1;
    QCheckBox* check3d1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    int operation_index() const;
    bool changed_ = false;
    bool stored_ = false;
};
