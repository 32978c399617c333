/*
 * Integration tests for the ModSOAP directory calls against FakeDirectoryServer. Each test issues
 * a call, lets the scripted server answer, and checks the global record that the reply is parsed
 * into, such as g_trs_details, g_trs_sites, g_state_list or g_subcat_freqs. RecordsTest connects
 * the client in SetUp, so each test starts with the server's stock replies and overrides one with
 * set_return or set_fault when it needs a different answer. Some tests install
 * g_directory_import_hooks callbacks that capture label text in local maps, then reset the hooks
 * to a default DirectoryImportHooks before those maps go out of scope.
 */
#include "directory/client_helpers.h"
#include "directory/directory_operations.h"
#include "directory/import_hooks.h"
#include "directory/rr_tables.h"
#include "directory/search_records.h"
#include "directory/trunk_records.h"
#include "directory_fixture.h"

#include <QLocale>

using testing_support::FakeDirectoryServer;
using testing_support::ScriptedDialogs;

class RecordsTest : public DirectoryFixture {
protected:
    // Each test runs DirectoryFixture's own setup first and then connects the client, so the calls
    // below reach the fake server.
    void SetUp() override {
        DirectoryFixture::SetUp();
        connect_client();
    }
};

TEST_F(RecordsTest, TrsDetailsEveryField) {
    std::map<int, QString> labels;
    std::map<int, QString> fleet;
    // The callbacks record each label text under the index they receive, so the test can check
    // which label slots a call writes.
    g_directory_import_hooks.set_update_label = [&](int i, const QString& t) { labels[i] = t; };
    g_directory_import_hooks.set_fleet_label = [&](int i, const QString& t) { fleet[i] = t; };
    ASSERT_TRUE(ModSOAP::getTrsDetails(9000));
    // The hooks are reset right after the call because the lambdas hold references to locals of
    // this test. Leaving them installed would let later calls write through dangling references.
    g_directory_import_hooks = DirectoryImportHooks();
    const TrsDetails& d = g_trs_details;
    // The comma inside the system name is kept as it arrived.
    EXPECT_EQ(d.sName, "Metro, Trunk");
    EXPECT_EQ(d.sType, 8);
    EXPECT_EQ(d.sFlavor, 2);
    EXPECT_EQ(d.sVoice, 3);
    EXPECT_EQ(d.sCity, "Springfield");
    EXPECT_EQ(d.county_count, 2);
    EXPECT_EQ(d.counties, (std::vector<qint32>{101, 102}));
    EXPECT_EQ(d.state_count, 1);
    EXPECT_EQ(d.states, std::vector<qint32>{6});
    EXPECT_EQ(d.sCountry, "United States");
    EXPECT_DOUBLE_EQ(d.lat, 34.123456);
    EXPECT_DOUBLE_EQ(d.lon, -118.5);
    EXPECT_DOUBLE_EQ(d.range, 25);
    EXPECT_EQ(d.lastUpdated, "2023-05-01 10:20:30");
    ASSERT_EQ(d.sysid_count, 1);
    EXPECT_EQ(d.sysids[0].sysid, "1A2B");
    EXPECT_EQ(d.sysids[0].wacn, "BEE00");
    EXPECT_EQ(d.sysids[0].ct, "");
    ASSERT_EQ(d.bandplan_count, 2);
    EXPECT_EQ(d.bandplan[0].base, "851.0125");
    EXPECT_EQ(d.bandplan[0].offset, "0");
    EXPECT_EQ(d.bandplan[0].spacing, "12.5");
    EXPECT_EQ(d.bandplan[1].offset, "-39");
    EXPECT_TRUE(d.has_fleetmap);
    EXPECT_EQ(d.fleetmap.b[0], "S1");
    EXPECT_EQ(d.fleetmap.b[7], "S8");
    // A last-updated value of 2023-05-01 is shown as "May/01/2023" in both label slots 2 and 0.
    EXPECT_EQ(labels[2], "Last Update: May/01/2023");
    EXPECT_EQ(labels[0], "Last Update: May/01/2023");
    // All eight fleet label slots are written, and slot 3 receives empty text.
    EXPECT_EQ(fleet.size(), 8u);
    EXPECT_EQ(fleet[3], "");

    // Without fleet map and band plan: flag false, count 0, old texts stay.
    server->set_return("getTrsDetails", "<return><sName>Other</sName></return>");
    // This reply carries only the name. Fields not present in it keep their earlier values, but
    // the fleet map flag and the counts are reset.
    ASSERT_TRUE(ModSOAP::getTrsDetails(9001));
    EXPECT_EQ(d.sName, "Other");
    EXPECT_EQ(d.sCity, "Springfield"); // not cleared
    EXPECT_FALSE(d.has_fleetmap);
    EXPECT_EQ(d.fleetmap.b[0], "S1");
    EXPECT_EQ(d.bandplan_count, 0);
    EXPECT_EQ(d.county_count, 0);
}

