#pragma once

#include "uComando.h"
#include "uDataModule.h"

// Statements of the outbound volumes. Every statement that acts on one volume
// takes it as :pCdVolume.
class TdmSaidaVolume : public TDataModule
{
public:
    explicit TdmSaidaVolume(TdmPrincipal &principal);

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
    TComando qryExcluirReservas() const { return TComando(m_qryExcluirReservas); }
    TComando qryInserirReservasConferidas() const { return TComando(m_qryInserirReservasConferidas); }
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

    // The volume's box, its row locked until the transaction ends.
    TComando qryCaixaDoVolume() const { return TComando(m_qryCaixaDoVolume); }
    TComando qryVincularCaixa() const { return TComando(m_qryVincularCaixa); }
    TComando qryOcuparCaixa() const { return TComando(m_qryOcuparCaixa); }

    TComando qryListarConferenciaProdutos() const { return TComando(m_qryListarConferenciaProdutos); }
    TComando qryListarItens() const { return TComando(m_qryListarItens); }
    TComando qryListarLacres() const { return TComando(m_qryListarLacres); }

private:
    QString m_qryPegar;
    QString m_qryAtualizarStatus;
    QString m_qryGravarStatus;
    QString m_qryHistoricoStatusAtualizar;
    QString m_qryHistoricoStatusInserir;
    QString m_qryCaixaAcompanhaVolume;
    QString m_qryLimparLotes;
    QString m_qryFinalizarConferencia;
    QString m_qryExcluirReservas;
    QString m_qryInserirReservasConferidas;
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
};
