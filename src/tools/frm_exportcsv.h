#pragma once
// The CSV export window ("Export To Csv:"): one bank or all banks of the main
// window into one CSV file, written grid by grid by gridedit::export_csv.

#include "platform/control_array.h"

#include <QDialog>

class CommonDialog;
class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

class frm_exportcsv : public QDialog {
    Q_OBJECT
public:
    explicit frm_exportcsv(QWidget* parent = nullptr);
    ~frm_exportcsv() override;

    // Opens the window modally over the main window.
    static int show_window();

    void Form_Load();
    void Command1_Click(); // Ok
    void Command2_Click(); // Cancel
    void Option1_Click(int index);
    // The chosen file name, "" when cancelled, "*.csv" when left without one.
    QString ask_file_name();

    QGroupBox* data_frame = nullptr;
    ControlArray<QRadioButton> Option1;
    ControlArray<QRadioButton> B;
    QComboBox* Combo2 = nullptr;
    QComboBox* Combo1 = nullptr; // scan lists, never shown
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    CommonDialog* cmdialog1 = nullptr;

private:
    int data_kind_ = 0;
};
