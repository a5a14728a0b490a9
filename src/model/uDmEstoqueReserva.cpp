/*
 * Builds the SQL of the stock reservations in the constructor: whole-volume and whole-order sets
 * of reason 1, single reservations that are added to or inserted, the shipping-area reservation of
 * a volume and the picking reservations of a lot. All inserts share one column list, so the
 * select-based inserts give their values in that order, with a null user.
 */
#include "uDmEstoqueReserva.h"

namespace {

const QString ColunasReserva =
    QStringLiteral("(cdUsuario, cdEstoqueTipo, cdEndereco, cdLote, cdReservaMotivo, cdRegistro, qtReservada)");

// A reservation with the same area, address, lot, reason and record; a
// missing address or user is NULL and matches NULL.
const QString MesmaReserva =
    QStringLiteral("cdEstoqueTipo = :pCdEstoqueTipo and coalesce(cdEndereco, 0) = coalesce(:pCdEndereco, 0)"
                   " and cdLote = :pCdLote and cdReservaMotivo = :pCdReservaMotivo and cdRegistro = :pCdRegistro");

} // namespace

TdmEstoqueReserva::TdmEstoqueReserva(TdmPrincipal &principal) : TDataModule(principal)
{
    qryExcluirVolume =
        QStringLiteral("delete from tbEstoqueReserva where cdReservaMotivo = 1 and cdRegistro = :pCdVolume");
    // Only lot rows with units attended are reserved, holding qtAtendida; qryInserirVolume below
    // holds qtSolicitada of every row, zero ones included.
    qryInserirVolumeConferido =
        QStringLiteral("insert into tbEstoqueReserva %1"
                       " select null, vl.cdEstoqueTipo, vl.cdEndereco, vl.cdLote, 1, vl.cdVolume, vl.qtAtendida"
                       "   from tbSaidaVolumeLote vl where vl.cdVolume = :pCdVolume and vl.qtAtendida > 0")
            .arg(ColunasReserva);
    qryInserirVolume =
        QStringLiteral("insert into tbEstoqueReserva %1"
                       " select null, vl.cdEstoqueTipo, vl.cdEndereco, vl.cdLote, 1, vl.cdVolume, vl.qtSolicitada"
                       "   from tbSaidaVolumeLote vl where vl.cdVolume = :pCdVolume")
            .arg(ColunasReserva);
    qryExcluirSaida = QStringLiteral("delete from tbEstoqueReserva where cdReservaMotivo = 1"
                                     "   and cdRegistro in (select vol.cdVolume from tbSaidaVolume vol"
                                     "                       where vol.cdSaida = :pCdSaida)");
    qryAcrescentar = QStringLiteral("update tbEstoqueReserva set qtReservada = qtReservada + :pQtReservada where %1")
                         .arg(MesmaReserva);
    qryInserir = QStringLiteral("insert into tbEstoqueReserva %1 values (:pCdUsuario, :pCdEstoqueTipo, :pCdEndereco,"
                                " :pCdLote, :pCdReservaMotivo, :pCdRegistro, :pQtReservada)")
                     .arg(ColunasReserva);
    // Summing attended units per lot folds a lot's rows from several addresses into one area-5
    // reservation without address. Example: 3 and 4 units of one lot at two addresses give one
    // reservation of 7.
    qryInserirVolumeExpedicao = QStringLiteral("insert into tbEstoqueReserva %1"
                                               " select null, 5, null, vl.cdLote, 1, vl.cdVolume, sum(vl.qtAtendida)"
                                               "   from tbSaidaVolumeLote vl where vl.cdVolume = :pCdVolume"
                                               "  group by vl.cdLote, vl.cdVolume")
                                    .arg(ColunasReserva);
    // coalesce lets pCdEndereco 0 select the reservation without address. The delete removes it
    // only when the moved quantity equals it exactly; the update takes pQtdLote off whatever
    // matches.
    const QString pickingDoLote =
        QStringLiteral("cdEstoqueTipo = 7 and cdLote = :pCdLote and coalesce(cdEndereco, 0) = :pCdEndereco");
    qryMoveByPickingExcluir =
        QStringLiteral("delete from tbEstoqueReserva where %1 and qtReservada = :pQtdLote").arg(pickingDoLote);
    qryMoveByPickingSubtrair =
        QStringLiteral("update tbEstoqueReserva set qtReservada = qtReservada - :pQtdLote where %1").arg(pickingDoLote);
}