TEST_F(RecordsTest, TrsSitesEveryField) {
    ASSERT_TRUE(ModSOAP::getTrsSites(9000));
    ASSERT_EQ(g_trs_site_count, 2);
    const TrsSite& s = g_trs_sites[0];
    EXPECT_EQ(s.siteId, 1);
    // The site's sid is the system id that was passed to getTrsSites, 9000.
    EXPECT_EQ(s.sid, 9000);
    EXPECT_EQ(s.siteNumber, 11);
    EXPECT_EQ(s.siteDescr, "North");
    EXPECT_EQ(s.siteNeighbors, "2");
    EXPECT_EQ(s.siteLocation, "Hill");
    EXPECT_EQ(s.siteCtid, ""); // null
    EXPECT_EQ(s.siteCt, "Orange");
    EXPECT_EQ(s.siteModulation, "C4FM");
    EXPECT_EQ(s.siteNotes, "n");
    EXPECT_DOUBLE_EQ(s.lat, 34.5);
    EXPECT_DOUBLE_EQ(s.lon, -118.25);
    EXPECT_DOUBLE_EQ(s.range, 12);
    EXPECT_EQ(s.splinter, 0);
    EXPECT_EQ(s.rebanded, 1);
    EXPECT_EQ(s.tdma_cc, 2);
    EXPECT_EQ(s.license_count, 2);
    // license_count matches the size of the licenses vector.
    EXPECT_EQ(s.licenses, (std::vector<QString>{"WQAB123", "WQAB124"}));
    ASSERT_EQ(s.frequency_count, 2);
    EXPECT_EQ(s.frequencies[0].lcn, 1);
    EXPECT_DOUBLE_EQ(s.frequencies[0].freq, 851.0125);
    EXPECT_EQ(s.frequencies[0].use, "d");
    EXPECT_EQ(s.frequencies[0].colorCode, "3");
    EXPECT_EQ(s.frequencies[0].ch_id, "7");
    EXPECT_DOUBLE_EQ(s.frequencies[1].freq, 852.5);
    ASSERT_EQ(s.bandplan_count, 1);
    EXPECT_EQ(s.bandplan[0].offset, "0");
    EXPECT_EQ(s.ran, "5");
    EXPECT_EQ(s.nac, "293");
    EXPECT_EQ(g_trs_sites[1].siteCtid, ""); // "Null"
    EXPECT_EQ(g_trs_sites[1].frequency_count, 0);
}

// Both calls run under a German default locale, and the locale is restored before the checks. The
// frequencies must still read as 851.0125, 155.475 and 460.00625, which shows that MHz values from
// the reply do not depend on the locale's decimal comma.
TEST_F(RecordsTest, SiteAndSubcatFrequenciesReadInMhzInADecimalCommaLocale) {
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const bool sites = ModSOAP::getTrsSites(9000);
    SubCategory sub;
    const bool freqs = ModSOAP::getSubcatFreqs(sub);
    QLocale::setDefault(before);
    ASSERT_TRUE(sites);
    ASSERT_TRUE(freqs);
    EXPECT_DOUBLE_EQ(g_trs_sites[0].frequencies[0].freq, 851.0125);
    EXPECT_DOUBLE_EQ(g_subcat_freqs[0].out, 155.475);
    EXPECT_DOUBLE_EQ(g_subcat_freqs[2].out, 460.00625);
}

