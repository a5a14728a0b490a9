/*
 * Exercises the stock classes of each storage area against a fresh demo database: signed quantity
 * changes per area, moves into and out of segregation with the older movement log, write-offs, lot
 * and address listings, shipping monitors, expiry panels and hostile filter text. Static helpers
 * read and seed lot 8's row in any area by one shared area number (1 waiting, 2 ZurazEdidivu, 3
 * segregated, 4 production address, 5 shipping), so a single data table can drive the same case
 * through all five areas. Failure tests take a sorted text of every stock table before and after
 * the failing call, so any leftover write shows up as a difference. init and cleanup rebuild the
 * database session around every test function and every data row, so no case sees another's
 * writes.
 */
#include "TesteApoio.h"
#include "uColunas.h"
#include "uConexao.h"
#include "uDmPrincipal.h"
#include "uErro.h"
#include "uModulosDados.h"
#include "uTEstoqueEspera.h"
#include "uTEstoqueExpedicao.h"
#include "uTEstoqueProducao.h"
#include "uTEstoqueReservaMotivo.h"
#include "uTEstoqueSegregado.h"
#include "uTEstoqueTipo.h"
#include "uTEstoqueZurazEdidivu.h"

#include <QSemaphore>
#include <QTest>
#include <QThread>

// The stock areas on the demo data. Lot 8 (product 1005) has no stock
// anywhere; lot 1 (product 1001, "AR2601") is at addresses 01010101 (60) and
// 010100101 (240); lot 6 (product 1004, "DT2605") has 12 in the waiting area
// and 2 segregated for reason 1; lot 7 (product 1006) has 12 in shipping,
// reserved for volume 15; reason 1001 exists.
class TstDbEstoque : public QObject
{
    Q_OBJECT

    std::unique_ptr<TSessaoBanco> m_sessao;

    // Shared accessor through which every helper and test runs its queries and raw SQL seeding.
    static TdmPrincipal &principal() { return dm<TdmPrincipal>(); }

    // Resolves an address name to its code. Tests name addresses because the codes come from the
    // demo data; the result is narrowed to int.
    static int endereco(const QString &nome)
    {
        return int(numero(QStringLiteral("select cdEndereco from tbEndereco where nmEndereco = :p"), {nome}));
    }

    // The area's row of lot 8 (reason 2 in area 3, address 01010201 in area 4)
    // as "quantity", or "-" when it has none.
    static QString linhaDoLote8(int area)
    {
        // Indexed by area number, with entry 0 an empty placeholder so areas 1 to 5 index
        // directly. Only the production query takes a value, the address, because one lot can sit
        // at several addresses. The segregated query fixes reason 2, the same reason salvarNaArea
        // and criarLinhaDoLote8 use, so all three helpers address the same row.
        static const QStringList consultas{
            {},
            QStringLiteral("select qtLote from tbEstoqueEspera where cdLote = 8"),
            QStringLiteral("select qtLote from tbEstoqueZurazEdidivu where cdLote = 8"),
            QStringLiteral("select qtLote from tbEstoqueSegregado where cdLote = 8 and cdSegregadoMotivo = 2"),
            QStringLiteral("select qtLote from tbEstoqueProducao where cdLote = 8 and cdEndereco = :p"),
            QStringLiteral("select qtLote from tbEstoqueExpedicao where cdLote = 8"),
        };
        // Area 4 binds the address for :p; the other queries have no placeholder and get an empty
        // list.
        const QVariantList valores = area == 4 ? QVariantList{endereco(QStringLiteral("01010201"))} : QVariantList{};
        const TPacoteDados dados = principal().cntPrincipal().consultar(
            TComando(consultas.at(area), {Coluna::qtLote}).definirEmOrdem(valores));
        // A missing row reads as "-" rather than "0". This lets the data table tell a row deleted
        // at zero apart from a row kept with quantity 0.
        return dados.vazio() ? QStringLiteral("-") : QString::number(dados.linha(0).inteiro(u"qtLote"));
    }

    // Seeds lot 8's row in an area with a given quantity, on the same row linhaDoLote8 reads:
    // reason 2 for area 3 and the same address for area 4. The waiting and production inserts also
    // set an entry time, which the other areas' inserts leave out.
    static void criarLinhaDoLote8(int area, int quantidade)
    {
        // Indexed the same way as the query list in linhaDoLote8, entry 0 empty.
        static const QStringList insercoes{
            {},
            QStringLiteral("insert into tbEstoqueEspera (cdLote, qtLote, dtEntrada) values (8, :p, '2026-03-01 "
                           "06:30:00.000')"),
            QStringLiteral("insert into tbEstoqueZurazEdidivu (cdLote, qtLote) values (8, :p)"),
            QStringLiteral("insert into tbEstoqueSegregado (cdSegregadoMotivo, cdLote, qtLote) values (2, 8, :p)"),
            QStringLiteral("insert into tbEstoqueProducao (cdEndereco, cdLote, qtLote, dtEntrada) values (:e, 8, :p, "
                           "'2026-03-01 06:30:00.000')"),
            QStringLiteral("insert into tbEstoqueExpedicao (cdLote, qtLote) values (8, :p)"),
        };
        // The values follow the placeholders' order: for area 4 the address (:e) comes before the
        // quantity (:p). Every other area binds only the quantity.
        QVariantList valores;
        if (area == 4)
            valores << endereco(QStringLiteral("01010201"));
        valores << quantidade;
        principal().ExecuteSql(insercoes.at(area), valores);
    }

    // Routes a signed quantity change to the Salvar of the area's class. It uses reason 2 and the
    // same address as the helpers above, so the change lands on the row they seed and read. Any
    // area number outside 1 to 5 does nothing.
    static void salvarNaArea(int area, int lote, int quantidade)
    {
        switch (area) {
        case 1:
            TEstoqueEspera::Salvar(lote, quantidade);
            break;
        case 2:
            TEstoqueZurazEdidivu::Salvar(lote, quantidade);
            break;
        case 3:
            TEstoqueSegregado::Salvar(lote, 2, quantidade);
            break;
        case 4:
            TEstoqueProducao::Salvar(endereco(QStringLiteral("01010201")), lote, quantidade);
            break;
        case 5:
            TEstoqueExpedicao::Salvar(lote, quantidade);
            break;
        }
    }

    // Every stock row of every area, as one text: what a list must never change.
    static QString todoOEstoque()
    {
        // Each row is prefixed with its table's letter and keys, so rows from different tables
        // cannot collide. The two older tables ('B' and 'M') add only their row counts; count(*)
        // always yields a row, so those entries are present even when the tables are empty.
        const TPacoteDados dados = principal().cntPrincipal().consultar(
            TComando(QStringLiteral(
                         "select 'E' || cdLote || ':' || qtLote as x from tbEstoqueEspera"
                         " union all select 'Z' || cdLote || ':' || qtLote from tbEstoqueZurazEdidivu"
                         " union all select 'S' || cdSegregadoMotivo || '/' || cdLote || ':' || qtLote"
                         "   from tbEstoqueSegregado"
                         " union all select 'P' || cdEndereco || '/' || cdLote || ':' || qtLote from tbEstoqueProducao"
                         " union all select 'X' || cdLote || ':' || qtLote from tbEstoqueExpedicao"
                         " union all select 'A' || CodProduto || '/' || Lote || '/' || CodMotivo || ':' || Quantidade"
                         "   from EstoqueSegregado"
                         " union all select 'B' || count(*) from EstoqueSegregadoBaixa"
                         " union all select 'M' || count(*) from MovimentacaoEstoque"),
                     {TCampo{QStringLiteral("x"), TipoCampo::Texto}}));
        QStringList linhas;
        for (int i = 0; i < dados.quantidadeLinhas(); ++i)
            linhas << dados.linha(i).texto(u"x");
        // Sorted so the snapshot does not depend on the order in which the database returns rows.
        linhas.sort();
        return linhas.join(u' ');
    }

