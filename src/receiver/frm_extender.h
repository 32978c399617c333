#pragma once
// The search-range extender: up to 250 search ranges from the user's
// "SEARCH.TXT", any of which a double-click loads into search bank 39 and
// starts there, through the control panel's send routine.

#include "platform/control_array.h"

#include <QWidget>

class FlexGrid;
class PacedSteps;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frm_extender : public QWidget {
    Q_OBJECT
public:
    explicit frm_extender(QWidget* parent = nullptr);
    ~frm_extender() override;

    // Shows the window (loading it first when needed).
    static void show_window();
    static frm_extender* loaded();
    static void unload_window();

    void Form_Load();
    void fill_grid();
    void open_sdata();
    void sgrid_DblClick();
    void Command1_Click();
    void Form_QueryUnload();
    // A double-click on the window shows the last command built.
    void Form_DblClick();
    // A double-click on any of the four notes opens the data folder.
    void Label1_DblClick(int index);

    // The receiver's mode code of a stored mode name ("000" for any other).
    static QString mode_code(const QString& mode);

    FlexGrid* sgrid = nullptr;
    QCheckBox* Check1 = nullptr;
    QPushButton* Command1 = nullptr;
    QLineEdit* Text1 = nullptr;
    ControlArray<QLabel> Label1;

protected:
    void closeEvent(QCloseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    PacedSteps* steps_ = nullptr;
    bool unloaded_ = false;
};
