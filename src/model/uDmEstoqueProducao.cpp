/*
 * Builds the SQL of the storage-address stock (area 4) as members that callers run with named
 * parameters: quantity changes of a lot at an address, filtered lists, and reads that join that
 * stock with area-4 reservations, the waiting area and open outbound volumes. Text that depends on
 * the database comes from the dialect, through textoComparavel, casaPadrao, comoTexto and agora.
 * The two static text builders take only a dialect, so the same SQL can be built without an
 * instance.
 */
#include "uDmEstoqueProducao.h"

#include "uColunas.h"

namespace {

// Units of the lot that open volumes (status below 7) hold at the address.
const QString ReservadoPorVolumesAbertos =
    QStringLiteral("coalesce((select sum(vl.qtSolicitada) from tbSaidaVolumeLote vl"
                   " inner join tbSaidaVolume vol on vol.cdVolume = vl.cdVolume"
                   " where vl.cdLote = est.cdLote and vl.cdEstoqueTipo = 4 and vl.cdEndereco = est.cdEndereco"
                   " and vol.cdVolumeStatus < 7), 0)");

} // namespace

// The new row's dtEntrada is the dialect's current-time expression, evaluated by the database when
// the insert runs; qrySalvar uses this text as its insert.
QString TdmEstoqueProducao::TextoInserirEstoque(const TDialeto &d)
{
    return QStringLiteral("insert into tbEstoqueProducao (cdEndereco, cdLote, qtLote, dtEntrada)"
                          " values (:pCdEndereco, :pCdLote, :pQtLote, %1)")
        .arg(d.agora());
}

// The product and address filters are OR-ed in the address and reservation branches, so the result
// holds the product's lots at every address plus every lot at the given address. Example: vProduto
// '123' with vEndereco 'A-01' lists product 123 wherever it lies and any product lying at A-01.
QString TdmEstoqueProducao::TextoPegarEstoqueConsultaColetor(const TDialeto &d)
{
    const QString endereco = d.textoComparavel(QStringLiteral(":vEndereco"));
    const QString textoProduto = d.textoComparavel(QStringLiteral(":vProduto"));
    // A lot matches when its product code, as text, equals the given text or when the text is one
    // of that product's barcodes in tbProdutoEAN; this filter uses the alias lot, which is why
    // each inner branch joins tbLote.
    const QString doProduto = QStringLiteral("(%1 = %2 or lot.cdProduto in"
                                             " (select ean.cdProduto from tbProdutoEAN ean where ean.nmEAN = %2))")
                                  .arg(d.comoTexto(QStringLiteral("lot.cdProduto")), textoProduto);
    // Three branches feed the sums: address stock with reservation 0, area-4 reservations with
    // stock 0 and no entry date, and waiting-area rows under the fixed address name '99999999'.
    // The outer join to tbEndereco by name is inner, so waiting rows only show when an address
    // with that name exists. max(dtEntrada) skips the reservation branch's nulls. The sector shown
    // is the one of the product's picking address, not of the listed address.
    return QStringLiteral(
               "select ende.nmEndereco, tip.nmEnderecoTipo, setr.nmEnderecoSetor, prd.cdProduto, prd.nmProduto,"
               " pic.nmEndereco as NmPicking, lot.cdLote, lot.nmLote, lot.dtFabricacao, lot.dtVencimento,"
               " sum(x.qtLote) as QtLote, sum(x.qtReservada) as QtReservada, max(x.dtEntrada) as DtEntrada"
               "  from (select ende.nmEndereco, est.cdLote, est.qtLote, 0 as qtReservada, est.dtEntrada"
               "          from tbEstoqueProducao est"
               "         inner join tbEndereco ende on ende.cdEndereco = est.cdEndereco"
               "         inner join tbLote lot on lot.cdLote = est.cdLote"
               "         where %1 or ende.nmEndereco = %2"
               "        union all"
               "        select ende.nmEndereco, res.cdLote, 0, res.qtReservada, null"
               "          from tbEstoqueReserva res"
               "         inner join tbEndereco ende on ende.cdEndereco = res.cdEndereco"
               "         inner join tbLote lot on lot.cdLote = res.cdLote"
               "         where res.cdEstoqueTipo = 4 and (%1 or ende.nmEndereco = %2)"
               "        union all"
               "        select '99999999', est.cdLote, est.qtLote, 0, est.dtEntrada"
               "          from tbEstoqueEspera est"
               "         inner join tbLote lot on lot.cdLote = est.cdLote"
               "         where %1 or (%3 = '0' and coalesce(%2, '') = '')) x"
               " inner join tbEndereco ende on ende.nmEndereco = x.nmEndereco"
               "  left join tbEnderecoTipo tip on tip.cdEnderecoTipo = ende.cdEnderecoTipo"
               " inner join tbLote lot on lot.cdLote = x.cdLote"
               " inner join tbProduto prd on prd.cdProduto = lot.cdProduto"
               "  left join tbEndereco pic on pic.cdEndereco = prd.cdEndereco"
               "  left join tbEnderecoSetor setr on setr.cdEnderecoSetor = pic.cdEnderecoSetor"
               " group by ende.nmEndereco, tip.nmEnderecoTipo, setr.nmEnderecoSetor, prd.cdProduto, prd.nmProduto,"
               " pic.nmEndereco, lot.cdLote, lot.nmLote, lot.dtFabricacao, lot.dtVencimento"
               " order by ende.nmEndereco, prd.nmProduto, lot.nmLote")
        .arg(doProduto, endereco, textoProduto);
}

