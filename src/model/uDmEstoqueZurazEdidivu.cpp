/*
 * Builds the statements of the cross-docking stock area (area 2) and of conferring volumes against
 * it, set up once by the constructor through five declarar methods grouped by purpose. The lock
 * statements read the order, the volume and the product's stock rows. The check takes each lot's
 * stock and subtracts what open cross-docking volumes have conferred and what area-2 reservations
 * hold. A conference row grows through an update that may match nothing, with the insert for the
 * lot's first units. When a volume closes short, the extra-volume statements copy what is missing
 * into a new volume, and the adjustment statements trim the closed volume to what was conferred
 * and delete rows left at or below 0.
 */
#include "uDmEstoqueZurazEdidivu.h"

#include "uColunas.h"

namespace {

// A conference row of the volume that matches the outer row's lot, stock
// area and address (a missing address counts as 0, as the unique keys do).
QString conferenciaCorrespondente(const QString &tabela)
{
    // The text starts at "from", so a caller puts "select <column>" or "select 1" in front. Every
    // %1 takes the outer table's name: with "tbSaidaVolumeLote" the first test reads cnf.cdVolume
    // = tbSaidaVolumeLote.cdVolume. Both null addresses become 0 and so count as equal, where a
    // plain = on null would match nothing.
    return QStringLiteral("from tbSaidaVolumeConferencia cnf"
                          " where cnf.cdVolume = %1.cdVolume and cnf.cdLote = %1.cdLote"
                          "   and cnf.cdEstoqueTipo = %1.cdEstoqueTipo"
                          "   and coalesce(cnf.cdEndereco, 0) = coalesce(%1.cdEndereco, 0)")
        .arg(tabela);
}

} // namespace

// Static, so the lock text can be built from a dialect alone; the shared area helper gets only
// this area's table name.
QString TdmEstoqueZurazEdidivu::TextoBloquearEstoqueProduto(const TDialeto &d)
{
    return TextoBloquearEstoqueArea(d, QStringLiteral("tbEstoqueZurazEdidivu"));
}

TdmEstoqueZurazEdidivu::TdmEstoqueZurazEdidivu(TdmPrincipal &principal) : TDataModule(principal)
{
    declararBloqueios();
    declararConferencia();
    declararVolumeExtra();
    declararAjuste();
    declararEstoque();
}

// The locks and checks of the stock rule.
void TdmEstoqueZurazEdidivu::declararBloqueios()
{
    const TDialeto &d = dialeto();

    // The subquery finds the volume's order, so a missing volume locks and returns nothing. %1 and
    // %2 take the dialect's locking text, one after the table name and one at the end of the
    // statement.
    qryBloquearSaida = {QStringLiteral("select sai.cdSaida from tbSaida sai%1"
                                       " where sai.cdSaida = (select vol.cdSaida from tbSaidaVolume vol"
                                       "                       where vol.cdVolume = :pCdVolume)%2")
                            .arg(d.bloqueioTabela(), d.bloqueioFinal()),
                        {Coluna::cdSaida}};
    // The status name comes from a subquery, so that only the volume's row is
    // locked and not the status row every other volume shares.
    qryBloquearVolume = {QStringLiteral("select vol.cdVolumeStatus,"
                                        "       (select sts.nmVolumeStatus from tbSaidaVolumeStatus sts"
                                        "         where sts.cdVolumeStatus = vol.cdVolumeStatus) as nmVolumeStatus"
                                        "  from tbSaidaVolume vol%1 where vol.cdVolume = :pCdVolume%2")
                             .arg(d.bloqueioTabela(), d.bloqueioFinal()),
                         {Coluna::cdVolumeStatus, Coluna::nmVolumeStatus}};
    // Built by the static text above, so the text used here and any text built from a dialect
    // alone are the same.
    qryBloquearEstoqueProduto = {TextoBloquearEstoqueProduto(d), {Coluna::cdLote}};

    // sum over no rows gives null, so coalesce makes a product the volume does not request read as
    // 0. Several rows of the same product add up.
    qryQuantidadeSolicitada = {QStringLiteral("select coalesce(sum(qtSolicitada), 0) as qtSolicitada"
                                              "  from tbSaidaVolumeProduto"
                                              " where cdVolume = :pCdVolume and cdProduto = :pCdProduto"),
                               {Coluna::qtSolicitada}};

    // Units count as taken while an open volume (status 1, 2 or 3) of a
    // cross-docking order holds them in its conference rows, and once it is
    // closed, through its reservations.
    qryVerificarZurazEdidivu = {
        QStringLiteral("select est.cdLote, lot.dtVencimento,"
                       "       est.qtLote"
                       "     - coalesce((select sum(cnf.qtConferida) from tbSaidaVolumeConferencia cnf"
                       "                  inner join tbSaidaVolume vol on vol.cdVolume = cnf.cdVolume"
                       "                  inner join tbSaida sai on sai.cdSaida = vol.cdSaida"
                       "                  where cnf.cdLote = est.cdLote and cnf.cdEstoqueTipo = 2"
                       "                    and vol.cdVolumeStatus in (1, 2, 3) and sai.cdSaidaTipo = 2), 0)"
                       "     - coalesce((select sum(res.qtReservada) from tbEstoqueReserva res"
                       "                  where res.cdLote = est.cdLote and res.cdEstoqueTipo = 2), 0) as qtLote"
                       "  from tbEstoqueZurazEdidivu est"
                       " inner join tbLote lot on lot.cdLote = est.cdLote"
                       " where lot.cdProduto = :pCdProduto"
                       " order by est.cdLote"),
        {Coluna::cdLote, Coluna::dtVencimento, Coluna::qtLote}};
}

