// The trunked-system operations: details, sites, talkgroup categories and
// talkgroups, and systems by system id.

#include "directory/call_cycle.h"
#include "directory/directory_operations.h"
#include "directory/import_hooks.h"
#include "directory/record_readers.h"
#include "directory/reply_values.h"
#include "directory/rr_client.h"
#include "directory/trunk_records.h"

namespace ModSOAP {

using namespace reply_values;
using namespace record_readers;
using soap::int_param;

// Depends on getTrsTalkgroupCats having filled g_talkgroup_cats. The request is sent and its reply
// read before category_index is checked, so an out-of-range index returns false only after the
// round trip.
bool getTrsTalkgroups(int category_index, qint32 sid, qint32 tgCid, qint32 tgTag, qint32 tgDec) {
    OperationCall call(getTrsTalkgroups_op);
    if (!call.send(
            {int_param(QStringLiteral("sid"), sid), int_param(QStringLiteral("tgCid"), tgCid),
             int_param(QStringLiteral("tgTag"), tgTag), int_param(QStringLiteral("tgDec"), tgDec)}))
        return false;
    if (!call.expected_reply()) return false;
    const soap::Node* r = call.result();
    // A nil or missing result returns false and leaves the category's talkgroups as they were.
    if (!r || r->nil) return false;
    // Only a category that getTrsTalkgroupCats listed takes talkgroups.
    if (category_index < 0 || category_index >= g_talkgroup_cat_count ||
        category_index >= static_cast<int>(g_talkgroup_cats.size()))
        return false;
    TalkgroupCategory& c = g_talkgroup_cats[static_cast<size_t>(category_index)];
    // The talkgroups are stored inside their category, so a later getTrsTalkgroupCats that clears
    // the categories drops them as well.
    read_array<Talkgroup>(*r, c.talkgroups, c.talkgroup_count, talkgroup);
    return true;
}

bool getTrsTalkgroupCats(qint32 sid) {
    OperationCall call(getTrsTalkgroupCats_op);
    if (!call.send({int_param(QStringLiteral("sid"), sid)})) return false;
    if (!call.expected_reply()) return false;
    // The old categories are cleared only after a reply of the expected kind has arrived. A failed
    // send keeps them; a nil result leaves the list empty and returns false.
    g_talkgroup_cat_count = 0;
    g_talkgroup_cats.clear();
    const soap::Node* r = call.result();
    if (!r || r->nil) return false;
    read_array<TalkgroupCategory>(*r, g_talkgroup_cats, g_talkgroup_cat_count, talkgroup_category);
    return true;
}

bool getTrsDetails(qint32 sid) {
    OperationCall call(getTrsDetails_op);
    if (!call.send({int_param(QStringLiteral("sid"), sid)})) return false;
    if (!call.expected_reply()) return false;
    const soap::Node* r = call.result();
    if (!r || r->nil) return false;
    // The single global record is updated in place and is not reset first.
    TrsDetails& d = g_trs_details;
    read_text(*r, "sName", d.sName);
    read_i16(*r, "sType", d.sType);
    read_i16(*r, "sFlavor", d.sFlavor);
    read_i16(*r, "sVoice", d.sVoice);
    read_text(*r, "sCity", d.sCity);
    // The lambda maps one county entry to its ctid; the state entries below map to stid in the
    // same way.
    read_nested<qint32>(*r, "sCounty", d.counties, d.county_count,
                        [](const soap::Node& e, qint32& id) { read_i32(e, "ctid", id); });
    read_nested<qint32>(*r, "sState", d.states, d.state_count,
                        [](const soap::Node& e, qint32& id) { read_i32(e, "stid", id); });
    read_text(*r, "sCountry", d.sCountry);
    read_double(*r, "lat", d.lat);
    read_double(*r, "lon", d.lon);
    read_double(*r, "range", d.range);
    read_text(*r, "lastUpdated", d.lastUpdated);
    // Both labels receive the same caption, built from the lastUpdated just read; nothing is done
    // when no hook is set.
    if (g_directory_import_hooks.set_update_label) {
        const QString caption = last_update_caption(d.lastUpdated);
        g_directory_import_hooks.set_update_label(2, caption);
        g_directory_import_hooks.set_update_label(0, caption);
    }
    read_nested<TrsSysidEntry>(*r, "sysid", d.sysids, d.sysid_count,
                               [](const soap::Node& e, TrsSysidEntry& s) {
                                   read_text(e, "sysid", s.sysid);
                                   read_text(e, "wacn", s.wacn);
                                   read_text(e, "ct", s.ct);
                               });
    read_nested<BandPlanEntry>(*r, "bandplan", d.bandplan, d.bandplan_count, bandplan_entry);
    // The flag and the eight fleet labels are cleared before the fleetmap is looked for. Without a
    // fleetmap, d.fleetmap.b keeps its earlier values while has_fleetmap stays false.
    d.has_fleetmap = false;
    if (g_directory_import_hooks.set_fleet_label)
        for (int i = 0; i < 8; ++i)
            g_directory_import_hooks.set_fleet_label(i, QString());
    if (const soap::Node* map = present(*r, "fleetmap")) {
        d.has_fleetmap = true;
        // Child names are built from the index, so i = 3 reads "b3" into b[3].
        for (int i = 0; i < 8; ++i)
            read_text(*map, QStringLiteral("b%1").arg(i).toLatin1().constData(),
                      d.fleetmap.b[static_cast<size_t>(i)]);
    }
    return true;
}

bool getTrsBySysid(const QString& sysid) {
    OperationCall call(getTrsBySysid_op);
    if (!call.send({soap::text_param(QStringLiteral("sysid"), sysid)})) return false;
    // The count is zeroed after a successful send but before the reply is checked. A failed send
    // keeps the old count, while any later failure leaves it 0. The list itself is not cleared.
    g_trs_by_sysid_count = 0;
    if (!call.expected_reply()) return false;
    const soap::Node* r = call.result();
    if (!r || r->nil) return false;
    read_array<TrsSummary>(*r, g_trs_by_sysid_list, g_trs_by_sysid_count, trs_summary);
    return true;
}

bool getTrsSites(qint32 sid) {
    OperationCall call(getTrsSites_op);
    if (!call.send({int_param(QStringLiteral("sid"), sid)})) return false;
    // As in getTrsBySysid, g_trs_site_count is zeroed once the request has gone out, so a failed
    // reply leaves no sites counted.
    g_trs_site_count = 0;
    if (!call.expected_reply()) return false;
    const soap::Node* r = call.result();
    if (!r || r->nil) return false;
    read_array<TrsSite>(*r, g_trs_sites, g_trs_site_count, trs_site);
    return true;
}

} // namespace ModSOAP