// Both declaring steps only assign members, so every statement is ready once the constructor
// returns.
TdmEstoqueProducao::TdmEstoqueProducao(TdmPrincipal &principal) : TDataModule(principal)
{
    declararEstoque();
    declararLeituras();
}

// The area's quantity changes and lists.
void TdmEstoqueProducao::declararEstoque()
{
    const TDialeto &d = dialeto();
    // The update adds pQtLote as given, so a negative value takes units off; the insert is
    // TextoInserirEstoque; the delete drops the row of that address and lot only when it stands at
    // 0, so a row still holding units is never removed by it.
    qrySalvar = {
        QStringLiteral("update tbEstoqueProducao set qtLote = qtLote + :pQtLote"
                       " where cdEndereco = :pCdEndereco and cdLote = :pCdLote"),
        TextoInserirEstoque(d),
        QStringLiteral("delete from tbEstoqueProducao where cdEndereco = :pCdEndereco and cdLote = :pCdLote"
                       " and qtLote = 0"),
        TAlteracaoArea::SemLinha::InserirSempre,
        TAlteracaoArea::Zerados::ExcluirQuandoAcrescentou,
    };

    // qtReservada sums the area-4 reservations of the row's lot at the row's address, 0 when there
    // are none, and is listed beside qtLote rather than taken off it. The address range compares
    // texts: from 'A-01' to 'A-10' keeps 'A-02' and leaves out 'B-01'.
    qryListarEstoque = {
        QStringLiteral("select ende.nmEndereco, tip.nmEnderecoTipo, setr.nmEnderecoSetor, lot.cdProduto,"
                       " prd.nmProduto, lot.cdLote, lot.nmLote, lot.dtFabricacao, lot.dtVencimento, est.qtLote,"
                       " est.dtEntrada,"
                       " coalesce((select sum(res.qtReservada) from tbEstoqueReserva res"
                       "            where res.cdLote = est.cdLote and res.cdEstoqueTipo = 4"
                       "              and res.cdEndereco = est.cdEndereco), 0) as qtReservada"
                       "  from tbEstoqueProducao est"
                       " inner join tbEndereco ende on ende.cdEndereco = est.cdEndereco"
                       "  left join tbEnderecoTipo tip on tip.cdEnderecoTipo = ende.cdEnderecoTipo"
                       "  left join tbEnderecoSetor setr on setr.cdEnderecoSetor = ende.cdEnderecoSetor"
                       " inner join tbLote lot on lot.cdLote = est.cdLote"
                       " inner join tbProduto prd on prd.cdProduto = lot.cdProduto"
                       " where %1 and %2 and %3"
                       "   and ende.nmEndereco >= %4 and ende.nmEndereco <= %5"
                       " order by ende.nmEndereco, prd.nmProduto, lot.nmLote")
            .arg(d.casaPadrao(d.comoTexto(QStringLiteral("lot.cdProduto")), QStringLiteral(":pCodigoProduto")),
                 d.casaPadrao(QStringLiteral("lot.nmLote"), QStringLiteral(":pLote")),
                 d.casaPadrao(d.comoTexto(QStringLiteral("ende.cdEnderecoSetor")), QStringLiteral(":pCodigoSetor")),
                 d.textoComparavel(QStringLiteral(":pEnderecoInicial")),
                 d.textoComparavel(QStringLiteral(":pEnderecoFinal"))),
        {Coluna::nmEndereco, Coluna::nmEnderecoTipo, Coluna::nmEnderecoSetor, Coluna::cdProduto, Coluna::nmProduto,
         Coluna::cdLote, Coluna::nmLote, Coluna::dtFabricacao, Coluna::dtVencimento, Coluna::qtLote, Coluna::DtEntrada,
         Coluna::qtReservada}};

    // ReservadoPorVolumesAbertos refers to the alias est, which this query gives
    // tbEstoqueProducao, and counts what open volumes request of the lot at that address. Example:
    // 50 units with open volumes asking 20 give qtReservada 20 and qtDisponivel 30. Lots come
    // earliest expiry first, then by code.
    qryListarLotes = {QStringLiteral("select lot.cdLote, lot.nmLote, lot.dtFabricacao, lot.dtVencimento, est.qtLote,"
                                     " %1 as qtReservada, est.qtLote - %1 as qtDisponivel"
                                     "  from tbEstoqueProducao est"
                                     " inner join tbLote lot on lot.cdLote = est.cdLote"
                                     " where lot.cdProduto = :pCodigoProduto and est.cdEndereco = :pCdEndereco"
                                     " order by lot.dtVencimento, lot.cdLote")
                          .arg(ReservadoPorVolumesAbertos),
                      {Coluna::cdLote, Coluna::nmLote, Coluna::dtFabricacao, Coluna::dtVencimento, Coluna::qtLote,
                       Coluna::qtReservada, Coluna::qtDisponivel}};
}

