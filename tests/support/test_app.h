#pragma once
// The test programs' shared set-up: a QApplication on the offscreen platform
// with HOME and the XDG folders in a fresh temporary folder, and a dialog
// responder that fails the test on any question it did not expect.

#include <QString>

namespace testing_support {

// The temporary folder that stands in for the user's home.
QString test_home();

} // namespace testing_support
