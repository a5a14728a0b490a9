#pragma once

#include "uComando.h"
#include "uDataModule.h"

// Statements of the drivers and their telephones.
class TdmMotorista : public TDataModule, public TDeclaracoesCadastro
{
public:
    explicit TdmMotorista(TdmPrincipal &principal);

    TDeclaracao qryListarTelefones;
    TDeclaracao qryExcluirTelefones;
    TDeclaracao qryInserirTelefone;
};
