#pragma once

#include "uComando.h"
#include "uDataModule.h"
#include "uEstoqueArea.h"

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
    TDeclaracao qryBloquearSaida;
    // The volume itself: cdVolumeStatus, nmVolumeStatus; no row when it is gone.
    TDeclaracao qryBloquearVolume;
    // The product's cross-docking stock rows (cdLote), in lot order.
    TDeclaracao qryBloquearEstoqueProduto;
    static QString TextoBloquearEstoqueProduto(const TDialeto &dialeto);

    // Units of the product the volume requests (qtSolicitada, 0 when none).
    TDeclaracao qryQuantidadeSolicitada;
    // Per lot of the product with cross-docking stock: cdLote, dtVencimento
    // and qtLote, the stock minus what open cross-docking volumes hold in
    // conference rows and what reservations of that stock hold.
    TDeclaracao qryVerificarZurazEdidivu;
    // Adds to the volume's conference row of the lot; 0 rows when it has none.
    TDeclaracao qryConferirItemAtualizar;
    TDeclaracao qryConferirItemInserir;

    // --- Extra volume (pCdVolume: the volume being closed; pCdVolumeNovo: the extra one)
    // Conference rows of the volume with units conferred (qtConferidos).
    TDeclaracao qryContarConferidos;
    // Inserts the extra volume (highest code + 1, highest number of the
    // order + 1, same order and box type, status 3) and returns cdVolume.
    TDeclaracao qryCriarVolumeExtra;
    // What is still missing, when the extra volume goes on being separated:
    // each product row minus the product's conferred units.
    TDeclaracao qryExtraProdutosFaltantes;
    // What is still missing by conference row, for an extra volume that
    // keeps the lots: product rows, lot rows and reservations.
    TDeclaracao qryExtraProdutosConferencia;
    TDeclaracao qryExtraLotesConferencia;
    TDeclaracao qryExtraReservasConferencia;
    // The closed volume trimmed to what it holds.
    TDeclaracao qryAjustarConferencia;
    TDeclaracao qryAjustarProdutos;
    TDeclaracao qryAjustarLotes;
    TDeclaracao qryAjustarReservas;
    TDeclaracao qryExcluirProdutosVazios;
    TDeclaracao qryExcluirLotesVazios;
    TDeclaracao qryExcluirConferenciaVazia;
    TDeclaracao qryExcluirReservasVazias;

    // --- The area's stock (area 2)
    // pCdLote, pQtLote: any change is stored, a missing row taking it as it
    // comes; the lot's row goes when it is left at 0.
    TAlteracaoArea qrySalvar;
    // pProduto, pLote: like patterns.
    TDeclaracao qryListarEstoque;

private:
    void declararBloqueios();
    void declararConferencia();
    void declararVolumeExtra();
    void declararAjuste();
    void declararEstoque();
};
