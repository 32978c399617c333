#pragma once
// The device manager stand-in: where the user finds the number of the
// receiver's port. It lists the serial ports by number.

namespace receiver {

void open_device_manager();

} // namespace receiver
