#pragma once

#include "uComando.h"
#include "uDataModule.h"

// Statements of the list of stock areas.
class TdmEstoqueTipo : public TDataModule
{
public:
    explicit TdmEstoqueTipo(TdmPrincipal &principal);

    // Every area except code 0 ("Nenhum").
    TDeclaracao qryListarTipos;
};
