#pragma once

#include "uComando.h"
#include "uDataModule.h"

// Statements of the cross-docking stock and of the conference that takes
// units out of it: the free quantity of a product's lots, the conference
// rows of a volume, and the extra volume that carries what a closed volume
// still misses.
//
// Writers take their row locks in one order: the order, then the volume,
// then the product's stock rows (by lot code), then the box. Two
// workstations touching the same rows then wait for each other instead of
// deadlocking, and a check made after the locks sees every unit the other
// one committed.
class TdmEstoqueZurazEdidivu : public TDataModule
{
public:
    explicit TdmEstoqueZurazEdidivu(TdmPrincipal &principal);

    // --- Locks, taken inside the writer's transaction
    // The volume's order (cdSaida).
    TComando qryBloquearSaida() const { return TComando(m_qryBloquearSaida); }
    // The volume itself: cdVolumeStatus, nmVolumeStatus; no row when it is gone.
    TComando qryBloquearVolume() const { return TComando(m_qryBloquearVolume); }
    // The product's cross-docking stock rows (cdLote), in lot order.
    TComando qryBloquearEstoqueProduto() const { return TComando(m_qryBloquearEstoqueProduto); }
    static QString TextoBloquearEstoqueProduto(const TDialeto &dialeto);

    // Units of the product the volume requests (qtSolicitada, 0 when none).
    TComando qryQuantidadeSolicitada() const { return TComando(m_qryQuantidadeSolicitada); }
    // Per lot of the product with cross-docking stock: cdLote, dtVencimento
    // and qtLote, the stock minus what open cross-docking volumes hold in
    // conference rows and what reservations of that stock hold.
    TComando qryVerificarZurazEdidivu() const { return TComando(m_qryVerificarZurazEdidivu); }
    // Adds to the volume's conference row of the lot; 0 rows when it has none.
    TComando qryConferirItemAtualizar() const { return TComando(m_qryConferirItemAtualizar); }
    TComando qryConferirItemInserir() const { return TComando(m_qryConferirItemInserir); }

    // --- Extra volume (pCdVolume: the volume being closed; pCdVolumeNovo: the extra one)
    // Conference rows of the volume with units conferred (qtConferidos).
    TComando qryContarConferidos() const { return TComando(m_qryContarConferidos); }
    // Inserts the extra volume (highest code + 1, highest number of the
    // order + 1, same order and box type, status 3) and returns cdVolume.
    TComando qryCriarVolumeExtra() const { return TComando(m_qryCriarVolumeExtra); }
    // What is still missing, when the extra volume goes on being separated:
    // each product row minus the product's conferred units.
    TComando qryExtraProdutosFaltantes() const { return TComando(m_qryExtraProdutosFaltantes); }
    // What is still missing by conference row, for an extra volume that
    // keeps the lots: product rows, lot rows and reservations.
    TComando qryExtraProdutosConferencia() const { return TComando(m_qryExtraProdutosConferencia); }
    TComando qryExtraLotesConferencia() const { return TComando(m_qryExtraLotesConferencia); }
    TComando qryExtraReservasConferencia() const { return TComando(m_qryExtraReservasConferencia); }
    // The closed volume trimmed to what it holds.
    TComando qryAjustarConferencia() const { return TComando(m_qryAjustarConferencia); }
    TComando qryAjustarProdutos() const { return TComando(m_qryAjustarProdutos); }
    TComando qryAjustarLotes() const { return TComando(m_qryAjustarLotes); }
    TComando qryAjustarReservas() const { return TComando(m_qryAjustarReservas); }
    TComando qryExcluirProdutosVazios() const { return TComando(m_qryExcluirProdutosVazios); }
    TComando qryExcluirLotesVazios() const { return TComando(m_qryExcluirLotesVazios); }
    TComando qryExcluirConferenciaVazia() const { return TComando(m_qryExcluirConferenciaVazia); }
    TComando qryExcluirReservasVazias() const { return TComando(m_qryExcluirReservasVazias); }

private:
    QString m_qryBloquearSaida;
    QString m_qryBloquearVolume;
    QString m_qryBloquearEstoqueProduto;
    QString m_qryQuantidadeSolicitada;
    QString m_qryVerificarZurazEdidivu;
    QString m_qryConferirItemAtualizar;
    QString m_qryConferirItemInserir;
    QString m_qryContarConferidos;
    TComando m_qryCriarVolumeExtra;
    QString m_qryExtraProdutosFaltantes;
    QString m_qryExtraProdutosConferencia;
    QString m_qryExtraLotesConferencia;
    QString m_qryExtraReservasConferencia;
    QString m_qryAjustarConferencia;
    QString m_qryAjustarProdutos;
    QString m_qryAjustarLotes;
    QString m_qryAjustarReservas;
    QString m_qryExcluirProdutosVazios;
    QString m_qryExcluirLotesVazios;
    QString m_qryExcluirConferenciaVazia;
    QString m_qryExcluirReservasVazias;
};
