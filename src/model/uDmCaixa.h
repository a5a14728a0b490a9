#pragma once

#include "uComando.h"
#include "uDataModule.h"

// Statements of the returnable boxes.
class TdmCaixa : public TDataModule
{
public:
    explicit TdmCaixa(TdmPrincipal &principal);

    TDeclaracao qryPegar;
    // The box's status, its row locked until the transaction ends.
    TDeclaracao qryStatusParaAlterar;
    TDeclaracao qryRegistrarRetorno;
    TDeclaracao qryReativarCaixa;
    TDeclaracao qryInserirCaixa;
    TDeclaracao qryExcluirCaixa;
    TDeclaracao qryRetirarCaixa;
    TDeclaracao qryRegistrarEmLoja;
    TDeclaracao qryPesquisar;
};
