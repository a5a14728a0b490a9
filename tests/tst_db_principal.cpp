/*
 * Tests the main data module on the backend named by KESTRA_TEST_UDL, using a temporary test
 * database and a fake clock. initTestCase creates a scratch table, tbTeste, whose date column type
 * depends on the engine. Every slot that writes to the table empties it first, so those slots
 * don't rely on one another's rows. relogioAcertadoPeloServidor only checks what construction did
 * to the clock. The slots cover two separate sessions, scalar defaults, bound values, date round
 * trips, declared field types, errors, command log text with masked secrets, and nested
 * transactions. A second class checks that construction fails without a connection file. main runs
 * both classes and combines their exit codes.
 */
#include "LogDeTeste.h"
#include "TesteApoio.h"
#include "uComando.h"
#include "uDmPrincipal.h"
#include "uErro.h"

#include <QTest>

// The main data module on the backend named by KESTRA_TEST_UDL.
class TstDbPrincipal : public QObject
{
    Q_OBJECT

    std::unique_ptr<TBancoTeste> m_banco;
    // Built in initTestCase from the clock and the test database's folder.
    std::unique_ptr<TdmPrincipal> m_dm;
    // Given to the data module by reference; definicoes collects each time the module sets on it.
    TRelogioFalso m_relogio;

private slots:
    void initTestCase()
    {
        // Created first, because the data module is built from its folder.
        m_banco = std::make_unique<TBancoTeste>();
        // Construction connects and sets the clock once, which relogioAcertadoPeloServidor checks.
        m_dm = std::make_unique<TdmPrincipal>(m_relogio, m_banco->pasta());
        // Logs the engine name, so a run's output shows which backend it used.
        qInfo("Banco: %s", qPrintable(m_banco->nomeMotor()));
        // PostgreSQL gets timestamp and any other engine datetime. The table is created once and
        // shared by all slots.
        m_dm->ExecuteSql(QStringLiteral("create table tbTeste (cdTeste int, nmTeste varchar(255), dtTeste %1)")
                             .arg(m_banco->motor() == TDataLink::Motor::PostgreSql ? "timestamp" : "datetime"));
    }

    void cleanupTestCase()
    {
        // Released in reverse order of construction: the module first, then the database it was
        // built on.
        m_dm.reset();
        m_banco.reset();
    }

    void relogioAcertadoPeloServidor()
    {
        // Construction must set the clock exactly once.
        QCOMPARE(m_relogio.definicoes.size(), 1);
        // The value set must lie within 120 seconds of the machine's current time in either
        // direction. On failure, the message shows the value in ISO form.
        const qint64 diferenca = qAbs(m_relogio.definicoes[0].secsTo(QDateTime::currentDateTime()));
        QVERIFY2(diferenca < 120, qPrintable(m_relogio.definicoes[0].toString(Qt::ISODate)));
    }

    void duasSessoesSeparadas()
    {
        // The module keeps two distinct sessions, and both must be open before they are compared.
        QVERIFY(m_dm->cntPrincipal().aberta());
        QVERIFY(m_dm->FDConnection1().aberta());
        m_dm->ExecuteSql(QStringLiteral("delete from tbTeste"));
        {
            // The transaction is opened on cntPrincipal only. The insert through ExecuteSql runs
            // inside it, while FDConnection1 stays outside.
            TTransacao transacao(m_dm->cntPrincipal());
            m_dm->ExecuteSql(QStringLiteral("insert into tbTeste (cdTeste, nmTeste) values (:pCd, :pNm)"),
                             {1, QStringLiteral("um")});
            // the second session does not see the first one's open transaction
            const TPacoteDados visto =
                m_dm->FDConnection1().consultar(TComando(QStringLiteral("select count(*) from tbTeste")));
            QCOMPARE(visto.valor(0, 0).toInt(), 0);
            // After the commit, the second session sees the row: the count below is 1.
            transacao.confirmar();
        }
        const TPacoteDados depois =
            m_dm->FDConnection1().consultar(TComando(QStringLiteral("select count(*) from tbTeste")));
        QCOMPARE(depois.valor(0, 0).toInt(), 1);
    }