// Reads of a product's or a lot's stock at an address.
void TdmEstoqueProducao::declararLeituras()
{
    const TDialeto &d = dialeto();
    // Aggregating without grouping and coalescing makes the query return one row in every case,
    // with 0 when the product has no lot at that address.
    qryPegarEstoqueProduto = {QStringLiteral("select coalesce(sum(est.qtLote), 0) as qtLote from tbEstoqueProducao est"
                                             " inner join tbLote lot on lot.cdLote = est.cdLote"
                                             " inner join tbEndereco ende on ende.cdEndereco = est.cdEndereco"
                                             " where lot.cdProduto = :pCdProduto and ende.nmEndereco = %1")
                                  .arg(d.textoComparavel(QStringLiteral(":pEndereco"))),
                              {Coluna::qtLote}};

    // The product by its code or by a barcode written as that code.
    const QString produto = FiltroProdutoPorCodigoOuBarras(d);
    // The first branch gives address stock minus the area-4 reservations of the lot at that
    // address; the second gives waiting-area stock minus the lot's area-1 reservations, labelled
    // through a left join with the address named '99999999', so code and name are null if that
    // address is missing. Waiting rows come when pAddEspera is 1 or the asked address is
    // '99999999'. Example: 40 units at the address with 15 reserved give qtLote 25.
    qryGetEstoqueByProdEnd = {
        QStringLiteral("select ende.cdEndereco, ende.nmEndereco, lot.cdProduto, lot.cdLote, lot.nmLote,"
                       " lot.dtFabricacao, lot.dtVencimento,"
                       " est.qtLote - coalesce((select sum(res.qtReservada) from tbEstoqueReserva res"
                       "   where res.cdLote = est.cdLote and res.cdEstoqueTipo = 4"
                       "     and res.cdEndereco = est.cdEndereco), 0) as qtLote"
                       "  from tbEstoqueProducao est"
                       " inner join tbEndereco ende on ende.cdEndereco = est.cdEndereco"
                       " inner join tbLote lot on lot.cdLote = est.cdLote"
                       " where %1 and ende.nmEndereco = %2"
                       " union all "
                       "select esp.cdEndereco, esp.nmEndereco, lot.cdProduto, lot.cdLote, lot.nmLote,"
                       " lot.dtFabricacao, lot.dtVencimento,"
                       " est.qtLote - coalesce((select sum(res.qtReservada) from tbEstoqueReserva res"
                       "   where res.cdLote = est.cdLote and res.cdEstoqueTipo = 1), 0)"
                       "  from tbEstoqueEspera est"
                       " inner join tbLote lot on lot.cdLote = est.cdLote"
                       "  left join tbEndereco esp on esp.nmEndereco = '99999999'"
                       " where %1 and (:pAddEspera = 1 or %2 = '99999999')")
            .arg(produto, d.textoComparavel(QStringLiteral(":pNmEndereco"))),
        {Coluna::cdEndereco, Coluna::nmEndereco, Coluna::cdProduto, Coluna::cdLote, Coluna::nmLote,
         Coluna::dtFabricacao, Coluna::dtVencimento, Coluna::qtLote}};

    // Each figure is summed in its own table, so that several reservations
    // do not multiply the other two.
    const QString estoque = QStringLiteral("coalesce((select sum(qtLote) from tbEstoqueProducao"
                                           " where cdEndereco = :pCdEndereco and cdLote = :pCdLote), 0)");
    // The waiting area has no address, so only the lot filters it.
    const QString espera =
        QStringLiteral("coalesce((select sum(qtLote) from tbEstoqueEspera where cdLote = :pCdLote), 0)");
    const QString reserva = QStringLiteral("coalesce((select sum(qtReservada) from tbEstoqueReserva"
                                           " where cdEndereco = :pCdEndereco and cdLote = :pCdLote), 0)");
    // Example: 100 units at the address, 20 waiting and reservations of 10 and 5 give Estoque 100,
    // Espera 20, Reserva 15, Disponivel 105. Reserva counts the reservations of every stock area
    // at the address, since it has no area filter.
    qryGetConsEstDisponivel = {QStringLiteral("select %1 as Estoque, %2 as Espera, %3 as Reserva,"
                                              " %1 + %2 - %3 as Disponivel")
                                   .arg(estoque, espera, reserva),
                               {Coluna::Estoque, Coluna::Espera, Coluna::Reserva, Coluna::Disponivel}};

    // The address stock and the reservations of area 4 of the product (by code
    // as text or by barcode) or at the address; the product's waiting-area
    // rows, or all of them for product "0" without an address.
    qryPegarEstoqueConsultaColetor = {TextoPegarEstoqueConsultaColetor(d),
                                      {Coluna::nmEndereco, Coluna::nmEnderecoTipo, Coluna::nmEnderecoSetor,
                                       Coluna::cdProduto, Coluna::nmProduto, Coluna::nmPicking, Coluna::cdLote,
                                       Coluna::nmLote, Coluna::dtFabricacao, Coluna::dtVencimento,
                                       Coluna::ComTipo(Coluna::qtLote, TipoCampo::Inteiro),
                                       Coluna::ComTipo(Coluna::qtReservada, TipoCampo::Inteiro), Coluna::DtEntrada}};

    // pCdProduto 0 keeps every product of the view; any other value keeps that product only.
    qryGetEstoqueExportaERP = QStringLiteral("select * from vEstoqueExporta"
                                             " where (:pCdProduto = 0 or CdProduto = :pCdProduto)"
                                             " order by NmProduto, NmLote");

    // Returns the dialect's current-time expression as one column, evaluated by the database
    // rather than on the client.
    qryAgora = {QStringLiteral("select %1 as DataHora").arg(d.agora()), {Coluna::DataHora}};
    // A lot expiring exactly at pAgora counts as Vencido, one expiring after it up to pLimite
    // inclusive as PreVencido, and later ones only in qtTotal. Example: pAgora day 10, pLimite day
    // 40: expiry day 10 goes to Vencido, day 25 to PreVencido, day 41 to neither. Type and sector
    // come through left joins, so addresses lacking them group under nulls.
    qryDhsEstoque = {QStringLiteral("select tip.nmEnderecoTipo, setr.nmEnderecoSetor, sum(est.qtLote) as qtTotal,"
                                    " sum(case when lot.dtVencimento > :pAgora and lot.dtVencimento <= :pLimite"
                                    "          then est.qtLote else 0 end) as PreVencido,"
                                    " sum(case when lot.dtVencimento <= :pAgora then est.qtLote else 0 end) as Vencido"
                                    "  from tbEstoqueProducao est"
                                    " inner join tbEndereco ende on ende.cdEndereco = est.cdEndereco"
                                    " inner join tbLote lot on lot.cdLote = est.cdLote"
                                    "  left join tbEnderecoTipo tip on tip.cdEnderecoTipo = ende.cdEnderecoTipo"
                                    "  left join tbEnderecoSetor setr on setr.cdEnderecoSetor = ende.cdEnderecoSetor"
                                    " group by tip.nmEnderecoTipo, setr.nmEnderecoSetor"
                                    " order by tip.nmEnderecoTipo, setr.nmEnderecoSetor"),
                     {Coluna::nmEnderecoTipo, Coluna::nmEnderecoSetor,
                      Coluna::ComTipo(Coluna::qtTotal, TipoCampo::Inteiro64), Coluna::PreVencido, Coluna::Vencido}};
    // Each half aggregates without grouping and coalesces, so the result always has two rows, one
    // per Tipo, each 0 when nothing matches; only rows with Quantidade above 0 count.
    qryAlertaProdVenc = {QStringLiteral("select '0' as Tipo, coalesce(sum(Quantidade), 0) as Quantidade from Estoque"
                                        " where Quantidade > 0 and DTVENCTO <= :pAgora"
                                        " union all "
                                        "select '1', coalesce(sum(Quantidade), 0) from Estoque"
                                        " where Quantidade > 0 and DTVENCTO > :pAgora and DTVENCTO <= :pLimite"),
                         {Coluna::Tipo, Coluna::ComTipo(Coluna::Quantidade, TipoCampo::Inteiro64)}};

    // Each run stores one event row typed 'ESTOQUE' with a fixed origin, dated by the database and
    // carrying pXML as its data.
    qrySalvarRetorno = QStringLiteral("insert into tbEvento (dtEvento, tpEvento, Origem, Dados)"
                                      " values (%1, 'ESTOQUE', 'WMSKestra', :pXML)")
                           .arg(d.agora());
}