TEST_F(RecordsTest, TalkgroupCategoriesAndTalkgroups) {
    ASSERT_TRUE(ModSOAP::getTrsTalkgroupCats(9000));
    ASSERT_EQ(g_talkgroup_cat_count, 2);
    const TalkgroupCategory& c = g_talkgroup_cats[0];
    EXPECT_EQ(c.tgCid, 501);
    EXPECT_EQ(c.sid, 9000);
    EXPECT_EQ(c.tgCname, "Police");
    EXPECT_EQ(c.tgSort, 1);
    EXPECT_EQ(c.tgSortBy, 2);
    EXPECT_DOUBLE_EQ(c.lat, 1.5);
    EXPECT_DOUBLE_EQ(c.lon, 2.5);
    EXPECT_DOUBLE_EQ(c.range, 3);
    EXPECT_EQ(c.lastUpdated, "2022-01-02");
    EXPECT_EQ(g_talkgroup_cats[1].tgCname, "All");

    // The first argument is an index into g_talkgroup_cats, and only that entry receives
    // talkgroups. Index 1 gets two talkgroups, and index 0 keeps a count of 0.
    ASSERT_TRUE(ModSOAP::getTrsTalkgroups(1, 9000, 502, 0, 0));
    const TalkgroupCategory& second = g_talkgroup_cats[1];
    ASSERT_EQ(second.talkgroup_count, 2);
    const Talkgroup& t = second.talkgroups[0];
    EXPECT_EQ(t.tgId, 1001);
    EXPECT_EQ(t.tgDec, 1001);
    EXPECT_EQ(t.tgSubfleet, "1");
    // The LTR flag is true on the first talkgroup and false on the second.
    EXPECT_TRUE(t.tgLtr);
    EXPECT_EQ(t.tgSlot, "2");
    EXPECT_EQ(t.tgDescr, "Dispatch; North");
    EXPECT_EQ(t.tgAlpha, "PD;N");
    EXPECT_EQ(t.tgMode, "D");
    EXPECT_EQ(t.enc, "0");
    // The tag list holds a single tag, whose id is 2.
    ASSERT_EQ(t.tag_count, 1);
    EXPECT_EQ(t.tags[0].tagId, 2);
    EXPECT_EQ(t.tags[0].tagDescr, ""); // tagId only
    EXPECT_EQ(t.tgCid, 501);
    EXPECT_EQ(t.tgSort, 3);
    EXPECT_EQ(t.tgDate, "2021-03-04");
    EXPECT_FALSE(second.talkgroups[1].tgLtr);
    EXPECT_EQ(second.talkgroups[1].tag_count, 0);
    EXPECT_EQ(g_talkgroup_cats[0].talkgroup_count, 0);

    // An empty reply leaves that category with none and the others alone.
    g_talkgroup_cats[0].talkgroup_count = 9;
    server->set_fault("getTrsTalkgroups", FakeDirectoryServer::Fault::EmptyArray);
    ASSERT_TRUE(ModSOAP::getTrsTalkgroups(1, 9000, 502, 0, 0));
    EXPECT_EQ(g_talkgroup_cats[1].talkgroup_count, 0);
    EXPECT_EQ(g_talkgroup_cats[0].talkgroup_count, 9);
    // A category index outside the list changes nothing.
    server->set_fault("getTrsTalkgroups", FakeDirectoryServer::Fault::None);
    // Index 5 is outside the two-entry category list, so the call returns false.
    EXPECT_FALSE(ModSOAP::getTrsTalkgroups(5, 9000, 502, 0, 0));
}

