/*
 * Statement fields for a product's barcodes, each one filled by the constructor from the current
 * dialect.
 */
#pragma once

#include "uComando.h"
#include "uDataModule.h"

// Statements of a product's barcodes (tbProdutoEAN).
class TdmProdutoEAN : public TDataModule
{
public:
    explicit TdmProdutoEAN(TdmPrincipal &principal);

    TDeclaracao qryListar;
    TDeclaracao qryExcluir;
    TDeclaracao qryPegarCodigo;
    TDeclaracao qryLimparPrincipal;
    TDeclaracao qryInserir;
    TDeclaracao qryAtualizar;
};
