#pragma once

#include "uComando.h"
#include "uDataModule.h"

// Statements of the trucks. Measurements are stored in centimetres, cm³ and
// grams.
class TdmCaminhao : public TDataModule
{
public:
    explicit TdmCaminhao(TdmPrincipal &principal);

    TDeclaracao qryPegar;
    TDeclaracao qryPesquisar;
    TDeclaracao qryInserir;
    TDeclaracao qryAtualizar;
    TDeclaracao qryExcluir;
    TDeclaracao qryVinculos;
};
