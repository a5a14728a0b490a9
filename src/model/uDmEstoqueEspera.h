#pragma once

#include "uComando.h"
#include "uDataModule.h"
#include "uEstoqueArea.h"

// Statements of the waiting area's stock (area 1), one row per lot.
class TdmEstoqueEspera : public TDataModule
{
public:
    explicit TdmEstoqueEspera(TdmPrincipal &principal);

    // pCdLote, pQtLote: the row takes the change and goes when it reaches 0;
    // without a row only a positive change is stored.
    TAlteracaoArea qrySalvar;
    // The insert of a lot new in the area, entered now.
    static QString TextoInserirEstoque(const TDialeto &d);
    // pProduto, pLote: like patterns.
    TDeclaracao qryListarEstoque;
    // pCdProduto: the product's lots with what open volumes hold of them.
    TDeclaracao qryListarLotes;
};
