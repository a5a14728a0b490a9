#pragma once

#include "uComando.h"
#include "uDataModule.h"

// Statements of the outbound orders.
class TdmSaida : public TDataModule
{
public:
    explicit TdmSaida(TdmPrincipal &principal);

    TComando qryPegar() const { return TComando(m_qryPegar); }
    // The order's type and status, its row locked until the transaction ends,
    // so that two workstations changing volumes of one order derive its status
    // one after the other.
    TComando qryBloquearSaida() const { return TComando(m_qryBloquearSaida); }
    TComando qryResumoVolumes() const { return TComando(m_qryResumoVolumes); }
    TComando qryGravarStatus() const { return TComando(m_qryGravarStatus); }
    TComando qryLerStatus() const { return TComando(m_qryLerStatus); }
    // Empty on engines without stored procedures: qryRegistrarIntegracaoERP
    // then writes the hand-over record.
    QString textoIntegrarComERP() const { return m_qryIntegrarComERP; }
    TComando qryIntegrarComERP() const { return TComando(m_qryIntegrarComERP); }
    TComando qryRegistrarIntegracaoERP() const { return TComando(m_qryRegistrarIntegracaoERP); }
    TComando qryExcluir() const { return TComando(m_qryExcluir); }
    TComando qryListarItens() const { return TComando(m_qryListarItens); }
    TComando qryListarItensZurazEdidivu() const { return TComando(m_qryListarItensZurazEdidivu); }
    TComando qryListarVolumes() const { return TComando(m_qryListarVolumes); }
    TComando qryRelatorioAtendimentoZurazEdidivu() const { return TComando(m_qryRelatorioAtendimentoZurazEdidivu); }

private:
    QString m_qryPegar;
    QString m_qryBloquearSaida;
    QString m_qryResumoVolumes;
    QString m_qryGravarStatus;
    QString m_qryLerStatus;
    QString m_qryIntegrarComERP;
    QString m_qryRegistrarIntegracaoERP;
    QString m_qryExcluir;
    QString m_qryListarItens;
    QString m_qryListarItensZurazEdidivu;
    QString m_qryListarVolumes;
    QString m_qryRelatorioAtendimentoZurazEdidivu;
};
