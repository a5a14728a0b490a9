/*
 * Runs Qt Test cases against a database that init rebuilds from the demo content before every case
 * and cleanup drops afterwards, so no case sees another's writes. Each case first calls
 * criarFixture to add product 1901, its five lots, their stock and reservations, and volume 901.
 * It then sets parameters in tbParametro, drives TSaidaVolume operations and reads the outcome
 * back with plain SQL. The helpers render lot and reservation rows as sorted
 * "lot/area/address:units" text, so whole results compare as one string. Parameters must be
 * written before PegarVolume loads the volume, which is why reservar sets both of them first.
 */
#include "TesteApoio.h"
#include "uColunas.h"
#include "uConexao.h"
#include "uDmPrincipal.h"
#include "uErro.h"
#include "uEstoqueArea.h"
#include "uModulosDados.h"
#include "uTHistorico.h"
#include "uTSaidaVolume.h"

#include <QSemaphore>
#include <QTest>
#include <QThread>

// Lot reservation, the start of separation, the collector's separation and
// the divergence sheets, on the demo data with a fixture of its own: product
// 1901 (6 units per package, picking address 03010101) with
//   lot 901, expiring 2027-03-31: 10 at picking 03010101, 4 of them reserved
//            elsewhere (6 free);
//   lot 902, expiring 2027-01-31: 20 at pallet 010100101;
//   lot 903, expiring 2026-12-31: 5 in the waiting area, 1 reserved by
//            picking against the waiting-area address (4 free);
//   lot 904, expiring 2026-11-30: 50 at the blocked address 01010201;
//   lot 905, expiring 2026-10-31: 3 at picking 03010102, all reserved;
// and volume 901 (order 5901, box type 1, status 2) requesting N units of
// 1901 and 2 of 1003 (which has no address or waiting-area stock).
class TstDbVolumeOperacoes : public QObject
{
    Q_OBJECT

    std::unique_ptr<TSessaoBanco> m_sessao;

    static TdmPrincipal &principal() { return dm<TdmPrincipal>(); }
    // The values bind to the placeholders in the order they appear, which is why parametro passes
    // valor before nome to match :v and then :n.
    static void executar(const QString &sql, const QVariantList &valores = {}) { principal().ExecuteSql(sql, valores); }
    static qint64 endereco(const QString &nome)
    {
        // The address code is looked up by name on every call; the fixture and the expected values
        // refer to addresses only by their names.
        return numero(QStringLiteral("select cdEndereco from tbEndereco where nmEndereco = :p"), {nome});
    }
    static void parametro(const QString &nome, const QString &valor)
    {
        // This is an update only, so it changes a parameter that already has a row in tbParametro
        // and never inserts one.
        executar(QStringLiteral("update tbParametro set vlParametro = :v where nmParametro = :n"), {valor, nome});
    }

    static THistorico historico(int usuario = 2)
    {
        // Every history built here carries the station "COLETOR-01"; the user defaults to 2, the
        // user the expected CdUsuario values check.
        return historicoDeTeste({.usuario = usuario, .estacao = QStringLiteral("COLETOR-01")});
    }

