#pragma once

#include "uComando.h"
#include "uDataModule.h"
#include "uEstoqueArea.h"

// Statements of the shipping stock (area 5), one row per lot.
class TdmEstoqueExpedicao : public TDataModule
{
public:
    explicit TdmEstoqueExpedicao(TdmPrincipal &principal);

    // pCdLote, pQtLote: the row takes the change and goes when it reaches 0;
    // without a row only a positive change is stored.
    TAlteracaoArea qrySalvar;
    // pProduto, pLote: like patterns.
    TDeclaracao qryListarEstoque;
};
