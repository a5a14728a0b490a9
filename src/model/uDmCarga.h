#pragma once

#include "uComando.h"
#include "uDataModule.h"

// Statements of the loads that this program reaches.
class TdmCarga : public TDataModule
{
public:
    explicit TdmCarga(TdmPrincipal &principal);

    TDeclaracao qryPegar;
    TDeclaracao qryAtualizarStatus;
};