    void executeScalar_data()
    {
        QTest::addColumn<QString>("comando");
        QTest::addColumn<QVariant>("esperado");
        // No row at all yields the default passed in, -99.
        QTest::newRow("nenhuma linha") << "select cdTeste from tbTeste where cdTeste = -1" << QVariant(-99);
        // A NULL in the first column also yields the default, even though the row exists and its
        // second column is 5.
        QTest::newRow("primeira coluna nula") << "select null, 5 from tbTeste" << QVariant(-99);
        // With several rows and columns, the first column of the first row is taken: 1, because of
        // the order by.
        QTest::newRow("várias linhas e colunas")
            << "select cdTeste, nmTeste from tbTeste order by cdTeste" << QVariant(1);
    }
    void executeScalar()
    {
        QFETCH(QString, comando);
        QFETCH(QVariant, esperado);
        m_dm->ExecuteSql(QStringLiteral("delete from tbTeste"));
        // Each data row starts from the same three rows, codes 1–3 named n1–n3.
        for (int i = 1; i <= 3; ++i)
            m_dm->ExecuteSql(QStringLiteral("insert into tbTeste (cdTeste, nmTeste) values (:pCd, :pNm)"),
                             {i, QStringLiteral("n%1").arg(i)});
        // The default, -99, is the second argument; comparing as int covers both the found and the
        // default cases.
        QCOMPARE(m_dm->ExecuteScalar(comando, -99).toInt(), esperado.toInt());
    }

    void valoresSempreLigados()
    {
        m_dm->ExecuteSql(QStringLiteral("delete from tbTeste"));
        // Quote, parenthesis and comment marks that would break the statement if pasted into the
        // SQL text.
        const QString hostil = QStringLiteral("x'); drop table tbTeste; --");
        // Bound by position to :pCd and :pNm, so the text is stored as data and tbTeste survives.
        m_dm->ExecuteSql(QStringLiteral("insert into tbTeste (cdTeste, nmTeste) values (:pCd, :pNm)"), {7, hostil});
        // Read back through a bound :pCd; the empty second argument is the default.
        QCOMPARE(
            m_dm->ExecuteScalar(QStringLiteral("select nmTeste from tbTeste where cdTeste = :pCd"), {}, {7}).toString(),
            hostil);
    }

    void dataHoraIdaEVolta()
    {
        m_dm->ExecuteSql(QStringLiteral("delete from tbTeste"));
        // A far-future moment with milliseconds, so it comes after the server's current time, and
        // the milliseconds must survive the round trip.
        const QDateTime momento(QDate(2099, 12, 13), QTime(23, 59, 58, 123));
        m_dm->ExecuteSql(QStringLiteral("insert into tbTeste (cdTeste, dtTeste) values (:pCd, :pDt)"), {1, momento});
        // The second row takes the server's current time through the dialect's expression, pasted
        // into the text rather than bound.
        m_dm->ExecuteSql(
            QStringLiteral("insert into tbTeste (cdTeste, dtTeste) values (2, %1)").arg(m_dm->dialeto().agora()));
        // Filtering on >= the bound moment leaves only the first row.
        const TPacoteDados dados = m_dm->GetDataSet(
            QStringLiteral("select cdTeste, dtTeste from tbTeste where dtTeste >= :pDt order by dtTeste"), {momento});
        QCOMPARE(dados.quantidadeLinhas(), 1); // "now" comes before it
        // Compared including milliseconds, so any truncation by the engine or the binding would
        // fail here.
        QCOMPARE(dados.linha(0).dataHora(u"dtTeste"), momento);
    }

