/*
 * Checks stock movements against one demo session opened for the whole test case: the stock change
 * each movement type makes between areas, the undoing of a failed movement inside a caller's
 * transaction, and the history, balance and dashboard queries. Because the session is shared, init
 * deletes lot 8's stock in every area, all movement rows and the fixture rows numbered from 9000,
 * then reinserts EstoqueInicial, so every test starts from the same stock. The query tests insert
 * MovimentosDeMaio themselves. estoque() renders lot 8's stock as a map of tokens, so one QCOMPARE
 * checks every area at once.
 */
#include "TesteApoio.h"
#include "uColunas.h"
#include "uConexao.h"
#include "uDmPrincipal.h"
#include "uErro.h"
#include "uModulosDados.h"
#include "uTEstoqueSegregado.h"
#include "uTMovimentacao.h"

#include <QMap>
#include <QTest>

namespace {

// Message the unit of work throws from confirmar after one of its steps failed; the "confirma"
// rows expect it.
const QString MensagemEtapaFalhou =
    QStringLiteral("Operação não concluída!\rUma etapa da operação falhou; nada foi gravado.");

// Lot 8 (product 1005, "AZ2601") starts every test with 50 units in each
// area (segregated for reason 2; at addresses 01010102 and 01010201) and two
// picking reservations of 10: at 01010201 and without address.
const char *const EstoqueInicial[] = {
    "insert into tbEstoqueEspera (cdLote, qtLote, dtEntrada) values (8, 50, '2026-03-01 00:00:00.000')",
    "insert into tbEstoqueZurazEdidivu (cdLote, qtLote) values (8, 50)",
    "insert into tbEstoqueSegregado (cdSegregadoMotivo, cdLote, qtLote) values (2, 8, 50)",
    "insert into tbEstoqueProducao (cdEndereco, cdLote, qtLote, dtEntrada) values (2, 8, 50, '2026-03-01 "
    "00:00:00.000')",
    "insert into tbEstoqueProducao (cdEndereco, cdLote, qtLote, dtEntrada) values (3, 8, 50, '2026-03-01 "
    "00:00:00.000')",
    "insert into tbEstoqueExpedicao (cdLote, qtLote) values (8, 50)",
    "insert into tbEstoqueReserva (cdUsuario, cdEstoqueTipo, cdEndereco, cdLote, cdReservaMotivo, cdRegistro,"
    " qtReservada) values (null, 7, 3, 8, 2, 0, 10)",
    "insert into tbEstoqueReserva (cdUsuario, cdEstoqueTipo, cdEndereco, cdLote, cdReservaMotivo, cdRegistro,"
    " qtReservada) values (null, 7, null, 8, 2, 0, 10)",
};

// Receipts, orders and adjustments of May 2031, with the rows a report must
// leave out: an unfinished receipt (9003), an order not yet dispatched
// (9102), a volume that never left (91031), a zero adjustment (9202), and
// rows just outside the month. Then the internal movements of both sources.
const char *const MovimentosDeMaio[] = {
    "insert into TbEntrada (CdEntrada, DtEntrada, CdEntradaStatus) values (9001, '2031-05-01 00:00:00.000', 2)",
    "insert into TbEntrada (CdEntrada, DtEntrada, CdEntradaStatus) values (9002, '2031-05-31 23:59:59.000', 2)",
    "insert into TbEntrada (CdEntrada, DtEntrada, CdEntradaStatus) values (9003, '2031-05-10 00:00:00.000', 1)",
    "insert into TbEntrada (CdEntrada, DtEntrada, CdEntradaStatus) values (9004, '2031-06-01 00:00:00.000', 2)",
    "insert into TbEntradaProdutoLote (cdEntrada, CdProduto, NmLote, QtNotaFiscal) values (9001, 1005, 'az2601', 10)",
    "insert into TbEntradaProdutoLote (cdEntrada, CdProduto, NmLote, QtNotaFiscal) values (9001, 1003, 'CF2603', 7)",
    "insert into TbEntradaProdutoLote (cdEntrada, CdProduto, NmLote, QtNotaFiscal) values (9002, 1005, 'AZ2601', 20)",
    "insert into TbEntradaProdutoLote (cdEntrada, CdProduto, NmLote, QtNotaFiscal) values (9003, 1005, 'AZ2601', 99)",
    "insert into TbEntradaProdutoLote (cdEntrada, CdProduto, NmLote, QtNotaFiscal) values (9004, 1005, 'AZ2601', 55)",
    "insert into tbSaida (cdSaida, dtSaida, nrDocumento, cdCliente, cdSaidaTipo, cdSaidaStatus)"
    " values (9101, '2031-05-15 10:00:00.000', 'S9101', 101, 2, 5)",
    "insert into tbSaida (cdSaida, dtSaida, nrDocumento, cdCliente, cdSaidaTipo, cdSaidaStatus)"
    " values (9102, '2031-05-16 10:00:00.000', 'S9102', 101, 2, 3)",
    "insert into tbSaida (cdSaida, dtSaida, nrDocumento, cdCliente, cdSaidaTipo, cdSaidaStatus)"
    " values (9103, '2031-05-17 10:00:00.000', 'S9103', 101, 2, 4)",
    "insert into tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus) values (91011, 9101, 1, 0, "
    "8)",
    "insert into tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus) values (91012, 9101, 2, 0, "
    "10)",
    "insert into tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus) values (91021, 9102, 1, 0, "
    "8)",
    "insert into tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus) values (91031, 9103, 1, 0, "
    "5)",
    "insert into tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtAtendida)"
    " values (91011, 8, 2, null, 4, 4)",
    "insert into tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtAtendida)"
    " values (91012, 8, 2, null, 2, 2)",
    "insert into tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtAtendida)"
    " values (91021, 8, 2, null, 50, 50)",
    "insert into tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtAtendida)"
    " values (91031, 8, 2, null, 70, 70)",
    "insert into Ajuste (CodAjuste, DataHora, CodProduto, Lote, DtVencimento, QtdAjuste)"
    " values (9201, '2031-05-20 12:00:00.000', 1005, 'AZ2601', '2027-06-30 00:00:00.000', -3)",
    "insert into Ajuste (CodAjuste, DataHora, CodProduto, Lote, DtVencimento, QtdAjuste)"
    " values (9202, '2031-05-21 12:00:00.000', 1005, 'AZ2601', null, 0)",
    "insert into Ajuste (CodAjuste, DataHora, CodProduto, Lote, DtVencimento, QtdAjuste)"
    " values (9203, '2031-04-30 23:59:59.000', 1005, 'AZ2601', null, 11)",

    "insert into MovimentacaoEstoque (CodProduto, Lote, DtFabricacao, DtVencimento, QtdMovimentacao, EnderecoOrigem,"
    " EnderecoDestino, DataHora, Usuario) values (1005, 'AZ2601', '2026-01-15 00:00:00.000',"
    " '2027-06-30 00:00:00.000', 5, '99999999', '01010101', '2031-05-02 08:00:00.000', 'Supervisor Demo')",
    "insert into MovimentacaoEstoque (CodProduto, Lote, DtFabricacao, DtVencimento, QtdMovimentacao, EnderecoOrigem,"
    " EnderecoDestino, DataHora, Usuario) values (1005, 'AZ2601', '2026-01-15 00:00:00.000',"
    " '2027-06-30 00:00:00.000', 6, '01010101', '88888888', '2031-05-31 23:00:00.000', 'Operador Demo')",
    "insert into MovimentacaoEstoque (CodProduto, Lote, DtFabricacao, DtVencimento, QtdMovimentacao, EnderecoOrigem,"
    " EnderecoDestino, DataHora, Usuario) values (1003, 'CF2603', '2026-03-01 00:00:00.000',"
    " '2026-08-31 00:00:00.000', 4, '010100101', '01010102', '2031-05-01 00:00:00.000', 'Supervisor Demo')",
    "insert into MovimentacaoEstoque (CodProduto, Lote, DtFabricacao, DtVencimento, QtdMovimentacao, EnderecoOrigem,"
    " EnderecoDestino, DataHora, Usuario) values (1005, 'AZ2601', '2026-01-15 00:00:00.000',"
    " '2027-06-30 00:00:00.000', 9, '99999999', '01010101', '2031-06-01 00:00:00.000', 'Supervisor Demo')",
    "insert into tbMovimentacao (cdUsuario, cdLote, cdEnderecoOrigem, cdEnderecoDestino, DataHora, Origem, Destino,"
    " qtMovimentada, qtFinalOrigem, qtFinalDestino, cdMovimentacaoTipo, flgIntegracao) values (2, 8, null, 3,"
    " '2031-05-03 09:00:00.000', 'Área de Espera', 'Endereço nº: 01010201', 7, 0, 0, 2, 0)",
    "insert into tbMovimentacao (cdUsuario, cdLote, cdEnderecoOrigem, cdEnderecoDestino, DataHora, Origem, Destino,"
    " qtMovimentada, qtFinalOrigem, qtFinalDestino, cdMovimentacaoTipo, flgIntegracao) values (1, 8, 1, 5,"
    " '2031-05-04 09:00:00.000', 'Endereço nº: 01010101', 'Endereço nº: 010100101', 8, 0, 0, 2, 0)",
    "insert into tbMovimentacao (cdUsuario, cdLote, cdEnderecoOrigem, cdEnderecoDestino, DataHora, Origem, Destino,"
    " qtMovimentada, qtFinalOrigem, qtFinalDestino, cdMovimentacaoTipo, flgIntegracao) values (1, 8, null, 3,"
    " '2031-05-05 09:00:00.000', 'Expedição', 'Endereço nº: 01010201', 100, 0, 0, 2, 0)",
    "insert into tbMovimentacao (cdUsuario, cdLote, cdEnderecoOrigem, cdEnderecoDestino, DataHora, Origem, Destino,"
    " qtMovimentada, qtFinalOrigem, qtFinalDestino, cdMovimentacaoTipo, flgIntegracao) values (1, 8, null, 3,"
    " '2031-05-06 09:00:00.000', 'Área de Espera', 'Endereço nº: 01010201', 100, 0, 0, 3, 0)",
    "insert into tbMovimentacao (cdUsuario, cdLote, cdEnderecoOrigem, cdEnderecoDestino, DataHora, Origem, Destino,"
    " qtMovimentada, qtFinalOrigem, qtFinalDestino, cdMovimentacaoTipo, flgIntegracao) values (1, 8, null, null,"
    " '2031-05-07 09:00:00.000', 'Cross Docking', 'Expedição', 100, 0, 0, 2, 0)",
    "insert into tbMovimentacao (cdUsuario, cdLote, cdEnderecoOrigem, cdEnderecoDestino, DataHora, Origem, Destino,"
    " qtMovimentada, qtFinalOrigem, qtFinalDestino, cdMovimentacaoTipo, flgIntegracao) values (2, 4, null, 1,"
    " '2031-05-08 09:00:00.000', 'Cross Docking', 'Endereço nº: 01010101', 3, 0, 0, 2, 0)",
};

// One formatted string per row, in the order the query returned them, joined by " | "; an empty
// result gives an empty string.
QString texto(const TPacoteDados &dados, const std::function<QString(const TPacoteDados::Linha &)> &linha)
{
    QStringList linhas;
    for (int i = 0; i < dados.quantidadeLinhas(); ++i)
        linhas << linha(dados.linha(i));
    return linhas.join(QStringLiteral(" | "));
}

// Day part in ISO form, or "-" for a null date.
QString dia(const QDateTime &momento)
{
    return momento.isValid() ? momento.date().toString(Qt::ISODate) : QStringLiteral("-");
}

} // namespace

