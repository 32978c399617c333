/*
 * Fills one result record from one reply element, through the reply_values readers. A field whose
 * element is missing, null or not convertible keeps its prior value, so a record's defaults
 * survive a partial reply. Field lists and read_each copy runs of same-typed fields. read_nested
 * rebuilds each sub-list (tags, subcategories, site licenses, frequencies, band plan) from its own
 * array element.
 */
#include "directory/record_readers.h"

#include "directory/reply_values.h"

namespace record_readers {

using namespace reply_values;

namespace {

// Runs of fields copied alike, each by its element name.
template <typename T> struct Field {
    // The child element's name that is looked up under the node.
    const char* name;
    // Written in place; it points into the caller's record, which must outlive the call.
    T* target;
};

// Each reader's success flag is dropped, so one missing field neither stops the rest nor is
// reported.
template <typename T>
void read_each(const soap::Node& n, bool (*reader)(const soap::Node&, const char*, T&),
               std::initializer_list<Field<T>> fields) {
    for (const Field<T>& f : fields)
        reader(n, f.name, *f.target);
}

void read_texts(const soap::Node& n, std::initializer_list<Field<QString>> fields) {
    read_each(n, read_text, fields);
}
void read_i32s(const soap::Node& n, std::initializer_list<Field<qint32>> fields) {
    read_each(n, read_i32, fields);
}
void read_i16s(const soap::Node& n, std::initializer_list<Field<qint16>> fields) {
    read_each(n, read_i16, fields);
}
// lat, lon and range, which several records carry.
void read_position(const soap::Node& n, double& lat, double& lon, double& range) {
    // The type is given explicitly because a braced list alone cannot deduce T.
    read_each<double>(n, read_double, {{"lat", &lat}, {"lon", &lon}, {"range", &range}});
}

} // namespace

// Element names differ between record kinds, so the caller passes them; a null code name skips the
// code field.
void catalogue_entry(const soap::Node& n, CatalogueEntry& e, const char* id, const char* name,
                     const char* code) {
    read_i32(n, id, e.id);
    read_text(n, name, e.name);
    if (code) read_text(n, code, e.code);
}

// tagDescr is read only when with_descr is set; otherwise it keeps its prior value.
void tag_ref(const soap::Node& n, TagRef& t, bool with_descr) {
    read_i32(n, "tagId", t.tagId);
    if (with_descr) read_text(n, "tagDescr", t.tagDescr);
}

void trs_summary(const soap::Node& n, TrsSummary& s) {
    read_i32(n, "sid", s.sid);
    read_text(n, "sName", s.sName);
    read_i16s(n, {{"sType", &s.sType}, {"sFlavor", &s.sFlavor}, {"sVoice", &s.sVoice}});
    read_texts(n, {{"sCity", &s.sCity}, {"lastUpdated", &s.lastUpdated}});
}

void agency_summary(const soap::Node& n, AgencySummary& a, bool null_text) {
    read_i32(n, "aid", a.aid);
    read_text(n, "aName", a.aName);
    const soap::Node* type = n.child(QStringLiteral("aType"));
    // With null_text on, an aType element whose text is "Null" stops the read here, so aType keeps
    // its prior value.
    if (null_text && type && type->value == QLatin1String("Null")) return;
    read_i16(n, "aType", a.aType);
}

void county_summary(const soap::Node& n, CountySummary& c) {
    read_i32(n, "ctid", c.ctid);
    read_text(n, "countyName", c.countyName);
    read_text(n, "countyHeader", c.countyHeader);
}

void category(const soap::Node& n, Category& c, bool clean_names) {
    read_i32(n, "cid", c.cid);
    read_text(n, "cName", c.cName);
    // read_nested clears subcats and subcat_count before reading, so a missing list leaves none
    // from an earlier record.
    read_nested<SubCategory>(n, "subcats", c.subcats, c.subcat_count,
                             [clean_names](const soap::Node& e, SubCategory& s) {
                                 read_i32(e, "scid", s.scid);
                                 if (clean_names)
                                     read_cleaned_text(e, "scName", s.scName);
                                 else
                                     read_text(e, "scName", s.scName);
                                 read_position(e, s.lat, s.lon, s.range);
                             });
}

void frequency_entry(const soap::Node& n, FrequencyEntry& f, FrequencyKind kind) {
    // SubcatFreqs replies read out and in through text_to_freq, clean "," out of descr and alpha,
    // and add colorCode and slot. The other kinds read plain doubles.
    const bool subcat = kind == FrequencyKind::SubcatFreqs;
    read_i32(n, "fid", f.fid);
    if (subcat) {
        read_freq(n, "out", f.out);
        read_freq(n, "in", f.in);
    } else {
        read_double(n, "out", f.out);
        read_double(n, "in", f.in);
    }
    read_text(n, "callsign", f.callsign);
    if (subcat) {
        read_cleaned_text(n, "descr", f.descr);
        read_cleaned_text(n, "alpha", f.alpha);
        read_text(n, "colorCode", f.colorCode);
        read_text(n, "slot", f.slot);
    } else {
        read_text(n, "descr", f.descr);
        read_text(n, "alpha", f.alpha);
    }
    // AgencyByTag replies skip tg, and CountyByTag ones skip each tag's description.
    if (kind != FrequencyKind::AgencyByTag) read_text(n, "tg", f.tg);
    read_texts(n, {{"tone", &f.tone}, {"mode", &f.mode}, {"class", &f.class_}});
    const bool with_descr = kind != FrequencyKind::CountyByTag;
    read_nested<TagRef>(
        n, "tags", f.tags, f.tag_count,
        [with_descr](const soap::Node& e, TagRef& t) { tag_ref(e, t, with_descr); });
    read_i16(n, "sort", f.sort);
    read_text(n, "lastUpdated", f.lastUpdated);
    read_i16(n, "enc", f.enc);
}

void search_hit(const soap::Node& n, SearchHit& h, bool with_tg) {
    read_double(n, "out", h.out);
    read_double(n, "in", h.in);
    read_texts(n, {{"callsign", &h.callsign}, {"descr", &h.descr}, {"alpha", &h.alpha}});
    if (with_tg) read_text(n, "tg", h.tg);
    read_texts(n, {{"tone", &h.tone}, {"mode", &h.mode}, {"class", &h.class_}});
    read_nested<TagRef>(n, "tags", h.tags, h.tag_count,
                        [](const soap::Node& e, TagRef& t) { tag_ref(e, t, false); });
    // The ids tie a hit back to its subcategory, system, agency and county.
    read_i32s(n, {{"scid", &h.scid}, {"sid", &h.sid}, {"aid", &h.aid}, {"ctid", &h.ctid}});
}

void bandplan_entry(const soap::Node& n, BandPlanEntry& b) {
    read_text(n, "base", b.base);
    read_text(n, "offset", b.offset);
    // Offset becomes "0" when it is empty after the read, whether the element was empty or missing
    // and the field was already empty.
    if (b.offset.isEmpty()) b.offset = QStringLiteral("0");
    read_text(n, "spacing", b.spacing);
}

void trs_site(const soap::Node& n, TrsSite& s) {
    read_i16(n, "siteId", s.siteId);
    read_i32(n, "sid", s.sid);
    read_i32(n, "siteNumber", s.siteNumber);
    read_texts(n, {{"siteDescr", &s.siteDescr},
                   {"siteNeighbors", &s.siteNeighbors},
                   {"siteLocation", &s.siteLocation}});
    const soap::Node* ctid = n.child(QStringLiteral("siteCtid"));
    // A siteCtid whose text is "Null" is skipped, leaving the field as it was.
    if (ctid && ctid->value != QLatin1String("Null")) read_text(n, "siteCtid", s.siteCtid);
    read_texts(n, {{"siteCt", &s.siteCt},
                   {"siteModulation", &s.siteModulation},
                   {"siteNotes", &s.siteNotes}});
    read_position(n, s.lat, s.lon, s.range);
    read_i32s(n, {{"splinter", &s.splinter}, {"rebanded", &s.rebanded}, {"tdma_cc", &s.tdma_cc}});
    // Each license entry is the "license" child of one array element.
    read_nested<QString>(n, "siteLicenses", s.licenses, s.license_count,
                         [](const soap::Node& e, QString& l) { read_text(e, "license", l); });
    read_nested<SiteFrequency>(
        n, "siteFreqs", s.frequencies, s.frequency_count,
        [](const soap::Node& e, SiteFrequency& f) {
            read_i16(e, "lcn", f.lcn);
            read_freq(e, "freq", f.freq);
            read_texts(e, {{"use", &f.use}, {"colorCode", &f.colorCode}, {"ch_id", &f.ch_id}});
        });
    // bandplan_entry is passed straight in as the per-entry reader, the same one that handles a
    // lone band-plan element.
    read_nested<BandPlanEntry>(n, "bandplan", s.bandplan, s.bandplan_count, bandplan_entry);
    read_texts(n, {{"ran", &s.ran}, {"nac", &s.nac}});
}

void talkgroup_category(const soap::Node& n, TalkgroupCategory& c) {
    read_i32(n, "tgCid", c.tgCid);
    read_i32(n, "sid", c.sid);
    read_text(n, "tgCname", c.tgCname);
    // An empty category name, read or left over, becomes "All".
    if (c.tgCname.isEmpty()) c.tgCname = QStringLiteral("All");
    read_i16s(n, {{"tgSort", &c.tgSort}, {"tgSortBy", &c.tgSortBy}});
    read_position(n, c.lat, c.lon, c.range);
    read_text(n, "lastUpdated", c.lastUpdated);
}

void talkgroup(const soap::Node& n, Talkgroup& t) {
    read_i32(n, "tgId", t.tgId);
    read_i32(n, "tgDec", t.tgDec);
    read_text(n, "tgSubfleet", t.tgSubfleet);
    // read_bool accepts "true", "false" or a number here.
    read_bool(n, "tgLtr", t.tgLtr);
    read_text(n, "tgSlot", t.tgSlot);
    read_cleaned_text(n, "tgDescr", t.tgDescr);
    read_cleaned_text(n, "tgAlpha", t.tgAlpha);
    read_texts(n, {{"tgMode", &t.tgMode}, {"enc", &t.enc}});
    read_nested<TagRef>(n, "tags", t.tags, t.tag_count,
                        [](const soap::Node& e, TagRef& r) { tag_ref(e, r, false); });
    read_i32(n, "tgCid", t.tgCid);
    read_i16(n, "tgSort", t.tgSort);
    read_text(n, "tgDate", t.tgDate);
}

} // namespace record_readers
