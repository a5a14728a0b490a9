#pragma once

#include "uComando.h"
#include "uDataModule.h"

// Statements of the stock reservations. Reason 1 holds the lots of an
// outbound volume, with cdRegistro = the volume's code.
class TdmEstoqueReserva : public TDataModule
{
public:
    explicit TdmEstoqueReserva(TdmPrincipal &principal);

    // Every reason-1 reservation of the volume (pCdVolume).
    TDeclaracao qryExcluirVolume;
    // One per lot row of the volume with units attended, holding them.
    TDeclaracao qryInserirVolumeConferido;
    // One per lot row of the volume, holding what it requests.
    TDeclaracao qryInserirVolume;
    // The reason-1 reservations of every volume of the order (pCdSaida).
    TDeclaracao qryExcluirSaida;
    // Adds to the reservation of the same stock area, address, lot, reason
    // and record; 0 rows when there is none, then qryInserir.
    TDeclaracao qryAcrescentar;
    TDeclaracao qryInserir;
    // One shipping-stock (type 5) reservation per lot of the volume.
    TDeclaracao qryInserirVolumeExpedicao;
    // Picking reservations (type 7) of a lot at an address (pCdEndereco 0: none).
    TDeclaracao qryMoveByPickingExcluir;
    TDeclaracao qryMoveByPickingSubtrair;
};
