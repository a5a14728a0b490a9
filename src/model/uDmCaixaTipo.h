/*
 * Data module for box types that exposes six statements as public fields: fetch, search, insert,
 * alter, link check and delete.
 */
#pragma once

#include "uComando.h"
#include "uDataModule.h"

// Statements of the box types.
class TdmCaixaTipo : public TDataModule
{
public:
    explicit TdmCaixaTipo(TdmPrincipal &principal);

    TDeclaracao qryPegar;
    TDeclaracao qryPesquisar;
    TDeclaracao qryInserir;
    TDeclaracao qryAlterar;
    TDeclaracao qryVinculos;
    TDeclaracao qryExcluir;
};
