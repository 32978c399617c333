/*
 * Records for the frequency search hits and the FCC licence, service code and proximity replies,
 * and the global lists that the search operations write. Each operation writes its own global, so
 * a window reads the list of the search it just ran. Only some lists have a separate count; for
 * the others the vector size gives the number of entries.
 */
#pragma once
// Results of the frequency searches and the FCC licence look-ups. Lists and
// counts as in catalogue_records.h.

#include "directory/catalogue_records.h"

#include <QString>
#include <vector>

// One frequency hit from a county, state or metro search.
struct SearchHit {
    double out = 0;
    double in = 0;
    QString callsign;
    QString descr;
    QString alpha;
    QString tg; // copied by searchMetroFreq only
    QString tone;
    QString mode;
    // Named with a trailing underscore because class is a C++ keyword.
    QString class_; // "class"
    std::vector<TagRef> tags;
    // Number of entries in tags.
    int tag_count = 0;
    qint32 scid = 0;
    qint32 sid = 0;
    qint32 aid = 0;
    qint32 ctid = 0;
};

// One licensed site. locationNumber ties it to FccFrequency rows of the same licence.
struct FccLocation {
    qint32 locationNumber = 0;
    qint32 towerId = 0;
    QString type;
    qint16 antennaHeight = 0;
    qint16 structureHeight = 0;
    qint16 elevation = 0;
    QString address;
    double lat = 0;
    double lon = 0;
    QString city;
    QString county;
    QString State;
};

// One licensed frequency at the site whose locationNumber matches.
struct FccFrequency {
    qint16 locationNumber = 0;
    double frequency = 0;
    QString emission;
    QString class_; // "class"
    qint16 power = 0;
    qint16 mobiles = 0;
    qint16 pagers = 0;
};

// Overwritten field by field by each fccGetCallsign reply.
struct FccLicense {
    QString licensee;
    QString callsign;
    QString status;
    QString grantDate;
    QString radioService;
    QString notes;
    std::vector<FccLocation> locations;
    std::vector<FccFrequency> frequencies;
};

struct FccServiceCode {
    QString code;
    QString description;
};

struct FccProxCallsign {
    QString callsign;
    QString licensee;
    double lat = 0;
    double lon = 0;
    double distance = 0;
};

// Count of the state search, set alongside its list.
inline std::vector<SearchHit> g_state_search_hits;
inline int g_state_search_count = 0;
// The county and metro searches keep no count: the list's size is it.
inline std::vector<SearchHit> g_county_search_hits;
inline std::vector<SearchHit> g_metro_search_hits;
// Tag look-ups keep a count next to each list.
inline std::vector<FrequencyEntry> g_county_tag_freqs;
inline int g_county_tag_freq_count = 0;
inline std::vector<FrequencyEntry> g_agency_tag_freqs;
inline int g_agency_tag_freq_count = 0;
inline FccLicense g_fcc_license;
inline std::vector<FccServiceCode> g_fcc_service_codes;
inline std::vector<FccProxCallsign> g_fcc_prox_callsigns;
