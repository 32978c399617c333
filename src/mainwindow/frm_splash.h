#pragma once
// frm_Splash: the window that names the product, its receiver and the version
// while the main window starts. It stays in front of every other window and
// unloads itself 2.5 s after it was loaded, or at once on a click on its frame.

#include "platform/control_array.h"

#include <QPointer>
#include <QWidget>

class QFrame;
class QLabel;
namespace platform {
class Timer;
}

class frm_Splash : public QWidget {
    Q_OBJECT
public:
    explicit frm_Splash(QWidget* parent = nullptr);
    ~frm_Splash() override;

    // Loads the window, shows it without waiting for it and paints it once.
    static frm_Splash* show_splash();
    // The splash while it is loaded; null once it has unloaded.
    static frm_Splash* current();

    // Sets the captions from the product, receiver and version texts.
    void Form_Load();
    // Closes and releases the window.
    void unload();

    QFrame* Frame1 = nullptr;
    QLabel* lblProductName = nullptr;
    ControlArray<QLabel> lblCompanyProduct; // 0 the heading, 2 "> for <receiver>"
    QLabel* lblVersion = nullptr;
    ControlArray<QFrame> Line1;
    ControlArray<QLabel> lblNotice; // the four notice lines
    QLabel* Picture1 = nullptr;     // the product logo
    platform::Timer* Timer1 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    inline static QPointer<frm_Splash> current_;
};