    // The older movement log, one "product/lot/quantity/from/to/user/expiry"
    // per row, sorted.
    static QString movimentosAntigos()
    {
        // The field list gives the selected columns, in select order, the names read below, so
        // nmEndereco here holds the destination and Endereco the origin.
        const TPacoteDados dados = principal().cntPrincipal().consultar(TComando(
            QStringLiteral("select CodProduto, Lote, QtdMovimentacao, EnderecoOrigem, EnderecoDestino, Usuario,"
                           " DtVencimento from MovimentacaoEstoque"),
            {Coluna::cdProduto, Coluna::nmLote, Coluna::qtLote, Coluna::Endereco, Coluna::nmEndereco, Coluna::nmUsuario,
             Coluna::dtVencimento}));
        QStringList linhas;
        for (int i = 0; i < dados.quantidadeLinhas(); ++i) {
            const TPacoteDados::Linha l = dados.linha(i);
            // Expiry is reduced to its date in ISO form, so a time part in the stored value cannot
            // change the text.
            linhas << QStringLiteral("%1/%2/%3/%4/%5/%6/%7")
                          .arg(l.inteiro64(u"cdProduto"))
                          .arg(l.texto(u"nmLote"))
                          .arg(l.inteiro(u"qtLote"))
                          .arg(l.texto(u"Endereco"), l.texto(u"nmEndereco"), l.texto(u"nmUsuario"),
                               l.dataHora(u"dtVencimento").date().toString(Qt::ISODate));
        }
        // Sorted, so the expected text in movimentacaoSegregada does not depend on the order of
        // the moves.
        linhas.sort();
        return linhas.join(u' ');
    }

private slots:
    // QtTest calls init before each test function and before each data row, so every case starts
    // from a fresh demo database; cleanup drops that session afterwards.
    void init() { m_sessao = std::make_unique<TSessaoBanco>(TBancoTeste::Conteudo::Demo); }
    void cleanup() { m_sessao.reset(); }

    // The quantity change of each area: a row of 10, no row, or a change that
    // brings the row to 0, with positive and negative amounts.
    void alteracaoPorArea_data()
    {
        QTest::addColumn<int>("area");
        QTest::addColumn<int>("inicial"); // -1: no row
        QTest::addColumn<int>("alteracao");
        // The expected result is the text linhaDoLote8 returns: a quantity, or "-" for no row.
        QTest::addColumn<QString>("final");

        // One change applied to all five areas, with the expected result kept per area.
        struct Caso
        {
            const char *nome;
            int inicial;
            int alteracao;
            // per area 1..5
            const char *finais[5];
        };
        // Where the areas differ: with no starting row, a negative change creates a row only in
        // areas 2, 3 and 4, and a zero change creates a row of 0 only in area 4. With a row of 10,
        // reaching exactly 0 removes it in every area, while going to −5 keeps a negative row
        // everywhere.
        const Caso casos[] = {
            {"linha + 5", 10, 5, {"15", "15", "15", "15", "15"}},
            {"linha - 4", 10, -4, {"6", "6", "6", "6", "6"}},
            {"linha zerada", 10, -10, {"-", "-", "-", "-", "-"}},
            {"linha negativa", 10, -15, {"-5", "-5", "-5", "-5", "-5"}},
            {"linha + 0", 10, 0, {"10", "10", "10", "10", "10"}},
            {"sem linha + 5", -1, 5, {"5", "5", "5", "5", "5"}},
            {"sem linha - 3", -1, -3, {"-", "-3", "-3", "-3", "-"}},
            {"sem linha + 0", -1, 0, {"-", "-", "-", "0", "-"}},
        };
        // 5 areas × 8 cases = 40 rows, each named by area and case.
        for (int area = 1; area <= 5; ++area) {
            for (const Caso &caso : casos) {
                // finais is indexed from 0, hence area − 1; for example "sem linha - 3" in area 1
                // expects "-" but in area 2 expects "-3".
                QTest::addRow("área %d, %s", area, caso.nome)
                    << area << caso.inicial << caso.alteracao << QString::fromLatin1(caso.finais[area - 1]);
            }
        }
    }

    void alteracaoPorArea()
    {
        QFETCH(int, area);
        QFETCH(int, inicial);
        QFETCH(int, alteracao);
        // A negative inicial seeds nothing, so the change meets an area with no row of the lot.
        if (inicial >= 0)
            criarLinhaDoLote8(area, inicial);
        // Always lot 8, which has no stock in any area of the demo data, so only the seeded row
        // can affect the result.
        salvarNaArea(area, 8, alteracao);
        QTEST(linhaDoLote8(area), "final");
    }

    // Adding 5 to a lot without a waiting-area row, then taking them again.
    void esperaEntraESai()
    {
        // Starting with no row, +5 creates one at 5; −5 then brings it to 0, and the test expects
        // the row to be removed rather than kept at 0.
        TEstoqueEspera::Salvar(8, 5);
        QCOMPARE(linhaDoLote8(1), QStringLiteral("5"));
        TEstoqueEspera::Salvar(8, -5);
        QCOMPARE(linhaDoLote8(1), QStringLiteral("-"));
    }

    // Taking all of a lot at one address leaves its rows at other addresses.
    void enderecoZeradoNaoTocaOutros()
    {
        // Lot 1 has 60 here and 240 at its other address. Taking exactly 60 should delete this row
        // while the other stays at 240.
        const int picking = endereco(QStringLiteral("01010101"));
        TEstoqueProducao::Salvar(picking, 1, -60);
        QCOMPARE(numero(QStringLiteral("select count(*) from tbEstoqueProducao where cdLote = 1 and cdEndereco = :p"),
                        {picking}),
                 0);
        QCOMPARE(numero(QStringLiteral("select qtLote from tbEstoqueProducao where cdLote = 1 and cdEndereco = :p"),
                        {endereco(QStringLiteral("010100101"))}),
                 240);
    }

    // A segregated change removes the lot's rows left at 0 under any reason,
    // and only the lot's.
    void segregadoExcluiZeradosDoLote()
    {
        // Two rows at 0: one of lot 8 under reason 1001 and one of lot 7 under reason 1. Only lot
        // 8's row should disappear when lot 8 is changed.
        principal().ExecuteSql(QStringLiteral("insert into tbEstoqueSegregado (cdSegregadoMotivo, cdLote, qtLote)"
                                              " values (1001, 8, 0), (1, 7, 0)"));
        // Adding 4 to lot 8 under reason 1 creates that row at 4. The test expects the same call
        // to delete lot 8's zero row under the other reason.
        TEstoqueSegregado::Salvar(8, 1, 4);
        QCOMPARE(numero(QStringLiteral("select count(*) from tbEstoqueSegregado where cdLote = 8 and qtLote = 0")), 0);
        QCOMPARE(
            numero(QStringLiteral("select qtLote from tbEstoqueSegregado where cdLote = 8 and cdSegregadoMotivo = 1")),
            4);
        // Lot 7's zero row survives, so the removal of zero rows covers only the lot being
        // changed.
        QCOMPARE(numero(QStringLiteral("select count(*) from tbEstoqueSegregado where cdLote = 7")), 1);
    }

    // A failed step of a quantity change inside the caller's transaction
    // leaves the caller's work to be rolled back, and the error passes as it came.
    void alteracaoFalhaSemMudarNada()
    {
        // Snapshot of every stock table, compared after the failure.
        const QString antes = todoOEstoque();
        {
            // The simulated failure is set on tbEstoqueZurazEdidivu for rows whose new lot is 1.
            // It lives in its own block, so it ends before the stock is read again.
            FalhaSimulada falha(m_sessao->banco().motor(), QStringLiteral("tbEstoqueZurazEdidivu"),
                                QStringLiteral("new.cdLote = 1"));
            // Lot 1 matches the condition, so the change fails, and the raised message must still
            // carry the simulated text.
            QVERIFY(mensagemDe([] { TEstoqueZurazEdidivu::Salvar(1, 5); }).contains(u"falha simulada"));
        }
        QCOMPARE(todoOEstoque(), antes);
    }

