/*
 * Declares the waiting area's stock statements. The save is built from an update, an insert and a
 * delete, and the stock list uses the shared area text. The per-lot list pastes one
 * reserved-quantity subquery in twice and subtracts it from the stock to give what is free; for
 * example, 10 in the area with 4 requested by open volumes leaves 6.
 */
#include "uDmEstoqueEspera.h"

#include "uColunas.h"

// The date comes from the dialect's current-time expression, so the database stamps dtEntrada when
// the lot first enters; later changes go through the update and keep that date.
QString TdmEstoqueEspera::TextoInserirEstoque(const TDialeto &d)
{
    return QStringLiteral("insert into tbEstoqueEspera (cdLote, qtLote, dtEntrada) values (:pCdLote, :pQtLote, %1)")
        .arg(d.agora());
}

TdmEstoqueEspera::TdmEstoqueEspera(TdmPrincipal &principal) : TDataModule(principal)
{
    const TDialeto &d = dialeto();
    // The delete matches only a quantity of exactly 0, so a change of -5 on a row holding 5
    // removes the row.
    qrySalvar = {
        QStringLiteral("update tbEstoqueEspera set qtLote = qtLote + :pQtLote where cdLote = :pCdLote"),
        TextoInserirEstoque(d),
        QStringLiteral("delete from tbEstoqueEspera where cdLote = :pCdLote and qtLote = 0"),
        TAlteracaoArea::SemLinha::InserirSomentePositiva,
        TAlteracaoArea::Zerados::ExcluirSempre,
    };

    // The extra columns and the join refer to prd, the product alias of the shared text. The added
    // column names follow the extra select's order, with Peso read as an integer.
    qryListarEstoque = {
        TextoListarEstoqueArea(d, QStringLiteral("tbEstoqueEspera"), 1,
                               QStringLiteral(", est.dtEntrada, prd.Embalagem, prd.Altura, prd.Largura,"
                                              " prd.Comprimento, prd.Volume, prd.Peso, pic.nmEndereco"),
                               QStringLiteral(" left join tbEndereco pic on pic.cdEndereco = prd.cdEndereco")),
        ColunasListarEstoqueArea()
            + TColunas{Coluna::DtEntrada, Coluna::Embalagem, Coluna::Altura, Coluna::Largura, Coluna::Comprimento,
                       Coluna::Volume, Coluna::ComTipo(Coluna::Peso, TipoCampo::Inteiro), Coluna::nmEndereco}};

    // Open volumes (status below 7) hold what their lot rows of this area request.
    qryListarLotes = {QStringLiteral("select lot.cdLote, lot.nmLote, lot.dtFabricacao, lot.dtVencimento, est.qtLote,"
                                     " %1 as qtReservada, est.qtLote - %1 as qtDisponivel"
                                     "  from tbEstoqueEspera est"
                                     " inner join tbLote lot on lot.cdLote = est.cdLote"
                                     " where lot.cdProduto = :pCdProduto"
                                     " order by lot.dtVencimento, lot.cdLote")
                          .arg(QStringLiteral("coalesce((select sum(vl.qtSolicitada) from tbSaidaVolumeLote vl"
                                              " inner join tbSaidaVolume vol on vol.cdVolume = vl.cdVolume"
                                              " where vl.cdLote = est.cdLote and vl.cdEstoqueTipo = 1"
                                              " and vol.cdVolumeStatus < 7), 0)")),
                      {Coluna::cdLote, Coluna::nmLote, Coluna::dtFabricacao, Coluna::dtVencimento, Coluna::qtLote,
                       Coluna::qtReservada, Coluna::qtDisponivel}};
}
