#pragma once
// What a user would see wrong in a shown window: a control cut off by the
// frame that holds it, two controls over each other, or a caption wider
// than its control (a button's, a check box's, a label's, a frame's title,
// a combo box's chosen entry, a list header's, a grid's column caption).
// One line per fault, naming the controls by object name (or caption).

#include <QStringList>

#include <string>

class QWidget;

namespace testing_support {

QStringList layout_faults(const QWidget* window);

// The faults one per line, for a readable failure message.
std::string layout_fault_text(const QWidget* window);

// The fault text of a shown window once its pending events have run; the
// window is also saved as "velk-101-<picture>.png" in the temporary folder,
// for a look by eye.
std::string shown_layout_faults(QWidget* window, const QString& picture);

} // namespace testing_support
