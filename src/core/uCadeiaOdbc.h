#pragma once

#include "uDataLink.h"

#include <QString>

// The ODBC connection string of a SQL Server data link (cntPrincipal.udl).
//
// The driver is the data link's property "ODBC Driver", else the environment
// variable KESTRA_ODBC_DRIVER, else the platform's default: FreeTDS on Linux,
// Microsoft's current "ODBC Driver 18 for SQL Server" on Windows (the old
// "SQL Server" driver of Windows is deprecated and speaks neither current TLS
// nor current protocol versions).
//
// Microsoft's drivers and FreeTDS write a server differently:
// - Microsoft's take "host", "host,port", "host\instance" and "(local)" as
//   the data link holds them, in SERVER; a separate port keyword is unknown
//   to them and would be ignored.
// - FreeTDS takes "host\instance" in SERVER too, but a port as Port=, and it
//   does not know "(local)" (written "localhost" for it). It also gets
//   TDS_Version=7.4 and ClientCharset=UTF-8.
// The data link's "Use Encryption for Data" and "Trust Server Certificate"
// (OLE DB names; "True" or "False") become Encrypt and TrustServerCertificate
// for Microsoft's drivers and Encryption for FreeTDS, which checks a server
// certificate only against the CA file of freetds.conf.
QString CadeiaConexaoOdbc(const TDataLink &link, const QString &servidor);

// The driver that CadeiaConexaoOdbc chooses for the data link.
QString DriverOdbc(const TDataLink &link);
