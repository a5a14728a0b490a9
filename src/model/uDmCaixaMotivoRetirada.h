#pragma once

#include "uComando.h"
#include "uDmCodigo.h"

// Reasons for withdrawing a returnable box: the code table and its upkeep.
class TdmCaixaMotivoRetirada : public TDataModuleCodigo
{
public:
    explicit TdmCaixaMotivoRetirada(TdmPrincipal &principal);

    TComando qryPesquisar() const { return TComando(m_qryPesquisar); }
    TComando qryNomeRepetido() const { return TComando(m_qryNomeRepetido); }
    TComando qryInserir() const { return TComando(m_qryInserir); }
    TComando qryAlterar() const { return TComando(m_qryAlterar); }
    TComando qryExcluir() const { return TComando(m_qryExcluir); }

private:
    QString m_qryPesquisar;
    QString m_qryNomeRepetido;
    TComando m_qryInserir;
    QString m_qryAlterar;
    QString m_qryExcluir;
};
