/*
 * Gives every data module its main session and dialect by forwarding to the principal module.
 */
#include "uDataModule.h"

#include "uDmPrincipal.h"

TDataModule::TDataModule(TdmPrincipal &principal) : m_principal(principal)
{}

TConexao &TDataModule::conexao() const
{
    return m_principal.cntPrincipal();
}

const TDialeto &TDataModule::dialeto() const
{
    return m_principal.dialeto();
}
