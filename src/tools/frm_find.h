#pragma once
// Find/Replace ("Find/Replace Data"): marks the cells of one column that hold
// a text, or replaces a text inside them, in the grid on view or in every
// bank's channel grid. Modeless and above the other windows, so the user goes
// on editing beside it; closing it takes every mark away again.

#include "platform/control_array.h"

#include <QWidget>

class FlexGrid;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class frm_find : public QWidget {
    Q_OBJECT
public:
    explicit frm_find(QWidget* parent = nullptr);
    ~frm_find() override;

    // Shows the window, making it on first use; an open one comes forward.
    static void show_window();
    static frm_find* loaded();

    void Form_Load();
    void Form_QueryUnload();
    // Fills the column list from the grid on view, only while it is empty.
    void init_combo();
    void Command1_Click(); // Find >
    void Command2_Click(); // Replace >

    QLineEdit* Text1 = nullptr; // Find:
    QLineEdit* Text2 = nullptr; // Replace By:
    QComboBox* Combo1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    ControlArray<QRadioButton> Option3D1; // 0 Current Bank, 1 All Banks
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    ControlArray<QLabel> Label1;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    bool all_banks() const;
};
