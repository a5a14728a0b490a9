/*
 * Checks CadeiaConexaoOdbc and DriverOdbc, which turn a Windows SQL Server data link into an ODBC
 * connection string. Each row builds a data link from a driver, a server and extra properties,
 * then compares the whole result with the expected text. For FreeTDS the server is split into
 * SERVER and Port, (local) becomes localhost and a TDS version and charset are added; the
 * Microsoft drivers keep the server as written. The encryption properties map differently per
 * driver. KESTRA_ODBC_DRIVER is cleared around every test because escolhaDoDriver sets it and it
 * changes the driver chosen.
 */
#include "uCadeiaOdbc.h"
#include "uDataLink.h"

#include <QTest>

namespace {

// The names as the data link's ODBC Driver property gives them, and as they appear inside
// DRIVER={...} in the result.
const QString Freetds = QStringLiteral("FreeTDS");
const QString Driver18 = QStringLiteral("ODBC Driver 18 for SQL Server");
const QString Driver17 = QStringLiteral("ODBC Driver 17 for SQL Server");

// A SQL Server data link as Windows writes it, with the driver and any
// further properties after the usual ones.
TDataLink dataLink(const QString &driver, const QString &servidor, const QString &extras)
{
    QString cadeia = QStringLiteral("Provider=SQLOLEDB.1;Password=segredo;Persist Security Info=True;User ID=wms;"
                                    "Initial Catalog=KESTRA;Data Source=")
                     + servidor;
    // The driver is added only when given, so dataLink({}, ...) yields a link without one;
    // escolhaDoDriver uses that to reach the default.
    if (!driver.isEmpty())
        cadeia += QStringLiteral(";ODBC Driver=") + driver;
    if (!extras.isEmpty())
        cadeia += u';' + extras;
    return TDataLink::DaCadeia(cadeia);
}

} // namespace

// The connection string cannot be tried against a server here; its text is
// what each driver documents.
class TstCadeiaOdbc : public QObject
{
    Q_OBJECT

private slots:
    // Cleared before and after each test so a value left by escolhaDoDriver, or by the shell,
    // cannot change the driver in other rows.
    void init() { qunsetenv("KESTRA_ODBC_DRIVER"); }
    void cleanup() { qunsetenv("KESTRA_ODBC_DRIVER"); }