TEST_F(RecordsTest, CatalogueLists) {
    ASSERT_TRUE(ModSOAP::getTrsBySysid("1A2B"));
    // The SYSID lookup fills g_trs_by_sysid_list with a single summary for system 9000.
    ASSERT_EQ(g_trs_by_sysid_count, 1);
    const TrsSummary& s = g_trs_by_sysid_list[0];
    EXPECT_EQ(s.sid, 9000);
    EXPECT_EQ(s.sName, "Metro");
    EXPECT_EQ(s.sType, 8);
    EXPECT_EQ(s.sFlavor, 2);
    EXPECT_EQ(s.sVoice, 1);
    EXPECT_EQ(s.sCity, "Springfield");
    EXPECT_EQ(s.lastUpdated, "2020-01-01");

    // These catalogue calls each replace their own global list and count.
    ASSERT_TRUE(ModSOAP::getStatesByList());
    ASSERT_EQ(g_state_count, 2);
    EXPECT_EQ(g_state_list[1].id, 2);
    EXPECT_EQ(g_state_list[1].name, "Alaska");
    EXPECT_EQ(g_state_list[1].code, "AK");

    ASSERT_TRUE(ModSOAP::getCountiesByList(101));
    ASSERT_EQ(g_counties_by_list_count, 1);
    EXPECT_EQ(g_counties_by_list[0].ctid, 101);
    EXPECT_EQ(g_counties_by_list[0].countyName, "Orange");
    EXPECT_EQ(g_counties_by_list[0].countyHeader, "Orange County");

    ASSERT_TRUE(ModSOAP::getCountryList());
    ASSERT_EQ(g_country_count, 2);
    EXPECT_EQ(g_country_list[1].id, 2);
    EXPECT_EQ(g_country_list[1].name, "Canada");
    EXPECT_EQ(g_country_list[1].code, "CA");

    // More agencies than states; an empty state element stays empty and counts.
    ASSERT_TRUE(ModSOAP::getCountryInfo(1));
    // getCountryInfo overwrites g_state_list from the earlier getStatesByList call. An empty state
    // element still takes a slot with id 0.
    ASSERT_EQ(g_state_count, 3);
    EXPECT_EQ(g_state_list[0].name, "Alabama");
    EXPECT_EQ(g_state_list[1].id, 0);
    EXPECT_EQ(g_state_list[2].code, "CA");
    ASSERT_EQ(g_country_agency_count, 4);
    EXPECT_EQ(g_country_agency_list[3].id, 10);
    EXPECT_EQ(g_country_agency_list[3].name, "NOAA");
    // state_name_by_id resolves against the list just filled by getCountryInfo, so the result
    // depends on that call coming first. An id not in the list gives "Unknown".
    EXPECT_EQ(ModSOAP::state_name_by_id(6), "California");
    EXPECT_EQ(ModSOAP::state_name_by_id(99), "Unknown");
}

