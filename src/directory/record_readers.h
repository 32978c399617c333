#pragma once
// Readers of one reply element into one result record, shared by the
// operations. Each field is read by its element name (reply_values.h).

#include "directory/search_records.h"
#include "directory/soap_message.h"
#include "directory/trunk_records.h"

#include <functional>

namespace record_readers {

// Rebuilds `list` with one entry per element of `array` (at most the 16-bit
// limit), sets `count`, and reads each entry; with `skip_empty` an element
// without children leaves its entry empty.
template <typename T>
void read_array(const soap::Node& array, std::vector<T>& list, int& count,
                const std::function<void(const soap::Node&, T&)>& read_one,
                bool skip_empty = false) {
    count = static_cast<int>(std::min<size_t>(array.children.size(), kMaxListEntries));
    list.assign(static_cast<size_t>(count), T{});
    for (int i = 0; i < count; ++i) {
        const soap::Node& element = array.children[static_cast<size_t>(i)];
        if (skip_empty && !element.has_children()) continue;
        read_one(element, list[static_cast<size_t>(i)]);
    }
}

// The nested list `name` of `parent`: count 0 and an empty list when it is
// missing or null.
template <typename T>
void read_nested(const soap::Node& parent, const char* name, std::vector<T>& list, int& count,
                 const std::function<void(const soap::Node&, T&)>& read_one) {
    count = 0;
    list.clear();
    const soap::Node* array = parent.child(QLatin1String(name));
    if (!array || array->nil) return;
    read_array(*array, list, count, read_one);
}

void catalogue_entry(const soap::Node& n, CatalogueEntry& e, const char* id, const char* name,
                     const char* code);
void tag_ref(const soap::Node& n, TagRef& t, bool with_descr);
void trs_summary(const soap::Node& n, TrsSummary& s);
// `null_text` on: an aType of "Null" is not copied either.
void agency_summary(const soap::Node& n, AgencySummary& a, bool null_text);
void county_summary(const soap::Node& n, CountySummary& c);
// `clean_names`: "," becomes ";" in each scName.
void category(const soap::Node& n, Category& c, bool clean_names);

enum class FrequencyKind { SubcatFreqs, CountyByTag, AgencyByTag };
void frequency_entry(const soap::Node& n, FrequencyEntry& f, FrequencyKind kind);
void search_hit(const soap::Node& n, SearchHit& h, bool with_tg);
void bandplan_entry(const soap::Node& n, BandPlanEntry& b);
void trs_site(const soap::Node& n, TrsSite& s);
void talkgroup_category(const soap::Node& n, TalkgroupCategory& c);
void talkgroup(const soap::Node& n, Talkgroup& t);

} // namespace record_readers
