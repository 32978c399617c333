/*
 * Wraps the platform serial control. open() closes any open port, checks that the number names a
 * device, then opens it at 115200,n,8,1 with a receive threshold of 0, keeping the reason in
 * last_error_ when it fails. Writes and reads do nothing on a closed port.
 */
#include "panel/panel_port.h"

#include "platform/scomm.h"
#include "platform/serial_ports.h"

PanelPort::PanelPort() : comm_(std::make_unique<platform::SComm>()) {
    comm_->OnComm = [this] {
        // Only an error event counts as losing the port; on_lost is copied first, so the handler
        // may reset it.
        if (comm_->CommEvent() != platform::SComm::comEvError) return;
        if (const auto lost = on_lost) lost();
    };
}

PanelPort::~PanelPort() {
    // Cleared so that no event reaches this object while it is being destroyed.
    comm_->OnComm = nullptr;
}

PanelPort::Opened PanelPort::open(int number) {
    last_error_.clear();
    if (comm_->PortOpen()) comm_->setPortOpen(false);
    if (platform::port_device(number).isEmpty()) {
        last_error_ = QStringLiteral("no such port");
        return Opened::NoSuchPort;
    }
    comm_->setCommPort(number);
    comm_->setSettings(QStringLiteral("115200,n,8,1"));
    comm_->setRThreshold(0);
    comm_->setPortOpen(true);
    if (comm_->PortOpen()) return Opened::Yes;
    last_error_ = comm_->last_error();
    return Opened::Failed;
}

bool PanelPort::is_open() const {
    return comm_->PortOpen();
}

void PanelPort::close() {
    comm_->setPortOpen(false);
}

bool PanelPort::write(const QString& text) {
    if (!comm_->PortOpen()) return false;
    comm_->Output(text);
    // Checked again after the output, so a port that went away during the write reports false.
    return comm_->PortOpen();
}

QString PanelPort::read() {
    return comm_->PortOpen() ? comm_->Input() : QString();
}

void PanelPort::discard_input() {
    (void)read();
}
