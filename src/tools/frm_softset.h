#pragma once
// Software options ("Software Setup:"): the entries of g_options the current
// model uses (data folder, auto-load file, airband rounding, default
// attenuator, ...). Nothing reaches g_options before Ok; the main window
// keeps the table in the settings store.

#include "platform/control_array.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

class frm_softset : public QDialog {
    Q_OBJECT
public:
    explicit frm_softset(QWidget* parent = nullptr);
    ~frm_softset() override;

    // Opens the window modally over the main window.
    static int show_window();

    void Form_Load();
    void Command5_Click(int index); // "..." of the data folder
    void Command3_Click();          // Default
    void Command4_Click();          // "..." of the auto-load file
    void Command2_Click();          // Clear
    void SonicClick1_Click();       // Ok: stores and closes
    void SonicClick2_Click();       // Cancel
    void Command1_Click();          // the Ok below the visible area: closes only

    // The file type of the auto-load file's dialog for a model code; -1 when
    // the model opens none.
    static int autoload_file_type(int model);

    QGroupBox* Frame1 = nullptr;
    QCheckBox* Check1 = nullptr; // auto-load (index 4)
    QCheckBox* Check2 = nullptr; // use the data folder (index 1)
    QCheckBox* Check4 = nullptr; // open the control panel at start (index 6)
    QCheckBox* Check5 = nullptr; // ANT 2 (index 8)
    QCheckBox* Check6 = nullptr; // airband rounding (index 10)
    QCheckBox* Check7 = nullptr; // GPS on (index 21)
    QCheckBox* Check8 = nullptr; // hide the Internet menu (index 23)
    QCheckBox* Check9 = nullptr; // DV3 RF amplifier (index 24)
    ControlArray<QLabel> Label6; // 0 data folder, 1 backup folder, 2 auto-load file
    ControlArray<QLabel> Label2; // 0 service type, 1 scanner model
    ControlArray<QPushButton> Command5;
    QLabel* Label1 = nullptr;
    QComboBox* Combo1 = nullptr; // service type (index 7)
    QComboBox* Combo2 = nullptr; // region variant (index 22)
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* SonicClick1 = nullptr;
    QPushButton* SonicClick2 = nullptr;

private:
    void set_window_height(int twips);
};