    void cadeia_data()
    {
        QTest::addColumn<QString>("driver");
        QTest::addColumn<QString>("servidor");
        QTest::addColumn<QString>("extras");
        QTest::addColumn<QString>("esperado");

        // Every login value is expected in braces.
        const QString login = QStringLiteral("DATABASE={KESTRA};UID={wms};PWD={segredo}");
        const QString tds = QStringLiteral("TDS_Version=7.4;ClientCharset=UTF-8");
        // Expected FreeTDS text: login, then the TDS part, then any extra options. For example,
        // freetds("SERVER=srv01;Port=1450") gives
        // DRIVER={FreeTDS};SERVER=srv01;Port=1450;DATABASE={KESTRA};UID={wms};PWD={segredo};TDS_Version=7.4;ClientCharset=UTF-8.
        const auto freetds = [&](const QString &servidor, const QString &fim = {}) {
            return QStringLiteral("DRIVER={FreeTDS};") + servidor + u';' + login + u';' + tds + fim;
        };
        // Expected Microsoft text: the driver name in braces, the server exactly as given, login
        // last and no TDS part.
        const auto microsoft = [&](const QString &driver, const QString &servidor, const QString &fim = {}) {
            return QStringLiteral("DRIVER={%1};SERVER=%2;").arg(driver, servidor) + login + fim;
        };

        QTest::newRow("FreeTDS, host") << Freetds << "srv01"
                                       << "" << freetds("SERVER=srv01");
        // The blank after the comma is dropped when the port is split off.
        QTest::newRow("FreeTDS, host e porta") << Freetds << "srv01, 1450"
                                               << "" << freetds("SERVER=srv01;Port=1450");
        QTest::newRow("FreeTDS, instância") << Freetds << "srv01\\WMS"
                                            << "" << freetds("SERVER=srv01\\WMS");
        QTest::newRow("FreeTDS, instância e porta: a porta vale") << Freetds << "srv01\\WMS,1450"
                                                                  << "" << freetds("SERVER=srv01;Port=1450");
        // (local) is matched without regard to case and becomes localhost, and an instance after
        // it is kept.
        QTest::newRow("FreeTDS, (local)") << Freetds << "(local)"
                                          << "" << freetds("SERVER=localhost");
        QTest::newRow("FreeTDS, (local) com instância") << Freetds << "(LOCAL)\\SQLEXPRESS"
                                                        << "" << freetds("SERVER=localhost\\SQLEXPRESS");
        // A driver given as a library file is still treated as FreeTDS, so the server is split and
        // the TDS part added.
        QTest::newRow("FreeTDS pelo arquivo da biblioteca")
            << "/usr/lib/x86_64-linux-gnu/odbc/libtdsodbc.so"
            << "srv01,1450"
            << ""
            << QStringLiteral("DRIVER={/usr/lib/x86_64-linux-gnu/odbc/libtdsodbc.so};SERVER=srv01;Port=1450;") + login
                   + u';' + tds;
        // Use Encryption for Data=True maps to require, and False maps to request. Trust Server
        // Certificate adds nothing for FreeTDS, alone or together with it.
        QTest::newRow("FreeTDS, criptografia exigida")
            << Freetds << "srv01"
            << "Use Encryption for Data=True" << freetds("SERVER=srv01", QStringLiteral(";Encryption=require"));
        QTest::newRow("FreeTDS, sem criptografia dos dados: o login continua cifrado")
            << Freetds << "srv01"
            << "Use Encryption for Data=False;Trust Server Certificate=True"
            << freetds("SERVER=srv01", QStringLiteral(";Encryption=request"));
        QTest::newRow("FreeTDS, certificado sem criptografia: nada a dizer")
            << Freetds << "srv01"
            << "Trust Server Certificate=False" << freetds("SERVER=srv01");

        QTest::newRow("Driver 18, host") << Driver18 << "srv01"
                                         << "" << microsoft(Driver18, "srv01");
        // The Microsoft drivers take "host,port" joined, so nothing is split.
        QTest::newRow("Driver 18, host e porta ficam juntos") << Driver18 << "srv01,1450"
                                                              << "" << microsoft(Driver18, "srv01,1450");
        QTest::newRow("Driver 18, instância") << Driver18 << "srv01\\WMS"
                                              << "" << microsoft(Driver18, "srv01\\WMS");
        QTest::newRow("Driver 18, (local)") << Driver18 << "(local)"
                                            << "" << microsoft(Driver18, "(local)");
        // Both properties map to Encrypt and TrustServerCertificate as yes or no. The value is
        // read without regard to case, as "true" shows.
        QTest::newRow("Driver 18, criptografia e certificado conferido")
            << Driver18 << "srv01"
            << "Use Encryption for Data=True;Trust Server Certificate=False"
            << microsoft(Driver18, "srv01", QStringLiteral(";Encrypt=yes;TrustServerCertificate=no"));
        QTest::newRow("Driver 18, certificado próprio do servidor aceito")
            << Driver18 << "srv01"
            << "Trust Server Certificate=true"
            << microsoft(Driver18, "srv01", QStringLiteral(";TrustServerCertificate=yes"));
        QTest::newRow("Driver 17, host e porta") << Driver17 << "srv01,1450"
                                                 << "" << microsoft(Driver17, "srv01,1450");
        QTest::newRow("Driver 17, instância") << Driver17 << "srv01\\WMS"
                                              << "" << microsoft(Driver17, "srv01\\WMS");
        QTest::newRow("Driver 17, (local)") << Driver17 << "(local)"
                                            << "" << microsoft(Driver17, "(local)");
        QTest::newRow("Driver 17, sem criptografia, certificado aceito")
            << Driver17 << "srv01"
            << "Use Encryption for Data=False;Trust Server Certificate=True"
            << microsoft(Driver17, "srv01", QStringLiteral(";Encrypt=no;TrustServerCertificate=yes"));
        // A value that is neither true nor false adds no Encrypt option at all.
        QTest::newRow("Driver 17, valor desconhecido fica com o padrão do driver")
            << Driver17 << "srv01"
            << "Use Encryption for Data=Talvez" << microsoft(Driver17, "srv01");
    }
    void cadeia()
    {
        QFETCH(QString, driver);
        QFETCH(QString, servidor);
        QFETCH(QString, extras);
        QFETCH(QString, esperado);
        // The same server text is given both inside the link and as the second argument.
        QCOMPARE(CadeiaConexaoOdbc(dataLink(driver, servidor, extras), servidor), esperado);
    }