// Conferring units into a volume.
void TdmEstoqueZurazEdidivu::declararConferencia()
{
    // Both quantities grow by the same amount, so a row grown here never shows a shortfall: a row
    // at 5 requested and 5 conferred, given 3, becomes 8 and 8. It only matches area-2 rows with
    // no address, the kind the insert below creates.
    qryConferirItemAtualizar = QStringLiteral(
        "update tbSaidaVolumeConferencia"
        "   set qtSolicitada = qtSolicitada + :pQtConferida, qtConferida = qtConferida + :pQtConferida"
        " where cdVolume = :pCdVolume and cdLote = :pCdLote and cdEstoqueTipo = 2 and cdEndereco is null");
    // For when the update matched no row; the requested and conferred quantities both start at
    // what was conferred.
    qryConferirItemInserir = QStringLiteral(
        "insert into tbSaidaVolumeConferencia (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtConferida)"
        " values (:pCdVolume, :pCdLote, 2, null, :pQtConferida, :pQtConferida)");

    // Rows whose conferred quantity is 0 or less are not counted.
    qryContarConferidos = {QStringLiteral("select count(*) as qtConferidos from tbSaidaVolumeConferencia"
                                          " where cdVolume = :pCdVolume and qtConferida > 0"),
                           {Coluna::qtConferidos}};
}

