#pragma once

#include "uComando.h"
#include "uDataModule.h"

// Statements of the clients (shops). Clients come from outside; the program
// only sets their route.
class TdmCliente : public TDataModule
{
public:
    explicit TdmCliente(TdmPrincipal &principal);

    TComando qryPegar() const { return TComando(m_qryPegar); }
    TComando QryPegarNome() const { return TComando(m_qryPegarNome); }
    TComando qryPesquisar() const { return TComando(m_qryPesquisar); }
    TComando qrySalvar() const { return TComando(m_qrySalvar); }

private:
    QString m_qryPegar;
    QString m_qryPegarNome;
    QString m_qryPesquisar;
    QString m_qrySalvar;
};
