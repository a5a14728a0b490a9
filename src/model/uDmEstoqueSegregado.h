#pragma once

#include "uComando.h"
#include "uDataModule.h"
#include "uEstoqueArea.h"

// Statements of the segregated stock (area 3, one row per lot and
// segregation reason), of moving stock into and out of it, and of the
// write-offs kept in the older system's tables.
class TdmEstoqueSegregado : public TDataModule
{
public:
    explicit TdmEstoqueSegregado(TdmPrincipal &principal);

    // pCdLote, pCdSegregadoMotivo, pQtLote: any change is stored, a missing
    // row taking it as it comes; then every row of the lot left at 0 goes,
    // whatever its reason.
    TAlteracaoArea qrySalvar;
    // pProduto, pLote, pFabricante, pMotivo: like patterns.
    TDeclaracao qryListarEstoque;
    // pCdProduto, pTxProduto (a barcode), pNmEndereco: the product's
    // segregated units per lot and reason (cdProduto, cdLote, nmLote,
    // dtFabricacao, dtVencimento, cdSegregadoMotivo, nmSegregadoMotivo,
    // qtLote), of the lots the address holds ("99999999": the waiting area;
    // empty: every lot of the product), earliest expiry first.
    TDeclaracao qryGetEstoqueByProdEnd;
    static QString TextoGetEstoqueByProdEnd(const TDialeto &dialeto);

    // --- Moving stock into or out of segregation (pQtMov signed: what the
    // table gains)
    TDeclaracao qryPegarLote;
    TDeclaracao qryPegarEndereco;
    TDeclaracao qryMovimentarProducao;
    TDeclaracao qryInserirProducao;
    TDeclaracao qryMovimentarEspera;
    TDeclaracao qryInserirEspera;
    TDeclaracao qryMovimentarSegregado;
    TDeclaracao qryInserirSegregado;
    // Every row left at 0, whatever its lot.
    TDeclaracao qryExcluirProducaoZerada;
    TDeclaracao qryExcluirEsperaZerada;
    TDeclaracao qryExcluirSegregadoZerado;
    // The older system's movement log.
    TDeclaracao qryInserirMovimentacaoEstoque;

    // --- Write-offs (pCodMotivo as stored: above 1000 plus 20000)
    // One row when the lot of the product with that text exists, none otherwise.
    TDeclaracao qryInserirBaixa;
    static QString TextoInserirBaixa(const TDialeto &dialeto);
    TDeclaracao qryBaixarSegregadoAntigo;
    TDeclaracao qryExcluirSegregadoAntigoZerado;
    // pDocumento: the write-offs with the product's and the reason's names.
    TDeclaracao qryGetBaixa;

private:
    void declararEstoque();
    void declararMovimentacao();
    void declararBaixa();
};