class TstDbMovimentacao : public QObject
{
    Q_OBJECT

    std::unique_ptr<TSessaoBanco> m_sessao;

    static TdmPrincipal &principal() { return dm<TdmPrincipal>(); }

    // Runs fixed fixture SQL, read as UTF-8 because some texts carry accents.
    static void executar(const char *sql) { principal().ExecuteSql(QString::fromUtf8(sql)); }

    // Address code by its name; an empty name gives 0, which the movement row stores as NULL.
    static int endereco(const QString &nome)
    {
        return nome.isEmpty()
                   ? 0
                   : int(numero(QStringLiteral("select cdEndereco from tbEndereco where nmEndereco = :p"), {nome}));
    }

    // Lot 8 in every area as "area:quantity" tokens, sorted: E waiting area,
    // Z cross docking, S<reason>, P<address>, X shipping, R7@<address or ->
    // picking reservations.
    static QMap<QString, QString> estoque()
    {
        // Each area is one union branch with a short key: 'S' plus reason, 'P' plus address name,
        // and for picking reservations (type 7) 'R7@' plus the address name or '-'. The left join
        // keeps reservations that have no address.
        const TPacoteDados dados = principal().cntPrincipal().consultar(TComando(
            QStringLiteral(
                "select 'E' as a, qtLote as q from tbEstoqueEspera where cdLote = 8"
                " union all select 'Z', qtLote from tbEstoqueZurazEdidivu where cdLote = 8"
                " union all select 'S' || cdSegregadoMotivo, qtLote from tbEstoqueSegregado where cdLote = 8"
                " union all select 'P' || edr.nmEndereco, est.qtLote from tbEstoqueProducao est"
                "   inner join tbEndereco edr on edr.cdEndereco = est.cdEndereco where est.cdLote = 8"
                " union all select 'X', qtLote from tbEstoqueExpedicao where cdLote = 8"
                " union all select 'R7@' || coalesce(edr.nmEndereco, '-'), res.qtReservada from tbEstoqueReserva res"
                "   left join tbEndereco edr on edr.cdEndereco = res.cdEndereco"
                "  where res.cdLote = 8 and res.cdEstoqueTipo = 7"),
            {TCampo{QStringLiteral("a"), TipoCampo::Texto}, TCampo{QStringLiteral("q"), TipoCampo::Inteiro}}));
        // QMap::insert replaces, so two rows with the same key would leave only the last quantity;
        // the fixtures give each key one row.
        QMap<QString, QString> resultado;
        for (int i = 0; i < dados.quantidadeLinhas(); ++i)
            resultado.insert(dados.linha(i).texto(u"a"), QString::number(dados.linha(i).inteiro(u"q")));
        return resultado;
    }

