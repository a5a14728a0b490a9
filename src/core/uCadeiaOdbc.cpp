#include "uCadeiaOdbc.h"

#include <QStringList>

#include <optional>

namespace {

QString driverPadrao()
{
#ifdef Q_OS_WIN
    return QStringLiteral("ODBC Driver 18 for SQL Server");
#else
    return QStringLiteral("FreeTDS");
#endif
}

// By name ("FreeTDS") or by the library's file (".../libtdsodbc.so").
bool ehFreeTds(const QString &driver)
{
    return driver.contains(QStringLiteral("FreeTDS"), Qt::CaseInsensitive)
           || driver.contains(QStringLiteral("tdsodbc"), Qt::CaseInsensitive);
}

// A value in braces, "}" doubled: ";", "=", "{" and blanks stay part of it.
QString chaveOdbc(const QString &valor)
{
    QString texto = valor;
    return u'{' + texto.replace(u'}', QStringLiteral("}}")) + u'}';
}

// An OLE DB yes/no property ("True"/"False"); none when absent or unknown,
// so that the driver's own default holds.
std::optional<bool> propriedadeLogica(const TDataLink &link, const QString &nome)
{
    const QString valor = link.propriedade(nome).trimmed();
    for (const QString &sim : {QStringLiteral("True"), QStringLiteral("Yes"), QStringLiteral("Mandatory")}) {
        if (valor.compare(sim, Qt::CaseInsensitive) == 0)
            return true;
    }
    for (const QString &nao : {QStringLiteral("False"), QStringLiteral("No"), QStringLiteral("Optional")}) {
        if (valor.compare(nao, Qt::CaseInsensitive) == 0)
            return false;
    }
    return std::nullopt;
}

QString simOuNao(bool valor)
{
    return valor ? QStringLiteral("yes") : QStringLiteral("no");
}

// "host", "host,port", "host\instance" or "host\instance,port".
struct TServidorOdbc
{
    QString host;
    QString instancia; // with its "\"
    QString porta;
};

TServidorOdbc separarServidor(const QString &servidor)
{
    TServidorOdbc partes;
    QString resto = servidor.trimmed();
    const qsizetype virgula = resto.indexOf(u',');
    if (virgula >= 0) {
        partes.porta = resto.mid(virgula + 1).trimmed();
        resto = resto.left(virgula).trimmed();
    }
    const qsizetype barra = resto.indexOf(u'\\');
    partes.host = barra >= 0 ? resto.left(barra) : resto;
    partes.instancia = barra >= 0 ? resto.mid(barra) : QString();
    return partes;
}

// FreeTDS resolves the host by name: "(local)" and "." mean this machine.
QString hostParaFreeTds(const QString &host)
{
    if (host.compare(QStringLiteral("(local)"), Qt::CaseInsensitive) == 0 || host == u".")
        return QStringLiteral("localhost");
    return host;
}

} // namespace

QString DriverOdbc(const TDataLink &link)
{
    const QString driver = link.propriedade(QStringLiteral("ODBC Driver")).trimmed();
    if (!driver.isEmpty())
        return driver;
    return qEnvironmentVariable("KESTRA_ODBC_DRIVER", driverPadrao());
}

QString CadeiaConexaoOdbc(const TDataLink &link, const QString &servidor)
{
    const QString driver = DriverOdbc(link);
    const bool freeTds = ehFreeTds(driver);
    const TServidorOdbc partes = separarServidor(servidor);

    QStringList cadeia{QStringLiteral("DRIVER=") + chaveOdbc(driver)};
    if (!freeTds) {
        cadeia << QStringLiteral("SERVER=") + servidor.trimmed();
    } else if (partes.porta.isEmpty()) {
        // FreeTDS finds a named instance through the server's browser service.
        cadeia << QStringLiteral("SERVER=") + hostParaFreeTds(partes.host) + partes.instancia;
    } else {
        // A port names the instance already; FreeTDS takes one or the other.
        cadeia << QStringLiteral("SERVER=") + hostParaFreeTds(partes.host) << QStringLiteral("Port=") + partes.porta;
    }
    cadeia << QStringLiteral("DATABASE=") + chaveOdbc(link.initialCatalog());
    const QString seguranca = link.propriedade(QStringLiteral("Integrated Security"));
    if (seguranca.compare(QStringLiteral("SSPI"), Qt::CaseInsensitive) == 0) {
        cadeia << QStringLiteral("Trusted_Connection=Yes");
    } else {
        cadeia << QStringLiteral("UID=") + chaveOdbc(link.userId());
        cadeia << QStringLiteral("PWD=") + chaveOdbc(link.password());
    }

    const std::optional<bool> criptografar = propriedadeLogica(link, QStringLiteral("Use Encryption for Data"));
    const std::optional<bool> confiar = propriedadeLogica(link, QStringLiteral("Trust Server Certificate"));
    if (freeTds) {
        cadeia << QStringLiteral("TDS_Version=7.4") << QStringLiteral("ClientCharset=UTF-8");
        // "request" is what Microsoft's Encrypt=no does: the login always
        // travels encrypted, the data when the server insists. FreeTDS's
        // "off" would send the password without encryption.
        if (criptografar)
            cadeia << QStringLiteral("Encryption=")
                          + (*criptografar ? QStringLiteral("require") : QStringLiteral("request"));
    } else {
        if (criptografar)
            cadeia << QStringLiteral("Encrypt=") + simOuNao(*criptografar);
        if (confiar)
            cadeia << QStringLiteral("TrustServerCertificate=") + simOuNao(*confiar);
    }
    return cadeia.join(u';');
}
