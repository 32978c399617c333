#pragma once
// Results of the catalogue operations: countries, states, counties, agencies
// with their categories, sub-categories and frequencies, zip codes, the
// user's data and the reference lists read at login. Field names are the
// service's element names. Every list has its own count (a signed 16-bit
// value: a list never holds more than kMaxListEntries) and is indexed from 0.
// Fields marked "import window" are the import window's check marks; an
// operation that rebuilds the list resets them.

#include <QString>
#include <vector>

constexpr int kMaxListEntries = 32767;

// A country, state or nation-wide agency.
struct CatalogueEntry {
    qint32 id = 0;
    QString name;
    QString code;
};

struct TagRef {
    qint32 tagId = 0;
    QString tagDescr;
};

// A trunked system in a county, state or system-id list.
struct TrsSummary {
    qint32 sid = 0;
    QString sName;
    qint16 sType = 0;
    qint16 sFlavor = 0;
    qint16 sVoice = 0;
    QString sCity;
    QString lastUpdated;
};

struct AgencySummary {
    qint32 aid = 0;
    QString aName;
    qint16 aType = 0;
};

struct CountySummary {
    qint32 ctid = 0;
    QString countyName;
    QString countyHeader;
};

// A conventional frequency; also an entry of the by-tag lists.
struct FrequencyEntry {
    qint32 fid = 0;
    double out = 0;
    double in = 0;
    QString callsign;
    QString descr;
    QString alpha;
    QString colorCode;
    QString tg;
    QString slot;
    QString tone;
    QString mode;
    QString class_; // "class"
    std::vector<TagRef> tags;
    int tag_count = 0;
    qint16 sort = 0;
    QString lastUpdated;
    bool checked = false; // import window
    qint16 enc = 0;
};

struct SubCategory {
    qint32 scid = 0;
    QString scName;
    double lat = 0;
    double lon = 0;
    double range = 0;
    // The import window's copy of getSubcatFreqs for this sub-category.
    std::vector<FrequencyEntry> frequencies;
    int frequency_count = 0;
    int checked_frequency_count = 0; // import window
    bool checked = false;            // import window
};

struct Category {
    qint32 cid = 0;
    QString cName;
    std::vector<SubCategory> subcats;
    int subcat_count = 0;
    int checked_frequency_count = 0; // import window
    bool checked = false;            // import window
};

struct StateInfo {
    qint32 stid = 0;
    QString stateName;
    QString stateEntityType;
    std::vector<TrsSummary> systems;
    std::vector<AgencySummary> agencies;
    std::vector<CountySummary> counties;
    int system_count = 0;
    int agency_count = 0;
    int county_count = 0;
};

struct CountyInfo {
    qint32 ctid = 0;
    QString countyName;
    QString countyHeader;
    qint32 stid = 0;
    double lat = 0;
    double lon = 0;
    double range = 0;
    QString lastUpdated;
    std::vector<Category> categories;
    std::vector<TrsSummary> systems;
    std::vector<AgencySummary> agencies;
    int category_count = 0;
    int system_count = 0;
    int agency_count = 0;
};

struct AgencyInfo {
    qint32 aid = 0;
    QString agencyName;
    QString agencyType;
    qint32 ctid = 0;
    qint32 stid = 0;
    double lat = 0;
    double lon = 0;
    double range = 0;
    QString lastUpdated;
    std::vector<Category> categories;
    int category_count = 0;
};

struct ZipcodeInfo {
    qint32 zipCode = 0;
    QString lat; // as the service sent it
    QString lon;
    QString city;
    qint32 stid = 0;
    qint32 ctid = 0;
};

struct UserData {
    QString username;
    QString subExpireDate;
};

struct ModeEntry {
    qint16 mode = 0;
    QString modeName;
};

struct TrsTypeEntry {
    qint16 sType = 0;
    QString sTypeDescr;
};

struct TrsFlavorEntry {
    qint16 sType = 0;
    qint16 sFlavor = 0;
    QString sFlavorDescr;
};

struct TrsVoiceEntry {
    qint16 sType = 0;
    qint16 sVoice = 0;
    QString sVoiceDescr;
};

struct MetroArea {
    qint32 mid = 0;
    QString metroName;
};

inline std::vector<CatalogueEntry> g_country_list;
inline int g_country_count = 0;
inline std::vector<CatalogueEntry> g_state_list;
inline int g_state_count = 0;
inline std::vector<CatalogueEntry> g_country_agency_list;
inline int g_country_agency_count = 0;
inline StateInfo g_state_info;
inline std::vector<CountySummary> g_counties_by_list;
inline int g_counties_by_list_count = 0;
inline CountyInfo g_county_info;
inline AgencyInfo g_agency_info;
inline std::vector<FrequencyEntry> g_subcat_freqs;
inline int g_subcat_freq_count = 0;
inline ZipcodeInfo g_zipcode_info;
inline UserData g_user_data;
inline std::vector<ModeEntry> g_mode_list;
inline int g_mode_count = 0;
inline std::vector<TagRef> g_tag_list;
inline int g_tag_count = 0;
inline std::vector<TrsTypeEntry> g_trs_type_list;
inline int g_trs_type_count = 0;
inline std::vector<TrsFlavorEntry> g_trs_flavor_list;
inline int g_trs_flavor_count = 0;
inline std::vector<TrsVoiceEntry> g_trs_voice_list;
inline int g_trs_voice_count = 0;
inline std::vector<MetroArea> g_metro_list;
inline int g_metro_count = 0;
