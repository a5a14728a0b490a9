#pragma once

#include "uComando.h"
#include "uDataModule.h"

// Statements of the routes and of the clients' place on them.
class TDmRota : public TDataModule
{
public:
    explicit TDmRota(TdmPrincipal &principal);

    TDeclaracao qryPegar;
    TDeclaracao qryPesquisar;
    TDeclaracao qryListarClientes;
    TDeclaracao qryInserir;
    TDeclaracao qryAtualizar;
    TDeclaracao qryLimparClientes;
    TDeclaracao qrySalvarCliente;
    TDeclaracao qryExcluir;
    TDeclaracao qryVinculos;
};
