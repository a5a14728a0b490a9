#pragma once

#include "uComando.h"
#include "uDataModule.h"

// Statements of the drivers and their telephones.
class TdmMotorista : public TDataModule
{
public:
    explicit TdmMotorista(TdmPrincipal &principal);

    TDeclaracao qryPegar;
    TDeclaracao qryPesquisar;
    TDeclaracao qryListarTelefones;
    TDeclaracao qryInserir;
    TDeclaracao qryAtualizar;
    TDeclaracao qryExcluirTelefones;
    TDeclaracao qryInserirTelefone;
    TDeclaracao qryExcluir;
    TDeclaracao qryVinculos;
};
