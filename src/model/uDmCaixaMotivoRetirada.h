#pragma once

#include "uComando.h"
#include "uDmCodigo.h"

// Reasons for withdrawing a returnable box: the code table and its upkeep.
class TdmCaixaMotivoRetirada : public TDataModuleCodigo
{
public:
    explicit TdmCaixaMotivoRetirada(TdmPrincipal &principal);

    TDeclaracao qryPesquisar;
    TDeclaracao qryNomeRepetido;
    TDeclaracao qryInserir;
    TDeclaracao qryAlterar;
    TDeclaracao qryExcluir;
};
