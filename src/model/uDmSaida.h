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
    // The order's row locked until the transaction ends, so that two
    // workstations changing volumes of one order derive its status one after
    // the other.
    TDeclaracao qryBloquearSaida;
    // The order's type and stored status with its name, and the summary of
    // its volumes (how many, lowest and highest status, how many in
    // re-conference); no row when the order is gone.
    TDeclaracao qryResumoSaida;
    TDeclaracao qryGravarStatus;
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

    // Listings and management reports. Periods are whole days, bound as
    // :pDataInicial (first day) and :pDataFinal (the day after the last one).
    // The order filter (TSaida::TFiltroSaidas) binds :pCdSaidaTipo,
    // :pCdSaida, :pNrDocumento, :pCdRotaInicial, :pCdRotaFinal,
    // :pCdEnderecoSetor, :pCdSaidaStatus, :pCdCliente and :pCdCaixaTipo, each
    // NULL when not given.
    //
    // qryListarSaidasProcessar (:pSemDataInicial, :pSemDataFinal, 1 for an
    // open side; :pStatusMaximo, the highest volume status accepted, 0 or 1;
    // :pImprimir, 1 for the orders whose lowest volume status is 1;
    // :pApenasNaoProcessados): orders not cancelled, cancelled volumes left
    // out: cdSaida, dtSaida, nrDocumento, cdCliente, nmCliente, cdRota,
    // nmRota, cdSaidaTipo, nmSaidaTipo, cdSaidaStatus, nmSaidaStatus,
    // qtProdutos (requested products), qtSolicitada (requested units),
    // cdStatusMinimo, cdStatusMaximo (of the volumes, 0 without any),
    // SemPicking (1 when a requested product has no picking address).
    TDeclaracao qryListarSaidasProcessar;
    // qryEtiquetaSeparacao (:pStatusMaximo, 1 or 2): each volume of the
    // orders (not cancelled) in status 1 up to :pStatusMaximo, each of its
    // products with each lot of that product that serves the volume (one row
    // with cdLote 0 when none does): cdSaida, dtSaida, nrDocumento,
    // cdCliente, nmCliente, cdRota, nmRota, cdVolume, nrVolume,
    // cdVolumeStatus, cdCaixaTipo, nmCaixaTipo, cdProduto, nmProduto,
    // qtEmbalagem, qtSolicitada (the product's in the volume), cdLote,
    // nmLote, dtVencimento, cdEndereco, nmEndereco (the lot's address, else
    // the product's picking address), qtSolicitadaLote.
    TDeclaracao qryEtiquetaSeparacao;
    // qryRelatorioEficienciaSeparacao: per user who separated product lines
    // (tbSaidaVolumeProduto.DataHora) in the period, volumes not cancelled:
    // cdUsuario, nmUsuario, qtVolumes, qtItens (lines), qtAtendida (units
    // served), QtSeparada (units confirmed), QtCorte (units cut), Eficiencia
    // (QtSeparada × 100 / qtAtendida, 2 decimals; null when nothing was
    // served).
    TDeclaracao qryRelatorioEficienciaSeparacao;
    // qryRelatorioFaltas: per product, over the separated volumes (status 4
    // to 10) of the orders of the period (dtSaida), the lines that served
    // less than requested (units confirmed by separation, else units served):
    // cdProduto, nmProduto, qtSaidas (orders short of it), qtSolicitada,
    // qtAtendida (units that went), qtFalta.
    TDeclaracao qryRelatorioFaltas;
    // qryRelatorioProdutividadeGeral: per day of the orders (not cancelled)
    // of the period, volumes not cancelled: Data, qtClientes, qtSaidas,
    // qtVolumes, qtItens (volume lines), qtSolicitada, qtAtendida,
    // Atendimento (qtAtendida × 100 / qtSolicitada, 2 decimals; null when
    // nothing was requested). Orders without volumes count in qtSaidas.
    TDeclaracao qryRelatorioProdutividadeGeral;
    // qryRelatorioProdutividadeSeparacao: per day of separation and user,
    // the rows of qryRelatorioEficienciaSeparacao: Data, cdUsuario,
    // nmUsuario, qtVolumes, qtItens, QtSeparada, dtInicial, dtFinal (first
    // and last separation of the day).
    TDeclaracao qryRelatorioProdutividadeSeparacao;
    // qryRelatorioProdutividadeIndividual (:pCdUsuario, 0 for all): the rows
    // of qryRelatorioEficienciaSeparacao one by one: DataHora, cdUsuario,
    // cdSaida, cdVolume, nrVolume, cdProduto, nmProduto, qtAtendida,
    // Separado, QtCorte.
    TDeclaracao qryRelatorioProdutividadeIndividual;
    // qryRelatorioReconferencia: volumes not cancelled whose re-conference
    // (status 102) was recorded in the period, one row per recording:
    // cdVolume, nrVolume, cdSaida, cdCliente, nmCliente, cdUsuario,
    // nmUsuario, DataHora, qtErros (conference errors of the volume).
    TDeclaracao qryRelatorioReconferencia;
    // qryRelatorioSaidaPorProduto (:pCdProduto): orders not cancelled of the
    // period that request the product: cdSaida, dtSaida, nrDocumento,
    // cdCliente, nmCliente, qtSolicitada (requested), qtAtendida (served in
    // volumes not cancelled).
    TDeclaracao qryRelatorioSaidaPorProduto;
    // qryProducaoDiaria / qryProducaoDiariaExcl: per day of the orders of the
    // period in status 5 (finished) / 6 (cancelled): Data, qtSaidas,
    // qtVolumes (finished: not cancelled; cancelled: all), qtItens,
    // qtSolicitada, qtAtendida (volume lines).
    TDeclaracao qryProducaoDiaria;
    TDeclaracao qryProducaoDiariaExcl;
    // qryProdDiaItem: per day and product of the finished orders: Data,
    // cdProduto, nmProduto, qtSaidas, qtSolicitada, qtAtendida.
    TDeclaracao qryProdDiaItem;
    // qrySaidaMovimentacao (:pDestino, "Saída n.: " and the order code):
    // DataHora, cdUsuario, cdLote, nmLote, cdProduto, nmProduto, Origem,
    // Destino, qtMovimentada.
    TDeclaracao qrySaidaMovimentacao;
    // qrySaidasLote (:pCdLote): cdSaida, dtSaida, cdCliente, nmCliente,
    // cdVolume, nrVolume, cdVolumeStatus, qtSolicitada, qtAtendida (the
    // lot's in the volume).
    TDeclaracao qrySaidasLote;
    // qryRelAnalisePorCliente: per client, the orders not cancelled of the
    // period, volumes not cancelled: cdCliente, nmCliente, qtSaidas,
    // qtVolumes, qtItens, qtSolicitada, qtAtendida, Atendimento.
    TDeclaracao qryRelAnalisePorCliente;
    // qryProdutoSemPicking: products without a picking address requested by
    // orders not cancelled of the period: cdProduto, nmProduto, qtSaidas,
    // qtSolicitada.
    TDeclaracao qryProdutoSemPicking;
    // qryDhsSaidaAnual (:pDataInicial, 1 January of the year; :pDataFinal,
    // 1 January of the next one): one row per month of the year, 1 to 12,
    // a month without orders with zeros, over the orders not cancelled by
    // the month of their date, volumes not cancelled: nrMes, qtSaidas
    // (orders without volumes too), qtClientes, qtVolumes, qtItens (volume
    // lines), qtSolicitada, qtAtendida (bigint), Atendimento (qtAtendida ×
    // 100 / qtSolicitada, 2 decimals; null when nothing was requested).
    TDeclaracao qryDhsSaidaAnual;

    // How the order's requested products (:pCdSaida) can be served from the
    // free stock: closed manufacturer's packages (tbProduto.Embalagem units,
    // a product of Embalagem 1 has none) and, for the rest, single units in
    // fractional boxes. Free stock, per position: the lot's stock at a
    // storage address (not blocked, not the waiting area) less the
    // reservations of areas 4 and 7 at that address, and, when
    // :pBuscarEspera is 1 (saiBuscarAreaEspera "1"), the lot's waiting-area
    // stock less the reservations of area 1 and of area 7 at "99999999".
    // The order's own volumes' reservations do not count against it. When
    // :pConsiderarReposicao is 1 (saiDesconsiderarReposicao not "1") the
    // units that replenishments under way (tbReposicao status 1 or 2) still
    // have to collect at the position (TbReposicaoColeta: QtRepo less
    // QtAtendida) are not free either. A position with nothing free adds
    // nothing; a closed package is whole at one position (the whole
    // packages of a product are summed position by position).
    //
    // qryListarCaixaFechada: the products whose request holds a whole
    // package: cdProduto, nmProduto, Embalagem, qtSolicitada,
    // qtCaixasSolicitadas (whole packages requested), qtCaixasDisponiveis
    // (whole packages free), qtCaixas (packages served: the smaller of the
    // two), qtAtendida (their units).
    TDeclaracao qryListarCaixaFechada;
    // qryListarCaixaFracionada: the products with units left after the
    // closed packages: cdProduto, nmProduto, Embalagem, qtSolicitada,
    // qtFracionada (units requested less those in closed packages), qtLivre
    // (free units left after the closed packages), qtAtendida (the smaller
    // of the two), qtFalta (qtFracionada less qtAtendida).
    TDeclaracao qryListarCaixaFracionada;

    static QString TextoDhsSaidaAnual(const TDialeto &d);
    static QString TextoRelatorioProdutividadeGeral(const TDialeto &d);
    static QString TextoRelatorioProdutividadeSeparacao(const TDialeto &d);
    static QString TextoProducaoDiaria(const TDialeto &d);
    static QString TextoProducaoDiariaExcl(const TDialeto &d);
    static QString TextoProdDiaItem(const TDialeto &d);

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
    void declararRelatorios();
};
