#pragma once
// The talkgroup texts the trunk imports take from the import window's
// talkgroup list (ListView1): the id and the tag, by the window's tag options.

#include <QString>

class FrmImportRR;
class QTreeWidgetItem;

namespace talkgroup_text {

// Column 1, or column 5 when column 1 is empty or "0"; for LTR an id of 4 or
// 5 digits is padded with zeros to 6 (area, repeater, group).
QString id(const QTreeWidgetItem* item, bool ltr);

// A directory description with "&amp;" as "&", "&quot;" dropped and double
// quotes as "'".
QString description(const QString& text);

// The tag: the alpha tag (column 3) or the description; the description
// whenever "Use short Alpha Tag" is off, and then without blanks when it is
// longer than `width` and "Automatically Remove Spaces" is on. Cut to
// `width`, cleaned with filter_sp, upper case when asked.
QString tag(const FrmImportRR& window, const QTreeWidgetItem* item, int width);

} // namespace talkgroup_text
