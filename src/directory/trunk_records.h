/*
 * Plain records that the trunked-system operations fill, kept in the inline globals at the end,
 * one copy each for the whole program. Each list is paired with an int count; getTrsTalkgroups
 * checks an index against both the count and the vector size before using it. The checked and
 * ticked flags hold import-window state that the operations never set. Talkgroups live inside
 * their category, so clearing the categories also discards them.
 */
#pragma once
// Results of the trunked-system operations: the system's details, its sites,
// its talkgroup categories with their talkgroups, and the system-id list.
// Lists and counts as in catalogue_records.h.

#include "directory/catalogue_records.h"

#include <QString>
#include <array>
#include <vector>

struct TrsSysidEntry {
    QString sysid;
    QString ct;
    QString wacn;
};

struct BandPlanEntry {
    QString base;
    QString spacing;
    QString offset; // an empty offset is kept as "0"
};

struct FleetMap {
    std::array<QString, 8> b{}; // b0..b7
};

// Filled in place by getTrsDetails through g_trs_details.
struct TrsDetails {
    QString sName;
    qint16 sType = 0;
    qint16 sFlavor = 0;
    qint16 sVoice = 0;
    QString sCity;
    std::vector<qint32> counties;
    std::vector<qint32> states;
    QString sCountry;
    double lat = 0;
    double lon = 0;
    double range = 0;
    QString lastUpdated;
    std::vector<TrsSysidEntry> sysids;
    std::vector<BandPlanEntry> bandplan;
    FleetMap fleetmap;
    // The fleetmap is meaningful only when this is true; getTrsDetails resets it on each call.
    bool has_fleetmap = false;
    int county_count = 0;
    int state_count = 0;
    int sysid_count = 0;
    int bandplan_count = 0;
};

struct SiteFrequency {
    qint16 lcn = 0;
    double freq = 0;
    QString use;
    QString colorCode;
    QString ch_id;
    bool checked = false; // import window
};

struct TrsSite {
    qint16 siteId = 0;
    qint32 sid = 0;
    qint32 siteNumber = 0;
    QString siteDescr;
    QString siteNeighbors;
    QString siteLocation;
    QString siteCtid;
    QString siteCt;
    QString siteModulation;
    QString siteNotes;
    double lat = 0;
    double lon = 0;
    double range = 0;
    qint32 splinter = 0;
    qint32 rebanded = 0;
    qint32 tdma_cc = 0;
    std::vector<QString> licenses;
    std::vector<SiteFrequency> frequencies;
    std::vector<BandPlanEntry> bandplan;
    int license_count = 0;
    int frequency_count = 0;
    int bandplan_count = 0;
    bool frequencies_ticked = false; // import window
    bool categories_ticked = false;  // import window
    QString ran;
    QString nac;
};

struct Talkgroup {
    qint32 tgId = 0;
    qint32 tgDec = 0;
    QString tgSubfleet;
    bool tgLtr = false;
    QString tgSlot;
    QString tgDescr;
    QString tgAlpha;
    QString tgMode;
    QString enc;
    std::vector<TagRef> tags;
    int tag_count = 0;
    qint32 tgCid = 0;
    qint16 tgSort = 0;
    QString tgDate;
    bool checked = false; // import window
};

struct TalkgroupCategory {
    qint32 tgCid = 0;
    qint32 sid = 0;
    QString tgCname;
    qint16 tgSort = 0;
    qint16 tgSortBy = 0;
    double lat = 0;
    double lon = 0;
    double range = 0;
    QString lastUpdated;
    // Filled by getTrsTalkgroups for the category at its index in g_talkgroup_cats.
    std::vector<Talkgroup> talkgroups;
    int talkgroup_count = 0;
    int checked_talkgroup_count = 0; // import window
    bool checked = false;            // import window
};

inline TrsDetails g_trs_details;
inline std::vector<TrsSite> g_trs_sites;
// Zeroed by getTrsSites as soon as its request has been sent.
inline int g_trs_site_count = 0;
inline std::vector<TalkgroupCategory> g_talkgroup_cats;
// getTrsTalkgroups accepts only category indexes below this count.
inline int g_talkgroup_cat_count = 0;
inline std::vector<TrsSummary> g_trs_by_sysid_list;
inline int g_trs_by_sysid_count = 0;