TEST_F(RecordsTest, StateCountyAndAgencyRecords) {
    CatalogueEntry state;
    state.id = 6;
    // getStateInfo takes the id from the CatalogueEntry. The reply fills g_state_info with its
    // systems, agencies and counties.
    ASSERT_TRUE(ModSOAP::getStateInfo(state));
    const StateInfo& s = g_state_info;
    EXPECT_EQ(s.stid, 6);
    EXPECT_EQ(s.stateName, "California");
    EXPECT_EQ(s.stateEntityType, "State");
    ASSERT_EQ(s.system_count, 1);
    EXPECT_EQ(s.systems[0].sName, "Metro");
    ASSERT_EQ(s.agency_count, 3);
    EXPECT_EQ(s.agencies[0].aName, "CHP");
    // An agency type that arrives as nil or as the text "Null" becomes 0.
    EXPECT_EQ(s.agencies[0].aType, 0); // null
    EXPECT_EQ(s.agencies[1].aType, 0); // "Null"
    EXPECT_EQ(s.agencies[2].aType, 4);
    ASSERT_EQ(s.county_count, 2);
    EXPECT_EQ(s.counties[1].countyName, "Kern");
    // Right after getStateInfo, id 102 resolves to "Kern", the county from that reply. An id not
    // listed resolves to "Unknown".
    EXPECT_EQ(ModSOAP::county_name_by_id(102), "Kern");
    EXPECT_EQ(ModSOAP::county_name_by_id(5), "Unknown");

    std::map<int, QString> labels;
    // This hook stays installed through getCountyInfo, getCountyInfo_brief and getAgencyInfo, and
    // it is removed before labels goes out of scope.
    g_directory_import_hooks.set_update_label = [&](int i, const QString& t) { labels[i] = t; };
    CountySummary county;
    county.ctid = 101;
    ASSERT_TRUE(ModSOAP::getCountyInfo(county));
    const CountyInfo& c = g_county_info;
    EXPECT_EQ(c.ctid, 101);
    EXPECT_EQ(c.countyName, "Orange");
    EXPECT_EQ(c.countyHeader, "Orange County");
    EXPECT_EQ(c.stid, 6);
    EXPECT_DOUBLE_EQ(c.lat, 33.7);
    EXPECT_DOUBLE_EQ(c.lon, -117.8);
    EXPECT_DOUBLE_EQ(c.range, 30);
    EXPECT_EQ(c.lastUpdated, "2024-02-03 04:05:06");
    // The first category carries two subcategories, and the second has none, so its vector is
    // empty as well as its count being 0.
    ASSERT_EQ(c.category_count, 2);
    EXPECT_EQ(c.categories[0].cid, 11);
    EXPECT_EQ(c.categories[0].cName, "Fire, Rescue"); // commas kept
    ASSERT_EQ(c.categories[0].subcat_count, 2);
    EXPECT_EQ(c.categories[0].subcats[0].scid, 111);
    EXPECT_EQ(c.categories[0].subcats[0].scName, "Dispatch, Main");
    EXPECT_DOUBLE_EQ(c.categories[0].subcats[0].lat, 1);
    EXPECT_DOUBLE_EQ(c.categories[0].subcats[0].lon, 2);
    EXPECT_DOUBLE_EQ(c.categories[0].subcats[0].range, 3);
    EXPECT_EQ(c.categories[1].subcat_count, 0);
    EXPECT_TRUE(c.categories[1].subcats.empty());
    EXPECT_EQ(c.system_count, 1);
    ASSERT_EQ(c.agency_count, 1);
    EXPECT_EQ(c.agencies[0].aType, 2);
    // A county update of 2024-02-03 04:05:06 writes "Last Update: Feb/03/2024" to label slots 1
    // and 0.
    EXPECT_EQ(labels[1], "Last Update: Feb/03/2024");
    EXPECT_EQ(labels[0], "Last Update: Feb/03/2024");

    // The header-only variant leaves the lists beside a newer header.
    server->set_return("getCountyInfo",
                       "<return><ctid>102</ctid><countyName>Kern</countyName></return>");
    // Labels are cleared so the next check can show that the brief call writes no label at all.
    labels.clear();
    ASSERT_TRUE(ModSOAP::getCountyInfo_brief(102));
    EXPECT_EQ(c.countyName, "Kern");
    // The brief call replaces only the fields in its reply. The header and the category list from
    // the full call remain.
    EXPECT_EQ(c.countyHeader, "Orange County");
    EXPECT_EQ(c.category_count, 2);
    EXPECT_TRUE(labels.empty());

    ASSERT_TRUE(ModSOAP::getAgencyInfo(30));
    g_directory_import_hooks = DirectoryImportHooks();
    const AgencyInfo& a = g_agency_info;
    EXPECT_EQ(a.aid, 30);
    // The agency name and subcategory name arrive with semicolons, and the category name keeps its
    // comma.
    EXPECT_EQ(a.agencyName, "Sheriff; County");
    EXPECT_EQ(a.agencyType, "2");
    EXPECT_EQ(a.ctid, 101);
    EXPECT_EQ(a.stid, 6);
    EXPECT_DOUBLE_EQ(a.lat, 1.25);
    EXPECT_DOUBLE_EQ(a.lon, 2.5);
    EXPECT_DOUBLE_EQ(a.range, 10);
    EXPECT_EQ(a.lastUpdated, "2019-07-08");
    ASSERT_EQ(a.category_count, 1);
    EXPECT_EQ(a.categories[0].cName, "Ops, All");
    EXPECT_EQ(a.categories[0].subcats[0].scName, "North; East");
    // The agency update of 2019-07-08 is written to label slot 2.
    EXPECT_EQ(labels[2], "Last Update: Jul/08/2019");
}

