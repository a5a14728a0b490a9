/*
 * Drives the load (carga) module against the demo database, from saving a load through conference,
 * loading, departure and delivery, and checks the refusals, cancellations, searches, follow-up
 * reports and productivity report around it. Each test gets a fresh TSessaoBanco in init, with the
 * fixture inserted on top, and cleanup resets the TTentativaExpedicao hooks before the session
 * goes. Tests change the database directly with SQL, call the TCarga, TSaidaVolume and
 * TTentativaExpedicao operations, then read the tables back through small helpers. levarAte runs
 * the real operations in their required order to place a load at a given status, so later steps
 * build on earlier ones.
 */
#include "TesteApoio.h"
#include "uColunas.h"
#include "uConexao.h"
#include "uDmCarga.h"
#include "uDmPrincipal.h"
#include "uErro.h"
#include "uModulosDados.h"
#include "uTCarga.h"
#include "uTHistorico.h"
#include "uTSaidaVolume.h"
#include "uTentativaExpedicao.h"

#include <QSemaphore>
#include <QTest>
#include <QThread>

// The life cycle of a load on the demo data with a fixture of its own: route
// 2 ("Rota Sul", driver 2, truck 2 of 42 m3 at 85 % and 6 t) with
//   order 5015 (client 104): volume 15 in the expedition, a returnable box
//            of type 2 (36000 cm3, 300 g) with one package of 12 units of
//            1006 (1030 g), lot 7 (12 units in the expedition stock);
//   order 5901 (client 103): volume 901 in the expedition, a closed package
//            of 6 units of 1001 (6 x 4800 cm3, 6 x 5000 g), lot 2 (6 units
//            in the expedition stock), and volume 902 cancelled (3 units of
//            lot 2 that never count).
// The demo's loads are 1 to 4, so the new one is 5.
class TstDbCarga : public QObject
{
    Q_OBJECT

    std::unique_ptr<TSessaoBanco> m_sessao;

    // Every direct statement and every read in the tests goes through this one data module and its
    // main connection.
    static TdmPrincipal &principal() { return dm<TdmPrincipal>(); }
    // Values bind in order to the statement's placeholders, so the named parameters (:v, :s, …)
    // are matched by position, not by name.
    static void executar(const QString &sql, const QVariantList &valores = {}) { principal().ExecuteSql(sql, valores); }
    // A fresh history for every operation, always as user 2 at the same station;
    // excluirCarregada's check on cdUsuario = 2 relies on this user.
    static THistorico historico() { return historicoDeTeste({.usuario = 2, .estacao = QStringLiteral("DOCA-02")}); }

    // The rows are inserted in dependency order: the order first, then its volumes, their product
    // lines and lot lines, and finally the expedition stock and its reservation.
    static void criarFixture()
    {
        // The order has no load (cdCarga null), so criarCarga can attach it; status 4 matches the
        // demo order 5904 that candidatas also treats as eligible.
        executar(QStringLiteral("insert into tbSaida (cdSaida, dtSaida, nrDocumento, cdCliente, cdSaidaTipo, "
                                "cdSaidaStatus, cdCarga, DataHoraProcessamento) values (5901, "
                                "'2026-02-26 07:40:00.000', 'PED-5901', 103, 2, 4, null, '2026-02-26 07:45:00.000')"));
        executar(QStringLiteral("insert into tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, "
                                "cdVolumeStatus, cdCaixa) values (901, 5901, 1, 0, 7, null)"));
        // Volume 902 starts with status 11, the cancelled status (see the "11" row of
        // volumeRecusadoNaExpedicao_data), so every count and listing below must skip it.
        executar(QStringLiteral("insert into tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, "
                                "cdVolumeStatus, cdCaixa) values (902, 5901, 2, 2, 11, null)"));
        executar(QStringLiteral("insert into tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, "
                                "qtEmbalagem, QtCorte) values (901, 1001, 6, 6, 6, 0)"));
        executar(QStringLiteral("insert into tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, "
                                "qtEmbalagem, QtCorte) values (902, 1001, 6, 3, 6, 0)"));
        // Only 3 of volume 902's 6 units were served, but because the volume is cancelled those 3
        // never reach the expedition stock.
        executar(QStringLiteral("insert into tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, "
                                "qtSolicitada, qtAtendida) values (901, 2, 2, null, 6, 6)"));
        executar(QStringLiteral("insert into tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, "
                                "qtSolicitada, qtAtendida) values (902, 2, 2, null, 6, 3)"));
        executar(QStringLiteral("insert into tbEstoqueExpedicao (cdLote, qtLote) values (2, 6)"));
        // The reservation on stock type 5 for register 901 has the same shape RegistrarEmExpedicao
        // leaves behind in volumeNaExpedicao, so RegistrarSaida has something to release for 901.
        executar(QStringLiteral("insert into tbEstoqueReserva (cdUsuario, cdEstoqueTipo, cdEndereco, cdLote, "
                                "cdReservaMotivo, cdRegistro, qtReservada) values (null, 5, null, 2, 1, 901, 6)"));
    }

    // A list packet: the code column and Ativo, one row per code with its flag.
    static TPacoteDados lista(const TCampo &campo, const QList<std::pair<qint64, int>> &linhas)
    {
        // The packet's first column is the field passed in, so the same helper builds the type,
        // sector, client and order choices that Salvar takes.
        TPacoteDados pacote({campo, Coluna::Ativo});
        for (const auto &[codigo, ativo] : linhas)
            pacote.adicionarLinha({codigo, ativo});
        return pacote;
    }

    // Load 5 with both orders (and an order left out).
    static std::unique_ptr<TCarga> criarCarga()
    {
        // The start and end dates are both the fixture's day at midnight; the demo's orders, and
        // 5901, fall on that day.
        auto carga = std::make_unique<TCarga>();
        carga->SetDataInicial(QDateTime(QDate(2026, 2, 26), QTime()));
        carga->SetDataFinal(QDateTime(QDate(2026, 2, 26), QTime()));
        THistorico h = historico();
        // Route, driver and truck are all 2. Only the rows with Ativo 1 should be used: type 2
        // (not 1), sector 1, clients 103 and 104, and orders 5015 and 5901 (not 5001).
        // cicloDeVidaCompleto confirms exactly two orders end up attached.
        carga->Salvar(2, 2, 2, lista(Coluna::cdSaidaTipo, {{2, 1}, {1, 0}}), lista(Coluna::cdEnderecoSetor, {{1, 1}}),
                      lista(Coluna::cdCliente, {{103, 1}, {104, 1}}),
                      lista(Coluna::cdSaida, {{5015, 1}, {5901, 1}, {5001, 0}}), h);
        return carga;
    }

    // Reads the table rather than the TCarga object, so it shows what the operations wrote even
    // when the object in memory is stale.
    static int statusCarga(int carga)
    {
        return int(numero(QStringLiteral("select cdCargaStatus from tbCarga where cdCarga = :c"), {carga}));
    }
    // Counts the scan rows of a load; registering the end of conference or of loading empties
    // them, so this is 0 after statuses 3 and 5.
    static qint64 linhasConferencia(int carga)
    {
        return numero(QStringLiteral("select count(*) from tbCargaConferencia where cdCarga = :c"), {carga});
    }
    static QString statusVolumes()
    {
        // Statuses of volumes 15, 901 and 902 in that order; right after the fixture it reads "7 7
        // 11".
        return QStringLiteral("%1 %2 %3").arg(statusVolume(15)).arg(statusVolume(901)).arg(statusVolume(902));
    }

    // Up to a status through the operations themselves.
    static void levarAte(TCarga &carga, int status)
    {
        THistorico h = historico();
        // Both non-cancelled volumes must be scanned: ValidarConferencia refuses a load with one
        // still unscanned, as cicloDeVidaCompleto shows.
        if (status >= 2) {
            carga.ConferirVolume(15, h);
            carga.ConferirVolume(901, h);
        }
        if (status >= 3)
            carga.RegistrarConferencia(3, h);
        if (status >= 4) {
            carga.CarregarVolume(15, h);
            carga.CarregarVolume(901, h);
        }
        if (status >= 5)
            carga.RegistrarConferencia(5, h);
        if (status >= 6)
            carga.RegistrarSaida(h);
        // Delivery takes the client list exactly as ListarClientesRegistroEntrega returns it,
        // without setting each client's delivery moment the way cicloDeVidaCompleto does.
        if (status >= 7)
            carga.RegistrarEntrega(carga.ListarClientesRegistroEntrega(), h);
        // Guards every caller: if an operation silently failed to move the load, the test stops
        // here instead of checking a wrong starting point.
        QCOMPARE(statusCarga(carga.Codigo()), status);
    }

