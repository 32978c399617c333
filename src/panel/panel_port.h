#pragma once
// The control panel's serial port: the platform's serial control opened on a
// numbered port at 115200,n,8,1, written as text and read as everything that
// has arrived.

#include <QString>
#include <functional>
#include <memory>

namespace platform {
class SComm;
}

class PanelPort {
public:
    enum class Opened { Yes, NoSuchPort, Failed };

    PanelPort();
    ~PanelPort();

    Opened open(int number);
    bool is_open() const;
    void close();
    // False when the port is closed or went away.
    bool write(const QString& text);
    // Everything that has arrived since the last read.
    QString read();
    void discard_input();
    // Why the last open failed.
    QString last_error() const { return last_error_; }

    // Called once when the open port goes away (unplugged, removed).
    std::function<void()> on_lost;

private:
    std::unique_ptr<platform::SComm> comm_;
    QString last_error_;
};
