/*
 * Runs directory SOAP calls one at a time over shared global state. An OperationCall sets the busy
 * flag through a CallScope, resets g_soap_envelope and selects the operation. Its send fills the
 * envelope's method, namespace and parameters and calls SET_HTTP, which posts the request and
 * stores the parsed reply back in the envelope. expected_reply and result read that stored reply,
 * so they mean something only after a successful send on the same call. Each failure path records
 * a CallFailure, and SOAP faults are shown and appended to a fault log with the password emptied.
 */
#include "directory/call_cycle.h"

#include "core/model_state.h"
#include "core/specialfolders.h"
#include "directory/directory_settings.h"
#include "directory/import_hooks.h"
#include "directory/rr_client.h"
#include "platform/dialogs.h"
#include "platform/http_client.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QPointer>

namespace ModSOAP {

namespace {

// Set and cleared only by CallScope. An OperationCall constructed while it is true is refused.
bool g_busy = false;
CallFailure g_last_failure = CallFailure::None;

platform::HttpClient& transport() {
    static QPointer<platform::HttpClient> client;
    // The client is created lazily, parented to the application object. The QPointer becomes null
    // if that client is destroyed, and the next call then creates a new one.
    if (!client) client = new platform::HttpClient(QCoreApplication::instance());
    return *client;
}

// The request as the fault log keeps it: the password left out.
QByteArray request_for_log() {
    // Works on a copy, so the envelope that is actually sent keeps the password.
    std::vector<soap::Node> params = g_soap_envelope.params;
    for (soap::Node& p : params)
        if (p.name == QLatin1String("authInfo"))
            for (soap::Node& c : p.children)
                if (c.name == QLatin1String("password")) c.value.clear();
    return soap::build_request(g_soap_envelope.method, g_soap_envelope.method_namespace, params);
}

void append_fault_log() {
    QFile log(g_rr_data_folder + QStringLiteral("/faultlog.txt"));
    if (!log.open(QIODevice::WriteOnly | QIODevice::Append)) return;
    const QDateTime now = QDateTime::currentDateTime();
    // The "USer:" and "PW:" lines carry no values. The credentials appear only inside the logged
    // request, where the password has been emptied.
    const QStringList lines = {now.toString(QStringLiteral("MM-dd-yyyy/HH:mm:ss")),
                               QStringLiteral("Application: ") + QString::number(g_model_code),
                               QStringLiteral("Key:") + g_app_key,
                               QStringLiteral("USer:"),
                               QStringLiteral("PW:"),
                               QStringLiteral("Version:") + g_api_version,
                               QString::fromUtf8(request_for_log())};
    for (const QString& line : lines)
        log.write(QString(line + QStringLiteral("\r\n")).toUtf8());
}

void show_fault(const soap::Reply& reply) {
    platform::msgbox(QStringLiteral("FaultCode:   ") + reply.fault_code + QStringLiteral("\r\n") +
                     QStringLiteral("FaultString: ") + reply.fault_string);
    // Only this exact fault string clears the login fields, and only when the hook is set. The log
    // is written after the message box is closed.
    if (reply.fault_string == QLatin1String("Invalid Username or Password") &&
        g_directory_import_hooks.clear_login_fields)
        g_directory_import_hooks.clear_login_fields();
    append_fault_log();
}

} // namespace

bool call_in_progress() {
    return g_busy;
}

CallFailure last_call_failure() {
    return g_last_failure;
}

CallScope::CallScope() {
    g_busy = true;
}

CallScope::~CallScope() {
    g_busy = false;
}

void create_soap_objects() {
    g_soap_envelope = SoapEnvelope();
}

void release_soap_objects() {
    g_soap_envelope = SoapEnvelope();
}

void clear_error() {}

void soap_log(const QString&, int delete_flag) {
    if (!delete_flag) return;
    QFile::remove(specialfolders::get_special_folder(specialfolders::kPersonal) +
                  QStringLiteral("/soaplog.txt"));
    platform::msgbox(QStringLiteral("Log file deleted."));
}

void add_auth_info() {
    g_soap_envelope.params.push_back(
        soap::struct_param(QStringLiteral("authInfo"),
                           {soap::text_param(QStringLiteral("username"), g_service_user),
                            soap::text_param(QStringLiteral("password"), g_service_password),
                            soap::text_param(QStringLiteral("appKey"), g_app_key),
                            soap::text_param(QStringLiteral("version"), g_api_version)}));
}

bool SET_HTTP() {
    const QString url = g_dbase_endpoint.base_address + QStringLiteral("index.php");
    // Unless the settings allow plain HTTP for this address, an address that fails the secure
    // check posts nothing and is recorded as NotSent.
    if (!platform::is_secure_address(url, radioref::plain_http_allowed(url))) {
        soap_log(QStringLiteral("SET_HTTP: not a secure address, nothing sent"));
        g_last_failure = CallFailure::NotSent;
        return false;
    }
    const QByteArray request = soap::build_request(
        g_soap_envelope.method, g_soap_envelope.method_namespace, g_soap_envelope.params);
    const platform::HttpHeaders headers = {
        {QByteArrayLiteral("Content-Type"), QByteArrayLiteral("text/xml; charset=utf-8")},
        {QByteArrayLiteral("SOAPAction"),
         '"' + g_current_operation.binding.soap_action.toUtf8() + '"'}};
    const platform::HttpResult result = transport().post(url, request, headers, kCallTimeoutMs);
    // A success status whose body stopped before its end comes without the
    // body: the reply was cut short.
    const bool success = result.status >= 200 && result.status < 300;
    if (result.body.isEmpty()) {
        // An empty body is the only way to get NoReply or CutShort. CutShort requires a 2xx status
        // together with a transfer that did not complete.
        g_last_failure = success && !result.ok ? CallFailure::CutShort : CallFailure::NoReply;
        return false;
    }
    soap::Reply reply = soap::parse_reply(result.body);
    // Faults are checked before result.ok, so a fault that arrives with an error status is still
    // stored, shown and logged.
    if (reply.fault) {
        g_soap_envelope.reply = reply;
        g_last_failure = CallFailure::Fault;
        show_fault(reply);
        return false;
    }
    if (!result.ok || !reply.well_formed) {
        // An error page, or a whole body that is no envelope.
        g_last_failure = CallFailure::Unreadable;
        return false;
    }
    // The reply is stored only on success. After any other failure the envelope keeps the reply
    // from before; after a fault it holds the fault reply.
    g_soap_envelope.reply = std::move(reply);
    g_last_failure = CallFailure::None;
    return true;
}

void report_unexpected_return(const QString& element_name) {
    platform::msgbox(QStringLiteral("Unexpected Return:") + element_name + QStringLiteral(" - ") +
                     g_current_operation.name);
}

OperationCall::OperationCall(int operation_index) {
    // A refused call creates no CallScope and leaves the envelope alone, so the waiting call's
    // busy flag and request are untouched.
    if (g_busy) {
        refused_ = true;
        g_last_failure = CallFailure::Refused;
        soap_log(QStringLiteral("call refused: another call is waiting"));
        return;
    }
    // The scope exists before the envelope is reset, so the busy flag covers the whole call,
    // including the wait inside SET_HTTP, while events can still run.
    scope_ = new CallScope;
    create_soap_objects();
    selected_ = ModRRSoap::select_operation(operation_index);
}

OperationCall::~OperationCall() {
    // A refused call owns nothing: it must neither reset the envelope nor clear the busy flag of
    // the call in progress.
    if (refused_) return;
    release_soap_objects();
    delete scope_;
}

bool OperationCall::send(std::vector<soap::Node> params, bool with_auth,
                         const QString& namespace_suffix) {
    // An operation the description lacks has no method, messages or
    // SOAPAction to send with.
    if (refused_) return false;
    if (!selected_) {
        g_last_failure = CallFailure::NotSent;
        return false;
    }
    g_soap_envelope.method = ModRRSoap::method_name();
    g_soap_envelope.method_namespace = g_service_description.target_namespace + namespace_suffix;
    g_soap_envelope.params = std::move(params);
    if (with_auth) add_auth_info();
    return SET_HTTP();
}

bool OperationCall::expected_reply(bool report) const {
    const QString first = g_soap_envelope.reply.first_element;
    // The output message name is compared from its fifth character on with the reply's first
    // element. Any other element sets Unexpected.
    if (first == g_current_operation.output_message.mid(4)) return true;
    g_last_failure = CallFailure::Unexpected;
    if (report) report_unexpected_return(first);
    return false;
}

const soap::Node* OperationCall::result() const {
    const std::vector<soap::Node>& returns = g_soap_envelope.reply.returns;
    // Only the first return value is exposed. Operations read their lists from that node's
    // children.
    return returns.empty() ? nullptr : &returns.front();
}

QString OperationCall::input_message() const {
    return g_current_operation.input_message;
}

} // namespace ModSOAP
