#pragma once

#include "uComando.h"
#include "uDataModule.h"

// Statements of the outbound orders.
class TdmSaida : public TDataModule
{
public:
    explicit TdmSaida(TdmPrincipal &principal);

    // A derived table of every volume that is not cancelled with cdVolume,
    // cdSaida, cdCaixaTipo, cdVolumeStatus, Volume (cm3) and Peso (g), both
    // bigint: the measures the order and load listings and the load's
    // weighing sum.
    static const QString &TextoMedidasDosVolumes();
    // cdLote, qtAtendida summed over the order's volumes that are not
    // cancelled (:pCdSaida): what leaves the expedition with the order.
    TDeclaracao qryLotesExpedidos;

    TDeclaracao qryPegar;
    // The order's type and status, its row locked until the transaction ends,
    // so that two workstations changing volumes of one order derive its status
    // one after the other.
    TDeclaracao qryBloquearSaida;
    TDeclaracao qryResumoVolumes;
    TDeclaracao qryGravarStatus;
    TDeclaracao qryLerStatus;
    // Empty on engines without stored procedures: qryRegistrarIntegracaoERP
    // then writes the hand-over record.
    TDeclaracao qryIntegrarComERP;
    TDeclaracao qryRegistrarIntegracaoERP;
    TDeclaracao qryExcluir;
    TDeclaracao qryListarItens;
    TDeclaracao qryListarItensZurazEdidivu;
    TDeclaracao qryListarVolumes;
    TDeclaracao qryRelatorioAtendimentoZurazEdidivu;

    // Operations of the shared entity library that no window of this program calls.
    TDeclaracao qryPesquisar;
    // Conference progress of a day: by route, by client of a route, by order
    // of a client.
    TDeclaracao qryAcompanharConferencia;
    TDeclaracao qryAcompanharConferenciaRota;
    TDeclaracao qryAcompanharConferenciaCliente;
    TDeclaracao qryAcompanharConferenciaSaida;
    TDeclaracao qryAtualizarDataProcessamento;
    TDeclaracao qryEtqSeparacaoFracionada;
    TDeclaracao qryEtqFracionadaPorSetor;
    // Every row that hangs on the order's volumes (:pCdSaida), to delete
    // before the volumes themselves (TdmSaidaVolume::ExcluirLinhasDosVolumes).
    QList<TDeclaracao> qryExcluirLinhasVolumes;
    TDeclaracao qryExcluirVolumes;
    TDeclaracao qryExcluirRessuprimento;
    TDeclaracao qryVerificarPendenciasZurazEdidivu;
    TDeclaracao qryListarVolumesEmExpedicao;
    TDeclaracao qryListarVolumesConferenciaCarga;
    TDeclaracao qryListarSaidasCliente;
    TDeclaracao qryListarSaidasProdutoCliente;

private:
    void declararExpedicao();
    void declararSaida();
    void declararItensEVolumes();
    void declararAtendimento();
    void declararPesquisa();
    void declararAcompanhamento();
    void declararAcompanhamentoVolumes();
    void declararParaOutrosModulos();
    void declararListasParaOutrosModulos();
};