    static std::unique_ptr<TMovimentacao> movimentacao(int tipo, int origem, int destino, int enderecoOrigem,
                                                       int enderecoDestino)
    {
        // Every movement is by user 1 on lot 8 with reason 2, moves 10 units and sets the
        // integration flag; only type, areas and addresses vary. These constants are the fixed
        // flag 1 and the "10 1 8" tail of the expected movement text.
        auto mov = std::make_unique<TMovimentacao>();
        mov->SetCodigoUsuario(1);
        mov->SetCodigoLote(8);
        mov->SetCodigoMotivo(2);
        // Type and both areas are set through the objects these getters return; area code 0 leaves
        // that end without an area, as the "saída 2>" row uses.
        mov->Tipo()->SetCodigo(tipo);
        mov->EstoqueOrigem()->SetCodigo(origem);
        mov->EstoqueDestino()->SetCodigo(destino);
        mov->SetCodigoEnderecoOrigem(enderecoOrigem);
        mov->SetCodigoEnderecoDestino(enderecoDestino);
        // The texts carry the area codes, so the recorded row shows which areas were asked for,
        // e.g. "Origem 5>Destino 1".
        mov->SetOrigem(QStringLiteral("Origem %1").arg(origem));
        mov->SetDestino(QStringLiteral("Destino %1").arg(destino));
        mov->SetQtdMovimentada(10);
        mov->SetFlagIntegracao(true);
        return mov;
    }

