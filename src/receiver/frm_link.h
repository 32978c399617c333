#pragma once
// The bank-link editor: the receiver's ten scan groups and ten search
// groups read, written (all, or the shown group) and kept in ".blk" files.

#include "platform/control_array.h"
#include "receiver/bank_links.h"
#include "receiver/table_window.h"

#include <QStringList>

class QCheckBox;
class QLineEdit;
class QProgressBar;
class QPushButton;

class frm_link : public TableWindow {
    Q_OBJECT
public:
    explicit frm_link(QWidget* parent = nullptr);
    ~frm_link() override;

    static void show_modal();

    void initall();
    void store(int group);
    void Combo1_Click();
    void Combo2_Click();
    void Combo3_Click();
    void Command1_Click(int index);
    void Command2_Click(int index);
    void Form_QueryUnload() override;

    bank_links::Groups link_group_table;
    int shown_group = 0;

    QComboBox* Combo1 = nullptr;        // groups
    QComboBox* Combo2 = nullptr;        // delay
    QComboBox* Combo3 = nullptr;        // free
    ControlArray<QCheckBox> Check1;     // banks 0..39
    QCheckBox* Check2 = nullptr;        // "AutoStore"
    ControlArray<QPushButton> Command1; // 0 "Select All", 1 "UnSelect All"
    ControlArray<QPushButton>
        Command2;                  // 0 Read, 1 Write All, 2 Open, 3 Save, 4 Close, 5 Write Group
    ControlArray<QLineEdit> Text1; // 0..9, outside the visible area
    QProgressBar* ProgressBar1 = nullptr;

private:
    void show_group(int group);
    void read_groups();
    // Shows what a read got: each group read as the receiver holds it; a
    // group whose record never came keeps what it held and is named.
    void show_read(const bank_links::ReadGroups& read);
    // The names of groups `first`..`last` ("Scan 0" ...).
    static QStringList group_names(int first, int last);
    // Asks before a write of groups not read from the receiver.
    bool confirm_groups(const QStringList& names);
    void write_all();
    void write_group();
    void open_file();
    void save_file();
};
