/*
 * Starts the client with ModRRSoap::INITSOAP against DirectoryFixture's fake server and checks how
 * the fetched service description lands in the global g_service_description, g_app_key and
 * g_api_version. Each case varies the description text or the server's faults, and through
 * ScriptedDialogs pins the message boxes each failure shows, in order. Several tests read the fake
 * server's request log to check what was sent, or that nothing was. The local copy under
 * g_rr_data_folder is checked to be rewritten on each good fetch and not read when a fetch fails.
 */
#include "directory_fixture.h"

#include <QFile>

using testing_support::FakeDirectoryServer;
using testing_support::ScriptedDialogs;

TEST_F(DirectoryFixture, FixtureFillsTheWholeDescription) {
    connect_client();
    const ServiceDescription& d = g_service_description;
    EXPECT_EQ(d.target_namespace, "urn:fakedirectory");
    EXPECT_EQ(d.xmlns, "http://schemas.xmlsoap.org/wsdl/");
    EXPECT_EQ(d.xmlns_soap, "http://schemas.xmlsoap.org/wsdl/soap/");
    EXPECT_EQ(d.xmlns_soap_enc, "http://schemas.xmlsoap.org/soap/encoding/");
    EXPECT_EQ(d.xmlns_soap_env, "http://schemas.xmlsoap.org/soap/envelope/");
    EXPECT_EQ(d.xmlns_wsdl, "http://schemas.xmlsoap.org/wsdl/");
    EXPECT_EQ(d.xmlns_tns, "urn:fakedirectory");
    EXPECT_EQ(d.xmlns_xsi, "http://www.w3.org/2001/XMLSchema-instance");
    EXPECT_EQ(d.schema_target_namespace, "urn:fakedirectory");
    EXPECT_EQ(d.schema_imports, QStringList({"http://schemas.xmlsoap.org/soap/encoding/",
                                             "http://schemas.xmlsoap.org/wsdl/"}));
    // The fixture defines five complex types. Index 3 is the array type and index 4 is the
    // sequence type.
    ASSERT_EQ(d.complex_types.size(), 5u);
    EXPECT_EQ(d.complex_types[0].name, "authInfo");
    ASSERT_EQ(d.complex_types[0].elements.size(), 4u);
    EXPECT_EQ(d.complex_types[0].elements[2].name, "appKey");
    EXPECT_EQ(d.complex_types[0].elements[2].type, "xsd:string");
    const ComplexType& sites = d.complex_types[3];
    EXPECT_EQ(sites.name, "TrsSites");
    EXPECT_TRUE(sites.is_array);
    EXPECT_EQ(sites.base, "SOAP-ENC:Array");
    EXPECT_EQ(sites.ref, "SOAP-ENC:arrayType");
    EXPECT_EQ(sites.array_type, "tns:Site[]");
    // A sequence gives neither elements nor array information.
    EXPECT_EQ(d.complex_types[4].name, "Coordinates");
    EXPECT_TRUE(d.complex_types[4].elements.empty());
    EXPECT_FALSE(d.complex_types[4].is_array);

    // The counts are fixed by the fixture file. messages[4] is the getTrsDetails request and
    // messages[5] is the reply that follows it, whose part has type tns:TrsDetails.
    ASSERT_EQ(d.messages.size(), 58u);
    EXPECT_EQ(d.messages[4].name, "getTrsDetails");
    ASSERT_EQ(d.messages[4].parts.size(), 2u);
    EXPECT_EQ(d.messages[4].parts[0].name, "sid");
    EXPECT_EQ(d.messages[4].parts[0].type, "xsd:int");
    EXPECT_EQ(d.messages[5].parts[0].type, "tns:TrsDetails");

    EXPECT_EQ(d.port_type_name, "RRWebServicePortType");
    // The port type and the binding list the same 29 operations, and the last binding operation,
    // index 28, is getUserData.
    ASSERT_EQ(d.port_type_operations.size(), 29u);
    EXPECT_EQ(d.port_type_operations[2].name, "getTrsDetails");
    EXPECT_EQ(d.port_type_operations[2].documentation, "Returns the result of getTrsDetails");
    EXPECT_EQ(d.port_type_operations[2].input_message, "tns:getTrsDetails");
    EXPECT_EQ(d.port_type_operations[2].output_message, "tns:getTrsDetailsResponse");

    EXPECT_EQ(d.binding_name, "RRWebServiceBinding");
    EXPECT_EQ(d.binding_type, "tns:RRWebServicePortType");
    EXPECT_EQ(d.binding_style, "rpc");
    EXPECT_EQ(d.binding_transport, "http://schemas.xmlsoap.org/soap/http");
    ASSERT_EQ(d.binding_operations.size(), 29u);
    const BindingOperation& b = d.binding_operations[28];
    EXPECT_EQ(b.name, "getUserData");
    EXPECT_EQ(b.soap_action, "urn:fakedirectory#getUserData");
    EXPECT_EQ(b.style, "rpc");
    EXPECT_EQ(b.input.use, "encoded");
    EXPECT_EQ(b.output.name_space, "urn:fakedirectory");
    EXPECT_EQ(b.output.encoding_style, "http://schemas.xmlsoap.org/soap/encoding/");

    EXPECT_EQ(d.service_name, "RRWebService");
    EXPECT_EQ(d.port_name, "RRWebServicePort");
    EXPECT_EQ(d.port_binding, "tns:RRWebServiceBinding");
    // The port address is stored exactly as the description writes it, even though the fetch
    // itself went to the fake server's base address.
    EXPECT_EQ(d.port_address, "https://directory.invalid/soap2/index.php");

    // The fetch: the base address with the version query, the credentials along.
    ASSERT_EQ(server->requests().size(), 1u);
    // Exactly one request is made: the path carries "wsdl" and the version "v=18", and the Basic
    // header encodes the fixture's g_service_user and g_service_password joined by a colon.
    EXPECT_EQ(server->requests()[0].method, "GET");
    EXPECT_EQ(server->requests()[0].path, "/soap2/?wsdl&v=18");
    EXPECT_EQ(server->requests()[0].authorization,
              "Basic " + QByteArray("tester:s3cret").toBase64());
    EXPECT_EQ(g_app_key, "47095218");
    // This version matches the "v=18" sent in the query.
    EXPECT_EQ(g_api_version, "18");
}

