#pragma once

#include "uComando.h"
#include "uDataModule.h"

// Statements of a product's barcodes (tbProdutoEAN).
class TdmProdutoEAN : public TDataModule
{
public:
    explicit TdmProdutoEAN(TdmPrincipal &principal);

    TComando qryListar() const { return TComando(m_qryListar); }
    TComando qryExcluir() const { return TComando(m_qryExcluir); }
    TComando qryPegarCodigo() const { return TComando(m_qryPegarCodigo); }
    TComando qryLimparPrincipal() const { return TComando(m_qryLimparPrincipal); }
    TComando qryInserir() const { return TComando(m_qryInserir); }
    TComando qryAtualizar() const { return TComando(m_qryAtualizar); }

private:
    QString m_qryListar;
    QString m_qryExcluir;
    QString m_qryPegarCodigo;
    QString m_qryLimparPrincipal;
    TComando m_qryInserir;
    QString m_qryAtualizar;
};