    // The movement rows as "origin address>destination address
    // final-origin/final-destination type flag texts" (NULL as "null").
    static QString movimentosGravados()
    {
        // coalesce spells NULL addresses as 'null' so the expected text can hold them; the field
        // order matches the format built in tabelaDosTipos.
        const TPacoteDados dados = principal().cntPrincipal().consultar(
            TComando(QStringLiteral("select coalesce(cast(cdEnderecoOrigem as varchar(20)), 'null') || '>'"
                                    " || coalesce(cast(cdEnderecoDestino as varchar(20)), 'null') || ' '"
                                    " || qtFinalOrigem || '/' || qtFinalDestino || ' ' || cdMovimentacaoTipo || ' '"
                                    " || flgIntegracao || ' ' || Origem || '>' || Destino || ' ' || qtMovimentada"
                                    " || ' ' || cdUsuario || ' ' || cdLote as x from tbMovimentacao"),
                     {TCampo{QStringLiteral("x"), TipoCampo::Texto}}));
        return texto(dados, [](const TPacoteDados::Linha &l) { return l.texto(u"x"); });
    }

    static qint64 movimentos() { return numero(QStringLiteral("select count(*) from tbMovimentacao")); }

private slots:
    // One demo session for the whole test case; init resets lot 8 and the fixture rows instead of
    // reopening it.
    void initTestCase() { m_sessao = std::make_unique<TSessaoBanco>(TBancoTeste::Conteudo::Demo); }
    void cleanupTestCase() { m_sessao.reset(); }

    void init()
    {
        // Lot 8's rows in every stock area, reservations included, go before the initial stock is
        // put back.
        for (const char *tabela : {"tbEstoqueEspera", "tbEstoqueZurazEdidivu", "tbEstoqueSegregado",
                                   "tbEstoqueProducao", "tbEstoqueExpedicao", "tbEstoqueReserva"})
            principal().ExecuteSql(QStringLiteral("delete from %1 where cdLote = 8").arg(QLatin1String(tabela)));
        // All movement rows go, so movimentosGravados and movimentos() see only what the current
        // test writes.
        executar("delete from tbMovimentacao");
        // The fixture rows use codes from 9000 (volumes from 90000); child rows are deleted before
        // the receipts, orders and volumes they refer to.
        executar("delete from TbEntradaProdutoLote where cdEntrada >= 9000");
        executar("delete from TbEntrada where CdEntrada >= 9000");
        executar("delete from tbSaidaVolumeLote where cdVolume >= 90000");
        executar("delete from tbSaidaVolume where cdSaida >= 9000");
        executar("delete from tbSaida where cdSaida >= 9000");
        executar("delete from Ajuste where CodAjuste >= 9000");
        // The older movement table is emptied whole; the query tests refill it from
        // MovimentosDeMaio.
        executar("delete from MovimentacaoEstoque");
        // Every test starts with 50 units per area and the two reservations of 10.
        for (const char *sql : EstoqueInicial)
            executar(sql);
    }