TEST_F(RecordsTest, SubcatFrequencies) {
    SubCategory sub;
    // The SubCategory is default-constructed, and the server's stock reply supplies the three
    // frequencies.
    ASSERT_TRUE(ModSOAP::getSubcatFreqs(sub));
    ASSERT_EQ(g_subcat_freq_count, 3);
    const FrequencyEntry& f = g_subcat_freqs[0];
    EXPECT_EQ(f.fid, 7001);
    EXPECT_DOUBLE_EQ(f.out, 155.475);
    EXPECT_DOUBLE_EQ(f.in, 156.0);
    EXPECT_EQ(f.callsign, "KA1");
    EXPECT_EQ(f.descr, "Dispatch; main");
    EXPECT_EQ(f.alpha, "FD;1");
    EXPECT_EQ(f.colorCode, "1");
    EXPECT_EQ(f.tg, "");
    EXPECT_EQ(f.slot, "1");
    EXPECT_EQ(f.tone, "100.0 PL");
    EXPECT_EQ(f.mode, "1");
    EXPECT_EQ(f.class_, "B");
    ASSERT_EQ(f.tag_count, 1);
    EXPECT_EQ(f.tags[0].tagId, 3);
    EXPECT_EQ(f.tags[0].tagDescr, "Fire Dispatch");
    EXPECT_EQ(f.sort, 4);
    EXPECT_EQ(f.lastUpdated, "2020-02-02");
    EXPECT_EQ(f.enc, 0);
    EXPECT_EQ(g_subcat_freqs[1].fid, 0); // an empty element
    EXPECT_DOUBLE_EQ(g_subcat_freqs[2].out, 460.00625);
    // A reply without an input frequency leaves in at 0.
    EXPECT_DOUBLE_EQ(g_subcat_freqs[2].in, 0);
}

TEST_F(RecordsTest, ReferenceLists) {
    // The type names are filled first so the reference calls below run with that table in place.
    radioref::fill_trs_type_names();
    ASSERT_TRUE(ModSOAP::getTag(0));
    ASSERT_EQ(g_tag_count, 2);
    EXPECT_EQ(g_tag_list[1].tagId, 2);
    EXPECT_EQ(g_tag_list[1].tagDescr, "Law Dispatch");
    ASSERT_TRUE(ModSOAP::getMode(0));
    ASSERT_EQ(g_mode_count, 2);
    EXPECT_EQ(g_mode_list[1].mode, 2);
    EXPECT_EQ(g_mode_list[1].modeName, "P25");
    ASSERT_TRUE(ModSOAP::getTrsType(0));
    ASSERT_EQ(g_trs_type_count, 2);
    EXPECT_EQ(g_trs_type_list[1].sType, 8);
    EXPECT_EQ(g_trs_type_list[1].sTypeDescr, "Project 25");
    ASSERT_TRUE(ModSOAP::getTrsFlavor(0));
    ASSERT_EQ(g_trs_flavor_count, 2);
    EXPECT_EQ(g_trs_flavor_list[1].sType, 8);
    EXPECT_EQ(g_trs_flavor_list[1].sFlavor, 120);
    EXPECT_EQ(g_trs_flavor_list[1].sFlavorDescr, "Phase X");
    // Flavour 120 from the reply appears in g_trs_flavor_list but never in g_trs_flavor_names,
    // where slot 2 still reads "Type II".
    EXPECT_EQ(g_trs_flavor_names[2], "Type II");
    for (const QString& name : g_trs_flavor_names)
        EXPECT_NE(name, "Phase X");
    ASSERT_TRUE(ModSOAP::getTrsVoice(0));
    ASSERT_EQ(g_trs_voice_count, 1);
    EXPECT_EQ(g_trs_voice_list[0].sType, 1);
    EXPECT_EQ(g_trs_voice_list[0].sVoice, 3);
    EXPECT_EQ(g_trs_voice_list[0].sVoiceDescr, "Analog and APCO-25 Common Air Interface");
    ASSERT_TRUE(ModSOAP::getMetroArea(0));
    ASSERT_EQ(g_metro_count, 1);
    EXPECT_EQ(g_metro_list[0].mid, 5);
    EXPECT_EQ(g_metro_list[0].metroName, "Greater LA");
}

