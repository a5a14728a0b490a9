/*
 * Builds the SQL of the segregated stock in three groups: the area's own changes and lists, keyed
 * by lot and segregation reason with no address; statements that move units between an address,
 * the waiting area and segregation and log each move; and the write-offs of the older
 * EstoqueSegregado tables, read back by document number. Each area has an update that adds a
 * signed quantity, an insert for a missing row and a delete of rows at zero.
 */
#include "uDmEstoqueSegregado.h"

#include "uColunas.h"

TdmEstoqueSegregado::TdmEstoqueSegregado(TdmPrincipal &principal) : TDataModule(principal)
{
    declararEstoque();
    declararMovimentacao();
    declararBaixa();
}

// The area's quantity changes and stock list.
void TdmEstoqueSegregado::declararEstoque()
{
    const TDialeto &d = dialeto();
    // Update and insert are keyed by lot and reason, but the delete only by lot, so it removes a
    // zero row of the lot under any reason.
    qrySalvar = {
        QStringLiteral("update tbEstoqueSegregado set qtLote = qtLote + :pQtLote"
                       " where cdLote = :pCdLote and cdSegregadoMotivo = :pCdSegregadoMotivo"),
        QStringLiteral("insert into tbEstoqueSegregado (cdSegregadoMotivo, cdLote, qtLote)"
                       " values (:pCdSegregadoMotivo, :pCdLote, :pQtLote)"),
        QStringLiteral("delete from tbEstoqueSegregado where cdLote = :pCdLote and qtLote = 0"),
        TAlteracaoArea::SemLinha::InserirSempre,
        TAlteracaoArea::Zerados::ExcluirSempre,
    };

    // All four filters are patterns on text: product code, lot name, manufacturer code and reason
    // code.
    qryListarEstoque = {
        QStringLiteral("select lot.cdProduto, prd.nmProduto, lot.cdLote, lot.nmLote, lot.dtFabricacao,"
                       " lot.dtVencimento, est.qtLote, est.cdSegregadoMotivo, mot.nmSegregadoMotivo"
                       "  from tbEstoqueSegregado est"
                       " inner join tbLote lot on lot.cdLote = est.cdLote"
                       " inner join tbProduto prd on prd.cdProduto = lot.cdProduto"
                       "  left join tbSegregadoMotivo mot on mot.cdSegregadoMotivo = est.cdSegregadoMotivo"
                       " where %1 and %2 and %3 and %4"
                       " order by prd.nmProduto, lot.nmLote, est.cdSegregadoMotivo")
            .arg(d.casaPadrao(d.comoTexto(QStringLiteral("lot.cdProduto")), QStringLiteral(":pProduto")),
                 d.casaPadrao(QStringLiteral("lot.nmLote"), QStringLiteral(":pLote")),
                 d.casaPadrao(d.comoTexto(QStringLiteral("prd.cdFabricante")), QStringLiteral(":pFabricante")),
                 d.casaPadrao(d.comoTexto(QStringLiteral("est.cdSegregadoMotivo")), QStringLiteral(":pMotivo"))),
        {Coluna::cdProduto, Coluna::nmProduto, Coluna::cdLote, Coluna::nmLote, Coluna::dtFabricacao,
         Coluna::dtVencimento, Coluna::qtLote, Coluna::cdSegregadoMotivo, Coluna::nmSegregadoMotivo}};

    qryGetEstoqueByProdEnd = {TextoGetEstoqueByProdEnd(d),
                              {Coluna::cdProduto, Coluna::cdLote, Coluna::nmLote, Coluna::dtFabricacao,
                               Coluna::dtVencimento, Coluna::cdSegregadoMotivo, Coluna::nmSegregadoMotivo,
                               Coluna::qtLote}};
}

