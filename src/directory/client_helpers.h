#pragma once
// Small procedures of the directory client that the windows, the converters
// and the operations share.

#include "directory/trunk_records.h"

#include <QString>
#include <vector>

// One ticked talkgroup of the import buffer.
struct ImportRow {
    QString service_tag;
    QString alpha_tag;
    QString description;
    qint32 decimal_id = 0;
    QString mode;
    qint32 talkgroup_id = 0;
};
inline std::vector<ImportRow> g_import_rows;
inline int g_import_row_count = 0;

// Where ModSOAP::talkgroup_cat_name found its category (the count when not).
inline int g_talkgroup_cat_index = 0;

namespace ModRRSoap {

// "155.47500": four integer and five decimal digits, a leading "0" dropped.
QString freq_to_text(double mhz);
// A frequency text in MHz as a number, whatever the locale's decimal mark.
double text_to_freq(const QString& text);
// The text centred in 16 columns (one more blank in front when odd).
QString centre_tag(const QString& text);
// Splits "c<n>s<n>d<n>"; a missing letter leaves its argument unchanged.
void parse_node_key(const QString& key, qint16& category, qint16& sub_category, qint16& item);
void add_import_row(qint32 decimal_id, const QString& description, const QString& alpha_tag,
                    const QString& service_tag, const QString& mode, const Talkgroup& talkgroup);
void clear_import_rows();
// Waits the given seconds on a monotonic clock while the window events run.
void wait_seconds(double seconds);

} // namespace ModRRSoap

namespace ModSOAP {

// stateName of the first g_state_list entry with that id; "Unknown" when none.
QString state_name_by_id(qint32 state_id);
// countyName of the first county of g_state_info with that ctid; "Unknown".
QString county_name_by_id(qint32 county_id);
// tgCname of the first category with that tgCid ("" when none); sets
// g_talkgroup_cat_index.
QString talkgroup_cat_name(qint32 category_id);

} // namespace ModSOAP