    // solicitada is the N units of product 1901 that volume 901 asks for; the product's package of
    // 6 is what turns 6 units into one box in the work list and in the conference cut.
    static void criarFixture(int solicitada)
    {
        executar(
            QStringLiteral(
                "insert into tbProduto (cdProduto, nmProduto, Embalagem, Volume, Peso, cdEndereco, cdProdutoControle) "
                "values (1901, 'Produto Reserva', 6, 100, 100, :e, 1)"),
            {endereco(QStringLiteral("03010101"))});
        // Pairs each lot code with its expiry date, the order the reservation is expected to
        // follow (905 expires first, 901 last).
        const struct
        {
            int lote;
            const char *vencimento;
        } lotes[] = {
            {901, "2027-03-31"}, {902, "2027-01-31"}, {903, "2026-12-31"}, {904, "2026-11-30"}, {905, "2026-10-31"}};
        // All lots share one manufacture date and are named "RS" plus their code; the expiry gets
        // a midnight time so it matches the datetime format of the other inserts.
        for (const auto &lote : lotes)
            executar(QStringLiteral("insert into tbLote (cdLote, cdProduto, nmLote, dtFabricacao, dtVencimento) "
                                    "values (:l, 1901, :n, '2026-01-01 00:00:00.000', :v)"),
                     {lote.lote, QStringLiteral("RS%1").arg(lote.lote),
                      QString::fromLatin1(lote.vencimento) + QStringLiteral(" 00:00:00.000")});
        // Adds production stock for a lot at an address given by name, always with the same entry
        // time.
        const auto noEndereco = [](int lote, const QString &nome, int quantidade) {
            executar(QStringLiteral("insert into tbEstoqueProducao (cdEndereco, cdLote, qtLote, dtEntrada) "
                                    "values (:e, :l, :q, '2026-03-01 06:00:00.000')"),
                     {endereco(nome), lote, quantidade});
        };
        noEndereco(901, QStringLiteral("03010101"), 10);
        noEndereco(902, QStringLiteral("010100101"), 20);
        noEndereco(904, QStringLiteral("01010201"), 50);
        noEndereco(905, QStringLiteral("03010102"), 3);
        // Lot 903 goes into the waiting-area table, which has no address column; that is why it
        // shows as "-" in lot rows.
        executar(QStringLiteral(
            "insert into tbEstoqueEspera (cdLote, qtLote, dtEntrada) values (903, 5, '2026-03-01 06:00:00.000')"));
        // Every reservation here uses motive 1 and record 77 with no user, so it belongs to no
        // volume under test; reservarLotes checks afterwards that these 3 rows survive.
        const auto reserva = [](int area, const QVariant &cdEndereco, int lote, int quantidade) {
            executar(QStringLiteral("insert into tbEstoqueReserva (cdUsuario, cdEstoqueTipo, cdEndereco, cdLote, "
                                    "cdReservaMotivo, cdRegistro, qtReservada) values (null, :a, :e, :l, 1, 77, :q)"),
                     {area, cdEndereco, lote, quantidade});
        };
        // Takes 4 of lot 901's 10 at picking, leaving 6 free: the 6 the picking-only case
        // reserves.
        reserva(4, endereco(QStringLiteral("03010101")), 901, 4);
        // Takes 1 of lot 903's 5 under area type 7 against address 99999999, the address the work
        // list later shows for waiting-area rows, leaving 4 free.
        reserva(7, endereco(QStringLiteral("99999999")), 903, 1);
        // Reserves all 3 of lot 905, so that lot never appears in any expected reservation despite
        // expiring first.
        reserva(4, endereco(QStringLiteral("03010102")), 905, 3);

        // Order 5901 for client 101; the divergence sheet expects the client name "Loja Centro"
        // and the document "PED-5901" from this row.
        executar(QStringLiteral("insert into tbSaida (cdSaida, dtSaida, nrDocumento, cdCliente, cdSaidaTipo, "
                                "cdSaidaStatus, cdCarga, DataHoraProcessamento) values (5901, "
                                "'2026-03-04 07:30:00.000', 'PED-5901', 101, 1, 2, null, '2026-03-04 07:35:00.000')"));
        // Volume number 1 of the order with status 2; the extra volume made from it is expected to
        // get number 2.
        executar(QStringLiteral("insert into tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, "
                                "cdVolumeStatus, cdCaixa) values (901, 5901, 1, 1, 2, null)"));
        executar(QStringLiteral("insert into tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, "
                                "qtEmbalagem, QtCorte) values (901, 1901, :q, 0, 6, 0)"),
                 {solicitada});
        // Product 1003 has no stock anywhere, so every reservation is expected to report it as
        // "1003:2" and leave its attended quantity at 0.
        executar(QStringLiteral("insert into tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, "
                                "qtEmbalagem, QtCorte) values (901, 1003, 2, 0, 1, 0)"));
    }

    // "lot/area/address:units" of the rows, sorted; "-" for no address.
    static QString textoDosLotes(const QString &sql, const QVariantList &valores = {})
    {
        // The column list maps the selected columns by position, so each caller's select must
        // return lot, area, address and quantity in that order, whatever the column names.
        const TPacoteDados dados = principal().cntPrincipal().consultar(
            TComando(sql, {Coluna::cdLote, Coluna::cdEstoqueTipo, Coluna::nmEndereco, Coluna::qtLote})
                .definirEmOrdem(valores));
        QStringList linhas;
        for (int i = 0; i < dados.quantidadeLinhas(); ++i) {
            const TPacoteDados::Linha l = dados.linha(i);
            // A null address is turned into '' by the callers' coalesce and shown here as "-". For
            // example, 4 units of waiting lot 903 under area 1 read "903/1/-:4".
            linhas << QStringLiteral("%1/%2/%3:%4")
                          .arg(l.inteiro(u"cdLote"))
                          .arg(l.inteiro(u"cdEstoqueTipo"))
                          .arg(l.texto(u"nmEndereco").isEmpty() ? QStringLiteral("-") : l.texto(u"nmEndereco"))
                          .arg(l.inteiro(u"qtLote"));
        }
        // Sorting makes the text independent of the query's row order. The sort is by string, so
        // "901/..." comes before "902/...".
        linhas.sort();
        return linhas.join(u' ');
    }
    static QString lotesDoVolume(qint64 volume = 901)
    {
        // Reads the lots the volume chose, with the quantity taken from each; the left join keeps
        // waiting-area rows, which have no address.
        return textoDosLotes(QStringLiteral("select vl.cdLote, vl.cdEstoqueTipo, coalesce(edr.nmEndereco, ''), "
                                            "vl.qtSolicitada from tbSaidaVolumeLote vl left join tbEndereco edr on "
                                            "edr.cdEndereco = vl.cdEndereco where vl.cdVolume = :v"),
                             {volume});
    }
    static QString reservasDoVolume(qint64 volume = 901)
    {
        // Reads the stock reservations the volume holds (motive 1, record equal to the volume
        // code). Cases compare this with lotesDoVolume to prove each chosen lot has a matching
        // reservation.
        return textoDosLotes(QStringLiteral("select res.cdLote, res.cdEstoqueTipo, coalesce(edr.nmEndereco, ''), "
                                            "res.qtReservada from tbEstoqueReserva res left join tbEndereco edr on "
                                            "edr.cdEndereco = res.cdEndereco where res.cdReservaMotivo = 1 and "
                                            "res.cdRegistro = :v"),
                             {volume});
    }
    // Produces "product:missing" pairs in the order ReservarLotes returns them, without sorting,
    // so the expected strings fix that order (1003 before 1901).
    static QString textoDasFaltas(const QList<TSaidaVolume::TFaltaReserva> &faltas)
    {
        QStringList linhas;
        for (const TSaidaVolume::TFaltaReserva &falta : faltas)
            linhas << QStringLiteral("%1:%2").arg(falta.cdProduto).arg(falta.qtFaltante);
        return linhas.join(u' ');
    }
    static qint64 atendida(qint64 produto, qint64 volume = 901)
    {
        // qtAtendida is expected to equal the units reserved for the product, as reservarLotes
        // checks on both passes.
        return numero(QStringLiteral("select qtAtendida from tbSaidaVolumeProduto where cdVolume = :v and "
                                     "cdProduto = :p"),
                      {volume, produto});
    }
    // Reserves volume 901 with the parameters given.
    static QList<TSaidaVolume::TFaltaReserva> reservar(const QString &tipo, const QString &espera)
    {
        // Both parameters are written before the volume is loaded, and each call reloads volume
        // 901 by its code.
        parametro(QStringLiteral("saiTipoSeparacao"), tipo);
        parametro(QStringLiteral("saiBuscarAreaEspera"), espera);
        return TSaidaVolume::PegarVolume(QStringLiteral("901"))->ReservarLotes();
    }

private slots:
    // Each case gets a fresh database built from the demo content, so fixture rows and parameter
    // changes do not leak between cases.
    void init() { m_sessao = std::make_unique<TSessaoBanco>(TBancoTeste::Conteudo::Demo); }
    void cleanup() { m_sessao.reset(); }