    // Two workstations add to the same lot at once: neither loses the other's
    // units, the second one waiting for the first one's row.
    void duasEstacoesNoMesmoLote()
    {
        // The link and the folder let the second thread open its own connection to the same test
        // database.
        const TDataLink link = m_sessao->banco().link();
        const QString pasta = m_sessao->banco().pasta();
        TConexao &conexao = principal().cntPrincipal();
        // The first station holds an open transaction; its +10 stays uncommitted until
        // confirmarTransacao below.
        conexao.iniciarTransacao();
        TEstoqueZurazEdidivu::Salvar(1, 10);

        QString falhaDaSegunda;
        QSemaphore comecou;
        // The lambda captures these locals by reference; the main thread waits for the thread
        // before they go out of scope.
        std::unique_ptr<QThread> segunda(QThread::create([&] {
            try {
                // A separate connection per thread, so the two stations compete as two database
                // sessions.
                TConexao outra(QStringLiteral("estacao2"), link, pasta);
                outra.abrir();
                // Released once the connection is open and before the change, so the main thread
                // knows the second station is about to reach the row.
                comecou.release();
                TTransacao transacao(outra);
                // The overload that takes a connection runs the −25 inside the second station's
                // own transaction, not on the main connection.
                TEstoqueZurazEdidivu::Salvar(outra, 1, -25);
                transacao.confirmar();
            } catch (const Erro &erro) {
                // Errors are recorded rather than thrown out of the thread; the main thread then
                // expects the text to be empty.
                falhaDaSegunda = erro.mensagem();
            }
        }));
        segunda->start();
        comecou.acquire();
        // The sleep is only a timing margin for the second station to reach the row; it does not
        // guarantee the wait.
        QThread::msleep(300); // the second one now waits for the lot's row
        // The commit releases the row, and the second station then applies −25 on top of the
        // committed +10.
        conexao.confirmarTransacao();
        // The 40-second limit keeps a deadlock from hanging the whole run.
        QVERIFY(segunda->wait(40000));
        QCOMPARE(falhaDaSegunda, QString());
        // 105 = 120 + 10 − 25, so the demo row held 120 and neither change was lost. Losing the
        // −25 would leave 130; applying the −25 to 120 without seeing the +10 would leave 95.
        QCOMPARE(numero(QStringLiteral("select qtLote from tbEstoqueZurazEdidivu where cdLote = 1")), 105);
    }

    // Moving into and out of segregation, with the older movement log.
    void movimentacaoSegregada()
    {
        // These are lot 1's two demo addresses, holding 60 and 240.
        const int picking = endereco(QStringLiteral("01010101"));
        const int pulmao = endereco(QStringLiteral("010100101"));
        // another address's row already at 0 goes along with the emptied one
        principal().ExecuteSql(QStringLiteral("insert into tbEstoqueProducao (cdEndereco, cdLote, qtLote, dtEntrada)"
                                              " values (:e, 7, 0, '2026-03-01 06:30:00.000')"),
                               {endereco(QStringLiteral("02010101"))});

        // A first argument of 0 moves from the address into segregation. All 60 of lot 1 at
        // picking go to reason 1001, which empties the address row.
        TEstoqueSegregado::SalvarMovimentacao(0, picking, 1001, 1, 60, QStringLiteral("Supervisor Demo"));
        // No production row at 0 may remain, including lot 7's seeded zero row at another address.
        QCOMPARE(numero(QStringLiteral("select count(*) from tbEstoqueProducao where qtLote = 0")), 0);
        QCOMPARE(numero(QStringLiteral("select count(*) from tbEstoqueProducao where cdLote = 1 and cdEndereco = :p"),
                        {picking}),
                 0);
        QCOMPARE(numero(QStringLiteral("select qtLote from tbEstoqueSegregado where cdLote = 1"
                                       " and cdSegregadoMotivo = 1001")),
                 60);

        // back to another address, which has no row of the lot... and then some more
        TEstoqueSegregado::SalvarMovimentacao(1, endereco(QStringLiteral("01010201")), 1001, 1, 20,
                                              QStringLiteral("Supervisor Demo"));
        // A first argument of 1 moves from segregation to the address. 20 to an address without
        // the lot creates a row of 20, and 40 to pulmao gives 240 + 40 = 280. That leaves 60 − 20
        // − 40 = 0 under reason 1001, so the segregated row goes.
        TEstoqueSegregado::SalvarMovimentacao(1, pulmao, 1001, 1, 40, QStringLiteral("Supervisor Demo"));
        QCOMPARE(numero(QStringLiteral("select qtLote from tbEstoqueProducao where cdLote = 1 and cdEndereco = :p"),
                        {endereco(QStringLiteral("01010201"))}),
                 20);
        QCOMPARE(numero(QStringLiteral("select qtLote from tbEstoqueProducao where cdLote = 1 and cdEndereco = :p"),
                        {pulmao}),
                 280);
        QCOMPARE(numero(QStringLiteral("select count(*) from tbEstoqueSegregado where cdLote = 1")), 0);

        // the waiting area: address 99999999
        const int espera = endereco(TEstoqueSegregado::EnderecoEspera);
        // With the waiting area's pseudo-address the move uses the waiting table instead of
        // production. Lot 6's 2 units of reason 1 leave segregation, and its waiting row goes from
        // 12 to 14.
        TEstoqueSegregado::SalvarMovimentacao(1, espera, 1, 6, 2, QStringLiteral("Operador Demo"));
        QCOMPARE(numero(QStringLiteral("select qtLote from tbEstoqueEspera where cdLote = 6")), 14);
        QCOMPARE(numero(QStringLiteral("select count(*) from tbEstoqueSegregado where cdLote = 6")), 0);
        // The other way: lot 3's 24 waiting units go into reason 2, which removes its waiting row,
        // so it held exactly 24.
        TEstoqueSegregado::SalvarMovimentacao(0, espera, 2, 3, 24, QStringLiteral("Operador Demo"));
        QCOMPARE(numero(QStringLiteral("select count(*) from tbEstoqueEspera where cdLote = 3")), 0);
        QCOMPARE(numero(QStringLiteral("select qtLote from tbEstoqueSegregado where cdLote = 3"
                                       " and cdSegregadoMotivo = 2")),
                 24);

        // Each move adds one older-log row, with the segregated side under a fixed pseudo-address.
        // Five moves run here but six rows are expected; the lot 6 row recorded by the other user
        // is written by none of them, so it comes with the starting data.
        QCOMPARE(movimentosAntigos(), QStringLiteral("1001/AR2601/20/88888888/01010201/Supervisor Demo/2027-01-10"
                                                     " 1001/AR2601/40/88888888/010100101/Supervisor Demo/2027-01-10"
                                                     " 1001/AR2601/60/01010101/88888888/Supervisor Demo/2027-01-10"
                                                     " 1002/FE2601/24/99999999/88888888/Operador Demo/2026-09-30"
                                                     " 1004/DT2605/2/88888888/99999999/Operador Demo/2026-11-30"
                                                     " 1004/DT2605/2/99999999/88888888/Supervisor Demo/2026-11-30"));
    }

