#pragma once

#include "uComando.h"
#include "uDataModule.h"

// Statements of the outbound volumes. Every statement that acts on one volume
// takes it as :pCdVolume.
class TdmSaidaVolume : public TDataModule
{
public:
    explicit TdmSaidaVolume(TdmPrincipal &principal);

    // The deletes of every row of this program that hangs on the volumes
    // chosen by volumes, a condition on cdVolume such as "= :pCdVolume":
    // products, lots, conference rows, reservations, status history, seals
    // and load conference. The next "highest + 1" hands a deleted volume's
    // code out again, so none of them may outlive it; the shared database
    // removes none of them by itself.
    static QList<TDeclaracao> ExcluirLinhasDosVolumes(const QString &volumes);

    // By volume code, or by order and volume number (label code).
    TDeclaracao qryPegar;
    TDeclaracao qryAtualizarStatus;

    // The steps of a status change.
    TDeclaracao qryGravarStatus;
    TDeclaracao qryHistoricoStatusAtualizar;
    TDeclaracao qryHistoricoStatusInserir;
    TDeclaracao qryCaixaAcompanhaVolume;

    TDeclaracao qryLimparLotes;
    TDeclaracao qryFinalizarConferencia;
    TDeclaracao qryLimparConferencia;
    TDeclaracao qryLimparConferenciaProduto;
    TDeclaracao qryAtualizarQuantidadesAtendidas;
    TDeclaracao qryDesvincularCaixa;
    TDeclaracao qryDesvincularCarga;
    TDeclaracao qryLimparLacres;

    // The steps of cancelling the items of a volume. The first three act only
    // when the volume once reached the expedition (status 7).
    TDeclaracao qryCancelarItensCriarEspera;
    TDeclaracao qryCancelarItensDevolverEspera;
    TDeclaracao qryCancelarItensMovimentacao;
    TDeclaracao qryCancelarItensZerarLotes;

    // The volume's box and status, its row locked until the transaction ends.
    TDeclaracao qryCaixaDoVolume;
    TDeclaracao qryVincularCaixa;
    TDeclaracao qryOcuparCaixa;

    TDeclaracao qryListarConferenciaProdutos;
    TDeclaracao qryListarItens;
    TDeclaracao qryListarLacres;

    // Operations of the shared entity library that no window of this program calls.
    TDeclaracao qryCriarVolume;
    TDeclaracao qryIniciarConferencia;
    TDeclaracao qryConferirItem;
    TDeclaracao qryAjustarLote;
    TDeclaracao qryAcrescentarProduto;
    TDeclaracao qryInserirProduto;
    TDeclaracao qryAcrescentarLote;
    TDeclaracao qryInserirLote;
    TDeclaracao qryExcluirHistoricoStatus;
    TDeclaracao qryLacreEmUso;
    TDeclaracao qryInserirLacre;
    TDeclaracao qryListarConferenciaLotes;
    TDeclaracao QryVolumeLotes;
    TDeclaracao QryGetVolumeStatus;
    TDeclaracao qryListarItensImpressao;

    // Reports and indicators. Periods are whole days, bound as
    // :pDataInicial (first day) and :pDataFinal (the day after the last one).
    //
    // qryRelatorioStatus (:pDia, :pDiaSeguinte; :pCdSaida, :pCdRota and
    // :pCdEnderecoSetor 0 for all, :pCdCaixaTipo below 0 for all): every
    // volume of the orders of the day, cancelled ones too (their status is
    // what is reported), a volume once however many products of the sector it
    // holds: cdSaida, dtSaida, nrDocumento, cdCliente, nmCliente, cdRota,
    // nmRota, cdVolume, nrVolume, cdCaixaTipo, nmCaixaTipo, cdVolumeStatus,
    // nmVolumeStatus, DataHora (when the current status was last recorded;
    // null when its history has none).
    TDeclaracao qryRelatorioStatus;
    // qryRelatorioQuebraLote (:pCdVolume): each product of the volume with
    // each lot that serves it (one row with cdLote 0 when none does):
    // cdProduto, nmProduto, qtEmbalagem, qtSolicitada, qtAtendida (the
    // product's), cdLote, nmLote, dtVencimento, cdEstoqueTipo, cdEndereco,
    // nmEndereco, qtSolicitadaLote, qtAtendidaLote, qtLotes (lot rows that
    // serve the product).
    TDeclaracao qryRelatorioQuebraLote;
    // qryRelatorioAnaliseUsuario (:pCdUsuario, 0 for all): volumes not
    // cancelled whose last move into the expedition (status 7) falls in the
    // period, credited to the user who made that move: cdUsuario, nmUsuario,
    // DataHora, cdVolume, nrVolume, cdSaida, nrDocumento, cdCliente,
    // nmCliente, cdCaixaTipo, qtVolumesUsuario (the user's rows),
    // qtVolumesTotal (all rows).
    TDeclaracao qryRelatorioAnaliseUsuario;
    // The separation indicators (:pCdUsuario, 0 for all, and the filter's
    // parameters, each NULL when not given: :pCdCliente, :pNmCliente (the
    // whole name, case ignored), :pCdRota, :pCdEnderecoSetor (the volume
    // holds a product of the sector), :pCdCaixaTipo, :pCdSaidaTipo). A volume
    // counts once, for the user and moment of its last separation (status 4),
    // when that falls in the period; cancelled volumes count for nobody.
    // The "CxFechada" forms count closed manufacturer's packages (box type 0)
    // only. Units are bigint sums of the served quantities.
    // - per user and day: Data, cdUsuario, nmUsuario, qtVolumes, qtItens
    //   (product rows), qtAtendida (units), dtInicial and dtFinal (first and
    //   last separation of the day);
    // - per user over the period ("Sintetico"): cdUsuario, nmUsuario, qtDias
    //   (days with a separation), qtVolumes, qtItens, qtAtendida, dtInicial,
    //   dtFinal;
    // - per volume ("Analitico"): cdUsuario, nmUsuario, DataHora, cdVolume,
    //   nrVolume, cdSaida, nrDocumento, cdCliente, nmCliente, cdCaixaTipo,
    //   nmCaixaTipo, qtItens, qtAtendida.
    TDeclaracao qryIndicadorSeparacao;
    TDeclaracao qryIndSeparacaoCxFechada;
    TDeclaracao qryIndAnaliticoSep;
    TDeclaracao qryIndSeparacaoSintetico;
    TDeclaracao qryIndSepCxFechSintetico;
    static QString TextoIndicadorSeparacao(const TDialeto &d);
    static QString TextoIndSeparacaoCxFechada(const TDialeto &d);
    static QString TextoIndAnaliticoSep(const TDialeto &d);
    static QString TextoIndSeparacaoSintetico(const TDialeto &d);
    static QString TextoIndSepCxFechSintetico(const TDialeto &d);
    // qryIndicadorRota (:pDia, :pDiaSeguinte): per route of the clients, the
    // orders of the day that are not cancelled and their volumes that are
    // not cancelled: cdRota (0 for clients without a route), nmRota,
    // qtSaidas, qtVolumes, qtVolumesConferidos (status 6 or later).
    TDeclaracao qryIndicadorRota;

private:
    void declararStatus();
    void declararFechamento();
    void declararCancelamento();
    void declararConferencia();
    void declararCriacao();
    void declararLacresELotes();
    void declararRelatorios();
};