// The extra volume that takes what one volume cannot.
void TdmEstoqueZurazEdidivu::declararVolumeExtra()
{
    const TDialeto &d = dialeto();

    // The code is the highest in the whole table plus 1 (1 on an empty table). The number is the
    // highest of the same order plus 1: an order with volumes 1 and 2 gets volume 3. The order and
    // box type are copied from pCdVolume, and the box is left empty. When pCdVolume does not
    // exist, the select yields no row and nothing is inserted.
    qryCriarVolumeExtra = TDeclaracao(
        TComando(
            d.inserirRetornandoChave(
                QStringLiteral(
                    "insert into tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa)%1"
                    " select (select coalesce(max(ult.cdVolume), 0) + 1 from tbSaidaVolume ult),"
                    "        vol.cdSaida,"
                    "        (select coalesce(max(nro.nrVolume), 0) + 1 from tbSaidaVolume nro"
                    "          where nro.cdSaida = vol.cdSaida),"
                    "        vol.cdCaixaTipo, 3, null"
                    "   from tbSaidaVolume vol where vol.cdVolume = :pCdVolume"),
                QStringLiteral("cdVolume")),
            {Coluna::cdVolume})
            .alocandoCodigoDe(QStringLiteral("tbSaidaVolume")));

    // Conferred units summed per product across all the volume's lots, reaching the product
    // through the lot.
    const QString conferidosPorProduto =
        QStringLiteral("select lot.cdProduto, sum(cnf.qtConferida) as qtConferida from tbSaidaVolumeConferencia cnf"
                       " inner join tbLote lot on lot.cdLote = cnf.cdLote"
                       " where cnf.cdVolume = :pCdVolume group by lot.cdProduto");
    // The left join keeps products with nothing conferred, and coalesce counts them as 0
    // conferred, so their whole request carries over. A product requested 10 with 6 conferred over
    // two lots gets a row of 4 requested and 4 served. Products conferred in full are filtered
    // out.
    qryExtraProdutosFaltantes =
        QStringLiteral("insert into tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem)"
                       " select :pCdVolumeNovo, vp.cdProduto,"
                       "        vp.qtSolicitada - coalesce(cnf.qtConferida, 0),"
                       "        vp.qtSolicitada - coalesce(cnf.qtConferida, 0), vp.qtEmbalagem"
                       "   from tbSaidaVolumeProduto vp"
                       "   left join (%1) cnf on cnf.cdProduto = vp.cdProduto"
                       "  where vp.cdVolume = :pCdVolume and vp.qtSolicitada > coalesce(cnf.qtConferida, 0)")
            .arg(conferidosPorProduto);
    // Sums the shortfall row by row, not by product: a lot row of 5 requested and 3 conferred adds
    // 2, and a row conferred in full or beyond adds nothing, even when another lot of the product
    // fell short. The packing quantity comes from the order's product row, or 1 when it has none.
    qryExtraProdutosConferencia =
        QStringLiteral("insert into tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem)"
                       " select :pCdVolumeNovo, lot.cdProduto, sum(cnf.qtSolicitada - cnf.qtConferida),"
                       "        sum(cnf.qtSolicitada - cnf.qtConferida), coalesce(max(spr.qtEmbalagem), 1)"
                       "   from tbSaidaVolumeConferencia cnf"
                       "  inner join tbLote lot on lot.cdLote = cnf.cdLote"
                       "  inner join tbSaidaVolume vol on vol.cdVolume = cnf.cdVolume"
                       "   left join tbSaidaProduto spr on spr.cdSaida = vol.cdSaida and spr.cdProduto = lot.cdProduto"
                       "  where cnf.cdVolume = :pCdVolume and cnf.qtSolicitada > cnf.qtConferida"
                       "  group by lot.cdProduto");
    // One lot row per short conference row, keeping its area and address, with the same filter as
    // the reservation insert below. The lot rows and the reservations therefore match one to one.
    qryExtraLotesConferencia = QStringLiteral(
        "insert into tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtAtendida)"
        " select :pCdVolumeNovo, cnf.cdLote, cnf.cdEstoqueTipo, cnf.cdEndereco,"
        "        cnf.qtSolicitada - cnf.qtConferida, cnf.qtSolicitada - cnf.qtConferida"
        "   from tbSaidaVolumeConferencia cnf"
        "  where cnf.cdVolume = :pCdVolume and cnf.qtSolicitada > cnf.qtConferida");
    // Reason 1 rows with no user, registered to the new volume, each holding its conference row's
    // shortfall.
    qryExtraReservasConferencia = QStringLiteral(
        "insert into tbEstoqueReserva (cdUsuario, cdEstoqueTipo, cdEndereco, cdLote, cdReservaMotivo, cdRegistro,"
        " qtReservada)"
        " select null, cnf.cdEstoqueTipo, cnf.cdEndereco, cnf.cdLote, 1, :pCdVolumeNovo,"
        "        cnf.qtSolicitada - cnf.qtConferida"
        "   from tbSaidaVolumeConferencia cnf"
        "  where cnf.cdVolume = :pCdVolume and cnf.qtSolicitada > cnf.qtConferida");
}