    void pacoteComCamposDeclarados()
    {
        m_dm->ExecuteSql(QStringLiteral("delete from tbTeste"));
        m_dm->ExecuteSql(QStringLiteral("insert into tbTeste (cdTeste, nmTeste, dtTeste) values (1, null, null)"));
        // The fields are declared with their types instead of being taken from the driver.
        const TPacoteDados dados = m_dm->cntPrincipal().consultar(TComando(
            QStringLiteral("select cdTeste, nmTeste, dtTeste from tbTeste"),
            {{"cdTeste", TipoCampo::Inteiro64}, {"nmTeste", TipoCampo::Texto}, {"dtTeste", TipoCampo::DataHora}}));
        QCOMPARE(dados.campos()[0].nome, QStringLiteral("cdTeste"));
        // Inteiro64 makes the value a qlonglong on every engine.
        QCOMPARE(dados.valor(0, 0).metaType().id(), QMetaType::LongLong);
        // Field lookup ignores case: "NMTESTE" finds nmTeste.
        QCOMPARE(dados.linha(0).texto(u"NMTESTE"), QString()); // NULL reads as empty text
        // A NULL date reads as an invalid QDateTime.
        QVERIFY(!dados.linha(0).dataHora(u"dtTeste").isValid());
    }

    void erroDoBancoChegaAoChamador()
    {
        try {
            // A missing table makes the engine fail, and the failure must arrive as ErroBanco.
            m_dm->ExecuteSql(QStringLiteral("select * from tbNaoExiste"));
            QFAIL("deveria falhar");
        } catch (const ErroBanco &erro) {
            // The error carries the engine's message, never an empty one.
            QVERIFY(!erro.mensagem().isEmpty());
        }
        // the session is still usable
        QCOMPARE(m_dm->ExecuteScalar(QStringLiteral("select 1"), 0).toInt(), 1);
    }

    void logDoComando_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QVariantList>("valores");
        QTest::addColumn<QString>("esperado");
        // Trailing spaces are trimmed, and with no parameters no value list is appended.
        QTest::newRow("sem parâmetros") << "select 1   " << QVariantList{} << "select 1";
        // Parameters are listed in order of first appearance. With one value, pB shows NULL.
        QTest::newRow("parâmetro não atribuído")
            << "select :pA, :pB" << QVariantList{5} << "select :pA, :pB | [pA=5, pB=NULL]";
        // Values whose parameter names contain Senha, Password or Pwd print as ***, while
        // pCdUsuario keeps its 3.
        QTest::newRow("senha mascarada")
            << "update tbUsuario set nmSenha = :pSenha where cdUsuario = :pCdUsuario and x = :pPassword or y = :pPwd"
            << QVariantList{"abc", 3, "z", "w"}
            << "update tbUsuario set nmSenha = :pSenha where cdUsuario = :pCdUsuario and x = :pPassword or y = :pPwd"
               " | [pSenha=***, pCdUsuario=3, pPassword=***, pPwd=***]";
        // The colon inside the quoted '10:30' and the :: of the cast are not parameters, so only
        // pX is listed. A null QVariant prints as NULL.
        QTest::newRow("cast e texto com dois-pontos") << "select '10:30' as h, :pX::int" << QVariantList{QVariant()}
                                                      << "select '10:30' as h, :pX::int | [pX=NULL]";
    }
    void logDoComando()
    {
        QFETCH(QString, texto);
        QFETCH(QVariantList, valores);
        QFETCH(QString, esperado);
        TComando comando(texto);
        // Values are assigned to the parameters in order of appearance.
        comando.definirEmOrdem(valores);
        QCOMPARE(comando.textoParaLog(), esperado);
    }

    void sqlRegistradoEmDebug()
    {
        // Captures the log text written while it lives.
        const TTrechoDoLog trecho;
        {
            // Detailed logging is on only inside this block, so the DEBUG lines come from this one
            // call.
            const TLogDetalhado detalhado;
            m_dm->ExecuteScalar(QStringLiteral("select cdTeste from tbTeste where nmTeste = :pSenhaUsuario  "), 0,
                                {QStringLiteral("segredo-123")});
        }
        const QString log = trecho.texto();
        // Two DEBUG lines are expected: the trimmed text with the masked value list, and the
        // trimmed text alone, both ending in CRLF.
        QVERIFY(log.contains(
            u"[DEBUG] select cdTeste from tbTeste where nmTeste = :pSenhaUsuario | [pSenhaUsuario=***]\r\n"));
        QVERIFY(log.contains(u"[DEBUG] select cdTeste from tbTeste where nmTeste = :pSenhaUsuario\r\n"));
        // The secret value must appear nowhere in the captured text.
        QVERIFY(!log.contains(u"segredo-123"));
    }

    void transacaoAninhada_data()
    {
        QTest::addColumn<bool>("externa");
        QTest::addColumn<bool>("internaFalha");
        QTest::addColumn<bool>("capturada");
        QTest::addColumn<int>("linhasGravadas");
        // owner, no failure: committed
        QTest::newRow("dona, sem falha") << false << false << false << 1;
        // A transaction that owns itself and fails before confirming leaves no row.
        QTest::newRow("dona, falha") << false << true << false << 0;
        // The inner transaction joins the outer one, and both rows are kept.
        QTest::newRow("juntada, sem falha") << true << false << false << 2;
        // An inner failure that propagates takes the outer row with it.
        QTest::newRow("juntada, falha propagada") << true << true << false << 0;
        // a caught inner failure still dooms the outer transaction
        QTest::newRow("juntada, falha capturada") << true << true << true << 0;
    }
    void transacaoAninhada()
    {
        QFETCH(bool, externa);
        QFETCH(bool, internaFalha);
        QFETCH(bool, capturada);
        QFETCH(int, linhasGravadas);
        TConexao &conexao = m_dm->cntPrincipal();
        m_dm->ExecuteSql(QStringLiteral("delete from tbTeste"));

        // The inner step opens its own TTransacao. Inside an outer one it joins instead of owning.
        // A throw before confirmar leaves it unconfirmed when destroyed.
        auto passoInterno = [&] {
            TTransacao transacao(conexao);
            m_dm->ExecuteSql(QStringLiteral("insert into tbTeste (cdTeste) values (1)"));
            if (internaFalha)
                throw Erro(QStringLiteral("falha interna"));
            transacao.confirmar();
        };
        // The outer catch swallows a propagated error, so the checks below run in every case.
        try {
            if (externa) {
                TTransacao transacao(conexao);
                m_dm->ExecuteSql(QStringLiteral("insert into tbTeste (cdTeste) values (2)"));
                if (capturada) {
                    try {
                        passoInterno();
                    } catch (const Erro &) {
                    }
                } else {
                    passoInterno();
                }
                // In the caught case this confirmar still runs, yet the expected count is 0.
                transacao.confirmar();
            } else {
                passoInterno();
            }
        } catch (const Erro &) {
        }
        // In every case no transaction is left open on the connection.
        QVERIFY(!conexao.emTransacao());
        // -1 is only the default, so a missing count would not pass as 0.
        QCOMPARE(m_dm->ExecuteScalar(QStringLiteral("select count(*) from tbTeste"), -1).toInt(), linhasGravadas);
    }
};

