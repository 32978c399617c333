#pragma once
// frm_justify: applies one alignment (g_justify_case_mode 0) or one letter
// case (mode 1) at once to every kind of tag the user ticks: the channel tags
// of every bank grid, the talkgroup tags, the bank names and the custom search
// tags. In tree mode (g_growing_grids set) it works on the names in the main
// window's tree view tv_data instead.

#include "platform/control_array.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QListWidget;
class QPushButton;
class QRadioButton;

class frm_justify : public QDialog {
    Q_OBJECT
public:
    // Builds the window and runs its load for the current g_justify_case_mode.
    explicit frm_justify(QWidget* parent = nullptr);
    ~frm_justify() override;

    // What the menus do for "Advanced >": set the mode (0 justify, 1 case)
    // and show the window modally over the main window; its result.
    static int show_advanced(int case_mode);

    void Form_Load();
    void Command1_Click(); // "Ok": apply, beep, close
    void Command2_Click(); // "Cancel": close
    void Command3_Click(); // "Apply": apply, stay open

    QGroupBox* Frame1 = nullptr;    // "Select:" (grid mode)
    QGroupBox* Frame2 = nullptr;    // "Alignment:" (justify mode)
    QGroupBox* Frame3 = nullptr;    // "Select" (tree mode)
    QGroupBox* Frame4 = nullptr;    // "Convert To:" (case mode)
    QWidget* pic_options = nullptr; // holds Frame2 and Frame4
    QWidget* pic_buttons = nullptr;
    ControlArray<QCheckBox> Check1;     // 0 channel, 1 bank name, 2 talkgroup, 3 search tags
    ControlArray<QCheckBox> Check2;     // tree mode: system, site, group, conv, talkgroup names
    ControlArray<QRadioButton> Option1; // Left, Center, Right
    ControlArray<QRadioButton> Option2; // lower, UPPER, Proper, MiXeD
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    // The "*.tmp" files of the temp folder, for the temp-file tree variant;
    // kept outside the visible area.
    QListWidget* File2 = nullptr;

private:
    void apply();
    void apply_grids(bool case_mode);
    void apply_tree(bool case_mode);
    void apply_temp_files(bool case_mode);
    void refresh_file_list();
    int chosen(const ControlArray<QRadioButton>& options) const;
    bool ticked(const ControlArray<QCheckBox>& boxes, int index) const;
};
