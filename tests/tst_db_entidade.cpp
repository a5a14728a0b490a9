/*
 * Exercises history records, parameter lookup, the transactional save and delete helpers, and
 * highest-plus-one code allocation against a live database session. initTestCase creates one
 * TSessaoBanco for the whole class and seeds user 1 and parameter IdentCD, which later tests read
 * back. Several tests first clear tbHistorico or tbCaixaMotivoRetirada so their row counts start
 * from a known state. The concurrency tests open extra TConexao objects from the session's link
 * and folder, one of them on a worker thread. A short sleep lets that second connection block
 * before the first one commits or rolls back.
 */
#include "LogDeTeste.h"
#include "TesteApoio.h"
#include "uDmPrincipal.h"
#include "uErro.h"
#include "uModulosDados.h"
#include "uPersistencia.h"
#include "uTHistorico.h"
#include "uTParametro.h"

#include <QTest>
#include <QThread>

// History, parameters, the save pattern and code allocation on the backend
// named by KESTRA_TEST_UDL.
class TstDbEntidade : public QObject
{
    Q_OBJECT

    std::unique_ptr<TSessaoBanco> m_sessao;

    // Shorthand for the principal data module returned by dm; every helper and test here runs its
    // SQL through it.
    static TdmPrincipal &principal() { return dm<TdmPrincipal>(); }

    // Builds a history for user 1, function 30 and record 777, the same keys that Pesquisar(30,
    // 777) filters on later; the observation defaults to empty.
    static THistorico historico(const QString &observacao = {})
    {
        THistorico h = historicoDeTeste({.usuario = 1, .funcao = 30});
        h.SetCodigoRegistro(777);
        h.SetObservacao(observacao);
        return h;
    }

    // The table name is concatenated into the SQL text rather than bound, so only literal table
    // names from these tests are passed in.
    static int contar(const QString &tabela)
    {
        return principal().ExecuteScalar(QStringLiteral("select count(*) from ") + tabela, -1).toInt();
    }

private slots:
    // The session must exist before any SQL runs. User 1 gives history rows their nmUsuario, and
    // parameter 1 is the value that parametros reads back.
    void initTestCase()
    {
        m_sessao = std::make_unique<TSessaoBanco>();
        principal().ExecuteSql(QStringLiteral("insert into tbUsuario (cdUsuario, cdPerfil, nmUsuario, Senha) "
                                              "values (1, 1, :pNome, '')"),
                               {QStringLiteral("Maria Conferente")});
        principal().ExecuteSql(QStringLiteral("insert into tbParametro (cdParametro, nmParametro, vlParametro) "
                                              "values (1, 'IdentCD', 'CD Cajamar')"));
    }
    void cleanupTestCase() { m_sessao.reset(); }

    // Writes two history rows for record 777: one with no explicit time and one with a fixed old
    // time. The expectations trace the storage rules: the observation is cut to 255 characters,
    // the unset time falls at or after antes (a five-second margin), seconds and milliseconds of
    // the set time are dropped, and rows come back newest first.
    void historicoComHoraDoServidorELimiteDeTexto()
    {
        // Clearing the table makes the expected count of exactly two rows hold, whatever earlier
        // tests wrote.
        principal().ExecuteSql(QStringLiteral("delete from tbHistorico"));
        const QDateTime antes = QDateTime::currentDateTime().addSecs(-5);
        // 300 characters, more than the 255 that come back in the check below.
        THistorico agora = historico(QString(300, u'x'));
        agora.Salvar();
        THistorico marcado = historico(QStringLiteral("segunda"));
        // A day long past, so that the order below holds whatever today is.
        marcado.SetDataHora(QDateTime(QDate(2001, 12, 14), QTime(8, 41, 37, 512)));
        marcado.Salvar();

        const TPacoteDados lista = THistorico::Pesquisar(30, 777);
        QCOMPARE(lista.quantidadeLinhas(), 2);
        // newest first: the one written now, then the marked one
        QCOMPARE(lista.linha(0).texto(u"Observacao"), QString(255, u'x'));
        QVERIFY(lista.linha(0).dataHora(u"DataHora") >= antes);
        QCOMPARE(lista.linha(0).texto(u"nmUsuario"), QStringLiteral("Maria Conferente"));
        QCOMPARE(lista.linha(1).texto(u"Observacao"), QStringLiteral("segunda"));
        QCOMPARE(lista.linha(1).dataHora(u"DataHora"), QDateTime(QDate(2001, 12, 14), QTime(8, 41)));
        // The first column of the result set must be DataHora.
        QCOMPARE(lista.campos().constFirst().nome, QStringLiteral("DataHora"));
        // Record 778 finds nothing, so the search filters on the record as well as on the
        // function.
        QCOMPARE(THistorico::Pesquisar(30, 778).quantidadeLinhas(), 0);
    }

