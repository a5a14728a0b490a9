#pragma once

#include "uComando.h"
#include "uDataModule.h"

// Statements of the lots (tbLote) and of the steps of a lot's save. Lot texts
// are compared without regard to case on every engine, as the shared
// database's collation compares them.
class TdmLote : public TDataModule
{
public:
    explicit TdmLote(TdmPrincipal &principal);

    // cdLote, cdProduto, nmLote, dtFabricacao, dtVencimento of lot pCdLote;
    // of the lot of product pCdProduto whose text is pNmLote.
    TDeclaracao qryPegarLoteCodigo;
    TDeclaracao qryPegarLoteDescricao;
    static QString TextoPegarLoteDescricao(const TDialeto &dialeto);

    // --- The steps of a save (pCdProduto, pCdLote, pNmLote, pNmLoteAntigo,
    // pDtFabricacao, pDtVencimento, pUsuario)
    // The older system's stock rows of the product with the old text
    // (Endereco, Lote, dtFabricacao, dtVencimento), and the row of its lot log
    // written for each (pLocalizacao, pLote, pDtFab, pDtVencto: the row's;
    // pLoteNovo: the new text as the older system holds it).
    TDeclaracao qryEstoqueAntigoDoLote;
    static QString TextoEstoqueAntigoDoLote(const TDialeto &dialeto);
    TDeclaracao qryRegistrarAjusteLote;
    // A new lot with the highest code + 1, returned as cdLote.
    TDeclaracao qryInserir;
    TDeclaracao qryAtualizarDatas;
    TDeclaracao qryAtualizarDatasEstoqueAntigo;
    static QString TextoAtualizarDatasEstoqueAntigo(const TDialeto &dialeto);
    TDeclaracao qryAlterarLote;
    // The lot's address stock summed per address (cdEndereco, qtLote) and its
    // waiting-area rows (qtLote), read before they are
    // deleted and written back with a new entry date.
    TDeclaracao qryEstoqueProducaoDoLote;
    TDeclaracao qryEstoqueEsperaDoLote;
    TDeclaracao qryExcluirEstoqueProducao;
    TDeclaracao qryExcluirEstoqueEspera;
    TDeclaracao qryInserirEstoqueProducao;
    TDeclaracao qryInserirEstoqueEspera;

    // --- Lists
    // pCdProduto: cdProduto, cdLote, nmLote, dtFabricacao, dtVencimento,
    // qtLote, dtEntrada of the product's lots in the waiting area, earliest
    // expiry first.
    TDeclaracao qryPegarLoteEspera;
    // pProduto, pLote (like patterns, the lot's case ignored): per lot with
    // stock outside segregation or a reservation: cdProduto, nmProduto, cdLote, nmLote,
    // dtVencimento, qtEspera (area 1), qtCrossDocking (2), qtProducao (4, all
    // addresses), qtExpedicao (5), qtReservada (every reservation of the lot);
    // ordered by product name and lot text.
    TDeclaracao qryRelatorioEstoqueGeral;
    // pCdProduto; pNmLote (like pattern, case ignored); pDtVencimento
    // ("yyyy-mm-dd", or "%" for any day): cdLote, cdProduto, nmLote,
    // dtFabricacao, dtVencimento, earliest expiry first.
    TDeclaracao qryPesquisar;
    static QString TextoPesquisar(const TDialeto &dialeto);

private:
    void declararSalvar();
    void declararListas();
};
