#include "TesteApoio.h"
#include "uConexao.h"
#include "uDmEstacao.h"
#include "uDmEstoqueZurazEdidivu.h"
#include "uDmPrincipal.h"
#include "uDmSaidaVolume.h"
#include "uErro.h"
#include "uModulosDados.h"
#include "uTConferencia.h"
#include "uTEstacao.h"
#include "uTHistorico.h"
#include "uTSaidaVolume.h"

#include <QSemaphore>
#include <QSqlRecord>
#include <QTest>
#include <QThread>

namespace {

const QString MensagemConflito = QStringLiteral(
    "Operação não concluída!\rOutra estação estava alterando os mesmos registros. Nada foi gravado; tente novamente.");
const QString MensagemEtapaFalhou =
    QStringLiteral("Operação não concluída!\rUma etapa da operação falhou; nada foi gravado.");
const QString FalhaDeLeitura = QStringLiteral("falha simulada durante a leitura");
const QString MensagemConexaoPerdida = QStringLiteral(
    "Conexão com o banco de dados perdida!\rO servidor não respondeu ou encerrou a conexão; a operação em andamento "
    "não foi gravada. Verifique a rede e o servidor e repita a operação: o programa conecta de novo assim que o "
    "servidor responder.");

// Hands over the first rows of the real reader, then reports a failure, as a
// driver does when the server sends an error after the columns (a lock
// time-out or a deadlock met while the rows are produced).
class TLeitorQueFalha final : public TLeitorLinhas
{
public:
    TLeitorQueFalha(std::unique_ptr<TLeitorLinhas> real, int linhasAntes)
        : m_real(std::move(real)), m_restantes(linhasAntes)
    {}
    QSqlRecord registro() const override { return m_real->registro(); }
    bool proxima() override
    {
        if (m_restantes == 0) {
            m_falhou = true;
            return false;
        }
        --m_restantes;
        return m_real->proxima();
    }
    QVariant valor(int coluna) const override { return m_real->valor(coluna); }
    bool falhou() const override { return m_falhou || m_real->falhou(); }
    TDiagnostico diagnostico() const override
    {
        TDiagnostico diagnostico;
        diagnostico.registros.append({QStringLiteral("HY000"), QStringLiteral("50000"), FalhaDeLeitura});
        return diagnostico;
    }

private:
    std::unique_ptr<TLeitorLinhas> m_real;
    int m_restantes;
    bool m_falhou = false;
};

// Makes the reading of one statement fail after some rows, while it lives.
class FalhaNaLeitura
{
public:
    FalhaNaLeitura(TConexao &conexao, QString texto, int linhasAntes = 0) : m_conexao(conexao)
    {
        m_conexao.interceptarLeitura(
            [texto = std::move(texto), linhasAntes](std::unique_ptr<TLeitorLinhas> leitor,
                                                    const TComando &comando) -> std::unique_ptr<TLeitorLinhas> {
                if (comando.texto() != texto)
                    return leitor;
                return std::make_unique<TLeitorQueFalha>(std::move(leitor), linhasAntes);
            });
    }
    ~FalhaNaLeitura() { m_conexao.interceptarLeitura({}); }
    FalhaNaLeitura(const FalhaNaLeitura &) = delete;
    FalhaNaLeitura &operator=(const FalhaNaLeitura &) = delete;

private:
    TConexao &m_conexao;
};

} // namespace

// The unit of work on a real database: failures met while rows are read, a
// transaction the server ended by itself, a failed step, and the allocation
// of new codes by several workstations at once.
class TstDbConexao : public QObject
{
    Q_OBJECT

    static TdmPrincipal &principal() { return dm<TdmPrincipal>(); }
    static TConexao &conexao() { return principal().cntPrincipal(); }
    static int escalar(const QString &texto, const QVariantList &valores = {})
    {
        return principal().ExecuteScalar(texto, -1, valores).toInt();
    }
    static int parametrosDeTeste()
    {
        return escalar(QStringLiteral("select count(*) from tbParametro where nmParametro like 'teste%'"));
    }
    static TComando inserirParametro(int codigo)
    {
        return TComando(QStringLiteral("insert into tbParametro (cdParametro, nmParametro, vlParametro) "
                                       "values (:pCodigo, :pNome, '1')"))
            .definir(u"pCodigo", 90000 + codigo)
            .definir(u"pNome", QStringLiteral("teste%1").arg(codigo));
    }
    static THistorico historico() { return historicoDeTeste({.usuario = 2, .funcao = 57}); }

private slots:
    void initTestCase() { m_sessao = std::make_unique<TSessaoBanco>(TBancoTeste::Conteudo::Demo); }
    void cleanupTestCase() { m_sessao.reset(); }
    void init() { principal().ExecuteSql(QStringLiteral("delete from tbParametro where nmParametro like 'teste%'")); }

