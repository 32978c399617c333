/*
 * Drives the directory SOAP client against the fixture's FakeDirectoryServer. The server records
 * each request's method, path, operation, namespace, SOAPAction, ordered parameters and auth
 * header. ScriptedDialogs answers the message boxes the client raises and checks their text. Each
 * test connects first, then configures faults per operation or for all ("*"). The tests check that
 * every failure ends the call with call_in_progress false, which result globals each operation
 * resets or keeps, the layout of the fault log, that calls do not nest, and that plain HTTP is
 * refused without the setting.
 */
#include "directory/directory_operations.h"
#include "directory/import_hooks.h"
#include "directory/search_records.h"
#include "directory/trunk_records.h"
#include "directory_fixture.h"

#include <QFile>
#include <QRegularExpression>
#include <QTimer>
#include <functional>

using testing_support::FakeDirectoryServer;
using testing_support::ScriptedDialogs;
using Params = std::vector<std::pair<QString, QString>>;

namespace {

// Order is kept because the recorded parameters are compared as an ordered vector.
Params p(std::initializer_list<std::pair<const char*, const char*>> list) {
    Params out;
    for (const auto& [n, v] : list)
        out.emplace_back(QString::fromLatin1(n), QString::fromLatin1(v));
    return out;
}

} // namespace

// The names fill indexes 0 through 28; any index outside that range gives "".
TEST(OperationNames, IndexesOutsideTheTableHaveNoName) {
    EXPECT_EQ(ModRRSoap::operation_name(0), "getTrsTalkgroups");
    EXPECT_EQ(ModRRSoap::operation_name(15), "getCountyInfo");
    EXPECT_EQ(ModRRSoap::operation_name(28), "getUserData");
    EXPECT_EQ(ModRRSoap::operation_name(29), "");
    EXPECT_EQ(ModRRSoap::operation_name(-1), "");
}

