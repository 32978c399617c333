// The frequency searches and the FCC licence look-ups.

#include "directory/call_cycle.h"
#include "directory/directory_operations.h"
#include "directory/record_readers.h"
#include "directory/reply_values.h"
#include "directory/rr_client.h"
#include "directory/search_records.h"

namespace ModSOAP {

using namespace reply_values;
using namespace record_readers;
using soap::int_param;
using soap::text_param;

namespace {

// A search by frequency and tone into a hit list.
bool search_hits(int operation, std::vector<soap::Node> params, std::vector<SearchHit>& hits,
                 int* count, bool with_tg) {
    // Each call follows the same order: send the parameters, check that the reply is the expected
    // one, then read its result node.
    OperationCall call(operation);
    // A failed send returns before the count is touched, so a caller's count keeps its previous
    // value.
    if (!call.send(std::move(params))) return false;
    // The count is reset only once the request has gone out. A wrong reply or a nil result then
    // leaves it at 0.
    if (count) *count = 0;
    if (!call.expected_reply()) return false;
    const soap::Node* r = call.result();
    // A nil result is reported as failure, not as an empty list.
    if (!r || r->nil) return false;
    int entries = 0;
    // with_tg is passed to each element read. Only the metro search sets it, which is why only
    // that search copies the talkgroup field.
    read_array<SearchHit>(
        *r, hits, entries,
        [with_tg](const soap::Node& e, SearchHit& h) { search_hit(e, h, with_tg); }, true);
    // Only written on success. The county and metro searches pass null and keep no count.
    if (count) *count = entries;
    return true;
}

// id_name becomes the name of the first parameter, e.g. "ctid" with id 12 and tag 3 sends ctid=12
// and tag=3.
bool frequencies_by_tag(int operation, const char* id_name, qint32 id, qint32 tag,
                        std::vector<FrequencyEntry>& list, int& count, FrequencyKind kind) {
    OperationCall call(operation);
    if (!call.send({int_param(QLatin1String(id_name), id), int_param(QStringLiteral("tag"), tag)}))
        return false;
    // As in search_hits, the count is reset only after a successful send.
    count = 0;
    if (!call.expected_reply()) return false;
    const soap::Node* r = call.result();
    if (!r || r->nil) return false;
    // The count is filled by read_array itself. kind tells frequency_entry which reply layout the
    // elements follow.
    read_array<FrequencyEntry>(
        *r, list, count,
        [kind](const soap::Node& e, FrequencyEntry& f) { frequency_entry(e, f, kind); }, true);
    return true;
}

} // namespace

bool searchCountyFreq(qint32 ctid, qint32 freq, const QString& tone) {
    // County search: frequency sent as an integer, with no count kept and no talkgroup field.
    return search_hits(searchCountyFreq_op,
                       {int_param(QStringLiteral("ctid"), ctid),
                        int_param(QStringLiteral("freq"), freq),
                        text_param(QStringLiteral("tone"), tone)},
                       g_county_search_hits, nullptr, false);
}

bool searchStateFreq(qint32 stid, const QString& freq, const QString& tone) {
    // The state search sends the frequency as text, unlike the county and metro searches, and
    // keeps its element count in g_state_search_count.
    return search_hits(searchStateFreq_op,
                       {int_param(QStringLiteral("stid"), stid),
                        text_param(QStringLiteral("freq"), freq),
                        text_param(QStringLiteral("tone"), tone)},
                       g_state_search_hits, &g_state_search_count, false);
}

bool searchMetroFreq(qint32 mid, qint32 freq, const QString& tone) {
    // The only search that reads the talkgroup field of each hit (with_tg true).
    return search_hits(searchMetroFreq_op,
                       {int_param(QStringLiteral("mid"), mid),
                        int_param(QStringLiteral("freq"), freq),
                        text_param(QStringLiteral("tone"), tone)},
                       g_metro_search_hits, nullptr, true);
}

bool getCountyFreqsByTag(qint32 ctid, qint32 tag) {
    // County frequencies for one tag, keyed by "ctid".
    return frequencies_by_tag(getCountyFreqsByTag_op, "ctid", ctid, tag, g_county_tag_freqs,
                              g_county_tag_freq_count, FrequencyKind::CountyByTag);
}

bool getAgencyFreqsByTag(qint32 aid, qint32 tag) {
    // Agency frequencies for one tag, keyed by "aid". Same reply handling as the county form.
    return frequencies_by_tag(getAgencyFreqsByTag_op, "aid", aid, tag, g_agency_tag_freqs,
                              g_agency_tag_freq_count, FrequencyKind::AgencyByTag);
}

// Fills the single g_fcc_license record from one callsign look-up.
bool fccGetCallsign(const QString& callsign) {
    OperationCall call(fccGetCallsign_op);
    if (!call.send({text_param(QStringLiteral("callsign"), callsign)})) return false;
    if (!call.expected_reply()) return false;
    const soap::Node* r = call.result();
    // A result with no child elements fails here; unlike the other look-ups there is no separate
    // nil test.
    if (!r || !r->has_children()) return false;
    // The record is written field by field in place, so fields are updated by each successful
    // reply.
    FccLicense& l = g_fcc_license;
    read_text(*r, "licensee", l.licensee);
    read_text(*r, "callsign", l.callsign);
    read_text(*r, "status", l.status);
    read_text(*r, "grantDate", l.grantDate);
    read_text(*r, "radioService", l.radioService);
    read_text(*r, "notes", l.notes);
    // The element counts of the two lists are not kept; the list sizes serve instead.
    int unused = 0;
    // Locations are read only when the reply has that element. When it is absent this function
    // leaves the previous list as it was.
    if (const soap::Node* locations = present(*r, "locations"))
        read_array<FccLocation>(*locations, l.locations, unused,
                                [](const soap::Node& e, FccLocation& o) {
                                    // The location number is read as 32-bit here but as 16-bit in
                                    // the frequency rows, matching the two record fields.
                                    read_i32(e, "locationNumber", o.locationNumber);
                                    read_i32(e, "towerId", o.towerId);
                                    read_text(e, "type", o.type);
                                    read_i16(e, "antennaHeight", o.antennaHeight);
                                    read_i16(e, "structureHeight", o.structureHeight);
                                    read_i16(e, "elevation", o.elevation);
                                    read_text(e, "address", o.address);
                                    read_double(e, "lat", o.lat);
                                    read_double(e, "lon", o.lon);
                                    read_text(e, "city", o.city);
                                    read_text(e, "county", o.county);
                                    read_text(e, "State", o.State);
                                });
    // Frequency rows are read in the same way and tie back to locations by locationNumber.
    if (const soap::Node* frequencies = present(*r, "frequencies"))
        read_array<FccFrequency>(*frequencies, l.frequencies, unused,
                                 [](const soap::Node& e, FccFrequency& f) {
                                     read_i16(e, "locationNumber", f.locationNumber);
                                     read_double(e, "frequency", f.frequency);
                                     read_text(e, "emission", f.emission);
                                     // The reply field is "class"; the record uses class_ because
                                     // class is a C++ keyword.
                                     read_text(e, "class", f.class_);
                                     read_i16(e, "power", f.power);
                                     read_i16(e, "mobiles", f.mobiles);
                                     read_i16(e, "pagers", f.pagers);
                                 });
    return true;
}

bool fccGetRadioServiceCode(const QString& code) {
    OperationCall call(fccGetRadioServiceCode_op);
    if (!call.send({text_param(QStringLiteral("code"), code)})) return false;
    if (!call.expected_reply()) return false;
    const soap::Node* r = call.result();
    // Needs a non-nil result that has children; an empty result is a failure rather than an empty
    // list.
    if (!r || r->nil || !r->has_children()) return false;
    int unused = 0;
    // The count is discarded; g_fcc_service_codes holds the code and description pairs.
    read_array<FccServiceCode>(*r, g_fcc_service_codes, unused,
                               [](const soap::Node& e, FccServiceCode& c) {
                                   read_text(e, "code", c.code);
                                   read_text(e, "description", c.description);
                               });
    return true;
}

// Sends the centre point as doubles, with the range and its unit as given by the caller.
bool fccGetProxCallsigns(double lat, double lon, qint32 range, const QString& unit) {
    OperationCall call(fccGetProxCallsigns_op);
    if (!call.send({soap::double_param(QStringLiteral("lat"), lat),
                    soap::double_param(QStringLiteral("lon"), lon),
                    int_param(QStringLiteral("range"), range),
                    text_param(QStringLiteral("unit"), unit)}))
        return false;
    if (!call.expected_reply()) return false;
    const soap::Node* r = call.result();
    // A nil result fails; an empty but present result still returns true.
    if (!r || r->nil) return false;
    int unused = 0;
    // Each hit carries its own position and its distance from the centre point.
    read_array<FccProxCallsign>(*r, g_fcc_prox_callsigns, unused,
                                [](const soap::Node& e, FccProxCallsign& c) {
                                    read_text(e, "callsign", c.callsign);
                                    read_text(e, "licensee", c.licensee);
                                    read_double(e, "lat", c.lat);
                                    read_double(e, "lon", c.lon);
                                    read_double(e, "distance", c.distance);
                                });
    return true;
}

} // namespace ModSOAP
