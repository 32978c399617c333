#pragma once
// The directory account and endpoint that the windows set and the directory
// client uses.

#include <QString>

// The user's directory account as the windows last saw it.
struct DirectoryAccount {
    QString user;
    QString password;
    QString zip_code;
    qint32 country_id = 0;
};
inline DirectoryAccount g_directory_account;

// Which service the client talks to: index 0 the live service, 1 a local test
// server (it names the cached description); the base address ends in
// "/soap2/" and comes from the directory settings.
struct DBaseEndpoint {
    qint16 index = 0;
    QString base_address;
};
inline DBaseEndpoint g_dbase_endpoint;

// The credentials sent with the description fetch and in every authInfo.
inline QString g_service_user;
inline QString g_service_password;

// The directory data folder (application data, "Tarviksoap", product).
inline QString g_rr_data_folder;