// Segregated rows carry no address, so the address only filters by where else the lot lies: empty
// text lists every matching lot, an address keeps lots with address stock there, and '99999999'
// keeps lots with waiting-area stock. Example: a segregated lot also stored at A-01 shows for
// 'A-01' and for '', but not for 'B-02' unless it lies there too.
QString TdmEstoqueSegregado::TextoGetEstoqueByProdEnd(const TDialeto &dialeto)
{
    const QString endereco = dialeto.textoComparavel(QStringLiteral(":pNmEndereco"));
    return QStringLiteral("select lot.cdProduto, lot.cdLote, lot.nmLote, lot.dtFabricacao, lot.dtVencimento,"
                          " est.cdSegregadoMotivo, mot.nmSegregadoMotivo, est.qtLote"
                          "  from tbEstoqueSegregado est"
                          " inner join tbLote lot on lot.cdLote = est.cdLote"
                          "  left join tbSegregadoMotivo mot on mot.cdSegregadoMotivo = est.cdSegregadoMotivo"
                          " where %1"
                          "   and (%2 = ''"
                          "        or exists (select 1 from tbEstoqueProducao pro"
                          "                    inner join tbEndereco ende on ende.cdEndereco = pro.cdEndereco"
                          "                    where pro.cdLote = est.cdLote and ende.nmEndereco = %2)"
                          "        or (%2 = '99999999'"
                          "            and exists (select 1 from tbEstoqueEspera esp where esp.cdLote = est.cdLote)))"
                          " order by lot.dtVencimento, lot.cdLote, est.cdSegregadoMotivo")
        .arg(FiltroProdutoPorCodigoOuBarras(dialeto), endereco);
}

// Stock moved between an address (or the waiting area) and segregation,
// logged in the older system's movement table.
void TdmEstoqueSegregado::declararMovimentacao()
{
    // The dialect's current-time text, pasted into both inserts that set dtEntrada and into the
    // log insert.
    const QString agora = dialeto().agora();
    qryPegarLote = {QStringLiteral("select cdProduto, nmLote, dtFabricacao, dtVencimento from tbLote"
                                   " where cdLote = :pCdLote"),
                    {Coluna::cdProduto, Coluna::nmLote, Coluna::dtFabricacao, Coluna::dtVencimento}};
    qryPegarEndereco = {QStringLiteral("select nmEndereco from tbEndereco where cdEndereco = :pCdEndereco"),
                        {Coluna::nmEndereco}};

    // pQtMov is added as given, so a negative value takes units off: 12 with pQtMov -5 becomes 7.
    qryMovimentarProducao = QStringLiteral("update tbEstoqueProducao set qtLote = qtLote + :pQtMov"
                                           " where cdEndereco = :pCdEndereco and cdLote = :pCdLote");
    qryInserirProducao = QStringLiteral("insert into tbEstoqueProducao (cdEndereco, cdLote, qtLote, dtEntrada)"
                                        " values (:pCdEndereco, :pCdLote, :pQtMov, %1)")
                             .arg(agora);
    qryMovimentarEspera =
        QStringLiteral("update tbEstoqueEspera set qtLote = qtLote + :pQtMov where cdLote = :pCdLote");
    qryInserirEspera = QStringLiteral("insert into tbEstoqueEspera (cdLote, qtLote, dtEntrada)"
                                      " values (:pCdLote, :pQtMov, %1)")
                           .arg(agora);
    // Keyed like qrySalvar, by lot and reason, the reason here under pCdMotivo.
    qryMovimentarSegregado = QStringLiteral("update tbEstoqueSegregado set qtLote = qtLote + :pQtMov"
                                            " where cdLote = :pCdLote and cdSegregadoMotivo = :pCdMotivo");
    qryInserirSegregado = QStringLiteral("insert into tbEstoqueSegregado (cdSegregadoMotivo, cdLote, qtLote)"
                                         " values (:pCdMotivo, :pCdLote, :pQtMov)");
    // These deletes are not limited to one lot: each clears every zero row of its whole table.
    qryExcluirProducaoZerada = QStringLiteral("delete from tbEstoqueProducao where qtLote = 0");
    qryExcluirEsperaZerada = QStringLiteral("delete from tbEstoqueEspera where qtLote = 0");
    qryExcluirSegregadoZerado = QStringLiteral("delete from tbEstoqueSegregado where qtLote = 0");

    // Records the move in the older movement table with the lot's product, name and dates (the
    // fields qryPegarLote returns) and the origin and destination as given.
    qryInserirMovimentacaoEstoque =
        QStringLiteral("insert into MovimentacaoEstoque (CodProduto, Lote, DtFabricacao, DtVencimento,"
                       " QtdMovimentacao, EnderecoOrigem, EnderecoDestino, DataHora, Usuario)"
                       " values (:pCodProduto, :pLote, :pDtFabricacao, :pDtVencimento, :pQtMov, :pOrigem,"
                       " :pDestino, %1, :pUsuario)")
            .arg(agora);
}

