#pragma once

#include "uComando.h"
#include "uDataModule.h"

// Statements of the box types.
class TdmCaixaTipo : public TDataModule
{
public:
    explicit TdmCaixaTipo(TdmPrincipal &principal);

    TComando qryPegar() const { return TComando(m_qryPegar); }
    TComando qryPesquisar() const { return TComando(m_qryPesquisar); }
    TComando qryInserir() const { return TComando(m_qryInserir); }
    TComando qryAlterar() const { return TComando(m_qryAlterar); }
    TComando qryVinculos() const { return TComando(m_qryVinculos); }
    TComando qryExcluir() const { return TComando(m_qryExcluir); }

private:
    QString m_qryPegar;
    QString m_qryPesquisar;
    TComando m_qryInserir;
    QString m_qryAlterar;
    QString m_qryVinculos;
    QString m_qryExcluir;
};
