#pragma once

#include "uComando.h"
#include "uDataModule.h"

// Statements of the clients (shops). Clients come from outside; the program
// only sets their route.
class TdmCliente : public TDataModule
{
public:
    explicit TdmCliente(TdmPrincipal &principal);

    TDeclaracao qryPegar;
    TDeclaracao QryPegarNome;
    TDeclaracao qryPesquisar;
    TDeclaracao qrySalvar;
};