namespace {

// Returns the description the fake serves by default, so a test can edit it and hand it back
// through set_description.
QString fixture_description() {
    return QString::fromUtf8(FakeDirectoryServer::fixture(QStringLiteral("rr_soap.wsdl")));
}

} // namespace

// Descriptions the parse stops on, or reads in its own way.
TEST_F(DirectoryFixture, BadDescriptionsEndAsTheParseSays) {
    struct Case {
        const char* what;
        QString text;
        const char* parse_box; // "" when the parse stops silently or goes through
        bool connects;
    };
    const QString good = fixture_description();
    // Builds a description with a copy of the first binding placed right after it, renamed to
    // SecondBinding and with its soap actions under "urn:second#".
    QString two_bindings = good;
    {
        const qsizetype at = two_bindings.indexOf(QLatin1String("<binding "));
        // Adding 10, the length of "</binding>", makes the copy include the closing tag.
        const qsizetype end = two_bindings.indexOf(QLatin1String("</binding>")) + 10;
        QString second = two_bindings.mid(at, end - at);
        second.replace(QLatin1String("RRWebServiceBinding"), QLatin1String("SecondBinding"));
        second.replace(QLatin1String("urn:fakedirectory#"), QLatin1String("urn:second#"));
        two_bindings.insert(end, second);
    }
    // The four edited descriptions each stop the parse with a "ParseWSDL: " box and fail to
    // connect. The extra binding parses without a box and connects. Text that is not XML shows no
    // parse box but still fails with "no usable operation".
    const Case cases[] = {
        {"prefixed root",
         QString(good)
             .replace("<definitions ", "<wsdl:definitions ")
             .replace("</definitions>", "</wsdl:definitions>"),
         "ParseWSDL: ", false},
        {"missing namespace attribute",
         QString(good).replace("xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\" ", ""),
         "ParseWSDL: ", false},
        {"operation without documentation",
         QString(good).replace("<documentation>Returns the result of getTag</documentation>", ""),
         "ParseWSDL: ", false},
        {"part without type",
         QString(good).replace("<part name=\"sid\" type=\"xsd:int\" />", "<part name=\"sid\" />"),
         "ParseWSDL: ", false},
        {"two bindings", two_bindings, "", true},
        {"not XML", QStringLiteral("<html><body>Error"), "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server->set_description(c.text);
        ScriptedDialogs dialogs;
        if (*c.parse_box) dialogs.expect_message(QString::fromLatin1(c.parse_box));
        // A parse box, when one is expected, comes before the "no usable operation" box.
        if (!c.connects) dialogs.expect_message("no usable operation");
        EXPECT_EQ(ModRRSoap::INITSOAP(), c.connects);
    }
    // The second binding's operations replaced the first's.
    server->set_description(two_bindings);
    // When a binding comes later in the description, its name and operations replace those of the
    // earlier one. Here the first soap action becomes "urn:second#getTrsTalkgroups".
    connect_client();
    EXPECT_EQ(g_service_description.binding_name, "SecondBinding");
    EXPECT_EQ(g_service_description.binding_operations.size(), 29u);
    EXPECT_EQ(g_service_description.binding_operations[0].soap_action,
              "urn:second#getTrsTalkgroups");
}

TEST_F(DirectoryFixture, PartialParseKeepsWhatWasRead) {
    // The documentation of getTag (index 7) is missing: the first seven
    // operations were read before the stop, the binding never.
    server->set_description(fixture_description().replace(
        "<documentation>Returns the result of getTag</documentation>", ""));
    ScriptedDialogs dialogs;
    dialogs.expect_message("ParseWSDL: 91").expect_message("no usable operation");
    EXPECT_FALSE(ModRRSoap::INITSOAP());
    EXPECT_EQ(g_service_description.port_type_operations.size(), 7u);
    EXPECT_TRUE(g_service_description.binding_operations.empty());
    // getTrsDetails is among the seven operations read into the port type, yet it cannot be
    // selected, because the binding list is empty.
    EXPECT_FALSE(ModRRSoap::select_operation(getTrsDetails_op)); // no binding
}

TEST_F(DirectoryFixture, FetchFailuresFailConnectWithTheirMessages) {
    using Fault = FakeDirectoryServer::Fault;
    struct Case {
        const char* what;
        Fault fault;
        const char* first_box;
    };
    // The first box names the fault. A truncated reply gives "HTTP connect error: " with no status
    // code after it, and every case then shows the common "can't load WSDL site" box.
    const Case cases[] = {
        {"401", Fault::Unauthorized, "HTTP connect error: 401"},
        {"500", Fault::Http500, "HTTP connect error: 500"},
        {"truncated", Fault::Truncated, "HTTP connect error: "},
        {"silent", Fault::Silence, "Unexpected HTTP TimeOut"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only the silent host waits out the time-out (1.5 s here); the others
        // answer long before the full one, however loaded the machine.
        platform::set_clock_factor(c.fault == Fault::Silence ? 0.05 : 1.0);
        const testing_support::ShortTimeLimits short_limits(
            c.fault == Fault::Silence ? 0 : testing_support::kTestLimitFloorMs);
        server->set_fault("wsdl", c.fault);
        ScriptedDialogs dialogs;
        dialogs.expect_message(c.first_box)
            .expect_message("Error, can't load WSDL site, check firewall settings");
        EXPECT_FALSE(ModRRSoap::INITSOAP());
    }
    server->set_fault("wsdl", Fault::None);
    // With the faults off, an empty description is a failure of its own, and only one box is
    // expected for it.
    server->set_description(QString());
    {
        ScriptedDialogs dialogs;
        dialogs.expect_message("empty service description");
        EXPECT_FALSE(ModRRSoap::INITSOAP());
    }
    // A refused connection shows the connect error box and then the same common box.
    server->refuse_connections();
    ScriptedDialogs dialogs;
    dialogs.expect_message("Error, Can not connect to server.")
        .expect_message("Error, can't load WSDL site, check firewall settings");
    EXPECT_FALSE(ModRRSoap::INITSOAP());
}

TEST_F(DirectoryFixture, NoAddressOrPlainHttpSendsNothing) {
    // Both checks happen before any request: an empty address fails at once, and so does plain
    // http once "rr_allow_http" is "0", despite the per-address allowance that SetUp gave.
    // TearDown clears the setting again.
    g_dbase_endpoint.base_address.clear();
    {
        ScriptedDialogs dialogs;
        dialogs.expect_message("no directory service address is set");
        EXPECT_FALSE(ModRRSoap::INITSOAP());
    }
    g_dbase_endpoint.base_address = server->base_address();
    radioref::set_setting(QStringLiteral("rr_allow_http"), QStringLiteral("0"));
    {
        ScriptedDialogs dialogs;
        dialogs.expect_message("not an https address");
        EXPECT_FALSE(ModRRSoap::INITSOAP());
    }
    EXPECT_TRUE(server->requests().empty());
}

TEST_F(DirectoryFixture, CachedCopyIsRewrittenNeverRead) {
    QDir().mkpath(g_rr_data_folder);
    const QString cache = g_rr_data_folder + QStringLiteral("/RR_Soap.wsdl");
    {
        QFile old(cache);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("<definitions>stale</definitions>");
    }
    connect_client();
    EXPECT_EQ(g_wsdl_cache_path, cache);
    QFile copy(cache);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    // The stale copy is overwritten with the fetched text plus a trailing "\r\n".
    EXPECT_EQ(QString::fromUtf8(copy.readAll()), fixture_description() + "\r\n");
    EXPECT_EQ(g_service_description.port_type_operations.size(), 29u);

    // Unreachable: the start-up fails, the copy stays and is not used.
    server->refuse_connections();
    ScriptedDialogs dialogs;
    dialogs.expect_message("Can not connect").expect_message("can't load WSDL site");
    EXPECT_FALSE(ModRRSoap::INITSOAP());
    // The failed start-up leaves the operation list empty even though a copy is on disk, so the
    // earlier parse is cleared and the copy is not used as a fallback.
    EXPECT_TRUE(g_service_description.port_type_operations.empty());
    EXPECT_TRUE(QFile::exists(cache));
}

TEST_F(DirectoryFixture, StartUpMakesTheDataFolder) {
    // With no data folder set, the start-up picks one ending in "/Tarviksoap/Velk DV1" and creates
    // it.
    g_rr_data_folder.clear();
    connect_client();
    EXPECT_TRUE(g_rr_data_folder.endsWith("/Tarviksoap/Velk DV1"))
        << g_rr_data_folder.toStdString();
    EXPECT_TRUE(QDir(g_rr_data_folder).exists());
}