// Every operation's request as the service sees it.
TEST_F(DirectoryFixture, RequestsCarryMethodParametersAndAuthInfo) {
    // connect_client must come first; the service description it reads decides which operations
    // can be sent, as the missing-operation test below shows.
    connect_client();
    CatalogueEntry state;
    state.id = 6;
    CountySummary county;
    county.ctid = 101;
    SubCategory sub;
    sub.scid = 111;
    g_talkgroup_cat_count = 1;
    g_talkgroup_cats.assign(1, TalkgroupCategory{});
    struct Case {
        const char* operation;
        std::function<bool()> call;
        Params params;
        const char* ns_suffix;
        bool auth;
    };
    // Points to note: getCountryList is the only call sent without auth and carries one empty
    // parameter named after itself. Both getCountyInfo forms use the namespace with a trailing
    // "/". getCountiesByList sends its list in two parameters. getUserData sends none.
    const Case cases[] = {
        {"getTrsTalkgroups", [] { return ModSOAP::getTrsTalkgroups(0, 9000, 501, 0, 0); },
         p({{"sid", "9000"}, {"tgCid", "501"}, {"tgTag", "0"}, {"tgDec", "0"}}), "", true},
        {"getTrsTalkgroupCats", [] { return ModSOAP::getTrsTalkgroupCats(9000); },
         p({{"sid", "9000"}}), "", true},
        {"getTrsDetails", [] { return ModSOAP::getTrsDetails(9000); }, p({{"sid", "9000"}}), "",
         true},
        {"getTrsBySysid", [] { return ModSOAP::getTrsBySysid("1A2B"); }, p({{"sysid", "1A2B"}}), "",
         true},
        {"getTrsSites", [] { return ModSOAP::getTrsSites(9000); }, p({{"sid", "9000"}}), "", true},
        {"getStatesByList", [] { return ModSOAP::getStatesByList(); },
         p({{"stidList", "stids={stid=1;};"}, {"request", "stid=1;"}}), "", true},
        {"getCountiesByList", [] { return ModSOAP::getCountiesByList(101); },
         p({{"ctidList", "ctid={ctid=101;};"}, {"request", "ctid={ctid=101;};"}}), "", true},
        {"getTag", [] { return ModSOAP::getTag(0); }, p({{"id", "0"}}), "", true},
        {"getMode", [] { return ModSOAP::getMode(0); }, p({{"mode", "0"}}), "", true},
        {"getTrsType", [] { return ModSOAP::getTrsType(0); }, p({{"id", "0"}}), "", true},
        {"getTrsFlavor", [] { return ModSOAP::getTrsFlavor(0); }, p({{"id", "0"}}), "", true},
        {"getTrsVoice", [] { return ModSOAP::getTrsVoice(0); }, p({{"id", "0"}}), "", true},
        {"getCountryList", [] { return ModSOAP::getCountryList(); }, p({{"getCountryList", ""}}),
         "", false},
        {"getCountryInfo", [] { return ModSOAP::getCountryInfo(1); }, p({{"coid", "1"}}), "", true},
        {"getStateInfo", [&] { return ModSOAP::getStateInfo(state); }, p({{"stid", "6"}}), "",
         true},
        {"getCountyInfo", [&] { return ModSOAP::getCountyInfo(county); }, p({{"ctid", "101"}}), "/",
         true},
        {"getCountyInfo", [] { return ModSOAP::getCountyInfo_brief(102); }, p({{"ctid", "102"}}),
         "/", true},
        {"getAgencyInfo", [] { return ModSOAP::getAgencyInfo(30); }, p({{"aid", "30"}}), "", true},
        {"getSubcatFreqs", [&] { return ModSOAP::getSubcatFreqs(sub); }, p({{"scid", "111"}}), "",
         true},
        {"searchCountyFreq", [] { return ModSOAP::searchCountyFreq(101, 154, ""); },
         p({{"ctid", "101"}, {"freq", "154"}, {"tone", ""}}), "", true},
        {"searchStateFreq", [] { return ModSOAP::searchStateFreq(6, "0460.0125", ""); },
         p({{"stid", "6"}, {"freq", "0460.0125"}, {"tone", ""}}), "", true},
        {"searchMetroFreq", [] { return ModSOAP::searchMetroFreq(5, 154, "100.0 PL"); },
         p({{"mid", "5"}, {"freq", "154"}, {"tone", "100.0 PL"}}), "", true},
        {"getCountyFreqsByTag", [] { return ModSOAP::getCountyFreqsByTag(101, 3); },
         p({{"ctid", "101"}, {"tag", "3"}}), "", true},
        {"getAgencyFreqsByTag", [] { return ModSOAP::getAgencyFreqsByTag(30, 21); },
         p({{"aid", "30"}, {"tag", "21"}}), "", true},
        {"getMetroArea", [] { return ModSOAP::getMetroArea(0); }, p({{"mid", "0"}}), "", true},
        {"getZipcodeInfo", [] { return ModSOAP::getZipcodeInfo(31487); }, p({{"zipcode", "31487"}}),
         "", true},
        {"fccGetCallsign", [] { return ModSOAP::fccGetCallsign("KA1"); }, p({{"callsign", "KA1"}}),
         "", true},
        {"fccGetRadioServiceCode", [] { return ModSOAP::fccGetRadioServiceCode("PW"); },
         p({{"code", "PW"}}), "", true},
        {"fccGetProxCallsigns", [] { return ModSOAP::fccGetProxCallsigns(1.5, -2.25, 10, "km"); },
         p({{"lat", "1.5"}, {"lon", "-2.25"}, {"range", "10"}, {"unit", "km"}}), "", true},
        {"getUserData", [] { return ModSOAP::getUserData(); }, Params{}, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        // Cleared per case so that exactly one request can be matched to each operation.
        server->clear_requests();
        EXPECT_TRUE(c.call());
        ASSERT_EQ(server->requests().size(), 1u);
        const FakeDirectoryServer::Request& r = server->requests()[0];
        EXPECT_EQ(r.method, "POST");
        EXPECT_EQ(r.path, "/soap2/index.php");
        EXPECT_EQ(r.operation, c.operation);
        EXPECT_EQ(r.method_namespace, QStringLiteral("urn:fakedirectory") + c.ns_suffix);
        EXPECT_EQ(r.soap_action, QStringLiteral("urn:fakedirectory#") + c.operation);
        EXPECT_EQ(r.params, c.params);
        EXPECT_EQ(r.has_auth, c.auth);
        if (c.auth) {
            // The auth element must carry these four names in this order.
            EXPECT_EQ(r.auth_names, QStringList({"username", "password", "appKey", "version"}));
            EXPECT_EQ(r.auth.value("username"), "tester");
            EXPECT_EQ(r.auth.value("password"), "s3cret");
            EXPECT_EQ(r.auth.value("appKey"), "47095218");
            EXPECT_EQ(r.auth.value("version"), "18");
        }
    }
    EXPECT_FALSE(ModSOAP::call_in_progress());
}

// A SOAP fault shows FaultCode and FaultString joined by CRLF, leaves g_trs_details untouched and
// writes faultlog.txt in g_rr_data_folder. The log holds a timestamp, the application, the key,
// empty user and password lines, the version and the request XML.
TEST_F(DirectoryFixture, FaultShowsItsBoxAndLogsSevenLinesWithoutPassword) {
    connect_client();
    server->set_fault("getTrsDetails", FakeDirectoryServer::Fault::SoapFault);
    g_trs_details.sName = "kept";
    {
        ScriptedDialogs dialogs;
        dialogs.expect_message("FaultCode:   SOAP-ENV:Server\r\nFaultString: Database unavailable");
        EXPECT_FALSE(ModSOAP::getTrsDetails(9000));
    }
    EXPECT_EQ(g_trs_details.sName, "kept");
    QFile log(g_rr_data_folder + "/faultlog.txt");
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    // The last line ends in CRLF too, so splitting seven lines gives eight parts with "" last.
    const QStringList lines = text.split("\r\n");
    ASSERT_EQ(lines.size(), 8); // seven lines and the end of the last
    EXPECT_TRUE(QRegularExpression("^\\d\\d-\\d\\d-\\d{4}/\\d\\d:\\d\\d:\\d\\d$")
                    .match(lines[0])
                    .hasMatch())
        << lines[0].toStdString();
    EXPECT_EQ(lines[1], "Application: 101");
    EXPECT_EQ(lines[2], "Key:47095218");
    EXPECT_EQ(lines[3], "USer:");
    EXPECT_EQ(lines[4], "PW:");
    EXPECT_EQ(lines[5], "Version:18");
    EXPECT_TRUE(lines[6].contains("<authInfo>")) << lines[6].toStdString();
    EXPECT_TRUE(lines[6].contains("<username xsi:type=\"xsd:string\">tester</username>"));
    // The username appears in the logged request, but the password text must appear nowhere in the
    // file.
    EXPECT_FALSE(text.contains("s3cret"));
    EXPECT_EQ(lines[7], "");
}

TEST_F(DirectoryFixture, RejectedLoginEmptiesTheImportWindowsFields) {
    connect_client();
    int cleared = 0;
    // The lambda captures a local by reference, so the hooks are reset at the end before it goes
    // out of scope.
    g_directory_import_hooks.clear_login_fields = [&] { ++cleared; };
    server->set_fault("getUserData", FakeDirectoryServer::Fault::InvalidLogin);
    {
        ScriptedDialogs dialogs;
        dialogs.expect_message("FaultString: Invalid Username or Password");
        EXPECT_FALSE(ModSOAP::getUserData());
    }
    EXPECT_EQ(cleared, 1);
    // Only the exact text empties them.
    g_directory_import_hooks = DirectoryImportHooks();
}

TEST_F(DirectoryFixture, UnexpectedReturnBoxNamesElementAndOperation) {
    connect_client();
    // The box reads "Unexpected Return:" followed by the element received, " - " and the operation
    // name.
    server->set_fault("*", FakeDirectoryServer::Fault::WrongElement);
    {
        ScriptedDialogs dialogs;
        dialogs.expect_message("Unexpected Return:getTrsSitesWrong - getTrsSites");
        EXPECT_FALSE(ModSOAP::getTrsSites(9000));
    }
    // getCountryInfo stays silent.
    ScriptedDialogs dialogs;
    EXPECT_FALSE(ModSOAP::getCountryInfo(1));
}

// What each fault leaves: no hang, no crash, the call's result and the counts
// it resets or keeps.
TEST_F(DirectoryFixture, EveryFaultEndsTheCall) {
    using Fault = FakeDirectoryServer::Fault;
    connect_client();
    struct Case {
        const char* what;
        Fault fault;
        const char* box;
    };
    // An empty box means no message is scripted for that fault.
    const Case cases[] = {
        {"silence", Fault::Silence, ""},
        {"fault", Fault::SoapFault, "FaultCode:"},
        {"500 without fault", Fault::Http500, ""},
        {"malformed", Fault::Malformed, ""},
        {"truncated", Fault::Truncated, ""},
        {"wrong element", Fault::WrongElement, "Unexpected Return:"},
        {"null", Fault::NullReturn, ""},
        {"empty array", Fault::EmptyArray, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only the silent host waits out the time-out (3 s here).
        platform::set_clock_factor(c.fault == Fault::Silence ? 0.05 : 1.0);
        // The limits object is scoped to the loop body, so each case runs under its own limit.
        const testing_support::ShortTimeLimits short_limits(
            c.fault == Fault::Silence ? 0 : testing_support::kTestLimitFloorMs);
        server->set_fault("*", c.fault);
        // Priming 5 shows whether the call reset the count.
        g_trs_site_count = 5;
        ScriptedDialogs dialogs;
        if (*c.box) dialogs.expect_message(c.box);
        const bool ok = ModSOAP::getTrsSites(9000);
        // Only an empty array counts as success; a wrong element or a null return still fails
        // although a reply arrived.
        EXPECT_EQ(ok, c.fault == Fault::EmptyArray);
        EXPECT_FALSE(ModSOAP::call_in_progress());
        // When a well-formed reply arrived the count is reset to 0; transport and parse failures
        // keep 5.
        const bool sent_ok = c.fault == Fault::WrongElement || c.fault == Fault::NullReturn ||
                             c.fault == Fault::EmptyArray;
        EXPECT_EQ(g_trs_site_count, sent_ok ? 0 : 5);
    }
    // A refused connection must fail the same way.
    server->refuse_connections();
    EXPECT_FALSE(ModSOAP::getTrsSites(9000));
}

// When each operation resets its results, and what a null return leaves.
TEST_F(DirectoryFixture, ResetAndNullRules) {
    using Fault = FakeDirectoryServer::Fault;
    connect_client();
    struct Case {
        const char* what;
        Fault fault;
        std::function<void()> prime;
        std::function<bool()> call;
        std::function<int()> count;
        int expected;
    };
    const auto prime_types = [] { g_trs_type_count = 7; };
    // getTrsType sets its count to -1 on a wrong element or a null return but keeps it on a SOAP
    // fault. getTrsTalkgroupCats keeps its count on a wrong element and empties it on a null
    // return. searchStateFreq and getSubcatFreqs reset their counts.
    const Case cases[] = {
        {"getTrsType wrong element", Fault::WrongElement, prime_types,
         [] { return ModSOAP::getTrsType(0); }, [] { return g_trs_type_count; }, -1},
        {"getTrsType null", Fault::NullReturn, prime_types, [] { return ModSOAP::getTrsType(0); },
         [] { return g_trs_type_count; }, -1},
        {"getTrsType fault", Fault::SoapFault, prime_types, [] { return ModSOAP::getTrsType(0); },
         [] { return g_trs_type_count; }, 7},
        {"getTrsTalkgroupCats wrong element keeps", Fault::WrongElement,
         [] { g_talkgroup_cat_count = 3; }, [] { return ModSOAP::getTrsTalkgroupCats(1); },
         [] { return g_talkgroup_cat_count; }, 3},
        {"getTrsTalkgroupCats null empties", Fault::NullReturn, [] { g_talkgroup_cat_count = 3; },
         [] { return ModSOAP::getTrsTalkgroupCats(1); }, [] { return g_talkgroup_cat_count; }, 0},
        {"getCountryInfo null empties states", Fault::NullReturn,
         [] {
             // Combined as states·10 + agencies, these start at 42, so the expected 2 means the
             // states were emptied and the agencies kept.
             g_state_count = 4;
             g_country_agency_count = 2;
         },
         [] { return ModSOAP::getCountryInfo(1); },
         [] { return g_state_count * 10 + g_country_agency_count; }, 2},
        {"searchStateFreq wrong element", Fault::WrongElement, [] { g_state_search_count = 4; },
         [] { return ModSOAP::searchStateFreq(1, "1", ""); }, [] { return g_state_search_count; },
         0},
        {"getSubcatFreqs empty array", Fault::EmptyArray, [] { g_subcat_freq_count = 4; },
         [] {
             SubCategory s;
             return ModSOAP::getSubcatFreqs(s);
         },
         [] { return g_subcat_freq_count; }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server->set_fault("*", c.fault);
        c.prime();
        ScriptedDialogs dialogs;
        // Boxes are scripted only for wrong-element cases of getTrs* and search* operations and
        // for SOAP faults; getCountryInfo and getSubcatFreqs raise none here.
        if (c.fault == Fault::WrongElement && QString(c.what).startsWith("getTrs"))
            dialogs.expect_message("Unexpected Return:");
        if (c.fault == Fault::WrongElement && QString(c.what).startsWith("search"))
            dialogs.expect_message("Unexpected Return:");
        if (c.fault == Fault::SoapFault) dialogs.expect_message("FaultCode:");
        // The call's result is not checked here, only the count it leaves.
        c.call();
        EXPECT_EQ(c.count(), c.expected);
    }
    // getUserData: the record is emptied before the send; a null reply still
    // answers True, a failed send False.
    g_user_data = {"old", "old"};
    server->set_fault("*", Fault::NullReturn);
    EXPECT_TRUE(ModSOAP::getUserData());
    EXPECT_EQ(g_user_data.username, "");
    server->set_fault("*", Fault::Http500);
    g_user_data = {"old", "old"};
    EXPECT_FALSE(ModSOAP::getUserData());
    EXPECT_EQ(g_user_data.subExpireDate, "");
    // getTrsDetails with a null return changes neither record nor labels.
    int labels = 0;
    // Counts label updates; reset with the hooks below because the lambda refers to this local.
    g_directory_import_hooks.set_update_label = [&](int, const QString&) { ++labels; };
    g_trs_details.sName = "before";
    server->set_fault("*", Fault::NullReturn);
    EXPECT_FALSE(ModSOAP::getTrsDetails(1));
    EXPECT_EQ(g_trs_details.sName, "before");
    EXPECT_EQ(labels, 0);
    g_directory_import_hooks = DirectoryImportHooks();
}

TEST_F(DirectoryFixture, OperationMissingFromTheDescriptionSendsNothing) {
    // The description is altered before connecting, so the client no longer finds getTrsSites by
    // name.
    server->set_description(
        QString::fromUtf8(FakeDirectoryServer::fixture("rr_soap.wsdl"))
            .replace("<operation name=\"getTrsSites\">", "<operation name=\"getTrsSitesOld\">"));
    connect_client();
    // Drops anything recorded while connecting, so the check below covers only the call.
    server->clear_requests();
    EXPECT_FALSE(ModSOAP::getTrsSites(9000));
    EXPECT_TRUE(server->requests().empty());
}

TEST_F(DirectoryFixture, CallsDoNotNest) {
    connect_client();
    // The silent reply keeps the outer call waiting. The 50 ms timer fires during that wait and
    // tries a second call, which must return false without sending.
    server->set_fault("getTrsDetails", FakeDirectoryServer::Fault::Silence);
    platform::set_clock_factor(0.05); // 3 s
    const testing_support::ShortTimeLimits short_limits;
    bool inner = true;
    bool inner_ran = false;
    QObject call_owner; // the call dies with the test if it never ran
    QTimer::singleShot(50, &call_owner, [&] {
        inner_ran = true;
        inner = ModSOAP::getUserData();
    });
    EXPECT_FALSE(ModSOAP::getTrsDetails(9000));
    // inner_ran being true shows the event loop ran while the outer call was pending.
    EXPECT_TRUE(inner_ran);
    EXPECT_FALSE(inner);
    EXPECT_TRUE(server->requests_for("getUserData").empty());
    EXPECT_FALSE(ModSOAP::call_in_progress());
}

TEST_F(DirectoryFixture, PlainHttpWithoutTheSettingSendsNothing) {
    connect_client();
    // With rr_allow_http at "0", a call to the fixture's plain-HTTP server returns false before
    // any request goes out.
    radioref::set_setting(QStringLiteral("rr_allow_http"), QStringLiteral("0"));
    server->clear_requests();
    EXPECT_FALSE(ModSOAP::getUserData());
    EXPECT_TRUE(server->requests().empty());
}