    static void inserirVolume(qint64 volume, qint64 saida, int numero, int caixaTipo, int status)
    {
        executar(QStringLiteral("insert into tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, "
                                "cdVolumeStatus, cdCaixa) values (:v, :s, :n, :t, :st, null)"),
                 {volume, saida, numero, caixaTipo, status});
    }
    // qtSolicitada equals qtAtendida and qtEmbalagem is 1, so the units counted by the
    // productivity report are exactly the "atendida" argument; for example, 2000000000 goes in
    // unchanged.
    static void inserirLinha(qint64 volume, qint64 produto, int atendida)
    {
        executar(QStringLiteral("insert into tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, "
                                "qtEmbalagem, QtCorte) values (:v, :p, :s, :a, 1, 0)"),
                 {volume, produto, atendida, atendida});
    }
    // The date is spliced into the text twice, for dtSaida and DataHoraProcessamento. A default
    // (invalid) QVariant for carga binds as null, so the order belongs to no load.
    static void inserirSaida(qint64 saida, int cliente, int tipo, int status, const QString &data, QVariant carga = {})
    {
        executar(QStringLiteral("insert into tbSaida (cdSaida, dtSaida, nrDocumento, cdCliente, cdSaidaTipo, "
                                "cdSaidaStatus, cdCarga, DataHoraProcessamento) values (:s, '%1', 'PED', :c, :t, :st, "
                                ":cg, '%1')")
                     .arg(data),
                 {saida, cliente, tipo, status, carga});
    }
    // expedicao: the moment it left ("" for a load that did not).
    static void inserirCarga(int carga, int status, int rota, const QString &expedicao = {})
    {
        // An empty departure moment writes an unquoted SQL null for dtExpedicao; any other text is
        // wrapped in single quotes. Driver and truck are always 1.
        executar(QStringLiteral("insert into tbCarga (cdCarga, cdCargaStatus, cdRota, cdMotorista, cdCaminhao, "
                                "dtInicial, dtFinal, dtExpedicao) values (:c, :s, :r, 1, 1, "
                                "'2026-02-26 00:00:00.000', '2026-02-26 00:00:00.000', %1)")
                     .arg(expedicao.isEmpty() ? QStringLiteral("null") : u'\'' + expedicao + u'\''),
                 {carga, status, rota});
    }
    // A third volume of order 5901 in the expedition, with two lines: 4
    // units of 1001 (an address of sector 1) and 2 of 1004 (sector 2).
    static void volumeComDuasLinhas()
    {
        // Volume 903 gets status 7, like 901, so it counts wherever in-expedition volumes count;
        // its two lines sit in different sectors.
        inserirVolume(903, 5901, 3, 0, 7);
        inserirLinha(903, 1001, 4);
        inserirLinha(903, 1004, 2);
    }

private slots:
    void init()
    {
        // A new session per test means each test starts from the demo content plus the fixture.
        m_sessao = std::make_unique<TSessaoBanco>(TBancoTeste::Conteudo::Demo);
        criarFixture();
    }
    void cleanup()
    {
        // The hooks are static and shared by all tests. Without this reset,
        // expedicaoRepetidaNoConflito's throwing lambda would fire in later tests, and its
        // captured locals would be dangling references by then.
        TTentativaExpedicao::AntesDaTentativa() = nullptr;
        TTentativaExpedicao::Pausa() = [](int) {};
        // Released last, after the hooks are reset, so nothing still running in the session can
        // reach a hook that captured a finished test's variables.
        m_sessao.reset();
    }
    void initTestCase()
    {
        // Retry pauses become a no-op for every test, so no test really sleeps between attempts.
        TTentativaExpedicao::Pausa() = [](int) {};
    }

    // Demo volume 4 (order 5004, conferred): 12 units of lot 3 served from
    // cross docking (240 there), reserved there.
    void volumeNaExpedicao()
    {
        // Counts integrations for order 5004 beforehand, so the final check needs exactly one new
        // integration however many the demo already holds.
        const int antes = integracoes(5004);
        THistorico h = historico();
        // Registration moves the volume's 12 units of lot 3 from tbEstoqueZurazEdidivu (240 → 228)
        // into the expedition stock (0 → 12).
        TSaidaVolume::PegarVolume(QStringLiteral("4"))->RegistrarEmExpedicao(h);
        QCOMPARE(statusVolume(4), 7);
        QCOMPARE(numero(QStringLiteral("select qtLote from tbEstoqueZurazEdidivu where cdLote = 3")), 228);
        QCOMPARE(numero(QStringLiteral("select qtLote from tbEstoqueExpedicao where cdLote = 3")), 12);
        // The reservation moves to stock type 5 and keeps the full 12; the next check confirms
        // nothing is left reserved on any other type for this volume.
        QCOMPARE(numero(QStringLiteral("select qtReservada from tbEstoqueReserva where cdReservaMotivo = 1 and "
                                       "cdRegistro = 4 and cdEstoqueTipo = 5 and cdLote = 3")),
                 12);
        QCOMPARE(numero(QStringLiteral("select count(*) from tbEstoqueReserva where cdReservaMotivo = 1 and "
                                       "cdRegistro = 4 and cdEstoqueTipo <> 5")),
                 0);
        // The origin text is compared whole, including the run of spaces before the volume number,
        // so a change in its padding fails this test.
        QCOMPARE(numero(QStringLiteral("select qtMovimentada from tbMovimentacao where cdLote = 3 and "
                                       "cdMovimentacaoTipo = 2 and Origem = :o and Destino = 'Expedição'"),
                        {QStringLiteral("Cross Docking Vol:          4")}),
                 12);
        QCOMPARE(integracoes(5004), antes + 1);
    }