    // The stock change of each type and pair of areas, and what is recorded
    // as left at both ends. mudancas lists the tokens of estoque() that
    // change ("-": the row is gone).
    void tabelaDosTipos_data()
    {
        // mudancas holds key=value tokens of estoque() that the movement changes; finalOrigem and
        // finalDestino are what the movement reports as left at its two ends.
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("origem");
        QTest::addColumn<int>("destino");
        QTest::addColumn<QString>("enderecoOrigem");
        QTest::addColumn<QString>("enderecoDestino");
        QTest::addColumn<QString>("mudancas");
        QTest::addColumn<int>("finalOrigem");
        QTest::addColumn<int>("finalDestino");
        // a holds a production row and a reservation at the start, b only a production row; espera
        // is the waiting area's address name.
        const QString a = QStringLiteral("01010201");
        const QString b = QStringLiteral("01010102");
        const QString espera = QStringLiteral("99999999");
        const QString nenhum;
        // clang-format off
        QTest::newRow("entrada 3>1") << 1 << 3 << 1 << nenhum << nenhum << "S2=40 E=60" << 40 << 60;
        QTest::newRow("entrada 3>2") << 1 << 3 << 2 << nenhum << nenhum << "S2=40 Z=60" << 40 << 60;
        // With no origin area only the destination address row grows to 60, and both recorded ends
        // stay 0.
        QTest::newRow("entrada >6 no endereço") << 1 << 0 << 6 << nenhum << b << "P01010102=60" << 0 << 0;
        // A pair with no rule for its type changes no stock, yet a movement row is still written
        // with 50 and 50 as its ends.
        QTest::newRow("entrada 1>5 sem regra") << 1 << 1 << 5 << nenhum << nenhum << "" << 50 << 50;
        QTest::newRow("interna 1>4") << 2 << 1 << 4 << nenhum << b << "E=40 P01010102=60" << 40 << 60;
        QTest::newRow("interna 2>5") << 2 << 2 << 5 << nenhum << nenhum << "Z=40 X=60" << 40 << 60;
        QTest::newRow("interna 4>5") << 2 << 4 << 5 << a << nenhum << "P01010201=40 X=60" << 40 << 60;
        QTest::newRow("interna 5>1") << 2 << 5 << 1 << nenhum << nenhum << "X=40 E=60" << 40 << 60;
        // From the reservation at address a, the reservation row goes away and the 10 leave a's
        // production row (50 to 40) for b (50 to 60).
        QTest::newRow("interna 7 do endereço>4")
            << 2 << 7 << 4 << a << b << "R7@01010201=- P01010201=40 P01010102=60" << 40 << 60;
        // A reservation without address is taken from the waiting area: the reservation goes, E
        // drops to 40, and the origin end is recorded as 0.
        QTest::newRow("interna 7 sem endereço>2") << 2 << 7 << 2 << nenhum << nenhum << "R7@-=- E=40 Z=60" << 0 << 60;
        // With the waiting area's address as origin, a production row at 99999999 holding -10
        // appears, E is untouched, and the origin end is recorded as 50.
        QTest::newRow("interna 7 da área de espera>2")
            << 2 << 7 << 2 << espera << nenhum << "P99999999=-10 Z=60" << 50 << 60;
        // Type 2 has no rule taking from area 3, so only the waiting area gains.
        QTest::newRow("interna 3>1 sem regra na origem") << 2 << 3 << 1 << nenhum << nenhum << "E=60" << 50 << 60;
        QTest::newRow("saída 1>3") << 3 << 1 << 3 << nenhum << nenhum << "E=40 S2=60" << 40 << 60;
        // Type 3 with destination 0 only removes stock, and the destination end is 0.
        QTest::newRow("saída 2>") << 3 << 2 << 0 << nenhum << nenhum << "Z=40" << 40 << 0;
        QTest::newRow("saída 5> (expedição)") << 3 << 5 << 0 << nenhum << nenhum << "X=40" << 40 << 0;
        // Origin 6 takes from the address given as destination, a, and the origin end is recorded
        // as 0.
        QTest::newRow("saída 6>3 do endereço de destino") << 3 << 6 << 3 << nenhum << a << "P01010201=40 S2=60" << 0 << 60;
        QTest::newRow("tipo sem regra") << 4 << 1 << 2 << nenhum << nenhum << "" << 50 << 50;
        // clang-format on
    }

    void tabelaDosTipos()
    {
        QFETCH(int, tipo);
        QFETCH(int, origem);
        QFETCH(int, destino);
        QFETCH(QString, enderecoOrigem);
        QFETCH(QString, enderecoDestino);
        QFETCH(QString, mudancas);
        QFETCH(int, finalOrigem);
        QFETCH(int, finalDestino);

        // Starts from the current map and applies each token: '-' removes the key, any other value
        // replaces or adds it.
        QMap<QString, QString> esperado = estoque();
        for (const QString &mudanca : mudancas.split(u' ', Qt::SkipEmptyParts)) {
            const QStringList partes = mudanca.split(u'=');
            if (partes[1] == u"-")
                esperado.remove(partes[0]);
            else
                esperado.insert(partes[0], partes[1]);
        }
        // An empty name becomes 0, so the movement has no address at that end.
        const int cdOrigem = endereco(enderecoOrigem);
        const int cdDestino = endereco(enderecoDestino);
        const auto mov = movimentacao(tipo, origem, destino, cdOrigem, cdDestino);
        // Salvar writes the stock change and the movement row; the checks that follow read both
        // back.
        mov->Salvar();

        QCOMPARE(estoque(), esperado);
        QCOMPARE(mov->QtdFinalOrigem(), finalOrigem);
        QCOMPARE(mov->QtdFinalDestino(), finalDestino);
        // Address 0 is stored as NULL, which movimentosGravados shows as 'null'.
        const auto comoTexto = [](int codigo) {
            return codigo == 0 ? QStringLiteral("null") : QString::number(codigo);
        };
        // The first arg call fills %1 and %2 together; the rest fill the remaining markers in
        // order, before the fixed 10 units, user 1 and lot 8.
        QCOMPARE(movimentosGravados(), QStringLiteral("%1>%2 %3/%4 %5 1 Origem %6>Destino %7 10 1 8")
                                           .arg(comoTexto(cdOrigem), comoTexto(cdDestino))
                                           .arg(finalOrigem)
                                           .arg(finalDestino)
                                           .arg(tipo)
                                           .arg(origem)
                                           .arg(destino));
    }

    // A movement that fails leaves nothing of itself and, inside the
    // caller's unit of work, nothing the unit wrote, whether the caller lets
    // the failure end the unit or tries to commit what came before.
    void falhaDesfazAUnidadeDoChamador_data()
    {
        // Six rows: the failure comes either from the database (a simulated failure on
        // tbEstoqueExpedicao for lot 8) or from a waiting-area address that cannot be found, each
        // met by a caller with no transaction, one that lets the error escape, and one that
        // catches it and tries to confirm.
        QTest::addColumn<bool>("falhaDoBanco");
        QTest::addColumn<QString>("chamador");
        QTest::addColumn<QString>("causa");
        for (const bool banco : {true, false}) {
            const QString causa = banco ? QStringLiteral("falha simulada") : QStringLiteral("Endereço não encontrado!");
            for (const char *chamador : {"sem transação", "desiste", "confirma"})
                QTest::addRow("%s, chamador %s", banco ? "falha do banco" : "sem área de espera", chamador)
                    << banco << QString::fromUtf8(chamador) << causa;
        }
    }

