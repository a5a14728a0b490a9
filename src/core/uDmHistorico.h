#pragma once

#include "uComando.h"
#include "uDataModule.h"
#include "uPacoteDados.h"

class TdmHistorico : public TDataModule
{
public:
    explicit TdmHistorico(TdmPrincipal &principal);

    TComando qrySalvar() const { return TComando(m_qrySalvar); }
    TComando qrySalvarAgora() const { return TComando(m_qrySalvarAgora); }
    TComando qryPesquisar() const { return TComando(m_qryPesquisar); }
    TComando qryListarFuncoes() const { return TComando(m_qryListarFuncoes); }

    // The texts of the history columns hold at most this many characters.
    static constexpr int TamanhoTexto = 255;

private:
    QString m_qrySalvar;
    QString m_qrySalvarAgora;
    QString m_qryPesquisar;
    QString m_qryListarFuncoes;
};
