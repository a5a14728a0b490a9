#pragma once

#include "uComando.h"
#include "uConexao.h"
#include "uDialeto.h"

class TdmPrincipal;

// Base of the data modules: one per entity family, holding the family's
// statements, created once at start and reached through ModulosDados.
class TDataModule
{
public:
    explicit TDataModule(TdmPrincipal &principal);
    virtual ~TDataModule() = default;
    TDataModule(const TDataModule &) = delete;
    TDataModule &operator=(const TDataModule &) = delete;

    TdmPrincipal &principal() const { return m_principal; }
    // The main session, on which every statement of the families runs.
    TConexao &conexao() const;
    const TDialeto &dialeto() const;

private:
    TdmPrincipal &m_principal;
};

// The statements of a master-record family (carriers, trucks, drivers,
// routes): load by code, search, insert with the next code, update, delete,
// and the check of what still uses the record.
struct TDeclaracoesCadastro
{
    TDeclaracao qryPegar;
    TDeclaracao qryPesquisar;
    TDeclaracao qryInserir;
    TDeclaracao qryAtualizar;
    TDeclaracao qryExcluir;
    TDeclaracao qryVinculos;
};
