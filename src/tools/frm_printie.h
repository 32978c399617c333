#pragma once
// frm_printie ("Let's Print..."): the user picks what to print (every bank,
// one bank, the bank on view, the bank-name sticker or the search banks) and
// Print runs mod_print's page writers for it, then closes the window.

#include "platform/control_array.h"

#include <QDialog>

class CommonDialog;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTreeWidget;

class frm_printie : public QDialog {
    Q_OBJECT
public:
    explicit frm_printie(QWidget* parent = nullptr);
    ~frm_printie() override;

    // Opens the window modally over the main window.
    static int show_window();

    void Form_Load();
    void Option3D1_Click(int index);
    void Command1_Click(); // Print
    void Command2_Click(); // Setup Printer
    void Command3_Click(); // Cancel
    void Command5_Click(); // landscape test
    void Command6_Click(int index);

    // The choice button last clicked: 0 all banks, 1 the bank of Combo1,
    // 2 the sticker, 3 the search banks, 4 the current bank, 14 edge data.
    int print_choice = 1;

    QGroupBox* Frame3D1 = nullptr;
    ControlArray<QRadioButton> Option3D1;
    QComboBox* Combo1 = nullptr;
    QComboBox* Combo2 = nullptr;
    QLabel* Label1 = nullptr;
    ControlArray<QCheckBox> Check1;
    QCheckBox* Check2 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command5 = nullptr;
    ControlArray<QPushButton> Command6;
    QTreeWidget* ListView1 = nullptr;
    CommonDialog* cmdialog1 = nullptr;

private:
    // The channel pages and, on the trunking models, the talkgroup pages of
    // one bank.
    void print_bank(int bank);
    void run_print();
};