    // A failure reported after some rows is the statement's failure: it
    // raises, and the whole unit of work is undone.
    void falhaDuranteALeitura_data()
    {
        QTest::addColumn<int>("linhasAntes");
        QTest::newRow("antes da primeira linha") << 0;
        QTest::newRow("depois da primeira linha") << 1;
    }
    void falhaDuranteALeitura()
    {
        QFETCH(int, linhasAntes);
        const QString leitura = QStringLiteral("select cdParametro from tbParametro order by cdParametro");
        FalhaNaLeitura falha(conexao(), leitura, linhasAntes);
        const QString mensagem = mensagemDe([&] {
            TTransacao transacao(conexao());
            conexao().executar(inserirParametro(1));
            conexao().consultar(TComando(leitura));
            conexao().executar(inserirParametro(2));
            transacao.confirmar();
        });
        QCOMPARE(mensagem, FalhaDeLeitura);
        QCOMPARE(parametrosDeTeste(), 0);
        QVERIFY(!conexao().emTransacao());
    }

    // The conference goes no further when the read of its stock rows (taken
    // under update locks) fails part-way: nothing is conferred.
    void conferenciaSemOBloqueioDoEstoqueNaoSegue()
    {
        const QString bloqueio = TdmEstoqueZurazEdidivu::TextoBloquearEstoqueProduto(conexao().dialeto());
        auto volume = TSaidaVolume::PegarVolume(QStringLiteral("1"));
        THistorico h = historico();
        {
            FalhaNaLeitura falha(conexao(), bloqueio);
            QVERIFY(mensagemDe([&] {
                        TConferenciaVolume(*volume).ConferirItemZurazEdidivu(1001, 6, h);
                    }).endsWith(FalhaDeLeitura));
        }
        QCOMPARE(escalar(QStringLiteral("select count(*) from tbSaidaVolumeConferencia where cdVolume = 1")), 0);
        QCOMPARE(statusVolume(1), 1);
        QVERIFY(!conexao().emTransacao());
    }

    // Finishing a round whose volume status cannot be read stops the round,
    // instead of taking the volume for one no longer open.
    void rodadaSemOStatusDoVolumeNaoSegue()
    {
        TEstacao estacao(1, QStringLiteral("01"), QString());
        TPacoteDados rodada(
            {{QStringLiteral("cdSaida"), TipoCampo::Inteiro64}, {QStringLiteral("cdVolume"), TipoCampo::Inteiro64}});
        rodada.adicionarLinha({5002, 2});
        const int ultimasAntes = escalar(QStringLiteral("select count(*) from tbEstacaoUltimaSeparacao"));
        THistorico h = historico();
        {
            FalhaNaLeitura falha(conexao(), dm<TdmEstacao>().qryStatusVolumeParaAlterar().texto());
            QVERIFY(mensagemDe([&] { estacao.FinalizarSeparacao(rodada, h, false); }).endsWith(FalhaDeLeitura));
        }
        QCOMPARE(escalar(QStringLiteral("select count(*) from tbEstacaoUltimaSeparacao")), ultimasAntes);
        QCOMPARE(statusVolume(2), 1);
    }

    // The server ended the transaction by itself (SQL Server rolls back a
    // deadlock victim at once): the commit refuses with the conflict message
    // and nothing of the unit of work stays.
    void transacaoEncerradaPeloServidor()
    {
        const QString mensagem = mensagemDe([&] {
            TTransacao transacao(conexao());
            conexao().executar(inserirParametro(1));
            conexao().executar(TComando(QStringLiteral("ROLLBACK")));
            transacao.confirmar();
        });
        QCOMPARE(mensagem, MensagemConflito);
        QCOMPARE(parametrosDeTeste(), 0);
        QVERIFY(!conexao().emTransacao());
        // the session goes on as before
        TTransacao transacao(conexao());
        conexao().executar(inserirParametro(3));
        transacao.confirmar();
        QCOMPARE(parametrosDeTeste(), 1);
    }

