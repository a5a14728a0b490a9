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
    TComando qryExcluirVolume() const { return TComando(m_qryExcluirVolume); }
    // One per lot row of the volume with units attended, holding them.
    TComando qryInserirVolumeConferido() const { return TComando(m_qryInserirVolumeConferido); }
    // One per lot row of the volume, holding what it requests.
    TComando qryInserirVolume() const { return TComando(m_qryInserirVolume); }
    // The reason-1 reservations of every volume of the order (pCdSaida).
    TComando qryExcluirSaida() const { return TComando(m_qryExcluirSaida); }
    // Adds to the reservation of the same stock area, address, lot, reason
    // and record; 0 rows when there is none, then qryInserir.
    TComando qryAcrescentar() const { return TComando(m_qryAcrescentar); }
    TComando qryInserir() const { return TComando(m_qryInserir); }
    // One shipping-stock (type 5) reservation per lot of the volume.
    TComando qryInserirVolumeExpedicao() const { return TComando(m_qryInserirVolumeExpedicao); }
    // Picking reservations (type 7) of a lot at an address (pCdEndereco 0: none).
    TComando qryMoveByPickingExcluir() const { return TComando(m_qryMoveByPickingExcluir); }
    TComando qryMoveByPickingSubtrair() const { return TComando(m_qryMoveByPickingSubtrair); }

private:
    QString m_qryExcluirVolume;
    QString m_qryInserirVolumeConferido;
    QString m_qryInserirVolume;
    QString m_qryExcluirSaida;
    QString m_qryAcrescentar;
    QString m_qryInserir;
    QString m_qryInserirVolumeExpedicao;
    QString m_qryMoveByPickingExcluir;
    QString m_qryMoveByPickingSubtrair;
};
