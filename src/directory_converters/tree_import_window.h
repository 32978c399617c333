#pragma once
// What the tree converters read off the import window: ticks, the talkgroup
// and frequency rows' derived texts, the service tags with their LED
// settings, locations and the naming boxes.

#include <QString>

class FrmImportRR;
class QTreeWidget;
class QTreeWidgetItem;

namespace tree_import {

bool ticked(const QTreeWidgetItem* item);
// Row text of column `col`; "" past the row's columns or for a missing row.
QString cell(const QTreeWidget* list, int row, int col);
int rows(const QTreeWidget* list);

// The service-tag name of an id, "" for an id without one.
QString tag_name(int tag);
// The id used for a row's tag: its own, or the untagged choice (Combo2(0)
// conventional, Combo2(1) talkgroups) when its own has no name.
int effective_tag(FrmImportRR& w, int tag, int untagged_choice);

// The LED colour and pattern of the ticked LED rows for a service type, in
// table order (each as "colour,pattern").
QStringList led_settings(FrmImportRR& w, const QString& service);

// The alpha text of a talkgroup (description cleaned as the directory gives
// it; short alpha, blanks, cut, filter_sp, upper case per the tag options).
QString talkgroup_alpha(FrmImportRR& w, const QString& description, const QString& alpha);
// The same for a conventional frequency (the blanks leave the description).
QString frequency_alpha(FrmImportRR& w, const QString& description, const QString& alpha);

// The county centre shown with the county: "lat,lon,range" when both
// coordinates are there, else "".
QString county_centre(FrmImportRR& w);
// A department location: the default, then the county centre, then the
// row's own location when it says something.
QString department_location(FrmImportRR& w, const QString& fallback, const QString& row_location);

// Step 1 of the conventional imports: the agency/county box cut to the tag
// width (blanks out, "," to ";" when it names the system) and the custom box
// cleaned. The name of the system: null for the default naming.
QString prepare_conventional_name(FrmImportRR& w);

// A quick key from a slot or position: "99" above 99.
QString quick_key(int number);

} // namespace tree_import