    // After a failed step nothing more runs in the transaction, even when the
    // caller goes on: the engines disagree on what such a step would do.
    void etapaQueFalhaEncerraAUnidade()
    {
        TTransacao transacao(conexao());
        conexao().executar(inserirParametro(1));
        QVERIFY(!mensagemDe([&] { conexao().executar(inserirParametro(1)); }).isEmpty());
        QCOMPARE(mensagemDe([&] { conexao().executar(inserirParametro(2)); }), MensagemEtapaFalhou);
        QCOMPARE(mensagemDe([&] { transacao.confirmar(); }), MensagemEtapaFalhou);
        QVERIFY(!conexao().emTransacao());
        QCOMPARE(parametrosDeTeste(), 0);
    }

    // A zero character in a text (a scanner's stray byte) is refused before
    // the statement runs, with the program's own text on every engine; the
    // session and its transaction go on.
    void caractereNuloRecusado()
    {
        TTransacao transacao(conexao());
        conexao().executar(inserirParametro(1));
        const QString mensagem = mensagemDe([&] {
            conexao().executar(
                inserirParametro(2).definir(u"pNome", QStringLiteral("a") + QChar(0) + QStringLiteral("' or 1=1")));
        });
        QVERIFY2(mensagem.startsWith(QStringLiteral("Texto inválido!\rO texto informado contém um caractere nulo")),
                 qPrintable(mensagem));
        conexao().executar(inserirParametro(3));
        transacao.confirmar();
        QCOMPARE(parametrosDeTeste(), 2);
    }

    // A statement that failed inside a transaction gives its server-side
    // prepared statement back once the transaction is over.
    void preparadaQueFalhaEhLiberada()
    {
        if (m_sessao->banco().motor() != TDataLink::Motor::PostgreSql)
            QSKIP("prepared statements live on the server only on PostgreSQL");
        const auto preparadas = [] { return escalar(QStringLiteral("select count(*) from pg_prepared_statements")); };
        const int antes = preparadas();
        for (int i = 0; i < 3; ++i) {
            QVERIFY(!mensagemDe([&] {
                         TTransacao transacao(conexao());
                         conexao().executar(inserirParametro(1));
                         conexao().executar(inserirParametro(1));
                         transacao.confirmar();
                     }).isEmpty());
        }
        QVERIFY2(preparadas() <= antes + 1, qPrintable(QString::number(preparadas() - antes)));
    }

    // The workstation's sessions on PostgreSQL never compile a statement to
    // machine code, whatever the server's default.
    void sessaoSemCompilacaoJit()
    {
        if (m_sessao->banco().motor() != TDataLink::Motor::PostgreSql)
            QSKIP("a PostgreSQL setting");
        for (TConexao *sessao : {&principal().cntPrincipal(), &principal().FDConnection1()}) {
            const TPacoteDados jit = sessao->consultar(TComando(QStringLiteral("select current_setting('jit') as jit"),
                                                                {TCampo{QStringLiteral("jit"), TipoCampo::Texto}}));
            QCOMPARE(jit.linha(0).texto(u"jit"), QStringLiteral("off"));
        }
    }

    // A row lock is held until its transaction ends: the same transaction
    // does not send it again, and the next transaction, whether the last one
    // was committed or rolled back, locks the row anew.
    void bloqueioDeLinhaUmaVezPorTransacao_data()
    {
        QTest::addColumn<bool>("confirmada");
        QTest::newRow("depois de confirmada") << true;
        QTest::newRow("depois de desfeita") << false;
    }
    void bloqueioDeLinhaUmaVezPorTransacao()
    {
        QFETCH(bool, confirmada);
        TConexao &c = conexao();
        const auto bloqueios = [&](int vezes) {
            const quint64 antes = c.comandosEnviados();
            for (int i = 0; i < vezes; ++i)
                c.bloquearLinha(TComando(QStringLiteral("select cdParametro from tbParametro where cdParametro = 1")),
                                QStringLiteral("tbParametro:1"));
            return c.comandosEnviados() - antes;
        };
        QCOMPARE(bloqueios(2), 2u); // outside a transaction nothing is held
        c.iniciarTransacao();
        QCOMPARE(bloqueios(3), 1u);
        if (confirmada)
            c.confirmarTransacao();
        else
            c.desfazerTransacao();
        c.iniciarTransacao();
        QCOMPARE(bloqueios(2), 1u);
        c.desfazerTransacao();
    }

