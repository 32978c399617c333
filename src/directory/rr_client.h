#pragma once
// Module ModRRSoap: the directory client's start-up (fetch and parse of the
// service description at every Connect) and the current operation taken from
// the description.

#include "directory/directory_account.h"
#include "directory/service_description.h"

#include <QString>
#include <vector>

// The application key and API version sent in every authInfo.
inline QString g_app_key;
inline QString g_api_version;
// Where the fetched description is copied (it is never read back).
inline QString g_wsdl_cache_path;
// The body of the last description fetch, and the text the parser reads.
inline QString g_http_text;
inline QString g_wsdl_text;
// The windows keep the last start-up's result here.
inline bool g_wsdl_loaded = false;

// The operation that a call sends, as the description gives it.
struct CurrentOperation {
    QString name;
    QString input_message;  // "tns:getTrsDetails"
    QString output_message; // "tns:getTrsDetailsResponse"
    std::vector<MessagePart> input_parts;
    std::vector<MessagePart> output_parts;
    QString message_type;
    std::vector<ComplexTypeElement> message_type_elements;
    QString message_array_type;
    BindingOperation binding;
};
inline CurrentOperation g_current_operation;

// The service operations by index (DirectoryOperation).
enum DirectoryOperation : int {
    getTrsTalkgroups_op = 0,
    getTrsTalkgroupCats_op,
    getTrsDetails_op,
    getTrsBySysid_op,
    getTrsSites_op,
    getStatesByList_op,
    getCountiesByList_op,
    getTag_op,
    getMode_op,
    getTrsType_op,
    getTrsFlavor_op,
    getTrsVoice_op,
    getCountryList_op,
    getCountryInfo_op,
    getStateInfo_op,
    getCountyInfo_op,
    getAgencyInfo_op,
    getSubcatFreqs_op,
    searchCountyFreq_op,
    searchStateFreq_op,
    searchMetroFreq_op,
    getCountyFreqsByTag_op,
    getAgencyFreqsByTag_op,
    getMetroArea_op,
    getZipcodeInfo_op,
    fccGetCallsign_op,
    fccGetRadioServiceCode_op,
    fccGetProxCallsigns_op,
    getUserData_op,
    kOperationCount
};

namespace ModRRSoap {

// Replies of the description fetch and of each call wait this long (before
// the test clock factor).
constexpr int kDescriptionTimeoutMs = 30000;

// Starts the client: empties the description, sets the key, version, data
// folder and cache path, fetches the description from the base address of
// g_dbase_endpoint followed by "?wsdl&v=18" and parses it. True only when a
// description with at least one usable operation arrived; every failure says
// why in a message box.
bool INITSOAP();
// Fetches `address` with GET into g_http_text, sending the credentials (only
// to a secure address). True when a complete 2xx reply was read.
bool HTML_GETSOURCE(const QString& address, const QString& user, const QString& password);
// Parses g_wsdl_text into g_service_description; a stop shows "ParseWSDL: ".
void ParseWSDL();
void clear_service_description();
// The cached copy is never read back: always false.
bool wsdl_cache_exists(const QString& path);

// The operation's name, "" for an index outside the table.
QString operation_name(int index);
// Makes the operation current; true only when its port-type operation, both
// messages and its binding operation were found.
bool select_operation(int index);
// The operation's method name: the input message name less its prefix.
QString method_name();

} // namespace ModRRSoap
