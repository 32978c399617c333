#pragma once
// Module ModSOAP, the frame of every directory call: one SOAP request posted
// to the base address followed by "index.php", its fault handling and fault
// log, the check of the reply element and the release of the call's objects.
// Calls never nest: one started while another waits for its reply (a timer
// tick or a click during the wait) is refused.

#include "directory/soap_message.h"

#include <QString>
#include <vector>

namespace ModSOAP {

// A call waits this long for its reply (before the test clock factor).
constexpr int kCallTimeoutMs = 60000;

// The call's objects: the request and then the reply.
struct SoapEnvelope {
    QString method;
    QString method_namespace;
    std::vector<soap::Node> params;
    soap::Reply reply;
};
inline SoapEnvelope g_soap_envelope;

// True while a call (or the client's start-up) waits.
bool call_in_progress();

// Why the last call brought nothing back; a window that shows an empty
// result says so when it was a failure rather than an empty answer.
enum class CallFailure {
    None,       // a reply came (it may hold nothing)
    Refused,    // another call was waiting; nothing was sent
    NotSent,    // the description lacks the operation, or the address is not secure
    NoReply,    // no answer: time-out, refused or broken connection, empty reply
    CutShort,   // the reply ended before all of it had come
    Unreadable, // a whole reply that is no SOAP envelope
    Fault,      // a SOAP fault, already shown
    Unexpected, // another response element, already shown
};
CallFailure last_call_failure();
// Marks a call in progress for its lifetime.
class CallScope {
public:
    CallScope();
    ~CallScope();
    CallScope(const CallScope&) = delete;
    CallScope& operator=(const CallScope&) = delete;
};

void create_soap_objects();
void release_soap_objects();
// Appends authInfo (username, password, appKey, version) to the parameters.
void add_auth_info();
// Sends the request and reads the reply into the envelope. False after a
// SOAP fault (shown, logged), a transport failure or a reply that is not a
// SOAP envelope; nothing is sent to an address that may not carry the
// credentials.
bool SET_HTTP();
// "Unexpected Return:" box with the element's name and the operation's.
void report_unexpected_return(const QString& element_name);
void clear_error();
// A debug line of the client; with `delete_flag` the debug log is deleted.
void soap_log(const QString& text, int delete_flag = 0);

// One operation's call, steps shared by every operation procedure.
class OperationCall {
public:
    // Refused (nothing happens) while another call is in progress.
    explicit OperationCall(int operation_index);
    ~OperationCall();
    OperationCall(const OperationCall&) = delete;
    OperationCall& operator=(const OperationCall&) = delete;

    bool refused() const { return refused_; }
    // Makes the operation current and sends it with these parameters (and
    // authInfo unless `with_auth` is false). False when refused, when the
    // description lacks the operation (nothing is sent), or when SET_HTTP
    // failed.
    bool send(std::vector<soap::Node> params, bool with_auth = true,
              const QString& namespace_suffix = QString());
    // The reply's first element is the operation's response; otherwise the
    // "Unexpected Return:" box (when `report`) and false.
    bool expected_reply(bool report = true) const;
    // The reply's first return value, null when there is none.
    const soap::Node* result() const;
    // The current operation's input message name in full.
    QString input_message() const;

private:
    bool refused_ = false;
    bool selected_ = false;
    CallScope* scope_ = nullptr;
};

} // namespace ModSOAP
