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

    // Operations of the shared entity library that no window of this program calls.
    TComando qryPesquisar() const { return TComando(m_qryPesquisar); }
    // Conference progress of a day: by route, by client of a route, by order
    // of a client.
    TComando qryAcompanharConferencia() const { return TComando(m_qryAcompanharConferencia); }
    TComando qryAcompanharConferenciaRota() const { return TComando(m_qryAcompanharConferenciaRota); }
    TComando qryAcompanharConferenciaCliente() const { return TComando(m_qryAcompanharConferenciaCliente); }
    TComando qryAcompanharConferenciaSaida() const { return TComando(m_qryAcompanharConferenciaSaida); }
    TComando qryAtualizarDataProcessamento() const { return TComando(m_qryAtualizarDataProcessamento); }
    TComando qryEtqSeparacaoFracionada() const { return TComando(m_qryEtqSeparacaoFracionada); }
    TComando qryEtqFracionadaPorSetor() const { return TComando(m_qryEtqFracionadaPorSetor); }
    // Every row that hangs on the order's volumes (:pCdSaida), to delete
    // before the volumes themselves (TdmSaidaVolume::ExcluirLinhasDosVolumes).
    QList<TComando> qryExcluirLinhasVolumes() const;
    TComando qryExcluirVolumes() const { return TComando(m_qryExcluirVolumes); }
    TComando qryExcluirRessuprimento() const { return TComando(m_qryExcluirRessuprimento); }
    TComando qryVerificarPendenciasZurazEdidivu() const { return TComando(m_qryVerificarPendenciasZurazEdidivu); }
    TComando qryListarVolumesEmExpedicao() const { return TComando(m_qryListarVolumesEmExpedicao); }
    TComando qryListarVolumesConferenciaCarga() const { return TComando(m_qryListarVolumesConferenciaCarga); }
    TComando qryListarSaidasCliente() const { return TComando(m_qryListarSaidasCliente); }
    TComando qryListarSaidasProdutoCliente() const { return TComando(m_qryListarSaidasProdutoCliente); }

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
    QString m_qryPesquisar;
    QString m_qryAcompanharConferencia;
    QString m_qryAcompanharConferenciaRota;
    QString m_qryAcompanharConferenciaCliente;
    QString m_qryAcompanharConferenciaSaida;
    QString m_qryAtualizarDataProcessamento;
    QString m_qryEtqSeparacaoFracionada;
    QString m_qryEtqFracionadaPorSetor;
    QStringList m_qryExcluirLinhasVolumes;
    QString m_qryExcluirVolumes;
    QString m_qryExcluirRessuprimento;
    QString m_qryVerificarPendenciasZurazEdidivu;
    QString m_qryListarVolumesEmExpedicao;
    QString m_qryListarVolumesConferenciaCarga;
    QString m_qryListarSaidasCliente;
    QString m_qryListarSaidasProdutoCliente;
};
