#pragma once

#include "uComando.h"
#include "uDataModule.h"

// Statements of the trucks. Measurements are stored in centimetres, cm³ and
// grams.
class TdmCaminhao : public TDataModule, public TDeclaracoesCadastro
{
public:
    explicit TdmCaminhao(TdmPrincipal &principal);
};
