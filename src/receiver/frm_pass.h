#pragma once
// The pass-frequency editor: reads the pass frequencies of one search bank
// or of all 40 over its own port, lists them, deletes one, a bank's or all,
// tunes the receiver to one, and saves the list as CSV.

#include "receiver/table_window.h"
#include <QString>

class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QLineEdit;
class TableLink;

class frm_pass : public TableWindow {
    Q_OBJECT
public:
    explicit frm_pass(QWidget* parent = nullptr);
    ~frm_pass() override;

    // Shows the window modally, as the Scanner menu does.
    static void show_modal();

    void Command3_Click();
    void Command1_Click(int index);
    void List1_Click();
    void List1_DblClick();
    void verwerk_data();
    QString ask_csv_file();
    void Form_QueryUnload() override;

    QComboBox* Combo1 = nullptr; // "All", "00".."39"
    QPushButton* Command3 = nullptr;
    QPushButton* Command1[6] = {};
    QListWidget* List1 = nullptr;
    QLabel* Label2_1 = nullptr;
    QLineEdit* Text1 = nullptr; // hidden, with the hidden "Add"

private:
    bool all_banks() const;
    void read_banks();
    void delete_bank();
    void delete_selected();
    void tune_selected();
    void delete_all();
    void add_frequency();
    void save_csv();
    void send_and_close(const QString& command);
};
