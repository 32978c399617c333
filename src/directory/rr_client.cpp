/*
 * Prepares the directory SOAP client. INITSOAP fetches the service description over HTTP with
 * basic authentication and writes a cache copy. It parses the description into
 * g_service_description, then confirms that at least one known operation fully resolves.
 * select_operation maps an operation index through kOperationNames and copies that operation's
 * messages, parts, binding and message type into g_current_operation, which method_name and the
 * calls read. Fetches go through one lazily made HttpClient and leave their reply text in
 * g_http_text.
 */
#include "directory/rr_client.h"

#include "core/model_state.h"
#include "core/specialfolders.h"
#include "directory/call_cycle.h"
#include "directory/directory_settings.h"
#include "platform/dialogs.h"
#include "platform/http_client.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QNetworkReply>
#include <QPointer>

#include <array>

namespace ModRRSoap {

namespace {

// An operation's index selects its name here, so this order must match the indices callers pass to
// select_operation.
constexpr std::array<const char*, kOperationCount> kOperationNames = {
    "getTrsTalkgroups", "getTrsTalkgroupCats", "getTrsDetails",          "getTrsBySysid",
    "getTrsSites",      "getStatesByList",     "getCountiesByList",      "getTag",
    "getMode",          "getTrsType",          "getTrsFlavor",           "getTrsVoice",
    "getCountryList",   "getCountryInfo",      "getStateInfo",           "getCountyInfo",
    "getAgencyInfo",    "getSubcatFreqs",      "searchCountyFreq",       "searchStateFreq",
    "searchMetroFreq",  "getCountyFreqsByTag", "getAgencyFreqsByTag",    "getMetroArea",
    "getZipcodeInfo",   "fccGetCallsign",      "fccGetRadioServiceCode", "fccGetProxCallsigns",
    "getUserData"};

platform::HttpClient& fetch_control() {
    static QPointer<platform::HttpClient> client;
    // The QPointer resets when the client, parented to the application object, is deleted, so the
    // next call makes a new one.
    if (!client) client = new platform::HttpClient(QCoreApplication::instance());
    return *client;
}

QString without_prefix(const QString& qualified) {
    // Drops a four-character prefix, e.g. "tns:getTagRequest" gives "getTagRequest".
    return qualified.mid(4);
}

// The directory data folder, made when missing.
void ensure_data_folder() {
    // The path is built only while none is set, then kept; mkpath runs every time, so a deleted
    // folder is recreated.
    if (g_rr_data_folder.isEmpty())
        g_rr_data_folder = specialfolders::get_special_folder(specialfolders::kAppData) +
                           QStringLiteral("/Tarviksoap/") + g_product_name;
    QDir().mkpath(g_rr_data_folder);
}

bool has_usable_operation() {
    // select_operation overwrites g_current_operation on each try, so the selection in place
    // before is saved and put back.
    const CurrentOperation kept = g_current_operation;
    bool usable = false;
    for (int i = 0; i < kOperationCount && !usable; ++i)
        usable = select_operation(i);
    g_current_operation = kept;
    return usable;
}

} // namespace

// Returns false whatever the path, so INITSOAP downloads the description on every call.
bool wsdl_cache_exists(const QString&) {
    return false;
}

void clear_service_description() {
    g_service_description = ServiceDescription();
}

bool INITSOAP() {
    // A second initialisation is refused while a call runs; the scope is held for the rest of the
    // function.
    if (ModSOAP::call_in_progress()) return false;
    ModSOAP::CallScope scope;
    clear_service_description();
    g_app_key = QString::number(47095218);
    g_api_version = QStringLiteral("18");
    ensure_data_folder();
    // Endpoint index 1 caches to "Local.wsdl"; every other index uses "RR_Soap.wsdl".
    g_wsdl_cache_path =
        g_rr_data_folder + (g_dbase_endpoint.index == 1 ? QStringLiteral("/Local.wsdl")
                                                        : QStringLiteral("/RR_Soap.wsdl"));
    g_wsdl_text.clear();

    const QString base = g_dbase_endpoint.base_address;
    if (base.isEmpty()) {
        platform::msgbox(QStringLiteral("Error, no directory service address is set "
                                        "(directory setting \"rr_base_address\")."));
        return false;
    }
    // This check runs before any request, so credentials are never sent to an address that is
    // neither https nor allowed plain http by radioref::plain_http_allowed.
    if (!platform::is_secure_address(base, radioref::plain_http_allowed(base))) {
        platform::msgbox(QStringLiteral("Error, the directory service address is not an https "
                                        "address: your username and password were not sent."));
        return false;
    }
    if (wsdl_cache_exists(g_wsdl_cache_path)) return false;
    if (!HTML_GETSOURCE(base + QStringLiteral("?wsdl&v=18"), g_service_user, g_service_password)) {
        platform::msgbox(QStringLiteral("Error, can't load WSDL site, check firewall settings"));
        return false;
    }
    g_wsdl_text = g_http_text;
    // The cache is written before the empty check, so even an empty reply overwrites it; an open
    // or write failure is ignored.
    QFile cache(g_wsdl_cache_path);
    if (cache.open(QIODevice::WriteOnly | QIODevice::Truncate))
        cache.write(QString(g_wsdl_text + QStringLiteral("\r\n")).toUtf8());
    if (g_wsdl_text.trimmed().isEmpty()) {
        platform::msgbox(QStringLiteral("Error, the directory service sent an empty service "
                                        "description."));
        return false;
    }
    // Parse errors only show a message; the operation check then decides the result.
    ParseWSDL();
    if (!has_usable_operation()) {
        platform::msgbox(QStringLiteral("Error, the directory service's description holds no "
                                        "usable operation."));
        return false;
    }
    return true;
}

// The Authorization header is added only for an address that passes the secure check and when a
// user or password is set. g_http_text is filled even when the fetch fails.
bool HTML_GETSOURCE(const QString& address, const QString& user, const QString& password) {
    platform::HttpHeaders headers;
    if (platform::is_secure_address(address, radioref::plain_http_allowed(address)) &&
        (!user.isEmpty() || !password.isEmpty()))
        headers.append(
            {QByteArrayLiteral("Authorization"),
             "Basic " + QString(user + QLatin1Char(':') + password).toUtf8().toBase64()});
    const platform::HttpResult reply = fetch_control().get(address, kDescriptionTimeoutMs, headers);
    g_http_text = platform::http_text(reply.body);
    if (reply.timed_out) {
        platform::msgbox(QStringLiteral("Unexpected HTTP TimeOut"));
        return false;
    }
    if (reply.ok) return true;
    // Status 0 with a refused connection or unknown host counts as no connection. Other failures
    // report the HTTP status when there is one, else the network error code.
    if (reply.status == 0 && (reply.error_code == QNetworkReply::ConnectionRefusedError ||
                              reply.error_code == QNetworkReply::HostNotFoundError)) {
        platform::msgbox(QStringLiteral("Error, Can not connect to server."));
        return false;
    }
    const int number = reply.status > 0 ? reply.status : reply.error_code;
    QString description = reply.error_text;
    // An oversized reply reports "Reply too large" in place of the network error text.
    if (reply.too_large) description = QStringLiteral("Reply too large");
    platform::msgbox(QStringLiteral("HTTP connect error: ") + QString::number(number) +
                     QStringLiteral(" - ") + description + QStringLiteral(" Check your firewall!"));
    return false;
}

void ParseWSDL() {
    // Parses the cached description text into g_service_description and reports any parse error in
    // a critical message box.
    const QString error = parse_description(g_wsdl_text, g_service_description);
    if (!error.isEmpty())
        platform::msgbox(QStringLiteral("ParseWSDL: ") + error, platform::kMsgCritical);
}

QString operation_name(int index) {
    if (index < 0 || index >= kOperationCount) return QString();
    return QString::fromLatin1(kOperationNames[static_cast<size_t>(index)]);
}

bool select_operation(int index) {
    // Clearing first means a failed lookup leaves no parts from an earlier operation. An index out
    // of range gives an empty name, which matches nothing and returns false.
    g_current_operation = CurrentOperation();
    CurrentOperation& op = g_current_operation;
    op.name = operation_name(index);
    const ServiceDescription& d = g_service_description;
    bool found_operation = false;
    for (const PortTypeOperation& p : d.port_type_operations)
        if (p.name == op.name) {
            op.input_message = p.input_message;
            op.output_message = p.output_message;
            found_operation = true;
            break;
        }
    bool found_input = false;
    bool found_output = false;
    for (const ServiceMessage& m : d.messages) {
        // Messages are matched by name without prefix against the port-type operation's input and
        // output.
        if (found_operation && m.name == without_prefix(op.input_message)) {
            op.input_parts = m.parts;
            found_input = true;
        }
        if (found_operation && m.name == without_prefix(op.output_message)) {
            op.output_parts = m.parts;
            found_output = true;
        }
    }
    bool found_binding = false;
    for (const BindingOperation& b : d.binding_operations)
        if (b.name == op.name) {
            op.binding = b;
            found_binding = true;
            break;
        }
    for (const ComplexType& t : d.complex_types) {
        if (found_operation && t.name == without_prefix(op.input_message)) op.message_type = t.name;
        // When both the input and output names match types, the output type's name is the one
        // kept, since it is assigned after the input's.
        if (found_operation && t.name == without_prefix(op.output_message)) {
            op.message_type = t.name;
            op.message_type_elements = t.elements;
            op.message_array_type = t.array_type;
        }
    }
    // True only when the port-type operation, both messages and the binding were all found.
    return !op.name.isEmpty() && found_operation && found_input && found_output && found_binding;
}

QString method_name() {
    // The input message name without its prefix; this is empty until an operation has been
    // selected.
    return without_prefix(g_current_operation.input_message);
}

} // namespace ModRRSoap