// Write-offs of the older system's segregated stock.
void TdmEstoqueSegregado::declararBaixa()
{
    qryInserirBaixa = TextoInserirBaixa(dialeto());
    // The older table's rows are keyed by product code, lot name and reason code; the update takes
    // pQuantidade off and the delete drops the row only when it stands at 0.
    const QString linhaAntiga =
        QStringLiteral("CodProduto = :pCodProduto and Lote = :pLote and CodMotivo = :pCodMotivo");
    qryBaixarSegregadoAntigo =
        QStringLiteral("update EstoqueSegregado set Quantidade = Quantidade - :pQuantidade where %1").arg(linhaAntiga);
    qryExcluirSegregadoAntigoZerado =
        QStringLiteral("delete from EstoqueSegregado where %1 and Quantidade = 0").arg(linhaAntiga);

    // Reason codes above 20000 are looked up 20000 lower, so 20003 shows the name of reason 3;
    // left joins keep write-offs whose product or reason is missing.
    qryGetBaixa = {
        QStringLiteral("select bx.DataHora, bx.CodMotivo, mot.nmSegregadoMotivo, bx.CodProduto, prd.nmProduto,"
                       " bx.Lote, bx.DtFabricacao, bx.DtVencimento, bx.Quantidade, bx.NumeroNotaFiscal, bx.Usuario"
                       "  from EstoqueSegregadoBaixa bx"
                       "  left join tbProduto prd on prd.cdProduto = bx.CodProduto"
                       "  left join tbSegregadoMotivo mot on mot.cdSegregadoMotivo ="
                       "       case when bx.CodMotivo > 20000 then bx.CodMotivo - 20000 else bx.CodMotivo end"
                       " where bx.NumeroNotaFiscal = %1"
                       " order by bx.DataHora, bx.CodProduto")
            .arg(dialeto().textoComparavel(QStringLiteral(":pDocumento"))),
        {Coluna::DataHora, Coluna::CodMotivo, Coluna::nmSegregadoMotivo, Coluna::CodProduto, Coluna::nmProduto,
         Coluna::Lote, Coluna::dtFabricacao, Coluna::dtVencimento, Coluna::Quantidade, Coluna::NumeroNotaFiscal,
         Coluna::Usuario}};
}

// The insert names no columns, so the select's nine values must follow the table's column order.
// The lot is found by product code and lot name: no match inserts nothing, and each matching lot
// inserts one row.
QString TdmEstoqueSegregado::TextoInserirBaixa(const TDialeto &dialeto)
{
    // Typed in the select list: PostgreSQL reads a bare parameter there as text.
    return QStringLiteral("insert into EstoqueSegregadoBaixa"
                          " select %1, cast(:pCodMotivo as int), lot.cdProduto, cast(:pLote as varchar(25)),"
                          " lot.dtFabricacao, lot.dtVencimento, cast(:pQuantidade as int),"
                          " cast(:pDocumento as varchar(20)), cast(:pUsuario as varchar(50))"
                          "  from tbLote lot where lot.cdProduto = :pCodProduto and lot.nmLote = %2")
        .arg(dialeto.agora(), dialeto.textoComparavel(QStringLiteral(":pLote")));
}
