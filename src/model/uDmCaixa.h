#pragma once

#include "uComando.h"
#include "uDataModule.h"

// Statements of the returnable boxes.
class TdmCaixa : public TDataModule
{
public:
    explicit TdmCaixa(TdmPrincipal &principal);

    TComando qryPegar() const { return TComando(m_qryPegar); }
    // The box's status, its row locked until the transaction ends.
    TComando qryStatusParaAlterar() const { return TComando(m_qryStatusParaAlterar); }
    TComando qryRegistrarRetorno() const { return TComando(m_qryRegistrarRetorno); }
    TComando qryReativarCaixa() const { return TComando(m_qryReativarCaixa); }
    TComando qryInserirCaixa() const { return TComando(m_qryInserirCaixa); }
    TComando qryExcluirCaixa() const { return TComando(m_qryExcluirCaixa); }
    TComando qryRetirarCaixa() const { return TComando(m_qryRetirarCaixa); }
    TComando qryRegistrarEmLoja() const { return TComando(m_qryRegistrarEmLoja); }
    TComando qryPesquisar() const { return TComando(m_qryPesquisar); }

private:
    QString m_qryPegar;
    QString m_qryStatusParaAlterar;
    QString m_qryRegistrarRetorno;
    QString m_qryReativarCaixa;
    QString m_qryInserirCaixa;
    QString m_qryExcluirCaixa;
    QString m_qryRetirarCaixa;
    QString m_qryRegistrarEmLoja;
    QString m_qryPesquisar;
};