// A closed volume adjusted to what was conferred.
void TdmEstoqueZurazEdidivu::declararAjuste()
{
    // Must run first: the product, lot and reservation adjustments below read cnf.qtSolicitada,
    // and after this step it holds the conferred quantity.
    qryAjustarConferencia =
        QStringLiteral("update tbSaidaVolumeConferencia set qtSolicitada = qtConferida where cdVolume = :pCdVolume");
    // Refers to the outer row by full table name, since the update has no alias. A product with no
    // conference rows gets 0 here, which the delete of empty products then removes.
    const QString solicitadoDoProduto =
        QStringLiteral("coalesce((select sum(cnf.qtSolicitada) from tbSaidaVolumeConferencia cnf"
                       "           inner join tbLote lot on lot.cdLote = cnf.cdLote"
                       "           where cnf.cdVolume = tbSaidaVolumeProduto.cdVolume"
                       "             and lot.cdProduto = tbSaidaVolumeProduto.cdProduto), 0)");
    // Both quantities take the same correlated sum, %1 standing twice.
    qryAjustarProdutos = QStringLiteral("update tbSaidaVolumeProduto set qtSolicitada = %1, qtAtendida = %1"
                                        " where cdVolume = :pCdVolume")
                             .arg(solicitadoDoProduto);
    const QString lotesConferidos = conferenciaCorrespondente(QStringLiteral("tbSaidaVolumeLote"));
    // The exists test limits the update to lot rows with a matching conference row. Without it, an
    // unmatched row would be set to null; with it, such a row is left unchanged.
    qryAjustarLotes = QStringLiteral("update tbSaidaVolumeLote"
                                     "   set qtSolicitada = (select cnf.qtSolicitada %1),"
                                     "       qtAtendida = (select cnf.qtSolicitada %1)"
                                     " where cdVolume = :pCdVolume and exists (select 1 %1)")
                          .arg(lotesConferidos);
    // A reservation matches the conference row of the volume stored in its cdRegistro, with the
    // same lot, area and address, a null address counting as 0.
    const QString reservasConferidas =
        QStringLiteral("from tbSaidaVolumeConferencia cnf"
                       " where cnf.cdVolume = tbEstoqueReserva.cdRegistro and cnf.cdLote = tbEstoqueReserva.cdLote"
                       "   and cnf.cdEstoqueTipo = tbEstoqueReserva.cdEstoqueTipo"
                       "   and coalesce(cnf.cdEndereco, 0) = coalesce(tbEstoqueReserva.cdEndereco, 0)");
    // Only reason 1 reservations of the volume change. Those without a matching conference row
    // keep their quantity, for the same reason as the lot rows above.
    qryAjustarReservas = QStringLiteral("update tbEstoqueReserva set qtReservada = (select cnf.qtSolicitada %1)"
                                        " where cdReservaMotivo = 1 and cdRegistro = :pCdVolume"
                                        "   and exists (select 1 %1)")
                             .arg(reservasConferidas);
    // Runs after the adjustments, so rows they brought to 0 go, along with any already at or below
    // 0.
    qryExcluirProdutosVazios =
        QStringLiteral("delete from tbSaidaVolumeProduto where cdVolume = :pCdVolume and qtSolicitada <= 0");
    qryExcluirLotesVazios =
        QStringLiteral("delete from tbSaidaVolumeLote where cdVolume = :pCdVolume and qtSolicitada <= 0");
    // After the adjustment a conference row's request equals what was conferred, so this removes
    // the rows where nothing was conferred.
    qryExcluirConferenciaVazia =
        QStringLiteral("delete from tbSaidaVolumeConferencia where cdVolume = :pCdVolume and qtSolicitada <= 0");
    // Limited to reason 1 rows of the volume, like the reservation adjustment.
    qryExcluirReservasVazias = QStringLiteral(
        "delete from tbEstoqueReserva where cdReservaMotivo = 1 and cdRegistro = :pCdVolume and qtReservada <= 0");
}

// The area's quantity changes and stock list.
void TdmEstoqueZurazEdidivu::declararEstoque()
{
    // pQtLote is signed and added to the lot's row, with the insert for a lot that has none. The
    // delete only looks at this lot: a row at 4 given -4 reaches 0 and goes.
    qrySalvar = {
        QStringLiteral("update tbEstoqueZurazEdidivu set qtLote = qtLote + :pQtLote where cdLote = :pCdLote"),
        QStringLiteral("insert into tbEstoqueZurazEdidivu (cdLote, qtLote) values (:pCdLote, :pQtLote)"),
        QStringLiteral("delete from tbEstoqueZurazEdidivu where cdLote = :pCdLote and qtLote = 0"),
        TAlteracaoArea::SemLinha::InserirSempre,
        TAlteracaoArea::Zerados::ExcluirSempre,
    };
    // The shared list text, given this area's table and the area code 2.
    qryListarEstoque = {TextoListarEstoqueArea(dialeto(), QStringLiteral("tbEstoqueZurazEdidivu"), 2),
                        ColunasListarEstoqueArea()};
}
