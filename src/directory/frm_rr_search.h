#pragma once
// frm_rr_search: who uses a frequency, from the directory. The window logs
// in by itself with the stored directory account, searches up to three
// states by frequency (optionally one subtone) and lists one row per entry;
// a row opens its county, system or agency page on the directory's web site
// and the list copies to the clipboard.

#include "platform/control_array.h"

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
namespace platform {
class Timer;
}

class frm_rr_search : public QWidget {
    Q_OBJECT
public:
    explicit frm_rr_search(QWidget* parent = nullptr);
    ~frm_rr_search() override;

    // The one search window, made and loaded when needed, shown and raised.
    // With a frequency: put in the box and searched 250 ms later.
    static frm_rr_search* show_search(const QString& frequency = QString());
    // The open search window, or null.
    static frm_rr_search* instance();

    void Form_Load();
    void Timer1_Timer();
    void LogInBtn_Click(); // Connect
    void Command2_Click(); // Search
    void Timer2_Timer();
    void Text1_KeyDown(int& key_code, int shift);
    void Text1_KeyPress(int& key_ascii);
    void CboState_Click();
    void ListView2_Click();
    void Command3_Click(int index); // View County, System, Agency
    void Command4_Click();          // Copy to Clipboard
    void Form_QueryUnload();
    void get_country_data();

    QGroupBox* Frame1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QComboBox* Combo2 = nullptr;
    QPushButton* Command2 = nullptr;
    QComboBox* CboState = nullptr;
    QComboBox* cbostate1 = nullptr;
    QComboBox* cbostate2 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QTreeWidget* ListView2 = nullptr;
    ControlArray<QPushButton> Command3;
    QPushButton* Command4 = nullptr;
    QLabel* lbl_status = nullptr;
    platform::Timer* Timer1 = nullptr;
    platform::Timer* Timer2 = nullptr;
    QLineEdit* Text2 = nullptr;
    QPushButton* LogInBtn = nullptr;

    // Result columns.
    enum Column {
        kFreq,
        kDescr,
        kDisplay,
        kCallSign,
        kSubtone,
        kMode,
        kType,
        kTag,
        kCounty,
        kState,
        kScid,
        kSid,
        kAid,
        kCtid,
        kColumnCount
    };

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void build();
    void list_state_hits(const QString& state_text);
    void set_view_colour(int index, bool green);
    bool view_is_green(int index) const;
};