    // A known name returns its stored value. An unknown name throws Erro with the quoted name and
    // also writes an ERROR line tagged [TParametro], ending in CRLF, which contem finds in the log
    // stretch opened by the TTrechoDoLog created before the call.
    void parametros()
    {
        QCOMPARE(TParametro::PegarParametro(QStringLiteral("IdentCD")), QStringLiteral("CD Cajamar"));
        const TTrechoDoLog log;
        try {
            TParametro::PegarParametro(QStringLiteral("naoExiste"));
            QFAIL("deveria falhar");
        } catch (const Erro &erro) {
            QCOMPARE(erro.mensagem(), QStringLiteral("Parâmetro \"naoExiste\" não encontrado!"));
        }
        QVERIFY(log.contem(QStringLiteral("[ERROR] [TParametro] Parâmetro \"naoExiste\" não encontrado!\r\n")));
    }

    // Renaming tbHistorico away makes the history write inside SalvarComHistorico fail after the
    // callback has already inserted a motivo row. The test then expects ErroBanco, no row left in
    // tbCaixaMotivoRetirada and no open transaction, so the callback's insert and the history
    // write must be undone together.
    void historicoQueFalhaDesfazOSalvamento()
    {
        principal().ExecuteSql(QStringLiteral("delete from tbCaixaMotivoRetirada"));
        THistorico h = historico();
        h.SetCodigoUsuario(0);
        principal().ExecuteSql(QStringLiteral("alter table tbHistorico rename to tbHistoricoFora"));
        try {
            Persistencia::SalvarComHistorico(principal().cntPrincipal(), h, QStringLiteral("Cadastro"), [] {
                principal().ExecuteSql(QStringLiteral("insert into tbCaixaMotivoRetirada values (1, 'Quebrada')"));
                return qint64(1);
            });
            QFAIL("deveria falhar");
        } catch (const ErroBanco &) {
        }
        // The table is renamed back before the assertions, so a failing check below cannot leave
        // later tests without tbHistorico.
        principal().ExecuteSql(QStringLiteral("alter table tbHistoricoFora rename to tbHistorico"));
        QCOMPARE(contar(QStringLiteral("tbCaixaMotivoRetirada")), 0);
        QVERIFY(!principal().cntPrincipal().emTransacao());
    }

    // The delete callback fails on a table that does not exist. ExcluirComHistorico is expected to
    // throw Erro carrying exactly the refusal message the caller passed, not the database's own
    // error text.
    void exclusaoRecusadaViraMensagemDaFamilia()
    {
        THistorico h = historico();
        try {
            Persistencia::ExcluirComHistorico(
                principal().cntPrincipal(), h, 5, QStringLiteral("Exclusão"),
                QStringLiteral("Operação inválida!\rExistem vínculos que impedem a "
                               "exclusão desta Rota."),
                [] { principal().ExecuteSql(QStringLiteral("delete from tbNaoExiste")); });
            QFAIL("deveria falhar");
        } catch (const Erro &erro) {
            QCOMPARE(erro.mensagem(),
                     QStringLiteral("Operação inválida!\rExistem vínculos que impedem a exclusão desta Rota."));
        }
    }

    // InserirComProximoCodigo receives the dialect, table, key column and the other column with
    // its placeholder, and returns a callable. Calling it yields the TComando, and pNome is bound
    // afterwards. Callers run it with consultar and read the new code from row 0, column 0.
    static TComando insercaoDeMotivo(const QString &nome)
    {
        return Persistencia::InserirComProximoCodigo(principal().dialeto(), QStringLiteral("tbCaixaMotivoRetirada"),
                                                     QStringLiteral("cdCaixaMotivoRetirada"),
                                                     {QStringLiteral("nmCaixaMotivoRetirada")},
                                                     {QStringLiteral(":pNome")})()
            .definir(u"pNome", nome);
    }

