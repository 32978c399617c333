// The catalogue operations: countries, states, counties, agencies and
// their frequencies, zip codes and the user's data.

#include "directory/call_cycle.h"
#include "directory/directory_operations.h"
#include "directory/import_hooks.h"
#include "directory/record_readers.h"
#include "directory/reply_values.h"
#include "directory/rr_client.h"

#include <QDateTime>
#include <QLocale>

namespace ModSOAP {

using namespace reply_values;
using namespace record_readers;
using soap::int_param;
using soap::text_param;

namespace {

// Does nothing when the hook is unset. Every listed label index gets the same caption.
void set_update_labels(std::initializer_list<int> labels, const QString& last_updated) {
    if (!g_directory_import_hooks.set_update_label) return;
    const QString caption = last_update_caption(last_updated);
    for (int index : labels)
        g_directory_import_hooks.set_update_label(index, caption);
}

void read_category_list(const soap::Node& parent, std::vector<Category>& list, int& count,
                        bool clean_names) {
    // The categories come from the "cats" child of parent. clean_names is false for counties and
    // true for agencies.
    read_nested<Category>(
        parent, "cats", list, count,
        [clean_names](const soap::Node& e, Category& c) { category(e, c, clean_names); });
}

void read_county_header(const soap::Node& r, CountyInfo& c) {
    read_i32(r, "ctid", c.ctid);
    read_text(r, "countyName", c.countyName);
    read_text(r, "countyHeader", c.countyHeader);
    read_i32(r, "stid", c.stid);
    read_double(r, "lat", c.lat);
    read_double(r, "lon", c.lon);
    read_double(r, "range", c.range);
    read_text(r, "lastUpdated", c.lastUpdated);
}

} // namespace

QString last_update_caption(const QString& last_updated) {
    // The text is tried as an ISO date-time, then as "yyyy-MM-dd HH:mm:ss", then as an ISO date
    // alone. The first form that parses is used.
    QDateTime when = QDateTime::fromString(last_updated.trimmed(), Qt::ISODate);
    if (!when.isValid())
        when = QDateTime::fromString(last_updated.trimmed(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    QDate date =
        when.isValid() ? when.date() : QDate::fromString(last_updated.trimmed(), Qt::ISODate);
    const QString text =
        date.isValid() ? QLocale::c().toString(date, QStringLiteral("MMM/dd/yyyy")) : last_updated;
    return QStringLiteral("Last Update: ") + text;
}

bool getStatesByList() {
    OperationCall call(getStatesByList_op);
    // A list of state ids 1 to 10 is built, and only the first is sent.
    soap::Node stids =
        soap::struct_param(QStringLiteral("stids"), {int_param(QStringLiteral("stid"), 1)},
                           QStringLiteral("SOAP-ENC:arrayType"));
    // The same one-element array is sent twice: wrapped as stidList, and with its children placed
    // directly under "request" with the array's type.
    std::vector<soap::Node> params = {
        soap::struct_param(QStringLiteral("stidList"), {stids}, QStringLiteral("SOAP-ENC:Array")),
        soap::struct_param(QStringLiteral("request"), stids.children, stids.type)};
    if (!call.send(std::move(params))) return false;
    // The count is cleared only after the send succeeds. A failed send keeps the previous list,
    // while an unexpected or nil reply leaves it empty.
    g_state_count = 0;
    if (!call.expected_reply()) return false;
    const soap::Node* r = call.result();
    if (!r || r->nil) return false;
    read_array<CatalogueEntry>(*r, g_state_list, g_state_count,
                               [](const soap::Node& e, CatalogueEntry& s) {
                                   catalogue_entry(e, s, "stid", "stateName", "stateCode");
                               });
    return true;
}

bool getCountiesByList(qint32 ctid) {
    OperationCall call(getCountiesByList_op);
    soap::Node list = soap::struct_param(
        QStringLiteral("ctidList"),
        {soap::struct_param(QStringLiteral("ctid"), {int_param(QStringLiteral("ctid"), ctid)})});
    // As for states, the county list is sent both wrapped and unwrapped under "request".
    std::vector<soap::Node> params = {list,
                                      soap::struct_param(QStringLiteral("request"), list.children)};
    if (!call.send(std::move(params))) return false;
    // Same reset order as the state list: a failed send keeps the old counties, and any later
    // failure leaves the count at 0.
    g_counties_by_list_count = 0;
    if (!call.expected_reply()) return false;
    const soap::Node* r = call.result();
    if (!r || r->nil) return false;
    read_array<CountySummary>(*r, g_counties_by_list, g_counties_by_list_count, county_summary);
    return true;
}

bool getCountryList() {
    OperationCall call(getCountryList_op);
    // Sent without authInfo, with one empty parameter named after the operation's full input
    // message.
    if (!call.send({text_param(call.input_message(), QString())}, false)) return false;
    g_country_count = 0;
    if (!call.expected_reply()) return false;
    const soap::Node* r = call.result();
    if (!r || r->nil) return false;
    // The copy stops at the first value that does not read.
    g_country_count = list_count(r->children.size());
    // The list is refilled with defaults first. Entries after the one that stops the copy keep
    // their defaults and are still counted.
    g_country_list.assign(static_cast<size_t>(g_country_count), CatalogueEntry{});
    for (int i = 0; i < g_country_count; ++i) {
        const soap::Node& e = r->children[static_cast<size_t>(i)];
        CatalogueEntry& c = g_country_list[static_cast<size_t>(i)];
        if (!read_i32(e, "coid", c.id) || !read_text(e, "countryName", c.name) ||
            !read_text(e, "countryCode", c.code))
            break;
    }
    return true;
}

bool getCountryInfo(qint32 coid) {
    OperationCall call(getCountryInfo_op);
    if (!call.send({int_param(QStringLiteral("coid"), coid)})) return false;
    g_state_count = 0;
    // Passing false suppresses the "Unexpected Return:" box for this operation only. The failure
    // is still recorded.
    if (!call.expected_reply(false)) return false;
    const soap::Node* r = call.result();
    // Both a null and a nil result empty the state list. g_state_count was already set to 0 above.
    if (!r || r->nil) {
        g_state_list.clear();
        return false;
    }
    g_state_list.clear();
    // States and agencies are read only when present. The agency list is not cleared first, so a
    // reply without "agencyList" keeps the earlier agencies and their count.
    if (const soap::Node* states = present(*r, "stateList"))
        read_array<CatalogueEntry>(
            *states, g_state_list, g_state_count,
            [](const soap::Node& e, CatalogueEntry& s) {
                catalogue_entry(e, s, "stid", "stateName", "stateCode");
            },
            true);
    if (const soap::Node* agencies = present(*r, "agencyList"))
        read_array<CatalogueEntry>(
            *agencies, g_country_agency_list, g_country_agency_count,
            [](const soap::Node& e, CatalogueEntry& a) {
                catalogue_entry(e, a, "aid", "aName", nullptr);
            },
            true);
    return true;
}

bool getStateInfo(const CatalogueEntry& state) {
    OperationCall call(getStateInfo_op);
    if (!call.send({int_param(QStringLiteral("stid"), state.id)})) return false;
    if (!call.expected_reply()) return false;
    const soap::Node* r = call.result();
    // A result with no children fails before anything is reset, so g_state_info keeps the previous
    // state.
    if (!r || r->nil || !r->has_children()) return false;
    StateInfo& s = g_state_info;
    // The counts are reset because read_nested may leave the lists untouched when a nested element
    // is missing.
    s.system_count = s.agency_count = s.county_count = 0;
    read_i32(*r, "stid", s.stid);
    read_text(*r, "stateName", s.stateName);
    read_text(*r, "stateEntityType", s.stateEntityType);
    read_nested<TrsSummary>(*r, "trsList", s.systems, s.system_count, trs_summary);
    read_nested<AgencySummary>(
        *r, "agencyList", s.agencies, s.agency_count,
        [](const soap::Node& e, AgencySummary& a) { agency_summary(e, a, true); });
    read_nested<CountySummary>(*r, "countyList", s.counties, s.county_count, county_summary);
    return true;
}

bool getCountyInfo(const CountySummary& county) {
    OperationCall call(getCountyInfo_op);
    // Only the county calls append "/" to the target namespace.
    if (!call.send({int_param(QStringLiteral("ctid"), county.ctid)}, true, QStringLiteral("/")))
        return false;
    if (!call.expected_reply()) return false;
    const soap::Node* r = call.result();
    if (!r || r->nil) return false;
    CountyInfo& c = g_county_info;
    read_county_header(*r, c);
    read_category_list(*r, c.categories, c.category_count, false);
    read_nested<TrsSummary>(*r, "trsList", c.systems, c.system_count, trs_summary);
    read_nested<AgencySummary>(
        *r, "agencyList", c.agencies, c.agency_count,
        [](const soap::Node& e, AgencySummary& a) { agency_summary(e, a, false); });
    // Label indexes 1 and 0 get the caption here. The agency call uses 2 and 0.
    set_update_labels({1, 0}, c.lastUpdated);
    return true;
}

// Sends the same request as getCountyInfo, but overwrites only the header fields. The categories,
// systems and agencies of g_county_info stay from the earlier call.
bool getCountyInfo_brief(qint32 ctid) {
    OperationCall call(getCountyInfo_op);
    if (!call.send({int_param(QStringLiteral("ctid"), ctid)}, true, QStringLiteral("/")))
        return false;
    if (!call.expected_reply()) return false;
    const soap::Node* r = call.result();
    if (!r || r->nil) return false;
    read_county_header(*r, g_county_info);
    return true;
}

bool getAgencyInfo(qint32 aid) {
    OperationCall call(getAgencyInfo_op);
    if (!call.send({int_param(QStringLiteral("aid"), aid)})) return false;
    if (!call.expected_reply()) return false;
    const soap::Node* r = call.result();
    if (!r || r->nil) return false;
    AgencyInfo& a = g_agency_info;
    read_i32(*r, "aid", a.aid);
    // Only the agency name is cleaned. The type and the other text fields are stored as received.
    read_cleaned_text(*r, "agencyName", a.agencyName);
    read_text(*r, "agencyType", a.agencyType);
    read_i32(*r, "ctid", a.ctid);
    read_i32(*r, "stid", a.stid);
    read_double(*r, "lat", a.lat);
    read_double(*r, "lon", a.lon);
    read_double(*r, "range", a.range);
    read_text(*r, "lastUpdated", a.lastUpdated);
    // Without "cats" the previous categories stay.
    if (present(*r, "cats")) read_category_list(*r, a.categories, a.category_count, true);
    set_update_labels({2, 0}, a.lastUpdated);
    return true;
}

bool getSubcatFreqs(const SubCategory& sub_category) {
    OperationCall call(getSubcatFreqs_op);
    if (!call.send({int_param(QStringLiteral("scid"), sub_category.scid)})) return false;
    // Cleared after a successful send, so an unexpected or nil reply leaves an empty frequency
    // list rather than the last sub-category's.
    g_subcat_freq_count = 0;
    if (!call.expected_reply()) return false;
    const soap::Node* r = call.result();
    if (!r || r->nil) return false;
    read_array<FrequencyEntry>(
        *r, g_subcat_freqs, g_subcat_freq_count,
        [](const soap::Node& e, FrequencyEntry& f) {
            frequency_entry(e, f, FrequencyKind::SubcatFreqs);
        },
        true);
    return true;
}

bool getZipcodeInfo(qint32 zipcode) {
    OperationCall call(getZipcodeInfo_op);
    if (!call.send({int_param(QStringLiteral("zipcode"), zipcode)})) return false;
    if (!call.expected_reply()) return false;
    const soap::Node* r = call.result();
    // The check here is for children rather than nil. lat and lon are kept as the service's text.
    if (!r || !r->has_children()) return false;
    ZipcodeInfo& z = g_zipcode_info;
    read_i32(*r, "zipCode", z.zipCode);
    read_text(*r, "lat", z.lat);
    read_text(*r, "lon", z.lon);
    read_text(*r, "city", z.city);
    read_i32(*r, "stid", z.stid);
    read_i32(*r, "ctid", z.ctid);
    return true;
}

bool getUserData() {
    // Reset before the call, so a failure leaves empty fields. Only a failed send returns false;
    // an unexpected or nil reply still returns true.
    g_user_data = UserData();
    OperationCall call(getUserData_op);
    if (!call.send({})) return false;
    if (!call.expected_reply()) return true;
    const soap::Node* r = call.result();
    if (!r || r->nil) return true;
    read_text(*r, "username", g_user_data.username);
    read_text(*r, "subExpireDate", g_user_data.subExpireDate);
    return true;
}

} // namespace ModSOAP
