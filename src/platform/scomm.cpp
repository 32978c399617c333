#include "platform/scomm.h"

#include "platform/serial_ports.h"
#include "platform/text_file.h"
#include "platform/timer.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSerialPort>
#include <QStringList>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

namespace {

// Another program (or another port control) holds the device: its lock is
// taken.
bool held_elsewhere(const QString& device) {
    const int fd = ::open(QFile::encodeName(device).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return errno == EBUSY;
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

struct LineSettings {
    qint32 baud = 9600;
    QSerialPort::Parity parity = QSerialPort::NoParity;
    QSerialPort::DataBits data_bits = QSerialPort::Data8;
    QSerialPort::StopBits stop_bits = QSerialPort::OneStop;
};

bool parse_settings(const QString& text, LineSettings& out) {
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 4) return false;
    bool ok = false;
    const int baud = parts[0].trimmed().toInt(&ok);
    if (!ok || baud <= 0) return false;
    LineSettings s;
    s.baud = baud;
    const QString parity = parts[1].trimmed().toLower();
    if (parity == QLatin1String("n"))
        s.parity = QSerialPort::NoParity;
    else if (parity == QLatin1String("e"))
        s.parity = QSerialPort::EvenParity;
    else if (parity == QLatin1String("o"))
        s.parity = QSerialPort::OddParity;
    else if (parity == QLatin1String("m"))
        s.parity = QSerialPort::MarkParity;
    else if (parity == QLatin1String("s"))
        s.parity = QSerialPort::SpaceParity;
    else
        return false;
    switch (parts[2].trimmed().toInt()) {
    case 5:
        s.data_bits = QSerialPort::Data5;
        break;
    case 6:
        s.data_bits = QSerialPort::Data6;
        break;
    case 7:
        s.data_bits = QSerialPort::Data7;
        break;
    case 8:
        s.data_bits = QSerialPort::Data8;
        break;
    default:
        return false;
    }
    const QString stop = parts[3].trimmed();
    if (stop == QLatin1String("1"))
        s.stop_bits = QSerialPort::OneStop;
    else if (stop == QLatin1String("1.5"))
        s.stop_bits = QSerialPort::OneAndHalfStop;
    else if (stop == QLatin1String("2"))
        s.stop_bits = QSerialPort::TwoStop;
    else
        return false;
    out = s;
    return true;
}

} // namespace

SComm::SComm(QObject* parent) : QObject(parent), port_obj_(new QSerialPort(this)) {
    connect(port_obj_, &QSerialPort::readyRead, this, &SComm::on_ready_read);
    connect(port_obj_, &QSerialPort::errorOccurred, this, &SComm::on_error);
}

SComm::~SComm() {
    OnComm = nullptr;
    if (port_obj_->isOpen()) port_obj_->close();
}

void SComm::setSettings(const QString& settings) {
    LineSettings parsed;
    if (parse_settings(settings, parsed)) settings_ = settings;
}

bool SComm::PortOpen() const {
    return port_obj_->isOpen();
}

void SComm::setPortOpen(bool open) {
    if (open == port_obj_->isOpen()) return;
    if (!open) {
        port_obj_->close();
        return;
    }
    error_.clear();
    busy_ = false;
    device_ = port_device(port_);
    if (device_.isEmpty()) {
        error_ = QStringLiteral("No device for port ") + QString::number(port_);
        return;
    }
    LineSettings s;
    parse_settings(settings_, s);
    port_obj_->setPortName(device_);
    port_obj_->setBaudRate(s.baud);
    port_obj_->setParity(s.parity);
    port_obj_->setDataBits(s.data_bits);
    port_obj_->setStopBits(s.stop_bits);
    port_obj_->setFlowControl(QSerialPort::NoFlowControl);
    if (!port_obj_->open(QIODevice::ReadWrite)) {
        error_ = port_obj_->errorString();
        busy_ = port_obj_->error() == QSerialPort::PermissionError || held_elsewhere(device_);
        port_obj_->clearError();
        return;
    }
    // A serial port serves one program at a time: a port another holds is
    // refused, as the platform refuses a second open of a COM port.
    if (::flock(static_cast<int>(port_obj_->handle()), LOCK_EX | LOCK_NB) != 0) {
        port_obj_->close();
        error_ = QStringLiteral("The port is in use by another program");
        busy_ = true;
        return;
    }
    received_.clear();
    event_ = 0;
    // A pseudo-terminal has no modem lines and refuses them; the port stays
    // usable, so the refusal is no failure of the open.
    port_obj_->setDataTerminalReady(dtr_);
    port_obj_->setRequestToSend(rts_);
    port_obj_->clearError();
}

void SComm::setDTREnable(bool on) {
    dtr_ = on;
    if (port_obj_->isOpen()) {
        port_obj_->setDataTerminalReady(on);
        port_obj_->clearError();
    }
}

void SComm::setRTSEnable(bool on) {
    rts_ = on;
    if (port_obj_->isOpen()) {
        port_obj_->setRequestToSend(on);
        port_obj_->clearError();
    }
}

void SComm::Output(const QString& text) {
    if (!port_obj_->isOpen()) return;
    port_obj_->write(to_ansi(text));
    port_obj_->flush();
}

void SComm::take_arrivals() {
    if (!port_obj_->isOpen()) return;
    const QByteArray more = port_obj_->readAll();
    if (!more.isEmpty()) {
        last_arrival_ = std::chrono::steady_clock::now();
        received_ += more;
        ++arrivals_;
    }
}

QString SComm::Input() {
    take_arrivals();
    const QString text = from_ansi(received_);
    received_.clear();
    return text;
}

int SComm::InBufferCount() {
    take_arrivals();
    return static_cast<int>(received_.size());
}

void SComm::setRThreshold(int count) {
    const bool raised = threshold_ < 1 && count >= 1;
    threshold_ = count < 0 ? 0 : count;
    if (raised && InBufferCount() >= threshold_) post_delivery();
}

int SComm::wait_for_input(int count, int ms) {
    QElapsedTimer clock;
    clock.start();
    const qint64 limit = ms <= 0 ? 0 : limit_ms(ms);
    for (;;) {
        take_arrivals();
        if (received_.size() >= count || !port_obj_->isOpen()) break;
        const qint64 left = limit - clock.elapsed();
        if (left <= 0) break;
        // Blocks in the system until the device has something or the time is
        // up; false means the time is up or the device failed.
        if (!port_obj_->waitForReadyRead(static_cast<int>(left))) {
            take_arrivals();
            break;
        }
    }
    return static_cast<int>(received_.size());
}

bool SComm::wait_for_more(int ms) {
    const int before = InBufferCount();
    if (!port_obj_->isOpen()) return false;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms && port_obj_->isOpen()) {
        if (!port_obj_->waitForReadyRead(static_cast<int>(ms - clock.elapsed()))) break;
        if (InBufferCount() > before) return true;
    }
    return InBufferCount() > before;
}

