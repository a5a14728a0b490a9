#pragma once

#include "uComando.h"
#include "uDataModule.h"

// Statements of the routes and of the clients' place on them.
class TDmRota : public TDataModule
{
public:
    explicit TDmRota(TdmPrincipal &principal);

    TComando qryPegar() const { return TComando(m_qryPegar); }
    TComando qryPesquisar() const { return TComando(m_qryPesquisar); }
    TComando qryListarClientes() const { return TComando(m_qryListarClientes); }
    TComando qryInserir() const { return TComando(m_qryInserir); }
    TComando qryAtualizar() const { return TComando(m_qryAtualizar); }
    TComando qryLimparClientes() const { return TComando(m_qryLimparClientes); }
    TComando qrySalvarCliente() const { return TComando(m_qrySalvarCliente); }
    TComando qryExcluir() const { return TComando(m_qryExcluir); }
    TComando qryVinculos() const { return TComando(m_qryVinculos); }

private:
    QString m_qryPegar;
    QString m_qryPesquisar;
    QString m_qryListarClientes;
    TComando m_qryInserir;
    QString m_qryAtualizar;
    QString m_qryLimparClientes;
    QString m_qrySalvarCliente;
    QString m_qryExcluir;
    QString m_qryVinculos;
};