    // Every status other than 6 is refused with its own text, grouped by stage; a volume at 6 is
    // the one that goes through (see expedicaoRepetidaNoConflito).
    void volumeRecusadoNaExpedicao_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("mensagem");
        // Each message starts with the same prefix and a CR LF, then the reason.
        const auto texto = [](const char *motivo) {
            return QStringLiteral("Operação inválida!\r\n") + QString::fromUtf8(motivo);
        };
        for (int status : {1, 2, 3})
            QTest::addRow("%d", status) << status << texto("Este Volume ainda não foi Separado.");
        for (int status : {4, 5})
            QTest::addRow("%d", status) << status << texto("Este Volume ainda não foi Conferido.");
        for (int status : {7, 8})
            QTest::addRow("%d", status) << status << texto("Este Volume já foi Registrado na Expedição.");
        for (int status : {9, 10})
            QTest::addRow("%d", status) << status << texto("Este Volume já foi Finalizado.");
        QTest::newRow("11") << 11 << texto("Este Volume foi Cancelado.");
        QTest::newRow("101") << 101 << texto("Este Volume está em Reconferência.");
    }
    void volumeRecusadoNaExpedicao()
    {
        QFETCH(int, status);
        QFETCH(QString, mensagem);
        // Status 101 is written to the volume's history, not to its status column, so the volume
        // keeps its demo status and the refusal has to come from the history.
        if (status == 101)
            executar(
                QStringLiteral("insert into tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) "
                               "values (4, 101, 2, '2026-03-02 09:00:00.000')"));
        else
            executar(QStringLiteral("update tbSaidaVolume set cdVolumeStatus = :s where cdVolume = 4"), {status});
        THistorico h = historico();
        QCOMPARE(mensagemDe([&] { TSaidaVolume::PegarVolume(QStringLiteral("4"))->RegistrarEmExpedicao(h); }),
                 mensagem);
        // No expedition row for lot 3, so a refused registration moved no stock before refusing.
        QCOMPARE(numero(QStringLiteral("select count(*) from tbEstoqueExpedicao where cdLote = 3")), 0);
    }

    // A deadlock forced at the start of the first attempts: retried while
    // the operation owns its transaction, handed to the caller otherwise.
    void expedicaoRepetidaNoConflito_data()
    {
        // "conflitos" is how many leading attempts throw; "tentativas" is the last attempt number
        // the hook saw.
        QTest::addColumn<int>("conflitos");
        QTest::addColumn<bool>("transacaoDoChamador");
        QTest::addColumn<int>("tentativas");
        QTest::addColumn<QString>("mensagem");
        // Two conflicts: the third attempt succeeds and the message is empty. With three, all
        // three attempts fail, and the final text asks the user to try again.
        QTest::newRow("dois conflitos") << 2 << false << 3 << QString();
        QTest::newRow("três conflitos")
            << 3 << false << 3
            << "[TSaidaVolume] Servidor ocupado!\r\nVolume não expedido.\r\nTente novamente após alguns segundos.";
        // Inside a transaction the caller already opened, there is one attempt only, and the
        // database's own text comes through unchanged.
        QTest::newRow("na transação do chamador") << 1 << true << 1 << "deadlock detected";
    }
    void expedicaoRepetidaNoConflito()
    {
        QFETCH(int, conflitos);
        QFETCH(bool, transacaoDoChamador);
        QFETCH(int, tentativas);
        QFETCH(QString, mensagem);
        int feitas = 0;
        QList<int> pausas;
        // The hook gets a 1-based attempt number; "feitas" ends as the last one, and attempts up
        // to "conflitos" throw a conflict-type ErroBanco before any work.
        TTentativaExpedicao::AntesDaTentativa() = [&](int tentativa) {
            feitas = tentativa;
            if (tentativa <= conflitos)
                throw ErroBanco(QStringLiteral("deadlock detected"), ErroBanco::Tipo::Conflito);
        };
        // Records each requested pause instead of sleeping, so the test can check how many there
        // were and how long each was.
        TTentativaExpedicao::Pausa() = [&](int ms) { pausas << ms; };
        THistorico h = historico();
        const std::unique_ptr<TSaidaVolume> volume = TSaidaVolume::PegarVolume(QStringLiteral("4"));
        TConexao &conexao = principal().cntPrincipal();
        // With this transaction open, the operation must not retry; rolling it back afterwards
        // undoes anything the attempt wrote.
        if (transacaoDoChamador)
            conexao.iniciarTransacao();
        QCOMPARE(mensagemDe([&] { volume->RegistrarEmExpedicao(h); }), mensagem);
        if (transacaoDoChamador)
            conexao.desfazerTransacao();
        QCOMPARE(feitas, tentativas);
        // Expected pauses: min(conflitos, 2) copies of 1000 ms when the operation owns its
        // transaction, and none otherwise. Three conflicts give two pauses between three attempts;
        // two conflicts give two pauses before the successful third; the caller's transaction
        // gives an empty list.
        QCOMPARE(pausas, QList<int>(qMin(conflitos, 2) * (transacaoDoChamador ? 0 : 1), 1000));
        // 7 when registration went through, and the volume's starting status 6 when it was refused
        // or rolled back.
        QCOMPARE(statusVolume(4), mensagem.isEmpty() ? 7 : 6);
    }

    void cicloDeVidaCompleto()
    {
        // Clears existing history so the creation entry is the only one expected.
        limparHistorico();
        const std::unique_ptr<TCarga> carga = criarCarga();
        QCOMPARE(carga->Codigo(), 5);
        QCOMPARE(carga->Status().Codigo(), 1);
        QCOMPARE(numero(QStringLiteral("select count(*) from tbSaida where cdCarga = 5")), 2);
        // The listing offers both types, including the inactive type 1, while tbCargaSaidaTipo
        // keeps only the chosen type 2.
        QCOMPARE(codigosOrdenados(carga->ListarTiposSaida(), u"cdSaidaTipo"), QStringLiteral("1,2"));
        QCOMPARE(numero(QStringLiteral("select cdSaidaTipo from tbCargaSaidaTipo where cdCarga = 5")), 2);
        QCOMPARE(numero(QStringLiteral("select cdEnderecoSetor from tbCargaSetor where cdCarga = 5")), 1);
        QCOMPARE(numero(QStringLiteral("select count(*) from tbCargaCliente where cdCarga = 5")), 2);
        const TPacoteDados clientes = carga->ListarClientes(QStringLiteral("1"));
        QCOMPARE(codigosOrdenados(clientes, u"cdCliente"), QStringLiteral("103,104"));
        // the cancelled volume is not counted
        QCOMPARE(clientes.linha(0).inteiro(u"qtVolumes") + clientes.linha(1).inteiro(u"qtVolumes"), 2);
        // The argument "0" yields no client rows, while "1" yields both clients.
        QCOMPARE(carga->ListarClientes(QStringLiteral("0")).quantidadeLinhas(), 0);
        QCOMPARE(historicosGravados(), QStringList{QStringLiteral("5: Cadastro de nova Carga")});

        // conference
        THistorico h = historico();
        // The first scan moves the load from 1 to 2, and the refusal that follows shows closing
        // the conference needs every non-cancelled volume scanned.
        carga->ConferirVolume(15, h);
        QCOMPARE(carga->Status().Codigo(), 2);
        QCOMPARE(mensagemDe([&] { carga->ValidarConferencia(); }),
                 QStringLiteral("[TCarga] Operação não permitida!\rA Carga não foi totalmente conferida."));
        carga->ConferirVolume(901, h);
        carga->ValidarConferencia();
        const TPacoteDados doCliente = carga->ListarSaidasConferencia(103);
        QCOMPARE(doCliente.linha(0).inteiro(u"qtVolumes"), 1);
        QCOMPARE(doCliente.linha(0).inteiro(u"qtConferidos"), 1);
        // Closing the conference with 3 deletes the load's scan rows, so loading starts with none.
        carga->RegistrarConferencia(3, h);
        QCOMPARE(statusCarga(5), 3);
        QCOMPARE(linhasConferencia(5), 0);

        // loading, then the loading closed with the weighing
        carga->CarregarVolume(15, h);
        QCOMPARE(statusCarga(5), 4);
        carga->CarregarVolume(901, h);
        carga->RegistrarConferencia(5, h);
        QCOMPARE(statusCarga(5), 5);
        // Loaded volumes go to 8; the cancelled 902 stays at 11 throughout.
        QCOMPARE(statusVolumes(), QStringLiteral("8 8 11"));
        QCOMPARE(linhasConferencia(5), 0);
        const std::unique_ptr<TCarga> pesada = TCarga::PegarCarga(5);
        // 42 m3 is 42,000,000 cm3; 42,000,000 × 85 = 3,570,000,000 exceeds 2,147,483,647, and
        // dividing by 100 gives 35,700,000.
        QCOMPARE(pesada->VolumeCaminhao(), Q_INT64_C(35700000)); // 42000000 x 85 % beyond 32 bits on the way
        QCOMPARE(pesada->CapacidadeCaminhao(), Q_INT64_C(6000000));
        // Box type 2 of volume 15 (36000 cm3) plus six 4800 cm3 units of the closed package in
        // 901: 36000 + 28800 = 64800.
        QCOMPARE(pesada->VolumeCarga(), Q_INT64_C(36000) + 6 * 4800);
        // 300 g box + 1030 g package + 6 × 5000 g = 31330 g, against the truck's 6 t expressed as
        // 6,000,000 g.
        QCOMPARE(pesada->PesoCarga(), Q_INT64_C(300) + 1030 + 6 * 5000);
        const TPacoteDados saidas = carga->ListarSaidas();
        QCOMPARE(codigosOrdenados(saidas, u"cdSaida"), QStringLiteral("5015,5901"));

        // departure: one exit movement per lot, the expedition emptied
        carga->RegistrarSaida(h);
        QCOMPARE(statusCarga(5), 6);
        QVERIFY(TCarga::PegarCarga(5)->DataExpedicao().isValid());
        QCOMPARE(statusVolumes(), QStringLiteral("9 9 11"));
        QCOMPARE(
            numero(QStringLiteral("select coalesce(sum(qtLote), 0) from tbEstoqueExpedicao where cdLote in (2, 7)")),
            0);
        QCOMPARE(numero(QStringLiteral("select count(*) from tbEstoqueReserva where cdRegistro in (15, 901)")), 0);
        const auto movimentado = [](int lote, const QString &destino) {
            return numero(QStringLiteral("select qtMovimentada from tbMovimentacao where cdLote = :l and "
                                         "cdMovimentacaoTipo = 3 and Origem = 'Expedição' and Destino = :d"),
                          {lote, destino});
        };
        QCOMPARE(movimentado(7, QStringLiteral("Saída n.: 5015")), 12);
        QCOMPARE(movimentado(2, QStringLiteral("Saída n.: 5901")), 6);

        // delivery with each client's moment
        TPacoteDados entrega = carga->ListarClientesRegistroEntrega();
        QCOMPARE(entrega.quantidadeLinhas(), 2);
        const int colunaEntrega = entrega.indiceCampo(u"DtEntrega");
        for (int i = 0; i < entrega.quantidadeLinhas(); ++i)
            entrega.definirValor(i, colunaEntrega,
                                 entrega.linha(i).inteiro(u"cdCliente") == 103
                                     ? QDateTime(QDate(2026, 2, 27), QTime(10, 0))
                                     : QDateTime(QDate(2026, 2, 27), QTime(11, 30)));
        carga->RegistrarEntrega(entrega, h);
        QCOMPARE(statusCarga(5), 7);
        QCOMPARE(statusVolumes(), QStringLiteral("10 10 11"));
        // Reads the moment of each volume's status-10 history row. Volume 901 belongs to client
        // 103 and volume 15 to client 104, so they must differ.
        const auto entregue = [](qint64 volume) {
            const TPacoteDados dados = principal().cntPrincipal().consultar(
                TComando(QStringLiteral("select DataHora from tbSaidaVolumeHistorico where cdVolume = :v and "
                                        "cdVolumeStatus = 10"),
                         {Coluna::DataHora})
                    .definirEmOrdem({volume}));
            return dados.linha(0).dataHora(u"DataHora");
        };
        QCOMPARE(entregue(901), QDateTime(QDate(2026, 2, 27), QTime(10, 0)));
        QCOMPARE(entregue(15), QDateTime(QDate(2026, 2, 27), QTime(11, 30)));
        const QStringList historicos = historicosGravados();
        // Each step's history line carries the load code as prefix, and all six must be present
        // after a full cycle.
        for (const char *texto : {"Conferência da Carga inicializada", "Conferência da Carga finalizada",
                                  "Carregamento da Carga inicializado", "Carregamento da Carga finalizado",
                                  "Carga em trânsito", "Carga entregue"})
            QVERIFY2(historicos.contains(QStringLiteral("5: ") + QString::fromUtf8(texto)), texto);
    }

    void salvarSemSaidaDesfazTudo()
    {
        // A load never saved has code 0, and the failed save must leave it at 0.
        TCarga carga;
        carga.SetDataInicial(QDateTime(QDate(2026, 2, 26), QTime()));
        carga.SetDataFinal(QDateTime(QDate(2026, 2, 26), QTime()));
        THistorico h = historico();
        QCOMPARE(mensagemDe([&] {
                     // The only order is marked inactive, so the save is refused; the error comes
                     // wrapped in the save's own "Erro ao salvar Carga" text.
                     carga.Salvar(2, 2, 2, {}, {}, lista(Coluna::cdCliente, {{103, 1}}),
                                  lista(Coluna::cdSaida, {{5901, 0}}), h);
                 }),
                 QStringLiteral("[TCarga] Erro ao salvar Carga: [TCarga] Operação inválida!\rSelecione pelo menos 01 "
                                "(um) pedido para fazer parte da Carga."));
        QCOMPARE(carga.Codigo(), 0);
        // Still the demo's 4 loads and no client rows for code 5, so nothing from the refused save
        // remains.
        QCOMPARE(numero(QStringLiteral("select count(*) from tbCarga")), 4);
        QCOMPARE(numero(QStringLiteral("select count(*) from tbCargaCliente where cdCarga = 5")), 0);
    }

    void escolhasRecusadas_data()
    {
        QTest::addColumn<int>("rota");
        QTest::addColumn<int>("motorista");
        QTest::addColumn<int>("caminhao");
        QTest::addColumn<QString>("mensagem");
        // Route 99, driver 99 and truck 99 do not exist in the demo, and route 3 does but is
        // inactive; each row changes one choice and keeps the other two valid.
        QTest::newRow("rota inexistente") << 99 << 2 << 2
                                          << "Rota não encontrada!\rA Rota selecionada não existe ou foi excluída. "
                                             "Selecione outra Rota para continuar o cadastro.";
        QTest::newRow("rota inativa") << 3 << 2 << 2
                                      << "Rota inválida!\rA Rota selecionada foi inativada. Selecione outra Rota para "
                                         "continuar o cadastro.";
        QTest::newRow("motorista inexistente")
            << 2 << 99 << 2
            << "Motorista não encontrado!\rO Motorista selecionado não existe ou foi excluído. Selecione outro "
               "Motorista para continuar o cadastro.";
        QTest::newRow("caminhão inexistente")
            << 2 << 2 << 99
            << "Caminhão não encontrado!\rO Caminhão selecionado não existe ou foi excluído. Selecione outro "
               "Caminhão para continuar o cadastro.";
    }
    void escolhasRecusadas()
    {
        QFETCH(int, rota);
        QFETCH(int, motorista);
        QFETCH(int, caminhao);
        QFETCH(QString, mensagem);
        TCarga carga;
        THistorico h = historico();
        QCOMPARE(mensagemDe([&] {
                     carga.Salvar(rota, motorista, caminhao, {}, {}, {}, lista(Coluna::cdSaida, {{5901, 1}}), h);
                 }),
                 mensagem);
        // A refused choice never creates a load row.
        QCOMPARE(numero(QStringLiteral("select count(*) from tbCarga")), 4);
    }

    // Each refusal of the life cycle, the status it leaves untouched.
    void recusas_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("operacao");
        QTest::addColumn<QString>("mensagem");
        // Closing a conference (3) or closing loading (5) is wrapped in the same "registrar
        // conferência" prefix, so both share this text.
        const QString conferencia = QStringLiteral("[TCarga] Erro ao registrar conferência da Carga 5: [TCarga] ");
        const QString finalizada = QStringLiteral("Operação inválida!\rEsta Carga já foi Carregada/Finalizada por "
                                                  "outro Usuário.");
        // At 4, loading is in progress, so re-closing the conference gets a different refusal than
        // at 5–7.
        QTest::newRow("conferir 4") << 4 << "conferencia3"
                                    << conferencia + "Operação não permitida!\rEsta Carga já está sendo Carregada!";
        for (int status : {5, 6, 7}) {
            QTest::addRow("conferir %d", status) << status << "conferencia3" << conferencia + finalizada;
            QTest::addRow("carregar %d", status) << status << "conferencia5" << conferencia + finalizada;
            QTest::addRow("cancelar conferência %d", status)
                << status << "cancelarConferencia"
                << "[TCarga] Erro ao cancelar conferência da Carga 5: [TCarga] Operação não permitida!\rEsta Carga já "
                   "foi Carregada/Finalizada.";
            QTest::addRow("cancelar carregamento %d", status)
                << status << "cancelarCarregamento"
                << "[TCarga] Erro ao cancelar carregamento da Carga 5: [TCarga] Operação não permitida!\rEsta Carga "
                   "já foi Carregada/Finalizada.";
        }
        QTest::newRow("cancelar conferência 4")
            << 4 << "cancelarConferencia"
            << "[TCarga] Erro ao cancelar conferência da Carga 5: [TCarga] Operação não permitida!\rEsta Carga já está "
               "sendo Carregada.";
        // Delivering twice is refused only at 7; at 6 delivery is the normal next step.
        QTest::newRow("entregar 7") << 7 << "entrega"
                                    << "[TCarga] Operação inválida!\rEsta Carga já foi Finalizada por outro Usuário.";
        // a scan that comes after the loading was closed
        for (int status : {5, 6, 7}) {
            // A scan after loading was closed, whether as conference or loading, gets the same
            // unwrapped "already loaded/finished" refusal.
            const QString tarde = QStringLiteral(
                "[TCarga] Operação inválida!\rEsta Carga já foi Carregada/Finalizada por outro Usuário.");
            QTest::addRow("ler na conferência %d", status) << status << "conferirVolume" << tarde;
            QTest::addRow("ler no carregamento %d", status) << status << "carregarVolume" << tarde;
        }
        for (int status : {6, 7}) {
            QTest::addRow("saída %d", status)
                << status << "saida"
                << "[TCarga] Erro ao registrar saída da Carga 5: [TCarga] Operação inválida!\rEsta Carga já foi "
                   "Finalizada por outro Usuário.";
            // Exclusion at 6 and 7 is refused with text that has no "[TCarga]" prefix; at 5 it
            // succeeds (see excluirCarregada).
            QTest::addRow("excluir %d", status)
                << status << "excluir"
                << "Operação inválida!\rA Carga selecionada já foi Finalizada e por isto não pode ser excluída.";
        }
    }
    void recusas()
    {
        QFETCH(int, status);
        QFETCH(QString, operacao);
        QFETCH(QString, mensagem);
        const std::unique_ptr<TCarga> carga = criarCarga();
        levarAte(*carga, status);
        // The snapshots taken before the refused call must match after it, so a refusal leaves
        // load status, volume statuses and scan rows untouched.
        const QString volumes = statusVolumes();
        const qint64 lidos = linhasConferencia(5);
        THistorico h = historico();
        const QString recebida = mensagemDe([&] {
            if (operacao == u"conferencia3")
                carga->RegistrarConferencia(3, h);
            else if (operacao == u"conferencia5")
                carga->RegistrarConferencia(5, h);
            else if (operacao == u"cancelarConferencia")
                carga->CancelarConferencia(h);
            else if (operacao == u"cancelarCarregamento")
                carga->CancelarCarregamento(h);
            else if (operacao == u"saida")
                carga->RegistrarSaida(h);
            else if (operacao == u"excluir")
                TCarga::Excluir(carga->Codigo(), h);
            else if (operacao == u"entrega")
                carga->RegistrarEntrega(carga->ListarClientesRegistroEntrega(), h);
            else if (operacao == u"conferirVolume")
                carga->ConferirVolume(901, h);
            else if (operacao == u"carregarVolume")
                carga->CarregarVolume(901, h);
        });
        QCOMPARE(recebida, mensagem);
        QCOMPARE(statusCarga(5), status);
        QCOMPARE(statusVolumes(), volumes);
        QCOMPARE(linhasConferencia(5), lidos);
    }

    void cancelamentos_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("carregamento");
        // "carregamento sem leitura" cancels loading at status 3, before any load scan, while
        // "carregamento em andamento" cancels at 4, after both volumes were loaded.
        QTest::newRow("conferência em andamento") << 2 << false;
        QTest::newRow("conferência concluída") << 3 << false;
        QTest::newRow("carregamento sem leitura") << 3 << true;
        QTest::newRow("carregamento em andamento") << 4 << true;
    }
    void cancelamentos()
    {
        QFETCH(int, status);
        QFETCH(bool, carregamento);
        const std::unique_ptr<TCarga> carga = criarCarga();
        levarAte(*carga, status);
        // Clears history after levarAte so the cancellation entry is the only one expected.
        limparHistorico();
        THistorico h = historico();
        if (carregamento)
            carga->CancelarCarregamento(h);
        else
            carga->CancelarConferencia(h);
        // Either cancellation returns the load to 1, drops all scan rows, and sends the volumes
        // back to 7 while 902 stays cancelled.
        QCOMPARE(statusCarga(5), 1);
        QCOMPARE(linhasConferencia(5), 0);
        QCOMPARE(statusVolumes(), QStringLiteral("7 7 11"));
        QCOMPARE(historicosGravados(), QStringList{carregamento ? QStringLiteral("5: Carregamento da Carga cancelado")
                                                                : QStringLiteral("5: Conferência da Carga cancelada")});
        // and the conference starts afresh
        carga->ConferirVolume(15, h);
        QCOMPARE(statusCarga(5), 2);
    }

    void excluirCarregada()
    {
        const std::unique_ptr<TCarga> carga = criarCarga();
        levarAte(*carga, 5);
        limparHistorico();
        THistorico h = historico();
        // Deleting a loaded load (status 5) is allowed, unlike at 6 and 7.
        TCarga::Excluir(5, h);
        QCOMPARE(numero(QStringLiteral("select count(*) from tbCarga where cdCarga = 5")), 0);
        QCOMPARE(statusVolumes(), QStringLiteral("7 7 11"));
        // Both volumes get a history row back at 7 under the history's user 2.
        QCOMPARE(numero(QStringLiteral("select count(*) from tbSaidaVolumeHistorico where cdVolume in (15, 901) and "
                                       "cdVolumeStatus = 7 and cdUsuario = 2")),
                 2);
        // the units stay in the expedition: no movement
        QCOMPARE(numero(QStringLiteral("select qtLote from tbEstoqueExpedicao where cdLote = 2")), 6);
        // No exit movement to either order, and the units stay in the expedition stock, so
        // deletion does not count as a departure.
        QCOMPARE(numero(QStringLiteral("select count(*) from tbMovimentacao where Origem = 'Expedição' and "
                                       "Destino in ('Saída n.: 5015', 'Saída n.: 5901')")),
                 0);
        QVERIFY(historicosGravados().contains(QStringLiteral("5: Exclusão do Cadastro da Carga")));
        // the orders can go into another load
        QCOMPARE(numero(QStringLiteral("select count(*) from tbSaida where cdCarga = 5")), 0);
    }

    void volumeLidoDuasVezes_data()
    {
        QTest::addColumn<bool>("carregando");
        QTest::newRow("conferência") << false;
        QTest::newRow("carregamento") << true;
    }
    void volumeLidoDuasVezes()
    {
        QFETCH(bool, carregando);
        const std::unique_ptr<TCarga> carga = criarCarga();
        THistorico h = historico();
        // The same scan runs twice, against this load and then against another one, as conference
        // or as loading depending on the row.
        const auto ler = [&](TCarga &alvo) {
            if (carregando)
                alvo.CarregarVolume(15, h);
            else
                alvo.ConferirVolume(15, h);
        };
        ler(*carga);
        // The status after the first scan is kept so the refused second scan can be shown not to
        // change it, and only one scan row may exist.
        const int status = statusCarga(5);
        QCOMPARE(mensagemDe([&] { ler(*carga); }),
                 carregando ? QStringLiteral("[TCarga] O Volume informado já foi carregado!")
                            : QStringLiteral("[TCarga] O Volume informado já foi conferido!"));
        QCOMPARE(statusCarga(5), status);
        QCOMPARE(linhasConferencia(5), 1);

        // another load cannot take it either
        inserirCarga(6, 1, 2);
        const std::unique_ptr<TCarga> outra = TCarga::PegarCarga(6);
        QCOMPARE(mensagemDe([&] { ler(*outra); }),
                 carregando ? QStringLiteral("[TCarga] O Volume informado já foi carregado!")
                            : QStringLiteral("[TCarga] O Volume informado já foi conferido!"));
        QCOMPARE(linhasConferencia(6), 0);
        QCOMPARE(statusCarga(6), 1);
    }

    void pesquisa_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("rota");
        QTest::addColumn<QString>("motorista");
        QTest::addColumn<QString>("caminhao");
        QTest::addColumn<QString>("placa");
        QTest::addColumn<QString>("transportadora");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("cargas");
        // A status of 0 applies no status filter; with everything empty, the demo loads 1–4 and
        // the new load 5 all come back.
        QTest::newRow("todas") << ""
                               << ""
                               << ""
                               << ""
                               << ""
                               << ""
                               << "" << 0 << "1,2,3,4,5";
        // Spaces around the code are ignored, and when a code is given the date filter has no
        // effect.
        QTest::newRow("código") << " 5 "
                                << ""
                                << ""
                                << ""
                                << ""
                                << ""
                                << "" << 0 << "5";
        QTest::newRow("código ignora a data") << "5"
                                              << "01/01/2020"
                                              << ""
                                              << ""
                                              << ""
                                              << ""
                                              << "" << 0 << "5";
        // A day inside load 5's window finds only load 5; a day in no load's window finds nothing.
        QTest::newRow("dia na janela") << ""
                                       << "26/02/2026"
                                       << ""
                                       << ""
                                       << ""
                                       << ""
                                       << "" << 0 << "5";
        QTest::newRow("dia fora das janelas") << ""
                                              << "21/02/2026"
                                              << ""
                                              << ""
                                              << ""
                                              << ""
                                              << "" << 0 << "";
        QTest::newRow("rota") << ""
                              << ""
                              << "1"
                              << ""
                              << ""
                              << ""
                              << "" << 0 << "1,2,4";
        // Text filters match driver and truck by name or by code, the plate by a fragment, and the
        // transport company by its code; each selects 1,2,4 or 3,5 of the demo loads plus 5.
        QTest::newRow("motorista pelo nome") << ""
                                             << ""
                                             << ""
                                             << "Souza"
                                             << ""
                                             << ""
                                             << "" << 0 << "3,5";
        QTest::newRow("motorista pelo código") << ""
                                               << ""
                                               << ""
                                               << "1"
                                               << ""
                                               << ""
                                               << "" << 0 << "1,2,4";
        QTest::newRow("caminhão pelo nome") << ""
                                            << ""
                                            << ""
                                            << ""
                                            << "Toco"
                                            << ""
                                            << "" << 0 << "3,5";
        QTest::newRow("parte da placa") << ""
                                        << ""
                                        << ""
                                        << ""
                                        << ""
                                        << "C1D"
                                        << "" << 0 << "1,2,4";
        QTest::newRow("transportadora") << ""
                                        << ""
                                        << ""
                                        << ""
                                        << ""
                                        << ""
                                        << "2" << 0 << "3,5";
        // Status 6 selects only demo load 1.
        QTest::newRow("status") << ""
                                << ""
                                << ""
                                << ""
                                << ""
                                << ""
                                << "" << 6 << "1";
    }
    void pesquisa()
    {
        QFETCH(QString, codigo);
        QFETCH(QString, data);
        QFETCH(QString, rota);
        QFETCH(QString, motorista);
        QFETCH(QString, caminhao);
        QFETCH(QString, placa);
        QFETCH(QString, transportadora);
        QFETCH(int, status);
        QFETCH(QString, cargas);
        // The returned pointer is discarded at once; the load row written by Salvar stays for the
        // search.
        criarCarga();
        const TPacoteDados achadas =
            TCarga::Pesquisar(codigo, data, rota, motorista, caminhao, placa, transportadora, status);
        QCOMPARE(codigosOrdenados(achadas, u"cdCarga"), cargas);
        if (cargas == u"5") {
            QCOMPARE(achadas.linha(0).inteiro(u"qtSaidas"), 2);
            // Counted from the load's orders and their non-cancelled volumes: 5015 and 5901 give 2
            // orders, and volumes 15 and 901 give 2 volumes.
            QCOMPARE(achadas.linha(0).inteiro(u"qtVolumes"), 2); // the cancelled one left out
        }
    }

    void pesquisaPorData()
    {
        // An impossible day (the 31st of a 28-day month) is refused with "Data inválida!" before
        // searching.
        QCOMPARE(mensagemDe([] { TCarga::Pesquisar({}, QStringLiteral("31/02/2026"), {}, {}, {}, {}, {}, 0); }),
                 QStringLiteral("Data inválida!"));
        criarCarga();
        // One row per order of the day's loads, each with its single non-cancelled volume.
        const TPacoteDados relatorio =
            TCarga::RelatorioCargaStatus({}, QStringLiteral("26/02/2026"), {}, {}, {}, {}, {});
        QCOMPARE(codigosOrdenados(relatorio, u"cdSaida"), QStringLiteral("5015,5901"));
        for (int i = 0; i < relatorio.quantidadeLinhas(); ++i)
            QCOMPARE(relatorio.linha(i).inteiro(u"qtVolumes"), 1);
    }

    // Load 5 being loaded (only volume 15 scanned) and load 6 loaded (order
    // 5010 of route 2's client 103, with a cancelled volume), besides the
    // demo's load 3 (route 2, registered: order 5016 of client 104) and load
    // 4 (route 1, loaded: order 5017 of client 102); the demo's loads in
    // transit and delivered are left out.
    void acompanhamento()
    {
        const std::unique_ptr<TCarga> carga = criarCarga();
        levarAte(*carga, 3);
        THistorico h = historico();
        carga->CarregarVolume(15, h);
        // Load 6 is loaded (status 5) on route 1 with order 5010 moved onto it, plus a cancelled
        // volume 903 that must not count.
        executar(QStringLiteral("insert into tbCarga (cdCarga, cdCargaStatus, cdRota, cdMotorista, cdCaminhao, "
                                "dtInicial, dtFinal) values (6, 5, 1, 1, 1, '2026-02-27 00:00:00.000', "
                                "'2026-02-27 00:00:00.000')"));
        executar(QStringLiteral("update tbSaida set cdCarga = 6 where cdSaida = 5010"));
        executar(QStringLiteral("insert into tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, "
                                "cdVolumeStatus, cdCaixa) values (903, 5010, 3, 2, 11, null)"));
        const auto contagens = [](const TPacoteDados &dados, int linha) {
            const TPacoteDados::Linha l = dados.linha(linha);
            return QStringLiteral("%1/%2 %3/%4 %5/%6 %7/%8")
                .arg(l.inteiro(u"qtCargasCarregadas"))
                .arg(l.inteiro(u"qtCargas"))
                .arg(l.inteiro(u"qtClientesCarregados"))
                .arg(l.inteiro(u"qtClientes"))
                .arg(l.inteiro(u"qtSaidasCarregadas"))
                .arg(l.inteiro(u"qtSaidas"))
                .arg(l.inteiro(u"qtVolumesCarregados"))
                .arg(l.inteiro(u"qtVolumes"));
        };
        const TPacoteDados rotas = TCarga::AcompanharCarregamento();
        QCOMPARE(codigosOrdenados(rotas, u"cdRota"), QStringLiteral("1,2"));
        // Row order is not fixed, so the index of route 1's row is found first and route 2 takes
        // the other index.
        const int centro = rotas.linha(0).inteiro(u"cdRota") == 1 ? 0 : 1;
        // Route 1: loads 4 and 6 are both loaded, so every count is complete: 2/2 loads, 2/2
        // clients, 2/2 orders, 3/3 volumes.
        QCOMPARE(contagens(rotas, centro), QStringLiteral("2/2 2/2 2/2 3/3"));
        // Route 2: loads 3 and 5 are both unloaded. Clients count once per load (104 on loads 3
        // and 5, 103 on load 5), so 3 in all, with only 104 on load 5 complete thanks to volume
        // 15: 1/3 for clients, orders and volumes.
        QCOMPARE(contagens(rotas, 1 - centro), QStringLiteral("0/2 1/3 1/3 1/3"));

        const TPacoteDados daRota = TCarga::AcompanharCarregamentoRota(2);
        QCOMPARE(codigosOrdenados(daRota, u"cdCarga"), QStringLiteral("3,5"));
        const TPacoteDados daCarga = TCarga::AcompanharCarregamentoCarga(5);
        QCOMPARE(codigosOrdenados(daCarga, u"cdCliente"), QStringLiteral("103,104"));
        // Within load 5, client 104 is fully loaded while the load itself is not (0/1), and client
        // 103 has nothing loaded yet.
        for (int i = 0; i < daCarga.quantidadeLinhas(); ++i)
            QCOMPARE(contagens(daCarga, i), daCarga.linha(i).inteiro(u"cdCliente") == 104
                                                ? QStringLiteral("0/1 1/1 1/1 1/1")
                                                : QStringLiteral("0/1 0/1 0/1 0/1"));
        // Client 104's orders span loads 5 and 3; only 5015, whose volume was loaded, is marked
        // Carregada.
        const TPacoteDados doCliente = TCarga::AcompanharCarregamentoCliente(104);
        QCOMPARE(codigosOrdenados(doCliente, u"cdSaida"), QStringLiteral("5015,5016"));
        for (int i = 0; i < doCliente.quantidadeLinhas(); ++i)
            QCOMPARE(doCliente.linha(i).inteiro(u"Carregada"),
                     doCliente.linha(i).inteiro64(u"cdSaida") == 5015 ? 1 : 0);
    }

    // The units of an order count once however many volumes and lines it
    // has; cancelled volumes, loads that did not leave and other days count
    // nothing; the departure late on the last day still counts. Load 3
    // (route 2) leaves on 27/02 23:59 with 5901 (client 103: volumes 901
    // with 6 units and 903 with 4 + 2, 902 cancelled) and 5015 (client 104:
    // volume 15 with 12 units); load 4, loaded but not gone, carries 5010
    // with a departure moment of its own; delivered load 5 (route 2) left on
    // 28/02 with 5902 (client 104): two volumes of 2,000,000,000 units each.
    void produtividade_data()
    {
        QTest::addColumn<QString>("inicial");
        QTest::addColumn<QString>("final");
        QTest::addColumn<QStringList>("linhas");
        // Each expected row reads "day route client: orders volumes units". Client 103 has one
        // order, 5901, whose volumes 901 and 903 carry 6 + 4 + 2 = 12 units (902 is cancelled).
        // Client 104's 5015 has the single volume 15 with 12 units.
        const QString c103 = QStringLiteral("27/02 2 103: 1 2 12");
        const QString c104 = QStringLiteral("27/02 2 104: 1 1 12");
        // Two volumes of 2,000,000,000 units add up to 4,000,000,000, beyond a 32-bit integer,
        // which is why the row is read with inteiro64.
        const QString dia28 = QStringLiteral("28/02 2 104: 1 2 4000000000");
        QTest::newRow("dia da saída") << "27/02/2026"
                                      << "27/02/2026" << QStringList{c103, c104};
        // The orders' own day, the day before load 5 leaves, gives nothing, so rows are grouped by
        // departure day, not by order date.
        QTest::newRow("dia das saídas, não da partida") << "26/02/2026"
                                                        << "26/02/2026" << QStringList{};
        QTest::newRow("soma além de 32 bits") << "28/02/2026"
                                              << "28/02/2026" << QStringList{dia28};
        QTest::newRow("dois dias") << "25/02/2026"
                                   << "28/02/2026" << QStringList{c103, c104, dia28};
    }
    void produtividade()
    {
        QFETCH(QString, inicial);
        QFETCH(QString, final);
        QFETCH(QStringList, linhas);
        volumeComDuasLinhas();
        const std::unique_ptr<TCarga> carga = criarCarga();
        levarAte(*carga, 6);
        // levarAte already set a departure moment; it is overwritten to one minute before midnight
        // so the last day's end must be inclusive.
        executar(QStringLiteral("update tbCarga set dtExpedicao = '2026-02-27 23:59:00.000' where cdCarga = 5"));
        // Load 6 is only loaded (status 5) yet has a departure moment, and order 5010 counts
        // nothing because the load never left.
        inserirCarga(6, 5, 1, QStringLiteral("2026-02-27 10:00:00.000"));
        executar(QStringLiteral("update tbSaida set cdCarga = 6 where cdSaida = 5010"));
        inserirCarga(7, 7, 2, QStringLiteral("2026-02-28 00:00:00.000"));
        // Order 5902 is dated the day before its load's departure, so it counts on load 7's
        // departure day.
        inserirSaida(5902, 104, 2, 5, QStringLiteral("2026-02-27 07:30:00.000"), 7);
        inserirVolume(904, 5902, 1, 2, 10);
        inserirLinha(904, 1001, 2000000000);
        inserirVolume(905, 5902, 2, 2, 10);
        inserirLinha(905, 1006, 2000000000);

        const TPacoteDados relatorio = TCarga::RelatorioProdutividade(inicial, final);
        QStringList recebidas;
        for (int i = 0; i < relatorio.quantidadeLinhas(); ++i) {
            const TPacoteDados::Linha l = relatorio.linha(i);
            recebidas << QStringLiteral("%1 %2 %3: %4 %5 %6")
                             .arg(l.valor(u"Data").toDate().toString(QStringLiteral("dd/MM")))
                             .arg(l.inteiro(u"cdRota"))
                             .arg(l.inteiro(u"cdCliente"))
                             .arg(l.inteiro(u"qtSaidas"))
                             .arg(l.inteiro(u"qtVolumes"))
                             .arg(l.inteiro64(u"qtAtendida"));
        }
        // The report's row order is not fixed, so both sides are compared sorted.
        recebidas.sort();
        QCOMPARE(recebidas, linhas);
    }

    // A bad period is refused before anything is read: with the loads' table
    // gone, the query itself would fail with the database's own text.
    void produtividadeDatasRecusadas_data()
    {
        QTest::addColumn<QString>("inicial");
        QTest::addColumn<QString>("final");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("início depois do fim") << "28/02/2026"
                                              << "27/02/2026"
                                              << "Datas inválidas!\rA Data Inicial não pode ser maior que a Data Final";
        QTest::newRow("data inicial inexistente") << "31/02/2026"
                                                  << "27/02/2026"
                                                  << "Data Inicial inválida!";
        QTest::newRow("sem data final") << "27/02/2026"
                                        << ""
                                        << "Data Final inválida!";
    }
    void produtividadeDatasRecusadas()
    {
        QFETCH(QString, inicial);
        QFETCH(QString, final);
        QFETCH(QString, mensagem);
        // With the loads' table renamed, any real query fails, so the first check proves a valid
        // period now errors with a different text. The second check then shows the bad periods are
        // refused before any query runs.
        executar(QStringLiteral("alter table tbCarga rename to tbCargaForaDoAr"));
        const QString semTabela = mensagemDe(
            [] { TCarga::RelatorioProdutividade(QStringLiteral("27/02/2026"), QStringLiteral("28/02/2026")); });
        QVERIFY(!semTabela.isEmpty() && semTabela != mensagem);
        QCOMPARE(mensagemDe([&] { TCarga::RelatorioProdutividade(inicial, final); }), mensagem);
    }

    // One order's volumes through the load's steps: "volume box-type sector
    // Conferido/Carregado"; the cancelled volume 902 is never listed, and the
    // loaded ones add up to what the client's follow-up counts.
    void acompanhamentoDaSaida_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("lido901");
        QTest::addColumn<QString>("volumes");
        // In the cadastrada row nothing is scanned. In em conferência, 901 is conferred on a
        // status-1 load. In em carregamento, 901 is loaded after the conference closed and keeps
        // its conferred flag. In carregada, both volumes are fully done. Once in transit the order
        // is no longer listed.
        QTest::newRow("cadastrada") << 1 << false << "901 0 1 0/0,903 0 1 0/0";
        QTest::newRow("em conferência") << 1 << true << "901 0 1 1/0,903 0 1 0/0";
        QTest::newRow("em carregamento") << 3 << true << "901 0 1 1/1,903 0 1 0/0";
        QTest::newRow("carregada") << 5 << false << "901 0 1 1/1,903 0 1 1/1";
        QTest::newRow("em trânsito") << 6 << false << "";
    }
    void acompanhamentoDaSaida()
    {
        QFETCH(int, status);
        QFETCH(bool, lido901);
        QFETCH(QString, volumes);
        volumeComDuasLinhas();
        const std::unique_ptr<TCarga> carga = criarCarga();
        levarAte(*carga, status);
        THistorico h = historico();
        // On a status-1 load the scan is a conference scan, which also starts conference; on a
        // closed conference it is a load scan.
        if (lido901 && status == 1)
            carga->ConferirVolume(901, h);
        else if (lido901)
            carga->CarregarVolume(901, h);
        const TPacoteDados saida = TCarga::AcompanharCarregamentoSaida(5901);
        QStringList linhas;
        int carregados = 0;
        for (int i = 0; i < saida.quantidadeLinhas(); ++i) {
            const TPacoteDados::Linha l = saida.linha(i);
            QCOMPARE(l.inteiro(u"cdCarga"), 5);
            linhas << QStringLiteral("%1 %2 %3 %4/%5")
                          .arg(l.inteiro64(u"cdVolume"))
                          .arg(l.inteiro(u"cdCaixaTipo"))
                          .arg(l.inteiro(u"cdEnderecoSetor"))
                          .arg(l.inteiro(u"Conferido"))
                          .arg(l.inteiro(u"Carregado"));
            carregados += l.inteiro(u"Carregado");
        }
        QCOMPARE(linhas.join(u','), volumes);
        const TPacoteDados doCliente = TCarga::AcompanharCarregamentoCliente(103);
        // Client 103 has a single row while the order is listed; its loaded and total volume
        // counts must match the per-volume rows above.
        QCOMPARE(doCliente.quantidadeLinhas(), saida.vazio() ? 0 : 1);
        if (!saida.vazio()) {
            QCOMPARE(doCliente.linha(0).inteiro(u"qtVolumesCarregados"), carregados);
            QCOMPARE(doCliente.linha(0).inteiro(u"qtVolumes"), saida.quantidadeLinhas());
        }
    }

    // The candidate orders of a load. Besides the load's own 5015 (client
    // 104, product 1006 without an address) and 5901 (client 103, 1001 of
    // sector 1): 5903 (client 103, type 1, finished, 1004 of sector 2, one
    // volume and a cancelled one), 5904 (in demo load 1), 5905 (separating)
    // and 5906 (dated 27/02). Rows "order:Ativo:volumes".
    void candidatas_data()
    {
        QTest::addColumn<bool>("cargaNova");
        QTest::addColumn<QList<int>>("clientes");
        QTest::addColumn<QList<int>>("tipos");
        QTest::addColumn<QList<int>>("setores");
        QTest::addColumn<int>("diaFinal");
        QTest::addColumn<QString>("saidas");
        const QList<int> ambos{103, 104};
        QTest::newRow("da carga") << false << ambos << QList<int>{} << QList<int>{} << 26
                                  << "5015:1:1,5901:1:1,5903:0:1";
        QTest::newRow("carga nova: as de outra carga ficam fora")
            << true << ambos << QList<int>{} << QList<int>{} << 26 << "5903:0:1";
        QTest::newRow("um cliente") << false << QList<int>{104} << QList<int>{} << QList<int>{} << 26 << "5015:1:1";
        QTest::newRow("tipo 1") << false << ambos << QList<int>{1} << QList<int>{} << 26 << "5903:0:1";
        QTest::newRow("tipo 2") << false << ambos << QList<int>{2} << QList<int>{} << 26 << "5015:1:1,5901:1:1";
        QTest::newRow("setor 1") << false << ambos << QList<int>{} << QList<int>{1} << 26 << "5901:1:1";
        QTest::newRow("setores 1 e 2") << false << ambos << QList<int>{} << QList<int>{1, 2} << 26
                                       << "5901:1:1,5903:0:1";
        // Type and sector filters apply together: type 2 orders have no sector-2 product, so
        // nothing matches.
        QTest::newRow("tipo e setor") << false << ambos << QList<int>{2} << QList<int>{2} << 26 << "";
        QTest::newRow("dois dias") << false << ambos << QList<int>{} << QList<int>{} << 27
                                   << "5015:1:1,5901:1:1,5903:0:1,5906:0:0";
    }
    void candidatas()
    {
        QFETCH(bool, cargaNova);
        QFETCH(QList<int>, clientes);
        QFETCH(QList<int>, tipos);
        QFETCH(QList<int>, setores);
        QFETCH(int, diaFinal);
        QFETCH(QString, saidas);
        // Gives 5901 an ordered product line, as 5903 gets below, so the sector filter has
        // products to look at.
        executar(QStringLiteral("insert into tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) "
                                "values (5901, 1001, 6, 6)"));
        inserirSaida(5903, 103, 1, 5, QStringLiteral("2026-02-26 10:00:00.000"));
        executar(QStringLiteral("insert into tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) "
                                "values (5903, 1004, 2, 1)"));
        inserirVolume(905, 5903, 1, 0, 7);
        inserirLinha(905, 1004, 2);
        inserirVolume(906, 5903, 2, 0, 11);
        inserirSaida(5904, 103, 2, 4, QStringLiteral("2026-02-26 10:00:00.000"), 1);
        inserirSaida(5905, 103, 2, 3, QStringLiteral("2026-02-26 10:00:00.000"));
        inserirSaida(5906, 103, 2, 4, QStringLiteral("2026-02-27 23:00:00.000"));
        const std::unique_ptr<TCarga> daCarga = criarCarga();
        TCarga nova;
        // A never-saved load has no orders of its own, so with it 5015 and 5901, already taken by
        // load 5, are left out.
        const TCarga &carga = cargaNova ? nova : *daCarga;
        const auto ativos = [](const TCampo &campo, const QList<int> &codigos) {
            TPacoteDados pacote({campo, Coluna::Ativo});
            for (int codigo : codigos)
                pacote.adicionarLinha({codigo, 1});
            // Every choice packet carries an unchosen code 99. An empty type or sector choice
            // therefore holds only inactive rows and filters nothing ("da carga" returns both
            // types).
            pacote.adicionarLinha({99, 0}); // not chosen
            return pacote;
        };
        // Results hold orders of the chosen clients and days. Ativo is 1 for orders already on
        // this load. qtVolumes skips cancelled volumes, so 5903 shows 1 of its 2 and 5906 shows 0.
        // 5904, on another load, and 5905, still separating, never appear.
        const TPacoteDados achadas =
            carga.FiltrarSaidas(99, ativos(Coluna::cdSaidaTipo, tipos), ativos(Coluna::cdEnderecoSetor, setores),
                                ativos(Coluna::cdCliente, clientes), QDate(2026, 2, 26), QDate(2026, 2, diaFinal));
        QStringList linhas;
        for (int i = 0; i < achadas.quantidadeLinhas(); ++i)
            linhas << QStringLiteral("%1:%2:%3")
                          .arg(achadas.linha(i).inteiro64(u"cdSaida"))
                          .arg(achadas.linha(i).inteiro(u"Ativo"))
                          .arg(achadas.linha(i).inteiro(u"qtVolumes"));
        linhas.sort();
        QCOMPARE(linhas.join(u','), saidas);
    }

    // No client chosen is refused; a code that arrives as text is bound as
    // the number it is (none here), never read as part of the statement.
    void candidatasRecusadas()
    {
        const std::unique_ptr<TCarga> carga = criarCarga();
        const QDate dia(2026, 2, 26);
        TPacoteDados nenhum({Coluna::cdCliente, Coluna::Ativo});
        nenhum.adicionarLinha({103, 0});
        // A client packet whose only row is inactive is refused outright, unlike an empty type or
        // sector choice.
        QCOMPARE(mensagemDe([&] { carga->FiltrarSaidas(2, {}, {}, nenhum, dia, dia); }),
                 QStringLiteral("[TCarga] Operação não permitida!\rSelecione pelo menos um Cliente para filtrar as "
                                "Saídas."));
        // Each text holds SQL fragments in a text-typed column. The result must be empty and both
        // orders must still exist afterwards, showing the value was bound as data.
        for (const QString &hostil :
             {QStringLiteral("103) or (1 = 1"), QStringLiteral("0); delete from tbSaida; --")}) {
            TPacoteDados clientes({TCampo{QStringLiteral("cdCliente"), TipoCampo::Texto}, Coluna::Ativo});
            clientes.adicionarLinha({hostil, 1});
            TPacoteDados setores({TCampo{QStringLiteral("cdEnderecoSetor"), TipoCampo::Texto}, Coluna::Ativo});
            setores.adicionarLinha({hostil, 1});
            QVERIFY(carga->FiltrarSaidas(2, {}, setores, clientes, dia, dia).vazio());
        }
        QCOMPARE(numero(QStringLiteral("select count(*) from tbSaida where cdSaida in (5015, 5901)")), 2);
        // and a weight of the volumes that are not cancelled only
        TPacoteDados clientes({Coluna::cdCliente, Coluna::Ativo});
        clientes.adicionarLinha({103, 1});
        const TPacoteDados achadas = carga->FiltrarSaidas(2, {}, {}, clientes, dia, dia);
        QCOMPARE(codigosOrdenados(achadas, u"cdSaida"), QStringLiteral("5901"));
        // Only volume 901 counts: 6 × 5000 g = 30000 g reads as 30.0, while the cancelled 902's
        // units would raise it.
        QCOMPARE(achadas.linha(0).valor(u"Peso").toDouble(), 30.0);
    }

    // Two workstations scan the same volume into two loads at once: the
    // second waits for the first and is refused.
    void volumeEmDuasCargasAoMesmoTempo()
    {
        // Needs row locks that make one connection wait for another; under SQLite's file lock the
        // scenario cannot happen.
        if (m_sessao->banco().motor() != TDataLink::Motor::PostgreSql)
            QSKIP("the file lock of SQLite lets one writer in at a time");
        const std::unique_ptr<TCarga> carga = criarCarga();
        const TDataLink link = m_sessao->banco().link();
        const QString pasta = m_sessao->banco().pasta();
        TConexao &conexao = principal().cntPrincipal();
        // The main connection scans volume 15 into load 5 inside an open transaction, holding its
        // locks without committing until the second workstation is blocked.
        conexao.iniciarTransacao();
        THistorico h = historico();
        carga->ConferirVolume(15, h);

        QString falhaDaSegunda;
        QSemaphore comecou;
        // The second workstation runs a scan into load 1 on its own connection and records the
        // refusal text it ends with.
        std::unique_ptr<QThread> segunda(QThread::create([&] {
            try {
                TConexao outra(QStringLiteral("estacao2"), link, pasta);
                outra.abrir();
                // Released after the connection opens, so the main thread's wait below starts only
                // once the second one is about to lock.
                comecou.release();
                TTransacao transacao(outra);
                // the statements of a scan into load 1
                outra.consultar(TComando(TdmCarga::TextoBloquearCarga(outra.dialeto()), {Coluna::cdCargaStatus})
                                    .definir(u"pCdCarga", 1));
                // This lock statement blocks until the main transaction commits, so the count that
                // follows sees volume 15's conference row for load 5.
                outra.consultar(TComando(TdmCarga::TextoBloquearVolume(outra.dialeto()), {Coluna::cdVolumeStatus})
                                    .definir(u"pCdVolume", 15));
                const TPacoteDados conferido = outra.consultar(
                    TComando(QStringLiteral("select count(*) as Conferido from tbCargaConferencia where cdVolume = 15"),
                             {Coluna::Conferido}));
                if (conferido.linha(0).inteiro(u"Conferido") > 0)
                    throw Erro(QStringLiteral("já conferido"));
                outra.executar(TComando(QStringLiteral("insert into tbCargaConferencia (cdCarga, cdVolume) values (1, "
                                                       "15)")));
                transacao.confirmar();
            } catch (const Erro &erro) {
                falhaDaSegunda = erro.mensagem();
            }
        }));
        segunda->start();
        comecou.acquire();
        // Without this pause, the main commit could land before the second thread asks for the
        // lock, and the test would pass without any waiting having taken place.
        QThread::msleep(300); // the second one now waits for the volume's row
        conexao.confirmarTransacao();
        // Waits up to 40 s for the second thread, which must finish once the lock is released.
        QVERIFY(segunda->wait(40000));
        QCOMPARE(falhaDaSegunda, QStringLiteral("já conferido"));
        // The conference row still belongs to load 5, so the second workstation wrote nothing.
        QCOMPARE(numero(QStringLiteral("select cdCarga from tbCargaConferencia where cdVolume = 15")), 5);
    }
};

// Runs the tests without a GUI application; the moc include that follows is needed because the
// Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TstDbCarga)
#include "tst_db_carga.moc"