    void segurancaIntegrada_data()
    {
        QTest::addColumn<QString>("driver");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("FreeTDS") << Freetds
                                 << "DRIVER={FreeTDS};SERVER=srv01;DATABASE={KESTRA};Trusted_Connection=Yes;"
                                    "TDS_Version=7.4;ClientCharset=UTF-8";
        QTest::newRow("Driver 18") << Driver18
                                   << "DRIVER={ODBC Driver 18 for SQL Server};SERVER=srv01;DATABASE={KESTRA};"
                                      "Trusted_Connection=Yes";
    }
    // Integrated Security=SSPI gives Trusted_Connection=Yes in place of UID and PWD. FreeTDS still
    // gets its TDS part after it.
    void segurancaIntegrada()
    {
        QFETCH(QString, driver);
        QFETCH(QString, esperado);
        const TDataLink link = TDataLink::DaCadeia(
            QStringLiteral(
                "Provider=SQLOLEDB.1;Integrated Security=SSPI;Persist Security Info=False;Initial Catalog=KESTRA;"
                "Data Source=srv01;ODBC Driver=")
            + driver);
        QCOMPARE(CadeiaConexaoOdbc(link, link.dataSource()), esperado);
    }

    // Braces keep ";" and "=" inside a value; a "}" in it is doubled.
    void valoresEntreChaves_data()
    {
        QTest::addColumn<QString>("driver");
        QTest::newRow("FreeTDS") << Freetds;
        QTest::newRow("Driver 18") << Driver18;
        QTest::newRow("Driver 17") << Driver17;
    }
    void valoresEntreChaves()
    {
        QFETCH(QString, driver);
        // The password is in double quotes in the data link, so its ';' belongs to the value.
        const TDataLink link = TDataLink::DaCadeia(
            QStringLiteral("Provider=SQLOLEDB.1;Password=\"p;w}d=1{\";User ID=ana;Initial Catalog=WMS}2;"
                           "Data Source=srv01;ODBC Driver=")
            + driver);
        const QString cadeia = CadeiaConexaoOdbc(link, link.dataSource());
        // For example, p;w}d=1{ becomes {p;w}}d=1{}. It may sit mid-string or at the end, because
        // FreeTDS adds its TDS part after PWD while the Microsoft drivers end with it.
        QVERIFY2(cadeia.contains(QStringLiteral(";PWD={p;w}}d=1{};"))
                     || cadeia.endsWith(QStringLiteral(";PWD={p;w}}d=1{}")),
                 qPrintable(cadeia));
        QVERIFY2(cadeia.contains(QStringLiteral(";DATABASE={WMS}}2};")), qPrintable(cadeia));
        QVERIFY2(cadeia.startsWith(QStringLiteral("DRIVER={") + driver + QStringLiteral("};SERVER=srv01")),
                 qPrintable(cadeia));
    }

    // The default driver depends on the platform. KESTRA_ODBC_DRIVER overrides that default, and a
    // driver named in the data link wins over the variable, which is still set for the last check.
    void escolhaDoDriver()
    {
        const TDataLink semDriver = dataLink({}, QStringLiteral("srv01"), {});
#ifdef Q_OS_WIN
        QCOMPARE(DriverOdbc(semDriver), Driver18);
#else
        QCOMPARE(DriverOdbc(semDriver), Freetds);
#endif
        qputenv("KESTRA_ODBC_DRIVER", Driver17.toUtf8());
        QCOMPARE(DriverOdbc(semDriver), Driver17);
        // With Driver 17 from the variable, "srv01,1450" stays joined, as for any Microsoft
        // driver.
        QVERIFY(CadeiaConexaoOdbc(semDriver, QStringLiteral("srv01,1450"))
                    .startsWith(QStringLiteral("DRIVER={ODBC Driver 17 for SQL Server};SERVER=srv01,1450;")));
        // the data link's own choice comes first
        QCOMPARE(DriverOdbc(dataLink(Freetds, QStringLiteral("srv01"), {})), Freetds);
    }
};

QTEST_GUILESS_MAIN(TstCadeiaOdbc)
#include "tst_cadeiaodbc.moc"