    void falhaDesfazAUnidadeDoChamador()
    {
        QFETCH(bool, falhaDoBanco);
        QFETCH(QString, chamador);
        QFETCH(QString, causa);
        // Stock before anything, compared at the end to show the caller's own write was undone as
        // well.
        const QMap<QString, QString> antes = estoque();
        // Lives only until the reset below, so later statements run without the simulated failure.
        std::optional<FalhaSimulada> falha;
        if (falhaDoBanco)
            falha.emplace(m_sessao->banco().motor(), QStringLiteral("tbEstoqueExpedicao"),
                          QStringLiteral("new.cdLote = 8"));
        else
            executar("update tbEndereco set nmEndereco = '99999998' where nmEndereco = '99999999'");

        TConexao &conexao = principal().cntPrincipal();
        // Shipping to the waiting area, with no origin address.
        const auto mov = movimentacao(2, 5, 1, 0, 0);
        QString mensagem;
        QString confirmacao;
        if (chamador == u"sem transação") {
            mensagem = mensagemDe([&] { mov->Salvar(); });
        } else {
            try {
                // The caller's unit of work on the same connection; the checks below expect its
                // own write to be undone along with the movement.
                TTransacao transacao(conexao);
                // The caller's own write, before the movement.
                TEstoqueSegregado::Salvar(conexao, 8, 2, 5);
                if (chamador == u"confirma") {
                    // The error is caught here, so the caller goes on to confirm, and confirmar
                    // must then refuse with MensagemEtapaFalhou.
                    mensagem = mensagemDe([&] { mov->Salvar(); });
                    confirmacao = mensagemDe([&] { transacao.confirmar(); });
                } else {
                    // The error leaves the try block before confirmar, so transacao is destroyed
                    // unconfirmed.
                    mov->Salvar();
                    transacao.confirmar();
                }
            } catch (const Erro &erro) {
                mensagem = erro.mensagem();
            }
        }
        // Ends the simulated failure and restores the address name before any check, because a
        // failed check returns at once and the shared session would keep the change for later
        // tests.
        falha.reset();
        if (!falhaDoBanco)
            executar("update tbEndereco set nmEndereco = '99999999' where nmEndereco = '99999998'");

        // The message names the lot and the type, then carries the cause.
        QVERIFY2(mensagem.startsWith(QStringLiteral("[TMovimentacao] Erro ao salvar movimentação (Lote=8, Tipo=2): ")),
                 qPrintable(mensagem));
        QVERIFY2(mensagem.contains(causa), qPrintable(mensagem));
        QCOMPARE(confirmacao, chamador == u"confirma" ? MensagemEtapaFalhou : QString());
        // Whatever the caller did, the connection is out of any transaction afterwards.
        QVERIFY(!conexao.emTransacao());
        // Neither the caller's segregated write nor the movement's stock change remains, and no
        // movement row was kept.
        QCOMPARE(estoque(), antes);
        QCOMPARE(movimentos(), qint64(0));
    }

    // Receipts, exits and adjustments of one product or all, both ends of
    // the range included.
    void historicoMovimentacao_data()
    {
        // resultado is the rows as "product type document quantity expiry" joined by " | ", or the
        // error message.
        QTest::addColumn<qint64>("produto");
        QTest::addColumn<QString>("inicio");
        QTest::addColumn<QString>("fim");
        QTest::addColumn<QString>("resultado");
        // 9001's az2601 counts despite the case; exit 9101 is -6, the 4 + 2 of its two volumes;
        // 9002 at 23:59:59 on the 31st is inside. Left out: 9003 (status 1), 9004 (June), order
        // 9102 (status 3), volume 91031 (status 5), adjustment 9202 (zero) and 9203 (April).
        const QString maio = QStringLiteral("1005 Entrada 9001 10 2027-06-30 | 1005 Saida 9101 -6 2027-06-30"
                                            " | 1005 Inventario 9201 -3 2027-06-30 | 1005 Entrada 9002 20 2027-06-30");
        QTest::newRow("um produto, o mês") << qint64(1005) << "01/05/2031"
                                           << "31/05/2031" << maio;
        // Product 0 means all products, and the day may be written without leading zeros; 1003's
        // line from receipt 9001 comes first.
        QTest::newRow("todos os produtos")
            << qint64(0) << "1/5/2031"
            << "31/05/2031" << QStringLiteral("1003 Entrada 9001 7 2026-08-31 | ") + maio;
        // Moving both ends in by one day drops 9001 and 9002, which fall on the 1st and the 31st.
        QTest::newRow("sem as pontas") << qint64(1005) << "02/05/2031"
                                       << "30/05/2031"
                                       << "1005 Saida 9101 -6 2027-06-30 | 1005 Inventario 9201 -3 2027-06-30";
        // A start after the end is refused with a two-sentence message.
        QTest::newRow("datas invertidas") << qint64(0) << "31/05/2031"
                                          << "01/05/2031"
                                          << "Datas inválidas!\rA Data Inicial não pode ser maior que a Data Final";
        QTest::newRow("data impossível") << qint64(0) << "31/02/2031"
                                         << "01/05/2031"
                                         << "Data Inicial inválida!";
    }