void SComm::on_ready_read() {
    take_arrivals();
    if (threshold_ >= 1 && received_.size() >= threshold_) post_delivery();
}

// Whether the device behind the open port has really gone: its line hung up
// or failed, or its device file is no longer there. A port whose wake-up
// found nothing to read (another wait had taken the bytes) reports a read
// error too, carrying whatever system error came last; that port is still
// there and goes on working.
bool SComm::device_gone() const {
    if (!device_.isEmpty() && !QFile::exists(device_)) return true;
    const int fd = static_cast<int>(port_obj_->handle());
    if (fd < 0) return true;
    pollfd probe{};
    probe.fd = fd;
    probe.events = POLLIN | POLLOUT;
    if (::poll(&probe, 1, 0) < 0) return errno == EBADF;
    return (probe.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

void SComm::on_error() {
    const QSerialPort::SerialPortError error = port_obj_->error();
    if (error == QSerialPort::NoError) return;
    const bool device_failed = error == QSerialPort::ResourceError ||
                               error == QSerialPort::ReadError || error == QSerialPort::WriteError;
    if (device_failed && port_obj_->isOpen() && device_gone()) {
        // The device went away: what it had delivered stays for Input. The
        // system error of a hung-up line is often a stale one, so the text
        // says what was found.
        error_ = QFile::exists(device_)
                     ? port_obj_->errorString()
                     : QStringLiteral("The device ") + device_ + QStringLiteral(" is gone");
        take_arrivals();
        port_obj_->clearError();
        port_obj_->close();
        event_ = comEvError;
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (in_event_ || !OnComm) return;
                in_event_ = true;
                event_ = comEvError;
                OnComm();
                in_event_ = false;
            },
            Qt::QueuedConnection);
        return;
    }
    // An open that fails reports here before it returns: its reason is left
    // for setPortOpen to take (cleared now, it would read "No error").
    if (!port_obj_->isOpen()) return;
    // Refused modal lines of a pseudo-terminal, a wake-up with nothing to
    // read and the like: the port is still usable.
    port_obj_->clearError();
}

void SComm::post_delivery() {
    if (delivery_posted_) return;
    delivery_posted_ = true;
    QMetaObject::invokeMethod(this, &SComm::deliver, Qt::QueuedConnection);
}

void SComm::deliver() {
    delivery_posted_ = false;
    if (in_event_ || threshold_ < 1 || !port_obj_->isOpen()) return;
    take_arrivals();
    if (received_.size() < threshold_ || !OnComm) return;
    const quint64 arrivals_before = arrivals_;
    in_event_ = true;
    event_ = comEvReceive;
    OnComm();
    in_event_ = false;
    if (arrivals_ != arrivals_before && threshold_ >= 1 && InBufferCount() >= threshold_)
        post_delivery();
}

} // namespace platform
