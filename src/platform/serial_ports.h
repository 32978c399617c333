#pragma once
// Which device a serial port number stands for. Port n is the device that the
// setting "COM<n>" of the key "Software\Tarvik\Serial ports" names (tests
// point it at the simulated receiver), else the machine's n-th serial port in
// the order of their device paths. The device manager stand-in lists them.

#include <QString>
#include <QStringList>

namespace platform {

// The machine's serial ports ("/dev/ttyUSB0", ...), sorted by path.
QStringList machine_serial_ports();
// The device of port n (1-based); "" when there is none.
QString port_device(int port);
// Names (or, with "", forgets) the device of port n.
void set_port_device(int port, const QString& device);
// One line per port number that has a device: "usb/com<n>: <device>".
QStringList port_device_list();

} // namespace platform