    void historicoMovimentacao()
    {
        QFETCH(qint64, produto);
        QFETCH(QString, inicio);
        QFETCH(QString, fim);
        // The May rows are inserted per test, after init has cleared them.
        for (const char *sql : MovimentosDeMaio)
            executar(sql);
        QString resultado;
        const QString erro = mensagemDe([&] {
            resultado =
                texto(TMovimentacao::HistoricoMovimentacao(produto, inicio, fim), [](const TPacoteDados::Linha &l) {
                    return QStringLiteral("%1 %2 %3 %4 %5")
                        .arg(l.inteiro64(u"cdProduto"))
                        .arg(l.texto(u"Tipo"))
                        .arg(l.inteiro64(u"Documento"))
                        .arg(l.inteiro(u"Quantidade"))
                        .arg(dia(l.dataHora(u"dtVencimento")));
                });
        });
        QTEST(erro.isEmpty() ? resultado : erro, "resultado");
    }

    // The net movement after the day, of one product or all.
    void saldoEstoqueNaData_data()
    {
        QTest::addColumn<qint64>("produto");
        QTest::addColumn<QString>("data");
        QTest::addColumn<int>("saldo");
        // After 14/05 for 1005: receipts 9002 (20) and 9004 (55), exit 9101 (-6) and adjustment
        // 9201 (-3) give 66; the undispatched 9102 and the unfinished 9003 do not count.
        QTest::newRow("meio do mês") << qint64(1005) << "14/05/2031" << 66;
        // 9002 at 23:59:59 belongs to the 31st itself, so only 9004's 55 is after it.
        QTest::newRow("último dia") << qint64(1005) << "31/05/2031" << 55;
        // All products after 30/04: 76 for 1005 plus 1003's 7 is 83; 9203 at 23:59:59 on the 30th
        // is not after the day.
        QTest::newRow("todos, véspera do mês") << qint64(0) << "30/04/2031" << 83;
        // 9004 falls on 01/06 itself, so nothing is left after it.
        QTest::newRow("depois de tudo") << qint64(1005) << "01/06/2031" << 0;
    }

    void saldoEstoqueNaData()
    {
        QFETCH(qint64, produto);
        QFETCH(QString, data);
        for (const char *sql : MovimentosDeMaio)
            executar(sql);
        QTEST(TMovimentacao::SaldoEstoqueNaData(produto, data), "saldo");
    }

    // The internal movements of both sources, by product, user and range.
    void historicoMovimentacaoInterna_data()
    {
        QTest::addColumn<qint64>("produto");
        QTest::addColumn<int>("usuario");
        QTest::addColumn<QString>("inicio");
        QTest::addColumn<QString>("fim");
        QTest::addColumn<QStringList>("linhas");
        // Each line is month-day time, product, user name, origin(type)>destination(type),
        // quantity and lot text. Older-source rows show address names with types such as pallet,
        // and 99999999 as origin shows as 'Área de Espera'; newer rows show their Origem and
        // Destino texts, with an empty type where there is no address.
        const QString l01 =
            QStringLiteral("05-01 00:00 1003 Supervisor Demo 010100101(pallet)>01010102(flowrack) 4 CF2603");
        const QString l02 =
            QStringLiteral("05-02 08:00 1005 Supervisor Demo Área de Espera(pallet)>01010101(flowrack) 5 AZ2601");
        const QString l03 =
            QStringLiteral("05-03 09:00 1005 Operador Demo Área de Espera()>Endereço nº: 01010201(Picking) 7 AZ2601");
        const QString l04 = QStringLiteral(
            "05-04 09:00 1005 Supervisor Demo Endereço nº: 01010101(Picking)>Endereço nº: 010100101(Pallet) 8 AZ2601");
        const QString l08 =
            QStringLiteral("05-08 09:00 1003 Operador Demo Cross Docking()>Endereço nº: 01010101(Picking) 3 CF2603");
        const QString l31 =
            QStringLiteral("05-31 23:00 1005 Operador Demo 01010101(flowrack)>88888888(saida) 6 AZ2601");
        // None of the newer rows of 05-05, 05-06 and 05-07 is expected in any row of this table,
        // and the older row of June 1 falls outside the range.
        QTest::newRow("tudo do mês") << qint64(0) << 0 << "01/05/2031"
                                     << "31/05/2031" << QStringList{l01, l02, l03, l04, l08, l31};
        // l01 and l08 belong to product 1003 and drop out.
        QTest::newRow("um produto") << qint64(1005) << 0 << "01/05/2031"
                                    << "31/05/2031" << QStringList{l02, l03, l04, l31};
        // User 2 keeps its newer rows plus the older row that stores only the name Operador Demo.
        QTest::newRow("um usuário") << qint64(0) << 2 << "01/05/2031"
                                    << "31/05/2031" << QStringList{l03, l08, l31};
        // l01 and l31 fall on the end days and drop out.
        QTest::newRow("sem as pontas") << qint64(0) << 0 << "02/05/2031"
                                       << "30/05/2031" << QStringList{l02, l03, l04, l08};
    }

