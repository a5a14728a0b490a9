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

private:
    void declararStatus();
    void declararFechamento();
    void declararCancelamento();
    void declararConferencia();
    void declararCriacao();
    void declararLacresELotes();
};