    // Starting from an empty table, three inserts, each in its own confirmed transaction, receive
    // codes 1, 2 and 3, so the allocated code is the current highest plus one. The final call,
    // made outside any transaction, must fail with a message that mentions a transaction.
    void codigoMaisUm()
    {
        principal().ExecuteSql(QStringLiteral("delete from tbCaixaMotivoRetirada"));
        for (int esperado : {1, 2, 3}) {
            TTransacao transacao(principal().cntPrincipal());
            const TPacoteDados novo = principal().cntPrincipal().consultar(insercaoDeMotivo(QStringLiteral("Motivo")));
            transacao.confirmar();
            QCOMPARE(novo.valor(0, 0).toInt(), esperado);
        }
        // the allocation lock lives as long as a transaction: none, no insert
        QVERIFY(mensagemDe([] {
                    principal().cntPrincipal().consultar(insercaoDeMotivo(QStringLiteral("X")));
                }).contains(QStringLiteral("transação")));
    }

    // Two of our workstations allocate a "highest + 1" code at the same
    // moment: the second waits for the first one's allocation and takes the
    // next code. Both succeed, on every engine.
    void duasEstacoesNoMesmoCodigo()
    {
        principal().ExecuteSql(QStringLiteral("delete from tbCaixaMotivoRetirada"));
        // Both extra connections reuse the session's link and folder, so they reach the same
        // database, but each one has its own transaction.
        const TDataLink link = m_sessao->banco().link();
        const QString pasta = m_sessao->banco().pasta();

        TConexao primeira(QStringLiteral("estacao1"), link, pasta);
        primeira.abrir();
        // The first connection's transaction stays open after its insert, holding code 1 until
        // confirmarTransacao below.
        primeira.iniciarTransacao();
        QCOMPARE(primeira.consultar(insercaoDeMotivo(QStringLiteral("A"))).valor(0, 0).toInt(), 1);

        // Written by the worker thread and read only after wait returns, which orders the writes
        // before the reads.
        QString falhaDaSegunda;
        int codigoDaSegunda = 0;
        // The second workstation opens its own connection inside the thread. Its insert should
        // block until the first one commits, then see code 1 taken and get 2. Any ErroBanco is
        // kept as text instead of escaping the thread.
        std::unique_ptr<QThread> segunda(QThread::create([&] {
            TConexao conexao(QStringLiteral("estacao2"), link, pasta);
            conexao.abrir();
            try {
                TTransacao transacao(conexao);
                codigoDaSegunda = conexao.consultar(insercaoDeMotivo(QStringLiteral("B"))).valor(0, 0).toInt();
                transacao.confirmar();
            } catch (const ErroBanco &erro) {
                falhaDaSegunda = erro.mensagem();
            }
        }));
        segunda->start();
        QThread::msleep(300); // the second one is now waiting for the first one's allocation
        primeira.confirmarTransacao();
        // wait returns false if the thread is still running after 20 seconds, meaning the second
        // insert never got past the first one's allocation.
        QVERIFY(segunda->wait(20000));

        // An empty failure text together with code 2 shows that the second connection waited and
        // then continued, instead of failing or reusing code 1.
        QCOMPARE(falhaDaSegunda, QString());
        QCOMPARE(codigoDaSegunda, 2);
        QCOMPARE(contar(QStringLiteral("tbCaixaMotivoRetirada")), 2);
    }

    // Another module of the shared database inserts the same code at the
    // same moment, without our allocation lock: our insert fails with the
    // clear duplicate message and writes nothing (SQLite serialises every
    // writer, so there the two never meet).
    void outroModuloNoMesmoCodigo()
    {
        if (m_sessao->banco().motor() == TDataLink::Motor::Sqlite)
            QSKIP("SQLite serialises every writer");
        principal().ExecuteSql(QStringLiteral("delete from tbCaixaMotivoRetirada"));
        const TDataLink link = m_sessao->banco().link();
        const QString pasta = m_sessao->banco().pasta();

        // This connection inserts code 1 directly, without InserirComProximoCodigo, and keeps its
        // transaction open, so the row is uncommitted when ours runs.
        TConexao outroModulo(QStringLiteral("outroModulo"), link, pasta);
        outroModulo.abrir();
        outroModulo.iniciarTransacao();
        outroModulo.executar(
            TComando(QStringLiteral("insert into tbCaixaMotivoRetirada "
                                    "(cdCaixaMotivoRetirada, nmCaixaMotivoRetirada) values (1, 'Outro')")));

        QString falha;
        // Our insert runs on a worker thread because it is expected to block on the other module's
        // uncommitted row; mensagemDe turns whatever it throws into the text checked below.
        std::unique_ptr<QThread> nossa(QThread::create([&] {
            TConexao conexao(QStringLiteral("estacao1"), link, pasta);
            conexao.abrir();
            falha = mensagemDe([&] {
                TTransacao transacao(conexao);
                conexao.consultar(insercaoDeMotivo(QStringLiteral("Nosso")));
                transacao.confirmar();
            });
        }));
        nossa->start();
        QThread::msleep(300); // ours now waits for the other module's row
        outroModulo.confirmarTransacao();
        QVERIFY(nossa->wait(20000));

        // After the other module commits, our insert must fail with the duplicate message;
        // qPrintable(falha) shows the actual text if it does not match. Only the other module's
        // row remains, so our transaction wrote nothing.
        QVERIFY2(falha.startsWith(QStringLiteral("Operação não concluída!\rJá existe um registro")), qPrintable(falha));
        QCOMPARE(contar(QStringLiteral("tbCaixaMotivoRetirada")), 1);
    }