// Start-up without a data-link file fails before anything else runs.
class TstDbPrincipalSemArquivo : public QObject
{
    Q_OBJECT
private slots:
    void semArquivoDeConexao()
    {
        // An empty temporary folder, so no connection file is found.
        QTemporaryDir dir;
        TRelogioFalso relogio;
        try {
            // The path ends in a slash because the module adds file names straight after the
            // folder.
            TdmPrincipal dm(relogio, dir.path() + u'/');
            QFAIL("deveria falhar");
        } catch (const ErroBanco &erro) {
            // The failure must be of type Conexao; the enum is compared as int.
            QCOMPARE(int(erro.tipo()), int(ErroBanco::Tipo::Conexao));
        }
        // Failing before connecting, construction never sets the clock.
        QVERIFY(relogio.definicoes.isEmpty());
        // The public message and title texts are pinned as well.
        QCOMPARE(TdmPrincipal::MensagemErroConexao, QStringLiteral("Erro de conexão com Banco de Dados."));
        QCOMPARE(TdmPrincipal::TituloErroConexao, QStringLiteral("Erro"));
    }
};

// One QCoreApplication serves both test objects.
int main(int argc, char *argv[])
{
    QCoreApplication aplicacao(argc, argv);
    TstDbPrincipal principal;
    TstDbPrincipalSemArquivo semArquivo;
    // The bitwise | runs both qExec calls even when the first fails, and any nonzero result makes
    // the exit code nonzero.
    return QTest::qExec(&principal, argc, argv) | QTest::qExec(&semArquivo, argc, argv);
}
#include "tst_db_principal.moc"
