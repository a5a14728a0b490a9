#pragma once

#include "uComando.h"
#include "uDataModule.h"

// Statements of the carriers.
class TdmTransportadora : public TDataModule
{
public:
    explicit TdmTransportadora(TdmPrincipal &principal);

    // Whether a driver (or truck) is still in use: the usual one of an active
    // route, or the one of a load not yet delivered. `coluna` is cdMotorista
    // or cdCaminhao; `codigo` the expression of its code.
    static QString EmUso(const QString &coluna, const QString &codigo);

    TComando qryPegar() const { return TComando(m_qryPegar); }
    TComando qryPesquisar() const { return TComando(m_qryPesquisar); }
    TComando qryInserir() const { return TComando(m_qryInserir); }
    TComando qryAtualizar() const { return TComando(m_qryAtualizar); }
    TComando qryExcluir() const { return TComando(m_qryExcluir); }
    TComando qryVinculos() const { return TComando(m_qryVinculos); }

private:
    QString m_qryPegar;
    QString m_qryPesquisar;
    TComando m_qryInserir;
    QString m_qryAtualizar;
    QString m_qryExcluir;
    QString m_qryVinculos;
};