    // A move changes both sides by the same units, whichever side has no row
    // of the lot: two stations moving the same segregated units back at once
    // must not add them twice to the address.
    void movimentacaoConservaAsUnidades()
    {
        const int picking = endereco(QStringLiteral("01010101"));
        // coalesce turns "no row" into 0, so both sums still give a number when a side has no row
        // of the lot.
        const auto noEndereco = [&] {
            return numero(QStringLiteral("select coalesce(sum(qtLote), 0) from tbEstoqueProducao"
                                         " where cdLote = 1 and cdEndereco = :p"),
                          {picking});
        };
        const auto segregado = [] {
            return numero(QStringLiteral("select coalesce(sum(qtLote), 0) from tbEstoqueSegregado"
                                         " where cdLote = 1 and cdSegregadoMotivo = 2"));
        };
        // The total across both sides must be the same after each move.
        const qint64 total = noEndereco() + segregado();
        // Out of reason 2, which has no row of lot 1: the segregated side is created at −7, the
        // address gains 7, and the total stays unchanged.
        TEstoqueSegregado::SalvarMovimentacao(1, picking, 2, 1, 7, QStringLiteral("Operador Demo"));
        QCOMPARE(segregado(), -7);
        QCOMPARE(noEndereco() + segregado(), total);
        // into segregation from an address the lot is not at
        const int vazio = endereco(QStringLiteral("01010201"));
        // Into reason 2 from an address with no row of lot 1: the address row is created at −7 and
        // segregation goes back to 0, so both sides change by the same 7 units.
        TEstoqueSegregado::SalvarMovimentacao(0, vazio, 2, 1, 7, QStringLiteral("Operador Demo"));
        QCOMPARE(numero(QStringLiteral("select qtLote from tbEstoqueProducao where cdLote = 1 and cdEndereco = :p"),
                        {vazio}),
                 -7);
        QCOMPARE(segregado(), 0);
    }

    // A move that fails part-way leaves nothing behind: not the older log row,
    // not the address's units.
    void movimentacaoQueFalhaNaoDeixaNada()
    {
        // Snapshot, compared after the failed move.
        const QString antes = todoOEstoque();
        {
            // The failure is set on segregated rows of lot 6. The move also touches the waiting
            // row and the older log, and none of those writes may remain.
            FalhaSimulada falha(m_sessao->banco().motor(), QStringLiteral("tbEstoqueSegregado"),
                                QStringLiteral("new.cdLote = 6"));
            QVERIFY(mensagemDe([] {
                        // Lot 6 has 12 waiting, so taking 5 would succeed without the simulated
                        // failure.
                        TEstoqueSegregado::SalvarMovimentacao(0, endereco(TEstoqueSegregado::EnderecoEspera), 1, 6, 5,
                                                              QStringLiteral("Operador Demo"));
                    }).contains(u"falha simulada"));
        }
        QCOMPARE(todoOEstoque(), antes);
    }

    // Write-offs: a reason above 1000 is stored plus 20000 and read back with
    // its own name; the older stock goes down, its row going at 0.
    void baixaDeSegregado()
    {
        // Older-table row for reason 1001, stored as 21001, holding 5 units.
        principal().ExecuteSql(QStringLiteral("insert into EstoqueSegregado (CodProduto, Lote, CodMotivo, Quantidade)"
                                              " values (1004, 'DT2605', 21001, 5)"));
        // Writing off 2 leaves 5 − 2 = 3; the call takes the reason as 1001, not as its stored
        // form.
        QVERIFY(TEstoqueSegregado::PostBaixa(1001, 1004, QStringLiteral("DT2605"), 2, QStringLiteral("NF-123"),
                                             QStringLiteral("Supervisor Demo")));
        QCOMPARE(numero(QStringLiteral("select Quantidade from EstoqueSegregado where CodMotivo = 21001")), 3);
        // Writing off the remaining 3 brings the row to 0, which removes it.
        QVERIFY(TEstoqueSegregado::PostBaixa(1001, 1004, QStringLiteral("DT2605"), 3, QStringLiteral("NF-123"),
                                             QStringLiteral("Supervisor Demo")));
        QCOMPARE(numero(QStringLiteral("select count(*) from EstoqueSegregado where CodMotivo = 21001")), 0);
        // reason 1 stays as it is
        QVERIFY(TEstoqueSegregado::PostBaixa(1, 1004, QStringLiteral("DT2605"), 2, QStringLiteral("NF-124"),
                                             QStringLiteral("Supervisor Demo")));
        // Reason 1 is at most 1000, so it is looked up unchanged; afterwards no older-table row of
        // product 1004 is left.
        QCOMPARE(numero(QStringLiteral("select count(*) from EstoqueSegregado where CodProduto = 1004")), 0);

        // Both write-offs under document NF-123 come back. Each carries the stored 21001 as its
        // code but the name of reason 1001.
        const TPacoteDados baixas = TEstoqueSegregado::GetBaixa(QStringLiteral("NF-123"));
        QCOMPARE(baixas.quantidadeLinhas(), 2);
        for (int i = 0; i < 2; ++i) {
            const TPacoteDados::Linha linha = baixas.linha(i);
            QCOMPARE(linha.inteiro(u"CodMotivo"), 21001);
            QCOMPARE(linha.texto(u"nmSegregadoMotivo"), QStringLiteral("Devolução ao Fornecedor"));
            QCOMPARE(linha.texto(u"nmProduto"), QStringLiteral("Detergente Líquido 500ml"));
            QCOMPARE(linha.texto(u"Lote"), QStringLiteral("DT2605"));
            QCOMPARE(linha.dataHora(u"dtVencimento").date(), QDate(2026, 11, 30));
        }
        // The reason 1 write-off carries reason 1's own name.
        QCOMPARE(TEstoqueSegregado::GetBaixa(QStringLiteral("NF-124")).linha(0).texto(u"nmSegregadoMotivo"),
                 QStringLiteral("Avaria"));
        // a lot the product does not have writes no row
        QVERIFY(TEstoqueSegregado::PostBaixa(1001, 1004, QStringLiteral("XX0000"), 1, QStringLiteral("NF-125"),
                                             QStringLiteral("Supervisor Demo")));
        // Writing off a lot the product does not have still returns true but stores nothing.
        QVERIFY(TEstoqueSegregado::GetBaixa(QStringLiteral("NF-125")).vazio());
    }

    // A failed write-off is raised as "Erro: " + the database's text and
    // leaves nothing behind.
    void baixaQueFalha()
    {
        // Seeds the row the failing write-off would reduce.
        principal().ExecuteSql(QStringLiteral("insert into EstoqueSegregado (CodProduto, Lote, CodMotivo, Quantidade)"
                                              " values (1004, 'DT2605', 21001, 5)"));
        const QString antes = todoOEstoque();
        {
            // The failure is set on the older table for product 1004, which the write-off below
            // touches.
            FalhaSimulada falha(m_sessao->banco().motor(), QStringLiteral("EstoqueSegregado"),
                                QStringLiteral("new.CodProduto = 1004"));
            const QString mensagem = mensagemDe([] {
                TEstoqueSegregado::PostBaixa(1001, 1004, QStringLiteral("DT2605"), 2, QStringLiteral("NF-9"),
                                             QStringLiteral("Supervisor Demo"));
            });
            // QVERIFY2 prints the actual message when the check fails.
            QVERIFY2(mensagem.startsWith(u"Erro: ") && mensagem.contains(u"falha simulada"), qPrintable(mensagem));
        }
        // The seeded row keeps its 5 units, and no write-off row is added.
        QCOMPARE(todoOEstoque(), antes);
    }

    void codigos()
    {
        // Type 6 is absent from the listed types.
        QCOMPARE(codigosOrdenados(TEstoqueTipo::ListarTipos(), u"cdEstoqueTipo"), QStringLiteral("1,2,3,4,5,7"));
        const TPacoteDados motivos = TEstoqueReservaMotivo::Listar();
        QCOMPARE(motivos.quantidadeLinhas(), 1);
        QCOMPARE(motivos.linha(0).texto(u"nmReservaMotivo"), QStringLiteral("Volume de Saída"));
        QCOMPARE(motivos.linha(0).inteiro(u"BloqueiaEstoque"), 1);
        // 1000 is kept; 1500 becomes 1500 + 20000 = 21500. This is the same rule that stores
        // reason 1001 as 21001 in baixaDeSegregado.
        QCOMPARE(TEstoqueSegregado::MotivoArmazenado(1000), 1000);
        QCOMPARE(TEstoqueSegregado::MotivoArmazenado(1500), 21500);
    }