    // A workstation that waits too long for rows another one is changing
    // gives up with the conflict message, whatever the engine's own error.
    // The waits are shortened here; the sessions' real limits are minutes.
    void esperaPorLinhaBloqueadaViraConflito()
    {
        // Row 9901 belongs to this test alone and is deleted again at the end.
        principal().ExecuteSql(QStringLiteral("insert into tbParametro (cdParametro, nmParametro, vlParametro) "
                                              "values (9901, 'tstBloqueio', '1')"));
        const TDataLink link = m_sessao->banco().link();
        const QString pasta = m_sessao->banco().pasta();
        TConexao primeira(QStringLiteral("estacao1"), link, pasta);
        primeira.abrir();
        TConexao segunda(QStringLiteral("estacao2"), link, pasta);
        segunda.abrir();
        // Only the second connection gets a 200 ms wait limit, using each engine's own setting. On
        // SQLite this is busy_timeout; otherwise lock_timeout is set through set_config, whose
        // false argument keeps the setting for the session rather than only the current
        // transaction.
        if (m_sessao->banco().motor() == TDataLink::Motor::Sqlite)
            segunda.consultar(TComando(QStringLiteral("PRAGMA busy_timeout = 200")));
        else
            segunda.consultar(TComando(QStringLiteral("select set_config('lock_timeout', '200', false)")));

        // Runs one update in its own TTransacao. If executar throws, confirmar is skipped, and the
        // emTransacao check below expects no transaction to be left open.
        const auto alterar = [](TConexao &conexao, const QString &valor) {
            TTransacao transacao(conexao);
            conexao.executar(
                TComando(QStringLiteral("update tbParametro set vlParametro = :pValor where cdParametro = 9901"))
                    .definir(u"pValor", valor));
            transacao.confirmar();
        };
        // The first connection updates the row and keeps its transaction open, so the second
        // connection's update must wait on the row and hit its 200 ms limit.
        primeira.iniciarTransacao();
        primeira.executar(
            TComando(QStringLiteral("update tbParametro set vlParametro = '2' where cdParametro = 9901")));
        QString mensagem;
        try {
            alterar(segunda, QStringLiteral("3"));
        } catch (const ErroBanco &erro) {
            mensagem = erro.mensagem();
            // The engine's timeout error must be classified as Conflito. If nothing is thrown,
            // mensagem stays empty and the comparison below fails.
            QCOMPARE(erro.tipo(), ErroBanco::Tipo::Conflito);
        }
        // Undoing the first transaction releases the row, so the retry below can succeed.
        primeira.desfazerTransacao();
        QCOMPARE(mensagem,
                 QStringLiteral("Operação não concluída!\rOutra estação estava alterando os mesmos registros. "
                                "Nada foi gravado; tente novamente."));
        QVERIFY(!segunda.emTransacao());
        // once the first one is done, the second one goes through
        alterar(segunda, QStringLiteral("3"));
        QCOMPARE(principal()
                     .ExecuteScalar(QStringLiteral("select vlParametro from tbParametro where cdParametro = 9901"), {})
                     .toString(),
                 QStringLiteral("3"));
        principal().ExecuteSql(QStringLiteral("delete from tbParametro where cdParametro = 9901"));
    }
};

// Runs the test class without a GUI application object; the moc include supplies the meta-object
// code for the Q_OBJECT class defined in this .cpp.
QTEST_GUILESS_MAIN(TstDbEntidade)
#include "tst_db_entidade.moc"
