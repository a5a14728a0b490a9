#pragma once

#include "uComando.h"
#include "uDataModule.h"

// Statements of the reservation reasons.
class TdmEstoqueReservaMotivo : public TDataModule
{
public:
    explicit TdmEstoqueReservaMotivo(TdmPrincipal &principal);

    TDeclaracao qryListar;
};
