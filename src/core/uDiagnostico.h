#pragma once

#include <QList>
#include <QString>

class QSqlError;
class QSqlQuery;

// One record of what the database said about a failure: the SQLSTATE (ODBC;
// PostgreSQL puts its SQLSTATE in the native code), the engine's own error
// number and the message.
struct TRegistroDiagnostico
{
    QString estadoSql;
    QString codigoNativo;
    QString texto;
};

// Everything known of one failure. SQL Server sends several records for one
// error (a duplicate key, 2627, is followed by 3621 "The statement has been
// terminated"); Qt's ODBC driver keeps only the last number, so the records
// are read from the ODBC handle while they are still there.
struct TDiagnostico
{
    QList<TRegistroDiagnostico> registros;
    // Qt's own judgement that the session is down (not trusted on every driver).
    bool conexaoSegundoDriver = false;

    // The text to show: the server's messages, joined.
    QString texto() const;
    QString primeiroCodigo() const;
    bool temCodigo(int numero) const;
    bool temEstado(QStringView estado) const;
    bool temEstadoDaClasse(QStringView classe) const;

    // From a failed statement; odbc: read the ODBC records while they last
    // (before the query is finished).
    static TDiagnostico DaConsulta(const QSqlQuery &consulta, bool odbc);
    static TDiagnostico DoErro(const QSqlError &erro);
};
