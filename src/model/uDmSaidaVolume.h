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
    // chosen by pVolumes, a condition on cdVolume such as "= :pCdVolume":
    // products, lots, conference rows, reservations, status history, seals
    // and load conference. The next "highest + 1" hands a deleted volume's
    // code out again, so none of them may outlive it; the shared database
    // removes none of them by itself.
    static QStringList ExcluirLinhasDosVolumes(const QString &pVolumes);

    // By volume code, or by order and volume number (label code).
    TComando qryPegar() const { return TComando(m_qryPegar); }
    TComando qryAtualizarStatus() const { return TComando(m_qryAtualizarStatus); }

    // The steps of a status change.
    TComando qryGravarStatus() const { return TComando(m_qryGravarStatus); }
    TComando qryHistoricoStatusAtualizar() const { return TComando(m_qryHistoricoStatusAtualizar); }
    TComando qryHistoricoStatusInserir() const { return TComando(m_qryHistoricoStatusInserir); }
    TComando qryCaixaAcompanhaVolume() const { return TComando(m_qryCaixaAcompanhaVolume); }

    TComando qryLimparLotes() const { return TComando(m_qryLimparLotes); }
    TComando qryFinalizarConferencia() const { return TComando(m_qryFinalizarConferencia); }
    TComando qryLimparConferencia() const { return TComando(m_qryLimparConferencia); }
    TComando qryLimparConferenciaProduto() const { return TComando(m_qryLimparConferenciaProduto); }
    TComando qryAtualizarQuantidadesAtendidas() const { return TComando(m_qryAtualizarQuantidadesAtendidas); }
    TComando qryDesvincularCaixa() const { return TComando(m_qryDesvincularCaixa); }
    TComando qryDesvincularCarga() const { return TComando(m_qryDesvincularCarga); }
    TComando qryLimparLacres() const { return TComando(m_qryLimparLacres); }

    // The steps of cancelling the items of a volume. The first three act only
    // when the volume once reached the expedition (status 7).
    TComando qryCancelarItensCriarEspera() const { return TComando(m_qryCancelarItensCriarEspera); }
    TComando qryCancelarItensDevolverEspera() const { return TComando(m_qryCancelarItensDevolverEspera); }
    TComando qryCancelarItensMovimentacao() const { return TComando(m_qryCancelarItensMovimentacao); }
    TComando qryCancelarItensZerarLotes() const { return TComando(m_qryCancelarItensZerarLotes); }

    // The volume's box and status, its row locked until the transaction ends.
    TComando qryCaixaDoVolume() const { return TComando(m_qryCaixaDoVolume); }
    TComando qryVincularCaixa() const { return TComando(m_qryVincularCaixa); }
    TComando qryOcuparCaixa() const { return TComando(m_qryOcuparCaixa); }

    TComando qryListarConferenciaProdutos() const { return TComando(m_qryListarConferenciaProdutos); }
    TComando qryListarItens() const { return TComando(m_qryListarItens); }
    TComando qryListarLacres() const { return TComando(m_qryListarLacres); }

    // Operations of the shared entity library that no window of this program calls.
    TComando qryCriarVolume() const { return TComando(m_qryCriarVolume); }
    TComando qryIniciarConferencia() const { return TComando(m_qryIniciarConferencia); }
    TComando qryConferirItem() const { return TComando(m_qryConferirItem); }
    TComando qryAjustarLote() const { return TComando(m_qryAjustarLote); }
    TComando qryAcrescentarProduto() const { return TComando(m_qryAcrescentarProduto); }
    TComando qryInserirProduto() const { return TComando(m_qryInserirProduto); }
    TComando qryAcrescentarLote() const { return TComando(m_qryAcrescentarLote); }
    TComando qryInserirLote() const { return TComando(m_qryInserirLote); }
    TComando qryExcluirHistoricoStatus() const { return TComando(m_qryExcluirHistoricoStatus); }
    TComando qryLacreEmUso() const { return TComando(m_qryLacreEmUso); }
    TComando qryInserirLacre() const { return TComando(m_qryInserirLacre); }
    TComando qryListarConferenciaLotes() const { return TComando(m_qryListarConferenciaLotes); }
    TComando QryVolumeLotes() const { return TComando(m_QryVolumeLotes); }
    TComando QryGetVolumeStatus() const { return TComando(m_QryGetVolumeStatus); }
    TComando qryListarItensImpressao() const { return TComando(m_qryListarItensImpressao); }

private:
    QString m_qryPegar;
    QString m_qryAtualizarStatus;
    QString m_qryGravarStatus;
    QString m_qryHistoricoStatusAtualizar;
    QString m_qryHistoricoStatusInserir;
    QString m_qryCaixaAcompanhaVolume;
    QString m_qryLimparLotes;
    QString m_qryFinalizarConferencia;
    QString m_qryLimparConferencia;
    QString m_qryLimparConferenciaProduto;
    QString m_qryAtualizarQuantidadesAtendidas;
    QString m_qryDesvincularCaixa;
    QString m_qryDesvincularCarga;
    QString m_qryLimparLacres;
    QString m_qryCancelarItensCriarEspera;
    QString m_qryCancelarItensDevolverEspera;
    QString m_qryCancelarItensMovimentacao;
    QString m_qryCancelarItensZerarLotes;
    QString m_qryCaixaDoVolume;
    QString m_qryVincularCaixa;
    QString m_qryOcuparCaixa;
    QString m_qryListarConferenciaProdutos;
    QString m_qryListarItens;
    QString m_qryListarLacres;
    TComando m_qryCriarVolume;
    QString m_qryIniciarConferencia;
    QString m_qryConferirItem;
    QString m_qryAjustarLote;
    QString m_qryAcrescentarProduto;
    QString m_qryInserirProduto;
    QString m_qryAcrescentarLote;
    QString m_qryInserirLote;
    QString m_qryExcluirHistoricoStatus;
    QString m_qryLacreEmUso;
    QString m_qryInserirLacre;
    QString m_qryListarConferenciaLotes;
    QString m_QryVolumeLotes;
    QString m_QryGetVolumeStatus;
    QString m_qryListarItensImpressao;
};