    // Stock lists per lot: the filters are like patterns, the lot text looked
    // for anywhere, and the reservations of the same area counted.
    void listasPorLote()
    {
        // A product filter of 1001 gives both of its lots.
        const TPacoteDados cross = TEstoqueZurazEdidivu::ListarEstoque(QStringLiteral("1001"), QString());
        QCOMPARE(codigosOrdenados(cross, u"cdLote"), QStringLiteral("1,2"));
        // The lot text 2602 matches inside AR2602, not only at its start.
        QCOMPARE(codigosOrdenados(TEstoqueZurazEdidivu::ListarEstoque(QString(), QStringLiteral("2602")), u"cdLote"),
                 QStringLiteral("2"));
        const TPacoteDados lote2 = TEstoqueZurazEdidivu::ListarEstoque(QString(), QStringLiteral("AR2602"));
        QCOMPARE(lote2.linha(0).inteiro(u"qtLote"), 30);
        // Lot 2 has 30 units with 6 reserved in the same area.
        QCOMPARE(lote2.linha(0).inteiro(u"qtReservada"), 6);

        // A blank product filter acts as no filter, so the waiting area lists all its lots, 3 and
        // 6.
        const TPacoteDados espera = TEstoqueEspera::ListarEstoque(QStringLiteral("  "), QString());
        QCOMPARE(codigosOrdenados(espera, u"cdLote"), QStringLiteral("3,6"));
        for (int i = 0; i < espera.quantidadeLinhas(); ++i) {
            if (espera.linha(i).inteiro(u"cdLote") == 3) {
                // Lot 3's waiting row carries its address name, its packaging of 12 and no
                // reservation.
                QCOMPARE(espera.linha(i).texto(u"nmEndereco"), QStringLiteral("01010102"));
                QCOMPARE(espera.linha(i).inteiro(u"Embalagem"), 12);
                QCOMPARE(espera.linha(i).inteiro(u"qtReservada"), 0);
            }
        }
        // Adds lot 5 to shipping so the pattern filter below must also pick it up.
        TEstoqueExpedicao::Salvar(5, 7);
        // 100% acts as a pattern over product codes starting with 100.
        const TPacoteDados expedicao = TEstoqueExpedicao::ListarEstoque(QStringLiteral("100%"), QString());
        QCOMPARE(codigosOrdenados(expedicao, u"cdLote"), QStringLiteral("1,5,7"));
        for (int i = 0; i < expedicao.quantidadeLinhas(); ++i) {
            // volume 15's units wait in shipping, reserved for it
            if (expedicao.linha(i).inteiro(u"cdLote") == 7)
                QCOMPARE(expedicao.linha(i).inteiro(u"qtReservada"), 12);
        }

        // Exactly one segregated row matches these filters, under reason 1's name; with 1 in the
        // third filter and no fourth, none matches.
        const TPacoteDados segregado =
            TEstoqueSegregado::ListarEstoque(QString(), QString(), QStringLiteral("2"), QStringLiteral("1"));
        QCOMPARE(segregado.quantidadeLinhas(), 1);
        QCOMPARE(segregado.linha(0).texto(u"nmSegregadoMotivo"), QStringLiteral("Avaria"));
        QVERIFY(TEstoqueSegregado::ListarEstoque(QString(), QString(), QStringLiteral("1"), QString()).vazio());
    }

    // Lots with what open volumes hold of them.
    void lotesLivres()
    {
        // Reserves 5 of lot 6 for the lowest open volume (status below 7), with nothing served
        // yet.
        principal().ExecuteSql(
            QStringLiteral("insert into tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada,"
                           " qtAtendida) select min(cdVolume), 6, 1, null, 5, 0 from tbSaidaVolume"
                           " where cdVolumeStatus < 7"));
        const TPacoteDados espera = TEstoqueEspera::ListarLotes(1004);
        QCOMPARE(espera.quantidadeLinhas(), 1);
        QCOMPARE(espera.linha(0).inteiro(u"qtLote"), 12);
        QCOMPARE(espera.linha(0).inteiro(u"qtReservada"), 5);
        // 12 − 5 reserved = 7 available.
        QCOMPARE(espera.linha(0).inteiro(u"qtDisponivel"), 7);
        const TPacoteDados endereco0 = TEstoqueProducao::ListarLotes(1001, endereco(QStringLiteral("01010101")));
        QCOMPARE(codigosOrdenados(endereco0, u"cdLote"), QStringLiteral("1"));
        // Lot 1 has no reservation at picking, so all 60 are free.
        QCOMPARE(endereco0.linha(0).inteiro(u"qtDisponivel"), 60);
    }

    // The address range of the address-stock list.
    void faixaDeEnderecos_data()
    {
        QTest::addColumn<QString>("inicial");
        QTest::addColumn<QString>("final");
        QTest::addColumn<QString>("enderecos");
        // Addresses come back ordered by name as text, which puts 010100101 before 01010101.
        QTest::newRow("nenhum") << QString() << QString() << QStringLiteral("010100101,01010101,01010102,02010101");
        // With only one end given, the expected list holds just that address.
        QTest::newRow("só o final") << QString() << QStringLiteral("01010102") << QStringLiteral("01010102");
        // Spaces around the start address are ignored.
        QTest::newRow("só o inicial") << QStringLiteral(" 02010101 ") << QString() << QStringLiteral("02010101");
        // Both ends of the range are included.
        QTest::newRow("faixa") << QStringLiteral("01010101") << QStringLiteral("01010102")
                               << QStringLiteral("01010101,01010102");
    }

    void faixaDeEnderecos()
    {
        QFETCH(QString, inicial);
        QFETCH(QString, final);
        // Only the range filters are set; every other filter is empty.
        const TPacoteDados dados = TEstoqueProducao::ListarEstoque(QString(), QString(), inicial, final, QString());
        QStringList enderecos;
        for (int i = 0; i < dados.quantidadeLinhas(); ++i)
            enderecos << dados.linha(i).texto(u"nmEndereco");
        QTEST(enderecos.join(u','), "enderecos");
    }

