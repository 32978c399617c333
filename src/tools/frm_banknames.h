#pragma once
// The bank-names window ("Setup Banks: (software only!)"): the names of the
// 40 banks on two pages, with case and alignment commands for all names at
// once. Nothing reaches the bank arrays before Ok.

#include "platform/control_array.h"

#include <QDialog>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

class frm_banknames : public QDialog {
    Q_OBJECT
public:
    static constexpr int kRows = 40;

    explicit frm_banknames(QWidget* parent = nullptr);
    ~frm_banknames() override;

    // Opens the window modally over the main window.
    static int show_window();

    void Form_Load();
    void Command1_Click(); // Ok
    void Command3_Click(int index);
    void Command8_Click(int index);
    void Text1_Change(int index);

    // The name-box commands of Command3 (index 5, Cancel, excepted) on one
    // text with tag width `width`; bank `bank` for "Default".
    static QString name_command(int index, const QString& text, int width, int bank);

    ControlArray<QWidget> Picture1;
    QCheckBox* Check1 = nullptr;
    ControlArray<QLabel> Label1;
    ControlArray<QLineEdit> Text1;
    ControlArray<QLabel> Label2;
    ControlArray<QCheckBox> chk_ena;
    ControlArray<QLabel> Label4;
    ControlArray<QPushButton> Command8;
    QLabel* Label3 = nullptr;
    QFrame* Frame1 = nullptr;
    ControlArray<QPushButton> Command3;
    ControlArray<QPushButton> Command1;
};
