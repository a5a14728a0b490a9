#pragma once

#include "uComando.h"
#include "uDataModule.h"

// Statements of the sectors of addresses (the older Tipo table first).
class TdmEnderecoSetor : public TDataModule
{
public:
    explicit TdmEnderecoSetor(TdmPrincipal &principal);

    // The statements whose text differs per engine.
    static QString TextoPesquisar(const TDialeto &d);
    static QString TextoPesquisar2(const TDialeto &d);
    static QString TextoIncluirTipoAntigo(const TDialeto &d);

    TDeclaracao qryPesquisar;
    TDeclaracao QryPesquisar2;
    TDeclaracao qryListarEnderecoSetor;
    TDeclaracao qryIncluirTipoAntigo;
    TDeclaracao qryAlterarTipoAntigo;
    TDeclaracao qryAtualizarSetor;
    TDeclaracao qryInserirSetor;
    TDeclaracao qryEnderecosDoSetor;
    TDeclaracao qryExcluirTipoAntigo;
};