TEST_F(RecordsTest, ZipcodeAndUserData) {
    ASSERT_TRUE(ModSOAP::getZipcodeInfo(31487));
    EXPECT_EQ(g_zipcode_info.zipCode, 31487);
    EXPECT_EQ(g_zipcode_info.lat, "31.9876");
    EXPECT_EQ(g_zipcode_info.lon, "-81.2");
    EXPECT_EQ(g_zipcode_info.city, "Pembroke");
    EXPECT_EQ(g_zipcode_info.stid, 13);
    EXPECT_EQ(g_zipcode_info.ctid, 447);
    ASSERT_TRUE(ModSOAP::getUserData());
    EXPECT_EQ(g_user_data.username, "tester");
    EXPECT_EQ(g_user_data.subExpireDate, "12-31-2027");
}

TEST_F(RecordsTest, SearchHitsAndByTagLists) {
    // The frequency is passed as text with a leading zero and matches the hit at 460.0125.
    ASSERT_TRUE(ModSOAP::searchStateFreq(6, "0460.0125", ""));
    ASSERT_EQ(g_state_search_count, 3);
    const SearchHit& h = g_state_search_hits[0];
    EXPECT_DOUBLE_EQ(h.out, 460.0125);
    EXPECT_DOUBLE_EQ(h.in, 465.0125);
    EXPECT_EQ(h.callsign, "KB1");
    EXPECT_EQ(h.descr, "Water Dept");
    EXPECT_EQ(h.alpha, "WATER");
    EXPECT_EQ(h.tg, ""); // not copied by the state search
    EXPECT_EQ(h.tone, "100.0 PL");
    EXPECT_EQ(h.mode, "1");
    EXPECT_EQ(h.class_, "BM");
    ASSERT_EQ(h.tag_count, 1);
    EXPECT_EQ(h.tags[0].tagId, 14);
    EXPECT_EQ(h.scid, 301);
    // In this hit only ctid is set, while sid and aid stay 0.
    EXPECT_EQ(h.sid, 0);
    EXPECT_EQ(h.aid, 0);
    EXPECT_EQ(h.ctid, 101);
    EXPECT_EQ(g_state_search_hits[1].tag_count, 0);

    // County and metro searches fill their own hit vectors. The county hit has an empty tg, while
    // the metro hit carries "55".
    ASSERT_TRUE(ModSOAP::searchCountyFreq(101, 154, ""));
    ASSERT_EQ(g_county_search_hits.size(), 1u);
    EXPECT_EQ(g_county_search_hits[0].tg, "");
    ASSERT_TRUE(ModSOAP::searchMetroFreq(5, 154, ""));
    EXPECT_EQ(g_metro_search_hits[0].tg, "55");

    ASSERT_TRUE(ModSOAP::getCountyFreqsByTag(101, 3));
    ASSERT_EQ(g_county_tag_freq_count, 1);
    const FrequencyEntry& c = g_county_tag_freqs[0];
    EXPECT_EQ(c.fid, 8001);
    EXPECT_DOUBLE_EQ(c.out, 154.28);
    EXPECT_EQ(c.descr, "Fire, Main"); // commas kept
    EXPECT_EQ(c.alpha, "F,1");
    EXPECT_EQ(c.tg, "12");
    EXPECT_EQ(c.colorCode, "");
    EXPECT_EQ(c.slot, "");
    EXPECT_EQ(c.tags[0].tagDescr, "");
    // Unlike the subcategory entries, this frequency has enc set to 1. Its colour code, slot and
    // tag description are empty.
    EXPECT_EQ(c.enc, 1);
    ASSERT_TRUE(ModSOAP::getAgencyFreqsByTag(30, 21));
    ASSERT_EQ(g_agency_tag_freq_count, 1);
    EXPECT_EQ(g_agency_tag_freqs[0].tg, "");
    // The agency list carries a tag description ("Other") and an empty tg.
    EXPECT_EQ(g_agency_tag_freqs[0].tags[0].tagDescr, "Other");
    EXPECT_EQ(g_agency_tag_freqs[0].descr, "Weather, NOAA");
}

