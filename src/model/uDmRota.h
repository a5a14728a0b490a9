#pragma once

#include "uComando.h"
#include "uDataModule.h"

// Statements of the routes and of the clients' place on them.
class TDmRota : public TDataModule, public TDeclaracoesCadastro
{
public:
    explicit TDmRota(TdmPrincipal &principal);

    TDeclaracao qryListarClientes;
    TDeclaracao qryLimparClientes;
    TDeclaracao qrySalvarCliente;
};