    void leiturasDeEndereco()
    {
        // An address that does not hold the product gives 0, not an error.
        QCOMPARE(TEstoqueProducao::PegarEstoqueProduto(1001, QStringLiteral("01010101")), 60);
        QCOMPARE(TEstoqueProducao::PegarEstoqueProduto(1001, QStringLiteral("01010102")), 0);

        const int picking = endereco(QStringLiteral("01010101"));
        // Two reservations of lot 1 at picking, 10 and 5 units.
        principal().ExecuteSql(QStringLiteral("insert into tbEstoqueReserva (cdUsuario, cdEstoqueTipo, cdEndereco,"
                                              " cdLote, cdReservaMotivo, cdRegistro, qtReservada)"
                                              " values (null, 4, :e1, 1, 1, 900, 10), (null, 4, :e2, 1, 1, 901, 5)"),
                               {picking, picking});
        const TPacoteDados consulta = TEstoqueProducao::GetConsEstDisponivel(picking, 1);
        QCOMPARE(consulta.linha(0).inteiro(u"Estoque"), 60);
        QCOMPARE(consulta.linha(0).inteiro(u"Espera"), 0);
        QCOMPARE(consulta.linha(0).inteiro(u"Reserva"), 15);
        // 45 = 60 stock − 0 waiting − 15 reserved.
        QCOMPARE(consulta.linha(0).inteiro(u"Disponivel"), 45);

        const TPacoteDados noEndereco = TEstoqueProducao::GetEstoqueByProdEnd(1001, QStringLiteral("01010101"), 0);
        QCOMPARE(noEndereco.quantidadeLinhas(), 1);
        // This read is net of reservations: 60 − 15 = 45.
        QCOMPARE(noEndereco.linha(0).inteiro(u"qtLote"), 45);
        // With the last argument 1, lot 6 from the waiting area is listed along with lot 5 at the
        // address. The waiting pseudo-address with 0 gives lot 6 alone.
        const TPacoteDados comEspera = TEstoqueProducao::GetEstoqueByProdEnd(1004, QStringLiteral("02010101"), 1);
        QCOMPARE(codigosOrdenados(comEspera, u"cdLote"), QStringLiteral("5,6"));
        QCOMPARE(
            codigosOrdenados(TEstoqueProducao::GetEstoqueByProdEnd(1004, QStringLiteral("99999999"), 0), u"cdLote"),
            QStringLiteral("6"));

        const TPacoteDados exportacao = TEstoqueProducao::GetEstoqueExportaERP(1004, 0);
        QCOMPARE(codigosOrdenados(exportacao, u"CdLote"), QStringLiteral("5,6"));
        // Product 0 covers every product, so more than the two lots of 1004 come back.
        QVERIFY(TEstoqueProducao::GetEstoqueExportaERP(0, 0).quantidadeLinhas() > 2);

        // The return text is stored verbatim as exactly one stock event.
        TEstoqueProducao::SalvarRetorno(QStringLiteral("<estoque lote=\"1\"/>"));
        QCOMPARE(numero(QStringLiteral("select count(*) from tbEvento where tpEvento = 'ESTOQUE'"
                                       " and Origem = 'WMSKestra' and Dados = '<estoque lote=\"1\"/>'")),
                 1);
    }

    // What of a product is segregated among the lots an address holds: by
    // code or barcode; the waiting area's pseudo-address; no address, all.
    void segregadoPorProdutoEEndereco_data()
    {
        QTest::addColumn<qint64>("produto");
        QTest::addColumn<QString>("endereco");
        // Each expected row reads lot/reason:units, joined by spaces; an empty text means no rows.
        QTest::addColumn<QString>("linhas"); // lot/reason:units
        QTest::newRow("lote do endereço") << qint64(1001) << "01010101"
                                          << "1/1001:3";
        // The barcode resolves to product 1001, and this second address also holds lot 1.
        QTest::newRow("pelo código de barras") << qint64(7891000100103) << "010100101"
                                               << "1/1001:3";
        // An address without lot 1 gives no rows, even though lot 1 has segregated units.
        QTest::newRow("lote que o endereço não guarda") << qint64(1001) << "02010101"
                                                        << "";
        QTest::newRow("área de espera") << qint64(1004) << "99999999"
                                        << "6/1:2";
        // Lot 1 is not in the waiting area, so the pseudo-address gives nothing for it.
        QTest::newRow("lote fora da área de espera") << qint64(1001) << "99999999"
                                                     << "";
        // A blank address counts as none, giving every segregated row of the product.
        QTest::newRow("sem endereço, todos") << qint64(1004) << " "
                                             << "6/1:2";
        QTest::newRow("outro produto") << qint64(1002) << "01010101"
                                       << "";
    }
    void segregadoPorProdutoEEndereco()
    {
        QFETCH(qint64, produto);
        QFETCH(QString, endereco);
        // Each data row adds 3 of lot 1 under reason 1001 before the read.
        principal().ExecuteSql(QStringLiteral("insert into tbEstoqueSegregado (cdSegregadoMotivo, cdLote, qtLote)"
                                              " values (1001, 1, 3)"));
        const TPacoteDados dados = TEstoqueSegregado::GetEstoqueByProdEnd(produto, endereco);
        QStringList linhas;
        for (int i = 0; i < dados.quantidadeLinhas(); ++i) {
            const TPacoteDados::Linha l = dados.linha(i);
            linhas << QStringLiteral("%1/%2:%3")
                          .arg(l.inteiro(u"cdLote"))
                          .arg(l.inteiro(u"cdSegregadoMotivo"))
                          .arg(l.inteiro(u"qtLote"));
        }
        QTEST(linhas.join(u' '), "linhas");
    }

    // The handheld terminals' query: by product, by address, or the whole
    // waiting area.
    void consultaDoColetor_data()
    {
        QTest::addColumn<QString>("endereco");
        QTest::addColumn<QString>("produto");
        QTest::addColumn<QString>("linhas");
        // Expected rows read address/lot/units/reserved, sorted; the 10 at picking comes from the
        // reservation seeded in the test.
        QTest::newRow("produto") << QString() << QStringLiteral("1001")
                                 << QStringLiteral("010100101/1/240/0 01010101/1/60/10");
        QTest::newRow("código de barras")
            << QString() << QStringLiteral("7891000100103") << QStringLiteral("010100101/1/240/0 01010101/1/60/10");
        // With an address given, the product text x does not filter out the address's lot.
        QTest::newRow("endereço") << QStringLiteral("01010102") << QStringLiteral("x")
                                  << QStringLiteral("01010102/3/48/0");
        QTest::newRow("produto na espera")
            << QString() << QStringLiteral("1004") << QStringLiteral("02010101/5/24/0 99999999/6/12/0");
        // Product 0 lists the whole waiting area.
        QTest::newRow("toda a espera") << QString() << QStringLiteral("0")
                                       << QStringLiteral("99999999/3/24/0 99999999/6/12/0");
    }

    void consultaDoColetor()
    {
        QFETCH(QString, endereco);
        QFETCH(QString, produto);
        // A reservation of 10 units of lot 1 at picking, which shows up as QtReservada on that
        // row.
        principal().ExecuteSql(QStringLiteral("insert into tbEstoqueReserva (cdUsuario, cdEstoqueTipo, cdEndereco,"
                                              " cdLote, cdReservaMotivo, cdRegistro, qtReservada)"
                                              " values (null, 4, :e, 1, 1, 900, 10)"),
                               {TstDbEstoque::endereco(QStringLiteral("01010101"))});
        const TPacoteDados dados = TEstoqueProducao::PegarEstoqueConsultaColetor(endereco, produto);
        QStringList linhas;
        for (int i = 0; i < dados.quantidadeLinhas(); ++i) {
            const TPacoteDados::Linha l = dados.linha(i);
            linhas << QStringLiteral("%1/%2/%3/%4")
                          .arg(l.texto(u"nmEndereco"))
                          .arg(l.inteiro(u"cdLote"))
                          .arg(l.inteiro(u"QtLote"))
                          .arg(l.inteiro(u"QtReservada"));
        }
        linhas.sort();
        QTEST(linhas.join(u' '), "linhas");
    }

    // The orders a shipping monitor covers: dates (date part, inclusive) and
    // the filters, each ignored at 0. Orders of 2026-03-02: 5001-5009, 5013,
    // 5014; client 101 also has 5011 (2026-02-20, load 1); 5012 has load 2.
    void monitorSaidas_data()
    {
        QTest::addColumn<int>("cliente");
        QTest::addColumn<int>("cargaIni");
        QTest::addColumn<int>("cargaFin");
        QTest::addColumn<QString>("de");
        QTest::addColumn<int>("rotaIni");
        QTest::addColumn<int>("rotaFin");
        QTest::addColumn<QString>("saidas");
        // Lists are in returned order, not sorted, so the order is part of the expectation.
        QTest::newRow("o dia") << 0 << 0 << 0 << QStringLiteral("02/03/2026") << 0 << 0
                               << QStringLiteral("5001,5002,5003,5004,5005,5006,5007,5008,5009,5013,5014,5016");
        QTest::newRow("cliente") << 101 << 0 << 0 << QStringLiteral("01/02/2026") << 0 << 0
                                 << QStringLiteral("5011,5001,5004,5007");
        QTest::newRow("carga inicial") << 0 << 2 << 0 << QStringLiteral("01/02/2026") << 0 << 0
                                       << QStringLiteral("5012,5017,5016");
        // A final load of 1 with no start keeps only the order on load 1.
        QTest::newRow("carga final") << 0 << 0 << 1 << QStringLiteral("01/02/2026") << 0 << 0 << QStringLiteral("5011");
        QTest::newRow("rota") << 0 << 0 << 0 << QStringLiteral("02/03/2026") << 2 << 2
                              << QStringLiteral("5003,5005,5013,5016");
        // A start route of 3 with an end of 0 leaves the end open.
        QTest::newRow("rota inicial") << 0 << 0 << 0 << QStringLiteral("02/03/2026") << 3 << 0
                                      << QStringLiteral("5006,5008");
    }

