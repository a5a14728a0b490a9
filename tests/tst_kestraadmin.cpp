/*
 * Runs the kestra-admin executable that sits beside the test binary and checks what its
 * "criar-banco" command does to SQLite databases. Each case writes a data link file into its own
 * subfolder of one temporary folder, runs the tool as a child process on that file, then reopens
 * the database through TConexao to count rows. Each case gets its own folder and database name, so
 * the cases do not depend on each other.
 */
#include "TesteApoio.h"
#include "uConexao.h"
#include "uDataLink.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// The admin tool beside this test, run as the README tells: "criar-banco"
// makes our SQLite databases from nothing.
class TstKestraAdmin : public QObject
{
    Q_OBJECT

    QTemporaryDir m_pasta;

    // Outcome of one run of the tool, with its exit code and its standard output and error decoded
    // as UTF-8.
    struct TResultado
    {
        // Stays -1 when the process times out or does not exit normally, so callers cannot tell a
        // crash from a hang.
        int codigo = -1;
        QString saida;
        QString erros;
    };

    static TResultado executar(const QStringList &argumentos)
    {
        QProcess processo;
        processo.start(QCoreApplication::applicationDirPath() + QStringLiteral("/kestra-admin"), argumentos);
        TResultado resultado;
        // Waits up to two minutes; on timeout the default result, with empty texts, is returned.
        if (!processo.waitForFinished(120000))
            return resultado;
        resultado.codigo = processo.exitStatus() == QProcess::NormalExit ? processo.exitCode() : -1;
        resultado.saida = QString::fromUtf8(processo.readAllStandardOutput());
        resultado.erros = QString::fromUtf8(processo.readAllStandardError());
        return resultado;
    }

    // A data link in its own folder naming a SQLite file relative to it.
    QString novoUdl(const QString &nome, const QString &arquivoBanco)
    {
        // The folder is named after the test row, so each case writes its data link in its own
        // folder.
        const QString pasta = m_pasta.filePath(nome);
        QDir().mkpath(pasta);
        const QString udl = QDir(pasta).filePath(QStringLiteral("cntPrincipal.udl"));
        QFile arquivo(udl);
        if (!arquivo.open(QIODevice::WriteOnly))
            return {};
        arquivo.write(TDataLink::DaCadeia(QStringLiteral("Provider=SQLite;Data Source=") + arquivoBanco).paraArquivo());
        return udl;
    }

    // Opens the data link, with its own folder as base path, and reads the single count(*) value
    // from row 0 under the alias qt.
    static int contar(const QString &udl, const QString &tabela)
    {
        TConexao conexao(QStringLiteral("verificacao"), TDataLink::LerArquivo(udl), QFileInfo(udl).absolutePath());
        conexao.abrir();
        return conexao.consultar(TComando(QStringLiteral("select count(*) as qt from ") + tabela))
            .linha(0)
            .inteiro(u"qt");
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_pasta.isValid());
        // The executable path must match the one used in executar.
        QVERIFY2(QFileInfo::exists(QCoreApplication::applicationDirPath() + QStringLiteral("/kestra-admin")),
                 "kestra-admin não está ao lado do teste: compile o alvo kestra-admin");
    }

    void criaBancoNovo_data()
    {
        QTest::addColumn<bool>("demo");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<int>("saidas");
        // The expected stdout text is compared exactly, trailing newline included.
        QTest::newRow("só as tabelas") << false << "Banco criado.\n" << 0;
        // With --demo the test expects 17 rows in tbSaida; without it, none.
        QTest::newRow("com a demonstração") << true << "Banco criado com os dados de demonstração.\n" << 17;
    }
    void criaBancoNovo()
    {
        QFETCH(bool, demo);
        QFETCH(QString, mensagem);
        QFETCH(int, saidas);
        // The data tag names the folder, so each row gets a fresh novo.db.
        const QString udl = novoUdl(QString::fromLatin1(QTest::currentDataTag()), QStringLiteral("novo.db"));
        const QString banco = QFileInfo(udl).absoluteDir().filePath(QStringLiteral("novo.db"));
        // Checking first that the file is absent proves that the tool created it.
        QVERIFY(!QFileInfo::exists(banco));
        QStringList argumentos{QStringLiteral("criar-banco"), udl};
        if (demo)
            argumentos << QStringLiteral("--demo");
        const TResultado resultado = executar(argumentos);
        QVERIFY2(resultado.codigo == 0, qPrintable(resultado.erros));
        QCOMPARE(resultado.saida, mensagem);
        QVERIFY(QFileInfo::exists(banco));
        QCOMPARE(contar(udl, QStringLiteral("tbSaida")), saidas);
        // Both variants must leave 13 rows in tbSaidaVolumeStatus.
        QCOMPARE(contar(udl, QStringLiteral("tbSaidaVolumeStatus")), 13);
    }

    // A database that exists is never taken away, not even when the
    // creation fails on it (its tables exist already).
    void bancoExistenteFica()
    {
        const QString udl = novoUdl(QStringLiteral("existente"), QStringLiteral("existente.db"));
        QCOMPARE(executar({QStringLiteral("criar-banco"), udl, QStringLiteral("--demo")}).codigo, 0);
        const TResultado segunda = executar({QStringLiteral("criar-banco"), udl});
        // The second run must fail with exit code 1 and an error text beginning with "Erro: ".
        QCOMPARE(segunda.codigo, 1);
        QVERIFY2(segunda.erros.startsWith(QStringLiteral("Erro: ")), qPrintable(segunda.erros));
        // The 17 demo rows from the first run must still be there after the failed run.
        QCOMPARE(contar(udl, QStringLiteral("tbSaida")), 17);
    }

    // A file that cannot be made: the error, and nothing left behind.
    void pastaQueNaoExiste()
    {
        // The data source points into a subfolder that was never created, so the database file
        // cannot be made.
        const QString udl = novoUdl(QStringLiteral("sem-pasta"), QStringLiteral("falta/novo.db"));
        const TResultado resultado = executar({QStringLiteral("criar-banco"), udl});
        QCOMPARE(resultado.codigo, 1);
        const QString banco = QFileInfo(udl).absoluteDir().filePath(QStringLiteral("falta/novo.db"));
        // The error names the absolute path, resolved against the data link's folder.
        QCOMPARE(resultado.erros, QStringLiteral("Erro: Não foi possível criar %1.\n").arg(banco));
        QVERIFY(!QFileInfo::exists(banco));
    }
};

// Needs no GUI; the QCoreApplication it creates supplies applicationDirPath.
QTEST_GUILESS_MAIN(TstKestraAdmin)
#include "tst_kestraadmin.moc"
