#pragma once

#include "uComando.h"
#include "uDataModule.h"

// Statements of the trucks. Measurements are stored in centimetres, cm³ and
// grams.
class TdmCaminhao : public TDataModule
{
public:
    explicit TdmCaminhao(TdmPrincipal &principal);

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