TEST_F(RecordsTest, FccLookUps) {
    ASSERT_TRUE(ModSOAP::fccGetCallsign("KA1"));
    // Locations and frequencies are vectors sized by the reply, with two locations and one
    // frequency here.
    const FccLicense& l = g_fcc_license;
    EXPECT_EQ(l.licensee, "City");
    EXPECT_EQ(l.callsign, "KA1");
    EXPECT_EQ(l.status, "A");
    EXPECT_EQ(l.grantDate, "2010-01-01");
    EXPECT_EQ(l.radioService, "PW");
    ASSERT_EQ(l.locations.size(), 2u);
    EXPECT_EQ(l.locations[0].locationNumber, 1);
    EXPECT_EQ(l.locations[0].towerId, 55);
    EXPECT_EQ(l.locations[0].type, "F");
    EXPECT_EQ(l.locations[0].antennaHeight, 30);
    EXPECT_EQ(l.locations[0].structureHeight, 40);
    EXPECT_EQ(l.locations[0].elevation, 100);
    EXPECT_EQ(l.locations[0].address, "1 Main");
    EXPECT_DOUBLE_EQ(l.locations[0].lat, 1.5);
    EXPECT_EQ(l.locations[0].State, "CA");
    EXPECT_EQ(l.locations[1].locationNumber, 2);
    EXPECT_EQ(l.locations[1].city, "Z");
    ASSERT_EQ(l.frequencies.size(), 1u);
    EXPECT_DOUBLE_EQ(l.frequencies[0].frequency, 155.475);
    EXPECT_EQ(l.frequencies[0].emission, "11K2F3E");
    EXPECT_EQ(l.frequencies[0].class_, "FB2");
    EXPECT_EQ(l.frequencies[0].power, 100);
    EXPECT_EQ(l.frequencies[0].mobiles, 5);
    ASSERT_TRUE(ModSOAP::fccGetRadioServiceCode("PW"));
    ASSERT_EQ(g_fcc_service_codes.size(), 2u);
    EXPECT_EQ(g_fcc_service_codes[1].code, "IG");
    EXPECT_EQ(g_fcc_service_codes[1].description, "Industrial");
    // The proximity search returns one callsign at distance 0.7.
    ASSERT_TRUE(ModSOAP::fccGetProxCallsigns(1, 2, 3, "km"));
    ASSERT_EQ(g_fcc_prox_callsigns.size(), 1u);
    EXPECT_EQ(g_fcc_prox_callsigns[0].licensee, "City");
    EXPECT_DOUBLE_EQ(g_fcc_prox_callsigns[0].distance, 0.7);
}

TEST_F(RecordsTest, MissingOrUnconvertibleFieldsAreSkipped) {
    // Every field gets a known old value first, so the test can tell a skipped field from one that
    // was overwritten.
    g_zipcode_info.city = "old";
    server->set_return(
        "getZipcodeInfo",
        "<return><zipCode>abc</zipCode><stid xsi:nil=\"true\"/><ctid>70000000000</ctid></return>");
    g_zipcode_info.zipCode = 5;
    g_zipcode_info.stid = 6;
    g_zipcode_info.ctid = 7;
    ASSERT_TRUE(ModSOAP::getZipcodeInfo(1));
    EXPECT_EQ(g_zipcode_info.zipCode, 5);
    EXPECT_EQ(g_zipcode_info.stid, 6);
    EXPECT_EQ(g_zipcode_info.ctid, 7);
    EXPECT_EQ(g_zipcode_info.city, "old");
}

TEST_F(RecordsTest, ListsStopAtTheSixteenBitLimit) {
    QString items;
    // The reply holds kMaxListEntries + 5 items with mids numbered from 0.
    for (int i = 0; i < kMaxListEntries + 5; ++i)
        items += QStringLiteral("<item><mid>%1</mid></item>").arg(i);
    server->set_return("getMetroArea", "<return>" + items + "</return>");
    ASSERT_TRUE(ModSOAP::getMetroArea(0));
    // Parsing stops at 32767 entries, the largest qint16 value. Because the mids start at 0, the
    // last entry kept has mid 32766.
    EXPECT_EQ(g_metro_count, 32767);
    EXPECT_EQ(g_metro_list.size(), 32767u);
    EXPECT_EQ(g_metro_list.back().mid, 32766);
}
