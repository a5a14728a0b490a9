/*
 * Declares the profile data module. Each public TDeclaracao holds one statement's SQL and result
 * fields, all filled by the constructor: search, load, duplicate-name check, save, rewriting of
 * grants, user count and delete.
 */
#pragma once

#include "uComando.h"
#include "uDataModule.h"

#include <QString>

// Statements of the user profiles and of the modules and functions they grant.
class TdmUsuarioPerfil : public TDataModule
{
public:
    explicit TdmUsuarioPerfil(TdmPrincipal &principal);

    TDeclaracao qryPesquisar;
    TDeclaracao qryPegarPerfil;
    TDeclaracao qryListarModulos;
    TDeclaracao qryListarFuncoes;
    TDeclaracao qryPegarModulo;
    TDeclaracao qryPegarFuncao;
    TDeclaracao qryOutroComMesmoNome;
    TDeclaracao qrySalvarNovo;
    TDeclaracao qrySalvarAlteracao;
    TDeclaracao qryLimparModulos;
    TDeclaracao qryInserirModulo;
    TDeclaracao qryLimparFuncoes;
    TDeclaracao qryInserirFuncao;
    TDeclaracao qryUsuariosDoPerfil;
    TDeclaracao qryExcluir;
};
