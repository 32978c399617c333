/*
 * Lists the serial ports that platform::port_device_list reports, one per line, in an information
 * box titled "Device Manager", or a notice when none are found.
 */
#include "receiver/device_manager.h"

#include "platform/dialogs.h"
#include "platform/serial_ports.h"

#include <QStringList>

namespace receiver {

void open_device_manager() {
    const QStringList ports = platform::port_device_list();
    platform::msgbox(
        ports.isEmpty() ? QStringLiteral("No serial ports found.") : ports.join(QLatin1Char('\n')),
        platform::kMsgOkOnly | platform::kMsgInformation, QStringLiteral("Device Manager"));
}

} // namespace receiver