    // Allocation of a "highest + 1" code needs the transaction that holds
    // the allocation lock until the row is committed.
    void alocacaoForaDeTransacaoRecusada()
    {
        QVERIFY(mensagemDe([&] {
                    conexao().bloquearAlocacao(QStringLiteral("tbSaidaVolume"));
                }).contains(QStringLiteral("transação")));
    }

    // Two workstations create a volume at the same moment: the second waits
    // for the first one's allocation, then takes the next code. Both succeed.
    void duasEstacoesCriamVolumesAoMesmoTempo()
    {
        const TDataLink link = m_sessao->banco().link();
        const QString pasta = m_sessao->banco().pasta();
        const TComando criar =
            dm<TdmSaidaVolume>().qryCriarVolume().definir(u"pCdSaida", 5001).definir(u"pCdCaixaTipo", 1);

        conexao().iniciarTransacao();
        const qint64 primeiro = conexao().consultar(criar).linha(0).inteiro64(u"cdVolume");

        qint64 segundo = 0;
        QString falhaDaSegunda;
        QSemaphore comecou;
        std::unique_ptr<QThread> outra(QThread::create([&] {
            try {
                TConexao estacao2(QStringLiteral("estacao2"), link, pasta);
                estacao2.abrir();
                comecou.release();
                TTransacao transacao(estacao2);
                segundo = estacao2.consultar(criar).linha(0).inteiro64(u"cdVolume");
                transacao.confirmar();
            } catch (const Erro &erro) {
                falhaDaSegunda = erro.mensagem();
                comecou.release();
            }
        }));
        outra->start();
        comecou.acquire();
        QThread::msleep(300); // the second one now waits for the allocation
        conexao().confirmarTransacao();
        QVERIFY(outra->wait(40000));

        QCOMPARE(falhaDaSegunda, QString());
        QCOMPARE(segundo, primeiro + 1);
        QCOMPARE(escalar(QStringLiteral("select count(distinct nrVolume) from tbSaidaVolume where cdSaida = 5001")),
                 escalar(QStringLiteral("select count(*) from tbSaidaVolume where cdSaida = 5001")));
    }

    // The server ends the station's session in the middle of a unit of work
    // (as a restart does): every step of it says so in Portuguese and nothing
    // of it stays; the next action opens the session anew. The shared test
    // server is never stopped: the session is ended from a second one.
    void conexaoPerdidaERecuperada()
    {
        if (m_sessao->banco().motor() != TDataLink::Motor::PostgreSql)
            QSKIP("an embedded SQLite file has no session to lose");
        TConexao administrador(QStringLiteral("administrador"), m_sessao->banco().link(), m_sessao->banco().pasta());
        administrador.abrir();
        const int processo = escalar(QStringLiteral("select pg_backend_pid()"));
        {
            TTransacao transacao(conexao());
            conexao().executar(inserirParametro(1));
            administrador.consultar(TComando(QStringLiteral("select pg_terminate_backend(:pProcesso, 10000)"))
                                        .definir(u"pProcesso", processo));
            QCOMPARE(mensagemDe([&] { conexao().executar(inserirParametro(2)); }), MensagemConexaoPerdida);
            QVERIFY(conexao().perdida());
            QCOMPARE(mensagemDe([&] { conexao().executar(inserirParametro(3)); }), MensagemConexaoPerdida);
            QCOMPARE(mensagemDe([&] { transacao.confirmar(); }), MensagemConexaoPerdida);
        }
        QVERIFY(!conexao().emTransacao());
        // the server answers: the next action runs on a new session
        QCOMPARE(parametrosDeTeste(), 0);
        QVERIFY(!conexao().perdida());
        QVERIFY(escalar(QStringLiteral("select pg_backend_pid()")) != processo);
        TTransacao transacao(conexao());
        conexao().executar(inserirParametro(4));
        transacao.confirmar();
        QCOMPARE(parametrosDeTeste(), 1);
    }

private:
    std::unique_ptr<TSessaoBanco> m_sessao;
};

QTEST_MAIN(TstDbConexao)
#include "tst_db_conexao.moc"
