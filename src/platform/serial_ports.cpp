/*
 * Maps a 1-based serial port number to a device path. A text value named COM<n> under a fixed
 * registry key wins; otherwise the number picks the n-th of the machine's ports, sorted by path.
 * port_device resolves one number, set_port_device writes or deletes that value, and
 * port_device_list resolves numbers 1 to 99 the same way.
 */
#include "platform/serial_ports.h"

#include "platform/registry.h"

#include <QSerialPortInfo>

#include <algorithm>

namespace platform {

namespace {
constexpr int kSerialPortsCurrentUser = static_cast<int>(0x80000001u);
const QString kSerialPortsKey = QStringLiteral("Software\\Tarvik\\Serial ports");

QString setting_name(int port) {
    return QStringLiteral("COM") + QString::number(port);
}

QString named_device(int port) {
    const auto named =
        reg_query_value(kSerialPortsCurrentUser, kSerialPortsKey, setting_name(port));
    // A failed lookup or a value that is not text counts as unnamed, so the port falls back to the
    // machine's list.
    return named && named->type == REG_SZ ? named->data.toString() : QString();
}
} // namespace

QStringList machine_serial_ports() {
    QStringList paths;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        paths << info.systemLocation();
    // Sorting keeps the numbering stable between calls: with /dev/ttyS0 and /dev/ttyUSB0, port 1
    // is /dev/ttyS0 and port 2 is /dev/ttyUSB0.
    std::sort(paths.begin(), paths.end());
    return paths;
}

QString port_device(int port) {
    if (port < 1) return QString();
    if (const QString named = named_device(port); !named.isEmpty()) return named;
    const QStringList machine = machine_serial_ports();
    // With two machine ports and no setting, port 3 gives "".
    return port <= machine.size() ? machine[port - 1] : QString();
}

void set_port_device(int port, const QString& device) {
    if (port < 1) return;
    if (device.isEmpty())
        reg_delete_value(kSerialPortsCurrentUser, kSerialPortsKey, setting_name(port));
    else
        reg_set_value(kSerialPortsCurrentUser, kSerialPortsKey, setting_name(port), REG_SZ, device);
}

QStringList port_device_list() {
    QStringList lines;
    const QStringList machine = machine_serial_ports();
    for (int port = 1; port <= 99; ++port) {
        QString device = named_device(port);
        if (device.isEmpty() && port <= machine.size()) device = machine[port - 1];
        if (!device.isEmpty()) lines << QStringLiteral("usb/com%1: %2").arg(port).arg(device);
    }
    return lines;
}

} // namespace platform
