/*
 * Holds the directory's replies as literal XML strings, one per service method, and serve() puts
 * each on a FakeDirectoryServer under that method's name, so any request for the method gets the
 * same reply whatever it asks for. The frequency list is the one reply built in code: freq()
 * writes one item and subcat_freqs() joins fourteen of them. Tests call serve before the window
 * asks anything; faults set on the server later replace these replies for the named method.
 */
#pragma once
// A small canned catalogue for the import window, served by the fake
// directory server: one country, two states; a county with two categories
// and a dozen frequencies of every kind the conversions tell apart; an
// agency; a Project 25 system with two sites, band plan, fleet map and
// talkgroups of every mode and encryption.

#include "support/fake_directory_server.h"

#include <QString>

namespace import_catalogue {

// "Today" for the update ages of the frequencies below.
inline const char* const kToday = "2026-01-01";

// California comes before Alabama in the list, and the one agency here sits at country level,
// apart from any state.
inline const char* const kCountryInfo =
    R"(<return><stateList><item><stid>6</stid><stateName>California</stateName><stateCode>CA</stateCode></item>)"
    R"(<item><stid>1</stid><stateName>Alabama</stateName><stateCode>AL</stateCode></item></stateList>)"
    R"(<agencyList><item><aid>7</aid><aName>FBI</aName></item></agencyList></return>)";

// Metro (sid 9000) has sType 8, which kTrsTypes names Project 25; the statewide test expects
// "Metro / Project 25 /Updated: " and "CHP" from this reply. The two counties, 101 and 102, are
// the ones the window's county box offers.
inline const char* const kStateInfo =
    R"(<return><stid>6</stid><stateName>California</stateName><stateEntityType>State</stateEntityType>)"
    R"(<trsList><item><sid>9000</sid><sName>Metro</sName><sType>8</sType><sFlavor>2</sFlavor><sVoice>1</sVoice><lastUpdated>2025-12-01</lastUpdated></item></trsList>)"
    R"(<agencyList><item><aid>30</aid><aName>CHP</aName></item></agencyList>)"
    R"(<countyList><item><ctid>101</ctid><countyName>Los Angeles</countyName></item>)"
    R"(<item><ctid>102</ctid><countyName>Kern</countyName></item></countyList></return>)";

// Only Los Angeles is described, yet this reply also answers a request for Kern, so choosing Kern
// reads it unless a fault is set. "Fire, EMS" holds a comma; the first sub-category carries lat,
// lon and range and the second carries none.
inline const char* const kCountyInfo =
    R"(<return><ctid>101</ctid><countyName>Los Angeles</countyName><stid>6</stid><lat>34.05</lat><lon>-118.25</lon><range>0</range>)"
    R"(<lastUpdated>2025-12-30</lastUpdated><cats>)"
    R"(<item><cid>11</cid><cName>Fire, EMS</cName><subcats><item><scid>111</scid><scName>Dispatch</scName><lat>1</lat><lon>2</lon><range>3</range></item></subcats></item>)"
    R"(<item><cid>12</cid><cName>Law</cName><subcats><item><scid>121</scid><scName>Ops</scName></item></subcats></item>)"
    R"(</cats><trsList><item><sid>9000</sid><sName>Metro</sName><sType>8</sType><sFlavor>2</sFlavor><lastUpdated>2025-12-01</lastUpdated></item></trsList>)"
    R"(<agencyList><item><aid>30</aid><aName>Sheriff</aName></item></agencyList></return>)";

// One frequency element.
inline QString freq(int fid, const char* out, const char* descr, const char* alpha,
                    const char* tone, int mode, int tag, const char* updated, int enc = 0,
                    const char* cc = "", const char* slot = "", const char* callsign = "") {
    // The tags element is left out whole when tag is 0 or less, so frequency 12 comes with no tags
    // element rather than an empty one.
    const QString tags =
        tag > 0
            ? QStringLiteral("<tags><item><tagId>%1</tagId><tagDescr>x</tagDescr></item></tags>")
                  .arg(tag)
            : QString();
    // Each arg call fills the lowest-numbered markers still open: fid fills %1, the seven strings
    // fill %2 to %8, mode fills %9, tags and updated fill %10 and %11, and enc fills %12. Text is
    // inserted as given, so a caller writes entities itself, as frequency 2 does with &quot;.
    return QStringLiteral(
               "<item><fid>%1</fid><out>%2</out><in></in><callsign>%3</callsign><descr>%4</descr>"
               "<alpha>%5</alpha><colorCode>%6</colorCode><tg></tg><slot>%7</slot><tone>%8</tone>"
               "<mode>%9</mode><class>B</class>%10<sort>1</sort><lastUpdated>%11</lastUpdated>"
               "<enc>%12</enc></item>")
        .arg(fid)
        .arg(QLatin1String(out), QLatin1String(callsign), QString::fromUtf8(descr),
             QString::fromUtf8(alpha), QLatin1String(cc), QLatin1String(slot), QLatin1String(tone))
        .arg(mode)
        .arg(tags, QLatin1String(updated))
        .arg(enc);
}

// The frequencies of every sub-category (the fake serves one reply).
inline QString subcat_freqs() {
    // The list covers tones of the forms PL, DPL, CSQ, NAC and RAN, and some with none.
    // Frequencies 5 and 6 share 451.25 and a callsign but differ in slot. Frequency 10 has enc 1,
    // 14 has an empty alpha, and only frequency 1 was updated on kToday.
    return QStringLiteral("<return>") +
           freq(1, "155.475", "Fire Dispatch", "FD Main", "136.5 PL", 1, 3, "2026-01-01") +
           freq(2, "154.3", "County, &quot;North&quot;", "CtyN", "023 DPL", 1, 2, "2025-12-27") +
           freq(3, "460.5", "Carrier only", "CSQ", "CSQ", 1, 8, "2025-12-12") +
           freq(4, "453.1", "P25 Ops", "P25", "293 NAC", 2, 2, "2025-11-02") +
           freq(5, "451.25", "DMR One", "DMR1", "", 6, 2, "2025-09-23", 0, "1", "1", "WQX1") +
           freq(6, "451.25", "DMR Two", "DMR2", "", 6, 2, "2025-09-23", 0, "1", "2", "WQX1") +
           freq(7, "452.0", "NXDN Net", "NXDN", "5 RAN", 7, 2, "2025-09-23") +
           freq(8, "121.5", "Air Guard", "AIR", "", 3, 1, "2025-09-23") +
           freq(9, "462.0", "Telemetry", "TELM", "", 5, 35, "2025-09-23") +
           freq(10, "460.2", "Secure", "SEC", "", 2, 2, "2025-09-23", 1) +
           freq(11, "156.8", "High Tone", "HT", "254.1 PL", 1, 3, "2025-09-23") +
           freq(12, "155.1", "No Tag", "NT", "", 1, 0, "2025-09-23") +
           freq(13, "155.2", "Racing", "RACE", "", 1, 210, "2025-09-23") +
           freq(14, "155.3", "A long description with blanks", "", "", 1, 3, "2025-09-23") +
           QStringLiteral("</return>");
}

// These mode numbers name the mode argument given to freq() above, 1 for FM through 7 for NXDN.
inline const char* const kModes =
    R"(<return><item><mode>1</mode><modeName>FM</modeName></item><item><mode>2</mode><modeName>P25</modeName></item>)"
    R"(<item><mode>3</mode><modeName>AM</modeName></item><item><mode>4</mode><modeName>FMN</modeName></item>)"
    R"(<item><mode>5</mode><modeName>Telm</modeName></item><item><mode>6</mode><modeName>DMR</modeName></item>)"
    R"(<item><mode>7</mode><modeName>NXDN</modeName></item></return>)";

// There are no entries for types 4, 6 or 7.
inline const char* const kTrsTypes =
    R"(<return><item><sType>1</sType><sTypeDescr>Motorola</sTypeDescr></item><item><sType>2</sType><sTypeDescr>Edacs</sTypeDescr></item>)"
    R"(<item><sType>3</sType><sTypeDescr>LTR</sTypeDescr></item><item><sType>5</sType><sTypeDescr>TETRA</sTypeDescr></item>)"
    R"(<item><sType>8</sType><sTypeDescr>Project 25</sTypeDescr></item><item><sType>9</sType><sTypeDescr>iDEN</sTypeDescr></item>)"
    R"(<item><sType>10</sType><sTypeDescr>DMR</sTypeDescr></item><item><sType>11</sType><sTypeDescr>NXDN</sTypeDescr></item></return>)";

// Its one sub-category carries lat but no lon or range.
inline const char* const kAgencyInfo =
    R"(<return><aid>30</aid><agencyName>Sheriff</agencyName><cats><item><cid>21</cid><cName>Ops</cName>)"
    R"(<subcats><item><scid>211</scid><scName>North</scName><lat>5</lat></item></subcats></item></cats></return>)";

// Site 1 lists four channels, one with freq 0 and an empty use, and site 2 lists one. That makes
// the five the tick-counter test expects, and ticking site 1 accounts for four of them. Only site
// 1 carries ran and nac, and its description holds a comma.
inline const char* const kTrsSites =
    R"(<return><item><siteId>1</siteId><sid>9000</sid><siteNumber>1</siteNumber><siteDescr>North, Hill</siteDescr>)"
    R"(<lat>33.4</lat><lon>-112.1</lon><rebanded>1</rebanded><siteFreqs>)"
    R"(<item><lcn>1</lcn><freq>851.0125</freq><use>d</use><colorCode></colorCode><ch_id></ch_id></item>)"
    R"(<item><lcn>2</lcn><freq>852.5</freq><use>a</use></item>)"
    R"(<item><lcn>3</lcn><freq>0</freq><use></use></item>)"
    R"(<item><lcn>4</lcn><freq>853.25</freq><use></use></item></siteFreqs><ran>99</ran><nac>293</nac></item>)"
    R"(<item><siteId>2</siteId><sid>9000</sid><siteNumber>2</siteNumber><siteDescr>South</siteDescr><siteFreqs>)"
    R"(<item><lcn>1</lcn><freq>854.0</freq><use>d</use></item></siteFreqs></item></return>)";

// The band plan has one row with an empty offset, and the fleet map leaves b1 empty among filled
// blocks.
inline const char* const kTrsDetails =
    R"(<return><sName>Metro</sName><sType>8</sType><sFlavor>2</sFlavor><sVoice>1</sVoice><lat>34.1</lat><lon>-118.5</lon>)"
    R"(<lastUpdated>2025-12-01</lastUpdated><sysid><item><sysid>1A2</sysid><wacn>BEE00</wacn><ct>1</ct></item></sysid>)"
    R"(<bandplan><item><base>851.0125</base><offset></offset><spacing>12.5</spacing></item></bandplan>)"
    R"(<fleetmap><b0>A</b0><b1></b1><b2>B</b2><b3>2</b3><b4>Q</b4><b5>C</b5><b6>D</b6><b7>E</b7></fleetmap></return>)";

// Every talkgroup in kTalkgroups refers to this one category, 501.
inline const char* const kTalkgroupCats =
    R"(<return><item><tgCid>501</tgCid><sid>9000</sid><tgCname>Police, City</tgCname></item></return>)";

// The modes are D, A, T and D, and enc runs 0, 0, 1, 2. Only the first talkgroup has tags, and the
// last two have no tgDate.
inline const char* const kTalkgroups =
    R"(<return>)"
    R"(<item><tgId>1</tgId><tgDec>1001</tgDec><tgDescr>Dispatch</tgDescr><tgAlpha>PD</tgAlpha><tgMode>D</tgMode><enc>0</enc><tags><item><tagId>2</tagId></item></tags><tgCid>501</tgCid><tgDate>2025-12-31</tgDate></item>)"
    R"(<item><tgId>2</tgId><tgDec>1002</tgDec><tgDescr>Tac</tgDescr><tgAlpha>TAC</tgAlpha><tgMode>A</tgMode><enc>0</enc><tgCid>501</tgCid><tgDate>2025-01-01</tgDate></item>)"
    R"(<item><tgId>3</tgId><tgDec>1003</tgDec><tgDescr>Trunk</tgDescr><tgAlpha>T</tgAlpha><tgMode>T</tgMode><enc>1</enc><tgCid>501</tgCid></item>)"
    R"(<item><tgId>4</tgId><tgDec>1004</tgDec><tgDescr>Secret</tgDescr><tgAlpha>SEC</tgAlpha><tgMode>D</tgMode><enc>2</enc><tgCid>501</tgCid></item>)"
    R"(</return>)";

// The keys must match the method names the tests pass to set_fault, such as "getCountyInfo" and
// "getSubcatFreqs".
inline void serve(testing_support::FakeDirectoryServer& server) {
    server.set_return(QStringLiteral("getCountryInfo"), QLatin1String(kCountryInfo));
    server.set_return(QStringLiteral("getStateInfo"), QLatin1String(kStateInfo));
    server.set_return(QStringLiteral("getCountyInfo"), QLatin1String(kCountyInfo));
    // subcat_freqs() is built once here, so every sub-category request gets the same fourteen
    // items.
    server.set_return(QStringLiteral("getSubcatFreqs"), subcat_freqs());
    server.set_return(QStringLiteral("getMode"), QLatin1String(kModes));
    server.set_return(QStringLiteral("getTrsType"), QLatin1String(kTrsTypes));
    server.set_return(QStringLiteral("getAgencyInfo"), QLatin1String(kAgencyInfo));
    server.set_return(QStringLiteral("getTrsSites"), QLatin1String(kTrsSites));
    server.set_return(QStringLiteral("getTrsDetails"), QLatin1String(kTrsDetails));
    server.set_return(QStringLiteral("getTrsTalkgroupCats"), QLatin1String(kTalkgroupCats));
    server.set_return(QStringLiteral("getTrsTalkgroups"), QLatin1String(kTalkgroups));
}

} // namespace import_catalogue