    void historicoMovimentacaoInterna()
    {
        QFETCH(qint64, produto);
        QFETCH(int, usuario);
        QFETCH(QString, inicio);
        QFETCH(QString, fim);
        QFETCH(QStringList, linhas);
        for (const char *sql : MovimentosDeMaio)
            executar(sql);
        const TPacoteDados dados = TMovimentacao::HistoricoMovimentacaoInterna(produto, usuario, inicio, fim);
        QStringList obtidas;
        for (int i = 0; i < dados.quantidadeLinhas(); ++i) {
            const TPacoteDados::Linha l = dados.linha(i);
            obtidas << QStringLiteral("%1 %2 %3 %4(%5)>%6(%7) %8 %9")
                           .arg(l.dataHora(u"DataHora").toString(QStringLiteral("MM-dd HH:mm")))
                           .arg(l.inteiro64(u"cdProduto"))
                           .arg(l.texto(u"nmUsuario"), l.texto(u"Origem"), l.texto(u"TipoOrigem"), l.texto(u"Destino"),
                                l.texto(u"TipoDestino"))
                           .arg(l.inteiro(u"qtMovimentada"))
                           .arg(l.texto(u"nmLote"));
        }
        // Order matters: the rows are expected by date and time across both sources.
        QCOMPARE(obtidas, linhas);
    }

    // The dashboards: each source summed apart, per day or user; the top
    // list keeps the largest totals and shows them by user.
    void paineis_data()
    {
        QTest::addColumn<QString>("painel");
        QTest::addColumn<QString>("resultado");
        // Operador Demo has 2 newer movements (7 + 3 = 10) and 1 older (6); Supervisor Demo has 2
        // older (4 + 5 = 9) and 1 newer (8). Each source gets its own line per user.
        QTest::newRow("mensal, todos") << "mensal"
                                       << "Operador Demo 2/10 | Operador Demo 1/6 | Supervisor Demo 2/9"
                                          " | Supervisor Demo 1/8";
        // User code 1 keeps only Supervisor Demo's two lines.
        QTest::newRow("mensal, um usuário") << "mensal usuario"
                                            << "Supervisor Demo 2/9 | Supervisor Demo 1/8";
        // From 05-01 15:00 to 05-02 00:00, the older rows of 05-01 00:00 and 05-02 08:00 still
        // count because whole days are taken.
        QTest::newRow("diário, pontas") << "diario"
                                        << "2031-05-01 Supervisor Demo 1/4 | 2031-05-02 Supervisor Demo 1/5";
        // May 2031, the n largest totals: 10 and 9 for 2, and 8 added for 3.
        QTest::newRow("os 2 maiores") << "top 2"
                                      << "Operador Demo 2/10 | Supervisor Demo 2/9";
        QTest::newRow("os 3 maiores") << "top 3"
                                      << "Operador Demo 2/10 | Supervisor Demo 2/9 | Supervisor Demo 1/8";
        QTest::newRow("datas invertidas") << "invertido"
                                          << "Datas inválidas!\rA Data Inicial não pode ser maior que a Data Final";
    }

    void paineis()
    {
        QFETCH(QString, painel);
        for (const char *sql : MovimentosDeMaio)
            executar(sql);
        // Moments inside the end days: the whole days count.
        const QDateTime primeiro(QDate(2031, 5, 1), QTime(15, 0));
        const QDateTime ultimo(QDate(2031, 5, 31), QTime(8, 0));
        const auto porUsuario = [](const TPacoteDados::Linha &l) {
            return QStringLiteral("%1 %2/%3")
                .arg(l.texto(u"nmUsuario"))
                .arg(l.inteiro(u"qtMovimentacoes"))
                .arg(l.inteiro(u"qtMovimentada"));
        };
        QString resultado;
        const QString erro = mensagemDe([&] {
            if (painel == u"mensal")
                resultado = texto(TMovimentacao::DshMovMensal(primeiro, ultimo, 0), porUsuario);
            else if (painel == u"mensal usuario")
                resultado = texto(TMovimentacao::DshMovMensal(primeiro, ultimo, 1), porUsuario);
            else if (painel == u"diario")
                resultado = texto(TMovimentacao::DshMovDiaria(primeiro, QDateTime(QDate(2031, 5, 2), QTime(0, 0)), 0),
                                  [&](const TPacoteDados::Linha &l) {
                                      // Each daily row carries its day in the Data column.
                                      return l.valor(u"Data").toDate().toString(Qt::ISODate) + u' ' + porUsuario(l);
                                  });
            else if (painel.startsWith(u"top"))
                resultado = texto(TMovimentacao::DshMovMensalTop10(5, 2031, painel.mid(4).toInt()), porUsuario);
            else
                TMovimentacao::DshMovMensal(ultimo, primeiro, 0);
        });
        QTEST(erro.isEmpty() ? resultado : erro, "resultado");
    }
};

// Runs the slots under a QCoreApplication, since no widgets are used.
QTEST_GUILESS_MAIN(TstDbMovimentacao)
#include "tst_db_movimentacao.moc"
