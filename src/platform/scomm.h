#pragma once
// The serial port control of the receiver windows: port number, settings
// text, open/closed, DTR and RTS, output, input, the count of characters
// waiting, the receive threshold and the receive event.
//
// - Text crosses the line as Windows-1252.
// - Port n is the device serial_ports names for it (a setting, else the
//   machine's n-th serial port).
// - A pseudo-terminal refuses DTR and RTS ("Inappropriate ioctl for device")
//   and stays usable: that refusal is ignored.
// - Receiving: the control keeps what arrived until Input takes it. With
//   RThreshold 1 or more, OnComm runs (CommEvent comEvReceive) whenever at
//   least that many characters wait; it never runs inside itself, and it runs
//   again after it returns when characters are still waiting. With RThreshold
//   0 there are no events and the window polls.
// - The blocking waits (wait_for_input) wait on the port itself without
//   running window events, a time limit (platform::limit_ms), and never spin.
// - When the device goes away while open (its line hangs up or fails, or its
//   device file goes), the port closes itself, CommEvent becomes comEvError
//   and OnComm runs once (whatever the threshold), so a window waiting for a
//   reply learns of it. An error reported while the device is still there (a
//   wake-up that found nothing to read) is no loss: the port stays open.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <chrono>
#include <functional>

class QSerialPort;

namespace platform {

class SComm : public QObject {
    Q_OBJECT
public:
    // CommEvent values.
    static constexpr int comEvReceive = 2;
    // The device reported an error and the port was closed (a device that
    // vanished).
    static constexpr int comEvError = 1010;

    explicit SComm(QObject* parent = nullptr);
    ~SComm() override;

    int CommPort() const { return port_; }
    void setCommPort(int port) { port_ = port; }
    // "115200,n,8,1": baud, parity (n, e, o, m, s), data bits, stop bits.
    // A text that does not parse keeps the earlier settings.
    QString Settings() const { return settings_; }
    void setSettings(const QString& settings);

    bool PortOpen() const;
    // Opening a port that will not open leaves it closed; last_error() tells.
    void setPortOpen(bool open);

    bool DTREnable() const { return dtr_; }
    void setDTREnable(bool on);
    bool RTSEnable() const { return rts_; }
    void setRTSEnable(bool on);

    // Writes the text (Windows-1252) at once; nothing when the port is closed.
    void Output(const QString& text);
    // Everything received so far, removed from the control.
    QString Input();
    // Characters received and not yet taken.
    int InBufferCount();
    // When characters last came from the device (the moment the control took
    // them): a reply's arrival, from which a paced exchange counts its pause.
    std::chrono::steady_clock::time_point last_arrival() const { return last_arrival_; }

    int RThreshold() const { return threshold_; }
    void setRThreshold(int count);
    int CommEvent() const { return event_; }

    // The receive event of the owning window.
    std::function<void()> OnComm;

    // Waits without running window events until at least `count` characters
    // wait or `ms` (a time limit: platform::limit_ms) have passed; returns the count
    // waiting. Returns at once when the port is closed.
    int wait_for_input(int count, int ms);
    // Waits up to `ms` real milliseconds (not scaled) for more characters;
    // true when any came.
    bool wait_for_more(int ms);

    // The last error of an open or a transfer: "" when none.
    QString last_error() const { return error_; }
    // The last open failed because another program holds the port.
    bool port_busy() const { return busy_; }
    void clear_error() { error_.clear(); }
    // The device the port number named at the last open.
    QString device() const { return device_; }

private:
    void take_arrivals();
    void on_ready_read();
    void on_error();
    bool device_gone() const;
    void deliver();
    void post_delivery();

    QSerialPort* port_obj_;
    int port_ = 1;
    QString settings_ = QStringLiteral("9600,n,8,1");
    bool dtr_ = false;
    bool rts_ = false;
    int threshold_ = 0;
    int event_ = 0;
    QByteArray received_;
    QString error_;
    bool busy_ = false;
    QString device_;
    bool in_event_ = false;
    bool delivery_posted_ = false;
    quint64 arrivals_ = 0;
    std::chrono::steady_clock::time_point last_arrival_;
};

} // namespace platform