    void monitorSaidas()
    {
        QFETCH(int, cliente);
        QFETCH(int, cargaIni);
        QFETCH(int, cargaFin);
        QFETCH(QString, de);
        QFETCH(int, rotaIni);
        QFETCH(int, rotaFin);
        // The end date is fixed; only the start date varies between rows.
        const TPacoteDados dados = TEstoqueExpedicao::MonitorSaidas(cliente, cargaIni, cargaFin, de,
                                                                    QStringLiteral("02/03/2026"), rotaIni, rotaFin);
        QStringList saidas;
        for (int i = 0; i < dados.quantidadeLinhas(); ++i)
            saidas << QString::number(dados.linha(i).inteiro64(u"cdSaida"));
        QTEST(saidas.join(u','), "saidas");
    }

    void monitorPorStatus()
    {
        // Summarises each row as status:count, in returned order.
        const auto resumo = [](const TPacoteDados &dados) {
            QStringList linhas;
            for (int i = 0; i < dados.quantidadeLinhas(); ++i)
                linhas << QStringLiteral("%1:%2")
                              .arg(dados.linha(i).inteiro(u"cdSaidaStatus"))
                              .arg(dados.linha(i).inteiro(u"qtSaidas"));
            return linhas.join(u' ');
        };
        QCOMPARE(resumo(TEstoqueExpedicao::Monitor(0, 0, 0, QStringLiteral("02/03/2026"), QStringLiteral("02/03/2026"),
                                                   0, 0)),
                 QStringLiteral("0:10 4:1 6:1 99:0"));
        QCOMPARE(resumo(TEstoqueExpedicao::Monitor(101, 0, 0, QStringLiteral("01/02/2026"),
                                                   QStringLiteral("02/03/2026"), 0, 0)),
                 QStringLiteral("0:3 5:1 99:12"));
    }

    // Order 5011 of client 101 (2026-02-20): one volume with 12 units of
    // product 1002 in packages of 12, all served.
    void monitoresPorProdutoECliente()
    {
        const QString dia = QStringLiteral("20/02/2026");
        // The product row counts packages: 1 package requested and 1 served, with no cut.
        const TPacoteDados produtos = TEstoqueExpedicao::MonitorProdutos(101, 0, 0, dia, dia, 0, 0);
        QCOMPARE(produtos.quantidadeLinhas(), 1);
        const TPacoteDados::Linha produto = produtos.linha(0);
        QCOMPARE(produto.inteiro64(u"cdProduto"), 1002);
        QCOMPARE(produto.inteiro(u"qtSolicitada"), 1);
        QCOMPARE(produto.inteiro(u"qtAtendida"), 1);
        QCOMPARE(produto.inteiro(u"QtCorte"), 0);
        QCOMPARE(produto.texto(u"nmEndereco"), QStringLiteral("01010102"));

        const TPacoteDados clientes = TEstoqueExpedicao::MonitorClientes(101, 0, 0, dia, dia, 0, 0);
        QCOMPARE(clientes.quantidadeLinhas(), 1);
        const TPacoteDados::Linha cliente = clientes.linha(0);
        QCOMPARE(cliente.inteiro(u"qtSaidas"), 1);
        // The client row counts units: one package of 12 gives 12 requested and 12 served.
        QCOMPARE(cliente.inteiro64(u"qtSolicitada"), 12);
        QCOMPARE(cliente.inteiro64(u"qtAtendida"), 12);
        QCOMPARE(cliente.inteiro(u"qtVolumes"), 1);
        // Client 102 has no order on that day.
        QVERIFY(TEstoqueExpedicao::MonitorClientes(102, 0, 0, dia, dia, 0, 0).vazio());
    }

    // Loads 1 (2.5 kg, 72000 cm3) and 2 (6.5 kg) of client 101's and 102's
    // orders, by dispatch date, after load 4 (5.3 kg), loaded but not yet
    // dispatched.
    void monitorCargas()
    {
        // Rows are checked by position, so the order of loads is part of the expectation.
        const TPacoteDados cargas =
            TEstoqueExpedicao::MonitorCargas(0, 0, 0, QStringLiteral("01/02/2026"), QStringLiteral("28/02/2026"), 0, 0);
        QCOMPARE(cargas.quantidadeLinhas(), 3);
        QCOMPARE(cargas.linha(0).inteiro(u"cdCarga"), 4);
        QCOMPARE(cargas.linha(0).decimal(u"PesoCarga"), 5.3);
        QCOMPARE(cargas.linha(1).inteiro(u"cdCarga"), 2);
        QCOMPARE(cargas.linha(1).decimal(u"PesoCarga"), 6.5);
        QCOMPARE(cargas.linha(2).inteiro(u"cdCarga"), 1);
        QCOMPARE(cargas.linha(2).decimal(u"PesoCarga"), 2.5);
        // 72000 cm³ / 1 000 000 = 0.072 m³; the weights are in kg.
        QCOMPARE(cargas.linha(2).decimal(u"VolumeCarga"), 0.072);
        // The day of order 5016 only: its load 3, just registered.
        const TPacoteDados doDia =
            TEstoqueExpedicao::MonitorCargas(0, 0, 0, QStringLiteral("02/03/2026"), QStringLiteral("02/03/2026"), 0, 0);
        QCOMPARE(doDia.quantidadeLinhas(), 1);
        QCOMPARE(doDia.linha(0).inteiro(u"cdCarga"), 3);
    }

    // Volume 13 of order 5011: returnable box type 1 (1500 g, 72000 cm3)
    // with one package of 12 units of 1002 (1000 g each package as counted
    // by the box rule); a closed package of one 1003 (500 g, 1080 cm3).
    void monitorVolumes()
    {
        // A second volume of order 5011, with box type 0 and no box.
        principal().ExecuteSql(QStringLiteral("insert into tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo,"
                                              " cdVolumeStatus, cdCaixa) values (900, 5011, 2, 0, 9, null)"));
        // One unit of product 1003 in a package of 1, fully served.
        principal().ExecuteSql(QStringLiteral("insert into tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada,"
                                              " qtAtendida, qtEmbalagem) values (900, 1003, 1, 1, 1)"));
        const QString dia = QStringLiteral("20/02/2026");
        const TPacoteDados volumes = TEstoqueExpedicao::MonitorVolumes(0, 0, 0, dia, dia, 0, 0);
        QCOMPARE(codigosOrdenados(volumes, u"cdVolume"), QStringLiteral("13,900"));
        // 1500 g box + 1000 g package = 2500 g = 2.5 kg.
        QCOMPARE(volumes.linha(0).decimal(u"Peso"), 2.5);
        QCOMPARE(volumes.linha(0).decimal(u"Volume"), 0.072);
        QCOMPARE(volumes.linha(1).decimal(u"Peso"), 0.5);
        // 1080 cm³ / 1 000 000 = 0.00108 m³; with box type 0 the volume is the closed package's
        // own.
        QCOMPARE(volumes.linha(1).decimal(u"Volume"), 0.00108);
        QCOMPARE(volumes.linha(1).texto(u"nmCaixaTipo"), QStringLiteral("Caixa Fechada"));
    }