    // Earliest expiry first over the free stock at the address types
    // saiTipoSeparacao selects and, with saiBuscarAreaEspera "1", in the
    // waiting area; blocked addresses and fully reserved lots give nothing.
    // Reserving again gives the same: the volume's own reservations are free
    // for its new choice.
    void reservarLotes_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("espera");
        QTest::addColumn<int>("solicitada");
        QTest::addColumn<QString>("lotes");
        QTest::addColumn<QString>("faltas");
        QTest::addColumn<int>("reservada");

        // Type "1" is picking only: lot 901's free 6 (10 minus 4), so 8 minus 6 leaves 1901 short
        // by 2. Lot 905 at the other picking address is fully reserved.
        QTest::newRow("picking: só o livre do lote 901") << "1"
                                                         << "0" << 8 << "901/4/03010101:6"
                                                         << "1003:2 1901:2" << 6;
        // Type "2" adds pallets. Lot 902 (2027-01-31) expires before 901 (2027-03-31), so all 8
        // come from 902. Lot 904 expires earlier but sits at the blocked address.
        QTest::newRow("picking e pallet: pallet vence antes") << "2"
                                                              << "0" << 8 << "902/4/010100101:8"
                                                              << "1003:2" << 8;
        // Waiting lot 903 (2026-12-31) expires before 902, so its 4 free units go first and 902
        // supplies the other 4.
        QTest::newRow("com área de espera, que vence antes de todos") << "2"
                                                                      << "1" << 8 << "902/4/010100101:4 903/1/-:4"
                                                                      << "1003:2" << 8;
        // Asking for 30 from picking plus waiting gives 6 + 4 = 10 reserved and 20 missing.
        QTest::newRow("picking e espera, falta o resto") << "1"
                                                         << "1" << 30 << "901/4/03010101:6 903/1/-:4"
                                                         << "1003:2 1901:20" << 10;
        // Type "0" selects no address type, leaving only the waiting area; 3 of its 4 free units
        // cover the request.
        QTest::newRow("nenhum endereço, só a espera") << "0"
                                                      << "1" << 3 << "903/1/-:3"
                                                      << "1003:2" << 3;
        QTest::newRow("nenhum lugar") << "0"
                                      << "0" << 3 << ""
                                      << "1003:2 1901:3" << 0;
        // A non-numeric type is expected to act like "0": nothing reserved.
        QTest::newRow("valor que não é número: nenhum endereço") << "x"
                                                                 << "0" << 3 << ""
                                                                 << "1003:2 1901:3" << 0;
        // All free stock is 6 + 4 + 20 = 30; 40 requested leaves 10 missing, while the blocked 50
        // and the reserved 3 stay untouched.
        QTest::newRow("todo o estoque livre e nada além")
            << "2"
            << "1" << 40 << "901/4/03010101:6 902/4/010100101:20 903/1/-:4"
            << "1003:2 1901:10" << 30;
    }
    void reservarLotes()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, espera);
        QFETCH(int, solicitada);
        QFETCH(QString, lotes);
        criarFixture(solicitada);

        // The second pass must give exactly the first pass's result, which only holds if the
        // volume's own reservations from the first pass count as free stock.
        for (int vez = 1; vez <= 2; ++vez) {
            QTEST(textoDasFaltas(reservar(tipo, espera)), "faltas");
            QCOMPARE(lotesDoVolume(), lotes);
            QCOMPARE(reservasDoVolume(), lotes);
            // The expected attended quantity is the sum of the reserved lot quantities, for
            // example 4 + 4 = 8 in the waiting-area case.
            QTEST(int(atendida(1901)), "reservada");
            QCOMPARE(atendida(1003), qint64(0));
        }
        // The reservations of other records are left as they were.
        QCOMPARE(numero(QStringLiteral("select count(*) from tbEstoqueReserva where cdRegistro = 77")), qint64(3));
    }

    // A failing step undoes the whole reservation: the volume keeps the lots
    // and reservations it had.
    void reservarLotesTudoOuNada()
    {
        criarFixture(8);
        // The first reservation, picking only, leaves the baseline of 6 from lot 901 that the
        // failed attempt must not disturb.
        reservar(QStringLiteral("1"), QStringLiteral("0"));
        const QString antes = lotesDoVolume();
        QCOMPARE(antes, QStringLiteral("901/4/03010101:6"));
        // Arms a failure on changes to tbSaidaVolumeProduto for volume 901. It stays armed until
        // the end of the case, which afterwards only reads.
        FalhaSimulada falha(m_sessao->banco().motor(), QStringLiteral("tbSaidaVolumeProduto"),
                            QStringLiteral("new.cdVolume = 901"));
        // A second reservation with pallet and waiting area would pick other lots; its error text
        // is expected to contain "falha simulada".
        QVERIFY(mensagemDe([] {
                    reservar(QStringLiteral("2"), QStringLiteral("1"));
                }).contains(QStringLiteral("falha simulada")));
        // The lot rows, the reservations and the attended 6 are all expected unchanged, so the lot
        // writes roll back together with the failed product update.
        QCOMPARE(lotesDoVolume(), antes);
        QCOMPARE(reservasDoVolume(), antes);
        QCOMPARE(atendida(1901), qint64(6));
    }

    // Another workstation holds the product's address stock while it
    // reserves 15 of lot 902: the reservation here waits for it, then sees
    // those units taken and takes the rest elsewhere; the lot is never
    // reserved beyond its stock.
    void reservaEsperaOutraEstacao()
    {
        criarFixture(8);
        parametro(QStringLiteral("saiTipoSeparacao"), QStringLiteral("2"));
        // The database link and folder let the second thread open its own connection to the same
        // database, as a separate workstation.
        const TDataLink link = m_sessao->banco().link();
        const QString pasta = m_sessao->banco().pasta();
        const qint64 pallet = endereco(QStringLiteral("010100101"));

        QString falhaDaOutra;
        QSemaphore bloqueou;
        // The thread holds its transaction open across the lock, the reservation and the pause, so
        // its locks last until confirmar.
        std::unique_ptr<QThread> outra(QThread::create([&] {
            try {
                TConexao conexao(QStringLiteral("estacao2"), link, pasta);
                conexao.abrir();
                TTransacao transacao(conexao);
                // Locks the address stock rows of product 1901 with the same statement text the
                // reservation uses, so the main thread's reservation has to wait on them.
                conexao.consultar(
                    TComando(TextoBloquearEstoqueArea(conexao.dialeto(), QStringLiteral("tbEstoqueProducao")),
                             {Coluna::cdLote})
                        .definir(u"pCdProduto", 1901));
                // Reserves 15 of lot 902's 20 at the pallet under record 78, leaving 5 free once
                // committed.
                conexao.executar(TComando(QStringLiteral("insert into tbEstoqueReserva (cdUsuario, cdEstoqueTipo, "
                                                         "cdEndereco, cdLote, cdReservaMotivo, cdRegistro, "
                                                         "qtReservada) values (null, 4, :e, 902, 1, 78, 15)"))
                                     .definir(u"e", pallet));
                // Tells the main thread the lock is held; it must come after the lock and insert
                // so the main reservation starts while they are still held.
                bloqueou.release();
                QThread::msleep(300); // the reservation here now waits for these rows
                transacao.confirmar();
            } catch (const Erro &erro) {
                falhaDaOutra = erro.mensagem();
                // Releases on failure too, so the main thread's acquire does not block forever;
                // the error is checked after wait.
                bloqueou.release();
            }
        }));
        outra->start();
        // Blocks until the other connection holds the lock or has failed.
        bloqueou.acquire();
        // With type "2", after the other commit, 902 has 5 free and 901 has 6, so 5 + 3 = 8 cover
        // 1901 and only 1003 is missing.
        QCOMPARE(textoDasFaltas(reservar(QStringLiteral("2"), QStringLiteral("0"))), QStringLiteral("1003:2"));
        // Waits up to 40 seconds for the thread; reading falhaDaOutra only after wait returns
        // keeps the read ordered after the thread's write.
        QVERIFY(outra->wait(40000));
        QCOMPARE(falhaDaOutra, QString());
        // Lot 902 is expected to hold 5 here plus the other station's 15, exactly its 20 units of
        // stock.
        QCOMPARE(lotesDoVolume(), QStringLiteral("901/4/03010101:3 902/4/010100101:5"));
    }

    void registrarInicializado_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("coletor");
        QTest::addColumn<QString>("mensagem");
        // Messages separate their two parts with a carriage return, and the expected text must
        // match exactly.
        const QString inicializado = QStringLiteral("Operação inválida!\rEste Volume já foi Inicializado.");
        const QString expedicao = QStringLiteral("Operação inválida!\rEste Volume já foi Registrado na Expedição.");
        const QString finalizado = QStringLiteral("Operação inválida!\rEste Volume já foi Finalizado.");
        QTest::newRow("processado")
            << 1 << false
            << QStringLiteral(
                   "Operação inválida!\rEste Volume precisa ser Processado/Impresso antes da Inicialização.");
        // Status 1 is rejected for an ordinary call but accepted when the call comes from the
        // collector.
        QTest::newRow("processado, no coletor") << 1 << true << QString();
        QTest::newRow("impresso") << 2 << false << QString();
        // Statuses 3 to 6 give the "already initialized" message, 7 and 8 the shipping message, 9
        // and 10 the finished message, whether or not the call comes from the collector.
        QTest::newRow("em separação") << 3 << false << inicializado;
        QTest::newRow("separado") << 4 << true << inicializado;
        QTest::newRow("em conferência") << 5 << false << inicializado;
        QTest::newRow("conferido") << 6 << false << inicializado;
        QTest::newRow("em expedição") << 7 << false << expedicao;
        QTest::newRow("carregado") << 8 << true << expedicao;
        QTest::newRow("em trânsito") << 9 << false << finalizado;
        QTest::newRow("entregue") << 10 << false << finalizado;
        QTest::newRow("cancelado") << 11 << true << QStringLiteral("Operação inválida!\rEste Volume foi Cancelado.");
    }
    void registrarInicializado()
    {
        QFETCH(int, status);
        QFETCH(bool, coletor);
        QFETCH(QString, mensagem);
        criarFixture(8);
        parametro(QStringLiteral("saiTipoSeparacao"), QStringLiteral("2"));
        executar(QStringLiteral("update tbSaidaVolume set cdVolumeStatus = :s where cdVolume = 901"), {status});
        // The object was loaded before: the status under lock decides.
        auto volume = TSaidaVolume::PegarVolume(QStringLiteral("901"));
        THistorico h = historico();
        QList<TSaidaVolume::TFaltaReserva> faltas;
        // The second argument asks for a reservation along with the start (inicializarSemReservar
        // passes false and gets no lots); mensagemDe yields empty text when nothing is raised.
        QCOMPARE(mensagemDe([&] { faltas = volume->RegistrarInicializado(h, true, coletor); }), mensagem);
        if (mensagem.isEmpty()) {
            // On success the status becomes 3, pallet lot 902 supplies all 8 units, and exactly
            // one history row records status 3.
            QCOMPARE(statusVolume(901), 3);
            QCOMPARE(lotesDoVolume(), QStringLiteral("902/4/010100101:8"));
            QCOMPARE(textoDasFaltas(faltas), QStringLiteral("1003:2"));
            QCOMPARE(numero(QStringLiteral("select count(*) from tbSaidaVolumeHistorico where cdVolume = 901 "
                                           "and cdVolumeStatus = 3")),
                     qint64(1));
        } else {
            // On rejection neither the status nor the lots change, so the check of the status runs
            // before any reservation.
            QCOMPARE(statusVolume(901), status);
            QCOMPARE(lotesDoVolume(), QString());
        }
    }

    void inicializarSemReservar()
    {
        criarFixture(8);
        auto volume = TSaidaVolume::PegarVolume(QStringLiteral("901"));
        THistorico h = historico();
        // Without the reservation flag the volume still moves from status 2 to 3, but it gets no
        // lot rows and no shortfall list.
        QVERIFY(volume->RegistrarInicializado(h, false, false).isEmpty());
        QCOMPARE(statusVolume(901), 3);
        QCOMPARE(lotesDoVolume(), QString());
    }

    // The work list is built from the lot rows (the waiting area at its
    // pseudo-address), a product without lots at its picking address, and
    // only once.
    void listaDeSeparacao()
    {
        criarFixture(10);
        // Before any reservation the list is empty and nothing is stored in TbSeparacaoVolumePrd.
        QCOMPARE(TSaidaVolume::GetSeparacaoVolumePrd(901, false).quantidadeLinhas(), 0);
        QCOMPARE(numero(QStringLiteral("select count(*) from TbSeparacaoVolumePrd where CdVolume = 901")), qint64(0));

        // Requesting 10 with pallet and waiting area reserves 4 from waiting lot 903 and 6 from
        // pallet lot 902.
        reservar(QStringLiteral("2"), QStringLiteral("1"));
        // The first call with true builds the list; the repeated call must not add its rows again.
        TSaidaVolume::GetSeparacaoVolumePrd(901, true);
        const TPacoteDados lista = TSaidaVolume::GetSeparacaoVolumePrd(901, true);
        QStringList linhas;
        for (int i = 0; i < lista.quantidadeLinhas(); ++i) {
            const TPacoteDados::Linha l = lista.linha(i);
            linhas << QStringLiteral("%1 %2 %3 %4")
                          .arg(l.texto(u"nmEndereco"))
                          .arg(l.inteiro64(u"cdProduto"))
                          .arg(l.texto(u"QtSolicitadaTexto"))
                          .arg(l.inteiro(u"QtUnidade"));
        }
        // 902's 6 units show as "1 Cx(6)" because 6 is one package of 6, while 903's 4 show as "4
        // Un" at the waiting pseudo-address. Product 1003, with no lots, appears with an empty
        // address.
        QCOMPARE(linhas, QStringList({QStringLiteral(" 1003 2 Un 2"), QStringLiteral("010100101 1901 1 Cx(6) 6"),
                                      QStringLiteral("99999999 1901 4 Un 4")}));
        // The pallet row carries the address code, its display mask, nothing separated yet and no
        // separation time.
        QCOMPARE(lista.linha(1).inteiro(u"CdEndereco"), int(endereco(QStringLiteral("010100101"))));
        QCOMPARE(lista.linha(1).texto(u"Mascara"), QStringLiteral("L.00.000.00;0;_"));
        QCOMPARE(lista.linha(1).inteiro(u"QtSeparada"), 0);
        QVERIFY(lista.linha(1).nulo(u"DtSeparacao"));
    }

    void salvarItemSeparacao_data()
    {
        QTest::addColumn<bool>("conferencia");
        QTest::addColumn<int>("quantidade");
        QTest::addColumn<int>("corte");
        QTest::addColumn<int>("atendidaDepois");
        QTest::addColumn<int>("erros");
        QTest::newRow("separação com falta") << false << 7 << 5 << 12 << 0;
        QTest::newRow("separação completa") << false << 12 << 0 << 12 << 0;
        // In a conference, 7 of 12 units count as one whole box of 6 for the attended quantity,
        // cut 5, and one error row at the picking address 03010101.
        QTest::newRow("conferência com falta: caixas inteiras") << true << 7 << 5 << 6 << 1;
        QTest::newRow("conferência completa") << true << 12 << 0 << 12 << 0;
    }
    void salvarItemSeparacao()
    {
        QFETCH(bool, conferencia);
        QFETCH(int, quantidade);
        criarFixture(12);
        // With type "2" and no waiting area, all 12 units come from pallet lot 902, so attended
        // starts at 12.
        reservar(QStringLiteral("2"), QStringLiteral("0"));
        QCOMPARE(atendida(1901), qint64(12));
        // The arguments are product, units separated, user 2 and whether this is a conference.
        TSaidaVolume::PegarVolume(QStringLiteral("901"))->SalvaItemSeparacao(1901, quantidade, 2, conferencia);

        // Reads any column or expression from the 1901 row of volume 901.
        const auto doProduto = [](const QString &coluna) {
            return numero(
                QStringLiteral("select %1 from tbSaidaVolumeProduto where cdVolume = 901 and cdProduto = 1901")
                    .arg(coluna));
        };
        QCOMPARE(doProduto(QStringLiteral("Separado")), qint64(quantidade));
        QTEST(int(doProduto(QStringLiteral("QtCorte"))), "corte");
        QTEST(int(doProduto(QStringLiteral("qtAtendida"))), "atendidaDepois");
        QCOMPARE(doProduto(QStringLiteral("CdUsuario")), qint64(2));
        QCOMPARE(doProduto(QStringLiteral("case when DataHora is null then 0 else 1 end")), qint64(1));
        QTEST(int(numero(QStringLiteral("select count(*) from tbSaidaVolumeErroSeparacao where CdVolume = 901 and "
                                        "CdProduto = 1901 and CdEndereco = :e and QtErro = 1"),
                         {endereco(QStringLiteral("03010101"))})),
              "erros");
        // The other product is untouched.
        QCOMPARE(numero(QStringLiteral("select count(*) from tbSaidaVolumeProduto where cdVolume = 901 and "
                                       "cdProduto = 1003 and Separado is null")),
                 qint64(1));
    }

    // The units the collector did not separate go to a new volume, the
    // volume keeps its earliest-expiring lots up to what was separated.
    void volumeExtraDoColetor()
    {
        criarFixture(12);
        // Reserving 12 with the waiting area takes 4 from lot 903 and 8 from lot 902.
        reservar(QStringLiteral("2"), QStringLiteral("1"));
        executar(QStringLiteral("update tbSaidaVolume set cdVolumeStatus = 3 where cdVolume = 901"));
        auto volume = TSaidaVolume::PegarVolume(QStringLiteral("901"));
        THistorico h = historico();
        // With nothing separated yet, creating the extra volume is refused and no volume is added
        // to order 5901.
        QCOMPARE(mensagemDe([&] { volume->CriarVolumeExtraColetor(h); }),
                 QStringLiteral("Operação inválida! Não é permitida a criação de volumes vazios."));
        QCOMPARE(numero(QStringLiteral("select count(*) from tbSaidaVolume where cdSaida = 5901")), qint64(1));

        // Separating 7 of 1901 leaves 5 units for the extra volume.
        volume->SalvaItemSeparacao(1901, 7, 2, false);
        // The new volume's code comes back as text, so it is converted before use.
        const QString codigo = volume->CriarVolumeExtraColetor(h);
        const qint64 novo = codigo.toLongLong();
        QCOMPARE(novo, numero(QStringLiteral("select max(cdVolume) from tbSaidaVolume")));
        // The extra volume gets the next number in the order, 2, and status 1, and it gets no
        // lots.
        QCOMPARE(numero(QStringLiteral("select nrVolume from tbSaidaVolume where cdVolume = :v"), {novo}), qint64(2));
        QCOMPARE(statusVolume(novo), 1);
        QCOMPARE(numero(QStringLiteral("select qtSolicitada from tbSaidaVolumeProduto where cdVolume = :v and "
                                       "cdProduto = 1901"),
                        {novo}),
                 qint64(5));
        // Product 1003 was never separated, so all 2 of its units move to the new volume.
        QCOMPARE(numero(QStringLiteral("select qtSolicitada from tbSaidaVolumeProduto where cdVolume = :v and "
                                       "cdProduto = 1003"),
                        {novo}),
                 qint64(2));
        QCOMPARE(lotesDoVolume(novo), QString());

        QCOMPARE(statusVolume(901), 3);
        QCOMPARE(atendida(1901), qint64(7));
        // The expected attended value for 1003 after the move is -1.
        QCOMPARE(atendida(1003), qint64(-1));
        // Of the 8 + 4 it had, the volume keeps 7 by expiry: waiting lot 903's 4 (2026-12-31) plus
        // 3 from 902 (2027-01-31).
        QCOMPARE(lotesDoVolume(), QStringLiteral("902/4/010100101:3 903/1/-:4"));
        QCOMPARE(reservasDoVolume(), lotesDoVolume());
    }

    // The collector's lots replace the product's lots and reservations.
    void ajusteDeLotesDoColetor()
    {
        criarFixture(12);
        reservar(QStringLiteral("2"), QStringLiteral("1"));
        // Rows give product, lot, address code and units, the shape SalvaAjusteLoteColetor reads.
        TPacoteDados ajuste({Coluna::cdProduto, Coluna::cdLote, Coluna::cdEndereco, Coluna::qtLote});
        ajuste.adicionarLinha({1901, 901, endereco(QStringLiteral("03010101")), 3});
        ajuste.adicionarLinha({1901, 902, endereco(QStringLiteral("010100101")), 2});
        // Lot 901 at the same address appears twice; the result is expected to merge 3 + 1 into
        // one row of 4.
        ajuste.adicionarLinha({1901, 901, endereco(QStringLiteral("03010101")), 1});
        // The previous 903 and 902 lots are expected to disappear, and user 2 is recorded on the
        // new reservations.
        TSaidaVolume::PegarVolume(QStringLiteral("901"))->SalvaAjusteLoteColetor(ajuste, 2);
        QCOMPARE(lotesDoVolume(), QStringLiteral("901/4/03010101:4 902/4/010100101:2"));
        QCOMPARE(reservasDoVolume(), lotesDoVolume());
        // Two reservation rows, one per lot, hold user 2, so the duplicate lot did not produce a
        // second reservation.
        QCOMPARE(numero(QStringLiteral("select count(*) from tbEstoqueReserva where cdRegistro = 901 and "
                                       "cdReservaMotivo = 1 and cdUsuario = 2")),
                 qint64(2));
    }

    void usuarioDaConferencia_data()
    {
        QTest::addColumn<int>("usuario");
        QTest::addColumn<bool>("conferiu");
        // Users 2 and 6 are expected to pass through their history rows with statuses 5 and 101;
        // user 4 has only a status 3 row, and user 1 has none.
        QTest::newRow("conferiu") << 2 << true;
        QTest::newRow("reconferiu") << 6 << true;
        QTest::newRow("só separou") << 4 << false;
        QTest::newRow("nenhum registro") << 1 << false;
    }
    void usuarioDaConferencia()
    {
        QFETCH(int, usuario);
        criarFixture(8);
        // Inserts three history rows of volume 901 as (status, user) pairs, all at the same time.
        for (const auto &[status, quem] : {std::pair{3, 4}, std::pair{5, 2}, std::pair{101, 6}})
            executar(QStringLiteral("insert into tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, "
                                    "DataHora) values (901, :s, :u, '2026-03-05 10:00:00.000')"),
                     {status, quem});
        QTEST(TSaidaVolume::PegarVolume(QStringLiteral("901"))->ValidarUsuarioConferencia(usuario), "conferiu");
    }

    // Stock of the products still pending in the conference: pallet
    // addresses, and the waiting area when saiBuscarAreaEspera is "1".
    void estoqueDaPendencia_data()
    {
        QTest::addColumn<QString>("espera");
        QTest::addColumn<QString>("posicoes");
        // Expected positions are pallet lot 902's 20 and, with the waiting area on, lot 903's 4
        // free (5 minus 1) at 99999999. The picking address and the blocked address give nothing.
        QTest::newRow("sem área de espera") << "0"
                                            << "902/4/010100101:20";
        QTest::newRow("com área de espera") << "1"
                                            << "902/4/010100101:20 903/1/99999999:4";
    }
    void estoqueDaPendencia()
    {
        QFETCH(QString, espera);
        criarFixture(8);
        parametro(QStringLiteral("saiBuscarAreaEspera"), espera);
        // Lot 902 asked 8 and counted 5, so 3 remain pending.
        executar(QStringLiteral("insert into tbSaidaVolumeConferencia (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, "
                                "qtSolicitada, qtConferida) values (901, 902, 4, :e, 8, 5)"),
                 {endereco(QStringLiteral("010100101"))});
        // This row is fully counted (2 of 2), so it adds nothing pending.
        executar(QStringLiteral("insert into tbSaidaVolumeConferencia (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, "
                                "qtSolicitada, qtConferida) values (901, 4, 2, null, 2, 2)"));
        const TPacoteDados dados =
            TSaidaVolume::PegarVolume(QStringLiteral("901"))->ListarEstoquePendenciaConferencia();
        QStringList posicoes;
        for (int i = 0; i < dados.quantidadeLinhas(); ++i) {
            const TPacoteDados::Linha l = dados.linha(i);
            QCOMPARE(l.inteiro64(u"cdProduto"), qint64(1901));
            // Each position row is expected for product 1901 with 3 pending, carrying a mask only
            // for area 4.
            QCOMPARE(l.inteiro(u"qtPendente"), 3);
            QCOMPARE(l.texto(u"endMascara"),
                     l.inteiro(u"cdEstoqueTipo") == 4 ? QStringLiteral("L.00.000.00;0;_") : QString());
            posicoes << QStringLiteral("%1/%2/%3:%4")
                            .arg(l.inteiro(u"cdLote"))
                            .arg(l.inteiro(u"cdEstoqueTipo"))
                            .arg(l.texto(u"nmEndereco"))
                            .arg(l.inteiro(u"qtDisponivel"));
        }
        posicoes.sort();
        QTEST(posicoes.join(u' '), "posicoes");
    }

    // Only boxes of volumes of box type 1, not printed yet, finished in the
    // period, whose volume attended more than was separated.
    void impressaoDivergencia()
    {
        criarFixture(12);
        // Pallet lot 902 supplies all 12 units.
        reservar(QStringLiteral("2"), QStringLiteral("0"));
        auto volume = TSaidaVolume::PegarVolume(QStringLiteral("901"));
        // Separating 7 of 12 leaves 5 of divergence; 1003 separates 0 but was attended 0, so it
        // gives none.
        volume->SalvaItemSeparacao(1901, 7, 2, false);
        volume->SalvaItemSeparacao(1003, 0, 2, false);
        // Volumes 1 and 7 have box type 1, volume 2 box type 2; each attends
        // more than was separated. Volume 3 (box type 1) separated all.
        executar(QStringLiteral("update tbSaidaVolumeProduto set qtAtendida = qtSolicitada, Separado = 0 "
                                "where cdVolume in (1, 2, 7)"));
        executar(QStringLiteral("update tbSaidaVolumeProduto set qtAtendida = qtSolicitada, Separado = qtSolicitada "
                                "where cdVolume = 3"));
        // Inserts a box for a volume with its printed flag and finish time, always by user 2.
        const auto caixa = [](qint64 cdCaixa, qint64 cdVolume, int impressa, const QString &fim) {
            executar(QStringLiteral("insert into TbSeparacaoCaixa (CdCaixa, CdVolume, CdUsuario, PrintDivergencia, "
                                    "DtFinalizacao) values (:c, :v, 2, :p, :f)"),
                     {cdCaixa, cdVolume, impressa, fim});
        };
        // Volume 901's box is not printed and finished on the 5th, so it is expected in the list.
        caixa(9001, 901, 0, QStringLiteral("2026-03-05 10:00:00.000"));
        // Volume 2 has box type 2, volume 7's box is already printed, and volume 3 separated
        // everything, so their boxes stay out.
        caixa(9002, 2, 0, QStringLiteral("2026-03-05 09:00:00.000"));
        caixa(9003, 7, 1, QStringLiteral("2026-03-05 09:30:00.000"));
        caixa(9004, 3, 0, QStringLiteral("2026-03-05 08:00:00.000"));
        // Volume 1's box finished on the 7th, outside the 5th to 6th range. It appears when the
        // range ends on the 7th, so the end date counts times during that day.
        caixa(9005, 1, 0, QStringLiteral("2026-03-07 08:00:00.000"));

        const TPacoteDados lista = TSaidaVolume::ImpressaoDivergencia(QDate(2026, 3, 5), QDate(2026, 3, 6));
        QCOMPARE(codigosOrdenados(lista, u"CdVolume"), QStringLiteral("901"));
        QCOMPARE(lista.linha(0).inteiro64(u"CdCaixa"), qint64(9001));
        QCOMPARE(lista.linha(0).texto(u"nmCliente"), QStringLiteral("Loja Centro"));
        QCOMPARE(lista.linha(0).texto(u"NmUsuario"), QStringLiteral("Operador Demo"));
        QCOMPARE(
            codigosOrdenados(TSaidaVolume::ImpressaoDivergencia(QDate(2026, 3, 5), QDate(2026, 3, 7)), u"CdVolume"),
            QStringLiteral("1,901"));

        const TPacoteDados dados = TSaidaVolume::GetDadosImpressaoDivergencia(901);
        QCOMPARE(dados.linha(0).texto(u"nrDocumento"), QStringLiteral("PED-5901"));
        QCOMPARE(dados.linha(0).inteiro64(u"CdCaixa"), qint64(9001));

        const TPacoteDados produtos = TSaidaVolume::ImpressaoDivergenciaProdutos(901);
        QCOMPARE(produtos.quantidadeLinhas(), 1);
        QCOMPARE(produtos.linha(0).inteiro64(u"cdProduto"), qint64(1901));
        QCOMPARE(produtos.linha(0).inteiro(u"QtSeparada"), 7);
        // The divergence is 12 attended minus 7 separated = 5.
        QCOMPARE(produtos.linha(0).inteiro(u"qtDivergencia"), 5);

        // Every position but the blocked address; the volume's own 12 at
        // the pallet count as reserved.
        const TPacoteDados estoque = TSaidaVolume::ImpressaoDivergenciaEstoque(1901);
        QStringList posicoes;
        for (int i = 0; i < estoque.quantidadeLinhas(); ++i) {
            const TPacoteDados::Linha l = estoque.linha(i);
            posicoes << QStringLiteral("%1:%2-%3=%4")
                            .arg(l.texto(u"nmEndereco"))
                            .arg(l.inteiro(u"qtLote"))
                            .arg(l.inteiro(u"qtReservada"))
                            .arg(l.inteiro(u"qtDisponivel"));
        }
        // Each row reads address:stock-reserved=free, e.g. the pallet 20 minus 12 for this volume
        // = 8; the blocked 01010201 is absent.
        QCOMPARE(posicoes, QStringList({QStringLiteral("03010102:3-3=0"), QStringLiteral("99999999:5-1=4"),
                                        QStringLiteral("010100101:20-12=8"), QStringLiteral("03010101:10-4=6")}));

        // Marks box 9001 as printed, which removes it from the period's list, while box 9002 keeps
        // its flag at 0.
        TSaidaVolume::ImpressaoDivergenciaAtualizaStatus(9001, 901);
        QCOMPARE(TSaidaVolume::ImpressaoDivergencia(QDate(2026, 3, 5), QDate(2026, 3, 6)).quantidadeLinhas(), 0);
        QCOMPARE(numero(QStringLiteral("select PrintDivergencia from TbSeparacaoCaixa where CdCaixa = 9002")),
                 qint64(0));
    }
};

// Runs the cases without a GUI application; the moc include is needed because the Q_OBJECT class
// is declared in this source file.
QTEST_GUILESS_MAIN(TstDbVolumeOperacoes)
#include "tst_db_volumeoperacoes.moc"
