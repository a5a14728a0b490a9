/*
 * Builds the statements of lots: reads by code and by text, the steps of saving a lot, lists, and
 * a stock report per lot. The save steps also read, log and update the older system's Estoque and
 * AjusteLote tables. Static Texto functions build some texts from a dialect alone, and the
 * constructor reuses them, so both give the same text. Lot texts go through the dialect's
 * case-ignoring comparisons.
 */
#include "uDmLote.h"

#include "uColunas.h"
#include "uPersistencia.h"

namespace {

// Ends at "from tbLote lot", so each user appends a where clause on the alias lot. The column
// order matches ColunasLote below.
const QString CamposLote =
    QStringLiteral("select lot.cdLote, lot.cdProduto, lot.nmLote, lot.dtFabricacao, lot.dtVencimento from tbLote lot");

const TColunas ColunasLote{Coluna::cdLote, Coluna::cdProduto, Coluna::nmLote, Coluna::dtFabricacao,
                           Coluna::dtVencimento};

// The sum of a lot's rows in a stock table, 0 when it has none.
QString SomaDoLote(const QString &tabela)
{
    // Correlated to the outer alias lot, so it only works inside a query that names tbLote that
    // way. coalesce turns a lot with no rows in that table into 0 rather than null.
    return QStringLiteral("coalesce((select sum(est.qtLote) from %1 est where est.cdLote = lot.cdLote), 0)")
        .arg(tabela);
}

} // namespace

TdmLote::TdmLote(TdmPrincipal &principal) : TDataModule(principal)
{
    qryPegarLoteCodigo = {CamposLote + QStringLiteral(" where lot.cdLote = :pCdLote"), ColunasLote};
    qryPegarLoteDescricao = {TextoPegarLoteDescricao(dialeto()), ColunasLote};
    declararSalvar();
    declararListas();
}

QString TdmLote::TextoPegarLoteDescricao(const TDialeto &d)
{
    // Both sides compared through the dialect's comparable text with case ignored. When several
    // lots of the product match, the lowest code comes first.
    return CamposLote
           + QStringLiteral(" where lot.cdProduto = :pCdProduto and %1 order by lot.cdLote")
                 .arg(d.iguaisSemCaixa(QStringLiteral("lot.nmLote"), d.textoComparavel(QStringLiteral(":pNmLote"))));
}

QString TdmLote::TextoEstoqueAntigoDoLote(const TDialeto &d)
{
    // The older columns are renamed to the names the column list expects. Every location holding
    // the product with that lot text is returned, ordered by location.
    return QStringLiteral("select est.LOCALIZACAO as Endereco, est.Lote, est.DTFAB as dtFabricacao,"
                          " est.DTVENCTO as dtVencimento from Estoque est"
                          " where est.COD_PROD = :pCdProduto and %1 order by est.LOCALIZACAO")
        .arg(d.iguaisSemCaixa(QStringLiteral("est.Lote"), d.textoComparavel(QStringLiteral(":pNmLoteAntigo"))));
}

QString TdmLote::TextoAtualizarDatasEstoqueAntigo(const TDialeto &d)
{
    // Changes the dates of every older stock row of the product with that lot text, at any
    // location.
    return QStringLiteral("update Estoque set DTFAB = :pDtFabricacao, DTVENCTO = :pDtVencimento"
                          " where COD_PROD = :pCdProduto and %1")
        .arg(d.iguaisSemCaixa(QStringLiteral("Lote"), d.textoComparavel(QStringLiteral(":pNmLote"))));
}

void TdmLote::declararSalvar()
{
    const TDialeto &d = dialeto();
    qryEstoqueAntigoDoLote = {TextoEstoqueAntigoDoLote(d),
                              {Coluna::Endereco, Coluna::Lote, Coluna::dtFabricacao, Coluna::dtVencimento}};
    // The older system's table takes its eleven values by position.
    qryRegistrarAjusteLote = QStringLiteral("insert into AjusteLote values (%1, :pUsuario, :pLocalizacao, :pCdProduto,"
                                            " :pLote, :pDtFab, :pDtVencto, :pLoteNovo, :pDtFabricacao,"
                                            " :pDtVencimento, 0)")
                                 .arg(d.agora());
    // Paired by position: each column takes the parameter at the same index.
    qryInserir =
        Persistencia::InserirComProximoCodigo(d, QStringLiteral("tbLote"), QStringLiteral("cdLote"),
                                              {QStringLiteral("cdProduto"), QStringLiteral("nmLote"),
                                               QStringLiteral("dtFabricacao"), QStringLiteral("dtVencimento")},
                                              {QStringLiteral(":pCdProduto"), QStringLiteral(":pNmLote"),
                                               QStringLiteral(":pDtFabricacao"), QStringLiteral(":pDtVencimento")});
    // Dates only; qryAlterarLote below also rewrites the lot text.
    qryAtualizarDatas = QStringLiteral(
        "update tbLote set dtFabricacao = :pDtFabricacao, dtVencimento = :pDtVencimento where cdLote = :pCdLote");
    qryAtualizarDatasEstoqueAntigo = TextoAtualizarDatasEstoqueAntigo(d);
    qryAlterarLote = QStringLiteral("update tbLote set nmLote = :pNmLote, dtFabricacao = :pDtFabricacao,"
                                    " dtVencimento = :pDtVencimento where cdLote = :pCdLote");

    // Grouped per address, so two rows at one address, say 3 and 2, come back as one row of 5 and
    // are written back as one row.
    qryEstoqueProducaoDoLote = {QStringLiteral("select cdEndereco, sum(qtLote) as qtLote from tbEstoqueProducao"
                                               " where cdLote = :pCdLote group by cdEndereco order by cdEndereco"),
                                {Coluna::cdEndereco, Coluna::qtLote}};
    // Not summed, so a lot with several waiting rows returns each of them.
    qryEstoqueEsperaDoLote = {QStringLiteral("select qtLote from tbEstoqueEspera where cdLote = :pCdLote"),
                              {Coluna::qtLote}};
    // Removes every row of the lot, so the reads above must run first or the quantities are lost.
    qryExcluirEstoqueProducao = QStringLiteral("delete from tbEstoqueProducao where cdLote = :pCdLote");
    qryExcluirEstoqueEspera = QStringLiteral("delete from tbEstoqueEspera where cdLote = :pCdLote");
    // The dialect's current time becomes the entry date of the written-back rows.
    qryInserirEstoqueProducao = QStringLiteral("insert into tbEstoqueProducao (cdEndereco, cdLote, qtLote, dtEntrada)"
                                               " values (:pCdEndereco, :pCdLote, :pQtLote, %1)")
                                    .arg(d.agora());
    qryInserirEstoqueEspera =
        QStringLiteral("insert into tbEstoqueEspera (cdLote, qtLote, dtEntrada) values (:pCdLote, :pQtLote, %1)")
            .arg(d.agora());
}

