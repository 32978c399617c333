#pragma once
// Module ModSOAP: one procedure per directory operation. Each posts one
// request through the call cycle (call_cycle.h) and copies the reply, element
// by element and by name, into its result records (catalogue_records.h,
// trunk_records.h, search_records.h).
//
// Each answers true when a reply of the expected kind was taken (its values
// copied), and false when the call was refused, nothing could be sent, the
// send failed, the reply was not the operation's response or carried no
// value. getUserData answers true whenever the service answered.

#include "directory/catalogue_records.h"

#include <QString>

namespace ModSOAP {

bool getTrsTalkgroups(int category_index, qint32 sid, qint32 tgCid, qint32 tgTag, qint32 tgDec);
bool getTrsTalkgroupCats(qint32 sid);
bool getTrsDetails(qint32 sid);
bool getTrsBySysid(const QString& sysid);
bool getTrsSites(qint32 sid);
bool getStatesByList();
bool getCountiesByList(qint32 ctid);
bool getTag(qint32 id);
bool getMode(qint32 id);
bool getTrsType(qint32 id);
bool getTrsFlavor(qint32 id);
bool getTrsVoice(qint32 id);
bool getCountryList();
bool getCountryInfo(qint32 coid);
bool getStateInfo(const CatalogueEntry& state);
bool getCountyInfo(const CountySummary& county);
// getCountyInfo's header fields only (ctid to lastUpdated).
bool getCountyInfo_brief(qint32 ctid);
bool getAgencyInfo(qint32 aid);
bool getSubcatFreqs(const SubCategory& sub_category);
bool searchCountyFreq(qint32 ctid, qint32 freq, const QString& tone);
bool searchStateFreq(qint32 stid, const QString& freq, const QString& tone);
bool searchMetroFreq(qint32 mid, qint32 freq, const QString& tone);
bool getCountyFreqsByTag(qint32 ctid, qint32 tag);
bool getAgencyFreqsByTag(qint32 aid, qint32 tag);
bool getMetroArea(qint32 mid);
bool getZipcodeInfo(qint32 zipcode);
bool fccGetCallsign(const QString& callsign);
bool fccGetRadioServiceCode(const QString& code);
bool fccGetProxCallsigns(double lat, double lon, qint32 range, const QString& unit);
bool getUserData();

// "Last Update: " and the date as "mmm/dd/yyyy" (a text that is no date as it is).
QString last_update_caption(const QString& last_updated);

} // namespace ModSOAP
