#pragma once
// The mini view: a small borderless window, always on top, that shows a few
// text lines as a box or as a one-line strip, can hide itself while nothing
// is received, and is dragged with the mouse. Settings: section "minivc".

#include "platform/control_array.h"

#include <QPointer>
#include <QWidget>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
namespace platform {
class Timer;
}

class frm_statoes : public QWidget {
    Q_OBJECT
public:
    explicit frm_statoes(QWidget* parent = nullptr);
    ~frm_statoes() override;

    // The loaded mini view (made on first use); null after unload_window.
    static frm_statoes* instance();
    static void unload_window();

    void Form_Load();
    void Form_QueryUnload();
    void changemode(const QString& mode);
    void showie();
    void Timer1_Timer();
    void Timer2_Timer();
    // Sets a text line's caption (Label1(i)); the strip follows the box.
    void set_line(int index, const QString& text);

    QString mini_mode = QStringLiteral("1");
    int mini_dragging = 0;
    int mini_grab_x = 0;
    int mini_grab_y = 0;

    QFrame* Picture1 = nullptr;
    QFrame* Picture2 = nullptr;
    ControlArray<QLabel> Label1;
    QLabel* Label2 = nullptr; // "busy"
    QLabel* Label3 = nullptr; // the strip's close glyph
    QLabel* Label4 = nullptr; // the box's close glyph
    QLabel* Shape1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    platform::Timer* Timer1 = nullptr;
    platform::Timer* Timer2 = nullptr;
    QMenu* tabm = nullptr;
    QAction* mnu_autohide = nullptr;
    QAction* mnu_close = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void mouse_down(QMouseEvent* e);
    void drag_to_cursor();
    void toggle_mode();
    bool unloaded_ = false;
    bool first_tick_ = true;
};