QString TdmLote::TextoPesquisar(const TDialeto &d)
{
    // The expiry date is turned into text and matched against pDtVencimento as a pattern, so "%"
    // matches every date. The lot text must contain pNmLote, case ignored.
    return CamposLote
           + QStringLiteral(" where lot.cdProduto = :pCdProduto and %1 and %2 order by lot.dtVencimento, lot.nmLote")
                 .arg(d.contemSemCaixa(QStringLiteral("lot.nmLote"), QStringLiteral(":pNmLote")),
                      d.casaPadrao(d.comoTexto(d.data(QStringLiteral("lot.dtVencimento"))),
                                   QStringLiteral(":pDtVencimento")));
}

void TdmLote::declararListas()
{
    const TDialeto &d = dialeto();
    // The inner join keeps only lots that have waiting-area rows, one result row per such row.
    qryPegarLoteEspera = {
        QStringLiteral("select lot.cdProduto, lot.cdLote, lot.nmLote, lot.dtFabricacao, lot.dtVencimento,"
                       " esp.qtLote, esp.dtEntrada"
                       "  from tbEstoqueEspera esp inner join tbLote lot on lot.cdLote = esp.cdLote"
                       " where lot.cdProduto = :pCdProduto order by lot.dtVencimento, lot.nmLote"),
        {Coluna::cdProduto, Coluna::cdLote, Coluna::nmLote, Coluna::dtFabricacao, Coluna::dtVencimento, Coluna::qtLote,
         Coluna::DtEntrada}};

    // The inner query works out five sums per lot, and the outer filter keeps a lot when any of
    // them is not 0: a lot with nothing but a reservation of 3 shows zeros and qtReservada 3. The
    // product code is turned into text to match the pattern in pProduto.
    qryRelatorioEstoqueGeral = {
        QStringLiteral("select x.cdProduto, x.nmProduto, x.cdLote, x.nmLote, x.dtVencimento, x.qtEspera,"
                       " x.qtCrossDocking, x.qtProducao, x.qtExpedicao, x.qtReservada"
                       "  from (select lot.cdProduto, prd.nmProduto, lot.cdLote, lot.nmLote, lot.dtVencimento,"
                       "               %1 as qtEspera, %2 as qtCrossDocking, %3 as qtProducao, %4 as qtExpedicao,"
                       "               coalesce((select sum(res.qtReservada) from tbEstoqueReserva res"
                       "                          where res.cdLote = lot.cdLote), 0) as qtReservada"
                       "          from tbLote lot inner join tbProduto prd on prd.cdProduto = lot.cdProduto"
                       "         where %5 and %6) x"
                       " where x.qtEspera <> 0 or x.qtCrossDocking <> 0 or x.qtProducao <> 0"
                       "    or x.qtExpedicao <> 0 or x.qtReservada <> 0"
                       " order by x.nmProduto, x.nmLote")
            .arg(SomaDoLote(QStringLiteral("tbEstoqueEspera")), SomaDoLote(QStringLiteral("tbEstoqueZurazEdidivu")),
                 SomaDoLote(QStringLiteral("tbEstoqueProducao")), SomaDoLote(QStringLiteral("tbEstoqueExpedicao")),
                 d.casaPadrao(d.comoTexto(QStringLiteral("lot.cdProduto")), QStringLiteral(":pProduto")),
                 d.contemSemCaixa(QStringLiteral("lot.nmLote"), QStringLiteral(":pLote"))),
        {Coluna::cdProduto, Coluna::nmProduto, Coluna::cdLote, Coluna::nmLote, Coluna::dtVencimento, Coluna::qtEspera,
         Coluna::qtCrossDocking, Coluna::qtProducao, Coluna::qtExpedicao, Coluna::qtReservada}};

    qryPesquisar = {TextoPesquisar(d), ColunasLote};
}