    void dataDoMonitor()
    {
        // A fixed day keeps the results independent of the clock.
        const QDate hoje(2026, 3, 2);
        // The empty date mask falls back to the given day, returned in ISO form.
        QCOMPARE(TEstoqueExpedicao::DataDoMonitor(TEstoqueExpedicao::MascaraDataVazia, hoje),
                 QStringLiteral("2026-03-02"));
        // A day/month/year date is returned in ISO form.
        QCOMPARE(TEstoqueExpedicao::DataDoMonitor(QStringLiteral("15/01/2026"), hoje), QStringLiteral("2026-01-15"));
        // A day that does not exist raises this exact message.
        QCOMPARE(mensagemDe([&] { TEstoqueExpedicao::DataDoMonitor(QStringLiteral("31/02/2026"), hoje); }),
                 QStringLiteral("Data da Saída inválida!"));
    }

    // Expiry at a fixed moment, 2026-08-15 (180 days on: 2027-02-11): lot 3
    // (48 at 01010102) expires 2026-09-30 and lot 1 (60 at 01010101, 240 at
    // 010100101) 2027-01-10, lot 5 (24 at 02010101) only 2027-04-30.
    void vencimentos()
    {
        // A fixed moment keeps the expiry split independent of the clock.
        const QDateTime agora(QDate(2026, 8, 15), QTime(12, 0));
        // Adds 9 units of lot 7 at picking; its lot has already expired at this moment.
        principal().ExecuteSql(QStringLiteral("insert into tbEstoqueProducao (cdEndereco, cdLote, qtLote, dtEntrada)"
                                              " values (:e, 7, 9, '2026-03-01 06:30:00.000')"),
                               {endereco(QStringLiteral("01010101"))});
        const TPacoteDados painel = TEstoqueProducao::DhsEstoque(agora);
        qint64 total = 0, preVencido = 0, vencido = 0;
        for (int i = 0; i < painel.quantidadeLinhas(); ++i) {
            total += painel.linha(i).inteiro64(u"qtTotal");
            preVencido += painel.linha(i).inteiro64(u"PreVencido");
            vencido += painel.linha(i).inteiro64(u"Vencido");
        }
        // 381 units in all, across every production row.
        QCOMPARE(total, 60 + 48 + 24 + 240 + 9);
        // 348 = 48 + 60 + 240, the lots expiring within the 180 days; lot 5 falls past the window.
        QCOMPARE(preVencido, 48 + 60 + 240);
        QCOMPARE(vencido, 9); // lot 7 expired on 2026-07-15

        // At this moment the alert gives type 0 with 0 units and type 1 with lot 3's 48.
        const TPacoteDados alerta = TEstoqueProducao::AlertaProdVenc(QDateTime(QDate(2026, 9, 10), QTime(0, 0)));
        QCOMPARE(alerta.quantidadeLinhas(), 2);
        QCOMPARE(alerta.linha(0).texto(u"Tipo"), QStringLiteral("0"));
        QCOMPARE(alerta.linha(0).inteiro64(u"Quantidade"), 0);
        QCOMPARE(alerta.linha(1).texto(u"Tipo"), QStringLiteral("1"));
        QCOMPARE(alerta.linha(1).inteiro64(u"Quantidade"), 48); // FE2601 expires 2026-09-30
        // The overload without a moment still yields rows.
        QVERIFY(TEstoqueProducao::DhsEstoque().quantidadeLinhas() > 0);
    }

    // Hostile text in every filter and code finds nothing and changes nothing.
    void textoHostil_data()
    {
        QTest::addColumn<QString>("texto");
        // Each text is tried in every filter and code below; every read must find nothing.
        QTest::newRow("aspas") << QStringLiteral("' or '1'='1");
        QTest::newRow("comentário") << QStringLiteral("1001' --");
        QTest::newRow("comando") << QStringLiteral("'; delete from tbEstoqueProducao; --");
        QTest::newRow("aspas duplas") << QStringLiteral("\" or \"\"=\"");
        QTest::newRow("porcento entre aspas") << QStringLiteral("%' or 1=1 --");
    }

    void textoHostil()
    {
        QFETCH(QString, texto);
        const QString antes = todoOEstoque();
        // Each filter is tried on its own, with the other filter empty.
        QVERIFY(TEstoqueEspera::ListarEstoque(texto, QString()).vazio());
        QVERIFY(TEstoqueEspera::ListarEstoque(QString(), texto).vazio());
        QVERIFY(TEstoqueZurazEdidivu::ListarEstoque(texto, QString()).vazio());
        QVERIFY(TEstoqueZurazEdidivu::ListarEstoque(QString(), texto).vazio());
        QVERIFY(TEstoqueExpedicao::ListarEstoque(texto, texto).vazio());
        // Each of the four segregated filters in turn, the others left empty.
        for (int i = 0; i < 4; ++i) {
            QStringList filtros(4);
            filtros[i] = texto;
            QVERIFY(TEstoqueSegregado::ListarEstoque(filtros[0], filtros[1], filtros[2], filtros[3]).vazio());
        }
        for (int i = 0; i < 5; ++i) {
            QStringList filtros(5);
            filtros[i] = texto;
            // For the two range positions, 2 and 3, the opposite end gets the text too, so the
            // range is set at both ends.
            if (i == 2 || i == 3)
                filtros[5 - i] = texto; // both ends of the range
            QVERIFY(
                TEstoqueProducao::ListarEstoque(filtros[0], filtros[1], filtros[2], filtros[3], filtros[4]).vazio());
        }
        // As an address, the text finds no stock and gives 0.
        QCOMPARE(TEstoqueProducao::PegarEstoqueProduto(1001, texto), 0);
        QVERIFY(TEstoqueProducao::GetEstoqueByProdEnd(1001, texto, 0).vazio());
        QVERIFY(TEstoqueSegregado::GetEstoqueByProdEnd(1004, texto).vazio());
        QVERIFY(TEstoqueSegregado::GetBaixa(texto).vazio());
        QVERIFY(TEstoqueProducao::PegarEstoqueConsultaColetor(texto, texto).vazio());
        // None of the reads may have written anything.
        QCOMPARE(todoOEstoque(), antes);

        // as a lot, a document and a user of a write-off, the text is stored as it is
        QVERIFY(TEstoqueSegregado::PostBaixa(1, 1004, texto, 1, texto, texto));
        // The lot text matches no lot of product 1004, so this write-off stores nothing.
        QCOMPARE(todoOEstoque(), antes);
        // Creates lot 99 named with the text's first 25 characters, so the next write-off finds a
        // matching lot.
        principal().ExecuteSql(QStringLiteral("insert into tbLote (cdLote, cdProduto, nmLote) values (99, 1004, :p)"),
                               {texto.left(25)});
        // Now the write-off stores a row, with the text as document and user.
        QVERIFY(TEstoqueSegregado::PostBaixa(1, 1004, texto, 1, texto, texto));
        // The document is looked up by the text's first 20 characters and must give exactly this
        // one row.
        const TPacoteDados baixa = TEstoqueSegregado::GetBaixa(texto.left(20));
        QCOMPARE(baixa.quantidadeLinhas(), 1);
        // The user comes back exactly as written, and the lot as the 25 characters stored, so the
        // text was kept as data.
        QCOMPARE(baixa.linha(0).texto(u"Usuario"), texto);
        QCOMPARE(baixa.linha(0).texto(u"Lote"), texto.left(25));
    }
};

// Runs the tests with a core application object and no GUI.
QTEST_GUILESS_MAIN(TstDbEstoque)

#include "tst_db_estoque.moc"
